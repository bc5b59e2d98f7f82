#include "reports/common/corroded_section_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engines/common/shell.h"
#include "formats/anchorage_types.h"
#include "formats/readers.h"
#include "formats/text_markup.h"
#include "platform/file.h"
#include "platform/text.h"
#include "reports/common/figure_file.h"
#include "reports/common/figure_primitives.h"
#include "reports/common/number_text.h"

namespace report {

namespace {

constexpr const char* kTableFileName = "YAITA.FDM";

// The chart area in figure units: t1 from x 500 to 3800, Z from y 2500 up to 300.
constexpr double kChartLeft = 500, kChartRight = 3800;
constexpr double kChartBottom = 2500, kChartTop = 300;
constexpr int kLabelSize = 60;
constexpr int kTitleSize = 70;
constexpr int kCaptionSize = 80;
constexpr int kThinPen = 2;
constexpr int kThickPen = 3;
constexpr double kPercentAxisX = 250;
// A label of the Z scale keeps within the room between the percent scale's
// axis and the chart: a Z of more digits takes the exponent form.
constexpr int kZLabelColumns = 7;
constexpr double kPercentTickX = 200;
constexpr int kPercentStep = 10;
// The unit "(％)" stands this far above the top of the percent scale: clear
// of the scale's first label "100" by more than the room kept between texts,
// so that it keeps its place under "Ｚ/Ｚ0".
constexpr double kPercentUnitRise = 45;
// Room between the foot of a line name's lowered characters and the middle of
// its line: half the thick pen's ink and a gap as wide again.
constexpr double kLineNameClearance = 10;
// A line's name that has to move back up its line tries places this far apart.
constexpr double kNameStep = kLabelSize / 4.0;
// A widened axis keeps at most this many labelled steps, taking a coarser step:
// the table's step times 1, 2 or 5 and a power of ten.
constexpr int kMostLabelledSteps = 10;
constexpr int kStepFactors[] = {1, 2, 5};

// The YAITA.FDM row of one section. The ends and steps of its scales are
// whole numbers in the table; a chart widened to a design's Z may run beyond
// the range of int.
struct chart_row {
  double z_bottom = 0, z_top = 0, z_step = 0;
  int z_subdivisions = 0;
  double t_left = 0, t_right = 0, t_step = 0;
  int t_subdivisions = 0;
  double line_end[kCorrosionCoefficients] = {};
  std::string name;
};

bool usable(const chart_row& row) {
  return row.z_top > row.z_bottom && row.t_right > row.t_left && row.z_step > 0 && row.z_subdivisions > 0 &&
         row.t_step > 0 && row.t_subdivisions > 0;
}

chart_row read_chart_row(int section_number) {
  const platform::File file = platform::open_file_ci(kTableFileName, "r");
  if (!file) platform::fatal_error("(ERROR)-鋼矢板の腐食の表ﾃﾞｰﾀﾌｧｲﾙ(YAITA.FDM)がｵｰﾌﾟﾝできません.");
  formats::CsvRow cells(14, 1, kTableFileName);
  for (formats::CsvRead read = formats::read_csv_row(file.get(), cells); read != formats::CsvRead::End;
       read = formats::read_csv_row(file.get(), cells)) {
    if (read != formats::CsvRead::Data || cells.integer(0) != section_number) continue;
    chart_row row;
    row.z_bottom = cells.integer(1), row.z_top = cells.integer(2), row.z_step = cells.integer(3);
    row.z_subdivisions = cells.integer(4);
    row.t_left = cells.integer(5), row.t_right = cells.integer(6), row.t_step = cells.integer(7);
    row.t_subdivisions = cells.integer(8);
    row.name = cells.text[0];
    for (int k = 0; k < kCorrosionCoefficients; ++k) row.line_end[k] = cells.real(9 + k);
    if (usable(row)) return row;
    break;
  }
  char text[160];
  std::snprintf(text, sizeof text, "(ERROR)-鋼矢板の腐食の表ﾃﾞｰﾀﾌｧｲﾙ(YAITA.FDM)に断面番号%dの正しい行がありません.",
                section_number);
  platform::fatal_error(text);
}

// One axis of the chart: its ends and the step between two labels, all
// whole multiples of the step.
struct axis_range {
  double low = 0, high = 0, step = 1;
};

double floor_to(double value, double step) { return std::floor(value / step) * step; }
double ceil_to(double value, double step) { return std::ceil(value / step) * step; }

// Widens the axis so that it holds `lowest` to `highest` (finite); false when
// it held them already. A widened axis takes the finest coarser step that
// keeps its labels readable: the steps tried grow tenfold every three, so
// their number grows with the digits of the values, never with the values.
bool widen(axis_range& axis, double lowest, double highest) {
  if (lowest >= axis.low && highest <= axis.high) return false;
  const double low = std::min(lowest, axis.low);
  const double high = std::max(highest, axis.high);
  for (double decade = axis.step;; decade *= 10) {
    for (const int factor : kStepFactors) {
      const double step = decade * factor;
      axis = {floor_to(low, step), ceil_to(high, step), step};
      if ((axis.high - axis.low) / axis.step <= kMostLabelledSteps) return true;
    }
  }
}

// The table's chart is made for the allowances of the catalog. A design with a
// larger allowance (a long service life) or a lower Z gets a chart widened to
// hold its design point, and its lines of alpha run on to where they leave
// the widened chart.
void cover_design(chart_row& row, const corroded_section& s) {
  axis_range t{row.t_left, row.t_right, row.t_step};
  axis_range z{row.z_bottom, row.z_top, row.z_step};
  const bool t_widened = widen(t, row.t_left, s.allowance);
  const bool z_widened = widen(z, std::min(s.z_design, s.z_before), std::max(s.z_design, s.z_before));
  if (!t_widened && !z_widened) return;
  row.t_left = t.low, row.t_right = t.high, row.t_step = t.step;
  row.z_bottom = z.low, row.z_top = z.high, row.z_step = z.step;
  for (int k = 0; k < kCorrosionCoefficients; ++k) {
    const double slope = s.slopes[k];
    const double to_bottom = slope > 0 ? (s.z_before - row.z_bottom) / slope : row.t_right;
    row.line_end[k] = std::clamp<double>(to_bottom, row.t_left, row.t_right);
  }
}

// Data (t1, Z) to figure coordinates.
class Chart {
public:
  explicit Chart(const chart_row& row)
      : origin_{row.t_left, row.z_bottom},
        kx_((kChartRight - kChartLeft) / (row.t_right - row.t_left)),
        ky_((kChartTop - kChartBottom) / (row.z_top - row.z_bottom)) {}
  FigurePoint at(double t, double z) const {
    return transform_point_xy({t, z}, origin_, 1.0, 0.0, kx_, ky_, {kChartLeft, kChartBottom});
  }

private:
  FigurePoint origin_;
  double kx_, ky_;
};

void line(FigureFile& figure, FigurePoint from, FigurePoint to, int pen) {
  figure.line(from.x, from.y, to.x, to.y, 0, pen);
}
void grid_line(FigureFile& figure, FigurePoint from, FigurePoint to) {
  figure.grid_line(from.x, from.y, to.x, to.y, 0, kThinPen);
}

void label(FigureFile& figure, double x, double y, int size, const std::string& text, int angle = 0) {
  figure.text(x, y, size, size, angle, kThinPen, text);
}

int bytes(const std::string& text) { return static_cast<int>(text.size()); }

// The whole steps of a scale from `low` to `high`.
int labelled_steps(double low, double high, double step) { return static_cast<int>(std::floor((high - low) / step)); }

void draw_t1_grid(FigureFile& figure, const chart_row& row, const Chart& chart) {
  const int steps = labelled_steps(row.t_left, row.t_right, row.t_step) * row.t_subdivisions;
  const double dt = row.t_step / row.t_subdivisions;
  double t = row.t_left;
  for (int u = 0; u <= steps; ++u, t += dt) {
    const FigurePoint bottom = chart.at(t, row.z_bottom);
    if (u > 0 && u < steps) grid_line(figure, bottom, chart.at(t, row.z_top));
    if (u % row.t_subdivisions == 0) {
      const std::string text = format_number("%1.0lf", t);
      label(figure, bottom.x - 15 * bytes(text), kChartBottom + kLabelSize + 15, kLabelSize, text);
    }
  }
}

void draw_z_grid(FigureFile& figure, const chart_row& row, const Chart& chart) {
  const int steps = labelled_steps(row.z_bottom, row.z_top, row.z_step) * row.z_subdivisions;
  const double dz = row.z_step / row.z_subdivisions;
  double z = row.z_bottom;
  for (int u = 0; u <= steps; ++u, z += dz) {
    const FigurePoint left = chart.at(row.t_left, z);
    if (u > 0 && u < steps) grid_line(figure, left, chart.at(row.t_right, z));
    if (u % row.z_subdivisions == 0) {
      const std::string text = format_number_within_width("%1.0lf", z, kZLabelColumns);
      label(figure, kChartLeft - 30 * bytes(text) - 15, left.y + 30, kLabelSize, text);
    }
  }
}

std::string caption(int section_number, const std::string& s) {
  const char* n = s.c_str();
  char text[400];
  if (section_number == 2) std::snprintf(text, sizeof text, "Ｆ%s  ＮＫ%s  ＳＫ%s", n, n, n);
  else if (section_number == 3) std::snprintf(text, sizeof text, "Ｋ%s", n);
  else if (section_number >= 11 && section_number <= 14) std::snprintf(text, sizeof text, "Ｆ%s  ＮＫ%s  Ｋ%s", n, n, n);
  else if (section_number >= 15 && section_number <= 17)
    std::snprintf(text, sizeof text, "Ｎ%s  ＮＫ%s  Ｋ%s  ＳＫ%s", n, n, n, n);
  else if (section_number == 18 || section_number == 19) std::snprintf(text, sizeof text, "%s", n);
  else std::snprintf(text, sizeof text, "Ｆ%s  ＮＫ%s  Ｋ%s  ＳＫ%s", n, n, n, n);
  return text;
}

void draw_percent_scale(FigureFile& figure, const chart_row& row, const Chart& chart, double z_before) {
  const double top_y = chart.at(row.t_left, z_before).y;
  figure.line(kPercentAxisX, top_y, kPercentAxisX, kChartBottom, 0, kThickPen);
  for (int u = 100; u >= 0 && u * z_before / 100 >= row.z_bottom; u -= kPercentStep) {
    const double y = chart.at(row.t_left, u * z_before / 100).y;
    figure.line(kPercentTickX, y, kPercentAxisX, y, 0, kThickPen);
    const std::string text = std::to_string(u);
    label(figure, 185 - 30 * bytes(text), y + 30, kLabelSize, text);
  }
  // The title and the unit name the scale: where the chart's own title
  // leaves them no room they move together, led from the top of the scale.
  figure.begin_label({kPercentAxisX, top_y});
  label(figure, 100, top_y - 140, kTitleSize, "Ｚ/Ｚ\\D0");
  label(figure, 100, top_y - kPercentUnitRise, kTitleSize, "(％)");
  figure.end_label();
}

using Segment = std::array<FigurePoint, 2>;

// What the name of a line keeps clear of: the chart's other drawn lines and
// its frame, and the texts standing in the chart.
struct NameObstacles {
  std::vector<Segment> lines;
  std::vector<TextBox> texts;
};

bool clear_of(const TextBox& name, const NameObstacles& obstacles) {
  for (const auto& [from, to] : obstacles.lines) {
    if (segment_crosses_box(from, to, name, -kLineNameClearance)) return false;
  }
  for (const TextBox& text : obstacles.texts) {
    if (boxes_meet(name, text, kWordGap * kLabelSize)) return false;
  }
  return true;
}

// How far along its line a name reaches back from the point it ends at.
double name_reach(const std::string& text) { return bytes(text) * kLabelSize / 2.0; }

// A line's name where it ends `back` short of the end of its line: the
// place of its record and its box as the viewer draws it.
struct NamePlace {
  FigurePoint at;
  int degrees = 0;
  TextBox box;
};

// The name stands parallel to its line, above it, its lowered characters
// clear of the line's ink. The text turns by whole degrees: it stands high
// enough that the line, turned a little more or less, stays clear of it
// along its whole length.
NamePlace name_place(FigurePoint start, FigurePoint end, double back, const std::string& text) {
  const double theta = std::atan2(end.y - start.y, end.x - start.x);
  const double degrees = std::round(-theta * 180.0 / std::numbers::pi);
  const double length = label_width(text) * kLabelSize / 2.0;
  const double from_end = name_reach(text) + back;
  const double turn = std::abs(degrees + theta * 180.0 / std::numbers::pi) * std::numbers::pi / 180.0;
  const double lift = formats::kSubDrop * kLabelSize + kLineNameClearance + turn * length;
  const FigurePoint at{end.x - from_end * std::cos(theta) + lift * std::sin(theta),
                       end.y - from_end * std::sin(theta) - lift * std::cos(theta)};
  const int angle = static_cast<int>(degrees);
  return {at, angle, drawn_text_box(at, kLabelSize, kLabelSize, angle, text)};
}

// The name of a line stands above its end. Where another line of the chart
// (the design point's lines among them) or a text is in the way there, it
// moves back up its line to the first place clear of them; a line with no
// such place keeps its name at its end. Returns the name's box.
TextBox name_line(FigureFile& figure, FigurePoint start, FigurePoint end, const std::string& text,
                  const NameObstacles& obstacles) {
  const double line_length = std::hypot(end.x - start.x, end.y - start.y);
  NamePlace place = name_place(start, end, 0, text);
  for (double back = 0; back + name_reach(text) <= line_length; back += kNameStep) {
    const NamePlace tried = name_place(start, end, back, text);
    if (clear_of(tried.box, obstacles)) {
      place = tried;
      break;
    }
  }
  label(figure, place.at.x, place.at.y, kLabelSize, text, place.degrees);
  return place.box;
}

FigurePoint coefficient_line_end(const chart_row& row, const Chart& chart, const corroded_section& section, int k) {
  const double end_t = row.line_end[k];
  return chart.at(end_t, section.z_before - section.slopes[k] * end_t);
}

// The design point: Z at the allowance t1, marked by a line up from the t1
// axis and one across from the Z axis, and labelled with both values.
struct DesignMark {
  FigurePoint point, on_t_axis, on_z_axis;
  std::string text;
  FigurePoint label_at;  // where its writer puts the label
  TextBox label_box() const { return drawn_text_box(label_at, kLabelSize, kLabelSize, 0, text); }
};

DesignMark design_mark(const chart_row& row, const Chart& chart, const corroded_section& s) {
  DesignMark mark;
  mark.point = chart.at(s.allowance, s.z_design);
  mark.on_t_axis = chart.at(s.allowance, row.z_bottom);
  mark.on_z_axis = chart.at(row.t_left, s.z_design);
  char text[64];
  std::snprintf(text, sizeof text, "(%1.1lf,%1.0lf)", s.allowance, s.z_after);
  mark.text = text;
  // The label stands right of and above the point, or where the chart has
  // room for it: left of a point near the right edge, under one near the top.
  const FigurePoint& design = mark.point;
  const double width = bytes(mark.text) * kLabelSize / 2.0;
  mark.label_at = {design.x + width > kChartRight ? design.x - width - kLabelSize / 2.0 : design.x,
                   design.y - kLabelSize < kChartTop ? design.y + kLabelSize + kLabelSize / 4.0 : design.y};
  return mark;
}

// Each line is that of one ratio t2/t1; its slope is the coefficient alpha.
// Its name keeps clear of the other lines, the frame, the design point's
// lines, its label and the names placed before it.
void draw_coefficient_lines(FigureFile& figure, const chart_row& row, const Chart& chart,
                            const corroded_section& section, const DesignMark& design) {
  const FigurePoint start = chart.at(row.t_left, section.z_before);
  std::array<FigurePoint, kCorrosionCoefficients> ends;
  for (int k = 0; k < kCorrosionCoefficients; ++k) ends[k] = coefficient_line_end(row, chart, section, k);
  const FigurePoint low = chart.at(row.t_left, row.z_bottom), high = chart.at(row.t_right, row.z_top);
  const FigurePoint low_right{high.x, low.y}, high_left{low.x, high.y};
  const std::vector<Segment> frame_and_design{{low, low_right},
                                              {low_right, high},
                                              {high, high_left},
                                              {high_left, low},
                                              {design.on_t_axis, design.point},
                                              {design.on_z_axis, design.point}};
  // The design point's label stands where its writer put it unless one of
  // the lines runs through it there: then it moves, and the names need not
  // give way to it.
  const TextBox design_label = design.label_box();
  const bool design_label_stays = std::none_of(
      ends.begin(), ends.end(), [&](FigurePoint end) { return segment_crosses_box(start, end, design_label, 0); });
  std::vector<TextBox> texts;
  if (design_label_stays) texts.push_back(design_label);
  for (int k = 0; k < kCorrosionCoefficients; ++k) {
    line(figure, start, ends[k], kThickPen);
    NameObstacles obstacles{frame_and_design, texts};
    for (int other = 0; other < kCorrosionCoefficients; ++other) {
      if (other != k) obstacles.lines.push_back({start, ends[other]});
    }
    const std::string text = format_number(k % 2 == 0 ? "t\\D2/t\\D1=%1.1lf" : "t\\D2/t\\D1=%1.2lf", 0.25 * k);
    texts.push_back(name_line(figure, start, ends[k], text, obstacles));
  }
}

void draw_design_point(FigureFile& figure, const DesignMark& mark) {
  line(figure, mark.on_t_axis, mark.point, kThickPen);
  line(figure, mark.on_z_axis, mark.point, kThickPen);
  // The label names the design point: moved off its place, its leader runs
  // from the point itself.
  figure.begin_label(mark.point);
  label(figure, mark.label_at.x, mark.label_at.y, kLabelSize, mark.text);
  figure.end_label();
}

}  // namespace

bool write_corroded_section_figure(const corroded_section& section, CorrodedFigure kind, figure_setup& setup) {
  if (section.pile_kind != formats::kSteelKind || section.user_added == 1 || section.corrosion_index < 0) return false;
  chart_row row = read_chart_row(section.section_number);
  cover_design(row, section);
  const Chart chart(row);

  setup.axis_cos = 1;
  setup.axis_sin = 0;
  setup.area_centre_x = kChartLeft;
  setup.area_centre_y = kChartBottom;
  setup.text_width = kLabelSize;
  setup.text_height = kLabelSize;
  const bool front = kind == CorrodedFigure::FrontWall;
  FigureFile figure(front ? "FYAITA.PZK" : "FHKE.PZK", front ? 2 : 4,
                    front ? "腐食後矢板の断面表" : "腐食後控え矢板の断面表", "46 29", setup);
  const FigurePoint low = chart.at(row.t_left, row.z_bottom), high = chart.at(row.t_right, row.z_top);
  figure.box(low.x, low.y, high.x, high.y);
  draw_t1_grid(figure, row, chart);
  draw_z_grid(figure, row, chart);
  const std::string title = caption(section.section_number, row.name);
  label(figure, (kChartLeft + kChartRight) / 2 - kCaptionSize * bytes(title) / 4, kChartTop - kCaptionSize,
        kCaptionSize, title);
  label(figure, 2150 - 3 * kTitleSize, kChartBottom + 100 + kTitleSize, kTitleSize, "ｔ\\D1( mm )");
  label(figure, kChartLeft - 200, kChartTop - 100, kTitleSize, "Ｚ(cm\\U3/m)");
  draw_percent_scale(figure, row, chart, section.z_before);
  const DesignMark design = design_mark(row, chart, section);
  draw_coefficient_lines(figure, row, chart, section, design);
  draw_design_point(figure, design);
  figure.close();
  return true;
}

}  // namespace report
