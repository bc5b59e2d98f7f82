// The main window rendered by Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ui/canvas.h"
#include "app/ui/field_format.h"
#include "app/ui/grid.h"
#include "app/ui/main_window.h"
#include "app/ui/scripted_desktop.h"
#include "app/view/form_view.h"
#include "app/view/grid_view.h"
#include "app/view/main_window_view.h"
#include "app/view/offscreen_application_test.h"
#include "app/view/qt_desktop.h"
#include "app/view/qt_text.h"
#include "platform/text.h"
#include "tests/support/qt_texts.h"
#include "tests/support/test_paths.h"

namespace view {
namespace {

namespace fs = std::filesystem;

// The form model holds its texts in code page 932 while the literals here are UTF-8, so a literal
// passes through this before it goes into the model or is compared with it.
std::string cp932(const char* utf8) { return platform::utf8_to_cp932(utf8); }

// Start-up shows the first page, as New does.
class FirstPageCommands : public ui::Commands {
public:
  // Filled in by SetUp once the window exists, because the window's constructor already takes the
  // commands. It must be set before the form is loaded, as start_up follows it without a check.
  ui::MainWindow* window = nullptr;
  // Counts the runs that really started, which is how the F5 test tells a refused run from an
  // accepted one.
  int runs = 0;
  void start_up() override { window->select_item(0); }
  void run() override { ++runs; }
};

// The main window with one numeric field on page 0 and a grid on page 6.
class ViewTest : public OffscreenApplicationTest {
protected:
  static void SetUpTestSuite() {
    // A user's locale other than "C", which Qt takes on when it starts.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    // This static function hides the base class's function of the same name, so GoogleTest would
    // not call that one by itself. The call comes after setenv, since a variable set later would
    // not be seen by the application's start.
    OffscreenApplicationTest::SetUpTestSuite();
  }

  void SetUp() override {
    // The current folder belongs to the whole process; TearDown puts it back so that a change
    // during one test does not reach the next.
    saved_folder = fs::current_path();
    folder = fs::temp_directory_path() / ("app_view_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    window = std::make_unique<ui::MainWindow>(desktop, commands, ui::MainWindowOptions{folder});
    // Closes the circle between window and commands, ahead of form.load() below.
    commands.window = window.get();
    ui::Form& form = window->form();
    ui::Control& field = form.add(ui::Kind::TextBox, "txt_gm1", 1, &form("fra_sgm1", 0));
    // Left, top, width and height in twips. This field ends at 600 + 300 = 900 and the next starts
    // at 1000, so they do not overlap and a mouse click lands on the one that is meant.
    field.set_geometry({1200, 600, 1200, 300});
    form.add(ui::Kind::TextBox, "txt_gm1", 12, &form("fra_sgm1", 0)).set_geometry({1200, 1000, 1200, 300});
    ui::Control& grid = form.add(ui::Kind::Grid, "qveflg_gm15", ui::kNoIndex, &form("fra_sgm4", 0));
    grid.set_geometry({120, 120, 6000, 3000});
    set_up_grid(grid.grid());
    // Installs the rules the typing tests rely on: a number is formatted on leaving its field and
    // letters are refused with a box. The place of the hint function is left empty.
    ui::install_field_behaviour(form, window->status_bar(), desktop, {});
    view = std::make_unique<MainWindowView>(form);
    // Loading comes after the view is built, so the page chosen at start-up has to reach widgets
    // that already exist.
    form.load();
    view->show();
    view->activateWindow();
    // Qt gives the keyboard focus to widgets of the active window, and the tests check hasFocus()
    // and type keys. If the window does not become active, the fatal failure here keeps the test
    // body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }

  // The view goes first because it was built over the window's form. The folder is removed last,
  // after the process has been moved out of it in case a test went there.
  void TearDown() override {
    view.reset();
    window.reset();
    fs::current_path(saved_folder);
    fs::remove_all(folder);
  }

  // Leaves a grid of 4 rows and 3 columns with row 0 and column 0 as headings. Row 1 is filled;
  // rows 2 and 3 stay empty, and the editing tests type into row 2. Redrawing is off while the
  // grid is half built.
  static void set_up_grid(ui::GridModel& grid) {
    grid.set_redraw(false);
    grid.clear();
    grid.set_rows(4);
    grid.set_cols(3);
    grid.set_fixed_rows(1);
    grid.set_fixed_cols(1);
    // Two decimals for column 1: the tests type 2.5 and expect 2.50.
    grid.set_col_format(1, "#0.00");
    grid.set_col_kind(2, 1);
    // The values column 2 may take, parted by a bar. A text outside this list is refused by the
    // cell.
    grid.set_col_choices(2, cp932("砂質土|粘性土"));
    // Tabs part the cells of a row, starting at the heading column.
    grid.set_row_text(0, cp932("No\tγ\t土質"));
    grid.set_row_text(1, cp932("1\t18.00\t砂質土"));
    grid.set_redraw(true);
  }

  // Goes from a control's name, and its index if it belongs to an array, to the Qt widget that
  // shows it. Callers cast the result with qobject_cast, which gives null for a widget of another
  // class, so a wrong kind of widget shows up at their null check.
  QWidget* widget(const char* name, int index = ui::kNoIndex) {
    return view->form_view().widget_of(window->form()(name, index));
  }

  fs::path saved_folder;
  fs::path folder;
  // The desktop and the commands are declared before the window that refers to them, so they
  // outlive it even if TearDown has not reset it.
  ui::ScriptedDesktop desktop;
  FirstPageCommands commands;
  std::unique_ptr<ui::MainWindow> window;
  std::unique_ptr<MainWindowView> view;
};

TEST_F(ViewTest, WindowOpensWithItsMenusAndToolbar) {
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), QString::fromUtf8("Velmora２"));
  EXPECT_EQ(view->frameGeometry().size(), QSize(800, 600)) << "the whole window, frame included";
  // The window opens in the middle of the area the desktop leaves free, panels excluded.
  EXPECT_EQ(view->frameGeometry().center(), view->screen()->availableGeometry().center());
  QStringList menus;
  for (QAction* action : view->menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, QStringList({QString::fromUtf8("ﾌｧｲﾙ(&F)"), QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"),
                                QString::fromUtf8("ﾃﾞｰﾀ入力(&I)"), QString::fromUtf8("計算(&C)"),
                                QString::fromUtf8("ﾍﾙﾌﾟ(&H)")}));
  // The menu entry is a control of the form; action_of gives the QAction that stands for it. Its
  // F5 shortcut is what the run tests press.
  QAction* run = view->action_of(window->form()("mnuCal"));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->shortcut(), QKeySequence(Qt::Key_F5));
  // Seven buttons with pictures and two separators make nine actions.
  EXPECT_EQ(view->toolbar()->actions().size(), 9);
  // The index is the place on the toolbar, not the image number: Print sits at 7 but has picture
  // 5.
  EXPECT_EQ(view->action_of(window->form()("Toolbar1", 7))->toolTip(), QString::fromUtf8("印刷"));
  EXPECT_TRUE(view->action_of(window->form()("Toolbar1", 6))->isVisible());
}

TEST_F(ViewTest, TheStatusBarHoldsOneLineOfTextAtEveryWindowHeight) {
  QStatusBar* bar = view->statusBar();
  const int line = view->hint_panel()->fontMetrics().height();
  // A usual height, a larger one and a smaller one. The size is set on the form, in twips, and has
  // to come through to the Qt window.
  for (int height : {600, 768, 400}) {
    window->form().set_size(800 * ui::kTwipsPerPixel, height * ui::kTwipsPerPixel);
    // Qt lays widgets out while handling events; without this the heights read below could still
    // belong to the size before.
    QApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GE(view->hint_panel()->contentsRect().height(), line) << "window " << height << " pixels high";
    EXPECT_GE(bar->height(), line) << "window " << height << " pixels high";
  }
}

TEST_F(ViewTest, EveryToolbarButtonHasAPictureOfItsOwn) {
  std::vector<QImage> pictures;
  for (QAction* action : view->toolbar()->actions()) {
    if (action->isSeparator()) continue;
    const QImage picture = action->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(picture.isNull()) << action->toolTip().toStdString();
    // Compares pixels, since QImage's operators look at the contents. Each picture is held against
    // those before it, 0 + 1 + ... + 6 = 21 comparisons for seven buttons.
    for (const QImage& other : pictures) EXPECT_NE(picture, other) << action->toolTip().toStdString();
    pictures.push_back(picture);
  }
  EXPECT_EQ(pictures.size(), 7U);
}

TEST_F(ViewTest, HelpOpensTheShippedHelpInAWindowOfItsOwn) {
  QtDesktop qt_desktop;
  qt_desktop.set_owner(view.get());
  // The topic is named in code page 932, like the other texts of the model, and the view is
  // expected to scroll to it.
  qt_desktop.open_help(test_support::source_folder() / "data" / "QZRN.html", cp932("操作の流れ.htm"));
  auto* help = qobject_cast<QTextBrowser*>(qt_desktop.help_window());
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->toPlainText().contains(QString::fromUtf8("ステータスバー")));
  EXPECT_GT(help->verticalScrollBar()->value(), 0) << "scrolled to the topic";
  qt_desktop.open_help(test_support::source_folder() / "data" / "QZRN.html", cp932("はじめに.htm"));
  EXPECT_EQ(help->verticalScrollBar()->value(), 0) << "the first topic is shown under the help's title";
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible()) << "Esc closes the help";
  // The test folder holds no help file, so this asks for a missing one. The window closed by Esc
  // was hidden and not deleted: the same pointer is expected back, now with a text that says the
  // help was not found.
  qt_desktop.open_help(folder / "QZRN.html", cp932("はじめに.htm"));
  EXPECT_EQ(qt_desktop.help_window(), help) << "one help window";
  EXPECT_TRUE(help->toPlainText().contains(QString::fromUtf8("見つかりません")));
}

// What a new user looks for: each topic is found in the help, and the sample
// projects it names are the ones shipped in the program folder.
TEST_F(ViewTest, TheHelpTellsANewUserTheMarksTheQuestionsTheSamplesAndThePdf) {
  const std::filesystem::path file = test_support::source_folder() / "data" / "QZRN.html";
  QtDesktop qt_desktop;
  qt_desktop.set_owner(view.get());
  const struct {
    const char* topic;
    const char* phrase;
  } topics[] = {{"見本.htm", "SAMPLE_PLATE.zd2"},
                {"計算中の問い合わせ.htm", "候補の選択"},
                {"計算中の問い合わせ.htm", "崩壊角の入力"},
                // The separators FAILANG's prompt names, in its words.
                {"計算中の問い合わせ.htm", "を空白、「,」または「、」で区切って入力してください"},
                {"計算中の問い合わせ.htm", "控え版"},
                // Values outside a field's range, typed or held by a project.
                {"操作の流れ.htm", "入力できる範囲の外の値"},
                {"操作の流れ.htm", "計算を始めません"},
                // A held value finer than its field, and how to go on.
                {"操作の流れ.htm", "欄の桁数より細かい値"},
                {"操作の流れ.htm", "欄の桁数で値を入力しなおして"},
                {"計算結果.htm", "照査を満足していません"},
                {"PDF.htm", "PDF 保存"}};
  // The topics are opened one after another in the same help window. The phrase is looked up in
  // the whole text of the help, not just in the part below the topic's heading.
  for (const auto& t : topics) {
    qt_desktop.open_help(file, cp932(t.topic));
    auto* help = qobject_cast<QTextBrowser*>(qt_desktop.help_window());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->toPlainText().contains(QString::fromUtf8(t.phrase))) << t.phrase;
    EXPECT_GT(help->verticalScrollBar()->value(), 0) << t.topic << " is a topic of the help";
  }
  const QString text = qobject_cast<QTextBrowser*>(qt_desktop.help_window())->toPlainText();
  const QRegularExpression sample(QStringLiteral("SAMPLE\\w*\\.zd2"));
  int named = 0;
  // Counts mentions and not different names: a sample named twice adds two to the count compared
  // with 5 below.
  for (auto match = sample.globalMatch(text); match.hasNext(); ++named) {
    const std::string name = match.next().captured().toStdString();
    EXPECT_TRUE(std::filesystem::exists(test_support::source_folder() / "data" / name)) << name;
  }
  EXPECT_GE(named, 5);
}

// A button disabled by itself (the arbitrary earth-pressure page while earth
// pressures are computed, the anchor-plate check of another anchorage) looks
// as the buttons look while Run has the window disabled: every picture in
// light greys, a dark picture no darker than a bright one.
TEST_F(ViewTest, EveryDisabledButtonIsGreyedAlike) {
  std::vector<std::pair<QString, QIcon>> icons;
  // The ten side-menu buttons are collected first and the toolbar's buttons after them, so both
  // groups are held to the same limit.
  for (int item = 0; item < 10; ++item) {
    auto* button = qobject_cast<QToolButton*>(widget("opt_menu", item));
    ASSERT_NE(button, nullptr);
    icons.emplace_back(button->text(), button->icon());
  }
  for (QAction* action : view->toolbar()->actions()) {
    if (!action->isSeparator()) icons.emplace_back(action->toolTip(), action->icon());
  }
  for (const auto& [name, icon] : icons) {
    // Asks for the disabled look explicitly, so the buttons need not be disabled for the test.
    const QImage picture = icon.pixmap(16, 16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        // Pixels that are not fully opaque are left out: the transparent ground reads as black and
        // would pull the darkest value down to 0.
        if (qAlpha(pixel) == 255) darkest = std::min(darkest, qGray(pixel));
      }
    }
    // The toolbar's greys begin at 150, so 140 leaves a margin of ten, while a dark ink left
    // ungreyed, such as grey 40, fails.
    EXPECT_GE(darkest, 140) << name.toStdString();
  }
}

TEST_F(ViewTest, PageMenuClickShowsItsPage) {
  // Page 0 is in front because start_up selected item 0 when the form was loaded.
  ASSERT_TRUE(widget("tab_gm", 0)->isVisible());
  auto* button = qobject_cast<QToolButton*>(widget("opt_menu", 6));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(window->tab_no(), 6);
  EXPECT_TRUE(widget("tab_gm", 6)->isVisible());
  EXPECT_FALSE(widget("tab_gm", 0)->isVisible());
  // The buttons act as a group: choosing item 6 also has to release the button of item 0.
  EXPECT_TRUE(button->isChecked());
  EXPECT_FALSE(qobject_cast<QToolButton*>(widget("opt_menu", 0))->isChecked());
}

TEST_F(ViewTest, InputMenuShowsItsPage) {
  view->action_of(window->form()("inp_menu", 7))->trigger();
  // The menu index is not the page number: entry 7 leads to page 11.
  EXPECT_EQ(window->tab_no(), 11);
  EXPECT_TRUE(widget("tab_gm", 11)->isVisible());
}

TEST_F(ViewTest, TypedValueIsFormattedOnLeavingItsField) {
  auto* edit = qobject_cast<QLineEdit*>(widget("txt_gm1", 1));
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->isVisible());
  QTest::mouseClick(edit, Qt::LeftButton);
  ASSERT_TRUE(edit->hasFocus());
  QTest::keyClicks(edit, "1.5");
  // The model follows the typing key by key, before the field is left, and holds the text as
  // typed.
  EXPECT_EQ(window->form()("txt_gm1", 1).text(), "1.5");
  // A click on the other field takes the focus away, and it is this leaving that turns 1.5 into
  // 1.50 in both the widget and the model.
  QTest::mouseClick(widget("txt_gm1", 12), Qt::LeftButton);
  EXPECT_EQ(edit->text(), QStringLiteral("1.50"));
  EXPECT_EQ(window->form()("txt_gm1", 1).text(), "1.50");
  // Letters are refused with a box, and the field shows its value again.
  QTest::mouseClick(edit, Qt::LeftButton);
  // Selecting the text first makes the letters replace it instead of being added to it.
  edit->selectAll();
  QTest::keyClicks(edit, "abc");
  QTest::mouseClick(widget("txt_gm1", 12), Qt::LeftButton);
  // The scripted desktop records a box instead of showing it, so no modal loop holds up the test.
  EXPECT_EQ(desktop.boxes_shown.size(), 1u);
  EXPECT_EQ(edit->text(), QStringLiteral("1.50"));
}

// F5 leaves the focus in the field, so no leaving judges what was typed:
// Run has the field judged first and does not start on a refused text.
TEST_F(ViewTest, F5RefusesTheTextOfTheFieldWithTheFocusBeforeRunStarts) {
  // Gives the field a valid value, which it must return to once the letters are refused.
  window->form()("txt_gm1", 1).set_text("1.50");
  auto* edit = qobject_cast<QLineEdit*>(widget("txt_gm1", 1));
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, "abc");
  QTest::keyClick(edit, Qt::Key_F5);
  EXPECT_EQ(commands.runs, 0);
  ASSERT_EQ(desktop.boxes_shown.size(), 1u);
  EXPECT_EQ(edit->text(), QStringLiteral("1.50"));
  // The user can correct the text at once, as the next lines do by typing over it.
  EXPECT_TRUE(edit->hasFocus());
  edit->selectAll();
  QTest::keyClicks(edit, "2");
  QTest::keyClick(edit, Qt::Key_F5);
  // With a valid 2 in the field the run starts, and the number of boxes stays at the one from the
  // refused text.
  EXPECT_EQ(commands.runs, 1);
  EXPECT_EQ(desktop.boxes_shown.size(), 1u);
}

TEST_F(ViewTest, ALimitedTextBoxStopsTakingCharactersAtItsLimit) {
  ui::Control& field = window->form()("txt_gm1", 12);
  // Set after the view was built, so the limit has to be passed on to an existing line edit. Of
  // abcd the first three characters are kept, in the widget and in the model alike.
  field.set_max_length(3);
  auto* edit = qobject_cast<QLineEdit*>(widget("txt_gm1", 12));
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, "abcd");
  EXPECT_EQ(edit->text(), QStringLiteral("abc"));
  EXPECT_EQ(field.text(), "abc");
}

TEST_F(ViewTest, DisabledSubTabNeverMovesTheCurrentOne) {
  ui::Control& page = window->page(0);
  page.set_current_tab(2);
  // Left to itself, QTabBar moves to another tab when its current one is disabled. The tab bar,
  // the stack of pages and the model must all stay at 2, or the picture and the model would part.
  page.set_tab_enabled(2, false);
  auto* bar = widget("tab_gm", 0)->findChild<QTabBar*>();
  auto* stack = widget("tab_gm", 0)->findChild<QStackedWidget*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->currentIndex(), 2);
  EXPECT_EQ(stack->currentIndex(), 2);
  EXPECT_EQ(page.current_tab(), 2);
}

TEST_F(ViewTest, GridCellsEditThroughTheGridModel) {
  ui::GridModel& grid = window->form()("qveflg_gm15").grid();
  auto* table = qobject_cast<QTableView*>(widget("qveflg_gm15"));
  ASSERT_NE(table, nullptr);
  QAbstractItemModel* model = table->model();
  // Qt's rows and columns are the grid's own, headings included, so index (1, 2) is the cell
  // filled as row 1, column 2 in set_up_grid.
  EXPECT_EQ(model->data(model->index(1, 2)).toString(), QString::fromUtf8("砂質土"));
  // Row 0 is a heading row and takes no input.
  EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model->setData(model->index(2, 1), QStringLiteral("2.5")));
  EXPECT_EQ(grid.cell_text(2, 1), "2.50");
  // The text is not among the two choices of column 2, and setData reports the refusal by
  // returning false.
  EXPECT_FALSE(model->setData(model->index(1, 2), QStringLiteral("gravel")));
  table->edit(model->index(1, 2));
  EXPECT_NE(table->viewport()->findChild<QComboBox*>(), nullptr) << "a choice cell is edited with a combo";
  EXPECT_TRUE(grid.editing());
  // Turning input off also ends the edit opened just above, and afterwards a cell that could be
  // edited no longer can.
  grid.set_input_enabled(false);
  EXPECT_FALSE(grid.editing());
  EXPECT_FALSE(model->flags(model->index(2, 1)) & Qt::ItemIsEditable);
}

// Run (F5) or a menu command reads the grid back without taking the focus
// from a cell editor: EndEdit must still take what the user typed.
TEST_F(ViewTest, EndEditTakesTheCellEditorStillOpen) {
  // The grid lies on page 6, which must be in front for the table to be visible and take an
  // editor.
  ASSERT_TRUE(window->form().user_click(window->form()("opt_menu", 6)));
  ui::GridModel& grid = window->form()("qveflg_gm15").grid();
  auto* table = qobject_cast<QTableView*>(widget("qveflg_gm15"));
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(table->isVisible());
  const QModelIndex cell = table->model()->index(2, 1);
  const auto open_editor = [&]() -> QLineEdit* {
    // A closed editor is deleted later, through a posted event. Carrying that out first makes sure
    // that findChild returns the new editor and not the one before it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    table->setCurrentIndex(cell);
    table->edit(cell);
    return table->viewport()->findChild<QLineEdit*>();
  };

  // A QPointer turns null when its object is deleted, which is how the check after end_edit sees
  // that the editor is gone.
  QPointer<QLineEdit> editor = open_editor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "3.255");
  grid.end_edit();
  // 3.255 is rounded to the two decimals of the column, the half upwards, as it is taken over.
  EXPECT_EQ(grid.cell_text(2, 1), "3.26");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(editor.isNull()) << "the view closes its editor";

  editor = open_editor();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "9");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_FALSE(grid.editing());
  EXPECT_EQ(grid.cell_text(2, 1), "3.26") << "Esc drops the edit";

  editor = open_editor();
  ASSERT_NE(editor, nullptr);
  // The editor may open with the cell's present text, 3.26, so this makes the 4 replace it.
  editor->selectAll();
  QTest::keyClicks(editor, "4");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits after the key is handled
  EXPECT_EQ(grid.cell_text(2, 1), "4.00") << "Enter commits through the model";

  // A combo box tends to stand on its first entry when filled, so taking over an untouched one
  // could write that entry. The cell at row 2, column 2 is empty and must stay so.
  table->edit(table->model()->index(2, 2));
  ASSERT_TRUE(grid.editing());
  grid.end_edit();
  EXPECT_EQ(grid.cell_text(2, 2), "") << "opening the choice list of an empty cell chooses nothing";
}

TEST_F(ViewTest, NumberFormatsStayInTheCLocaleAfterQtStarts) {
  // A null second argument asks for the locale without changing it. On Unix QApplication adopts
  // the environment's locale, here C.UTF-8, so the numeric part must have been set back to C.
  // Under a locale with a decimal comma, printf would write 1,50.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.2f", 1.5);
  EXPECT_STREQ(buffer, "1.50");
}

TEST_F(ViewTest, CodePage932TextReachesTheWidgetsIntact) {
  const std::string title = cp932("控え工");
  // The two conversions are checked in both directions on the same text, so neither can lose a
  // character unnoticed.
  EXPECT_EQ(qt_text(title), QString::fromUtf8("控え工"));
  EXPECT_EQ(model_text(QString::fromUtf8("控え工")), title);
}

// A label shows its patterns once: Qt reads them from its last brackets.
TEST(QtFilter, ShowsEachLabelsPatternsOnce) {
  const struct {
    const char* filter;
    const char* shown;
  } cases[] = {
      {"Velmora２ (*.zd2)|*.zd2", "Velmora２ (*.zd2)"},
      {"Velmora２ (*.zd2)|*.zd2|Velmora (*.xqw)|*.xqw", "Velmora２ (*.zd2);;Velmora (*.xqw)"},
      {"計算データ (*.zd2)|*.zd2;*.xqw|全て|*.*", "計算データ (*.zd2) (*.zd2 *.xqw);;全て (*.*)"},
  };
  // Label and patterns alternate between the bars. A label that already ends in its own patterns
  // is kept as it is; in the third case its brackets name *.zd2 alone while the patterns are two,
  // so a second pair of brackets with both is added for Qt to read.
  for (const auto& c : cases) EXPECT_EQ(qt_filter(cp932(c.filter)), QString::fromUtf8(c.shown)) << c.filter;
}

// The OK of a file dialog, with the checks Qt's dialog makes on the name.
void accept(QDialog& dialog) { dialog.accept(); }

// Save As through Qt's own file dialog: a bare name gets the project
// extension, and an existing file is taken without a question of Qt's (the
// program asks its own).
TEST_F(ViewTest, SaveDialogAddsTheExtensionAndLeavesTheOverwriteQuestionToTheProgram) {
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // dialog looks for it.
  std::ofstream(folder / "plan.zd2") << "existing";
  ui::FileDialogRequest request;
  request.mode = ui::FileDialogRequest::Mode::Save;
  request.folder = folder;
  request.filter = cp932("Velmora２ (*.zd2)|*.zd2");
  request.default_extension = "zd2";
  const struct {
    const char* typed;
    const char* chosen;
  } cases[] = {{"plan", "plan.zd2"}, {"fresh", "fresh.zd2"}, {"plan.dat", "plan.dat"}};
  // A bare name that exists, a bare name that does not, and a name with an extension of its own,
  // which is kept. The names come in through the request instead of key presses, with a new dialog
  // for each.
  for (const auto& c : cases) {
    request.file_name = c.typed;
    const auto dialog = make_file_dialog(request, view.get());
    EXPECT_EQ(dialog->nameFilters(), QStringList{QString::fromUtf8("Velmora２ (*.zd2)")});
    ASSERT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite)) << "Qt would ask before the program does";
    // QFileDialog makes accept() protected, hence the helper that calls it through QDialog.
    accept(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
    EXPECT_EQ(dialog->selectedFiles(), QStringList{QString::fromStdString((folder / c.chosen).string())}) << c.typed;
  }
}

TEST_F(ViewTest, OpenDialogListsBothFormatsAndFindsABareName) {
  std::ofstream(folder / "plan.zd2") << "existing";
  // A folder beside the file, for the check of the type column further down.
  std::filesystem::create_directories(folder / "projects");
  ui::FileDialogRequest request;
  request.mode = ui::FileDialogRequest::Mode::Open;
  request.folder = folder;
  request.filter = cp932("Velmora２ (*.zd2)|*.zd2|Velmora (*.xqw)|*.xqw");
  request.default_extension = "zd2";
  request.file_must_exist = true;
  request.file_name = "plan";
  const auto dialog = make_file_dialog(request, view.get());
  EXPECT_EQ(dialog->nameFilters(), (QStringList{QString::fromUtf8("Velmora２ (*.zd2)"), QStringLiteral("Velmora (*.xqw)")}));
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
  auto* name_edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name_edit, nullptr);
  // The request says plan, without an extension; as plan.zd2 is there, the full name is offered.
  EXPECT_EQ(name_edit->text(), QStringLiteral("plan.zd2")) << "the file there is offered with its extension";
  // The list writes dates in Japanese, not in the machine's English.
  auto* files = qobject_cast<QFileSystemModel*>(dialog->proxyModel()->sourceModel());
  ASSERT_NE(files, nullptr);
  // The dialog shows its files through a proxy, so an index of the file model has to be mapped
  // before its displayed text is read. Columns 1, 2 and 3 of QFileSystemModel are size, type and
  // date.
  const QModelIndex date =
      dialog->proxyModel()->mapFromSource(files->index(QString::fromStdString((folder / "plan.zd2").string()), 3));
  // The file model gathers its details in a thread of its own; the macro keeps handling events
  // until the text arrives or its time runs out.
  QTRY_VERIFY(!date.data().toString().isEmpty());
  EXPECT_EQ(date.data().toString(),
            QLocale(QLocale::Japanese)
                .toString(files->lastModified(files->index(QString::fromStdString((folder / "plan.zd2").string()))),
                          QLocale::ShortFormat));
  // And sizes as a Japanese file dialog does: "existing" is 8 bytes.
  const QModelIndex size =
      dialog->proxyModel()->mapFromSource(files->index(QString::fromStdString((folder / "plan.zd2").string()), 1));
  EXPECT_EQ(size.data().toString(), QStringLiteral("1 KB"));
  // A folder's type is Japanese too.
  const QModelIndex type =
      dialog->proxyModel()->mapFromSource(files->index(QString::fromStdString((folder / "projects").string()), 2));
  QTRY_VERIFY(!type.data().toString().isEmpty());
  EXPECT_EQ(type.data().toString(), QString::fromUtf8("フォルダー"));
  accept(*dialog);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->selectedFiles(), QStringList{QString::fromStdString((folder / "plan.zd2").string())});

  // The side bar offers the folders the request names (the program folder
  // with the sample projects) besides Qt's usual places.
  std::filesystem::create_directories(folder / "program");
  request.places = {folder / "program"};
  const auto with_places = make_file_dialog(request, view.get());
  EXPECT_TRUE(
      with_places->sidebarUrls().contains(QUrl::fromLocalFile(QString::fromStdString((folder / "program").string()))));

  // The name of a project that is not in the folder is not offered: Enter
  // would only say that it is not found.
  request.file_name = "SAMPLE";
  const auto elsewhere = make_file_dialog(request, view.get());
  // Neither SAMPLE nor SAMPLE.zd2 was made in the test folder, so the name field stays empty.
  EXPECT_TRUE(elsewhere->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().isEmpty());
}

// Qt's own texts are Japanese whatever the machine's locale (C.UTF-8 here):
// the real Save As dialog and the real save question show no English word.
TEST_F(ViewTest, QtsOwnTextsAreJapaneseOnAnyLocale) {
  // The rest of the test depends on this: the machine's locale is C.UTF-8, so the Japanese default
  // must come from the application's start.
  ASSERT_EQ(QLocale().language(), QLocale::Japanese);
  ui::FileDialogRequest request;
  request.mode = ui::FileDialogRequest::Mode::Save;
  request.folder = folder;
  request.filter = cp932("Velmora２ (*.zd2)|*.zd2");
  request.file_name = "plan.zd2";
  const auto dialog = make_file_dialog(request, view.get());
  dialog->show();
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("名前を付けて保存"));
  // The folder's path and the project's file type are the user's, not Qt's.
  QStringList allowed{"Velmora", "zd"};
  // Splits each part of the path at whatever is not a letter, so app_view_test_123 allows the
  // words app, view and test.
  for (const auto& part : folder) allowed << QString::fromStdString(part.string()).split(QRegularExpression("[^A-Za-z]+"));
  const QStringList english = test_support::english_words(test_support::visible_texts(*dialog), allowed);
  EXPECT_TRUE(english.isEmpty()) << english.join(", ").toStdString();

  QtDesktop screen;
  screen.set_owner(view.get());
  QStringList question_texts;
  // show_box does not return until the box is answered. A timer of 0 set beforehand fires inside
  // the box's own event loop, where the box can be read and its Cancel button clicked.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    question_texts = test_support::visible_texts(*box);
    auto* cancel = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  ui::MessageBox question;
  question.text = cp932("検討条件が更新されています。保存しますか？");
  question.title = cp932("保存確認");
  question.buttons = ui::Buttons::YesNoCancel;
  question.icon = ui::Icon::Information;
  question.default_button = 1;
  // Cancel was pressed by the timer's function above, and the answer has to come back as the
  // program's own value.
  EXPECT_EQ(screen.show_box(question), ui::Answer::Cancel);
  for (const char* text : {"はい(&Y)", "いいえ(&N)", "キャンセル", "保存確認"}) {
    EXPECT_TRUE(question_texts.contains(QString::fromUtf8(text))) << text;
  }
  EXPECT_TRUE(test_support::english_words(question_texts).isEmpty())
      << test_support::english_words(question_texts).join(", ").toStdString();
}

// A box of the start-up, before the main window is shown (the refusal of a
// second copy), sits in the middle of the screen, where the window opens.
TEST_F(ViewTest, ABoxBeforeTheWindowIsShownIsCentredOnTheScreen) {
  // Stands for a main window that is not on the screen yet, so the box cannot take its place from
  // it.
  QWidget hidden_owner;
  QtDesktop screen;
  screen.set_owner(&hidden_owner);
  QPoint box_centre;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    // Read while the box is open, with its frame, and compared after it has closed.
    box_centre = box->frameGeometry().center();
    QTest::keyClick(box, Qt::Key_Enter);
  });
  screen.show_box({cp932("このアプリケーションは既に起動しています。"), cp932("ロードエラー"), ui::Buttons::Ok,
                   ui::Icon::Critical});
  const QPoint screen_centre = QApplication::primaryScreen()->availableGeometry().center();
  // The distance is the sideways and the vertical offset added up: 15 and 20 make 35 and pass, 25
  // and 20 make 45 and fail.
  EXPECT_LT((box_centre - screen_centre).manhattanLength(), 40);
}

TEST_F(ViewTest, RunProgressStaysReadableWhileTheWindowIsDisabled) {
  auto* panel = view->statusBar()->findChild<QLabel*>();
  ASSERT_NE(panel, nullptr);
  // Qt's usual palette draws a disabled label in grey. Equal colours for both states keep the
  // progress text as clear during a run as before it.
  EXPECT_EQ(panel->palette().color(QPalette::Disabled, QPalette::WindowText),
            panel->palette().color(QPalette::Active, QPalette::WindowText));
}

}  // namespace
}  // namespace view

namespace view {
namespace {

// Adds up the differences of red, green and blue, so small rendering errors pass: (125, 3, 3)
// against (128, 0, 0) gives 9, below 12. White against that red gives 127 + 255 + 255 = 637.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
}

// A picture shows what its Paint handler draws, scaled from the picture's
// user scale, and is painted again when the control is invalidated.
TEST_F(ViewTest, PictureReplaysItsDrawingInItsUserScale) {
  ui::Form form("frmPicture");
  ui::Control& picture = form.add(ui::Kind::Picture, "img_test");
  picture.set_geometry({0, 0, 200 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel});
  // 20 by 10 units on 200 by 100 pixels make 10 pixels a unit.
  picture.set_scale(20, 10);
  int colour = ui::kRed;
  // The colour is captured by reference, so the value set further down is the one the next
  // painting uses.
  form.on_paint("img_test", [&colour](ui::Control&, ui::Canvas& canvas) {
    for (double y = 4.5; y <= 5.5; y += 0.05) canvas.line(0, y, 20, y, colour);
  });
  FormView form_view(form);
  form_view.resize(200, 100);
  QWidget* shown = form_view.widget_of(picture);
  ASSERT_NE(shown, nullptr);
  // grab() renders the widget into a pixmap without its being shown, so each call gives the
  // picture as it is at that moment.
  const auto centre_colour = [shown] { return shown->grab().toImage().pixelColor(100, 50); };
  EXPECT_TRUE(near(centre_colour(), QColor(0x80, 0, 0))) << "the middle of 10 units lies at 50 pixels";
  EXPECT_TRUE(near(shown->grab().toImage().pixelColor(100, 20), QColor(Qt::white)));
  colour = ui::kBlue;
  picture.invalidate();
  EXPECT_TRUE(near(centre_colour(), QColor(0, 0, 0x80)));
}

// A figure scale with its origin elsewhere and y growing upward: a press is
// told in the scale's units.
TEST_F(ViewTest, PictureScaleWithUpwardYMapsDrawingAndPresses) {
  ui::Form form("frmPicture");
  ui::Control& picture = form.add(ui::Kind::Picture, "pic_test");
  picture.set_geometry({0, 0, 200 * ui::kTwipsPerPixel, 200 * ui::kTwipsPerPixel});
  // Left, top, width and height in user units; the negative height makes y grow upward. On 200 by
  // 200 pixels a unit is 10 pixels, so y = 5 falls on (10 - 5) * 10 = 50.
  picture.set_scale(ui::Control::Scale{-10.0, 10.0, 20.0, -20.0});
  form.on_paint("pic_test", [](ui::Control&, ui::Canvas& canvas) {
    for (double y = 4.5; y <= 5.5; y += 0.05) canvas.line(-10, y, 10, y, ui::kRed);
  });
  ui::MouseArgs pressed;
  // Keeps a copy of the press, as the arguments are checked after the handler has returned.
  form.on_mouse_down("pic_test", [&pressed](ui::Control&, const ui::MouseArgs& args) { pressed = args; });
  FormView form_view(form);
  form_view.resize(200, 200);
  QWidget* shown = form_view.widget_of(picture);
  ASSERT_NE(shown, nullptr);
  const QImage image = shown->grab().toImage();
  EXPECT_TRUE(near(image.pixelColor(100, 50), QColor(0x80, 0, 0))) << "y = 5 lies a quarter down";
  EXPECT_TRUE(near(image.pixelColor(100, 150), QColor(Qt::white)));
  // Pixel 150 is 150 / 10 - 10 = 5 across and 10 - 150 / 10 = -5 in height. The tolerance of 0.2
  // units below equals two pixels.
  QTest::mouseClick(shown, Qt::RightButton, Qt::NoModifier, QPoint(150, 150));
  EXPECT_EQ(pressed.button, 2);
  EXPECT_NEAR(pressed.scale_x, 5.0, 0.2);
  EXPECT_NEAR(pressed.scale_y, -5.0, 0.2);
}

}  // namespace
}  // namespace view
