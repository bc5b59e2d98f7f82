// Renders XQW_WIN's main window without a screen and saves it as PNG files:
// the window as it starts (xqw_win.png), then every sub-tab of the input
// pages with the shipped sample project open (page<p>_<s>.png; the anchor
// plate and the pile group with the sample's anchorage changed to theirs),
// the soil-layer page (xqw_win_soil.png), the pages that river mode changes
// in river mode (river_page<p>_<s>.png) and each page of the result summary
// window over the trial-result files in the program folder (summary_<t>.png).
// Usage: xqw_snapshot OUTPUT_FOLDER PROGRAM_FOLDER
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/commands/scripted_ports.h"
#include "app/pages/hints.h"
#include "app/results/result_window.h"
#include "app/shell/window_commands.h"
#include "app/ui/field_format.h"
#include "app/ui/scripted_desktop.h"
#include "app/view/application.h"
#include "app/view/form_view.h"
#include "app/view/main_window_view.h"

namespace {

constexpr int kSeismicPage = 1;
constexpr int kResidualWaterFrame = 3;  // fra_gm3(3): its picture is shown on the second sub-tab
constexpr int kAnchorageItem = 4;
constexpr int kAnchorPlateOption = 13;  // opt_gm1(13), (14): the anchorage types of pages 9 and 10
constexpr int kPileGroupOption = 14;
constexpr int kPortMode = 0;  // mode_menu(0), (1)
constexpr int kRiverMode = 1;
constexpr int kRiverModeItems[] = {0, 1, 2, 5};  // basic conditions, seismic, front wall, corrosion

bool save(QWidget& view, const std::filesystem::path& file) {
  QApplication::processEvents();
  return view.grab().save(QString::fromStdString(file.string()));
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
  ui::install_field_behaviour(window.form(), window.status_bar(), pages::field_hint);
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
      if (p == kSeismicPage) form.user_mouse_move(form("fra_gm3", kResidualWaterFrame), {});
      const std::string name = prefix + std::to_string(p) + "_" + std::to_string(tab) + ".png";
      saved = save(view, output / name) && saved;
    }
  };
  constexpr int kSampleAnchorageType = 0;  // an anchor sheet pile
  // By side-menu item; a page the sample does not use is shown all the same.
  for (int item : {0, 1, 2, 3, 4, 5, 6, 8, 7, 9}) {
    if (!form.user_click(form("opt_menu", item))) window.navigate(item);
    save_sub_tabs(ui::page_of_item(item, kSampleAnchorageType), "page");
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
    save_sub_tabs(ui::page_of_item(item, kSampleAnchorageType), "river_page");
  }
  form.user_click(form("mode_menu", kPortMode));

  const auto summary = results::make_result_window(program_folder, desktop);
  summary->load();
  view::FormView summary_view(*summary);
  summary_view.show();
  ui::Control& tabs = summary->get("tabKekka");
  for (int tab = 0; tab < tabs.tab_count(); ++tab) {
    if (!tabs.tab_visible(tab)) continue;
    tabs.set_current_tab(tab);
    saved = save(summary_view, output / ("summary_" + std::to_string(tab) + ".png")) && saved;
  }
  return saved ? 0 : 1;
}
