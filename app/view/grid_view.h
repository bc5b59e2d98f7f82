#pragma once
// A grid control on the screen: a table view over the grid model, every cell
// (the fixed header cells included) drawn by the table, choice cells edited
// with a combo box, locked and fixed cells not editable.
//
// A cell editor on the screen is the grid model's edit in progress: opening it
// begins the edit, every keystroke or choice reaches the model at once, and
// committing or cancelling it ends or cancels the edit. So when the program
// ends the edit itself (EndEdit before a read-back, started from a menu or a
// shortcut that takes no focus), the model already holds what the user typed,
// and the view only closes its editor.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include "app/ui/grid.h"

namespace view {

class GridTableModel : public QAbstractTableModel {
public:
  explicit GridTableModel(ui::GridModel& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Shows the grid model's state again.
  void refresh();
  ui::GridModel& grid() { return grid_; }

private:
  ui::GridModel& grid_;
  int shown_rows_ = 0;
  int shown_cols_ = 0;
};

// The font a head cell's text is drawn in: the view's font, made smaller a
// point at a time (to kLeastHeadPoints) until the text, wrapped at word
// breaks, fits the cell's room whole.
inline constexpr int kLeastHeadPoints = 7;
inline constexpr int kHeadMargin = 2;  // pixels left and right of a head's text
QFont head_font(const QFont& font, const QString& text, QSize room);
// The flags a head cell's text is laid out with.
int head_text_flags(Qt::Alignment alignment);
// A head cell's text as it is laid out in `font` on lines `width` pixels
// wide: as it stands when it fits on one line; else the unit in brackets at
// its end ("(cm3/m)") begins a line of its own, so that wrapping never
// splits the unit.
QString head_text(const QString& text, const QFont& font, int width);

class CellEditDelegate : public QStyledItemDelegate {
public:
  CellEditDelegate(ui::GridModel& grid, QObject* parent);
  // Head cells (the fixed rows) show their whole text; the others as the
  // style draws them.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  // The editor on the screen whose edit the model no longer runs (ended or
  // cancelled by the program); nullptr when there is none to close.
  QWidget* stale_editor() const;

private:
  bool is_edit_cell(const QModelIndex& index) const;

  ui::GridModel& grid_;
  mutable QPointer<QWidget> open_editor_;
  mutable bool committing_ = false;
};

// The cell editor opens on a double click, F2, a key typed on the current
// cell (the key goes into the editor), and a click on the cell that is
// already current. That click opens the editor at once: Qt's own trigger for
// it waits a double-click interval, and a key typed meanwhile would search
// the rows instead and be typed into another row's cell. Keys never search
// the rows.
class GridView : public QTableView {
public:
  GridView(ui::GridModel& grid, QWidget* parent);
  // Sizes, contents and whether the user may edit, from the grid model.
  void refresh();

protected:
  void keyboardSearch(const QString&) override {}
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  GridTableModel* model_;
  CellEditDelegate* delegate_;
  // The left button went down on the current, selected cell.
  bool pressed_on_current_ = false;
};

}  // namespace view
