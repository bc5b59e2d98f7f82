#pragma once
// The page-script runner: drives the real pages, windows and commands of a
// headless main window from a script, one command a line, and prints what the
// script asks to see. The commands and the output are described in the
// README ("Page scripts").

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/headless_session.h"

namespace tools {

inline constexpr int kScriptDone = 0;
inline constexpr int kScriptStopped = 2;  // a command, control or field it does not know

class PageScript {
public:
  // Paths in the script are taken relative to `folder`; output goes to `out`,
  // the reason of a stop to `errors`.
  PageScript(HeadlessSession& session, std::filesystem::path folder, std::ostream& out, std::ostream& errors);

  // Runs the lines (UTF-8) from the first; kScriptDone at the end,
  // kScriptStopped at a line it does not understand.
  int run(std::vector<std::string> lines);

private:
  struct Target {
    ui::Form* form = nullptr;
    ui::Control* control = nullptr;
  };

  // Runs lines until the end, a stop, or (inside a modal form) its close.
  void run_lines(const ui::Form* until_closed);
  bool run_line(const std::string& line);
  bool document_command(const std::string& command, const std::string& rest);
  bool control_command(const std::string& command, const std::string& rest);
  bool query_command(const std::string& command, const std::string& rest);
  // FORM.NAME(I), NAME(I) or NAME; nullopt for a control nobody has.
  std::optional<Target> find_control(const std::string& reference) const;
  // The window the user can act on: the innermost modal form while one is
  // shown, else the main window while it is enabled.
  bool reachable(const ui::Form& form) const;
  void refused(const std::string& what);
  std::string line_text() const;
  void show(const std::string& reference, const ui::Control& control);
  void show_grid_cell(const std::string& grid, const ui::Control& control, int row, int col);
  void show_first_page();
  std::filesystem::path path_of(const std::string& text) const;

  HeadlessSession& session_;
  std::filesystem::path folder_;
  std::ostream& out_;
  std::ostream& errors_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool stopped_ = false;
  std::vector<ui::Form*> open_forms_;  // modal forms now shown, innermost last
};

}  // namespace tools
