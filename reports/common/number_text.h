#pragma once
// Numbers as the report files print them. A chapter or figure holds thousands
// of numbers, nearly all printed with plain fixed-point, integer and text
// conversions ("%8.3lf", " pa=%8.3lfkN/m\U2 ", "%3d", "%s"), and the figures'
// records are rows of right-aligned integers: these are written here without
// going through the printf machinery, character for character as printf
// prints them. Formats with anything else (flags, other conversions) go to
// printf.

#include <cstdarg>
#include <string>

namespace report {

// The text of `value` printed with `format`, a printf format that converts
// one double. A value printed as zero ("-0.000" by printf) has no minus sign.
std::string format_number(const char* format, double value);
// The same text appended to `text`.
void append_number(std::string& text, const char* format, double value);

// As append_number, but the number keeps within `columns` (0, or fewer than
// the width of the format's conversion: that width), so that it never runs
// into the next column. `format` holds one fixed-point conversion such as
// "%8.1lf". A value that fits the conversion's width is printed as
// append_number prints it; a wider one takes up to `columns` columns, with as
// many of its decimals as fit ("%8.1lf" prints 5110300.4 as " 5110300"), and
// when even its whole digits do not fit, in exponent form with as many digits
// as fit (3.5e12 as "3.50E+12"). For a
// quantity no wall bounds, such as the stress of a section far too weak for
// its moment.
void append_number_within_width(std::string& text, const char* format, double value, int columns = 0);
std::string format_number_within_width(const char* format, double value, int columns = 0);

// The fixed-point format "%<width>.<decimals>lf" of a section modulus, with
// more decimals for a `value` above 0 that `decimals` would show as less than
// one unit of its last place (a user-added section's Z, from which a checker
// recomputes a stress M/Z): as many as show it to three significant digits,
// at most six, as the result files hold it.
std::string modulus_format(int width, int decimals, double value);

// Appends what vsnprintf prints for `format` and `args`.
void append_formatted(std::string& text, const char* format, std::va_list args);

// The width of the first conversion of a printf format ("%8.3lf" gives 8).
int format_width(const char* format);

// Appends `value` right-aligned in `width` columns, as "%*d" prints it (no
// padding when the number is wider).
void append_integer(std::string& text, int value, int width = 0);

// The characters of `value` right-aligned in `width` columns, as "%*d"
// prints it, written at `at`; the end of the text. `at` has room for
// kWidestInteger characters or `width`, whichever is more.
inline constexpr int kWidestInteger = 11;
char* put_integer(char* at, int value, int width = 0);

}  // namespace report
