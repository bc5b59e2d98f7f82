/*
 * Drives the exchange with real files and a real child process: a shell script plays the chooser
 * in a throwaway folder, and message boxes are caught by a handler. A test sets the answers first
 * and makes the choice; afterwards COUNT tells how often the script ran, REQUESTn.TXT what it was
 * given, and boxes_ what the user would have seen. The current folder and the box handler belong
 * to the whole process, so these tests cannot share it in parallel threads.
 */
#include "engines/common/candpick_exchange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engines/common/shell.h"
#include "platform/boxes.h"
#include "platform/text.h"
#include "tests/support/exit_code.h"

namespace engine {
namespace {

using formats::CandidateEntry;
using formats::CandidateKind;
using test_support::exit_code_of;

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A program folder with a fake chooser: attempt n copies the request to
// REQUESTn.TXT and answers with line n of ANSWERS.TXT ("KEEP" leaves the
// request unanswered).
class CandpickExchangeTest : public ::testing::Test {
protected:
  // Test name and process id keep parallel test processes apart; remove_all clears what an earlier
  // run with the same id left behind.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_candpick_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    old_ = fs::current_path();
    fs::current_path(folder_);
    // The handler captures this, so TearDown has to take it off before the fixture dies.
    platform::boxes::set_handler([this](const platform::boxes::Box& box) {
      boxes_.push_back(box.text);
      return platform::boxes::Answer::Ok;
    });
  }
  void TearDown() override {
    platform::boxes::set_handler({});
    // Leaves the folder before deleting it, so that the process is not left in a folder that no
    // longer exists.
    fs::current_path(old_);
    fs::remove_all(folder_);
  }

  // The script uses bare file names, so it works only when started with folder_ as its working
  // folder. It copies the request before answering, because the answer overwrites CANDPICK.DAT.
  void install_chooser(const std::vector<std::string>& answers) {
    EXPECT_TRUE(platform::write_lines(folder_ / "ANSWERS.TXT", answers, platform::LineEnd::Lf));
    std::ofstream(folder_ / "CANDPICK")
        << "#!/bin/sh\n"
           "n=$(cat COUNT 2>/dev/null || echo 0); n=$((n+1)); echo $n > COUNT\n"
           "cp CANDPICK.DAT REQUEST$n.TXT\n"
           "answer=$(sed -n \"${n}p\" ANSWERS.TXT)\n"
           "[ \"$answer\" = KEEP ] || printf '%s\\n' \"$answer\" > CANDPICK.DAT\n";
    // The temporary stream is closed by now, so the script is complete on disk; without the
    // execute right it could not be started.
    fs::permissions(folder_ / "CANDPICK", fs::perms::owner_all);
  }

  // Gives 0 when the script never ran, as reading from a missing COUNT leaves count unchanged.
  int runs() const {
    int count = 0;
    std::ifstream(folder_ / "COUNT") >> count;
    return count;
  }

  fs::path folder_, old_;
  std::vector<std::string> boxes_;
};

TEST_F(CandpickExchangeTest, OneCandidateTakesItWithoutFileOrProgram) {
  install_chooser({"1"});
  const double levels[] = {-12.5};
  EXPECT_EQ(choose_candidate_level(0, CandidateKind::VirtualBottom, levels), 0);
  EXPECT_EQ(runs(), 0);
  EXPECT_FALSE(fs::exists(folder_ / formats::kCandidateChoiceFile));
}

TEST_F(CandpickExchangeTest, TwoLevelsAreWrittenAndTheAnswerAdoptsTheSecond) {
  install_chooser({"1"});
  const double levels[] = {-12.5, -14.25};
  EXPECT_EQ(choose_candidate_level(1, CandidateKind::VirtualBottom, levels), 1);
  EXPECT_EQ(runs(), 1);
  // Case number, kind, then one level per line, with three decimals in eight columns: -12.5
  // becomes " -12.500".
  EXPECT_THAT(*platform::read_lines(folder_ / "REQUEST1.TXT"),
              ElementsAre("1", "0", " -12.500", " -14.250"));
  // The file is written with line feeds only and stays in the folder.
  std::ifstream in(folder_ / "REQUEST1.TXT", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, "1\n0\n -12.500\n -14.250\n");
  EXPECT_TRUE(fs::exists(folder_ / formats::kCandidateChoiceFile));
}

TEST_F(CandpickExchangeTest, MaximumMomentCandidatesCarryTheirMoments) {
  install_chooser({"0"});
  const CandidateEntry candidates[] = {{-3.25, 152.5}, {-8.0, -151.125}};
  EXPECT_EQ(choose_candidate(0, CandidateKind::MaximumMoment, candidates), 0);
  // Here the kind is 1 and each line adds the moment after a comma, ten columns wide.
  EXPECT_THAT(*platform::read_lines(folder_ / "REQUEST1.TXT"),
              ElementsAre("0", "1", "  -3.250,   152.500", "  -8.000,  -151.125"));
}

TEST_F(CandpickExchangeTest, AnUnusableAnswerStartsTheChooserAgain) {
  // For two candidates, 2 is just past the last index, KEEP gives no answer, and the third start
  // delivers 1. The retries show no box.
  install_chooser({"2", "KEEP", "1"});
  const double levels[] = {-1.0, -2.0};
  EXPECT_EQ(choose_candidate_level(0, CandidateKind::BalanceLevel, levels), 1);
  EXPECT_EQ(runs(), 3);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(CandpickExchangeTest, AnswersThatStayUnusableEndTheRun) {
  // The fourth answer would be usable, so a start beyond the limit would return 0 instead of
  // ending the run.
  install_chooser({"5", "x", "KEEP", "0"});
  const double levels[] = {-1.0, -2.0};
  EXPECT_EQ(exit_code_of([&] { choose_candidate_level(0, CandidateKind::VirtualBottom, levels); }),
            1);
  EXPECT_EQ(runs(), kMaxCandpickAttempts);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_THAT(boxes_[0], HasSubstr("CANDPICK"));
}

// The user's Cancel ends the run at once, with a notice that says the user
// stopped it; the chooser is not started again.
TEST_F(CandpickExchangeTest, TheUsersCancelEndsTheRunAtOnce) {
  // Were the chooser started again after the cancel, it would answer 0 and the choice would
  // succeed.
  install_chooser({"-1", "0"});
  const double levels[] = {-1.0, -2.0};
  EXPECT_EQ(exit_code_of([&] { choose_candidate_level(0, CandidateKind::VirtualBottom, levels); }), 1);
  EXPECT_EQ(runs(), 1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_THAT(boxes_[0], HasSubstr("ユーザーの指示により計算を中止します"));
  EXPECT_THAT(boxes_[0], ::testing::Not(HasSubstr("ERROR")));
}

// No script is installed, and the fallback also searches the folder of the test executable, so no
// CANDPICK may lie there.
TEST_F(CandpickExchangeTest, AMissingChooserEndsTheRun) {
  const double levels[] = {-1.0, -2.0};
  EXPECT_EQ(exit_code_of([&] { choose_candidate_level(0, CandidateKind::VirtualBottom, levels); }),
            1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "(ERROR)-候補選択プログラム(CANDPICK)が起動できません.");
}

TEST_F(CandpickExchangeTest, ARequestThatCannotBeWrittenEndsTheRun) {
  install_chooser({"1"});
  // A folder under the file's name blocks writing even for root, which missing write rights would
  // not.
  fs::create_directory(folder_ / formats::kCandidateChoiceFile);
  const double levels[] = {-1.0, -2.0};
  EXPECT_EQ(exit_code_of([&] { choose_candidate_level(0, CandidateKind::VirtualBottom, levels); }), 1);
  // Zero starts show that the request is written before the chooser is launched.
  EXPECT_EQ(runs(), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "(ERROR)-候補選択用ファイル(candpick.dat)が作成できません.");
}

}  // namespace
}  // namespace engine
