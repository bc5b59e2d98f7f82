/*
 * Carries values between project fields and controls, driven by table entries that name a control
 * and give access to one field. Each kind of entry has a show that writes the field to the control
 * and a store that writes the control's state back through the same accessor. Odd codes are
 * settled here, so a show followed by a store can change a field.
 */
#include "app/pages/binding.h"

#include "app/ui/format.h"

namespace pages {

namespace {

constexpr const char* kWholeNumber = "###0";

// The first match wins if a code is listed twice. The pointer leads into the group's own table, so
// it must not outlive the group.
const OptionChoice* choice_of_code(const OptionGroup& group, int code) {
  for (const OptionChoice& choice : group.choices) {
    if (choice.code == code) return &choice;
  }
  return nullptr;
}

}  // namespace

void show(ui::Form& form, const NumberBox& box, app::ProjectData& data) {
  form(box.name, box.index).set_text(ui::held_number_text(box.field(data), box.pattern));
}

void store(const ui::Form& form, const NumberBox& box, app::ProjectData& data) {
  box.field(data) = ui::val(form(box.name, box.index).text());
}

void show(ui::Form& form, const IntegerBox& box, app::ProjectData& data) {
  form(box.name, box.index).set_text(ui::format_number(box.field(data), kWholeNumber));
}

void store(const ui::Form& form, const IntegerBox& box, app::ProjectData& data) {
  box.field(data) = ui::cint(ui::val(form(box.name, box.index).text()));
}

void show(ui::Form& form, const OptionGroup& group, app::ProjectData& data) {
  const OptionChoice* choice = choice_of_code(group, group.field(data));
  const int index = choice ? choice->index : group.other_index;
  if (index != kNoButton) form(group.name, index).set_value(1);
}

void store(const ui::Form& form, const OptionGroup& group, app::ProjectData& data) {
  for (const OptionChoice& choice : group.choices) {
    // Untested buttons are passed over even when selected, so such a selection ends at `none_code`
    // below.
    if (choice.tested && form(group.name, choice.index).value() == 1) {
      group.field(data) = static_cast<std::int16_t>(choice.code);
      return;
    }
  }
  // The keep marker lies one below the 16-bit minimum of -32768, so it has to be compared as an
  // int before the cast.
  if (group.none_code != kKeepField) group.field(data) = static_cast<std::int16_t>(group.none_code);
}

int selected_button(const ui::Form& form, const OptionGroup& group) {
  // Unlike store, this ignores `tested` and can return a button that store would pass over.
  for (const OptionChoice& choice : group.choices) {
    if (form(group.name, choice.index).value() == 1) return choice.index;
  }
  return kNoButton;
}

void show(ui::Form& form, const CheckField& check, app::ProjectData& data) {
  const int value = check.field(data);
  // Without `raw`, a field of 2 is shown as 1 and so comes back as 1.
  form(check.name, check.index).set_value(check.raw ? value : (value != 0 ? 1 : 0));
}

void store(const ui::Form& form, const CheckField& check, app::ProjectData& data) {
  const int value = form(check.name, check.index).value();
  check.field(data) = static_cast<std::int16_t>(check.raw ? value : (value != 0 ? 1 : 0));
}

void show(ui::Form& form, const ListField& list, app::ProjectData& data) {
  ui::Control& control = form(list.name, list.index);
  const int position = list.field(data);
  // A position outside the items leaves the list as it is.
  if (position >= 0 && position < control.item_count()) control.set_list_index(position);
}

void store(const ui::Form& form, const ListField& list, app::ProjectData& data) {
  // With no item chosen this writes -1, which show then skips as out of range.
  list.field(data) = static_cast<std::int16_t>(form(list.name, list.index).list_index());
}

void set_enabled(ui::Form& form, const std::vector<ControlRef>& controls, bool enabled) {
  for (const ControlRef& ref : controls) {
    form(ref.name, ref.index).set_enabled(enabled);
  }
}

void set_visible(ui::Form& form, const std::vector<ControlRef>& controls, bool visible) {
  for (const ControlRef& ref : controls) {
    form(ref.name, ref.index).set_visible(visible);
  }
}

}  // namespace pages
