#pragma once
// The fixture of the view tests that look at XQW_WIN with the sample project
// open: the shipped data copied into a program folder of the test's own, the
// main window built over it with its commands and drawn by Qt, and
// SAMPLE.zd2 opened through File > Open.

#include <filesystem>
#include <memory>

#include "app/shell/window_commands.h"
#include "app/ui/commands.h"
#include "app/ui/main_window.h"
#include "app/ui/scripted_desktop.h"
#include "app/view/main_window_view.h"
#include "app/view/offscreen_application_test.h"

namespace view {

class SampleProjectWindow : public OffscreenApplicationTest {
protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path folder;
  ui::ScriptedDesktop desktop;
  ui::Commands no_commands;
  std::unique_ptr<ui::MainWindow> window;
  std::unique_ptr<shell::WindowCommands> commands;
  std::unique_ptr<MainWindowView> view;
};

}  // namespace view
