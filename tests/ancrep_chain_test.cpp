// ANCREP after the engines on the shipped sample's input files: EPRESS, NEIRE
// and HIKAE write the result files as a run does, ANCREP reads HIKAE.SIK and
// every chapter it writes is sound.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/text.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using test_support::ScratchFolder;

class SampleAnchorageReport : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "data")) {
      if (entry.is_regular_file()) fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "tests" / "fixtures" / "sample")) {
      fs::copy_file(entry.path(), folder_.path() / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    for (const char* program : {"EPRESS", "NEIRE", "HIKAE", "ANCREP", "CANDPICK", "FAILANG"}) {
      test_support::lay_out_program(test_support::program_folder(), folder_.path(), program);
    }
    // Unattended: every question takes the answer that stops safely.
    test_support::write_file(folder_.path() / "ANSWERS.TXT", "");
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  // Sets the value of the CAL_HKE.DAT line labelled `label`.
  void set_anchorage_input(const std::string& label, const std::string& value) {
    auto lines = platform::read_lines(folder_.path() / "CAL_HKE.DAT");
    ASSERT_TRUE(lines);
    for (std::string& line : *lines) {
      if (line.size() > label.size() && line.compare(line.size() - label.size(), label.size(), label) == 0) {
        line = value + " " + label;
      }
    }
    ASSERT_TRUE(platform::write_lines(folder_.path() / "CAL_HKE.DAT", *lines, platform::LineEnd::CrLf));
  }

  // Gives the CAL_HKE.DAT line labelled `label` the label `other`.
  void relabel_anchorage_input(const std::string& label, const std::string& other) {
    auto lines = platform::read_lines(folder_.path() / "CAL_HKE.DAT");
    ASSERT_TRUE(lines);
    for (std::string& line : *lines) {
      if (line.size() > label.size() && line.compare(line.size() - label.size(), label.size(), label) == 0) {
        line.replace(line.size() - label.size(), label.size(), other);
      }
    }
    ASSERT_TRUE(platform::write_lines(folder_.path() / "CAL_HKE.DAT", *lines, platform::LineEnd::CrLf));
  }

  bool run(const char* program) {
    return platform::process::run(folder_.path() / program, {}, folder_.path()).succeeded();
  }

  // Runs the engines and ANCREP; the chapters ANCREP wrote, all sound.
  std::vector<std::string> chapters_of_the_run() {
    for (const char* program : {"EPRESS", "NEIRE", "HIKAE", "ANCREP"}) {
      EXPECT_TRUE(run(program)) << program;
    }
    std::vector<std::string> chapters;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      if (entry.path().extension() != ".PDT") continue;
      chapters.push_back(entry.path().filename().string());
      EXPECT_TRUE(test_support::follows_chapter_grammar(entry.path())) << chapters.back();
    }
    return chapters;
  }

  ScratchFolder folder_;
};

bool holds(const std::vector<std::string>& chapters, const char* name) {
  return std::find(chapters.begin(), chapters.end(), name) != chapters.end();
}

TEST_F(SampleAnchorageReport, AnchorSheetPileByChangsMethod) {
  const auto chapters = chapters_of_the_run();
  for (const char* name : {"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3032.PDT", "RQDX3034.PDT", "RQDX3040.PDT",
                           "RQDX3050.PDT", "RQDX3070.PDT", "RQDX3010.PDT", "RQDX3020.PDT"}) {
    EXPECT_TRUE(holds(chapters, name)) << name;
  }
}

TEST_F(SampleAnchorageReport, AnchorPlate) {
  set_anchorage_input("$控え工形式", " 1");
  // The labels the main program writes on the subgrade lines of a plate.
  relabel_anchorage_input("$kh,ks,kc計算SW", "$kh計算SW");
  relabel_anchorage_input("$地盤反力係数･横抵抗定数SW", "$地盤反力係数");
  relabel_anchorage_input("$Ｎ値･Ｎ値増加率", "$Ｎ値");
  relabel_anchorage_input("$(道路橋)矢板壁の場合の換算載荷幅", "$(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
  // A plate 3 m high around the tie level; the sample gives none.
  set_anchorage_input("$控え版天端高", "2.50");
  set_anchorage_input("$控え版下端高", "-0.50");
  const auto chapters = chapters_of_the_run();
  for (const char* name : {"RQDX3030.PDT", "RQDX3040.PDT", "RQDX3050.PDT", "RQDX3070.PDT", "RQDX3010.PDT",
                           "RQDX3020.PDT"}) {
    EXPECT_TRUE(holds(chapters, name)) << name;
  }
  EXPECT_FALSE(holds(chapters, "RQDX3031.PDT"));
}

}  // namespace
