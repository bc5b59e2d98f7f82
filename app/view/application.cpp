/*
 * Starts Qt, assembles the main window and runs it to an exit code. Widgets need a QApplication,
 * so run_main_program creates it before the window and destroys it after. The event loop is
 * entered only if loading left the form open.
 */
#include "app/view/application.h"


#include "app/view/qt_text.h"
#include "platform/qt_japanese.h"
#include "platform/runtime_folder.h"

namespace view {

MainProgramWindow::MainProgramWindow(MainProgramParts parts, ui::MainWindowOptions options)
    : window_(desktop_, no_commands_, std::move(options)) {
  ui::install_field_behaviour(window_.form(), window_.status_bar(), desktop_, parts.hints);
  if (parts.attach) commands_ = parts.attach(window_, desktop_);
  if (commands_) window_.set_commands(*commands_);
  view_ = std::make_unique<MainWindowView>(window_.form());
  desktop_.set_owner(view_.get());
}

// Members are destroyed in reverse order, view_ before desktop_, so the desktop has to drop its
// pointer to the view first.
MainProgramWindow::~MainProgramWindow() { desktop_.set_owner(nullptr); }

bool MainProgramWindow::open() {
  window_.form().load();
  if (window_.form().closed()) return false;
  view_->show();
  return true;
}

std::unique_ptr<QApplication> start_application(int& argc, char** argv) {
  platform::prepare_runtime_folder();
  auto application = std::make_unique<QApplication>(argc, argv);
  platform::qt::speak_japanese(*application);
  QApplication::setFont(japanese_fixed_font());
  return application;
}

int run_main_program(int argc, char** argv, MainProgramParts parts) {
  const auto application = start_application(argc, argv);
  MainProgramWindow program(std::move(parts));
  if (!program.open()) return 0;
  return QApplication::exec();
}

}  // namespace view
