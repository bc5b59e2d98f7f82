#pragma once
// The main window with the input pages over a project, without a screen, for
// the page tests: the pages list the shipped sheet-pile catalogs, and are
// loaded as New loads them with page 0 shown. The projects are the shipped
// project files, read as File > Open reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/commands/page_groups.h"
#include "app/commands/window_pages.h"
#include "app/pages/hints.h"
#include "app/pages/input_pages.h"
#include "app/ui/canvas.h"
#include "app/ui/field_format.h"
#include "app/ui/scripted_desktop.h"
#include "formats/anchorage_types.h"
#include "project/project_file.h"
#include "project/section_catalogs.h"
#include "tests/support/test_paths.h"

namespace pages::testing {

inline const std::filesystem::path kShippedData = test_support::source_folder() / "data";

inline app::KouYaitaTable shipped_steel_sheet_piles() {
  app::KouYaitaTable table;
  EXPECT_TRUE(app::LoadKouYaitaCatalog(kShippedData, table));
  return table;
}

inline app::PcYaitaTable shipped_pc_sheet_piles() {
  app::PcYaitaTable table;
  EXPECT_TRUE(app::LoadPcYaitaCatalog(kShippedData, table));
  return table;
}

inline app::HroksTable shipped_wales() {
  app::HroksTable table;
  EXPECT_TRUE(app::LoadHroksCatalog(kShippedData, table));
  return table;
}

inline app::TaiZaiTable shipped_ties() {
  app::TaiZaiTable table;
  for (std::int16_t kind = formats::kTieRodCode; kind <= formats::kTieRopeCode; ++kind) {
    std::vector<std::string> lines;
    EXPECT_TRUE(app::LoadTaiZaiCatalog(kShippedData, kind, table, lines));
  }
  return table;
}

// A project file of data/ (its name as this file system spells it).
inline app::ProjectData shipped_project(const std::filesystem::path& file_name) {
  app::ProjectData project;
  app::TaiZaiTable ties = shipped_ties();
  app::HroksTable wales = shipped_wales();
  EXPECT_TRUE(app::openfile(kShippedData / file_name, project, ties, wales)) << file_name;
  return project;
}

// The new-project template that File > New starts from.
inline app::ProjectData template_project() { return shipped_project(u8"新規.zd2"); }

// The sample project: a -7.5 m quay anchored by anchor sheet piles.
inline app::ProjectData sample_project() { return shipped_project("SAMPLE.zd2"); }

class PageWindow {
public:
  explicit PageWindow(app::ProjectData project = template_project()) : data(std::move(project)) {
    ui::install_field_behaviour(form(), window.status_bar(), window.desktop(), field_hint);
    window.set_anchorage_type_source([this] { return app::anchorage_type_of(data.basic_conditions); });
  }

  // Loads every page and shows page 0, as New does.
  void load() {
    commands::fill_all_pages(window_pages);
    window.select_item(0);
  }

  // Commits every page, as Run and Save do.
  void commit_all_pages() { commands::commit_all_pages(window_pages); }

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
  app::KouYaitaTable steel_sheet_piles = shipped_steel_sheet_piles();
  app::PcYaitaTable pc_sheet_piles = shipped_pc_sheet_piles();
  ui::ScriptedDesktop desktop;
  ui::Commands commands;
  ui::MainWindow window{desktop, commands};
  app::HroksTable wales = shipped_wales();
  app::TaiZaiTable ties = shipped_ties();
  InputPages pages{window, data, {steel_sheet_piles, pc_sheet_piles, wales, ties}};
  commands::WindowPages window_pages{window};
};

}  // namespace pages::testing
