// The schematic figure built from small designs.
#include "app/pages/schematic_figure.h"

#include <gtest/gtest.h>

namespace pages {
namespace {

// Puts the strengths where the figure reads them: phi first, then the constant part of the
// cohesion, then the part multiplied by Z. By default a row has friction alone.
app::SoilLayerRow row(double top, double wet, double saturated, std::int16_t kind, double phi = 30, double c0 = 0,
                      double k = 0) {
  app::SoilLayerRow r;
  r.top_level = top;
  r.unit_weight[0] = wet;
  r.unit_weight[1] = saturated;
  r.soil_kind = kind;
  r.strength[0] = phi;
  r.strength[1] = c0;
  r.strength[2] = k;
  return r;
}

// Ground +3, two land layers, a sea side whose first row lies above the
// seabed of the normal case (-7.5) and a clay layer below it.
app::ProjectData design() {
  // Crown and ground at 3 and a bottom of -27 make both the land reach and the seabed width 30.
  // The seabed and the active surcharge differ between the cases, so a figure built with the wrong
  // index shows.
  app::ProjectData p;
  auto& b = p.basic_conditions;
  b.case_normal = 1;
  b.case_seismic = 1;
  b.design_water_level = {1.5, 0.0, 0.0, 0.0};
  b.residual_water_method = 1;
  b.superstructure_top_level = 3.0;
  b.tie_level = 1.5;
  b.design_seabed_level = {-7.5, -8.0, 0.0};
  b.last_layer_bottom_level = -27.0;
  b.surcharge_active = {10.0, 5.0, 0.0};
  b.surcharge_passive = {0.0, 0.0, 0.0};
  auto& soil = p.soil_layers;
  soil.active_layers[0] = row(3.0, 18.0, 20.0, 0, 30.0);
  soil.active_layers[1] = row(-4.0, 16.0, 17.0, 2, 25.0, 20.0, 1.5);
  soil.passive_layers[0] = row(-6.0, 18.0, 20.0, 0, 35.0);
  soil.passive_layers[1] = row(-7.5, 16.0, 16.0, 1, 0.0, 40.0, 2.0);
  return p;
}

// Keeps the order of the list, so comparing the result also checks the order in which the layers
// were drawn.
std::vector<std::string> texts_with_code(const SchematicFigure& f, int code) {
  std::vector<std::string> texts;
  for (const FigureLabel& l : f.labels()) {
    if (l.code == code) texts.push_back(l.text);
  }
  return texts;
}

TEST(SchematicFigure, LinesInTheirOrderWithTheirColours) {
  const SchematicFigure f = build_schematic_figure(design(), 0);
  // The whole list is compared, so an extra line fails too. The passive surcharge is zero and adds
  // none, and neither does the sea side: its first row is passed over and the clay is then the
  // topmost layer.
  const std::vector<FigureLine> expected = {
      {0, 3, 30, 3, kFigureGreen, kSolidLine},                  // ground, to G - B
      {0, 4, 30, 4, kFigureWhite, kDottedLine},                 // active surcharge 10 kN/m2
      {0, 3, 0, 4, kFigureWhite, kDottedLine},
      {30, 3, 30, 4, kFigureWhite, kDottedLine},
      {kLeftEdge, 1.5, 0, 1.5, kFigureCyan, kDottedLine},       // H.W.L.
      {kLeftEdge, 0, 0, 0, kFigureCyan, kDottedLine},           // L.W.L.
      {kRightEdge, 1.5, 0, 1.5, kFigureCyan, kDottedLine},      // R.W.L. at H.W.L. by rule 1
      {0, -7.5, -30, -7.5, kFigureGreen, kSolidLine},           // level seabed
      {kLeftEdge, -27, kRightEdge, -27, kFigureRed, kSolidLine},
      {0, -4, kRightEdge, -4, kFigureRed, kDottedLine},         // second land layer
      {0, 3, 0, -27, kFigureWhite, kSolidLine},                 // the wall
  };
  EXPECT_EQ(f.lines(), expected);
}

TEST(SchematicFigure, LayerBlocksAndTheSeabedCut) {
  const SchematicFigure f = build_schematic_figure(design(), 0);
  EXPECT_EQ(texts_with_code(f, 1), (std::vector<std::string>{"γ =18.000", "γ =16.000"}));
  // Saturated weights less 10: 20 gives 10 and 17 gives 7.
  EXPECT_EQ(texts_with_code(f, 2), (std::vector<std::string>{"γ'=10.000", "γ'=7.000"}));
  EXPECT_EQ(texts_with_code(f, 3), (std::vector<std::string>{"Φ =30.0", "Φ =25.0"}));
  // Only the second land layer has a cohesion. Its friction angle has taken code 3, so the
  // cohesion falls on codes 4 and 5.
  EXPECT_EQ(texts_with_code(f, 4), (std::vector<std::string>{"Ｃ =1.500Ｚ"}));
  EXPECT_EQ(texts_with_code(f, 5), (std::vector<std::string>{"   +20.000"}));
  // The first sea row ends at the seabed and is not drawn; the clay below
  // shows its cohesion from the seabed down, without a boundary at its top.
  EXPECT_EQ(texts_with_code(f, -1), (std::vector<std::string>{"γ =16.000"}));
  // With no friction line on this side, the cohesion moves up to the third and fourth codes.
  EXPECT_EQ(texts_with_code(f, -3), (std::vector<std::string>{"Ｃ =2.000Ｚ"}));
  EXPECT_EQ(texts_with_code(f, -4), (std::vector<std::string>{"   +40.000"}));
  for (const FigureLabel& l : f.labels()) {
    if (l.code == -1) {
      EXPECT_DOUBLE_EQ(l.y, (-7.5 + -27.0) / 2);
    }
    if (l.code == 1 && l.text == "γ =18.000") {
      EXPECT_DOUBLE_EQ(l.y, (3.0 + -4.0) / 2);
    }
  }
  EXPECT_EQ(texts_with_code(f, kLeftEdgeLabel),
            (std::vector<std::string>{"H.W.L. 1.50", "L.W.L. 0.00", "D.L. -7.50", "-27.00"}));
  // The boundary at -4 comes last because the land layers are drawn after all the fixed elements,
  // not because of its height.
  EXPECT_EQ(texts_with_code(f, kRightEdgeLabel),
            (std::vector<std::string>{"       3.00", "R.W.L. 1.50", "       -27.00", "       -4.00"}));
  EXPECT_EQ(texts_with_code(f, kTieLabel), (std::vector<std::string>{"1.50 ﾀｲ材"}));
}

TEST(SchematicFigure, TheCaseChoosesSeabedAndSurchargesAndTheModeTheSubmergedWeight) {
  app::ProjectData p = design();
  p.cal_mode = 1;
  p.basic_conditions.seabed_slope_angle = 45.0;
  p.basic_conditions.surcharge_passive = {0.0, 20.0, 0.0};
  const SchematicFigure f = build_schematic_figure(p, 1);
  EXPECT_EQ(f.lines()[1].y1, 3.5) << "the seismic surcharge of 5 kN/m2";
  // Position 7 relies on the active surcharge being drawn: the ground is 0, the surcharge box 1 to
  // 3 and the water levels 4 to 6.
  const FigureLine& seabed = f.lines()[7];
  EXPECT_EQ(seabed.y1, -8.0);
  // The tangent comes from an angle converted with a rounded pi, so it need not be exactly 1 and
  // the level is compared with a tolerance.
  EXPECT_NEAR(seabed.y2, -8.0 - 30.0, 1e-9) << "the slope over the width W = 30";
  // The seabed at -8 plus 0.1 times 20 gives -6 at the wall.
  EXPECT_NEAR(f.lines()[8].y1, -6.0, 1e-9) << "the passive surcharge follows the seabed";
  // The first entry belongs to the top land layer, whose wet weight is 18; its saturated 20 would
  // have given 10.
  EXPECT_EQ(texts_with_code(f, 2).front(), "γ'=9.000") << "river mode: wet weight less 9";
}

TEST(SchematicFigure, ListsHoldAtMostTheirCapacity) {
  SchematicFigure f;
  // Five more than fit are added, and the surplus must vanish without an error.
  for (std::size_t i = 0; i < kFigureListCapacity + 5; ++i) f.add(FigureLine{0, 0, 1, 1, 0, 0});
  EXPECT_EQ(f.lines().size(), kFigureListCapacity);
}

}  // namespace
}  // namespace pages
