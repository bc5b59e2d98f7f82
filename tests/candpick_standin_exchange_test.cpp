// The engines' choice among candidates answered by the built CANDPICK of the
// program folder: unattended, scripted and on a desktop.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engines/common/candpick_exchange.h"
#include "engines/common/shell.h"
#include "outside/fake_desktop.h"
#include "platform/boxes.h"
#include "platform/script.h"
#include "platform/text.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A program folder holding the built CANDPICK, as the engines find it.
class CandpickStandinTest : public ::testing::Test {
protected:
  // The test name and process id keep tests that run at the same time out of each other's folders.
  // The engine code runs inside the test process, so the current directory itself is moved to the
  // folder that holds CANDPICK and its exchange file.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_candpick_standin_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    // A leftover folder of the same name would still hold the link, and create_symlink throws when
    // its target name exists.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::create_symlink(test_support::program_folder() / "CANDPICK", folder_ / "CANDPICK");
    old_ = fs::current_path();
    fs::current_path(folder_);
    outside::testing::FakeDesktop::leave_desktop();
    platform::boxes::set_handler([](const platform::boxes::Box&) { return platform::boxes::Answer::Ok; });
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    platform::boxes::set_handler({});
    // The directory is left before it is deleted; otherwise the process would stand in a folder
    // that no longer exists and the next SetUp could not read its current path.
    fs::current_path(old_);
    fs::remove_all(folder_);
  }

  // Writes one answer per line. CANDPICK runs as a program of its own and gets the script's path
  // through the inherited environment.
  void script(const std::vector<std::string>& answers) {
    EXPECT_TRUE(platform::write_lines(folder_ / "SCRIPT.TXT", answers, platform::LineEnd::Lf));
    ::setenv("PMV_SCRIPT", (folder_ / "SCRIPT.TXT").c_str(), 1);
  }

  fs::path folder_, old_;
};

TEST_F(CandpickStandinTest, UnattendedItAnswersTheFirstCandidate) {
  const double levels[] = {-12.5, -14.25, -15.0};
  EXPECT_EQ(engine::choose_candidate_level(0, formats::CandidateKind::VirtualBottom, levels), 0);
  // The answer replaces the request: the file holds the bare index, counted from 0, and no longer
  // the levels.
  EXPECT_THAT(*platform::read_lines(folder_ / "CANDPICK.DAT"), ElementsAre("0"));
}

TEST_F(CandpickStandinTest, TheScriptedAnswerIsTheChoice) {
  script({"2"});
  const formats::CandidateEntry candidates[] = {{-1.0, 10.0}, {-2.0, 20.0}, {-3.0, 30.0}};
  // Index 2 is the third entry, {-3.0, 30.0}.
  EXPECT_EQ(engine::choose_candidate(1, formats::CandidateKind::MaximumMoment, candidates), 2);
}

TEST_F(CandpickStandinTest, AScriptedAnswerOutsideTheCandidatesIsAskedAgain) {
  // Two levels allow only 0 and 1, so 7 is refused and the next line, 1, is taken.
  script({"7", "1"});
  const double levels[] = {-1.0, -2.0};
  EXPECT_EQ(engine::choose_candidate_level(0, formats::CandidateKind::BalanceLevel, levels), 1);
  // Nothing is left in the script, which shows that both lines were used up.
  EXPECT_FALSE(platform::script::next_answer().has_value());
}

TEST_F(CandpickStandinTest, OnADesktopTheUserPicksFromTheListOfCandidates) {
  // The fake dialog takes its output path as first argument, saves the remaining arguments one per
  // line for the checks below, and answers 1.
  const outside::testing::FakeDesktop desktop(
      folder_, "out=$1; shift; printf '%s\\n' \"$@\" > " + (folder_ / "DIALOG.ARGS").string() + "; echo 1 > \"$out\"");
  const double levels[] = {-12.5, -14.25};
  // Answer 1 is an index from 0, so it means -14.25, the entry the list shows as number 2.
  EXPECT_EQ(engine::choose_candidate_level(1, formats::CandidateKind::VirtualBottom, levels), 1);
  const auto arguments = platform::read_lines(folder_ / "DIALOG.ARGS");
  ASSERT_TRUE(arguments);
  // Guards front() and end() - 2 below against a short list.
  ASSERT_GE(arguments->size(), 4U);
  EXPECT_EQ(arguments->front(), "list");
  EXPECT_THAT(std::vector<std::string>(arguments->end() - 2, arguments->end()),
              ElementsAre("1\t-12.500", "2\t-14.250"));
}

// Cancel on the desktop, or "cancel" in a script, ends the run at once with
// one notice that the user stopped it; the list is not shown again.
TEST_F(CandpickStandinTest, TheUsersCancelEndsTheRunAtOnce) {
  const double levels[] = {-12.5, -14.25};
  for (const bool on_desktop : {true, false}) {
    // Lives for one pass only, so the scripted pass runs without the fake desktop of the first.
    std::optional<outside::testing::FakeDesktop> desktop;
    if (on_desktop) {
      // Each showing appends a line to SHOWN, so its line count tells how often the list appeared.
      // The emptied output file stands for Cancel.
      desktop.emplace(folder_, "echo shown >> " + (folder_ / "SHOWN").string() + "; : > \"$1\"");
    } else {
      // The 1 is bait: if the question were asked again it would be accepted, and the checks for
      // exit code 1 and -1 would fail.
      script({"cancel", "1"});
    }
    std::vector<std::string> boxes;
    // The handler refers to this pass's own vector, so it is set anew in each pass.
    platform::boxes::set_handler([&](const platform::boxes::Box& box) {
      boxes.push_back(box.text);
      return platform::boxes::Answer::Ok;
    });
    EXPECT_EQ(engine::run_program(
                  "t", [&] { engine::choose_candidate_level(0, formats::CandidateKind::VirtualBottom, levels); }),
              1);
    // -1 marks a cancel, since 0 is already the first candidate.
    EXPECT_THAT(*platform::read_lines(folder_ / "CANDPICK.DAT"), ElementsAre("-1"));
    ASSERT_EQ(boxes.size(), 1U) << on_desktop;
    EXPECT_THAT(boxes[0], ::testing::HasSubstr("ユーザーの指示により計算を中止します"));
    if (on_desktop) {
      EXPECT_EQ(platform::read_lines(folder_ / "SHOWN")->size(), 1U);
    }
  }
}

// A user sees the display but the list cannot be shown there (no PMVDLG):
// no candidate is taken for the user; CANDPICK leaves the file unanswered and
// the run ends.
TEST_F(CandpickStandinTest, AListThatCannotReachTheUserAtTheDisplayChoosesNothing) {
  const outside::testing::FakeDesktop desktop(folder_, "exit 0");
  // Removed only after the fake desktop is set up, which leaves a display with no program to show
  // the list.
  fs::remove(folder_ / platform::dialogs::kDialogProgram);
  const double levels[] = {-12.5, -14.25};
  EXPECT_EQ(engine::run_program(
                "t", [&] { engine::choose_candidate_level(0, formats::CandidateKind::VirtualBottom, levels); }),
            1);
  // The request stands as the engine wrote it: two header lines, then each level with three
  // decimals in eight columns.
  EXPECT_THAT(*platform::read_lines(folder_ / "CANDPICK.DAT"), ElementsAre("0", "0", " -12.500", " -14.250"));
}

}  // namespace
