/*
 * Reads a script line by line and plays it on the headless window as a user would, printing boxes
 * and queried values in UTF-8. Each line is offered to the document, control and query commands in
 * turn; a line none of them accepts stops the script, while an action the window will not take is
 * only reported and the script goes on. A line that opens a modal form does not return until the
 * form is done: the desktop calls back into the same line loop, which carries on from the shared
 * position next_ with the form on top of open_forms_.
 */
#include "tools/page_script.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "app/commands/page_groups.h"
#include "app/commands/window_pages.h"
#include "app/ui/grid.h"
#include "platform/text.h"
#include "tools/field_paths.h"

namespace tools {

namespace {

constexpr char kComment = '#';

// The window's texts are CP932 and the script and its output UTF-8, so text is converted on its
// way in and out. The Japanese messages in this code go through utf8() as well.
std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }
std::string cp932(const std::string& utf8_text) { return platform::utf8_to_cp932(utf8_text); }

// The first word of `text` and the rest after one blank.
std::pair<std::string, std::string> split_word(const std::string& text) {
  // Just one blank is dropped, so further blanks stay in the rest: "txt_gm1(0)  x" gives
  // "txt_gm1(0)" and " x", which lets a script type leading blanks.
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

std::optional<int> whole_number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12a" stops early and is refused, as are an empty text, a
  // leading blank or "+", and a value too large for int. "-3" is accepted.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Several whole numbers separated by blanks, then the rest of the line.
std::optional<std::vector<int>> numbers(const std::string& text, std::size_t count, std::string* rest = nullptr) {
  std::vector<int> result;
  std::string remaining = text;
  for (std::size_t i = 0; i < count; ++i) {
    auto [word, after] = split_word(remaining);
    const auto number = whole_number(word);
    if (!number) return std::nullopt;
    result.push_back(*number);
    remaining = after;
  }
  // With `rest` the caller takes what follows the numbers: "1 5 95" with count 2 gives 1 and 5,
  // and the rest "95". Without it, leftover text makes the line invalid.
  if (rest) {
    *rest = remaining;
  } else if (!remaining.empty()) {
    return std::nullopt;
  }
  return result;
}

std::optional<ui::Answer> answer_of(const std::string& word) {
  if (word == "yes") return ui::Answer::Yes;
  if (word == "no") return ui::Answer::No;
  if (word == "ok") return ui::Answer::Ok;
  if (word == "cancel") return ui::Answer::Cancel;
  return std::nullopt;
}

bool has_caption(ui::Kind kind) {
  switch (kind) {
    case ui::Kind::Label:
    case ui::Kind::Frame:
    case ui::Kind::OptionButton:
    case ui::Kind::CheckBox:
    case ui::Kind::CommandButton:
    case ui::Kind::MenuItem:
    case ui::Kind::TabControl: return true;
    default: return false;
  }
}

std::string shown_text(const ui::Control& control) {
  if (control.kind() == ui::Kind::TextBox) return control.text();
  // A combo box with nothing selected has a negative index, which must not reach items(); it shows
  // as an empty text.
  if (control.kind() == ui::Kind::ComboBox && control.list_index() >= 0) {
    return control.items()[static_cast<std::size_t>(control.list_index())];
  }
  return {};
}

std::string shown_caption(const ui::Control& control) {
  if (!has_caption(control.kind())) return {};
  if (control.kind() == ui::Kind::TabControl) return control.tab_caption(control.current_tab());
  return control.caption();
}

int shown_value(const ui::Control& control) {
  const bool has_value = control.kind() == ui::Kind::OptionButton || control.kind() == ui::Kind::CheckBox;
  return has_value ? control.value() : 0;
}

std::string items_and_selection(const ui::Control& control) {
  std::string items;
  std::string selected;
  for (int i = 0; i < control.item_count(); ++i) {
    if (!items.empty()) items += ',';
    items += quote_text(utf8(control.items()[static_cast<std::size_t>(i)]));
    // A multi-select list can have several chosen items, so each is asked for itself. Elsewhere
    // list_index() names the one chosen item, and a negative index matches none, giving
    // selected=[].
    const bool chosen = control.kind() == ui::Kind::ListBox && control.multi_select() ? control.item_selected(i)
                                                                                       : control.list_index() == i;
    if (chosen) selected += (selected.empty() ? "" : ",") + std::to_string(i);
  }
  return " items=[" + items + "] selected=[" + selected + "]";
}

}  // namespace

PageScript::PageScript(HeadlessSession& session, std::filesystem::path folder, std::ostream& out,
                       std::ostream& errors)
    : session_(session), folder_(std::move(folder)), out_(out), errors_(errors) {
  // Both callbacks hold this object's address, so the session must show no box or modal form once
  // this object is gone. They replace callbacks set on the desktop earlier.
  session_.desktop.on_box = [this](const ui::MessageBox& box) {
    out_ << "box " << utf8(box.title) << ": " << utf8(box.text) << "\n";
  };
  // Called while show_modal is still running, so the following lines act on the form until it
  // closes. If the script ends first, this returns and the desktop closes the form.
  session_.desktop.on_modal = [this](ui::Form& form) {
    open_forms_.push_back(&form);
    run_lines(&form);
    open_forms_.pop_back();
  };
}

// Starts again at the first line but leaves the session as it is: the open project and unused
// queued answers carry over from an earlier run.
int PageScript::run(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  next_ = 0;
  stopped_ = false;
  run_lines(nullptr);
  return stopped_ ? kScriptStopped : kScriptDone;
}

void PageScript::run_lines(const ui::Form* until_closed) {
  while (!stopped_ && next_ < lines_.size() && !(until_closed && until_closed->closed())) {
    // Advance before running the line, because a modal form opened by it continues at next_. The
    // number is kept locally since next_ may have moved several lines on by the time run_line
    // returns.
    const std::size_t number = ++next_;
    std::string line = lines_[number - 1];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!run_line(line)) {
      errors_ << number << utf8(" 行目: 解釈できない行です: ") << line << "\n";
      // The flag is shared by all nested loops, so a stop inside a modal form also ends the loops
      // around it.
      stopped_ = true;
    }
  }
}

bool PageScript::run_line(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line[start] == kComment) return true;
  const auto [command, rest] = split_word(line.substr(start));
  // False means either another group's command or a malformed one, such as "open" without a path;
  // the later groups do not know that name either, so the line stops the script.
  return document_command(command, rest) || control_command(command, rest) || query_command(command, rest);
}

std::filesystem::path PageScript::path_of(const std::string& text) const {
  const std::filesystem::path path = std::filesystem::u8path(text);
  return path.is_absolute() ? path : folder_ / path;
}

void PageScript::show_first_page() { session_.form().user_select_tab(session_.window().page(0), 0); }

bool PageScript::document_command(const std::string& command, const std::string& rest) {
  ui::Form& form = session_.form();
  // Queues the answer without asking whether the window can be reached, as it acts on nothing yet.
  // It must come before the line that brings up the box.
  if (command == "answer") {
    const auto answer = answer_of(rest);
    if (!answer) return false;
    session_.desktop.answers.push_back(*answer);
    return true;
  }
  // The form of the line is checked before the window's state, so a misspelt command stops the
  // script even while the window is disabled.
  const bool known = ((command == "open" || command == "save") && !rest.empty()) ||
                     ((command == "new" || command == "run" || command == "commit") && rest.empty());
  if (!known) return false;
  if (!reachable(form)) {
    refused(line_text());
  } else if (command == "open") {
    session_.desktop.files.push_back(path_of(rest));
    form.user_click(form("file_open"));
    show_first_page();
  } else if (command == "new") {
    form.user_click(form("file_new"));
    show_first_page();
  } else if (command == "save") {
    // The Yes goes to the front of the queue, so that answers the script has queued for later
    // boxes keep their turn.
    const auto file = path_of(rest);
    // Save As over an existing file: the question is answered Yes.
    if (std::filesystem::exists(file)) session_.desktop.answers.push_front(ui::Answer::Yes);
    session_.desktop.files.push_back(file);
    form.user_click(form("file_add"));
  } else if (command == "run") {
    form.user_click(form("mnuCal"));
  } else {
    // Stores what the pages show in the project, which is where "field" reads its values.
    commands::WindowPages pages(session_.window());
    commands::commit_all_pages(pages);
  }
  return true;
}

bool PageScript::control_command(const std::string& command, const std::string& rest) {
  ui::Form& main_form = session_.form();
  if (command == "page" || command == "subtab") {
    const auto number = numbers(rest, 1);
    if (!number) return false;
    if (command == "page") {
      // A page number without a button stops the script as unknown. A subtab number is left to
      // user_select_tab, so one it does not take is only refused.
      ui::Control* button = main_form.find("opt_menu", number->front());
      if (button == nullptr) return false;
      if (!reachable(main_form) || !main_form.user_click(*button)) refused(line_text());
    } else if (!reachable(main_form) ||
               !main_form.user_select_tab(session_.window().page(session_.window().tab_no()), number->front())) {
      refused(line_text());
    }
    return true;
  }
  const auto [reference, argument] = split_word(rest);
  if (command == "menu") {
    const auto target = find_control(reference);
    if (!target || target->control->kind() != ui::Kind::MenuItem || !argument.empty()) return false;
    if (!reachable(*target->form) || !target->form->user_click(*target->control)) refused(line_text());
    return true;
  }
  if (command != "click" && command != "focus" && command != "type" && command != "choose" && command != "cell") {
    return false;
  }
  const auto target = find_control(reference);
  if (!target) return false;
  ui::Form& form = *target->form;
  ui::Control& control = *target->control;
  // Worked out before the action and tested first in each branch, so that a control behind a modal
  // form or in a disabled window is never touched.
  const bool can_act = reachable(form);
  bool done = true;
  if (command == "click" && argument.empty()) {
    done = can_act && form.user_click(control);
  } else if (command == "focus" && argument.empty()) {
    done = can_act && form.user_focus(control);
  } else if (command == "type") {
    done = can_act && form.user_type(control, cp932(argument));
    // Leaving the box is what makes the page reformat and store the entry: 9.876 typed into
    // txt_gm1(1) then shows as 9.88. After a refused action the focus stays where it was.
    if (done) form.clear_focus();
  } else if (command == "choose") {
    const auto item = numbers(argument, 1);
    if (!item) return false;
    done = can_act && form.user_select_item(control, item->front());
  } else if (command == "cell" && control.kind() == ui::Kind::Grid) {
    std::string text;
    // Row, column, then the text with its blanks: "cell qveflg_gm15 1 1 5" puts "5" in row 1,
    // column 1. The grid takes the focus before the edit, as it would for a user.
    const auto cell = numbers(argument, 2, &text);
    if (!cell) return false;
    done = can_act && form.set_focus(control) && control.grid().user_edit((*cell)[0], (*cell)[1], cp932(text));
  } else {
    return false;
  }
  if (!done) refused(line_text());
  return true;
}

// Queries do not ask reachable(): they change nothing, so they are answered while the main window
// is disabled or covered.
bool PageScript::query_command(const std::string& command, const std::string& rest) {
  if (command == "show") {
    const auto target = find_control(rest);
    if (!target) return false;
    show(rest, *target->control);
    return true;
  }
  if (command == "cell?") {
    const auto [reference, argument] = split_word(rest);
    const auto target = find_control(reference);
    const auto cell = numbers(argument, 2);
    if (!target || !cell || target->control->kind() != ui::Kind::Grid) return false;
    show_grid_cell(reference, *target->control, (*cell)[0], (*cell)[1]);
    return true;
  }
  if (command == "field") {
    const auto value = field_text(session_.commands().project().data, rest);
    if (!value) return false;
    out_ << rest << "=" << *value << "\n";
    return true;
  }
  return false;
}

// Takes "frmAbout.lblTitle(1)" apart into form, name and index. Without a form name the main
// window is searched, even while a modal form is shown, so a dialog's controls need their form's
// name.
std::optional<PageScript::Target> PageScript::find_control(const std::string& reference) const {
  std::string name = reference;
  ui::Form* form = &session_.form();
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) {
    const std::string form_name = name.substr(0, dot);
    form = nullptr;
    // No break on a match: with two open forms of the same name the later one, the innermost, is
    // used.
    for (ui::Form* open : open_forms_) {
      if (open->name() == form_name) form = open;
    }
    if (form_name == session_.form().name()) form = &session_.form();
    if (form == nullptr) return std::nullopt;
    name = name.substr(dot + 1);
  }
  int index = ui::kNoIndex;
  const std::size_t open = name.find('(');
  if (open != std::string::npos) {
    if (name.back() != ')') return std::nullopt;
    // The ")" at the end is already checked, so the length cannot go below zero: "lblTitle(1)" has
    // 11 characters with "(" at 8, which leaves 11 - 8 - 2 = 1, the "1".
    const auto number = whole_number(name.substr(open + 1, name.size() - open - 2));
    if (!number) return std::nullopt;
    index = *number;
    name = name.substr(0, open);
  }
  ui::Control* control = form->find(cp932(name), index);
  if (control == nullptr) return std::nullopt;
  return Target{form, control};
}

bool PageScript::reachable(const ui::Form& form) const {
  // Compares addresses, not names: just the innermost modal form can be acted on, not the forms it
  // was opened from.
  if (!open_forms_.empty()) return &form == open_forms_.back();
  return &form != &session_.form() || session_.desktop.main_window_enabled;
}

void PageScript::refused(const std::string& what) {
  errors_ << next_ << utf8(" 行目: この操作はできません (無効、非表示、範囲外、または操作できない画面): ") << what
          << "\n";
}

// Before the first line next_ is 0 and there is no line to give, so the text is empty.
std::string PageScript::line_text() const { return next_ > 0 ? lines_[next_ - 1] : std::string(); }

// Prints one line whatever the kind of control: parts it does not have come out as "" or 0, so the
// layout stays the same. The reference is repeated as the script wrote it.
void PageScript::show(const std::string& reference, const ui::Control& control) {
  out_ << reference << " text=" << quote_text(utf8(shown_text(control))) << " value=" << shown_value(control)
       << " enabled=" << (control.enabled() ? 1 : 0) << " visible=" << (control.visible() ? 1 : 0)
       << " caption=" << quote_text(utf8(shown_caption(control)));
  if (control.kind() == ui::Kind::ListBox || control.kind() == ui::Kind::ComboBox) out_ << items_and_selection(control);
  out_ << "\n";
}

void PageScript::show_grid_cell(const std::string& grid, const ui::Control& control, int row, int col) {
  const ui::GridModel& model = control.grid();
  out_ << grid << "(" << row << "," << col << ")=" << quote_text(utf8(model.cell_text(row, col)))
       << " locked=" << (model.is_locked(row, col) ? 1 : 0) << "\n";
}

}  // namespace tools
