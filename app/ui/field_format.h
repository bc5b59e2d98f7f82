#pragma once
// Focus behaviour of the numeric input fields of the main window: entering a
// field selects its whole text and, for some groups, shows the field's hint in
// the first panel of the status bar; leaving it re-writes its text in the
// field's number pattern and, for some groups, empties the hint panel.
// A number field refuses a text that is not a number, a number it cannot show
// whole, and in a field of a quantity with a domain (an angle, a unit weight, a
// stress) a number that no design can hold: leaving it, or a command of the
// menus or the toolbar while it has the focus, says so in a box (naming the
// field and the text when it is no number the field can show) and brings back
// the text the program wrote into the field last: the value of the open
// project, or the value the field last took. Only typed text is judged: a
// value the program wrote, as a project file gave it, is left to Run's check.
//
// The handlers hang on the control arrays by name, so fields that the pages
// add later behave the same. Writing a field's text from code raises nothing.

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

class Form;
class Control;
class Desktop;
class GridModel;

// The number pattern a field is written back in when it is left, or nullopt
// for a field that keeps its text as typed. txt_gm3(0) and txt_gm3(4) follow
// the combo cbo_gm3(3) of the form at the moment of asking.
std::optional<std::string> field_pattern(const Form& form, std::string_view group, int index);

// The hint of a field (or of an option button of opt_gm14); nullopt when the
// field has none. The texts belong to the pages that own the fields.
using HintSource = std::function<std::optional<std::string>(const Form& form, std::string_view group, int index)>;

// Hangs the GotFocus and LostFocus handlers of every group with focus
// behaviour on `form`; `status_bar` is the bar whose panel 1 shows the hints,
// `desktop` shows the box that refuses a text that is not a number.
void install_field_behaviour(Form& form, Control& status_bar, Desktop& desktop, HintSource hints);

// Says in a box that the field or cell named `caption` (empty when nothing
// names it) refused the text `typed`, why (`why`, whole sentences), and that
// it keeps the value it held. Every refusal of typed input is worded here.
void tell_refusal(Desktop& desktop, std::string_view caption, std::string_view typed, std::string_view why);

// The same for a text that is no number the field or cell can show.
void tell_refusal(Desktop& desktop, Refusal why, std::string_view caption, std::string_view typed);

// The domain of the quantity a field holds, as the engines' readers take it;
// nullptr for a field whose values are not bounded by one.
const formats::ValueDomain* field_domain(std::string_view group, int index);

// A field of a quantity with a domain. Most values reach the engines only
// while their field takes input; a few the engines read whatever the page
// shows (read_when_disabled).
struct DomainField {
  const char* group;
  int index;
  const formats::ValueDomain& domain;
  bool read_when_disabled;
};
// Every field that field_domain bounds.
std::vector<DomainField> domain_fields();

// What a field or cell holding a value outside `domain` says of it:
// "範囲外です。内部摩擦角の入力できる範囲は0以上90未満です。"
std::string outside_domain_text(const formats::ValueDomain& domain);

// What a number field says of a value finer than its pattern writes, as a
// project file may hold it (a typed value is written back in the pattern):
// "この欄の桁数(小数1桁)より細かい値です。欄の桁数で入力してください。", or
// for a whole-number field that it takes whole numbers; nullopt for a field
// that shows its value whole, or that has no number pattern.
std::optional<std::string> finer_than_field_text(const Control& field);
// The same of a number `text` in a field or grid cell of `pattern`.
std::optional<std::string> finer_than_pattern_text(const std::string& text, std::string_view pattern);

// Marks each field of `form` that field_domain bounds and whose text lies
// outside its domain, and each number field whose text is finer than its
// pattern, as a project file may hold them: its text in the colour of a
// failed check, its tooltip saying what the field takes. Every other such
// field is shown plainly.
void mark_values_outside_domain(Form& form);

// Why a number typed as `typed` and kept as `stored` (the text in the
// field's or column's pattern) lies outside `domain`: the domain, and
// where the typed number lies within it, that the field rounds it to `stored`:
// "欄の桁数で丸めると「0.00」になり、範囲外です。矢板の継ぎ手効率の入力できる範囲は…".
std::string domain_refusal_text(const formats::ValueDomain& domain, std::string_view typed, std::string_view stored);

// Whether the value of `stored`, the text the field or cell named `caption`
// keeps of the text `typed`, lies within `domain`; says in a box that it was
// refused when not.
bool accept_within_domain(Desktop& desktop, const formats::ValueDomain& domain, std::string_view stored,
                          std::string_view caption, std::string_view typed);

// Whether a steel pipe of `diameter` and wall `thickness` has a bore; says
// in a box that the size `typed` into the cell named `caption` was refused
// when not.
bool accept_pipe_wall(Desktop& desktop, double diameter, double thickness, std::string_view caption,
                      std::string_view typed);

// Every grid of `form` tells the user through `desktop` when one of its
// number columns refuses a cell text; called once the form's grids are built.
void tell_refused_cells(Form& form, Desktop& desktop);

// Whether a number field takes the text: a number as a whole, blanks around
// it allowed, or no text at all (which stands for 0).
bool is_number_text(std::string_view text);

// Why a number field or cell `width` twips wide refuses the typed text, or
// nullopt when it takes it: the text must be a number (is_number_text), and
// what the field then shows (the number in `pattern`, or the text without
// its surrounding blanks where there is no number pattern) must fit the
// field whole. A width of 0 fits any text.
std::optional<Refusal> number_refusal(std::string_view typed, std::string_view pattern, int width);

// Whether `shown` fits whole in a text box or grid cell `width` twips wide,
// counting every character as wide as a digit of the window's font (6
// pixels; a pixel more leaves room for a wider font).
inline constexpr int kDigitTwips = 105;
inline constexpr int kTextMarginTwips = 90;  // the box's frame and inner margins, both sides
bool fits_width(std::string_view shown, int width);

// The name of a field as the user sees it: the captions of the frames around
// it (outermost first), the caption on its line to its left, and the label
// right above it (a column head); empty when nothing names it.
std::string field_caption(const Control& field);

// The name of a grid cell: its column head and its row (the head of the row,
// or its number among the data rows).
std::string cell_caption(const GridModel& grid, int row, int col);

// The message that refuses to run with the value `value` of the field or cell
// named `where` (「土層」ページ「陸側」の「内部摩擦角(度) 2行目」): outside
// `domain`, or as `why` says (finer_than_field_text).
std::string refusal_to_run(const std::string& where, const std::string& value, const formats::ValueDomain& domain);
std::string refusal_to_run(const std::string& where, const std::string& value, const std::string& why);
// The message that refuses to run with the number a grid cell named `where`
// holds outside its column's domain or finer than its column's pattern
// (domain_missed, finer_than_col), as only a file brings it; nullopt for a
// cell Run takes.
std::optional<std::string> held_cell_refusal(const GridModel& grid, int row, int col, const std::string& where);

}  // namespace ui
