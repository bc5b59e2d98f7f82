/*
 * Turns an open result file into checked numbers, one data line at a time. ResultFile::line()
 * passes over label lines and hands out a ResultLine, which holds its own copy of the text and
 * gives up its values from front to back. The line keeps a pointer to its file, so the ResultFile
 * must outlive it and stay in place. A value that fails a check goes to a refuse(), which works
 * out the line number from a byte offset only then and ends the program, so callers handle no
 * error returns.
 */
#include "formats/result_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "formats/printed_numbers.h"
#include "formats/readers.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

namespace {

// A value as the messages quote it.
std::string shown(std::string_view token) { return platform::cut_at_char_boundary(token, 32); }

// One leading sign is allowed, but digits must follow: "-12" passes, while "-", "1.0" and an empty
// token fail.
bool is_integer_token(std::string_view token) {
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) token.remove_prefix(1);
  if (token.empty()) return false;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string range_text(double limit) {
  char text[32];
  std::snprintf(text, sizeof text, "±%.0f", limit);
  return text;
}

}  // namespace

ResultLine::ResultLine(std::string_view text, const ResultFile& file, long start)
    : size_(std::min(text.size(), sizeof text_)), file_(&file), start_(start) {
  std::memcpy(text_, text.data(), size_);
}

std::string_view ResultLine::next_value() {
  std::string_view rest = this->rest();
  const std::string_view token = cut_token(rest);
  // The cut shortens the local view from its front, so the bytes missing from its length are those
  // used up so far.
  taken_ = size_ - rest.size();
  if (token.empty()) refuse("値が足りません");
  return token;
}

int ResultLine::integer() {
  const std::string_view token = next_value();
  if (!is_number_token(token)) refuse("値(" + shown(token) + ")が数値ではありません");
  // This must come before the integer test, which strips the sign and would refuse a lone "-" as
  // having no digits.
  if (token == "-") return 0;
  if (!is_integer_token(token)) refuse("値(" + shown(token) + ")が整数ではありません");
  const std::optional<int> value = whole_number(token);
  if (!value) refuse("値(" + shown(token) + ")が整数の範囲を超えています");
  return *value;
}

double ResultLine::real() { return number_within(kLargestResultValue); }

double ResultLine::real(const ValueDomain& domain) {
  const double value = real();
  if (!holds(domain, value)) refuse(outside_domain(domain, value));
  return value;
}

double ResultLine::drawn() { return number_within(kLargestResultQuantity); }

double ResultLine::finite() { return number_within(std::numeric_limits<double>::infinity()); }

double ResultLine::stress() {
  const double value = finite();
  if (value < 0.0) refuse("応力度(" + number_text(value) + ")が負です");
  return value;
}

double ResultLine::number_within(double limit) {
  const std::string_view token = next_value();
  const std::optional<double> value = number_value(token);
  if (!value) refuse("値(" + shown(token) + ")が数値ではありません");
  // Written as a negated <= because each comparison with a NaN is false: a NaN is refused here,
  // where a plain > would let it through.
  if (!(std::fabs(*value) <= limit)) refuse("値(" + shown(token) + ")が範囲(" + range_text(limit) + ")を超えています");
  return *value;
}

int ResultLine::digits() {
  const int value = integer();
  if (!within(value, -kMostDigits, kMostDigits)) {
    refuse("桁数(" + std::to_string(value) + ")が範囲(" + std::to_string(-kMostDigits) + "～" +
           std::to_string(kMostDigits) + ")を超えています");
  }
  return value;
}

void ResultLine::refuse(std::string_view what) const {
  platform::fatal_error("(ERROR)-結果ファイル(" + file_->name() + ")の" +
                        std::to_string(file_->line_number_at(start_)) + "行目の" + std::string(what) + ".");
}

ResultFile::ResultFile(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {
  // Each line notes where it starts (ftell). A stream opened and never
  // positioned asks the system for its offset at every ftell; positioned once
  // (here, where it stands), it keeps the offset itself.
  std::fseek(file_, 0, SEEK_CUR);
}

ResultLine ResultFile::line() {
  char part[kLinePartBytes + 1];
  while (true) {
    const long start = std::ftell(file_);
    if (std::fgets(part, sizeof part, file_) == nullptr) {
      platform::fatal_error("(ERROR)-結果ファイル(" + name_ + ")のデータが途中で終わっています.");
    }
    // Both damage checks come before the label test, so a damaged label line is refused too. Each
    // sets last_line_start_ first, since refuse() takes its line number from there.
    if (carriage_returns_.is_damage(part, file_)) {
      last_line_start_ = start;
      refuse(kStrayCarriageReturn);
    }
    if (cuts_line(part, file_)) {
      last_line_start_ = start;
      refuse(kLineTooLong);
    }
    if (part[0] == '$') continue;
    last_line_start_ = start;
    return ResultLine(std::string_view(part, std::strcspn(part, "\r\n")), *this, start);
  }
}

int ResultFile::count(int value, int capacity, std::string_view what) const {
  return within_range(value, 0, capacity, what);
}

// The message names the line that line() handed out last, so check a value before taking the next
// line.
int ResultFile::within_range(int value, int low, int high, std::string_view what) const {
  if (!within(value, low, high)) {
    refuse(std::string(what) + "(" + std::to_string(value) + ")が範囲(" + std::to_string(low) + "～" +
           std::to_string(high) + ")を超えています");
  }
  return value;
}

void ResultFile::refuse(std::string_view what) const {
  platform::fatal_error("(ERROR)-結果ファイル(" + name_ + ")の" + std::to_string(line_number_at(last_line_start_)) +
                        "行目の" + std::string(what) + ".");
}

// Counts the newlines before the offset by rereading from the start: offset 0 gives 1, and an
// offset just past the first newline gives 2. The read position is put back afterwards.
int ResultFile::line_number_at(long offset) const {
  const long here = std::ftell(file_);
  std::rewind(file_);
  int number = 1;
  for (long k = 0; k < offset; ++k) {
    const int c = std::fgetc(file_);
    if (c == EOF) break;
    if (c == '\n') ++number;
  }
  std::fseek(file_, here, SEEK_SET);
  return number;
}

}  // namespace formats
