// The viewer's window, offscreen: it fits the screen, the chapter list and
// the page keys lead to their pages, zoom changes the page's size and Save as
// PDF proposes the project's folder and name and says where it wrote.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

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

// The chapters of a run that stopped have the notice over them and in the
// window's title; a completed run's have neither.
TEST_F(ViewerWindowTest, TheChaptersOfAStoppedRunSayWhereItStopped) {
  viewer::Report stopped = two_chapters();
  stopped.unfinished_run = formats::UnfinishedRun{5, 9, platform::utf8_to_cp932("根入れ長の計算 (NEIRE)")};
  struct Case {
    viewer::Report report;
    const char* banner;  // nullptr: none
  };
  const Case cases[] = {
      {stopped, "※ 計算は (5/9) 根入れ長の計算 (NEIRE) で中止しました。結果は有効ではありません。"},
      {two_chapters(), nullptr},
  };
  for (const Case& c : cases) {
    viewer::ViewerWindow window(c.report, "report.pdf");
    show(window);
    auto* banner = window.findChild<QLabel*>(QStringLiteral("unfinished_run"));
    EXPECT_EQ(window.windowTitle().contains(QString::fromUtf8("中止")), c.banner != nullptr);
    if (c.banner == nullptr) {
      EXPECT_EQ(banner, nullptr);
      continue;
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), QString::fromUtf8(c.banner));
    auto* page = window.findChild<QLabel*>(QStringLiteral("page"));
    EXPECT_LT(banner->mapTo(&window, QPoint(0, 0)).y(), page->mapTo(&window, QPoint(0, 0)).y()) << "over the pages";
  }
}

// Printing to a PDF file gives the text layer Save as PDF gives: the text
// copied out of it is the report's, not radicals the font draws alike; the
// status bar says where it was written, as after Save as PDF.
TEST_F(ViewerWindowTest, PrintingToAFileWritesTheReportsText) {
  const fs::path folder = fs::temp_directory_path() / ("viewer_print_file_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  viewer::ViewerWindow window(viewer::lay_out({chapter("入力データチェックリスト", 2)}, "."), "report.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(QString::fromStdString((folder / "printed.pdf").string()));
  ASSERT_TRUE(window.print_on(printer));
  EXPECT_EQ(window.statusBar()->currentMessage(),
            QString::fromUtf8("PDF を保存しました: ") + QString::fromStdString((folder / "printed.pdf").string()));
  const std::string command =
      "pdftotext '" + (folder / "printed.pdf").string() + "' '" + (folder / "printed.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(folder / "printed.txt", std::ios::binary);
  const QString text = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(text.count(QString::fromUtf8("入力データチェックリスト")), 2) << "the title of both pages";
  for (const QChar c : text)
    EXPECT_FALSE(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) << std::hex << static_cast<unsigned>(c.unicode());
  fs::remove_all(folder);
}

// The action of the window that has the shortcut `keys`.
QAction* action_of(const QWidget& window, QKeySequence::StandardKey keys) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(keys)) return action;
  }
  return nullptr;
}

// Triggers `action` and hands the modal dialog it opens to `look`, then
// closes the dialog.
void look_at_dialog(QAction& action, const std::function<void(QWidget&)>& look) {
  bool looked = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    look(*dialog);
    looked = true;
    qobject_cast<QDialog*>(dialog)->reject();
  });
  action.trigger();
  EXPECT_TRUE(looked);
}

// On a machine whose locale is not Japanese, the viewer's real dialogs speak
// Japanese: the Print dialog on each of its tabs, and the file list of Save
// as PDF, which dates the files as the main window's dialogs do. Both
// propose the project's file.
TEST(ViewerDialogs, SpeakJapaneseOnAnyLocaleAndProposeTheProjectsFile) {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::setenv("LANG", "C.UTF-8", 1);
  static int argc = 1;
  static char name[] = "viewer_window_test";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::qt::speak_japanese(application);
  // Sizes in whole KB, rounded up, as a Japanese file dialog writes them.
  const std::pair<qint64, const char*> sizes[] = {
      {0, "0 KB"}, {7, "1 KB"}, {1024, "1 KB"}, {1025, "2 KB"}, {1234567, "1,206 KB"}};
  for (const auto& [bytes, text] : sizes)
    EXPECT_EQ(platform::qt::file_size_text(bytes), QString::fromUtf8(text)) << bytes;
  const fs::path folder = fs::temp_directory_path() / ("viewer_dialogs_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "SAMPLE.pdf") << "earlier";
  const QString proposal = QString::fromStdString((folder / "SAMPLE.pdf").string());
  viewer::ViewerWindow window(viewer::lay_out({chapter("計算結果", 1)}, "."), folder / "SAMPLE.pdf");
  window.show();
  // "PDF", the paper size and the folder's path are names, not English words.
  QStringList names{"PDF", "pdf", "A4"};
  for (const auto& part : folder)
    names << QString::fromStdString(part.string()).split(QRegularExpression("[^A-Za-z]+"));

  QAction* print = action_of(window, QKeySequence::Print);
  ASSERT_NE(print, nullptr);
  look_at_dialog(*print, [&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("印刷"));
    // The options below the printer are shown, each tab in turn.
    for (auto* button : dialog.findChildren<QPushButton*>()) {
      if (button->text().contains(QStringLiteral(">>"))) button->click();
    }
    QStringList texts = test_support::visible_texts(dialog);
    for (auto* tabs : dialog.findChildren<QTabWidget*>()) {
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        texts << test_support::visible_texts(*tabs->currentWidget());
      }
    }
    const QStringList english = test_support::english_words(texts, names);
    EXPECT_TRUE(english.isEmpty()) << english.join(", ").toStdString();
    QStringList file_names;
    for (auto* edit : dialog.findChildren<QLineEdit*>()) file_names << edit->text();
    EXPECT_TRUE(file_names.contains(proposal)) << file_names.join(", ").toStdString();
  });

  // A file dialog: its list dates the proposed file as the Japanese do, and
  // it shows no English word.
  const auto expect_japanese_file_dialog = [&](QWidget& widget) {
    auto* dialog = qobject_cast<QFileDialog*>(&widget);
    ASSERT_NE(dialog, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(dialog->proxyModel() ? dialog->proxyModel()->sourceModel() : nullptr);
    ASSERT_NE(files, nullptr) << "the file list writes its dates through the application's locale";
    const QModelIndex date = dialog->proxyModel()->mapFromSource(files->index(proposal, 3));
    QTRY_VERIFY(!date.data().toString().isEmpty());
    EXPECT_EQ(date.data().toString(),
              QLocale(QLocale::Japanese).toString(files->lastModified(files->index(proposal)), QLocale::ShortFormat));
    const QModelIndex size = dialog->proxyModel()->mapFromSource(files->index(proposal, 1));
    EXPECT_EQ(size.data().toString(), QStringLiteral("1 KB")) << "\"earlier\", 7 bytes";
    EXPECT_TRUE(test_support::english_words({size.data().toString()}, {"KB"}).isEmpty())
        << size.data().toString().toStdString();
    const QStringList english = test_support::english_words(test_support::visible_texts(*dialog), names);
    EXPECT_TRUE(english.isEmpty()) << english.join(", ").toStdString();
    // No column of the file list cuts the proposed file's size, type or date,
    // whatever the font and the widths a user left in Qt's settings: each
    // column follows its contents.
    auto* list = dialog->findChild<QTreeView*>();
    ASSERT_NE(list, nullptr);
    QStyleOptionViewItem option;
    option.initFrom(list);
    for (int column = 1; column < 4; ++column) {
      EXPECT_EQ(list->header()->sectionResizeMode(column), QHeaderView::ResizeToContents) << "column " << column;
      const QModelIndex cell = dialog->proxyModel()->mapFromSource(files->index(proposal, column));
      QTRY_VERIFY(list->header()->sectionSize(column) >= list->itemDelegate()->sizeHint(option, cell).width());
    }
  };

  // The printer's properties: their tabs name what they hold in Japanese.
  look_at_dialog(*print, [&](QWidget& dialog) {
    auto* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties"));
    ASSERT_NE(properties, nullptr);
    QStringList tab_titles;
    QTimer::singleShot(0, [&] {
      QWidget* shown = QApplication::activeModalWidget();
      ASSERT_NE(shown, &dialog);
      for (auto* tabs : shown->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) tab_titles << tabs->tabText(i);
      }
      qobject_cast<QDialog*>(shown)->reject();
    });
    properties->click();
    EXPECT_FALSE(tab_titles.isEmpty());
    const QStringList english = test_support::english_words(tab_titles);
    EXPECT_TRUE(english.isEmpty()) << english.join(", ").toStdString();
  });

  // The print dialog's choice of its output file is such a dialog too.
  look_at_dialog(*print, [&](QWidget& dialog) {
    auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    ASSERT_NE(browse, nullptr);
    bool looked = false;
    QTimer::singleShot(0, [&] {
      QWidget* chooser = QApplication::activeModalWidget();
      ASSERT_NE(chooser, &dialog);
      expect_japanese_file_dialog(*chooser);
      looked = true;
      qobject_cast<QDialog*>(chooser)->reject();
    });
    browse->click();
    EXPECT_TRUE(looked);
  });

  QAction* save = action_of(window, QKeySequence::Save);
  ASSERT_NE(save, nullptr);
  look_at_dialog(*save, [&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("PDF 保存"));
    ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
    EXPECT_EQ(qobject_cast<QFileDialog*>(&dialog)->selectedFiles(), QStringList{proposal});
    expect_japanese_file_dialog(dialog);
  });
  fs::remove_all(folder);
}

}  // namespace
