/*
 * Reads one record line item by item and turns each item error it catches into a RecordError
 * without a line number, which the caller adds. The readers all advance one shared reader_, so
 * they must be called in the order of the record's form, with finish() last.
 */
#include "formats/section_records.h"

#include <string_view>

namespace formats {

RecordItems::RecordItems(const std::string& line, std::size_t expected)
    : reader_(line), expected_(expected) {}

void RecordItems::expect_item() {
  if (reader_.at_end()) {
    throw MissingItemsError("項目が足りません（" + std::to_string(expected_) + " 項目の形式です）。");
  }
}

void RecordItems::item_failed(const ItemError& error) const {
  // The item reader numbers the lines of what it was given, here always 1;
  // the caller names the line of the file instead.
  std::string_view what = error.what();
  const std::string_view marker = "行目: ";
  // "1行目: X" becomes X; a message without the marker is kept whole.
  if (const auto at = what.find(marker); at != std::string_view::npos) {
    what.remove_prefix(at + marker.size());
  }
  throw RecordError(std::string(what));
}

std::string RecordItems::text() {
  expect_item();
  try {
    return reader_.next_text();
  } catch (const ItemError& error) {
    item_failed(error);
  }
}

double RecordItems::real() {
  expect_item();
  try {
    return reader_.next_double();
  } catch (const ItemError& error) {
    item_failed(error);
  }
}

double RecordItems::real(const ValueDomain& domain) {
  // An item that does not read as a number fails inside real(), before the domain is looked at.
  const double value = real();
  if (!holds(domain, value)) throw RecordError(outside_domain(domain, value) + "。");
  return value;
}

std::int16_t RecordItems::integer() {
  expect_item();
  try {
    return reader_.next_int16();
  } catch (const ItemError& error) {
    item_failed(error);
  }
}

void RecordItems::skip(std::size_t items) {
  // Skipped items go through text(), so a line that ends among them still throws
  // MissingItemsError.
  for (std::size_t i = 0; i < items; ++i) text();
}

void RecordItems::finish() const {
  if (!reader_.at_end()) {
    throw RecordError("項目が多すぎます（" + std::to_string(expected_) + " 項目の形式です）。");
  }
}

}  // namespace formats
