// Renders XQW_WIN's main window without a screen and saves it as PNG files:
// the window as it starts (xqw_win.png), then every sub-tab of the input
// pages with the shipped sample project open (page<p>_<s>.png; the anchor
// plate and the pile group with the sample's anchorage changed to theirs),
// the soil-layer page (xqw_win_soil.png), the pages that river mode changes
// in river mode (river_page<p>_<s>.png), each page of the result summary
// window over the trial-result files in the program folder (summary_<t>.png),
// of the anchor-plate result window of both design methods on a plate with
// every load case (plate<method>_<t>.png) and the three section-table dialogs
// with a row held finer than a column shows, as a companion file may hold it,
// and two rows typed in (dialog_<form>.png).
// Usage: xqw_snapshot OUTPUT_FOLDER PROGRAM_FOLDER
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/anchorplate/plate_fixture.h"
#include "app/anchorplate/plate_result_window.h"
#include "app/commands/scripted_ports.h"
#include "app/dialogs/section_dialogs.h"
#include "app/pages/hints.h"
#include "app/results/result_window.h"
#include "app/shell/window_commands.h"
#include "app/ui/field_format.h"
#include "app/ui/grid.h"
#include "app/ui/main_window.h"
#include "app/ui/scripted_desktop.h"
#include "app/view/application.h"
#include "app/view/form_view.h"
#include "app/view/main_window_view.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "platform/text.h"

namespace {

constexpr int kResidualWaterFrame = 3;  // fra_gm3(3): its picture is shown on the second sub-tab
constexpr int kAnchorageItem = 4;
constexpr int kAnchorPlateOption = ui::anchorage_option(formats::kAnchorPlate);  // the anchorages of pages 9 and 10
constexpr int kPileGroupOption = ui::anchorage_option(formats::kAnchorPileGroup);
using formats::kPortMode;  // mode_menu(kPortMode), (kRiverMode)
using formats::kRiverMode;
constexpr int kRiverModeItems[] = {0, 1, 2, 5};  // basic conditions, seismic, front wall, corrosion

bool save(QWidget& view, const std::filesystem::path& file) {
  QApplication::processEvents();
  return view.grab().save(QString::fromStdString(file.string()));
}

// Every visible tab of a form's tab control, as <prefix><tab>.png.
bool save_tabs(ui::Form& form, const char* tab_control, const std::filesystem::path& output, const std::string& prefix) {
  view::FormView form_view(form);
  form_view.show();
  ui::Control& tabs = form.get(tab_control);
  bool saved = true;
  for (int tab = 0; tab < tabs.tab_count(); ++tab) {
    if (!tabs.tab_visible(tab)) continue;
    tabs.set_current_tab(tab);
    saved = save(form_view, output / (prefix + std::to_string(tab) + ".png")) && saved;
  }
  return saved;
}

// The anchor-plate result window of one design method, on the plate of the
// tests with the seismic and the towing case.
bool save_plate_window(std::int16_t method, const std::filesystem::path& output) {
  const anchorplate::PlateLoads loads = anchorplate::fixture::loads(2, 1);
  auto checked = anchorplate::check_plate_sections(loads, anchorplate::fixture::plate(method), 0);
  if (!std::holds_alternative<anchorplate::PlateChecks>(checked)) return false;
  auto checks = std::make_shared<const anchorplate::PlateChecks>(std::get<anchorplate::PlateChecks>(checked));
  const auto window =
      anchorplate::make_plate_result_window(anchorplate::window_inputs({checks, loads.case_set, loads.towing_flag}));
  window->load();
  return save_tabs(*window, "tabHkeBanKekka", output, "plate" + std::to_string(method) + "_");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: xqw_snapshot OUTPUT_FOLDER PROGRAM_FOLDER\n");
    return 1;
  }
  const auto application = view::start_application(argc, argv);
  const std::filesystem::path output = argv[1];
  const std::filesystem::path program_folder = std::filesystem::absolute(argv[2]);

  ui::ScriptedDesktop desktop;
  ui::Commands no_commands;
  ui::MainWindow window(desktop, no_commands, {program_folder});
  shell::WindowCommands commands(window, desktop, std::make_unique<commands::MemorySettings>());
  window.set_commands(commands);
  ui::install_field_behaviour(window.form(), window.status_bar(), desktop, pages::field_hint);
  view::MainWindowView view(window.form());
  ui::Form& form = window.form();
  form.load();
  if (form.closed()) return 1;
  view.show();
  bool saved = save(view, output / "xqw_win.png");

  desktop.file_answers = {program_folder / "SAMPLE.zd2"};
  form.user_click(form("file_open"));
  const auto save_sub_tabs = [&](int p, const std::string& prefix) {
    ui::Control& page = window.page(p);
    for (int tab = 0; tab < page.tab_count(); ++tab) {
      // A sub-tab the sample does not use is shown all the same, for its layout.
      if (!form.user_select_tab(page, tab)) {
        page.set_current_tab(tab);
        window.sub_tab_changed(p);
      }
      if (p == ui::kSeismicPage) form.user_mouse_move(form("fra_gm3", kResidualWaterFrame), {});
      const std::string name = prefix + std::to_string(p) + "_" + std::to_string(tab) + ".png";
      saved = save(view, output / name) && saved;
    }
  };
  // By side-menu item; a page the sample does not use is shown all the same.
  for (int item : {0, 1, 2, 3, 4, 5, 6, 8, 7, 9}) {
    if (!form.user_click(form("opt_menu", item))) window.navigate(item);
    save_sub_tabs(ui::page_of_item(item, formats::kAnchorPile), "page");
  }
  // The pages of the other anchorages, reached by choosing the anchorage
  // type on page 0.
  for (const auto& [option, p] : {std::pair{kAnchorPlateOption, 9}, std::pair{kPileGroupOption, 10}}) {
    form.user_click(form("opt_menu", 0));
    form("opt_gm1", option).set_value(1);
    form.user_click(form("opt_menu", kAnchorageItem));
    save_sub_tabs(p, "page");
  }
  form.user_click(form("opt_menu", 6));
  saved = save(view, output / "xqw_win_soil.png") && saved;

  // The pages the river mode renames or thins out, in river mode.
  form.user_click(form("mode_menu", kRiverMode));
  for (int item : kRiverModeItems) {
    if (!form.user_click(form("opt_menu", item))) window.navigate(item);
    save_sub_tabs(ui::page_of_item(item, formats::kAnchorPile), "river_page");
  }
  form.user_click(form("mode_menu", kPortMode));

  const auto summary = results::make_result_window(program_folder, desktop);
  summary->load();
  saved = save_tabs(*summary, "tabKekka", output, "summary_") && saved;
  for (std::int16_t method : {anchorplate::kAllowableStresses, anchorplate::kLimitStates})
    saved = save_plate_window(method, output) && saved;

  constexpr int kFirstTypedRow = 2;  // below the held row
  using Rows = std::vector<std::vector<const char*>>;
  const Rows typed_rows = {{"USER-1", "8740", "874", "400", "153.0"}, {"USER-2", "16800", "1340", "400", "191.0"}};
  const Rows typed_pc_rows = {{"PC-USER-1", "8740", "874", "JIS矢板", "12.5", "", "", "500", "153.0"},
                              {"PC-USER-2", "16800", "1340", "港湾矢板", "", "410.5", "520.0", "1000", "191.0"}};
  desktop.on_modal = [&](ui::Form& dialog) {
    ui::GridModel& grid = dialog.get("qveflg").grid();
    const Rows& rows = dialog.name() == "frmAPDPCYaita" ? typed_pc_rows : typed_rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size() && static_cast<int>(c) + 1 < grid.cols(); ++c) {
        // This program's literals are UTF-8; the form model holds code page 932.
        grid.user_edit(kFirstTypedRow + static_cast<int>(r), static_cast<int>(c) + 1,
                       platform::utf8_to_cp932(rows[r][c]));
      }
    }
    view::FormView dialog_view(dialog);
    dialog_view.show();
    saved = save(dialog_view, output / ("dialog_" + dialog.name() + ".png")) && saved;
  };
  commands::Project& project = commands.project();
  app::KouYaitaTable& steel = project.steel_sheet_piles;
  steel.rows[static_cast<std::size_t>(steel.row_count++)] = {.section_number = 1,
                                                             .section_name = "SP-H1",
                                                             .section_modulus = 874.0,
                                                             .second_moment = 8740.4,
                                                             .pile_width = 400.0,
                                                             .section_area = 153.05,
                                                             .user_added = 1};
  app::PcYaitaTable& pc = project.pc_sheet_piles;
  pc.rows[static_cast<std::size_t>(pc.row_count++)] = {.section_number = 1,
                                                       .section_name = "PC-H1",
                                                       .section_modulus = 874.0,
                                                       .second_moment = 8740.0,
                                                       .pile_kind = formats::kPcJisPile,
                                                       .cracking_moment = 12.3456,
                                                       .pile_width = 500.0,
                                                       .section_area = 153.0,
                                                       .user_added = 1};
  app::HroksTable& wales = project.wales;
  wales.rows[static_cast<std::size_t>(++wales.row_count)] = {.section_number = 1,
                                                             .section_name = "W-H1",
                                                             .second_moment = 1500.25,
                                                             .section_modulus = 200.0,
                                                             .user_added = 1};
  for (const auto& dialog : {dialogs::make_steel_sheet_pile_dialog(desktop, project.steel_sheet_piles),
                             dialogs::make_pc_sheet_pile_dialog(desktop, project.pc_sheet_piles),
                             dialogs::make_wale_dialog(desktop, project.wales)}) {
    dialog->SetPath(program_folder);
    dialog->show();
  }
  return saved ? 0 : 1;
}
