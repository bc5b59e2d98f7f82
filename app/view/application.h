#pragma once
// XQW_WIN on the screen: the Qt application, the main window model and its
// view, the desktop, and the hooks by which the program's parts attach to the
// window before it starts.

#include <functional>
#include <memory>

#include <QApplication>

#include "app/ui/commands.h"
#include "app/ui/desktop.h"
#include "app/ui/field_format.h"
#include "app/ui/main_window.h"
#include "app/view/main_window_view.h"
#include "app/view/qt_desktop.h"

namespace view {

struct MainProgramParts {
  // Runs after the window model is built and before it is rendered and
  // loaded: adds the pages' controls, binds the pages, and returns the
  // commands the menus start (nullptr keeps the commands that do nothing).
  std::function<std::unique_ptr<ui::Commands>(ui::MainWindow&, ui::Desktop&)> attach;
  // The hints of the input fields (none when empty).
  ui::HintSource hints;
};

// The main window with its parts attached and its view, inside a running
// QApplication.
class MainProgramWindow {
public:
  explicit MainProgramWindow(MainProgramParts parts, ui::MainWindowOptions options = {});
  ~MainProgramWindow();
  MainProgramWindow(const MainProgramWindow&) = delete;
  MainProgramWindow& operator=(const MainProgramWindow&) = delete;

  // Start-up, then the window on the screen; false when start-up ended the
  // program instead.
  bool open();

  ui::MainWindow& window() { return window_; }
  MainWindowView& view() { return *view_; }

private:
  QtDesktop desktop_;
  ui::Commands no_commands_;
  ui::MainWindow window_;
  std::unique_ptr<ui::Commands> commands_;
  std::unique_ptr<MainWindowView> view_;
};

// The QApplication of a program that shows the system's windows, speaking
// Japanese whatever the user's locale, with the C locale's number formats
// (platform/qt_japanese.h) and the system's Japanese font, started after
// the runtime folder is prepared (platform/runtime_folder.h). `argc` must
// outlive the application.
std::unique_ptr<QApplication> start_application(int& argc, char** argv);

// Runs the main program's window until it is closed; the exit code.
int run_main_program(int argc, char** argv, MainProgramParts parts);

}  // namespace view
