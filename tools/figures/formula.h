#pragma once
// Linear formula notation laid out as figure records: "Ｍ_{p}", "x^2",
// "\frac{p_2 − p_1}{2H}", "\sqrt{a･b}".
//
//   _c or _{...}      a subscript; ^c or ^{...} a superscript (smaller, lowered or raised)
//   \frac{A}{B}       A over B with a fraction bar, on the line's axis
//   \sqrt{A}          A under a root sign
// Everything else is text as it stands. Groups nest: "\frac{q}{3}x^{2}".
// The formula is UTF-8; the texts it gives are CP932.

#include <string>
#include <string_view>
#include <vector>

namespace figures {

struct TextSize {
  double height = 0;
  double width = 0;  // of a full-width character; a half-width one takes half
};

// A text from (x, y), the left end of its base line.
struct PlacedText {
  double x = 0;
  double y = 0;
  TextSize size;
  std::string text;  // CP932
};

struct PlacedLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct FormulaLayout {
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
  double width = 0;
  double ascent = 0;   // above the base line
  double descent = 0;  // below it
};

// Scripts are this much of the text size.
inline constexpr double kScriptScale = 0.7;

// Lays `formula` out with its base line from (x, y). Throws
// std::invalid_argument for an unbalanced brace or a \frac without its two
// groups.
FormulaLayout lay_out_formula(std::string_view formula, double x, double y, TextSize size);

}  // namespace figures
