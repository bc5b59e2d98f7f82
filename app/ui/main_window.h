#pragma once
// The main window Form1 as a form model: its menus, toolbar, page menu, the
// thirteen input pages with their sub-tab frames, the status bar with its hint
// panel; the page navigator and the sub-tab rule; the enabling of the
// anchor-plate check by the anchorage type; start-up, close, Help and the
// splash and version boxes.
//
// The pages add their fields into the sub-tab frames (fra_sgm1(0), ...) and
// bind their set and put procedures with bind_page; the document commands,
// Run and Print are reached through the Commands interface.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/commands.h"
#include "app/ui/desktop.h"
#include "app/ui/form.h"
#include "formats/anchorage_types.h"

namespace ui {

inline constexpr int kPageCount = 13;    // tab_gm(0) to tab_gm(12)
inline constexpr int kItemCount = 10;    // opt_menu(0..9), inp_menu(0..9)

// The input pages by number (tab_gm(n)).
inline constexpr int kBasicConditionsPage = 0;
inline constexpr int kSeismicPage = 1;
inline constexpr int kFrontSheetPilePage = 2;
inline constexpr int kTieWalePage = 3;
inline constexpr int kAnchoragePage = 4;
inline constexpr int kCorrosionPage = 5;
inline constexpr int kSoilLayerPage = 6;
inline constexpr int kOtherForcesPage = 7;
inline constexpr int kSchematicPage = 8;
inline constexpr int kAnchorPlatePage = 9;
inline constexpr int kPileGroupPage = 10;
inline constexpr int kArbitraryPressurePage = 11;
inline constexpr int kLastInputPage = kArbitraryPressurePage;  // Form1.tabs
// The order in which every input page is loaded and committed: the anchorage
// type's own pages follow the anchorage page, the schematic figure has no
// inputs.
inline constexpr std::array kInputPageOrder = {
    kBasicConditionsPage, kSeismicPage,    kFrontSheetPilePage, kTieWalePage,      kAnchoragePage,
    kAnchorPlatePage,     kPileGroupPage,  kCorrosionPage,      kSoilLayerPage,    kOtherForcesPage,
    kArbitraryPressurePage,
};

// opt_gm1(12) to (14) of the basic-conditions page: the options of the
// anchorage types, in the order of their codes.
inline constexpr int kFirstAnchorageOption = 12;
constexpr int anchorage_option(formats::AnchorageType type) {
  return kFirstAnchorageOption + formats::anchorage_code(type);
}

// The page an item of the page menu leads to, by the anchorage type.
int page_of_item(int item, formats::AnchorageType anchorage_type);
// The item of the page menu that leads to a page: 4 for the anchorage pages
// 4, 9 and 10, 7 for page 11, 8 for page 7, 9 for page 8, the page's own
// number for pages 0 to 3, 5 and 6.
int item_of_page(int page);

struct MainWindowOptions {
  std::filesystem::path program_folder;  // empty: the folder of the executable
};

class MainWindow {
public:
  MainWindow(Desktop& desktop, Commands& commands, MainWindowOptions options = {});
  ~MainWindow();

  // Replaces the commands the menus start (a program wires its own after
  // building the window, since its commands need the window).
  void set_commands(Commands& commands) { commands_ = &commands; }

  Form& form() { return form_; }
  Desktop& desktop() { return desktop_; }
  Control& status_bar() { return form_.get("stv_gm"); }
  // The page control tab_gm(p).
  Control& page(int p) { return form_.get("tab_gm", p); }

  // The set and put procedures of page p (either may be empty; the schematic
  // page has no put).
  void bind_page(int page, std::function<void()> set, std::function<void()> put);
  // Where the navigator reads the project's anchorage type (an anchor pile when unset);
  // loading page 0 enables the anchor-plate check by it too.
  void set_anchorage_type_source(std::function<formats::AnchorageType()> source);

  // The navigator (opt_menu Click with item k).
  void navigate(int item);
  // The sub-tab rule (tab_gm Click of page p).
  void sub_tab_changed(int page);
  // Selects page-menu button k as inp_menu Click does: the navigator runs
  // when the selection changes.
  void select_item(int item);
  // Enables or disables item k: its page-menu button and its Input-menu entry.
  void set_item_enabled(int item, bool enabled);
  // Enables page p with its current sub-tab frame, shows it and makes it
  // tab_no, without loading it (New and Open after loading every page).
  void show_page(int page);

  int tab_no() const { return tab_no_; }
  // Makes page p the page shown, without showing or loading it.
  void set_tab_no(int page) { tab_no_ = page; }
  int tabs() const { return tabs_; }

  // The put (set) procedure of input page p alone; nothing for a page
  // without one. The commands commit and load every page through these
  // (commands::WindowPages).
  void run_put(int page);
  void run_set(int page);

  // The first value that a page in use holds outside the domain of its
  // quantity, in a field or grid that the page shows enabled (the others
  // are not the design's: a port design's given corrosion allowances, the
  // tie's width while the sheet piles give it; a blank one, which a page
  // never set, holds nothing) or, for a value the engines read whatever the
  // page enables, in any field of the page, as the message that
  // refuses to run with it: the page, the field or the grid's column and
  // row, the value and its domain. Then the levels of the fields in use and
  // those at which the other forces act, if the highest and the lowest lie
  // further apart than any wall's
  // (formats::kLargestLevelSpan), naming both. A number finer than its
  // field's pattern (finer_than_field_text), which only a project file can
  // bring, is refused the same way, naming what the field takes. nullopt
  // when every value lies within.
  std::optional<std::string> value_outside_domain() const;
  // A command of the menus as the user finds it: 「ｵﾌﾟｼｮﾝ」メニュー「鋼矢板データの追加」
  // for edit_kyit.
  std::string menu_command_name(std::string_view item) const;

  // Start-up data.
  const std::filesystem::path& program_folder() const { return program_folder_; }
  const std::string& version_text() const { return version_text_; }

  // Help > contents and Help > version.
  void open_help();
  void show_about();

private:
  struct PageProcedures {
    std::function<void()> set;
    std::function<void()> put;
  };

  void build_menus();
  void build_toolbar();
  void build_page_menu();
  void build_pages();
  void hook_events();
  void start_up();
  void disable_all_frames();
  void enable_current_frame(int page);
  // A page shown anew after a project was read that has no use for the
  // sub-tab it was left on (disabled or hidden) comes back on its first
  // sub-tab in use.
  void come_back_on_tab_in_use(int page);
  formats::AnchorageType anchorage_type() const;
  // The anchor-plate check (menu item and toolbar button 6) can be chosen
  // only while the anchorage is an anchor plate.
  void enable_anchor_plate_check(bool enabled);

  Desktop& desktop_;
  Commands* commands_;
  MainWindowOptions options_;
  Form form_;
  std::array<PageProcedures, kPageCount> pages_;
  std::function<formats::AnchorageType()> anchorage_type_;
  int tab_no_ = 0;
  int tabs_ = 0;
  std::filesystem::path program_folder_;
  std::string version_text_;
};

// The splash box frmSplash and the version box frmAbout.
std::unique_ptr<Form> make_splash_form(const std::string& version_text);
std::unique_ptr<Form> make_about_form(const std::string& version_text);

}  // namespace ui
