/*
 * Checks Rowe's moment reduction, the stress check and the trial of candidate sections against
 * figures worked by hand. The tests of single functions fill a record, call one function and read
 * the results back from the same record, so a second call on that record starts from what the
 * first one left. The pipe tests drive the whole chain instead: settings give candidates, the
 * trial judges them in turn, and the verdict, the record and the trial file are examined. Runs
 * that must end are wrapped in exit_code_of while a BoxRecorder is alive.
 */
#include "engines/neire/section_trial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/corrosion.h"
#include "engines/common/rounding.h"
#include "engines/neire/neire_main.h"
#include "engines/neire/rowe.h"
#include "engines/neire/run_files.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;
using test_support::kHalfToEven;

namespace neire {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;

TEST(Rowe, ReductionWorkedByHand) {
  formats::RoweRecord r;
  // H = 10 m, E = 200 kN/mm2, I = 10000 cm4/m, k = 1.
  const double reduced = rowe_reduction(kHalfToEven, 0, r, {0, 1.0, 200.0, 10000.0, 8000.0, 10.0, 100.0, 50.0});
  // H^4 / (E I) = 10^4 / (2e8 kN/m2 x 1e-4 m4/m) = 0.5, which the record holds times 1000 as 500.
  // With k = 1 the similarity number is the same 500.
  EXPECT_DOUBLE_EQ(r.rho[0], 500.0);
  EXPECT_DOUBLE_EQ(r.omega[0], 500.0);
  EXPECT_DOUBLE_EQ(r.tie_factor[0], 1.15);
  EXPECT_DOUBLE_EQ(r.moment_factor[0], 1.34);
  EXPECT_DOUBLE_EQ(r.required_ratio[0], 1.18);
  EXPECT_DOUBLE_EQ(reduced, 134.0);  // factors above 1 are used as they are
  // The factors act on the last two inputs: 100 x 1.34 = 134 for the moment and 50 x 1.15 = 57.5
  // for the tie reaction.
  EXPECT_DOUBLE_EQ(r.reduced_tie[0], 57.5);
  // After corrosion (section switch 1) the flexibility grows, the depth ratio does not.
  rowe_reduction(kHalfToEven, 0, r, {1, 1.0, 200.0, 10000.0, 8000.0, 10.0, 100.0, 50.0});
  // 8000 cm4/m in place of 10000 gives 500 x 10000 / 8000 = 625, while rho_before keeps the value
  // of the full section.
  EXPECT_DOUBLE_EQ(r.rho[0], 625.0);
  EXPECT_DOUBLE_EQ(r.rho_before[0], 500.0);
  EXPECT_DOUBLE_EQ(r.required_ratio[0], 1.18);
}

TEST(Rowe, DepthCheckAdoptsTheDepthTheRatioAsks) {
  formats::RoweRecord r;
  rowe_reduction(kHalfToEven, 0, r, {0, 1.0, 200.0, 10000.0, 10000.0, 10.0, 100.0, 50.0});
  // The required ratio is 1.18 and H is 10 m, so the depth asked for is 11.8 m. A depth of 11.0 m
  // gives only 1.1 and fails, and the adopted depth is then the 11.8 m required, not the depth
  // passed in.
  rowe_check_embedment(kHalfToEven, 0, r, 11.8);  // equal ratios pass
  EXPECT_EQ(r.check[0], 1);
  EXPECT_DOUBLE_EQ(r.adopted_depth[0], 11.8);
  rowe_check_embedment(kHalfToEven, 0, r, 11.0);
  EXPECT_EQ(r.check[0], 0);
  EXPECT_DOUBLE_EQ(r.adopted_depth[0], 11.8);
}

TEST(Rowe, ValuesThatGiveNoFlexibilityEndTheRun) {
  // Each row spoils one divisor: k, E, I, and last the corroded I, which counts because its
  // section switch is 1.
  for (const RoweInputs in : {RoweInputs{0, 0.0, 200, 1e4, 1e4, 10, 1, 1}, RoweInputs{0, 1.0, 0.0, 1e4, 1e4, 10, 1, 1},
                              RoweInputs{0, 1.0, 200, 0.0, 1e4, 10, 1, 1}, RoweInputs{1, 1.0, 200, 1e4, -1, 10, 1, 1}}) {
    formats::RoweRecord r;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { rowe_reduction(kHalfToEven, 0, r, in); }), 1);
    // The run must end before an infinite or undefined quotient is stored in the record.
    EXPECT_TRUE(std::isfinite(r.rho[0]));
  }
}

TEST(Rowe, SimilarityNumbersOutsideTheirRangeAreAskedAbout) {
  struct Case {
    double omega, omega_before;
    bool asked;
  };
  // Both limits, 500 and 15000, belong to the range. One value outside it is enough for the
  // question, whether it is the number after corrosion or the one before.
  for (const Case c : {Case{500, 500, false}, Case{15000, 15000, false}, Case{499.999, 500, true},
                       Case{500, 15000.001, true}}) {
    formats::RoweRecord r;
    r.omega[0] = c.omega;
    r.omega_before[0] = c.omega_before;
    BoxRecorder boxes(platform::boxes::Answer::Yes);
    check_similarity_number(r, 1);
    EXPECT_EQ(boxes.boxes.size(), c.asked ? 1u : 0u) << c.omega << " " << c.omega_before;
  }
  // A seismic similarity number out of range while the ordinary case governs:
  // no depth line for the seismic case.
  formats::RoweRecord r;
  // Both cases have 500 after corrosion; only the second case's number before corrosion, 20000,
  // lies outside the range.
  r.omega[0] = r.omega[1] = r.omega_before[0] = 500;
  r.omega_before[1] = 20000;
  BoxRecorder boxes(platform::boxes::Answer::No);
  check_similarity_number(r, 2);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(SectionStress, TheStressAtTheAllowablePasses) {
  formats::SectionCheckRecord r;
  // Stress is moment x 1000 / Z: 52.5 x 1000 / 350 = 150, exactly the allowable. The return value
  // is 0 for a pass and 1 for a failure.
  r.z_corroded = 350.0;
  r.max_moment[0] = 52.5;
  r.allowable[0] = 150.0;
  EXPECT_EQ(check_section_stress(kHalfToEven, r, 1, false, false), 0);
  EXPECT_DOUBLE_EQ(r.stress[0], 150.0);
  r.allowable[0] = 149.9;
  EXPECT_EQ(check_section_stress(kHalfToEven, r, 1, false, false), 1);
  // A negative moment counts by its magnitude, for steel and for PC sheet piles.
  r.max_moment[0] = -52.5;
  EXPECT_EQ(check_section_stress(kHalfToEven, r, 1, false, false), 1);
  // With the last argument true the moment itself is compared with the allowable, without Z: 52.5
  // fails against 50.0 and passes against 52.5.
  r.allowable[0] = 50.0;
  EXPECT_EQ(check_section_stress(kHalfToEven, r, 1, false, true), 1);
  r.allowable[0] = 52.5;
  EXPECT_EQ(check_section_stress(kHalfToEven, r, 1, false, true), 0);
  // The seismic case with Rowe's reduced moment.
  r.allowable[1] = 10.0;
  // The first case passes with 1.0 against 52.5, so the failure can come only from the second
  // case's 11.0 against 10.0. Its max_moment is not set here, which shows that the reduced moment
  // is the one judged.
  r.reduced_moment[0] = 1.0;
  r.reduced_moment[1] = 11.0;
  EXPECT_EQ(check_section_stress(kHalfToEven, r, 2, true, true), 1);
}

// A user-added section whose corroded Z rounds to none is judged by the
// stress its unrounded Z gives, which the trial lines carry: never the 0.0 or
// the stress of the candidate before it that the record held.
TEST(SectionStress, ASectionWhoseRoundedZIsNoneIsJudgedByItsUnroundedZ) {
  struct Case {
    const char* what;
    double moment, unrounded_z;
    int verdict;
    const char* line;
  };
  const Case cases[] = {
      {"far too weak", 443.175, 0.006, 1, "ZSGM1,443.175,73862500.0,235.0\n"},
      {"a moment it carries", 0.001, 0.006, 0, "ZSGM1,0.001,166.7,235.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    formats::SectionCheckRecord r;
    r.z_corroded = 0;
    r.z_corroded_unrounded = c.unrounded_z;
    r.max_moment[0] = c.moment;
    r.allowable[0] = 235.0;
    // This old stress lies below the allowable of 235, so a check that left it in place would pass
    // the section that is far too weak.
    r.stress[0] = 120.0;  // of the candidate tried before
    EXPECT_EQ(check_section_stress(kHalfToEven, r, 1, false, false), c.verdict);
    std::FILE* trl = std::tmpfile();
    ASSERT_NE(trl, nullptr);
    write_trial_lines(trl, r, 1, false);
    std::rewind(trl);
    std::string text;
    for (int ch = std::fgetc(trl); ch != EOF; ch = std::fgetc(trl)) text.push_back(static_cast<char>(ch));
    std::fclose(trl);
    // Drops the first line of the trial output and compares all the rest, so an extra line would
    // fail the test as well.
    EXPECT_EQ(text.substr(text.find('\n') + 1), c.line);
  }
}

TEST(SectionKind, CodesOfTheDesignationMethods) {
  EXPECT_EQ(section_kind_code(1, 0), formats::kSteelKind);
  EXPECT_EQ(section_kind_code(3, 1), formats::kSteelKind);
  EXPECT_EQ(section_kind_code(4, 0), formats::kPipeKind);
  EXPECT_EQ(section_kind_code(6, 0), formats::kPcKind);
  EXPECT_EQ(section_kind_code(7, 1), formats::kPortPcKind);
  EXPECT_EQ(section_kind_code(9, 0), formats::kOtherKind);
}

TEST(ArcData, BetaOfTheCorrodedSection) {
  // kh / 4 / EI = 1/4 / 0.25... beta = (1 / 4 / 0.0625)^(1/4) = 2^(1/2).
  EXPECT_NEAR(arc_length_term(kHalfToEven, 1.0, 0.0625), 1.0471975511965976 / 1.414, 1e-12);
  // A zero in either argument gives a zero length instead of a division by zero.
  EXPECT_EQ(arc_length_term(kHalfToEven, 0.0, 1000.0), 0.0);
  EXPECT_EQ(arc_length_term(kHalfToEven, 0.2, 0.0), 0.0);
}

// Steel-pipe sheet piles of the input, tried with the corrosion of the input.
class PipeTrial : public ::testing::Test {
protected:
  void SetUp() override {
    settings_.rounding_switch = 1;
    settings_.case_count = 1;
    settings_.designation_method = formats::kPipeSheetPiles;
    settings_.design_standard = 1;
    settings_.service_life = 50;
    settings_.allowable_switch = 1;
    trl_ = std::tmpfile();
  }
  void TearDown() override { std::fclose(trl_); }

  // The order of the calls matters to the tests, since the trial takes the pipes in the order they
  // were added.
  void add_pipe(double diameter, double thickness) {
    formats::CalNirPipe pipe;
    pipe.diameter = diameter;
    pipe.thickness = thickness;
    pipe.joint_code = 9;
    settings_.pipes.push_back(pipe);
  }
  // Reads settings_ anew on each call, so rates changed between two runs take effect. The
  // allowable stresses must be in record_ before the trial compares against them. The record and
  // the trial file are shared by all runs of one test, and their contents carry over.
  TrialVerdict run(double moment) {
    const engine::SectionRequest request = section_request(settings_);
    engine::build_section_candidates(kHalfAwayFromZero, 200.0, request, candidates_);
    TrialContext context{settings_, 0, false, 200.0, {moment, 0}, {}, {10, 10}};
    engine::AllowableStressSettings allowables{formats::kPipeSheetPiles, 1, {0, 0, 0}, false};
    double second[3];
    engine::section_allowable_stresses(0, engine::section_entry{}, allowables, record_.allowable, second, 1.0);
    record_.max_moment[0] = moment;
    return run_section_trial(context, candidates_, record_, rowe_, trl_);
  }
  // Rewinds and reads to the end, so the text holds the lines of every run so far in the test.
  std::string trial_lines() {
    std::rewind(trl_);
    std::string text;
    for (int c = std::fgetc(trl_); c != EOF; c = std::fgetc(trl_)) text.push_back(static_cast<char>(c));
    return text;
  }

  formats::CalNir settings_;
  engine::SectionCandidates candidates_;
  formats::SectionCheckRecord record_;
  formats::RoweRecord rowe_;
  std::FILE* trl_ = nullptr;
};

TEST_F(PipeTrial, ASectionThatPassesAndTheSameThatFailsOnCorrosion) {
  add_pipe(800.0, 12.0);
  ASSERT_EQ(run(100.0), TrialVerdict::Passed);
  // The corrosion rates are not set yet, so the corroded Z of this run serves as the full Z. The
  // next moment turns the stress formula round: 0.95 x allowable x Z / 1000.
  const double uncorroded_z = record_.z_corroded;
  // A moment the uncorroded pipe carries at 95 % of its allowable stress.
  const double moment = 0.95 * record_.allowable[0] * uncorroded_z / 1000.0;
  ASSERT_EQ(run(moment), TrialVerdict::Passed);
  settings_.corrosion_rate[0] = settings_.corrosion_rate[1] = 0.1;  // 5 mm in 50 years
  // Cleared so that the values examined below can come only from the corroded run.
  record_ = {};
  EXPECT_EQ(run(moment), TrialVerdict::NonePassed);
  // At 95 % use of the full section, the stress passes the allowable only once Z has dropped below
  // 0.95 of its former value.
  EXPECT_LT(record_.z_corroded, 0.95 * uncorroded_z);
  EXPECT_GT(record_.stress[0], record_.allowable[0]);
}

TEST_F(PipeTrial, ACandidateWhoseCorrosionFailsLeavesNoLines) {
  add_pipe(800.0, 10.0);  // corroded through
  add_pipe(800.0, 25.0);
  settings_.corrosion_rate[0] = settings_.corrosion_rate[1] = 0.3;  // 15 mm
  ASSERT_EQ(run(10.0), TrialVerdict::Passed);
  const std::string lines = trial_lines();
  // First and last position agree when the mark occurs once, but also when it is absent; the
  // search for t25.0 rules out an empty file.
  EXPECT_EQ(lines.find("ZDNMN"), lines.rfind("ZDNMN"));
  EXPECT_NE(lines.find("t25.0"), std::string::npos) << lines;
}

// The report shows the corroded ring of the decided pipe from its diameter
// and thickness as given, which its name holds to 0.1 mm only.
TEST_F(PipeTrial, TheDecidedPipeCarriesItsDiameterAndThickness) {
  add_pipe(800.0, 10.0);  // corroded through
  add_pipe(812.8, 25.25);
  settings_.corrosion_rate[0] = settings_.corrosion_rate[1] = 0.3;
  ASSERT_EQ(run(10.0), TrialVerdict::Passed);
  // The pipe corroded through was tried first, so these values also show that the record describes
  // the candidate decided on and not the one before it.
  EXPECT_DOUBLE_EQ(record_.pipe_diameter, 812.8);
  EXPECT_DOUBLE_EQ(record_.pipe_thickness, 25.25);
}

TEST_F(PipeTrial, WhenTheLastCandidateCannotBeCorrodedTheRunEnds) {
  add_pipe(800.0, 25.0);
  add_pipe(800.0, 10.0);
  settings_.corrosion_rate[0] = settings_.corrosion_rate[1] = 0.3;
  BoxRecorder boxes;
  // The moment is far beyond what the 25 mm pipe carries, so the trial moves on to the 10 mm pipe.
  // No candidate follows that one, so its failed corrosion ends the run instead of being skipped.
  EXPECT_EQ(exit_code_of([&] { run(1e9); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.");
}

}  // namespace
}  // namespace neire
