#include "outside/candpick_standin.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "formats/candpick_dat.h"
#include "outside/fake_desktop.h"
#include "platform/program_main.h"
#include "platform/text.h"
#include "tests/support/scratch_folder.h"

namespace {

using formats::CandidateKind;

// The user reads what the candidates are for, in which case, and each
// candidate's level (and moment) under its heading.
TEST(CandidateList, SaysWhatEachCandidateIs) {
  struct Case {
    formats::CandidateRequest request;
    const char* prompt_start;
    const char* headings;
    const char* first_row;
  };
  // Case number 1 reads 地震時 and 0 reads 常時. The zero moments of the other kinds must not show up
  // as a third cell.
  const Case cases[] = {
      {{0, CandidateKind::VirtualBottom, {{-12.5, 0}, {-14.25, 0}}},
       "【常時】仮想海底面の候補",
       "番号\t仮想海底面の標高 (m)",
       "1\t-12.500"},
      {{1, CandidateKind::MaximumMoment, {{-3.25, 412.5}, {-6.0, -398.125}}},
       "【地震時】たわみ曲線法の最大曲げモーメントの位置の候補",
       "番号\t標高 (m)\t曲げモーメント (kN・m/m)",
       "1\t-3.250\t412.500"},
      {{0, CandidateKind::BalanceLevel, {{-9.125, 0}, {-11.0, 0}}},
       "【常時】フリーアースサポート法のつりあい深さの候補",
       "番号\tつりあい深さの標高 (m)",
       "1\t-9.125"},
  };
  for (const auto& c : cases) {
    const auto arguments = outside::candidate_list_arguments(c.request);
    // Mode, caption, prompt and headings come before the rows, so two candidates make six
    // arguments; the assertion guards the indexing below.
    ASSERT_EQ(arguments.size(), 4 + c.request.candidates.size());
    EXPECT_EQ(arguments[0], "list");
    EXPECT_EQ(arguments[2].rfind(c.prompt_start, 0), 0U) << platform::cp932_to_utf8(arguments[2]);
    EXPECT_EQ(arguments[3], c.headings);
    EXPECT_EQ(arguments[4], c.first_row);
  }
}

TEST(CandpickStandin, AMissingRequestIsLeftUnanswered) {
  const test_support::ScratchFolder folder;
  outside::testing::FakeDesktop::leave_desktop();
  // The fatal error on the absent file arrives here as exit code 1.
  EXPECT_EQ(platform::exit_code_of_main([&folder] { return outside::answer_candidate_request(folder.path()); }), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / formats::kCandidateChoiceFile));
}

// A list on the desktop that gives back no row of a candidate answers
// nothing: the request stays for the engine, which asks again.
TEST(CandpickStandin, ADesktopAnswerThatIsNoCandidateLeavesTheRequest) {
  const test_support::ScratchFolder folder;
  ::unsetenv("PMV_SCRIPT");
  const formats::CandidateRequest request{0, CandidateKind::VirtualBottom, {{-12.5, 0}, {-14.25, 0}}};
  ASSERT_TRUE(formats::write_candidate_request(folder.path(), request));
  // With two candidates the indices are 0 and 1: "2" is a number just past them, "x" is no number,
  // and neither may fall back to candidate 0.
  for (const char* row : {"2", "x"}) {
    const outside::testing::FakeDesktop desktop(folder.path(), std::string("echo ") + row + " > \"$1\"");
    EXPECT_EQ(outside::answer_candidate_request(folder.path()), 1) << row;
    EXPECT_EQ(formats::read_candidate_request(folder.path()), request) << row;
  }
}

}  // namespace
