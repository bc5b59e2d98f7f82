// The shipped sample projects, one per anchorage type, end to end: Run writes
// their engine input files and the chain runs the nine programs; every chapter
// follows the chapter grammar and HIKAEBAN.DAT reads back for the anchor-plate
// check.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "formats/anchorage_types.h"
#include "formats/cal_hke.h"
#include "formats/design_modes.h"
#include "formats/hikaeban_dat.h"
#include "formats/readers.h"
#include "formats/soil_kinds.h"
#include "formats/value_domains.h"
#include "outside/viewer_template_check.h"
#include "platform/text.h"
#include "project/project_file.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/force_names.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlateChapter = "RQDX3031.PDT";

// Yes to every question of the engines and the first candidate of the
// virtual bottom, as a user going on answers: the candidate list passes over
// the answers before its own, which the questions it follows have left.
const std::string kAnswersGoingOn = [] {
  std::string answers;
  for (int i = 0; i < 20; ++i) answers += "yes\n";
  answers += "0\n";
  for (int i = 0; i < 40; ++i) answers += "yes\n";
  return answers;
}();

const char* const kSamples[] = {"SAMPLE_CHANG.zd2", "SAMPLE_PHRI.zd2", "SAMPLE_PLATE.zd2", "SAMPLE_GROUP.zd2"};

class SampleProjects : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_sample_projects_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    test_support::copy_shipped_data(folder_);
    std::ofstream(folder_ / "ANSWERS.TXT");
    ::setenv("PMV_SCRIPT", (folder_ / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    fs::remove_all(folder_);
  }

  void lay_out_programs() { test_support::copy_chain_programs(test_support::program_folder(), folder_); }

  fs::path folder_;
};

TEST_F(SampleProjects, EverySampleRunsThroughTheCalculationChain) {
  lay_out_programs();
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / sample));
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    for (const char* file : {"NEIRE.TRL", "HIKAE.TRL", "TAIHARA.TRL", "HIKAE.SIK"}) {
      EXPECT_TRUE(fs::exists(folder_ / file)) << file;
    }
    // The front wall of the samples passes its stress check.
    const auto trials = platform::read_lines(folder_ / "NEIRE.TRL").value_or(std::vector<std::string>{});
    ASSERT_GE(trials.size(), 2u);
    EXPECT_EQ(trials[trials.size() - 2], "ZKEKA,0");
    formats::PlateLoads loads;
    ASSERT_TRUE(formats::read_plate_loads(folder_ / "HIKAEBAN.DAT", loads));
    EXPECT_TRUE(loads.seismic());
    EXPECT_GT(loads.tie_force[0], 0.0);
    EXPECT_DOUBLE_EQ(loads.tie_force[2], loads.tie_force[0]);
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().extension() != ".PDT") continue;
      EXPECT_TRUE(test_support::follows_chapter_grammar(entry.path())) << entry.path().filename();
    }
    EXPECT_TRUE(fs::exists(folder_ / "RQDX3070.PDT")) << "ANCREP's distance decision";
  }
}

// What quaywall-run writes for `project`, run in `folder` as its program
// folder with `answers` (none when empty): its lines (UTF-8) and its exit code.
struct RunOutput {
  std::vector<std::string> lines;
  int exit_code = -1;
};
RunOutput quaywall_run_output(const fs::path& folder, const fs::path& project, const fs::path& answers,
                              bool with_errors) {
  const fs::path tool = test_support::program_folder().parent_path() / "tools" / "quaywall-run";
  std::string command = "'" + tool.string() + "' '" + project.string() + "' --program-folder '" + folder.string() + "'";
  if (!answers.empty()) command += " --answers '" + answers.string() + "'";
  if (with_errors) command += " 2>&1";
  RunOutput output;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::string line;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    output.lines.push_back(line);
    line.clear();
  }
  const int status = ::pclose(pipe);
  output.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// The lines quaywall-run prints for `project`, run in `folder` as its program
// folder, in code page 932 as this test's texts.
std::vector<std::string> quaywall_run_lines(const fs::path& folder, const fs::path& project) {
  const RunOutput output = quaywall_run_output(folder, project, {}, false);
  EXPECT_EQ(output.exit_code, 0) << project;
  std::vector<std::string> lines;
  for (const std::string& line : output.lines) lines.push_back(platform::utf8_to_cp932(line));
  return lines;
}

bool holds_line_with(const std::vector<std::string>& lines, const std::string& first, const std::string& second) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    const auto at = line.find(first);
    return at != std::string::npos && line.find(second, at) != std::string::npos;
  });
}

// A river wall of steel pipe sheet piles whose embedment is given 6.0 m below
// the design river bed, short of the balance of free earth support: the
// decision chapter judges the safety factor at the given tip OUT, and so must
// the result summary chapter, the result window and quaywall-run's verdict.
TEST_F(SampleProjects, AGivenEmbedmentShortOfTheBalanceFailsInEveryVerdict) {
  lay_out_programs();
  const fs::path project = folder_ / "GIVEN_EMBEDMENT.zd2";
  {
    // One main program at a time in a program folder: this one ends before
    // quaywall-run starts.
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE_CHANG.zd2"));
    app::ProjectData& design = session.project.data;
    design.cal_mode = 1;
    design.front_sheet_pile.front_embedment_input = 1;
    design.front_sheet_pile.front_embedment_depth = 6.0;
    ASSERT_TRUE(app::savefile(project, design, session.project.ties, session.project.wales));
  }

  const std::vector<std::string> printed = quaywall_run_lines(folder_, project);
  ASSERT_FALSE(printed.empty());
  EXPECT_TRUE(holds_line_with(printed, "根入れ安全率", "×"));
  EXPECT_TRUE(holds_line_with(printed, "判定: ", "満足しない照査があります"));

  const auto chapter = [this](const char* name) { return test_support::read_crlf_lines(folder_ / name); };
  const std::vector<std::string> decision = chapter("RQDX3000.PDT");
  EXPECT_NE(std::find(decision.begin(), decision.end(), "$0  YIT_NEI5.PFM"), decision.end());
  EXPECT_NE(std::find(decision.begin(), decision.end(), "06  OUT"), decision.end());
  const std::vector<std::string> summary = chapter("RQDX0000.PDT");
  const auto safety = std::find(summary.begin(), summary.end(), "$0  YKEKKAFS.PFM");
  ASSERT_NE(safety, summary.end());
  EXPECT_TRUE(std::find(safety, summary.end(), "35  OUT") != summary.end() ||
              std::find(safety, summary.end(), "45  OUT") != summary.end());
}

// Rowe's method on the sample quay (k 10 MN/m3: his curve asks for D/H 1.139
// in the ordinary case, 1.168 in the seismic case, H 9.0 m) with an embedment
// given 10.0 m below the design sea bottom, short of that ratio, and 11.0 m,
// beyond it: the decision chapter, the result summary chapter, the result
// window and quaywall-run's verdict judge the ratio of the given tip alike.
TEST_F(SampleProjects, AGivenEmbedmentIsJudgedByRowesRatioInEveryVerdict) {
  lay_out_programs();
  struct Case {
    double depth;
    bool holds;
  };
  for (const Case& c : {Case{10.0, false}, Case{11.0, true}}) {
    SCOPED_TRACE(c.depth);
    const fs::path project = folder_ / "ROWE_GIVEN.zd2";
    {
      commands::ConsoleSession session;
      ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
      app::ProjectData& design = session.project.data;
      design.basic_conditions.embedment_method = 2;
      design.front_sheet_pile.rowe_subgrade_coefficient = 10.0;
      design.front_sheet_pile.front_embedment_input = 1;
      design.front_sheet_pile.front_embedment_depth = c.depth;
      ASSERT_TRUE(app::savefile(project, design, session.project.ties, session.project.wales));
    }
    const std::string verdict = c.holds ? "OK" : "OUT";
    const std::vector<std::string> printed = quaywall_run_lines(folder_, project);
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(holds_line_with(printed, "ロウの方法の根入れ比 D/H", c.holds ? "○" : "×"));
    EXPECT_FALSE(holds_line_with(printed, "ロウの方法の根入れ比 D/H", c.holds ? "×" : "○"));
    EXPECT_TRUE(holds_line_with(printed, "ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法の所要根入れ下端高(m)", "-"));

    const auto chapter = [this](const char* name) { return test_support::read_crlf_lines(folder_ / name); };
    const std::vector<std::string> decision = chapter("RQDX3000.PDT");
    const auto tip = std::find(decision.begin(), decision.end(), "$0  ROW_NE5.PFM");
    ASSERT_NE(tip, decision.end());
    EXPECT_EQ(std::count(tip, decision.end(), "07  " + verdict), 2);
    const std::vector<std::string> summary = chapter("RQDX0000.PDT");
    const auto ratio = std::find(summary.begin(), summary.end(), "$0  YKEKKARW.PFM");
    ASSERT_NE(ratio, summary.end());
    const std::string summary_verdict = c.holds ? "OK " : "OUT";
    EXPECT_NE(std::find(ratio, summary.end(), "35  " + summary_verdict), summary.end());
    EXPECT_NE(std::find(ratio, summary.end(), "45  " + summary_verdict), summary.end());
  }
}

// Every name a user may give an other force runs through the chain, three
// forces of each case at a time, and the load chapters print it; a name of
// 20 double-byte characters too, as far as the files keep it.
TEST_F(SampleProjects, EveryNameAUserMayGiveAForceRunsThroughTheChain) {
  lay_out_programs();
  std::vector<std::string> names(std::begin(test_support::kForceNames), std::end(test_support::kForceNames));
  names.emplace_back("外力外力外力外力外力外力外力外力外力外力");
  constexpr std::size_t kRowsPerCase = 3;
  for (std::size_t first = 0; first < names.size(); first += 2 * kRowsPerCase) {
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
    app::OtherForces& forces = session.project.data.other_forces;
    std::vector<std::string> given;
    for (std::size_t k = 0; k < 2 * kRowsPerCase && first + k < names.size(); ++k) {
      auto& rows = k < kRowsPerCase ? forces.normal_forces : forces.seismic_forces;
      const double level = 1.0 - static_cast<double>(k % kRowsPerCase);
      rows[k % kRowsPerCase] = {names[first + k], 0, 0.5, level};
      given.push_back(names[first + k]);
    }
    SCOPED_TRACE(given.front());
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    std::string chapters;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().extension() == ".PDT") chapters += test_support::read_file(entry.path());
    }
    constexpr std::size_t kNameBytesKept = 20;
    for (const std::string& name : given) {
      EXPECT_NE(chapters.find(name.substr(0, kNameBytesKept)), std::string::npos) << name;
    }
  }
}

// SAMPLE_PLATE made a river design with the plate from +2.0 to -3.0 m in
// clay from +0.5 to -10.0 m, whose cohesion rises from 29 to 50 kN/m2, sand
// above and below it, a seismic coefficient of 0.12; the clay's top lies at
// `clay_top` (+0.5 as said, or lower).
void plate_in_rising_clay(app::ProjectData& p, double clay_top) {
  constexpr std::int16_t kSandKind = 0;
  constexpr std::int16_t kClayKind = 1;
  p.cal_mode = 1;
  p.anchor_plate.plate_top_level = 2.0;
  p.anchor_plate.plate_bottom_level = -3.0;
  p.anchor_plate.plate_tie_level = 1.0;
  p.basic_conditions.cohesion_reference_level = 0.5;
  p.seismic_conditions.design_kh = 0.12;
  p.seismic_conditions.regional_kh_factors[0] = 0.12;
  p.basic_conditions.clay_collapse_angle_seismic = {44.0, 47.0, 0.0};
  auto& soil = p.soil_layers;
  soil.active_layers = {};
  soil.active_layers[0] = {3.0, {18.0, 20.0, 0.0}, kSandKind, {30.0, 0.0, 0.0, 0.0}};
  soil.active_layers[1] = {clay_top, {16.0, 17.0, 0.0}, kClayKind, {0.0, 29.0 - 2.0 * (0.5 - clay_top), 2.0, 0.0}};
  soil.active_layers[2] = {-10.0, {19.0, 20.0, 0.0}, kSandKind, {35.0, 0.0, 0.0, 0.0}};
  app::recount_soil_layers(soil);
}

// The anchor plate in rising clay, seismic case, under the seismic clay
// methods that work in a band below the sea bottom: every point of the
// plate's seismic active table is computed (no collapse angle of -57.3
// degrees, the mark of none), the points from -10 m on are marked as taking
// the ordinary strength, and a clay top below 0 is computed as well.
TEST_F(SampleProjects, AnAnchorPlateInRisingClayHasEverySeismicPointComputed) {
  lay_out_programs();
  struct Case {
    std::int16_t clay_method;
    std::int16_t negative_root_method;
    double clay_top;
  };
  for (const Case c : {Case{0, 0, 0.5}, Case{3, 1, 0.5}, Case{3, 1, -1.0}, Case{1, 0, 0.5}}) {
    SCOPED_TRACE("clay method " + std::to_string(c.clay_method) + ", negative roots " +
                 std::to_string(c.negative_root_method) + ", clay top " + std::to_string(c.clay_top));
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE_PLATE.zd2"));
    plate_in_rising_clay(session.project.data, c.clay_top);
    session.project.data.seismic_conditions.clay_seismic_method = c.clay_method;
    session.project.data.seismic_conditions.negative_root_method = c.negative_root_method;
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    const std::vector<std::string> chapter = test_support::read_crlf_lines(folder_ / "RQDX3030.PDT");
    for (const std::string& line : chapter) EXPECT_EQ(line.find("-57.3"), std::string::npos) << line;
    EXPECT_NE(std::find(chapter.begin(), chapter.end(), "$0  JS_DTKJO.PFM"), chapter.end());
  }
}

// The sample's sea side as sand of friction angle `phi` throughout, its bed
// sloping at `slope` degrees (positive falling away from the wall), the
// profile reaching -50 m, deep enough for the balance of a wall whose bed
// falls away.
void sand_bed_sloping(app::ProjectData& project, double phi, double slope) {
  project.basic_conditions.seabed_slope_angle = slope;
  project.basic_conditions.last_layer_bottom_level = -50.0;
  app::SoilLayers& soil = project.soil_layers;
  for (int i = 0; i < soil.soil_layer_count[1]; ++i) {
    app::SoilLayerRow& row = soil.passive_layers[static_cast<std::size_t>(i)];
    row.soil_kind = 0;
    row.strength = {phi, 0.0, 0.0, 0.0};
  }
}

// Sea beds falling away from the wall at 1:2.5 (21.8 degrees) and 1:2 (26.6
// degrees) in front of sand of phi 35 and 40, the seismic case considered:
// Run takes the slope and, the user answering yes to the engines' questions
// (the passive roots that go negative on the steeper bed), the chain runs to
// the end, where Run refused every bed steeper than 20 degrees.
TEST_F(SampleProjects, ABedFallingAwayAtOneInTwoAndAHalfOrOneInTwoRunsToTheEnd) {
  lay_out_programs();
  for (const double slope : {21.8, 26.6}) {
    for (const double phi : {35.0, 40.0}) {
      SCOPED_TRACE("slope " + std::to_string(slope) + ", phi " + std::to_string(phi));
      test_support::write_file(folder_ / "ANSWERS.TXT", kAnswersGoingOn);
      commands::ConsoleSession session;
      ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
      sand_bed_sloping(session.project.data, phi, slope);
      const auto outcome = session.program.run();
      ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
          << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    }
  }
}

// A bed rising toward the sea at 20 degrees in front of sand of phi 55 (the
// passive wall friction -15): the passive coefficient's denominator vanishes,
// and the earth-pressure engine stops naming the layer, phi, delta and the
// slope as typed, where it wrote a coefficient of 2.67e31 that the report
// program refused in its file. Short of that, at phi 40, the chain runs on.
TEST_F(SampleProjects, ABedRisingToThePoleOfThePassiveCoefficientStopsTheEarthPressureEngine) {
  lay_out_programs();
  {
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
    sand_bed_sloping(session.project.data, 55.0, -20.0);
    ::testing::internal::CaptureStderr();
    const auto outcome = session.program.run();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::ChainStopped);
    EXPECT_EQ(outcome.chain.failed_program, "EPRESS");
    for (const char* words : {"【受働側 土層 -7.500m～-12.000m】", "受働土圧係数が計算できません",
                              "内部摩擦角 φ=55.0度、壁面摩擦角 δ=-15.0度、海底面傾斜角 -20.0度"}) {
      EXPECT_NE(said.find(platform::cp932_to_utf8(words)), std::string::npos) << said;
    }
  }
  test_support::write_file(folder_ / "ANSWERS.TXT", kAnswersGoingOn);
  commands::ConsoleSession session;
  ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
  sand_bed_sloping(session.project.data, 40.0, -20.0);
  const auto outcome = session.program.run();
  ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
      << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
}

// A soil profile reaching 150 m below a crown of +5 m (and 104 m below +4 m)
// runs to the end: the engines, the report programs and their figures hold
// it, where Run refused every level more than 100 m from another.
TEST_F(SampleProjects, ADeepSoilProfileRunsToTheEnd) {
  lay_out_programs();
  for (const auto& [crown, bottom] : {std::pair{4.0, -100.0}, std::pair{5.0, -150.0}}) {
    SCOPED_TRACE("crown " + std::to_string(crown) + ", bottom " + std::to_string(bottom));
    test_support::write_file(folder_ / "ANSWERS.TXT", kAnswersGoingOn);
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
    session.project.data.basic_conditions.superstructure_top_level = crown;
    session.project.data.basic_conditions.last_layer_bottom_level = bottom;
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
  }
}

// A user-added steel sheet pile, which carries no height, as the only anchor
// sheet pile runs to the end by both methods of the anchor pile.
TEST_F(SampleProjects, AUserAddedAnchorSheetPileRunsByBothMethods) {
  lay_out_programs();
  for (const char* sample : {"SAMPLE_CHANG.zd2", "SAMPLE_PHRI.zd2"}) {
    SCOPED_TRACE(sample);
    const fs::path design = folder_ / sample;
    test_support::write_file(fs::path(design).replace_extension(".KYT"),
                             "\"<2.00>\"\r\n1\r\n1,\"追加Ⅱ型\",8740,874,0,400,153\r\n");
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, design));
    app::Anchorage& anchorage = session.project.data.anchorage;
    anchorage.anchorage_steel_selection = {};
    anchorage.anchorage_added_steel_selection.count = 1;
    anchorage.anchorage_added_steel_selection.entries[0] = 1;
    session.project.data.corrosion.anchorage_reduction_rate = 80;  // the section's corrosion
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    const std::vector<std::string> chapter = test_support::read_crlf_lines(folder_ / "RQDX3030.PDT");
    EXPECT_TRUE(std::any_of(chapter.begin(), chapter.end(),
                            [](const std::string& line) { return line.rfind("00  追加Ⅱ型", 0) == 0; }));
  }
}

// The engine takes an anchor sheet pile's Z and M over the anchorage width Ba:
// the trial table heads them per metre only over 1 m, and over another width
// heads them per Ba and states the width above the trials.
TEST_F(SampleProjects, AnAnchorSheetPilesTrialTableNamesTheWidthItsValuesAreTakenOver) {
  lay_out_programs();
  const struct {
    const char* sample;
    double width;  // 0: the tie's width, over which the values are per metre
    const char* unit_end;
    std::optional<std::string> note;
  } cases[] = {
      {"SAMPLE_CHANG.zd2", 0.0, "98  /m)", std::nullopt},
      {"SAMPLE_CHANG.zd2", 1.5, "98  /Ba)", "99  Ba：控え工の有効幅 1.500 m"},
      {"SAMPLE_PHRI.zd2", 2.25, "98  /Ba)", "99  Ba：控え工の有効幅 2.250 m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + " " + std::to_string(c.width));
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / c.sample));
    session.project.data.anchorage.effective_width = {c.width, c.width, 0.0};
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    const auto chapter = test_support::read_crlf_lines(folder_ / "RQDX0001.PDT");
    const auto table = std::find(chapter.begin(), chapter.end(), "99  ＜控え工計算トライアル結果表＞");
    ASSERT_NE(table, chapter.end());
    const std::vector<std::string> anchorage(table + 1, chapter.end());
    EXPECT_EQ(anchorage.size() > 2 && anchorage[0] == "$0  TRI_TIZI.PFM" ? std::optional(anchorage[1]) : std::nullopt,
              c.note);
    const auto trials = test_support::count_of(anchorage, "$0  ZTRIAL10.PFM");
    EXPECT_GT(trials, 0);
    EXPECT_EQ(test_support::count_of(anchorage, c.unit_end), trials);
  }
}

// A user-added anchor sheet pile whose corroded Z rounds to none (a Z of
// 0.01 cm3/m) fails by the stress its unrounded Z gives, by both methods of
// the anchor pile: the anchorage engine writes that stress, where it wrote
// an infinite one and stopped on its own trial file, and the user going on,
// the chain runs to the end with the trial table failing the section.
TEST_F(SampleProjects, AnAnchorSheetPileWhoseCorrodedZRoundsToNoneFailsByItsStress) {
  lay_out_programs();
  struct Case {
    const char* sample;
    const char* stress;  // of the ordinary case: M over Z' = 0.01 x 80 %
  };
  for (const Case& c : {Case{"SAMPLE_CHANG.zd2", "8828250.0"}, Case{"SAMPLE_PHRI.zd2", "8850625.0"}}) {
    SCOPED_TRACE(c.sample);
    const fs::path design = folder_ / c.sample;
    test_support::write_file(fs::path(design).replace_extension(".KYT"),
                             "\"<2.00>\"\r\n1\r\n1,\"極小矢板\",8740,0.01,0,400,153\r\n");
    // The first candidate of the virtual bottom, then yes to going on with
    // an anchor pile that does not hold.
    test_support::write_file(folder_ / "ANSWERS.TXT", "0\nyes\n");
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, design));
    app::Anchorage& anchorage = session.project.data.anchorage;
    anchorage.anchorage_steel_selection = {};
    anchorage.anchorage_added_steel_selection.count = 1;
    anchorage.anchorage_added_steel_selection.entries[0] = 1;
    session.project.data.corrosion.anchorage_reduction_rate = 80;
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    const auto trials = test_support::read_crlf_lines(folder_ / "RQDX0001.PDT");
    const auto row = std::find(trials.begin(), trials.end(), std::string("02  ") + c.stress);
    ASSERT_GT(std::distance(row, trials.end()), 3) << "the ordinary case's row";
    EXPECT_EQ(row[3], "21  OUT") << "the verdict of the row";
    const auto summary = test_support::read_crlf_lines(folder_ / "RQDX0000.PDT");
    EXPECT_EQ(test_support::count_of(summary, std::string("00  ") + c.stress), 1);
  }
}

// A user-added wale far too weak for its moment (a Z of 0.01 cm3, a section
// property within its domain) as the only wale of both sides fails with a
// stress of millions of N/mm2 and, the user going on, is adopted: the chain
// runs to the end, and the trial table and the wale chapter print the stress
// whole.
TEST_F(SampleProjects, AUserAddedWaleFarTooWeakRunsToTheEndOfTheChain) {
  lay_out_programs();
  const fs::path design = folder_ / "SAMPLE.zd2";
  test_support::write_file(fs::path(design).replace_extension(".HKS"),
                           "\"<1.00>\"\r\n1\r\n1,\"極小腹起し\",0.1,0.01\r\n");
  // The first candidate of the virtual bottom, then yes to going on with a
  // wale that does not hold, for each side.
  test_support::write_file(folder_ / "ANSWERS.TXT", "0\nyes\nyes\n");
  commands::ConsoleSession session;
  ASSERT_TRUE(session.open(folder_, design));
  app::HroksTable& wales = session.project.wales;
  for (app::HroksRow& row : wales.rows) row.selected = 0;
  wales.rows[static_cast<std::size_t>(wales.row_count)].selected = 1;  // the user-added row, last
  session.project.data.tie_and_wale.wale_present = {1, 1, 0};
  const auto outcome = session.program.run();
  ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
      << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
  const auto trials = test_support::read_crlf_lines(folder_ / "RQDX0001.PDT");
  EXPECT_EQ(test_support::count_of(trials, "02  5110300.0"), 2) << "the ordinary case of each side";
  const auto chapter = test_support::read_crlf_lines(folder_ / "RQDX3020.PDT");
  EXPECT_EQ(test_support::count_of(chapter, "05  5110300.0"), 2);
  EXPECT_EQ(test_support::count_of(chapter, "05  7565600.0"), 2);
}

// A user-added front-wall section whose corroded Z rounds to none (a Z of
// 0.01 cm3/m) is judged by the stress its unrounded Z gives, tens of millions
// of N/mm2: the trial table, the wall's stress check and the result summary
// print that stress and fail it, as the embedment engine does, where they
// printed a stress of 0.0 that held.
TEST_F(SampleProjects, AFrontWallSectionWhoseCorrodedZRoundsToNoneFailsByItsStress) {
  lay_out_programs();
  const fs::path design = folder_ / "SAMPLE.zd2";
  test_support::write_file(fs::path(design).replace_extension(".KYT"),
                           "\"<2.00>\"\r\n1\r\n1,\"極小矢板\",8740,0.01,0,400,153\r\n");
  test_support::write_file(folder_ / "ANSWERS.TXT", "0\nyes\nyes\nyes\n");
  commands::ConsoleSession session;
  ASSERT_TRUE(session.open(folder_, design));
  app::FrontSheetPile& wall = session.project.data.front_sheet_pile;
  wall.front_steel_selection = {};
  wall.front_added_steel_selection.count = 1;
  wall.front_added_steel_selection.entries[0] = 1;
  session.project.data.corrosion.front_reduction_rate = 60;  // Z' = 0.006 cm3/m
  const auto outcome = session.program.run();
  ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
      << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
  // M = 443.175 kN.m/m over Z' = 0.01 x 60 % in the ordinary case.
  const auto trials = test_support::read_crlf_lines(folder_ / "RQDX0001.PDT");
  EXPECT_EQ(test_support::count_of(trials, "02  73862500"), 1);
  EXPECT_EQ(test_support::count_of(trials, "21  OUT"), 2) << "both cases of the wall";
  const auto check = test_support::read_crlf_lines(folder_ / "RQDX3000.PDT");
  EXPECT_EQ(test_support::count_of(check, "01     0.00600"), 2) << "the Z the stress divides by";
  // The section's properties show the Z given and the corroded Z worked
  // from it, not 0.
  EXPECT_EQ(test_support::count_of(check, "02      0.0100"), 1) << "Z";
  EXPECT_EQ(test_support::count_of(check, "11      0.0100"), 1) << "Z before the reduction";
  EXPECT_EQ(test_support::count_of(check, "09     0.00600"), 1) << "Z after the reduction";
  EXPECT_EQ(test_support::count_of(check, "02  73862500"), 1);
  EXPECT_EQ(test_support::count_of(check, "05  OUT"), 2);
  const auto summary = test_support::read_crlf_lines(folder_ / "RQDX0000.PDT");
  EXPECT_EQ(test_support::count_of(summary, "00  73862500"), 1);
  EXPECT_EQ(test_support::count_of(summary, "00       0.0"), 0);
}

// A coupled pile's batter beyond the 30 degrees that the lateral method
// takes runs under the axial bearing alone, and 30 degrees under the lateral
// method; 35 degrees under the lateral method is refused at Run, naming the
// method and its range, where the anchorage engine stopped.
TEST_F(SampleProjects, ACoupledPilesBatterIsRefusedBeyondWhatTheLateralMethodTakes) {
  lay_out_programs();
  struct Case {
    std::int16_t method;
    double batter;
    bool runs;
  };
  for (const Case c :
       {Case{formats::kHkeGroupAxialMethod, 35.0, true}, Case{formats::kHkeGroupLateralMethod, 30.0, true},
        Case{formats::kHkeGroupLateralMethod, 35.0, false}}) {
    SCOPED_TRACE("method " + std::to_string(c.method) + ", batter " + std::to_string(c.batter));
    const fs::path project = folder_ / "BATTER.zd2";
    {
      commands::ConsoleSession session;
      ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE_GROUP.zd2"));
      app::AnchorPileGroup& group = session.project.data.anchor_pile_group;
      group.group_method = c.method;
      group.group_kh_method = 0;  // given directly
      group.group_kh_direct = 30000.0;
      group.group_pipe_batter[0] = group.group_pipe_batter[1] = c.batter;
      ASSERT_TRUE(app::savefile(project, session.project.data, session.project.ties, session.project.wales));
    }
    const RunOutput output = quaywall_run_output(folder_, project, {}, true);
    EXPECT_EQ(output.exit_code, c.runs ? 0 : 1);
    const bool refused = std::any_of(output.lines.begin(), output.lines.end(), [](const std::string& line) {
      return line.find(platform::cp932_to_utf8("考慮して計算する組杭の傾斜角の入力できる範囲(-30以上30以下)")) !=
             std::string::npos;
    });
    EXPECT_EQ(refused, !c.runs);
  }
}

// The lines of a section's block in a trial table (RQDX0001.PDT) that begin
// with `field`, from its name to the next block.
std::vector<std::string> trial_block_lines(const std::vector<std::string>& trials, const std::string& name,
                                           const std::string& field) {
  std::vector<std::string> lines;
  auto line = std::find(trials.begin(), trials.end(), "99  " + name);
  if (line == trials.end()) return lines;
  for (++line; line != trials.end() && line->rfind("$R", 0) != 0 && line->rfind("$1", 0) != 0; ++line) {
    if (line->rfind(field, 0) == 0) lines.push_back(*line);
  }
  return lines;
}

// The anchorage of a sample taking the two user-added sheet piles, the small
// one first, as its only candidates, corroded to `rate` % of their section.
void anchor_sheet_piles_added_small_first(app::ProjectData& p, std::int16_t rate) {
  p.anchorage.anchorage_steel_selection = {};
  p.anchorage.anchorage_added_steel_selection.count = 2;
  p.anchorage.anchorage_added_steel_selection.entries[0] = 1;
  p.anchorage.anchorage_added_steel_selection.entries[1] = 2;
  p.corrosion.anchorage_reduction_rate = rate;
}

// The anchor sheet pile's head displacement checked against 5 cm in both
// cases.
void anchor_displacement_checked_to_5cm(app::ProjectData& p) {
  p.anchorage.displacement_check = 1;
  p.anchorage.allowable_displacement[0] = p.anchorage.allowable_displacement[1] = 5.0;
}

// A user-added section far too small for its design (I 2 cm4/m, Z 0.5 cm3/m)
// listed before a section that holds fails as a candidate and the next one
// is tried and adopted: as the front wall under Rowe's method, whose
// corroded I of 0.4 cm4/m rounds to none, where the embedment engine stopped
// on an I of none, and as the anchor sheet pile by the PHRI method with a
// projection and the displacement check, whose stiffness rounds to none,
// where the anchorage engine stopped on the infinite displacement of its own
// trial file. As an anchor sheet pile corroded to an I' of 0.4 cm4/m, which
// rounds to none, it fails by the stress and displacement of that I' by
// Chang's method and by the PHRI method, where its stiffness of none gave it
// no moment and it was adopted, and the anchorage engine stopped on its
// infinite β or displacement (with a projection, after asking to drop the
// projection for it). The trial table prints the stress the small section
// failed by.
TEST_F(SampleProjects, ASectionFarTooSmallFailsAsACandidateAndTheNextIsTried) {
  lay_out_programs();
  const std::string sections =
      "\"<2.00>\"\r\n2\r\n1,\"追加Ⅳ型\",2,0.5,0,400,1\r\n2,\"追加大型\",400000,20000,0,400,300\r\n";
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(app::ProjectData&);
    std::vector<std::string> failed_stresses;  // of the small section, per case
    std::size_t verdicts;                      // per section: the stresses', then the displacements'
  };
  const Case cases[] = {
      {"the front wall by Rowe's method",
       "SAMPLE.zd2",
       [](app::ProjectData& p) {
         p.basic_conditions.embedment_method = 2;
         p.front_sheet_pile.rowe_subgrade_coefficient = 10.0;
         p.front_sheet_pile.front_steel_selection = {};
         p.front_sheet_pile.front_added_steel_selection.count = 2;
         p.front_sheet_pile.front_added_steel_selection.entries[0] = 1;
         p.front_sheet_pile.front_added_steel_selection.entries[1] = 2;
         p.corrosion.front_reduction_rate = 20;  // I' = 0.4 cm4/m, Z' = 0.1 cm3/m
       },
       // Rowe's reduced moments over Z' = 0.1 cm3/m.
       {"02  1446520.0", "02  1907300.0"},
       2},
      {"the anchor sheet pile by the PHRI method",
       "SAMPLE_PHRI.zd2",
       [](app::ProjectData& p) {
         anchor_displacement_checked_to_5cm(p);
         p.anchorage.virtual_projection[0] = p.anchorage.virtual_projection[1] = 1.0;
         anchor_sheet_piles_added_small_first(p, 80);  // Z' = 0.4 cm3/m
       },
       // The moments of its unrounded stiffness over Z' = 0.4 cm3/m.
       {"02  404520.0", "02  799725.0"},
       4},
      {"the anchor sheet pile by Chang's method, its I' rounding to none",
       "SAMPLE_CHANG.zd2",
       [](app::ProjectData& p) { anchor_sheet_piles_added_small_first(p, 20); },  // I' 0.4, Z' 0.1
       // Its moments over Z' = 0.1 cm3/m.
       {"02   61460.0", "02  120910.0"},
       2},
      {"the anchor sheet pile by the PHRI method, its I' rounding to none",
       "SAMPLE_PHRI.zd2",
       [](app::ProjectData& p) {
         anchor_displacement_checked_to_5cm(p);
         anchor_sheet_piles_added_small_first(p, 20);
       },
       {"02  100360.0", "02  226070.0"},
       4},
      {"the anchor sheet pile by the PHRI method with a projection, its I' rounding to none",
       "SAMPLE_PHRI.zd2",
       [](app::ProjectData& p) {
         anchor_displacement_checked_to_5cm(p);
         p.anchorage.virtual_projection[0] = p.anchorage.virtual_projection[1] = 1.0;
         anchor_sheet_piles_added_small_first(p, 20);
       },
       {"02  1603250.0", "02  3162280.0"},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path design = folder_ / c.sample;
    test_support::write_file(fs::path(design).replace_extension(".KYT"), sections);
    // The first candidate of the virtual bottom, then yes to every question.
    test_support::write_file(folder_ / "ANSWERS.TXT", "0\nyes\nyes\nyes\nyes\nyes\nyes\nyes\n");
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, design));
    c.change(session.project.data);
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    const auto trials = test_support::read_crlf_lines(folder_ / "RQDX0001.PDT");
    EXPECT_EQ(trial_block_lines(trials, "追加Ⅳ型", "02"), c.failed_stresses);
    EXPECT_EQ(trial_block_lines(trials, "追加Ⅳ型", "21"), std::vector<std::string>(c.verdicts, "21  OUT"));
    EXPECT_EQ(trial_block_lines(trials, "追加大型", "21"), std::vector<std::string>(c.verdicts, "21  OK "));
  }
}

// A user-added anchor sheet pile typed with an I of 0 listed before a section
// that holds: by Chang's method and by the PHRI method it is passed over, the
// user told so, and the next section is tried and adopted, where its infinite
// β stopped the anchorage engine.
TEST_F(SampleProjects, AnAnchorSectionOfNoSecondMomentIsPassedOverAndTheNextIsAdopted) {
  lay_out_programs();
  const std::string sections =
      "\"<2.00>\"\r\n2\r\n1,\"追加Ｉなし\",0,500,0,400,10\r\n2,\"追加大型\",400000,20000,0,400,300\r\n";
  for (const char* sample : {"SAMPLE_CHANG.zd2", "SAMPLE_PHRI.zd2"}) {
    SCOPED_TRACE(sample);
    const fs::path design = folder_ / sample;
    test_support::write_file(fs::path(design).replace_extension(".KYT"), sections);
    test_support::write_file(folder_ / "ANSWERS.TXT", "0\nyes\nyes\nyes\nyes\nyes\nyes\nyes\n");
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, design));
    anchor_sheet_piles_added_small_first(session.project.data, 100);
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    const auto trials = test_support::read_crlf_lines(folder_ / "RQDX0001.PDT");
    EXPECT_EQ(std::find(trials.begin(), trials.end(), "99  追加Ｉなし"), trials.end());
    EXPECT_FALSE(trial_block_lines(trials, "追加大型", "21").empty());
  }
}

// SAMPLE.zd2 changed into the designs the samples do not cover, so that the
// template check sees the chapters they write.
struct DesignVariant {
  const char* name;
  const char* sample;
  void (*change)(app::ProjectData&);
  bool going_on = false;  // yes to the engines' questions (else no)
};

// Changes of SAMPLE_GROUP: its layers are sand to -4.0 m and to -12.0 m, clay
// to -18.0 m and the bearing sand below, in which both pile tips stand.
constexpr std::size_t kClayLayer = 2;
constexpr std::int16_t kNegativeFriction = 1;
constexpr std::int16_t kHPiles = 1;
constexpr std::int16_t kBored = 2;
constexpr std::int16_t kEmbedded = 3;
constexpr std::int16_t kFinalBlow = 1;
// 杭の軸方向と横抵抗: the axial forces from the piles' axial and lateral springs.
constexpr std::int16_t kLateralMethod = 1;
constexpr std::int16_t kKhGivenDirectly = 0;
constexpr std::int16_t kCementMilkOnSand = 2;
constexpr std::int16_t kConcreteOnHardClay = 5;
constexpr std::int16_t kTieCable = 2;  // the tie page's kinds: rod, bar, cable, rope

// The settling clay drags both piles down.
void drag_down_in_the_clay(app::ProjectData& p) {
  p.soil_layers.active_pile_soil[kClayLayer].negative_friction = {kNegativeFriction, kNegativeFriction, 0};
}

// H 400 x 400 x 13 x 21 in place of the steel pipes, at the same tips and batter.
void drive_h_piles(app::ProjectData& p) {
  auto& g = p.anchor_pile_group;
  g.group_pile_kind = kHPiles;
  for (std::size_t pile = 0; pile < 2; ++pile) {
    g.group_h_bottom_level[pile] = g.group_pipe_bottom_level[pile];
    g.group_h_batter[pile] = g.group_pipe_batter[pile];
    g.group_h_material[pile] = g.group_pipe_material[pile];
    g.group_h_height[pile] = 400.0;
    g.group_h_width[pile] = 400.0;
    g.group_h_web[pile] = 13.0;
    g.group_h_flange[pile] = 21.0;
  }
}

void tow(app::ProjectData& p) {
  p.basic_conditions.case_towing = 1;
  p.basic_conditions.towing_force = 150.0;
  p.basic_conditions.towing_tie_count = 2;
}

// Bored piles with the tip treatment's values for both piles.
void bore(app::ProjectData& p, std::int16_t tip_method) {
  auto& g = p.anchor_pile_group;
  g.driving_method = kBored;
  g.bored_tip_method = tip_method;
  for (std::size_t pile = 0; pile < 2; ++pile) {
    g.bored_ratio[pile] = 4.0;
    g.bearing_n_values[2][pile] = 30.0;  // final blow
    g.bearing_n_values[3][pile] = 35.0;  // cement milk on sand
    g.bearing_qu[0][pile] = 400.0;       // concrete on hard clay
  }
}

void embed(app::ProjectData& p) {
  auto& g = p.anchor_pile_group;
  g.driving_method = kEmbedded;
  for (std::size_t pile = 0; pile < 2; ++pile) {
    g.embedded_eta[pile] = 0.8;
    g.bearing_n_values[5][pile] = 30.0;
  }
}

// The anchor plate in rising clay whose top 1.5 m have no cohesion, where no
// formula gives a seismic collapse angle: each end of that layer takes the
// default angle.
void plate_on_clay_without_cohesion(app::ProjectData& p) {
  plate_in_rising_clay(p, -1.0);
  auto& layers = p.soil_layers.active_layers;
  std::copy_backward(layers.begin() + 1, layers.end() - 1, layers.end());
  layers[1].top_level = 0.5;
  layers[1].strength = {0.0, 0.0, 0.0, 0.0};
  p.seismic_conditions.negative_root_method = 0;
  app::recount_soil_layers(p.soil_layers);
}

// Sets the cohesion's strength `index` (1 the cohesion C0, 2 its gradient)
// of every cohesive layer of both sides to `value`.
void set_clay_strength(app::ProjectData& p, std::size_t index, double value) {
  for (auto* layers : {&p.soil_layers.active_layers, &p.soil_layers.passive_layers}) {
    for (app::SoilLayerRow& row : *layers) {
      if (row.kind() == formats::kCohesiveSoil) row.strength[index] = value;
    }
  }
}

// Both coupled piles as steel pipes of the largest diameter the pages take,
// of wall thickness `thickness`.
void widest_group_pipes(app::ProjectData& p, double thickness) {
  for (std::size_t pile = 0; pile < 2; ++pile) {
    p.anchor_pile_group.group_pipe_diameter[pile] = formats::kGroupPipeDiameterDomain.high;
    p.anchor_pile_group.group_pipe_thickness[pile] = thickness;
  }
}

// The widest width of ground or anchorage a design may give (its domain ends
// open at 1000 m).
constexpr double kWidestGivenWidth = 999.999;

// The largest capacities the bearing chapter has printed: pipes 3035.4 mm
// wide, every N 120.5, both tips 10 m above the bottom of a profile as deep
// as the levels in use may lie apart, in the bearing sand, and both piles
// leaning 69 degrees, where they bear about as much as the trial file
// carries.
void deepest_piles_bearing_the_most(app::ProjectData& p) {
  constexpr double kDenseGroundN = 120.5;
  auto& g = p.anchor_pile_group;
  g.group_pipe_diameter = {3035.4, 3035.4, 0.0};
  g.group_pipe_thickness = {12.0, 12.0, 0.0};
  g.group_pipe_batter = {69.0, 69.0, 0.0};
  const double bottom = p.basic_conditions.superstructure_top_level - formats::kLargestLevelSpan;
  p.basic_conditions.last_layer_bottom_level = bottom;
  g.group_pipe_bottom_level = {bottom + 10.0, bottom + 10.0, 0.0};
  for (auto& layer : p.soil_layers.active_pile_soil) layer.mean_n = kDenseGroundN;
  for (auto& n : g.bearing_n_values) n = {kDenseGroundN, kDenseGroundN, 0.0};
}

// A river design holding, on the corrosion page its mode hides, rates of
// `rate` mm a year and service lives of `life` years of every member and a
// cathodic protection of `protection_rate` as long, as a port design or an
// older file left them.
void river_design_holding_port_corrosion(app::ProjectData& p, double rate, std::int16_t life, double protection_rate) {
  p.cal_mode = formats::kRiverMode;
  auto& c = p.corrosion;
  c.front_corrosion_speed = {rate, rate, 0.0};
  c.front_service_life = life;
  c.member_corrosion_speed.fill(rate);
  c.member_service_life.fill(life);
  c.cathodic_protection = 1;
  c.cathodic_protection_rate = protection_rate;
  c.cathodic_protection_years = life;
}

// Each just beyond its domain.
void river_design_holding_port_corrosion_beyond_its_domains(app::ProjectData& p) {
  river_design_holding_port_corrosion(p, formats::kCorrosionRateDomain.high, formats::kMostServiceYears + 1,
                                      formats::kProtectionRateDomain.high + 1.0);
}

// Rates beyond any quantity the result files carry, over the longest lives a
// project file holds.
constexpr double kBeyondResultQuantities = 2 * formats::kLargestResultQuantity;
void river_design_holding_port_corrosion_beyond_the_result_files(app::ProjectData& p) {
  river_design_holding_port_corrosion(p, kBeyondResultQuantities, std::numeric_limits<std::int16_t>::max(),
                                      kBeyondResultQuantities);
}

// Rates and a protection of either sign as far as the engines' input files
// carry them, as an edited or older file may hold them.
void river_design_holding_port_corrosion_of_either_sign_far_beyond(app::ProjectData& p) {
  constexpr double kFar = formats::kLargestInputValue;
  river_design_holding_port_corrosion(p, kFar, std::numeric_limits<std::int16_t>::max(), -kFar);
  p.corrosion.front_corrosion_speed[1] = -kFar;
  p.corrosion.member_corrosion_speed[1] = -kFar;
  p.corrosion.member_corrosion_speed[3] = -kFar;
}

const DesignVariant kDesignVariants[] = {
    {"deflection curve, moments at given depths", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       p.basic_conditions.embedment_method = 1;
       // Deeper than free earth support, which the engine would question.
       p.front_sheet_pile.deflection_safety_factor[0] = 1.5;
       p.front_sheet_pile.deflection_safety_factor[1] = 1.5;
       p.front_sheet_pile.front_moment_level_count = 2;
       p.front_sheet_pile.front_moment_levels[0] = 3.0;
       p.front_sheet_pile.front_moment_levels[1] = 8.0;
     }},
    {"free earth support with Rowe's check", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       p.basic_conditions.embedment_method = 2;
       p.front_sheet_pile.rowe_subgrade_coefficient = 50.0;
     }},
    {"an other external force below the tie, moments at given depths", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       p.other_forces.normal_forces[0] = {"係船柱", 0, 20.0, 1.0};
       p.other_forces.seismic_forces[0] = {"係船柱", 0, 20.0, 1.0};
       p.front_sheet_pile.front_moment_level_count = 1;
       p.front_sheet_pile.front_moment_levels[0] = 6.0;
     }},
    {"ordinary case only, a given virtual sea bottom", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       p.basic_conditions.case_seismic = 0;
       p.front_sheet_pile.virtual_seabed_method = 1;
       p.front_sheet_pile.virtual_seabed_level[0] = -9.0;
       p.front_sheet_pile.virtual_seabed_level[1] = -9.0;
     }},
    {"PC sheet piles (JIS)", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) { p.front_sheet_pile.front_pile_designation = 5; }},
    {"coupled driven piles, negative skin friction in the clay, towing", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       drag_down_in_the_clay(p);
       tow(p);
     }},
    {"coupled bored piles, cement milk on sand, older skin friction", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       bore(p, kCementMilkOnSand);
       p.anchor_pile_group.skin_friction_code = 0;
     }},
    {"coupled bored piles, final blow, negative skin friction", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       bore(p, kFinalBlow);
       drag_down_in_the_clay(p);
     }},
    {"coupled bored piles, concrete on hard clay, negative skin friction", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       bore(p, kConcreteOnHardClay);
       drag_down_in_the_clay(p);
     }},
    {"coupled driven H piles, negative skin friction", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       drive_h_piles(p);
       drag_down_in_the_clay(p);
     }},
    {"a river anchor plate in clay whose cohesion rises with depth", "SAMPLE_PLATE.zd2",
     [](app::ProjectData& p) { plate_in_rising_clay(p, 0.5); }},
    {"coupled driven piles by the lateral method", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       p.anchor_pile_group.group_method = kLateralMethod;
       p.anchor_pile_group.group_kh_method = kKhGivenDirectly;
       p.anchor_pile_group.group_kh_direct = 30000.0;
     }},
    {"a river anchor plate on clay without cohesion, seismic, the default angle where no root", "SAMPLE_PLATE.zd2",
     [](app::ProjectData& p) { plate_on_clay_without_cohesion(p); }},
    {"coupled embedded piles", "SAMPLE_GROUP.zd2", [](app::ProjectData& p) { embed(p); }},
    {"coupled embedded piles, negative skin friction", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       embed(p);
       drag_down_in_the_clay(p);
     }},
    // At the ends of the domains the pages give: the report of each design
    // prints whole, where the pressures and balance of the clay, beta and the
    // bearing capacities ran over their slots.
    {"clay of the largest cohesion throughout", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       set_clay_strength(p, 1, formats::kCohesionDomain.high);
       set_clay_strength(p, 2, 0.0);
     }},
    {"clay whose cohesion grows at the largest gradient", "SAMPLE.zd2",
     [](app::ProjectData& p) { set_clay_strength(p, 2, formats::kCohesionGradientDomain.high); }},
    {"Chang's anchor piles over the widest given widths", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       p.anchorage.effective_width = {kWidestGivenWidth, kWidestGivenWidth, 0.0};
     }},
    {"PHRI anchor piles over the widest given widths", "SAMPLE_PHRI.zd2",
     [](app::ProjectData& p) {
       p.anchorage.effective_width = {kWidestGivenWidth, kWidestGivenWidth, 0.0};
     }},
    {"coupled pipe piles of the largest diameter, a thin wall", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) { widest_group_pipes(p, 12.0); }},
    {"coupled pipe piles of the largest diameter, a wall of nearly half of it", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) { widest_group_pipes(p, formats::kGroupPipeDiameterDomain.high / 2 - 1); }},
    {"coupled driven pipes, long and wide, bearing the most in dense ground", "SAMPLE_GROUP.zd2",
     deepest_piles_bearing_the_most},
    // A small lateral constant gives a large head displacement: at 1 kN/m2.5
    // it is some 20954 cm, which ran into its unit before (no anchor sheet
    // pile holds it, and the engine asks whether to go on).
    {"the PHRI constant given as 1", "SAMPLE_PHRI.zd2",
     [](app::ProjectData& p) {
       p.anchorage.lateral_constant_method = 0;  // given
       p.anchorage.lateral_constant = 1.0;
     },
     true},
    {"coupled embedded pipes, long and wide, bearing the most in dense ground", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       embed(p);
       deepest_piles_bearing_the_most(p);
     }},
    {"coupled bored pipes on cement milk, long and wide, bearing the most in dense ground", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       bore(p, kCementMilkOnSand);
       deepest_piles_bearing_the_most(p);
     }},
    // The wale's caption of T names the member twice: with the longest name,
    // the cable's, it was wider than the page.
    {"a tie cable", "SAMPLE_CHANG.zd2", [](app::ProjectData& p) { p.tie_and_wale.tie_kind = kTieCable; }},
    // A port design's page hides the given losses, which only a river design
    // computes with: held beyond their domain, they made NEIRE refuse
    // CAL_NIR.DAT, and beyond what the result files carry ANCREP HIKAE.SIK.
    {"a port design holding given corrosion losses far beyond theirs", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       p.corrosion.front_corrosion_allowance = {1e9, 1e9, 0.0};
       for (std::size_t member = 0; member < 4; ++member) p.corrosion.member_corrosion_allowance[member] = 1e9;
     }},
    // An unprotected port wall computes with no cathodic protection, which
    // its page keeps as held: beyond any quantity of the results, EMBREP
    // refused NEIRE.SIK. (Bare of its protection, the sample's wall passes
    // no section, and the one checked last is reported.)
    {"an unprotected port wall holding a protection beyond the result files'", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       p.corrosion.cathodic_protection = 0;
       p.corrosion.cathodic_protection_rate = kBeyondResultQuantities;
       p.corrosion.cathodic_protection_years = std::numeric_limits<std::int16_t>::max();
     }},
    // A river design's page hides the rates and service lives, and the
    // cathodic protection, which only a port design computes with: held
    // beyond their domains, they made NEIRE refuse CAL_NIR.DAT, HIKAE
    // CAL_HKE.DAT, EMBREP NEIRE.SIK and ANCREP HIKAE.SIK, which carry the
    // front wall's and the anchorage's lives.
    {"a river design holding rates and service lives beyond theirs, anchor piles", "SAMPLE_CHANG.zd2",
     river_design_holding_port_corrosion_beyond_its_domains},
    {"a river design holding rates and service lives beyond theirs, coupled piles", "SAMPLE_GROUP.zd2",
     river_design_holding_port_corrosion_beyond_its_domains},
    // Rates beyond any quantity of the results: EMBREP refused NEIRE.SIK,
    // ANCREP and RQDX1TRL HIKAE.SIK, which carry them as the page holds them.
    {"a river design holding rates beyond the result files', anchor piles", "SAMPLE_CHANG.zd2",
     river_design_holding_port_corrosion_beyond_the_result_files},
    {"a river design holding rates beyond the result files', coupled piles", "SAMPLE_GROUP.zd2",
     river_design_holding_port_corrosion_beyond_the_result_files},
    // Beyond 1e9, VERILIST refused CAL_PMV.DAT, whose reals it read within
    // what a design works with; it reads the values a design's page hides as
    // held, as the engines do.
    {"a river design holding rates of either sign as far as the input files carry", "SAMPLE_CHANG.zd2",
     river_design_holding_port_corrosion_of_either_sign_far_beyond},
    {"a port design holding given losses and an unprotected wall's protection as far as the input files carry",
     "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.corrosion.front_corrosion_allowance = {-kFar, kFar, 0.0};
       for (std::size_t member = 0; member < 4; ++member) p.corrosion.member_corrosion_allowance[member] = -kFar;
       p.corrosion.cathodic_protection = 0;
       p.corrosion.cathodic_protection_rate = kFar;
     }},
    // The pages of the anchorages of the other types, which the design
    // leaves as they hold them: VERILIST refused CAL_PMV.DAT beyond 1e9.
    {"anchor piles holding an anchor plate's and coupled piles' levels as far as the input files carry",
     "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.anchor_plate.plate_top_level = -kFar;
       p.anchor_plate.plate_bottom_level = kFar;
       p.anchor_pile_group.cap_top_level = kFar;
       p.anchor_pile_group.cap_width = -kFar;
     }},
    // Values of the design's own pages that it does not work with: VERILIST
    // refused CAL_PMV.DAT beyond 1e9.
    {"an anchor plate checked by allowable stresses holding limit-state data as far as the input files carry",
     "SAMPLE_PLATE.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.anchor_plate.plate_check_method = 0;
       p.anchor_plate.bar_yield_strength = -kFar;
       p.anchor_plate.bar_young_modulus = kFar;
       p.anchor_plate.gamma_i = {kFar, -kFar, kFar, 0.0};
       p.anchor_plate.crack_width_coefficient = kFar;
     }},
    {"coupled pipes holding an H pile's section as far as the input files carry", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.anchor_pile_group.group_pile_kind = formats::kGroupPipePiles;
       p.anchor_pile_group.group_h_second_moment = {kFar, kFar, 0.0};
       p.anchor_pile_group.group_h_height[1] = -kFar;
     }},
    {"a design without given pressures holding their tables as far as the input files carry", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.basic_conditions.arbitrary_pressure_flag = 0;
       app::ArbitraryPressureTable& behind = p.arbitrary_pressure.arbitrary_tables[0][0];
       behind.row_count = 1;
       behind.pressures[0] = {kFar, -kFar, 0.0};
     }},
    // Each stopped VERILIST refusing CAL_PMV.DAT beyond 1e9, once past it
    // NEIRE CAL_NIR.DAT (the pipes), HIKAE CAL_HKE.DAT (the tie rod's
    // stresses, the zone's shape and layers) or ANCREP HIKAE.SIK (the zone's
    // face, computed from its shape).
    {"a wall of U sheet piles holding pipe sheet piles as far as the input files carry", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.front_sheet_pile.front_pile_designation = 0;
       p.front_sheet_pile.pipe_sheet_piles[0] = {kFar, kFar, 0, kFar, kFar, kFar, -kFar};
     }},
    {"a seismic coefficient given directly, its factors held as far as the input files carry", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.seismic_conditions.seismic_kh_method = 0;
       p.seismic_conditions.regional_kh_factors = {kFar, kFar, -kFar, 0.0};
     }},
    {"a tie cable holding a tie rod's allowable stresses as far as the input files carry", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.tie_and_wale.tie_kind = kTieCable;
       p.tie_and_wale.tie_rod_allowable_stress[0] = {kFar, -kFar, 0.0};
     }},
    {"a row of other forces without a force, its level held as far as the input files carry", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       p.other_forces.normal_forces[0].acting_level = formats::kLargestInputValue;
       p.other_forces.normal_forces[0].horizontal_force = 0.0;
     }},
    {"a design without a replacement zone holding its shape and layers as far as the input files carry",
     "SAMPLE_PLATE.zd2",
     [](app::ProjectData& p) {
       constexpr double kFar = formats::kLargestInputValue;
       p.soil_layers.replacement_soil = 0;
       p.soil_layers.replacement_layers[0] = {kFar, {kFar, kFar, 0.0}, 0, {kFar, 0.0, 0.0, 0.0}};
       p.soil_layers.replacement_layers[1] = {-kFar, {kFar, kFar, 0.0}, 0, {-kFar, 0.0, 0.0, 0.0}};
       p.soil_layers.backfill_top_level = kFar;
       p.soil_layers.backfill_bottom_level = -kFar;
       p.soil_layers.backfill_top_width = kFar;
       p.soil_layers.backfill_slope = kFar;
     }},
};

// The chapters of the run in `folder`; one that cannot be read fails the test.
std::vector<viewer::Chapter> chapters_in(const fs::path& folder) {
  std::vector<viewer::Chapter> chapters;
  for (const auto& path : viewer::find_chapters(folder)) {
    auto chapter = viewer::read_chapter(path);
    if (chapter) {
      chapters.push_back(std::move(*chapter));
    } else {
      ADD_FAILURE() << path;
    }
  }
  return chapters;
}

// Adds to the tie-rod catalog of `folder` (the shipped one) a last row, the
// thickest rod the domain of a rod's diameter takes.
void add_thickest_tie_rod(const fs::path& folder) {
  std::string catalog = test_support::read_file(folder / "TIRDD.DAT");
  const std::string shipped_count = "\r\n18\r\n";
  const auto count = catalog.find(shipped_count);
  ASSERT_NE(count, std::string::npos) << "the shipped catalog's 18 rows";
  catalog.replace(count, shipped_count.size(), "\r\n19\r\n");
  catalog += "TR-1128      " + std::to_string(static_cast<int>(formats::kTieRodDiameterDomain.high)) + "\r\n";
  test_support::write_file(folder / "TIRDD.DAT", catalog);
}

// Our print templates against every chapter of every sample and of the
// design variants: each written
// field has its slot and fits it, no line is wider than the page, and each
// field a template names is written by some sample. The placements still laid
// out generically and the figures still missing are printed for the chapters
// to come.
TEST_F(SampleProjects, EverySampleReportFitsItsTemplates) {
  lay_out_programs();
  test_support::copy_viewer_data(folder_);
  viewer::TemplateCheck check;
  std::vector<const char*> samples = {"SAMPLE.zd2"};
  samples.insert(samples.end(), std::begin(kSamples), std::end(kSamples));
  for (const char* sample : samples) {
    SCOPED_TRACE(sample);
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / sample));
    ASSERT_EQ(session.program.run().stage, commands::RunOutcome::Stage::Completed);
    // The anchor plate's section check writes a chapter of its own, started
    // as the user starts it from the menu after the run.
    if (app::anchorage_type_of(session.project.data.basic_conditions) == formats::kAnchorPlate) {
      fs::remove(folder_ / kPlateChapter);
      session.program.anchor_plate_check();
      ASSERT_TRUE(fs::exists(folder_ / kPlateChapter)) << "the anchor plate's section check";
    }
    check.add_run(sample, chapters_in(folder_), folder_);
  }
  // The samples run on the sanitized programs above; the variants, which
  // check what the programs print, on the release programs, as the bound
  // edges do (tests/value_bound_edges_test.cpp).
  test_support::copy_chain_programs(test_support::release_program_folder(), folder_);
  for (const auto& variant : kDesignVariants) {
    SCOPED_TRACE(variant.name);
    for (const auto& old_chapter : viewer::find_chapters(folder_)) fs::remove(old_chapter);
    test_support::write_file(folder_ / "ANSWERS.TXT", variant.going_on ? kAnswersGoingOn : "");
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / variant.sample));
    variant.change(session.project.data);
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    check.add_run(variant.name, chapters_in(folder_), folder_);
  }
  {
    // The sample tied with the thickest rod a catalog may list: its section
    // ran over its slot from some 357 mm on.
    SCOPED_TRACE("the thickest tie rod");
    for (const auto& old_chapter : viewer::find_chapters(folder_)) fs::remove(old_chapter);
    add_thickest_tie_rod(folder_);
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
    app::TaiZaiKind& rods = session.project.ties.kinds[formats::kTieRodIndex];
    rods.selected = {};
    rods.selected[static_cast<std::size_t>(rods.row_count)] = 1;
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    const auto tie_chapter = test_support::read_crlf_lines(folder_ / "RQDX3010.PDT");
    EXPECT_EQ(test_support::count_of(tie_chapter, "07  1128"), 1) << "the rod adopted";
    check.add_run("the thickest tie rod", chapters_in(folder_), folder_);
  }
  for (const auto& fault : check.faults()) ADD_FAILURE() << fault;
  std::cout << check.unfinished();
}

// Words of two or more Latin letters with a small letter in `line` (UTF-8),
// but for the units and marks of the values and, after a question's "->", the answer
// words of the answers file (Yes, No, Cancel). Program and file names and
// steel grades are capitals; section names hold their letters against digits.
std::vector<std::string> english_words(const std::string& line) {
  static const std::regex word("[A-Za-z]{2,}");
  // "ctc" stands between a bar and its pitch in the plate's result window.
  static const std::vector<std::string> units = {"kN", "mm", "cm", "ctc"};
  static const std::vector<std::string> answer_words = {"Yes", "No", "Cancel"};
  const std::size_t arrow = line.rfind(" -> ");
  std::vector<std::string> found;
  for (auto match = std::sregex_iterator(line.begin(), line.end(), word); match != std::sregex_iterator(); ++match) {
    const std::string w = match->str();
    if (std::none_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
    // Letters against a digit are part of a designation or a unit: "φ165.2xt9.0", "cm2".
    const auto start = static_cast<std::size_t>(match->position());
    const auto is_digit = [&line](std::size_t at) { return at < line.size() && line[at] >= '0' && line[at] <= '9'; };
    if ((start > 0 && is_digit(start - 1)) || is_digit(start + w.size())) continue;
    if (std::find(units.begin(), units.end(), w) != units.end()) continue;
    const bool answer = arrow != std::string::npos && start == arrow + 4;
    if (answer && std::find(answer_words.begin(), answer_words.end(), w) != answer_words.end()) continue;
    found.push_back(w);
  }
  return found;
}

// A run whose EPRESS asks CANDPICK for the virtual sea bottom and FAILANG for
// the seismic collapse angles of a passive clay layer without cohesion, and
// HIKAE asks FAILANG for the anchor plate's: every line that quaywall-run and
// the programs it runs write, on standard output and standard error, through
// the plate's section check, is in Japanese, and the answers the stand-ins
// took are named in the system's words. The collapse angles are typed with a
// full-width comma and an ideographic comma, as a Japanese user types them;
// a semicolon is refused for what it is.
TEST_F(SampleProjects, EveryLineOfARunThatAsksCandpickAndFailangIsInJapanese) {
  lay_out_programs();
  const fs::path project = folder_ / "NO_COHESION.zd2";
  {
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE_PLATE.zd2"));
    app::SoilLayerRow& clay = session.project.data.soil_layers.passive_layers[1];
    ASSERT_EQ(clay.kind(), formats::kCohesiveSoil) << "the sample's passive clay layer";
    clay.strength[1] = 0.0;
    clay.strength[2] = 0.0;
    // The seismic passive angles by the Okabe form, which has no root there.
    session.project.data.seismic_conditions.okabe_passive_angle = 1;
    ASSERT_TRUE(app::savefile(project, session.project.data, session.project.ties, session.project.wales));
  }
  const fs::path answers = folder_ / "answers.txt";
  ASSERT_TRUE(platform::write_lines(
      answers, {"0", "30;35", platform::cp932_to_utf8("３０，３５"), "0", platform::cp932_to_utf8("30、35"), "yes"},
      platform::LineEnd::Lf));
  const RunOutput output = quaywall_run_output(folder_, project, answers, true);
  std::string all;
  for (const std::string& line : output.lines) all += line + "\n";
  SCOPED_TRACE(all);
  EXPECT_EQ(output.exit_code, 0);

  const std::vector<std::string> asked = {
      platform::cp932_to_utf8("[CANDPICK] 【常時】仮想海底面の候補 3 件 -> 0\n"),
      platform::cp932_to_utf8("[FAILANG] 【地震時】矢板前面の受働側 土層 標高 -12.000 m ～ -18.000 m -> 「30;35」の「;」は"
                              "区切りに使えません。"),
      platform::cp932_to_utf8("[FAILANG] 【地震時】矢板前面の受働側 土層 標高 -12.000 m ～ -18.000 m -> 30 35\n"),
      platform::cp932_to_utf8("[CANDPICK] 【地震時】仮想海底面の候補 3 件 -> 0\n"),
      platform::cp932_to_utf8("[FAILANG] 【地震時】控え工の受働側 土層 深さ 13.500 m ～ 19.500 m -> 30 35\n"),
      platform::cp932_to_utf8("控え版断面計算結果"),
  };
  for (const std::string& question : asked) EXPECT_NE(all.find(question), std::string::npos) << question;
  for (std::string line : output.lines) {
    for (const fs::path& path : {project, folder_}) {
      for (std::size_t at; (at = line.find(path.string())) != std::string::npos;) line.erase(at, path.string().size());
    }
    const std::vector<std::string> english = english_words(line);
    EXPECT_TRUE(english.empty()) << english.front() << " in: " << line;
  }
}

}  // namespace
