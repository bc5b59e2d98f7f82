#pragma once
// Attaches the main program's commands to XQW_WIN's window: the hook that
// view::run_main_program takes.

#include <memory>

#include "app/ui/commands.h"
#include "app/ui/desktop.h"
#include "app/ui/main_window.h"

namespace shell {

// The commands of the window, with the user's settings (application
// "Pmv_win2").
std::unique_ptr<ui::Commands> attach_main_program(ui::MainWindow& window, ui::Desktop& desktop);

}  // namespace shell
