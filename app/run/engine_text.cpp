/*
 * Spells numbers as text and collects the lines of an engine input file in the order they are
 * added. The number methods of EngineLines turn their value into text first and pass it to
 * value(), which appends the label with nothing between, so the blank closing the value text is
 * what separates the two.
 */
#include "app/run/engine_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "project/byte_text.h"
#include "project/number_text.h"

namespace run {

namespace {

constexpr int kSignificantDigits = 15;

}  // namespace

std::string integer_form(std::int64_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, value < 0 ? "%lld " : " %lld ", static_cast<long long>(value));
  return buffer;
}

std::string number_form(double value) {
  // Negative zero is not below 0.0, so without this test %G would make it " -0 ".
  if (value == 0.0) return " 0 ";  // also -0.0
  char buffer[64];
  // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as " 0.3 ", while 1e15 switches to "
  // 1E+15 ".
  std::snprintf(buffer, sizeof buffer, value < 0.0 ? "%.*G " : " %.*G ", kSignificantDigits, value);
  return buffer;
}

std::string pattern_text(double value, int decimals) {
  // Infinities and NaN have no decimal digits to round, so printf spells them.
  if (!std::isfinite(value)) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f ", decimals, value);
    return buffer;
  }
  return app::fixed_decimals(value, decimals) + " ";
}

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

void EngineLines::name(std::string_view text) { value(std::string(app::trim_blanks(text)) + " ", "$名称"); }

void EngineLines::bare(std::string_view text) { lines_.emplace_back(text); }

}  // namespace run
