#pragma once
// Where the texts of a figure stand: no text covers another, none is cut by
// a frame or covered by a filled mark, and where it costs little a text keeps
// off the drawn lines. A text that cannot stay where its writer put it moves
// to the nearest free place; one that moves clear of its place gets a leader
// from the point it names.
//
// Pure geometry in figure units (x to the right, y downward); the figure file
// gathers its records, lays its labels out here and writes them.

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace report {

// A point of a figure in figure units, held exactly until the figure file
// writes it in whole units.
struct FigurePoint {
  double x = 0;
  double y = 0;
};

// The box of a text as the viewer sets it: from the left end of its base line
// `origin`, `length` along the base line (the number of half-width cells times
// half the character width) and `height` up from it, turned counterclockwise
// on the page by `angle` degrees.
struct TextBox {
  FigurePoint origin;
  double length = 0;
  double height = 0;
  double angle = 0;
};

// Room kept between two texts and between a text and a frame, in character
// heights: the viewer's glyphs reach a little below the base line.
inline constexpr double kTextGap = 0.15;

// Two texts on one line read as one number ("6" and "10" as "610") unless a
// blank stands between them: along its base line a text keeps this much
// room, half a full-width character, from the texts beside it, in character
// heights.
inline constexpr double kWordGap = 0.5;

std::array<FigurePoint, 4> box_corners(const TextBox& box);
// True when the two boxes come nearer to each other than `gap`.
bool boxes_meet(const TextBox& a, const TextBox& b, double gap);
// The part of the segment from a to b that runs through the box shrunk by
// `inset` on every side (a negative inset grows the box), as fractions of
// the segment's length from a; none when the segment misses it.
std::optional<std::pair<double, double>> segment_stretch_in_box(FigurePoint a, FigurePoint b, const TextBox& box,
                                                                double inset);
// True when the segment runs through the box shrunk by `inset` on every side.
bool segment_crosses_box(FigurePoint a, FigurePoint b, const TextBox& box, double inset);
// True when the two segments share a point, touching included.
bool segments_meet(FigurePoint a, FigurePoint b, FigurePoint c, FigurePoint d);
// True when the filled triangle and the box overlap.
bool triangle_meets_box(const std::array<FigurePoint, 3>& triangle, const TextBox& box);

// A line of the figure as the layout sees it. A label's own lines move with
// it: all of a line, or its second end only (the leader from the point).
struct LayoutLine {
  enum class Motion { Stays, Moves, EndMoves };
  FigurePoint from, to;
  int owner = -1;  // the label it belongs to, -1 for none
  Motion motion = Motion::Stays;
  double ink = 0;  // how far its ink reaches either side of it
};

// Which way a label would rather slide: along its base line or across it.
enum class Slide { Either, Along, Across };

// One label: its texts' boxes, the point it names and the way it slides.
struct LayoutLabel {
  std::vector<TextBox> boxes;
  FigurePoint anchor;
  Slide slide = Slide::Either;
  // The cells of the letters that descend below their text's base line (ζ,
  // p), each from the base line down as far as the glyph reaches: a drawn
  // line keeps off them as off the texts, save one along the base line, the
  // line the text stands on.
  std::vector<TextBox> descenders{};
};

// A rectangle a text lies wholly inside or wholly outside of: on the side
// where the point it names lies.
struct FrameRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct LayoutScene {
  // In the order they were written: earlier ones keep their place, except a
  // text with no leader of its own that a later label's leader (its own, or
  // the one it gets when it moves) would run through, which makes way for
  // that leader.
  std::vector<LayoutLabel> labels;
  std::vector<LayoutLine> lines;            // drawn lines texts keep off where they can
  std::vector<std::array<FigurePoint, 2>> edges;  // frame lines no text crosses
  std::vector<FrameRect> frames;
  std::vector<std::array<FigurePoint, 3>> marks;  // filled triangles no text covers
  double leader_ink = 0;                          // how far the ink of the leader a moved label gets reaches
};

struct LabelPlace {
  FigurePoint shift;    // added to every point of the label
  bool leader = false;  // moved clear of its place with no leader of its own
  FigurePoint leader_to;  // then: the leader from the anchor ends here
};

// The place of every label of the scene, in the scene's order. Moves the
// labels' own lines in `scene.lines` with them.
std::vector<LabelPlace> lay_out_labels(LayoutScene& scene);

}  // namespace report
