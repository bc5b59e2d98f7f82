// The shipped sample projects, one per anchorage type, end to end: Run writes
// their engine input files and the chain runs the nine programs; every chapter
// follows the chapter grammar and HIKAEBAN.DAT reads back for the anchor-plate
// check.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "engines/hikae/plate_loads_file.h"
#include "platform/text.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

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

  void lay_out_programs() {
    for (const auto& step : run::kChain) {
      fs::copy_file(test_support::program_folder() / std::string(step.program), folder_ / std::string(step.program));
    }
    for (const char* program : {"CANDPICK", "FAILANG"}) {
      fs::copy_file(test_support::program_folder() / program, folder_ / program);
    }
  }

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
    hikae::PlateLoads loads;
    ASSERT_TRUE(hikae::read_plate_loads(folder_ / "HIKAEBAN.DAT", loads));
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

}  // namespace
