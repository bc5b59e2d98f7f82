/*
 * Carries out a window's behaviour without drawing it. The user_* calls first check that the
 * action is possible, then change focus or values and run the handlers found under the control's
 * name, so a whole control array shares them. Controls are owned by owned_; order_, by_name_, the
 * child lists and focused_ hold plain pointers into it, which stay valid because no control is
 * removed before the form goes. Most handler lists are copied before they run, so a handler may
 * register more without upsetting the loop. An observer, when set, hears of changes to the form
 * and its focus.
 */
#include "app/ui/form.h"

#include <algorithm>
#include <stdexcept>

#include "app/ui/grid.h"
#include "project/byte_text.h"

namespace ui {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

// The value is stored before the observer is told, so an observer that reads the form back gets
// the new one. Setting the same value again is reported too; the setters below work alike.
void Form::set_caption(std::string caption) {
  caption_ = std::move(caption);
  if (observer_) observer_->form_changed();
}

void Form::set_size(int width, int height) {
  width_ = width;
  height_ = height;
  if (observer_) observer_->form_changed();
}

void Form::set_centred(bool centred) {
  centred_ = centred;
  if (observer_) observer_->form_changed();
}

void Form::set_borderless(bool borderless) {
  borderless_ = borderless;
  if (observer_) observer_->form_changed();
}

void Form::set_back_colour(std::uint32_t colour) {
  back_colour_ = colour;
  // 0 is both black and the initial value, so only this flag tells a chosen black from no colour
  // at all.
  has_back_colour_ = true;
  if (observer_) observer_->form_changed();
}

// The duplicate check comes before anything is created, so a refused add leaves the existing
// control as it was. Each control is allocated on its own, which keeps its address fixed while
// owned_ grows; the index, the creation order and the parent's child list rely on that.
Control& Form::add(Kind kind, std::string name, int index, Control* parent) {
  auto& slot = by_name_[name];
  if (slot.count(index) != 0) throw std::logic_error("control added twice: " + name);
  owned_.push_back(std::make_unique<Control>(*this, kind, name, index, parent));
  Control* control = owned_.back().get();
  slot[index] = control;
  order_.push_back(control);
  if (parent) parent->children_.push_back(control);
  return *control;
}

Control* Form::find(std::string_view name, int index) const {
  const auto named = by_name_.find(name);
  if (named == by_name_.end()) return nullptr;
  const auto indexed = named->second.find(index);
  return indexed == named->second.end() ? nullptr : indexed->second;
}

Control& Form::get(std::string_view name, int index) const {
  Control* control = find(name, index);
  if (!control) {
    throw std::out_of_range("no control " + std::string(name) +
                            (index == kNoIndex ? std::string() : "(" + std::to_string(index) + ")"));
  }
  return *control;
}

// The inner map is sorted by index, which gives the ascending order even with gaps: 0, 1 and 5
// come back as three entries. An unknown name gives an empty list, not an exception.
std::vector<Control*> Form::members(std::string_view name) const {
  std::vector<Control*> result;
  const auto named = by_name_.find(name);
  if (named == by_name_.end()) return result;
  for (const auto& [index, control] : named->second) result.push_back(control);
  return result;
}

// The name is not checked against the controls, so handlers may be registered before their control
// is added.
void Form::on(Event event, std::string name, Handler handler) {
  handlers_[{event, std::move(name)}].push_back(std::move(handler));
}

void Form::on_mouse_move(std::string name, MouseHandler handler) {
  mouse_handlers_[std::move(name)].push_back(std::move(handler));
}

void Form::on_mouse_down(std::string name, MouseHandler handler) {
  mouse_down_handlers_[std::move(name)].push_back(std::move(handler));
}

void Form::on_paint(std::string name, PaintHandler handler) {
  paint_handlers_[std::move(name)].push_back(std::move(handler));
}

// Runs over the stored list itself, not a copy, so a Paint handler must not add another for the
// same name while it runs.
void Form::paint(Control& picture, Canvas& canvas) const {
  const auto found = paint_handlers_.find(picture.name());
  if (found == paint_handlers_.end()) return;
  for (const auto& handler : found->second) handler(picture, canvas);
}

void Form::on_load(std::function<void()> handler) { load_handlers_.push_back(std::move(handler)); }

void Form::on_query_unload(std::function<bool()> handler) {
  query_unload_handlers_.push_back(std::move(handler));
}

void Form::on_unload(std::function<void()> handler) { unload_handlers_.push_back(std::move(handler)); }

void Form::on_key_press(std::function<void(char)> handler) {
  key_press_handlers_.push_back(std::move(handler));
}

void Form::user_key_press(char key) {
  for (const auto& handler : std::vector<std::function<void(char)>>(key_press_handlers_)) handler(key);
}

void Form::on_validate(std::string name, ValidateHandler handler) {
  validate_handlers_[std::move(name)].push_back(std::move(handler));
}

// With no focus, or no handler for the name, there is nothing to refuse and the answer is true.
// The first refusal ends the run, so later handlers are not asked.
bool Form::validate_focused() {
  if (focused_ == nullptr) return true;
  if (focused_->kind() == Kind::Grid && !focused_->grid().end_edit()) return false;
  const auto found = validate_handlers_.find(focused_->name());
  if (found == validate_handlers_.end()) return true;
  const std::vector<ValidateHandler> handlers = found->second;
  // Held apart from focused_, so every handler judges the same control even if one of them moves
  // the focus.
  Control& control = *focused_;
  return std::all_of(handlers.begin(), handlers.end(),
                     [&control](const ValidateHandler& judge) { return judge(control); });
}

void Form::raise(Event event, Control& control) {
  const auto found = handlers_.find({event, control.name()});
  if (found == handlers_.end()) return;
  // A handler may add handlers; run the ones present now.
  const std::vector<Handler> handlers = found->second;
  for (const auto& handler : handlers) handler(control);
}

void Form::load() {
  if (loaded_) return;
  // Set before the handlers run, so a handler that calls load again returns at once instead of
  // starting a second round.
  loaded_ = true;
  closed_ = false;
  for (const auto& handler : std::vector<std::function<void()>>(load_handlers_)) handler();
}

// Every QueryUnload handler must agree before the first Unload handler runs, so a cancelled close
// leaves the form's own state unchanged. The focus is then dropped without LostFocus, and clearing
// loaded_ lets a later load run the Load handlers again.
bool Form::close() {
  if (closed_) return true;
  for (const auto& handler : std::vector<std::function<bool()>>(query_unload_handlers_)) {
    if (handler()) return false;
  }
  for (const auto& handler : std::vector<std::function<void()>>(unload_handlers_)) handler();
  closed_ = true;
  loaded_ = false;
  focused_ = nullptr;
  if (observer_) observer_->form_changed();
  return true;
}

// focused_ and the observer are updated before LostFocus runs, so its handlers already see the new
// control as focused. True means the move was accepted, even if a handler then moved the focus
// elsewhere.
bool Form::set_focus(Control& control) {
  if (focused_ == &control) return true;
  if (!control.can_focus()) return false;
  Control* old = focused_;
  focused_ = &control;
  if (observer_) observer_->focus_changed(focused_);
  if (old) raise(Event::LostFocus, *old);
  // A LostFocus handler may have moved the focus on; the later move wins.
  if (focused_ == &control) raise(Event::GotFocus, control);
  return true;
}

void Form::clear_focus() {
  Control* old = focused_;
  if (old == nullptr) return;
  focused_ = nullptr;
  if (observer_) observer_->focus_changed(nullptr);
  raise(Event::LostFocus, *old);
}

bool Form::user_click(Control& control) {
  if (!control.effective_enabled() || !control.effective_visible() || control.separator()) return false;
  if (control.can_focus()) set_focus(control);
  switch (control.kind()) {
    case Kind::OptionButton:
      // A click on the option already selected runs its Click all the same;
      // only a selection made by code raises nothing when nothing changes.
      if (control.value() == 1) {
        raise(Event::Click, control);
      } else {
        // set_value raises Click itself when the selection changes, so raising it here as well
        // would run the handlers twice.
        control.set_value(1);
      }
      return true;
    case Kind::CheckBox:
      control.set_value(control.value() == 0 ? 1 : 0);
      return true;
    default:
      raise(Event::Click, control);
      return true;
  }
}

bool Form::user_type(Control& control, std::string text) {
  if (control.kind() != Kind::TextBox && control.kind() != Kind::ComboBox) return false;
  // The focus moves before the read-only test, so a read-only box still takes the focus but keeps
  // its text.
  if (!set_focus(control) || control.style().read_only) return false;
  // A limited text box takes what fits and refuses the characters after it.
  if (control.max_length() > 0) text = std::string(app::cut_text(text, static_cast<std::size_t>(control.max_length())));
  control.show_typed_text(std::move(text));
  return true;
}

bool Form::user_select_item(Control& control, int item) {
  if (control.kind() != Kind::ComboBox && control.kind() != Kind::ListBox) return false;
  if (item < 0 || item >= control.item_count()) return false;
  if (!set_focus(control)) return false;
  // The toggle and the current row are both set before Click, so its handlers see the final state.
  // Setting them from code raises nothing, hence the explicit raise.
  if (control.kind() == Kind::ListBox && control.multi_select()) {
    control.set_item_selected(item, !control.item_selected(item));
  }
  control.set_list_index(item);
  raise(Event::Click, control);
  return true;
}

bool Form::user_select_tab(Control& control, int tab) {
  if (control.kind() != Kind::TabControl) return false;
  if (!control.effective_enabled() || !control.effective_visible()) return false;
  if (!control.tab_enabled(tab) || !control.tab_visible(tab)) return false;
  // Choosing the tab already in front succeeds but raises no Click.
  if (control.current_tab() == tab) return true;
  control.set_current_tab(tab);
  raise(Event::Click, control);
  return true;
}

namespace {

// False means only that the control is disabled or hidden; a control without handlers still
// returns true.
bool run_mouse_handlers(const std::map<std::string, std::vector<MouseHandler>, std::less<>>& table, Control& control,
                        const MouseArgs& args) {
  if (!control.effective_enabled() || !control.effective_visible()) return false;
  const auto found = table.find(control.name());
  if (found == table.end()) return true;
  const std::vector<MouseHandler> handlers = found->second;
  for (const auto& handler : handlers) handler(control, args);
  return true;
}

}  // namespace

bool Form::user_mouse_move(Control& control, const MouseArgs& args) {
  return run_mouse_handlers(mouse_handlers_, control, args);
}

bool Form::user_mouse_down(Control& control, const MouseArgs& args) {
  return run_mouse_handlers(mouse_down_handlers_, control, args);
}

bool Form::user_scroll(Control& control, int value) {
  if (control.kind() != Kind::ScrollBar) return false;
  if (!control.effective_enabled() || !control.effective_visible()) return false;
  // With a range of 0 to 100, a request for 250 is stored as 100. The minimum must not exceed the
  // maximum, as std::clamp requires. Change is raised even when the value stays the same.
  control.set_value(std::clamp(value, control.scroll_min(), control.scroll_max()));
  raise(Event::Change, control);
  return true;
}

void Form::notify_changed(Control& control) {
  if (observer_) observer_->control_changed(control);
}

}  // namespace ui
