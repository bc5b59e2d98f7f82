// The viewer's window, offscreen: the chapter list leads to the chapter's
// first page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <stdlib.h>

#include "outside/viewer_window.h"
#include "platform/qt_japanese.h"
#include "platform/text.h"
#include "tests/support/qt_texts.h"

namespace {

viewer::Chapter chapter(const std::string& title, int pages) {
  std::vector<std::string> lines = {platform::utf8_to_cp932(title), "   7   4   2  10  15   3        SAMPLE"};
  for (int line = 0; line < pages * viewer::kBodyLines; ++line) lines.push_back("$0  NONE.PFM");
  return viewer::parse_chapter(lines, "RQDX0000.PDT");
}

TEST(ViewerWindowTest, ChapterListShowsTheChaptersFirstPage) {
  static int argc = 1;
  static char name[] = "viewer_window_test";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  viewer::ViewerWindow window(viewer::lay_out({chapter("計算結果", 2), chapter("矢板の決定", 1)}, "."));
  window.show();
  auto* chapters = window.findChild<QListWidget*>(QStringLiteral("chapters"));
  auto* page = window.findChild<QLabel*>(QStringLiteral("page"));
  auto* number = window.findChild<QLabel*>(QStringLiteral("page_number"));
  ASSERT_TRUE(chapters && page && number);
  ASSERT_EQ(chapters->count(), 2);
  EXPECT_EQ(chapters->item(1)->text(), QStringLiteral("矢板の決定"));
  EXPECT_EQ(number->text().trimmed(), QStringLiteral("1 / 3"));
  EXPECT_FALSE(page->pixmap().isNull());

  chapters->setCurrentRow(1);
  EXPECT_EQ(number->text().trimmed(), QStringLiteral("3 / 3"));
  chapters->setCurrentRow(0);
  EXPECT_EQ(number->text().trimmed(), QStringLiteral("1 / 3"));
}

// On a machine whose locale is not Japanese, the viewer's real Print dialog
// speaks Japanese.
TEST(ViewerWindowTest, ThePrintDialogIsJapaneseOnAnyLocale) {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::setenv("LANG", "C.UTF-8", 1);
  static int argc = 1;
  static char name[] = "viewer_window_test";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::qt::speak_japanese(application);
  viewer::ViewerWindow window(viewer::lay_out({chapter("計算結果", 1)}, "."));
  window.show();
  QAction* print = nullptr;
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(QKeySequence::Print)) print = action;
  }
  ASSERT_NE(print, nullptr);
  QStringList texts;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    texts = test_support::visible_texts(*dialog);
    qobject_cast<QDialog*>(dialog)->reject();
  });
  print->trigger();
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.front(), QString::fromUtf8("印刷"));
  // "PDF" and the paper size are names, not English words.
  const QStringList english = test_support::english_words(texts, {"PDF", "A4"});
  EXPECT_TRUE(english.isEmpty()) << english.join(", ").toStdString();
}

}  // namespace
