/*
 * Collects the lines, texts, frames and marks of a figure in memory and writes them as text
 * records once its labels have found their places. Drawing calls append to records_, labels_ and
 * frames_; close() hands these to lay_out_labels() and then writes the records in the order of the
 * calls, with the label shifts added. Texts and lines that must move together go between
 * begin_label() and end_label(); a text outside such a pair becomes a label of its own.
 * Coordinates stay doubles until FigureRecord truncates them. Before close() only the two header
 * lines have gone to the writer.
 */
#include "reports/common/figure_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/text_markup.h"
#include "formats/figure_pens.h"
#include "reports/common/figure_primitives.h"
#include "reports/common/number_text.h"

namespace report {

namespace {

// Coordinates and sizes take four columns ("%4d"), other fields as many as
// their digits ("%d"); fields are separated by one blank.
constexpr int kPaddedColumns = 4;

constexpr int kLeaderStyle = 0;
// Also gives the layout its leader_ink, so the room reserved for a leader matches the pen that
// draws it.
constexpr int kLeaderPen = 2;

}  // namespace

FigureRecord::FigureRecord(char kind) { *end_++ = kind; }

// The count is checked before anything is appended, so a record with too many fields stops the
// program instead of writing on past end_. The separating blank comes on top of the padding: 500
// in four columns after a Q gives "Q  500", with two blanks.
FigureRecord& FigureRecord::field(int value, int width) {
  // More fields than any record kind has would be a fault of the writer.
  if (++fields_ > kMostFields) std::abort();
  *end_++ = ' ';
  end_ = put_integer(end_, value, width);
  return *this;
}

FigureRecord& FigureRecord::padded(int value) { return field(value, kPaddedColumns); }

FigureRecord& FigureRecord::bare(int value) { return field(value, 0); }

// Truncates toward zero and does not round, so 1674.9 is written as 1674.
FigureRecord& FigureRecord::point(double x, double y) {
  return padded(figure_coordinate(x)).padded(figure_coordinate(y));
}

// The angle and its cosine and sine must agree, so change them together through this function. The
// angle is in degrees.
void set_figure_angle(figure_setup& setup, double degrees) {
  setup.figure_angle = degrees;
  setup.rot_cos = std::cos(degrees * engine::kPi / 180.0);
  setup.rot_sin = std::sin(degrees * engine::kPi / 180.0);
}

void reset_label_box(figure_setup& setup) {
  for (double& edge : setup.label_box) edge = 0.0;
}

// Converting a double outside the range of int is undefined in C++, so the limits are tested
// before the cast: NaN becomes 0, and infinities and huge values stop at the nearest limit.
int figure_coordinate(double value) {
  if (std::isnan(value)) return 0;
  const double truncated = std::trunc(value);
  if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(truncated);
}

// A record as drawn, kept until the figure is closed. Lines and texts that
// belong to a label carry its number and move with it.
struct FigureFile::Record {
  // The kind decides how the layout sees a record: Line and Arrow become lines of the scene,
  // FrameLine an edge, Triangle a mark, Text a box of its label. GridLine, Box and Legend records
  // are not passed on from here.
  enum class Kind { Line, GridLine, FrameLine, Text, Box, Triangle, Arrow, Legend };
  explicit Record(Kind record_kind, std::array<double, 6> points = {}) : kind(record_kind), at(points) {}
  Kind kind;
  // Up to three points as x, y pairs. Places a kind does not use stay 0 and so pass the range
  // check in keep().
  std::array<double, 6> at;
  int style = 0, pen = 0;
  int height = 0, width = 0, angle = 0;
  AngleField angle_field = AngleField::Padded;
  int heads = 0;
  std::string text;
  // Index into labels_, or -1 for a record that belongs to no label. Text records have a label in
  // every case, and write_laid_out_records() indexes with it unchecked.
  int label = -1;
  LayoutLine::Motion motion = LayoutLine::Motion::Stays;
};

// Unlike figure_coordinate(), which clamps, this reports a coordinate out of range as a fatal
// error. The comparison is negated so that NaN, for which it is false, is refused too.
int recorded_coordinate(double value, std::string_view figure) {
  if (!(std::fabs(value) <= kLargestFigureCoordinate)) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    platform::fatal_error("(ERROR)-図ファイル(" + std::string(figure) + ")の座標(" + text + ")が範囲(±" +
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

// Defined here because Record is complete only in this file, and destroying the kept records needs
// the complete type. Destroying a figure does not lay out or write them; that takes close().
FigureFile::~FigureFile() = default;

// Checks the coordinates when the record is made, so the layout works only with finite, bounded
// numbers and an error shows up at the drawing call that caused it.
void FigureFile::keep(Record record) {
  for (double coordinate : record.at) recorded_coordinate(coordinate, name_);
  records_.push_back(std::move(record));
}

// Between begin_label() and end_label() the line joins the open label and both its ends move with
// it; otherwise it stays where it is put.
void FigureFile::line(double x1, double y1, double x2, double y2, int style, int pen) {
  Record record{Record::Kind::Line, {x1, y1, x2, y2}};
  record.style = style;
  record.pen = pen;
  record.label = open_label_;
  record.motion = open_label_ < 0 ? LayoutLine::Motion::Stays : LayoutLine::Motion::Moves;
  keep(std::move(record));
}

void FigureFile::leader(double x1, double y1, double x2, double y2, int style, int pen) {
  line(x1, y1, x2, y2, style, pen);
  // Relies on line() having just appended its record. The first point stays on what the label
  // names and only the second follows the label. With no label open the leader is an ordinary
  // fixed line.
  if (open_label_ >= 0) records_.back().motion = LayoutLine::Motion::EndMoves;
}

// Joins no label, even while one is open. It is cut around the texts when written, so labels need
// not move away from it.
void FigureFile::grid_line(double x1, double y1, double x2, double y2, int style, int pen) {
  Record record{Record::Kind::GridLine, {x1, y1, x2, y2}};
  record.style = style;
  record.pen = pen;
  keep(std::move(record));
}

void FigureFile::frame_line(double x1, double y1, double x2, double y2, int pen) {
  Record record{Record::Kind::FrameLine, {x1, y1, x2, y2}};
  record.pen = pen;
  keep(std::move(record));
}

void FigureFile::frame_outline(double left, double top, double right, double bottom, int pen) {
  frame_line(left, top, right, top, pen);
  frame_line(right, top, right, bottom, pen);
  frame_line(right, bottom, left, bottom, pen);
  frame_line(left, bottom, left, top, pen);
  // The rectangle is stored as given, not sorted as in box(), so left and top must be the smaller
  // values; y grows downward.
  frames_.push_back({left, top, right, bottom});
}

// A text drawn while a label is open joins it. Any other text gets a label of its own, anchored at
// the middle of its box and free to slide either way. A column is half the character width: nine
// columns at width 60 make a box 270 wide.
int FigureFile::label_for_text(double x, double y, int height, int width, int angle, std::string_view text) {
  if (open_label_ >= 0) return open_label_;
  const TextBox box{{x, y}, label_width(text) * width / 2.0, static_cast<double>(height), static_cast<double>(angle)};
  const auto corners = box_corners(box);
  // Corners 0 and 2 are opposite each other, so their mean is the middle of the box at any angle.
  labels_.push_back({{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}, Slide::Either});
  return static_cast<int>(labels_.size()) - 1;
}

void FigureFile::text(double x, double y, int height, int width, int angle, int pen, std::string_view text,
                      AngleField angle_field) {
  Record record{Record::Kind::Text, {x, y}};
  record.height = height;
  record.width = width;
  record.angle = angle;
  record.pen = pen;
  record.angle_field = angle_field;
  record.text = std::string(text);
  record.label = label_for_text(x, y, height, width, angle, text);
  keep(std::move(record));
}

void FigureFile::box(double x1, double y1, double x2, double y2) {
  keep(Record(Record::Kind::Box, {x1, y1, x2, y2}));
  // Callers may give the corners in any order; the frame needs the smaller values first. The
  // record itself keeps the caller's order.
  frames_.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void FigureFile::triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  keep(Record(Record::Kind::Triangle, {x1, y1, x2, y2, x3, y3}));
}

// An arrow does not join an open label; it stays in place and labels are laid out around it.
void FigureFile::arrow(double x1, double y1, double x2, double y2, int heads) {
  Record record{Record::Kind::Arrow, {x1, y1, x2, y2}};
  record.heads = heads;
  keep(std::move(record));
}

void FigureFile::legend(std::string_view text) {
  Record record(Record::Kind::Legend);
  record.text = std::string(text);
  keep(std::move(record));
}

// The anchor does not pass through keep(), so it is checked here. Labels do not nest: a second
// call before end_label() makes the new label the open one, and later lines and texts join that.
void FigureFile::begin_label(FigurePoint point, Slide slide) {
  recorded_coordinate(point.x, name_);
  recorded_coordinate(point.y, name_);
  labels_.push_back({point, slide});
  open_label_ = static_cast<int>(labels_.size()) - 1;
}

void FigureFile::end_label() { open_label_ = -1; }

namespace {

FigurePoint point_at(const std::array<double, 6>& at, int index) {
  return {at[static_cast<std::size_t>(2 * index)], at[static_cast<std::size_t>(2 * index + 1)]};
}

// Compares the points as they will appear in the file: x values of 100.2 and 100.9 are both
// written as 100, so a line between them would have no length.
bool same_written_point(FigurePoint a, FigurePoint b) {
  return figure_coordinate(a.x) == figure_coordinate(b.x) && figure_coordinate(a.y) == figure_coordinate(b.y);
}

// Room a grid line leaves around a text it would run through, in character
// heights: as much as two texts keep apart.
constexpr double kGridGap = 0.15;

// The pieces of the grid line from a to b that run clear of the texts: a
// grid line gives way where a text stands on it.
std::vector<std::array<FigurePoint, 2>> pieces_clear_of_texts(FigurePoint a, FigurePoint b,
                                                              const std::vector<TextBox>& texts) {
  // Stretches are given as fractions of the way from a to b, 0 at a and 1 at b.
  std::vector<std::pair<double, double>> covered;
  for (const TextBox& text : texts) {
    if (const auto inside = segment_stretch_in_box(a, b, text, -kGridGap * text.height)) covered.push_back(*inside);
  }
  if (covered.empty()) return {{a, b}};
  // The sweep below needs the stretches in order of their start. Stretches 0.2 to 0.4 and 0.3 to
  // 0.5 leave the pieces 0 to 0.2 and 0.5 to 1. A line covered from end to end yields no piece.
  std::sort(covered.begin(), covered.end());
  const auto at = [&](double t) { return FigurePoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; };
  std::vector<std::array<FigurePoint, 2>> pieces;
  double clear_from = 0;
  for (const auto& [from, to] : covered) {
    if (from > clear_from && !same_written_point(at(clear_from), at(from)))
      pieces.push_back({at(clear_from), at(from)});
    // The maximum matters when one stretch lies inside another: after 0.2 to 0.6, a stretch 0.3 to
    // 0.4 must not bring the clear part back to 0.4.
    clear_from = std::max(clear_from, to);
  }
  if (clear_from < 1 && !same_written_point(at(clear_from), b)) pieces.push_back({at(clear_from), b});
  return pieces;
}

}  // namespace

// The marker \D lowers characters below the base line, so the box is extended downward by that
// drop. The origin moves down across the base line and the height grows by the same amount, which
// leaves the top edge in place: at angle 0 only y changes, at 90 degrees only x.
TextBox drawn_text_box(FigurePoint at, int height, int width, int angle, std::string_view text) {
  TextBox box{at, label_width(text) * width / 2.0, static_cast<double>(height), static_cast<double>(angle)};
  if (text.find("\\D") == std::string_view::npos) return box;
  const double drop = formats::kSubDrop * box.height;
  const double radians = box.angle * std::numbers::pi / 180.0;
  box.origin.x += drop * std::sin(radians);
  box.origin.y += drop * std::cos(radians);
  box.height += drop;
  return box;
}

namespace {

// The cells of the text's letters that descend below its base line, each
// from the base line down as far as the viewer draws the glyph; `cell` is
// the width of a column.
std::vector<TextBox> descender_cells(const TextBox& box, double cell, std::string_view text) {
  const double depth = formats::kDescent * box.height;
  std::vector<TextBox> cells;
  for (const formats::ColumnSpan& span : formats::descending_columns(formats::split_figure_markup(text))) {
    // The cell's lower left corner: `from` columns along the base line and
    // the depth below it.
    const TextBox to_corner{box.origin, span.from * cell, -depth, box.angle};
    // The negative height puts corner 2 below the base line, also for turned text. From there the
    // cell rises by the depth, back to the base line.
    cells.push_back({box_corners(to_corner)[2], (span.to - span.from) * cell, depth, box.angle});
  }
  return cells;
}

}  // namespace

// A text record moved by `shift`, as the viewer draws it.
TextBox FigureFile::drawn_box(const Record& text, FigurePoint shift) {
  return drawn_text_box({text.at[0] + shift.x, text.at[1] + shift.y}, text.height, text.width, text.angle, text.text);
}

// Works in three passes: build the scene and lay it out, find where the texts end up, then write.
// Labels enter the scene in the order of labels_, so one index serves labels_, scene.labels and
// places.
void FigureFile::write_laid_out_records() {
  LayoutScene scene;
  scene.leader_ink = formats::least_ink_reach(kLeaderPen);
  // The boxes start empty; the text records below fill them in, and one label may collect several.
  for (const Label& label : labels_) scene.labels.push_back({{}, label.anchor, label.slide});
  scene.frames = frames_;
  for (const Record& r : records_) {
    switch (r.kind) {
      case Record::Kind::Text: {
        LayoutLabel& label = scene.labels[static_cast<std::size_t>(r.label)];
        label.boxes.push_back({{r.at[0], r.at[1]},
                               label_width(r.text) * r.width / 2.0,
                               static_cast<double>(r.height),
                               static_cast<double>(r.angle)});
        const std::vector<TextBox> cells = descender_cells(label.boxes.back(), r.width / 2.0, r.text);
        label.descenders.insert(label.descenders.end(), cells.begin(), cells.end());
        break;
      }
      case Record::Kind::Line:
        scene.lines.push_back(
            {point_at(r.at, 0), point_at(r.at, 1), r.label, r.motion, formats::least_ink_reach(r.pen)});
        break;
      case Record::Kind::Arrow:
        scene.lines.push_back({point_at(r.at, 0), point_at(r.at, 1), -1, LayoutLine::Motion::Stays,
                               formats::least_ink_reach(formats::kArrowPen)});
        break;
      case Record::Kind::FrameLine:
        scene.edges.push_back({point_at(r.at, 0), point_at(r.at, 1)});
        break;
      case Record::Kind::Triangle:
        scene.marks.push_back({point_at(r.at, 0), point_at(r.at, 1), point_at(r.at, 2)});
        break;
      // Grid lines give way to the texts later, and the rectangles of boxes are already in
      // scene.frames.
      default:
        break;
    }
  }
  const std::vector<LabelPlace> places = lay_out_labels(scene);
  // The texts where they are written, each as far as the viewer draws it.
  std::vector<TextBox> texts;
  // The final places of all texts must be known before the first record is written, because a grid
  // line may have been recorded before a text that stands on it.
  for (const Record& r : records_) {
    if (r.kind == Record::Kind::Text) texts.push_back(drawn_box(r, places[static_cast<std::size_t>(r.label)].shift));
  }

  // Finds the last record of each label, after which its leader is written. The initial 0 does no
  // harm for a label without records, since no record carries its number; such a label gets no
  // leader.
  std::vector<std::size_t> last_record(labels_.size(), 0);
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].label >= 0) last_record[static_cast<std::size_t>(records_[i].label)] = i;
  }
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    const FigurePoint shift = r.label >= 0 ? places[static_cast<std::size_t>(r.label)].shift : FigurePoint{};
    switch (r.kind) {
      case Record::Kind::Line:
      case Record::Kind::FrameLine: {
        // Moves shifts both ends, EndMoves only the second, Stays neither. Frame lines keep the
        // default, Stays.
        const FigurePoint from = r.motion == LayoutLine::Motion::Moves ? shift : FigurePoint{};
        const FigurePoint to = r.motion == LayoutLine::Motion::Stays ? FigurePoint{} : shift;
        const FigurePoint start{r.at[0] + from.x, r.at[1] + from.y};
        const FigurePoint end{r.at[2] + to.x, r.at[3] + to.y};
        // A leader that its label left with no length (the label stayed
        // where it was put) leads nowhere.
        if (r.motion == LayoutLine::Motion::EndMoves && same_written_point(start, end)) break;
        write_line(start, end, r.style, r.pen);
        break;
      }
      case Record::Kind::GridLine:
        for (const auto& [start, end] : pieces_clear_of_texts(point_at(r.at, 0), point_at(r.at, 1), texts)) {
          write_line(start, end, r.style, r.pen);
        }
        break;
      case Record::Kind::Text: {
        // A text takes two lines in the file: the K record with place, size, angle and pen, then
        // the text itself. The two must stay together.
        FigureRecord line('K');
        line.point(r.at[0] + shift.x, r.at[1] + shift.y).padded(r.height).padded(r.width);
        // The same angle is written in two forms: 0 takes four columns when padded and a single
        // digit when bare.
        if (r.angle_field == AngleField::Padded) {
          line.padded(r.angle);
        } else {
          line.bare(r.angle);
        }
        writer_.line(line.bare(r.pen).text());
        writer_.line(r.text);
        break;
      }
      case Record::Kind::Box:
        writer_.line(FigureRecord('Q').point(r.at[0], r.at[1]).point(r.at[2], r.at[3]).bare(0).bare(3).text());
        break;
      case Record::Kind::Triangle:
        writer_.line(
            FigureRecord('P').point(r.at[0], r.at[1]).point(r.at[2], r.at[3]).point(r.at[4], r.at[5]).bare(1).text());
        break;
      case Record::Kind::Arrow:
        writer_.line(
            FigureRecord('Y').point(r.at[0], r.at[1]).point(r.at[2], r.at[3]).bare(30).bare(20).bare(r.heads).text());
        break;
      case Record::Kind::Legend:
        writer_.line("#   " + r.text);
        break;
    }
    // Goes on only at the last record of a label, so the layout's leader follows everything the
    // label holds and is written once.
    if (r.label < 0 || last_record[static_cast<std::size_t>(r.label)] != i) continue;
    const LabelPlace& place = places[static_cast<std::size_t>(r.label)];
    if (!place.leader) continue;
    // Starts at the anchor as the caller gave it, not shifted, because the anchor marks the point
    // the label belongs to.
    write_line(labels_[static_cast<std::size_t>(r.label)].anchor, place.leader_to, kLeaderStyle, kLeaderPen);
  }
}

void FigureFile::write_line(FigurePoint from, FigurePoint to, int style, int pen) {
  writer_.line(FigureRecord('L').point(from.x, from.y).point(to.x, to.y).bare(style).bare(pen).text());
}

// Call once, after the last drawing call: records added later are not written, and a second call
// would write them all again. The commit comes last so that the file holds the laid-out records;
// if it fails, the error names the figure.
void FigureFile::close() {
  write_laid_out_records();
  if (!writer_.commit()) platform::fatal_error("(ERROR)-図ファイル(" + name_ + ")が作成できません.");
}

}  // namespace report
