// The engines' collapse-angle exchange answered by the built FAILANG of the
// program folder: scripted and on a desktop.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engines/common/failang_exchange.h"
#include "engines/common/shell.h"
#include "outside/fake_desktop.h"
#include "platform/boxes.h"
#include "platform/script.h"
#include "platform/text.h"
#include "tests/support/exit_code.h"
#include "tests/support/test_paths.h"

namespace {

using test_support::exit_code_of;

namespace fs = std::filesystem;
using platform::boxes::Answer;

// A program folder holding the built FAILANG, as the engines find it.
class FailangStandinTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_failang_standin_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::create_symlink(test_support::program_folder() / "FAILANG", folder_ / "FAILANG");
    old_ = fs::current_path();
    fs::current_path(folder_);
    outside::testing::FakeDesktop::leave_desktop();
    answer_boxes(Answer::Ok);
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    platform::boxes::set_handler({});
    fs::current_path(old_);
    fs::remove_all(folder_);
  }

  void answer_boxes(Answer answer) {
    platform::boxes::set_handler([this, answer](const platform::boxes::Box&) {
      ++boxes_;
      return answer;
    });
  }
  void script(const std::vector<std::string>& answers) {
    EXPECT_TRUE(platform::write_lines(folder_ / "SCRIPT.TXT", answers, platform::LineEnd::Lf));
    ::setenv("PMV_SCRIPT", (folder_ / "SCRIPT.TXT").c_str(), 1);
  }

  fs::path folder_, old_;
  int boxes_ = 0;
};

TEST_F(FailangStandinTest, TheScriptedAnglesComeBackToTheEngine) {
  script({"35.5 40"});
  double top = -1, bottom = -0.25;
  engine::exchange_collapse_angles(0, 1, -10, -13.5, top, bottom);
  EXPECT_DOUBLE_EQ(top, 35.5);
  EXPECT_DOUBLE_EQ(bottom, 40);
  EXPECT_EQ(boxes_, 0);
}

// The answers file is UTF-8 text; the input method's full-width digits and
// blanks are angles as in the main window's fields.
TEST_F(FailangStandinTest, FullWidthScriptedAnglesAreTaken) {
  script({platform::cp932_to_utf8("３０　３５．５")});
  double top = -1, bottom = -1;
  engine::exchange_collapse_angles(0, 1, -10, -13.5, top, bottom);
  EXPECT_DOUBLE_EQ(top, 30);
  EXPECT_DOUBLE_EQ(bottom, 35.5);
  EXPECT_EQ(boxes_, 0);
}

TEST_F(FailangStandinTest, AnAngleTheEngineFoundIsKept) {
  script({"20"});
  double top = 33.25, bottom = -1;
  engine::exchange_collapse_angles(1, 2, 1.5, 4.0, top, bottom);
  EXPECT_DOUBLE_EQ(top, 33.25);
  EXPECT_DOUBLE_EQ(bottom, 20);
}

TEST_F(FailangStandinTest, UnattendedWithoutAnswerTheEngineEnds) {
  script({});
  double top = -1, bottom = -1;
  EXPECT_EQ(exit_code_of([&] { engine::exchange_collapse_angles(0, 1, -10, -12, top, bottom); }), 1);
  EXPECT_EQ(boxes_, 1);
}

TEST_F(FailangStandinTest, CancelRunsFailangAgainUntilItAnswers) {
  answer_boxes(Answer::Cancel);
  script({"cancel", "CANCEL", "30,31"});
  double top = -1, bottom = -1;
  engine::exchange_collapse_angles(0, 1, -10, -12, top, bottom);
  EXPECT_DOUBLE_EQ(top, 30);
  EXPECT_DOUBLE_EQ(bottom, 31);
  EXPECT_EQ(boxes_, 2);
}

TEST_F(FailangStandinTest, OnADesktopTheUserEntersTheAngles) {
  const outside::testing::FakeDesktop desktop(
      folder_,
      "out=$1; shift; printf '%s\\n' \"$@\" > " + (folder_ / "DIALOG.ARGS").string() + "; echo '27.5 29' > \"$out\"");
  double top = -1, bottom = 31.5;
  engine::exchange_collapse_angles(0, 1, -10, -12, top, bottom);
  EXPECT_DOUBLE_EQ(top, 27.5);
  EXPECT_DOUBLE_EQ(bottom, 31.5);
  const auto arguments = platform::read_lines(folder_ / "DIALOG.ARGS");
  ASSERT_TRUE(arguments);
  EXPECT_EQ(arguments->front(), "entry");
  // The question names the side, the case, the layer and the angle found.
  std::string question;
  for (const auto& line : *arguments) question += platform::utf8_to_cp932(line) + "\n";
  for (const char* part : {"【地震時】矢板前面の受働側", "土層 標高 -10.000 m ～ -12.000 m", "上端 ?、下端 31.5°"}) {
    EXPECT_NE(question.find(part), std::string::npos) << platform::cp932_to_utf8(part);
  }
  EXPECT_EQ(boxes_, 0);
}

// A scripted answer that is no collapse angle is refused and the next one
// taken, as a user at the desktop is asked again; with none left no angle
// is given and the engine's end-or-retry box ends the run.
TEST_F(FailangStandinTest, AScriptedAnswerThatIsNoAngleIsRefused) {
  script({"1e9 40", "abc", "0 30", "35 40"});
  double top = -1, bottom = -1;
  engine::exchange_collapse_angles(0, 1, -10, -12, top, bottom);
  EXPECT_DOUBLE_EQ(top, 35);
  EXPECT_DOUBLE_EQ(bottom, 40);
  EXPECT_EQ(boxes_, 0);

  script({"1e9 40"});
  top = bottom = -1;
  EXPECT_EQ(exit_code_of([&] { engine::exchange_collapse_angles(0, 1, -10, -12, top, bottom); }), 1);
  EXPECT_EQ(boxes_, 1);
}

// On the desktop an answer that is no collapse angle brings the question back
// with the reason and the answer to mend.
TEST_F(FailangStandinTest, OnADesktopAnAnswerThatIsNoAngleIsAskedAgain) {
  const outside::testing::FakeDesktop desktop(
      folder_, "out=$1; shift; n=$(cat " + (folder_ / "COUNT").string() +
                   " 2>/dev/null || echo 0); n=$((n+1)); echo $n > " + (folder_ / "COUNT").string() +
                   "; printf '%s\\n' \"$@\" > " + (folder_ / "ARGS").string() +
                   "$n; if [ $n = 1 ]; then echo '1e9 40' > \"$out\"; else echo '35 40' > \"$out\"; fi");
  double top = -1, bottom = -1;
  engine::exchange_collapse_angles(0, 1, -10, -12, top, bottom);
  EXPECT_DOUBLE_EQ(top, 35);
  EXPECT_DOUBLE_EQ(bottom, 40);
  const auto first = platform::read_lines(folder_ / "ARGS1");
  const auto second = platform::read_lines(folder_ / "ARGS2");
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(fs::exists(folder_ / "ARGS3"));
  std::string asked_again;
  for (const auto& line : *second) asked_again += platform::utf8_to_cp932(line) + "\n";
  for (const char* part :
       {"「1e9 40」の「1e9」は崩壊角として使えません", "0 度より大きく 90 度より小さい", "【地震時】"}) {
    EXPECT_NE(asked_again.find(part), std::string::npos) << platform::cp932_to_utf8(asked_again);
  }
  EXPECT_EQ(second->back(), "1e9 40");
  EXPECT_EQ(boxes_, 0);
}

}  // namespace
