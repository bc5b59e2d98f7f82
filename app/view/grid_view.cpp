/*
 * Puts a grid model on the screen as a table and carries the user's edits back into it. The table
 * model answers Qt's questions straight from the grid and keeps just the row and column counts it
 * last announced. The delegate draws the head cells and ties the life of an editor widget to the
 * grid's edit: begin on opening, text or choice while typing, end on commit, cancel on closing
 * without one. The view owns both and brings itself up to date in refresh, which has to run after
 * the grid has changed for new sizes, contents or a program-ended edit to show.
 */
#include "app/view/grid_view.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "app/ui/control.h"
#include "app/ui/field_format.h"
#include "app/ui/format.h"
#include "app/ui/marks.h"
#include "app/view/qt_text.h"

namespace view {

namespace {
constexpr int kCentred = 4;
constexpr QAbstractItemView::EditTriggers kEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
}  // namespace

GridTableModel::GridTableModel(ui::GridModel& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  shown_rows_ = grid_.rows();
  shown_cols_ = grid_.cols();
}

// A valid parent is a cell, and cells have no children in a table, hence 0. The count is the
// announced one, not the grid's own, so Qt sees it change only between beginResetModel and
// endResetModel.
int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_rows_; }

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_cols_; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return qt_text(grid_.cell_text(row, col));
    case Qt::TextAlignmentRole: {
      const bool header = grid_.is_fixed(row, col);
      // Only the fixed rows take the header alignment. A fixed cell below them, in a fixed column,
      // is aligned as its column. Of the alignment values just kCentred counts; with any other the
      // column's format decides between right and left.
      const int align = header && row < grid_.fixed_rows() ? grid_.header_align() : grid_.col_align(col);
      if (align == kCentred) return int(Qt::AlignCenter);
      if (ui::pattern_decimals(grid_.col_format(col))) return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
      // Tested before can_edit so that a fixed cell gets the button shade and not the one for
      // locked cells.
      if (grid_.is_fixed(row, col)) return QPalette().button();
      if (!grid_.can_edit(row, col)) return QPalette().window();
      return QVariant();
    // A number outside its column's domain, or finer than its pattern, as a
    // project file may hold it, stands out in the failed-check red and says
    // what the column takes.
    case Qt::ForegroundRole:
      if (grid_.domain_missed(row, col) || grid_.finer_than_col(row, col)) {
        return QColor(QRgb(0xFF000000u | ui::kFailColour));
      }
      return QVariant();
    case Qt::ToolTipRole:
      // A cell may fail both tests; the domain message then wins over the one about decimals.
      if (const formats::ValueDomain* domain = grid_.domain_missed(row, col)) {
        return qt_text(ui::outside_domain_text(*domain));
      }
      if (const auto finer = grid_.finer_than_col(row, col)) return qt_text(*finer);
      return QVariant();
    default:
      return QVariant();
  }
}

// Takes a whole edit in one call. The delegate's editors do not come through here: setModelData
// hands their text to the grid itself.
bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole) return false;
  return grid_.user_edit(index.row(), index.column(), model_text(value.toString()));
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (grid_.can_edit(index.row(), index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}

// A changed size needs a model reset, which also drops the view's selection and current cell. With
// the size unchanged, dataChanged redraws the cells and keeps both. For 3 rows and 4 columns it
// spans (0, 0) to (2, 3); an empty grid has no last cell to name, so nothing is emitted.
void GridTableModel::refresh() {
  if (shown_rows_ != grid_.rows() || shown_cols_ != grid_.cols()) {
    beginResetModel();
    shown_rows_ = grid_.rows();
    shown_cols_ = grid_.cols();
    endResetModel();
    return;
  }
  if (shown_rows_ > 0 && shown_cols_ > 0) emit dataChanged(index(0, 0), index(shown_rows_ - 1, shown_cols_ - 1));
}

int head_text_flags(Qt::Alignment alignment) { return static_cast<int>(alignment) | Qt::TextWordWrap; }

QString head_text(const QString& text, const QFont& font, int width) {
  const qsizetype unit = text.lastIndexOf(QLatin1Char('('));
  // Position -1 means no bracket and 0 means the text is nothing but the bracket, where a break
  // would leave an empty first line. "Depth (m)" in too narrow a cell has its bracket at 6 and
  // becomes "Depth " and "(m)".
  if (unit <= 0 || !text.endsWith(QLatin1Char(')')) || QFontMetrics(font).horizontalAdvance(text) <= width) {
    return text;
  }
  return text.left(unit) + QLatin1Char('\n') + text.mid(unit);
}

// Tries the given size first and then each point below it. From 9 points it tests 9 and 8, and
// takes 7 without asking whether the text fits. A font sized in pixels reports a point size of -1
// and so comes back unchanged.
QFont head_font(const QFont& font, const QString& text, QSize room) {
  QFont smaller = font;
  const auto fits = [&](const QFont& f) {
    const QRect needed = QFontMetrics(f).boundingRect(QRect(QPoint(0, 0), room), head_text_flags(Qt::AlignCenter), text);
    // The width is tested as well as the height because a single word wider than the room cannot
    // be wrapped and sticks out sideways.
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  while (!fits(smaller) && smaller.pointSize() > kLeastHeadPoints) smaller.setPointSize(smaller.pointSize() - 1);
  return smaller;
}

CellEditDelegate::CellEditDelegate(ui::GridModel& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

void CellEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.row() >= grid_.fixed_rows()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem head = option;
  // Fills the copy from the model's roles, so the text, alignment and colours used below are those
  // that data returned.
  initStyleOption(&head, index);
  const QString text = head.text;
  head.text.clear();  // the cell's back and frame as the style draws them
  const QWidget* widget = head.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &head, painter, widget);
  const QRect room = head.rect.adjusted(kHeadMargin, 0, -kHeadMargin, 0);
  const QString lines = head_text(text, head.font, room.width());
  // The view paints its cells with one painter, so the font and pen set here must not leak into
  // the next cell.
  painter->save();
  painter->setFont(head_font(head.font, lines, room.size()));
  painter->setPen(head.palette.color(head.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                     QPalette::Text));
  painter->drawText(room, head_text_flags(head.displayAlignment), lines);
  painter->restore();
}

bool CellEditDelegate::is_edit_cell(const QModelIndex& index) const {
  return grid_.editing() && grid_.edit_row() == index.row() && grid_.edit_col() == index.column();
}

QWidget* CellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  // The grid may refuse the edit. Returning no widget then leaves the view without an editor, and
  // the grid without an edit that nothing would end.
  if (!grid_.begin_edit(index.row(), index.column())) return nullptr;
  QWidget* editor = nullptr;
  if (grid_.is_choice_col(index.column())) {
    auto* combo = new QComboBox(parent);
    for (const std::string& choice : grid_.col_choices(index.column())) combo->addItem(qt_text(choice));
    // Only the user's choice is taken: filling the list and showing the
    // cell's text choose nothing.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this, combo](int item) { grid_.choose(model_text(combo->itemText(item))); });
    editor = combo;
  } else {
    editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      // textEdited fires for the user's typing but not for setText, so filling the editor with the
      // cell's text does not count as input.
      QObject::connect(line, &QLineEdit::textEdited, line,
                       [this](const QString& text) { grid_.type_text(model_text(text)); });
    }
  }
  open_editor_ = editor;
  return editor;
}

void CellEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // A cell text that is not among the choices gives index -1 and a combo showing no choice.
    // setModelData tests for this, so committing such an editor leaves the cell's text alone.
    combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void CellEditDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  // An edit the program has ended or cancelled already is not taken twice.
  if (!is_edit_cell(index)) return;
  // Once end_edit has run the grid is no longer editing although the widget is still open. The
  // flag keeps a refresh arriving in that span from taking the editor for a stale one and closing
  // it in the middle of Qt's commit.
  committing_ = true;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    if (combo->currentIndex() >= 0) grid_.choose(model_text(combo->currentText()));
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    grid_.type_text(model_text(line->text()));
  }
  grid_.end_edit();
  committing_ = false;
}

void CellEditDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  // The pointer is cleared only for the editor it names, so the late destruction of an earlier
  // editor does not lose track of a newer one.
  if (editor == open_editor_) open_editor_ = nullptr;
  // Closed without a commit (Esc): the edit is dropped.
  if (is_edit_cell(index)) grid_.cancel_edit();
  QStyledItemDelegate::destroyEditor(editor, index);
}

QWidget* CellEditDelegate::stale_editor() const {
  return open_editor_ && !committing_ && !grid_.editing() ? open_editor_.data() : nullptr;
}

// The model and delegate are children of the view and are deleted with it. The grid is held by
// reference and must outlive all three.
GridView::GridView(ui::GridModel& grid, QWidget* parent)
    : QTableView(parent), model_(new GridTableModel(grid, this)), delegate_(new CellEditDelegate(grid, this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  refresh();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  // Worked out before the base class handles the press, because that makes the pressed cell
  // current and every press would then seem to hit the current cell.
  pressed_on_current_ = event->button() == Qt::LeftButton && cell.isValid() && cell == currentIndex() &&
                        selectionModel()->isSelected(cell);
  QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked_current = pressed_on_current_ && event->button() == Qt::LeftButton &&
                               indexAt(event->position().toPoint()) == currentIndex();
  pressed_on_current_ = false;
  QTableView::mouseReleaseEvent(event);
  // A cell the user may not edit opens no editor (edit asks the flags).
  if (clicked_current && state() != EditingState) edit(currentIndex());
}

void GridView::refresh() {
  // Comes before the model's refresh, which may reset the table under the editor. NoHint closes it
  // without submitting its text or moving to another cell.
  if (QWidget* editor = delegate_->stale_editor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  model_->refresh();
  ui::GridModel& grid = model_->grid();
  // These triggers do not govern the edit call in mouseReleaseEvent, where only the cell's flags
  // decide.
  setEditTriggers(grid.input_enabled() ? kEditTriggers : QAbstractItemView::NoEditTriggers);
  for (int col = 0; col < grid.cols(); ++col) {
    // A width of 0 or less leaves the column as wide as it is; the rows below follow the same
    // rule.
    if (grid.col_width(col) > 0) setColumnWidth(col, grid.col_width(col) / ui::kTwipsPerPixel);
  }
  for (int row = 0; row < grid.rows(); ++row) {
    if (grid.row_height(row) > 0) setRowHeight(row, grid.row_height(row) / ui::kTwipsPerPixel);
  }
}

}  // namespace view
