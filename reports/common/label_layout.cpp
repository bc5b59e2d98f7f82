#include "reports/common/label_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

namespace report {

namespace {

// Room kept between two texts and between a text and a frame, in character
// heights: the viewer's glyphs reach a little below the base line.
constexpr double kTextGap = 0.15;
// A line that touches the outer tenth of a text where its writer put it does
// not count as running through it (a text standing on a dimension line); a
// text that has to move keeps that much room from every line.
constexpr double kLineInset = 0.1;
// A line through a text costs as much as moving the text this many character
// heights away from it.
constexpr double kLineCost = 6.0;
// Steps of a move, and the farthest move looked at, in character heights.
constexpr double kStep = 0.25;
constexpr double kFarthest = 16.0;

struct Direction {
  double c, s;
};

Direction direction_of(double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return {std::cos(radians), std::sin(radians)};
}

// A point in the frame of the box: along its base line and up from it.
Point local(const TextBox& box, Point p) {
  const Direction d = direction_of(box.angle);
  const double dx = p.x - box.origin.x;
  const double dy = p.y - box.origin.y;
  return {dx * d.c - dy * d.s, -dx * d.s - dy * d.c};
}

Point page(const TextBox& box, double along, double up) {
  const Direction d = direction_of(box.angle);
  return {box.origin.x + along * d.c - up * d.s, box.origin.y - along * d.s - up * d.c};
}

template <std::size_t N>
bool polygons_meet(const std::array<Point, N>& a, const std::array<Point, 4>& b, double gap) {
  const auto separated_on = [&](double nx, double ny) {
    const double length = std::hypot(nx, ny);
    if (length <= 0) return false;
    nx /= length;
    ny /= length;
    double a_low = std::numeric_limits<double>::max(), a_high = std::numeric_limits<double>::lowest();
    double b_low = a_low, b_high = a_high;
    for (const Point& p : a) {
      a_low = std::min(a_low, p.x * nx + p.y * ny);
      a_high = std::max(a_high, p.x * nx + p.y * ny);
    }
    for (const Point& p : b) {
      b_low = std::min(b_low, p.x * nx + p.y * ny);
      b_high = std::max(b_high, p.x * nx + p.y * ny);
    }
    return a_high + gap <= b_low || b_high + gap <= a_low;
  };
  const auto any_edge_separates = [&](const auto& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point& p = polygon[i];
      const Point& q = polygon[(i + 1) % polygon.size()];
      if (separated_on(q.y - p.y, p.x - q.x)) return true;
    }
    return false;
  };
  return !any_edge_separates(a) && !any_edge_separates(b);
}

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool within_span(Point a, Point b, Point p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// True when the two segments share a point, touching included.
bool segments_meet(Point a, Point b, Point c, Point d) {
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && within_span(c, d, a)) || (d2 == 0 && within_span(c, d, b)) || (d3 == 0 && within_span(a, b, c)) ||
         (d4 == 0 && within_span(a, b, d));
}

Point centre_of(const TextBox& box) { return page(box, box.length / 2, box.height / 2); }

bool inside(const FrameRect& frame, Point p) {
  return p.x > frame.left && p.x < frame.right && p.y > frame.top && p.y < frame.bottom;
}

TextBox shifted(const TextBox& box, Point shift) {
  TextBox moved = box;
  moved.origin.x += shift.x;
  moved.origin.y += shift.y;
  return moved;
}

// The bounding rectangle of boxes and lines, for the quick look before the
// exact one.
struct Bounds {
  double left = std::numeric_limits<double>::max(), top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest(), bottom = std::numeric_limits<double>::lowest();
  void take(Point p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  Bounds grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool meets(const Bounds& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};

Bounds bounds_of(const TextBox& box) {
  Bounds bounds;
  for (const Point& p : box_corners(box)) bounds.take(p);
  return bounds;
}

template <typename Points>
Bounds bounds_of_points(const Points& points) {
  Bounds bounds;
  for (const Point& p : points) bounds.take(p);
  return bounds;
}

// One trial move, in the frame of the label's first text: along its base line
// and across it (downward on the page for a level text), with its cost.
struct Move {
  double along, across, cost;
};

// Every move up to the farthest, cheapest first; at equal cost a move down
// comes before one up (labels of a series stack downward), a move across
// before one along.
std::vector<Move> moves_for(double height, Slide slide) {
  const double weight_along = slide == Slide::Across ? 2.0 : 1.0;
  const double weight_across = slide == Slide::Along ? 2.0 : 1.0;
  const int steps = static_cast<int>(kFarthest / kStep);
  const double step = kStep * height;
  std::vector<Move> moves;
  for (int i = -steps; i <= steps; ++i) {
    for (int j = -steps; j <= steps; ++j) {
      const double along = i * step;
      const double across = j * step;
      const double cost = slide == Slide::Either ? std::hypot(along, across)
                                                 : weight_along * std::fabs(along) + weight_across * std::fabs(across);
      moves.push_back({along, across, cost});
    }
  }
  std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    if ((a.across < 0) != (b.across < 0)) return b.across < 0;
    return std::fabs(a.along) < std::fabs(b.along);
  });
  return moves;
}

// What lies near one label while it is placed.
struct Neighbourhood {
  std::vector<TextBox> texts;
  std::vector<std::array<Point, 2>> edges;
  std::vector<std::array<Point, 2>> lines;
  std::vector<std::array<Point, 3>> marks;
  std::vector<FrameRect> frames;
};

class Layout {
public:
  explicit Layout(LayoutScene& scene) : scene_(scene) {
    for (const FrameRect& f : scene.frames) {
      const Point corners[4] = {{f.left, f.top}, {f.right, f.top}, {f.right, f.bottom}, {f.left, f.bottom}};
      for (int i = 0; i < 4; ++i) frame_edges_.push_back({corners[i], corners[(i + 1) % 4]});
    }
  }

  std::vector<LabelPlace> run() {
    std::vector<LabelPlace> places;
    for (std::size_t i = 0; i < scene_.labels.size(); ++i) places.push_back(place(static_cast<int>(i)));
    return places;
  }

private:
  LabelPlace place(int index) {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    LabelPlace result;
    if (label.boxes.empty()) return result;
    const TextBox& first = label.boxes.front();
    const double height = first.height;
    const Neighbourhood near = neighbourhood(index, kFarthest * height * 1.5 + height);
    const Direction d = direction_of(first.angle);

    const bool has_leader = has_own_leader(index);
    double best = std::numeric_limits<double>::max();
    bool found = false;
    for (const Move& move : moves(height, label.slide)) {
      if (move.cost >= best) break;
      // Along the base line (c, -s) and down across it (s, c).
      const Point shift{move.along * d.c + move.across * d.s, -move.along * d.s + move.across * d.c};
      if (!free_of_texts_and_frames(label, shift, near) || !own_lines_inside_frames(index, shift, near)) continue;
      const int crossings =
          lines_through(label, shift, near) + (has_leader ? 0 : texts_leader_crosses(label, shift, near));
      const double cost = move.cost + kLineCost * height * crossings;
      if (cost < best) {
        best = cost;
        result.shift = shift;
        found = true;
      }
    }
    if (!found) result.shift = {};
    settle(index, result);
    return result;
  }

  const std::vector<Move>& moves(double height, Slide slide) {
    auto& cached = moves_[{height, static_cast<int>(slide)}];
    if (cached.empty()) cached = moves_for(height, slide);
    return cached;
  }

  Neighbourhood neighbourhood(int index, double reach) const {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    Bounds area;
    for (const TextBox& box : label.boxes) {
      const Bounds b = bounds_of(box);
      area.take({b.left, b.top});
      area.take({b.right, b.bottom});
    }
    area = area.grown(reach);
    Neighbourhood near;
    for (const TextBox& box : placed_) {
      if (bounds_of(box).meets(area)) near.texts.push_back(box);
    }
    const auto take_edges = [&](const std::vector<std::array<Point, 2>>& edges) {
      for (const auto& edge : edges) {
        if (bounds_of_points(edge).meets(area)) near.edges.push_back(edge);
      }
    };
    take_edges(scene_.edges);
    take_edges(frame_edges_);
    for (const LayoutLine& line : scene_.lines) {
      const std::array<Point, 2> ends{line.from, line.to};
      if (line.owner != index && bounds_of_points(ends).meets(area)) near.lines.push_back(ends);
    }
    for (const auto& mark : scene_.marks) {
      if (bounds_of_points(mark).meets(area)) near.marks.push_back(mark);
    }
    near.frames = scene_.frames;
    return near;
  }

  // The label's underlines and the like stay on the side of each frame where
  // its point lies, as its texts do.
  bool own_lines_inside_frames(int index, Point shift, const Neighbourhood& near) const {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    for (const LayoutLine& line : scene_.lines) {
      if (line.owner != index || line.motion != LayoutLine::Motion::Moves) continue;
      const Point from{line.from.x + shift.x, line.from.y + shift.y};
      const Point to{line.to.x + shift.x, line.to.y + shift.y};
      for (const auto& edge : near.edges) {
        if (segments_meet(from, to, edge[0], edge[1])) return false;
      }
      for (const FrameRect& frame : near.frames) {
        if (inside(frame, label.anchor) != inside(frame, {(from.x + to.x) / 2, (from.y + to.y) / 2})) return false;
      }
    }
    return true;
  }

  static bool free_of_texts_and_frames(const LayoutLabel& label, Point shift, const Neighbourhood& near) {
    for (const TextBox& original : label.boxes) {
      const TextBox box = shifted(original, shift);
      const double gap = kTextGap * box.height;
      for (const TextBox& other : near.texts) {
        if (boxes_meet(box, other, gap)) return false;
      }
      for (const auto& edge : near.edges) {
        if (segment_crosses_box(edge[0], edge[1], box, -gap / 2)) return false;
      }
      for (const auto& mark : near.marks) {
        if (triangle_meets_box(mark, box)) return false;
      }
      // A label stands on the side of each frame where its point lies.
      for (const FrameRect& frame : near.frames) {
        if (inside(frame, label.anchor) != inside(frame, centre_of(box))) return false;
      }
    }
    return true;
  }

  static int lines_through(const LayoutLabel& label, Point shift, const Neighbourhood& near) {
    const bool moved = shift.x != 0 || shift.y != 0;
    int count = 0;
    for (const TextBox& original : label.boxes) {
      const TextBox box = shifted(original, shift);
      const double inset = (moved ? -kLineInset : kLineInset) * box.height;
      for (const auto& line : near.lines) {
        if (segment_crosses_box(line[0], line[1], box, inset)) ++count;
      }
    }
    return count;
  }

  // Moves the label's own lines, gives it a leader when it left its place
  // without one, and makes its texts obstacles for the labels after it.
  void settle(int index, LabelPlace& place) {
    const LayoutLabel& label = scene_.labels[static_cast<std::size_t>(index)];
    const bool has_leader = has_own_leader(index);
    for (LayoutLine& line : scene_.lines) {
      if (line.owner != index) continue;
      if (line.motion == LayoutLine::Motion::Moves) {
        line.from = {line.from.x + place.shift.x, line.from.y + place.shift.y};
      }
      if (line.motion != LayoutLine::Motion::Stays) {
        line.to = {line.to.x + place.shift.x, line.to.y + place.shift.y};
      }
    }
    if (!has_leader && left_its_place(label, place.shift)) {
      place.leader = true;
      place.leader_to = nearest_point(label, place.shift);
      scene_.lines.push_back({label.anchor, place.leader_to, index, LayoutLine::Motion::Stays});
    }
    for (const TextBox& box : label.boxes) placed_.push_back(shifted(box, place.shift));
  }

  bool has_own_leader(int index) const {
    return std::any_of(scene_.lines.begin(), scene_.lines.end(), [index](const LayoutLine& line) {
      return line.owner == index && line.motion == LayoutLine::Motion::EndMoves;
    });
  }

  static bool left_its_place(const LayoutLabel& label, Point shift) {
    for (const TextBox& original : label.boxes) {
      for (const TextBox& other : label.boxes) {
        if (boxes_meet(shifted(original, shift), other, 0)) return false;
      }
    }
    return true;
  }

  // The texts placed before that the leader of a label moved by `shift`
  // would run through.
  static int texts_leader_crosses(const LayoutLabel& label, Point shift, const Neighbourhood& near) {
    if (!left_its_place(label, shift)) return 0;
    const Point end = nearest_point(label, shift);
    return static_cast<int>(std::count_if(near.texts.begin(), near.texts.end(), [&](const TextBox& text) {
      return segment_crosses_box(label.anchor, end, text, 0);
    }));
  }

  // The point of the moved label's boxes nearest to its anchor.
  static Point nearest_point(const LayoutLabel& label, Point shift) {
    Point best{};
    double best_distance = std::numeric_limits<double>::max();
    for (const TextBox& original : label.boxes) {
      const TextBox box = shifted(original, shift);
      const Point p = local(box, label.anchor);
      const Point on_box = page(box, std::clamp(p.x, 0.0, box.length), std::clamp(p.y, 0.0, box.height));
      const double distance = std::hypot(on_box.x - label.anchor.x, on_box.y - label.anchor.y);
      if (distance < best_distance) {
        best_distance = distance;
        best = on_box;
      }
    }
    return best;
  }

  LayoutScene& scene_;
  std::vector<std::array<Point, 2>> frame_edges_;
  std::vector<TextBox> placed_;
  std::map<std::pair<double, int>, std::vector<Move>> moves_;
};

}  // namespace

std::array<Point, 4> box_corners(const TextBox& box) {
  return {page(box, 0, 0), page(box, box.length, 0), page(box, box.length, box.height), page(box, 0, box.height)};
}

bool boxes_meet(const TextBox& a, const TextBox& b, double gap) {
  return polygons_meet(box_corners(a), box_corners(b), gap);
}

bool segment_crosses_box(Point a, Point b, const TextBox& box, double inset) {
  const double low_x = inset, high_x = box.length - inset;
  const double low_y = inset, high_y = box.height - inset;
  if (low_x >= high_x || low_y >= high_y) return false;
  const Point p = local(box, a);
  const Point q = local(box, b);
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
  return clip(-dx, p.x - low_x) && clip(dx, high_x - p.x) && clip(-dy, p.y - low_y) && clip(dy, high_y - p.y) &&
         t0 < t1;
}

bool triangle_meets_box(const std::array<Point, 3>& triangle, const TextBox& box) {
  return polygons_meet(triangle, box_corners(box), 0);
}

std::vector<LabelPlace> lay_out_labels(LayoutScene& scene) { return Layout(scene).run(); }

}  // namespace report
