#include "app/run/chain.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <fstream>

#include "formats/cal_stop_inf.h"
#include "platform/dialog_program.h"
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

// While a program runs, the run's mark names its step; a completed run
// leaves no mark, not even one of an earlier run that stopped.
TEST_F(StubChain, RunsTheNineProgramsInOrder) {
  ASSERT_TRUE(formats::write_unfinished_run(folder_, {5, 9, "earlier"}));
  stub("NEIRE", "cat CAL_STOP.INF >> MARK.LOG");
  int pumps = 0;
  const auto result = run::run_chain(folder_, [&] { ++pumps; });
  EXPECT_TRUE(result.completed());
  EXPECT_EQ(started(), (std::vector<std::string>{"VERILIST", "RQDX1SEK", "EPRESS", "PRESREP", "NEIRE", "EMBREP",
                                                 "HIKAE", "ANCREP", "RQDX1TRL"}));
  EXPECT_GE(pumps, 9);
  EXPECT_EQ(platform::read_lines(folder_ / "MARK.LOG"), (std::vector<std::string>{"5", "9", "根入れ長の計算 (NEIRE)"}));
  EXPECT_EQ(formats::read_unfinished_run(folder_), std::nullopt);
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
    const auto mark = formats::read_unfinished_run(folder_);
    ASSERT_TRUE(mark) << c.program << ": the chapters written so far are marked as of a stopped run";
    EXPECT_EQ(mark->step, static_cast<int>(c.ran)) << c.program;
    EXPECT_EQ(mark->steps, 9);
    EXPECT_EQ(mark->step_name, run::step_name(run::kChain[c.ran - 1]));
  }
}

// A run whose mark cannot be kept starts no program: its chapters could later
// be shown as a whole report.
TEST_F(StubChain, AMarkThatCannotBeWrittenStopsTheChainBeforeItStarts) {
  fs::create_directories(folder_ / "CAL_STOP.INF" / "inside");
  const auto result = run::run_chain(folder_, {});
  EXPECT_EQ(result.failure, run::ChainFailure::MarkNotKept);
  EXPECT_TRUE(started().empty());
  EXPECT_NE(run::describe_failure(result).find("CAL_STOP.INF"), std::string::npos);
}

TEST_F(StubChain, AMissingProgramStopsTheChainAndIsNamed) {
  fs::remove(folder_ / "NEIRE");
  const auto result = run::run_chain(folder_, {});
  EXPECT_EQ(result.failure, run::ChainFailure::Missing);
  EXPECT_EQ(started().size(), 4U);
  EXPECT_NE(run::describe_failure(result).find("根入れ長の計算 (NEIRE)"), std::string::npos);
}

TEST_F(StubChain, EachStepIsToldAsItStartsWithItsName) {
  stub("EMBREP", "exit 1");
  std::vector<std::size_t> steps;
  run::run_chain(folder_, {}, [&](std::size_t step) { steps.push_back(step); });
  EXPECT_EQ(steps, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(run::progress_text(4), "計算実行中 (5/9)：根入れ長の計算 (NEIRE)");
  EXPECT_EQ(run::progress_text(6), "計算実行中 (7/9)：タイ材、控え工の検討 (HIKAE)");
}

// A program that ends because its question could not be shown has shown
// nothing: the box says so and gives the question instead of pointing to
// earlier boxes; a question left by an earlier run is not told.
TEST_F(StubChain, AQuestionThatCouldNotBeShownIsToldWithTheStop) {
  const std::string file = platform::dialogs::kUnshownQuestionFile;
  std::ofstream(folder_ / file) << "old question\r\n";
  stub("HIKAE", "printf 'first line\\r\\nsecond line\\r\\n' > " + file + "\nexit 1");
  const auto result = run::run_chain(folder_, {});
  EXPECT_EQ(result.unshown_question, "first line\nsecond line");
  EXPECT_FALSE(fs::exists(folder_ / file)) << "the question is taken out of the folder";
  const std::string text = run::describe_failure(result);
  EXPECT_EQ(text.find("先に表示されたメッセージ"), std::string::npos);
  EXPECT_NE(text.find("質問を画面に表示できなかったため中止しました"), std::string::npos);
  EXPECT_NE(text.find("\nfirst line\nsecond line"), std::string::npos);

  SetUp();
  std::ofstream(folder_ / file) << "old question\r\n";
  stub("NEIRE", "exit 1");
  EXPECT_EQ(run::run_chain(folder_, {}).unshown_question, "");
}

// The window's box names the step that stopped, says the run's results are
// not valid and, after a program's own boxes (exit code 1), points to them.
TEST(ChainFailureText, NamesTheStepAndSaysWhy) {
  struct Case {
    run::ChainFailure failure;
    int step;
    int code;
    const char* first_line;
    bool points_to_earlier_boxes;
  };
  const Case cases[] = {
      {run::ChainFailure::ExitCode, 4, 1, "根入れ長の計算 (NEIRE) で計算を中止しました。", true},
      {run::ChainFailure::ExitCode, 2, 1, "土圧強度計算 (EPRESS) で計算を中止しました。", true},
      {run::ChainFailure::ExitCode, 6, 3, "タイ材、控え工の検討 (HIKAE) が異常終了しました (終了コード 3)。計算を中止します。",
       false},
      {run::ChainFailure::Signal, 7, 9, "報告書作成 (ANCREP) が異常終了しました (シグナル 9)。計算を中止します。", false},
      {run::ChainFailure::Missing, 0, 0, "帳票作成 (VERILIST) のプログラムが見つかりません。計算を中止します。", false},
  };
  for (const auto& c : cases) {
    run::ChainResult result;
    result.failure = c.failure;
    result.failed_step = c.step;
    result.failed_program = std::string(run::kChain[static_cast<std::size_t>(c.step)].program);
    result.exit_code = c.code;
    result.signal = c.code;
    const std::string text = run::describe_failure(result);
    SCOPED_TRACE(platform::cp932_to_utf8(text));
    EXPECT_EQ(text.substr(0, text.find('\n')), c.first_line);
    EXPECT_NE(text.find("\nここまでの計算結果は有効ではありません。"), std::string::npos);
    EXPECT_EQ(text.find("先に表示されたメッセージ") != std::string::npos, c.points_to_earlier_boxes);
  }
  EXPECT_EQ(run::describe_failure(run::ChainResult{}), "");
}
