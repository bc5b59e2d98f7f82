#include "engines/hikae/hikae_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/hikae/projection_search.h"
#include "engines/hikae/sik_header.h"
#include "engines/hikae/test_support.h"

namespace hikae {
namespace {

struct GroundCase {
  const char* what;
  formats::AnchorageType anchorage_type;
  int crossing_switch;
  double ground_top;  // depth below the tie level
  int exit_code;
  int result;
};

TEST(CheckGroundTop, AGroundBelowTheTieOnlyForAnAnchorPileWithTheCrossingOnTheGround) {
  const GroundCase cases[] = {
      {"above the tie", kAnchorPlate, 0, -1.5, 0, 0},
      {"0.0005 m below counts as level", kAnchorPlate, 0, 0.0005, 0, 0},
      {"below, anchor plate", kAnchorPlate, 1, 0.5, 1, 0},
      {"below, pile group", kAnchorPileGroup, 1, 0.5, 1, 0},
      {"below, crossing on the tie line", kAnchorPile, 0, 0.5, 1, 0},
      {"below, crossing on the ground", kAnchorPile, 1, 0.5, 0, 1},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.what);
    hikae_input input;
    input.anchorage_type = c.anchorage_type;
    input.crossing_switch = c.crossing_switch;
    input.ground_top = c.ground_top;
    input.projection = {1.0, 1.0, 1.0};
    testing::BoxRecorder boxes;
    int result = -1;
    EXPECT_EQ(testing::exit_code_of([&] { result = check_ground_top(input); }), c.exit_code);
    EXPECT_EQ(boxes.boxes.size(), c.exit_code == 1 ? 1u : 0u);
    if (c.exit_code == 0) {
      EXPECT_EQ(result, c.result);
    }
    if (c.result == 1) {
      EXPECT_EQ(input.projection, (std::array<double, kCaseCount>{}));
    }
  }
}

// Heights of the plate as depths below the tie level: a top at or below the
// bottom leaves no plate. Only an anchor plate is checked.
TEST(CheckPlateHeights, APlateWhoseTopIsNotAboveItsBottomIsRefusedBeforeAnyCalculation) {
  struct Case {
    const char* what;
    formats::AnchorageType anchorage_type;
    double top_depth, bottom_depth;
    bool refused;
  };
  const Case cases[] = {
      {"top above bottom", kAnchorPlate, 0.5, 3.5, false},
      {"all heights 0", kAnchorPlate, 0.0, 0.0, true},
      {"top below bottom", kAnchorPlate, 3.5, 0.5, true},
      {"an anchor pile has no plate", kAnchorPile, 0.0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hikae_input input;
    input.anchorage_type = c.anchorage_type;
    input.plate_top = c.top_depth;
    input.plate_bottom = c.bottom_depth;
    testing::BoxRecorder boxes;
    EXPECT_EQ(testing::exit_code_of([&] { check_plate_heights(input); }), c.refused ? 1 : 0);
    ASSERT_EQ(boxes.boxes.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(boxes.last_text(), "控え版の天端高が下端高より高くないため、控え版の断面計算ができません。");
    }
  }
}

struct ScanCase {
  double start, bound;
  std::vector<double> tries;
};

TEST(CoarseProjections, StepsOfATenthWithTheRemainderLastSoThatTheBoundIsTried) {
  const ScanCase cases[] = {
      {0.0, 0.25, {0.0, 0.1, 0.2, 0.25}},
      {0.0, 0.2, {0.0, 0.1, 0.2}},
      {0.0, 0.0, {0.0}},
      {0.003, 0.3, {0.003, 0.103, 0.203, 0.3}},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.bound));
    const std::vector<double> tries = coarse_projections(c.start, c.bound);
    ASSERT_EQ(tries.size(), c.tries.size());
    for (std::size_t i = 0; i < tries.size(); ++i) EXPECT_NEAR(tries[i], c.tries[i], 1e-12);
  }
}

// An anchorage type's page keeps the values of an earlier choice, which the
// input file carries unchecked. The result file's header takes the values of
// the type in use only: the report that reads it holds them to what a design
// gives, and a value left from another type must not stop it.
TEST(SikHeader, TakesTheValuesOfTheAnchorageTypeInUseOnly) {
  constexpr double kLeftOver = 1e7;
  for (const formats::AnchorageTypeEntry& entry : formats::kAnchorageTypes) {
    const formats::AnchorageType type = entry.type;
    SCOPED_TRACE(formats::anchorage_code(type));
    hikae_input in = testing::anchor_pile_input();
    in.anchorage_type = type;
    in.tie_level_datum = 2.0;
    in.kh_switch = 2;
    in.kh_n_value = kLeftOver;
    in.allowable_displacement = {kLeftOver, kLeftOver, kLeftOver};
    in.embedment_factor = kLeftOver;
    in.anchorage_top_offset = kLeftOver;
    in.joint_reduction = {kLeftOver, kLeftOver, kLeftOver};
    in.group_tie_level = -kLeftOver;  // a depth below the tie
    const formats::HikaeSikHeader h = hikae_sik_header(in, 0);
    const double pile = type == kAnchorPile ? kLeftOver : 0.0;
    EXPECT_EQ(h.ground_n_value, type == kAnchorPlate ? 0.0 : kLeftOver);
    EXPECT_EQ(h.embedment_coefficient, pile);
    EXPECT_EQ(h.allowable_displacement[kOrdinaryCase], pile);
    EXPECT_EQ(h.allowable_displacement[kSeismicCase], 0.0) << "a case not computed";
    EXPECT_EQ(h.anchorage_top_length, pile);
    EXPECT_EQ(h.joint_efficiency_embedment_i, pile);
    EXPECT_EQ(h.joint_efficiency_section_i, pile);
    EXPECT_EQ(h.joint_efficiency_section_z, pile);
    EXPECT_EQ(h.group_tie_level, type == kAnchorPileGroup ? 2.0 + kLeftOver : 0.0);
  }
}

}  // namespace
}  // namespace hikae
