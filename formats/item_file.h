#pragma once
// Items of the main program's comma-separated files (project files and their
// snapshots, user-added section files): one record per line, items separated
// by commas, texts in double quotes, numbers as plain decimal text.
//
// A reader takes the file item by item, not line by line: leading blanks are
// skipped, a quoted text is taken without its quotes and may hold commas, any
// other item ends at the next comma or line end. Each item is converted to
// the type of the field that receives it. Lines end with CR LF or LF, as files
// of other systems have them; a CR not followed by LF is damage, in a quoted
// text as elsewhere.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace formats {

// A damaged file: an item of the wrong type, a file that ends too early, a CR
// that does not end its line. The message (code page 932) names the line.
class ItemError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class ItemReader {
public:
  explicit ItemReader(std::string content);

  // The whole file, or nullopt when it cannot be read.
  static std::optional<ItemReader> open(const std::filesystem::path& path);

  // True when nothing but blanks and line ends is left.
  bool at_end() const;

  // The next item as text, without its quotes. Throws ItemError at the end of
  // the file.
  std::string next_text();

  // The next item converted to a number. Throws ItemError when the item is
  // not a number or does not fit the type. An empty item reads as 0; a whole
  // number type takes a fractional value rounded half to even.
  double next_double();
  std::int16_t next_int16();
  std::int32_t next_int32();

  // The line of the file (from 1) where the next item starts.
  int line() const { return line_; }

private:
  void skip_blanks();
  void consume_line_end();
  // Counts the lines a quoted text runs over; a CR in it that does not end a
  // line is fatal.
  void count_text_lines(std::string_view text);
  [[noreturn]] void fail(std::string_view what, std::string_view item) const;
  // The next item as a view into the content, without its quotes.
  std::string_view next_item();
  double to_double(std::string_view item) const;
  // The item as a whole number: a fractional value rounded half to even.
  double whole_value(std::string_view item) const;
  double next_whole(double low, double high);

  std::string content_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int item_line_ = 1;
};

// Number text as the writer puts it in a file: "-" when negative, no sign
// otherwise, no padding, "." as the decimal point whatever the locale.
std::string format_integer(std::int64_t value);

// The shortest plain decimal text (no exponent) that reads back to the same
// value; -0 is written as 0. nullopt for an infinite or NaN value, which the
// format cannot hold.
std::optional<std::string> format_double(double value);

// A text item: the text in double quotes. The format has no escape, so a
// double quote inside the text is written as the full-width quote and a line
// break as a blank; either would otherwise end the item or the record.
std::string quote_text(std::string_view text);

// Builds one line of items separated by commas.
class ItemLine {
public:
  void add(std::string_view item_text);
  bool empty() const { return count_ == 0; }
  const std::string& text() const { return text_; }
  void clear();

private:
  std::string text_;
  int count_ = 0;
};

}  // namespace formats
