#pragma once
// Numbers as the report files print them. A chapter or figure holds thousands
// of numbers, nearly all printed with one plain fixed-point conversion
// ("%8.3lf", " pa=%8.3lfkN/m\U2 "), and the figures' records are rows of
// right-aligned integers: both are written here without going through the
// printf machinery, character for character as printf prints them.

#include <string>

namespace report {

// The text of `value` printed with `format`, a printf format that converts
// one double.
std::string format_number(const char* format, double value);

// The width of the first conversion of a printf format ("%8.3lf" gives 8).
int format_width(const char* format);

// Appends `value` right-aligned in `width` columns, as "%*d" prints it (no
// padding when the number is wider).
void append_integer(std::string& text, int value, int width = 0);

}  // namespace report
