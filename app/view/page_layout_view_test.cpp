// Every input page of XQW_WIN as Qt draws it, with the sample project open:
// no frame line runs through the controls of its frame, every caption fits
// its control and every head of a grid shows its whole text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <cstdlib>
#include <string>

#include "app/dialogs/section_dialogs.h"
#include "app/ui/main_window.h"
#include "app/view/form_view.h"
#include "app/view/grid_view.h"
#include "app/view/main_window_view.h"
#include "app/view/sample_project_window_test.h"
#include "formats/anchorage_types.h"

namespace view {
namespace {

constexpr int kAnchorageItem = 4;
constexpr int kAnchorPlateOption = ui::anchorage_option(formats::kAnchorPlate);
constexpr int kPileGroupOption = ui::anchorage_option(formats::kAnchorPileGroup);

std::string name_of(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title().toStdString();
  return widget->metaObject()->className();
}

// The row where the frame's top line runs, as the frame paints itself (its
// controls left out): the top of its left border line, which runs down from
// the top line whatever the caption covers; -1 when there is none.
int frame_line_row(QGroupBox& frame) {
  const QColor back = frame.palette().color(QPalette::Window);
  QImage image(frame.size(), QImage::Format_ARGB32);
  image.fill(back);
  frame.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const auto drawn = [&](int x, int y) { return image.pixelColor(x, y) != back; };
  const int middle = image.height() / 2;
  for (int x = 0; x < 4 && x < image.width(); ++x) {
    if (!drawn(x, middle)) continue;
    int top = middle;
    while (top > 0 && drawn(x, top - 1)) --top;
    return top;
  }
  return -1;
}

// The room an option button or a check box leaves its caption, and what the
// caption takes.
int caption_room(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const bool radio = qobject_cast<QRadioButton*>(&button) != nullptr;
  return button.style()
      ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button)
      .width();
}

// The blanks that pad the first line of a caption of two lines.
const QRegularExpression kLinePadding(QStringLiteral("[ \\x{3000}]{2,}"));

class PageLayoutView : public SampleProjectWindow {
protected:
  // Calls `check` on every sub-tab of the page of each side-menu item, the
  // pages of the anchor plate and the pile group included, with the place
  // it is on for the failure messages.
  template <typename Check>
  void for_every_page(Check check) {
    ui::Form& form = window->form();
    const auto each_sub_tab = [&](int item) {
      if (!form.user_click(form("opt_menu", item))) window->navigate(item);
      ui::Control& page = window->page(window->tab_no());
      for (int tab = 0; tab < page.tab_count(); ++tab) {
        if (!page.tab_visible(tab)) continue;
        if (!form.user_select_tab(page, tab)) {
          page.set_current_tab(tab);
          window->sub_tab_changed(window->tab_no());
        }
        QApplication::processEvents();
        check(*view->form_view().widget_of(page),
              "page " + std::to_string(window->tab_no()) + " sub-tab " + std::to_string(tab));
      }
    };
    for (int item = 0; item < 10; ++item) each_sub_tab(item);
    for (int option : {kAnchorPlateOption, kPileGroupOption}) {
      form.user_click(form("opt_menu", 0));
      form("opt_gm1", option).set_value(1);
      each_sub_tab(kAnchorageItem);
    }
  }
};

TEST_F(PageLayoutView, NoFrameLineRunsThroughTheControlsOfItsFrame) {
  int frames = 0;
  for_every_page([&](QWidget& page, const std::string& where) {
    for (QGroupBox* frame : page.findChildren<QGroupBox*>()) {
      if (!frame->isVisible()) continue;
      ++frames;
      const int line = frame_line_row(*frame);
      ASSERT_GE(line, 0) << where << ": frame \"" << name_of(frame) << "\" draws no top line";
      for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        EXPECT_GT(child->y(), line) << where << ": the top line of \"" << name_of(frame) << "\" (row " << line
                                    << ") runs through \"" << name_of(child) << "\" at row " << child->y();
      }
    }
  });
  EXPECT_GT(frames, 50);
}

TEST_F(PageLayoutView, EveryCaptionFitsItsControl) {
  for_every_page([&](QWidget& page, const std::string& where) {
    for (QWidget* widget : page.findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      int needed = 0;
      int room = widget->width();
      if (auto* button = qobject_cast<QAbstractButton*>(widget);
          button && (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))) {
        needed = button->fontMetrics().horizontalAdvance(button->text());
        room = caption_room(*button);
      } else if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth();
      } else if (label) {
        // A caption of two lines is padded with blanks where its second line
        // begins (not a sentence, which wraps where the label ends): it
        // breaks there, and no line of it wraps inside the label.
        EXPECT_FALSE(label->text().contains(kLinePadding))
            << where << ": \"" << name_of(widget) << "\" wraps where the label ends, not at its blanks";
        if (!label->text().contains(QLatin1Char('\n'))) continue;
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
          needed = std::max(needed, label->fontMetrics().horizontalAdvance(line) + 2 * label->frameWidth());
        }
      } else if (const auto* frame = qobject_cast<QGroupBox*>(widget); frame && !frame->title().isEmpty()) {
        needed = frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
      }
      EXPECT_LE(needed, room) << where << ": \"" << name_of(widget) << "\"";
    }
  });
}

// The heads of the soil-layer grids, the widest with the pile columns of a
// pile-group anchorage, at the widths their columns have.
TEST_F(PageLayoutView, EveryGridHeadShowsItsWholeTextReadably) {
  int heads = 0;
  for_every_page([&](QWidget& page, const std::string& where) {
    for (GridView* grid : page.findChildren<GridView*>()) {
      if (!grid->isVisible()) continue;
      QAbstractItemModel& model = *grid->model();
      for (int col = 0; col < model.columnCount(); ++col) {
        const QString text = model.index(0, col).data().toString();
        if (text.isEmpty() || grid->isColumnHidden(col)) continue;
        ++heads;
        const QSize room(grid->columnWidth(col) - 2 * kHeadMargin - 1, grid->rowHeight(0) - 1);
        const QString lines = head_text(text, grid->font(), room.width());
        const QFont font = head_font(grid->font(), lines, room);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), head_text_flags(Qt::AlignCenter), lines);
        EXPECT_TRUE(needed.width() <= room.width() && needed.height() <= room.height())
            << where << ": \"" << text.toStdString() << "\" needs " << needed.width() << "x" << needed.height()
            << " in " << room.width() << "x" << room.height();
        EXPECT_GE(font.pointSize(), kLeastHeadPoints) << text.toStdString();
        // A unit in brackets at the end stays on one line: "(cm3/m)", not
        // "(cm3/" above "m)".
        const qsizetype unit = lines.lastIndexOf(QLatin1Char('('));
        if (unit > 0 && lines.endsWith(QLatin1Char(')'))) {
          const QString unit_line = lines.mid(lines.lastIndexOf(QLatin1Char('\n'), unit) + 1);
          EXPECT_LE(QFontMetrics(font).horizontalAdvance(unit_line), room.width())
              << where << ": \"" << text.toStdString() << "\" wraps inside its unit";
        }
      }
    }
  });
  EXPECT_GT(heads, 10);
}

// The heads of the section dialogs' grids at the widths their columns have:
// a head that takes more than one line never goes on to the next line inside
// its unit, the part in brackets at its end ("(cm3/m)").
TEST_F(PageLayoutView, TheSectionDialogHeadsKeepTheirUnitsWhole) {
  int heads = 0;
  desktop.on_modal = [&](ui::Form& dialog) {
    FormView dialog_view(dialog);
    dialog_view.show();
    QApplication::processEvents();
    for (GridView* grid : dialog_view.findChildren<GridView*>()) {
      QAbstractItemModel& model = *grid->model();
      for (int col = 0; col < model.columnCount(); ++col) {
        const QString text = model.index(0, col).data().toString();
        const qsizetype unit = text.lastIndexOf(QLatin1Char('('));
        if (unit < 0 || grid->isColumnHidden(col)) continue;
        ++heads;
        const QSize room(grid->columnWidth(col) - 2 * kHeadMargin - 1, grid->rowHeight(0) - 1);
        QTextLayout layout(text, head_font(grid->font(), text, room));
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
          line.setLineWidth(room.width());
          EXPECT_FALSE(line.textStart() > unit) << dialog.name() << ": \"" << text.toStdString() << "\" goes on with \""
                                                << text.mid(line.textStart()).toStdString() << "\"";
        }
        layout.endLayout();
      }
    }
  };
  app::KouYaitaTable steel;
  app::PcYaitaTable pc;
  app::HroksTable wales;
  for (const auto& dialog :
       {dialogs::make_steel_sheet_pile_dialog(desktop, steel), dialogs::make_pc_sheet_pile_dialog(desktop, pc),
        dialogs::make_wale_dialog(desktop, wales)}) {
    dialog->SetPath(folder);
    dialog->show();
  }
  EXPECT_GT(heads, 8);
}

}  // namespace
}  // namespace view
