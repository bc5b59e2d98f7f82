#pragma once
// One control of a form: a text box, label, frame, option button, check box,
// combo, list, command button, picture, tab control, menu item, toolbar
// button, status bar or grid, with the state the program reads and writes.
//
// Controls are named as the window names them: a name and, for a member of a
// control array, an index (txt_gm1(3)); indexes of an array may be sparse.
// Setters that a user would see report the change to the form's observer (the
// view). Only the value of an option button or a check box raises an event
// when set from code: Click, synchronously, when the value changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Form;
class GridModel;

enum class Kind {
  TextBox,
  Label,
  Frame,
  OptionButton,
  CheckBox,
  ComboBox,
  ListBox,
  CommandButton,
  Picture,
  TabControl,
  MenuItem,
  ToolbarButton,
  StatusBar,
  Grid,
  ScrollBar,  // horizontal when wider than high
};

// The index of a control that is not a member of a control array.
inline constexpr int kNoIndex = -1;

// Positions and sizes are in twips (15 twips to a pixel on the screen the
// window was laid out for), relative to the containing control.
inline constexpr int kTwipsPerPixel = 15;
// The windows' fixed-pitch font: a half-width character is kCharPixels wide,
// a full-width one (two bytes of code page 932) twice as wide, and one line
// of text kLinePixels high.
inline constexpr int kCharPixels = 6;
inline constexpr int kLinePixels = 17;

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

enum class Align { Left, Right, Centre };

// How a caption or text is drawn; zero/false means the view's default.
struct Style {
  int font_points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t colour = 0;  // 0xRRGGBB; used when has_colour
  bool has_colour = false;
  Align align = Align::Left;
  bool read_only = false;  // text boxes
  bool border = true;      // text boxes and frames
  bool default_button = false;  // command button pressed by Enter
  bool cancel_button = false;   // command button pressed by Esc
  bool boxed = false;           // labels: a single rule around the label
  std::uint32_t back_colour = 0;  // 0xRRGGBB; used when has_back_colour
  bool has_back_colour = false;
  bool operator==(const Style&) const = default;
};

class Control {
public:
  Control(Form& form, Kind kind, std::string name, int index, Control* parent);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  // "txt_gm1(3)" or "Label1".
  std::string id() const;
  Control* parent() const { return parent_; }
  Form& form() const { return form_; }

  // Caption of labels, frames, buttons, options, check boxes, menu items.
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);

  // Text of text boxes (and the shown text of a combo). Raises no event.
  const std::string& text() const { return text_; }
  void set_text(std::string text);
  // The text the program wrote last (set_text): the user's typing
  // (Form::user_type) leaves it as it was, so that it holds what the box
  // showed before the user's edit, the value the program keeps for the box.
  const std::string& written_text() const { return written_text_; }
  // Selection inside a text box, in bytes of the text.
  int selection_start() const { return selection_start_; }
  int selection_length() const { return selection_length_; }
  void select_all();
  void set_selection(int start, int length);
  // The most characters the user can type into a text box (a double-byte
  // character counts once); 0 for no limit. Text set by code is not cut.
  int max_length() const { return max_length_; }
  void set_max_length(int chars);

  // Option button: 0 or 1; check box: 0, 1 or 2 (greyed). Setting a new
  // value raises Click synchronously; selecting an option button clears the
  // other option buttons of its container. Clearing an option leaves its
  // group with nothing selected and raises nothing.
  int value() const { return value_; }
  void set_value(int value);
  bool checked_state() const { return value_ == 1; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool visible() const { return visible_; }
  void set_visible(bool visible);
  // The flags as the user meets them: the control and every enclosing
  // container enabled (visible), and for a control on a sub-tab of a tab
  // control, that sub-tab current (for visibility).
  bool effective_enabled() const;
  bool effective_visible() const;
  // Whether the control can take the focus now.
  bool can_focus() const;

  const Rect& geometry() const { return geometry_; }
  void set_geometry(Rect geometry);
  void move(int left, int top);
  void resize(int width, int height);

  const Style& style() const { return style_; }
  void set_style(const Style& style);

  // Items of combos and lists.
  const std::vector<std::string>& items() const { return items_; }
  int item_count() const { return static_cast<int>(items_.size()); }
  void add_item(std::string item);
  void clear_items();
  // Combo: the selected item, -1 for none; selecting an item makes its text
  // the combo's text. List: the current row. Raises no event.
  int list_index() const { return list_index_; }
  void set_list_index(int index);
  // Multi-select list: the selection flag of each item. Raises no event.
  bool item_selected(int item) const;
  void set_item_selected(int item, bool selected);
  bool multi_select() const { return multi_select_; }
  void set_multi_select(bool multi);

  // Tab control: sub-tabs with captions, a current sub-tab, and an enabled
  // and visible state per sub-tab. Setting the current sub-tab from code
  // raises no event.
  void add_tab(std::string caption);
  int tab_count() const { return static_cast<int>(tabs_.size()); }
  const std::string& tab_caption(int tab) const;
  int current_tab() const { return current_tab_; }
  void set_current_tab(int tab);
  bool tab_enabled(int tab) const;
  void set_tab_enabled(int tab, bool enabled);
  bool tab_visible(int tab) const;
  void set_tab_visible(int tab, bool visible);
  // A control placed on a sub-tab of its parent tab control: that sub-tab.
  int tab_slot() const { return tab_slot_; }
  void set_tab_slot(int tab);

  // Menu items and toolbar buttons.
  bool checked() const { return checked_; }
  void set_checked(bool checked);
  const std::string& shortcut() const { return shortcut_; }  // "F5"
  void set_shortcut(std::string shortcut);
  bool separator() const { return separator_; }
  void set_separator(bool separator);
  const std::string& tooltip() const { return tooltip_; }
  void set_tooltip(std::string tooltip);
  int image() const { return image_; }  // image number of a toolbar button or page button
  void set_image(int image);

  // Status bar panels, numbered from 1.
  int panel_count() const { return static_cast<int>(panels_.size()); }
  void set_panel_count(int count);
  const std::string& panel_text(int panel) const;
  void set_panel_text(int panel, std::string text);

  // Picture: the user scale, the width and height of its drawing area in
  // the units its Paint handlers draw in (0: twips of the control's size),
  // with the point at its top left corner. A negative height makes y grow
  // upward.
  struct Scale {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    bool operator==(const Scale&) const = default;
  };
  const Scale& scale() const { return scale_; }
  int scale_width() const { return static_cast<int>(scale_.width); }
  void set_scale(int width, int height);
  void set_scale(const Scale& scale);

  // Scroll bar: its value (value()) moves within this range.
  int scroll_min() const { return scroll_min_; }
  int scroll_max() const { return scroll_max_; }
  void set_scroll_range(int min, int max);
  // Asks the view to show the control again (a picture is repainted).
  void invalidate() { changed(); }

  // The grid model of a grid control.
  GridModel& grid();
  const GridModel& grid() const;

  // Children in creation order.
  const std::vector<Control*>& children() const { return children_; }

private:
  friend class Form;
  struct Tab {
    std::string caption;
    bool enabled = true;
    bool visible = true;
  };

  void changed();
  void select_option();
  // The user's typing: the text changes, the written text stays.
  void show_typed_text(std::string text);

  Form& form_;
  Kind kind_;
  std::string name_;
  int index_;
  Control* parent_;
  std::vector<Control*> children_;

  std::string caption_;
  std::string text_;
  std::string written_text_;
  int selection_start_ = 0;
  int selection_length_ = 0;
  int max_length_ = 0;
  int value_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  Rect geometry_;
  Style style_;
  std::vector<std::string> items_;
  std::vector<bool> item_selected_;
  int list_index_ = -1;
  bool multi_select_ = false;
  std::vector<Tab> tabs_;
  int current_tab_ = 0;
  int tab_slot_ = -1;
  bool checked_ = false;
  std::string shortcut_;
  bool separator_ = false;
  std::string tooltip_;
  int image_ = 0;
  std::vector<std::string> panels_;
  Scale scale_;
  int scroll_min_ = 0;
  int scroll_max_ = 100;
  std::unique_ptr<GridModel> grid_;
};

}  // namespace ui
