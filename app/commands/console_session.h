#pragma once
// The commands without a window, for programs run from the command line: the
// boxes go to standard error (in UTF-8) and are answered without asking (No
// to every question, so nothing is saved and the anchor-plate check is not
// run), the settings are kept in memory (the user's stay untouched), and the
// pages are the project data itself.

#include <filesystem>
#include <functional>
#include <optional>

#include "app/commands/main_program.h"
#include "app/commands/project_files.h"
#include "app/commands/scripted_ports.h"

namespace commands {

class ConsoleUi : public Ui {
public:
  // The file the next file dialog returns (once).
  std::optional<std::filesystem::path> next_file;
  std::function<void()> on_results;

  Answer show_message(const MessageBox& message) override;
  std::optional<std::filesystem::path> choose_file(const FileDialog& dialog) override;
  void set_caption(const std::string&) override {}
  void enable_main_window(bool) override {}
  void pump_events() override {}
  void show_progress(const std::string&) override {}
  void show_results() override;
  void show_plate_results(const anchorplate::PlateResults&) override {}
  void recent_files_changed() override {}
};

class ConsoleSession {
public:
  Project project;
  ConsoleUi ui;
  RecordingPages pages{&project};
  ProjectFiles store;
  MemorySettings settings;
  MainProgram program{project, ui, pages, store, settings};

  // Starts in `program_folder` and opens `project_file`; false (the reason
  // already written to standard error) when either failed.
  bool open(const std::filesystem::path& program_folder, const std::filesystem::path& project_file);
};

}  // namespace commands
