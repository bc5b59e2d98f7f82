// DOATU_Z<case>.PZK: the earth-pressure and residual-water diagram of a case,
// laid on its side on the page.
#include <cmath>
#include <cstdio>

#include "engines/common/shell.h"
#include "reports/common/pressure_polygons.h"
#include "reports/common/zero_fill.h"
#include "reports/presrep/presrep.h"

namespace presrep {

namespace {

using report::figure_scale;
using report::FigurePoint;
using report::load_figure_points;

constexpr double kPageHeight = 5900.0;
constexpr double kFigureAngle = 90.0;
// Start values for the range search: the high mark begins far below and the low mark far above
// ordinary pressures, so the first value taken replaces both.
constexpr double kEmptyMax = -999999.9;
constexpr double kEmptyMin = 999999.9;
constexpr double kZeroRange = 0.0001;
constexpr double kViewGap = 630.0;        // from the area's left edge to the earth view
constexpr double kWaterViewGap = 660.0;   // between the earth view and the water view

// A data centre and the figure point it is drawn at.
struct View {
  FigurePoint centre;
  FigurePoint drawing;
};

struct DiagramViews {
  View earth;
  View water;
  double bottom_level;
};

// Sets up a page turned by 90 degrees, so the x range is measured along the frame's long side: x
// runs from 100 to 5900 - 2320 = 3580 and y from 600 to 3900 - 400 = 3500. Scaling therefore works
// with 3480 by 2900 units. The cosine and sine of angle 0 keep the data unrotated inside that
// area.
void init_pressure_figure(report::figure_setup& f) {
  f.frame_x1 = 0;
  f.strip_x = 300;
  f.frame_x2 = 3900;
  f.frame_y1 = 5900;
  f.frame_y2 = 0;
  f.area_x1 = f.frame_x1 + 100;
  f.area_x2 = f.frame_y1 - 2320;
  f.area_y1 = f.frame_y2 + 600;
  f.area_y2 = f.frame_x2 - 400;
  f.axis_cos = std::cos(0.0);
  f.axis_sin = std::sin(0.0);
  f.text_width = 60;
  f.text_height = 60;
  f.page_offset_x = 0.0;
  f.page_offset_y = kPageHeight;
  report::set_figure_angle(f, kFigureAngle);
}

// Relies on the layers running downwards, so that the last one holds the lowest level. For a side
// without layers the caller passes the superstructure top, which leaves the other side to decide
// the bottom.
double last_bottom(const formats::EarthPressureBlock& b, double otherwise) {
  return b.layer_count > 0 ? b.level_bottom[b.layer_count - 1] : otherwise;
}

// Works out both scales and places the earth and water views side by side. Two value ranges are
// kept: max and min include the active water pressure and set the value scale, while pmax and pmin
// hold earth pressure alone and centre the earth view. Passive pressures enter negated, which puts
// them across the zero line from positive active ones.
DiagramViews scale_pressure_figure(const PresrepRun& run, const formats::EarthPressureBlock& active,
                                   const formats::EarthPressureBlock& passive, figure_scale& scale) {
  const report::figure_setup& f = run.figure;
  const double top = run.header.superstructure_top_level;
  const double bottom = std::min(last_bottom(active, top), last_bottom(passive, top));
  double max = kEmptyMax, min = kEmptyMin, pmax = kEmptyMax, pmin = kEmptyMin;
  auto take = [](double value, double& high, double& low) {
    high = std::max(high, value);
    low = std::min(low, value);
  };
  for (int i = passive.ground_top_layer; i < passive.layer_count; ++i) {
    for (double value : {-passive.pressure_top[i], -passive.pressure_bottom[i]}) {
      take(value, max, min);
      take(value, pmax, pmin);
    }
  }
  for (int i = active.ground_top_layer; i < active.layer_count; ++i) {
    take(active.pressure_top[i] + active.water_pressure_top[i], max, min);
    take(active.pressure_bottom[i] + active.water_pressure_bottom[i], max, min);
    take(active.pressure_top[i], pmax, pmin);
    take(active.pressure_bottom[i], pmax, pmin);
  }
  // Both ranges are divisors below, so a range near zero ends the run first. If neither side has
  // layers, bottom equals top and the level check catches it.
  if (std::fabs(max - min) < kZeroRange)
    platform::fatal_error("(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.");
  if (std::fabs(top - bottom) < kZeroRange)
    platform::fatal_error("(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました.");
  scale.value_scale = (f.area_x2 - f.area_x1) / std::fabs(max - min);
  scale.level_scale = (f.area_y2 - f.area_y1) / std::fabs(top - bottom);

  // The widths t of the earth view and u of the water view add up to the full 3480. With active
  // sums up to 50.1, passive pressures up to 200 and w = 10.1, the range is 250.1 and the scale
  // about 13.91, giving t = 3339.5 and u = 140.5. The views are then centred at x = 2399.7 and
  // 4799.7.
  const double w = run.header.residual_water_pressure;
  const double t = (std::fabs(max - min) - w) * scale.value_scale;
  const double u = w * scale.value_scale;
  const double centre_y = f.area_y1 + (f.area_y2 - f.area_y1) / 2.0;
  const double mid_level = (top + bottom) / 2.0;
  DiagramViews views;
  views.earth = {{(pmax + pmin) / 2.0, mid_level}, {f.area_x1 + kViewGap + t / 2.0, centre_y}};
  views.water = {{w / 2.0, mid_level}, {f.area_x1 + kViewGap + t + kWaterViewGap + u / 2.0, centre_y}};
  views.bottom_level = bottom;
  return views;
}

// The figure point of (value, level) in a view, truncated.
void to_figure(const report::figure_setup& f, const figure_scale& scale, const View& view, double value,
               double level, int& x, int& y) {
  // Level and centre level are negated together, which reverses the level axis and still puts the
  // view's centre on its drawing point.
  const FigurePoint p = report::transform_point_xy({value, -level}, {view.centre.x, -view.centre.y}, f.axis_cos,
                                                   f.axis_sin, scale.value_scale, scale.level_scale, view.drawing);
  x = report::figure_coordinate(p.x);
  y = report::figure_coordinate(p.y);
}

// Fills the layer points by layer index from ground_top_layer on; the drawing calls are given the
// same start index, so both have to change together.
void pressures_to_figure(const PresrepRun& run, const formats::EarthPressureBlock& active,
                         const formats::EarthPressureBlock& passive, const figure_scale& scale,
                         const DiagramViews& views, load_figure_points& points) {
  const report::figure_setup& f = run.figure;
  const auto& h = run.header;
  auto earth = [&](double value, double level, int& x, int& y) { to_figure(f, scale, views.earth, value, level, x, y); };
  earth(0, h.superstructure_top_level, points.axis_x[0], points.axis_y[0]);
  earth(0, views.bottom_level, points.axis_x[1], points.axis_y[1]);
  for (int i = active.ground_top_layer; i < active.layer_count; ++i) {
    // Where the strength changes sign, the outline starts on the zero line at that level. A layer
    // from -2 to -6 with the change at -3 runs from (0, -3) to its bottom pressure at -6, and the
    // part above is left out.
    if (active.sign_change_flag[i] == 1) {
      earth(0, active.sign_change_level[i], points.active_x[i][0], points.active_y[i][0]);
    } else {
      earth(active.pressure_top[i], active.level_top[i], points.active_x[i][0], points.active_y[i][0]);
    }
    earth(active.pressure_bottom[i], active.level_bottom[i], points.active_x[i][1], points.active_y[i][1]);
  }
  for (int i = passive.ground_top_layer; i < passive.layer_count; ++i) {
    earth(-passive.pressure_top[i], passive.level_top[i], points.passive_x[i][0], points.passive_y[i][0]);
    earth(-passive.pressure_bottom[i], passive.level_bottom[i], points.passive_x[i][1], points.passive_y[i][1]);
  }
  auto water = [&](int k, double value, double level) {
    to_figure(f, scale, views.water, value, level, points.water_x[k], points.water_y[k]);
  };
  const int s = active.superstructure_top_layer;
  const double w = h.residual_water_pressure;
  // Even points lie on the zero line and odd ones on the pressure side. With the residual level at
  // 1.0 and low water at 0.0, pressure grows from 0 to w between them and stays w down to the
  // bottom. A residual level above the superstructure top makes the outline begin at that top,
  // with the pressure already reached there.
  if (h.residual_water_level <= h.superstructure_top_level) {
    water(0, 0, h.residual_water_level);
    water(1, 0, h.residual_water_level);
  } else {
    water(0, 0, active.level_top[s]);
    water(1, active.water_pressure_top[s], active.level_top[s]);
  }
  water(2, 0, h.low_water_level);
  water(3, w, h.low_water_level);
  water(4, 0, views.bottom_level);
  water(5, w, views.bottom_level);
}

// The level pairs of the active side: a layer whose strength changes sign
// gives two pairs split at that level.
std::vector<report::LevelPair> active_level_pairs(const formats::EarthPressureBlock& b) {
  // Starts at layer 0, not at ground_top_layer, so the label list includes layers that the
  // polygons skip.
  std::vector<report::LevelPair> pairs;
  for (int i = 0; i < b.layer_count; ++i) {
    if (b.sign_change_flag[i] == 1) {
      pairs.push_back({b.level_top[i], b.sign_change_level[i]});
      pairs.push_back({b.sign_change_level[i], b.level_bottom[i]});
    } else {
      pairs.push_back({b.level_top[i], b.level_bottom[i]});
    }
  }
  return pairs;
}

std::vector<report::LevelPair> level_pairs(const formats::EarthPressureBlock& b) {
  std::vector<report::LevelPair> pairs;
  for (int i = 0; i < b.layer_count; ++i) pairs.push_back({b.level_top[i], b.level_bottom[i]});
  return pairs;
}

}  // namespace

void write_pressure_diagram(report::ChapterFile& file, PresrepRun& run, int case_index,
                            const formats::EarthPressureBlock& active, const formats::EarthPressureBlock& passive) {
  const auto scale = report::allocate_record<figure_scale>("(ERROR)-印字条件用のメモリーが確保できません.");
  const auto points = report::allocate_record<load_figure_points>("(ERROR)-印字座標用のメモリーが確保できません.");
  // Filled first because the scaling, the point conversion and the figure file all take their
  // settings from run.figure.
  init_pressure_figure(run.figure);
  const DiagramViews views = scale_pressure_figure(run, active, passive, *scale);
  pressures_to_figure(run, active, passive, *scale, views, *points);

  const bool seismic = case_index != 0;
  char name[16];
  std::snprintf(name, sizeof name, "DOATU_Z%1d.PZK", case_index);
  report::FigureFile figure(name, 2, seismic ? "土圧・残留水圧図[地震時]" : "土圧・残留水圧図[常  時]", "46 65",
                            run.figure);
  report::draw_title_box(figure, seismic ? "（土圧・残留水圧図）［地震時］" : "（土圧・残留水圧図）［常　時］",
                         report::TitleStrip::Vertical);
  report::draw_line_segment(figure, {points->axis_x[0], points->axis_x[1]}, {points->axis_y[0], points->axis_y[1]});
  report::draw_active_pressure_polygon_plain(figure, active.ground_top_layer, active.layer_count, *points,
                                             report::kSolidMode);
  report::draw_passive_pressure_polygon(figure, passive.ground_top_layer, passive.layer_count, *points,
                                        report::kSolidMode);
  report::label_active_pressures(figure, active.ground_top_layer, active.layer_count, active, *points,
                                 report::kSolidMode);
  report::label_passive_pressures(figure, passive.ground_top_layer, passive.layer_count, passive, *points,
                                  report::kSolidMode);
  const auto& h = run.header;
  if (h.residual_water_pressure > 0.0) {
    const report::WaterLevels levels{h.superstructure_top_level, h.residual_water_level, h.low_water_level,
                                     h.residual_water_pressure,
                                     active.water_pressure_top[active.superstructure_top_layer]};
    report::draw_residual_water_polygon(figure, levels, *points);
    report::label_residual_water(figure, levels, *points);
  }
  // Both views share the middle level, level scale and centre_y, so label positions worked out
  // from the water view fit the earth view as well.
  report::draw_pressure_level_labels(figure, active.superstructure_top_layer, passive.superstructure_top_layer,
                                     active_level_pairs(active), level_pairs(passive), h.low_water_level,
                                     {views.water.centre.y, scale->level_scale, views.water.drawing.y});
  figure.close();
  // Only the figure's name goes into the chapter, for example DOATU_Z0.PZK in the ordinary case,
  // so the chapter must still be open here.
  file.place_figure(report::Placement::Code1, name);
}

}  // namespace presrep
