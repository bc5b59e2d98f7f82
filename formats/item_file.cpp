#include "formats/item_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "formats/readers.h"
#include "platform/text.h"

namespace formats {

namespace {

// The bytes that end an item that is not in quotes.
bool is_item_end(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

ItemReader::ItemReader(std::string content) : content_(std::move(content)) {}

std::optional<ItemReader> ItemReader::open(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  auto content = platform::read_whole_file(path);
  if (!content) return std::nullopt;
  return ItemReader(std::move(*content));
}

bool ItemReader::at_end() const {
  // A plain loop: find_first_not_of searches its set anew for every byte.
  const std::string_view rest = std::string_view(content_).substr(pos_);
  return std::all_of(rest.begin(), rest.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

void ItemReader::skip_blanks() {
  while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t')) ++pos_;
}

// A line ends with CR LF or LF. A CR on its own would end a line where the
// writer wrote none, and move every later item into another field.
void ItemReader::consume_line_end() {
  if (content_[pos_] == '\r') {
    if (pos_ + 1 == content_.size() || content_[pos_ + 1] != '\n') {
      fail(std::string(formats::kStrayCarriageReturn) + "。", {});
    }
    ++pos_;
  }
  ++pos_;
  ++line_;
}

// A text in quotes may run over lines, CR LF or LF, as texts typed into a
// box of several lines do; a CR on its own is refused as it is outside
// quotes.
void ItemReader::count_text_lines(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
      item_line_ = line_;
      fail(std::string(formats::kStrayCarriageReturn) + "。", {});
    }
    if (text[i] == '\n') ++line_;
  }
}

void ItemReader::fail(std::string_view what, std::string_view item) const {
  std::string message = std::to_string(item_line_) + " 行目: " + std::string(what);
  if (!item.empty()) message += "「" + std::string(item) + "」";
  throw ItemError(message);
}

std::string ItemReader::next_text() { return std::string(next_item()); }

std::string_view ItemReader::next_item() {
  skip_blanks();
  item_line_ = line_;
  if (pos_ >= content_.size()) fail("ファイルが途中で終わっています。", {});
  std::string_view item;
  if (content_[pos_] == '"') {
    // A quote byte is never the second byte of a double-byte character.
    const std::size_t close = content_.find('"', pos_ + 1);
    if (close == std::string::npos) fail("引用符が閉じていません。", {});
    item = std::string_view(content_).substr(pos_ + 1, close - pos_ - 1);
    count_text_lines(item);
    pos_ = close + 1;
    skip_blanks();
  } else {
    std::size_t end = pos_;
    while (end < content_.size() && !is_item_end(content_[end])) ++end;
    item = platform::trim_blanks(std::string_view(content_).substr(pos_, end - pos_));
    pos_ = end;
  }
  if (pos_ >= content_.size()) return item;
  if (content_[pos_] == ',') {
    ++pos_;
  } else if (content_[pos_] == '\r' || content_[pos_] == '\n') {
    consume_line_end();
  } else {
    fail("引用符の後に余分な文字があります。", item);
  }
  return item;
}

double ItemReader::to_double(std::string_view item) const {
  std::string_view digits = item;
  if (digits.empty()) return 0.0;
  if (digits.front() == '+') digits.remove_prefix(1);
  const std::optional<double> value = formats::plain_decimal(digits);
  if (!value) fail("数値として読めない項目があります。", item);
  return *value;
}

double ItemReader::next_double() { return to_double(next_item()); }

double ItemReader::whole_value(std::string_view item) const {
  // Plain digits, as the writer writes every whole number, are read as an
  // integer: the same value as read as a double and rounded, found cheaper.
  long long whole = 0;
  const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), whole);
  if (error == std::errc() && end == item.data() + item.size()) return static_cast<double>(whole);
  return std::nearbyint(to_double(item));
}

double ItemReader::next_whole(double low, double high) {
  const std::string_view item = next_item();
  const double value = whole_value(item);
  if (value < low || value > high) fail("数値が範囲を超えています。", item);
  return value;
}

std::int16_t ItemReader::next_int16() {
  return static_cast<std::int16_t>(next_whole(std::numeric_limits<std::int16_t>::min(),
                                              std::numeric_limits<std::int16_t>::max()));
}

std::int32_t ItemReader::next_int32() {
  return static_cast<std::int32_t>(next_whole(std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
}

std::string format_integer(std::int64_t value) { return std::to_string(value); }

std::optional<std::string> format_double(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return std::string("0");
  // Fixed notation of the largest double takes 309 digits.
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

std::string quote_text(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') {
      quoted += "”";  // full-width closing quote, two bytes
    } else if (c == '\r' || c == '\n') {
      quoted += ' ';
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

void ItemLine::add(std::string_view item_text) {
  if (count_ > 0) text_ += ',';
  text_ += item_text;
  ++count_;
}

void ItemLine::clear() {
  text_.clear();
  count_ = 0;
}

}  // namespace formats
