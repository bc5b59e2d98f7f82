#include "app/run/chain.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

// A temporary program folder of stub programs: each logs its start to
// START.LOG and ends as its script says.
class StubChain : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_chain_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const auto& step : run::kChain) stub(step.program, "exit 0");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void stub(std::string_view name, const std::string& ending) {
    const auto path = folder_ / std::string(name);
    std::ofstream(path) << "#!/bin/sh\necho " << name << " >> START.LOG\n" << ending << "\n";
    ::chmod(path.c_str(), 0755);
  }
  std::vector<std::string> started() const {
    return platform::read_lines(folder_ / "START.LOG").value_or(std::vector<std::string>{});
  }
  fs::path folder_;
};

}  // namespace

TEST_F(StubChain, RunsTheNineProgramsInOrder) {
  int pumps = 0;
  const auto result = run::run_chain(folder_, [&] { ++pumps; });
  EXPECT_TRUE(result.completed());
  EXPECT_EQ(started(), (std::vector<std::string>{"VERILIST", "RQDX1SEK", "EPRESS", "PRESREP", "NEIRE", "EMBREP",
                                                 "HIKAE", "ANCREP", "RQDX1TRL"}));
  EXPECT_GE(pumps, 9);
}

TEST_F(StubChain, StopsAtTheFirstFailureAndSaysWhetherToShowThePageAgain) {
  struct Case { const char* program; const char* ending; run::ChainFailure failure; std::size_t ran; bool reshow; };
  const Case cases[] = {
      {"EPRESS", "exit 1", run::ChainFailure::ExitCode, 3, true},
      {"HIKAE", "exit 1", run::ChainFailure::ExitCode, 7, true},
      {"PRESREP", "exit 1", run::ChainFailure::ExitCode, 4, false},
      {"NEIRE", "exit 3", run::ChainFailure::ExitCode, 5, false},
      {"EMBREP", "kill -9 $$", run::ChainFailure::Signal, 6, false},
  };
  for (const auto& c : cases) {
    SetUp();
    stub(c.program, c.ending);
    const auto result = run::run_chain(folder_, {});
    EXPECT_EQ(result.failure, c.failure) << c.program;
    EXPECT_EQ(result.failed_program, c.program);
    EXPECT_EQ(started().size(), c.ran) << c.program;
    EXPECT_EQ(started().back(), c.program);
    EXPECT_EQ(result.reshow_page(), c.reshow) << c.program;
  }
}

TEST_F(StubChain, AMissingProgramStopsTheChainAndIsNamed) {
  fs::remove(folder_ / "NEIRE");
  const auto result = run::run_chain(folder_, {});
  EXPECT_EQ(result.failure, run::ChainFailure::Missing);
  EXPECT_EQ(started().size(), 4U);
  EXPECT_NE(run::describe_failure(result).find("NEIRE"), std::string::npos);
}

TEST(ChainFailureText, ExitCodeOneIsLeftToTheProgramsOwnBox) {
  run::ChainResult result;
  result.failure = run::ChainFailure::ExitCode;
  result.failed_program = "EPRESS";
  result.exit_code = 1;
  EXPECT_EQ(run::describe_failure(result), "");
  result.exit_code = 2;
  EXPECT_NE(run::describe_failure(result), "");
}
