#include "platform/boxes.h"
#include "platform/dialog_program.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <unistd.h>

#include <fstream>
#include <optional>
#include <vector>

#include "platform/script.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::boxes::Answer;
using platform::boxes::BoxKind;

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
  EXPECT_EQ(platform::boxes::show(BoxKind::Question, "waring", "q1"), Answer::Yes);
  EXPECT_EQ(platform::boxes::show(BoxKind::Question, "waring", "q2"), Answer::No);
  EXPECT_EQ(platform::boxes::show(BoxKind::OkCancel, "x", "retry?"), Answer::Cancel);
  EXPECT_FALSE(platform::script::next_answer());
}

// A UTF-8 byte-order mark before the first line, as an editor may save the
// file, is no part of its answer or comment.
TEST_F(ScriptedAnswers, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  for (const char* first : {"yes\n", "# answers\nyes\n", "\nyes\n"}) {
    SCOPED_TRACE(first);
    script(std::string("\xEF\xBB\xBF") + first + "no\n");
    EXPECT_EQ(platform::script::next_answer(), "yes");
    EXPECT_EQ(platform::script::next_answer(), "no");
    EXPECT_FALSE(platform::script::next_answer());
  }
}

TEST_F(ScriptedAnswers, WithNothingToAnswerTheSafeAnswerIsTaken) {
  script("");
  struct Case {
    BoxKind kind;
    Answer expected;
  };
  for (const Case c : {Case{BoxKind::Question, Answer::No}, Case{BoxKind::OkCancel, Answer::Ok},
                       Case{BoxKind::Notice, Answer::Ok}, Case{BoxKind::Error, Answer::Ok}}) {
    EXPECT_EQ(platform::boxes::show(c.kind, "c", "t"), c.expected);
  }
}

TEST_F(ScriptedAnswers, AnAnswerThatDoesNotFitTheBoxIsNotTakenAsYes) {
  script("30.5\n");
  EXPECT_EQ(platform::boxes::show(BoxKind::Question, "waring", "go on?"), Answer::No);
}

TEST(Boxes, ATestHandlerSeesCaptionAndText) {
  std::vector<platform::boxes::Box> seen;
  platform::boxes::set_handler([&](const platform::boxes::Box& box) {
    seen.push_back(box);
    return Answer::Yes;
  });
  EXPECT_EQ(platform::boxes::show(BoxKind::Question, "waring", "続行しますか"), Answer::Yes);
  platform::boxes::set_handler({});
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_EQ(seen[0].caption, "waring");
  EXPECT_EQ(seen[0].text, "続行しますか");
}

namespace {

// A program folder whose PMVDLG is a script: it records its arguments (after
// the answer file) in ARGS and answers with `answer`.
class DesktopBoxes : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_boxes_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    fs::create_directories(folder_);
    old_folder_ = fs::current_path();
    fs::current_path(folder_);
    ::unsetenv("PMV_SCRIPT");
    ::unsetenv("QT_QPA_PLATFORM");
    ::setenv("DISPLAY", ":99", 1);
  }
  void TearDown() override {
    ::unsetenv("DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    fs::current_path(old_folder_);
    fs::remove_all(folder_);
  }
  void dialog_program(const std::string& answer) {
    const auto program = folder_ / "PMVDLG";
    std::ofstream(program) << "#!/bin/sh\nout=$1; shift; printf '%s\\n' \"$@\" > ARGS\n"
                           << "printf '%s\\n' '" << answer << "' > \"$out\"\n";
    fs::permissions(program, fs::perms::owner_all);
  }
  std::vector<std::string> arguments() const { return platform::read_lines(folder_ / "ARGS").value_or(std::vector<std::string>{}); }
  fs::path folder_, old_folder_;
};

}  // namespace

// On a display the box is shown by the dialog program with its buttons, its
// icon, and its caption and text in UTF-8; its answer comes back.
TEST_F(DesktopBoxes, TheDialogProgramShowsTheBoxAndAnswers) {
  struct Case {
    BoxKind kind;
    std::optional<platform::boxes::BoxIcon> icon;
    const char* answer;
    std::vector<std::string> shown;
    Answer expected;
  };
  const Case cases[] = {
      {BoxKind::Error, {}, "ok", {"box", "ok", "error", "error", "(ERROR)-断面がありません."}, Answer::Ok},
      {BoxKind::Question, {}, "yes", {"box", "yesno", "warning", "error", "(ERROR)-断面がありません."}, Answer::Yes},
      {BoxKind::Question, {}, "no", {"box", "yesno", "warning", "error", "(ERROR)-断面がありません."}, Answer::No},
      {BoxKind::OkCancel,
       {},
       "cancel",
       {"box", "okcancel", "warning", "error", "(ERROR)-断面がありません."},
       Answer::Cancel},
      {BoxKind::Notice, {}, "ok", {"box", "ok", "information", "error", "(ERROR)-断面がありません."}, Answer::Ok},
      {BoxKind::Notice,
       platform::boxes::BoxIcon::Error,
       "ok",
       {"box", "ok", "error", "error", "(ERROR)-断面がありません."},
       Answer::Ok},
  };
  for (const auto& c : cases) {
    dialog_program(c.answer);
    const std::string text = "(ERROR)-断面がありません.";
    const Answer answer = c.icon ? platform::boxes::show(c.kind, *c.icon, "error", text)
                                 : platform::boxes::show(c.kind, "error", text);
    EXPECT_EQ(answer, c.expected) << c.answer;
    std::vector<std::string> expected;
    for (const auto& part : c.shown) expected.push_back(platform::cp932_to_utf8(part));
    EXPECT_EQ(arguments(), expected);
  }
}

// Nobody sees Qt's offscreen platform: the safe answer is taken, never a wait.
TEST_F(DesktopBoxes, WhereNobodyCanAnswerTheSafeAnswerIsTaken) {
  dialog_program("yes");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_EQ(platform::boxes::show(BoxKind::Question, "waring", "q"), Answer::No);
  EXPECT_TRUE(arguments().empty());
}

// A user sees the display but the box cannot be shown there: no answer is
// taken for the user (a notice would let the run go on unseen); the program
// ends with exit code 1 and says why.
TEST_F(DesktopBoxes, ABoxThatCannotReachTheUserAtTheDisplayEndsTheProgram) {
  struct Case {
    const char* name;
    const char* dialog_program;  // nullptr: none in the folder
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"failing", "#!/bin/sh\nexit 3\n"},
      {"answering what the box has not", "#!/bin/sh\necho maybe > \"$1\"\n"},
  };
  for (const auto& c : cases) {
    fs::remove(folder_ / "PMVDLG");
    if (c.dialog_program != nullptr) {
      std::ofstream(folder_ / "PMVDLG") << c.dialog_program;
      fs::permissions(folder_ / "PMVDLG", fs::perms::owner_all);
    }
    for (const BoxKind kind : {BoxKind::Notice, BoxKind::Question}) {
      EXPECT_EXIT(platform::boxes::show(kind, "note", "q\nline 2"), ::testing::ExitedWithCode(1), "PMVDLG") << c.name;
      // The question is left for the main program, which tells the user.
      EXPECT_EQ(platform::dialogs::take_unshown_question(folder_), "q\nline 2") << c.name;
    }
  }
}

// A program whose outside program could not ask ends on a box of its own
// about that failure, which cannot be shown either: the question left for
// the main program stays the first one, the one nobody saw.
TEST_F(DesktopBoxes, TheFirstQuestionThatCouldNotBeShownIsTheOneLeft) {
  fs::remove(folder_ / "PMVDLG");
  EXPECT_EXIT(platform::dialogs::cannot_ask("the candidates\nrow 0"), ::testing::ExitedWithCode(1), "PMVDLG");
  EXPECT_EXIT(platform::boxes::show(BoxKind::Notice, "error", "the choice is wrong"), ::testing::ExitedWithCode(1),
              "PMVDLG");
  EXPECT_EQ(platform::dialogs::take_unshown_question(folder_), "the candidates\nrow 0");
  EXPECT_FALSE(platform::dialogs::take_unshown_question(folder_)) << "taken out of the folder";
}
