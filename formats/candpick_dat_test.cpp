/*
 * Checks the candidate choice file from both sides, the asking engine and the answering chooser.
 * The fixture tests go through real files in a scratch folder and compare exact bytes as well as
 * the values read back, so a change of the layout shows even if writer and reader change together.
 * The last two tests need no file: they cover the parsing of an answer line and the range check
 * that must follow it, since a parsed number need not be an index.
 */
#include "formats/candpick_dat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

using formats::CandidateKind;
using formats::CandidateRequest;

class CandidateChoiceFile : public ::testing::Test {
protected:
  std::filesystem::path file() const { return scratch_.path() / formats::kCandidateChoiceFile; }

  // GoogleTest builds a new fixture for every test, so no test sees a choice file left by another.
  test_support::ScratchFolder scratch_;
};

// The request as the chooser finds it, line for line, and read back whole.
TEST_F(CandidateChoiceFile, RequestsAreWrittenWithLineFeedsAndReadBack) {
  struct Case {
    CandidateRequest request;
    const char* bytes;
  };
  // Levels fill eight columns and moments ten, so -3.25 gets two blanks before it and 152.5 three.
  // The values have at most three decimals, as more would be lost in the text and the read-back
  // would differ.
  const Case cases[] = {
      {{1, CandidateKind::VirtualBottom, {{-12.5, 0}, {-14.25, 0}}}, "1\n0\n -12.500\n -14.250\n"},
      {{0, CandidateKind::MaximumMoment, {{-3.25, 152.5}, {-8.0, -151.125}}},
       "0\n1\n  -3.250,   152.500\n  -8.000,  -151.125\n"},
      {{0, CandidateKind::BalanceLevel, {{-9.125, 0}, {-11.0, 0}}}, "0\n2\n  -9.125\n -11.000\n"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(formats::write_candidate_request(scratch_.path(), c.request));
    EXPECT_EQ(test_support::read_file(file()), c.bytes);
    EXPECT_EQ(formats::read_candidate_request(scratch_.path()), c.request) << c.bytes;
  }
}

TEST_F(CandidateChoiceFile, ARequestWithoutItsCaseAndKindLinesIsNone) {
  EXPECT_FALSE(formats::read_candidate_request(scratch_.path()));
  // The case number alone is not enough: with no kind line the request is refused.
  test_support::write_file(file(), "0\n");
  EXPECT_FALSE(formats::read_candidate_request(scratch_.path()));
}

// The file is found under any case of its name, as the chooser may leave it.
TEST_F(CandidateChoiceFile, TheAnswerIsReadFromTheFileUnderAnyCase) {
  const CandidateRequest asked{0, CandidateKind::VirtualBottom, {{-1.0, 0}, {-2.0, 0}}};
  ASSERT_TRUE(formats::write_candidate_request(scratch_.path(), asked));
  // The answer must go into the renamed file; reading that name directly below shows that it
  // replaced the request there.
  std::filesystem::rename(file(), scratch_.path() / "candpick.dat");
  ASSERT_TRUE(formats::write_candidate_answer(scratch_.path(), 1));
  EXPECT_EQ(test_support::read_file(scratch_.path() / "candpick.dat"), "1\n");
  EXPECT_EQ(formats::read_candidate_answer(scratch_.path(), asked), 1);
  ASSERT_TRUE(formats::write_candidate_answer(scratch_.path(), formats::kCandidateChoiceCancelled));
  EXPECT_EQ(formats::read_candidate_answer(scratch_.path(), asked), formats::kCandidateChoiceCancelled);
}

// A request left as it was is no answer: its first line, the case number,
// would otherwise read as the index of a candidate.
TEST_F(CandidateChoiceFile, NoFileNoLineOrTheRequestUnansweredIsNoAnswer) {
  // Case number 1 is also a valid index into these two candidates, so a request mistaken for an
  // answer would give 1.
  const CandidateRequest asked{1, CandidateKind::VirtualBottom, {{-1.0, 0}, {-2.0, 0}}};
  EXPECT_FALSE(formats::read_candidate_answer(scratch_.path(), asked));
  test_support::write_file(file(), "");
  EXPECT_FALSE(formats::read_candidate_answer(scratch_.path(), asked));
  ASSERT_TRUE(formats::write_candidate_request(scratch_.path(), asked));
  EXPECT_FALSE(formats::read_candidate_answer(scratch_.path(), asked));
  // The first line equals that of the request, but the rest differs, so the file counts as
  // answered and the text after the first line is ignored.
  test_support::write_file(file(), "1\nleft by the chooser\n");
  EXPECT_EQ(formats::read_candidate_answer(scratch_.path(), asked), 1);
}

TEST(CandidateAnswer, OnlyADecimalIntegerIsAnAnswer) {
  struct Case {
    const char* line;
    std::optional<int> answer;
  };
  const Case cases[] = {
      {"0", 0},
      {"1", 1},
      {"  1 ", 1},
      {"1\r", 1},
      {"-1", -1},
      {"12\t", 12},
      {"", std::nullopt},
      {"1x", std::nullopt},
      {"abc", std::nullopt},
      {"1.5", std::nullopt},
      // Beyond an int: never read as another number (4294967295 is -1 in 32 bits).
      {"4294967295", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats::parse_candidate_answer(c.line), c.answer) << '"' << c.line << '"';
  }
}

// With two candidates the last index is 1. The cancel value parses as an answer but names no
// candidate.
TEST(CandidateAnswer, OnlyIndicesWithinTheCandidatesNameOne) {
  EXPECT_TRUE(formats::is_candidate_index(0, 2));
  EXPECT_TRUE(formats::is_candidate_index(1, 2));
  EXPECT_FALSE(formats::is_candidate_index(2, 2));
  EXPECT_FALSE(formats::is_candidate_index(formats::kCandidateChoiceCancelled, 2));
}

}  // namespace
