// PMVDLG's dialogs, offscreen, on a machine whose locale is not Japanese.
#include "outside/dialog_windows.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "platform/dialog_program.h"
#include "platform/process.h"
#include "platform/qt_japanese.h"
#include "platform/text.h"
#include "tests/support/qt_texts.h"
#include "tests/support/test_paths.h"

namespace {

// Gives the widget tests one QApplication per suite, since Qt needs one before a widget is made
// and allows a single one at a time. The locale is set before it is built, so the Japanese texts
// must come from speak_japanese and not from the machine. A derived fixture inherits the two suite
// functions, so its suite builds the application anew.
class DialogWindows : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // outlast this function.
    static int argc = 1;
    static char name[] = "dialog_windows_test";
    static char* argv[] = {name, nullptr};
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    application = new QApplication(argc, argv);
    platform::qt::speak_japanese(*application);
  }
  static void TearDownTestSuite() {
    // The suite of the derived fixture runs the set-up again, so the old application has to be
    // gone by then.
    delete application;
    application = nullptr;
  }
  static inline QApplication* application = nullptr;
};

// Each kind of box shows its own icon and Japanese buttons only.
TEST_F(DialogWindows, BoxesShowTheirIconAndJapaneseButtons) {
  struct Case {
    const char* buttons;
    const char* icon;
    QMessageBox::Icon shown;
    // The & in these texts marks the shortcut letter and is part of what text() returns.
    QStringList button_texts;
  };
  const Case cases[] = {
      {"ok", "error", QMessageBox::Critical, {"OK"}},
      {"yesno", "warning", QMessageBox::Warning, {"はい(&Y)", "いいえ(&N)"}},
      {"yesno", "question", QMessageBox::Question, {"はい(&Y)", "いいえ(&N)"}},
      {"ok", "information", QMessageBox::Information, {"OK"}},
      {"okcancel", "warning", QMessageBox::Warning, {"OK", "キャンセル"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.buttons) + " " + c.icon);
    const auto box = dialogs::make_message_box(c.buttons, c.icon, QStringLiteral("ﾒｯｾｰｼﾞ"),
                                               QStringLiteral("(ERROR)-照査する矢板の断面がありません."));
    EXPECT_EQ(box->icon(), c.shown);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("ﾒｯｾｰｼﾞ"));
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) texts << button->text();
    // Finding each text, with the equal count below, rules out further buttons without fixing
    // their order, which Qt takes from the platform's style.
    for (const QString& text : c.button_texts) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(texts.size(), c.button_texts.size());
    // The first button is the default, but for OK/Cancel, whose default is Cancel.
    const auto default_button = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    // The std::string makes this compare characters; two char pointers would compare addresses.
    EXPECT_EQ(default_button, c.buttons == std::string("okcancel") ? QMessageBox::Cancel
                              : c.buttons == std::string("yesno")  ? QMessageBox::Yes
                                                                   : QMessageBox::Ok);
  }
}

TEST_F(DialogWindows, TheAnswerWordsAreThoseTheBatchProgramsRead) {
  EXPECT_EQ(dialogs::answer_word(QMessageBox::Yes), QStringLiteral("yes"));
  EXPECT_EQ(dialogs::answer_word(QMessageBox::No), QStringLiteral("no"));
  EXPECT_EQ(dialogs::answer_word(QMessageBox::Cancel), QStringLiteral("cancel"));
  EXPECT_EQ(dialogs::answer_word(QMessageBox::Ok), QStringLiteral("ok"));
}

// The main program asks PMVDLG to start before each run ("probe"): it shows
// nothing and answers that it is ready.
TEST(DialogProgram, AnswersTheProbeWithoutShowingAnything) {
  // The process id keeps test runs side by side from sharing an answer file.
  const auto answer_file = std::filesystem::temp_directory_path() / ("pmv_probe_" + std::to_string(::getpid()));
  const auto outcome = platform::process::run(test_support::program_folder() / platform::dialogs::kDialogProgram,
                                              {answer_file.string(), "probe"}, std::filesystem::temp_directory_path());
  EXPECT_TRUE(outcome.succeeded());
  EXPECT_EQ(platform::read_lines(answer_file), std::vector<std::string>{"ready"});
  std::filesystem::remove(answer_file);
}

// Builds a fresh three-row dialog for each test, after the suite's QApplication exists. The tests
// use show instead of exec, which would block in its own event loop before a key or click could be
// sent; the outcome is then read from result and chosen_row.
class CandidateList : public DialogWindows {
protected:
  dialogs::ListDialog dialog{QStringLiteral("候補の選択"), QStringLiteral("【常時】仮想海底面の候補が複数あります。"),
                             {QStringLiteral("番号"), QStringLiteral("仮想海底面の標高 (m)")},
                             {{"1", "-12.500"}, {"2", "-14.250"}, {"3", "-15.000"}}};
  QTreeWidget& list() { return *dialog.list(); }
};

TEST_F(CandidateList, TheFirstRowStartsChosenAndOkTakesIt) {
  dialog.show();
  EXPECT_EQ(dialog.chosen_row(), 0);
  auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QStringLiteral("OK"));
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosen_row(), 0);
}

TEST_F(CandidateList, EnterTakesTheRowMovedTo) {
  dialog.show();
  list().setFocus();
  // From the first row, one step down is index 1; Return then activates the row, which accepts the
  // dialog without the OK button.
  QTest::keyClick(&list(), Qt::Key_Down);
  QTest::keyClick(&list(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosen_row(), 1);
}

TEST_F(CandidateList, ADoubleClickTakesTheRow) {
  dialog.show();
  // visualItemRect is in viewport coordinates, so the clicks go to the viewport and not to the
  // tree widget.
  const QRect row = list().visualItemRect(list().topLevelItem(2));
  // A double click is a click, then the second press.
  QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.chosen_row(), 2);
}

TEST_F(CandidateList, EveryTextIsJapanese) {
  dialog.show();
  EXPECT_TRUE(test_support::english_words(test_support::visible_texts(dialog), {"OK"}).isEmpty())
      << test_support::english_words(test_support::visible_texts(dialog), {"OK"}).join(", ").toStdString();
  // Index 1 is the second row and column 1 the level, which must appear with the digits it was
  // given.
  EXPECT_EQ(list().topLevelItem(1)->text(1), QStringLiteral("-14.250"));
}

}  // namespace
