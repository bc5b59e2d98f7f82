#include "reports/ancrep/pile_charts.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace ancrep {

namespace {

using report::FigureFile;

// The plot area in figure units, y downward.
constexpr double kLeft = 500;
constexpr double kBottom = 2700;
constexpr double kTop = 200;
constexpr int kTextSize = 60;
constexpr int kCaptionSize = 70;
constexpr int kCaptionY = 2870;
constexpr double kEdgeTolerance = 0.0001;
constexpr int kFramePen = 3;
constexpr int kGridPen = 2;
constexpr int kTextPen = 2;
constexpr int kSolid = 0;
constexpr int kDashed = 2;
constexpr int kVertical = 90;

// A run of grid values: `count` values, each the previous one plus `step`.
struct grid_stretch {
  int count;
  double step;
};

// A labelled grid line: its place in the sequence and the label's format.
struct grid_label {
  int index;
  const char* format;
};

enum class YLabels {
  Power,        // a power of ten, counted two bytes narrower
  PowerFull,    // a power of ten, counted at its full length
  TenThousands  // the value in units of 10^4
};

struct standard_line {
  double x1, y1, x2, y2;
  int style;
};

struct chart_caption {
  double x, y;
  int angle;
  const char* text;
};

struct chart_spec {
  double x_min, x_max, y_min, y_max;
  double right;
  double x_first;
  std::vector<grid_stretch> x_grid;
  std::vector<grid_label> x_labels;
  double y_first;
  std::vector<grid_stretch> y_grid;
  std::vector<grid_label> y_labels;
  YLabels y_label_kind;
  bool x_caption_overbar;
  double x_caption_shift;  // from the middle of the plot
  chart_caption y_caption;
  std::vector<chart_caption> more_captions;
  std::vector<standard_line> lines;
  const char* mark_format;
};

// The mapping of (log10 X, log10 Y) onto the plot.
struct chart_scale {
  double log_x_min, log_y_min, scale_y, scale_x;
};

chart_scale scale_of(const chart_spec& c) {
  const double log_x_min = std::log10(c.x_min);
  const double log_y_min = std::log10(c.y_min);
  return {log_x_min, log_y_min, (kTop - kBottom) / (std::log10(c.y_max) - log_y_min),
          (c.right - kLeft) / (std::log10(c.x_max) - log_x_min)};
}

double x_of(const chart_scale& s, double x) { return (std::log10(x) - s.log_x_min) * s.scale_x + kLeft; }
double y_of(const chart_scale& s, double y) { return (std::log10(y) - s.log_y_min) * s.scale_y + kBottom; }

// The grid values: each the previous one plus the step of the stretch the
// previous one belongs to, so they carry the rounding of that addition.
std::vector<double> grid_values(double first, const std::vector<grid_stretch>& stretches) {
  std::vector<double> values;
  double value = first;
  for (const grid_stretch& stretch : stretches) {
    for (int k = 0; k < stretch.count; ++k) {
      values.push_back(value);
      value += stretch.step;
    }
  }
  return values;
}

std::string printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string printed(const char* format, double a, double b) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

const char* label_format(const std::vector<grid_label>& labels, int index) {
  for (const grid_label& label : labels) {
    if (label.index == index) return label.format;
  }
  return nullptr;
}

bool at_edge(double value, double low, double high) {
  return std::fabs(value - low) < kEdgeTolerance || std::fabs(value - high) < kEdgeTolerance;
}

// The grid lines at the ends of a range frame the chart: no text crosses
// them. The others give way where a text stands on them.
void draw_grid_line(FigureFile& figure, report::FigurePoint from, report::FigurePoint to, bool edge) {
  if (edge) {
    figure.frame_line(from.x, from.y, to.x, to.y, kFramePen);
  } else {
    figure.grid_line(from.x, from.y, to.x, to.y, kSolid, kGridPen);
  }
}

void draw_vertical_grid(FigureFile& figure, const chart_spec& c, const chart_scale& s) {
  const std::vector<double> values = grid_values(c.x_first, c.x_grid);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const double x = x_of(s, values[i]);
    draw_grid_line(figure, {x, y_of(s, c.y_min)}, {x, y_of(s, c.y_max)}, at_edge(values[i], c.x_min, c.x_max));
    const char* format = label_format(c.x_labels, i);
    if (format == nullptr) continue;
    const std::string label = printed(format, values[i]);
    const double n = static_cast<double>(label.size());
    figure.text(x - n * kTextSize / 4, y_of(s, c.y_min) + kTextSize + kTextSize / 4.0, kTextSize, kTextSize, 0,
                kTextPen, label);
  }
}

// The label of a horizontal grid line and the width it counts as.
std::string y_label(const chart_spec& c, const char* format, double value, int& width) {
  if (c.y_label_kind == YLabels::TenThousands) {
    const std::string label = printed(format, value / 10000.0);
    width = static_cast<int>(label.size());
    return label;
  }
  const std::string label = printed(format, std::log10(value));
  width = static_cast<int>(label.size()) - (c.y_label_kind == YLabels::Power ? 2 : 0);
  return label;
}

void draw_horizontal_grid(FigureFile& figure, const chart_spec& c, const chart_scale& s) {
  const std::vector<double> values = grid_values(c.y_first, c.y_grid);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const double y = y_of(s, values[i]);
    draw_grid_line(figure, {x_of(s, c.x_min), y}, {x_of(s, c.x_max), y}, at_edge(values[i], c.y_min, c.y_max));
    const char* format = label_format(c.y_labels, i);
    if (format == nullptr) continue;
    int width = 0;
    const std::string label = y_label(c, format, values[i], width);
    figure.text(x_of(s, c.x_min) - width * kTextSize / 2.0 - kTextSize / 4.0, y + kTextSize / 2.0, kTextSize,
                kTextSize, 0, kTextPen, label);
  }
}

void draw_caption(FigureFile& figure, const chart_caption& caption) {
  figure.text(caption.x, caption.y, kCaptionSize, kCaptionSize, caption.angle, kTextPen, caption.text);
}

void draw_captions(FigureFile& figure, const chart_spec& c) {
  const double x = (kLeft + c.right) / 2 + c.x_caption_shift;
  if (c.x_caption_overbar) figure.line(1680, 2786, 1750, 2786, kSolid, 1);
  draw_caption(figure, {x, kCaptionY, 0, "Ｎ  値"});
  draw_caption(figure, c.y_caption);
  for (const chart_caption& caption : c.more_captions) draw_caption(figure, caption);
}

void draw_mark(FigureFile& figure, const chart_spec& c, const chart_scale& s, double k, double n_value) {
  // A point off the chart is not marked: its lines would run out across the
  // scale's labels. A constant of 0 or less has no place on the logarithmic
  // scale at all.
  if (n_value < c.x_min || n_value > c.x_max || k < c.y_min || k > c.y_max) return;
  figure.line(x_of(s, n_value), y_of(s, c.y_min), x_of(s, n_value), y_of(s, k), kSolid, kFramePen);
  figure.line(x_of(s, c.x_min), y_of(s, k), x_of(s, n_value), y_of(s, k), kSolid, kFramePen);
  // The label names the point: it hangs below the point to its right, where
  // the rising lines of the chart leave room, and one that has to stand
  // farther aside is led to it.
  const report::FigurePoint point{x_of(s, n_value), y_of(s, k)};
  figure.begin_label(point);
  figure.text(point.x + kTextSize / 2.0, point.y + kTextSize / 4.0 + kTextSize, kTextSize, kTextSize, 0, kTextPen,
              printed(c.mark_format, n_value, k));
  figure.end_label();
}

void write_chart(const chart_spec& c, double k, double n_value, report::figure_setup& setup) {
  setup.area_centre_x = kLeft;
  setup.area_centre_y = kBottom;
  setup.axis_cos = 1;
  setup.axis_sin = 0;
  setup.text_height = kTextSize;
  setup.text_width = kTextSize;
  const chart_scale s = scale_of(c);

  FigureFile figure("KHKSKC.PZK", 2, "横抵抗定数表", "46 29", setup);
  draw_vertical_grid(figure, c, s);
  draw_horizontal_grid(figure, c, s);
  draw_captions(figure, c);
  for (const standard_line& line : c.lines) {
    figure.line(x_of(s, line.x1), y_of(s, line.y1), x_of(s, line.x2), y_of(s, line.y2), line.style, kFramePen);
  }
  draw_mark(figure, c, s, k, n_value);
  figure.close();
}

// The grid of the N axis: tenths from the first value, then units, then tens.
std::vector<grid_stretch> n_grid(int tenths, int tens) { return {{tenths, 0.1}, {9, 1.0}, {tens, 10.0}}; }

// A power of ten, printed from the logarithm of the grid value.
constexpr const char* kPowerLabel = "10\\U%1.0lf";

const chart_caption kKhCaption{300, 1380, kVertical, "ｋ\\Dh(kN/m\\U3)"};

const chart_spec& kh_chart(int chart_kind) {
  static const chart_spec kYokoyama{
      0.3, 50, 1000, 200000, 3000,
      0.3, n_grid(7, 5), {{7, "%1.0lf"}, {16, "%1.0lf"}, {20, "%1.0lf"}},
      1000, {{9, 1000}, {9, 10000}, {2, 100000}}, {{0, kPowerLabel}, {9, kPowerLabel}, {18, kPowerLabel}},
      YLabels::Power,
      false, 70, kKhCaption, {},
      {{0.5, 1000, 50, 100000, kSolid}, {0.5, 2000, 50, 200000, kDashed}, {1, 1000, 50, 50000, kDashed}},
      "(%1.1lf,%1.1lf)"};
  static const chart_spec kFukuokaUto{
      0.1, 100, 1000, 100000, 4000,
      0.1, n_grid(9, 10),
      {{0, "%1.1lf"}, {1, "%1.1lf"}, {2, "%1.1lf"}, {3, "%1.1lf"}, {4, "%1.1lf"}, {6, "%1.1lf"},
       {9, "%1.0lf"}, {10, "%1.0lf"}, {11, "%1.0lf"}, {12, "%1.0lf"}, {13, "%1.0lf"}, {14, "%1.0lf"},
       {16, "%1.0lf"}, {18, "%1.0lf"}, {19, "%1.0lf"}, {20, "%1.0lf"}, {21, "%1.0lf"}, {22, "%1.0lf"},
       {24, "%1.0lf"}, {27, "%1.0lf"}},
      1000, {{9, 1000}, {10, 10000}},
      {{1, "%1.1lf"}, {2, "%1.1lf"}, {3, "%1.1lf"}, {4, "%1.1lf"}, {5, "%1.1lf"}, {7, "%1.1lf"},
       {9, "%1.0lf"}, {10, "%1.0lf"}, {11, "%1.0lf"}, {12, "%1.0lf"}, {13, "%1.0lf"}, {14, "%1.0lf"},
       {16, "%1.0lf"}, {18, "%1.0lf"}},
      YLabels::TenThousands,
      false, 70, kKhCaption, {{200, 270, 0, "×10\\U4"}},
      {{0.24, 3871.18, 100, 44820.64, kSolid}},
      "(%1.1lf,%1.1lf)"};
  return chart_kind == 1 ? kFukuokaUto : kYokoyama;
}

const chart_spec kSChart{
    0.3, 100, 100, 30000, 3000,
    0.3, n_grid(7, 10), {{7, "%1.0lf"}, {16, "%1.0lf"}, {25, "%1.0lf"}},
    100, {{9, 100}, {9, 1000}, {3, 10000}}, {{0, kPowerLabel}, {9, kPowerLabel}, {18, kPowerLabel}}, YLabels::PowerFull,
    true, -70, {290, 1380, kVertical, "ｋ\\Ds(kN/m\\U3\\U.\\U5)"}, {},
    {{0.5, 550, 100, 13000, kSolid}, {0.5, 900, 100, 23000, kSolid}, {0.5, 300, 100, 7700, kSolid}},
    "(%1.2lf,%1.1lf)"};

const chart_spec kCChart{
    0.5, 100, 100, 20000, 3000,
    0.5, n_grid(5, 10), {{5, "%1.0lf"}, {14, "%1.0lf"}, {23, "%1.0lf"}},
    100, {{9, 100}, {9, 1000}, {2, 10000}}, {{0, kPowerLabel}, {9, kPowerLabel}, {18, kPowerLabel}}, YLabels::PowerFull,
    false, -70, {325, 1380, kVertical, "ｋ\\Dc(kN/m\\U2\\U.\\U5)"}, {},
    {{1, 520, 100, 8400, kSolid}},
    "(%1.1lf,%1.1lf)"};

}  // namespace

void write_kh_chart(double k, double n_value, int chart_kind, report::figure_setup& setup) {
  write_chart(kh_chart(chart_kind), k, n_value, setup);
}

void write_ks_chart(double k, double n_value, report::figure_setup& setup) { write_chart(kSChart, k, n_value, setup); }

void write_kc_chart(double k, double n_value, report::figure_setup& setup) { write_chart(kCChart, k, n_value, setup); }

}  // namespace ancrep
