#include "reports/embrep/load_diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/strip_heights.h"
#include "reports/common/figure_primitives.h"
#include "reports/common/pressure_polygons.h"
#include "reports/common/zero_fill.h"

namespace embrep {

namespace {

using report::ChapterFile;
using report::figure_scale;
using report::figure_setup;
using report::FigureFile;
using report::FigurePoint;
using report::load_figure_points;

constexpr double kEmptyLargest = -999999.9;
constexpr double kEmptySmallest = 999999.9;
constexpr double kZeroRange = 0.0001;
constexpr double kSameLevel = 0.001;
constexpr int kDashedMode = 2;
constexpr int kCaptionSize = 100;
constexpr int kCaptionDrop = 150;
constexpr double kPassiveCaptionShift = 350;
constexpr double kCaptionShiftPerByte = 25;
constexpr int kLinePen = 2;
constexpr int kSolid = 0;
constexpr int kDashed = 1;
constexpr const char* kSizeLine = "46 65";

const char* case_name(const free_earth_case& c) { return c.case_index == 0 ? "常  時" : "地震時"; }
const char* case_title(const free_earth_case& c) {
  return c.case_index == 0 ? "（荷重図）［常　時］" : "（荷重図）［地震時］";
}

double top_level(const free_earth_settings& s, const formats::LoadStripTable& t, int i) {
  return level_of(s, t.top[i]);
}
// The last strip; a table without strips gives nothing to draw (its zeros
// make an empty range, which the scale refuses).
int last_strip(const formats::LoadStripTable& t) { return std::max(t.count - 1, 0); }
double bottom_level(const free_earth_settings& s, const formats::LoadStripTable& t, int i) {
  return level_of(s, t.bottom[i]);
}

// The records of one diagram, allocated and zero-filled for it.
struct diagram_records {
  std::unique_ptr<figure_scale> scale = report::allocate_record<figure_scale>("(ERROR)-印字条件用のメモリーが確保できません.");
  std::unique_ptr<load_figure_points> points =
      report::allocate_record<load_figure_points>("(ERROR)-印字座標用のメモリーが確保できません.");
};

void init_embedment_load_figure(figure_setup& f) {
  f.frame_x1 = 0;
  f.frame_x2 = 3900;
  f.frame_y1 = 5900;
  f.frame_y2 = 0;
  f.strip_x = 300;
  f.area_x1 = f.frame_x1 + 100 + 540;
  f.area_x2 = f.frame_y1 - 100 - 900;
  f.area_y1 = f.frame_y2 + 500;
  f.area_y2 = f.frame_x2 - 300;
  f.area_centre_x = f.area_x1 + (f.area_x2 - f.area_x1) * 0.5;
  f.area_centre_y = f.area_y1 + (f.area_y2 - f.area_y1) * 0.5;
  f.axis_cos = 1.0;
  f.axis_sin = 0.0;
  report::set_figure_angle(f, 90.0);
  f.page_offset_x = 0.0;
  f.page_offset_y = 5900.0;
  f.text_width = 60;
  f.text_height = 60;
}

// A passive load at the bottom of the diagram needs room on the left.
void init_moment_load_figure(figure_setup& f, double passive_at_bottom) {
  f.frame_x1 = 0;
  f.frame_x2 = 3900;
  f.frame_y1 = 0;
  f.frame_y2 = 5900;
  f.strip_y = 300;
  f.area_x1 = passive_at_bottom > 0.0 ? 100 : 1600;
  f.area_x2 = 3260;
  f.area_y1 = 1000;
  f.area_y2 = 5000;
  f.area_centre_x = f.area_x1 + (f.area_x2 - f.area_x1) * 0.5;
  f.area_centre_y = f.area_y1 + (f.area_y2 - f.area_y1) * 0.5;
  f.axis_cos = 1.0;
  f.axis_sin = 0.0;
  report::set_figure_angle(f, 0.0);
  f.page_offset_x = 0.0;
  f.page_offset_y = 0.0;
  f.text_width = 60;
  f.text_height = 60;
}

// The plotted range of intensities.
class value_range {
public:
  void take(double value) {
    largest_ = std::max(largest_, value);
    smallest_ = std::min(smallest_, value);
    taken_ = true;
  }
  // Ends the program when the range or the level span is empty.
  void check(double top, double bottom) const {
    if (!taken_ || std::fabs(largest_ - smallest_) < kZeroRange) {
      platform::fatal_error("(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.");
    }
    if (std::fabs(top - bottom) < kZeroRange) {
      platform::fatal_error("(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました.");
    }
  }
  // The share of the range below zero: where the axis stands across the area.
  double share_below_zero() const { return -smallest_ / (largest_ - smallest_); }
  void set_scale(const figure_setup& f, double top, double bottom, figure_scale& scale) const {
    check(top, bottom);
    scale.value_scale = (f.area_x2 - f.area_x1) / std::fabs(largest_ - smallest_);
    scale.level_scale = (f.area_y2 - f.area_y1) / std::fabs(top - bottom);
    scale.value_mid = (largest_ + smallest_) / 2.0;
    scale.level_mid = (top + bottom) / 2.0;
  }

private:
  double largest_ = kEmptyLargest;
  double smallest_ = kEmptySmallest;
  bool taken_ = false;
};

// The figure point of an intensity at a level; higher levels lie higher.
void to_figure(const figure_setup& f, const figure_scale& scale, double value, double level, int& x, int& y) {
  const FigurePoint p =
      report::transform_point_xy({value, -level}, {scale.value_mid, -scale.level_mid}, f.axis_cos, f.axis_sin,
                                 scale.value_scale, scale.level_scale, {f.area_centre_x, f.area_centre_y});
  x = report::figure_coordinate(p.x);
  y = report::figure_coordinate(p.y);
}

void scale_embedment_load_figure(const figure_setup& f, const free_earth_settings& s,
                                 const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                 figure_scale& scale) {
  const double top = top_level(s, active, 1);
  double bottom = bottom_level(s, active, last_strip(active));
  bottom = std::min(bottom, bottom_level(s, passive, last_strip(passive)));
  value_range range;
  for (int i = 1; i < passive.count; ++i) {
    range.take(-passive.intensity_top[i]);
    range.take(-passive.intensity_bottom[i]);
  }
  for (int i = 1; i < active.count; ++i) {
    range.take(active.intensity_top[i]);
    range.take(active.intensity_bottom[i]);
  }
  range.set_scale(f, top, bottom, scale);
}

// Both corners of strip i of a side (passive intensities negated).
void side_to_figure(const figure_setup& f, const figure_scale& scale, const free_earth_settings& s,
                    const formats::LoadStripTable& t, int i, double sign, int (*x)[2], int (*y)[2], int index) {
  to_figure(f, scale, sign * t.intensity_top[i], top_level(s, t, i), x[index][0], y[index][0]);
  to_figure(f, scale, sign * t.intensity_bottom[i], bottom_level(s, t, i), x[index][1], y[index][1]);
}

void axis_to_figure(const figure_setup& f, const figure_scale& scale, double top, double bottom,
                    load_figure_points& p) {
  to_figure(f, scale, 0.0, top, p.axis_x[0], p.axis_y[0]);
  to_figure(f, scale, 0.0, bottom, p.axis_x[1], p.axis_y[1]);
}

void embedment_loads_to_figure(const figure_setup& f, const free_earth_settings& s,
                               const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                               const figure_scale& scale, load_figure_points& p) {
  const double bottom =
      std::min(bottom_level(s, active, last_strip(active)), bottom_level(s, passive, last_strip(passive)));
  axis_to_figure(f, scale, top_level(s, active, 1), bottom, p);
  for (int i = 1; i < active.count; ++i) side_to_figure(f, scale, s, active, i, 1.0, p.active_x, p.active_y, i);
  for (int i = 1; i < passive.count; ++i) side_to_figure(f, scale, s, passive, i, -1.0, p.passive_x, p.passive_y, i);
}

// Where the moment diagrams are cut: the bottom of their load table, and the
// active and passive intensities there.
struct cut_level {
  double level;
  double active;
  double passive;
};

cut_level cut_of(const free_earth_settings& s, const formats::LoadStripTable& active,
                 const formats::LoadStripTable& passive, const formats::LoadStripTable& loads) {
  const double z = bottom_level(s, loads, last_strip(loads));
  return {z, value_at_level(s, active, z), value_at_level(s, passive, z)};
}

// The strips of one side from strip 1 down to the cut; `visit` gets each
// kept strip's top and bottom intensity and level (the last one ends at the
// cut). Returns the number of strips kept.
template <typename Visit>
int walk_to_cut(const free_earth_settings& s, const formats::LoadStripTable& t, const cut_level& cut, double at_cut,
                Visit visit) {
  int kept = 0;
  for (int i = 1; i < t.count; ++i) {
    if (cut.level >= top_level(s, t, i)) break;
    if (cut.level > bottom_level(s, t, i)) {
      visit(kept++, t.intensity_top[i], top_level(s, t, i), at_cut, cut.level);
      break;
    }
    visit(kept++, t.intensity_top[i], top_level(s, t, i), t.intensity_bottom[i], bottom_level(s, t, i));
  }
  return kept;
}

// The level texts stand left of the wall, and the passive caption is
// centred below the passive diagram, which reaches the area's left edge at
// the farthest: however narrow that diagram, the wall stands no nearer the
// frame's left edge than this, and the area begins nearer the wall.
constexpr double kRoomLeftOfWall = 800;

void begin_area_at(figure_setup& f, double x1) {
  f.area_x1 = x1;
  f.area_centre_x = f.area_x1 + (f.area_x2 - f.area_x1) * 0.5;
}

void keep_room_left_of_wall(figure_setup& f, double share_below_zero) {
  if (f.area_x1 + share_below_zero * (f.area_x2 - f.area_x1) >= kRoomLeftOfWall) return;
  begin_area_at(f, (kRoomLeftOfWall - share_below_zero * f.area_x2) / (1.0 - share_below_zero));
}

void scale_moment_load_figure(figure_setup& f, const free_earth_settings& s, const formats::LoadStripTable& active,
                              const formats::LoadStripTable& passive, const cut_level& cut, figure_scale& scale) {
  value_range range;
  auto take_with = [&](double sign) {
    return [&range, sign](int, double top_value, double, double bottom_value, double) {
      range.take(sign * top_value);
      range.take(sign * bottom_value);
    };
  };
  walk_to_cut(s, passive, cut, cut.passive, take_with(-1.0));
  range.take(-cut.passive);
  walk_to_cut(s, active, cut, cut.active, take_with(1.0));
  range.take(cut.active);
  range.check(top_level(s, active, 1), cut.level);
  keep_room_left_of_wall(f, range.share_below_zero());
  range.set_scale(f, top_level(s, active, 1), cut.level, scale);
}

struct kept_counts {
  int active;
  int passive;
};

kept_counts moment_loads_to_figure(const figure_setup& f, const free_earth_settings& s,
                                   const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                   const formats::LoadStripTable& loads, const cut_level& cut,
                                   const figure_scale& scale, load_figure_points& p) {
  axis_to_figure(f, scale, top_level(s, active, 1), cut.level, p);
  auto store_in = [&](int (*x)[2], int (*y)[2], double sign) {
    return [&f, &scale, x, y, sign](int n, double top_value, double top, double bottom_value, double bottom) {
      to_figure(f, scale, sign * top_value, top, x[n][0], y[n][0]);
      to_figure(f, scale, sign * bottom_value, bottom, x[n][1], y[n][1]);
    };
  };
  kept_counts kept{};
  kept.active = walk_to_cut(s, active, cut, cut.active, store_in(p.active_x, p.active_y, 1.0));
  kept.passive = walk_to_cut(s, passive, cut, cut.passive, store_in(p.passive_x, p.passive_y, -1.0));
  for (int i = 0; i < loads.count; ++i) side_to_figure(f, scale, s, loads, i, 1.0, p.load_x, p.load_y, i);
  return kept;
}

// --- drawing ---

void page_line(FigureFile& file, FigurePoint from, FigurePoint to, int style) {
  const FigurePoint a = report::page_point(file.setup(), from);
  const FigurePoint b = report::page_point(file.setup(), to);
  file.line(a.x, a.y, b.x, b.y, style, kLinePen);
}

void page_text(FigureFile& file, FigurePoint at, int size, std::string_view text) {
  const FigurePoint page = report::page_point(file.setup(), at);
  file.text(page.x, page.y, size, size, report::figure_coordinate(file.setup().figure_angle), kLinePen, text);
}

FigurePoint point_of(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

// The corner pairs of one polygon.
struct corners {
  const int (*x)[2];
  const int (*y)[2];
};

// The edges of strips first to end - 1, each trapezoid split by a dashed
// diagonal into its two load triangles. Returns the corner x farthest from
// the axis on the side of `largest`.
double draw_load_strips(FigureFile& file, int first, int end, double axis, corners c, bool largest) {
  double extreme = largest ? -99999.0 : 99999.0;
  for (int i = first; i < end; ++i) {
    const FigurePoint top = point_of(c.x[i][0], c.y[i][0]);
    const FigurePoint bottom = point_of(c.x[i][1], c.y[i][1]);
    const bool top_off = top.x != axis;
    const bool bottom_off = bottom.x != axis;
    if (top_off) page_line(file, {axis, top.y}, top, kSolid);
    if (bottom_off) page_line(file, {axis, bottom.y}, bottom, kSolid);
    if (top_off || bottom_off) page_line(file, top, bottom, kSolid);
    if (bottom_off) page_line(file, top, {axis, bottom.y}, kDashed);
    for (const FigurePoint& corner : {top, bottom}) {
      extreme = largest ? std::max(extreme, corner.x) : std::min(extreme, corner.x);
    }
  }
  return extreme;
}

void draw_active_load_polygon(FigureFile& file, int first, int end, const load_figure_points& p,
                              int dynamic_water_flag) {
  const double axis = p.axis_x[0];
  const double largest = draw_load_strips(file, first, end, axis, {p.active_x, p.active_y}, true);
  if (first >= end) return;
  const std::string_view text =
      dynamic_water_flag == 0 ? "（主働土圧＋残留水圧図）" : "（主働土圧＋残留水圧＋動水圧図）";
  page_text(file,
            {(axis + largest) * 0.5 - kCaptionShiftPerByte * static_cast<double>(text.size()),
             static_cast<double>(p.active_y[end - 1][1] + kCaptionDrop)},
            kCaptionSize, text);
}

void draw_passive_load_polygon(FigureFile& file, int first, int end, const load_figure_points& p) {
  const double axis = p.axis_x[0];
  const double smallest = draw_load_strips(file, first, end, axis, {p.passive_x, p.passive_y}, false);
  if (first >= end) return;
  page_text(file,
            {(axis + smallest) * 0.5 - kPassiveCaptionShift, static_cast<double>(p.passive_y[end - 1][1] + kCaptionDrop)},
            kCaptionSize, "（受働土圧図）");
}

// The number of a load triangle and the triangle it names.
struct TriangleNumber {
  std::string text;
  std::array<FigurePoint, 3> triangle;
  FigurePoint centroid;  // truncated to whole units, where the number is centred
  int strip = 0;         // the strip whose upper or lower triangle it is
  bool lower = false;
};

// The loaded triangles of strips first to end - 1, numbered from 1 as the
// load tables number them: each strip's upper triangle, then its lower one;
// a triangle whose base lies on the axis has no load and no number.
std::vector<TriangleNumber> triangle_numbers(engine::Rounding rounding, int first, int end, double axis, corners c) {
  std::vector<TriangleNumber> numbers;
  auto add = [&](const double(&x)[3], const double(&y)[3], int strip, bool lower) {
    double cx = 0.0;
    double cy = 0.0;
    epress::strip_acting_heights(rounding, x, y, cx, cy);
    numbers.push_back({std::to_string(numbers.size() + 1),
                       {FigurePoint{x[0], y[0]}, FigurePoint{x[1], y[1]}, FigurePoint{x[2], y[2]}},
                       {std::trunc(cx), std::trunc(cy)},
                       strip,
                       lower});
  };
  for (int i = first; i < end; ++i) {
    const double xt = c.x[i][0], yt = c.y[i][0];
    const double xb = c.x[i][1], yb = c.y[i][1];
    if (xt != axis) add({axis, xt, axis}, {yt, yt, yb}, i, false);
    if (xb != axis) add({xt, xb, axis}, {yt, yb, yb}, i, true);
  }
  return numbers;
}

double number_width(const figure_setup& f, const std::string& text) {
  return static_cast<double>(text.size()) * f.text_height * 0.5;
}

// The box of a number whose left base-line end stands at `origin`, in the
// diagram's own frame (depth downward, the text upright).
report::TextBox number_box(const figure_setup& f, const std::string& text, FigurePoint origin) {
  return {origin, number_width(f, text), static_cast<double>(f.text_height), 0.0};
}

// Where the number's base line begins when it is centred on `centre`.
FigurePoint origin_centred_on(const figure_setup& f, const TriangleNumber& n, FigurePoint centre) {
  return {centre.x - number_width(f, n.text) * 0.5, centre.y + f.text_height * 0.5};
}

FigurePoint origin_at_centroid(const figure_setup& f, const TriangleNumber& n) {
  return origin_centred_on(f, n, n.centroid);
}

// A side of the triangle that runs through the top or bottom tenth of the
// number's height only does not count: the figure's layout lets a text touch
// a line so far. Across, the number keeps that tenth clear of the sides,
// room for the ink of the lines: a single digit in a sliver of a triangle
// along the axis would otherwise stand on the axis.
constexpr double kSideTouch = 0.1;

// True when the point lies inside the triangle or on its sides.
bool inside_triangle(const std::array<FigurePoint, 3>& t, FigurePoint p) {
  auto side = [&](FigurePoint a, FigurePoint b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  const double d1 = side(t[0], t[1]), d2 = side(t[1], t[2]), d3 = side(t[2], t[0]);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// True when the number centred on `centre` (a point inside its triangle)
// reads inside the triangle, clear of its sides.
bool fits_its_triangle_at(const figure_setup& f, const TriangleNumber& n, FigurePoint centre) {
  const report::TextBox box = number_box(f, n.text, origin_centred_on(f, n, centre));
  const double touch = kSideTouch * box.height;
  const report::TextBox kept_clear{
      {box.origin.x - touch, box.origin.y - touch}, box.length + 2 * touch, box.height - 2 * touch, box.angle};
  for (std::size_t i = 0; i < n.triangle.size(); ++i) {
    if (report::segment_crosses_box(n.triangle[i], n.triangle[(i + 1) % 3], kept_clear, 0)) return false;
  }
  return true;
}

bool fits_its_triangle(const figure_setup& f, const TriangleNumber& n) {
  return fits_its_triangle_at(f, n, n.centroid);
}

// The numbers of a strip too thin for them stand beyond the axis, on the
// side away from their polygon, in a row of their own at the strip's depth:
// the upper triangle's number nearer the axis, the lower triangle's beyond
// it, whose leader passes below the first. The rows are kRowPitch text
// heights apart, each as near its strip's middle as that room allows, and
// keep above the other polygon's load; the columns stand as near the axis as
// lets every leader run clear (from kColumnGap text heights, in half
// heights, up to kFarthestColumn).
//
// Where the rows cannot stand clear at their strips, as where the room
// below them is short, the block of rows stands lifted above its strips, by
// kLiftStep up to kLargestLift text heights. Its lower leaders
// then rise to their numbers: each lower number stands as deep as makes its
// leader pass the near column halfway between its row's upper number and
// the next row's. Where not all rows of a block stand clear, those from its
// first strip on that do stand centred on their own strips, and the strips
// after them begin rows of their own below these.
constexpr double kRowPitch = 1.6;
constexpr double kUpperRise = 0.3;  // the upper number's middle above the row's, in text heights
constexpr double kLowerDrop = 0.5;  // the lower number's middle (and its leader) below the row's
// Halfway between a row's upper number and the next row's, below the row's
// middle, in text heights.
constexpr double kLeaderWindow = kRowPitch / 2 - kUpperRise;
constexpr double kLiftStep = 0.25;
constexpr double kLargestLift = 2.0;
constexpr double kColumnGap = 1.0;
constexpr double kFarthestColumn = 12.0;
// The room the rows keep from the lines of the other polygon and a leader
// from the other numbers of the rows, in text heights.
constexpr double kColumnClearance = 0.15;
// The room above the diagram's top level that the rows may take, in text
// heights.
constexpr double kRoomAbove = 2.0;
// Rows closer than this many pitches are next to each other.
constexpr double kNextRows = 2.5;

// A run of strips whose rows stand one pitch apart.
struct RowBlock {
  std::size_t first = 0, count = 0;  // among the strips given
  double top_middle = 0;             // the middle of its first row
};

// Each row as near its strip's middle as the pitch allows: runs that would
// overlap merge and stand centred on the mean of their strips' middles.
std::vector<RowBlock> row_blocks(const std::vector<double>& middles, double pitch) {
  std::vector<RowBlock> blocks;
  std::vector<double> sums;  // of (strip middle - pitch * place in the block)
  for (std::size_t k = 0; k < middles.size(); ++k) {
    blocks.push_back({k, 1, middles[k]});
    sums.push_back(middles[k]);
    while (blocks.size() > 1) {
      RowBlock& upper = blocks[blocks.size() - 2];
      const RowBlock& lower = blocks.back();
      if (upper.top_middle + pitch * static_cast<double>(upper.count) <= lower.top_middle) break;
      sums[sums.size() - 2] += sums.back() - pitch * static_cast<double>(upper.count * lower.count);
      upper.count += lower.count;
      upper.top_middle = sums[sums.size() - 2] / static_cast<double>(upper.count);
      blocks.pop_back();
      sums.pop_back();
    }
  }
  return blocks;
}

// The lowest depth the rows of strips above the other polygon's load may
// reach: they keep clear of its top. The value labelled at that top makes
// way for them along its level.
double floor_above(double load_top, double height) { return load_top - height * kColumnClearance; }

// One number in the rows: its box and its leader from the centroid to the
// side of the box facing the axis.
struct RowNumber {
  const TriangleNumber* number;
  report::TextBox box;
  FigurePoint leader_end;
};

// The other polygon of the diagram, which the rows keep off.
struct OtherPolygon {
  corners c;
  int first;
  int end;
};

// The depth where the polygon's load begins; infinity when it has none.
double load_top(const OtherPolygon& polygon, double axis) {
  for (int i = polygon.first; i < polygon.end; ++i) {
    if (polygon.c.x[i][0] != axis || polygon.c.x[i][1] != axis) return polygon.c.y[i][0];
  }
  return std::numeric_limits<double>::infinity();
}

// What the rows of one side are laid out from.
struct RowScene {
  const figure_setup& f;
  double axis;
  double away;  // -1: the rows stand left of the axis, +1 right of it
  const OtherPolygon& other;
};

// The middle of a lower number whose leader, from its centroid to the far
// column's near side `far_side`, passes the near column's middle
// `near_middle` at the depth `aim`.
double middle_aiming_at(const TriangleNumber& n, double near_middle, double far_side, double aim) {
  const double t = (near_middle - n.centroid.x) / (far_side - n.centroid.x);
  return n.centroid.y + (aim - n.centroid.y) / t;
}

// The numbers of the strips of `block` (their numbers in `by_strip`) with the
// near column at `gap` from the axis; `lifted` aims the lower leaders.
std::vector<RowNumber> place_rows(const RowScene& scene,
                                  const std::vector<std::vector<const TriangleNumber*>>& by_strip,
                                  const RowBlock& block, double gap, bool lifted) {
  const double h = scene.f.text_height;
  double widest_upper = 0;
  for (std::size_t k = 0; k < block.count; ++k) {
    for (const TriangleNumber* n : by_strip[block.first + k]) {
      if (!n->lower) widest_upper = std::max(widest_upper, number_width(scene.f, n->text));
    }
  }
  const double near_middle = scene.axis + scene.away * (gap + widest_upper / 2);
  std::vector<RowNumber> rows;
  for (std::size_t k = 0; k < block.count; ++k) {
    const double row_middle = block.top_middle + kRowPitch * h * static_cast<double>(k);
    for (const TriangleNumber* n : by_strip[block.first + k]) {
      const double near_side = scene.axis + scene.away * (gap + (n->lower ? widest_upper + report::kWordGap * h : 0.0));
      const double width = number_width(scene.f, n->text);
      const double middle = !n->lower ? row_middle - kUpperRise * h
                            : lifted  ? middle_aiming_at(*n, near_middle, near_side, row_middle + kLeaderWindow * h)
                                      : row_middle + kLowerDrop * h;
      const FigurePoint origin{scene.away < 0 ? near_side - width : near_side, middle + h * 0.5};
      rows.push_back({n, number_box(scene.f, n->text, origin), {near_side, middle}});
    }
  }
  return rows;
}

// True when two leaders cross, a leader runs through or near a number of
// the rows other than its own, or two numbers come near each other.
bool leaders_tangle(const std::vector<RowNumber>& rows) {
  for (std::size_t a = 0; a < rows.size(); ++a) {
    const RowNumber& led = rows[a];
    for (std::size_t b = 0; b < rows.size(); ++b) {
      if (a == b) continue;
      const RowNumber& other = rows[b];
      if (b > a && report::boxes_meet(led.box, other.box, kColumnClearance * other.box.height)) return true;
      if (b > a &&
          report::segments_meet(led.number->centroid, led.leader_end, other.number->centroid, other.leader_end)) {
        return true;
      }
      if (report::segment_crosses_box(led.number->centroid, led.leader_end, other.box,
                                      -kColumnClearance * other.box.height)) {
        return true;
      }
    }
  }
  return false;
}

// True when a line of the polygon (as draw_load_strips draws it) runs
// through or near a number of the rows or crosses one of their leaders.
bool polygon_meets(const RowScene& scene, const std::vector<RowNumber>& rows) {
  const OtherPolygon& other = scene.other;
  const double axis = scene.axis;
  for (int i = other.first; i < other.end; ++i) {
    const FigurePoint top = point_of(other.c.x[i][0], other.c.y[i][0]);
    const FigurePoint bottom = point_of(other.c.x[i][1], other.c.y[i][1]);
    if (top.x == axis && bottom.x == axis) continue;
    const FigurePoint lines[][2] = {
        {{axis, top.y}, top}, {{axis, bottom.y}, bottom}, {top, bottom}, {top, {axis, bottom.y}}};
    for (const auto& line : lines) {
      // Every leader crosses the axis: a line drawn along it is crossed as the axis is.
      if (line[0].x == axis && line[1].x == axis) continue;
      for (const RowNumber& entry : rows) {
        if (report::segment_crosses_box(line[0], line[1], entry.box, -kColumnClearance * entry.box.height) ||
            report::segments_meet(line[0], line[1], entry.number->centroid, entry.leader_end)) {
          return true;
        }
      }
    }
  }
  return false;
}

// True when the rows reach above the room left above the diagram or below
// `bottom`.
bool outside_the_room(const figure_setup& f, const std::vector<RowNumber>& rows, double bottom) {
  for (const RowNumber& entry : rows) {
    if (entry.box.origin.y - entry.box.height < f.area_y1 - kRoomAbove * f.text_height) return true;
    if (entry.box.origin.y > bottom) return true;
  }
  return false;
}

// The middle of the first row of `count` strips from `first` standing one
// pitch apart, centred on their middles, and no higher than `highest`.
double centred_top(const std::vector<double>& middles, std::size_t first, std::size_t count, double pitch,
                   double highest) {
  double sum = 0;
  for (std::size_t k = 0; k < count; ++k) sum += middles[first + k] - pitch * static_cast<double>(k);
  return std::max(sum / static_cast<double>(count), highest);
}

// The rows of some strips and the highest middle the rows after them may take.
struct PlacedRows {
  std::vector<RowNumber> rows;
  std::size_t strips = 0;
  double next_top = 0;
};

// The rows of the block's strips from its first on, as many as stand clear
// at some gap from the axis (the nearest), centred on their own strips and
// lifted as little as lets them, no row higher than `highest`; nothing where
// not even the first one does.
std::optional<PlacedRows> rows_beside(const RowScene& scene,
                                      const std::vector<std::vector<const TriangleNumber*>>& by_strip,
                                      const std::vector<double>& middles, RowBlock block, double highest) {
  const double h = scene.f.text_height;
  const double pitch = kRowPitch * h;
  const double other_top = load_top(scene.other, scene.axis);
  for (; block.count > 0; --block.count) {
    const double unlifted_top = centred_top(middles, block.first, block.count, pitch, highest);
    const double last_centroid = by_strip[block.first + block.count - 1].front()->centroid.y;
    const double bottom =
        last_centroid < other_top ? floor_above(other_top, h) : std::numeric_limits<double>::infinity();
    for (double lift = 0; lift <= kLargestLift && unlifted_top - lift * h >= highest; lift += kLiftStep) {
      block.top_middle = unlifted_top - lift * h;
      for (double gap = kColumnGap * h; gap <= kFarthestColumn * h; gap += 0.5 * h) {
        std::vector<RowNumber> rows = place_rows(scene, by_strip, block, gap, lift > 0);
        if (!outside_the_room(scene.f, rows, bottom) && !leaders_tangle(rows) && !polygon_meets(scene, rows)) {
          return PlacedRows{std::move(rows), block.count, block.top_middle + pitch * static_cast<double>(block.count)};
        }
      }
    }
  }
  return std::nullopt;
}

// The place of each number in the rows, indexed as `numbers`; nothing for a
// number that stays on its centroid, or that no rows beside the diagram hold
// (the figure's layout then finds it a place).
std::vector<std::optional<RowNumber>> row_places(const figure_setup& f, const std::vector<TriangleNumber>& numbers,
                                                 const std::vector<bool>& in_rows, double axis,
                                                 const OtherPolygon& other) {
  std::vector<std::vector<const TriangleNumber*>> by_strip;
  std::vector<double> middles;
  int last_strip = -1;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (!in_rows[k]) continue;
    const TriangleNumber& n = numbers[k];
    if (n.strip != last_strip) {
      by_strip.emplace_back();
      const auto& t = n.triangle;
      const double bottom = n.lower ? t[1].y : t[2].y;
      middles.push_back((t[0].y + bottom) / 2);
      last_strip = n.strip;
    }
    by_strip.back().push_back(&n);
  }
  std::vector<std::optional<RowNumber>> places(numbers.size());
  if (by_strip.empty()) return places;
  const double pitch = kRowPitch * f.text_height;
  const RowScene scene{f, axis, by_strip.front().front()->centroid.x > axis ? -1.0 : 1.0, other};
  // The strips a block leaves out stand in rows of their own below the
  // block's, or where none stand clear, the next one tries.
  double highest = -std::numeric_limits<double>::infinity();
  for (const RowBlock& block : row_blocks(middles, pitch)) {
    const std::size_t end = block.first + block.count;
    for (std::size_t first = block.first; first < end;) {
      const auto placed = rows_beside(scene, by_strip, middles, {first, end - first, 0}, highest);
      if (!placed) {
        ++first;
        continue;
      }
      for (const RowNumber& entry : placed->rows) {
        places[static_cast<std::size_t>(entry.number - numbers.data())] = entry;
      }
      first += placed->strips;
      highest = placed->next_top;
    }
  }
  return places;
}

// A number of the rows as it stands on the figure: its box and its leader.
struct RowMark {
  report::TextBox box;
  FigurePoint leader_from, leader_to;
};

std::vector<RowMark> row_marks(const std::vector<std::optional<RowNumber>>& places) {
  std::vector<RowMark> marks;
  for (const std::optional<RowNumber>& place : places) {
    if (place) marks.push_back({place->box, place->number->centroid, place->leader_end});
  }
  return marks;
}

// True when the box keeps a word's gap from the numbers of the rows (so that
// no two read as one) and some room from their leaders.
bool clear_of_rows(const report::TextBox& box, const std::vector<RowMark>& marks) {
  return std::none_of(marks.begin(), marks.end(), [&](const RowMark& mark) {
    return report::boxes_meet(box, mark.box, report::kWordGap * box.height) ||
           report::segment_crosses_box(mark.leader_from, mark.leader_to, box, -kColumnClearance * box.height);
  });
}

// Tries the places of a number inside its triangle this far apart, in text
// heights.
constexpr double kInsideStep = 0.25;

// Where a number that fits its triangle stands: on its centroid, or where
// the rows (of either side) cover that, at the nearest point inside the
// triangle where it still fits clear of them. It then names its triangle by
// standing in it; a leader to the centroid would start under the rows'
// number. Where no such point is, it stays on the centroid for the figure's
// layout to move.
FigurePoint origin_in_triangle(const figure_setup& f, const TriangleNumber& n, const std::vector<RowMark>& marks) {
  const FigurePoint at_centroid = origin_at_centroid(f, n);
  if (clear_of_rows(number_box(f, n.text, at_centroid), marks)) return at_centroid;
  const auto [left, right] = std::minmax({n.triangle[0].x, n.triangle[1].x, n.triangle[2].x});
  const auto [top, bottom] = std::minmax({n.triangle[0].y, n.triangle[1].y, n.triangle[2].y});
  const double step = kInsideStep * f.text_height;
  std::optional<FigurePoint> nearest;
  double nearest_distance = std::numeric_limits<double>::infinity();
  for (double y = top; y <= bottom; y += step) {
    for (double x = left; x <= right; x += step) {
      const FigurePoint centre{std::trunc(x), std::trunc(y)};
      const double distance = std::hypot(centre.x - n.centroid.x, centre.y - n.centroid.y);
      if (distance >= nearest_distance || !inside_triangle(n.triangle, centre) || !fits_its_triangle_at(f, n, centre))
        continue;
      const FigurePoint origin = origin_centred_on(f, n, centre);
      if (!clear_of_rows(number_box(f, n.text, origin), marks)) continue;
      nearest = origin;
      nearest_distance = distance;
    }
  }
  return nearest.value_or(at_centroid);
}

void write_in_row(FigureFile& file, const RowNumber& entry) {
  const figure_setup& f = file.setup();
  const FigurePoint anchor = report::page_point(f, entry.number->centroid);
  const FigurePoint end = report::page_point(f, entry.leader_end);
  file.begin_label(anchor);
  page_text(file, entry.box.origin, f.text_height, entry.number->text);
  file.leader(anchor.x, anchor.y, end.x, end.y, kSolid, kLinePen);
  file.end_label();
}

// True when the strip of number k has a number in the rows, or the numbers
// next before and after it stand in rows next to each other (which then hold
// it as well, so that they read in order).
bool joins_the_rows(const figure_setup& f, const std::vector<TriangleNumber>& numbers,
                    const std::vector<std::optional<RowNumber>>& places, std::size_t k) {
  std::optional<std::size_t> before, after;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!places[i]) continue;
    if (numbers[i].strip == numbers[k].strip) return true;
    if (i < k) before = i;
    if (i > k && !after) after = i;
  }
  if (!before || !after) return false;
  return places[*after]->leader_end.y - places[*before]->leader_end.y < kNextRows * kRowPitch * f.text_height;
}

bool crossed_by_a_leader(const figure_setup& f, const TriangleNumber& number,
                         const std::vector<std::optional<RowNumber>>& places) {
  const report::TextBox box = number_box(f, number.text, origin_at_centroid(f, number));
  return std::any_of(places.begin(), places.end(), [&](const std::optional<RowNumber>& place) {
    return place && report::segment_crosses_box(place->number->centroid, place->leader_end, box, 0);
  });
}

// The part of the diagram the numbers in the rows hold: the rectangle they
// take and their leaders; nothing where none stands there.
std::optional<report::HeldArea> rows_held(const std::vector<RowMark>& marks) {
  std::optional<report::HeldArea> held;
  for (const RowMark& mark : marks) {
    const report::TextBox& box = mark.box;
    const report::FrameRect r{box.origin.x, box.origin.y - box.height, box.origin.x + box.length, box.origin.y};
    if (!held) {
      held = report::HeldArea{r, {}};
    } else {
      report::FrameRect& area = held->texts;
      area = {std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
              std::max(area.bottom, r.bottom)};
    }
    held->leaders.push_back({mark.leader_from, mark.leader_to});
  }
  return held;
}

// Numbers the load triangles of strips first to end - 1. A number that fits
// its triangle stands in it (see origin_in_triangle, which keeps clear of
// `other_rows`, the rows of the other polygon's numbers), unless a leader of
// the rows would run through it or its strip's other number stands in them;
// the others stand in the rows beyond the axis. Returns the numbers in the
// rows.
std::vector<RowMark> label_load_centroids(FigureFile& file, engine::Rounding rounding, int first, int end, double axis,
                                          corners c, OtherPolygon other, const std::vector<RowMark>& other_rows) {
  const figure_setup& f = file.setup();
  const std::vector<TriangleNumber> numbers = triangle_numbers(rounding, first, end, axis, c);
  std::vector<bool> in_rows(numbers.size());
  for (std::size_t k = 0; k < numbers.size(); ++k) in_rows[k] = !fits_its_triangle(f, numbers[k]);
  std::vector<std::optional<RowNumber>> places;
  for (bool grew = true; grew;) {
    places = row_places(f, numbers, in_rows, axis, other);
    grew = false;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      if (in_rows[k]) continue;
      in_rows[k] = joins_the_rows(f, numbers, places, k) || crossed_by_a_leader(f, numbers[k], places);
      grew = grew || in_rows[k];
    }
  }
  std::vector<RowMark> rows = row_marks(places);
  std::vector<RowMark> all_rows = other_rows;
  all_rows.insert(all_rows.end(), rows.begin(), rows.end());
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (places[k]) {
      write_in_row(file, *places[k]);
    } else {
      page_text(file, origin_in_triangle(f, numbers[k], all_rows), f.text_height, numbers[k].text);
    }
  }
  return rows;
}

std::string level_text(double level) {
  char text[32];
  std::snprintf(text, sizeof text, " %+7.3lf ", level);
  return text;
}

std::string intensity_text(double value) {
  char text[48];
  std::snprintf(text, sizeof text, " %8.3lfkN/m\\U2 ", value);
  return text;
}

// Where a level text written left of `right_of` begins.
double level_text_left(const figure_setup& f, const std::string& text, double right_of) {
  return right_of - std::trunc(1.5 * f.text_height) -
         std::trunc(static_cast<double>(text.size()) * f.text_height * 0.5);
}

// The box of a level text written left of `right_of` on the level line at `y`.
report::TextBox level_text_box(const figure_setup& f, const std::string& text, double right_of, double y) {
  return {{level_text_left(f, text, right_of), y - 0.25 * f.text_height},
          static_cast<double>(text.size()) * f.text_height * 0.5,
          static_cast<double>(f.text_height),
          0.0};
}

// The leftmost corner of the passive polygon's kept strips 0 to end - 1.
double passive_left(const load_figure_points& p, int end) {
  double left = p.axis_x[1];
  for (int n = 0; n < end; ++n) {
    left = std::min({left, static_cast<double>(p.passive_x[n][0]), static_cast<double>(p.passive_x[n][1])});
  }
  return left;
}

// True when an edge of the passive polygon (kept strips 0 to end - 1) runs
// through or near the box, or the level line closing a strip above or below
// runs through it (a strip thinner than a text leaves it no room between).
bool passive_edge_meets(const load_figure_points& p, int end, const report::TextBox& box) {
  for (int n = 0; n < end; ++n) {
    const FigurePoint top = point_of(p.passive_x[n][0], p.passive_y[n][0]);
    const FigurePoint bottom = point_of(p.passive_x[n][1], p.passive_y[n][1]);
    if (report::segment_crosses_box(top, bottom, box, -kColumnClearance * box.height)) return true;
    for (const FigurePoint& corner : {top, bottom}) {
      if (report::segment_crosses_box({static_cast<double>(p.axis_x[1]), corner.y}, corner, box, 0)) return true;
    }
  }
  return false;
}

// What the level texts of a cut diagram stand clear of: the passive polygon
// (its kept strips) and the numbers in the rows left of the wall.
struct level_text_room {
  int passive_end = 0;
  bool cut_beyond_passive = false;  // the cut's text stands left of the passive diagram
  std::optional<report::HeldArea> rows;  // the level texts keep to its texts alone
};

// Where a level text written left of `right_of` on the level line at `y`
// begins: one that would stand among the numbers in the rows stands beyond
// them along its level, where the area and the passive polygon leave it room.
double level_text_place(const figure_setup& f, const load_figure_points& p, const level_text_room& room,
                        const std::string& text, double right_of, double y) {
  const report::TextBox at = level_text_box(f, text, right_of, y);
  if (!room.rows || !report::box_meets_rect(at, room.rows->texts)) return at.origin.x;
  report::TextBox beyond = at;
  beyond.origin.x = room.rows->texts.left - report::kWordGap * f.text_height - at.length;
  const bool fits = beyond.origin.x >= f.area_x1 && !passive_edge_meets(p, room.passive_end, beyond);
  return fits ? beyond.origin.x : at.origin.x;
}

// The levels of the load table's strips first to end - 1, left of the axis,
// each text's leader along its level line from the axis.
void draw_load_level_labels(FigureFile& file, int first, int end, const free_earth_settings& s,
                            const formats::LoadStripTable& t, const load_figure_points& p,
                            const level_text_room& room) {
  figure_setup& f = file.setup();
  report::reset_label_box(f);
  auto label = [&](double level, FigurePoint anchor, double right_of) {
    const std::string text = level_text(level);
    const FigurePoint box{level_text_place(f, p, room, text, right_of, anchor.y), anchor.y};
    report::place_value_label(file, text, text, anchor, box, static_cast<int>(text.size()), report::LabelSide::Left);
  };
  if (first >= end) return;
  for (int i = first; i < end; ++i) {
    label(top_level(s, t, i), point_of(p.axis_x[0], p.load_y[i][0]), p.axis_x[0]);
  }
  label(bottom_level(s, t, end - 1), point_of(p.axis_x[1], p.load_y[end - 1][1]),
        room.cut_beyond_passive ? passive_left(p, room.passive_end) : p.axis_x[1]);
}

// The intensities of the load table at its strip boundaries, at the right of
// the frame: two lines where the values above and below a boundary differ.
void label_load_values(FigureFile& file, int first, int end, const formats::LoadStripTable& t,
                       const load_figure_points& p) {
  figure_setup& f = file.setup();
  report::reset_label_box(f);
  if (first >= end) return;
  auto label = [&](double upper, double lower, FigurePoint anchor) {
    const std::string text1 = intensity_text(upper);
    const std::string text2 = intensity_text(lower);
    const int n = static_cast<int>(text1.size()) - 2;
    const FigurePoint box{std::trunc(f.frame_x2 - 100 - n * f.text_height * 0.5), anchor.y};
    report::place_value_label(file, text1, text2, anchor, box, n, report::LabelSide::Right);
  };
  double previous = t.intensity_top[first];
  FigurePoint previous_corner = point_of(p.load_x[first][0], p.load_y[first][0]);
  for (int i = first; i < end; ++i) {
    const double current = t.intensity_top[i];
    const FigurePoint current_corner = point_of(p.load_x[i][0], p.load_y[i][0]);
    label(previous, current, previous < current ? current_corner : previous_corner);
    previous = t.intensity_bottom[i];
    previous_corner = point_of(p.load_x[i][1], p.load_y[i][1]);
  }
  label(previous, previous, previous_corner);
}

// The levels (top, bottom) of strips 1 to count - 1.
std::vector<report::LevelPair> level_pairs(const free_earth_settings& s, const formats::LoadStripTable& t) {
  std::vector<report::LevelPair> pairs;
  for (int i = 1; i < t.count; ++i) pairs.push_back({top_level(s, t, i), bottom_level(s, t, i)});
  return pairs;
}

std::string figure_name(const char* stem, const free_earth_case& c) {
  return stem + std::to_string(c.case_index) + ".PZK";
}

// FRE_HNR and FRE_MO: the earth pressures cut at the bottom of `loads`, and
// `loads` drawn from `first_strip`.
void write_cut_load_diagram(ChapterFile& chapter, figure_setup& figure, const free_earth_settings& s,
                            const free_earth_case& c, const formats::LoadStripTable& active,
                            const formats::LoadStripTable& passive, const formats::LoadStripTable& loads,
                            const char* stem, int first_strip) {
  diagram_records records;
  figure_scale& scale = *records.scale;
  load_figure_points& p = *records.points;
  const cut_level cut = cut_of(s, active, passive, loads);
  init_moment_load_figure(figure, cut.passive);
  auto to_scale = [&] {
    scale_moment_load_figure(figure, s, active, passive, cut, scale);
    return moment_loads_to_figure(figure, s, active, passive, loads, cut, scale, p);
  };
  kept_counts kept = to_scale();
  // Where the passive diagram's edge would run through the cut's level text,
  // the text stands left of the passive diagram, and the area begins the
  // text's room farther right.
  const std::string cut_text = level_text(cut.level);
  const bool cut_text_beyond_passive =
      passive_edge_meets(p, kept.passive, level_text_box(figure, cut_text, p.axis_x[1], p.axis_y[1]));
  if (cut_text_beyond_passive) {
    begin_area_at(figure, figure.area_x1 + p.axis_x[1] - level_text_left(figure, cut_text, p.axis_x[1]));
    kept = to_scale();
  }

  const std::string name = figure_name(stem, c);
  FigureFile file(name, 2, std::string("荷重図[") + case_name(c) + "]", kSizeLine, figure);
  report::draw_title_box(file, case_title(c), report::TitleStrip::Horizontal);
  report::draw_line_segment(file, {p.axis_x[0], p.axis_x[1]}, {p.axis_y[0], p.axis_y[1]});
  report::draw_active_pressure_polygon(file, 0, kept.active, p, kDashedMode, c.dynamic_water_flag);
  report::draw_passive_pressure_polygon(file, 0, kept.passive, p, kDashedMode);
  draw_load_strips(file, first_strip, loads.count, p.axis_x[0], {p.load_x, p.load_y}, true);
  const std::optional<report::HeldArea> rows =
      rows_held(label_load_centroids(file, s.rounding(), first_strip, loads.count, p.axis_x[0], {p.load_x, p.load_y},
                                     {{p.passive_x, p.passive_y}, 0, kept.passive}, {}));
  draw_load_level_labels(file, first_strip, loads.count, s, loads, p, {kept.passive, cut_text_beyond_passive, rows});
  label_load_values(file, first_strip, loads.count, loads, p);
  file.close();
  chapter.place_figure(report::Placement::Code1, name);
}

}  // namespace

double value_at_level(const free_earth_settings& s, const formats::LoadStripTable& t, double z) {
  for (int i = 0; i < t.count; ++i) {
    const double top = level_of(s, t.top[i]);
    const double bottom = level_of(s, t.bottom[i]);
    if (!(bottom <= z && z <= top)) continue;
    // At the top of the first strip there is no value above it: its own.
    if (std::fabs(z - top) < kSameLevel) return i > 0 ? t.intensity_bottom[i - 1] : t.intensity_top[i];
    if (std::fabs(z - bottom) < kSameLevel) return t.intensity_bottom[i];
    const double a = t.intensity_top[i];
    const double b = t.intensity_bottom[i];
    return s.rounding().round_to_decimals(a + (b - a) * (top - z) / (top - bottom), 3);
  }
  return 0.0;
}

void write_embedment_load_diagram(ChapterFile& chapter, figure_setup& figure, const free_earth_settings& s,
                                  const free_earth_case& c, const formats::LoadStripTable& active,
                                  const formats::LoadStripTable& passive) {
  diagram_records records;
  figure_scale& scale = *records.scale;
  load_figure_points& p = *records.points;
  init_embedment_load_figure(figure);
  scale_embedment_load_figure(figure, s, active, passive, scale);
  embedment_loads_to_figure(figure, s, active, passive, scale, p);

  const std::string name = figure_name("FRE_NMZ", c);
  FigureFile file(name, 2, std::string("荷重図[") + case_name(c) + "]", kSizeLine, figure);
  report::draw_title_box(file, case_title(c), report::TitleStrip::Vertical);
  report::draw_line_segment(file, {p.axis_x[0], p.axis_x[1]}, {p.axis_y[0], p.axis_y[1]});
  draw_active_load_polygon(file, 1, active.count, p, c.dynamic_water_flag);
  const std::vector<RowMark> active_rows =
      label_load_centroids(file, s.rounding(), 1, active.count, p.axis_x[0], {p.active_x, p.active_y},
                           {{p.passive_x, p.passive_y}, 1, passive.count}, {});
  draw_passive_load_polygon(file, 1, passive.count, p);
  label_load_centroids(file, s.rounding(), 1, passive.count, p.axis_x[0], {p.passive_x, p.passive_y},
                       {{p.active_x, p.active_y}, 1, active.count}, active_rows);
  report::draw_pressure_level_labels(file, 0, 0, level_pairs(s, active), level_pairs(s, passive), s.low_water_level,
                                     {scale.level_mid, scale.level_scale, figure.area_centre_y});
  report::label_active_values(file, 1, active.count, active.intensity_top, active.intensity_bottom, p, kDashedMode);
  report::label_passive_values(file, 1, passive.count, passive.intensity_top, passive.intensity_bottom, p, kDashedMode,
                               rows_held(active_rows));
  file.close();
  chapter.place_figure(report::Placement::Code1, name);
}

void write_reaction_load_diagram(ChapterFile& chapter, figure_setup& figure, const free_earth_settings& settings,
                                 const free_earth_case& c, const formats::LoadStripTable& active,
                                 const formats::LoadStripTable& passive, const formats::LoadStripTable& reaction) {
  write_cut_load_diagram(chapter, figure, settings, c, active, passive, reaction, "FRE_HNR", 0);
}

void write_moment_load_diagram(ChapterFile& chapter, figure_setup& figure, const free_earth_settings& settings,
                               const free_earth_case& c, const formats::LoadStripTable& active,
                               const formats::LoadStripTable& passive, const formats::LoadStripTable& max_moment) {
  write_cut_load_diagram(chapter, figure, settings, c, active, passive, max_moment, "FRE_MO", 1);
}

namespace {

// The records of the sketch, in drawing order.
struct sketch_line {
  int x1, y1, x2, y2, style, pen;
};
struct sketch_text {
  int x, y;
  const char* text;
};
struct sketch_arrow {
  int x1, y1, x2, y2, heads;
};

}  // namespace

void write_free_earth_sketch(figure_setup& figure) {
  FigureFile file("FRE_NEI.PZK", 2, "説明図", "46 23", figure);
  auto line = [&](sketch_line l) { file.line(l.x1, l.y1, l.x2, l.y2, l.style, l.pen); };
  auto text = [&](sketch_text t) { file.text(t.x, t.y, 60, 60, 0, kLinePen, t.text); };
  auto arrow = [&](sketch_arrow a) { file.arrow(a.x1, a.y1, a.x2, a.y2, a.heads); };
  // The wall and the tie point.
  line({2000, 300, 2000, 2200, 0, 3});
  line({2000, 300, 2600, 300, 0, 3});
  text({2000, 300, "タイ材取付け位置"});
  // The pressures at the design level and at the bottom, their slopes.
  line({1500, 1200, 2700, 1200, 0, 3});
  text({1690, 1170, "Ｐp1"});
  text({2290, 1170, "Ｐa1"});
  line({2700, 1200, 3000, 2200, 0, 3});
  line({3000, 2200, 700, 2200, 0, 3});
  text({1290, 2170, "Ｐp2"});
  text({2440, 2170, "Ｐa2"});
  line({700, 2200, 1500, 1200, 0, 3});
  // The balance level.
  line({700, 1600, 3150, 1600, 3, 3});
  text({700, 1570, "つり合い位置"});
  text({700, 1660, "Ｍp＝Ｆ･Ｍa"});
  line({1500, 1200, 2000, 1600, 2, 3});
  line({2700, 1200, 2000, 1600, 2, 3});
  // Extension lines and dimensions.
  line({2750, 1200, 3450, 1200, 0, 2});
  line({3050, 2200, 3450, 2200, 0, 2});
  arrow({3100, 1200, 3100, 1600, 2});
  text({3100, 1430, "Ｘ"});
  arrow({3400, 1200, 3400, 2200, 2});
  text({3400, 1730, "ｈ"});
  line({1400, 300, 1950, 300, 0, 2});
  // The lever arms and the resultants.
  arrow({1450, 300, 1450, 1450, 2});
  text({1450, 905, "Ｌp2"});
  arrow({1350, 1450, 1550, 1450, 1});
  text({1390, 1510, "Ｓp2"});
  arrow({1850, 300, 1850, 1350, 2});
  text({1850, 855, "Ｌp1"});
  arrow({1750, 1350, 1950, 1350, 1});
  text({1790, 1410, "Ｓp1"});
  arrow({2250, 300, 2250, 1350, 2});
  text({2250, 855, "Ｌa1"});
  arrow({2350, 1350, 2150, 1350, 1});
  text({2190, 1410, "Ｓa1"});
  arrow({2550, 300, 2550, 1450, 2});
  text({2550, 905, "Ｌa2"});
  arrow({2650, 1450, 2450, 1450, 1});
  text({2490, 1510, "Ｓa2"});
  file.close();
}

}  // namespace embrep
