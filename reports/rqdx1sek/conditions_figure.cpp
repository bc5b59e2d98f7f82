/*
 * Draws the cross-section of the design for one load case and writes it as a figure file.
 * scale_conditions_figure fits the levels to the page, place_conditions_elements turns each level
 * into a y through level_y, and the draw_ functions then read those shared coordinates and write
 * lines, arrows and labels. The scale must exist before the elements are placed, and the elements
 * before anything is drawn. In figure units y grows downward, so a higher level has a smaller y.
 * Texts are sized by their byte count, which several label positions and the arrow spacing depend
 * on.
 */
#include "reports/rqdx1sek/conditions_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/design_modes.h"
#include "reports/common/figure_file.h"
#include "reports/common/figure_primitives.h"
#include "reports/common/zero_fill.h"
#include "reports/listing/derived_values.h"
#include "reports/listing/pipeline.h"

namespace rqdx1sek {

namespace {

using listing::format;
using report::FigureFile;

// The page and its parts, in figure units.
constexpr int kFrameRight = 3900;
constexpr int kFrameBottom = 5900;
constexpr int kStripBottom = 300;
constexpr int kAreaLeft = 100;
constexpr int kAreaRight = 3800;
constexpr int kWallX = 1950;
// With kLevelShift and kCentreY this puts the highest level at 3100 + 200 - 2500 = 800 and the
// lowest at 5800. Changing one of the three moves that band.
constexpr double kLevelSpan = 5000;     // the drawing area's height 5200 less the reserve
constexpr double kLevelShift = 200;     // the levels sit this far below the area's centre
constexpr double kCentreY = 3100;       // the drawing area's centre (y 500 to 5700)
constexpr double kEqualLevelsSpan = 1;  // metres, when every level is the same
constexpr int kTextHeight = 70;
constexpr int kTextWidth = 75;
constexpr double kByteWidth = kTextWidth / 2.0;
constexpr int kLabelInset = 150;
constexpr int kHatchLength = 320;
constexpr int kArrowHeight = 200;
constexpr int kArrowPitch = 100;
constexpr int kPen = 2;
constexpr int kThinPen = 1;
constexpr int kSolid = 0;
constexpr int kSeaLabelX = kAreaLeft + kLabelInset;
constexpr double kSeabedLabelX = kAreaLeft + kByteWidth;
constexpr double kArrowGap = kByteWidth;  // between the surcharge arrows and a level label on their ground
constexpr int kMarkDepth = 30;            // the water-level mark's lowest bar below its line
// 17.5 units of clearance, used both around the residual water level's band and when deciding
// whether a layer's constants fit beside it.
constexpr double kBandGap = kTextHeight / 4.0;
// A level label this near the residual water level's line stands beside its
// label, or does once it is moved off that line.
constexpr int kNearLevels = 2 * kTextHeight;
constexpr double kNoSurcharge = 0.001;
// About 0.006 degrees. Below this the sea bed line itself serves as the line under its level
// label.
constexpr double kFlatSlope = 0.0001;  // radians
using formats::kPortMode;
constexpr double kPortBuoyancy = 10.0;
constexpr double kRiverBuoyancy = 9.0;
constexpr int kLabelledSeaRows = app::kSoilRowsStored - 1;  // the last sea-side layer gets no constants

enum class Side { Land = 1, Sea = 2 };

// The element coordinates of one figure.
struct ConditionsElements {
  // Each y is already truncated to a whole unit, so positions derived from these are measured from
  // the line as drawn, not from the exact level.
  int cap_top_y, bottom_y, ground_y, rwl_y, seabed_y, hwl_y, lwl_y, tie_y;
  int land_rows, sea_rows;
  // Only the first land_rows entries here, and the first sea_rows entries of sea_y, are filled.
  // Loops must stop at those counts.
  int land_y[app::kSoilRowsStored];
  int sea_y[app::kSoilRowsStored];
  int cap_leader_x, tie_leader_x;
};

// Fractions are dropped, not rounded: an x of 2137.5 is written as 2137.
int truncated(double value) { return report::figure_coordinate(value); }

// Counts bytes, not characters, so a multi-byte character takes as many half widths as it has
// bytes. Every width estimate here rests on that.
int bytes(const std::string& text) { return static_cast<int>(text.size()); }

std::string level_label(double level) { return format("%+1.2lf", level); }

// The x of a label right-aligned on the line end `end_x`.
int right_aligned_x(int end_x, const std::string& label) {
  // For "+2.00" at the right edge: 3800 - 150 - (5 * 75) / 2 = 3463, the division dropping the
  // half. A longer label starts further left and ends at the same place.
  return end_x - kLabelInset - (bytes(label) * kTextWidth) / 2;
}

double seabed_level(const DesignConditions& dc, FigureCase figure_case) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  return figure_case == FigureCase::Normal ? basic.design_seabed_level[0] : basic.design_seabed_level[1];
}

// The angle is stored in degrees. A positive angle makes the sea bed fall away from the wall,
// since seabed_outer_y adds its tangent to a y that grows downward.
double slope_radians(const DesignConditions& dc) {
  return dc.project.basic_conditions.seabed_slope_angle * std::numbers::pi / 180.0;
}

// x is the left end of the text and y its bottom edge, so a label given a line's y stands on that
// line.
void label(FigureFile& file, double x, double y, std::string_view text, int angle = 0) {
  file.text(truncated(x), truncated(y), kTextHeight, kTextWidth, angle, kPen, text);
}

void line(FigureFile& file, double x1, double y1, double x2, double y2, int pen = kPen) {
  file.line(x1, y1, x2, y2, kSolid, pen);
}

void init_conditions_figure(report::figure_setup& setup) {
  setup.frame_x1 = 0;
  setup.frame_x2 = kFrameRight;
  setup.frame_y1 = 0;
  setup.frame_y2 = kFrameBottom;
  setup.strip_y = kStripBottom;
  report::set_figure_angle(setup, 0);
  setup.page_offset_x = 0;
  setup.page_offset_y = 0;
  setup.text_height = kTextHeight;
  setup.text_width = kTextWidth;
}

// The leader's left end at the wall for a label whose value is printed with
// three decimals.
int leader_x(const std::string& text) { return truncated(kWallX - (bytes(text) + 2) * kByteWidth); }

// Needs a finished scale. Rows are counted with the same test as in scale_conditions_figure, so
// every soil row placed here has also taken part in fitting the scale.
void place_conditions_elements(const DesignConditions& dc, const FigureScale& s, ConditionsElements& e,
                               FigureCase figure_case) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::SoilLayers& soil = dc.project.soil_layers;
  e.cap_top_y = level_y(s, basic.superstructure_top_level);
  e.bottom_y = level_y(s, basic.last_layer_bottom_level);
  e.ground_y = level_y(s, soil.active_layers[0].top_level);
  e.rwl_y = level_y(s, listing::residual_water_level(basic));
  e.seabed_y = level_y(s, seabed_level(dc, figure_case));
  e.hwl_y = level_y(s, basic.design_water_level[0]);
  e.lwl_y = level_y(s, basic.design_water_level[1]);
  e.tie_y = level_y(s, basic.tie_level);
  e.land_rows = listing::soil_rows_in_use(soil.active_layers, listing::soil_row_drawn);
  e.sea_rows = listing::soil_rows_in_use(soil.passive_layers, listing::soil_row_drawn);
  for (int i = 0; i < e.land_rows; ++i) e.land_y[i] = level_y(s, soil.active_layers[i].top_level);
  for (int i = 0; i < e.sea_rows; ++i) e.sea_y[i] = level_y(s, soil.passive_layers[i].top_level);
  // The leader is sized from three decimals although the label shows two. "+3.000" has 6 bytes,
  // giving 1950 - 8 * 37.5 = 1650, and "+3.00", starting at 1687, ends about 75 units short of the
  // wall.
  e.cap_leader_x = leader_x(format("%+1.3lf", basic.superstructure_top_level));
  e.tie_leader_x = leader_x(format("ﾀｲ材取付高 %+1.3lf", basic.tie_level));
}

// Shared by the ground's label, the list of land levels and the arrow limit, so all three work
// with the same text width.
std::string ground_text(const DesignConditions& dc) {
  return level_label(dc.project.soil_layers.active_layers[0].top_level);
}

void draw_ground_surface(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e) {
  line(file, kWallX, e.ground_y, kAreaRight, e.ground_y);
  report::draw_ground_hatch(file, kAreaRight - kLabelInset - kHatchLength, e.ground_y, 0);
  const std::string text = ground_text(dc);
  label(file, right_aligned_x(kAreaRight, text), e.ground_y, text);
}

// The sea bed's y at its outer end.
double seabed_outer_y(const DesignConditions& dc, const ConditionsElements& e) {
  // At 30 degrees with the sea bed at y 3133 the outer end lies tan 30° * 1850, about 1068 units,
  // lower, at 4201.
  return e.seabed_y + std::tan(slope_radians(dc)) * (kWallX - kAreaLeft);
}

std::string seabed_text(const DesignConditions& dc, FigureCase figure_case) {
  return format("D.L. %+1.2lf", seabed_level(dc, figure_case));
}

void draw_seabed_line(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e,
                      FigureCase figure_case) {
  const double s = slope_radians(dc);
  const double outer_y = seabed_outer_y(dc, e);
  line(file, kWallX, e.seabed_y, kAreaLeft, outer_y);
  // Starts the hatch 150 units from the outer end, measured along the slope toward the wall, so
  // that it stays on the sloping line.
  report::draw_ground_hatch(file, truncated(kAreaLeft + kLabelInset * std::cos(s)),
                            truncated(outer_y - kLabelInset * std::sin(s)), s);
  const std::string text = seabed_text(dc, figure_case);
  label(file, kSeabedLabelX, e.seabed_y, text);
  if (std::fabs(s) >= kFlatSlope) {
    // On a slope the label keeps the height of the sea bed at the wall and would stand clear of
    // the sloping line, so it gets a level line of its own. For "D.L. -11.00" this runs from x 100
    // + 150 + 412 = 662 to x 100.
    line(file, kAreaLeft + kLabelInset + (bytes(text) * kTextWidth) / 2, e.seabed_y, kAreaLeft, e.seabed_y);
  }
}

// The part of the land side the residual water level takes: its label above
// the line and its mark below it, with room either side.
struct Band {
  double top, bottom;
};

Band rwl_band(const ConditionsElements& e) {
  // The bounds are 87.5 units above the line and 47.5 below it, a band 135 units high.
  return {e.rwl_y - kTextHeight - kBandGap, e.rwl_y + kMarkDepth + kBandGap};
}

// Half the height of a layer's constants: one line for a sandy layer, two
// (the cohesion below) for the others.
double constants_half_height(const app::SoilLayerRow& row) {
  // Must match the offsets in label_soil_layer. Two lines reach from y - 87.5, the top of the
  // first, to y + 87.5, the bottom of the second.
  return row.kind() == formats::kSandySoil ? kTextHeight / 2.0 : 1.25 * kTextHeight;
}

// The middle of a land layer's constants: the middle of the layer, or, where
// the residual water level would run through them there, the middle of the
// larger part of the layer beside its band, when that part holds them.
double land_constants_middle(int upper_y, int lower_y, double half_height, Band band) {
  // Take a sandy layer from y 800 to 1180 with the water level at 1080. The band is 992.5 to
  // 1127.5 and the middle 990, so the text would reach 1025 and cut into the band. The part above
  // is 192.5 high, more than the 105 needed, and the constants go to its middle, 896.25.
  const double middle = (upper_y + lower_y) / 2.0;
  if (middle + half_height <= band.top || middle - half_height >= band.bottom) return middle;
  const double above = band.top - upper_y;
  const double below = lower_y - band.bottom;
  // Neither part holds the text with a gap on both sides, so it stays at the layer's middle even
  // though it meets the band there.
  if (std::max(above, below) < 2 * (half_height + kBandGap)) return middle;
  return above >= below ? (upper_y + band.top) / 2.0 : (band.bottom + lower_y) / 2.0;
}

// The row is not checked. Callers keep it below land_rows or sea_rows.
const app::SoilLayerRow& soil_row(const DesignConditions& dc, Side side, int row) {
  const app::SoilLayers& soil = dc.project.soil_layers;
  return (side == Side::Land ? soil.active_layers : soil.passive_layers)[row];
}

// The constants of a layer, their lines around the y `y`.
void label_soil_layer(FigureFile& file, const DesignConditions& dc, Side side, int row, double y) {
  const app::SoilLayerRow& r = soil_row(dc, side, row);
  const double x = side == Side::Land ? kWallX + 2.5 * kTextWidth : kAreaLeft + 5 * kTextWidth;
  const double wet_unit_weight = r.unit_weight[0];
  const double saturated_unit_weight = r.unit_weight[1];
  // Port mode starts from the saturated weight and any other mode from the wet one. With weights
  // of 18 and 20, port mode gives 20 - 10 = 10 and the other gives 18 - 9 = 9.
  const double submerged =
      dc.project.cal_mode == kPortMode ? saturated_unit_weight - kPortBuoyancy : wet_unit_weight - kRiverBuoyancy;
  const double friction_angle = r.strength[0];
  const std::string weights_and_friction =
      format("γ =%8.3lf,γ'=%8.3lf,φ =%4.1lfﾟ", wet_unit_weight, submerged, friction_angle);
  if (r.kind() == formats::kSandySoil) {
    // Text stands on its y, so half a text height is added to centre the single line on the
    // requested middle.
    label(file, x, y + kTextHeight / 2.0, weights_and_friction);
    return;
  }
  // A cohesive layer, and a c-phi layer with its friction angle as well: the
  // cohesion on a second line. The two lines are one label: where one has to
  // make way, both do, and neither is led across the other.
  const double cohesion = r.strength[1];
  const double cohesion_gradient = r.strength[2];
  const std::string first_line =
      r.kind() == formats::kCohesiveSoil ? format("γ =%8.3lf,γ'=%8.3lf", wet_unit_weight, submerged) : weights_and_friction;
  // Prints the gradient before the constant term, the reverse of their order in strength: a
  // cohesion of 20 with a gradient of 2 reads "2.000・Ｚ+  20.000".
  const std::string second_line = format("ｃ =%8.3lf・Ｚ+%8.3lf", cohesion_gradient, cohesion);
  // The x given is the middle of the longer line: bytes * 75 / 4 is half of that line's width.
  file.begin_label({x + std::max(bytes(first_line), bytes(second_line)) * kTextWidth / 4.0, y + kTextHeight / 2.0});
  label(file, x, y - kTextHeight / 4.0, first_line);
  // Stands 105 units, one and a half text heights, below the first line. constants_half_height
  // relies on both offsets.
  label(file, x, y + 1.25 * kTextHeight, second_line);
  file.end_label();
}

// The level labels at the right of the land side, each with its y.
std::vector<std::pair<int, std::string>> land_level_labels(const DesignConditions& dc, const ConditionsElements& e) {
  // The ground comes first and the bottom last. draw_land_layers skips the first entry by
  // position, so the ground must stay there.
  std::vector<std::pair<int, std::string>> labels{{e.ground_y, ground_text(dc)}};
  for (int i = 1; i < e.land_rows; ++i) {
    labels.emplace_back(e.land_y[i], level_label(dc.project.soil_layers.active_layers[i].top_level));
  }
  labels.emplace_back(e.bottom_y, level_label(dc.project.basic_conditions.last_layer_bottom_level));
  return labels;
}

void draw_land_layers(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e) {
  const auto levels = land_level_labels(dc, e);
  // The ground's line and label are the ground's own.
  for (auto level = levels.begin() + 1; level != levels.end(); ++level) {
    const auto& [y, text] = *level;
    line(file, kWallX, y, kAreaRight, y);
    label(file, right_aligned_x(kAreaRight, text), y, text);
  }
  for (int i = 0; i < e.land_rows; ++i) {
    // The lowest layer has no row below it and ends at the bottom level instead.
    const int lower_y = i + 1 < e.land_rows ? e.land_y[i + 1] : e.bottom_y;
    const double half_height = constants_half_height(soil_row(dc, Side::Land, i));
    label_soil_layer(file, dc, Side::Land, i, land_constants_middle(e.land_y[i], lower_y, half_height, rwl_band(e)));
  }
}

// Only what reaches below the sea bed is shown. Levels are compared with the sea bed's level at
// the wall, whatever its slope.
void draw_sea_layers(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e,
                     FigureCase figure_case) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::SoilLayers& soil = dc.project.soil_layers;
  const double seabed = seabed_level(dc, figure_case);
  // Starts at 1 because the top of the first row gets no boundary of its own; draw_seabed_line
  // draws the surface.
  for (int i = 1; i < e.sea_rows; ++i) {
    if (soil.passive_layers[i].top_level >= seabed) continue;
    line(file, kWallX, e.sea_y[i], kAreaLeft, e.sea_y[i]);
    label(file, kSeaLabelX, e.sea_y[i], level_label(soil.passive_layers[i].top_level));
  }
  line(file, kWallX, e.bottom_y, kAreaLeft, e.bottom_y);
  label(file, kSeaLabelX, e.bottom_y, level_label(basic.last_layer_bottom_level));
  for (int i = 0; i < e.sea_rows && i < kLabelledSeaRows; ++i) {
    const bool last = i + 1 >= e.sea_rows;
    const double next_level = last ? basic.last_layer_bottom_level : soil.passive_layers[i + 1].top_level;
    // Drops a layer only when it lies wholly above the sea bed. With the sea bed at -10.00, a
    // layer from -5.00 to -8.00 is dropped, while one from -8.00 to -12.00 keeps its constants
    // although its upper boundary is not drawn.
    if (soil.passive_layers[i].top_level > seabed && next_level >= seabed) continue;
    label_soil_layer(file, dc, Side::Sea, i, (e.sea_y[i] + (last ? e.bottom_y : e.sea_y[i + 1])) / 2.0);
  }
}

// The right end of the R.W.L. label: with the level labels, or, below the
// ground, left of a level label that stands near its line.
int rwl_label_right(const DesignConditions& dc, const ConditionsElements& e) {
  int right = kAreaRight - kLabelInset;
  // A label whose top reaches the ground line or above it keeps the right-hand place, and the
  // level labels are not examined.
  if (e.rwl_y - kTextHeight <= e.ground_y) return right;
  for (const auto& [y, text] : land_level_labels(dc, e)) {
    // Counts labels less than 140 units away, above or below the line. The minimum makes room for
    // the widest of them: beside "+0.50", which starts at 3463, the right end becomes 3388.
    if (std::abs(y - e.rwl_y) < kNearLevels) right = std::min(right, right_aligned_x(kAreaRight, text) - kTextWidth);
  }
  return right;
}

void draw_rwl_mark(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e) {
  line(file, kWallX, e.rwl_y, kAreaRight, e.rwl_y);
  const std::string text = format("R.W.L. %+1.2lf", listing::residual_water_level(dc.project.basic_conditions));
  // Turns the right end into the left end that label expects. The water-level mark then stands one
  // and a half character widths further left.
  const int x = rwl_label_right(dc, e) - (bytes(text) * kTextWidth) / 2;
  label(file, x, e.rwl_y, text);
  report::draw_water_level_mark(file, truncated(x - 1.5 * kTextWidth), e.rwl_y);
}

// H.W.L. and L.W.L. on the sea side.
void draw_sea_water_level(FigureFile& file, int y, const char* format_text, double level) {
  line(file, kWallX, y, kAreaLeft, y);
  // The mark takes the column of the sea-side level labels, x 250, and the text moves 112.5 units
  // right to clear it.
  report::draw_water_level_mark(file, kSeaLabelX, y);
  label(file, kSeaLabelX + 1.5 * kTextWidth, y, format(format_text, level));
}

void draw_hwl_mark(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e) {
  draw_sea_water_level(file, e.hwl_y, "H.W.L. %+1.2lf", dc.project.basic_conditions.design_water_level[0]);
}

void draw_lwl_mark(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e) {
  draw_sea_water_level(file, e.lwl_y, "L.W.L. %+1.2lf", dc.project.basic_conditions.design_water_level[1]);
}

// A level at the wall with its leader and label.
void draw_wall_level(FigureFile& file, int y, int leader_left, const std::string& text) {
  line(file, kWallX, y, leader_left, y);
  // Begins half a character width in from the leader's outer end.
  label(file, leader_left + kByteWidth, y, text);
}

void draw_superstructure_top(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e) {
  draw_wall_level(file, e.cap_top_y, e.cap_leader_x, level_label(dc.project.basic_conditions.superstructure_top_level));
}

void draw_tie_level(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e) {
  draw_wall_level(file, e.tie_y, e.tie_leader_x, format("ﾀｲ材取付高 %+1.2lf", dc.project.basic_conditions.tie_level));
}

std::string surcharge_label(double load, FigureCase figure_case) {
  return format(figure_case == FigureCase::Normal ? "ｗ =%8.3lf kN/m\\U2" : "ｗ'=%8.3lf kN/m\\U2", load);
}

// Returns 1 when both loads are below kNoSurcharge and nothing is drawn, otherwise 0.
// write_conditions_figure does not use the result.
int draw_surcharge_arrows(FigureFile& file, const DesignConditions& dc, const ConditionsElements& e,
                          FigureCase figure_case) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const bool normal = figure_case == FigureCase::Normal;
  const double active = normal ? basic.surcharge_active[0] : basic.surcharge_active[1];
  const double passive = normal ? basic.surcharge_passive[0] : basic.surcharge_passive[1];
  if (active < kNoSurcharge && passive < kNoSurcharge) return 1;
  if (active > 0) {
    const int top = e.ground_y - kArrowHeight;
    // The arrow at the wall is drawn by itself; the loop below starts one pitch to the right of
    // it.
    file.arrow(kWallX, top, kWallX, e.ground_y, 1);
    line(file, kWallX, top, kAreaRight, top, kThinPen);
    // The arrows stop short of the ground's level label.
    const double label_left = right_aligned_x(kAreaRight, ground_text(dc));
    for (int k = 1; k <= (kAreaRight - kWallX) / kArrowPitch; ++k) {
      const int x = kWallX + kArrowPitch * k;
      // With "+2.00" the limit is 3463 - 37.5 = 3425.5, so the arrow at 3350 is the last and 14
      // follow the one at the wall. A longer ground label leaves fewer.
      if (x > label_left - kArrowGap) break;
      file.arrow(x, top, x, e.ground_y, 1);
    }
    label(file, kWallX, top, surcharge_label(active, figure_case));
  }
  if (passive > 0) {
    const double s = slope_radians(dc);
    const double outer_y = seabed_outer_y(dc, e);
    file.arrow(kWallX, e.seabed_y - kArrowHeight, kWallX, e.seabed_y, 1);
    line(file, kWallX, e.seabed_y - kArrowHeight, kAreaLeft, outer_y - kArrowHeight, kThinPen);
    // An upper bound that shrinks as the slope steepens. At 30 degrees it is 16, but the sea bed's
    // label ends the row sooner.
    const int arrows = truncated((kWallX - kAreaLeft) * std::cos(s) / kArrowPitch);
    // The arrows stop short of the sea bed's level label.
    const double label_right = kSeabedLabelX + bytes(seabed_text(dc, figure_case)) * kByteWidth;
    for (int k = 1; k <= arrows; ++k) {
      const double x = kWallX - kArrowPitch * k;
      // Working outward from the wall, x decreases. "D.L. -11.00" ends at 137.5 + 11 * 37.5 = 550,
      // so arrows stop before 587.5 and the thirteenth, at x 650, is the last.
      if (x < label_right + kArrowGap) break;
      // Moves the arrow's tip along the sloping bed. The tail stays 200 units above it, on the
      // load line drawn parallel to the bed.
      const double y = e.seabed_y + kArrowPitch * k * std::tan(s);
      file.arrow(x, y - kArrowHeight, x, y, 1);
    }
    // The label starts at the outer end of the load line and is turned to follow it, with the
    // slope angle cut to whole degrees.
    label(file, kAreaLeft, outer_y - kArrowHeight, surcharge_label(passive, figure_case),
          static_cast<int>(basic.seabed_slope_angle));
  }
  return 0;
}

void widen(double level, double& top, double& bottom) {
  // Two separate tests rather than an else: the first level has to replace both starting values,
  // or a single level would leave one bound unset.
  if (level > top) top = level;
  if (level < bottom) bottom = level;
}

}  // namespace

bool case_considered(const DesignConditions& dc, FigureCase figure_case) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  // Only a flag of exactly 1 counts. write_conditions_figure does not ask, so the choice of cases
  // rests with its caller.
  return (figure_case == FigureCase::Normal ? basic.case_normal : basic.case_seismic) == 1;
}

std::string conditions_figure_name(FigureCase figure_case) {
  // The enum's number becomes part of the file name, SJOKEN0.PZK or SJOKEN1.PZK, so renumbering
  // FigureCase renames the files.
  return format("SJOKEN%d.PZK", static_cast<int>(figure_case));
}

FigureScale scale_conditions_figure(const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::SoilLayers& soil = dc.project.soil_layers;
  // The starting bounds lie far outside real levels and are crossed over, so the first level
  // passed to widen sets both.
  double top = -999999.9;
  double bottom = 999999.9;
  const int land_rows = listing::soil_rows_in_use(soil.active_layers, listing::soil_row_drawn);
  const int sea_rows = listing::soil_rows_in_use(soil.passive_layers, listing::soil_row_drawn);
  for (int i = 0; i < land_rows; ++i) widen(soil.active_layers[i].top_level, top, bottom);
  for (int i = 0; i < sea_rows; ++i) widen(soil.passive_layers[i].top_level, top, bottom);
  for (const double level : {basic.last_layer_bottom_level, listing::residual_water_level(basic),
                             basic.design_water_level[0], basic.superstructure_top_level}) {
    widen(level, top, bottom);
  }
  // Keeps the division below from meeting a zero span when all levels agree. The scale is then
  // 5000 units per metre.
  const double span = top > bottom ? top - bottom : kEqualLevelsSpan;
  FigureScale scale;
  scale.scale = kLevelSpan / span;
  // Raising the centre level moves everything down the page. For levels 3.00 to -27.00 the scale
  // is 166.667 and the centre -12 + 1.2 = -10.8, which puts 3.00 at y 800 and -27.00 at y 5800.
  scale.centre_level = (top + bottom) / 2 + kLevelShift / scale.scale;
  return scale;
}

int level_y(const FigureScale& scale, double level) {
  // The result is not clamped; a level outside those the scale was fitted to lands outside the
  // band.
  return truncated((scale.centre_level - level) * scale.scale + kCentreY);
}

void write_conditions_figure(const DesignConditions& dc, FigureCase figure_case) {
  const auto scale = report::allocate_record<FigureScale>("(ERROR)-印字条件用のメモリーが確保できません.");
  const auto elements =
      report::allocate_record<ConditionsElements>("(ERROR)-印字座標用のメモリーが確保できません.");
  report::figure_setup setup;
  // Fills the page setup, which the figure file takes when it is opened below.
  init_conditions_figure(setup);
  *scale = scale_conditions_figure(dc);
  place_conditions_elements(dc, *scale, *elements, figure_case);
  const ConditionsElements& e = *elements;

  const bool normal = figure_case == FigureCase::Normal;
  // The file is opened only after all coordinates are known, and the calls that follow fix the
  // order of its records.
  FigureFile file(conditions_figure_name(figure_case), 2, normal ? "設計条件図[常時]" : "設計条件図[地震時]",
                  "46 65", setup);
  report::draw_title_box(file, normal ? "（設計条件図）［常　時］" : "（設計条件図）［地震時］",
                         report::TitleStrip::Horizontal);
  // The wall, from the superstructure's top down to the bottom of the last layer, is the first
  // line after the title box.
  report::draw_line_segment(file, {kWallX, kWallX}, {e.cap_top_y, e.bottom_y});
  draw_ground_surface(file, dc, e);
  draw_seabed_line(file, dc, e, figure_case);
  draw_land_layers(file, dc, e);
  draw_sea_layers(file, dc, e, figure_case);
  draw_rwl_mark(file, dc, e);
  draw_hwl_mark(file, dc, e);
  draw_lwl_mark(file, dc, e);
  draw_superstructure_top(file, dc, e);
  draw_tie_level(file, dc, e);
  draw_surcharge_arrows(file, dc, e, figure_case);
  file.close();
}

}  // namespace rqdx1sek
