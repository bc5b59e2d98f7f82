/*
 * Holds both directions of an eight-line number file. A read checks the line count first, then
 * parses each line into a local record, then checks the values against their meaning; the caller's
 * record is assigned last, so a refusal at any step leaves it alone. The writer checks nothing and
 * relies on the same line order, so a change to one side needs the same change in the other.
 */
#include "formats/hikaeban_dat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace formats {

namespace {

constexpr std::size_t kLineCount = 8;

// std::from_chars skips no leading blanks, and the whole-line test refuses trailing ones, so both
// go first. The result is a view into the caller's line.
std::string_view trimmed(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

// The line's one number, the whole line; nullopt for anything else.
template <typename Number>
std::optional<Number> whole_line_number(std::string_view line) {
  const std::string_view text = trimmed(line);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "3.5" read as an int stops at the point with value 3 and no error; only the `end` test refuses
  // it.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::int16_t> whole_line_int16(std::string_view line) {
  const auto value = whole_line_number<int>(line);
  // 70000 parses as an int and is refused here, before the cast could change its value.
  if (!value || *value < std::numeric_limits<std::int16_t>::min() || *value > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

std::optional<double> whole_line_double(std::string_view line) {
  const auto value = whole_line_number<double>(line);
  // std::from_chars accepts "nan" and "inf" as doubles.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

PlateLoadsResult failure(const std::filesystem::path& file, const std::string& what) {
  // Only the file name is converted, so `what` must already be in code page 932.
  return {false, platform::utf8_to_cp932(file.filename().string()) + what};
}

}  // namespace

PlateLoadsResult read_plate_loads(const std::filesystem::path& file, PlateLoads& loads) {
  const auto lines = platform::read_lines(file);
  if (!lines) return failure(file, " が読めません。");
  if (lines->size() < kLineCount) return failure(file, " の値が足りません。");
  // Lines after the last value show lines inserted: every value would sit in
  // the wrong place.
  if (lines->size() > kLineCount) {
    return failure(file, " の " + std::to_string(kLineCount + 1) + " 行目以降に余分な行があります。");
  }

  // The first line that does not hold its value, 0 for none.
  std::size_t bad_line = 0;
  // `number` counts from 1. A bad line leaves its field at the default and parsing goes on, but
  // the first bad number is kept.
  const auto take = [&](std::size_t number, auto& into, auto parse) {
    const auto value = parse((*lines)[number - 1]);
    if (value) {
      into = *value;
    } else if (bad_line == 0) {
      bad_line = number;
    }
  };
  PlateLoads read;
  take(1, read.case_set, whole_line_int16);
  take(2, read.towing_flag, whole_line_int16);
  take(3, read.tie_spacing, whole_line_double);
  for (std::size_t c = 0; c < read.tie_force.size(); ++c) take(4 + c, read.tie_force[c], whole_line_double);
  take(7, read.towing_force, whole_line_double);
  take(8, read.tie_count, whole_line_int16);
  if (bad_line == 0 && read.case_set != 1 && read.case_set != 2) bad_line = 1;
  if (bad_line == 0 && read.towing_flag != 0 && read.towing_flag != 1) bad_line = 2;
  // The towing force is shared by at least one tie.
  if (bad_line == 0 && read.towing() && read.tie_count < 1) bad_line = kLineCount;
  if (bad_line != 0) return failure(file, " の " + std::to_string(bad_line) + " 行目の値が正しくありません。");
  loads = read;
  return {};
}

void write_plate_loads(std::FILE* file, const PlateLoads& loads) {
  std::fprintf(file, "%d\n%d\n%f\n", loads.case_set, loads.towing_flag, loads.tie_spacing);
  for (double force : loads.tie_force) std::fprintf(file, "%f\n", force);
  std::fprintf(file, "%f\n%d\n", loads.towing_force, loads.tie_count);
}

}  // namespace formats
