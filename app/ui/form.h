#pragma once
// A form of the main program as plain data and events: its controls by name
// and index, the focus, and the handlers that the program's rules hang on the
// controls. Pages, dialogs and windows are written against it and tested
// without a display; app/view renders it into widgets and forwards the user's
// actions through the user_* calls.
//
// Events are handled per control array, as the window system's handlers are:
// one handler for a name serves every index of that name. Several handlers of
// one event and name run in the order they were added.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ui/control.h"

namespace ui {

enum class Event { Click, GotFocus, LostFocus, MouseMove, Change };

// Mouse state of a MouseMove or MouseDown event, the position in twips in the
// control and, for a picture, in its user scale.
struct MouseArgs {
  int button = 0;  // 1 left, 2 right, 4 middle, added
  int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt, added
  int x = 0;
  int y = 0;
  double scale_x = 0.0;
  double scale_y = 0.0;
};

using Handler = std::function<void(Control&)>;
using MouseHandler = std::function<void(Control&, const MouseArgs&)>;
class Canvas;
// Draws a picture control in its user scale.
using PaintHandler = std::function<void(Control&, Canvas&)>;
// Judges the text of the control with the focus; false refuses it.
using ValidateHandler = std::function<bool(Control&)>;

// Receives every change a user would see; the view is one.
class FormObserver {
public:
  virtual ~FormObserver() = default;
  virtual void control_changed(Control& control) = 0;
  virtual void focus_changed(Control* focused) = 0;
  virtual void form_changed() = 0;  // caption, size
};

class Form {
public:
  explicit Form(std::string name);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  // Outer size in twips; a centred form is placed in the middle of the screen.
  int width() const { return width_; }
  int height() const { return height_; }
  void set_size(int width, int height);
  bool centred() const { return centred_; }
  void set_centred(bool centred);
  // A window without border, caption and control box (the splash box).
  bool borderless() const { return borderless_; }
  void set_borderless(bool borderless);
  // Background colour 0xRRGGBB, when has_back_colour.
  std::uint32_t back_colour() const { return back_colour_; }
  bool has_back_colour() const { return has_back_colour_; }
  void set_back_colour(std::uint32_t colour);

  // Adds a control; a name and index may be added only once.
  Control& add(Kind kind, std::string name, int index = kNoIndex, Control* parent = nullptr);
  // The control of that name and index; std::out_of_range when there is none.
  Control& get(std::string_view name, int index = kNoIndex) const;
  Control& operator()(std::string_view name, int index = kNoIndex) const { return get(name, index); }
  Control* find(std::string_view name, int index = kNoIndex) const;
  // Every member of a control array, by ascending index.
  std::vector<Control*> members(std::string_view name) const;
  // Every control in the order of creation.
  const std::vector<Control*>& controls() const { return order_; }

  // Handlers.
  void on(Event event, std::string name, Handler handler);
  void on_mouse_move(std::string name, MouseHandler handler);
  void on_mouse_down(std::string name, MouseHandler handler);
  // The Paint handlers of a picture array; paint runs them (the view calls it
  // whenever the picture is shown again).
  void on_paint(std::string name, PaintHandler handler);
  void paint(Control& picture, Canvas& canvas) const;
  void on_load(std::function<void()> handler);
  // A QueryUnload handler returns true to cancel the close.
  void on_query_unload(std::function<bool()> handler);
  void on_unload(std::function<void()> handler);
  // KeyPress of the form itself (key preview).
  void on_key_press(std::function<void(char)> handler);

  // The Validate handlers of a control array judge the control's text while
  // it keeps the focus, before a command takes the form's values: the menus
  // and the toolbar take no focus, so no LostFocus has judged it.
  void on_validate(std::string name, ValidateHandler handler);
  // Runs the Validate handlers of the control with the focus; false when one
  // of them refused its text (it has told the user why). A grid with the
  // focus first ends the edit of its cell, as leaving the cell ends it: a
  // text the cell refuses stops the command as a refused field does.
  bool validate_focused();

  // Runs the handlers of `event` for the control's name, as the program does
  // when it calls a handler itself.
  void raise(Event event, Control& control);

  // Load runs once; close runs QueryUnload and, unless it is cancelled,
  // Unload. close returns whether the form is now closed.
  void load();
  bool close();
  bool loaded() const { return loaded_; }
  bool closed() const { return closed_; }

  // The control with the focus (nullptr for none). Moving the focus raises
  // LostFocus of the old control before GotFocus of the new one; a control
  // that cannot take the focus (disabled, hidden, a label...) refuses it.
  Control* focused() const { return focused_; }
  bool set_focus(Control& control);
  // Takes the focus away from every control (LostFocus of the one that had
  // it), as a click outside the form's controls does.
  void clear_focus();

  // The user's actions. Each is refused (false) where the user could not do
  // it: a control that is disabled or hidden, a disabled sub-tab, an item
  // out of range.
  // A click: the control takes the focus if it can, then an option button is
  // selected (Click, also when it was selected already), a check box turns 0 -> 1, 1 -> 0,
  // 2 -> 0 (Click), anything else raises Click.
  bool user_click(Control& control);
  // Typing: the text box takes the focus and its text becomes `text`, cut
  // to the box's length limit as typing stops at it; its written text stays.
  bool user_type(Control& control, std::string text);
  // Choosing an item of a combo or a list (a multi-select list toggles the
  // item and makes it the current row), then Click.
  bool user_select_item(Control& control, int item);
  // Choosing a sub-tab of a tab control, then Click when it changed.
  bool user_select_tab(Control& control, int tab);
  bool user_focus(Control& control) { return set_focus(control); }
  bool user_mouse_move(Control& control, const MouseArgs& args);
  // A mouse button pressed over the control (`args.button` the one pressed).
  bool user_mouse_down(Control& control, const MouseArgs& args);
  // The user moves a scroll bar to `value` (kept within its range): Change.
  bool user_scroll(Control& control, int value);
  // A key typed while the form is active.
  void user_key_press(char key);

  void set_observer(FormObserver* observer) { observer_ = observer; }
  FormObserver* observer() const { return observer_; }
  // Reports a change of a control to the observer.
  void notify_changed(Control& control);

private:
  std::string name_;
  std::string caption_;
  int width_ = 0;
  int height_ = 0;
  bool centred_ = false;
  bool borderless_ = false;
  std::uint32_t back_colour_ = 0;
  bool has_back_colour_ = false;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::map<std::string, std::map<int, Control*>, std::less<>> by_name_;
  std::map<std::pair<Event, std::string>, std::vector<Handler>> handlers_;
  std::map<std::string, std::vector<MouseHandler>, std::less<>> mouse_handlers_;
  std::map<std::string, std::vector<MouseHandler>, std::less<>> mouse_down_handlers_;
  std::map<std::string, std::vector<PaintHandler>, std::less<>> paint_handlers_;
  std::map<std::string, std::vector<ValidateHandler>, std::less<>> validate_handlers_;
  std::vector<std::function<void()>> load_handlers_;
  std::vector<std::function<bool()>> query_unload_handlers_;
  std::vector<std::function<void()>> unload_handlers_;
  std::vector<std::function<void(char)>> key_press_handlers_;
  bool loaded_ = false;
  bool closed_ = false;
  Control* focused_ = nullptr;
  FormObserver* observer_ = nullptr;
};

}  // namespace ui
