#include "reports/ancrep/collapse_angle_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/shell.h"
#include "formats/anchorage_types.h"
#include "formats/figure_pens.h"
#include "formats/text_markup.h"
#include "reports/common/figure_file.h"
#include "reports/common/figure_primitives.h"
#include "reports/common/zero_fill.h"

namespace ancrep {

namespace {

using report::figure_coordinate;
using report::figure_setup;
using report::FigureFile;
using report::FigurePoint;
using report::LabelSide;

constexpr int kReplacementSoil = 2;
constexpr int kActivePlane = 0;
constexpr int kPassivePlane = 1;
constexpr double kDegree = 0.017453292519943295;

// The frame, the title strip and the drawing area in figure units.
constexpr int kFrameRight = 3900;
constexpr int kFrameBottom = 3700;
constexpr int kStripBottom = 300;
constexpr double kAreaLeft = 450, kAreaRight = 3600, kAreaTop = 600, kAreaBottom = 3600;
constexpr int kTextSize = 60;
// Levels below the lowest point of interest that the figure still shows, m.
constexpr double kFigureMargin = 1.0;

constexpr int kContinuous = 0;
constexpr int kDashed = 2;
constexpr int kThinPen = 1;
constexpr int kLinePen = 2;
constexpr int kBothHeads = 2;
constexpr int kUpright = 90;
constexpr int kDimensionRise = 40;  // the distance dimension above the wall top
constexpr int kTickHalf = 20;
constexpr int kTickBack = 100;      // the ticks of the anchorage dimensions reach back toward the anchorage
constexpr int kDimensionGap = 120;  // the anchorage dimensions stand off the anchorage
constexpr int kTextLift = 20;
constexpr int kHatchInset = 250;
// Wedges and angle labels keep 1.5 character widths from their point.
constexpr double kMarkRadius = 1.5 * kTextSize;
constexpr double kLabelLine = 1.5 * kTextSize;  // the step between labels moved apart
constexpr int kMaxLabelSteps = 8;               // how far a label goes down to find a free place
// The replacement zone widens the figure to at most twice the anchorage's
// reach, or as far as the drawing area reaches at the scale of the levels:
// a foot further out is cut at the figure's edge with a break mark, so that
// a flat face or a wide zone never shrinks the wall, the anchorage and their
// labels below half their scale.
constexpr double kWidestZoneReach = 2.0;
constexpr int kBreakStep = 20;  // the zigzag of a break mark, figure units

constexpr std::array<std::string_view, kCaseCount> kCaseWords{"常  時", "地震時", "けん引時"};
constexpr std::array<std::string_view, kCaseCount> kTitles{"（崩壊角図）［常　時］", "（崩壊角図）［地震時］",
                                                           "（崩壊角図）［けん引時］"};

constexpr int kMaxLevelRows = 2 * formats::kMaxLayers;

// Centre of the figure (m) and the common scale (units per metre).
struct collapse_figure_scale {
  double centre_x;
  double centre_level;
  double scale_y;
  double scale_x;
};

// A line in figure units: x and y of its first and second end.
struct figure_pair {
  int x[2];
  int y[2];
};

struct level_row {
  double top;
  double bottom;
  int from_zone_boundary;  // the row's line starts at the replacement-zone boundary
};

struct plane_segment {
  figure_pair line;  // from the start point (the lower end) to the end point
  double angle;      // degrees
};

constexpr int kZoneSides = 3;
constexpr int kZoneFace = 1;

struct figure_points {
  figure_pair wall;
  figure_pair anchor;
  figure_pair tie;
  figure_pair level_y[kMaxLevelRows];  // y only: the top and the bottom of each drawn row
  int front_start_x, front_start_y;
  // The replacement zone's top, its boundary (top end first) and its bottom
  // as far as they lie within the figure.
  figure_pair zone_sides[kZoneSides];
  bool zone_side_shown[kZoneSides];
  int zone_end_x;          // how far the zone reaches within the figure
  bool zone_broken;        // the zone runs on beyond the figure's right edge
  figure_pair zone_break;  // where it is cut there, top end first
  figure_pair plate_dim;
  level_row rows[kMaxLevelRows];
  int row_count;
  int drawn_count;
  bool has_ground_top;  // a row's top lies above the figure bottom
  plane_segment active[formats::kMaxPlaneRows];
  int active_count;
  plane_segment passive[formats::kMaxPlaneRows];
  int passive_count;
};

// What one figure is drawn from.
struct figure_inputs {
  const formats::HikaeSikHeader& header;
  const distance_settings& settings;
  const group_batter_angles& batter;
  int c;
  const formats::EarthPressureBlock& active;
  const formats::EarthPressureBlock& replacement;
  const formats::TieLengthSection& r;
};

double tan_degrees(double degrees) { return std::tan(degrees * kDegree); }

figure_setup collapse_figure_setup() {
  figure_setup s;
  s.frame_x1 = 0;
  s.frame_x2 = kFrameRight;
  s.frame_y1 = 0;
  s.strip_y = kStripBottom;
  s.frame_y2 = kFrameBottom;
  s.area_x1 = kAreaLeft;
  s.area_x2 = kAreaRight;
  s.area_y1 = kAreaTop;
  s.area_y2 = kAreaBottom;
  s.area_centre_x = (s.area_x2 - s.area_x1) * 0.5 + s.area_x1;
  s.area_centre_y = (s.area_y2 - s.area_y1) * 0.5 + s.area_y1;
  s.axis_cos = 1;
  s.axis_sin = 0;
  s.text_height = kTextSize;
  s.text_width = kTextSize;
  s.page_offset_x = 0;
  s.page_offset_y = 0;
  report::set_figure_angle(s, 0);
  return s;
}

// The tie's level at the anchorage of an anchor sheet pile or pile.
double anchor_tie_level(const figure_inputs& in) {
  const formats::HikaeSikHeader& h = in.header;
  if (h.anchorage_position_flag != 0) return h.anchor_tie_level;
  return h.tie_level - tan_degrees(h.tie_angle) * in.r.required_distance;
}

double figure_bottom_level(const figure_inputs& in) {
  const formats::HikaeSikHeader& h = in.header;
  const formats::TieLengthSection& r = in.r;
  const double below_wall = r.front_start_level - kFigureMargin;
  double below_anchorage = below_wall;
  switch (h.anchorage_type) {
    case formats::kAnchorPile:
      below_anchorage =
          anchor_tie_level(in) - in.settings.projection_length[in.c] - r.anchor_start_length - kFigureMargin;
      break;
    case formats::kAnchorPlate:
      below_anchorage = r.plate_bottom_level - kFigureMargin;
      break;
    case formats::kAnchorPileGroup:
      below_anchorage = in.settings.group_lateral_flag == 0
                            ? h.tie_level
                            : h.group_tie_level - r.anchor_start_length - kFigureMargin;
      break;
  }
  return below_anchorage < below_wall ? below_anchorage : below_wall;
}

// A point of the cross-section: metres from the front wall, and its level.
struct section_point {
  double x;
  double level;
};

// The replacement zone's outline: its top at the wall, the top of its face,
// the foot of its face and its bottom at the wall.
struct zone_outline {
  section_point top_at_wall, face_top, foot, bottom_at_wall;
};

zone_outline zone_outline_of(const formats::TieLengthSection& r) {
  const double top = r.figure_values[0];
  const double bottom = r.figure_values[2];
  return {{0, top}, {r.figure_values[1], top}, {r.figure_values[3], bottom}, {0, bottom}};
}

// How far the zone reaches within the levels the figure shows: to its foot,
// or, where its bottom lies below the figure, to where its face meets the
// figure's bottom; nothing where the zone lies wholly below it.
double zone_reach(const formats::TieLengthSection& r, double bottom) {
  const zone_outline z = zone_outline_of(r);
  if (z.foot.level >= bottom) return z.foot.x;
  if (z.face_top.level <= bottom) return 0;
  const double share = (z.face_top.level - bottom) / (z.face_top.level - z.foot.level);
  return z.face_top.x + (z.foot.x - z.face_top.x) * share;
}

// The right edge of the figure: the anchorage, the foot of the pull-out pile
// of coupled piles, or the replacement zone's reach when that lies further,
// as far as kWidestZoneReach allows.
double figure_right_edge(const figure_inputs& in, const figure_setup& setup, double bottom) {
  const formats::TieLengthSection& r = in.r;
  double right = r.required_distance;
  if (in.header.anchorage_type == formats::kAnchorPileGroup) {
    right += tan_degrees(in.batter.degrees[kPullOutPile]) * (r.plate_tie_level - (r.front_start_level - kFigureMargin));
  }
  if (r.replacement_switch != kReplacementSoil) return right;
  const double levels_fill = (setup.area_x2 - setup.area_x1) / (setup.area_y2 - setup.area_y1) *
                             std::fabs(in.header.superstructure_top_level - bottom);
  const double widest = std::max(kWidestZoneReach * std::fabs(right), levels_fill);
  return std::max(right, std::min(zone_reach(r, bottom), widest));
}

// Fills the scale; a zero extent ends the program before anything is drawn.
void scale_collapse_angle_figure(const figure_inputs& in, const figure_setup& setup, double bottom,
                                 collapse_figure_scale& scale) {
  const double top = in.header.superstructure_top_level;
  const double right = figure_right_edge(in, setup, bottom);
  if (!formats::differs(right, 0.0))
    platform::fatal_error("(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.");
  if (!formats::differs(top, bottom))
    platform::fatal_error("(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました.");
  scale.scale_x = (setup.area_x2 - setup.area_x1) / std::fabs(right);
  scale.scale_y = (setup.area_y2 - setup.area_y1) / std::fabs(top - bottom);
  const double k = std::min(scale.scale_x, scale.scale_y);
  scale.scale_x = k;
  scale.scale_y = k;
  scale.centre_x = right * 0.5;
  scale.centre_level = (top + bottom) * 0.5;
}

// A point (x m from the front wall, level) in figure units.
struct figure_transform {
  const collapse_figure_scale& scale;
  const figure_setup& setup;

  FigurePoint at(double x, double level) const {
    return report::transform_point_xy({x, -level}, {scale.centre_x, -scale.centre_level}, setup.axis_cos,
                                      setup.axis_sin, scale.scale_x, scale.scale_y,
                                      {setup.area_centre_x, setup.area_centre_y});
  }
  int x(double x_m, double level) const { return figure_coordinate(at(x_m, level).x); }
  int y(double x_m, double level) const { return figure_coordinate(at(x_m, level).y); }
  figure_pair pair(double x1, double level1, double x2, double level2) const {
    return {{x(x1, level1), x(x2, level2)}, {y(x1, level1), y(x2, level2)}};
  }
};

void collect_level_rows(const formats::EarthPressureBlock& active, figure_points& p) {
  p.row_count = 0;
  for (int i = active.ground_top_layer; i < active.layer_count; ++i) {
    p.rows[p.row_count++] = {active.level_top[i], active.level_bottom[i], 0};
  }
}

bool inside_zone(double level, const formats::TieLengthSection& r) {
  const double zone_top = r.figure_values[0];
  const double zone_bottom = r.figure_values[2];
  return formats::differs(level, zone_top) && level <= zone_top && formats::differs(level, zone_bottom) &&
         level >= zone_bottom;
}

// Splits the level row that holds a replacement-layer boundary inside the
// zone; the lower part's line starts at the zone boundary.
void split_at_replacement_layers(const formats::EarthPressureBlock& replacement, const formats::TieLengthSection& r,
                                 figure_points& p) {
  for (int i = replacement.ground_top_layer; i < replacement.layer_count; ++i) {
    const double h = replacement.level_bottom[i];
    if (!inside_zone(h, r) || p.row_count >= kMaxLevelRows) continue;
    for (int row = 0; row < p.row_count; ++row) {
      if (!(p.rows[row].bottom < h && h < p.rows[row].top)) continue;
      std::copy_backward(p.rows + row + 1, p.rows + p.row_count, p.rows + p.row_count + 1);
      p.rows[row + 1] = {h, p.rows[row].bottom, 1};
      p.rows[row].bottom = h;
      ++p.row_count;
      break;
    }
  }
}

// The rows that lie wholly above the figure bottom; a row reaching below it
// shows only as the bottom line of the row above.
void place_drawn_rows(const figure_transform& t, double bottom, figure_points& p) {
  p.drawn_count = 0;
  p.has_ground_top = false;
  for (int row = 0; row < p.row_count && p.rows[row].top > bottom; ++row) {
    p.level_y[p.drawn_count].y[0] = t.y(0, p.rows[row].top);
    p.has_ground_top = true;
    if (p.rows[row].bottom < bottom) break;
    p.level_y[p.drawn_count].y[1] = t.y(0, p.rows[row].bottom);
    ++p.drawn_count;
  }
}

// The levels the figure shows and its right edge, m.
struct figure_box {
  double top;
  double bottom;
  double right;
};

// The part of the line from `a` to `b` within the figure, by the line's
// parameter from 0 at `a` to 1 at `b`; nullopt where none of it lies there.
// An end within the figure is kept as it stands.
std::optional<std::pair<section_point, section_point>> within_figure(section_point a, section_point b,
                                                                     const figure_box& box) {
  double from = 0, to = 1;
  const auto keep = [&](double p, double q) {  // the part where p·u <= q
    if (p == 0) return q >= 0;
    const double u = q / p;
    if (p < 0) {
      if (u > to) return false;
      from = std::max(from, u);
    } else {
      if (u < from) return false;
      to = std::min(to, u);
    }
    return true;
  };
  const double dx = b.x - a.x, dl = b.level - a.level;
  if (!keep(-dx, a.x) || !keep(dx, box.right - a.x) || !keep(-dl, a.level - box.bottom) ||
      !keep(dl, box.top - a.level)) {
    return std::nullopt;
  }
  const auto at = [&](double u) { return section_point{a.x + dx * u, a.level + dl * u}; };
  return std::pair{from == 0 ? a : at(from), to == 1 ? b : at(to)};
}

// The zone's outline within the figure, and where the zone runs on beyond
// its right edge, the levels it spans there.
void place_zone(const figure_transform& t, const formats::TieLengthSection& r, double top, double bottom,
                figure_points& p) {
  const zone_outline z = zone_outline_of(r);
  const figure_box box{top, bottom, t.scale.centre_x * 2};
  const std::pair<section_point, section_point> sides[kZoneSides] = {
      {z.top_at_wall, z.face_top}, {z.face_top, z.foot}, {z.foot, z.bottom_at_wall}};
  for (int k = 0; k < kZoneSides; ++k) {
    const auto part = within_figure(sides[k].first, sides[k].second, box);
    p.zone_side_shown[k] = part.has_value();
    if (part) p.zone_sides[k] = t.pair(part->first.x, part->first.level, part->second.x, part->second.level);
  }
  p.zone_end_x = t.x(std::min(zone_reach(r, bottom), box.right), 0);
  // The zone at the right edge: from its face, or its top where the face
  // lies wholly beyond, down to its bottom.
  p.zone_broken = false;
  if (std::max(z.face_top.x, z.foot.x) <= box.right) return;
  const double face_at_edge =
      z.face_top.x >= box.right
          ? z.face_top.level
          : z.face_top.level + (z.foot.level - z.face_top.level) * (box.right - z.face_top.x) / (z.foot.x - z.face_top.x);
  const double high = std::min(face_at_edge, top);
  const double low = std::max(z.foot.level, bottom);
  if (high <= low) return;
  p.zone_broken = true;
  p.zone_break = t.pair(box.right, high, box.right, low);
}

void place_active_plane(const figure_transform& t, const formats::TieLengthSection& r, figure_points& p) {
  double x = 0;
  p.active_count = 0;
  for (int e = r.first_active_row; e < r.first_passive_row; ++e) {
    const double start_level = r.row_level[e];
    const double start_x = x;
    x += r.row_length[e];
    const bool last = e == r.first_passive_row - 1;
    const double end_level = last ? start_level + tan_degrees(r.row_angle[e]) * r.row_length[e] : r.row_level[e + 1];
    p.active[p.active_count++] = {t.pair(start_x, start_level, x, end_level), r.row_angle[e]};
  }
}

void place_passive_plane(const figure_transform& t, const formats::TieLengthSection& r, figure_points& p) {
  double x = r.required_distance - r.group_length;
  p.passive_count = 0;
  for (int e = r.row_count - 1; e >= r.first_passive_row; --e) {
    const double start_level = r.row_level[e];
    const double start_x = x;
    x -= r.row_length[e];
    const bool last = e == r.first_passive_row;
    const double end_level = last ? start_level + tan_degrees(r.row_angle[e]) * r.row_length[e] : r.row_level[e - 1];
    p.passive[p.passive_count++] = {t.pair(start_x, start_level, x, end_level), r.row_angle[e]};
  }
}

void place_collapse_angle_elements(const figure_inputs& in, const figure_transform& t, double top, double bottom,
                                   figure_points& p) {
  const formats::HikaeSikHeader& h = in.header;
  const formats::TieLengthSection& r = in.r;
  const double distance = r.required_distance;
  p.wall = t.pair(0, top, 0, bottom);
  double anchor_tie = r.plate_tie_level;
  switch (h.anchorage_type) {
    case formats::kAnchorPile:
      anchor_tie = anchor_tie_level(in);
      p.anchor = t.pair(distance, anchor_tie + h.anchorage_top_length, distance, bottom);
      break;
    case formats::kAnchorPlate:
      p.anchor = t.pair(distance, r.plate_top_level, distance, r.plate_bottom_level);
      break;
    case formats::kAnchorPileGroup:
      p.anchor = t.pair(distance, r.plate_tie_level, distance, bottom);
      break;
  }
  collect_level_rows(in.active, p);
  if (r.replacement_switch == kReplacementSoil) split_at_replacement_layers(in.replacement, r, p);
  place_drawn_rows(t, bottom, p);
  if (r.replacement_switch == kReplacementSoil) place_zone(t, r, top, bottom, p);
  p.tie = t.pair(0, h.tie_level, distance, anchor_tie);
  p.front_start_x = t.x(0, r.front_start_level);
  p.front_start_y = t.y(0, r.front_start_level);
  place_active_plane(t, r, p);
  place_passive_plane(t, r, p);
  if (h.anchorage_type == formats::kAnchorPlate && r.plate_layout_flag == 1) {
    const double ground = p.rows[0].top;
    p.plate_dim = t.pair(r.plate_value_a, ground, r.plate_value_a, ground - r.plate_value_b);
  }
}

// --- drawing ----------------------------------------------------------------

std::string format_text(const char* format, double value) { return report::format_number(format, value); }

int text_bytes(const std::string& text) { return static_cast<int>(text.size()); }

void draw_pair(FigureFile& file, const figure_pair& pair) {
  report::draw_line_segment(file, {pair.x[0], pair.x[1]}, {pair.y[0], pair.y[1]});
}

// A level label to the left of the wall.
void level_label(FigureFile& file, double level, FigurePoint at) {
  const std::string text = format_text(" %+7.3lf ", level);
  report::place_value_label(file, text, text, at, at, text_bytes(text), LabelSide::Left);
}

void dimension_text(FigureFile& file, double x, double y, int angle, const std::string& text) {
  file.text(x, y, kTextSize, kTextSize, angle, kLinePen, text);
}

// The vertical dimension of the anchorage from (s, v) down to (s, y).
void vertical_dimension(FigureFile& file, int s, int v, int y, double length) {
  file.arrow(s, v, s, y, kBothHeads);
  file.line(s - kTickBack, v, s + kTickHalf, v, kContinuous, kThinPen);
  file.line(s - kTickBack, y, s + kTickHalf, y, kContinuous, kThinPen);
  const std::string text = format_text("%1.3lfm", length);
  dimension_text(file, s - kTextLift, (v + y) / 2 + text_bytes(text) * kTextSize / 4, kUpright, text);
}

// A level label and the point it names.
struct level_mark {
  double level = 0;
  FigurePoint at;
};

// A level line from x1 to x2 at y. Where the replacement zone reaches past
// the anchorage the line runs on beyond it, across the anchorage's
// dimensions: there it gives way to their texts.
void level_line(FigureFile& file, int x1, int x2, int y, int style, int anchorage_x) {
  if (x2 <= anchorage_x || x2 <= x1) {
    file.line(x1, y, x2, y, style, kLinePen);
    return;
  }
  const int through = std::max(x1, anchorage_x);
  if (through > x1) file.line(x1, y, through, y, style, kLinePen);
  file.grid_line(through, y, x2, y, style, kLinePen);
}

// The lines of the drawn rows, then the labels of their levels and of the tie
// level (when no row carries it) as one series from the top down: a label
// that has to make room for the one above it goes below it, in the order of
// the levels.
void draw_level_lines(FigureFile& file, int wall_x, int end_x, const figure_points& p,
                      const std::optional<level_mark>& tie) {
  std::vector<level_mark> marks;
  const figure_pair& zone = p.zone_sides[kZoneFace];
  const bool face_shown = p.zone_side_shown[kZoneFace];
  for (int row = 0; row < p.drawn_count; ++row) {
    const int y = p.level_y[row].y[0];
    int start_x = wall_x;
    if (p.rows[row].from_zone_boundary != 0 && face_shown && zone.y[1] != zone.y[0]) {
      start_x = zone.x[0] + (zone.x[1] - zone.x[0]) * (y - zone.y[0]) / (zone.y[1] - zone.y[0]);
    }
    // A row that starts at a zone boundary beyond the figure's edge has no
    // line within it.
    const bool beyond_the_edge = p.rows[row].from_zone_boundary != 0 && (!face_shown || start_x > end_x);
    if (!beyond_the_edge) level_line(file, start_x, end_x, y, row == 0 ? kContinuous : kDashed, p.anchor.x[0]);
    marks.push_back({p.rows[row].top, {static_cast<double>(wall_x), static_cast<double>(y)}});
  }
  if (p.drawn_count > 0) {
    const int last = p.drawn_count - 1;
    const int y = p.level_y[last].y[1];
    level_line(file, wall_x, end_x, y, kDashed, p.anchor.x[0]);
    marks.push_back({p.rows[last].bottom, {static_cast<double>(wall_x), static_cast<double>(y)}});
  }
  if (tie) marks.push_back(*tie);
  std::stable_sort(marks.begin(), marks.end(),
                   [](const level_mark& a, const level_mark& b) { return a.at.y < b.at.y; });
  report::reset_label_box(file.setup());
  for (const level_mark& mark : marks) level_label(file, mark.level, mark.at);
}

void draw_angle_wedge(FigureFile& file, int x, int y, double radians, int side) {
  const double r = kMarkRadius;
  if (side == kActivePlane) {
    file.triangle(x + r, y, x, y, x + r * std::cos(radians), y - r * std::sin(radians));
  } else {
    file.triangle(x - r * std::cos(radians), y - r * std::sin(radians), x, y, x - r, y);
  }
}

// Where a collapse-angle label's characters lie: x to the right, y down to
// the base line its text stands on.
struct label_box {
  double left, right, top, bottom;
};

bool boxes_meet(const label_box& a, const label_box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// An angle label: its text beside the plane's point, to the right of it on
// the active plane and to the left on the passive one, its leader along the
// base line from the point to the text's far end.
struct angle_label {
  std::string text;
  double text_x, near_end, far_end;

  label_box box_on(double base) const {
    return {std::min(near_end, far_end), std::max(near_end, far_end), base - kTextSize, base};
  }
};

angle_label angle_label_of(int x, double degrees, int side) {
  const std::string text = format_text(side == kActivePlane ? "ζa=%4.1lf°" : "ζp=%4.1lf°", degrees);
  const double width = text_bytes(text) * kTextSize / 2.0;
  if (side == kActivePlane) return {text, x + kMarkRadius, x + kMarkRadius, x + kMarkRadius + width};
  const double text_x = x - kMarkRadius - width;
  return {text, text_x, text_x + width, text_x};
}

// A drawn line a label keeps clear of: from (x0, y0) to (x1, y1).
using drawn_line = figure_pair;

// Whether `line` runs through the label on `base` as the viewer draws it:
// through its glyphs, from their tops down to the feet of ζ below the base
// line, or along its underline, with the ink of both.
bool runs_through_label(const angle_label& label, double base, const drawn_line& line) {
  const double ink = 2 * formats::least_ink_reach(kLinePen);
  const double left = std::min(label.near_end, label.far_end) - ink;
  const double right = std::max(label.near_end, label.far_end) + ink;
  const double top = base - kTextSize - ink, bottom = base + formats::kDescent * kTextSize + ink;
  const double x0 = line.x[0], y0 = line.y[0], x1 = line.x[1], y1 = line.y[1];
  if (std::max(x0, x1) < left || std::min(x0, x1) > right) return false;
  // A level line on the base line is the line the label stands on.
  if (y0 == y1 && std::fabs(y0 - base) <= 1) return false;
  if (x0 == x1) return std::max(y0, y1) >= top && std::min(y0, y1) <= bottom;
  // The line's levels where it spans the label.
  const auto y_at = [&](double x) { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); };
  const double a = y_at(std::max(left, std::min(x0, x1))), b = y_at(std::min(right, std::max(x0, x1)));
  return std::max(a, b) >= top && std::min(a, b) <= bottom;
}

// The base line of a label whose point lies at y: on the point's level, or,
// where it would print over a label placed before it or stand on one of the
// `lines`, as many lines lower as it takes.
double free_base(const angle_label& label, int y, const std::vector<label_box>& placed,
                 const std::vector<drawn_line>& lines) {
  const auto meets_a_placed_label = [&](double base) {
    return std::any_of(placed.begin(), placed.end(),
                       [&](const label_box& b) { return boxes_meet(label.box_on(base), b); });
  };
  const auto on_a_line = [&](double base) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const drawn_line& line) { return runs_through_label(label, base, line); });
  };
  double base = y;
  for (int step = 0; step < kMaxLabelSteps && (meets_a_placed_label(base) || on_a_line(base)); ++step) {
    base += kLabelLine;
  }
  return base;
}

void label_collapse_angles(FigureFile& file, int x, int y, const angle_label& label, double base) {
  file.begin_label({static_cast<double>(x), static_cast<double>(y)});
  file.text(label.text_x, base, kTextSize, kTextSize, figure_coordinate(file.setup().figure_angle), kLinePen,
            label.text);
  // The leader keeps its first end on the point when the label has to move
  // further; the underline moves with the text.
  file.leader(x, y, label.near_end, base, kContinuous, base == y ? kLinePen : kThinPen);
  file.line(label.near_end, base, label.far_end, base, kContinuous, kLinePen);
  file.end_label();
}

// Each segment, its wedge and its angle label. The labels find their places
// from the highest point down, so that one that has to make way for another
// goes below the labels of the higher points and above those of the lower
// ones, as the points stand.
void draw_collapse_angle_marks(FigureFile& file, const plane_segment* segments, int count, int side,
                               const std::vector<drawn_line>& lines, std::vector<label_box>& placed) {
  std::vector<int> top_down(static_cast<std::size_t>(count));
  std::iota(top_down.begin(), top_down.end(), 0);
  std::stable_sort(top_down.begin(), top_down.end(),
                   [&](int a, int b) { return segments[a].line.y[0] < segments[b].line.y[0]; });
  std::vector<angle_label> labels;
  for (int i = 0; i < count; ++i) labels.push_back(angle_label_of(segments[i].line.x[0], segments[i].angle, side));
  std::vector<double> bases(static_cast<std::size_t>(count));
  for (const int i : top_down) {
    const auto k = static_cast<std::size_t>(i);
    bases[k] = free_base(labels[k], segments[i].line.y[0], placed, lines);
    placed.push_back(labels[k].box_on(bases[k]));
  }
  for (int i = 0; i < count; ++i) {
    const figure_pair& l = segments[i].line;
    file.line(l.x[0], l.y[0], l.x[1], l.y[1], kContinuous, kThinPen);
    if (std::abs(l.y[0] - l.y[1]) > kMarkRadius) draw_angle_wedge(file, l.x[0], l.y[0], segments[i].angle * kDegree, side);
    label_collapse_angles(file, l.x[0], l.y[0], labels[static_cast<std::size_t>(i)],
                          bases[static_cast<std::size_t>(i)]);
  }
}

void draw_anchorage(FigureFile& file, const figure_inputs& in, const figure_points& p) {
  if (in.header.anchorage_type != formats::kAnchorPileGroup) {
    draw_pair(file, p.anchor);
    return;
  }
  const int ax = p.anchor.x[0];
  const int ay1 = p.anchor.y[0];
  const int ay2 = p.anchor.y[1];
  const double d = ay2 - ay1;
  // The push-in pile leans toward the wall, the pull-out pile away from it.
  file.line(ax, ay1, std::trunc(ax - tan_degrees(in.batter.degrees[kPushInPile]) * d), ay2, kContinuous, kLinePen);
  file.line(ax, ay1, std::trunc(ax + tan_degrees(in.batter.degrees[kPullOutPile]) * d), ay2, kContinuous, kLinePen);
}

void draw_distance_dimension(FigureFile& file, const figure_inputs& in, const figure_points& p) {
  const int wx = p.wall.x[0];
  const int ax = p.anchor.x[0];
  const int y = p.wall.y[0] - kDimensionRise;
  file.arrow(wx, y, ax, y, kBothHeads);
  file.line(wx, y - kTickHalf, wx, y + kTickHalf, kContinuous, kThinPen);
  file.line(ax, y - kTickHalf, ax, y + kTickHalf, kContinuous, kThinPen);
  const std::string text = format_text("%1.3lfm", in.r.required_distance);
  dimension_text(file, (wx + ax) / 2 - text_bytes(text) * kTextSize / 4, y - kTickHalf,
                 figure_coordinate(file.setup().figure_angle), text);
}

// The zone's outline within the figure; where the zone runs on beyond the
// right edge, a break line across it there with a zigzag at its middle.
void draw_zone_outline(FigureFile& file, const figure_points& p) {
  for (int k = 0; k < kZoneSides; ++k) {
    const figure_pair& side = p.zone_sides[k];
    if (p.zone_side_shown[k]) file.line(side.x[0], side.y[0], side.x[1], side.y[1], kDashed, kLinePen);
  }
  if (!p.zone_broken) return;
  const int x = p.zone_break.x[0];
  const int high = p.zone_break.y[0];
  const int low = p.zone_break.y[1];
  const int middle = (high + low) / 2;
  const int a = std::min(kBreakStep, (low - high) / 4);
  file.line(x, high, x, middle - 2 * a, kContinuous, kThinPen);
  file.line(x, middle - 2 * a, x + a, middle - a, kContinuous, kThinPen);
  file.line(x + a, middle - a, x - a, middle + a, kContinuous, kThinPen);
  file.line(x - a, middle + a, x, middle + 2 * a, kContinuous, kThinPen);
  file.line(x, middle + 2 * a, x, low, kContinuous, kThinPen);
}

// The label of the tie level, unless a drawn row's top already carries it.
std::optional<level_mark> tie_level_mark(const figure_inputs& in, const figure_points& p) {
  const double tie_level = in.header.tie_level;
  for (int row = 0; row < p.drawn_count; ++row) {
    if (!formats::differs(p.rows[row].top, tie_level)) return std::nullopt;
  }
  return level_mark{tie_level, {static_cast<double>(p.tie.x[0]), static_cast<double>(p.tie.y[0])}};
}

void draw_sheet_pile_dimensions(FigureFile& file, const figure_inputs& in, const figure_points& p, double k) {
  int s = p.tie.x[1] + kDimensionGap;
  int v = p.tie.y[1];
  const double projection = in.settings.projection_length[in.c];
  if (projection > 0) {
    const int drop = figure_coordinate(projection * k);
    const figure_pair lowered{{p.tie.x[0], p.tie.x[1]}, {p.tie.y[0] + drop, p.tie.y[1] + drop}};
    if (in.header.ground_below_tie_flag == 0) draw_pair(file, lowered);
    vertical_dimension(file, s, v, lowered.y[1], projection);
    v = lowered.y[1];
  }
  vertical_dimension(file, s, v, v + figure_coordinate(in.r.anchor_start_length * k), in.r.anchor_start_length);
}

void draw_plate_dimensions(FigureFile& file, const figure_inputs& in, const figure_points& p) {
  const formats::TieLengthSection& r = in.r;
  vertical_dimension(file, p.anchor.x[0] + kDimensionGap, p.anchor.y[0], p.anchor.y[1],
                     r.plate_top_level - r.plate_bottom_level);
  if (r.plate_layout_flag != 1) return;
  const figure_pair& d = p.plate_dim;
  file.arrow(d.x[0], d.y[0], d.x[1], d.y[1], kBothHeads);
  const std::string text = format_text("%1.3lfm", r.plate_value_b);
  dimension_text(file, d.x[0] - kTextLift, (d.y[0] + d.y[1]) * 0.5 + text_bytes(text) * kTextSize / 4, kUpright,
                 text);
}

// The length along the push-in pile from the tie down to the passive plane.
void draw_group_dimensions(FigureFile& file, const figure_inputs& in, const figure_points& p, double k) {
  const double alpha_degrees = in.batter.degrees[kPushInPile];
  const double ca = std::cos(alpha_degrees * kDegree);
  const double sa = std::sin(alpha_degrees * kDegree);
  const double length = in.r.anchor_start_length;
  const int s = p.tie.x[1] - figure_coordinate(ca * kDimensionGap);
  const int v = p.tie.y[1] - figure_coordinate(sa * kDimensionGap);
  const int x = s - figure_coordinate(sa * length * k);
  const int y = v + figure_coordinate(ca * length * k);
  file.arrow(s, v, x, y, kBothHeads);
  file.line(s + kTickBack * ca, v + kTickBack * sa, s - kTickHalf * ca, v - kTickHalf * sa, kContinuous, kThinPen);
  file.line(x + kTickBack * ca, y + kTickBack * sa, x - kTickHalf * ca, y - kTickHalf * sa, kContinuous, kThinPen);
  const std::string text = format_text("%1.3lfm", length);
  const double shift = text_bytes(text) * kTextSize / 4.0;
  dimension_text(file, (s + x) / 2 - sa * shift, (v + y) / 2 + ca * shift,
                 kUpright - figure_coordinate(alpha_degrees), text);
}

void draw_anchorage_dimensions(FigureFile& file, const figure_inputs& in, const figure_points& p, double k) {
  switch (in.header.anchorage_type) {
    case formats::kAnchorPile:
      draw_sheet_pile_dimensions(file, in, p, k);
      break;
    case formats::kAnchorPlate:
      draw_plate_dimensions(file, in, p);
      break;
    case formats::kAnchorPileGroup:
      if (in.settings.group_lateral_flag == 1) draw_group_dimensions(file, in, p, k);
      break;
  }
}

bool shows_passive_plane(const figure_inputs& in) {
  return in.header.anchorage_type != formats::kAnchorPileGroup || in.settings.group_lateral_flag == 1;
}

// The lines the angle labels keep clear of: the tie, the distance dimension
// above the wall, the layers' lines, the wall and the anchorage, and the
// segments of the planes, its own included (a shallow one rises through the
// text beside its point).
std::vector<drawn_line> lines_labels_keep_clear_of(const figure_points& p, int end_x) {
  const int y = p.wall.y[0] - kDimensionRise;
  std::vector<drawn_line> lines = {p.tie, {{p.wall.x[0], p.anchor.x[0]}, {y, y}}, p.wall, p.anchor};
  for (int row = 0; row < p.drawn_count; ++row) {
    for (const int level : p.level_y[row].y) lines.push_back({{p.wall.x[0], end_x}, {level, level}});
  }
  for (int i = 0; i < p.active_count; ++i) lines.push_back(p.active[i].line);
  for (int i = 0; i < p.passive_count; ++i) lines.push_back(p.passive[i].line);
  return lines;
}

void draw_figure(FigureFile& file, const figure_inputs& in, const figure_points& p, double k) {
  report::draw_title_box(file, kTitles[in.c], report::TitleStrip::Horizontal);
  draw_pair(file, p.wall);
  draw_anchorage(file, in, p);
  draw_distance_dimension(file, in, p);
  const bool replacement = in.r.replacement_switch == kReplacementSoil;
  const int wall_x = p.wall.x[0];
  const int end_x = replacement ? std::max(p.anchor.x[0], p.zone_end_x) : p.anchor.x[0];
  draw_level_lines(file, wall_x, end_x, p, tie_level_mark(in, p));
  if (replacement) draw_zone_outline(file, p);
  if (p.has_ground_top) report::draw_ground_hatch(file, end_x - kHatchInset, p.level_y[0].y[0], 0);
  draw_pair(file, p.tie);
  draw_anchorage_dimensions(file, in, p, k);
  report::reset_label_box(file.setup());
  level_label(file, in.r.front_start_level,
              {static_cast<double>(p.front_start_x), static_cast<double>(p.front_start_y)});
  std::vector<label_box> angle_labels;
  const std::vector<drawn_line> lines = lines_labels_keep_clear_of(p, end_x);
  draw_collapse_angle_marks(file, p.active, p.active_count, kActivePlane, lines, angle_labels);
  if (shows_passive_plane(in)) {
    draw_collapse_angle_marks(file, p.passive, p.passive_count, kPassivePlane, lines, angle_labels);
  }
}

}  // namespace

void write_collapse_angle_figure(report::ChapterFile& chapter, const formats::HikaeSikHeader& header,
                                 const distance_settings& settings, const group_batter_angles& batter, int case_index,
                                 const formats::EarthPressureBlock& active,
                                 const formats::EarthPressureBlock& replacement_active,
                                 const formats::TieLengthSection& record) {
  const figure_inputs in{header, settings, batter, case_index, active, replacement_active, record};
  auto scale = report::allocate_record<collapse_figure_scale>("(ERROR)-印字条件用のメモリーが確保できません.");
  auto points = report::allocate_record<figure_points>("(ERROR)-印字座標用のメモリーが確保できません.");
  figure_setup setup = collapse_figure_setup();
  const double bottom = figure_bottom_level(in);
  scale_collapse_angle_figure(in, setup, bottom, *scale);
  const figure_transform transform{*scale, setup};
  place_collapse_angle_elements(in, transform, header.superstructure_top_level, bottom, *points);

  char name[16];
  std::snprintf(name, sizeof name, "TAI_ZIT%1d.PZK", case_index);
  FigureFile file(name, 2, "崩壊角図[" + std::string(kCaseWords[case_index]) + "]", "46 38", setup);
  draw_figure(file, in, *points, scale->scale_x);
  file.close();
  chapter.place_figure(report::Placement::Code0, name);
}

}  // namespace ancrep
