#include "reports/common/figure_file.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"

namespace report {

namespace {

// Records have at most a few dozen characters.
constexpr std::size_t kRecordBytes = 128;

}  // namespace

void set_figure_angle(figure_setup& setup, double degrees) {
  setup.figure_angle = degrees;
  setup.rot_cos = std::cos(degrees * engine::kPi / 180.0);
  setup.rot_sin = std::sin(degrees * engine::kPi / 180.0);
}

void reset_label_box(figure_setup& setup) {
  for (double& edge : setup.label_box) edge = 0.0;
}

int figure_coordinate(double value) {
  if (std::isnan(value)) return 0;
  const double truncated = std::trunc(value);
  if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(truncated);
}

FigureFile::FigureFile(std::string_view name, int blanks, std::string_view title, std::string_view size_line,
                       figure_setup& setup)
    : name_(name), setup_(setup), writer_(platform::find_file_ci(name), platform::LineEnd::CrLf) {
  writer_.line(name_ + std::string(static_cast<std::size_t>(blanks), ' ') + std::string(title));
  writer_.line(size_line);
}

void FigureFile::line(double x1, double y1, double x2, double y2, int style, int pen) {
  char record[kRecordBytes];
  std::snprintf(record, sizeof record, "L %4d %4d %4d %4d %d %d", figure_coordinate(x1), figure_coordinate(y1),
                figure_coordinate(x2), figure_coordinate(y2), style, pen);
  writer_.line(record);
}

void FigureFile::text(double x, double y, int height, int width, int angle, int pen, std::string_view text,
                      AngleField angle_field) {
  char record[kRecordBytes];
  std::snprintf(record, sizeof record,
                angle_field == AngleField::Padded ? "K %4d %4d %4d %4d %4d %d" : "K %4d %4d %4d %4d %d %d",
                figure_coordinate(x), figure_coordinate(y), height, width, angle, pen);
  writer_.line(record);
  writer_.line(text);
}

void FigureFile::box(double x1, double y1, double x2, double y2) {
  char record[kRecordBytes];
  std::snprintf(record, sizeof record, "Q %4d %4d %4d %4d 0 3", figure_coordinate(x1), figure_coordinate(y1),
                figure_coordinate(x2), figure_coordinate(y2));
  writer_.line(record);
}

void FigureFile::triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  char record[kRecordBytes];
  std::snprintf(record, sizeof record, "P %4d %4d %4d %4d %4d %4d 1", figure_coordinate(x1),
                figure_coordinate(y1), figure_coordinate(x2), figure_coordinate(y2), figure_coordinate(x3),
                figure_coordinate(y3));
  writer_.line(record);
}

void FigureFile::arrow(double x1, double y1, double x2, double y2, int heads) {
  char record[kRecordBytes];
  std::snprintf(record, sizeof record, "Y %4d %4d %4d %4d 30 20 %d", figure_coordinate(x1),
                figure_coordinate(y1), figure_coordinate(x2), figure_coordinate(y2), heads);
  writer_.line(record);
}

void FigureFile::legend(std::string_view text) { writer_.line("#   " + std::string(text)); }

void FigureFile::close() {
  if (!writer_.commit()) engine::fatal_error("(ERROR)-図ファイル(" + name_ + ")が作成できません.");
}

}  // namespace report
