#pragma once
// The edges of the page fields that hold a quantity with a domain: the
// lowest and the highest value a field takes, and a value just outside each
// end, as texts typed into the field.

#include <optional>
#include <string>

namespace formats {
struct ValueDomain;
}

namespace tools {

// The texts of one end of a field's domain: the value at the end (at an
// open bound, one step of the field's last decimal inside it) and the value
// one step outside it (at an open bound, the bound itself).
struct EdgeTexts {
  std::string inside;
  std::string outside;
};

// The low or the high end of `domain` for a field that shows `decimals`
// decimals (nullopt: a field that keeps its text as typed, taken in steps of
// 0.01).
EdgeTexts edge_texts(const formats::ValueDomain& domain, std::optional<int> decimals, bool high);

// The number of the same sign and decimals as `text` with one whole digit
// fewer, every digit a 9 ("1000000.000" gives "999999.999", "-99999.9" gives
// "-9999.9"): the next value towards 0 to try where a field cannot show the
// end of its domain whole. Empty when `text` has a single whole digit.
std::string one_digit_shorter(const std::string& text);

}  // namespace tools
