#pragma once
// Numbers as a user types them, read the same way by every program that
// takes typed numbers: the main window's fields and grid cells, and the
// answers of the outside programs' dialogs and of an answers file.
//
// The text is code page 932. The full-width digits, point, minus and blanks
// that the input method types ("１２．５", "－３", "３０　３５") are read as
// their half-width forms.

#include <optional>
#include <string>
#include <string_view>

namespace formats {

// `text` with the full-width digits, point, minus and blanks of a number
// written as their half-width forms; every other character as it was.
std::string with_half_width_number_chars(std::string_view text);

// The leading-number rule: blanks, tabs and line feeds anywhere are ignored; the
// longest leading part that forms a number (sign, digits with at most one ".",
// exponent "E" or "D" with an integer) is taken; "&H" and "&O" read the digits
// that follow in base 16 and base 8. No leading number reads as 0.
double val(std::string_view text);

// The number that the whole text forms (surrounding blanks allowed), or
// nullopt when the text is anything else. The number is finite: one too large
// for a double reads as the largest double.
std::optional<double> parse_number(std::string_view text);

// Whether a typed text holds no more than blanks (half-width or full-width):
// an empty entry, which stands for 0.
bool is_blank_entry(std::string_view text);

}  // namespace formats
