#pragma once
// XQW_WIN's main window without a screen, for the command-line tools: the
// real window model with its input pages and commands over a program folder,
// the settings in memory (the user's stay untouched), and a desktop that
// answers boxes and file dialogs from queues.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/shell/window_commands.h"
#include "app/ui/desktop.h"
#include "app/ui/main_window.h"

namespace tools {

// Boxes take the queued answers; with none left a question is answered No
// (the save question too: the command goes on and nothing is saved), an
// OK/Cancel box Cancel and a notice OK. With `from_script` set, boxes take
// their answers from the shared script (PMV_SCRIPT) in turn with the batch
// programs of a run instead, with the same answers when the script has none
// left, and are written to standard error with the answer taken. File dialogs
// take the queued paths, else they are cancelled; with `from_script` set each
// is written to standard error with its answer too. Every box is reported to
// on_box first.
class HeadlessDesktop : public ui::Desktop {
public:
  bool from_script = false;
  std::deque<ui::Answer> answers;
  std::deque<std::filesystem::path> files;
  std::function<void(const ui::MessageBox&)> on_box;
  // Runs while a modal form is shown; the form is closed afterwards unless
  // it closed itself.
  std::function<void(ui::Form&)> on_modal;
  // False while a long run (Run, Print) has the main window disabled.
  bool main_window_enabled = true;

  ui::Answer show_box(const ui::MessageBox& box) override;
  std::optional<std::filesystem::path> choose_file(const ui::FileDialogRequest& request) override;
  void show_modal(ui::Form& form) override;
  void show_modeless(ui::Form& form) override { form.load(); }
  void close_form(ui::Form& form) override { form.close(); }
  void process_events() override {}
  void enable_main_window(bool enabled) override { main_window_enabled = enabled; }
  void open_help(const std::filesystem::path&, const std::string&) override {}
};

// Whether the project file can be opened in `program_folder`, read as
// start-up and File > Open read it (the section catalogs, the companion
// files, the project file) into a copy, without writing anything: an ok
// result, or the reason (CP932) it cannot be opened.
app::FileResult read_without_writing(const std::filesystem::path& program_folder,
                                     const std::filesystem::path& project_file);

class HeadlessSession {
public:
  explicit HeadlessSession(const std::filesystem::path& program_folder);
  ~HeadlessSession();

  // Told of every file that a command wrote outside the program folder (a
  // saved project and its companion files), once it is written.
  std::function<void(const std::filesystem::path&)> on_user_file_written;

  // The window's start-up (which opens a new project); false when it ended
  // the program instead.
  bool start();
  // File > Open with `project_file` (an absolute path, since start-up makes
  // the program folder the current folder) chosen; true when it is the open
  // project afterwards.
  bool open(const std::filesystem::path& project_file);

  HeadlessDesktop desktop;
  ui::MainWindow& window() { return window_; }
  ui::Form& form() { return window_.form(); }
  shell::WindowCommands& commands() { return *commands_; }

private:
  ui::Commands no_commands_;
  ui::MainWindow window_;
  std::unique_ptr<shell::WindowCommands> commands_;
};

}  // namespace tools
