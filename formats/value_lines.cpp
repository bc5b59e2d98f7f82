/*
 * Turns tokens of an input line into checked numbers, and every rejected count or value ends the
 * program through refuse_line.
 */
#include "formats/value_lines.h"

#include <cmath>
#include <optional>

#include "platform/program_exit.h"

namespace formats {

void refuse_line(const ValueReader& in, std::string_view what) {
  platform::fatal_error("(ERROR)-入力データファイル(" + in.file_name() + ")の" + std::to_string(in.line_number()) +
                        "行目の" + std::string(what) + "が正しくありません.");
}

int read_row_count(ValueReader& in, int capacity, std::string_view what) {
  const int count = in.integer();
  // Zero and capacity itself both pass: with capacity 5, 0 to 5 are accepted and 6 is refused.
  if (count < 0 || count > capacity) {
    refuse_line(in, std::string(what) + "(" + std::to_string(count) + ")");
  }
  return count;
}

ValueLine::ValueLine(ValueReader& in, std::string_view what) : in_(in), what_(what) { line_.start(in.line_view()); }

double ValueLine::real() {
  const std::optional<double> value = number_value(token());
  // Written as a negated <= because NaN fails every comparison, so it is refused too; a plain >
  // would let it through.
  if (!value || !(std::fabs(*value) <= kLargestInputValue)) refuse_line(in_, what_);
  return *value;
}

double ValueLine::real(const ValueDomain& domain) {
  const double value = real();
  in_.check_domain(value, domain);
  return value;
}

int ValueLine::integer() {
  const std::string_view text = token();
  // Both failures become nullopt and share one refusal.
  const std::optional<int> value = is_number_token(text) ? whole_number(text) : std::nullopt;
  if (!value) refuse_line(in_, what_);
  return *value;
}

}  // namespace formats
