// Typing into the grids of XQW_WIN as a user does, with the sample project
// open: clicks and keys go through Qt to the real widgets, each key to the
// widget that has the keyboard focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "app/ui/field_format.h"
#include "app/view/form_view.h"
#include "app/view/grid_view.h"
#include "app/view/main_window_view.h"
#include "app/view/sample_project_window_test.h"

namespace view {
namespace {

constexpr int kSoilPage = 6;
constexpr int kFrictionCol = 5;  // 内部摩擦角(度)

class GridTyping : public SampleProjectWindow {
protected:
  void SetUp() override {
    SampleProjectWindow::SetUp();
    if (HasFatalFailure()) return;
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    window->form().user_click(window->form()("opt_menu", kSoilPage));
    QApplication::processEvents();
    table = qobject_cast<QTableView*>(view->form_view().widget_of(window->form()("qveflg_gm15")));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
  }

  void click_cell(int row, int col) {
    const QRect cell = table->visualRect(table->model()->index(row, col));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  }

  // Each key goes where a keyboard's key goes: to the focus widget, which
  // changes when the first key opens a cell editor.
  static void type(const std::string& keys) {
    for (char key : keys) QTest::keyClick(QApplication::focusWidget(), key);
  }

  static void press_enter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the editor commits after the key is handled
  }

  std::vector<std::string> column_texts(int col) const {
    std::vector<std::string> texts;
    const ui::GridModel& grid = window->form()("qveflg_gm15").grid();
    for (int row = 0; row < grid.rows(); ++row) texts.push_back(grid.cell_text(row, col));
    return texts;
  }

  QTableView* table = nullptr;
};

// After an edit the cell stays current; a click on it again and the digits
// typed right after it (or after any pause) replace its value, never the
// value of the next row that begins with the first digit.
TEST_F(GridTyping, KeysTypedAfterAClickOnTheCurrentCellEditThatCellWhateverThePause) {
  const struct {
    int row;
    const char* typed;
    int pause_ms;
    const char* shown;
  } cases[] = {
      {1, "30", 0, "30.0"}, {1, "36", 200, "36.0"}, {1, "33", 1000, "33.0"}, {2, "31", 0, "31.0"}, {1, "7", 0, "7.0"},
  };
  for (const auto& c : cases) {
    const std::string where = std::string(c.typed) + " after " + std::to_string(c.pause_ms) + " ms";
    click_cell(c.row, kFrictionCol);
    type("31");
    press_enter();
    std::vector<std::string> expected = column_texts(kFrictionCol);
    ASSERT_EQ(expected[static_cast<std::size_t>(c.row)], "31.0") << where;

    click_cell(c.row, kFrictionCol);
    if (c.pause_ms > 0) QTest::qWait(c.pause_ms);
    type(c.typed);
    press_enter();
    expected[static_cast<std::size_t>(c.row)] = c.shown;
    EXPECT_EQ(column_texts(kFrictionCol), expected) << where;
    EXPECT_EQ(table->currentIndex().row(), c.row) << where;
  }
}

// A key typed on a cell that takes no edit (the layer numbers) changes
// nothing and leaves that cell current: it searches no row.
TEST_F(GridTyping, AKeyOnACellThatTakesNoEditChangesNothing) {
  const std::vector<std::string> numbers = column_texts(0);
  const std::vector<std::string> frictions = column_texts(kFrictionCol);
  click_cell(1, 0);
  type("3");
  press_enter();
  EXPECT_EQ(table->currentIndex().row(), 1);
  EXPECT_EQ(column_texts(0), numbers);
  EXPECT_EQ(column_texts(kFrictionCol), frictions);
}

// The pixels a text box leaves its text, as QLineEdit lays it out: the
// style's contents rectangle less the text margins and the two pixels the
// line edit keeps clear on either side.
int text_room(QLineEdit& edit) {
  constexpr int kLineEditMargin = 2;
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  return contents.marginsRemoved(edit.textMargins()).width() - 2 * kLineEditMargin;
}

// The most characters a field or column of `twips` takes as shown whole.
int capacity(int twips) { return (twips - ui::kTextMarginTwips) / ui::kDigitTwips; }

// A number field refuses what it cannot show whole (ui::fits_width); what it
// takes, Qt shows whole, in every number field and number column.
TEST_F(GridTyping, EveryNumberAFieldTakesIsShownWhole) {
  int fields = 0;
  for (ui::Control* control : window->form().controls()) {
    auto* edit = qobject_cast<QLineEdit*>(view->form_view().widget_of(*control));
    if (!edit || !ui::field_pattern(window->form(), control->name(), control->index())) continue;
    ++fields;
    const QString widest(capacity(control->geometry().width), QLatin1Char('0'));
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(widest), text_room(*edit))
        << control->id() << ": " << widest.size() << " digits in " << edit->width() << " pixels";
  }
  EXPECT_GT(fields, 100);
  int columns = 0;
  for (GridView* grid : view->findChildren<GridView*>()) {
    const int cell_margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    for (int col = 0; col < grid->model()->columnCount(); ++col) {
      const int twips = static_cast<GridTableModel*>(grid->model())->grid().col_width(col);
      if (twips <= 0 ||
          grid->model()->index(1, col).data(Qt::TextAlignmentRole).toInt() != int(Qt::AlignRight | Qt::AlignVCenter)) {
        continue;  // only number columns are aligned right
      }
      ++columns;
      const QString widest(capacity(twips), QLatin1Char('0'));
      EXPECT_LE(grid->fontMetrics().horizontalAdvance(widest), grid->columnWidth(col) - 2 * cell_margin)
          << "column " << col << ": " << widest.size() << " digits";
    }
  }
  EXPECT_GT(columns, 10);
}

}  // namespace
}  // namespace view
