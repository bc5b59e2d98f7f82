#pragma once
// A report figure (*.PZK): code page 932 text with CR LF line ends, read later
// by the report viewer. Line 1 is the file's own name, a run of blanks and the
// title; line 2 the size line ("46 65"); then one drawing record per line in
// figure units, x to the right and y downward.
//
// Coordinates are computed as reals and truncated toward zero when a record is
// written. Every record of every figure is written through this class.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "reports/common/label_layout.h"
#include "reports/common/number_text.h"

namespace report {

// The figure state every primitive reads (one per program): the frame and
// title strip of the figure being drawn, the page rotation and offset, the
// data-to-figure stage of the figure writers, the size of value labels and the
// box of the last value label placed. Each figure's set-up fills the fields
// its figure uses; a field it does not set keeps the earlier figure's value.
struct figure_setup {
  int frame_x1 = 0, frame_x2 = 0;
  int frame_y1 = 0, frame_y2 = 0;  // y1 is the top for a horizontal strip, the bottom for a vertical one
  int strip_x = 0;                 // right edge of a vertical title strip
  int strip_y = 0;                 // lower edge of a horizontal title strip
  double figure_angle = 0;         // degrees, written in every value label
  double rot_cos = 1, rot_sin = 0;
  double page_offset_x = 0, page_offset_y = 0;
  double axis_cos = 1, axis_sin = 0;
  double area_centre_x = 0, area_centre_y = 0;
  double area_x1 = 0, area_x2 = 0, area_y1 = 0, area_y2 = 0;
  int text_height = 60, text_width = 60;
  // The last value label: left, right, lower and upper edge.
  double label_box[4] = {};
};

// Sets figure_angle and the page rotation that goes with it.
void set_figure_angle(figure_setup& setup, double degrees);

// Zeroes the last label box before a series of labels.
void reset_label_box(figure_setup& setup);

// The integer a coordinate is written as: truncated toward zero (and held
// within the range of int), for the positions a figure writer works out.
int figure_coordinate(double value);

// One drawing record as the figure files hold it: its kind letter, then its
// integer fields, each after one blank. Coordinates and sizes are padded to
// four columns ("%4d", wider for larger numbers); the other fields (line
// style, pen, arrow heads) are written with their digits alone.
// A record holds at most kMostFields fields (a triangle has seven); it is
// put together in place, without a string of its own.
class FigureRecord {
public:
  static constexpr int kMostFields = 12;

  explicit FigureRecord(char kind);

  FigureRecord& padded(int value);
  FigureRecord& bare(int value);
  // A point: both coordinates truncated and padded.
  FigureRecord& point(double x, double y);

  std::string_view text() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

private:
  FigureRecord& field(int value, int width);

  char text_[1 + kMostFields * (1 + kWidestInteger)];
  char* end_ = text_;
  int fields_ = 0;
};

// The largest magnitude of a coordinate a figure's record holds (the frames
// span 0 to about 6200 units): a coordinate beyond it comes from a damaged
// value.
inline constexpr double kLargestFigureCoordinate = 100000;

// A coordinate as a record of `figure` holds it: truncated toward zero. One
// beyond +-kLargestFigureCoordinate (or not a number) ends the program with
// the error box naming the figure, instead of drawing a damaged value.
int recorded_coordinate(double value, std::string_view figure);

// The box of a text record ("K x y height width angle") as far as the viewer
// draws it: its lowered characters ("t\\D1") reach below the base line.
TextBox drawn_text_box(FigurePoint at, int height, int width, int angle, std::string_view text);

// How the angle of a text record is written: right-aligned in four columns,
// or bare (the title box).
enum class AngleField { Padded, Bare };

class FigureFile {
public:
  // Creates `name` in the current folder and writes the name line (the name,
  // `blanks` blanks, the title) and the size line.
  FigureFile(std::string_view name, int blanks, std::string_view title, std::string_view size_line,
             figure_setup& setup);
  FigureFile(const FigureFile&) = delete;
  FigureFile& operator=(const FigureFile&) = delete;
  ~FigureFile();

  figure_setup& setup() { return setup_; }

  // "L x1 y1 x2 y2 style pen".
  void line(double x1, double y1, double x2, double y2, int style, int pen);
  // "K x y height width angle pen" and the text on the next line.
  void text(double x, double y, int height, int width, int angle, int pen, std::string_view text,
            AngleField angle_field = AngleField::Padded);
  // "Q x1 y1 x2 y2 0 3".
  void box(double x1, double y1, double x2, double y2);
  // "P x1 y1 x2 y2 x3 y3 1".
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3);
  // "Y x1 y1 x2 y2 30 20 heads": heads 1 at the second point, 2 at both.
  void arrow(double x1, double y1, double x2, double y2, int heads);
  // "#   text".
  void legend(std::string_view text);

  // A line of a chart's grid: texts stand on it as they need, and it gives
  // way where a text stands on it (it is written in the pieces clear of the
  // texts where they are finally placed).
  void grid_line(double x1, double y1, double x2, double y2, int style, int pen);
  // A line of the frame: no text crosses it.
  void frame_line(double x1, double y1, double x2, double y2, int pen);
  // A frame drawn as four lines, clockwise from the top left corner: a text
  // lies wholly inside or wholly outside of it.
  void frame_outline(double left, double top, double right, double bottom, int pen);

  // The records written from begin_label to end_label are one label naming
  // `point`: its texts and lines move together when it has to stand
  // elsewhere, and a line written with leader() keeps its first end on the
  // point (a leader the label leaves with no length is not written). A text
  // written outside a label is a label of its own that names the middle of
  // the place it was written at.
  void begin_label(FigurePoint point, Slide slide = Slide::Either);
  void end_label();
  void leader(double x1, double y1, double x2, double y2, int style, int pen);

  // Puts the complete figure in place; a figure that cannot be written ends
  // the program with the error box.
  void close();

private:
  struct Record;  // one drawing record, kept until the figure is closed
  struct Label {
    FigurePoint anchor;
    Slide slide = Slide::Either;
  };

  // Keeps `record` for the write-out; a coordinate beyond any frame ends the
  // program (see recorded_coordinate).
  void keep(Record record);
  int label_for_text(double x, double y, int height, int width, int angle, std::string_view text);
  static TextBox drawn_box(const Record& text, FigurePoint shift);
  void write_laid_out_records();
  void write_line(FigurePoint from, FigurePoint to, int style, int pen);

  std::string name_;
  figure_setup& setup_;
  platform::LineWriter writer_;
  std::vector<Record> records_;
  std::vector<Label> labels_;
  std::vector<FrameRect> frames_;
  int open_label_ = -1;
};

}  // namespace report
