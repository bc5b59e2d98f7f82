#pragma once
// Number patterns and the lenient number reading of the input fields.
//
// A field shows its value in a fixed pattern ("###0.00", "#0.000", "0.0", ...):
// no digit grouping, at least one digit before the point, "." as the point
// whatever the locale, exactly as many decimals as the pattern has zeros after
// its point, the value rounded half away from zero on its decimal form.
// Typed text is read back by the leading-number rule of `val`.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/typed_number.h"
#include "formats/value_domains.h"

namespace ui {

// Why a number field or cell refuses a typed text.
enum class Refusal {
  NotANumber,  // letters, a second point, digit grouping, ...
  TooWide,     // a number the field cannot show whole
};

// The number of decimals a number pattern writes, or nullopt when the pattern
// is not a number pattern (the empty pattern of a text column, for example).
std::optional<int> pattern_decimals(std::string_view pattern);

// `value` written with `decimals` decimals (formats::fixed_decimals: halves away
// from zero on the value's 15 significant digits, so 1.005 gives "1.01"; a
// value that rounds to zero has no minus sign). Non-finite values are written
// as 0.
std::string format_decimals(double value, int decimals);

// `value` written in a number pattern; a pattern that is not a number pattern
// writes the value with no decimals.
std::string format_number(double value, std::string_view pattern);

// Whether `value` written in `pattern` reads back as `value` (within the last
// of its 15 significant digits): the field shows it whole.
bool pattern_shows_whole(double value, std::string_view pattern);

// The text a field of `pattern` shows a value held by the project in: the
// pattern's, where that shows the value whole; else the value with the fewest
// more decimals that do, so that the field shows, and keeps, what the project
// holds (Run refuses such a value until the field is given one it shows).
std::string held_number_text(double value, std::string_view pattern);

// Typed text is read as every program of the system reads a typed number
// (formats/typed_number.h).
using formats::is_blank_entry;
using formats::parse_number;
using formats::val;

// Whether the typed `text` is a number outside `domain`; a blank entry is not.
bool outside_domain(const formats::ValueDomain& domain, std::string_view text);

// An Integer field: rounded to the nearest whole number, a half going to the
// even neighbour, clamped to the range of a 16-bit integer (NaN gives 0).
std::int16_t cint(double value);

}  // namespace ui
