// The trial-result files as the engines write them, read back by the one
// reader of both result readers: every value written is the value read, in
// the tolerant and in the strict reading alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engines/neire/run_files.h"
#include "engines/neire/section_trial.h"
#include "formats/anchorage_types.h"
#include "formats/trial_files.h"
#include "platform/file.h"
#include "tests/support/scratch_folder.h"

namespace {

using formats::TrialReading;
using formats::TrialResults;
namespace value = formats::trial_value;

// The name is relative, so the file lands in the current working directory. That has to be the
// folder the test later hands to the reader.
platform::File create(const char* name) {
  platform::File file = platform::open_file(name, "wb");
  EXPECT_TRUE(file);
  return file;
}

// A front wall of two trials in two cases, as NEIRE writes them.
void write_neire_trl() {
  // The handle is local to each writer, so it is gone before the test starts to read.
  const platform::File trl = create("NEIRE.TRL");
  std::fprintf(trl.get(), "TRLSW,%d\n", 2);
  formats::SectionCheckRecord first;
  first.kind = formats::kSteelKind;
  first.name = "SP-III";
  first.z_corroded = 1127.0;
  first.max_moment[0] = 180.5;
  first.max_moment[1] = 220.25;
  first.stress[0] = 160.2;
  first.stress[1] = 195.4;
  first.allowable[0] = 155.0;
  first.allowable[1] = 270.0;
  neire::write_trial_lines(trl.get(), first, 2, false);
  // The copy keeps the steel pile's max_moment of 180.5 and 220.25 beside its own reduced_moment.
  // The port PC row must come back with 150.125, so a row written from the wrong pair shows up.
  formats::SectionCheckRecord pc = first;
  pc.kind = formats::kPortPcKind;
  pc.name = "PC-A \"R\"";  // a quote inside a name must not break its row
  pc.reduced_moment[0] = 150.125;
  pc.reduced_moment[1] = 175.5;
  pc.allowable[0] = 300.0;
  pc.allowable[1] = 310.0;
  neire::write_trial_lines(trl.get(), pc, 2, true);
  formats::CalNir settings;
  settings.case_count = 2;
  settings.method = formats::kFreeEarthSupport;
  settings.fes_safety_factor[0] = 1.5;
  // Three decimals on purpose: 1.523 has to come back as 1.52, while 1.08 passes unchanged.
  pc.tip_safety_factor[0] = 1.523;
  pc.tip_safety_factor[1] = 1.08;
  neire::write_trial_safety_factors(trl.get(), settings, pc);
  // Switched on only after the safety factors are written, so those lines are produced with the
  // switch still at its default.
  settings.rowe_switch = 1;
  formats::RoweRecord rowe;
  // Tells rounding from cutting: 1.27777 to four decimals is 1.2778, where cutting would give
  // 1.2777. The second ratio is already 1.2778, so both cases read back alike.
  rowe.tip_ratio[0] = 1.27777;
  rowe.tip_ratio[1] = 1.2778;
  rowe.required_ratio[0] = 1.3452;
  rowe.required_ratio[1] = 1.2;
  neire::write_trial_rowe_ratios(trl.get(), settings, rowe);
  std::fprintf(trl.get(), "ZNEIR,%1.3lf,%1.3lf,%1.3lf\n", -12.345, -13.5, -15.0);
}

// An anchor sheet pile with its displacement checked, seismic and towing.
void write_hikae_trl() {
  const platform::File trl = create("HIKAE.TRL");
  formats::write_hkesw(trl.get(), formats::kAnchorPile);
  formats::write_httrl(trl.get(), 1);
  formats::write_hdnmn_anchor_pile(trl.get(), 0, 1520.4, "SP-II");
  // The case rows carry no trial number, so only their place after the pile's row ties them to it.
  // Each case has its own moment and displacement, which makes a swapped case visible.
  formats::write_hsgm(trl.get(), formats::kOrdinaryCase, {50.25, 33.1, 180.0, 1.234, 5.0}, false);
  formats::write_hsgm(trl.get(), formats::kSeismicCase, {60.5, 39.8, 270.0, 2.5, 5.0}, false);
  formats::write_hsgm(trl.get(), formats::kTowingCase, {40.0, 26.3, 180.0, 1.0, 5.0}, false);
  // The four lengths are all different and in no sorted order, so an exchange of two of them fails
  // the comparison.
  formats::write_t_len(trl.get(), 14.5, 16.2, 13.0, 16.5);
  formats::write_hneir_anchor_pile(trl.get(), -3.21, -4.5, -2.5, -5.0);
}

// Tie rods of SS400 and a wale on each side.
void write_taihara_trl() {
  const platform::File trl = create("TAIHARA.TRL");
  formats::write_tizai(trl.get(), formats::kTieRodCode, 1, 1, "SS400");
  formats::write_t_elm_rod(trl.get(), 38.0, 1134.11);
  // Forces of 150, 151 and 152 kN over 1134.11 mm2.
  const double rod_stresses[] = {132.3, 133.1, 134.0};
  // The stresses are the forces over the area to one decimal: 150 kN is 150000 N, and 150000 /
  // 1134.11 = 132.26, written as 132.3.
  for (int c = 0; c < formats::kCaseCount; ++c) {
    formats::write_t_ta_rod(trl.get(), c, 150.0 + c, rod_stresses[c], 120.0, 120.0, 108.3);
  }
  // The last argument comes back as wale_used, 1 for side 0 and 0 for side 1. The names hold a
  // character outside ASCII, which must survive the round trip.
  formats::write_hroks(trl.get(), 0, 150.0, "2[150×75×6.5×10.0", 1);
  formats::write_hroks(trl.get(), 1, 200.0, "2[200×80×7.5×11.0", 0);
  // Moments of 25, 26 and 27 kN·m over 150 cm3, and of 30, 31 and 32 over
  // 200 cm3.
  const double front_stresses[] = {166.7, 173.3, 180.0};
  const double anchorage_stresses[] = {150.0, 155.0, 160.0};
  // Worked the same way: 25 kN·m over 150 cm3 is 25000000 / 150000 = 166.7 N/mm2, and 30 over 200
  // cm3 is 150.0. The rows of the two sides alternate within each case, so the reader has to sort
  // them by the side's number and not by their order.
  for (int c = 0; c < formats::kCaseCount; ++c) {
    formats::write_rsgm(trl.get(), c, 0, 25.0 + c, front_stresses[c], 180.0);
    formats::write_rsgm(trl.get(), c, 1, 30.0 + c, anchorage_stresses[c], 150.0);
  }
}

// The size checks are ASSERTs because the lines after them index into the vectors. A failed one
// leaves only this function, and the test goes on to the strict reading.
void expect_as_written(const TrialResults& r) {
  EXPECT_EQ(r.cases_computed, 2);
  EXPECT_EQ(r.towing_computed, 1);
  ASSERT_EQ(r.wall_trials.size(), 2U);
  EXPECT_EQ(r.wall_trials[0].name, "SP-III");
  EXPECT_DOUBLE_EQ(r.wall_trials[0].value, 1127.0);
  // Exact comparison of doubles holds here because the inputs have few enough decimals to be
  // written in full, and the same decimal text parses to the same double.
  EXPECT_EQ(r.wall_trials[0].cases[1], (std::array<double, 3>{220.25, 195.4, 270.0}));
  EXPECT_EQ(r.wall_trials[1].kind, formats::kPortPcKind);
  EXPECT_EQ(r.wall_trials[1].name, "PC-A \"R\"");
  EXPECT_DOUBLE_EQ(r.wall_trials[1].cases[0][value::kMoment], 150.125);
  EXPECT_DOUBLE_EQ(r.wall_trials[1].cases[1][value::kLimit], 310.0);
  EXPECT_EQ(r.wall_depths, (std::array<double, 3>{-12.345, -13.5, -15.0}));
  // The factor at the decided tip to two decimals; the seismic case's required
  // factor is the default.
  EXPECT_TRUE(r.wall_safety[0].checked && r.wall_safety[1].checked);
  EXPECT_DOUBLE_EQ(r.wall_safety[0].factor, 1.52);
  EXPECT_DOUBLE_EQ(r.wall_safety[0].required, 1.5);
  EXPECT_DOUBLE_EQ(r.wall_safety[1].factor, 1.08);
  EXPECT_DOUBLE_EQ(r.wall_safety[1].required, 1.2);
  // Rowe's ratios at the decided tip to four decimals.
  EXPECT_EQ(r.wall_rowe[0], (formats::DepthRatioCheck{true, 1.2778, 1.3452}));
  EXPECT_EQ(r.wall_rowe[1], (formats::DepthRatioCheck{true, 1.2778, 1.2}));

  EXPECT_EQ(r.anchorage_kind, formats::kAnchorPile);
  EXPECT_EQ(r.displacement_checked, 1);
  ASSERT_EQ(r.anchor_trials.size(), 1U);
  EXPECT_EQ(r.anchor_trials[0].name, "SP-II");
  EXPECT_EQ(r.anchor_trials[0].cases[1], (std::array<double, 5>{60.5, 39.8, 270.0, 2.5, 5.0}));
  EXPECT_EQ(r.tie_lengths, (std::array<double, 4>{14.5, 16.2, 13.0, 16.5}));
  EXPECT_EQ(r.anchor_depths, (std::array<double, 4>{-3.21, -4.5, -2.5, -5.0}));

  EXPECT_EQ(r.tie_member_kind, formats::kTieRodCode);
  EXPECT_EQ(r.tie_steel_code, 1);
  EXPECT_EQ(r.tie_steel_text, "SS400");
  ASSERT_EQ(r.tie_trials.size(), 1U);
  EXPECT_DOUBLE_EQ(r.tie_trials[0].diameter, 38.0);
  EXPECT_DOUBLE_EQ(r.tie_trials[0].area, 1134.11);
  // The last case of the loop that wrote the rods: 150.0 + 2 = 152.0 kN with the third stress,
  // 134.0.
  EXPECT_EQ(r.tie_trials[0].cases[2], (std::array<double, 5>{152.0, 134.0, 120.0, 120.0, 108.3}));
  for (int side = 0; side < formats::kWaleSides; ++side) {
    const formats::WaleSide& wales = r.wale_sides[static_cast<std::size_t>(side)];
    EXPECT_EQ(wales.wale_used, side == 0 ? 1 : 0);
    ASSERT_EQ(wales.trials.size(), 1U);
    // Case 2 of each side, so 25.0 + 2 = 27 on side 0 and 30.0 + 2 = 32 on side 1.
    EXPECT_DOUBLE_EQ(wales.trials[0].cases[2][value::kMoment], (side == 0 ? 25.0 : 30.0) + 2);
  }
  EXPECT_EQ(r.wale_sides[1].trials[0].name, "2[200×80×7.5×11.0");
}

TEST(TrialFilesRoundTrip, WhatTheEnginesWriteIsReadBackInBothReadings) {
  // Comes before the writers, which name their files without a folder, and lives until both
  // readings are done.
  test_support::ScratchFolder folder;
  write_neire_trl();
  write_hikae_trl();
  write_taihara_trl();
  const formats::TrialRead tolerant = formats::read_trial_results(folder.path(), TrialReading::Tolerant);
  EXPECT_TRUE(tolerant.problems.empty());
  expect_as_written(tolerant.results);
  const formats::TrialRead strict = formats::read_trial_results(folder.path(), TrialReading::Strict);
  // Compares the whole result, so it also covers values that expect_as_written leaves out, such as
  // the anchor pile's ordinary and towing cases. Together with the checks above, it ties the
  // strict reading to the written values.
  EXPECT_EQ(strict.results, tolerant.results);
}

}  // namespace
