#pragma once
// A grid control on the screen: a table view over the grid model, every cell
// (the fixed header cells included) drawn by the table, choice cells edited
// with a combo box, locked and fixed cells not editable.

#include <QAbstractTableModel>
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

class ChoiceDelegate : public QStyledItemDelegate {
public:
  ChoiceDelegate(ui::GridModel& grid, QObject* parent);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
  ui::GridModel& grid_;
};

class GridView : public QTableView {
public:
  GridView(ui::GridModel& grid, QWidget* parent);
  // Sizes and contents from the grid model.
  void refresh();

private:
  GridTableModel* model_;
};

}  // namespace view
