// The shipped sample projects, one per anchorage type, end to end: Run writes
// their engine input files and the chain runs the real EPRESS, NEIRE and HIKAE
// and the trial-result report RQDX1TRL, which reads the three trial-result
// files; HIKAEBAN.DAT reads back for the anchor-plate check.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "engines/hikae/plate_loads_file.h"
#include "platform/text.h"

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
    for (const auto& entry : fs::directory_iterator(fs::path(PMV_SOURCE_DIR) / "data")) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "CMakeLists.txt" && name != "README.md") fs::copy_file(entry.path(), folder_ / name);
    }
    std::ofstream(folder_ / "ANSWERS.TXT");
    ::setenv("PMV_SCRIPT", (folder_ / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    fs::remove_all(folder_);
  }

  // The programs built so far, and stand-ins that end normally for the others.
  void lay_out_programs() {
    for (const auto& step : run::kChain) {
      const fs::path built = fs::path(PMV_PROGRAM_DIR) / std::string(step.program);
      const fs::path path = folder_ / std::string(step.program);
      if (fs::exists(built)) {
        fs::copy_file(built, path);
      } else {
        std::ofstream(path) << "#!/bin/sh\n";
        ::chmod(path.c_str(), 0755);
      }
    }
    for (const char* program : {"CANDPICK", "FAILANG"}) {
      fs::copy_file(fs::path(PMV_PROGRAM_DIR) / program, folder_ / program);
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
  }
}

}  // namespace
