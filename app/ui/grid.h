#pragma once
// The editable grid of the input pages and the section-table dialogs.
//
// The program side is the set of operations the pages use (Rows, Cols,
// CellText, RowText, ColFormat, AddLockRule, EndEdit, ...); the user side is a
// cell edit: begun on an editable cell, typed or chosen, ended (kept) or
// cancelled. Rows and columns are numbered from 0; the first FixedRows rows
// and FixedCols columns are fixed headers. Out-of-range cells read as "" and
// ignore writes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/format.h"

namespace formats {
struct ValueDomain;
}

namespace ui {

class GridModel {
public:
  GridModel();

  // Drawing: while Redraw is False, changes are not reported to the view;
  // turning it True reports the whole grid once.
  void set_redraw(bool redraw);
  bool redraw() const { return redraw_; }

  // Empties every cell, sets every row's number back to 0 and drops the lock
  // rules (each set-up adds its own again); sizes, formats and choices stay.
  void clear();

  void set_rows(int rows);
  int rows() const { return rows_; }
  void set_cols(int cols);
  int cols() const { return cols_; }
  void set_fixed_rows(int rows);
  int fixed_rows() const { return fixed_rows_; }
  void set_fixed_cols(int cols);
  int fixed_cols() const { return fixed_cols_; }
  // A grid whose rows the user cannot add or remove.
  void set_rows_fixed(bool fixed);
  bool rows_fixed() const { return rows_fixed_; }

  void set_row_height(int row, int twips);
  int row_height(int row) const;  // 0: the view's default
  void set_col_width(int col, int twips);
  int col_width(int col) const;
  // Number pattern of a column ("#0.000"), "" for text.
  void set_col_format(int col, std::string format);
  const std::string& col_format(int col) const;
  // Alignment codes of the grid: 4 centres.
  void set_col_align(int col, int align);
  int col_align(int col) const;
  void set_header_align(int align);
  int header_align() const { return header_align_; }
  // Kind 1: a cell of the column is chosen from its choices.
  void set_col_kind(int col, int kind);
  int col_kind(int col) const;
  bool is_choice_col(int col) const { return col_kind(col) == 1; }
  // Choices joined by "|".
  void set_col_choices(int col, std::string_view joined);
  std::vector<std::string> col_choices(int col) const;

  // The domain of the numbers of a number column (nullptr: none): a number
  // typed outside it is refused as end_edit says.
  void set_col_domain(int col, const formats::ValueDomain* domain);
  const formats::ValueDomain* col_domain(int col) const;
  // The domain of the cell's column when the cell holds a number outside it,
  // as a project file may; nullptr for a blank cell, a cell within its
  // column's domain and a column without one.
  const formats::ValueDomain* domain_missed(int row, int col) const;
  // What the cell's column says of a number the cell holds finer than the
  // column's pattern shows, as a project file may hold it
  // (finer_than_pattern_text); nullopt for a fixed or choice cell and a
  // number the pattern shows whole. Such a number stays as it is until
  // another is typed.
  std::optional<std::string> finer_than_col(int row, int col) const;

  // The cell in column `col` cannot be edited in a row whose column `key_col`
  // shows `key_text`.
  void add_lock_rule(int col, int key_col, std::string key_text);
  // Column `col` holds the running row number of each data row.
  void set_number_col(bool enable, int col);
  bool number_col_enabled() const { return number_col_enabled_; }
  int number_col() const { return number_col_; }

  void set_grid_name(std::string name);
  const std::string& grid_name() const { return grid_name_; }

  std::string cell_text(int row, int col) const;
  void set_cell_text(int row, int col, std::string text);
  // Fills a row from one text whose cells are separated by tabs, column 0 first.
  void set_row_text(int row, std::string_view text);
  // The last row that holds data in a data column; FixedRows - 1 when none.
  int last_data_row() const;
  // A number the program keeps with a row and the user never sees (0 until
  // set): where the row's data came from.
  void set_row_data(int row, int data);
  int row_data(int row) const;

  // False makes the grid read-only for the user.
  void set_input_enabled(bool enabled);
  bool input_enabled() const { return input_enabled_; }

  // The user's side.
  bool is_fixed(int row, int col) const;
  bool is_locked(int row, int col) const;
  bool can_edit(int row, int col) const;
  // Begins an edit with the cell's text; refused for fixed or locked cells,
  // out-of-range cells, or when input is disabled. A running edit is ended
  // first.
  bool begin_edit(int row, int col);
  bool editing() const { return editing_; }
  int edit_row() const { return edit_row_; }
  int edit_col() const { return edit_col_; }
  // The typed text of the edit; refused in a choice cell.
  bool type_text(std::string text);
  // Takes one of the column's choices; refused for anything else.
  bool choose(std::string_view choice);
  // Ends the edit in progress and keeps its text: a typed text that reads as
  // a number as a whole is re-written in the column's number pattern, and so is
  // the 0 that an emptied number cell stands for while other cells of its row
  // hold data (a row emptied cell by cell ends blank). False
  // when the text was refused, and the cell keeps what it held: a column with
  // a number pattern refuses a text that is not a number (an empty cell
  // stays allowed), and tells the number refusal, a typed number outside the
  // column's domain, and tells the domain refusal, or a number its width
  // cannot show whole, and tells the number refusal; then the edit check
  // judges.
  bool end_edit();
  void cancel_edit();
  // One whole edit as the view makes it: begin, type or choose, end; false
  // when any step refused it.
  bool user_edit(int row, int col, std::string text);

  // Judges the text of each edit as it ends (`text` in the column's number
  // pattern, `typed` as the user typed it); false refuses it, and the check
  // tells the user why. The page that owns the grid sets it once: `clear`
  // keeps it.
  using EditCheck = std::function<bool(int row, int col, const std::string& text, const std::string& typed)>;
  void set_edit_check(EditCheck check) { edit_check_ = std::move(check); }

  // Tells the user that a number column refused the text typed into a cell,
  // and why.
  using NumberRefusalTeller = std::function<void(int row, int col, const std::string& typed, Refusal why)>;
  void set_number_refusal(NumberRefusalTeller tell) { number_refusal_ = std::move(tell); }

  // Tells the user that the number `typed` into a cell, kept as `stored` in
  // the column's pattern, lies outside its column's domain.
  using DomainRefusalTeller = std::function<void(int row, int col, const std::string& typed, const std::string& stored,
                                                 const formats::ValueDomain& domain)>;
  void set_domain_refusal(DomainRefusalTeller tell) { domain_refusal_ = std::move(tell); }

  // Called after every change the view must show (while Redraw is True).
  void set_change_listener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
  struct LockRule {
    int col;
    int key_col;
    std::string key_text;
  };
  struct Column {
    int width = 0;
    std::string format;
    int align = 0;
    int kind = 0;
    std::vector<std::string> choices;
    const formats::ValueDomain* domain = nullptr;
  };

  bool in_range(int row, int col) const;
  Column* column(int col);
  const Column* column(int col) const;
  void renumber();
  void changed();
  // Whether a cell of `row` other than `col` (and the running number) holds
  // data.
  bool holds_data_besides(int row, int col) const;
  // Tells the number refusal of the edit's text `typed`; false.
  bool refuse_number(const std::string& typed, Refusal why);

  bool redraw_ = true;
  int rows_ = 0;
  int cols_ = 0;
  int fixed_rows_ = 0;
  int fixed_cols_ = 0;
  bool rows_fixed_ = false;
  int header_align_ = 0;
  bool input_enabled_ = true;
  bool number_col_enabled_ = false;
  int number_col_ = 0;
  std::string grid_name_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  std::vector<int> row_heights_;
  std::vector<int> row_data_;
  std::vector<Column> columns_;
  std::vector<LockRule> lock_rules_;
  bool editing_ = false;
  int edit_row_ = -1;
  int edit_col_ = -1;
  std::string edit_text_;
  std::function<void()> listener_;
  EditCheck edit_check_;
  NumberRefusalTeller number_refusal_;
  DomainRefusalTeller domain_refusal_;
};

}  // namespace ui
