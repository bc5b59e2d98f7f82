/*
 * Holds the state behind each control and reports changes to the form. A setter brings its input
 * into range or ignores it, stores the result, then calls changed(), which hands the control to
 * Form::notify_changed. Many setters return early when the value is already held, so repeating
 * them reports nothing. Events are separate from these reports: set_value alone raises one,
 * through Form::raise. Parent links tie controls together, since effective enabling and visibility
 * are worked out by climbing them, and option buttons form groups by sharing a parent.
 */
#include "app/ui/control.h"

#include <algorithm>
#include <stdexcept>

#include "app/ui/form.h"
#include "app/ui/grid.h"

namespace ui {

namespace {
// Returned by reference for a tab or panel number out of range, so it has to outlive the call.
const std::string kEmpty;
}

// Only the parent pointer is stored here; the constructor does not enter the control in the
// parent's children_, which select_option and set_current_tab walk.
Control::Control(Form& form, Kind kind, std::string name, int index, Control* parent)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), parent_(parent) {
  if (kind_ == Kind::Grid) {
    grid_ = std::make_unique<GridModel>();
    // Capturing this is sound because the control owns the grid and can be neither copied nor
    // moved.
    grid_->set_change_listener([this] { changed(); });
  }
  if (kind_ == Kind::StatusBar) panels_.resize(1);
}

// Defined here because the header only declares GridModel, and destroying the unique_ptr needs the
// complete type.
Control::~Control() = default;

std::string Control::id() const {
  return index_ == kNoIndex ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed() { form_.notify_changed(*this); }

void Control::set_caption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

// The written text is stored before the comparison in show_typed_text. If the user typed "12" and
// code then sets "12", nothing is reported, yet written_text_ moves on to "12";
// refuse_unless_number relies on this to accept a typed text.
void Control::set_text(std::string text) {
  written_text_ = text;
  show_typed_text(std::move(text));
}

void Control::show_typed_text(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  selection_start_ = std::min(selection_start_, static_cast<int>(text_.size()));
  selection_length_ = 0;
  changed();
}

void Control::select_all() { set_selection(0, static_cast<int>(text_.size())); }

void Control::set_selection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  // The start is clamped first because the length is limited to what remains after it: in a text
  // of 5 bytes, (3, 10) becomes start 3, length 2.
  selection_start_ = std::clamp(start, 0, size);
  selection_length_ = std::clamp(length, 0, size - selection_start_);
  changed();
}

void Control::set_max_length(int chars) {
  max_length_ = std::max(chars, 0);
  changed();
}

void Control::set_value(int value) {
  // Normalised before the comparison, so setting 5 on an option button that holds 1 changes
  // nothing and raises no Click.
  if (kind_ == Kind::OptionButton) value = value != 0 ? 1 : 0;
  if (value_ == value) return;
  if (kind_ == Kind::OptionButton && value == 1) {
    select_option();
  } else {
    value_ = value;
    changed();
  }
  // Raised last, so a Click handler already sees the new value and the rest of the option group
  // cleared.
  if (kind_ == Kind::CheckBox || (kind_ == Kind::OptionButton && value == 1)) {
    form_.raise(Event::Click, *this);
  }
}

// An option button is selected: the others of its container are cleared.
void Control::select_option() {
  // Without a parent the search runs over the form's whole list, and the parent_ comparison below
  // keeps it to top-level controls. Sub-tabs are not compared, so options placed directly on
  // different sub-tabs of one tab control are a single group.
  const auto& siblings = parent_ ? parent_->children_ : form_.controls();
  for (Control* other : siblings) {
    if (other != this && other->parent_ == parent_ && other->kind_ == Kind::OptionButton && other->value_ != 0) {
      other->value_ = 0;
      other->changed();
    }
  }
  // Set after the others are cleared, so two options of the group are never selected at once;
  // while those changes are reported, none is.
  value_ = 1;
  changed();
}

void Control::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

void Control::set_visible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  changed();
}

bool Control::effective_enabled() const {
  return enabled_ && (parent_ == nullptr || parent_->effective_enabled());
}

bool Control::effective_visible() const {
  if (!visible_) return false;
  if (parent_ == nullptr) return true;
  // A slot of -1 means the control is on no particular sub-tab, so it shows whichever one is
  // current.
  if (tab_slot_ >= 0 && (parent_->current_tab() != tab_slot_ || !parent_->tab_visible(tab_slot_))) return false;
  return parent_->effective_visible();
}

bool Control::can_focus() const {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::CommandButton:
    case Kind::Grid:
      return effective_enabled() && effective_visible();
    default:
      return false;
  }
}

void Control::set_geometry(Rect geometry) {
  if (geometry_ == geometry) return;
  geometry_ = geometry;
  changed();
}

void Control::move(int left, int top) {
  Rect r = geometry_;
  r.left = left;
  r.top = top;
  set_geometry(r);
}

void Control::resize(int width, int height) {
  Rect r = geometry_;
  r.width = width;
  r.height = height;
  set_geometry(r);
}

void Control::set_style(const Style& style) {
  if (style_ == style) return;
  style_ = style;
  changed();
}

void Control::add_item(std::string item) {
  items_.push_back(std::move(item));
  // item_selected_ runs parallel to items_; both must grow and empty together, as item_selected
  // checks its index against items_ alone.
  item_selected_.push_back(false);
  changed();
}

void Control::clear_items() {
  items_.clear();
  item_selected_.clear();
  list_index_ = -1;
  if (kind_ == Kind::ComboBox) {
    text_.clear();
    written_text_.clear();
  }
  changed();
}

// An index out of range is ignored, while -1 deselects. There is no early return for an unchanged
// index, so choosing the same combo item again restores its text.
void Control::set_list_index(int index) {
  if (index < -1 || index >= item_count()) return;
  list_index_ = index;
  if (kind_ == Kind::ComboBox)
    written_text_ = text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
  if (kind_ == Kind::ListBox && !multi_select_) {
    // In a single-choice list the flags follow the row: index 2 of 4 items leaves only the third
    // set, and -1 matches none and clears them all.
    for (std::size_t i = 0; i < item_selected_.size(); ++i) item_selected_[i] = static_cast<int>(i) == index;
  }
  changed();
}

bool Control::item_selected(int item) const {
  return item >= 0 && item < item_count() && item_selected_[static_cast<std::size_t>(item)];
}

void Control::set_item_selected(int item, bool selected) {
  if (item < 0 || item >= item_count()) return;
  item_selected_[static_cast<std::size_t>(item)] = selected;
  changed();
}

void Control::set_multi_select(bool multi) {
  multi_select_ = multi;
  changed();
}

void Control::add_tab(std::string caption) {
  tabs_.push_back({std::move(caption), true, true});
  changed();
}

const std::string& Control::tab_caption(int tab) const {
  return tab >= 0 && tab < tab_count() ? tabs_[static_cast<std::size_t>(tab)].caption : kEmpty;
}

void Control::set_current_tab(int tab) {
  if (tab < 0 || tab >= tab_count() || tab == current_tab_) return;
  current_tab_ = tab;
  changed();
  // Changing the current sub-tab alters the effective visibility of these children though their
  // own flags stay the same, so each is reported too.
  for (Control* child : children_) {
    if (child->tab_slot_ >= 0) child->changed();
  }
}

bool Control::tab_enabled(int tab) const {
  return tab >= 0 && tab < tab_count() && tabs_[static_cast<std::size_t>(tab)].enabled;
}

void Control::set_tab_enabled(int tab, bool enabled) {
  if (tab < 0 || tab >= tab_count()) return;
  tabs_[static_cast<std::size_t>(tab)].enabled = enabled;
  changed();
}

bool Control::tab_visible(int tab) const {
  return tab >= 0 && tab < tab_count() && tabs_[static_cast<std::size_t>(tab)].visible;
}

// Hiding the sub-tab in front brings the first visible one to the front.
void Control::set_tab_visible(int tab, bool visible) {
  if (tab < 0 || tab >= tab_count()) return;
  tabs_[static_cast<std::size_t>(tab)].visible = visible;
  // The flag is already cleared, so the search cannot pick this tab again. If no tab is left
  // visible, current_tab_ stays put and effective_visible hides its controls through tab_visible.
  if (!visible && current_tab_ == tab) {
    for (int other = 0; other < tab_count(); ++other) {
      if (tabs_[static_cast<std::size_t>(other)].visible) {
        current_tab_ = other;
        break;
      }
    }
  }
  changed();
}

void Control::set_tab_slot(int tab) {
  tab_slot_ = tab;
  changed();
}

void Control::set_checked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  changed();
}

void Control::set_shortcut(std::string shortcut) {
  shortcut_ = std::move(shortcut);
  changed();
}

void Control::set_separator(bool separator) {
  separator_ = separator;
  changed();
}

void Control::set_tooltip(std::string tooltip) {
  tooltip_ = std::move(tooltip);
  changed();
}

void Control::set_image(int image) {
  image_ = image;
  changed();
}

void Control::set_panel_count(int count) {
  // Shrinking drops the last panels with their texts, growing adds empty ones, and a negative
  // count gives none.
  panels_.resize(static_cast<std::size_t>(std::max(count, 0)));
  changed();
}

const std::string& Control::panel_text(int panel) const {
  return panel >= 1 && panel <= panel_count() ? panels_[static_cast<std::size_t>(panel - 1)] : kEmpty;
}

void Control::set_panel_text(int panel, std::string text) {
  if (panel < 1 || panel > panel_count()) return;
  // Panels count from 1 but the vector from 0, so panel 1 is panels_[0].
  panels_[static_cast<std::size_t>(panel - 1)] = std::move(text);
  changed();
}

// Also puts the origin back to (0, 0), whatever scale was set before.
void Control::set_scale(int width, int height) { set_scale(Scale{0.0, 0.0, double(width), double(height)}); }

void Control::set_scale(const Scale& scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  changed();
}

void Control::set_scroll_range(int min, int max) {
  scroll_min_ = min;
  scroll_max_ = max;
  changed();
}

GridModel& Control::grid() {
  // Only the constructor creates a grid, and only for Kind::Grid; asking another kind throws,
  // naming the control by its id.
  if (!grid_) throw std::logic_error(id() + " is not a grid");
  return *grid_;
}

const GridModel& Control::grid() const {
  if (!grid_) throw std::logic_error(id() + " is not a grid");
  return *grid_;
}

}  // namespace ui
