#include "reports/common/label_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace report {
namespace {

TextBox level_box(double x, double y, double length) { return {{x, y}, length, 60, 0}; }

TEST(TextBoxes, MeetWhenNearerThanTheGapAtAnyAngle) {
  EXPECT_TRUE(boxes_meet(level_box(0, 100, 300), level_box(200, 120, 300), 0));
  // One above the other, 10 apart: they meet only with a larger gap.
  EXPECT_FALSE(boxes_meet(level_box(0, 100, 300), level_box(0, 170, 300), 0));
  EXPECT_TRUE(boxes_meet(level_box(0, 100, 300), level_box(0, 170, 300), 15));
  // Boxes that share an edge do not meet.
  EXPECT_FALSE(boxes_meet(level_box(0, 100, 300), level_box(300, 100, 300), 0));
  // Upright text reads upward from its base point: it takes x - 60 to x.
  const TextBox upright{{1000, 1000}, 300, 60, 90};
  EXPECT_TRUE(boxes_meet(upright, level_box(950, 900, 30), 0));
  EXPECT_FALSE(boxes_meet(upright, level_box(1010, 900, 30), 0));
  // A box falling to the right at 45 degrees misses a box in its corner.
  const TextBox falling{{0, 0}, 400, 60, -45};
  EXPECT_FALSE(boxes_meet(falling, level_box(250, 0, 50), 0));
  EXPECT_TRUE(boxes_meet(falling, level_box(150, 200, 50), 0));
}

TEST(TextBoxes, LinesRunThroughThemUnlessTheyOnlyTouchTheEdge) {
  const TextBox box = level_box(100, 200, 300);  // 100..400 across, 140..200 down
  EXPECT_TRUE(segment_crosses_box({0, 170}, {500, 170}, box, 6));
  EXPECT_TRUE(segment_crosses_box({250, 0}, {250, 500}, box, 6));
  // An underline on the base line and a line ending before the box.
  EXPECT_FALSE(segment_crosses_box({0, 200}, {500, 200}, box, 6));
  EXPECT_FALSE(segment_crosses_box({0, 170}, {98, 170}, box, 6));
  // The grown box takes in what comes near it.
  EXPECT_TRUE(segment_crosses_box({0, 203}, {500, 203}, box, -5));
  EXPECT_TRUE(triangle_meets_box({FigurePoint{380, 190}, FigurePoint{500, 190}, FigurePoint{500, 100}}, box));
  EXPECT_FALSE(triangle_meets_box({FigurePoint{420, 190}, FigurePoint{500, 190}, FigurePoint{500, 100}}, box));
}

LayoutScene scene_of(std::vector<LayoutLabel> labels) {
  LayoutScene scene;
  scene.labels = std::move(labels);
  return scene;
}

TEST(LabelLayout, AFreeLabelKeepsItsPlace) {
  LayoutScene scene = scene_of({{{level_box(100, 200, 300)}, {250, 170}}, {{level_box(100, 400, 300)}, {250, 370}}});
  const auto places = lay_out_labels(scene);
  for (const LabelPlace& place : places) {
    EXPECT_EQ(place.shift.x, 0);
    EXPECT_EQ(place.shift.y, 0);
    EXPECT_FALSE(place.leader);
  }
}

TEST(LabelLayout, ALabelOverAnEarlierOneMovesClearAndLeadsBackToItsPoint) {
  LayoutScene scene = scene_of({{{level_box(100, 200, 300)}, {250, 170}}, {{level_box(100, 210, 300)}, {250, 180}}});
  const auto places = lay_out_labels(scene);
  const TextBox moved = {{100 + places[1].shift.x, 210 + places[1].shift.y}, 300, 60, 0};
  EXPECT_FALSE(boxes_meet(moved, level_box(100, 200, 300), 0));
  EXPECT_TRUE(places[1].leader);
  // Down first, as a series of labels stacks.
  EXPECT_GT(places[1].shift.y, 0);
  EXPECT_EQ(places[1].shift.x, 0);
}

TEST(LabelLayout, AMovedLabelKeepsOffThePointAnotherLabelNames) {
  // The second label moves off the first; the nearest way, down, would cover
  // the point the third label names (a value beside its point), from which
  // its leader would leave.
  LayoutScene scene = scene_of({{{level_box(100, 200, 300)}, {250, 170}},
                                {{level_box(100, 210, 300)}, {250, 180}},
                                {{level_box(1000, 1000, 60)}, {250, 250}}});
  const auto places = lay_out_labels(scene);
  const FigurePoint s = places[1].shift;
  EXPECT_TRUE(places[1].leader);
  EXPECT_FALSE(100 + s.x < 250 && 250 < 400 + s.x && 150 + s.y < 250 && 250 < 210 + s.y)
      << "moved by (" << s.x << ", " << s.y << ")";
}

TEST(LabelLayout, ALabelMovesOffAnEarlierTextExactlyWhenItComesNearerThanTheGap) {
  // The gap between texts is 0.15 heights (9 here), and along the label's
  // line half a character (30): the label lengthened by 21 at both ends keeps
  // 9 from the text. Whether the label has to move is the exact test of the
  // two boxes, whatever quick look decides it.
  const TextBox earlier = level_box(100, 200, 300);  // 100..400 across, 140..200 down
  struct Case {
    const char* what;
    TextBox label;
    bool moves;
  };
  const Case cases[] = {
      {"deep inside", level_box(150, 190, 100), true},
      {"overlapping a little", level_box(399, 200, 100), true},
      {"within the gap beside it", level_box(405, 200, 100), true},
      {"within the gap below it", level_box(100, 265, 300), true},
      {"within a blank beside it", level_box(410, 200, 100), true},
      {"clear beside it", level_box(430, 200, 100), false},
      {"clear below it", level_box(100, 270, 300), false},
      {"upright, overlapping its end", {{420, 200}, 300, 60, 90}, true},
      {"upright, within the gap", {{465, 200}, 300, 60, 90}, true},
      {"upright, clear of it", {{480, 200}, 300, 60, 90}, false},
      {"slanting, over its corner", {{390, 150}, 200, 60, 30}, true},
      {"slanting, clear of its corner", {{430, 130}, 200, 60, 30}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextBox lengthened = c.label;
    lengthened.origin = {c.label.origin.x - 21 * std::cos(c.label.angle * std::numbers::pi / 180),
                         c.label.origin.y + 21 * std::sin(c.label.angle * std::numbers::pi / 180)};
    lengthened.length += 42;
    ASSERT_EQ(boxes_meet(earlier, lengthened, 9), c.moves);
    LayoutScene scene = scene_of({{{earlier}, {250, 170}}, {{c.label}, box_corners(c.label)[0]}});
    const auto places = lay_out_labels(scene);
    EXPECT_EQ(places[1].shift.x != 0 || places[1].shift.y != 0, c.moves);
  }
}

TEST(LabelLayout, ALabelDeepInsideAnEarlierTextTakesTheNearestWayOut) {
  // The earlier text covers 0..2000 across and 700..1300 down; the nearest
  // free place of the label (steps of 15) is 21 steps up, beyond the moves
  // looked at first.
  LayoutScene scene =
      scene_of({{{TextBox{{0, 1300}, 2000, 600, 0}}, {1000, 1000}}, {{level_box(800, 1000, 300)}, {950, 970}}});
  const auto places = lay_out_labels(scene);
  EXPECT_EQ(places[1].shift.x, 0);
  EXPECT_EQ(places[1].shift.y, -315);
  EXPECT_TRUE(places[1].leader);
}

TEST(LabelLayout, ALabelMovingFarKeepsOffALineFarFromItsPlace) {
  // As above, with a line across the page at 650, some five heights above
  // the label's place: the first free place (315 up) lies on it, so the
  // label goes on up to the first place clear of it (360 up, cheaper than
  // the 375 down below the earlier text even with the line across its leader).
  LayoutScene scene =
      scene_of({{{TextBox{{0, 1300}, 2000, 600, 0}}, {1000, 1000}}, {{level_box(800, 1000, 300)}, {950, 970}}});
  scene.lines.push_back({{-1000, 650}, {3000, 650}});
  const auto places = lay_out_labels(scene);
  EXPECT_EQ(places[1].shift.x, 0);
  EXPECT_EQ(places[1].shift.y, -360);
}

TEST(LabelLayout, ALabelCutByAFrameMovesInsideIt) {
  LayoutScene scene = scene_of({{{level_box(3700, 1000, 360)}, {3880, 970}}});
  scene.frames.push_back({0, 0, 3900, 5900});
  const auto places = lay_out_labels(scene);
  EXPECT_LE(3700 + places[0].shift.x + 360, 3900);
  EXPECT_FALSE(places[0].leader);  // still over its own place
}

TEST(LabelLayout, ALabelOutsideAFrameStaysOutside) {
  LayoutScene scene =
      scene_of({{{level_box(300, 2600, 120)}, {360, 2570}}, {{level_box(320, 2610, 120)}, {380, 2580}}});
  scene.frames.push_back({500, 300, 3800, 2500});
  const auto places = lay_out_labels(scene);
  const TextBox moved = {{320 + places[1].shift.x, 2610 + places[1].shift.y}, 120, 60, 0};
  for (const FigurePoint& corner : box_corners(moved)) {
    EXPECT_FALSE(corner.x > 500 && corner.x < 3800 && corner.y > 300 && corner.y < 2500);
  }
}

TEST(LabelLayout, ALabelSteersOffALineAndOffAFilledMark) {
  LayoutScene scene = scene_of({{{level_box(100, 200, 120)}, {160, 170}}});
  scene.lines.push_back({{160, 0}, {160, 1000}});
  scene.marks.push_back({FigurePoint{100, 210}, FigurePoint{100, 100}, FigurePoint{0, 210}});
  const auto places = lay_out_labels(scene);
  const TextBox moved = {{100 + places[0].shift.x, 200 + places[0].shift.y}, 120, 60, 0};
  EXPECT_FALSE(segment_crosses_box({160, 0}, {160, 1000}, moved, 6));
  EXPECT_FALSE(triangle_meets_box(scene.marks[0], moved));
}

// The text 100..220 across, 140..200 down: a line 4 below its top lies in
// the outer tenth (6) a text may be touched in, but the ink of a line 3 wide
// either side reaches past it; so does the ink of a line 1.5 wide once the
// figure file writes the text and the line in whole units, each half a unit
// off at worst.
TEST(LabelLayout, ALabelStaysOnALineOnlyWhereTheLinesInkKeepsInItsOuterTenth) {
  struct Case {
    double ink;
    bool stays;
  };
  for (const Case& c : {Case{0, true}, Case{0.5, true}, Case{1.5, false}, Case{3, false}}) {
    LayoutScene scene = scene_of({{{level_box(100, 200, 120)}, {160, 170}}});
    scene.lines.push_back({{0, 144}, {1000, 144}, -1, LayoutLine::Motion::Stays, c.ink});
    const auto places = lay_out_labels(scene);
    EXPECT_EQ(places[0].shift.x == 0 && places[0].shift.y == 0, c.stays) << c.ink;
  }
}

// "ζp=" set 60 high from (100, 200): ζ and p reach 12.6 below the base line
// in their cells, 100..160 and 160..190; "=" stands on it. A line along the
// base line is the line the text stands on, one a little below it runs
// through the letters that descend, but not where no letter descends.
LayoutLabel label_with_descenders(double x, double base) {
  const double depth = 12.6;
  return {{level_box(x, base, 120)},
          {x + 60, base - 30},
          Slide::Either,
          {TextBox{{x, base + depth}, 60, depth, 0}, TextBox{{x + 60, base + depth}, 30, depth, 0}}};
}

TEST(LabelLayout, ALineKeepsOffTheLettersThatDescendBelowTheBaseLine) {
  struct Case {
    const char* what;
    FigurePoint from, to;
    bool stays;
  };
  for (const Case& c : {Case{"along the base line", {0, 200}, {1000, 200}, true},
                        Case{"through the feet of zeta and p", {0, 208}, {1000, 208}, false},
                        Case{"under the equals sign alone", {195, 208}, {1000, 208}, true},
                        Case{"below the deepest foot", {0, 216}, {1000, 216}, true}}) {
    LayoutScene scene = scene_of({label_with_descenders(100, 200)});
    scene.lines.push_back({c.from, c.to, -1, LayoutLine::Motion::Stays, 0.5});
    const auto places = lay_out_labels(scene);
    EXPECT_EQ(places[0].shift.x == 0 && places[0].shift.y == 0, c.stays) << c.what;
  }
}

// A filled mark over the tail of ζ, 8 below the base line, and the label's
// own leader rising from a point below and to the right under the base line
// to the text's near end: both run through the letter as drawn, and the
// label moves; a mark clear below the tails and a leader from the left let
// it stay.
TEST(LabelLayout, AFilledMarkAndTheLabelsOwnLeaderKeepOffTheLettersThatDescend) {
  struct Case {
    const char* what;
    std::optional<std::array<FigurePoint, 3>> mark;
    std::optional<FigurePoint> leader_from;
    bool stays;
  };
  const std::array<FigurePoint, 3> over_the_tail{FigurePoint{120, 206}, FigurePoint{140, 206}, FigurePoint{130, 260}};
  const std::array<FigurePoint, 3> below_the_tails{FigurePoint{120, 216}, FigurePoint{140, 216}, FigurePoint{130, 260}};
  for (const Case& c : {Case{"a mark over the tail of zeta", over_the_tail, std::nullopt, false},
                        Case{"a mark below the tails", below_the_tails, std::nullopt, true},
                        Case{"its leader through the tail of zeta", std::nullopt, FigurePoint{220, 260}, false},
                        Case{"its leader from the left", std::nullopt, FigurePoint{40, 230}, true}}) {
    LayoutScene scene = scene_of({label_with_descenders(100, 200)});
    if (c.mark) scene.marks.push_back(*c.mark);
    if (c.leader_from) {
      scene.labels[0].anchor = *c.leader_from;
      scene.lines.push_back({*c.leader_from, {100, 200}, 0, LayoutLine::Motion::EndMoves, 0.5});
    }
    const auto places = lay_out_labels(scene);
    EXPECT_EQ(places[0].shift.x == 0 && places[0].shift.y == 0, c.stays) << c.what;
  }
}

// As ALabelMovingFarKeepsOffALineFarFromItsPlace, the line 8 below the base
// line of the first free place (315 up): it runs through the feet of ζ and p
// there, far from the label's place, and the label goes on to a place clear
// of them.
TEST(LabelLayout, ALabelMovingFarKeepsItsDescendingLettersOffAFarLine) {
  LayoutScene scene = scene_of({{{TextBox{{0, 1300}, 2000, 600, 0}}, {1000, 1000}}, label_with_descenders(800, 1000)});
  scene.lines.push_back({{-1000, 693}, {3000, 693}, -1, LayoutLine::Motion::Stays, 0.5});
  const auto places = lay_out_labels(scene);
  const double base = 1000 + places[1].shift.y;
  EXPECT_FALSE(693 > base && 693 < base + 12.6 + 0.5) << "base line at " << base;
  EXPECT_TRUE(places[1].leader);
}

TEST(LabelLayout, ALabelAmongLinesItCannotClearTakesTheShortestMoveOffOneOfThem) {
  // Upright lines 200 apart, far longer than any move: the text, 300 long,
  // always meets one of them, and where it stands it meets two. A crossing
  // costs as much as a move of six heights (360); a move of four steps (60)
  // along the line drops one, to the left before the right.
  LayoutScene scene = scene_of({{{level_box(100, 200, 300)}, {250, 170}}});
  for (double x = -1850; x <= 2150; x += 200) scene.lines.push_back({{x, -5000}, {x, 5000}});
  const auto places = lay_out_labels(scene);
  EXPECT_EQ(places[0].shift.x, -60);
  EXPECT_EQ(places[0].shift.y, 0);
  EXPECT_FALSE(places[0].leader);
}

TEST(LabelLayout, ALabelsOwnLeaderKeepsOutOfItsText) {
  // The text 100..400 across, 140..200 down, its leader from (405, 100) down
  // to the right end of its underline; an upright line at 110 runs through
  // it. A short move to the right would clear the line but bring the
  // leader, which keeps its point, down through the text's right end.
  LayoutScene scene = scene_of({{{level_box(100, 200, 300)}, {405, 100}}});
  scene.lines.push_back({{100, 200}, {400, 200}, 0, LayoutLine::Motion::Moves});
  scene.lines.push_back({{405, 100}, {400, 200}, 0, LayoutLine::Motion::EndMoves});
  scene.lines.push_back({{110, -5000}, {110, 5000}});
  const auto places = lay_out_labels(scene);
  const TextBox moved = {{100 + places[0].shift.x, 200 + places[0].shift.y}, 300, 60, 0};
  EXPECT_FALSE(segment_crosses_box(scene.lines[1].from, scene.lines[1].to, moved, 6));
  EXPECT_FALSE(segment_crosses_box({110, -5000}, {110, 5000}, moved, 6));
}

TEST(LabelLayout, ALabelsUnderlineKeepsOutOfATextPlacedBefore) {
  // A number 450..510 across, 230..290 down, and a text 100..400 across,
  // 140..200 down; then a value on that text, whose underline runs on at its
  // base line to 480. Moved down off the text, the underline would run
  // through the number.
  LayoutScene scene = scene_of({{{level_box(450, 290, 60)}, {480, 260}},
                                {{level_box(100, 200, 300)}, {250, 170}},
                                {{level_box(100, 200, 300)}, {0, 200}}});
  scene.lines.push_back({{100, 200}, {480, 200}, 2, LayoutLine::Motion::Moves});
  scene.lines.push_back({{0, 200}, {100, 200}, 2, LayoutLine::Motion::EndMoves});
  const auto places = lay_out_labels(scene);
  EXPECT_EQ(places[0].shift.x, 0);
  EXPECT_EQ(places[0].shift.y, 0);
  EXPECT_FALSE(segment_crosses_box(scene.lines[0].from, scene.lines[0].to, level_box(450, 290, 60), 0));
}

TEST(LabelLayout, ALabelsOwnLinesMoveWithItAndItsLeaderKeepsItsPoint) {
  LayoutScene scene = scene_of({{{level_box(100, 200, 300)}, {250, 170}}, {{level_box(100, 200, 300)}, {0, 200}}});
  scene.lines.push_back({{100, 200}, {400, 200}, 1, LayoutLine::Motion::Moves});
  scene.lines.push_back({{0, 200}, {100, 200}, 1, LayoutLine::Motion::EndMoves});
  const auto places = lay_out_labels(scene);
  const FigurePoint shift = places[1].shift;
  EXPECT_FALSE(places[1].leader);  // it has one of its own
  EXPECT_EQ(scene.lines[0].from.y, 200 + shift.y);
  EXPECT_EQ(scene.lines[0].to.y, 200 + shift.y);
  EXPECT_EQ(scene.lines[1].from.y, 200);
  EXPECT_EQ(scene.lines[1].to.y, 200 + shift.y);
}

}  // namespace
}  // namespace report
