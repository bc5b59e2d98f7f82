/*
 * Tests the shell's exit codes, boxes and table limit, first in-process and then through a real
 * child process. The fixture replaces the message boxes with a handler that records each box and
 * gives a preset answer, so a test can check both the code returned and what was shown.
 */
#include "engines/common/shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/boxes.h"
#include "platform/process.h"
#include "tests/support/test_paths.h"

using namespace engine;
using platform::boxes::Answer;

namespace {

class Shell : public ::testing::Test {
protected:
  void answer(Answer a) {
    // The handler captures this, so TearDown() must remove it before the fixture is destroyed.
    platform::boxes::set_handler([this, a](const platform::boxes::Box& box) {
      boxes_.push_back(box);
      return a;
    });
  }
  void TearDown() override { platform::boxes::set_handler({}); }
  std::vector<platform::boxes::Box> boxes_;
};

}  // namespace

TEST_F(Shell, ExitCodesFollowTheFailureConvention) {
  answer(Answer::No);
  EXPECT_EQ(run_program("p", [] {}), 0);
  EXPECT_EQ(run_program("p", [] { platform::fatal_error("(ERROR)-x"); }), 1);
  EXPECT_EQ(run_program("p", [] { ask_or_end("go on?"); }), 1);
  answer(Answer::Yes);
  EXPECT_EQ(run_program("p", [] { ask_or_end("go on?"); }), 0);
  // By now the list holds the fatal box and two questions; the last is the question answered Yes.
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_.back().caption, "waring");
}

TEST_F(Shell, ZeroClearAllowsTablesUpTo65000Bytes) {
  answer(Answer::Ok);
  EXPECT_EQ(run_program("p", [] {
              // A non-zero fill, so the zeros checked below can come only from zero_clear().
              std::vector<unsigned char> table(65000, 0xAA);
              zero_clear(table.data(), table.size());
              EXPECT_EQ(table.front(), 0);
              EXPECT_EQ(table.back(), 0);
            }),
            0);
  EXPECT_TRUE(boxes_.empty());
  // One byte over the limit: 65001 > 65000, so check_table_size() ends the routine before the
  // vector is built.
  EXPECT_EQ(run_program("p", [] { allocate_table<char>(65001); }), 1);
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0].text, "(ERROR)-配列の０クリアーで　65001  が大きすぎます.");
}

TEST_F(Shell, AnUnexpectedExceptionEndsWithCodeOneAndABox) {
  answer(Answer::Ok);
  EXPECT_EQ(run_program("p", [] { throw std::runtime_error("boom"); }), 1);
  ASSERT_EQ(boxes_.size(), 1U);
  EXPECT_EQ(boxes_[0].caption, "error");
}

// The probe program runs the shell with the behaviour named in PROBE.TXT.
TEST(ShellProgram, ArgumentsChangeNothingAndCodesReachTheParent) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("pmv_shell_probe_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct Case { const char* behaviour; int code; };
  for (const Case c : {Case{"normal", 0}, Case{"fatal", 1}, Case{"question", 1}}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // child reads it.
    std::ofstream(folder / "PROBE.TXT") << c.behaviour;
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"/x", "y"}}) {
      const auto outcome = platform::process::run(test_support::test_program_folder() / "shell_probe", args, folder);
      ASSERT_TRUE(outcome.exited) << c.behaviour;
      EXPECT_EQ(outcome.exit_code, c.code) << c.behaviour << " with " << args.size() << " arguments";
    }
  }
  std::filesystem::remove_all(folder);
}
