#pragma once
// The main window with the input pages over a project, without a screen, for
// the page tests: the pages are loaded as New loads them and page 0 is shown.

#include <gtest/gtest.h>

#include <string>

#include "app/pages/hints.h"
#include "app/pages/input_pages.h"
#include "app/project/shipped_projects.h"
#include "app/ui/canvas.h"
#include "app/ui/field_format.h"
#include "app/ui/scripted_desktop.h"

namespace pages::testing {

class PageWindow {
public:
  explicit PageWindow(app::ProjectData project = app::template_project()) : data(std::move(project)) {
    ui::install_field_behaviour(form(), window.status_bar(), field_hint);
    window.set_anchorage_type_source([this] { return int{data.basic_conditions.anchorage_type}; });
  }

  // Loads every page and shows page 0, as New does.
  void load() {
    window.set_all_pages();
    window.select_item(0);
  }

  ui::Form& form() { return window.form(); }
  ui::Control& operator()(const char* name, int index = ui::kNoIndex) { return form()(name, index); }

  // The user's actions; each must be possible.
  void click(const char* name, int index = ui::kNoIndex) {
    ASSERT_TRUE(form().user_click(form()(name, index))) << name << "(" << index << ")";
  }
  // Types into a text box and leaves it, so that it is re-formatted.
  void type(const char* name, int index, const std::string& text) {
    ui::Control& box = form()(name, index);
    ASSERT_TRUE(form().user_type(box, text)) << name << "(" << index << ")";
    ASSERT_TRUE(form().set_focus(form()("opt_menu", 0)));
  }
  void choose(const char* name, int index, int item) {
    ASSERT_TRUE(form().user_select_item(form()(name, index), item)) << name << "(" << index << ")";
  }
  void page(int item) { click("opt_menu", item); }
  void sub_tab(int page_number, int tab) { ASSERT_TRUE(form().user_select_tab(window.page(page_number), tab)); }
  bool item_enabled(int item) { return form()("opt_menu", item).enabled() && form()("inp_menu", item).enabled(); }

  app::ProjectData data;
  ui::ScriptedDesktop desktop;
  ui::Commands commands;
  ui::MainWindow window{desktop, commands};
  InputPages pages{window, data};
};

}  // namespace pages::testing
