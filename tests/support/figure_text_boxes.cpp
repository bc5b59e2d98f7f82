/*
 * Reads a figure and reports, as lines of text, where its texts collide with each other, with
 * frames or with drawn lines. One path gathers texts, frames and drawn points in a single pass
 * over the records and only then compares them, because whether a frame is the outer one depends
 * on all the drawn points. The other path takes the crossings found by
 * figures::lines_through_texts and puts them into words. Both report an unreadable figure as a
 * problem, and the assertion forms turn an empty list into success and anything else into a
 * failure.
 */
#include "tests/support/figure_text_boxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "outside/viewer_figure.h"
#include "platform/text.h"
#include "tools/figures/figure_text_check.h"

namespace test_support {

namespace {

// Texts this near each other (in character heights) read as one.
constexpr double kLeastGap = 0.1;

using Corner = report::FigurePoint;
using Quad = std::array<Corner, 4>;

// Pairs the geometry used for comparing with the wording used for reporting, so the record itself
// is not needed after the first pass.
struct MeasuredText {
  figures::SetText set;
  std::string shown;  // UTF-8, with its place
};

std::string shown(const viewer::TextRecord& text) {
  return "\"" + platform::cp932_to_utf8(text.text) + "\" at (" + std::to_string(text.at.x) + ", " +
         std::to_string(text.at.y) + ")";
}

MeasuredText measure(const viewer::TextRecord& text) { return {figures::set_text(text), shown(text)}; }

// Separating axes: the two quadrilaterals come nearer than `gap` on every
// axis of their edges.
bool quads_meet(const Quad& a, const Quad& b, double gap) {
  // The edges of both quadrilaterals supply axes, since a turned text may be separable only along
  // an edge direction of its own.
  for (const Quad* polygon : {&a, &b}) {
    for (std::size_t i = 0; i < 4; ++i) {
      const Corner p = (*polygon)[i], q = (*polygon)[(i + 1) % 4];
      // The edge turned by a right angle gives the axis across it.
      double nx = q.y - p.y, ny = p.x - q.x;
      const double length = std::hypot(nx, ny);
      // An edge without length has no direction, and dividing by its length would spoil the
      // projections; the remaining edges still supply axes.
      if (length == 0) continue;
      // With a normal of length 1 the projections are in figure units, so the gap can be compared
      // with them directly.
      nx /= length;
      ny /= length;
      // The ranges start inside out, low at the largest double and high at its negative, so the
      // first corner sets both ends.
      double a_low = std::numeric_limits<double>::max(), a_high = -a_low, b_low = a_low, b_high = -a_low;
      for (const Corner& k : a) {
        a_low = std::min(a_low, k.x * nx + k.y * ny);
        a_high = std::max(a_high, k.x * nx + k.y * ny);
      }
      for (const Corner& k : b) {
        b_low = std::min(b_low, k.x * nx + k.y * ny);
        b_high = std::max(b_high, k.x * nx + k.y * ny);
      }
      // One axis with enough room settles it. With a gap of 6, a range ending at 1000 and another
      // starting at 1006 are apart; starting at 1005 they are not, on this axis.
      if (a_high + gap <= b_low || b_high + gap <= a_low) return false;
    }
  }
  // Near on every axis counts as meeting, even diagonally: upright boxes 5 apart both across and
  // down meet under a gap of 6, though their corners are about 7 apart.
  return true;
}

struct Frame {
  double left, top, right, bottom;
  // The edges belong to the frame. An outline's own corners are among the drawn points, so with
  // strict comparisons it could never count as holding every drawing.
  bool holds(const Corner& p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// Takes any two opposite corners in either order; y grows downwards, so the smaller y is the top.
Frame frame_of(const viewer::Point& a, const viewer::Point& b) {
  return {double(std::min(a.x, b.x)), double(std::min(a.y, b.y)), double(std::max(a.x, b.x)),
          double(std::max(a.y, b.y))};
}

// Four lines in a row that run round a rectangle.
std::optional<Frame> outline_at(const std::vector<viewer::FigureRecord>& records, std::size_t i) {
  std::array<const viewer::LineRecord*, 4> sides{};
  for (std::size_t k = 0; k < 4; ++k) {
    // The bound is tested before the record is touched, so a run cut short by the end of the
    // figure is no outline, nor is one broken by another kind of record.
    if (i + k >= records.size() || !(sides[k] = std::get_if<viewer::LineRecord>(&records[i + k]))) return std::nullopt;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    const auto& to = sides[k]->to;
    const auto& next = sides[(k + 1) % 4]->from;
    // Only level and upright sides count, so a rectangle standing at a slant is not taken for a
    // frame.
    const bool straight = sides[k]->from.x == to.x || sides[k]->from.y == to.y;
    // Each line must start exactly where the one before it ends, and the remainder by 4 makes the
    // last return to the first.
    if (!straight || to.x != next.x || to.y != next.y) return std::nullopt;
  }
  // The start of the first side and the end of the second are opposite corners: (0, 0)-(100,
  // 0)-(100, 50) gives the frame 0 0 100 50.
  const Frame frame = frame_of(sides[0]->from, sides[1]->to);
  if (frame.left == frame.right || frame.top == frame.bottom) return std::nullopt;
  return frame;
}

}  // namespace

std::vector<std::string> figure_text_problems(const std::filesystem::path& path) {
  const auto figure = viewer::read_figure(path);
  if (!figure) return {"the figure cannot be read"};
  std::vector<MeasuredText> texts;
  std::vector<Frame> frames;
  std::vector<Corner> drawn;
  const auto& records = figure->records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (const auto* text = std::get_if<viewer::TextRecord>(&records[i])) texts.push_back(measure(*text));
    if (const auto* box = std::get_if<viewer::BoxRecord>(&records[i]))
      frames.push_back(frame_of(box->corner1, box->corner2));
    // Tried at every record, since an outline may begin anywhere; its lines are still gathered as
    // drawn points below.
    if (const auto outline = outline_at(records, i)) frames.push_back(*outline);
    if (const auto* line = std::get_if<viewer::LineRecord>(&records[i])) {
      drawn.push_back({double(line->from.x), double(line->from.y)});
      drawn.push_back({double(line->to.x), double(line->to.y)});
    } else if (const auto* arrow = std::get_if<viewer::ArrowRecord>(&records[i])) {
      drawn.push_back({double(arrow->from.x), double(arrow->from.y)});
      drawn.push_back({double(arrow->to.x), double(arrow->to.y)});
    } else if (const auto* triangle = std::get_if<viewer::TriangleRecord>(&records[i])) {
      for (const auto& p : triangle->corners) drawn.push_back({double(p.x), double(p.y)});
    }
  }
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Starting past i takes each pair once and never compares a text with itself.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // The smaller text sets the gap: heights 60 and 40 ask for 4 units.
      const double gap = kLeastGap * std::min(texts[i].set.box.height, texts[j].set.box.height);
      if (quads_meet(texts[i].set.corners, texts[j].set.corners, gap)) {
        problems.push_back(texts[i].shown + " and " + texts[j].shown + " cover each other");
      }
    }
  }
  for (const Frame& frame : frames) {
    // Without any drawn points this is true of every frame, so a figure of only boxes and texts
    // must have each text inside each box.
    const bool outer = std::all_of(drawn.begin(), drawn.end(), [&](const Corner& p) { return frame.holds(p); });
    for (const MeasuredText& text : texts) {
      const auto inside = std::count_if(text.set.corners.begin(), text.set.corners.end(),
                                        [&](const Corner& p) { return frame.holds(p); });
      // Two corners inside mean a cut at any frame. No corner inside is fine for an inner frame
      // but a problem for the outer one.
      if ((inside != 0 && inside != 4) || (outer && inside != 4)) {
        problems.push_back(text.shown + " is cut by the frame " + std::to_string(int(frame.left)) + " " +
                           std::to_string(int(frame.top)) + " " + std::to_string(int(frame.right)) + " " +
                           std::to_string(int(frame.bottom)));
      }
    }
  }
  return problems;
}

namespace {

::testing::AssertionResult none_of(const std::vector<std::string>& problems, const std::filesystem::path& figure) {
  if (problems.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << figure.filename().string() << ":";
  for (const auto& problem : problems) failure << "\n  " << problem;
  return failure;
}

const char* kind_name(figures::DrawnSegment::Kind kind) {
  switch (kind) {
    case figures::DrawnSegment::Kind::Line:
      return "line";
    case figures::DrawnSegment::Kind::Arrow:
      return "arrow";
    case figures::DrawnSegment::Kind::TriangleEdge:
      return "triangle edge";
  }
  // Reached only by a value outside the enumerators; leaving out a default lets the compiler warn
  // when a new kind has no case.
  return "";
}

std::string described(const figures::DrawnSegment& segment) {
  const auto at = [](const Corner& p) {
    return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
  };
  // The first piece has to be a std::string, as two character pointers cannot be joined with +.
  return std::string(kind_name(segment.kind)) + " " + at(segment.from) + "-" + at(segment.to);
}

}  // namespace

::testing::AssertionResult texts_stand_apart_inside_their_frames(const std::filesystem::path& figure) {
  return none_of(figure_text_problems(figure), figure);
}

namespace {

std::vector<std::string> crossings_of(const std::filesystem::path& path, figures::Glyphs glyphs) {
  const auto figure = viewer::read_figure(path);
  // Returned as a problem, so a figure that fails to load cannot pass for one without crossings.
  if (!figure) return {"the figure cannot be read"};
  std::vector<std::string> crossings;
  for (const auto& crossing : figures::lines_through_texts(*figure, glyphs)) {
    // The wording is copied into strings while the figure is still alive, so the result does not
    // depend on its records.
    crossings.push_back(described(crossing.line) + " runs through " + shown(*crossing.text));
  }
  return crossings;
}

}  // namespace

std::vector<std::string> lines_through_texts(const std::filesystem::path& path) {
  return crossings_of(path, figures::Glyphs::InTheirBoxes);
}

::testing::AssertionResult no_line_runs_through_a_text(const std::filesystem::path& figure) {
  return none_of(lines_through_texts(figure), figure);
}

std::vector<std::string> lines_through_glyphs(const std::filesystem::path& path) {
  return crossings_of(path, figures::Glyphs::AsDrawn);
}

::testing::AssertionResult no_line_runs_through_a_glyph(const std::filesystem::path& figure) {
  return none_of(lines_through_glyphs(figure), figure);
}

}  // namespace test_support
