#include "outside/failang_standin.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "formats/failang_dat.h"
#include "outside/fake_desktop.h"
#include "platform/program_main.h"
#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(FailangStandin, AMissingOrBrokenRequestIsLeftAlone) {
  const test_support::ScratchFolder folder;
  outside::testing::FakeDesktop::leave_desktop();
  const auto answer = [&folder] {
    return platform::exit_code_of_main([&folder] {
      outside::answer_collapse_angle_request(folder.path());
      return 0;
    });
  };
  EXPECT_EQ(answer(), 1);
  const auto file = folder.path() / formats::kCollapseAngleFile;
  test_support::write_file(file, "0 1 1 1\n");
  EXPECT_EQ(answer(), 1);
  EXPECT_EQ(test_support::read_file(file), "0 1 1 1\n");
}

TEST(EnteredAngles, OneOrTwoAnglesBetweenZeroAndNinetyDegrees) {
  const struct {
    const char* answer;
    std::pair<double, double> angles;
  } taken[] = {
      {"35", {35.0, 35.0}},
      {" 35 , 40.5 ", {35.0, 40.5}},
      {"0.5 89.9", {0.5, 89.9}},
      // The input method's full-width digits, point, blanks and commas, and
      // the ideographic comma, as a Japanese user separates two numbers.
      {"３０　３５", {30.0, 35.0}},
      {"　３２．５ 40", {32.5, 40.0}},
      {"30,35", {30.0, 35.0}},
      {"３０，３５", {30.0, 35.0}},
      {"30、35", {30.0, 35.0}},
      {"３０、　３５", {30.0, 35.0}},
  };
  for (const auto& c : taken) {
    const outside::EnteredAngles read = outside::read_entered_angles(c.answer);
    EXPECT_EQ(read.angles, c.angles) << c.answer;
    EXPECT_EQ(read.refusal, "") << c.answer;
  }
}

// A refusal says what is wrong with the answer: a range is blamed only for
// an angle out of it.
TEST(EnteredAngles, ARefusalNamesWhatIsWrong) {
  const struct {
    const char* answer;
    const char* refusal;
  } refused[] = {
      {"30;35",
       "「30;35」の「;」は区切りに使えません。\n上端と下端の崩壊角は空白、「,」または「、」で区切ってください。"},
      {"３０；３５", "「３０；３５」の「；」は区切りに使えません。"},
      {"30/35 40", "「30/35 40」の「/」は区切りに使えません。"},
      {"30 - 35",
       "「30 - 35」の「-」は数値ではありません。\n崩壊角は 0 度より大きく 90 度より小さい数値で入力してください。"},
      {"35度", "「35度」は数値ではありません。"},
      {"abc", "「abc」は数値ではありません。"},
      {"nan 30", "「nan 30」の「nan」は数値ではありません。"},
      {"３５．５度　４０", "「３５．５度　４０」の「３５．５度」は数値ではありません。"},
      {"inf", "「inf」は数値ではありません。"},
      {"0x1.2p5 40", "「0x1.2p5 40」の「x」は区切りに使えません。"},
      {"35 90",
       "「35 90」の「90」は崩壊角として使えません。\n崩壊角は 0 度より大きく 90 度より小さい数値で入力してください。"},
      {"-1 30", "「-1 30」の「-1」は崩壊角として使えません。"},
      {"0 30", "「0 30」の「0」は崩壊角として使えません。"},
      {"1e9 40", "「1e9 40」の「1e9」は崩壊角として使えません。"},
      {"－３０", "「－３０」は崩壊角として使えません。"},
      {"30 40 50", "「30 40 50」には 3 つの角度があります。\n崩壊角は上端と下端の 2 つまで入力してください。"},
      {"３０　３５　４０", "には 3 つの角度があります。"},
      {"", "崩壊角が入力されていません。"},
      {" , ", "崩壊角が入力されていません。"},
  };
  for (const auto& c : refused) {
    const outside::EnteredAngles read = outside::read_entered_angles(c.answer);
    EXPECT_FALSE(read.angles) << c.answer;
    EXPECT_NE(read.refusal.find(c.refusal), std::string::npos) << c.answer << ": " << read.refusal;
  }
}

// Each question is logged in the words of the dialog, with the answer it
// took or the refusal of a scripted line; the angles of a separated answer
// reach the file.
TEST(FailangStandin, EachAnswerIsLoggedWithTheCaseTheSideAndTheLayer) {
  const test_support::ScratchFolder folder;
  outside::testing::FakeDesktop::leave_desktop();
  ::setenv("PMV_SCRIPT", (folder.path() / "SCRIPT.TXT").c_str(), 1);
  const std::string front_wall = "[FAILANG] 【地震時】矢板前面の受働側 土層 標高 -10.000 m ～ -12.500 m -> ";
  const std::string anchorage = "[FAILANG] 【けん引時】控え工の受働側 土層 深さ 1.500 m ～ 4.000 m -> ";
  // The clay in front of an anchor plate, which lies on the land side.
  const std::string plate = "[FAILANG] 【地震時】控え版前面の受働側 土層 標高 -1.000 m ～ -8.000 m -> ";
  const struct {
    formats::CollapseAngleRequest request;
    std::vector<std::string> script;  // UTF-8, as the answers file is
    std::string logged;
    double top, bottom;  // the angles in the file afterwards
  } cases[] = {
      {{0, 1, -10, -12.5, -1, -1},
       {"30;35", platform::cp932_to_utf8("３０，３５")},
       front_wall +
           "「30;35」の「;」は区切りに使えません。上端と下端の崩壊角は空白、「,」または「、」で区切ってください。\n" +
           front_wall + "30 35\n",
       30,
       35},
      {{0, 1, -10, -12.5, -1, 31}, {platform::cp932_to_utf8("30、35")}, front_wall + "30 35\n", 30, 31},
      {{1, 2, 1.5, 4.0, -1, -1}, {}, anchorage + "崩壊角の入力なし\n", -1, -1},
      {{formats::kAnchorPlatePassiveSide, 1, -1, -8, -1, -1}, {"40"}, plate + "40 40\n", 40, 40},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::write_lines(folder.path() / "SCRIPT.TXT", c.script, platform::LineEnd::Lf));
    ASSERT_TRUE(formats::write_collapse_angle_request(folder.path(), c.request));
    ::testing::internal::CaptureStderr();
    outside::answer_collapse_angle_request(folder.path());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), platform::cp932_to_utf8(c.logged));
    const auto answer = formats::read_collapse_angle_answer(folder.path());
    EXPECT_EQ(answer.angle_top, c.top);
    EXPECT_EQ(answer.angle_bottom, c.bottom);
  }
  ::unsetenv("PMV_SCRIPT");
}

}  // namespace
