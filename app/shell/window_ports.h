#pragma once
// The window's services and pages as the main program's commands see them:
// boxes, file dialogs and the enabling of the window go to the desktop; the
// caption, the recent-files menu and the input pages to the main window.
//
// The commands speak of file paths in the native encoding and of texts in
// code page 932; the desktop and the form model speak code page 932 only, so
// paths are converted at this boundary.

#include "app/commands/ports.h"
#include "app/commands/recent_files.h"
#include "app/ui/desktop.h"
#include "app/ui/main_window.h"

namespace shell {

class WindowUi : public commands::Ui {
public:
  WindowUi(ui::MainWindow& window, ui::Desktop& desktop) : window_(window), desktop_(desktop) {}

  // The list that the recent-files menu mirrors (the commands own it).
  void follow_recent_files(const commands::RecentFiles& files) { recent_files_ = &files; }

  ui::Answer show_message(const ui::MessageBox& message) override;
  std::optional<std::filesystem::path> choose_file(const commands::FileDialog& dialog) override;
  void set_caption(const std::string& caption) override;
  void enable_main_window(bool enabled) override { desktop_.enable_main_window(enabled); }
  void pump_events() override { desktop_.process_events(); }
  // In the status bar's hint panel, which the field hints also use.
  void show_progress(const std::string& text) override;
  // The result summary window over the trial-result files of the run.
  void show_results() override;
  // The anchor-plate result window over the checks of the plate.
  void show_plate_results(const anchorplate::PlateResults& results) override;
  void recent_files_changed() override;

private:
  ui::MainWindow& window_;
  ui::Desktop& desktop_;
  const commands::RecentFiles* recent_files_ = nullptr;
};

// The page procedures are those the pages bind to the main window (none
// until a page binds them); the page shown and the navigation are the main
// window's.
class WindowPages : public commands::Pages {
public:
  explicit WindowPages(ui::MainWindow& window) : window_(window) {}

  void put(commands::PageProcedure page) override;
  void set(commands::PageProcedure page) override;
  int tab_no() const override { return window_.tab_no(); }
  void set_tab_no(int page) override { window_.set_tab_no(page); }
  void hide_visible_page() override;
  void show_visible_page() override { window_.show_page(window_.tab_no()); }
  // Selects the entry's page-menu button; when it was selected already, the
  // navigator runs for it all the same (the page is committed and reloaded).
  void select_side_menu(int entry) override;
  // The mode menu's Click, with every handler hung on it.
  void mode_menu(int index) override;
  // The section and tie-member lists belong to the pages, which fill them
  // from the project's tables when they are built.
  void fill_section_lists() override {}
  void fill_tie_lists() override {}
  std::optional<std::string> value_outside_domain() override { return window_.value_outside_domain(); }

private:
  ui::MainWindow& window_;
};

}  // namespace shell
