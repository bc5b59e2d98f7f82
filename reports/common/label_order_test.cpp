// How labels keep readable when the layout moves them: the texts of one
// column keep the order of their points, their leaders do not cross, and
// two texts on one line keep a blank between them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "reports/common/label_layout.h"

namespace report {
namespace {

constexpr double kHeight = 60;
constexpr double kWidth = 60;

TextBox level_text(double x, double base, double length) { return {{x, base}, length, kHeight, 0}; }

// A value label as the figures write it left of its point: the text, its
// underline and tail that move with it, and the connector from the point
// whose far end moves with it.
void add_value_label(LayoutScene& scene, FigurePoint point, double box_x, double box_y, double length) {
  const int owner = static_cast<int>(scene.labels.size());
  scene.labels.push_back({{level_text(box_x, box_y - kHeight * 0.25, length)}, point, Slide::Across});
  const FigurePoint right_end{box_x + length, box_y};
  const FigurePoint tail_end{right_end.x + kWidth / 2, box_y};
  scene.lines.push_back({right_end, {box_x, box_y}, owner, LayoutLine::Motion::Moves});
  scene.lines.push_back({{point.x - kWidth / 2, point.y}, tail_end, owner, LayoutLine::Motion::EndMoves});
  scene.lines.push_back({tail_end, right_end, owner, LayoutLine::Motion::Moves});
}

// A text of its own (a strip number, a caption): it names the middle of its place.
void add_text(LayoutScene& scene, TextBox box) {
  const FigurePoint middle{box.origin.x + box.length / 2, box.origin.y - box.height / 2};
  scene.labels.push_back({{box}, middle, Slide::Either});
}

double text_middle_y(const LayoutScene& scene, const std::vector<LabelPlace>& places, std::size_t i) {
  return scene.labels[i].boxes.front().origin.y + places[i].shift.y - kHeight / 2;
}

// The connector of value label `i` after the layout (the lines of the scene
// follow their labels).
std::array<FigurePoint, 2> connector_of(const LayoutScene& scene, std::size_t i) {
  for (const LayoutLine& line : scene.lines) {
    if (line.owner == static_cast<int>(i) && line.motion == LayoutLine::Motion::EndMoves) return {line.from, line.to};
  }
  ADD_FAILURE() << "label " << i << " has no connector";
  return {};
}

bool crossing(std::array<FigurePoint, 2> a, std::array<FigurePoint, 2> b) {
  const auto side = [](FigurePoint o, FigurePoint p, FigurePoint q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  const double d1 = side(b[0], b[1], a[0]), d2 = side(b[0], b[1], a[1]);
  const double d3 = side(a[0], a[1], b[0]), d4 = side(a[0], a[1], b[1]);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The value labels `first` on stand top to bottom in the order of their
// points, and no two of their connectors cross.
void expect_in_the_order_of_their_points(const LayoutScene& scene, const std::vector<LabelPlace>& places,
                                         std::size_t first) {
  std::vector<std::size_t> by_point;
  for (std::size_t i = first; i < scene.labels.size(); ++i) by_point.push_back(i);
  std::stable_sort(by_point.begin(), by_point.end(),
                   [&](std::size_t a, std::size_t b) { return scene.labels[a].anchor.y < scene.labels[b].anchor.y; });
  for (std::size_t k = 0; k + 1 < by_point.size(); ++k) {
    EXPECT_LT(text_middle_y(scene, places, by_point[k]), text_middle_y(scene, places, by_point[k + 1]))
        << "the label of the point at y " << scene.labels[by_point[k]].anchor.y << " stands below that of y "
        << scene.labels[by_point[k + 1]].anchor.y;
  }
  for (std::size_t a = first; a < scene.labels.size(); ++a) {
    for (std::size_t b = a + 1; b < scene.labels.size(); ++b) {
      EXPECT_FALSE(crossing(connector_of(scene, a), connector_of(scene, b))) << "connectors " << a << " and " << b;
    }
  }
}

TEST(LabelColumns, KeepTheOrderOfTheirPoints) {
  struct Case {
    const char* what;
    std::vector<TextBox> obstacles;             // texts written before the column
    std::vector<std::array<double, 2>> labels;  // point y and box y, in the order written
  };
  const Case cases[] = {
      // A writer that puts a lower point's label first: the label of the
      // higher point, stacked below it, goes above it.
      {"written bottom up", {}, {{1000, 1000}, {900, 1090}}},
      {"three written bottom up", {}, {{1000, 1000}, {950, 1090}, {900, 1180}}},
      // The second label is pushed down off a text; the third, whose place
      // it then takes and which has a text below it, goes below it rather
      // than up into the room the second one left.
      {"pushed down past the next",
       {level_text(200, 1050, 300), level_text(200, 1250, 300)},
       {{800, 800}, {960, 990}, {1080, 1080}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayoutScene scene;
    for (const TextBox& obstacle : c.obstacles) add_text(scene, obstacle);
    for (const auto& [point_y, box_y] : c.labels) add_value_label(scene, {1000, point_y}, 300, box_y, 300);
    const auto places = lay_out_labels(scene);
    expect_in_the_order_of_their_points(scene, places, c.obstacles.size());
  }
}

TEST(LabelColumns, ALabelWithNoRoomInItsOrderStandsClearOfTheOthers) {
  // The point lies between two labels stacked with no room between them: the
  // label cannot keep the order, and keeps clear of both instead.
  LayoutScene scene;
  add_value_label(scene, {1000, 1000}, 300, 1000, 300);
  add_value_label(scene, {1000, 1090}, 300, 1090, 300);
  add_value_label(scene, {1000, 1045}, 300, 1045, 300);
  const auto places = lay_out_labels(scene);
  const auto placed = [&](std::size_t i) {
    const TextBox& box = scene.labels[i].boxes.front();
    return TextBox{{box.origin.x + places[i].shift.x, box.origin.y + places[i].shift.y}, box.length, kHeight, 0};
  };
  EXPECT_FALSE(boxes_meet(placed(2), placed(0), 0));
  EXPECT_FALSE(boxes_meet(placed(2), placed(1), 0));
}

TEST(LabelColumns, ALabelAtTheSameLevelAsAnotherMayStandEitherSide) {
  // Two values at one point (above and below a boundary written as two
  // labels): no order to keep between them.
  LayoutScene scene;
  add_value_label(scene, {1000, 1000}, 300, 1000, 300);
  add_value_label(scene, {1000, 1000}, 300, 1000, 300);
  const auto places = lay_out_labels(scene);
  EXPECT_EQ(places[0].shift.y, 0);
  EXPECT_NE(places[1].shift.y, 0);
}

TEST(LabelTexts, KeepABlankBetweenThemOnOneLine) {
  // Strip numbers "6" and "10" side by side: closer than half a character
  // along their line they read as "610"; one above the other they need only
  // the small gap between lines.
  struct Case {
    const char* what;
    TextBox second;
    bool moves;
  };
  const TextBox six = level_text(1000, 1000, 30);
  const Case cases[] = {
      {"10 units after it", level_text(1040, 1000, 60), true},
      {"10 units before it", level_text(930, 1000, 60), true},
      {"half a character after it", level_text(1060, 1000, 60), false},
      {"10 units under it", level_text(1000, 1070, 60), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayoutScene scene;
    add_text(scene, six);
    add_text(scene, c.second);
    const auto places = lay_out_labels(scene);
    const bool moved = places[1].shift.x != 0 || places[1].shift.y != 0;
    EXPECT_EQ(moved, c.moves);
    const TextBox placed{
        {c.second.origin.x + places[1].shift.x, c.second.origin.y + places[1].shift.y}, c.second.length, kHeight, 0};
    const bool same_line = placed.origin.y == six.origin.y;
    if (same_line) {
      EXPECT_FALSE(boxes_meet(placed, six, kHeight / 2 - 1e-6));
    }
  }
}

TEST(LabelLeaders, AConnectorKeepsOffTheTextsPlacedBefore) {
  // The label has to leave its place, taken by a text written before it.
  // Down, its connector from the point on its right would run through the
  // text under the connector's way; up, it passes clear.
  LayoutScene scene;
  add_text(scene, level_text(300, 985, 300));
  const TextBox under = level_text(700, 1070, 120);
  add_text(scene, under);
  add_value_label(scene, {1000, 1000}, 300, 1000, 300);
  const auto places = lay_out_labels(scene);
  EXPECT_EQ(places[0].shift.y, 0);
  EXPECT_EQ(places[1].shift.y, 0);
  EXPECT_LT(places[2].shift.y, 0);
  const auto connector = connector_of(scene, 2);
  EXPECT_FALSE(segment_crosses_box(connector[0], connector[1], under, 0));
}

TEST(LabelLeaders, ATextOfItsOwnMakesWayForAConnectorWrittenAfterIt) {
  // A number stands just above the connector of a value label written after
  // it. A text written between them takes the value's place; boxed in by a
  // stack of texts, the value can go up one line and no farther, and its
  // connector then runs up through the number: the number moves off it.
  struct Case {
    const char* what;
    bool value_place_taken;
  };
  const Case cases[] = {
      {"the value moves up past the number", true},
      {"the value keeps its place", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayoutScene scene;
    const TextBox number = level_text(620, 1052, 60);
    add_text(scene, number);
    if (c.value_place_taken) add_text(scene, level_text(100, 1045, 300));
    for (int k = 1; k <= 8; ++k) {
      add_text(scene, level_text(100, 1045 + 75 * k, 300));
      if (k > 1) add_text(scene, level_text(100, 1045 - 75 * k, 300));
    }
    const std::size_t value = scene.labels.size();
    add_value_label(scene, {900, 1060}, 100, 1060, 300);
    const auto places = lay_out_labels(scene);
    EXPECT_EQ(places[value].shift.y, c.value_place_taken ? -75 : 0);
    const bool number_moved = places[0].shift.x != 0 || places[0].shift.y != 0;
    EXPECT_EQ(number_moved, c.value_place_taken);
    const TextBox placed{
        {number.origin.x + places[0].shift.x, number.origin.y + places[0].shift.y}, number.length, kHeight, 0};
    const auto connector = connector_of(scene, value);
    EXPECT_FALSE(segment_crosses_box(connector[0], connector[1], placed, 0));
  }
}

TEST(LabelLeaders, ALeaderOfAMovedTextKeepsOffTheDrawnLines) {
  // A strip number over an earlier text leaves its place; a line of the
  // drawing runs just under its place. Down, its leader would cross that
  // line and read as part of the drawing; up, it does not.
  LayoutScene scene;
  const TextBox number = level_text(1000, 1000, 60);
  add_text(scene, number);
  add_text(scene, number);
  const LayoutLine under{{800, 1005}, {1300, 1005}};
  scene.lines.push_back(under);
  const auto places = lay_out_labels(scene);
  EXPECT_EQ(places[0].shift.y, 0);
  ASSERT_TRUE(places[1].leader);
  EXPECT_LT(places[1].shift.y, 0);
  EXPECT_FALSE(crossing({scene.labels[1].anchor, places[1].leader_to}, {under.from, under.to}));
}

}  // namespace
}  // namespace report
