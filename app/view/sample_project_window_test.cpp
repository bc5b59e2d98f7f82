/*
 * Gives a test its own program folder and a main window over it, then opens the sample project
 * through the menu.
 */
#include "app/view/sample_project_window_test.h"

#include <unistd.h>

#include <string>

#include "app/commands/scripted_ports.h"
#include "tests/support/shipped_data.h"

namespace view {

namespace fs = std::filesystem;

void SampleProjectWindow::SetUp() {
  folder = fs::temp_directory_path() / ("app_view_sample_project_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  test_support::copy_shipped_data(folder);
  window = std::make_unique<ui::MainWindow>(desktop, no_commands, ui::MainWindowOptions{folder});
  commands = std::make_unique<shell::WindowCommands>(*window, desktop, std::make_unique<commands::MemorySettings>());
  // The window has to exist before its commands, which take a reference to it, so it starts on
  // no_commands.
  window->set_commands(*commands);
  view = std::make_unique<MainWindowView>(window->form());
  window->form().load();
  view->show();
  desktop.file_answers = {folder / "SAMPLE.zd2"};
  window->form().user_click(window->form()("file_open"));
}

void SampleProjectWindow::TearDown() {
  // Undone in reverse order: view and commands both refer to the window.
  view.reset();
  commands.reset();
  window.reset();
  fs::remove_all(folder);
}

}  // namespace view
