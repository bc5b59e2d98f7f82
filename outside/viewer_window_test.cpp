// The viewer's window, offscreen: the chapter list leads to the chapter's
// first page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "outside/viewer_window.h"
#include "platform/text.h"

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

}  // namespace
