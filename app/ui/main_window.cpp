/*
 * Builds the main form, its menus, toolbar, page menu and thirteen page controls, and moves the
 * user between the pages. The constructor creates the controls and ties their clicks to the
 * Commands object or to the navigator; the rest of start-up waits for the form's load event. The
 * central path is navigate: it puts the values of the page being left, maps the menu item to a
 * page by the anchorage type, sets that page and shows it, with tab_no_ remembering where the user
 * is. What a page puts and sets comes from outside through bind_page. Before a run,
 * value_outside_domain walks fields and grids and returns the first refusal.
 */
#include "app/ui/main_window.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "app/ui/canvas.h"
#include "app/ui/field_format.h"
#include "app/ui/format.h"
#include "app/ui/grid.h"
#include "formats/value_domains.h"
#include "platform/text.h"

namespace ui {

namespace {

constexpr char kProgramTitle[] = "Velmora２";
constexpr char kHelpFileName[] = "QZRN.html";
constexpr char kHelpTopic[] = "はじめに.htm";
constexpr char kVersionPrefix[] = "ﾊﾞｰｼﾞｮﾝ ";

constexpr int kToolbarHeight = 420;
// Left, top, width and height in twips. The page menu ends at 420 + 570 = 990, so a top of 1020
// leaves a gap of 30 below it; a change to either height has to be carried over here.
constexpr Rect kPageRect{120, 1020, 11655, 6915};
constexpr int kTabStripHeight = 360;
// Must equal the number of the check's button in kToolbarButtons, since the button is looked up by
// it and the click handler's case 6 relies on the same number.
constexpr int kAnchorPlateButton = 6;
constexpr int kAnchorPlateOption = anchorage_option(formats::kAnchorPlate);

// With a frame array, a page gets one frame for each sub-tab and its fields sit in those frames;
// without one they sit on the page itself, which place_of has to tell apart.
struct PageLayout {
  const char* frames;  // name of the sub-tab frame array, nullptr for none
  std::vector<const char*> tabs;
};

// The position in the table is the page number, so a row that moves takes its captions and frames
// to another page. The table is built on the first call and shared by the page builder, the frame
// rules and the refusal messages.
const std::array<PageLayout, kPageCount>& page_layouts() {
  static const std::array<PageLayout, kPageCount> layouts = {{
      {"fra_sgm1", {"設計条件", "高さ条件1", "高さ条件2"}},
      {"fra_sgm5", {"地震時１", "地震時２"}},
      {"fra_sgm2", {"前面矢板", "矢板任意", "鋼管指定", "ＰＣ矢板任意"}},
      {"fra_sgm8", {"タイ材", "腹おこし材"}},
      {"fra_sgm3", {"条件１", "条件２", "矢板任意", "鋼管杭指定", "ＰＣ矢板任意", "Ｈ形鋼指定"}},
      {nullptr, {"腐食"}},
      {"fra_sgm4", {"陸側", "海側", "裏込め形状", "置換え土層"}},
      {nullptr, {"その他外力"}},
      {nullptr, {"模式図"}},
      {"fra_sgm9", {"条件", "安全係数"}},
      {"fra_sgm10", {"条件", "杭条件", "支持力条件"}},
      {"fra_sgm11", {"陸側土層", "海側土層", "置換え土層", "控え版-主働側", "控え版-受働側"}},
      {nullptr, {"TEMP"}},
  }};
  return layouts;
}

// In the order of menu items, not of pages: entry 7 leads to page 11 and entry 8 to page 7.
// page_of_item and item_of_page translate between the two.
const std::array<const char*, kItemCount> kPageMenuCaptions = {
    "基本条件", "地震時", "前面矢板", "ﾀｲ・腹材", "控え工", "腐食", "土層", "任意土圧", "他外力", "模式図"};
// The part before the bracket also names the page in refusal messages, so a caption needs its
// access key last, as in "(&A)"; without_access_key cuts at the first bracket and keeps the whole
// text when there is none.
const std::array<const char*, kItemCount> kInputMenuCaptions = {
    "基本条件(&A)", "地震時(&B)", "前面矢板(&C)", "タイ材(&D)", "控え工(&E)",
    "腐食(&F)",     "土層(&G)",   "任意土圧(&N)", "他外力(&H)", "模式図(&I)"};

// The number is the control's index and the case the click handler switches on; the image counts
// separately, so button 6 shows image 7 and button 7 shows image 5.
struct ToolbarButton {
  int number;
  const char* tooltip;  // nullptr for a separator
  int image;
};
const std::array<ToolbarButton, 9> kToolbarButtons = {{
    {1, "新規", 1},
    {2, "開く", 2},
    {3, "上書き保存", 3},
    {4, nullptr, 0},
    {5, "計算実行", 4},
    {6, "控え版断面計算", 7},
    {7, "印刷", 5},
    {8, nullptr, 0},
    {9, "ヘルプ", 6},
}};

// The anchor-plate inputs that start-up shows (the page adds them).
struct NamedControl {
  const char* name;
  int index;
};
const std::array<NamedControl, 12> kAnchorPlateInputs = {{
    {"lbl_gm20", 2}, {"txt_gm20", 2}, {"fra_gm20", 2}, {"fra_gm20", 3}, {"fra_gm20", 8}, {"fra_gm20", 9},
    {"fra_gm20", 10}, {"fra_gm20", 11}, {"fra_gm20", 12}, {"fra_gm20", 13}, {"lbl_gm20", 33}, {"txt_gm20", 29},
}};

Control& add_menu_item(Form& form, Control& menu, const char* name, int index, const char* caption) {
  Control& item = form.add(Kind::MenuItem, name, index, &menu);
  item.set_caption(caption);
  return item;
}

// The caller's counter runs on across the menus, which keeps each mnuSep index unique: 0 and 1 in
// the file menu, 2 in the options, 3 in the help menu.
void add_menu_separator(Form& form, Control& menu, int& separator_count) {
  form.add(Kind::MenuItem, "mnuSep", separator_count++, &menu).set_separator(true);
}

// The page of the anchorage's input.
int anchorage_page(formats::AnchorageType anchorage_type) {
  // An anchor pile leaves the switch and gets the general anchorage page, as would a value that
  // matches no case.
  switch (anchorage_type) {
    case formats::kAnchorPile:
      break;
    case formats::kAnchorPlate:
      return kAnchorPlatePage;
    case formats::kAnchorPileGroup:
      return kPileGroupPage;
  }
  return kAnchoragePage;
}

}  // namespace

// Item 4 gives page 4, 9 or 10 by the type; items 7, 8 and 9 give 11, 7 and 8. Any other number
// comes back unchanged, even a negative one, so the caller tests the range.
int page_of_item(int item, formats::AnchorageType anchorage_type) {
  switch (item) {
    case 4:
      return anchorage_page(anchorage_type);
    case 7: return 11;
    case 8: return 7;
    case 9: return 8;
    default: return item;
  }
}

// Pages 4, 9 and 10 all fold into item 4, so the way back through page_of_item needs the anchorage
// type to find the same page again.
int item_of_page(int page) {
  switch (page) {
    case 9:
    case 10:
      return 4;
    case 11:
      return 7;
    case 7:
      return 8;
    case 8:
      return 9;
    default:
      return page;
  }
}

// The commands are kept as a pointer so that set_commands can swap them later; the handlers read
// that pointer at the moment of the click and so follow the swap. Both the desktop and the
// commands must outlive the window.
MainWindow::MainWindow(Desktop& desktop, Commands& commands, MainWindowOptions options)
    : desktop_(desktop), commands_(&commands), options_(std::move(options)), form_("Form1") {
  form_.set_caption(kProgramTitle);
  build_menus();
  build_toolbar();
  build_page_menu();
  build_pages();
  Control& status = form_.add(Kind::StatusBar, "stv_gm");
  status.set_panel_count(1);
  hook_events();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_menus() {
  int separators = 0;
  Control& file = form_.add(Kind::MenuItem, "mnuFile");
  file.set_caption("ﾌｧｲﾙ(&F)");
  add_menu_item(form_, file, "file_new", kNoIndex, "新規作成(&N)");
  add_menu_item(form_, file, "file_open", kNoIndex, "開く(&O)");
  add_menu_item(form_, file, "file_save", kNoIndex, "上書き保存(&S)");
  add_menu_item(form_, file, "file_add", kNoIndex, "名前を付けて保存(&A)");
  add_menu_separator(form_, file, separators);
  add_menu_item(form_, file, "file_print", kNoIndex, "印刷(&P)");
  // Index 0 of the recent-file group is its separator, hidden together with the entries 1 to 5;
  // the click handler therefore ignores index 0.
  Control& recent_separator = add_menu_item(form_, file, "mnuRecentFile", 0, "-");
  recent_separator.set_separator(true);
  recent_separator.set_visible(false);
  for (int n = 1; n <= 5; ++n) {
    add_menu_item(form_, file, "mnuRecentFile", n, ("RecentFile" + std::to_string(n)).c_str()).set_visible(false);
  }
  add_menu_separator(form_, file, separators);
  add_menu_item(form_, file, "file_end", kNoIndex, "Velmoraの終了(&X)");

  Control& options = form_.add(Kind::MenuItem, "mnuOption");
  options.set_caption("ｵﾌﾟｼｮﾝ(&O)");
  add_menu_item(form_, options, "edit_kyit", kNoIndex, "鋼矢板データの追加");
  add_menu_item(form_, options, "edit_pyit", kNoIndex, "PC矢板データの追加");
  add_menu_item(form_, options, "edit_hroks", kNoIndex, "腹起しデータの追加");
  add_menu_separator(form_, options, separators);
  // The index is handed to change_mode as it is: 0 for ports and harbours, 1 for rivers.
  add_menu_item(form_, options, "mode_menu", 0, "港湾・漁港");
  add_menu_item(form_, options, "mode_menu", 1, "河川");

  Control& input = form_.add(Kind::MenuItem, "mnuInput");
  input.set_caption("ﾃﾞｰﾀ入力(&I)");
  for (int k = 0; k < kItemCount; ++k) add_menu_item(form_, input, "inp_menu", k, kInputMenuCaptions[k]);

  Control& calc = form_.add(Kind::MenuItem, "mnuCalc");
  calc.set_caption("計算(&C)");
  add_menu_item(form_, calc, "mnuCal", kNoIndex, "実行").set_shortcut("F5");
  Control& plate = add_menu_item(form_, calc, "mnuCalHkeBan", kNoIndex, "控え版断面計算");
  plate.set_shortcut("F6");
  // Hidden until start_up shows it, and disabled until the anchorage type is an anchor plate. The
  // toolbar button of the same command starts in the same state.
  plate.set_visible(false);
  plate.set_enabled(false);

  Control& help = form_.add(Kind::MenuItem, "mnuHelp");
  help.set_caption("ﾍﾙﾌﾟ(&H)");
  add_menu_item(form_, help, "help_pmv", kNoIndex, "Velmoraのﾍﾙﾌﾟ(&J)");
  add_menu_separator(form_, help, separators);
  add_menu_item(form_, help, "help_ver", kNoIndex, "ﾊﾞｰｼﾞｮﾝ情報(&A)");
}

void MainWindow::build_toolbar() {
  for (const ToolbarButton& spec : kToolbarButtons) {
    Control& button = form_.add(Kind::ToolbarButton, "Toolbar1", spec.number);
    // Sizes are given in pixels and turned into twips, the unit of the form's geometry.
    button.set_geometry({0, 0, 24 * kTwipsPerPixel, 22 * kTwipsPerPixel});
    if (spec.tooltip == nullptr) {
      // A separator keeps its number as index, so 4 and 8 exist as controls but reach no case in
      // the click handler.
      button.set_separator(true);
      continue;
    }
    button.set_tooltip(spec.tooltip);
    button.set_image(spec.image);
  }
  Control& plate = form_.get("Toolbar1", kAnchorPlateButton);
  plate.set_visible(false);
  plate.set_enabled(false);
}

void MainWindow::build_page_menu() {
  Control& frame = form_.add(Kind::Frame, "frm_menu");
  frame.set_caption("menu");
  frame.set_geometry({120, kToolbarHeight, 11775, 570});
  Style frameless;
  frameless.border = false;
  frame.set_style(frameless);
  for (int k = 0; k < kItemCount; ++k) {
    Control& button = form_.add(Kind::OptionButton, "opt_menu", k, &frame);
    button.set_caption(kPageMenuCaptions[k]);
    // Images count from 1 while items count from 0.
    button.set_image(k + 1);
    // Buttons stand 840 apart and are 855 wide, so neighbours share 15 twips: item 1 starts at
    // 840, item 8 at 6720. The last one is set to 7570, 10 further than the step would give.
    button.set_geometry({k < 9 ? 840 * k : 7570, 0, 855, 555});
  }
  Control& shape = form_.add(Kind::Frame, "Shape1", kNoIndex, &frame);
  shape.set_geometry({10560, 60, 1095, 435});
  Control& mode = form_.add(Kind::Label, "Label1", kNoIndex, &frame);
  mode.set_geometry({10680, 180, 915, 255});
  Style centred;
  centred.align = Align::Centre;
  mode.set_style(centred);
  // Matches mode 0 of the options menu, the caption shown until something else sets it.
  mode.set_caption("港湾・漁港");
}

// Each page gets its sub-tabs first, since the number of frames is taken from the tab count
// afterwards. Pages and frames all start disabled, and the pages hidden, until navigate or
// show_page brings one forward.
void MainWindow::build_pages() {
  Style frameless;
  frameless.border = false;
  for (int p = 0; p < kPageCount; ++p) {
    const PageLayout& layout = page_layouts()[static_cast<std::size_t>(p)];
    Control& page = form_.add(Kind::TabControl, "tab_gm", p);
    page.set_geometry(kPageRect);
    for (const char* caption : layout.tabs) page.add_tab(caption);
    page.set_visible(false);
    page.set_enabled(false);
    if (layout.frames == nullptr) continue;
    for (int s = 0; s < page.tab_count(); ++s) {
      Control& frame = form_.add(Kind::Frame, layout.frames, s, &page);
      // The slot equals the frame's index. enable_current_frame finds the frame by the current
      // sub-tab's number and place_of reads the slot back, so the two must stay equal.
      frame.set_tab_slot(s);
      // Leaves the tab strip and a margin of 60 on each side free: the width is 11655 - 120 =
      // 11535 and the height 6915 - 360 - 120 = 6435.
      frame.set_geometry({60, kTabStripHeight + 60, kPageRect.width - 120, kPageRect.height - kTabStripHeight - 120});
      frame.set_style(frameless);
      frame.set_enabled(false);
    }
  }
  // Sub-tab 1 of the anchor-plate page stays out of sight until start_up turns it on.
  page(kAnchorPlatePage).set_tab_visible(1, false);
}

// Handlers are registered by control name, and a group shares one handler that tells its members
// apart by index. The options opt_gm1 are hooked here although the constructor itself creates none
// of them.
void MainWindow::hook_events() {
  // A command that takes the pages' values first has the field with the
  // focus judged, as leaving it would: a refused field stops the command.
  const auto command = [this](const char* name, void (Commands::*member)()) {
    form_.on(Event::Click, name, [this, member](Control&) {
      if (form_.validate_focused()) (commands_->*member)();
    });
  };
  command("file_new", &Commands::file_new);
  command("file_open", &Commands::file_open);
  command("file_save", &Commands::file_save);
  command("file_add", &Commands::file_save_as);
  command("file_print", &Commands::print);
  command("edit_kyit", &Commands::add_steel_sheet_piles);
  command("edit_pyit", &Commands::add_pc_sheet_piles);
  command("edit_hroks", &Commands::add_wales);
  command("mnuCal", &Commands::run);
  command("mnuCalHkeBan", &Commands::anchor_plate_check);
  form_.on(Event::Click, "mnuRecentFile", [this](Control& item) {
    if (item.index() >= 1 && form_.validate_focused()) commands_->recent_file(item.index());
  });
  form_.on(Event::Click, "mode_menu", [this](Control& item) {
    if (form_.validate_focused()) commands_->change_mode(item.index());
  });
  // No field is judged here because the query-unload handler below does so for every way of
  // closing that passes through it.
  form_.on(Event::Click, "file_end", [this](Control&) { form_.close(); });
  form_.on(Event::Click, "help_pmv", [this](Control&) { open_help(); });
  form_.on(Event::Click, "help_ver", [this](Control&) { show_about(); });
  // Only selects the page-menu button; the change of selection raises that button's Click, which
  // runs navigate. Calling navigate here as well would put and set the pages twice.
  form_.on(Event::Click, "inp_menu", [this](Control& item) {
    if (form_.validate_focused()) select_item(item.index());
  });
  form_.on(Event::Click, "opt_menu", [this](Control& button) { navigate(button.index()); });
  form_.on(Event::Click, "tab_gm", [this](Control& page_control) { sub_tab_changed(page_control.index()); });
  // The group holds other options too, so the index is compared with those of the anchorage types.
  // A click on an option outside them leaves the check as it was.
  form_.on(Event::Click, "opt_gm1", [this](Control& option) {
    for (const formats::AnchorageTypeEntry& type : formats::kAnchorageTypes) {
      if (option.index() == anchorage_option(type.type))
        enable_anchor_plate_check(option.index() == kAnchorPlateOption);
    }
  });
  form_.on(Event::Click, "Toolbar1", [this](Control& button) {
    // One judgement covers the whole toolbar, so a refused field stops each button alike, help
    // included.
    if (!form_.validate_focused()) return;
    switch (button.index()) {
      case 1:
        commands_->file_new();
        break;
      case 2:
        commands_->file_open();
        break;
      case 3:
        commands_->file_save();
        break;
      case 5:
        commands_->run();
        break;
      case 6:
        commands_->anchor_plate_check();
        break;
      case 7:
        commands_->print();
        break;
      case 9:
        open_help();
        break;
      default:
        break;
    }
  });
  form_.on_load([this] { start_up(); });
  // Answers true when the focused field is refused or query_close says no. In the first case
  // query_close is not asked at all, so no question about the project appears over a refused
  // value.
  form_.on_query_unload([this] {
    std::error_code ignored;
    // The overload with an error code is used so that a folder that cannot be entered does not
    // throw out of the handler.
    std::filesystem::current_path(program_folder_, ignored);
    return !form_.validate_focused() || !commands_->query_close();
  });
  form_.on_unload([this] { commands_->unload(); });
}

// The check for a second instance comes first, before anything is shown;
// the project's part of start-up is the commands' (start_up, last).
void MainWindow::start_up() {
  // Set before the instance check, because closing the form can run the query-unload handler,
  // which reads this folder. A folder given in the options wins over that of the executable.
  program_folder_ = options_.program_folder.empty() ? platform::executable_folder() : options_.program_folder;
  if (!commands_->claim_instance()) {
    form_.close();
    return;
  }
  std::error_code ignored;
  std::filesystem::current_path(program_folder_, ignored);
  // Fetched once and kept, so the splash box and the later version box show the same text.
  version_text_ = commands_->version_text();

  const auto splash = make_splash_form(version_text_);
  desktop_.show_modeless(*splash);
  // Lets the splash box be drawn while this function still holds control; it is closed straight
  // afterwards, with no waiting time.
  desktop_.process_events();
  desktop_.close_form(*splash);

  form_.set_size(800 * kTwipsPerPixel, 600 * kTwipsPerPixel);
  form_.set_centred(true);

  // Becomes 11, so the loop places and resets pages 0 to 11 and leaves out page 12, which is no
  // input page.
  tabs_ = kLastInputPage;
  for (int p = 0; p <= tabs_; ++p) {
    page(p).move(kPageRect.left, kPageRect.top);
    page(p).set_visible(false);
    page(p).set_enabled(false);
  }
  // Only makes the check visible. Whether it can be chosen is decided separately by
  // enable_anchor_plate_check.
  form_.get("Toolbar1", kAnchorPlateButton).set_visible(true);
  form_.get("mnuCalHkeBan").set_visible(true);
  page(kAnchorPlatePage).set_tab_visible(1, true);
  for (const NamedControl& input : kAnchorPlateInputs) {
    // Looked up with find, so an input that no page has added is passed over.
    if (Control* control = form_.find(input.name, input.index)) control->set_visible(true);
  }
  commands_->start_up();
}

// Binding a page again replaces both procedures, and an empty one clears what was there. A number
// outside the pages is ignored.
void MainWindow::bind_page(int page_number, std::function<void()> set, std::function<void()> put) {
  if (page_number < 0 || page_number >= kPageCount) return;
  pages_[static_cast<std::size_t>(page_number)] = {std::move(set), std::move(put)};
}

// Keeps the function, not its answer: the type is asked for anew at each use and so follows
// changes in the project.
void MainWindow::set_anchorage_type_source(std::function<formats::AnchorageType()> source) {
  anchorage_type_ = std::move(source);
}

void MainWindow::run_put(int page_number) {
  if (page_number < 0 || page_number > kLastInputPage) return;
  if (const auto& put = pages_[static_cast<std::size_t>(page_number)].put) put();
}

// The set procedure goes first so that the marking sees the loaded values. The marking takes the
// whole form, and it runs even when the page has no set procedure.
void MainWindow::run_set(int page_number) {
  if (page_number < 0 || page_number > kLastInputPage) return;
  if (const auto& set = pages_[static_cast<std::size_t>(page_number)].set) set();
  mark_values_outside_domain(form_);
  // The loaded anchorage type decides, also when its option was selected
  // already and raised no Click.
  if (page_number == kBasicConditionsPage) enable_anchor_plate_check(anchorage_type() == formats::kAnchorPlate);
}

formats::AnchorageType MainWindow::anchorage_type() const {
  return anchorage_type_ ? anchorage_type_() : formats::kAnchorPile;
}

// Menu entry and toolbar button run the same command, so they change state together here.
void MainWindow::enable_anchor_plate_check(bool enabled) {
  form_.get("Toolbar1", kAnchorPlateButton).set_enabled(enabled);
  form_.get("mnuCalHkeBan").set_enabled(enabled);
}

void MainWindow::disable_all_frames() {
  for (const PageLayout& layout : page_layouts()) {
    if (layout.frames == nullptr) continue;
    for (Control* frame : form_.members(layout.frames)) frame->set_enabled(false);
  }
}

// Indexes the table without testing the number; its callers check the range first. Call
// disable_all_frames before it, as this one only enables, and a frame enabled earlier would stay
// so.
void MainWindow::enable_current_frame(int page_number) {
  const PageLayout& layout = page_layouts()[static_cast<std::size_t>(page_number)];
  if (layout.frames == nullptr) return;
  if (Control* frame = form_.find(layout.frames, page(page_number).current_tab())) frame->set_enabled(true);
}

// A current sub-tab in use is kept. Otherwise the first usable one from the left is taken: with
// sub-tab 0 disabled and 1 in use, a page left on a hidden 2 returns on 1. With none in use
// nothing changes.
void MainWindow::come_back_on_tab_in_use(int page_number) {
  Control& tabs = page(page_number);
  const auto in_use = [&tabs](int tab) { return tabs.tab_enabled(tab) && tabs.tab_visible(tab); };
  if (in_use(tabs.current_tab())) return;
  for (int tab = 0; tab < tabs.tab_count(); ++tab) {
    if (!in_use(tab)) continue;
    tabs.set_current_tab(tab);
    return;
  }
}

void MainWindow::navigate(int item) {
  Control& shown = page(tab_no_);
  // A hidden page is not put. On the first call tab_no_ is 0 and, if page 0 has not been shown
  // yet, this keeps its unloaded fields from being committed.
  if (shown.visible()) run_put(tab_no_);
  shown.set_visible(false);
  shown.set_enabled(false);
  disable_all_frames();
  // Read after the put above, so an anchorage type just committed by the page being left already
  // decides which anchorage page opens.
  const int target = page_of_item(item, anchorage_type());
  if (target < 0 || target >= kPageCount) return;
  Control& entered = page(target);
  entered.set_enabled(true);
  // Loading may change which sub-tabs are in use, so it precedes the choice of sub-tab; the frame
  // is enabled only after that choice, because it follows the current sub-tab. The page is shown
  // last, already filled.
  run_set(target);
  come_back_on_tab_in_use(target);
  enable_current_frame(target);
  entered.set_visible(true);
  tab_no_ = target;
}

// Every frame is disabled before the current one is enabled, so at most one sub-tab frame takes
// input at a time.
void MainWindow::sub_tab_changed(int page_number) {
  if (page_number < 0 || page_number >= kPageCount) return;
  disable_all_frames();
  page(page_number).set_enabled(true);
  enable_current_frame(page_number);
}

void MainWindow::select_item(int item) {
  if (Control* button = form_.find("opt_menu", item)) button->set_value(1);
}

// Button and entry lead to the same page and are kept in step; either one is skipped if it does
// not exist.
void MainWindow::set_item_enabled(int item, bool enabled) {
  if (Control* button = form_.find("opt_menu", item)) button->set_enabled(enabled);
  if (Control* entry = form_.find("inp_menu", item)) entry->set_enabled(enabled);
}

// Neither puts nor sets a page, so values not yet committed stay in their fields. The sub-tab is
// chosen before its frame is enabled, as in navigate.
void MainWindow::show_page(int page_number) {
  if (page_number < 0 || page_number >= kPageCount) return;
  disable_all_frames();
  page(page_number).set_enabled(true);
  come_back_on_tab_in_use(page_number);
  enable_current_frame(page_number);
  page(page_number).set_visible(true);
  tab_no_ = page_number;
}

namespace {

// Where a control sits: its page, its sub-tab (-1 for a page without
// sub-tabs) and whether the page shows it for input, whichever page is
// shown now.
struct Place {
  // Stays -1 for a control that lies on no page, such as one in the page menu;
  // value_outside_domain leaves those out.
  int page = -1;
  int tab = -1;
  bool takes_input = true;
};

bool shown_enabled(const Control& control) { return control.enabled() && control.visible(); }

// Climbs from the control to the child of a page control. A field in fra_sgm1(1) on tab_gm(0)
// gives page 0 and sub-tab 1. The page's own enabled and visible flags are left aside, since pages
// not shown have them off.
Place place_of(const Control& control) {
  Place place;
  const Control* c = &control;
  // Stops one level below the page, so that last control is not judged in the loop but by the
  // branches below, where a sub-tab frame follows a different rule.
  for (; c->parent() != nullptr && c->parent()->name() != "tab_gm"; c = c->parent()) {
    place.takes_input = place.takes_input && shown_enabled(*c);
  }
  // Returns a fresh Place instead of the one filled so far, so the page is -1 whatever the loop
  // found.
  if (c->parent() == nullptr) return {};
  place.page = c->parent()->index();
  const char* frames = page_layouts()[static_cast<std::size_t>(place.page)].frames;
  // A sub-tab frame is enabled only while its sub-tab is shown: the sub-tab
  // itself says whether it takes input.
  if (frames != nullptr && c->name() == frames) {
    place.tab = c->tab_slot();
    place.takes_input = place.takes_input && c->parent()->tab_enabled(place.tab);
  } else {
    place.takes_input = place.takes_input && shown_enabled(*c);
  }
  return place;
}

// A menu's caption without its access key: "ﾃﾞｰﾀ入力(&I)" names "ﾃﾞｰﾀ入力".
std::string without_access_key(const std::string& caption) { return caption.substr(0, caption.find('(')); }

// 「土層」ページ「陸側」: the page as the Input menu names it.
std::string page_name(const Form& form, const Place& place) {
  // Through the item number, so pages 4, 9 and 10 all carry the one name the user finds in the
  // menu.
  const std::string name = without_access_key(kInputMenuCaptions[static_cast<std::size_t>(item_of_page(place.page))]);
  std::string text = "「" + name + "」ページ";
  const Control& page = form.get("tab_gm", place.page);
  // A single sub-tab is not worth naming. Page 0 with sub-tab 1 gives 「基本条件」ページ「高さ条件1」.
  if (place.tab >= 0 && page.tab_count() > 1) text += "「" + page.tab_caption(place.tab) + "」";
  return text;
}

// A level of the design as a field in use holds it, named as Run names it.
struct HeldLevel {
  // The number serves the comparison; the text is kept beside it so that the message quotes the
  // value as the field holds it.
  double value;
  std::string text;
  std::string where;
};

// The message that refuses to run with levels further apart than any wall's.
std::optional<std::string> levels_too_far_apart(const std::vector<HeldLevel>& levels) {
  const auto by_value = [](const HeldLevel& a, const HeldLevel& b) { return a.value < b.value; };
  const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end(), by_value);
  // The test for an empty list must come first, as there is nothing to dereference then. A
  // difference exactly equal to the limit still passes.
  if (lowest == levels.end() || highest->value - lowest->value <= formats::kLargestLevelSpan) return std::nullopt;
  char span[32];
  // %g drops trailing zeros, so a limit of 50.0 would read "50" in the message.
  std::snprintf(span, sizeof span, "%g", formats::kLargestLevelSpan);
  return "計算を実行できません。\r\n" + highest->where + "の値「" + highest->text + "」と" + lowest->where + "の値「" +
         lowest->text + "」の差が" + span + " mを超えています。高さはどれも互いに" + span +
         " m以内の値を入力してください。";
}

}  // namespace

// Takes an entry below a menu, not a top-level menu, because the parent's caption supplies the
// first half of the name.
std::string MainWindow::menu_command_name(std::string_view item) const {
  const Control& command = form_.get(item);
  return "「" + without_access_key(command.parent()->caption()) + "」メニュー「" +
         without_access_key(command.caption()) + "」";
}

// Checks fields with a domain, then text boxes without one, then grids, and the spread of the
// levels last. The first refusal ends the search, so the spread is compared only once each single
// value has passed.
std::optional<std::string> MainWindow::value_outside_domain() const {
  const int anchorage_page = page_of_item(4, anchorage_type());
  // Of the anchorage pages, only that of the design's type is the design's.
  const auto designs_page = [anchorage_page](const Place& place) {
    const bool anchorage = place.page == 4 || place.page == 9 || place.page == 10;
    return place.page >= 0 && (!anchorage || place.page == anchorage_page);
  };
  const auto in_use = [&designs_page](const Place& place) { return designs_page(place) && place.takes_input; };
  std::vector<HeldLevel> levels;
  for (const DomainField& field : domain_fields()) {
    const Control* control = form_.find(field.group, field.index);
    if (control == nullptr) continue;
    const Place place = place_of(*control);
    // A field read even when disabled skips the test of its enabled state, but must still lie on a
    // page of the current design.
    const bool read = field.read_when_disabled ? designs_page(place) : in_use(place);
    const std::string& text = control->text();
    const std::string where = page_name(form_, place) + "の「" + field_caption(*control) + "」";
    // The domain is recognised by its address, not its content, so an equal copy would not count
    // as a level. A disabled field adds no level here even if its value is checked below.
    if (&field.domain == &formats::kDesignLevelDomain && in_use(place) && !is_blank_entry(text)) {
      levels.push_back({val(text), text, where});
    }
    if (!read) continue;
    if (outside_domain(field.domain, text)) return refusal_to_run(where, text, field.domain);
    if (const auto finer = finer_than_field_text(*control)) return refusal_to_run(where, text, *finer);
  }
  // A number finer than its field's pattern, as a project file may hold it,
  // in a field with no domain.
  for (const Control* control : form_.controls()) {
    // Fields with a domain had the same test in the loop above and are passed over.
    if (control->kind() != Kind::TextBox || field_domain(control->name(), control->index()) != nullptr) continue;
    const Place place = place_of(*control);
    if (!in_use(place)) continue;
    if (const auto finer = finer_than_field_text(*control)) {
      return refusal_to_run(page_name(form_, place) + "の「" + field_caption(*control) + "」", control->text(), *finer);
    }
  }
  for (const Control* control : form_.controls()) {
    if (control->kind() != Kind::Grid) continue;
    const Place place = place_of(*control);
    if (!in_use(place)) continue;
    const GridModel& grid = control->grid();
    for (int col = 0; col < grid.cols(); ++col) {
      // Starts below the heading rows and includes the last data row. As columns form the outer
      // loop, the refusal names the topmost bad cell of the leftmost column that has one.
      for (int row = grid.fixed_rows(); row <= grid.last_data_row(); ++row) {
        const std::string where = page_name(form_, place) + "の「" + cell_caption(grid, row, col) + "」";
        const std::string& text = grid.cell_text(row, col);
        // The levels at which the other forces act are levels of the wall:
        // the moments of the forces grow with their distance from the tie.
        if (place.page == kOtherForcesPage && grid.col_domain(col) == &formats::kDesignLevelDomain &&
            !is_blank_entry(text)) {
          levels.push_back({val(text), text, where});
        }
        if (auto refusal = held_cell_refusal(grid, row, col, where)) return refusal;
      }
    }
  }
  if (auto message = levels_too_far_apart(levels)) return message;
  return std::nullopt;
}

void MainWindow::open_help() {
  std::filesystem::path path = program_folder_ / kHelpFileName;
  std::error_code ignored;
  // Falls back to the bare file name when no program folder is set or the file is not in it; an
  // error during the test counts as not found.
  if (program_folder_.empty() || !std::filesystem::exists(path, ignored)) path = kHelpFileName;
  desktop_.open_help(path, kHelpTopic);
}

void MainWindow::show_about() {
  const auto about = make_about_form(version_text_);
  // The box belongs to this function and is destroyed on return. Its version text is empty until
  // start_up has fetched it.
  desktop_.show_modal(*about);
}

std::unique_ptr<Form> make_splash_form(const std::string& version_text) {
  auto splash = std::make_unique<Form>("frmSplash");
  splash->set_size(4800, 3000);
  splash->set_centred(true);
  splash->set_borderless(true);
  splash->set_back_colour(0x1F3A68);
  Style title;
  title.font_points = 18;
  title.bold = true;
  title.italic = true;
  title.colour = 0xFFFFFF;
  title.has_colour = true;
  title.align = Align::Centre;
  // Each style starts as a copy of the one before: the version keeps the title's bold, colour and
  // centring, the notice also the upright type. A change to the title therefore reaches all three
  // unless overridden.
  Style version = title;
  version.font_points = 12;
  version.italic = false;
  Style notice = version;
  notice.font_points = 9;
  notice.bold = false;
  Control& product = splash->add(Kind::Label, "lblProductName");
  product.set_geometry({0, 900, 4800, 500});
  product.set_style(title);
  Control& version_label = splash->add(Kind::Label, "lblVersion");
  version_label.set_geometry({0, 1500, 4800, 330});
  version_label.set_style(version);
  Control& rights = splash->add(Kind::Label, "Label1");
  rights.set_geometry({240, 2400, 4320, 420});
  rights.set_style(notice);
  rights.set_caption("この製品は著作権法により保護されています。");
  Form* form = splash.get();
  // Runs after this function has returned, so the text is captured by value. The form is captured
  // as a plain pointer, which stays good because the form itself holds the handler.
  splash->on_load([form, version_text] {
    form->get("lblVersion").set_caption(kVersionPrefix + version_text);
    form->get("lblProductName").set_caption(kProgramTitle);
  });
  splash->on_key_press([form](char) { form->close(); });
  return splash;
}

namespace {

// The program's icon: an anchored sheet-pile quay wall in section, the sea
// on the left, the land with the anchor plate on the right, on a 32 x 32 grid.
void draw_program_icon(Canvas& canvas) {
  // Heights grow downwards: ground at 8, sea bottom at 24. The sheet pile is drawn after the water
  // and ground lines and so covers their ends at x = 12 and 14.
  for (double y : {12.0, 14.0}) canvas.line(2, y, 12, y, kBlue);        // the sea
  canvas.line(2, 24, 12, 24, kGreen);                                   // the sea bottom
  canvas.line(14, 8, 30, 8, kGreen);                                    // the ground
  for (double x : {12.0, 13.0, 14.0}) canvas.line(x, 5, x, 29, kGrey);  // the sheet pile
  canvas.line(14, 11, 24, 11, kBlack);                                  // the tie rod
  canvas.rectangle(24, 7, 27, 17, kBlack);                              // the anchor plate
  // Fills the two columns between the plate's sides at 24 and 27, staying one unit inside its top
  // and bottom.
  for (double x : {25.0, 26.0}) canvas.line(x, 8, x, 16, kGrey);
}

}  // namespace

std::unique_ptr<Form> make_about_form(const std::string& version_text) {
  auto about = std::make_unique<Form>("frmAbout");
  about->set_size(4815, 2760);
  about->set_centred(true);
  // Refers to the form on the heap, not to the local pointer, so the handlers below can keep using
  // it after ownership has passed to the caller.
  Form& form = *about;
  const auto label = [&form](const char* name, int index, Rect where, const char* caption) -> Control& {
    Control& control = form.add(Kind::Label, name, index);
    control.set_geometry(where);
    control.set_caption(caption);
    return control;
  };
  Style read_only;
  read_only.read_only = true;
  read_only.border = false;
  const auto field = [&form, &read_only](const char* name, Rect where, const char* text) -> Control& {
    Control& control = form.add(Kind::TextBox, name);
    control.set_geometry(where);
    control.set_style(read_only);
    control.set_text(text);
    return control;
  };
  Control& icon = form.add(Kind::Picture, "picIcon");
  icon.set_geometry({240, 240, 480, 480});
  // Gives the picture the 32 x 32 units in which draw_program_icon draws, whatever its size in
  // twips.
  icon.set_scale(32, 32);
  form.on_paint("picIcon", [](Control&, Canvas& canvas) { draw_program_icon(canvas); });
  Style title_style;
  title_style.font_points = 12;
  title_style.bold = true;
  label("lblTitle", 0, {960, 200, 3600, 330}, kProgramTitle).set_style(title_style);
  label("lblTitle", 1, {960, 540, 3600, 300}, "控え工式矢板岸壁の設計");
  // Left blank here and filled by the load handler, which finds the label by this name.
  label("lblVersion", kNoIndex, {960, 900, 3600, 255}, "");
  // The maker's contact lines are left out: the system has no telephone,
  // fax, e-mail or web address of its own to show.
  field("Text1", {240, 1320, 4300, 420}, "この製品は著作権法により保護されています。");
  Control& ok = form.add(Kind::CommandButton, "cmdOK");
  ok.set_caption("OK");
  ok.set_geometry({3480, 1860, 1095, 375});
  Style ok_style;
  // The only button is both default and cancel button, since the box has nothing to confirm or
  // take back.
  ok_style.default_button = true;
  ok_style.cancel_button = true;
  ok.set_style(ok_style);

  form.on_load([&form, version_text] {
    form.set_caption(std::string(kProgramTitle) + "のﾊﾞｰｼﾞｮﾝ情報");
    form.get("lblVersion").set_caption(kVersionPrefix + version_text);
  });
  form.on(Event::Click, "cmdOK", [&form](Control&) { form.close(); });
  return about;
}

}  // namespace ui
