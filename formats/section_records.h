#pragma once
// One record line of a section catalog or a user-added section file, read item
// by item with the item rule of the main program's comma-separated files, and
// checked against the number of items its form has.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "formats/item_file.h"
#include "formats/value_domains.h"

namespace formats {

// What is wrong with a record line (code page 932, without the line number).
class RecordError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A record line that ends before the last item of its form.
class MissingItemsError : public RecordError {
public:
  using RecordError::RecordError;
};

class RecordItems {
public:
  // `expected` is the number of items of the record's form.
  RecordItems(const std::string& line, std::size_t expected);

  std::string text();
  double real();
  // A real that must lie within `domain`; another throws, naming the value
  // and the domain.
  double real(const ValueDomain& domain);
  std::int16_t integer();
  void skip(std::size_t items);

  // Throws when the line holds more items than its form.
  void finish() const;

private:
  void expect_item();
  [[noreturn]] void item_failed(const ItemError& error) const;

  ItemReader reader_;
  std::size_t expected_;
};

}  // namespace formats
