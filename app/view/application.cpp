#include "app/view/application.h"

#include <QApplication>

#include "app/view/main_window_view.h"
#include "app/view/qt_desktop.h"
#include "app/view/qt_text.h"

namespace view {

int run_main_program(int argc, char** argv, MainProgramParts parts) {
  QApplication application(argc, argv);
  keep_c_numeric_locale();
  QApplication::setFont(japanese_fixed_font());

  QtDesktop desktop;
  ui::Commands no_commands;
  ui::MainWindow window(desktop, no_commands);
  ui::install_field_behaviour(window.form(), window.status_bar(), parts.hints);
  std::unique_ptr<ui::Commands> commands = parts.attach ? parts.attach(window, desktop) : nullptr;
  if (commands) window.set_commands(*commands);

  MainWindowView view(window.form());
  desktop.set_owner(&view);
  window.form().load();
  if (window.form().closed()) return 0;
  view.show();
  return application.exec();
}

}  // namespace view
