#pragma once
// The main window's input pages as the commands see them: the page procedures
// are those the pages bind to the main window (none until a page binds them);
// the page shown and the navigation are the main window's. The commands, the
// page-script runner and the tests load and commit the pages through this one
// adapter and the groupings of page_groups.h.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/commands/ports.h"
#include "app/ui/main_window.h"

namespace commands {

class WindowPages : public Pages {
public:
  // Run refuses too what `held_elsewhere` finds outside the pages: the
  // numbers the tables of the Options menu's dialogs hold.
  using HeldValueCheck = std::function<std::optional<std::string>()>;
  explicit WindowPages(ui::MainWindow& window, HeldValueCheck held_elsewhere = {})
      : window_(window), held_elsewhere_(std::move(held_elsewhere)) {}

  void put(PageProcedure page) override;
  void set(PageProcedure page) override;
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
  std::optional<std::string> value_outside_domain() override;

private:
  ui::MainWindow& window_;
  HeldValueCheck held_elsewhere_;
};

}  // namespace commands
