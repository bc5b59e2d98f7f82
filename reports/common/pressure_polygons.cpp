/*
 * Draws the pressure figures of a wall: the active and passive earth pressure polygons, the
 * residual water polygon, their captions, and the values and levels written beside them. Corner
 * points come ready in figure coordinates from load_figure_points, and page_line and caption turn
 * them into page coordinates just before the record is written. Drawing and labelling are separate
 * calls that share the corner arrays, with layer i holding its top corner at [i][0] and its bottom
 * corner at [i][1]. Each labelling function first resets the label box kept with the file's setup,
 * so that one set of labels starts independently of the set before.
 */
#include "reports/common/pressure_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "reports/common/number_text.h"

namespace report {

namespace {

constexpr int kCaptionSize = 100;
constexpr int kCaptionDrop = 150;
constexpr int kPassiveCaptionShift = 350;
constexpr int kLabelPen = 2;
// Levels of the two sides that differ by no more than this count as one in merged_levels.
constexpr double kSameLevel = 0.001;
constexpr double kLevelLabelInset = 460;  // from the frame edge that is the figure's bottom

FigurePoint point_of(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

void page_line(FigureFile& file, FigurePoint from, FigurePoint to, int style) {
  const FigurePoint a = page_point(file.setup(), from);
  const FigurePoint b = page_point(file.setup(), to);
  file.line(a.x, a.y, b.x, b.y, style, kLabelPen);
}

void caption(FigureFile& file, double x, double y, std::string_view text) {
  const FigurePoint page = page_point(file.setup(), {x, y});
  file.text(page.x, page.y, kCaptionSize, kCaptionSize, figure_coordinate(file.setup().figure_angle), kLabelPen,
            text);
}

// The corner pairs of one side.
struct Corners {
  // Row i is layer i. The pointers borrow the arrays of load_figure_points, which must outlive
  // this pair.
  const int (*x)[2];
  const int (*y)[2];
};

// Edges and pressure line of layers first to end - 1; returns the extreme
// corner x (largest for the active side, smallest for the passive side).
double draw_polygon(FigureFile& file, int first, int end, const load_figure_points& points, Corners corners,
                    int mode, bool compare_with_load, bool largest) {
  const int style = mode == kSolidMode ? 0 : 1;
  // The starting value lies beyond the figure's range so that the first corner replaces it. With
  // no layers it is returned as it is, and callers must test for that before using it.
  double extreme = largest ? -99999.0 : 99999.0;
  const double axis = points.axis_x[0];
  // The load polygon's rows count from the first drawn layer, not from layer 0: with first = 2,
  // corner row 2 is compared with load row 0.
  for (int i = first, k = 0; i < end; ++i, ++k) {
    bool edge_drawn = false;
    for (int end_index = 0; end_index < 2; ++end_index) {
      const FigurePoint corner = point_of(corners.x[i][end_index], corners.y[i][end_index]);
      // A corner on the axis has no pressure, and its edge would be a line of no length.
      const bool off_axis = std::fabs(corner.x - axis) > 0.001;
      const bool differs = !compare_with_load || corners.x[i][end_index] != points.load_x[k][end_index] ||
                           corners.y[i][end_index] != points.load_y[k][end_index];
      // Solid mode draws each edge that leaves the axis. Other modes draw only edges whose corner
      // departs from the load polygon, so that lines already shown there are not repeated; without
      // the comparison each corner counts as departing.
      if (off_axis && (mode == kSolidMode || differs)) {
        page_line(file, {axis, corner.y}, corner, style);
        edge_drawn = true;
      }
      // Corners whose edges are skipped still count, so the caption is centred on the whole
      // outline.
      extreme = largest ? std::max(extreme, corner.x) : std::min(extreme, corner.x);
    }
    // Outside solid mode a layer that got neither edge also loses its pressure line.
    if (mode == kSolidMode || edge_drawn) {
      page_line(file, point_of(corners.x[i][0], corners.y[i][0]), point_of(corners.x[i][1], corners.y[i][1]), style);
    }
  }
  return extreme;
}

// Where a value label at `at` stands: at its own place, or beyond the texts
// of `taken` along its level where its own place would meet those texts or
// come within a word's gap of their leaders.
FigurePoint label_place(const figure_setup& f, FigurePoint at, int width, bool two_lines, LabelSide side,
                        const std::optional<HeldArea>& taken) {
  // With nothing else on this side the label keeps its own place.
  if (!taken) return at;
  const double h = f.text_height;
  // The width counts half-width columns, each half of text_width.
  const double box_width = width * f.text_width / 2.0;
  const double left = label_beside(f, at, width, side).x;
  // Depth grows downwards, so the upper edge is the smaller y. One line takes 1.5 text heights
  // above the level; a second line takes as much below it.
  const double upper = at.y - 1.5 * h;
  const double lower = two_lines ? at.y + 1.5 * h : at.y;
  const double room = kWordGap * h;
  if (!meets_held_area({{left, lower}, box_width, lower - upper, 0}, *taken, room)) return at;
  // Only x moves, so the label still stands at its level. On the left its own width is taken off
  // too: texts starting at 500, a gap of 10 and a box of 60 give 430.
  return {side == LabelSide::Right ? taken->texts.right + room : taken->texts.left - room - box_width, at.y};
}

// How far the outline of layers first to end - 1 reaches from the axis
// (its largest x, or its smallest) between the depths upper and lower.
std::optional<double> outline_reach(Corners corners, int first, int end, bool largest, double upper, double lower) {
  // Stays empty when no layer touches the range, which the caller can tell from a reach of 0.
  std::optional<double> reach;
  for (int i = first; i < end; ++i) {
    const FigurePoint a = point_of(corners.x[i][0], corners.y[i][0]);
    const FigurePoint b = point_of(corners.x[i][1], corners.y[i][1]);
    // Cuts the layer to the range asked for; top > bottom then means that they do not overlap.
    const double top = std::max(upper, std::min(a.y, b.y));
    const double bottom = std::min(lower, std::max(a.y, b.y));
    if (top > bottom) continue;
    // The pressure line is straight, so its extreme within the range is at one of the two cut
    // ends. From (100, 0) to (200, 100), the range 50 to 150 is cut to 50 to 100 and gives x = 150
    // and 200.
    for (const double y : {top, bottom}) {
      // A level line has no single x at its depth and would divide by zero, so its farther corner
      // is taken.
      const double x = a.y == b.y ? (largest ? std::max(a.x, b.x) : std::min(a.x, b.x))
                                  : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
      reach = !reach ? x : largest ? std::max(*reach, x) : std::min(*reach, x);
    }
  }
  return reach;
}

// One label per layer boundary, from the top of the first layer down.
void label_pressures(FigureFile& file, int first, int end, std::span<const double> top, std::span<const double> bottom,
                     Corners corners, int mode, bool active, const std::optional<HeldArea>& taken = std::nullopt) {
  reset_label_box(file.setup());
  // The first layer's values are read below, so an empty range must leave here.
  if (first >= end) return;
  const char* format = mode != kSolidMode ? " %8.3lfkN/m\\U2 " : active ? " pa=%8.3lfkN/m\\U2 " : " pp=%8.3lfkN/m\\U2 ";
  const LabelSide side = active ? LabelSide::Right : LabelSide::Left;
  auto text_of = [&](double value) { return format_number(format, value); };
  std::vector<ValueLabel> labels;
  auto label = [&](const std::string& text1, const std::string& text2, FigurePoint at) {
    // Two bytes come off so that the three of "\U2" count as one column: a pa= text of 20 bytes is
    // 18 wide.
    const int width = static_cast<int>(text1.size()) - 2;
    labels.push_back({text1, text2, at, label_place(file.setup(), at, width, text1 != text2, side, taken), width});
  };
  // Starting with the first top as the value above makes both texts of the first label equal,
  // which is how a single line is told from two.
  double previous = top[first];
  FigurePoint previous_corner = point_of(corners.x[first][0], corners.y[first][0]);
  for (int i = first; i < end; ++i) {
    const double current = top[i];
    const FigurePoint current_corner = point_of(corners.x[i][0], corners.y[i][0]);
    // A boundary shows the bottom value of the layer above and the top value of the layer below,
    // placed at the corner of the larger. Layers of 0 to 10 and 12 to 20 give the labels 0, 10
    // with 12 at the lower layer's corner, and 20.
    label(text_of(previous), text_of(current), previous < current ? current_corner : previous_corner);
    previous = bottom[i];
    previous_corner = point_of(corners.x[i][1], corners.y[i][1]);
  }
  label(text_of(previous), text_of(previous), previous_corner);
  // Placement waits until the side's labels are all gathered, and asks back for the outline's
  // reach at the depths it considers.
  place_value_labels(file, labels, side, [&](double upper, double lower) {
    return outline_reach(corners, first, end, active, upper, lower);
  });
}

// The top of the first pair, then the bottom of every pair from the first.
std::vector<double> side_levels(int first, const std::vector<LevelPair>& pairs) {
  std::vector<double> levels;
  // A first index outside the pairs gives no levels, so the merged list then follows the other
  // side alone.
  if (first < 0 || first >= static_cast<int>(pairs.size())) return levels;
  levels.push_back(pairs[static_cast<std::size_t>(first)].top);
  for (std::size_t i = static_cast<std::size_t>(first); i < pairs.size(); ++i) levels.push_back(pairs[i].bottom);
  return levels;
}

void draw_active_polygon(FigureFile& file, int first, int end, const load_figure_points& points, int mode,
                         std::string_view dashed_caption) {
  const double largest = draw_polygon(file, first, end, points, {points.active_x, points.active_y}, mode, true, true);
  if (first >= end) return;
  const std::string_view text = mode == kSolidMode ? "（主働土圧図）" : dashed_caption;
  // Centres the caption between axis and outline, counting each byte as half a character size: 20
  // bytes shift it 500 to the left.
  const double x = (points.axis_x[0] + largest) / 2.0 - static_cast<double>(text.size()) * kCaptionSize / 4.0;
  caption(file, x, points.active_y[end - 1][1] + kCaptionDrop, text);
}

}  // namespace

// Compares strictly, so a box that only touches the rectangle does not meet it. The box's origin
// is its lower left corner, with the height reaching towards smaller y.
bool box_meets_rect(const TextBox& box, const FrameRect& r) {
  return box.origin.x < r.right && box.origin.x + box.length > r.left && box.origin.y - box.height < r.bottom &&
         box.origin.y > r.top;
}

// The room widens the test against the leaders only; the texts themselves are tested without a
// gap.
bool meets_held_area(const TextBox& box, const HeldArea& held, double room) {
  return box_meets_rect(box, held.texts) ||
         std::any_of(held.leaders.begin(), held.leaders.end(),
                     [&](const auto& leader) { return segment_crosses_box(leader[0], leader[1], box, -room); });
}

void draw_active_pressure_polygon_plain(FigureFile& file, int first, int end, const load_figure_points& points,
                                        int mode) {
  draw_active_polygon(file, first, end, points, mode, "（主働土圧＋残留水圧図）");
}

// The flag changes only the caption, and only outside solid mode.
void draw_active_pressure_polygon(FigureFile& file, int first, int end, const load_figure_points& points, int mode,
                                  int dynamic_water_flag) {
  draw_active_polygon(file, first, end, points, mode,
                      dynamic_water_flag == 0 ? "（主働土圧＋残留水圧図）" : "（主働土圧＋残留水圧＋動水圧図）");
}

// No comparison with the load polygon is made here, so the whole outline is drawn in each mode,
// with the mode choosing only the line style.
void draw_passive_pressure_polygon(FigureFile& file, int first, int end, const load_figure_points& points, int mode) {
  const double smallest =
      draw_polygon(file, first, end, points, {points.passive_x, points.passive_y}, mode, false, false);
  if (first >= end) return;
  caption(file, (points.axis_x[0] + smallest) / 2.0 - kPassiveCaptionShift, points.passive_y[end - 1][1] + kCaptionDrop,
          "（受働土圧図）");
}

void label_active_pressures(FigureFile& file, int first, int end, const formats::EarthPressureBlock& block,
                            const load_figure_points& points, int mode) {
  label_pressures(file, first, end, block.pressure_top, block.pressure_bottom, {points.active_x, points.active_y},
                  mode, true);
}

void label_passive_pressures(FigureFile& file, int first, int end, const formats::EarthPressureBlock& block,
                             const load_figure_points& points, int mode) {
  label_pressures(file, first, end, block.pressure_top, block.pressure_bottom, {points.passive_x, points.passive_y},
                  mode, false);
}

// Both spans are indexed by layer number like the corner rows, so they must reach at least to end
// - 1.
void label_active_values(FigureFile& file, int first, int end, std::span<const double> top,
                         std::span<const double> bottom, const load_figure_points& points, int mode) {
  label_pressures(file, first, end, top, bottom, {points.active_x, points.active_y}, mode, true);
}

void label_passive_values(FigureFile& file, int first, int end, std::span<const double> top,
                          std::span<const double> bottom, const load_figure_points& points, int mode,
                          const std::optional<HeldArea>& taken) {
  label_pressures(file, first, end, top, bottom, {points.passive_x, points.passive_y}, mode, false, taken);
}

// Merges both sides from the highest level down, which needs each list to descend already. Active
// 3, 1, -2 and passive 1.0005, -4 with low water at -1 give 3, 1.0005, -1, -2, -4.
std::vector<double> merged_levels(int active_first, int passive_first, const std::vector<LevelPair>& active_levels,
                                  const std::vector<LevelPair>& passive_levels, double low_water_level) {
  const std::vector<double> a = side_levels(active_first, active_levels);
  const std::vector<double> p = side_levels(passive_first, passive_levels);
  std::vector<double> merged;
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < p.size()) {
    // The end tests come before the element reads, since either list may run out first or be
    // empty.
    if (j == p.size() || (i < a.size() && a[i] > p[j] + kSameLevel)) {
      merged.push_back(a[i++]);
    } else if (i == a.size() || p[j] > a[i] + kSameLevel) {
      merged.push_back(p[j++]);
    } else {
      merged.push_back(p[j++]);  // the same level on both sides is listed once
      ++i;
    }
  }
  // Low water is added only strictly between two neighbours: a level equal to a listed one, or
  // outside the list, adds nothing. Writing k + 1 < size keeps an empty list from wrapping the
  // unsigned count.
  for (std::size_t k = 0; k + 1 < merged.size(); ++k) {
    if (merged[k] > low_water_level && low_water_level > merged[k + 1]) {
      merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(k) + 1, low_water_level);
      break;
    }
  }
  return merged;
}

void draw_pressure_level_labels(FigureFile& file, int active_first, int passive_first,
                                const std::vector<LevelPair>& active_levels,
                                const std::vector<LevelPair>& passive_levels, double low_water_level,
                                const LevelAxis& axis) {
  reset_label_box(file.setup());
  const double x = file.setup().frame_y1 - kLevelLabelInset;
  for (double level : merged_levels(active_first, passive_first, active_levels, passive_levels, low_water_level)) {
    char text[64];
    std::snprintf(text, sizeof text, " %+7.3lf ", level);
    // Higher levels get a smaller coordinate: with level_mid 0, scale 100 and centre_y 500, level
    // 2 stands at 300.
    const FigurePoint at{x, (axis.level_mid - level) * axis.level_scale + axis.centre_y};
    place_value_label(file, text, text, at, at, static_cast<int>(std::string_view(text).size()), LabelSide::Right);
  }
}

void draw_residual_water_polygon(FigureFile& file, const WaterLevels& levels, const load_figure_points& points) {
  auto p = [&](int k) { return point_of(points.water_x[k], points.water_y[k]); };
  if (levels.residual_water_level > levels.superstructure_top_level) page_line(file, p(0), p(1), 0);
  // Holds the last corner drawn on the sloping side, from which the closing line runs to point 5.
  // It is point 3 when the superstructure's top is above low water, otherwise point 1.
  FigurePoint corner = p(1);
  if (levels.superstructure_top_level > levels.low_water_level) {
    page_line(file, p(2), p(3), 0);
    page_line(file, p(1), p(3), 0);
    corner = p(3);
  }
  page_line(file, p(4), p(5), 0);
  page_line(file, corner, p(5), 0);
  page_line(file, p(0), p(4), 0);
  caption(file, (points.water_x[4] + points.water_x[5]) / 2.0 - kPassiveCaptionShift, points.water_y[5] + kCaptionDrop,
          "（残留水圧図）");
}

void label_residual_water(FigureFile& file, const WaterLevels& levels, const load_figure_points& points) {
  reset_label_box(file.setup());
  auto label = [&](int k, double value) {
    char text[64];
    std::snprintf(text, sizeof text, " pw=%6.3lfkN/m\\U2 ", value);
    const FigurePoint at = point_of(points.water_x[k], points.water_y[k]);
    place_value_label(file, text, text, at, at, static_cast<int>(std::string_view(text).size()) - 2,
                      LabelSide::Right);
  };
  // Point 1 is labelled in either case, with 0 when the residual water does not rise above the
  // superstructure's top.
  label(1, levels.residual_water_level > levels.superstructure_top_level ? levels.top_water_pressure : 0.0);
  // Points 3 and 5 carry the same value; point 3 exists as a separate corner only under the
  // condition that draws it.
  if (levels.superstructure_top_level > levels.low_water_level) label(3, levels.residual_water_pressure);
  label(5, levels.residual_water_pressure);
}

}  // namespace report
