/*
 * Runs a sample through both methods and checks that what lands in NEIRE.SIK reads back as the
 * values held in CaseResults. The fixture copies the input files into a scratch folder, runs
 * EPRESS there as a separate process to produce the loads, and then reads the settings. A test may
 * change settings_ between that preparation and run_cases, which writes the header and the cases
 * from it. The trial line test stands apart and formats a record filled by hand.
 */
#include "engines/neire/case_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engines/common/rounding.h"
#include "engines/neire/result_records.h"
#include "engines/neire/run_files.h"
#include "formats/neire_sik.h"
#include "platform/process.h"
#include "tests/support/box_recorder.h"
#include "tests/support/files.h"
#include "tests/support/neire_sik_walk.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace neire {
namespace {

namespace fs = std::filesystem;
using test_support::replace_in;
using test_support::ScratchFolder;

// The shipped sample's loads: EPRESS run on the sample's CAL_DAT.DAT.
class SampleCases : public ::testing::Test {
protected:
  void SetUp() override { prepare(false); }

  // With `deflection` both input files ask for the deflection-curve method.
  void prepare(bool deflection) {
    const fs::path sample = test_support::source_folder() / "tests/fixtures/sample";
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_FILE.INF"}) {
      // A test may prepare a second time after SetUp. Overwriting lets the edits below start from
      // unedited copies, and without it copy_file would fail on the files already there.
      fs::copy_file(sample / name, name, fs::copy_options::overwrite_existing);
    }
    // The two files must name the same method: the first shapes the loads EPRESS writes, the
    // second picks the branch that reads them.
    if (deflection) {
      replace_in("CAL_DAT.DAT", " 6 $根入れ部の計算方法", " 7 $根入れ部の計算方法");
      replace_in("CAL_NIR.DAT", " 1 $矢板計算SW", " 2 $矢板計算SW");
    }
    for (const char* program : {"EPRESS", "CANDPICK", "FAILANG"}) {
      test_support::lay_out_program(test_support::program_folder(), ".", program);
    }
    std::ofstream("ANSWERS.TXT");
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
    const auto outcome = platform::process::run(folder_.path() / "EPRESS", {}, folder_.path());
    ASSERT_TRUE(outcome.succeeded());
    formats::read_cal_nir("CAL_NIR.DAT", settings_);
  }
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  // Runs every case into NEIRE.SIK.
  void run_cases() {
    std::FILE* loads = std::fopen("GAIRYOK.DAT", "rb");
    std::FILE* sik = std::fopen(formats::kNeireSikFileName, "wb");
    formats::GairyokReader in(loads);
    // The stage flag stands ahead of the case blocks, so it has to be read before the first
    // run_case. The one reader then moves on from case to case.
    EXPECT_EQ(formats::read_gairyok_stage_flag(in), 0);
    formats::write_neire_sik_header(sik, sik_header_of(settings_));
    for (int c = 0; c < settings_.case_count; ++c) {
      results_.push_back(allocate_case_results());
      run_case(c, settings_, in, sik, *results_.back());
    }
    // Closing flushes the output, so the tests can open the file by name and find it complete.
    std::fclose(sik);
    std::fclose(loads);
  }

  ScratchFolder folder_;
  formats::CalNir settings_;
  std::vector<std::unique_ptr<CaseResults>> results_;
};

TEST_F(SampleCases, FreeEarthSupportSectionsReadBackAsTheReportReadsThem) {
  settings_.user_positions = {2, {0.0, 5.0}};
  run_cases();
  const auto sik = test_support::read_neire_sik_through(formats::kNeireSikFileName);
  ASSERT_EQ(sik->header.case_count, 2);
  ASSERT_EQ(sik->header.embedment_method, 1);
  EXPECT_EQ(sik->header.given_depth_count, 2);
  const double tie = sik->header.tie_level;
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const CaseResults& r = *results_[c];
    const test_support::NeireSikCase& written = *sik->cases[c];
    // The first strip's top, turned back from depth to level, is the 999.9 sentinel.
    EXPECT_NEAR(tie - written.active.top[0], 999.9, 1e-9);
    const double tie_reaction = written.reaction.header[formats::kTieReaction];
    EXPECT_NEAR(tie_reaction, r.reaction.header[formats::kTieReaction], 1e-6);
    EXPECT_GT(tie_reaction, 0.0);
    const double zero_level = tie - written.shear_zero.depth;
    // The entry one past the last strip holds where the strips end, which is the point of zero
    // shear.
    EXPECT_NEAR(tie - written.max_strips.top[written.max_strips.count], zero_level, 1e-6);
    const formats::MomentTable& diagram = written.moments;
    // The maximum sits in an extra row after the regular points, at index point_count. That is why
    // the loop below, which stops at point_count, compares the regular points with it.
    EXPECT_EQ(diagram.max_row, diagram.point_count);
    EXPECT_NEAR(diagram.moment[diagram.max_row], r.max_moment, 1e-6);
    EXPECT_NEAR(diagram.position[diagram.max_row], zero_level, 1e-6);
    EXPECT_DOUBLE_EQ(diagram.moment[diagram.point_count - 1], 0.0);
    // The maximum moment is the largest of the diagram.
    for (int k = 0; k < diagram.point_count; ++k) EXPECT_LE(diagram.moment[k], r.max_moment + 0.01) << k;
    const formats::MomentTable& user = written.given_depth_moments;
    EXPECT_EQ(user.point_count, 2);
    // User positions count from the top of the loads, so position 0.0 must match the first point
    // of the diagram.
    EXPECT_NEAR(user.moment[0], diagram.moment[0], 1e-3);
    // The balance lies below the sea bottom and the tip below the balance.
    EXPECT_GT(r.embedment.required_depth, 0.0);
    // Rounding the length up can only lower the tip: pile top 2.0 and a depth of 4.8 below -7.5
    // give a length of 14.3, rounded to 14.5 at a unit of 0.5, so the tip is at -12.5 instead of
    // -12.3. The 1e-9 covers a length that is already a whole multiple.
    EXPECT_LT(r.embedment.tip_level, settings_.design_sea_bottom[c] - r.embedment.required_depth + 1e-9);
  }
  EXPECT_TRUE(sik->ends_after_last_section);
}

TEST_F(SampleCases, HeadingsInTheirOrder) {
  run_cases();
  std::ifstream in(formats::kNeireSikFileName, std::ios::binary);
  std::vector<std::string> headings;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '$') headings.push_back(line);
  }
  std::vector<std::string> expected;
  for (int c = 0; c < 2; ++c) {
    // The sample asks for no user positions, so the optional moment section is absent and each
    // case has eleven headings.
    for (const char* title : {"主働側根入れ計算用荷重データ", "受働側根入れ計算用荷重データ", "根入れ長データ",
                              "その他外力データ", "仮想海底面データ", "矢板反力データ",
                              "せん断力０点計算用荷重データ", "せん断力０点用データ", "最大曲げモーメント用データ",
                              "せん断力０点に関するその他の荷重データ",
                              "フリーアースサポート法曲げモーメントデータ"}) {
      expected.push_back(formats::case_heading(title, c));
    }
  }
  EXPECT_EQ(headings, expected);
}

TEST_F(SampleCases, DeflectionCurveSectionsReadBackAsTheReportReadsThem) {
  prepare(true);
  ASSERT_EQ(settings_.method, 2);
  settings_.user_positions = {1, {1.0}};
  // The shorter-wall question must be answered with yes, or the run would end before the later
  // sections are written.
  test_support::BoxRecorder boxes(platform::boxes::Answer::Yes);
  run_cases();
  const auto sik = test_support::read_neire_sik_through(formats::kNeireSikFileName);
  ASSERT_EQ(sik->header.embedment_method, 2);
  std::size_t shorter = 0;
  for (int c = 0; c < sik->header.case_count; ++c) {
    SCOPED_TRACE(c);
    const CaseResults& r = *results_[c];
    const test_support::NeireSikCase& written = *sik->cases[c];
    const int rows = written.deflection.count;
    EXPECT_EQ(rows, r.angles.count);
    EXPECT_GE(rows, 2);
    // The row at index count, one past the counted rows, gives the depth where the step strips
    // end.
    EXPECT_NEAR(written.step.bottom[written.step.count - 1], r.angles.rows[rows].depth, 0.001);
    const formats::MomentTable& moments = written.moments;
    EXPECT_NEAR(moments.moment[moments.max_row], r.max_moment, 1e-6);
    // The row after the maximum closes the diagram with zero moment at a lower level.
    EXPECT_EQ(moments.second_row, moments.max_row + 1);
    EXPECT_DOUBLE_EQ(moments.moment[moments.second_row], 0.0);
    EXPECT_LT(moments.position[moments.second_row], moments.position[moments.max_row]);
    EXPECT_EQ(written.given_depth_moments.point_count, 1);
    // The zero angle lies below the sea bottom. A deflection tip above the
    // free-earth-support tip is asked about before the run goes on.
    EXPECT_LT(r.angles.zero_angle_level, settings_.design_sea_bottom[c]);
    if (r.angles.tip_level > r.embedment.tip_level) ++shorter;
  }
  EXPECT_TRUE(sik->ends_after_last_section);
  EXPECT_EQ(shorter, 1u);  // the sample's ordinary case
  // One box for each shorter case also shows that no other box came up.
  EXPECT_EQ(boxes.boxes.size(), shorter);
}

// ZNEIR without a seismic case: free earth support has no seismic balance
// point (999.900); the deflection curve writes its sea bottom minus its depth,
// both 999.9 when the case is missing, so 0.000.
TEST(TrialEmbedment, TheMissingSeismicCaseOfEachMethod) {
  struct Case {
    const char* what;
    int method;
    const char* expected;
  };
  const Case cases[] = {{"free earth support", formats::kFreeEarthSupport, "ZNEIR,-12.500,999.900,-14.000\n"},
                        {"deflection curve", 2, "ZNEIR,-12.500,0.000,-14.000\n"}};
  formats::SectionCheckRecord record;
  // Both methods print -12.500 for the ordinary case, one from the tip level given here, the other
  // from -7.5 minus 5.0. The seismic entries are left at their defaults.
  record.required_tip_level[0] = -12.5;
  record.sea_bottom_level[0] = -7.5;
  record.case_depth[0] = 5.0;
  record.tip_level = -14.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    formats::CalNir settings;
    settings.case_count = 1;
    settings.method = c.method;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    write_trial_embedment(file, settings, record);
    std::rewind(file);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    std::fclose(file);
    EXPECT_STREQ(line, c.expected);
  }
}

}  // namespace
}  // namespace neire
