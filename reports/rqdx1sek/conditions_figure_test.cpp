#include "reports/rqdx1sek/conditions_figure.h"

#include <algorithm>
#include <cstdio>

#include "platform/text.h"
#include "reports/common/figure_primitives.h"
#include "reports/listing/listing_test_folder.h"
#include "reports/listing/pipeline.h"
#include "tests/support/figure_text_boxes.h"

namespace {

using rqdx1sek::DesignConditions;
using rqdx1sek::FigureCase;
using Lines = std::vector<std::string>;

// Three land-side layers from +2.00 down to the bottom -27.00 below a
// superstructure at +3.00; one sea-side layer below the sea bed at -10.00.
DesignConditions three_layers() {
  DesignConditions dc;
  dc.project.basic_conditions.case_normal = 1;
  dc.project.basic_conditions.case_seismic = 1;
  dc.project.basic_conditions.superstructure_top_level = 3.0;
  dc.project.basic_conditions.tie_level = 1.0;
  dc.project.basic_conditions.design_water_level[0] = 1.5;
  dc.project.basic_conditions.design_water_level[1] = 0.0;
  dc.project.basic_conditions.residual_water_method = 2;  // the level as given
  dc.project.basic_conditions.design_water_level[2] = 1.0;
  dc.project.basic_conditions.design_seabed_level[0] = -10.0;
  dc.project.basic_conditions.design_seabed_level[1] = -11.0;
  dc.project.basic_conditions.last_layer_bottom_level = -27.0;
  dc.project.basic_conditions.surcharge_active[0] = 10.0;
  dc.project.basic_conditions.surcharge_active[1] = 5.0;
  dc.project.soil_layers.active_layers[0] = {2.0, {18.0, 20.0}, 0, {30.0}};
  dc.project.soil_layers.active_layers[1] = {-7.5, {16.0, 17.0}, 1, {0, 20.0, 2.0}};
  dc.project.soil_layers.active_layers[2] = {-15.0, {18.0, 20.0}, 0, {35.0}};
  dc.project.soil_layers.passive_layers[0] = {-10.0, {18.0, 20.0}, 0, {30.0}};
  return dc;
}

class ConditionsFigure : public listing::testing::ListingFolder {
protected:
  Lines figure(const DesignConditions& dc, FigureCase figure_case) {
    rqdx1sek::write_conditions_figure(dc, figure_case);
    return platform::read_lines(folder_ / rqdx1sek::conditions_figure_name(figure_case))
        .value_or(Lines{});
  }

  // Whether `expected` stands in `lines` as consecutive lines.
  static bool holds(const Lines& lines, const Lines& expected) {
    return std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end();
  }

  static int count_of(const Lines& lines, const std::function<bool(const std::string&)>& match) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), match));
  }
};

TEST_F(ConditionsFigure, ScaleFitsTheLevelsIntoTheBand) {
  const auto scale = rqdx1sek::scale_conditions_figure(three_layers());
  EXPECT_NEAR(scale.scale, 166.667, 0.001);
  for (const auto& [level, y] : {std::pair{3.0, 800}, {0.0, 1300}, {-7.5, 2550}, {-27.0, 5800}}) {
    EXPECT_EQ(rqdx1sek::level_y(scale, level), y) << level;
  }
}

TEST_F(ConditionsFigure, EqualLevelsTakeAOneMetreSpan) {
  const auto scale = rqdx1sek::scale_conditions_figure(DesignConditions{});
  EXPECT_DOUBLE_EQ(scale.scale, 5000.0);
  EXPECT_EQ(rqdx1sek::level_y(scale, 0.0), 3300);
  EXPECT_FALSE(figure(DesignConditions{}, FigureCase::Normal).empty());
}

TEST_F(ConditionsFigure, NormalCaseRecordsOfThreeLayers) {
  const Lines lines = figure(three_layers(), FigureCase::Normal);
  ASSERT_GT(lines.size(), 8U);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
            (Lines{"SJOKEN0.PZK  設計条件図[常時]", "46 65", "Q    0    0 3900 5900 0 3", "L    0  300 3900  300 0 3",
                   "K  100  225  150  150 0 3", "（設計条件図）［常　時］", "L 1950  800 1950 5800 0 2",
                   "L 1950  966 3800  966 0 2"}));
  const std::vector<std::pair<const char*, Lines>> records = {
      {"ground level label", {"K 3463  966   70   75    0 2", "+2.00"}},
      {"land boundary at -7.50", {"L 1950 2550 3800 2550 0 2", "K 3463 2550   70   75    0 2", "-7.50"}},
      {"land bottom", {"L 1950 5800 3800 5800 0 2", "K 3425 5800   70   75    0 2", "-27.00"}},
      {"cohesive layer constants",
       {"K 2137 3157   70   75    0 2", "γ =  16.000,γ'=   7.000", "K 2137 3262   70   75    0 2",
        "ｃ =   2.000・Ｚ+  20.000"}},
      {"sandy layer constants", {"K 2137 1793   70   75    0 2", "γ =  18.000,γ'=  10.000,φ =30.0ﾟ"}},
      {"sea bed, flat", {"L 1950 2966  100 2966 0 2"}},
      {"sea-bed label", {"K  137 2966   70   75    0 2", "D.L. -10.00"}},
      {"sea bottom", {"L 1950 5800  100 5800 0 2", "K  250 5800   70   75    0 2", "-27.00"}},
      {"L.W.L.", {"L 1950 1300  100 1300 0 2"}},
      {"L.W.L. label", {"K  362 1300   70   75    0 2", "L.W.L. +0.00"}},
      {"superstructure top", {"L 1950  800 1650  800 0 2", "K 1687  800   70   75    0 2", "+3.00"}},
      {"active surcharge", {"Y 1950  766 1950  966 30 20 1", "L 1950  766 3800  766 0 1"}},
      {"active surcharge label", {"K 1950  766   70   75    0 2", "ｗ =  10.000 kN/m\\U2"}},
  };
  for (const auto& [what, expected] : records) EXPECT_TRUE(holds(lines, expected)) << what;
  // One arrow at the wall and 14 more on the land side, up to the ground's
  // label; no passive surcharge.
  EXPECT_EQ(count_of(lines, [](const std::string& l) { return l.rfind("Y ", 0) == 0; }), 15);
  EXPECT_FALSE(holds(lines, {"L  662 2966  100 2966 0 2"}));  // no line under a flat sea bed's label
}

// Each kind of soil shows the constants it is computed with; a c-phi layer
// both its friction angle and its cohesion.
TEST_F(ConditionsFigure, EachLayerShowsTheConstantsOfItsKind) {
  const struct {
    const char* kind_name;
    int kind;
    Lines shown;
  } cases[] = {
      {"sandy", 0, {"K 2137 3210   70   75    0 2", "γ =  16.000,γ'=   7.000,φ =25.0ﾟ"}},
      {"cohesive",
       1,
       {"K 2137 3157   70   75    0 2", "γ =  16.000,γ'=   7.000", "K 2137 3262   70   75    0 2",
        "ｃ =   2.000・Ｚ+  20.000"}},
      {"c-phi",
       2,
       {"K 2137 3157   70   75    0 2", "γ =  16.000,γ'=   7.000,φ =25.0ﾟ", "K 2137 3262   70   75    0 2",
        "ｃ =   2.000・Ｚ+  20.000"}},
  };
  for (const auto& c : cases) {
    DesignConditions dc = three_layers();
    dc.project.soil_layers.active_layers[1].soil_kind = static_cast<std::int16_t>(c.kind);
    dc.project.soil_layers.active_layers[1].strength[0] = 25.0;
    EXPECT_TRUE(holds(figure(dc, FigureCase::Normal), c.shown)) << c.kind_name;
  }
}

TEST_F(ConditionsFigure, SeismicCaseTakesItsSeaBedAndSurcharges) {
  DesignConditions dc = three_layers();
  dc.project.basic_conditions.surcharge_passive[1] = 4.0;
  dc.project.basic_conditions.seabed_slope_angle = 30.0;
  const Lines lines = figure(dc, FigureCase::Seismic);
  ASSERT_GT(lines.size(), 6U);
  EXPECT_EQ(lines[0], "SJOKEN1.PZK  設計条件図[地震時]");
  EXPECT_EQ(lines[5], "（設計条件図）［地震時］");
  EXPECT_TRUE(holds(lines, {"K  137 3133   70   75    0 2", "D.L. -11.00"}));
  EXPECT_TRUE(holds(lines, {"ｗ'=   5.000 kN/m\\U2"}));
  EXPECT_TRUE(holds(lines, {"ｗ'=   4.000 kN/m\\U2"}));
  // The sea bed falls by tan 30° x 1850 toward the outer end, with a level
  // line under its label; 13 passive arrows follow the slope up to its label.
  EXPECT_TRUE(holds(lines, {"L 1950 3133  100 4201 0 2"}));
  EXPECT_TRUE(holds(lines, {"L  662 3133  100 3133 0 2"}));
  EXPECT_EQ(count_of(lines, [](const std::string& l) { return l.rfind("Y ", 0) == 0 && l.substr(2, 4) != "1950"; }),
            14 + 13);
  EXPECT_TRUE(holds(lines, {"K  100 4001   70   75   30 2"}));
}

// Where the upright texts of a figure print, and its upright arrows.
struct TextBox {
  int left, right, top, bottom;
  std::string text;
};

std::vector<TextBox> upright_texts(const Lines& lines) {
  std::vector<TextBox> boxes;
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    int x, y, height, width, angle;
    if (std::sscanf(lines[i].c_str(), "K %d %d %d %d %d", &x, &y, &height, &width, &angle) != 5) continue;
    const std::string& text = lines[++i];
    if (angle != 0 || x == 100) continue;  // the title strip and the sloping surcharge label
    boxes.push_back({x, x + report::label_width(text) * width / 2, y - height, y, text});
  }
  return boxes;
}

// Both cases with a surcharge on either side and a flat sea bed: no arrow
// runs through a label and no label prints over another.
TEST_F(ConditionsFigure, LabelsNeverMeetEachOtherNorTheSurchargeArrows) {
  DesignConditions dc = three_layers();
  dc.project.basic_conditions.surcharge_passive[0] = 4.0;
  dc.project.basic_conditions.surcharge_passive[1] = 4.0;
  for (FigureCase figure_case : {FigureCase::Normal, FigureCase::Seismic}) {
    const Lines lines = figure(dc, figure_case);
    const std::vector<TextBox> boxes = upright_texts(lines);
    ASSERT_GT(boxes.size(), 10U);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const TextBox& a = boxes[i];
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const TextBox& b = boxes[j];
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << "\"" << a.text << "\" over \"" << b.text << "\"";
      }
      for (const std::string& l : lines) {
        int x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "Y %d %d %d %d", &x1, &y1, &x2, &y2) != 4 || x1 != x2) continue;
        EXPECT_FALSE(x1 >= a.left && x1 <= a.right && std::min(y1, y2) < a.bottom && std::max(y1, y2) > a.top)
            << "the arrow at x " << x1 << " runs through \"" << a.text << "\"";
      }
    }
  }
}

TEST_F(ConditionsFigure, SeaLayersAboveTheSeaBed) {
  DesignConditions dc = three_layers();
  dc.project.soil_layers.passive_layers[0] = {-5.0, {15.0, 16.0}, 0, {25.0}};
  dc.project.soil_layers.passive_layers[1] = {-8.0, {17.0, 19.0}, 0, {28.0}};
  dc.project.soil_layers.passive_layers[2] = {-12.0, {19.0, 21.0}, 0, {36.0}};
  const auto scale = rqdx1sek::scale_conditions_figure(dc);
  const Lines lines = figure(dc, FigureCase::Normal);
  const auto y = [&](double level) { return rqdx1sek::level_y(scale, level); };
  const auto boundary = [&](double level) {
    return listing::format("L 1950 %4d  100 %4d 0 2", y(level), y(level));
  };
  // The layer from -8.00 straddles the sea bed: no boundary, but its constants.
  EXPECT_FALSE(holds(lines, {boundary(-8.0)}));
  EXPECT_TRUE(holds(lines, {boundary(-12.0)}));
  // The layer from -5.00 lies wholly above it: neither.
  EXPECT_FALSE(holds(lines, {"γ =  15.000,γ'=   6.000,φ =25.0ﾟ"}));
  EXPECT_TRUE(holds(lines, {"γ =  17.000,γ'=   9.000,φ =28.0ﾟ"}));
  EXPECT_TRUE(holds(lines, {"γ =  19.000,γ'=  11.000,φ =36.0ﾟ"}));
}

TEST_F(ConditionsFigure, ARowWithOneUnitWeightIsDrawnAndRiverModeTakesTheWetWeight) {
  DesignConditions dc = three_layers();
  dc.project.cal_mode = 1;
  dc.project.soil_layers.active_layers[2].unit_weight[1] = 0;  // listed by neither list, drawn here
  const Lines lines = figure(dc, FigureCase::Normal);
  EXPECT_TRUE(holds(lines, {"L 1950 3800 3800 3800 0 2"}));
  EXPECT_TRUE(holds(lines, {"γ =  18.000,γ'=   9.000,φ =35.0ﾟ"}));
  dc.project.soil_layers.active_layers[2].unit_weight[0] = 0;
  EXPECT_FALSE(holds(figure(dc, FigureCase::Normal), {"L 1950 3800 3800 3800 0 2"}));
}

// The residual water level in the top land layer, from the ground at +3.00
// down to a boundary at +0.50: its mark and label sit on the right beside the
// boundary's level label and across the middle of the layer, where the
// layer's constants stand. Neither the leader of a label moved out of the way
// nor any other line runs through a text, and the layer keeps its constants.
TEST_F(ConditionsFigure, TheResidualWaterLevelKeepsClearOfTheTopLayersTexts) {
  const struct {
    const char* where;
    double level;
  } cases[] = {
      {"a third of a metre above the boundary", 0.83},
      {"across the middle of the layer", 1.17},
      {"at the middle of the layer", 1.75},
      {"just below the ground", 2.80},
  };
  for (const auto& c : cases) {
    DesignConditions dc = three_layers();
    dc.project.basic_conditions.design_water_level[2] = c.level;
    dc.project.soil_layers.active_layers[0].top_level = 3.0;
    dc.project.soil_layers.active_layers[1] = {0.5, {18.0, 19.0}, 0, {30.0}};
    dc.project.soil_layers.active_layers[2].top_level = -1.0;
    dc.project.soil_layers.active_layers[0].unit_weight[1] = 21.0;
    dc.project.soil_layers.active_layers[0].strength[0] = 28.0;
    dc.project.basic_conditions.last_layer_bottom_level = -30.0;
    for (FigureCase figure_case : {FigureCase::Normal, FigureCase::Seismic}) {
      const Lines lines = figure(dc, figure_case);
      EXPECT_TRUE(holds(lines, {"γ =  18.000,γ'=  11.000,φ =28.0ﾟ"})) << c.where;
      const std::string name = rqdx1sek::conditions_figure_name(figure_case);
      EXPECT_TRUE(test_support::no_line_runs_through_a_text(folder_ / name)) << c.where;
      EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(folder_ / name)) << c.where;
    }
  }
}

// A sea bed at -7.50 sloping up at 10 degrees, a clay layer from -4.00 down
// to -8.00 (half a metre of it below the sea bed) over a clay layer down to
// -10.00. The thin layer's constants do not fit it and make way, and the
// layer below makes way for them: the two lines of a layer's constants move
// as one, the cohesion right below the unit weights, and no line runs
// through either.
TEST_F(ConditionsFigure, TheTwoLinesOfALayersConstantsMakeWayTogether) {
  DesignConditions dc = three_layers();
  dc.project.basic_conditions.design_seabed_level[0] = -7.5;
  dc.project.basic_conditions.design_seabed_level[1] = -7.5;
  dc.project.basic_conditions.seabed_slope_angle = 10.0;
  dc.project.basic_conditions.last_layer_bottom_level = -30.0;
  dc.project.soil_layers.passive_layers[0] = {3.0, {19.0, 20.0}, 0, {38.0}};
  dc.project.soil_layers.passive_layers[1] = {-4.0, {16.0, 16.0}, 1, {0, 29.0, 0}};
  dc.project.soil_layers.passive_layers[2] = {-8.0, {16.0, 16.0}, 1, {0, 35.0, 1.0}};
  dc.project.soil_layers.passive_layers[3] = {-10.0, {19.0, 21.0}, 0, {35.0}};
  for (FigureCase figure_case : {FigureCase::Normal, FigureCase::Seismic}) {
    const Lines lines = figure(dc, figure_case);
    // Each cohesion line stands a line and a half below the unit weights
    // written just before it, at the same x.
    int cohesion_lines = 0;
    std::string weights_record;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      if (lines[k].rfind("K ", 0) != 0) continue;
      if (lines[k + 1].rfind("γ =", 0) == 0) weights_record = lines[k];
      if (lines[k + 1].rfind("ｃ =", 0) != 0) continue;
      ++cohesion_lines;
      int wx = 0, wy = 0, cx = 0, cy = 0;
      ASSERT_EQ(std::sscanf(weights_record.c_str(), "K %d %d", &wx, &wy), 2);
      ASSERT_EQ(std::sscanf(lines[k].c_str(), "K %d %d", &cx, &cy), 2);
      EXPECT_EQ(cx, wx) << "cohesion line " << cohesion_lines;
      EXPECT_EQ(cy - wy, 105) << "cohesion line " << cohesion_lines;
    }
    EXPECT_EQ(cohesion_lines, 3);
    const std::string name = rqdx1sek::conditions_figure_name(figure_case);
    EXPECT_TRUE(test_support::no_line_runs_through_a_text(folder_ / name));
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(folder_ / name));
  }
}

// A sea bed at -7.50 sloping down towards the wall, a c-phi layer from it
// down to -8.00 over a sand layer down to -10.00. The thin layer's constants
// do not fit it; moved down between the sand's point and its place, they
// took that place, and the sand's constants went below -10.00 with a leader
// through the cohesion line. They stand above the sea bed instead, and the
// sand's constants in its layer.
TEST_F(ConditionsFigure, AThinLayersConstantsDoNotPushTheNextLayersOutOfIt) {
  DesignConditions dc = three_layers();
  app::BasicConditions& basic = dc.project.basic_conditions;
  basic.tie_level = 0.5;
  basic.design_water_level[1] = -0.5;
  basic.residual_water_method = 0;
  basic.design_seabed_level[0] = -7.5;
  basic.design_seabed_level[1] = -7.5;
  basic.seabed_slope_angle = -5.0;
  basic.cohesion_reference_level = 0.5;
  basic.last_layer_bottom_level = -30.0;
  const std::array<app::SoilLayerRow, 6> active{{{3.0, {17.0, 19.0}, 0, {32.0}},
                                                 {0.5, {17.0, 17.0}, 1, {0, 45.0, 2.0}},
                                                 {-1.0, {17.0, 17.0}, 1, {0, 45.0, 1.0}},
                                                 {-3.0, {19.0, 20.0}, 2, {30.0, 15.0, 0}},
                                                 {-8.0, {17.0, 19.0}, 0, {38.0}},
                                                 {-10.0, {18.0, 20.0}, 0, {35.0}}}};
  std::copy(active.begin(), active.end(), dc.project.soil_layers.active_layers.begin());
  dc.project.soil_layers.passive_layers[0] = active[3];
  dc.project.soil_layers.passive_layers[0].top_level = -7.5;
  dc.project.soil_layers.passive_layers[1] = active[4];
  dc.project.soil_layers.passive_layers[2] = active[5];
  for (FigureCase figure_case : {FigureCase::Normal, FigureCase::Seismic}) {
    figure(dc, figure_case);
    const std::string name = rqdx1sek::conditions_figure_name(figure_case);
    EXPECT_TRUE(test_support::no_line_runs_through_a_text(folder_ / name));
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(folder_ / name));
  }
}

}  // namespace
