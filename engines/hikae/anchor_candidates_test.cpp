#include "engines/hikae/anchor_candidates.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engines/common/corrosion.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_sections.h"
#include "engines/hikae/test_support.h"
#include "formats/anchorage_types.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/test_paths.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

using test_support::read_back;

// The ground and checks the candidate loops are tried in: kh 20000 kN/m3
// given, lengths rounded to 0.5 m, the head displacement held to 5 cm.
void take_loop_ground(hikae_input& in) {
  in.kh_switch = 1;
  in.subgrade_coefficient = 20000;
  in.pile_length_rounding = 0.5;
  in.displacement_switch = 1;
  in.allowable_displacement[0] = 5.0;
}

// Two steel pipe piles of the input, light first, by Chang's method.
struct CandidateLoopFixture : ::testing::Test {
  void SetUp() override {
    take_loop_ground(in);
    settings.member_kind = formats::kPipePiles;
    settings.design_standard = 1;
    settings.service_life = 50;
    settings.corrosion_rate = 0.02;
    settings.e_modulus = 200;
    settings.corrosion.member_kind = formats::kPipePiles;
    settings.allowables.member_kind = formats::kPipePiles;
    settings.allowables.allowable_switch = 1;
    engine::SectionRequest request;
    request.member_kind = formats::kPipePiles;
    request.pipes = {{318.5, 6.9, 0, 0, 0, 0}, {1000.0, 12.0, 0, 0, 0, 0}};
    engine::build_section_candidates(kHalfAwayFromZero, settings.e_modulus, request, candidates);
    trials = std::tmpfile();
  }
  void TearDown() override { std::fclose(trials); }

  hikae_input in = testing::anchor_pile_input();
  anchor_candidate_settings settings;
  engine::SectionCandidates candidates;
  no_passing_question question;
  chang_values r;
  pile_moment_table tables[kCaseCount];
  std::FILE* trials = nullptr;
};

TEST_F(CandidateLoopFixture, FirstPassingCandidateIsAdoptedAfterTheLightOneFails) {
  r.tie_force[0] = 300;
  ASSERT_EQ(chang_anchor_pile(0, trials, in, settings, candidates, question, r, tables), 0);
  const std::string text = read_back(trials);
  EXPECT_EQ(text.rfind("HKESW,0\nHTTRL,1\nHDNMN,1,", 0), 0u) << text;
  // Both pipes tried, the heavy one last and adopted.
  const std::size_t second = text.find("HDNMN", text.find("HDNMN") + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(text.find("HDNMN", second + 1), std::string::npos);
  EXPECT_EQ(r.candidate_name, candidates.rows[1].name);
  // A pile: ground widths from its corroded diameter, 50 years at 0.02 mm.
  EXPECT_DOUBLE_EQ(r.corrosion_total, 2.0);
  EXPECT_DOUBLE_EQ(r.widths.ground[0], 1.0);
  EXPECT_DOUBLE_EQ(r.widths.ground[1], 0.998);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
}

// The report works the corroded ring of the adopted pipe again from what
// HIKAE.SIK carries: its diameter, its thickness and the loss of each half
// (50 years at 0.02 mm), from which I' and Z' per pile follow as the engine
// took them.
TEST_F(CandidateLoopFixture, TheAdoptedPipeCarriesWhatItsCorrodedSectionIsWorkedFrom) {
  r.tie_force[0] = 300;
  ASSERT_EQ(chang_anchor_pile(0, trials, in, settings, candidates, question, r, tables), 0);
  const formats::ChangSection s = chang_section(r, modulus_values{});
  EXPECT_DOUBLE_EQ(s.pipe_diameter, 1000.0);
  EXPECT_DOUBLE_EQ(s.pipe_thickness, 12.0);
  EXPECT_DOUBLE_EQ(s.pipe_half_loss[0], 1.0);
  EXPECT_DOUBLE_EQ(s.pipe_half_loss[1], 1.0);
  EXPECT_DOUBLE_EQ(s.corrosion_total, s.pipe_half_loss[0] + s.pipe_half_loss[1]);
  const engine::CorrodedPipeRing ring =
      engine::corroded_pipe_ring(s.pipe_diameter, s.pipe_thickness, s.pipe_half_loss[0], s.pipe_half_loss[1]);
  const double pi = std::acos(-1.0);
  const double i = std::round(pi / 128 * (std::pow(ring.u, 4) + std::pow(ring.w, 4)) - pi / 64 * std::pow(ring.c, 4) -
                              ring.area * ring.shift * ring.shift);
  EXPECT_DOUBLE_EQ(s.i[1], i);
  EXPECT_DOUBLE_EQ(s.z[1], std::round(i / ring.extreme_fibre));
}

// The report shows the corroded step of a catalog steel sheet pile from what
// HIKAE.SIK carries: t1 and t2 of the mud zone (river mode: the given
// allowance on both faces), the depth value its I' takes (row 12's halved)
// and the significant digits; Z' and I' follow from them as the engine
// took them: Z' = Z0 - alpha t1, I' = (h - (t1 + t2)/2) Z'/10 cut to 3
// digits.
TEST(SheetPileCandidate, CarriesWhatItsCorrodedSectionIsWorkedFrom) {
  engine::SectionCandidates candidates;
  candidates.rows.resize(1);
  candidates.extras.resize(1);
  candidates.count = 1;
  candidates.rows[0].number = 12;
  candidates.rows[0].name = "IIw";
  candidates.rows[0].z = 1340;
  candidates.rows[0].i = 16800;
  candidates.rows[0].a = 105.7;
  for (int k = 0; k < 5; ++k) candidates.extras[0].corrosion_coefficients[k] = 100 + 10 * k;
  candidates.extras[0].depth_value = 200;
  anchor_candidate_settings settings;
  settings.member_kind = formats::kSteelCatalog;
  settings.calc_mode = 1;
  settings.corrosion_allowance = 1.5;
  settings.e_modulus = 200;
  settings.corrosion = {formats::kSteelCatalog, 0, 3, {100, 100}};
  settings.allowables.member_kind = formats::kSteelCatalog;
  settings.allowables.allowable_switch = 1;
  hikae_input in = testing::anchor_pile_input();
  in.kh_switch = 1;
  in.subgrade_coefficient = 20000;
  chang_values r;
  prepared_candidate c;
  ASSERT_TRUE(set_up_chang_candidate(in, settings, candidates, 0, r, c));
  const formats::ChangSection s = chang_section(r, modulus_values{});
  EXPECT_TRUE(s.sheet_pile_step_given);
  EXPECT_DOUBLE_EQ(s.sheet_pile_t1, 1.5);
  EXPECT_DOUBLE_EQ(s.sheet_pile_t2, 1.5);
  EXPECT_DOUBLE_EQ(s.sheet_pile_depth, 100.0);
  EXPECT_EQ(s.significant_digits, 3);
  const double alpha = engine::corrosion_coefficient_at(s.corrosion_table, s.sheet_pile_t2 / s.sheet_pile_t1);
  EXPECT_DOUBLE_EQ(alpha, 140.0);
  EXPECT_DOUBLE_EQ(s.figure_value[0], 1340 - 140 * 1.5);  // 1130
  EXPECT_DOUBLE_EQ(s.z[1], 1130);
  EXPECT_DOUBLE_EQ(s.i[1], 11100);  // (100 - 1.5) x 1130 / 10 = 11130.5
}

TEST_F(CandidateLoopFixture, NoPassingCandidateAsksAndNoEndsTheRun) {
  r.tie_force[0] = 100000;
  EXPECT_THROW(chang_anchor_pile(0, trials, in, settings, candidates, question, r, tables), platform::ProgramExit);
  const std::string text = read_back(trials);
  EXPECT_NE(text.find("HSGM1"), std::string::npos);
}

// The method runs again and again while the tie length is adjusted: a Yes to
// the question holds for the rest of the run.
TEST_F(CandidateLoopFixture, NoPassingCandidateIsAskedAboutOncePerRun) {
  r.tie_force[0] = 100000;
  testing::BoxRecorder boxes(platform::boxes::Answer::Yes);
  for (int run = 0; run < 3; ++run) ASSERT_EQ(chang_anchor_pile(1, trials, in, settings, candidates, question, r, tables), 0);
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_NE(boxes.texts()[0].find("計算を続行しますか"), std::string::npos);
}

TEST_F(CandidateLoopFixture, PortResearchInstituteMethodOverTheCandidates) {
  in.kh_switch = 1;
  in.subgrade_coefficient = 2000;
  in.projection[0] = 1.5;
  phri_values p;
  p.young_modulus = settings.e_modulus;
  phri_lateral_constant(in, 2, p);
  p.tie_force[0] = 300;
  phri_bracket_record brackets[kCaseCount];
  phri_curve_results results[kCaseCount];
  ASSERT_EQ(phri_anchor_pile(0, trials, in, settings, candidates, question, p, brackets, results,
                             test_support::source_folder().string() + "/data/"),
            0);
  // The projection came from the input and the curves served it.
  EXPECT_DOUBLE_EQ(p.projection_length[0], 1.5);
  EXPECT_DOUBLE_EQ(p.required_length[0], 1.5 + p.embedment_length[0]);
  EXPECT_GT(brackets[0].log_ts[2], brackets[0].rows[2].lower.column[0]);
  const std::string text = read_back(trials);
  EXPECT_EQ(text.rfind("HKESW,0\nHTTRL,1\nHDNMN,1,", 0), 0u) << text;
}

// The corrosion chart of the report draws its design point at the figure
// value: the corroded Z of the candidate, unrounded, not another catalog
// column.
TEST_F(CandidateLoopFixture, TheFigureValueIsTheCorrodedSectionModulus) {
  for (int index : {0, 1}) {
    prepared_candidate c;
    ASSERT_TRUE(prepare_anchor_candidate(in, settings, candidates, index, c));
    const engine::section_entry& row = candidates.rows[static_cast<std::size_t>(index)];
    EXPECT_LT(c.section.z_corroded, row.z) << row.name;
    EXPECT_DOUBLE_EQ(c.section.figure_z, row.z_corroded_unrounded[kAnchorCorrosionZone]) << row.name;
    EXPECT_NEAR(c.section.figure_z, c.section.z_corroded, 0.5) << row.name;
  }
}

// Two user-added steel sheet piles corroded to 20 % of their section, the
// first far too small for its load: I 2 cm4/m and Z 0.5 cm3/m, whose I' of
// 0.4 cm4/m the design's rounding leaves none.
struct TinyAddedSheetPileFixture : ::testing::Test {
  void SetUp() override {
    take_loop_ground(in);
    in.width_flag = 1;
    settings.member_kind = formats::kPickedSteel;
    settings.design_standard = 1;
    settings.e_modulus = 200;
    settings.corrosion = {formats::kPickedSteel, 1, 3, {20, 20}};
    settings.allowables.member_kind = formats::kPickedSteel;
    settings.allowables.allowable_switch = 1;
    candidates.count = 2;
    candidates.rows.resize(3);
    candidates.extras.resize(3);
    add(0, "SMALL", 2, 0.5);
    add(1, "LARGE", 400000, 20000);
    trials = std::tmpfile();
  }
  void TearDown() override { std::fclose(trials); }

  void add(std::size_t index, const char* name, double i, double z) {
    engine::section_entry& row = candidates.rows[index];
    row.number = static_cast<int>(index) + 1;
    row.name = name;
    row.user_added = 1;
    row.i = i;
    row.z = z;
    row.ei = engine::flexural_rigidity(settings.e_modulus, i);
    row.z_ratio = 1.0;
    row.width = 400;
    row.a = 100;
  }

  // The candidates tried by Chang's method and by the PHRI method under a
  // tie force of 100 kN: the values of the section each adopts.
  chang_values run_chang() {
    chang_values r;
    r.tie_force[0] = 100;
    pile_moment_table tables[kCaseCount];
    EXPECT_EQ(chang_anchor_pile(0, trials, in, settings, candidates, question, r, tables), 0);
    return r;
  }
  phri_values run_phri() {
    phri_values p;
    p.young_modulus = settings.e_modulus;
    phri_lateral_constant(in, 2, p);
    p.tie_force[0] = 100;
    phri_bracket_record brackets[kCaseCount];
    phri_curve_results results[kCaseCount];
    EXPECT_EQ(phri_anchor_pile(0, trials, in, settings, candidates, question, p, brackets, results,
                               test_support::source_folder().string() + "/data/"),
              0);
    return p;
  }

  // The trial lines of the small section: its HSGM1 values.
  std::vector<double> small_trial_values() {
    const std::string text = read_back(trials);
    const std::size_t line = text.find("HSGM1,");
    EXPECT_LT(line, text.find("\"LARGE\"")) << text;
    std::vector<double> values;
    std::istringstream row(text.substr(line + 6, text.find('\n', line) - line - 6));
    for (std::string value; std::getline(row, value, ',');) values.push_back(std::stod(value));
    return values;
  }

  hikae_input in = testing::anchor_pile_input();
  anchor_candidate_settings settings;
  engine::SectionCandidates candidates;
  no_passing_question question;
  std::FILE* trials = nullptr;
};

// By both methods the small section fails by the moment, stress and head
// displacement of its I' taken unrounded, finite values its trial line
// carries, and the large one is tried and adopted, where the stiffness of
// none gave the small one an infinite β and displacement and no moment, and
// it was adopted.
TEST_F(TinyAddedSheetPileFixture, TheSmallSectionFailsAsACandidateAndTheNextIsAdopted) {
  {
    SCOPED_TRACE("Chang's method");
    const chang_values r = run_chang();
    EXPECT_EQ(r.candidate_name, "LARGE");
    const std::vector<double> small = small_trial_values();
    ASSERT_EQ(small.size(), 5u);
    // EI' = 200e6 x 0.4e-8 = 0.8 kN.m2: beta = (20000/3.2)^(1/4) = 8.891 1/m,
    // M = 0.3224 x 100/beta = 3.626 kN.m/m over Z' = 0.1 cm3/m, and
    // y = T/(2 EI' beta^3), in cm.
    EXPECT_DOUBLE_EQ(small[0], 3.626);
    EXPECT_DOUBLE_EQ(small[1], 36260.0);
    EXPECT_NEAR(small[3], 100 / (2 * 0.8 * std::pow(8.891, 3)) * 100, 0.001);
  }
  std::fclose(trials);
  trials = std::tmpfile();
  {
    SCOPED_TRACE("the PHRI method");
    const phri_values p = run_phri();
    EXPECT_EQ(p.candidate_name, "LARGE");
    const std::vector<double> small = small_trial_values();
    ASSERT_EQ(small.size(), 5u);
    for (double value : small) EXPECT_TRUE(std::isfinite(value)) << value;
    EXPECT_GT(small[0], 0.0) << "the moment";
    EXPECT_GT(small[3], 5.0) << "the displacement";
  }
}

// A user-added section of I 0 has no stiffness at all: by both methods it is
// passed over, named once to the user, writes no trial line, and the next
// section is adopted, where its β of inf stopped the run. With no other
// section the run stops saying why.
TEST_F(TinyAddedSheetPileFixture, ASectionOfNoSecondMomentIsPassedOverAndTheNextIsAdopted) {
  add(0, "NONE", 0, 500);
  testing::BoxRecorder boxes;
  tell_sections_without_stiffness(candidates);
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_NE(boxes.texts()[0].find("控え矢板「NONE」は断面二次モーメント I=0cm4/m で曲げ剛性がない"), std::string::npos)
      << boxes.texts()[0];
  {
    SCOPED_TRACE("Chang's method");
    const chang_values r = run_chang();
    EXPECT_EQ(r.candidate_name, "LARGE");
    EXPECT_TRUE(std::isfinite(r.max_moment[0]) && r.max_moment[0] > 0) << r.max_moment[0];
  }
  {
    SCOPED_TRACE("the PHRI method");
    const phri_values p = run_phri();
    EXPECT_EQ(p.candidate_name, "LARGE");
  }
  const std::string text = read_back(trials);
  EXPECT_EQ(text.find("\"NONE\""), std::string::npos) << text;
  EXPECT_EQ(boxes.texts().size(), 1u);

  candidates.count = 1;
  chang_values r;
  pile_moment_table tables[kCaseCount];
  EXPECT_THROW(chang_anchor_pile(0, trials, in, settings, candidates, question, r, tables), platform::ProgramExit);
  EXPECT_NE(boxes.last_text().find("断面二次モーメントが 0 を超える断面がありません"), std::string::npos)
      << boxes.last_text();
}

// User-added PC sheet piles picked for the anchor pile: the category the
// trial lines and HIKAE.SIK carry names the kind the user gave each section,
// so that the reports judge a JIS pile by its allowable moments and only a
// port-type pile by limit states.
TEST(AnchorCandidateCategory, AUserAddedPcSheetPileKeepsTheKindTheUserGaveIt) {
  anchor_candidate_settings settings;
  settings.member_kind = formats::kPickedPc;
  settings.design_standard = 1;
  settings.service_life = 50;
  settings.e_modulus = 40;
  settings.corrosion.member_kind = formats::kPickedPc;
  settings.allowables.member_kind = formats::kPickedPc;
  engine::SectionCandidates candidates;
  candidates.pc = true;
  candidates.count = 2;
  candidates.rows.resize(3);
  candidates.extras.resize(3);
  for (int pc_kind : {formats::kPcJisPile, formats::kPcPortPile}) {
    engine::section_entry& row = candidates.rows[static_cast<std::size_t>(pc_kind)];
    row.number = 1 + pc_kind;
    row.name = pc_kind == formats::kPcJisPile ? "JIS-USER" : "PORT-USER";
    row.user_added = 1;
    row.pc_kind = pc_kind;
    row.z = 3000;
    row.i = 60000;
    row.ei = 40 * 1e6 * row.i * 1e-8;
    row.z_ratio = 1.0;
    row.width = 500;
    row.a = 1500;
    row.cracking_moment = pc_kind == formats::kPcJisPile ? 150 : 0;
    row.capacity[0] = pc_kind == formats::kPcJisPile ? 0 : 180;
    row.capacity[1] = pc_kind == formats::kPcJisPile ? 0 : 260;
  }
  const hikae_input in = testing::anchor_pile_input();
  const int expected_category[] = {formats::kPcKind, formats::kPortPcKind};
  for (int index : {0, 1}) {
    SCOPED_TRACE(candidates.rows[static_cast<std::size_t>(index)].name);
    prepared_candidate c;
    ASSERT_TRUE(prepare_anchor_candidate(in, settings, candidates, index, c));
    EXPECT_EQ(c.category, expected_category[index]);
    EXPECT_TRUE(category_is_pc(c.category));
  }
}

}  // namespace
}  // namespace hikae
