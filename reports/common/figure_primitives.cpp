/*
 * Turns points, value labels, title strips and ground and water marks into the drawing records of
 * a FigureFile. Points are handled as reals in the figure's own coordinates; page_line,
 * page_leader and label_text put them through page_point just before a record is written, which
 * the title box does not do. A value label takes two steps: fit_label_box finds its place against
 * the last box kept in the figure_setup, then write_value_label writes texts, underline and leader
 * as one label. That kept box outlives a call, so reset_label_box has to run before an unrelated
 * series, and a series has to come from top to bottom.
 */
#include "reports/common/figure_primitives.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Labels, hatches and marks are drawn with pen 2; the strip line and the title use pen 3, the same
// pen FigureFile::box writes for the frame.
constexpr int kLinePen = 2;
constexpr int kFramePen = 3;
constexpr int kContinuous = 0;

constexpr int kTitleTextSize = 150;
constexpr int kTitleInsetX = 100;
// Measured from the strip's lower edge up to the base line of the title: a strip ending at y 300
// gives a title at y 225.
constexpr int kHorizontalTitleRise = 75;    // 150 * 0.5
// For a title turned by 90 degrees the inset fixes x and the rise lifts its start from the bottom
// edge: a frame with its left edge at 0 and its bottom at 5900 gives (225, 5800).
constexpr int kVerticalTitleInsetX = 225;   // 150 * 1.5
constexpr int kVerticalTitleRise = 100;

// The label box's edges in figure_setup::label_box.
enum LabelEdge { kLeft = 0, kRight = 1, kLower = 2, kUpper = 3 };

void page_line(FigureFile& file, FigurePoint from, FigurePoint to) {
  const FigurePoint a = page_point(file.setup(), from);
  const FigurePoint b = page_point(file.setup(), to);
  file.line(a.x, a.y, b.x, b.y, kContinuous, kLinePen);
}

// The connector of a label: its first end stays on the point when the label
// has to move.
void page_leader(FigureFile& file, FigurePoint from, FigurePoint to) {
  const FigurePoint a = page_point(file.setup(), from);
  const FigurePoint b = page_point(file.setup(), to);
  file.leader(a.x, a.y, b.x, b.y, kContinuous, kLinePen);
}

// The page turn moves only the starting point of a text; its characters are turned by the angle
// field. figure_angle therefore has to agree with rot_cos and rot_sin, which set_figure_angle
// keeps in step.
void label_text(FigureFile& file, FigurePoint at, std::string_view text) {
  const figure_setup& setup = file.setup();
  const FigurePoint page = page_point(setup, at);
  file.text(page.x, page.y, setup.text_height, setup.text_width, figure_coordinate(setup.figure_angle),
            kLinePen, text);
}

// Both ends count as inside, so label boxes that merely touch are taken as overlapping.
bool within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

FigurePoint transform_point(FigurePoint point, FigurePoint origin, double c, double s, double k, FigurePoint offset) {
  return transform_point_xy(point, origin, c, s, k, k, offset);
}

// The origin is taken off before the turn and the offset added after the scaling, so the origin
// itself lands on the offset. As y runs downward, a positive angle lifts what lies to the right:
// with c 0, s 1 and scale 1, (10, 0) about (0, 0) goes to (0, -10).
FigurePoint transform_point_xy(FigurePoint point, FigurePoint origin, double c, double s, double kx, double ky,
                               FigurePoint offset) {
  const double dx = point.x - origin.x;
  const double dy = point.y - origin.y;
  return {(dx * c + dy * s) * kx + offset.x, (dy * c - dx * s) * ky + offset.y};
}

FigurePoint page_point(const figure_setup& setup, FigurePoint point) {
  return transform_point(point, {0.0, 0.0}, setup.rot_cos, setup.rot_sin, 1.0,
                         {setup.page_offset_x, setup.page_offset_y});
}

void draw_line_segment(FigureFile& file, std::array<int, 2> x, std::array<int, 2> y) {
  page_line(file, {static_cast<double>(x[0]), static_cast<double>(y[0])},
            {static_cast<double>(x[1]), static_cast<double>(y[1])});
}

void draw_title_box(FigureFile& file, std::string_view title, TitleStrip strip) {
  const figure_setup& s = file.setup();
  file.box(s.frame_x1, s.frame_y1, s.frame_x2, s.frame_y2);
  if (strip == TitleStrip::Horizontal) {
    file.frame_line(s.frame_x1, s.strip_y, s.frame_x2, s.strip_y, kFramePen);
    file.text(s.frame_x1 + kTitleInsetX, s.strip_y - kHorizontalTitleRise, kTitleTextSize, kTitleTextSize, 0,
              kFramePen, title, AngleField::Bare);
  } else {
    file.frame_line(s.strip_x, s.frame_y1, s.strip_x, s.frame_y2, kFramePen);
    file.text(s.frame_x1 + kVerticalTitleInsetX, s.frame_y1 - kVerticalTitleRise, kTitleTextSize,
              kTitleTextSize, 90, kFramePen, title, AngleField::Bare);
  }
}

int label_width(std::string_view text) {
  int marks = 0;
  // Comparing i + 1 with the size keeps the look at the next byte in range and also holds for an
  // empty text, where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\\' && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
      ++marks;
      // Steps over the mark's letter; the character after the mark still counts.
      ++i;
    }
  }
  return static_cast<int>(text.size()) - 2 * marks;
}

// Gives the left end of the box on either side, so a label on the left also steps back by its own
// width. With characters 60 wide, 6 cells and a point at x 1000 the result is 1090 on the right
// and 1000 - 90 - 180 = 730 on the left.
FigurePoint label_beside(const figure_setup& setup, FigurePoint point, int width, LabelSide side) {
  const double char_width = setup.text_width;
  return {side == LabelSide::Right ? point.x + 1.5 * char_width : point.x - 1.5 * char_width - width * char_width / 2.0,
          point.y};
}

namespace {

// Where a label stands before it is stacked below the last one.
FigurePoint start_position(const figure_setup& setup, FigurePoint point, FigurePoint label_position, int width,
                           LabelSide side) {
  // The exact comparison is meant: a position equal to the point is the signal that no place was
  // given, not a measured distance.
  const bool beside = label_position.x == point.x && label_position.y == point.y;
  return beside ? label_beside(setup, point, width, side) : label_position;
}

// The label at `box`, its leader from `point`.
void write_value_label(FigureFile& file, std::string_view text1, std::string_view text2, FigurePoint point,
                       FigurePoint box, int width, LabelSide side) {
  const figure_setup& s = file.setup();
  const double height = s.text_height;
  // The anchor is given in page coordinates like the records themselves, and whatever is written
  // up to end_label moves as one piece when the figure is laid out.
  file.begin_label(page_point(s, point), Slide::Across);
  // box.y is the height of the underline. With a text height of 60 and the underline at 2000, text
  // 1 has its base line at 1985 and text 2 at 2075.
  label_text(file, {box.x, box.y - height * 0.25}, text1);
  draw_label_leader(file, point, box, width, side);
  if (text1 != text2) label_text(file, {box.x, box.y + height * 0.25 + height}, text2);
  file.end_label();
}

// A label beyond the outline keeps this many character widths from it: its
// number is padded to its column, so its printed part stands farther.
constexpr double kOutlineRoom = 0.5;

// The left end of a label box at `box` moved beyond the outline where the
// outline reaches into it.
double beyond_outline(const figure_setup& setup, const ValueLabel& label, FigurePoint box, LabelSide side,
                      const OutlineReach& outline) {
  const double height = setup.text_height;
  const double box_width = label.width * setup.text_width / 2.0;
  const double room = kOutlineRoom * setup.text_width;
  const bool two_lines = label.text1 != label.text2;
  // The depths asked for are the upper and lower edges fit_label_box records for this box, so both
  // must change together.
  const std::optional<double> reach = outline(box.y - 1.5 * height, two_lines ? box.y + 1.5 * height : box.y);
  if (!reach) return box.x;
  // box.x is the left end on both sides, hence the extra box width on the left. With a reach of
  // 1100, characters 60 wide and 6 cells, a right label starts at 1130 or farther right, a left
  // one at 890 or farther left.
  return side == LabelSide::Right ? std::max(box.x, *reach + room) : std::min(box.x, *reach - room - box_width);
}

// The boxes of the labels stacked down the outline on `setup`, each below
// the last one where the two would overlap, those of a run moved beyond the
// outline standing in its column (see place_value_labels).
std::vector<FigurePoint> stacked_boxes(figure_setup& setup, const std::vector<ValueLabel>& labels, LabelSide side,
                                       const OutlineReach& outline) {
  std::vector<FigurePoint> boxes;
  std::size_t run = 0;  // the first label of the run the last one ends
  double column = 0;
  bool reached = false;
  // Gives the finished column to the whole run, its first label included, but only if the outline
  // pushed at least one of the run's labels; otherwise they keep their own x.
  auto end_run = [&](std::size_t end) {
    for (std::size_t k = run; reached && k < end; ++k) boxes[k].x = column;
  };
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const ValueLabel& label = labels[k];
    const FigurePoint position = start_position(setup, label.point, label.label_position, label.width, side);
    // The last box in the setup keeps the x from before any column shift, so whether the next
    // label overlaps does not depend on the outline.
    const FigurePoint box = fit_label_box(setup, position, label.width, label.text1 != label.text2);
    boxes.push_back(box);
    const bool moved_down = box.y > position.y;
    // A label that kept its height starts a new run. It is not tested against the outline itself
    // and shifts only if a label stacked below it does.
    if (!moved_down) {
      end_run(k);
      run = k;
      column = box.x;
      reached = false;
      continue;
    }
    const double beyond = beyond_outline(setup, label, box, side, outline);
    reached = reached || beyond != box.x;
    column = side == LabelSide::Right ? std::max(column, beyond) : std::min(column, beyond);
  }
  // The loop closes a run when the next one starts, so the last run is still open here.
  end_run(labels.size());
  return boxes;
}

}  // namespace

void place_value_label(FigureFile& file, std::string_view text1, std::string_view text2, FigurePoint point,
                       FigurePoint label_position, int width, LabelSide side) {
  const FigurePoint position = start_position(file.setup(), point, label_position, width, side);
  const FigurePoint box = fit_label_box(file.setup(), position, width, text1 != text2);
  write_value_label(file, text1, text2, point, box, width, side);
}

void place_value_labels(FigureFile& file, const std::vector<ValueLabel>& labels, LabelSide side,
                        const OutlineReach& outline) {
  // All places are worked out before the first record is written, because a later label can still
  // shift the column of those above it.
  const std::vector<FigurePoint> boxes = stacked_boxes(file.setup(), labels, side, outline);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const ValueLabel& label = labels[k];
    write_value_label(file, label.text1, label.text2, label.point, boxes[k], label.width, side);
  }
}

FigurePoint fit_label_box(figure_setup& setup, FigurePoint position, int width, bool two_lines) {
  const double height = setup.text_height;
  const double box_width = width * setup.text_width / 2.0;
  double* last = setup.label_box;
  const double left = position.x;
  const double right = position.x + box_width;
  const double upper = position.y - 1.5 * height;

  const bool overlaps_across = within(left, last[kLeft], last[kRight]) || within(right, last[kLeft], last[kRight]);
  // Only the new upper edge is compared with the last lower edge, which is why labels must come in
  // downward order.
  const bool overlaps_down = upper <= last[kLower];
  FigurePoint box = position;
  // Puts the new upper edge exactly on the last lower edge. With height 60, a last lower edge of
  // 2000 and a position at 2000, the upper edge is 1910 and the box moves by 90 to 2090.
  if (overlaps_across && overlaps_down) box.y = position.y + (last[kLower] - upper);

  last[kLeft] = box.x;
  last[kRight] = box.x + box_width;
  // A second text takes up 1.5 heights below the underline, so the next label has to clear that as
  // well.
  last[kLower] = two_lines ? box.y + 1.5 * height : box.y;
  last[kUpper] = box.y - 1.5 * height;
  return box;
}

// Draws three joined pieces: the underline, the leader from half a character beside the point, and
// a level piece of half a character between them. Only the middle piece slants when the box was
// moved down.
void draw_label_leader(FigureFile& file, FigurePoint point, FigurePoint box, int width, LabelSide side) {
  const double char_width = file.setup().text_width;
  const double box_width = width * char_width / 2.0;
  if (side == LabelSide::Right) {
    page_line(file, box, {box.x + box_width, box.y});
    page_leader(file, {point.x + char_width / 2.0, point.y}, {box.x - char_width / 2.0, box.y});
    page_line(file, {box.x - char_width / 2.0, box.y}, box);
  } else {
    page_line(file, {box.x + box_width, box.y}, box);
    page_leader(file, {point.x - char_width / 2.0, point.y}, {box.x + box_width + char_width / 2.0, box.y});
    page_line(file, {box.x + box_width + char_width / 2.0, box.y}, {box.x + box_width, box.y});
  }
}

void draw_ground_hatch(FigureFile& file, int x, int y, double slope) {
  const FigurePoint origin{static_cast<double>(x), static_cast<double>(y)};
  const double c = std::cos(slope);
  const double s = std::sin(slope);
  auto stroke = [&](FigurePoint from, FigurePoint to) {
    page_line(file, transform_point(from, origin, c, s, 1.0, origin), transform_point(to, origin, c, s, 1.0, origin));
  };
  for (int g = 0; g < 3; ++g) {
    for (int k = 0; k < 3; ++k) {
      const double start = x + 100 * g + 20 * k;
      stroke({start, origin.y}, {start - 20, origin.y + 50});
    }
  }
  // The slanting strokes fall 0.4 per unit across and lie 10 apart at right angles to themselves.
  // d makes each one end square below a point 60 to the right of its row's start, which gives them
  // that slant.
  const double beta = std::atan(0.4);
  const double d = 60 * std::sin(beta);
  for (int g = 0; g < 2; ++g) {
    for (int k = 0; k < 3; ++k) {
      const double along = 10.0 * k;
      // Ends are cut to whole units before the slope turns them, so a stroke keeps the same shape
      // at any slope.
      const FigurePoint from{std::trunc(x + 100 * g + 40 - along * std::sin(beta)),
                             std::trunc(y + along * std::cos(beta))};
      const FigurePoint to{std::trunc(x + 100 * g + 100 - (along + d) * std::sin(beta)),
                           std::trunc(y + (along + d) * std::cos(beta))};
      stroke(from, to);
    }
  }
}

// A triangle standing on its tip, 50 high and 50 wide, over three level lines that shorten from
// 150 to 100 to 50 going down.
void draw_water_level_mark(FigureFile& file, int x, int y) {
  const double px = x;
  const double py = y;
  page_line(file, {px, py}, {px - 25, py - 50});
  page_line(file, {px - 25, py - 50}, {px + 25, py - 50});
  page_line(file, {px + 25, py - 50}, {px, py});
  page_line(file, {px - 75, py + 10}, {px + 75, py + 10});
  page_line(file, {px - 50, py + 20}, {px + 50, py + 20});
  page_line(file, {px - 25, py + 30}, {px + 25, py + 30});
}

}  // namespace report
