#pragma once
// A report chapter as the templates it places, each with its numbered
// fields, and the numbers those fields print.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sweep {

// A template placed in the chapter with its fields by number, a heading, or
// another control line.
struct Item {
  std::string name;     // the template placed ("JS_DTK2"), empty for other control lines
  bool header = false;  // "$H  NAME", the repeat of a table head
  std::map<int, std::string> fields;
  std::string heading;  // the text of a "$M" heading
};

// The chapter lines (code page 932) as placed templates, in order; the first
// item holds the fields before any template.
std::vector<Item> read_items(const std::vector<std::string>& lines);

// A printed number and the half of its last digit; nothing for a dashed or
// missing cell or a text.
struct Printed {
  double value = 0.0;
  double half_unit = 0.0;
  std::string text;
};

// The number a field prints; nothing for a missing field or one that is not
// a number alone.
std::optional<Printed> number(const Item& item, int field);

// The text of a field without its blanks; empty for a missing field.
std::string field_text(const Item& item, int field);

// The power of ten a field prints as "10$U6$Z"; nothing where it prints none.
std::optional<int> power_of_ten(const Item& item, int field);

}  // namespace sweep
