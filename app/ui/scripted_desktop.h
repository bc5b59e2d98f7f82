#pragma once
// Desktops without a screen.
//
// ScriptedDesktop answers boxes and file dialogs from queues a test fills and
// records everything it was asked; a modal form runs a test's callback and is
// then closed. ScriptDesktop serves an unattended run of the program: its
// answers come from the shared script of platform/script.h (PMV_SCRIPT), one
// line per box ("Yes", "No", "Cancel", "OK") or file dialog (a path, or
// "Cancel"); with no answer left it takes the answer that stops safely.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/desktop.h"

namespace ui {

class ScriptedDesktop : public Desktop {
public:
  std::deque<Answer> box_answers;
  std::deque<std::optional<std::filesystem::path>> file_answers;
  // Runs while a modal form is shown; the form is closed afterwards unless
  // the callback closed it.
  std::function<void(Form&)> on_modal;

  std::vector<MessageBox> boxes_shown;
  std::vector<FileDialogRequest> file_requests;
  std::vector<std::string> modal_forms;     // form names, in order
  std::vector<std::string> modeless_forms;  // form names, in order
  std::vector<std::string> closed_forms;
  std::vector<std::string> help_opened;  // "path#topic"
  int events_processed = 0;
  std::vector<bool> main_window_enabled;  // every disable (false) and enable (true)

  Answer show_box(const MessageBox& box) override;
  std::optional<std::filesystem::path> choose_file(const FileDialogRequest& request) override;
  void show_modal(Form& form) override;
  void show_modeless(Form& form) override;
  void close_form(Form& form) override;
  void process_events() override { ++events_processed; }
  void enable_main_window(bool enabled) override { main_window_enabled.push_back(enabled); }
  void open_help(const std::filesystem::path& file, const std::string& topic) override;
};

// Writes a file dialog answered without a screen to standard error, with its
// answer: "[開く] -> PATH", "[名前を付けて保存] -> Cancel".
void log_file_dialog(const FileDialogRequest& request, const std::optional<std::filesystem::path>& answer);

// Answers of an unattended run; boxes and file dialogs are also written to
// standard error with the answer taken.
// A box for which the script has no fitting answer takes `unanswered`'s
// answer, the answer that stops safely unless the caller names another.
class ScriptDesktop : public Desktop {
public:
  using Unanswered = Answer (*)(Buttons);
  explicit ScriptDesktop(Unanswered unanswered = safe_answer) : unanswered_(unanswered) {}

  Answer show_box(const MessageBox& box) override;
  std::optional<std::filesystem::path> choose_file(const FileDialogRequest& request) override;
  void show_modal(Form& form) override;
  void show_modeless(Form& form) override;
  void close_form(Form& form) override;
  void process_events() override {}
  void enable_main_window(bool) override {}
  void open_help(const std::filesystem::path&, const std::string&) override {}

private:
  Unanswered unanswered_;
};

}  // namespace ui
