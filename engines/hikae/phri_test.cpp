/*
 * Checks the lateral calculation of a sheet-pile wall for one load case: ground constant, widths
 * and section stiffness are prepared first, then a tie force and a projection length are set and
 * the case is worked out. Without a projection the results come from closed forms, with one they
 * are read from curve files, and a lookup outside the curves is reported by a return value of 1.
 * The last tests drive the caller that turns this report into a question, answered from a script
 * file. Expected values are constants of the formulas, hand calculations, or relations between
 * result fields.
 */
#include "engines/hikae/phri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/test_support.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/test_paths.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

// The curves as shipped in the program folder.
const std::string kCurves = test_support::source_folder().string() + "/data/";

struct PhriFixture : ::testing::Test {
  void SetUp() override {
    in.kh_switch = 1;
    in.subgrade_coefficient = 1000;
    in.width_flag = 1;
    in.tie_spacing = 1.0;
    in.pile_length_rounding = 0.5;
    in.allowable_displacement[0] = 5.0;
    section.name = "TEST";
    section.z = section.z_corroded = 2000;
    section.i = section.i_corroded = 20000;  // cm4/m: EI = 200·10^6·2·10^-4 = 40000 kN·m2
    r.young_modulus = 200;
  }

  // Derives the values in r from in and section, so a test must change those two before calling
  // this. Tie force, projection length and an override of the method are set in r afterwards.
  void prepare(int method) {
    phri_lateral_constant(in, method, r);
    r.pile_kind = member_kind_category(1, 0);
    r.widths = effective_widths(in, r.pile_kind, 0.0, 0.0);
    phri_section_setup(in, section, r);
    r.resisting[0] = 180;
  }

  hikae_input in = testing::anchor_pile_input();
  anchor_section_values section;
  phri_values r;
  phri_bracket_record brackets[kCaseCount];
  phri_curve_results results[kCaseCount];
};

TEST_F(PhriFixture, StiffnessesAreMultiplesOfTenKilonewtonSquareMetres) {
  // Only the corroded inertia changes, so the two rows of ei must part: row 0 keeps the 40000 of
  // the uncorroded section and row 1 follows 12345 cm4/m.
  section.i_corroded = 12345;
  prepare(1);
  EXPECT_DOUBLE_EQ(r.ei[0][0], 40000.0);
  EXPECT_DOUBLE_EQ(r.ei[1][0], 24690.0);  // 200·12345·10^-2
}

// A user-added section of 2 cm4/m and 0.4 cm3/m: its stiffness of 4 kN·m2,
// which the rounding to 10 kN·m2 leaves none, is taken unrounded, and the
// section fails by the finite moment, stress and displacement it gives,
// without and with a projection, where the logarithms of none gave a moment
// of none and an infinite displacement.
TEST_F(PhriFixture, ASectionWhoseStiffnessRoundsToNoneFailsByItsUnroundedStiffness) {
  section.i = section.i_corroded = 2;
  section.z = section.z_corroded = 0;
  section.figure_z = 0.4;
  prepare(1);
  EXPECT_NEAR(r.ei[1][0], 4.0, 1e-9);
  r.tie_force[0] = 200;
  // No projection takes the closed forms and 2 m takes the curves, so both ways of calculating
  // meet the small stiffness.
  for (double projection : {0.0, 2.0}) {
    SCOPED_TRACE(projection);
    r.projection_length[0] = projection;
    double check = 0, y = 0;
    // A return of 0 means the case was worked out. The assertion ends the test otherwise, before y
    // and check are judged.
    ASSERT_EQ(phri_case_values(kHalfAwayFromZero, 0, 0, r, brackets[0], results[0], check, y, kCurves), 0);
    EXPECT_GT(r.max_moment[0], 0.0);
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_TRUE(std::isfinite(check));
    // Only the first case is filled; the remaining entries are zero and give the check no load or
    // movement to fail on.
    const double displacements[kCaseCount] = {y};
    const double checks[kCaseCount] = {check};
    const case_check_result verdict = anchor_pile_checks(in, checks, r.resisting, displacements);
    EXPECT_TRUE(verdict.stress_failed);
    EXPECT_TRUE(verdict.displacement_failed);
  }
}

// With T = EI = KB = 1 the closed forms leave only their constants.
TEST_F(PhriFixture, ClosedFormsCarryTheMethodsConstants) {
  struct Case {
    int method;
    double log_moment, log_zero, log_y, log_slope;
  };
  const Case cases[] = {{1, -0.28846, 0.55205, 0.11328, -0.00634}, {2, -0.05825, 0.53473, 0.38958, 0.22539}};
  for (const Case& c : cases) {
    // Starts from an empty record, so nothing that SetUp or the previous method left can enter the
    // unit case. The logarithm of 1 is 0, which leaves 10 to the power of the constant.
    r = phri_values{};
    r.method = c.method;
    r.k_used = 1.0;
    r.widths.ground[0] = r.widths.ground[1] = 1.0;
    r.ei[0][1] = r.ei[1][0] = 1.0;
    r.tie_force[0] = 1.0;
    r.section.design_z = 1000;
    double check = 0, y = 0;
    // No curve folder is passed, because a projection of zero needs no curve.
    ASSERT_EQ(phri_case_values(kHalfAwayFromZero, 0, 1, r, brackets[0], results[0], check, y), 0);
    EXPECT_DOUBLE_EQ(r.max_moment[0], kHalfAwayFromZero.round_to_decimals(std::pow(10.0, c.log_moment), 3));
    EXPECT_NEAR(r.first_zero_depth[0], std::pow(10.0, c.log_zero), 1e-12);  // unrounded under flag 1
    // The rounding to 5 decimals comes before the factor of 100, and the expected value must keep
    // that order to match exactly.
    EXPECT_DOUBLE_EQ(r.head_displacement[0], kHalfAwayFromZero.round_to_decimals(std::pow(10.0, c.log_y), 5) * 100);
    EXPECT_NEAR(r.kept_values[0], std::pow(10.0, c.log_slope), 1e-12);
    // For method 1 the zero depth is 10^0.55205, about 3.565, and 1.5 times that gives an
    // embedment of 5.347.
    EXPECT_DOUBLE_EQ(r.embedment_length[0], kHalfAwayFromZero.round_to_decimals(1.5 * r.first_zero_depth[0], 3));
  }
}

TEST_F(PhriFixture, ProjectionBelowATenthOfAMillimetreUsesTheClosedForms) {
  prepare(1);
  r.tie_force[0] = 200;
  // Just under the limit of 0.0001, so the length counts as no projection and is not added to the
  // required length.
  r.projection_length[0] = 0.00009;
  double check = 0, y = 0;
  ASSERT_EQ(phri_case_values(kHalfAwayFromZero, 0, 0, r, brackets[0], results[0], check, y, kCurves), 0);
  EXPECT_DOUBLE_EQ(r.required_length[0], r.embedment_length[0]);
  // A slope above zero shows that the closed forms ran, since the curves leave this value at 0.
  EXPECT_GT(r.kept_values[0], 0.0);

  r.projection_length[0] = 0.0001;  // curves: log Ts is far above the table
  EXPECT_EQ(phri_case_values(kHalfAwayFromZero, 0, 0, r, brackets[0], results[0], check, y, kCurves), 1);
}

TEST_F(PhriFixture, ProjectionReadsTheCurvesOfItsGroundType) {
  for (int method : {1, 2}) {
    prepare(method);
    r.tie_force[0] = 200;
    r.projection_length[0] = 2.0;
    double check = 0, y = 0;
    ASSERT_EQ(phri_case_values(kHalfAwayFromZero, 0, 0, r, brackets[0], results[0], check, y, kCurves), 0);
    // Mmax from (1, 0), lm1 from (0, 1), y from y2 of (1, 0); no slope.
    EXPECT_DOUBLE_EQ(r.max_moment[0], results[0].moment[2]);
    EXPECT_DOUBLE_EQ(r.first_zero_depth[0], results[0].zero_depth[1]);
    EXPECT_DOUBLE_EQ(r.head_displacement[0], results[0].y2[2]);
    EXPECT_DOUBLE_EQ(r.kept_values[0], 0.0);
    EXPECT_DOUBLE_EQ(r.required_length[0], 2.0 + r.embedment_length[0]);
    // The moment at the ground is T·h; the largest one lies below it.
    EXPECT_GT(r.max_moment[0], 400.0);
    EXPECT_DOUBLE_EQ(check, r.stress[0]);
  }
}

TEST_F(PhriFixture, UnknownGroundTypeIsFatal) {
  prepare(1);
  // Set after prepare, so that the preparation runs with a known method and only the case
  // calculation meets the unknown one.
  r.method = 3;
  r.tie_force[0] = 200;
  double check = 0, y = 0;
  EXPECT_THROW(phri_case_values(kHalfAwayFromZero, 0, 0, r, brackets[0], results[0], check, y, kCurves),
               platform::ProgramExit);
}

TEST_F(PhriFixture, LateralConstantIsRefusedWhenZeroOrNotComputable) {
  // Under switch 1 the coefficient is taken from the input, and a zero one ends the run.
  in.subgrade_coefficient = 0.0;
  EXPECT_THROW(phri_lateral_constant(in, 1, r), platform::ProgramExit);
  in.kh_switch = 3;
  EXPECT_THROW(phri_lateral_constant(in, 1, r), platform::ProgramExit);
  // Under switch 2 the constant comes from the N value, so the input coefficient, still 0 here,
  // does not matter. The reduction leaves three quarters: 8400·0.75 = 6300.
  in.kh_switch = 2;
  in.kh_n_value = 100;
  in.k_reduction = 1;
  phri_lateral_constant(in, 1, r);
  EXPECT_DOUBLE_EQ(r.k_value, 8400.0);  // Kc of C-type ground
  EXPECT_DOUBLE_EQ(r.k_used, 6300.0);
}

// Scripted answers for the "waring" question.
struct ScriptedAnswers {
  // The process id in the file name keeps test processes running side by side apart. Two objects
  // in one process would share the file, so only one may exist at a time. The temporary stream
  // closes at the end of its statement, so the answers are on disk before the variable names them.
  explicit ScriptedAnswers(const std::string& answers) {
    path = (std::filesystem::temp_directory_path() / ("phri_script_" + std::to_string(::getpid()))).string();
    std::ofstream(path) << answers;
    ::setenv("PMV_SCRIPT", path.c_str(), 1);
  }
  // Also runs when the tested call throws, so that no script is left for a later test.
  ~ScriptedAnswers() {
    ::unsetenv("PMV_SCRIPT");
    std::filesystem::remove(path);
  }
  std::string path;
};

TEST_F(PhriFixture, YesToTheQuestionDropsTheProjectionForTheRestOfTheRun) {
  prepare(1);
  r.tie_force[0] = 200;
  // The length that the curves refuse, as shown above, is what raises the question. It is set in
  // the input and in the record because the answer must clear both.
  in.projection[0] = r.projection_length[0] = 0.0001;
  ScriptedAnswers yes("yes\n");
  phri_cases_with_projection_question(in, 0, r, brackets, results, kCurves);
  EXPECT_DOUBLE_EQ(r.projection_length[0], 0.0);
  EXPECT_DOUBLE_EQ(in.projection[0], 0.0);
  EXPECT_DOUBLE_EQ(r.required_length[0], r.embedment_length[0]);
}

TEST_F(PhriFixture, NoToTheQuestionEndsTheRun) {
  prepare(1);
  r.tie_force[0] = 200;
  r.projection_length[0] = 0.0001;
  ScriptedAnswers no("no\n");
  // Declining leaves no usable case, so the call must end the run instead of returning.
  EXPECT_THROW(phri_cases_with_projection_question(in, 0, r, brackets, results, kCurves), platform::ProgramExit);
}

}  // namespace
}  // namespace hikae
