#include "tools/figures/figure_text_check.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "formats/text_markup.h"
#include "formats/figure_pens.h"

namespace figures {

namespace {

// A line within this part of a text's height from its edge only touches it.
constexpr double kOuterPart = 0.1;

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

bool runs_through(const DrawnSegment& segment, const SetText& text) {
  const auto crosses = [&](const report::TextBox& box) {
    return report::segment_crosses_box(segment.from, segment.to, box,
                               kOuterPart * box.height - formats::least_ink_reach(segment.pen));
  };
  const auto crosses_foot = [&](const report::TextBox& lowered) { return crosses(with_foot_bared(lowered)); };
  return crosses(text.printed) || std::any_of(text.lowered.begin(), text.lowered.end(), crosses_foot);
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
  return {&text, box, columns_of(box, cell, leading, trailing), report::box_corners(box), std::move(lowered)};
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

std::vector<LineThroughText> lines_through_texts(const viewer::Figure& figure) {
  std::vector<SetText> texts;
  for (const auto& record : figure.records) {
    if (const auto* text = std::get_if<viewer::TextRecord>(&record)) texts.push_back(set_text(*text));
  }
  std::vector<LineThroughText> crossings;
  for (const DrawnSegment& segment : drawn_segments(figure.records)) {
    for (const SetText& text : texts) {
      if (runs_through(segment, text)) crossings.push_back({segment, text.record});
    }
  }
  return crossings;
}

}  // namespace figures
