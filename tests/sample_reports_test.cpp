// The reports of the shipped samples as the viewer lays them out and writes
// them: no heading ends a page, every drawing of a figure stays inside its
// frame, and the PDF's text holds every chapter title as its chapter writes it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "outside/viewer_layout.h"
#include "platform/text.h"
#include "project/project_data.h"
#include "tests/support/figure_text_boxes.h"
#include "tests/support/files.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

const char* const kSamples[] = {"SAMPLE_CHANG.zd2", "SAMPLE_PHRI.zd2", "SAMPLE_PLATE.zd2", "SAMPLE_GROUP.zd2",
                                "SAMPLE.zd2"};

class SampleReports : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_sample_reports_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    test_support::copy_shipped_data(folder_);
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "data" / "templates")) {
      fs::copy_file(entry.path(), folder_ / entry.path().filename());
    }
    test_support::copy_chain_programs(test_support::program_folder(), folder_);
    test_support::lay_out_program(test_support::program_folder(), folder_, "VIEWQVE2");
    std::ofstream(folder_ / "ANSWERS.TXT");
    ::setenv("PMV_SCRIPT", (folder_ / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    fs::remove_all(folder_);
  }

  void run(const char* sample, commands::RunOutcome::Stage stage = commands::RunOutcome::Stage::Completed,
           const std::function<void(app::ProjectData&)>& change = {}) {
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / sample));
    if (change) change(session.project.data);
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, stage) << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
  }

  // The sample changed by `change` run to its end, yes to go on past the
  // engines' questions and the first candidate of the virtual bottom.
  void run_going_on(const char* sample, const std::function<void(app::ProjectData&)>& change) {
    std::string answers;
    for (int i = 0; i < 20; ++i) answers += "yes\n";
    test_support::write_file(folder_ / "ANSWERS.TXT", answers + "0\n");
    run(sample, commands::RunOutcome::Stage::Completed, change);
  }

  std::string shell_output(const std::string& command) {
    const fs::path out = folder_ / "shell.out";
    EXPECT_EQ(std::system(("cd '" + folder_.string() + "' && " + command + " > '" + out.string() + "'").c_str()), 0)
        << command;
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The figures of the sample run before, so that those left are the next
  // run's own.
  void remove_figures() {
    std::vector<fs::path> figures;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().extension() == ".PZK") figures.push_back(entry.path());
    }
    for (const auto& figure : figures) fs::remove(figure);
  }

  fs::path folder_;
};

std::string shown_text(const viewer::Item& item) {
  std::string text;
  for (const auto& run : item.runs) text += run.text;
  return platform::cp932_to_utf8(text);
}

// A page whose last chapter goes on on the next page ends with something
// other than a heading.
void expect_no_heading_ends_a_page(const viewer::Report& report) {
  for (std::size_t p = 0; p + 1 < report.pages.size(); ++p) {
    const auto& page = report.pages[p];
    if (report.pages[p + 1].chapter != page.last_chapter) continue;
    for (auto placed = page.items.rbegin(); placed != page.items.rend(); ++placed) {
      if (placed->item.blank()) continue;
      EXPECT_FALSE(placed->item.opens) << "page " << p + 1 << " ends with " << shown_text(placed->item);
      break;
    }
  }
}

// Every line, arrow and triangle of a figure lies inside its frame, the box
// that the figure draws first. The corroded-section charts frame their chart
// alone: their scales stand left of it. No text covers another or is cut by
// a frame.
void expect_drawings_inside_the_frame(const fs::path& path) {
  const auto figure = viewer::read_figure(path);
  ASSERT_TRUE(figure) << path;
  const viewer::BoxRecord* frame = nullptr;
  for (const auto& record : figure->records) {
    if ((frame = std::get_if<viewer::BoxRecord>(&record))) break;
  }
  EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(path));
  if (!frame) return;
  const int left = std::min(frame->corner1.x, frame->corner2.x), right = std::max(frame->corner1.x, frame->corner2.x);
  const int top = std::min(frame->corner1.y, frame->corner2.y), bottom = std::max(frame->corner1.y, frame->corner2.y);
  const std::string name = path.filename().string();
  const bool chart = name == "FYAITA.PZK" || name == "FHKE.PZK";
  constexpr int kPercentScaleLeft = 200;
  const auto expect_inside = [&](const viewer::Point& p) {
    EXPECT_TRUE(p.x >= (chart ? kPercentScaleLeft : left) && p.x <= right && p.y >= top && p.y <= bottom)
        << name << ": (" << p.x << ", " << p.y << ") outside " << left << " " << top << " " << right << " " << bottom;
  };
  for (const auto& record : figure->records) {
    if (const auto* line = std::get_if<viewer::LineRecord>(&record)) {
      expect_inside(line->from);
      expect_inside(line->to);
    } else if (const auto* arrow = std::get_if<viewer::ArrowRecord>(&record)) {
      expect_inside(arrow->from);
      expect_inside(arrow->to);
    } else if (const auto* triangle = std::get_if<viewer::TriangleRecord>(&record)) {
      for (const auto& corner : triangle->corners) expect_inside(corner);
    }
  }
}

// Every line the viewer shows, one to a line.
std::string shown_lines(const viewer::Report& report) {
  std::string text;
  for (const auto& page : report.pages) {
    for (const auto& placed : page.items) text += shown_text(placed.item) + "\n";
  }
  return text;
}

// Heads and names that say what the value under them is: a sample's report
// shows each of `shown` and none of `not_shown`.
struct NamedValues {
  const char* sample;
  std::vector<std::string> shown;
  std::vector<std::string> not_shown;
};

const NamedValues kNamedValues[] = {
    // The coupled piles' trial table carries A' and N, the axial force of one
    // pile, the summary the two displacements and the named bearing values;
    // the chapter's axial forces are those of one pile too.
    {"SAMPLE_GROUP.zd2",
     {"A'(cm", "N(kN/本)", "押込み杭の軸方向力(kN/本)"},
     {"M(kN・m)", "値 ≦ 許容値", "N(kN)", "軸方向力(kN)"}},
    // No term with two signs.
    {"SAMPLE_PHRI.zd2", {}, {"－ -", "＋ -"}},
    // Chang's method per metre of wall: T is the tie reaction per metre and
    // Mmax a moment per metre; the wale takes the horizontal component of the
    // tension of one tie.
    {"SAMPLE_CHANG.zd2",
     {"壁体1mあたりのタイ材取付点反力 Ｒ (kN/m)", "kN･m/m", "張力の水平成分(kN/本)"},
     {"タイ材張力 (kN)", "1本に作用する張力(kN)"}},
    // The plate's resultant sums two triangles per layer.
    {"SAMPLE_PLATE.zd2", {"2つの三角形に分けて"}, {"長方形と三角形に分けて"}},
    // The tie rod's tension is that of one rod, as its legend says, in its
    // chapter and in the trial table.
    {"SAMPLE.zd2", {"kN/本 σ", "(kN/本)     (N/mm", "(kN/本)   (N/mm"}, {"kN σ", "(kN)     (N/mm", "(kN)   (N/mm"}},
};

void expect_named_values(const char* sample, const viewer::Report& report) {
  const std::string text = shown_lines(report);
  for (const NamedValues& named : kNamedValues) {
    if (std::string_view(named.sample) != sample) continue;
    for (const auto& wanted : named.shown) EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
    for (const auto& unwanted : named.not_shown) EXPECT_EQ(text.find(unwanted), std::string::npos) << unwanted;
  }
}

// A tension, an axial force, a pile's bearing capacity, its weight and the
// negative skin friction on it are those of one tie or one pile: no template
// or figure gives them in bare kN, whichever run prints them.
TEST(ReportTemplates, TieAndPileForcesAreNamedPerPiece) {
  const char* const kBareForces[] = {"張力(kN)",   "軸方向力(kN)", "軸力(kN)", "分担(kN)",
                                     "支持力(kN)", "自重 (kN)",    "自重(kN)", "摩擦力(kN)"};
  const fs::path data = test_support::source_folder() / "data";
  const auto expect_per_piece = [&](const fs::path& path, const std::string& text) {
    for (const char* bare : kBareForces)
      EXPECT_EQ(text.find(bare), std::string::npos) << path.filename() << ": " << bare;
  };
  for (const auto& entry : fs::directory_iterator(data / "templates")) {
    std::ifstream in(entry.path(), std::ios::binary);
    expect_per_piece(entry.path(), platform::cp932_to_utf8(std::string(std::istreambuf_iterator<char>(in), {})));
  }
  for (const auto& entry : fs::directory_iterator(data / "figures" / "sources")) {
    std::ifstream in(entry.path(), std::ios::binary);
    expect_per_piece(entry.path(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
}

TEST_F(SampleReports, NoHeadingEndsAPageAndEveryFigureKeepsInsideItsFrame) {
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    remove_figures();
    run(sample);
    const viewer::Report report = viewer::lay_out_folder(folder_);
    expect_no_heading_ends_a_page(report);
    expect_named_values(sample, report);
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().extension() != ".PZK") continue;
      expect_drawings_inside_the_frame(entry.path());
      EXPECT_TRUE(test_support::no_line_runs_through_a_glyph(entry.path())) << entry.path().filename();
    }
  }
}

// pdftotext gives each chapter's title as the chapter writes it (runs of
// blanks count as one: the PDF places words, not blanks).
TEST_F(SampleReports, ThePdfTextHoldsEveryChapterTitle) {
  run("SAMPLE.zd2");
  // Started outside a desktop session, as the main job starts it, the viewer
  // says nothing about its environment.
  const std::string said = shell_output("env -u XDG_RUNTIME_DIR TMPDIR='" + folder_.string() +
                                        "' ./VIEWQVE2 /PDTOPEN /PDF report.pdf 2>&1");
  EXPECT_EQ(said.find("QStandardPaths"), std::string::npos) << said;
  const auto squeeze = [](const std::string& text) {
    std::string squeezed;
    for (char c : text) {
      if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
    }
    return squeezed;
  };
  const std::string text = squeeze(shell_output("pdftotext -layout report.pdf -"));
  int titles = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.path().extension() != ".PDT") continue;
    const auto lines = platform::read_lines(entry.path());
    ASSERT_TRUE(lines && !lines->empty()) << entry.path();
    const std::string title = squeeze(platform::cp932_to_utf8(lines->front()));
    EXPECT_NE(text.find(title), std::string::npos) << title;
    ++titles;
  }
  EXPECT_GT(titles, 0);
  for (const char* wanted : {"土圧及び残留水圧", "入力データチェックリスト", "根入れの計算"}) {
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
  }
  EXPECT_EQ(text.find("中止"), std::string::npos) << "a completed run's report says nothing of a stop";
}

app::SoilLayerRow sand_layer(double top, double phi) { return {top, {18.0, 20.0, 0.0}, 0, {phi, 0.0, 0.0, 0.0}}; }
app::SoilLayerRow clay_layer(double top, double c0, double k) { return {top, {16.0, 16.0, 0.0}, 1, {0.0, c0, k, 0.0}}; }

// A river wall from +2.5 m anchored by a plate from +2.0 m down to -2.0 m,
// checked by limit states with the 1996 crack rule, for a seismic coefficient
// of 0.12: the tie leaves the wall at +1.5 m and falls to the plate's +0.8 m.
// Behind the wall sand down to +2.0 m, clay (c 17.5 kN/m2 there, rising 1.5 a
// metre) down to -9.0 m and sand below; the river bed at -5.5 m with clay of
// c 55 down to -9.0 m in front. The plate's passive side takes the surcharge.
void river_plate_with_a_falling_tie(app::ProjectData& p) {
  p.cal_mode = 1;
  p.basic_conditions.design_standard = 0;
  p.seismic_conditions.seismic_kh_method = 0;
  p.corrosion.corroded_section_method = 1;
  p.seismic_conditions.design_kh = 0.12;
  app::BasicConditions& b = p.basic_conditions;
  b.clay_collapse_angle_normal = {45.0, 46.0, 0.0};
  b.clay_collapse_angle_seismic = {45.0, 47.0, 0.0};
  b.superstructure_top_level = 2.5;
  b.sheet_pile_top_level = 2.0;
  b.tie_level = 1.5;
  b.design_seabed_level = {-5.5, -5.5, 0.0};
  b.cohesion_reference_level = 2.0;
  app::AnchorPlate& plate = p.anchor_plate;
  plate.plate_top_level = 2.0;
  plate.plate_bottom_level = -2.0;
  plate.plate_tie_level = 0.8;
  plate.plate_check_method = 1;
  plate.crack_check_code = 0;
  plate.plate_surcharge_pressure[1] = 1;
  app::SoilLayers& soil = p.soil_layers;
  soil.active_layers = {};
  soil.passive_layers = {};
  soil.active_layers[0] = sand_layer(2.5, 30.0);
  soil.active_layers[1] = clay_layer(2.0, 17.5, 1.5);
  soil.active_layers[2] = sand_layer(-9.0, 36.0);
  soil.passive_layers[0] = clay_layer(-5.5, 55.0, 1.5);
  soil.passive_layers[1] = sand_layer(-9.0, 36.0);
  app::recount_soil_layers(soil);
}

// The tie ran through the lower part of the plate's passive angle label and
// along the underline of an active one: no line of either collapse-angle
// figure runs through a text's glyphs as the viewer draws them.
TEST_F(SampleReports, ARiverPlatesTieFallingToThePlateRunsThroughNoAngleLabel) {
  run_going_on("SAMPLE_PLATE.zd2", river_plate_with_a_falling_tie);
  if (HasFatalFailure()) return;
  for (const char* figure : {"TAI_ZIT0.PZK", "TAI_ZIT1.PZK"}) {
    EXPECT_TRUE(test_support::no_line_runs_through_a_glyph(folder_ / figure)) << figure;
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(folder_ / figure)) << figure;
  }
}

// The sample quay deepened to a sea bed at -16.0 m, clay (c 40 kN/m2 rising
// 2 a metre) in front down to -18.0 m: in the seismic case the anchor
// sheet pile's passive angle label makes way for the labels around it and
// stands a little above a layer's line.
void deep_wall(app::ProjectData& p) {
  p.basic_conditions.design_seabed_level = {-16.0, -16.0, 0.0};
  app::SoilLayers& soil = p.soil_layers;
  soil.passive_layers = {};
  soil.passive_layers[0] = {-16.0, {16.0, 16.0, 0.0}, 1, {0.0, 40.0, 2.0, 0.0}};
  soil.passive_layers[1] = {-18.0, {19.0, 20.0, 0.0}, 0, {35.0, 0.0, 0.0, 0.0}};
  app::recount_soil_layers(soil);
}

// The layer's line ran through the feet of "ζp=19.7°", below its base line:
// no line of any figure of the deep wall's run runs through a text's glyphs
// as the viewer draws them.
TEST_F(SampleReports, ADeepWallsFiguresRunNoLineThroughTheGlyphs) {
  // No anchor sheet pile of the lists holds the deep wall's tie: the run
  // goes on past the question.
  run_going_on("SAMPLE.zd2", deep_wall);
  if (HasFatalFailure()) return;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.path().extension() != ".PZK") continue;
    EXPECT_TRUE(test_support::no_line_runs_through_a_glyph(entry.path())) << entry.path().filename();
    EXPECT_TRUE(test_support::texts_stand_apart_inside_their_frames(entry.path())) << entry.path().filename();
  }
}

// A run that stops at the earth pressures leaves the check list and the
// design conditions: every page of their report says where the run stopped.
TEST_F(SampleReports, EveryPageOfAStoppedRunsReportSaysWhereItStopped) {
  const fs::path epress = folder_ / "EPRESS";
  fs::remove(epress);
  std::ofstream(epress) << "#!/bin/sh\nexit 1\n";
  fs::permissions(epress, fs::perms::owner_all);
  run("SAMPLE.zd2", commands::RunOutcome::Stage::ChainStopped);
  // The step's caption is left out: in this test's text the captions the
  // chain names its steps by are not the programs' code page.
  const std::string stopped_at = "※ 計算は (3/9) ";
  const std::string why = " (EPRESS) で中止しました。結果は有効ではありません。";
  const auto says_where = [&](const std::string& text) {
    const auto at = text.find(stopped_at);
    return at != std::string::npos && text.find(why, at) != std::string::npos;
  };
  const std::string said = shell_output("./VIEWQVE2 /PDTOPEN /PDF report.pdf");
  EXPECT_TRUE(says_where(said)) << said;
  const std::string text = shell_output("pdftotext report.pdf -");
  int pages = 0;
  for (std::size_t begin = 0, end; (end = text.find('\f', begin)) != std::string::npos; begin = end + 1) {
    ++pages;
    EXPECT_TRUE(says_where(text.substr(begin, end - begin))) << "page " << pages;
  }
  EXPECT_GT(pages, 1);
  EXPECT_NE(text.find("入力データチェックリスト"), std::string::npos);
}

}  // namespace
