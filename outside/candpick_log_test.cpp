// CANDPICK's log: the choice it wrote beside the question, and each scripted
// answer that names no candidate as refused, before the next one is taken.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/candpick_dat.h"
#include "outside/candpick_standin.h"
#include "outside/fake_desktop.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

struct ScriptedChoice {
  std::vector<std::string> script;
  int written;          // the answer left in the file
  const char* logged;   // standard error (CP932 here, UTF-8 there)
};

TEST(CandpickLog, EachChoiceIsLoggedAndARefusedAnswerIsNamedRefused) {
  const fs::path folder = fs::temp_directory_path() / ("pmv_candpick_log_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  outside::testing::FakeDesktop::leave_desktop();
  ::setenv("PMV_SCRIPT", (folder / "SCRIPT.TXT").c_str(), 1);
  const formats::CandidateRequest request{
      1, formats::CandidateKind::VirtualBottom, {{-12.5, 0}, {-14.25, 0}, {-15.0, 0}}};
  const std::string question = platform::cp932_to_utf8("[CANDPICK] 【地震時】仮想海底面の候補 3 件 -> ");
  const ScriptedChoice cases[] = {
      {{"2"}, 2, "2\n"},
      {{"abc", "3", "1"},
       1,
       "「abc」は候補の番号 (0 から 2) ではないため断りました\n"
       "[CANDPICK] 【地震時】仮想海底面の候補 3 件 -> 「3」は候補の番号 (0 から 2) ではないため断りました\n"
       "[CANDPICK] 【地震時】仮想海底面の候補 3 件 -> 1\n"},
      {{"cancel"}, formats::kCandidateChoiceCancelled, "cancel\n"},
      {{}, 0, "0\n"},
  };
  for (const ScriptedChoice& choice : cases) {
    ASSERT_TRUE(platform::write_lines(folder / "SCRIPT.TXT", choice.script, platform::LineEnd::Lf));
    ASSERT_TRUE(formats::write_candidate_request(folder, request));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(outside::answer_candidate_request(folder), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), question + platform::cp932_to_utf8(choice.logged))
        << choice.written;
    EXPECT_EQ(formats::read_candidate_answer(folder, request), choice.written);
  }
  ::unsetenv("PMV_SCRIPT");
  fs::remove_all(folder);
}

}  // namespace
