/*
 * Reads formula notation into a tree of nodes and lays that tree out as texts and lines. The
 * parser recurses through groups, and the layout functions follow the same nesting: each returns a
 * block whose base line starts at (0, 0), and its caller moves the block into place. y grows
 * downward, so a negative offset raises, while ascent and descent are both distances from the base
 * line. Parsing finishes before layout begins, so unbalanced notation throws without giving a
 * partial layout.
 */
#include "tools/figures/formula.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/text.h"

namespace figures {

namespace {

// Proportions of a text size: a text stands this far above and below its
// base line; scripts shift by these; a fraction bar lies on the axis.
constexpr double kAscent = 0.85;
constexpr double kDescent = 0.15;
constexpr double kSuperRise = 0.45;
constexpr double kSubDrop = 0.25;
constexpr double kAxis = 0.35;
constexpr double kFractionGap = 0.15;
constexpr double kFractionPad = 0.15;  // of a full-width character, each side of the bar
constexpr double kRootSign = 0.6;      // width of the root sign, of a full-width character
constexpr double kRootOver = 0.12;     // the bar's height above the radicand

enum class NodeKind { Text, Super, Sub, Fraction, Root };

struct Node {
  NodeKind kind = NodeKind::Text;
  std::string text;                          // Text, UTF-8
  // lay_out indexes these without checking, so the parser must fill them: the numerator is
  // groups[0], the denominator groups[1].
  std::vector<std::vector<Node>> groups;     // scripts and roots one, fractions two
};

class Parser {
public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Stops in front of a group's closing brace and leaves it for group() to step over. A backslash
  // that starts neither \frac nor \sqrt is kept as text.
  std::vector<Node> sequence(bool in_group) {
    std::vector<Node> nodes;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '}') {
        if (!in_group) throw std::invalid_argument("a '}' without its '{'");
        return nodes;
      }
      if (c == '_' || c == '^') {
        ++pos_;
        nodes.push_back({c == '^' ? NodeKind::Super : NodeKind::Sub, {}, {argument()}});
      } else if (starts_with("\\frac")) {
        pos_ += 5;
        auto numerator = group();
        auto denominator = group();
        nodes.push_back({NodeKind::Fraction, {}, {std::move(numerator), std::move(denominator)}});
      } else if (starts_with("\\sqrt")) {
        pos_ += 5;
        nodes.push_back({NodeKind::Root, {}, {group()}});
      } else if (c == '{') {
        auto inner = group();
        // Bare braces only group: their nodes join this sequence, so "a{b}c" gives the texts "a"
        // and "bc".
        nodes.insert(nodes.end(), inner.begin(), inner.end());
      } else {
        append_text(nodes, character());
      }
    }
    if (in_group) throw std::invalid_argument("a '{' without its '}'");
    return nodes;
  }

private:
  bool starts_with(std::string_view word) const { return text_.substr(pos_, word.size()) == word; }

  // One UTF-8 character.
  std::string character() {
    // The lead byte tells the length. substr clamps a character cut off at the end, and pos_ may
    // then pass the end, so the end tests compare with < and >= rather than for equality.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text_[pos_]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    std::string c(text_.substr(pos_, length));
    pos_ += length;
    return c;
  }

  std::vector<Node> group() {
    if (pos_ >= text_.size() || text_[pos_] != '{') throw std::invalid_argument("a group '{...}' is missing");
    ++pos_;
    auto nodes = sequence(true);
    ++pos_;  // the closing brace
    return nodes;
  }

  // A script's argument: a group or one character.
  std::vector<Node> argument() {
    // Without braces only one character is taken: in "x^12" the 1 is raised and the 2 returns to
    // the base line.
    if (pos_ < text_.size() && text_[pos_] == '{') return group();
    if (pos_ >= text_.size()) throw std::invalid_argument("a script without its character");
    return {Node{NodeKind::Text, character(), {}}};
  }

  // Joins neighbouring characters into one node, so that a plain run becomes a single placed text.
  static void append_text(std::vector<Node>& nodes, const std::string& c) {
    if (!nodes.empty() && nodes.back().kind == NodeKind::Text) {
      nodes.back().text += c;
    } else {
      nodes.push_back({NodeKind::Text, c, {}});
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Declared ahead because scripts, fractions and roots lay out their own groups through it.
FormulaLayout lay_out(const std::vector<Node>& nodes, TextSize size);

void shift(FormulaLayout& layout, double dx, double dy) {
  for (auto& text : layout.texts) text.x += dx, text.y += dy;
  for (auto& line : layout.lines) line.x1 += dx, line.x2 += dx, line.y1 += dy, line.y2 += dy;
}

// Puts `part` into `into` with its base line moved by dy.
void place(FormulaLayout& into, FormulaLayout part, double dx, double dy) {
  // Only positions move here; the caller sets the width, ascent and descent of `into`.
  shift(part, dx, dy);
  into.texts.insert(into.texts.end(), part.texts.begin(), part.texts.end());
  into.lines.insert(into.lines.end(), part.lines.begin(), part.lines.end());
}

FormulaLayout lay_out_text(const std::string& utf8, TextSize size) {
  FormulaLayout layout;
  const std::string cp932 = platform::utf8_to_cp932(utf8);
  // A CP932 byte takes half a full-width character: "Ｍp" is 3 bytes, 120 units at width 80. UTF-8
  // bytes would miscount.
  layout.width = static_cast<double>(cp932.size()) * size.width / 2;
  layout.ascent = kAscent * size.height;
  layout.descent = kDescent * size.height;
  layout.texts.push_back({0, 0, size, cp932});
  return layout;
}

FormulaLayout lay_out_script(const std::vector<Node>& group, TextSize size, bool super) {
  FormulaLayout script = lay_out(group, {size.height * kScriptScale, size.width * kScriptScale});
  const double dy = super ? -kSuperRise * size.height : kSubDrop * size.height;
  FormulaLayout layout;
  layout.width = script.width;
  layout.ascent = std::max(0.0, script.ascent - dy);
  layout.descent = std::max(0.0, script.descent + dy);
  place(layout, std::move(script), 0, dy);
  return layout;
}

// For one character over three at size 100 by 80, the axis is at -35 and the base lines at -65 and
// 65, giving ascent 150 and descent 80. The width is 120 + 2 * 12 = 144 and the bar runs from 6 to
// 138, leaving a blank at either end that keeps adjoining bars apart.
FormulaLayout lay_out_fraction(const std::vector<Node>& top, const std::vector<Node>& bottom, TextSize size) {
  FormulaLayout numerator = lay_out(top, size);
  FormulaLayout denominator = lay_out(bottom, size);
  const double pad = kFractionPad * size.width;
  const double axis = -kAxis * size.height;
  const double gap = kFractionGap * size.height;
  FormulaLayout layout;
  layout.width = std::max(numerator.width, denominator.width) + 2 * pad;
  const double numerator_base = axis - gap - numerator.descent;
  const double denominator_base = axis + gap + denominator.ascent;
  layout.ascent = numerator.ascent - numerator_base;
  layout.descent = denominator_base + denominator.descent;
  layout.lines.push_back({pad / 2, axis, layout.width - pad / 2, axis});
  const double numerator_x = (layout.width - numerator.width) / 2;
  const double denominator_x = (layout.width - denominator.width) / 2;
  place(layout, std::move(numerator), numerator_x, numerator_base);
  place(layout, std::move(denominator), denominator_x, denominator_base);
  return layout;
}

FormulaLayout lay_out_root(const std::vector<Node>& radicand_nodes, TextSize size) {
  FormulaLayout radicand = lay_out(radicand_nodes, size);
  const double sign = kRootSign * size.width;
  const double top = -(radicand.ascent + kRootOver * size.height);
  const double bottom = radicand.descent;
  FormulaLayout layout;
  layout.width = sign + radicand.width + kFractionPad * size.width;
  layout.ascent = -top;
  layout.descent = bottom;
  // A short rising stroke, down to the foot, up to the bar, the bar.
  const double tick_y = -kAxis * size.height;
  // Each stroke starts where the last one ended. The foot and the bar follow the radicand's
  // extent, so the sign grows around a fraction, while the opening tick stays at the axis.
  layout.lines.push_back({0, tick_y, 0.25 * sign, tick_y - 0.1 * size.height});
  layout.lines.push_back({0.25 * sign, tick_y - 0.1 * size.height, 0.55 * sign, bottom});
  layout.lines.push_back({0.55 * sign, bottom, sign, top});
  layout.lines.push_back({sign, top, layout.width, top});
  place(layout, std::move(radicand), sign, 0);
  return layout;
}

// Sets the nodes side by side on one base line, so a subscript followed by a superscript stands
// beside it, not stacked. No nodes give a layout of zero size.
FormulaLayout lay_out(const std::vector<Node>& nodes, TextSize size) {
  FormulaLayout layout;
  for (const auto& node : nodes) {
    FormulaLayout part;
    switch (node.kind) {
      case NodeKind::Text: part = lay_out_text(node.text, size); break;
      case NodeKind::Super: part = lay_out_script(node.groups[0], size, true); break;
      case NodeKind::Sub: part = lay_out_script(node.groups[0], size, false); break;
      case NodeKind::Fraction: part = lay_out_fraction(node.groups[0], node.groups[1], size); break;
      case NodeKind::Root: part = lay_out_root(node.groups[0], size); break;
    }
    layout.ascent = std::max(layout.ascent, part.ascent);
    layout.descent = std::max(layout.descent, part.descent);
    const double width = part.width;
    // The width so far is this part's left end, so it may grow only after the part is placed.
    place(layout, std::move(part), layout.width, 0);
    layout.width += width;
  }
  return layout;
}

}  // namespace

FormulaLayout lay_out_formula(std::string_view formula, double x, double y, TextSize size) {
  Parser parser(formula);
  FormulaLayout layout = lay_out(parser.sequence(false), size);
  // The extents stay relative to the base line: the formula reaches from y - ascent to y +
  // descent.
  shift(layout, x, y);
  return layout;
}

}  // namespace figures
