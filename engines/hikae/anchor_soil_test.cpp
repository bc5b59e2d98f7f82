/*
 * Exercises the soil preparation stage by stage on small profiles whose results can be worked out
 * by hand: splitting, cohesion and overburden, apparent seismic coefficients, collapse angles,
 * user angles and N values. table_of builds the profiles, seismic_input gives the settings, and
 * seismic_tables chains the stages in their working order for the coefficient tests. Refusals are
 * checked by running the call through exit_code_of and reading the message from a BoxRecorder.
 * Tests that reach FAILANG work in a ScratchFolder, because the program and its data file are
 * looked up in the current folder.
 */
#include "engines/hikae/anchor_soil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/hikae/test_support.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/test_paths.h"

using test_support::kHalfToEven;

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;
using testing::ScratchFolder;
using test_support::read_file;

// The rows reach table_of in a vector: g++ 12 at -O2 dropped the soil kind
// of these rows when it read them from an initializer_list.
struct Layer {
  double top, bottom;
  formats::SoilKind kind;
  double wet, effective, saturated, phi, c0, gradient;
};

// The weight in use starts as the wet one, so a test that does not split with kSetUnitWeights
// computes with wet weights throughout. Wall friction, surcharge, cohesion and the angle pairs
// stay 0 until a test sets them.
anchor_soil_table table_of(const std::vector<Layer>& layers) {
  anchor_soil_table t;
  for (const Layer& l : layers) {
    const int i = t.count++;
    t.depth[i] = {l.top, l.bottom};
    t.thickness[i] = l.bottom - l.top;
    t.soil_kind[i] = l.kind;
    t.wet_unit_weight[i] = l.wet;
    t.effective_unit_weight[i] = l.effective;
    t.saturated_unit_weight[i] = l.saturated;
    t.unit_weight[i] = l.wet;
    t.phi[i] = l.phi;
    t.cohesion_c0[i] = l.c0;
    t.cohesion_gradient[i] = l.gradient;
  }
  return t;
}

// Two sand layers from the tie level down to 9 m.
anchor_soil_table two_sands() {
  // Cut at the water level of 2.0, these give layers of 2, 3 and 4 m, on which the expected sums
  // further down rest.
  return table_of({{0.0, 5.0, formats::kSandySoil, 18.0, 10.0, 20.0, 30.0, 0, 0},
                   {5.0, 9.0, formats::kSandySoil, 19.0, 10.0, 20.0, 35.0, 0, 0}});
}

// The four default angles all differ, so an expected value shows which default was taken. The
// residual water lies inside the first layer of two_sands, which makes its split produce three
// layers.
hikae_input seismic_input() {
  hikae_input input;
  input.design_kh = 0.15;
  input.seismic_digits = 2;
  input.residual_water = 2.0;
  input.water_unit_weight = 10.1;
  input.apparent_kh_switch = 2;
  input.rwl_seismic_handling = 1;
  input.default_angle_normal = {45.0, 44.0};
  input.default_angle_seismic = {40.0, 39.0};
  input.seismic_clay_formula = 1;
  return input;
}

TEST(SplitLayers, ASplitInsideALayerMakesTwoPartsWithTheirUnitWeights) {
  anchor_soil_table source = two_sands();
  source.design_intensity[0] = {10.0, 60.0};
  // Layer 1 of the source ends up in row 2 once layer 0 is cut in two, while index 0 stays with
  // the upper part.
  source.indices = {1, 1, 0};
  anchor_soil_table split;
  int above = -1;
  EXPECT_EQ(split_layers_at_level(kSetUnitWeights, source, split, 2.0, above), 1);
  // The layer that is cut is not counted as lying above, although its upper part does.
  EXPECT_EQ(above, 0);
  ASSERT_EQ(split.count, 3);
  EXPECT_DOUBLE_EQ(split.depth[0].bottom, 2.0);
  EXPECT_DOUBLE_EQ(split.depth[1].top, 2.0);
  EXPECT_DOUBLE_EQ(split.thickness[0], 2.0);
  EXPECT_DOUBLE_EQ(split.thickness[1], 3.0);
  // 10 + (60 - 10) x 2 / 5 = 30 at the cut.
  EXPECT_DOUBLE_EQ(split.design_intensity[0].bottom, 30.0);
  EXPECT_DOUBLE_EQ(split.design_intensity[1].top, 30.0);
  EXPECT_DOUBLE_EQ(split.unit_weight[0], 18.0);  // wet above the water
  EXPECT_DOUBLE_EQ(split.unit_weight[1], 10.0);  // effective below it
  EXPECT_DOUBLE_EQ(split.unit_weight[2], 10.0);
  // The indices keep pointing at the same soil.
  EXPECT_EQ(split.indices, (std::array<int, 3>{2, 2, 0}));
}

struct SplitCase {
  double x;
  int result;
  int above;
  int count;
};

// Depths at which no layer is cut: the return value is 0 in each, so the count above x is what
// tells them apart.
class SplitWithoutASplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWithoutASplit, CopiesTheLayersAndCountsThoseAbove) {
  anchor_soil_table split;
  int above = -1;
  EXPECT_EQ(split_layers_at_level(kKeepUnitWeights, two_sands(), split, GetParam().x, above), GetParam().result);
  EXPECT_EQ(above, GetParam().above);
  EXPECT_EQ(split.count, GetParam().count);
  // For 5.000004 this shows that x moves to the boundary and the boundary does not move to x.
  EXPECT_DOUBLE_EQ(split.depth[0].bottom, 5.0);
}

INSTANTIATE_TEST_SUITE_P(Depths, SplitWithoutASplit,
                         ::testing::Values(SplitCase{5.000004, 0, 1, 2},  // snaps to the boundary
                                           SplitCase{5.0, 0, 1, 2},       // on a boundary
                                           SplitCase{-1.0, 0, 0, 2},      // above the profile
                                           SplitCase{12.0, 0, 2, 2}));    // below it

// The second layer runs from 2.0 to 2.0 and meets both the "above" and the "below" condition; the
// expected count of 2 fixes which one wins.
TEST(SplitLayers, ALayerOfNoThicknessAtTheDepthIsKeptAboveIt) {
  anchor_soil_table source = table_of({{0.0, 2.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                       {2.0, 2.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                       {2.0, 6.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0}});
  anchor_soil_table split;
  int above = 0;
  EXPECT_EQ(split_layers_at_level(kKeepUnitWeights, source, split, 2.0, above), 0);
  EXPECT_EQ(above, 2);
  EXPECT_EQ(split.count, 3);
}

// Cutting the first layer pushes the others down one row, and the room check stops the run when
// the last of them would need a row beyond the table.
TEST(SplitLayers, AFullTableCannotBeSplitFurther) {
  anchor_soil_table source;
  for (int i = 0; i < kSoilTableLayers; ++i) {
    source.depth[i] = {1.0 * i, 1.0 * i + 1.0};
    source.thickness[i] = 1.0;
  }
  source.count = kSoilTableLayers;
  anchor_soil_table split;
  int above = 0;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { split_layers_at_level(kKeepUnitWeights, source, split, 0.5, above); }), 1);
}

TEST(Cohesion, GrowsWithDepthBelowTheReferenceAndOverburdenSumsTheLayers) {
  anchor_soil_table t = table_of({{0.0, 4.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                  {4.0, 10.0, formats::kCohesiveSoil, 16, 6, 16, 0, 40.0, 2.0}});
  // Put in by hand to show that sandy layers are skipped and not set to zero.
  t.cohesion[0] = {7.0, 7.0};
  apply_cohesion_by_depth(kHalfToEven, t, 6.0);
  EXPECT_DOUBLE_EQ(t.cohesion[0].top, 7.0);  // sand keeps its pair
  // 40 + 2 x (4 - 6) = 36 at the top, above the reference depth, and 40 + 2 x (10 - 6) = 48 at the
  // bottom.
  EXPECT_DOUBLE_EQ(t.cohesion[1].top, 36.0);
  EXPECT_DOUBLE_EQ(t.cohesion[1].bottom, 48.0);
  EXPECT_DOUBLE_EQ(t.overburden[0].bottom, 72.0);
  EXPECT_DOUBLE_EQ(t.overburden[1].top, 72.0);
  EXPECT_DOUBLE_EQ(t.overburden[1].bottom, 72.0 + 96.0);

  BoxRecorder boxes;
  // With the reference at 30 the top comes to 40 + 2 x (4 - 30) = -12, which is refused.
  EXPECT_EQ(exit_code_of([&] { apply_cohesion_by_depth(kHalfToEven, t, 30.0); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-粘着力Ｃが－値になりました.");
}

// Two sands split at the residual water level (depth 2.0), with a surcharge.
struct SeismicTables {
  anchor_soil_table soil;
  seismic_work_table work;
};

// Runs the stages in the order they depend on each other: the split sets the weights,
// apply_cohesion_by_depth sums them to overburdens, and prepare_anchor_layers copies those sums
// into the work table.
SeismicTables seismic_tables(const hikae_input& input) {
  SeismicTables t;
  int above = 0;
  split_layers_at_level(kSetUnitWeights, two_sands(), t.soil, input.residual_water, above);
  // Set after the split, which copies the surcharge of its source, here 0, over the one in the
  // destination.
  t.soil.surcharge = 10.0;
  apply_cohesion_by_depth(kHalfToEven, t.soil, 0.0);
  prepare_anchor_layers(t.soil, t.work, input);
  apparent_seismic_coefficients(t.work, input);
  return t;
}

TEST(ApparentSeismic, WorkTableHoldsWaterTermsAndOverburdenSums) {
  const auto t = seismic_tables(seismic_input());
  const seismic_work_table& w = t.work;
  ASSERT_EQ(w.count, 3);
  EXPECT_DOUBLE_EQ(w.water_term[0].bottom, 0.0);  // above the water
  // Water terms are 10.1 x 3 = 30.3 at 5 m and 10.1 x 7 = 70.7 at 9 m. The sums for the last layer
  // are 2 x 18 = 36 above the water, and for the 3 m layer over it 3 x 20 = 60 saturated and 3 x
  // 10 = 30 in use.
  EXPECT_DOUBLE_EQ(w.water_term[1].bottom, 30.3);
  EXPECT_DOUBLE_EQ(w.water_term[2].top, 30.3);
  EXPECT_DOUBLE_EQ(w.water_term[2].bottom, 70.7);
  EXPECT_DOUBLE_EQ(w.sum_above_water[2], 36.0);
  EXPECT_DOUBLE_EQ(w.sum_saturated[2], 60.0);
  EXPECT_DOUBLE_EQ(w.sum_in_use[2], 30.0);
  EXPECT_DOUBLE_EQ(w.sum_saturated[1], 0.0);
}

struct RuleCase {
  int rule;
  int handling;
  std::array<double, 6> expected;  // top and bottom of the three layers
};

// The first layer lies above the water and keeps 0.15 under every rule; the rules differ in the
// two layers below.
class ApparentSeismicRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ApparentSeismicRule, GivesTheCoefficientsBelowTheWater) {
  hikae_input input = seismic_input();
  input.apparent_kh_switch = GetParam().rule;
  // Read by rule 0 alone; the other rules start from design_kh.
  input.apparent_kh = 0.25;
  input.rwl_seismic_handling = GetParam().handling;
  const auto t = seismic_tables(input);
  const auto& e = GetParam().expected;
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(t.work.seismic_coefficient[i].top, e[2 * i]) << "layer " << i;
    EXPECT_DOUBLE_EQ(t.work.seismic_coefficient[i].bottom, e[2 * i + 1]) << "layer " << i;
  }
  // The fixture result is const, so the copy back goes into a table of its own.
  anchor_soil_table soil = t.soil;
  copy_seismic_back(t.work, soil);
  EXPECT_DOUBLE_EQ(soil.seismic_coefficient[2].bottom, e[5]);
  EXPECT_DOUBLE_EQ(soil.seismic_angle[0].top, 8.5);  // atan 0.15
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ApparentSeismicRule,
    ::testing::Values(
        RuleCase{0, 1, {0.15, 0.15, 0.25, 0.25, 0.25, 0.25}},
        RuleCase{1, 1, {0.15, 0.15, 0.3, 0.3, 0.3, 0.3}},
        // (36 + 0 + 10) / (36 + 10) k at the water, (66 + 30.3 + 10) / (66 + 10) k below.
        RuleCase{2, 1, {0.15, 0.15, 0.15, 0.21, 0.21, 0.24}},
        // [2 (A + B + q) + gsat h] / [2 (A + C + q) + g h] k.
        RuleCase{3, 1, {0.15, 0.15, 0.19, 0.19, 0.23, 0.23}},
        // Handling 2: the design coefficient at the water level itself.
        RuleCase{1, 2, {0.15, 0.15, 0.15, 0.3, 0.3, 0.3}}),
    [](const auto& test) { return "Rule" + std::to_string(test.param.rule) + "Handling" + std::to_string(test.param.handling); });

// A water level of -1.0 cuts nothing and leaves both layers with their effective weight. The water
// term counts from the ground and not from -1.0: 10.1 x 5 = 50.5.
TEST(ApparentSeismic, WaterAboveTheGroundCountsEveryLayerAsSubmerged) {
  hikae_input input = seismic_input();
  input.residual_water = -1.0;
  const auto t = seismic_tables(input);
  EXPECT_DOUBLE_EQ(t.work.water_term[0].top, 0.0);
  EXPECT_DOUBLE_EQ(t.work.water_term[0].bottom, 50.5);
  EXPECT_DOUBLE_EQ(t.work.sum_above_water[1], 0.0);
  // No overburden at the ground surface: gsat / (gsat - 10) k.
  EXPECT_DOUBLE_EQ(t.work.seismic_coefficient[0].top, 0.3);
}

// The two design values give 0.174 and 0.176, which lie on either side of 0.175, where the
// half-step rounding changes from 0.15 to 0.2. Ordinary rounding of the same values gives 0.17 and
// 0.18.
TEST(ApparentSeismic, HalfStepRoundingGoesToFivesInTheLastDigit) {
  hikae_input input = seismic_input();
  input.apparent_kh_switch = 1;
  const std::pair<double, std::array<double, 2>> cases[] = {{0.087, {0.15, 0.17}}, {0.088, {0.2, 0.18}}};
  for (const auto& [k, expected] : cases) {
    input.design_kh = k;  // k' = 2 k
    input.apparent_kh_rounding = 1;
    EXPECT_DOUBLE_EQ(seismic_tables(input).work.seismic_coefficient[2].top, expected[0]) << k;
    input.apparent_kh_rounding = 0;
    EXPECT_DOUBLE_EQ(seismic_tables(input).work.seismic_coefficient[2].top, expected[1]) << k;
  }
}

// Tests the limit itself: exactly 10.0 would divide by zero.
TEST(ApparentSeismic, ASaturatedWeightOf10IsRefused) {
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([] { apparent_k_below_water(10.0, 0.15); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-震度の計算でγが 10.0 以下になっています.");
}

TEST(CollapseAngles, SandUsesTheWedgeFormulasInDegrees) {
  EXPECT_DOUBLE_EQ(sand_collapse_angle_deg(kHalfToEven, 0, 30, 15, 0, 0, WedgeSide::Active), 56.9);
  // The passive side takes the wall friction with a negative sign; the function does not turn it
  // round.
  EXPECT_DOUBLE_EQ(sand_collapse_angle_deg(kHalfToEven, 0, 30, -15, 0, 0, WedgeSide::Passive), 20.7);
  EXPECT_DOUBLE_EQ(sand_collapse_angle_deg(kHalfToEven, 0, 30, 15, 0, 8.5, WedgeSide::Active), 48.6);
}

// In the first line the root holds 1 - tan 8.5 x (50 + 2 x 10) / (2 x 30) = 0.826, and the
// arctangent of 0.909 is 42.3 degrees. Formula switch 3 returns the default instead. With 500 over
// a cohesion of 5 the value under the root is negative, so no angle exists.
TEST(CollapseAngles, ClayInDegreesOrNegativeWhenNoneExists) {
  EXPECT_DOUBLE_EQ(clay_collapse_angle_deg(kHalfToEven, 50, 10, 30, 8.5, 0, 1, 40), 42.3);
  EXPECT_DOUBLE_EQ(clay_collapse_angle_deg(kHalfToEven, 50, 10, 30, 8.5, 0, 3, 40), 40.0);
  EXPECT_DOUBLE_EQ(clay_collapse_angle_deg(kHalfToEven, 50, 10, 0, 8.5, 0, 1, 40), -1.0);
  EXPECT_LT(clay_collapse_angle_deg(kHalfToEven, 500, 10, 5, 8.5, 0, 1, 40), 0.0);
}

// The overburden is 4 x 18 = 72 at the top of the clay and 72 + 6 x 16 = 168 at its bottom.
anchor_soil_table sand_over_clay() {
  anchor_soil_table t = table_of({{0.0, 4.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                  {4.0, 10.0, formats::kCohesiveSoil, 16, 6, 16, 0, 30.0, 0.0}});
  t.wall_friction = 15.0;
  t.surcharge = 10.0;
  apply_cohesion_by_depth(kHalfToEven, t, 0.0);
  // Entered directly in place of the seismic stages; 8.5 degrees is what a coefficient of 0.15
  // gives.
  t.seismic_angle[0] = {8.5, 8.5};
  t.seismic_angle[1] = {8.5, 8.5};
  return t;
}

TEST(CollapseAngles, OrdinaryCaseGivesClayItsDefaultAndSandNoSeismicAngle) {
  anchor_soil_table t = sand_over_clay();
  // The table already holds seismic angles at this point, so 56.9 shows that the ordinary case
  // ignores them. The seismic call then overwrites the angles in the same table.
  anchor_active_collapse_angles(t, kOrdinaryCase, seismic_input());
  EXPECT_DOUBLE_EQ(t.collapse_angle[0].top, 56.9);
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].bottom, 45.0);
  anchor_active_collapse_angles(t, kSeismicCase, seismic_input());
  EXPECT_DOUBLE_EQ(t.collapse_angle[0].top, 48.6);
  // 1 - tan 8.5 (72 + 20) / 60 under the root.
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].top, 41.3);
}

struct NegativeRootCase {
  int handling;
  double cohesion;
  double expected;
};

class ActiveNegativeRoot : public ::testing::TestWithParam<NegativeRootCase> {};

// The land side's anchor piles and the replacement soil take their active
// angles through the same routine; an angle it leaves at 0 or below ends the
// run.
TEST_P(ActiveNegativeRoot, FollowsTheHandling) {
  anchor_soil_table t = sand_over_clay();
  // With a cohesion of 5 the root at the top holds 1 - tan 8.5 x 92 / 10 = -0.37, so the handling
  // has to supply the angle. Handlings 2 and 3 both end in the fixed 45 degrees.
  t.cohesion[1] = {GetParam().cohesion, GetParam().cohesion};
  hikae_input input = seismic_input();
  input.negative_root_method = GetParam().handling;
  // An exit code of 0 also shows that the sand layer and both boundaries of the clay passed the
  // check for flat angles.
  EXPECT_EQ(exit_code_of([&] { anchor_active_collapse_angles(t, kSeismicCase, input); }), 0);
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].top, GetParam().expected);
}

// With Okabe's form: u = cos 8.5 x 10 / 82 + sin 8.5, zeta = (90 - atan(sin 8.5 / root(u^2 - sin^2 8.5))) / 2
// at the top. Without cohesion neither form gives an angle: Okabe's form
// falls back on the default seismic angle, as the default handling does.
INSTANTIATE_TEST_SUITE_P(Handlings, ActiveNegativeRoot,
                         ::testing::Values(NegativeRootCase{0, 5.0, 40.0}, NegativeRootCase{1, 5.0, 28.3},
                                           NegativeRootCase{2, 5.0, 45.0}, NegativeRootCase{0, 0.0, 40.0},
                                           NegativeRootCase{1, 0.0, 40.0}, NegativeRootCase{2, 0.0, 45.0},
                                           NegativeRootCase{3, 0.0, 45.0}));

// A FAILANG of the scratch folder that logs its request and answers with `angles`.
void install_failang(const std::string& angles) {
  // Written to the current folder, so the caller has to create its ScratchFolder first.
  std::ofstream script("FAILANG");
  // The request is appended to the log before the answer replaces it in the same file; the log
  // therefore also shows how many requests were made.
  script << "#!/bin/sh\ncat FAILANG.DAT >> FAILANG.LOG\n"
         << "printf '1 1 1 1\\n4.000000 10.000000 " << angles << "\\n' > FAILANG.DAT\n";
  // Closed here so that the whole script is on disk before it is made executable and run.
  script.close();
  std::filesystem::permissions("FAILANG", std::filesystem::perms::owner_all);
}

TEST(CollapseAngles, APassiveClayAngleThatNoFormulaGivesIsAskedOfFailang) {
  ScratchFolder folder;
  install_failang("33.5 34.5");
  anchor_soil_table t = sand_over_clay();
  // Without cohesion the formula has no angle and returns -1, which is the value seen in the
  // logged request.
  t.cohesion[1] = {0.0, 0.0};
  hikae_input input = seismic_input();
  // Method 0 would return the default of 39 and never get as far as FAILANG.
  input.seismic_passive_angle_method = 1;
  anchor_passive_collapse_angles(t, kSeismicCase, input);
  // A single request is logged: the sand layer is not asked about, and both boundaries of the clay
  // go into one line.
  EXPECT_EQ(read_file("FAILANG.LOG"), "1 1 1 1\n4.000000 10.000000 -1.000000 -1.000000\n");
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].top, 33.5);
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].bottom, 34.5);
}

// The collapse-angle stand-in of the program folder answers the anchorage
// side in every case: a cohesive layer without a default passive angle asks
// for one.
class PassiveAnglesFromTheStandIn : public ::testing::TestWithParam<int> {};

TEST_P(PassiveAnglesFromTheStandIn, AnswerEveryCase) {
  ScratchFolder folder;
  std::filesystem::create_symlink(test_support::program_folder() / "FAILANG", "FAILANG");
  test_support::write_crlf_lines("SCRIPT.TXT", {"31.5 32.5"});
  ::setenv("PMV_SCRIPT", (folder.path() / "SCRIPT.TXT").c_str(), 1);
  anchor_soil_table t = sand_over_clay();
  hikae_input input = seismic_input();
  // The normal default serves the ordinary and towing cases, the seismic one the seismic case.
  // With both negative, each of the three cases has to ask.
  input.default_angle_normal[1] = -1.0;
  input.default_angle_seismic[1] = -1.0;
  anchor_passive_collapse_angles(t, GetParam(), input);
  ::unsetenv("PMV_SCRIPT");
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].top, 31.5);
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].bottom, 32.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassiveAnglesFromTheStandIn,
                         ::testing::Values(kOrdinaryCase, kSeismicCase, kTowingCase));

// Towing counts as a case without earthquake and takes the normal default of 44; the seismic case
// takes 39. Neither is negative, so no FAILANG is needed in the folder.
TEST(CollapseAngles, PassiveClayTakesItsDefaultsWithoutFailang) {
  anchor_soil_table t = sand_over_clay();
  anchor_passive_collapse_angles(t, kTowingCase, seismic_input());
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].top, 44.0);
  anchor_passive_collapse_angles(t, kSeismicCase, seismic_input());
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].top, 39.0);
}

TEST(CollapseAngles, AnAngleOf0IsRefusedNamingTheCaseAndLayer) {
  anchor_soil_table t = sand_over_clay();
  hikae_input input = seismic_input();
  // The sand layer is computed and passes, so the refusal names the clay, layer 2 as the message
  // counts from 1.
  input.default_angle_normal = {0.0, 0.0};
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { anchor_active_collapse_angles(t, kTowingCase, input); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-けん引時の主働崩壊角が0.0度になりました(第2層).\n\n崩壊面が求められません.");
}

TEST(CollapseAngles, TheSandYesAnswerOf0IsRefused) {
  anchor_soil_table t = table_of({{0.0, 4.0, formats::kSandySoil, 18, 10, 20, 10.0, 0, 0}});
  // The seismic angle of 20 exceeds the friction angle of 10, a case the sand formula cannot
  // solve. With the box answered Yes the angle comes out as 0, and the later check ends the run
  // with its own message.
  t.seismic_angle[0] = {20.0, 20.0};
  BoxRecorder boxes(platform::boxes::Answer::Yes);
  EXPECT_EQ(exit_code_of([&] { anchor_active_collapse_angles(t, kSeismicCase, seismic_input()); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-地震時の主働崩壊角が0.0度になりました(第1層).\n\n崩壊面が求められません.");
}

arbitrary_layer_table user_rows(std::initializer_list<arbitrary_layer_row> rows) {
  arbitrary_layer_table user;
  for (const auto& row : rows) user.rows[user.count++] = row;
  return user;
}

// The second user row runs past the boundary at 4.0 and stops at 6.0. The passive side reads the
// second angle of each row, so 25 and 27 are expected and not 50 and 52.
TEST(MergeUserAngles, ARowSpanningTwoLayersGivesBothItsAngle) {
  anchor_soil_table t = table_of({{0.0, 2.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                  {2.0, 4.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                  {4.0, 6.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0}});
  merge_arbitrary_pressure(WedgeSide::Passive, t,
                           user_rows({{0.0, 2.0, 50.0, 25.0}, {2.0, 6.0, 52.0, 27.0}}), kOrdinaryCase);
  EXPECT_DOUBLE_EQ(t.collapse_angle[0].bottom, 25.0);
  EXPECT_DOUBLE_EQ(t.collapse_angle[1].top, 27.0);
  EXPECT_DOUBLE_EQ(t.collapse_angle[2].bottom, 27.0);
}

// The second row starts at 2.5 where the next layer starts at 2.0; the tops have to be equal.
TEST(MergeUserAngles, ARowStartingInsideALayerIsRefused) {
  anchor_soil_table t = table_of({{0.0, 2.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                  {2.0, 6.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0}});
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              merge_arbitrary_pressure(WedgeSide::Active, t,
                                       user_rows({{0.0, 2.0, 50.0, 25.0}, {2.5, 6.0, 52.0, 27.0}}), kOrdinaryCase);
            }),
            1);
  // Searches for the first sentence because the message goes on with a second paragraph.
  EXPECT_NE(boxes.last_text().find("(ERROR)-任意土圧土層が、通常の土層データに存在しません."), std::string::npos);
}

// The rows themselves are accepted. Layer 2 keeps the 0 of a fresh table, and the closing check
// refuses it under the name of the case given.
TEST(MergeUserAngles, ATableThatStopsBeforeTheLastLayerIsRefused) {
  anchor_soil_table t = table_of({{0.0, 2.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0},
                                  {2.0, 6.0, formats::kSandySoil, 18, 10, 20, 30, 0, 0}});
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              merge_arbitrary_pressure(WedgeSide::Active, t, user_rows({{0.0, 2.0, 50.0, 25.0}}), kSeismicCase);
            }),
            1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-地震時の主働崩壊角が0.0度になりました(第2層).\n\n崩壊面が求められません.");
}

TEST(PileGroupSoil, NFromCohesion) {
  EXPECT_DOUBLE_EQ(n_value_from_cohesion(50.0, 60.0), 6.0);
  EXPECT_DOUBLE_EQ(cohesion_at_depth(40.0, 2.0, 16.5, 13.5), 46.0);
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([] { n_value_from_cohesion(50.0, 0.0); }), 1);
}

}  // namespace
}  // namespace hikae
