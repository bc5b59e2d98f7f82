#include "reports/common/label_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

namespace report {

namespace {

// A line that touches the outer tenth of a text where its writer put it does
// not count as running through it (a text standing on a dimension line); a
// text that has to move keeps that much room from every line.
constexpr double kLineInset = 0.1;
// The figure file writes every point in whole figure units: a text and a
// line that may touch it each move by up to half a unit, so a line keeps a
// unit more from a text's inner part than its ink needs.
constexpr double kWrittenRounding = 1.0;
// A line through a text costs as much as moving the text this many character
// heights away from it.
constexpr double kLineCost = 8.0;
// The leader a text gets when it moves, crossing the leader of a label placed
// before, costs as much as moving the text this many character heights: the
// two still read, as a line through a text does not. A label's own leader (a
// value beside its point, a number in the rows) that crosses another costs
// as much as a line through a text at first: the point each names would read
// less well.
constexpr double kLeaderCrossingCost = 1.0;
// Crossing the leader another moved text got costs twice that: two texts led
// across each other read as each other's. Where the dearer weighing leaves a
// text on a line and the cheaper one, in which every crossing of two leaders
// costs kLeaderCrossingCost, finds it a clear place, the clear place is taken.
constexpr double kMovedLeaderCrossingCost = 2.0;
// A drawn line across the leader a text gets when it moves costs as much as
// moving it this many character heights farther: of two places alike, the
// text takes the one whose leader reads clear of the drawing, but it keeps
// off the lines themselves first.
constexpr double kLeaderLineCost = 0.2;
// Steps of a move, and the farthest move looked at, in character heights.
constexpr double kStep = 0.25;
constexpr double kFarthest = 16.0;
// Lines this many character heights from a label's place are looked at by
// every move; the farther ones only by the moves that could reach them.
constexpr double kCloseLines = 1.5;
// How many times the texts in the way of later leaders are placed late, each
// time with those the leaders then run through.
constexpr int kLateRounds = 3;
// How many times the labels that found no place clear of the lines are
// placed first, each time with those that then found none.
constexpr int kEarlyRounds = 2;

struct Direction {
  double c, s;
};

// The texts of a figure lie at one or two angles, and the layout asks for
// their direction hundreds of thousands of times: the last angle's direction
// is kept (matched bit for bit, so that it is the very value computed anew).
Direction direction_of(double degrees) {
  thread_local double last_degrees = 0.0;
  thread_local Direction last{1.0, 0.0};
  if (std::bit_cast<std::uint64_t>(degrees) != std::bit_cast<std::uint64_t>(last_degrees)) {
    const double radians = degrees * std::numbers::pi / 180.0;
    last = {std::cos(radians), std::sin(radians)};
    last_degrees = degrees;
  }
  return last;
}

// A point in the frame of the box (whose base line runs in direction `d`):
// along its base line and up from it.
FigurePoint local(const TextBox& box, Direction d, FigurePoint p) {
  const double dx = p.x - box.origin.x;
  const double dy = p.y - box.origin.y;
  return {dx * d.c - dy * d.s, -dx * d.s - dy * d.c};
}

FigurePoint page(const TextBox& box, Direction d, double along, double up) {
  return {box.origin.x + along * d.c - up * d.s, box.origin.y - along * d.s - up * d.c};
}

// A convex polygon with the unit normals of its edges: the axes on which two
// polygons are looked at for a gap between them. An edge of no length gives no
// axis. The figure's fixed texts and marks keep theirs while a label is placed.
template <std::size_t N>
struct Outline {
  std::array<FigurePoint, N> corners;
  std::array<FigurePoint, N> axes;
  std::array<bool, N> has_axis;
};

// True when the edge from `p` to `q` has a length, and so an axis: its
// normal (q.y - p.y, p.x - q.x) is not zero both ways.
bool has_length(FigurePoint p, FigurePoint q) { return !(q.y - p.y == 0 && p.x - q.x == 0); }

template <std::size_t N>
Outline<N> outline_of(const std::array<FigurePoint, N>& corners) {
  Outline<N> outline{corners, {}, {}};
  for (std::size_t i = 0; i < N; ++i) {
    const FigurePoint& p = corners[i];
    const FigurePoint& q = corners[(i + 1) % N];
    const double nx = q.y - p.y, ny = p.x - q.x;
    const double length = std::hypot(nx, ny);
    outline.has_axis[i] = has_length(p, q);
    outline.axes[i] = {nx / length, ny / length};
  }
  return outline;
}

// The lowest and the highest projection of the corners on `axis`.
template <std::size_t N>
std::pair<double, double> extent_on(const std::array<FigurePoint, N>& corners, FigurePoint axis) {
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const FigurePoint& p : corners) {
    low = std::min(low, p.x * axis.x + p.y * axis.y);
    high = std::max(high, p.x * axis.x + p.y * axis.y);
  }
  return {low, high};
}

// True when no edge of either polygon lays a gap of at least `gap` between them.
template <std::size_t N, std::size_t M>
bool outlines_meet(const Outline<N>& a, const Outline<M>& b, double gap) {
  const auto separated_on = [&](FigurePoint axis) {
    const auto [a_low, a_high] = extent_on(a.corners, axis);
    const auto [b_low, b_high] = extent_on(b.corners, axis);
    return a_high + gap <= b_low || b_high + gap <= a_low;
  };
  const auto any_axis_separates = [&](const auto& outline) {
    for (std::size_t i = 0; i < outline.axes.size(); ++i) {
      if (outline.has_axis[i] && separated_on(outline.axes[i])) return true;
    }
    return false;
  };
  return !any_axis_separates(a) && !any_axis_separates(b);
}

double cross(FigurePoint o, FigurePoint a, FigurePoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool within_span(FigurePoint a, FigurePoint b, FigurePoint p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

FigurePoint centre_of(const TextBox& box) { return page(box, direction_of(box.angle), box.length / 2, box.height / 2); }

bool inside(const FrameRect& frame, FigurePoint p) {
  return p.x > frame.left && p.x < frame.right && p.y > frame.top && p.y < frame.bottom;
}

// True when `p` lies on the side of the frame where the point `anchor` lies.
// A point on the frame itself (a chart's value at its edge) has both sides.
bool on_the_side_of(const FrameRect& frame, FigurePoint anchor, FigurePoint p) {
  const bool within_closed =
      anchor.x >= frame.left && anchor.x <= frame.right && anchor.y >= frame.top && anchor.y <= frame.bottom;
  if (within_closed && !inside(frame, anchor)) return true;
  return inside(frame, anchor) == inside(frame, p);
}

// True when the point lies inside the box.
bool holds_point(const TextBox& box, FigurePoint p) {
  const FigurePoint q = local(box, direction_of(box.angle), p);
  return q.x > 0 && q.x < box.length && q.y > 0 && q.y < box.height;
}

// True when the labels of `group` (by their place in the scene) hold `label`.
bool contains(const std::vector<int>& group, int label) {
  return std::find(group.begin(), group.end(), label) != group.end();
}

// True when `shift` takes a label away from where its writer put it.
bool is_a_move(FigurePoint shift) { return shift.x != 0 || shift.y != 0; }

TextBox shifted(const TextBox& box, FigurePoint shift) {
  TextBox moved = box;
  moved.origin.x += shift.x;
  moved.origin.y += shift.y;
  return moved;
}

// The box lengthened by `by` at both ends of its base line.
TextBox lengthened(const TextBox& box, double by) {
  TextBox longer = box;
  longer.origin = page(box, direction_of(box.angle), -by, 0);
  longer.length += 2 * by;
  return longer;
}

// The bounding rectangle of boxes and lines, for the quick look before the
// exact one.
struct Bounds {
  double left = std::numeric_limits<double>::max(), top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest(), bottom = std::numeric_limits<double>::lowest();
  void take(FigurePoint p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  Bounds grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  Bounds shifted(FigurePoint shift) const { return {left + shift.x, top + shift.y, right + shift.x, bottom + shift.y}; }
  // Up and down first: most lines of a figure pass a text above or below.
  bool meets(const Bounds& other) const {
    return top <= other.bottom && other.top <= bottom && left <= other.right && other.left <= right;
  }
};

Bounds bounds_of(const TextBox& box) {
  Bounds bounds;
  for (const FigurePoint& p : box_corners(box)) bounds.take(p);
  return bounds;
}

template <typename Points>
Bounds bounds_of_points(const Points& points) {
  Bounds bounds;
  for (const FigurePoint& p : points) bounds.take(p);
  return bounds;
}

// The bounding rectangle of a line as far as its ink reaches.
Bounds bounds_of_line(const LayoutLine& line) {
  return bounds_of_points(std::array<FigurePoint, 2>{line.from, line.to}).grown(line.ink);
}

// One trial move, in the frame of the label's first text: along its base line
// and across it (downward on the page for a level text), with its cost.
struct Move {
  double along, across, cost;
  int i, j;  // steps along and across: the moves are made with i, then j, rising
};

// Every move up to the farthest, cheapest first; at equal cost a move down
// comes before one up (labels of a series stack downward), a move across
// before one along, and then in the order they are made. Most labels stay at
// or near their place: the moves are made and put in order square by square
// around the place, as far as a label looks at them.
class MoveOrder {
public:
  MoveOrder(double height, Slide slide) : step_(kStep * height), slide_(slide) {}

  // The move `rank` places from the cheapest; null past the last one.
  const Move* at(std::size_t rank) {
    while (rank >= ordered_.size() && reach_ < kSteps) take_next_square();
    return rank < ordered_.size() ? &ordered_[rank] : nullptr;
  }

private:
  static constexpr int kSteps = static_cast<int>(kFarthest / kStep);

  static bool cheaper(const Move& a, const Move& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    if ((a.across < 0) != (b.across < 0)) return b.across < 0;
    if (std::fabs(a.along) != std::fabs(b.along)) return std::fabs(a.along) < std::fabs(b.along);
    return std::pair(a.i, a.j) < std::pair(b.i, b.j);
  }

  Move move(int i, int j) const {
    const double along = i * step_;
    const double across = j * step_;
    const double weight_along = slide_ == Slide::Across ? 2.0 : 1.0;
    const double weight_across = slide_ == Slide::Along ? 2.0 : 1.0;
    const double cost = slide_ == Slide::Either ? std::hypot(along, across)
                                                : weight_along * std::fabs(along) + weight_across * std::fabs(across);
    return {along, across, cost, i, j};
  }

  // Makes the moves of a square twice as wide (up to the farthest). A move
  // outside the square goes farther than its edge along or across, and no
  // cost is less than either part of its move: every move that costs less
  // than one step beyond the edge is then in the square, and those of them
  // not yet in order are put in order behind the others.
  //
  // The cost of a move stays the same, to the last bit, when it is turned
  // back along or across: only the quarter of the square with neither part
  // below zero is made and sorted, and each run of one cost is put in order
  // with the moves mirrored from it.
  void take_next_square() {
    const int reach = std::min(kSteps, std::max(1, 2 * reach_));
    for (int i = 0; i <= reach; ++i) {
      for (int j = 0; j <= reach; ++j) {
        if (std::max(i, j) > reach_) waiting_.push_back(move(i, j));
      }
    }
    reach_ = reach;
    std::sort(waiting_.begin(), waiting_.end(), cheaper);
    const double beyond = (reach_ + 1) * step_;
    const auto end = reach_ == kSteps ? waiting_.end()
                                      : std::find_if(waiting_.begin(), waiting_.end(),
                                                     [beyond](const Move& m) { return !(m.cost < beyond); });
    for (auto run = waiting_.begin(); run != end;) {
      const auto run_end = std::find_if(run, end, [cost = run->cost](const Move& m) { return m.cost != cost; });
      const auto first = static_cast<std::ptrdiff_t>(ordered_.size());
      for (auto m = run; m != run_end; ++m) add_with_mirrors(*m);
      std::sort(ordered_.begin() + first, ordered_.end(), cheaper);
      run = run_end;
    }
    waiting_.erase(waiting_.begin(), end);
  }

  void add_with_mirrors(const Move& m) {
    const auto mirrored = [&](int i, int j) { return Move{i * step_, j * step_, m.cost, i, j}; };
    ordered_.push_back(m);
    if (m.i != 0) ordered_.push_back(mirrored(-m.i, m.j));
    if (m.j != 0) ordered_.push_back(mirrored(m.i, -m.j));
    if (m.i != 0 && m.j != 0) ordered_.push_back(mirrored(-m.i, -m.j));
  }

  double step_;
  Slide slide_;
  int reach_ = -1;  // the moves of at most this many steps along and across are made
  std::vector<Move> ordered_;
  std::vector<Move> waiting_;  // made, but a move not yet made may come before them
};

// A frame line of the scene, with its bounding rectangle for the quick look.
struct Segment {
  std::array<FigurePoint, 2> ends;
  Bounds bounds;
};

// A filled mark of the scene, with its outline and its bounding rectangle.
struct Mark {
  Outline<3> outline;
  Bounds bounds;
};

// Bounding rectangles farther apart than this (in figure units) show that a
// segment misses a box whatever the rounding of the exact test, which is far
// finer at the sizes of a figure.
constexpr double kBoundsSlack = 1e-3;

// The bounding rectangle of the box moved by `shift` and shrunk by `inset`
// (grown, when negative), widened by the slack: a segment whose rectangle
// keeps clear of it cannot run through the box. A box grown along its own
// sides widens its rectangle by at most the square root of 2 times as much.
// It is worked out from `box_bounds`, the rectangle of the box at its place,
// once for all the moves of a label: moving the rectangle instead of the box
// rounds differently, far below the slack, and twice the slack covers that.
Bounds reach_of(const Bounds& box_bounds, FigurePoint shift, double inset) {
  return box_bounds.shifted(shift).grown(std::numbers::sqrt2 * std::max(0.0, -inset) + 2 * kBoundsSlack);
}

// segment_crosses_box() after the quick look at the bounding rectangles
// (`bounds` the segment's); `reach` is the box's reach_of() for `inset`.
bool crosses(FigurePoint from, FigurePoint to, const Bounds& bounds, const TextBox& box, const Bounds& reach,
             double inset) {
  return bounds.meets(reach) && segment_crosses_box(from, to, box, inset);
}

// The part of a descending letter's cell that a line's centre keeps out of
// when its ink reaches `ink` either side: the cell grown by the ink below
// and cut short of the base line by the ink and the rounding of whole
// units, where a line stands under the text.
TextBox descender_kept_clear(const TextBox& cell, double ink) {
  const Direction d = direction_of(cell.angle);
  return {page(cell, d, 0, -ink), cell.length, cell.height - kWrittenRounding, cell.angle};
}

// True when the line runs through the descending letter's cell.
bool crosses_descender(const LayoutLine& line, const Bounds& line_bounds, const TextBox& cell) {
  const TextBox kept = descender_kept_clear(cell, line.ink);
  return kept.height > 0 && line_bounds.meets(bounds_of(kept).grown(2 * kBoundsSlack)) &&
         segment_crosses_box(line.from, line.to, kept, 0);
}

// How far apart two rectangles lie: the larger of their gaps across and down
// the page. A rectangle meets the other grown by as much as this, and none
// grown by less.
double gap_between(const Bounds& a, const Bounds& b) {
  return std::max({b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom});
}

// Rectangles filed by the cells of a grid over a label's neighbourhood, so
// that the look for those that may meet a rectangle goes through the cells
// that rectangle covers, not through every one. A rectangle is filed in every
// cell it covers (beyond the grid, in the cells at its edge: the cell of a
// coordinate never falls as the coordinate rises, so two rectangles that meet
// share a cell) and is handed out once, at the first cell it shares with the
// rectangle looked for. What is handed out may still miss that rectangle: the
// quick and exact looks stay the caller's.
class CellIndex {
public:
  // An empty grid of cells about `side` wide over `extent`.
  void reset(const Bounds& extent, double side) {
    origin_ = {extent.left, extent.top};
    const auto cells_over = [side](double width) {
      const double cells = std::ceil(width / side);
      return cells >= 1 && cells <= kMostCells ? static_cast<int>(cells) : cells > kMostCells ? kMostCells : 1;
    };
    columns_ = cells_over(extent.right - extent.left);
    rows_ = cells_over(extent.bottom - extent.top);
    per_x_ = columns_ / (extent.right - extent.left);
    per_y_ = rows_ / (extent.bottom - extent.top);
    filed_.clear();
  }

  // Files the rectangle of the next item (items are numbered as added).
  void add(const Bounds& bounds) { filed_.push_back(cells_of(bounds)); }

  // Sorts the items into their cells; after the last add().
  void close() {
    starts_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    for (const Cells& c : filed_) {
      for (int y = c.y0; y <= c.y1; ++y) {
        for (int x = c.x0; x <= c.x1; ++x) ++starts_[cell(x, y) + 1];
      }
    }
    for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
    items_.resize(starts_.back());
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t item = 0; item < filed_.size(); ++item) {
      const Cells& c = filed_[item];
      for (int y = c.y0; y <= c.y1; ++y) {
        for (int x = c.x0; x <= c.x1; ++x) items_[next[cell(x, y)]++] = item;
      }
    }
  }

  // Calls `visit(item)` once for each item filed in a cell that `query`
  // covers, until it returns true; true then.
  template <typename Visit>
  bool any_of(const Bounds& query, Visit&& visit) const {
    const Cells q = cells_of(query);
    for (int y = q.y0; y <= q.y1; ++y) {
      for (int x = q.x0; x <= q.x1; ++x) {
        const std::size_t c = cell(x, y);
        for (std::size_t k = starts_[c]; k < starts_[c + 1]; ++k) {
          const std::size_t item = items_[k];
          const Cells& filed = filed_[item];
          if (x == std::max(filed.x0, q.x0) && y == std::max(filed.y0, q.y0) && visit(item)) return true;
        }
      }
    }
    return false;
  }

private:
  static constexpr int kMostCells = 32;  // along each side

  struct Cells {
    int x0, y0, x1, y1;
  };

  // The cell a coordinate falls in, those beyond the grid (or no number) in
  // the cells at its edges.
  static int index_of(double offset, double per_unit, int cells) {
    const double at = std::floor(offset * per_unit);
    if (!(at > 0)) return 0;
    return at < cells - 1 ? static_cast<int>(at) : cells - 1;
  }

  // The cells a rectangle covers, its sides taken in either order (a
  // rectangle grown by less than nothing still meets what it reaches over).
  Cells cells_of(const Bounds& b) const {
    const int x0 = index_of(b.left - origin_.x, per_x_, columns_), x1 = index_of(b.right - origin_.x, per_x_, columns_);
    const int y0 = index_of(b.top - origin_.y, per_y_, rows_), y1 = index_of(b.bottom - origin_.y, per_y_, rows_);
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  }

  std::size_t cell(int x, int y) const { return static_cast<std::size_t>(y * columns_ + x); }

  FigurePoint origin_;
  int columns_ = 1, rows_ = 1;
  double per_x_ = 0, per_y_ = 0;     // cells per figure unit
  std::vector<Cells> filed_;         // the cells of each item
  std::vector<std::size_t> starts_;  // where each cell's items start in items_
  std::vector<std::size_t> items_;
};

// The outline of a text's box, worked out when it is first asked for and
// kept: most texts are settled by the quick looks before the exact one.
class KeptOutline {
public:
  const Outline<4>& of(const TextBox& box) const {
    if (!kept_) kept_ = outline_of(box_corners(box));
    return *kept_;
  }

private:
  mutable std::optional<Outline<4>> kept_;
};

// A text placed before (or one of the label's own, at its place), with its
// direction and centre for the quick looks before the exact one.
struct NearText {
  TextBox box;
  bool rectangle = false;  // each side has a length: the outline has its four axes
  Direction direction;
  FigurePoint centre;
  // Half the sides: the room the text takes up around its centre for
  // clearance(); infinite where the quick look does not clear it.
  double spread = 0;
  KeptOutline kept_outline;

  const Outline<4>& outline() const { return kept_outline.of(box); }
};

NearText near_text(const TextBox& box) {
  const std::array<FigurePoint, 4> corners = box_corners(box);
  bool rectangle = true;
  for (std::size_t i = 0; i < corners.size(); ++i)
    rectangle = rectangle && has_length(corners[i], corners[(i + 1) % 4]);
  const double spread = rectangle && box.length >= 0 && box.height >= 0 ? (box.length + box.height) / 2
                                                                        : std::numeric_limits<double>::infinity();
  return {box, rectangle, direction_of(box.angle), centre_of(box), spread, {}};
}

// A label's text tried at one place, with its centre and direction.
// Its outline is worked out at the first text it does not clear by the quick
// look, and kept for the other texts and the marks.
struct Tried {
  TextBox box;
  FigurePoint centre;
  Direction direction;
  KeptOutline kept_outline;

  const Outline<4>& outline() const { return kept_outline.of(box); }
};

Tried tried_at(const TextBox& box) { return {box, centre_of(box), direction_of(box.angle), {}}; }

// True when the tried box surely keeps more than `gap` from the text as
// outlines_meet() finds it: along the text's base line or across it, the
// tried box (its centre give or take its half width on that axis) lies
// beyond the text by more than the gap and room for any rounding. Those two
// axes are among the ones outlines_meet() looks at.
bool clear_of(const NearText& text, const Tried& tried, double gap) {
  if (!text.rectangle) return false;
  const Direction d = text.direction, t = tried.direction;
  const FigurePoint p = local(text.box, d, tried.centre);
  const double cos_between = std::fabs(t.c * d.c + t.s * d.s);
  const double sin_between = std::fabs(t.s * d.c - t.c * d.s);
  const double half_along = tried.box.length / 2 * cos_between + tried.box.height / 2 * sin_between;
  const double half_across = tried.box.length / 2 * sin_between + tried.box.height / 2 * cos_between;
  const double room = gap + kBoundsSlack;
  return p.x - half_along >= text.box.length + room || p.x + half_along <= -room ||
         p.y - half_across >= text.box.height + room || p.y + half_across <= -room;
}

// True when the tried box surely overlaps the text as outlines_meet() finds
// it for a gap of no less than 0: the two lie at the very same angle and
// overlap along the text's base line and across it by more than room for any
// rounding. The middle of the overlap then lies inside both boxes by more
// than the slack, so on every axis their projections overlap.
bool surely_overlaps(const NearText& text, const Tried& tried, double gap) {
  const Direction d = text.direction, t = tried.direction;
  if (!(gap >= 0) || t.c != d.c || t.s != d.s) return false;
  const FigurePoint p = local(text.box, d, tried.centre);
  const double half_along = tried.box.length / 2, half_across = tried.box.height / 2;
  const double overlap_along = std::min(p.x + half_along, text.box.length) - std::max(p.x - half_along, 0.0);
  const double overlap_across = std::min(p.y + half_across, text.box.height) - std::max(p.y - half_across, 0.0);
  return overlap_along > 2 * kBoundsSlack && overlap_across > 2 * kBoundsSlack;
}

// True when the tried box comes nearer to the text than `gap` (boxes_meet()).
bool meets(const Tried& tried, const NearText& text, double gap) {
  if (clear_of(text, tried, gap)) return false;
  return surely_overlaps(text, tried, gap) || outlines_meet(tried.outline(), text.outline(), gap);
}

// How far the label's texts (`own`, at their place) may move and each still
// surely keep clear of `text` as clear_of() finds it for the gap between
// texts: their centres lie farther apart than the room both take up, half
// the sides of the text and the sides, twice the gap and the slack of the
// label's, by more than the move and the slack. Then on one of the text's
// axes the moved text lies beyond it by more than the gap. Minus infinity,
// or no number, where the quick look may not clear.
double clearance(const NearText& text, const std::vector<NearText>& own) {
  double least = std::numeric_limits<double>::infinity();
  for (const NearText& mine : own) {
    const double dx = text.centre.x - mine.centre.x, dy = text.centre.y - mine.centre.y;
    // The texts are looked at lengthened by the word gap less the text gap
    // at both ends: half the sides grow by that much.
    const double room = 2 * mine.spread + 2 * (kWordGap * mine.box.height + kBoundsSlack);
    const double clear = std::sqrt(dx * dx + dy * dy) - room;
    if (std::isnan(clear)) return clear;
    least = std::min(least, clear);
  }
  return least - text.spread;
}

// A drawn line near a label: its place in the scene's lines, the
// gap_between() its rectangle and the label's texts at their place, and
// whether it lies farther than the close lines.
struct NearLine {
  std::size_t index;
  double gap;
  bool far;
};

// Where a label's texts lie in the frame of direction `d`: along its base
// line and down across it.
struct Span {
  double along_low = std::numeric_limits<double>::max(), along_high = std::numeric_limits<double>::lowest();
  double across_low = std::numeric_limits<double>::max(), across_high = std::numeric_limits<double>::lowest();
  double across_middle() const { return (across_low + across_high) / 2; }
  bool overlaps_along(const Span& other) const { return along_low < other.along_high && other.along_low < along_high; }
};

double along_of(FigurePoint p, Direction d) { return p.x * d.c - p.y * d.s; }
double across_of(FigurePoint p, Direction d) { return p.x * d.s + p.y * d.c; }

Span span_of(const std::vector<TextBox>& boxes, FigurePoint shift, Direction d) {
  Span span;
  for (const TextBox& box : boxes) {
    for (const FigurePoint& corner : box_corners(shifted(box, shift))) {
      span.along_low = std::min(span.along_low, along_of(corner, d));
      span.along_high = std::max(span.along_high, along_of(corner, d));
      span.across_low = std::min(span.across_low, across_of(corner, d));
      span.across_high = std::max(span.across_high, across_of(corner, d));
    }
  }
  return span;
}

// A label placed with a leader of its own (a value beside its point): the
// labels after it that stand in one column with it keep the order of their
// points across the base line, so that no two leaders cross. A label whose
// column leaves it no place clear of the lines (the labels before it stand
// past its point) stands out of that order.
struct ColumnLabel {
  double angle = 0;
  double anchor_across = 0;  // the point, across the base line
  Span span;                 // its texts where they were placed
  Bounds bounds;
};

// The side of the cells in which the layout files the texts and lines near a
// label, in character heights.
constexpr double kCellSide = 2.0;

// Points nearer than this across the base line count as one level.
constexpr double kSameLevel = 1e-6;

// The leader from a label's point to its texts where they were placed.
struct PlacedLeader {
  std::array<FigurePoint, 2> ends;
  Bounds bounds;
  int label = -1;  // whose it is
  bool moved = false;  // the leader a text got when it moved
};

// True when two leaders leave from one point: they meet there and nowhere
// else that matters.
bool from_one_point(FigurePoint a, FigurePoint b) { return std::fabs(a.x - b.x) < 1 && std::fabs(a.y - b.y) < 1; }

// What lies near the label being placed. The texts, lines, frame lines and
// marks are named by their place in the layout's lists, not copied: the
// layout keeps one neighbourhood and fills it anew for each label.
struct Neighbourhood {
  Bounds area;                      // the rectangle of the label's texts at their place
  std::vector<NearText> own_texts;  // the label's own texts at their place
  std::vector<Bounds> own_bounds;   // and their bounding rectangles, in the same order
  // The texts placed before, each with its clearance() from the label.
  std::vector<std::pair<double, std::size_t>> texts;
  CellIndex text_cells;  // the texts by where they lie
  std::vector<std::size_t> edges;
  // The drawn lines whose rectangles come as near to `area` as the texts;
  // a move that goes no farther than `close` looks at the close ones only.
  double close = 0;
  std::vector<NearLine> lines;
  CellIndex line_cells;  // the lines by where they lie
  std::vector<std::size_t> marks;
  std::vector<std::size_t> own_lines;  // the label's lines that move with it whole
  std::vector<std::size_t> columns;    // the labels with leaders placed before, at the label's angle
  std::vector<std::size_t> leaders;    // the leaders of the labels placed before

  void clear() {
    own_texts.clear();
    own_bounds.clear();
    texts.clear();
    edges.clear();
    lines.clear();
    marks.clear();
    own_lines.clear();
    columns.clear();
    leaders.clear();
  }
};

class Layout {
public:
  explicit Layout(LayoutScene& scene) : scene_(scene), own_lines_(scene.labels.size()) {
    for (const auto& edge : scene.edges) edges_.push_back({edge, bounds_of_points(edge)});
    for (const FrameRect& f : scene.frames) {
      const FigurePoint corners[4] = {{f.left, f.top}, {f.right, f.top}, {f.right, f.bottom}, {f.left, f.bottom}};
      for (int i = 0; i < 4; ++i) {
        const std::array<FigurePoint, 2> edge{corners[i], corners[(i + 1) % 4]};
        edges_.push_back({edge, bounds_of_points(edge)});
      }
    }
    for (const auto& mark : scene.marks) marks_.push_back({outline_of(mark), bounds_of_points(mark)});
    for (std::size_t j = 0; j < scene.labels.size(); ++j) {
      const FigurePoint p = scene.labels[j].anchor;
      if (!scene.labels[j].boxes.empty() && std::isfinite(p.x) && std::isfinite(p.y)) {
        anchors_.push_back({p, static_cast<int>(j)});
      }
    }
    std::sort(anchors_.begin(), anchors_.end(), [](const Anchor& a, const Anchor& b) { return a.point.x < b.point.x; });
    line_bounds_.reserve(scene.lines.size());
    for (std::size_t i = 0; i < scene.lines.size(); ++i) {
      const LayoutLine& line = scene.lines[i];
      line_bounds_.push_back(bounds_of_line(line));
      if (line.owner >= 0 && static_cast<std::size_t>(line.owner) < own_lines_.size()) {
        own_lines_[static_cast<std::size_t>(line.owner)].push_back(i);
      }
    }
  }

  // Places the labels in `order`, a list of every label once.
  std::vector<LabelPlace> run(const std::vector<int>& order) {
    std::vector<LabelPlace> places(scene_.labels.size());
    for (const int index : order) places[static_cast<std::size_t>(index)] = place(index);
    rank_ = order;
    return places;
  }

  // The texts of their own (labels with no leader of their own) that a
  // label placed after them runs a leader through, its own or the one it got
  // when it moved, after run().
  std::vector<int> texts_in_the_way_of_leaders() const {
    std::vector<int> placed_at(scene_.labels.size(), 0);
    for (std::size_t k = 0; k < rank_.size(); ++k) placed_at[static_cast<std::size_t>(rank_[k])] = static_cast<int>(k);
    std::vector<int> in_the_way;
    for (const PlacedText& text : placed_) {
      if (has_own_leader(text.label) || contains(in_the_way, text.label)) continue;
      // The leader a label got when it moved off a text covering its point
      // runs through that text wherever the label goes: that text is not in
      // its way.
      const bool crossed = std::any_of(leaders_.begin(), leaders_.end(), [&](const PlacedLeader& leader) {
        return placed_at[static_cast<std::size_t>(leader.label)] > placed_at[static_cast<std::size_t>(text.label)] &&
               leader.bounds.meets(text.bounds) &&
               segment_crosses_box(leader.ends[0], leader.ends[1], text.text.box, 0) &&
               (has_own_leader(leader.label) || !holds_point(text.text.box, leader.ends[0]));
      });
      if (crossed) in_the_way.push_back(text.label);
    }
    return in_the_way;
  }

  // The labels that found no place clear of the lines, after run(): a drawn
  // line runs through their texts, or a leader of their own through a text.
  // (A label that moves off a text covering its point leads through that
  // text wherever it goes.)
  const std::vector<int>& labels_without_clear_place() const { return without_clear_place_; }

private:
  LabelPlace place(int index) {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    LabelPlace result;
    if (label.boxes.empty()) return result;
    const double height = label.boxes.front().height;
    gather_neighbourhood(index, kFarthest * height * 1.5 + height);
    const bool has_leader = has_own_leader(index);
    std::optional<Found> found = best_shift(index, has_leader, has_leader, kDearWeighing);
    // Where a line still runs through the label's texts, a clear place found
    // with cheaper crossings of leaders, or else out of its column's order,
    // is taken instead.
    const auto take_if_clear = [&](bool keep_order, Weighing weighing) {
      if (!found || found->lines_through == 0) return;
      const std::optional<Found> other = best_shift(index, has_leader, keep_order, weighing);
      if (other && other->lines_through == 0) found = other;
    };
    take_if_clear(has_leader, kCheapWeighing);
    if (has_leader) {
      take_if_clear(false, kDearWeighing);
      take_if_clear(false, kCheapWeighing);
    }
    result.shift = found ? found->shift : FigurePoint{};
    if (found && found->lines_through > 0 && (has_leader || on_a_line(label, result.shift))) {
      without_clear_place_.push_back(index);
    }
    settle(index, result);
    return result;
  }

  // What a crossing of two leaders costs, in character heights: where the
  // label's own leader crosses another, and where the leader it gets when it
  // moves crosses the leader of another moved text.
  struct Weighing {
    double own_leader;
    double moved_leader;
  };
  // At first a label's own leader crossing another costs as much as a line
  // through a text, and a moved text's leader crossing another moved text's
  // costs twice the crossing of a leader; then each crossing of two leaders
  // costs that.
  static constexpr Weighing kDearWeighing{kLineCost, kMovedLeaderCrossingCost};
  static constexpr Weighing kCheapWeighing{kLeaderCrossingCost, kLeaderCrossingCost};

  // A place found for a label, and the lines that run through its texts there.
  struct Found {
    FigurePoint shift;
    int lines_through = 0;
  };

  // The cheapest free place of the label, its leaders crossing others at the
  // costs `weighing` gives, keeping the order of its column when asked;
  // where no free place does (the labels around it leave it no room),
  // standing clear of them comes first.
  std::optional<Found> best_shift(int index, bool has_leader, bool keep_order, Weighing weighing) {
    std::optional<Found> found = cheapest_place(index, has_leader, keep_order, weighing);
    if (!found && keep_order) found = cheapest_place(index, has_leader, false, weighing);
    return found;
  }

  // The cheapest free place keeping the column's order or not; none when
  // every move up to the farthest is taken.
  std::optional<Found> cheapest_place(int index, bool has_leader, bool keep_order, Weighing weighing) {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    const TextBox& first = label.boxes.front();
    const double height = first.height;
    const Direction d = direction_of(first.angle);
    double best = std::numeric_limits<double>::max();
    std::optional<Found> found;
    MoveOrder& order = moves(height, label.slide);
    for (std::size_t rank = 0; const Move* next = order.at(rank); ++rank) {
      const Move& move = *next;
      if (move.cost >= best) break;
      // Along the base line (c, -s) and down across it (s, c).
      const FigurePoint shift{move.along * d.c + move.across * d.s, -move.along * d.s + move.across * d.c};
      // The crossings are counted only as far as the move could still beat
      // the best one: most moves fail on the first crossing, before the
      // dearer look at the texts and frames around them.
      const int limit = crossings_that_lose(move.cost, kLineCost * height, best);
      int crossings = lines_through(label, shift, move.cost, limit);
      if (crossings < limit) crossings += leader_crossings(index, shift, has_leader, limit - crossings);
      if (crossings >= limit) continue;
      if (keep_order && !keeps_column_order(label, shift)) continue;
      if (!free_of_texts_and_frames(label, shift, move.cost) || !own_lines_inside_frames(label, shift)) continue;
      if (is_a_move(shift) && covers_another_point(index, shift)) continue;
      double cost = move.cost + kLineCost * height * crossings +
                    height * leader_crossings_cost(index, shift, has_leader, weighing);
      if (!has_leader && cost < best) cost += kLeaderLineCost * height * drawn_lines_leader_crosses(index, shift);
      if (cost < best) {
        best = cost;
        found = Found{shift, crossings};
      }
    }
    return found;
  }

  // The moves depend on the text height and the slide alone: the figures of a
  // program share them and the order found so far.
  static MoveOrder& moves(double height, Slide slide) {
    static std::map<std::pair<double, int>, MoveOrder> orders;
    return orders.try_emplace({height, static_cast<int>(slide)}, height, slide).first->second;
  }

  void gather_neighbourhood(int index, double reach) {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    Neighbourhood& near = near_;
    near.clear();
    near.area = {};
    for (const TextBox& box : label.boxes) {
      const Bounds b = bounds_of(box);
      near.area.take({b.left, b.top});
      near.area.take({b.right, b.bottom});
      near.own_texts.push_back(near_text(box));
      near.own_bounds.push_back(b);
    }
    near.close = kCloseLines * label.boxes.front().height;
    const Bounds area = near.area.grown(reach);
    const double cell_side = kCellSide * label.boxes.front().height;
    near.text_cells.reset(area, cell_side);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
      if (placed_[i].bounds.meets(area)) {
        near.texts.push_back({clearance(placed_[i].text, near.own_texts), i});
        near.text_cells.add(placed_[i].bounds);
      }
    }
    near.text_cells.close();
    for (std::size_t i = 0; i < edges_.size(); ++i) {
      if (edges_[i].bounds.meets(area)) near.edges.push_back(i);
    }
    const Bounds close_area = near.area.grown(near.close);
    near.line_cells.reset(area, cell_side);
    for (std::size_t i = 0; const Bounds& bounds : line_bounds_) {
      const bool close = bounds.meets(close_area);
      if ((close || bounds.meets(area)) && scene_.lines[i].owner != index) {
        near.lines.push_back({i, gap_between(near.area, bounds), !close});
        near.line_cells.add(bounds);
      }
      ++i;
    }
    near.line_cells.close();
    for (std::size_t i = 0; i < marks_.size(); ++i) {
      if (marks_[i].bounds.meets(area)) near.marks.push_back(i);
    }
    for (std::size_t i : own_lines_[static_cast<std::size_t>(index)]) {
      if (scene_.lines[i].motion == LayoutLine::Motion::Moves) near.own_lines.push_back(i);
    }
    const double angle = label.boxes.front().angle;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (columns_[i].angle == angle && columns_[i].bounds.meets(area)) near.columns.push_back(i);
    }
    for (std::size_t i = 0; i < leaders_.size(); ++i) {
      if (leaders_[i].bounds.meets(area)) near.leaders.push_back(i);
    }
  }

  // The label's underlines and the like stay on the side of each frame where
  // its point lies, as its texts do.
  bool own_lines_inside_frames(const LayoutLabel& label, FigurePoint shift) const {
    for (std::size_t i : near_.own_lines) {
      const LayoutLine& line = scene_.lines[i];
      const FigurePoint from{line.from.x + shift.x, line.from.y + shift.y};
      const FigurePoint to{line.to.x + shift.x, line.to.y + shift.y};
      for (std::size_t k : near_.edges) {
        const Segment& edge = edges_[k];
        if (segments_meet(from, to, edge.ends[0], edge.ends[1])) return false;
      }
      for (const FrameRect& frame : scene_.frames) {
        if (!on_the_side_of(frame, label.anchor, {(from.x + to.x) / 2, (from.y + to.y) / 2})) return false;
      }
    }
    return true;
  }

  // True when a text of the label moved by `shift` covers the point another
  // label names: that label's leader, should it get one, leaves from there.
  // A label that stays where its writer put it is not asked. Only the points
  // within the text's bounding rectangle (and the slack) are looked at.
  bool covers_another_point(int index, FigurePoint shift) const {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    for (const TextBox& own : label.boxes) {
      const TextBox box = shifted(own, shift);
      const Bounds bounds = bounds_of(box).grown(kBoundsSlack);
      const auto left_end = std::lower_bound(anchors_.begin(), anchors_.end(), bounds.left,
                                             [](const Anchor& a, double x) { return a.point.x < x; });
      for (auto a = left_end; a != anchors_.end() && a->point.x <= bounds.right; ++a) {
        if (a->label != index && a->point.y >= bounds.top && a->point.y <= bounds.bottom &&
            holds_point(box, a->point)) {
          return true;
        }
      }
    }
    return false;
  }

  // True when the label's texts moved by `shift` (a move of `move_cost`)
  // keep clear of the texts placed before, the frames and the marks. The
  // texts farther than their clearance() need no look.
  bool free_of_texts_and_frames(const LayoutLabel& label, FigurePoint shift, double move_cost) const {
    for (std::size_t i = 0; i < label.boxes.size(); ++i) {
      const TextBox box = shifted(label.boxes[i], shift);
      const double gap = kTextGap * box.height;
      const Tried tried = tried_at(box);
      const Tried spaced = tried_at(lengthened(box, (kWordGap - kTextGap) * box.height));
      for (const auto& [clear_beyond, k] : near_.texts) {
        if (!(clear_beyond > move_cost + kBoundsSlack) && meets(spaced, placed_[k].text, gap)) return false;
      }
      const Bounds reach = reach_of(near_.own_bounds[i], shift, -gap / 2);
      for (std::size_t k : near_.edges) {
        const Segment& edge = edges_[k];
        if (crosses(edge.ends[0], edge.ends[1], edge.bounds, box, reach, -gap / 2)) return false;
      }
      for (std::size_t k : near_.marks) {
        if (outlines_meet(marks_[k].outline, tried.outline(), 0)) return false;
      }
      // A label stands on the side of each frame where its point lies.
      for (const FrameRect& frame : scene_.frames) {
        if (!on_the_side_of(frame, label.anchor, tried.centre)) return false;
      }
    }
    // No filled mark covers the tail of a letter that descends.
    for (const TextBox& descender : label.descenders) {
      const TextBox kept = descender_kept_clear(shifted(descender, shift), 0);
      if (!(kept.height > 0)) continue;
      const auto outline = outline_of(box_corners(kept));
      for (std::size_t k : near_.marks) {
        if (outlines_meet(marks_[k].outline, outline, 0)) return false;
      }
    }
    return true;
  }

  // The fewest crossings at which a move of `move_cost` costs at least `best`
  // (worked out as the cost itself is); INT_MAX while no move has been found
  // or when crossings cost nothing (a text of no height).
  static int crossings_that_lose(double move_cost, double crossing_cost, double best) {
    if (best == std::numeric_limits<double>::max() || !(crossing_cost > 0)) return std::numeric_limits<int>::max();
    const double estimate = std::ceil((best - move_cost) / crossing_cost);
    if (!(estimate < 1.0e6)) return std::numeric_limits<int>::max();
    int crossings = std::max(0, static_cast<int>(estimate));
    while (crossings > 0 && !(move_cost + crossing_cost * (crossings - 1) < best)) --crossings;
    while (move_cost + crossing_cost * crossings < best) ++crossings;
    return crossings;
  }

  // A line may touch the outer part of a text that stays with its ink no
  // farther, once both are written in whole units; a moved text keeps clear
  // of the ink by its room from the line.
  bool line_crosses(std::size_t i, const TextBox& box, const Bounds& reach, double inset, bool stays) const {
    const LayoutLine& line = scene_.lines[i];
    return crosses(line.from, line.to, line_bounds_[i], box, reach,
                   stays ? inset - line.ink - kWrittenRounding : inset);
  }

  // The drawn lines through the label's texts moved by `shift`, counted up to
  // `limit`. A move of `move_cost` goes no farther than that along or across
  // the page: a line whose rectangle lies farther from the texts' place than
  // the move and the reach of the moved texts cannot meet them, so the lines
  // are looked at only as far as the move reaches, and only in the cells the
  // moved texts' reach covers.
  int lines_through(const LayoutLabel& label, FigurePoint shift, double move_cost, int limit) {
    const bool moved = is_a_move(shift);
    int count = 0;
    for (std::size_t i = 0; i < label.boxes.size(); ++i) {
      const TextBox box = shifted(label.boxes[i], shift);
      const double inset = (moved ? -kLineInset : kLineInset) * box.height;
      const Bounds reach = reach_of(near_.own_bounds[i], shift, inset);
      const double farthest = move_cost + std::numbers::sqrt2 * std::max(0.0, -inset) + 3 * kBoundsSlack;
      const bool close_only = farthest < near_.close;
      const bool at_limit = near_.line_cells.any_of(reach, [&](std::size_t n) {
        const NearLine& line = near_.lines[n];
        if ((line.far && close_only) || farthest < line.gap) return false;
        return line_crosses(line.index, box, reach, inset, !moved) && ++count >= limit;
      });
      if (at_limit) return count;
    }
    // The letters that descend, below the texts by their depth: the far
    // lines as far as the move and that depth reach.
    for (const TextBox& descender : label.descenders) {
      const TextBox cell = shifted(descender, shift);
      const double farthest = move_cost + cell.height + 3 * kBoundsSlack;
      const bool close_only = farthest < near_.close;
      for (const NearLine& line : near_.lines) {
        if (line.far && (close_only || farthest < line.gap)) continue;
        if (crosses_descender(scene_.lines[line.index], line_bounds_[line.index], cell) && ++count >= limit) {
          return count;
        }
      }
    }
    return count;
  }

  // True when a drawn line runs through the label's texts moved by `shift`,
  // however far from their place.
  bool on_a_line(const LayoutLabel& label, FigurePoint shift) {
    return lines_through(label, shift, std::numeric_limits<double>::infinity(), 1) > 0;
  }

  // Moves the label's own lines, gives it a leader when it left its place
  // without one, and makes its texts obstacles for the labels after it.
  void settle(int index, LabelPlace& place) {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    const bool has_leader = has_own_leader(index);
    for (std::size_t i : own_lines_[static_cast<std::size_t>(index)]) {
      LayoutLine& line = scene_.lines[i];
      if (line.motion == LayoutLine::Motion::Moves) {
        line.from = {line.from.x + place.shift.x, line.from.y + place.shift.y};
      }
      if (line.motion != LayoutLine::Motion::Stays) {
        line.to = {line.to.x + place.shift.x, line.to.y + place.shift.y};
      }
      line_bounds_[i] = bounds_of_line(line);
    }
    if (!has_leader && left_its_place(label, place.shift)) {
      place.leader = true;
      place.leader_to = nearest_point(label, place.shift);
      scene_.lines.push_back({label.anchor, place.leader_to, index, LayoutLine::Motion::Stays, scene_.leader_ink});
      line_bounds_.push_back(bounds_of_line(scene_.lines.back()));
    }
    // Its own leaders have moved their ends with it already.
    const auto leaders = place.leader ? std::vector<std::array<FigurePoint, 2>>{{label.anchor, place.leader_to}}
                                      : leaders_at(index, {}, has_leader);
    for (const auto& leader : leaders) leaders_.push_back({leader, bounds_of_points(leader), index, place.leader});
    if (has_leader) {
      const Direction d = direction_of(label.boxes.front().angle);
      ColumnLabel column{
          label.boxes.front().angle, across_of(label.anchor, d), span_of(label.boxes, place.shift, d), {}};
      for (const TextBox& box : label.boxes) {
        const Bounds b = bounds_of(shifted(box, place.shift));
        column.bounds.take({b.left, b.top});
        column.bounds.take({b.right, b.bottom});
      }
      columns_.push_back(column);
    }
    // A label that stays where it was put keeps the outlines worked out for
    // its place.
    const bool moved = is_a_move(place.shift);
    for (std::size_t i = 0; i < label.boxes.size(); ++i) {
      if (moved) {
        const TextBox box = shifted(label.boxes[i], place.shift);
        placed_.push_back({near_text(box), bounds_of(box), index});
      } else {
        placed_.push_back({near_.own_texts[i], near_.own_bounds[i], index});
      }
    }
  }

  bool has_own_leader(int index) const {
    const auto& own = own_lines_[static_cast<std::size_t>(index)];
    return std::any_of(own.begin(), own.end(),
                       [this](std::size_t i) { return scene_.lines[i].motion == LayoutLine::Motion::EndMoves; });
  }

  bool left_its_place(const LayoutLabel& label, FigurePoint shift) const {
    for (const TextBox& original : label.boxes) {
      const Tried moved = tried_at(shifted(original, shift));
      for (const NearText& own : near_.own_texts) {
        if (meets(moved, own, 0)) return false;
      }
    }
    return true;
  }

  // The leaders of the label moved by `shift`: its own, which keep their
  // first end on its point, or the one it gets when it leaves its place.
  std::vector<std::array<FigurePoint, 2>> leaders_at(int index, FigurePoint shift, bool has_leader) const {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    std::vector<std::array<FigurePoint, 2>> leaders;
    if (has_leader) {
      for (std::size_t i : own_lines_[static_cast<std::size_t>(index)]) {
        const LayoutLine& line = scene_.lines[i];
        if (line.motion == LayoutLine::Motion::EndMoves) {
          leaders.push_back({line.from, FigurePoint{line.to.x + shift.x, line.to.y + shift.y}});
        }
      }
    } else if (left_its_place(label, shift)) {
      leaders.push_back({label.anchor, nearest_point(label, shift)});
    }
    return leaders;
  }

  // The texts placed before and the label's own texts that the leaders of a
  // label moved by `shift` would run through, and the texts placed before
  // that its lines moving with it (an underline) would run through past the
  // outer part a line may touch, counted up to `limit`. A leader may touch
  // the outer tenth of its own text, as a line may touch a text that stays,
  // where it ends on the text's underline.
  int leader_crossings(int index, FigurePoint shift, bool has_leader, int limit) const {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    int count = 0;
    // True once the count reaches the limit.
    const auto through_placed_texts = [&](FigurePoint from, FigurePoint to, std::optional<double> ink) {
      const Bounds bounds = bounds_of_points(std::array<FigurePoint, 2>{from, to});
      return near_.text_cells.any_of(bounds, [&](std::size_t n) {
        const PlacedText& text = placed_[near_.texts[n].second];
        const double inset = ink ? kLineInset * text.text.box.height - *ink - kWrittenRounding : 0;
        return text.bounds.meets(bounds) && segment_crosses_box(from, to, text.text.box, inset) && ++count >= limit;
      });
    };
    for (const auto& [from, to] : leaders_at(index, shift, has_leader)) {
      for (const TextBox& own : label.boxes) {
        const double inset = kLineInset * own.height - scene_.leader_ink;
        if (segment_crosses_box(from, to, shifted(own, shift), inset) && ++count >= limit) return count;
      }
      // Nor under the base line through the tails of the letters that descend.
      for (const TextBox& descender : label.descenders) {
        const TextBox kept = descender_kept_clear(shifted(descender, shift), scene_.leader_ink);
        if (kept.height > 0 && segment_crosses_box(from, to, kept, 0) && ++count >= limit) return count;
      }
      if (through_placed_texts(from, to, std::nullopt)) return count;
    }
    for (std::size_t i : near_.own_lines) {
      const LayoutLine& line = scene_.lines[i];
      const FigurePoint from{line.from.x + shift.x, line.from.y + shift.y};
      const FigurePoint to{line.to.x + shift.x, line.to.y + shift.y};
      if (through_placed_texts(from, to, line.ink)) return count;
    }
    return count;
  }

  // What the leaders of a label moved by `shift` crossing the leaders of the
  // labels placed before cost, in character heights: a label's own leader
  // as `weighing` says, the leader it gets when it moves as
  // kLeaderCrossingCost, or as `weighing` says across the leader of another
  // moved text. Two leaders from the same point meet there alone.
  double leader_crossings_cost(int index, FigurePoint shift, bool has_leader, Weighing weighing) const {
    double cost = 0;
    for (const auto& [from, to] : leaders_at(index, shift, has_leader)) {
      const Bounds bounds = bounds_of_points(std::array<FigurePoint, 2>{from, to});
      for (std::size_t k : near_.leaders) {
        const PlacedLeader& other = leaders_[k];
        if (from_one_point(from, other.ends[0]) || !other.bounds.meets(bounds)) continue;
        if (!segments_meet(from, to, other.ends[0], other.ends[1])) continue;
        cost += has_leader ? weighing.own_leader : other.moved ? weighing.moved_leader : kLeaderCrossingCost;
      }
    }
    return cost;
  }

  // The drawn lines near the label that the leader it gets when moved by
  // `shift` crosses.
  int drawn_lines_leader_crosses(int index, FigurePoint shift) {
    int count = 0;
    for (const auto& [from, to] : leaders_at(index, shift, false)) {
      const Bounds bounds = bounds_of_points(std::array<FigurePoint, 2>{from, to});
      near_.line_cells.any_of(bounds, [&](std::size_t n) {
        const std::size_t k = near_.lines[n].index;
        const LayoutLine& line = scene_.lines[k];
        if (line_bounds_[k].meets(bounds) && segments_meet(from, to, line.from, line.to)) ++count;
        return false;
      });
    }
    return count;
  }

  // True when the label moved by `shift` stands above the labels of its
  // column whose points lie lower, and below those whose points lie higher.
  bool keeps_column_order(const LayoutLabel& label, FigurePoint shift) const {
    if (near_.columns.empty()) return true;
    const Direction d = direction_of(label.boxes.front().angle);
    const Span span = span_of(label.boxes, shift, d);
    const double anchor = across_of(label.anchor, d);
    for (std::size_t k : near_.columns) {
      const ColumnLabel& other = columns_[k];
      if (!span.overlaps_along(other.span)) continue;
      const bool lower_point = anchor > other.anchor_across + kSameLevel;
      const bool higher_point = anchor < other.anchor_across - kSameLevel;
      const bool lower_text = span.across_middle() > other.span.across_middle();
      if ((lower_point && !lower_text) || (higher_point && lower_text)) return false;
    }
    return true;
  }

  // The point of the moved label's boxes nearest to its anchor.
  static FigurePoint nearest_point(const LayoutLabel& label, FigurePoint shift) {
    FigurePoint best{};
    double best_distance = std::numeric_limits<double>::max();
    for (const TextBox& original : label.boxes) {
      const TextBox box = shifted(original, shift);
      const Direction d = direction_of(box.angle);
      const FigurePoint p = local(box, d, label.anchor);
      const FigurePoint on_box = page(box, d, std::clamp(p.x, 0.0, box.length), std::clamp(p.y, 0.0, box.height));
      const double distance = std::hypot(on_box.x - label.anchor.x, on_box.y - label.anchor.y);
      if (distance < best_distance) {
        best_distance = distance;
        best = on_box;
      }
    }
    return best;
  }

  LayoutScene& scene_;
  // The points the labels with texts name, from left to right; a point of no
  // number, or beyond every number, lies in no text and is left out.
  struct Anchor {
    FigurePoint point;
    int label;
  };
  std::vector<Anchor> anchors_;
  std::vector<Segment> edges_;  // the scene's frame lines, then the frames' sides
  std::vector<Mark> marks_;
  // The bounding rectangle of each line of the scene, in its order, kept as
  // the labels' own lines move and leaders are added.
  std::vector<Bounds> line_bounds_;
  // The lines of each label, by their place in the scene's lines.
  std::vector<std::vector<std::size_t>> own_lines_;
  // The texts of the labels placed so far, each with its outline and its
  // bounding rectangle, worked out once for all the labels after it.
  struct PlacedText {
    NearText text;
    Bounds bounds;
    int label = -1;  // whose it is
  };
  std::vector<PlacedText> placed_;
  std::vector<ColumnLabel> columns_;
  std::vector<PlacedLeader> leaders_;
  Neighbourhood near_;
  std::vector<int> rank_;  // the labels in the order they were placed
  std::vector<int> without_clear_place_;
};

// Every label once: those in `early`, then those not in `late` in the order
// written, then those in `late`; each group in the order written.
std::vector<int> order_with(std::size_t count, const std::vector<int>& early, const std::vector<int>& late) {
  std::vector<int> order = early;
  std::sort(order.begin(), order.end());
  for (int i = 0; i < static_cast<int>(count); ++i) {
    if (!contains(early, i) && !contains(late, i)) order.push_back(i);
  }
  for (int i = 0; i < static_cast<int>(count); ++i) {
    if (!contains(early, i) && contains(late, i)) order.push_back(i);
  }
  return order;
}

// Adds to `group` the labels of `more` not in it yet; true when any was.
bool add_new(std::vector<int>& group, const std::vector<int>& more) {
  const std::size_t known = group.size();
  for (const int label : more) {
    if (!contains(group, label)) group.push_back(label);
  }
  return group.size() > known;
}

}  // namespace

std::array<FigurePoint, 4> box_corners(const TextBox& box) {
  const Direction d = direction_of(box.angle);
  return {page(box, d, 0, 0), page(box, d, box.length, 0), page(box, d, box.length, box.height),
          page(box, d, 0, box.height)};
}

bool boxes_meet(const TextBox& a, const TextBox& b, double gap) {
  return outlines_meet(outline_of(box_corners(a)), outline_of(box_corners(b)), gap);
}

std::optional<std::pair<double, double>> segment_stretch_in_box(FigurePoint a, FigurePoint b, const TextBox& box,
                                                                double inset) {
  const double low_x = inset, high_x = box.length - inset;
  const double low_y = inset, high_y = box.height - inset;
  if (low_x >= high_x || low_y >= high_y) return std::nullopt;
  const Direction d = direction_of(box.angle);
  const FigurePoint p = local(box, d, a);
  const FigurePoint q = local(box, d, b);
  // Clip the segment p + t(q - p), t in [0, 1], to the box.
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const auto clip = [&](double denominator, double numerator) {
    if (denominator == 0) return numerator >= 0;
    const double t = numerator / denominator;
    if (denominator < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (clip(-dx, p.x - low_x) && clip(dx, high_x - p.x) && clip(-dy, p.y - low_y) && clip(dy, high_y - p.y) && t0 < t1) {
    return std::pair{t0, t1};
  }
  return std::nullopt;
}

bool segment_crosses_box(FigurePoint a, FigurePoint b, const TextBox& box, double inset) {
  return segment_stretch_in_box(a, b, box, inset).has_value();
}

bool triangle_meets_box(const std::array<FigurePoint, 3>& triangle, const TextBox& box) {
  return outlines_meet(outline_of(triangle), outline_of(box_corners(box)), 0);
}

bool segments_meet(FigurePoint a, FigurePoint b, FigurePoint c, FigurePoint d) {
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && within_span(c, d, a)) || (d2 == 0 && within_span(c, d, b)) || (d3 == 0 && within_span(a, b, c)) ||
         (d4 == 0 && within_span(a, b, d));
}

// The lines of the laid-out scene, its leaders among them, that run through
// the labels' texts where they were placed, past the outer tenth that a line
// may touch with its ink.
int lines_through_placed_texts(const LayoutScene& scene, const std::vector<LabelPlace>& places) {
  int count = 0;
  for (std::size_t i = 0; i < scene.labels.size(); ++i) {
    for (const TextBox& placed : scene.labels[i].boxes) {
      const TextBox box = shifted(placed, places[i].shift);
      const Bounds reach = bounds_of(box).grown(2 * kBoundsSlack);
      for (const LayoutLine& line : scene.lines) {
        if (crosses(line.from, line.to, bounds_of_line(line), box, reach, kLineInset * box.height - line.ink)) ++count;
      }
    }
    for (const TextBox& descender : scene.labels[i].descenders) {
      const TextBox cell = shifted(descender, places[i].shift);
      for (const LayoutLine& line : scene.lines) {
        if (line.owner != static_cast<int>(i) && crosses_descender(line, bounds_of_line(line), cell)) ++count;
      }
    }
  }
  return count;
}

// The scene laid out with some labels placed first and some last, and what
// came of it.
struct LaidOut {
  std::vector<int> early, late;
  LayoutScene scene;
  std::vector<LabelPlace> places;
  int lines_through = 0;  // lines through the placed texts
  std::vector<int> in_the_way;
  std::vector<int> without_clear_place;
};

LaidOut lay_out_in_order(const LayoutScene& scene, const std::vector<int>& early, const std::vector<int>& late) {
  LaidOut laid_out{early, late, scene, {}, 0, {}, {}};
  Layout layout(laid_out.scene);
  laid_out.places = layout.run(order_with(scene.labels.size(), early, late));
  laid_out.lines_through = lines_through_placed_texts(laid_out.scene, laid_out.places);
  laid_out.in_the_way = layout.texts_in_the_way_of_leaders();
  laid_out.without_clear_place = layout.labels_without_clear_place();
  return laid_out;
}

// The labels are placed in the order written. A text of its own can stand
// anywhere near its place, while a leader cannot leave its point: when a
// leader of a label placed later runs through such a text, the text is
// placed after the others instead, and keeps off the leaders then drawn;
// unless that leaves more lines through texts than the first try (a text
// placed late finds no free place). Placed late, the texts move, and the
// leaders may then run through others: while lines still run through texts,
// those are placed late too, kept when fewer lines run through texts.
// Where lines still run through texts, the labels that found no place clear
// of them are placed first (the others then make way for them), kept when
// fewer lines run through texts.
std::vector<LabelPlace> lay_out_labels(LayoutScene& scene) {
  LaidOut kept = lay_out_in_order(scene, {}, {});
  std::vector<int> late = kept.in_the_way;
  for (int round = 0; round < kLateRounds && !late.empty(); ++round) {
    LaidOut tried = lay_out_in_order(scene, {}, late);
    const bool more_late = add_new(late, tried.in_the_way);
    // The first late try is kept unless it is worse; later ones only when better.
    if (round == 0 ? tried.lines_through <= kept.lines_through : tried.lines_through < kept.lines_through) {
      kept = std::move(tried);
    }
    if (kept.lines_through == 0 || !more_late) break;
  }
  for (int round = 0; round < kEarlyRounds && kept.lines_through > 0; ++round) {
    std::vector<int> early = kept.early;
    if (!add_new(early, kept.without_clear_place)) break;
    LaidOut tried = lay_out_in_order(scene, early, kept.late);
    if (tried.lines_through < kept.lines_through) kept = std::move(tried);
  }
  scene = std::move(kept.scene);
  return kept.places;
}

}  // namespace report
