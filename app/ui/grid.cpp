/*
 * Holds the texts and column settings of an editable table and takes user edits into it one cell
 * at a time. An edit starts as a copy of the cell's text, is changed apart from the cells, and
 * reaches them only when end_edit accepts it; refusals go out through callbacks the owner sets.
 * The row and column storage is sized by set_rows and set_cols, so these must run before texts and
 * formats are filled in. Changes the view must show are reported through changed(), which the
 * redraw switch can hold back.
 */
#include "app/ui/grid.h"

#include <algorithm>

#include "app/ui/field_format.h"
#include "app/ui/format.h"
#include "formats/value_domains.h"

namespace ui {

namespace {

// col_format returns a reference, so a column out of range needs a string that outlives the call.
const std::string kEmpty;

// An empty text counts as blank too, since all_of is true for an empty range.
bool is_blank_text(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

GridModel::GridModel() = default;

void GridModel::set_redraw(bool redraw) {
  redraw_ = redraw;
  if (redraw_) changed();
}

void GridModel::clear() {
  // Without this, a later end_edit could write the old edit's text into the emptied grid.
  cancel_edit();
  for (auto& row : cells_) std::fill(row.begin(), row.end(), std::string());
  std::fill(row_data_.begin(), row_data_.end(), 0);
  lock_rules_.clear();
  changed();
}

void GridModel::set_rows(int rows) {
  // The edited cell may lie in a row about to go, and end_edit indexes the cells without a range
  // check.
  cancel_edit();
  rows_ = std::max(rows, 0);
  // Rows that remain keep their texts; new ones get cols_ empty cells, so set_rows and set_cols
  // may come in either order.
  cells_.resize(static_cast<std::size_t>(rows_), std::vector<std::string>(static_cast<std::size_t>(cols_)));
  row_heights_.resize(static_cast<std::size_t>(rows_), 0);
  row_data_.resize(static_cast<std::size_t>(rows_), 0);
  changed();
}

void GridModel::set_cols(int cols) {
  cancel_edit();
  cols_ = std::max(cols, 0);
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols_));
  // Shrinking drops the settings of the removed columns; growing again gives them defaults, not
  // their old format or choices.
  columns_.resize(static_cast<std::size_t>(cols_));
  changed();
}

void GridModel::set_fixed_rows(int rows) {
  fixed_rows_ = std::max(rows, 0);
  changed();
}

void GridModel::set_fixed_cols(int cols) {
  fixed_cols_ = std::max(cols, 0);
  changed();
}

void GridModel::set_rows_fixed(bool fixed) { rows_fixed_ = fixed; }

void GridModel::set_row_height(int row, int twips) {
  if (row < 0 || row >= rows_) return;
  row_heights_[static_cast<std::size_t>(row)] = twips;
  changed();
}

int GridModel::row_height(int row) const {
  return row >= 0 && row < rows_ ? row_heights_[static_cast<std::size_t>(row)] : 0;
}

void GridModel::set_row_data(int row, int data) {
  if (row >= 0 && row < rows_) row_data_[static_cast<std::size_t>(row)] = data;
}

int GridModel::row_data(int row) const {
  return row >= 0 && row < rows_ ? row_data_[static_cast<std::size_t>(row)] : 0;
}

// The pointer leads into columns_, so it must not be kept across set_cols, which may move the
// storage.
GridModel::Column* GridModel::column(int col) {
  return col >= 0 && col < cols_ ? &columns_[static_cast<std::size_t>(col)] : nullptr;
}

const GridModel::Column* GridModel::column(int col) const {
  return col >= 0 && col < cols_ ? &columns_[static_cast<std::size_t>(col)] : nullptr;
}

void GridModel::set_col_width(int col, int twips) {
  if (Column* c = column(col)) c->width = twips;
  changed();
}

int GridModel::col_width(int col) const {
  const Column* c = column(col);
  return c ? c->width : 0;
}

void GridModel::set_col_format(int col, std::string format) {
  if (Column* c = column(col)) c->format = std::move(format);
}

const std::string& GridModel::col_format(int col) const {
  const Column* c = column(col);
  return c ? c->format : kEmpty;
}

void GridModel::set_col_align(int col, int align) {
  if (Column* c = column(col)) c->align = align;
  changed();
}

int GridModel::col_align(int col) const {
  const Column* c = column(col);
  return c ? c->align : 0;
}

void GridModel::set_header_align(int align) {
  header_align_ = align;
  changed();
}

// Only the pointer is kept, so the domain must outlive its use by this column.
void GridModel::set_col_domain(int col, const formats::ValueDomain* domain) {
  if (Column* c = column(col)) c->domain = domain;
  changed();  // the view marks the cells the domain leaves outside
}

const formats::ValueDomain* GridModel::col_domain(int col) const {
  const Column* c = column(col);
  return c ? c->domain : nullptr;
}

const formats::ValueDomain* GridModel::domain_missed(int row, int col) const {
  const formats::ValueDomain* domain = col_domain(col);
  if (domain == nullptr || is_fixed(row, col)) return nullptr;
  const std::string text = cell_text(row, col);
  return outside_domain(*domain, text) ? domain : nullptr;
}

std::optional<std::string> GridModel::finer_than_col(int row, int col) const {
  if (is_fixed(row, col) || is_choice_col(col)) return std::nullopt;
  return finer_than_pattern_text(cell_text(row, col), col_format(col));
}

void GridModel::set_col_kind(int col, int kind) {
  if (Column* c = column(col)) c->kind = kind;
}

int GridModel::col_kind(int col) const {
  const Column* c = column(col);
  return c ? c->kind : 0;
}

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty `joined` gives one empty
// choice.
void GridModel::set_col_choices(int col, std::string_view joined) {
  Column* c = column(col);
  if (!c) return;
  c->choices.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = joined.find('|', start);
    c->choices.emplace_back(joined.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
}

std::vector<std::string> GridModel::col_choices(int col) const {
  const Column* c = column(col);
  return c ? c->choices : std::vector<std::string>{};
}

void GridModel::add_lock_rule(int col, int key_col, std::string key_text) {
  lock_rules_.push_back({col, key_col, std::move(key_text)});
}

void GridModel::set_number_col(bool enable, int col) {
  number_col_enabled_ = enable;
  number_col_ = col;
}

void GridModel::set_grid_name(std::string name) { grid_name_ = std::move(name); }

bool GridModel::in_range(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

std::string GridModel::cell_text(int row, int col) const {
  return in_range(row, col) ? cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : std::string();
}

void GridModel::set_cell_text(int row, int col, std::string text) {
  if (!in_range(row, col)) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
  changed();
}

// Cells beyond the last piece keep their texts and surplus pieces are dropped: "1\t18.00" in a
// four-column row sets columns 0 and 1 and leaves 2 and 3 alone.
void GridModel::set_row_text(int row, std::string_view text) {
  if (row < 0 || row >= rows_) return;
  int col = 0;
  std::size_t start = 0;
  while (col < cols_) {
    const std::size_t tab = text.find('\t', start);
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] =
        std::string(text.substr(start, tab == std::string_view::npos ? tab : tab - start));
    ++col;
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  changed();
}

int GridModel::last_data_row() const {
  for (int row = rows_ - 1; row >= fixed_rows_; --row) {
    for (int col = fixed_cols_; col < cols_; ++col) {
      // Running numbers are no data; counting them would make a numbered but otherwise empty row
      // look filled.
      if (number_col_enabled_ && col == number_col_) continue;
      if (!is_blank_text(cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])) return row;
    }
  }
  // With this value, last - fixed_rows_ + 1 is the number of rows up to the last filled one, and 0
  // for an empty grid.
  return fixed_rows_ - 1;
}

void GridModel::set_input_enabled(bool enabled) {
  if (!enabled) cancel_edit();
  input_enabled_ = enabled;
  changed();
}

bool GridModel::is_fixed(int row, int col) const { return row < fixed_rows_ || col < fixed_cols_; }

// The key cell is read afresh at each call, so a lock comes and goes with that cell's stored text.
// The match is exact, blanks included.
bool GridModel::is_locked(int row, int col) const {
  return std::any_of(lock_rules_.begin(), lock_rules_.end(), [&](const LockRule& rule) {
    return rule.col == col && cell_text(row, rule.key_col) == rule.key_text;
  });
}

bool GridModel::can_edit(int row, int col) const {
  return input_enabled_ && in_range(row, col) && !is_fixed(row, col) && !is_locked(row, col);
}

bool GridModel::begin_edit(int row, int col) {
  // Ended before can_edit is asked, because the text just kept may lock or unlock the new cell. If
  // the old edit is refused, its cell keeps what it held and the new edit still goes ahead.
  if (editing_) end_edit();
  if (!can_edit(row, col)) return false;
  editing_ = true;
  edit_row_ = row;
  edit_col_ = col;
  edit_text_ = cell_text(row, col);
  return true;
}

// Replaces the whole edit text rather than adding to it.
bool GridModel::type_text(std::string text) {
  if (!editing_ || is_choice_col(edit_col_)) return false;
  edit_text_ = std::move(text);
  return true;
}

bool GridModel::choose(std::string_view choice) {
  if (!editing_ || !is_choice_col(edit_col_)) return false;
  const auto choices = col_choices(edit_col_);
  if (std::find(choices.begin(), choices.end(), choice) == choices.end()) return false;
  edit_text_ = std::string(choice);
  return true;
}

// `row` must be in range, as it is for the cell being edited.
bool GridModel::holds_data_besides(int row, int col) const {
  for (int other = fixed_cols_; other < cols_; ++other) {
    if (other == col || (number_col_enabled_ && other == number_col_)) continue;
    if (!is_blank_text(cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(other)])) return true;
  }
  return false;
}

bool GridModel::end_edit() {
  if (!editing_) return true;
  // Cleared before the callbacks run, so an end_edit called from one of them returns at once.
  editing_ = false;
  // `typed` stays as entered for the messages, while `text` may be re-written in the pattern
  // below.
  const std::string typed = std::move(edit_text_);
  std::string text = typed;
  const std::string& pattern = col_format(edit_col_);
  // This tests whether the pattern has a decimal count, not the count itself, so "#0" with its 0
  // decimals is a number column too.
  const bool number_col = !is_choice_col(edit_col_) && pattern_decimals(pattern);
  // Only what the user typed is judged: a cell left as the program wrote it
  // is never refused.
  const bool user_typed = text != cell_text(edit_row_, edit_col_);
  if (number_col) {
    // Only NotANumber stops the edit here. TooWide waits until the domain has been judged, so a
    // number that is both too wide and outside is reported with its domain.
    const auto refusal = user_typed ? number_refusal(text, pattern, col_width(edit_col_)) : std::nullopt;
    if (refusal == Refusal::NotANumber) return refuse_number(typed, *refusal);
    // A number held finer than the pattern stays as it is while the user
    // passes through its cell.
    if (const auto number = parse_number(text); number && (user_typed || !finer_than_col(edit_row_, edit_col_))) {
      text = format_number(*number, pattern);
    } else if (user_typed && holds_data_besides(edit_row_, edit_col_)) {
      // A cell emptied in a row in use stands for 0, and shows it.
      text = format_number(0.0, pattern);
    }
    // A number outside the domain is named with the domain, also when the
    // cell could not show it.
    const formats::ValueDomain* domain = col_domain(edit_col_);
    // The re-written text is judged, that is, the value the cell would hold: 0.004 under "#0.00"
    // is judged as 0.00. An emptied cell that became 0 is refused likewise when the domain leaves
    // 0 out.
    if (user_typed && domain && outside_domain(*domain, text)) {
      if (domain_refusal_) domain_refusal_(edit_row_, edit_col_, typed, text, *domain);
      changed();
      return false;
    }
    if (refusal) return refuse_number(typed, *refusal);
  }
  // Text and choice columns come straight here, and an edit that changed nothing is checked as
  // well.
  const bool kept = !edit_check_ || edit_check_(edit_row_, edit_col_, text, typed);
  if (kept) {
    cells_[static_cast<std::size_t>(edit_row_)][static_cast<std::size_t>(edit_col_)] = std::move(text);
    // Must follow the write, since last_data_row has to see the new text.
    renumber();
  }
  // Reported after a refusal too, so that the view can show the kept text again.
  changed();
  return kept;
}

bool GridModel::refuse_number(const std::string& typed, Refusal why) {
  if (number_refusal_) number_refusal_(edit_row_, edit_col_, typed, why);
  changed();
  return false;
}

// Reports nothing to the view; the callers that need a report make it themselves.
void GridModel::cancel_edit() {
  editing_ = false;
  edit_text_.clear();
}

bool GridModel::user_edit(int row, int col, std::string text) {
  if (!begin_edit(row, col)) return false;
  const bool taken = is_choice_col(col) ? choose(text) : type_text(std::move(text));
  if (!taken) {
    // A refused text must not leave the edit open, or the next begin_edit would end it as if the
    // user had finished.
    cancel_edit();
    return false;
  }
  return end_edit();
}

// A row the user fills below the numbered rows gets its running number.
void GridModel::renumber() {
  // set_number_col stores the column unchecked, so its range is tested here.
  if (!number_col_enabled_ || number_col_ < 0 || number_col_ >= cols_) return;
  const int last = last_data_row();
  for (int row = fixed_rows_; row <= last; ++row) {
    auto& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(number_col_)];
    // Numbers already present stay. With one fixed row, row 3 gets 3 - 1 + 1 = 3, and blank rows
    // above the last filled one are numbered too.
    if (is_blank_text(cell)) cell = std::to_string(row - fixed_rows_ + 1);
  }
}

void GridModel::changed() {
  if (redraw_ && listener_) listener_();
}

}  // namespace ui
