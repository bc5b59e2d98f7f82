#include "tools/figures/figure_text_check.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "formats/figure_pens.h"
#include "formats/text_markup.h"

namespace figures {

namespace {

// A line within this part of a text's height from its edge only touches it.
constexpr double kOuterPart = 0.1;
// How far a line may lie off a text's base line, beyond its ink, and stand
// under the text as its underline: the rounding of the figure's whole units.
constexpr double kWrittenRounding = 1.0;

report::FigurePoint corner_of(const viewer::Point& p) { return {double(p.x), double(p.y)}; }

// A lowered character's foot stands on its own base line, the lower edge of
// its box, with no room under it as a text has on its underline: the box
// grown downward by the part a line may touch, so that ink reaching the foot
// runs through it.
report::TextBox with_foot_bared(const report::TextBox& lowered) {
  const double bare = kOuterPart * lowered.height;
  const report::TextBox to_foot{lowered.origin, 0, -bare, lowered.angle};
  return {report::box_corners(to_foot)[3], lowered.length, lowered.height + bare, lowered.angle};
}

// The part of `box` from `from` to `to` along its base line and from `low` to
// `high` up from it (below it where negative), in the box's frame.
report::TextBox part_of(const report::TextBox& box, double from, double to, double low, double high) {
  const report::TextBox to_corner{box.origin, from, low, box.angle};
  return {report::box_corners(to_corner)[2], to - from, high - low, box.angle};
}

bool runs_through(const DrawnSegment& segment, const SetText& text, Glyphs glyphs) {
  const double ink = formats::least_ink_reach(segment.pen);
  const auto crosses = [&](const report::TextBox& box) {
    return report::segment_crosses_box(segment.from, segment.to, box, kOuterPart * box.height - ink);
  };
  const auto crosses_foot = [&](const report::TextBox& lowered) { return crosses(with_foot_bared(lowered)); };
  if (std::any_of(text.lowered.begin(), text.lowered.end(), crosses_foot)) return true;
  if (glyphs == Glyphs::InTheirBoxes) return crosses(text.printed);
  // The glyphs stand on the base line: a line whose ink keeps to it stands
  // under the text, one just above it runs through the glyphs' feet, and one
  // just below it through the letters that descend.
  const auto through = [&](const report::TextBox& part) {
    return part.length > 0 && part.height > 0 && report::segment_crosses_box(segment.from, segment.to, part, 0);
  };
  const report::TextBox& printed = text.printed;
  const double edge = kOuterPart * printed.height - ink;
  const double under = std::min(ink + kWrittenRounding, edge);
  const auto crosses_descender = [&](const report::TextBox& descender) {
    // Its frame stands on the descender's foot, the text's base line above;
    // the glyph keeps off the ends of its cells as any glyph does.
    return through(part_of(descender, edge, descender.length - edge, -ink, descender.height - under));
  };
  return through(part_of(printed, edge, printed.length - edge, under, printed.height - edge)) ||
         std::any_of(text.descenders.begin(), text.descenders.end(), crosses_descender);
}

// The blanks at the start and at the end of the text, in columns.
std::pair<std::size_t, std::size_t> blank_ends(const std::vector<formats::Segment>& segments) {
  std::string plain;
  for (const auto& segment : segments) plain += segment.text;
  const std::size_t first = plain.find_first_not_of(' ');
  if (first == std::string::npos) return {plain.size(), 0};
  return {first, plain.size() - 1 - plain.find_last_not_of(' ')};
}

// The box along its base line from `from` columns to `to` columns short of its end.
report::TextBox columns_of(const report::TextBox& box, double cell, std::size_t from, std::size_t to) {
  const report::TextBox to_start{box.origin, double(from) * cell, 0, box.angle};
  return {report::box_corners(to_start)[1], box.length - double(from + to) * cell, box.height, box.angle};
}

}  // namespace

SetText set_text(const viewer::TextRecord& text) {
  const auto segments = formats::split_figure_markup(text.text);
  const double cell = text.width / 2.0;
  const report::TextBox box{corner_of(text.at), formats::display_columns(segments) * cell, double(text.height),
                    double(text.angle)};
  std::vector<report::TextBox> lowered;
  std::vector<report::TextBox> descenders;
  for (const formats::ColumnSpan& span : formats::descending_columns(segments)) {
    // Its cell, from the base line down as far as the glyph reaches.
    descenders.push_back(part_of(box, span.from * cell, span.to * cell, -formats::kDescent * box.height, 0));
  }
  double column = 0;
  for (const auto& segment : segments) {
    const double length = static_cast<double>(segment.text.size()) * cell;
    if (segment.shift == formats::Shift::Sub) {
      // Its base line starts `column` along the text's and the drop below
      // it: the far corner of a box that long and that high downward.
      const report::TextBox to_it{box.origin, column, -formats::kSubDrop * box.height, box.angle};
      lowered.push_back({report::box_corners(to_it)[2], length, formats::kScriptScale * box.height, box.angle});
    }
    column += length;
  }
  const auto [leading, trailing] = blank_ends(segments);
  return {&text,
          box,
          columns_of(box, cell, leading, trailing),
          report::box_corners(box),
          std::move(lowered),
          std::move(descenders)};
}

std::vector<DrawnSegment> drawn_segments(const std::vector<viewer::FigureRecord>& records) {
  std::vector<DrawnSegment> segments;
  for (const auto& record : records) {
    if (const auto* line = std::get_if<viewer::LineRecord>(&record)) {
      segments.push_back({corner_of(line->from), corner_of(line->to), DrawnSegment::Kind::Line, line->pen});
    } else if (const auto* arrow = std::get_if<viewer::ArrowRecord>(&record)) {
      segments.push_back({corner_of(arrow->from), corner_of(arrow->to), DrawnSegment::Kind::Arrow, formats::kArrowPen});
    } else if (const auto* triangle = std::get_if<viewer::TriangleRecord>(&record)) {
      for (std::size_t k = 0; k < 3; ++k) {
        segments.push_back({corner_of(triangle->corners[k]), corner_of(triangle->corners[(k + 1) % 3]),
                            DrawnSegment::Kind::TriangleEdge, formats::kTrianglePen});
      }
    }
  }
  return segments;
}

std::vector<LineThroughText> lines_through_texts(const viewer::Figure& figure, Glyphs glyphs) {
  std::vector<SetText> texts;
  for (const auto& record : figure.records) {
    if (const auto* text = std::get_if<viewer::TextRecord>(&record)) texts.push_back(set_text(*text));
  }
  std::vector<LineThroughText> crossings;
  for (const DrawnSegment& segment : drawn_segments(figure.records)) {
    for (const SetText& text : texts) {
      if (runs_through(segment, text, glyphs)) crossings.push_back({segment, text.record});
    }
  }
  return crossings;
}

}  // namespace figures
