#include "reports/common/figure_file.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "reports/common/number_text.h"

namespace report {

namespace {

// Coordinates and sizes take four columns ("%4d"), other fields as many as
// their digits ("%d"); fields are separated by one blank.
constexpr int kPaddedColumns = 4;

// One drawing record of the figure `figure`: its kind letter and its integer
// fields.
class Record {
public:
  Record(char kind, std::string_view figure) : text_(1, kind), figure_(figure) { text_.reserve(48); }

  Record& padded(int value) {
    text_ += ' ';
    append_integer(text_, value, kPaddedColumns);
    return *this;
  }
  Record& bare(int value) {
    text_ += ' ';
    append_integer(text_, value);
    return *this;
  }
  Record& point(double x, double y) {
    return padded(recorded_coordinate(x, figure_)).padded(recorded_coordinate(y, figure_));
  }

  const std::string& text() const { return text_; }

private:
  std::string text_;
  std::string_view figure_;
};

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

int recorded_coordinate(double value, std::string_view figure) {
  if (!(std::fabs(value) <= kLargestFigureCoordinate)) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    engine::fatal_error("(ERROR)-図ファイル(" + std::string(figure) + ")の座標(" + text + ")が範囲(±" +
                        std::to_string(static_cast<int>(kLargestFigureCoordinate)) + ")を超えています.");
  }
  return static_cast<int>(std::trunc(value));
}

FigureFile::FigureFile(std::string_view name, int blanks, std::string_view title, std::string_view size_line,
                       figure_setup& setup)
    : name_(name), setup_(setup), writer_(platform::find_file_ci(name), platform::LineEnd::CrLf) {
  writer_.line(name_ + std::string(static_cast<std::size_t>(blanks), ' ') + std::string(title));
  writer_.line(size_line);
}

void FigureFile::line(double x1, double y1, double x2, double y2, int style, int pen) {
  writer_.line(Record('L', name_).point(x1, y1).point(x2, y2).bare(style).bare(pen).text());
}

void FigureFile::text(double x, double y, int height, int width, int angle, int pen, std::string_view text,
                      AngleField angle_field) {
  Record record('K', name_);
  record.point(x, y).padded(height).padded(width);
  if (angle_field == AngleField::Padded) {
    record.padded(angle);
  } else {
    record.bare(angle);
  }
  writer_.line(record.bare(pen).text());
  writer_.line(text);
}

void FigureFile::box(double x1, double y1, double x2, double y2) {
  writer_.line(Record('Q', name_).point(x1, y1).point(x2, y2).bare(0).bare(3).text());
}

void FigureFile::triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  writer_.line(Record('P', name_).point(x1, y1).point(x2, y2).point(x3, y3).bare(1).text());
}

void FigureFile::arrow(double x1, double y1, double x2, double y2, int heads) {
  writer_.line(Record('Y', name_).point(x1, y1).point(x2, y2).bare(30).bare(20).bare(heads).text());
}

void FigureFile::legend(std::string_view text) { writer_.line("#   " + std::string(text)); }

void FigureFile::close() {
  if (!writer_.commit()) engine::fatal_error("(ERROR)-図ファイル(" + name_ + ")が作成できません.");
}

}  // namespace report
