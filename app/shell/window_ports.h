#pragma once
// The window's services and pages as the main program's commands see them:
// boxes, file dialogs and the enabling of the window go to the desktop; the
// caption and the recent-files menu to the main window (the input pages:
// commands::WindowPages).
//
// The commands speak of file paths in the native encoding and of texts in
// code page 932; the desktop and the form model speak code page 932 only, so
// paths are converted at this boundary.

#include "app/commands/ports.h"
#include "app/commands/recent_files.h"
#include "app/ui/desktop.h"
#include "app/ui/main_window.h"

namespace shell {

class WindowUi : public commands::Ui {
public:
  WindowUi(ui::MainWindow& window, ui::Desktop& desktop) : window_(window), desktop_(desktop) {}

  // The list that the recent-files menu mirrors (the commands own it).
  void follow_recent_files(const commands::RecentFiles& files) { recent_files_ = &files; }

  ui::Answer show_message(const ui::MessageBox& message) override;
  std::optional<std::filesystem::path> choose_file(const commands::FileDialog& dialog) override;
  void set_caption(const std::string& caption) override;
  void enable_main_window(bool enabled) override { desktop_.enable_main_window(enabled); }
  void pump_events() override { desktop_.process_events(); }
  // In the status bar's hint panel, which the field hints also use.
  void show_progress(const std::string& text) override;
  // The result summary window over the trial-result files of the run.
  void show_results() override;
  // The anchor-plate result window over the checks of the plate.
  void show_plate_results(const anchorplate::PlateResults& results) override;
  void recent_files_changed() override;

private:
  ui::MainWindow& window_;
  ui::Desktop& desktop_;
  const commands::RecentFiles* recent_files_ = nullptr;
};

}  // namespace shell
