#pragma once
// The transfer between the project data and a page's controls, as tables:
// number and whole-number text boxes with their patterns, option groups with
// their code tables and fall-backs, check boxes and fixed-item lists. A page
// lists its fields once; its set procedure shows them and its put procedure
// stores them back.
//
// A number is shown in its pattern (a value the pattern would round, as a
// project file may hold it, with the decimals it has, so that it is kept) and
// read back as the value of the leading number of the text (0 for none); a whole number is that value rounded half
// to even into a 16-bit integer. Every control is read whatever its enabled
// or visible state.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ui/form.h"
#include "project/project_data.h"

namespace pages {

template <class T>
using Field = T& (*)(app::ProjectData&);

// A text box of a Double field, shown in `pattern`.
struct NumberBox {
  const char* name;
  int index;
  const char* pattern;
  Field<double> field;
};

// A text box of an Integer field, shown as a whole number.
struct IntegerBox {
  const char* name;
  int index;
  Field<std::int16_t> field;
};

// One button of an option group: the code it stands for, and whether the
// put procedure tests it (buttons are tested in table order).
struct OptionChoice {
  int code;
  int index;
  bool tested = true;
};

inline constexpr int kNoButton = -1;
inline constexpr int kKeepField = -32769;  // outside every Integer code

struct OptionGroup {
  const char* name;
  std::vector<OptionChoice> choices;
  // The button selected for a stored code that no choice has; kNoButton
  // leaves the group's selection as it is.
  int other_index = kNoButton;
  // The code stored when none of the tested buttons is selected; kKeepField
  // leaves the field as it is.
  int none_code = kKeepField;
  Field<std::int16_t> field;
};

// A check box: checked for a non-zero field and stored as 0 or 1, or with
// `raw` its state 0, 1 or 2 passed both ways unchanged.
struct CheckField {
  const char* name;
  int index;
  Field<std::int16_t> field;
  bool raw = false;
};

// A drop-down list with fixed items: the field is the chosen position, -1
// for none.
struct ListField {
  const char* name;
  int index;
  Field<std::int16_t> field;
};

void show(ui::Form& form, const NumberBox& box, app::ProjectData& data);
void store(const ui::Form& form, const NumberBox& box, app::ProjectData& data);
void show(ui::Form& form, const IntegerBox& box, app::ProjectData& data);
void store(const ui::Form& form, const IntegerBox& box, app::ProjectData& data);
// Selects the button of the stored code (which runs its Click when the
// selection changes).
void show(ui::Form& form, const OptionGroup& group, app::ProjectData& data);
void store(const ui::Form& form, const OptionGroup& group, app::ProjectData& data);
void show(ui::Form& form, const CheckField& check, app::ProjectData& data);
void store(const ui::Form& form, const CheckField& check, app::ProjectData& data);
void show(ui::Form& form, const ListField& list, app::ProjectData& data);
void store(const ui::Form& form, const ListField& list, app::ProjectData& data);

// Every entry of a table, in table order.
template <class Binding>
void show_all(ui::Form& form, const std::vector<Binding>& bindings, app::ProjectData& data) {
  for (const Binding& binding : bindings) show(form, binding, data);
}
template <class Binding>
void store_all(const ui::Form& form, const std::vector<Binding>& bindings, app::ProjectData& data) {
  for (const Binding& binding : bindings) store(form, binding, data);
}

// The button of the group that is selected, kNoButton for none.
int selected_button(const ui::Form& form, const OptionGroup& group);

// Enables (disables, shows, hides) each control named.
struct ControlRef {
  const char* name;
  int index;
};
void set_enabled(ui::Form& form, const std::vector<ControlRef>& controls, bool enabled);
void set_visible(ui::Form& form, const std::vector<ControlRef>& controls, bool visible);

}  // namespace pages
