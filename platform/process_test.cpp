/*
 * Tests how the end of a real process becomes an Outcome, using short /bin/sh commands and one
 * path that does not exist. Some tests run to the end in one call, others look at a child while it
 * still runs.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

using platform::process::Outcome;

namespace {

Outcome run_shell(const std::string& command) {
  return platform::process::run("/bin/sh", {"-c", command}, "/tmp");
}

}  // namespace

TEST(Process, OnlyExitCodeZeroIsSuccess) {
  struct Case { const char* command; bool exited; int code; bool succeeded; };
  // For the killed shell the code -1 is not compared, as exit_code counts only after a normal
  // exit.
  for (const Case c : {Case{"exit 0", true, 0, true}, Case{"exit 1", true, 1, false},
                       Case{"exit 7", true, 7, false}, Case{"kill -9 $$", false, -1, false}}) {
    const Outcome outcome = run_shell(c.command);
    EXPECT_TRUE(outcome.started) << c.command;
    EXPECT_EQ(outcome.exited, c.exited) << c.command;
    if (c.exited) {
      EXPECT_EQ(outcome.exit_code, c.code) << c.command;
    }
    EXPECT_EQ(outcome.succeeded(), c.succeeded) << c.command;
  }
}

TEST(Process, AProgramKilledBySignalReportsTheSignal) {
  const Outcome outcome = run_shell("kill -TERM $$");
  EXPECT_FALSE(outcome.exited);
  EXPECT_EQ(outcome.signal, SIGTERM);
}

TEST(Process, AMissingProgramIsAFailureNotASuccess) {
  const Outcome outcome = platform::process::run("/no/such/EPRESS", {}, "/tmp");
  EXPECT_FALSE(outcome.started);
  EXPECT_FALSE(outcome.succeeded());
}

TEST(Process, RunsInTheGivenFolderAndCanBePolled) {
  // A wrong folder makes the shell exit with 1 at once; the sleep keeps the child alive for the
  // first poll().
  auto child = platform::process::start("/bin/sh", {"-c", "test \"$(pwd)\" = /tmp && sleep 0.2"}, "/tmp");
  EXPECT_FALSE(child.poll().has_value());
  std::optional<Outcome> outcome;
  while (!(outcome = child.poll())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(outcome->succeeded());
}

TEST(Process, WaitForReturnsWhenTheProgramEndsAndNotBefore) {
  auto child = platform::process::start("/bin/sh", {"-c", "sleep 0.3; exit 4"}, "/tmp");
  EXPECT_FALSE(child.wait_for(10).has_value());
  std::optional<Outcome> outcome;
  // Should the child outlast 100 calls, the outcome stays empty and ASSERT_TRUE stops the test
  // before the dereference.
  for (int i = 0; i < 100 && !outcome; ++i) outcome = child.wait_for(50);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->exit_code, 4);
}
