#include "formats/result_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "formats/readers.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace engine {

namespace {

// A value as the messages quote it.
std::string shown(const std::string& token) { return platform::cut_at_char_boundary(token, 32); }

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

std::string ResultLine::next_value() {
  std::string token = next_token(text_);
  if (token.empty()) refuse("値が足りません");
  if (!is_number_token(token)) refuse("値(" + shown(token) + ")が数値ではありません");
  return token;
}

int ResultLine::integer() {
  const std::string token = next_value();
  if (token == "-") return 0;
  if (!is_integer_token(token)) refuse("値(" + shown(token) + ")が整数ではありません");
  errno = 0;
  const long value = std::strtol(token.c_str(), nullptr, 10);
  if (errno == ERANGE || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    refuse("値(" + shown(token) + ")が整数の範囲を超えています");
  }
  return static_cast<int>(value);
}

double ResultLine::real() {
  const std::string token = next_value();
  const double value = to_real(token);
  if (!(std::fabs(value) <= kLargestResultValue)) {
    refuse("値(" + shown(token) + ")が範囲(" + range_text(kLargestResultValue) + ")を超えています");
  }
  return value;
}

double ResultLine::drawn() {
  const double value = real();
  if (!(std::fabs(value) <= kLargestDrawnValue)) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    refuse("値(" + std::string(text) + ")が範囲(" + range_text(kLargestDrawnValue) + ")を超えています");
  }
  return value;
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
  fatal_error("(ERROR)-結果ファイル(" + file_->name() + ")の" + std::to_string(file_->line_number_at(start_)) +
              "行目の" + std::string(what) + ".");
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
      fatal_error("(ERROR)-結果ファイル(" + name_ + ")のデータが途中で終わっています.");
    }
    if (part[0] == '$') continue;
    last_line_start_ = start;
    std::string text(part);
    strip_newlines(text);
    return ResultLine(std::move(text), *this, start);
  }
}

int ResultFile::count(int value, int capacity, std::string_view what) const {
  return within_range(value, 0, capacity, what);
}

int ResultFile::within_range(int value, int low, int high, std::string_view what) const {
  if (!within(value, low, high)) {
    refuse(std::string(what) + "(" + std::to_string(value) + ")が範囲(" + std::to_string(low) + "～" +
           std::to_string(high) + ")を超えています");
  }
  return value;
}

void ResultFile::refuse(std::string_view what) const {
  fatal_error("(ERROR)-結果ファイル(" + name_ + ")の" + std::to_string(line_number_at(last_line_start_)) + "行目の" +
              std::string(what) + ".");
}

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

}  // namespace engine
