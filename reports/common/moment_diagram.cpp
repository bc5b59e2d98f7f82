#include "reports/common/moment_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "reports/common/figure_file.h"
#include "reports/common/label_layout.h"
#include "reports/common/number_text.h"

namespace report {

namespace {

constexpr int kLabelSize = 60;
constexpr int kCaptionSize = 120;
constexpr int kTickPen = 2;
constexpr int kLinePen = 3;
constexpr std::string_view kFrontWallMomentUnit = "kN･m/m";

// The moment axis runs from x 250 (+range) through the zero line at 2050 to
// 3850 (-range) at y 850; the curve from y 1000 (first point) to 6000.
constexpr int kMomentLeft = 250;
constexpr int kMomentAxisY = 850;
constexpr int kTickTop = 830;
constexpr int kZeroLineX = 2050;
constexpr int kCurveTop = 1000;
constexpr int kCurveBottom = 6000;

constexpr int kInterpolationPoints = 4;
constexpr double kLevelLabelStep = 0.5;  // m, where the labels have room
constexpr double kChordStep = 0.05;      // m
constexpr double kShortestChord = 0.00001;
constexpr int kLeaderTextGap = 60;       // between the maximum's point and its text
constexpr int kTextLift = 12;            // 60 x 0.2
// The depth axis is 5000 figure units long: more level labels or chords than
// that could not stand apart on it (a table that asks for more spans
// kilometres and is damaged).
constexpr double kMostMarks = 5000.0;
// Two level labels one above the other on their own levels stand apart by a
// text's height and the room kept between texts, and a unit more: the levels
// are written in whole units.
constexpr double kLevelLabelPitch = kLabelSize * (1 + kTextGap) + 1;

// How a table gives the positions of its points.
enum class Positions { Levels, Depths };

// The depth of `position` below the table's first point.
double depth_below_top(const moment_diagram_state& state, Positions kind, double position) {
  return kind == Positions::Levels ? state.top_position - position : position - state.top_position;
}

const char* case_word(int case_index) {
  switch (case_index) {
    case 0: return "[常  時]";
    case 1: return "[地震時]";
    default: return "[けん引時]";
  }
}

int byte_count(const std::string& text) { return static_cast<int>(text.size()); }

void draw_moment_frame(FigureFile& figure, int case_index) {
  figure.frame_outline(100, 300, 4000, 6200, kLinePen);
  figure.frame_line(100, 500, 4000, 500, kLinePen);
  figure.text(200, 460, kCaptionSize, kCaptionSize, 0, kTickPen,
              std::string("(モーメント図) ") + case_word(case_index));
  figure.line(kMomentLeft, kMomentAxisY, 3850, kMomentAxisY, 0, kLinePen);
  // The zero line is the level axis: no text and no underline crosses it.
  figure.frame_line(kZeroLineX, kCurveTop, kZeroLineX, kCurveBottom, kLinePen);
}

// `origin` moved by `units`, cut to whole figure units; added as doubles so
// that no sum overflows (the figure's writer holds it within the range of int).
double shifted(int origin, double units) { return origin + static_cast<double>(figure_coordinate(units)); }

// A point of the curve: the moment and the depth below the table's first point.
struct CurvePoint {
  double x, y;
};

// One chord of the curve, in figure units.
struct Chord {
  CurvePoint from, to;
};
using Curve = std::vector<Chord>;
CurvePoint place(const moment_diagram_state& state, double moment, double depth) {
  return {shifted(kMomentLeft, (state.moment_range - moment) * state.moment_scale),
          shifted(kCurveTop, depth * state.depth_scale)};
}

// How far the curve keeps from a level label's text where the label has to
// slide aside for it.
constexpr double kCurveClearance = kLabelSize / 5.0;

double upper_end(const Chord& chord) { return std::min(chord.from.y, chord.to.y); }
double lower_end(const Chord& chord) { return std::max(chord.from.y, chord.to.y); }

// The chords of the curve in the order of their upper ends, so that a level
// label looks at the few that pass it: none reaches more than `tallest`
// below its upper end.
struct ChordsByHeight {
  explicit ChordsByHeight(const Curve& curve) : chords(curve) {
    std::sort(chords.begin(), chords.end(), [](const Chord& a, const Chord& b) { return upper_end(a) < upper_end(b); });
    for (const Chord& chord : chords) tallest = std::max(tallest, lower_end(chord) - upper_end(chord));
  }
  Curve chords;
  double tallest = 0;
};

// The parts of the level line at `y` (x from, x to) that a text standing on
// it cannot take: where the curve runs within the text's height.
std::vector<std::pair<double, double>> curve_across_label_height(const ChordsByHeight& curve, double y) {
  const double top = y - kLabelSize - kCurveClearance;
  const double bottom = y + kCurveClearance;
  std::vector<std::pair<double, double>> taken;
  const auto first = std::lower_bound(curve.chords.begin(), curve.chords.end(), top - curve.tallest,
                                      [](const Chord& chord, double at) { return upper_end(chord) < at; });
  for (auto chord = first; chord != curve.chords.end() && upper_end(*chord) <= bottom; ++chord) {
    if (lower_end(*chord) < top) continue;
    // The chord cut to the band of the text's height.
    const auto x_at = [&](double at_y) {
      if (chord->to.y == chord->from.y) return chord->from.x;
      const double t = std::clamp((at_y - chord->from.y) / (chord->to.y - chord->from.y), 0.0, 1.0);
      return chord->from.x + t * (chord->to.x - chord->from.x);
    };
    const double x1 = x_at(std::max(upper_end(*chord), top)), x2 = x_at(std::min(lower_end(*chord), bottom));
    taken.push_back({std::min(x1, x2) - kCurveClearance, std::max(x1, x2) + kCurveClearance});
  }
  return taken;
}

// How far a level text from `left` to `right` slides left along its level
// until the curve keeps clear of it: 0 where it is clear already, and 0 where
// no place up to the moment axis is (the figure's layout moves it then).
double slide_clear_of_curve(const ChordsByHeight& curve, double y, double left, double right) {
  const std::vector<std::pair<double, double>> taken = curve_across_label_height(curve, y);
  double slide = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& [from, to] : taken) {
      if (from < right - slide && to > left - slide) {
        slide = std::ceil(right - from);
        moved = true;
      }
    }
    if (left - slide < kMomentLeft) return 0;
  }
  return slide;
}

// The label of a level: the text left of the zero line on an underline that
// reaches half a character beyond it either side, its right end the tick of
// the level. Where the curve runs through the text, the text slides left
// along its level, and the tick runs on to it, so that it names its level
// alone. A label that the layout has to move takes its underline along, and
// a leader from the tick's end joins it there, beside the text.
void draw_level_label(FigureFile& figure, double level, double depth, const moment_diagram_state& state,
                      const ChordsByHeight& curve) {
  const std::string label = format_number("%1.3f", level);
  const int n = byte_count(label);
  const double y = shifted(kCurveTop, depth * state.depth_scale);
  const double tick_end = kZeroLineX - kLabelSize / 2;
  const double text_left = kZeroLineX - (n * kLabelSize) / 2 - kLabelSize;
  const double text_right = kZeroLineX - kLabelSize;
  const double slide = slide_clear_of_curve(curve, y, text_left, text_right);
  const double underline_right = tick_end - slide;
  figure.begin_label({tick_end, y}, Slide::Along);
  figure.text(text_left - slide, y, kLabelSize, kLabelSize, 0, kTickPen, label);
  figure.line(text_left - slide - kLabelSize / 2, y, underline_right, y, 0, kTickPen);
  figure.leader(tick_end, y, underline_right, y, 0, kTickPen);
  figure.end_label();
}

// The levels are labelled every 0.5 m where the labels stand apart on their
// own levels. On a wall or pile too long for that, they take the finest
// coarser step of the moment axis's series (1, 2, 2.5 or 5 times a power of
// ten) that leaves them apart: crowded labels could only be read pushed
// aside from the levels they name.
double level_label_step(const moment_diagram_state& state) {
  return series_step_at_least(std::max(kLevelLabelStep, kLevelLabelPitch / state.depth_scale));
}

void draw_moment_axes(FigureFile& figure, const formats::MomentTable& table, const moment_diagram_state& state,
                      Positions kind, const Curve& curve) {
  for (int i = 0; i <= 2 * state.step_count; ++i) {
    const double value = state.moment_range - i * state.moment_step;
    const double x = shifted(kMomentLeft, (state.moment_range - value) * state.moment_scale);
    figure.line(x, kMomentAxisY, x, kTickTop, 0, kTickPen);
    const std::string label = format_number("%1.2f", value);
    figure.text(x - byte_count(label) * kLabelSize / 4, kMomentAxisY - 20 - kTextLift, kLabelSize, kLabelSize, 0,
                kTickPen, label);
  }
  const ChordsByHeight chords(curve);
  const double span = std::fabs(state.top_position - state.bottom_position);
  const double step = level_label_step(state);
  const bool labels_fit = span / step <= kMostMarks;
  for (int i = 0; labels_fit && i * step < span; ++i) {
    const double depth = i * step;
    const double label = kind == Positions::Levels ? state.top_position - depth : state.top_position + depth;
    draw_level_label(figure, label, depth, state, chords);
  }
  draw_level_label(figure, table.position[table.point_count - 1], span, state, chords);
}

// The points of one stretch of the curve: positions (levels or depths) and
// moments, top down.
struct Stretch {
  std::vector<double> level;
  std::vector<double> moment;
  Positions kind = Positions::Levels;
};

// Four points of the stretch recomputed from the loads, evenly spaced below
// its first point down to its last.
Stretch recompute(const formats::MomentTable& table, int first, int last, const moment_diagram_loads& loads) {
  Stretch stretch{{table.position[first]}, {table.moment[first]}, Positions::Levels};
  const double step = std::fabs(table.position[first] - table.position[last]) / 4.0;
  double depth = loads.reference_level - table.position[first];
  int strip_count = loads.strip_count;
  const engine::IntegrationOptions options{engine::IntegrationMode::WithOtherForces, false, std::nullopt};
  for (int b = 1; b <= 4; ++b) {
    depth += step;
    const engine::IntegrationResult result = engine::integrate_load_to_depth(
        options, strip_count, loads.columns, loads.tie_reaction, loads.origin_offset, depth);
    stretch.level.push_back(loads.reference_level - depth);
    stretch.moment.push_back(result.moment);
  }
  return stretch;
}

Stretch copy_rows(const formats::MomentTable& table, int first, int last, Positions kind) {
  Stretch stretch;
  stretch.kind = kind;
  for (int k = first; k <= last; ++k) {
    stretch.level.push_back(table.position[k]);
    stretch.moment.push_back(table.moment[k]);
  }
  return stretch;
}

// The chords of interval p of the stretch, 0.05 m each, the last one shorter.
void add_interval(Curve& curve, const Stretch& stretch, std::size_t p, const moment_diagram_state& state) {
  const std::size_t intervals = stretch.level.size() - 1;
  const double span = std::fabs(stretch.level[p] - stretch.level[p + 1]);
  // An interval too long for chords of 0.05 m on the figure is one chord.
  const bool chords_fit = span / kChordStep <= kMostMarks;
  int chords = chords_fit ? static_cast<int>(std::floor(span / kChordStep)) : 0;
  const double rest = span - kChordStep * chords;
  const bool short_last = rest > kShortestChord;
  if (short_last) ++chords;

  const std::size_t base = p == 0 ? std::size_t{0} : (p + 1 >= intervals ? p - 2 : p - 1);
  double depths[4], moments[4];
  for (std::size_t u = 0; u < 4; ++u) {
    depths[u] = depth_below_top(state, stretch.kind, stretch.level[base + u]);
    moments[u] = stretch.moment[base + u];
  }
  const double start = depth_below_top(state, stretch.kind, stretch.level[p]);
  CurvePoint from = place(state, stretch.moment[p], start);
  for (int c = 1; c <= chords; ++c) {
    const double t = (c == chords && short_last) ? start + kChordStep * (c - 1) + rest : start + kChordStep * c;
    const CurvePoint to = place(state, interpolate_lagrange4(depths, moments, t), t);
    curve.push_back({from, to});
    from = to;
  }
}

void add_stretch(Curve& curve, const Stretch& stretch, const moment_diagram_state& state) {
  for (std::size_t p = 0; p + 1 < stretch.level.size(); ++p) add_interval(curve, stretch, p, state);
}

// The front wall's moments are per metre of wall; the anchor pile's carry
// the unit of its own chapter (per metre of wall or per tie).
void draw_max_moment(FigureFile& figure, const formats::MomentTable& table, const moment_diagram_state& state, Positions kind,
                     std::string_view unit) {
  const double moment = table.moment[table.max_row];
  const CurvePoint at = place(state, moment, depth_below_top(state, kind, table.position[table.max_row]));
  const bool left = moment < 0;
  const std::string label = format_number("Mmax=%10.3f", moment) + "(" + std::string(unit) + ")";
  // The text stands a character from the point, on the side of the zero
  // line, clear of the curve that turns back there; the leader runs under the
  // whole text and half a character beyond it. A single-byte character is
  // half the label size wide.
  const int text_width = static_cast<int>(label.size()) * kLabelSize / 2;
  const int leader_length = kLeaderTextGap + text_width + kLabelSize / 2;
  figure.begin_label({at.x, at.y});
  figure.leader(at.x, at.y, left ? at.x - leader_length : at.x + leader_length, at.y, 0, kTickPen);
  figure.text(left ? at.x - kLeaderTextGap - text_width : at.x + kLeaderTextGap, at.y - kTextLift, kLabelSize,
              kLabelSize, 0, kTickPen, label);
  figure.end_label();
}

// The curve of the front wall, interpolated separately between the
// boundaries.
Curve moment_curve(const formats::MomentTable& table, std::span<const double> boundaries,
                   const moment_diagram_loads& loads, const moment_diagram_state& state) {
  Curve curve;
  int first = 0;
  for (std::size_t i = 0; i <= boundaries.size(); ++i) {
    int end = table.point_count;
    if (i < boundaries.size()) {
      end = first;
      while (end < table.point_count && table.position[end] >= boundaries[i]) ++end;
    }
    const int rows = end - first;
    if (rows < 2) continue;  // no interval of the table in this stretch
    const int last = end - 1;
    add_stretch(curve,
                rows >= 4 ? copy_rows(table, first, last, Positions::Levels) : recompute(table, first, last, loads),
                state);
    first = last;
  }
  return curve;
}

// The curve through the table's own points, positions being depths.
Curve moment_curve_points(const formats::MomentTable& table, const moment_diagram_state& state) {
  Curve curve;
  add_stretch(curve, copy_rows(table, 0, table.point_count - 1, Positions::Depths), state);
  return curve;
}

void draw_curve(FigureFile& figure, const Curve& curve) {
  figure.legend("ﾓｰﾒﾝﾄ Ｍ");
  for (const Chord& chord : curve) figure.line(chord.from.x, chord.from.y, chord.to.x, chord.to.y, 0, kLinePen);
}

// A table without two points at different positions has no scale.
bool drawable(const formats::MomentTable& table) {
  return table.point_count >= 2 && table.position[0] != table.position[table.point_count - 1];
}

std::string figure_name(const char* name_format, int case_index) {
  char text[16];
  std::snprintf(text, sizeof text, name_format, case_index);
  return text;
}

moment_diagram_state scaled(const formats::MomentTable& table) {
  moment_diagram_state state{};
  state.label_size = kLabelSize;
  scale_moment_diagram(table, state);
  return state;
}

}  // namespace

double interpolate_lagrange4(const double (&x)[4], const double (&y)[4], double t) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    double term = y[i];
    for (int j = 0; j < 4; ++j) {
      if (j != i) term *= (t - x[j]) / (x[i] - x[j]);
    }
    sum += term;
  }
  return sum;
}

void write_moment_diagram(ChapterFile& chapter, int case_index, const formats::MomentTable& table,
                          std::span<const double> boundaries, const moment_diagram_loads& loads) {
  const std::string name = figure_name("ZM_ZMT%02d.PZK", case_index);
  chapter.place_figure(Placement::Code1, name);

  figure_setup setup;
  FigureFile figure(name, 4, "モーメント図", "46  64", setup);
  draw_moment_frame(figure, case_index);
  // A table without two points at different levels has no scale: the frame
  // stands alone.
  if (drawable(table)) {
    const moment_diagram_state state = scaled(table);
    // The level labels keep clear of the curve: it is worked out first.
    const Curve curve = moment_curve(table, boundaries, loads, state);
    draw_moment_axes(figure, table, state, Positions::Levels, curve);
    draw_curve(figure, curve);
    draw_max_moment(figure, table, state, Positions::Levels, kFrontWallMomentUnit);
  }
  figure.close();
}

void write_moment_diagram_chang(ChapterFile& chapter, int case_index, const formats::MomentTable& table,
                                std::string_view moment_unit) {
  const std::string name = figure_name("ZM_CMT%02d.PZK", case_index);
  chapter.place_figure(Placement::Code1, name);

  figure_setup setup;
  FigureFile figure(name, 4, "モーメント図", "46  64", setup);
  draw_moment_frame(figure, case_index);
  if (drawable(table)) {
    const moment_diagram_state state = scaled(table);
    // The curve interpolates through four points at a time.
    const bool has_curve = table.point_count >= kInterpolationPoints;
    const Curve curve = has_curve ? moment_curve_points(table, state) : Curve{};
    draw_moment_axes(figure, table, state, Positions::Depths, curve);
    if (has_curve) {
      draw_curve(figure, curve);
      draw_max_moment(figure, table, state, Positions::Depths, moment_unit);
    }
  }
  figure.close();
}

}  // namespace report
