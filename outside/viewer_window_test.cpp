// The viewer's window, offscreen: it fits the screen, the chapter list and
// the page keys lead to their pages, zoom changes the page's size and Save as
// PDF proposes the project's folder and name and says where it wrote.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <stdlib.h>

#include <filesystem>

#include "outside/viewer_window.h"
#include "platform/qt_japanese.h"
#include "platform/text.h"
#include "tests/support/qt_texts.h"

namespace {

namespace fs = std::filesystem;

viewer::Chapter chapter(const std::string& title, int pages) {
  std::vector<std::string> lines = {platform::utf8_to_cp932(title), "   7   4   2  10  15   3        SAMPLE"};
  for (int line = 0; line < pages * viewer::kBodyLines; ++line) lines.push_back("$0  NONE.PFM");
  return viewer::parse_chapter(lines, "RQDX0000.PDT");
}

// A chapter opened by the heading line `opening` over `rows` lines of one value each.
viewer::Chapter chapter_of_rows(const std::string& title, const std::string& opening, int rows) {
  std::vector<std::string> lines = {platform::utf8_to_cp932(title), "   7   4   2  10  15   3        SAMPLE",
                                    platform::utf8_to_cp932(opening)};
  for (int row = 0; row < rows; ++row) lines.insert(lines.end(), {"$0  NONE.PFM", "00  " + std::to_string(row)});
  return viewer::parse_chapter(lines, "RQDX0000.PDT");
}

viewer::Report two_chapters() { return viewer::lay_out({chapter("計算結果", 2), chapter("矢板の決定", 1)}, "."); }

class ViewerWindowTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "viewer_window_test";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application = new QApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete application;
    application = nullptr;
  }
  // Shown, laid out and active, as the user meets it.
  static void show(viewer::ViewerWindow& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
  }
  static QApplication* application;
};

QApplication* ViewerWindowTest::application = nullptr;

TEST_F(ViewerWindowTest, OpensInsideTheAvailableAreaCentred) {
  viewer::ViewerWindow window(two_chapters(), "report.pdf");
  show(window);
  const QRect available = window.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window.frameGeometry())) << "the whole window lies on the screen";
  EXPECT_LE((window.frameGeometry().center() - available.center()).manhattanLength(), 2);
}

TEST_F(ViewerWindowTest, ChapterListAndPageKeysLeadToTheirPages) {
  viewer::ViewerWindow window(two_chapters(), "report.pdf");
  show(window);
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

  struct Key {
    QKeyCombination key;
    int page;  // 0-based, after the key
  };
  const Key keys[] = {{Qt::Key_End, 1},           {Qt::Key_Home, 0},        {Qt::CTRL | Qt::Key_End, 2},
                      {Qt::Key_Home, 2},          {Qt::Key_PageUp, 1},      {Qt::CTRL | Qt::Key_Home, 0},
                      {Qt::Key_PageDown, 1}};
  for (const Key& k : keys) {
    QTest::keyClick(&window, k.key.key(), k.key.keyboardModifiers());
    EXPECT_EQ(window.page(), k.page) << QKeySequence(k.key).toString().toStdString();
  }
}

// A chapter that begins below the top of a page: the list leads to that page
// and keeps it chosen there; Home and End lead to the first and last page of
// the chapter chosen.
TEST_F(ViewerWindowTest, AChapterBeginningBelowThePagesTopStaysChosenOnItsPage) {
  viewer::ViewerWindow window(viewer::lay_out({chapter_of_rows("控え工条件", "$M0 控え工", 100),
                                               chapter_of_rows("[常  時]控え工", "$M1 常  時", 10),
                                               chapter_of_rows("矢板の決定", "$M0 矢板", 10)},
                                              "."),
                              "report.pdf");
  show(window);
  auto* chapters = window.findChild<QListWidget*>(QStringLiteral("chapters"));
  ASSERT_TRUE(chapters);
  chapters->setCurrentRow(1);
  EXPECT_EQ(window.page(), 1);
  EXPECT_EQ(chapters->currentRow(), 1);
  struct Key {
    Qt::Key key;
    int page;    // 0-based, after the key
    int chosen;  // the chapter chosen in the list
  };
  const Key keys[] = {{Qt::Key_Home, 1, 1}, {Qt::Key_End, 1, 1},      {Qt::Key_PageUp, 0, 0},
                      {Qt::Key_End, 1, 0},  {Qt::Key_PageDown, 2, 2}, {Qt::Key_PageUp, 1, 0}};
  for (const Key& k : keys) {
    QTest::keyClick(&window, k.key);
    EXPECT_EQ(window.page(), k.page) << QKeySequence(k.key).toString().toStdString();
    EXPECT_EQ(chapters->currentRow(), k.chosen) << QKeySequence(k.key).toString().toStdString();
  }
}

TEST_F(ViewerWindowTest, ZoomFitsTheWidthOrThePageAndSteps) {
  viewer::ViewerWindow window(two_chapters(), "report.pdf");
  show(window);
  auto* page = window.findChild<QLabel*>(QStringLiteral("page"));
  const int fit_width = window.page_width();
  EXPECT_GT(fit_width, 0);
  EXPECT_EQ(page->pixmap().width(), fit_width);
  window.set_zoom(viewer::ViewerWindow::Zoom::FitPage);
  const int fit_page = window.page_width();
  EXPECT_LT(fit_page, fit_width) << "a whole A4 page is higher than wide";
  EXPECT_LE(page->pixmap().height(), page->height());
  window.zoom_step(1);
  EXPECT_GT(window.page_width(), fit_page);
  window.zoom_step(-2);
  EXPECT_LT(window.page_width(), fit_page);
  window.set_zoom(viewer::ViewerWindow::Zoom::FitWidth);
  EXPECT_EQ(window.page_width(), fit_width);
}

TEST_F(ViewerWindowTest, SaveAsPdfProposesTheProjectsFolderAndNameAndSaysWhereItWrote) {
  const viewer::Report report = two_chapters();  // of the job "SAMPLE"
  struct Case {
    fs::path newest_project;
    fs::path proposal;
  };
  const Case cases[] = {{"/d/work/SAMPLE.zd2", "/d/work/SAMPLE.pdf"},
                        {"/d/work/OTHER.zd2", "/home/u/SAMPLE.pdf"},
                        {"", "/home/u/SAMPLE.pdf"}};
  for (const Case& c : cases) {
    EXPECT_EQ(viewer::pdf_proposal(report, c.newest_project, "/home/u"), c.proposal) << c.newest_project;
  }

  const fs::path folder = fs::temp_directory_path() / ("viewer_window_test_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  viewer::ViewerWindow window(report, folder / "SAMPLE.pdf");
  const QString path = QString::fromStdString((folder / "SAMPLE.pdf").string());
  ASSERT_TRUE(window.write_pdf_to(path));
  EXPECT_TRUE(fs::exists(folder / "SAMPLE.pdf"));
  EXPECT_TRUE(window.statusBar()->currentMessage().contains(path));
  fs::remove_all(folder);
}

// On a machine whose locale is not Japanese, the viewer's real Print dialog
// speaks Japanese.
TEST(ViewerPrintDialog, IsJapaneseOnAnyLocale) {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::setenv("LANG", "C.UTF-8", 1);
  static int argc = 1;
  static char name[] = "viewer_window_test";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::qt::speak_japanese(application);
  viewer::ViewerWindow window(viewer::lay_out({chapter("計算結果", 1)}, "."), "report.pdf");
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
