#include "platform/boxes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/script.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::boxes::Answer;
using platform::boxes::Kind;

namespace {

// Points PMV_SCRIPT at a file holding `lines` for the duration of a test.
class ScriptedAnswers : public ::testing::Test {
protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("pmv_script_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ::setenv("PMV_SCRIPT", path_.c_str(), 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    fs::remove(path_);
  }
  void script(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  fs::path path_;
};

}  // namespace

TEST_F(ScriptedAnswers, BoxesTakeTheirAnswersInOrderAndShareOneQueue) {
  script("# answers\nyes\n\nNO\ncancel\n");
  EXPECT_EQ(platform::boxes::show(Kind::Question, "waring", "q1"), Answer::Yes);
  EXPECT_EQ(platform::boxes::show(Kind::Question, "waring", "q2"), Answer::No);
  EXPECT_EQ(platform::boxes::show(Kind::OkCancel, "x", "retry?"), Answer::Cancel);
  EXPECT_FALSE(platform::script::next_answer());
}

TEST_F(ScriptedAnswers, WithNothingToAnswerTheSafeAnswerIsTaken) {
  script("");
  struct Case { Kind kind; Answer expected; };
  for (const Case c : {Case{Kind::Question, Answer::No}, Case{Kind::OkCancel, Answer::Ok},
                       Case{Kind::Notice, Answer::Ok}, Case{Kind::Error, Answer::Ok}}) {
    EXPECT_EQ(platform::boxes::show(c.kind, "c", "t"), c.expected);
  }
}

TEST_F(ScriptedAnswers, AnAnswerThatDoesNotFitTheBoxIsNotTakenAsYes) {
  script("30.5\n");
  EXPECT_EQ(platform::boxes::show(Kind::Question, "waring", "go on?"), Answer::No);
}

TEST(Boxes, ATestHandlerSeesCaptionAndText) {
  std::vector<platform::boxes::Box> seen;
  platform::boxes::set_handler([&](const platform::boxes::Box& box) {
    seen.push_back(box);
    return Answer::Yes;
  });
  EXPECT_EQ(platform::boxes::show(Kind::Question, "waring", "続行しますか"), Answer::Yes);
  platform::boxes::set_handler({});
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_EQ(seen[0].caption, "waring");
  EXPECT_EQ(seen[0].text, "続行しますか");
}
