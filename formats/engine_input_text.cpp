/*
 * Spells numbers for the engine input files and gathers the finished lines. The number functions
 * return a text that ends in one blank, and EngineLines::value joins the label straight to it; the
 * integer, real, fixed, plain and name calls all pass through value. Lines stay in the order of
 * the calls, which becomes the order in the file when write_input_file writes them.
 */
#include "formats/engine_input_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/number_text.h"
#include "formats/readers.h"
#include "platform/text.h"

namespace formats {

namespace {

// Fifteen digits hide binary noise: 0.1 + 0.2 gives 0.3, where 17 digits would show
// 0.30000000000000004.
constexpr int kSignificantDigits = 15;

}  // namespace

std::string integer_form(std::int64_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, value < 0 ? "%lld " : " %lld ", static_cast<long long>(value));
  return buffer;
}

std::string number_form(double value) {
  // Negative zero is not below 0.0, so without this line it would take the blank and its own sign
  // and print as " -0 ".
  if (value == 0.0) return " 0 ";  // also -0.0
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, value < 0.0 ? "%.*G " : " %.*G ", kSignificantDigits, value);
  return buffer;
}

std::string pattern_text(double value, int decimals) {
  // Infinity and NaN have no decimal digits to round, so printf spells them and fixed_decimals
  // gets finite values only.
  if (!std::isfinite(value)) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f ", decimals, value);
    return buffer;
  }
  return fixed_decimals(value, decimals) + " ";
}

int seismic_coefficient_decimals(int digits) { return digits == 3 ? 3 : 2; }

// The capacity must not be negative, as std::clamp needs its lower bound to be no greater than the
// upper.
int rows_to_write(int count, int capacity) { return std::clamp(count, 0, capacity); }

void EngineLines::title(std::string_view text) { lines_.emplace_back(text); }

void EngineLines::value(std::string_view value_text, std::string_view label) {
  std::string line(value_text);
  line += label;
  lines_.push_back(std::move(line));
}

void EngineLines::integer(std::int64_t number, std::string_view label) { value(integer_form(number), label); }

void EngineLines::real(double number, std::string_view label) { value(number_form(number), label); }

void EngineLines::fixed(double number, int decimals, std::string_view label) {
  value(pattern_text(number, decimals), label);
}

void EngineLines::plain(double number, std::string_view label) {
  // A number form has its sign position first; without it, a value that is
  // not negative starts with its first digit.
  const std::string text = number_form(number);
  value(text.front() == ' ' ? std::string_view(text).substr(1) : std::string_view(text), label);
}

void EngineLines::name(std::string_view text) { value(name_line(text) + " ", "$名称"); }

void EngineLines::bare(std::string_view text) { lines_.emplace_back(text); }

void write_input_header(EngineLines& out, std::string_view program_title, int program_number, int calculation_mode,
                        int rounding_switch) {
  out.title(program_title);
  out.bare(std::to_string(program_number));
  out.title("$各種SWデータテーブル");
  out.integer(calculation_mode, "$計算モードフラグ");
  out.integer(rounding_switch, "$丸め方法");
}

bool write_input_file(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return platform::write_lines(path, lines, platform::LineEnd::CrLf);
}

}  // namespace formats
