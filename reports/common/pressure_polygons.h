#pragma once
// The earth-pressure diagram's drawers: the active and passive pressure
// polygons beside the wall axis, the value labels at their corners, the level
// labels along the depth axis and the residual water polygon. They draw from
// integer figure points that the figure writer computed beforehand.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "formats/result_sections.h"
#include "reports/common/figure_primitives.h"

namespace report {

inline constexpr int kMaxFigureLayers = 50;
inline constexpr int kWaterPoints = 6;

// Integer figure coordinates of one diagram; pairs are (top, bottom) of a layer.
struct load_figure_points {
  int axis_x[2], axis_y[2];  // the wall axis at the top and the bottom
  int active_x[kMaxFigureLayers][2], active_y[kMaxFigureLayers][2];
  int passive_x[kMaxFigureLayers][2], passive_y[kMaxFigureLayers][2];
  int load_x[kMaxFigureLayers][2], load_y[kMaxFigureLayers][2];  // a reference polygon of the dashed mode
  int water_x[kWaterPoints], water_y[kWaterPoints];             // P0 .. P5
};

// The scale of one diagram.
struct figure_scale {
  double value_mid;
  double level_mid;
  double level_scale;  // figure units per metre
  double value_scale;  // figure units per kN/m2
};

// Mode 1 draws solid lines; any other mode dashed ones, and only the edges
// that differ from the reference polygon.
inline constexpr int kSolidMode = 1;

// The active polygon of layers first to end - 1, captioned "（主働土圧図）"
// in mode 1, "（主働土圧＋残留水圧図）" otherwise.
void draw_active_pressure_polygon_plain(FigureFile& file, int first, int end, const load_figure_points& points,
                                        int mode);
// The same polygon of the embedment load diagrams, whose caption in the
// dashed mode names the dynamic water pressure when it acts.
void draw_active_pressure_polygon(FigureFile& file, int first, int end, const load_figure_points& points, int mode,
                                  int dynamic_water_flag);
// The passive polygon, captioned "（受働土圧図）".
void draw_passive_pressure_polygon(FigureFile& file, int first, int end, const load_figure_points& points, int mode);

// Labels of the pressures at the polygon corners: one per layer boundary,
// two lines where the values above and below it differ.
void label_active_pressures(FigureFile& file, int first, int end, const formats::EarthPressureBlock& block,
                            const load_figure_points& points, int mode);
void label_passive_pressures(FigureFile& file, int first, int end, const formats::EarthPressureBlock& block,
                             const load_figure_points& points, int mode);
// A part of a diagram that other texts hold: the rectangle of those texts and
// the leaders that run to them.
struct HeldArea {
  FrameRect texts;
  std::vector<std::array<FigurePoint, 2>> leaders;
};

// True when the box of a text at angle 0 overlaps the rectangle.
bool box_meets_rect(const TextBox& box, const FrameRect& r);

// True when a text of the box (at angle 0) would stand among the texts of
// the area or come within `room` of one of its leaders.
bool meets_held_area(const TextBox& box, const HeldArea& held, double room);

// The same labels of any (top, bottom) values per layer or strip. A passive
// label whose place would meet `taken` (its texts, or one of its leaders)
// stands beyond its texts along its level, its underline running out to it
// from the corner it names.
void label_active_values(FigureFile& file, int first, int end, std::span<const double> top,
                         std::span<const double> bottom, const load_figure_points& points, int mode);
void label_passive_values(FigureFile& file, int first, int end, std::span<const double> top,
                          std::span<const double> bottom, const load_figure_points& points, int mode,
                          const std::optional<HeldArea>& taken = std::nullopt);

// A level pair (top, bottom) of the level labels.
struct LevelPair {
  double top, bottom;
};

// Where the level labels stand: the level at the centre of the diagram, the
// scale and the figure y of that centre.
struct LevelAxis {
  double level_mid;
  double level_scale;
  double centre_y;
};

// The levels of both sides merged from the top down, the low water level
// inserted where it lies strictly between two of them, each labelled at the
// left edge of the diagram. A side may end higher than the other: the rest
// of the longer side is listed as it stands.
void draw_pressure_level_labels(FigureFile& file, int active_first, int passive_first,
                                const std::vector<LevelPair>& active_levels,
                                const std::vector<LevelPair>& passive_levels, double low_water_level,
                                const LevelAxis& axis);

// The merged list of draw_pressure_level_labels, for its tests.
std::vector<double> merged_levels(int active_first, int passive_first, const std::vector<LevelPair>& active_levels,
                                  const std::vector<LevelPair>& passive_levels, double low_water_level);

// The residual water polygon through P0 .. P5 and its labels.
struct WaterLevels {
  double superstructure_top_level;
  double residual_water_level;
  double low_water_level;
  double residual_water_pressure;
  double top_water_pressure;  // at the top of the superstructure-top layer
};
void draw_residual_water_polygon(FigureFile& file, const WaterLevels& levels, const load_figure_points& points);
void label_residual_water(FigureFile& file, const WaterLevels& levels, const load_figure_points& points);

}  // namespace report
