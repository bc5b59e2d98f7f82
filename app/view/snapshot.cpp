// Renders XQW_WIN's main window without a screen and saves it as PNG files:
// the first page and the soil-layer page. Usage: xqw_snapshot OUTPUT_FOLDER
// [PROGRAM_FOLDER].
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

#include "app/ui/field_format.h"
#include "app/ui/main_window.h"
#include "app/ui/scripted_desktop.h"
#include "app/view/application.h"
#include "app/view/main_window_view.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: xqw_snapshot OUTPUT_FOLDER [PROGRAM_FOLDER]\n");
    return 1;
  }
  const auto application = view::start_application(argc, argv);

  const std::filesystem::path output = argv[1];
  ui::MainWindowOptions options;
  if (argc > 2) options.program_folder = argv[2];
  ui::ScriptedDesktop desktop;
  ui::Commands commands;
  ui::MainWindow window(desktop, commands, options);
  ui::install_field_behaviour(window.form(), window.status_bar(), {});
  view::MainWindowView view(window.form());
  window.form().load();
  window.select_item(0);
  view.show();
  QApplication::processEvents();

  bool saved = view.grab().save(QString::fromStdString((output / "xqw_win.png").string()));
  window.form().user_click(window.form()("opt_menu", 6));
  QApplication::processEvents();
  saved = view.grab().save(QString::fromStdString((output / "xqw_win_soil.png").string())) && saved;
  return saved ? 0 : 1;
}
