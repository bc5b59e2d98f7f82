#pragma once
// The commands that the main window's menus and toolbar start and that live
// outside the window shell: the document commands, the run, the print, the
// anchor-plate check, the section-table dialogs and the mode switch, and the
// parts of start-up and close that belong to the project. The shell calls
// them; each default does nothing, so the window runs before they are wired.

#include <string>

namespace ui {

class Commands {
public:
  virtual ~Commands() = default;

  // The first step of start-up, before anything is shown: false when another
  // instance runs (the user has been told, and the window closes).
  virtual bool claim_instance() { return true; }
  // The version text that the splash and version boxes show.
  virtual std::string version_text() { return {}; }

  // Start-up after the window is sized and its pages placed: the recent-files
  // menu and the Open dialog's folder, the tie-member lists, the mode setting,
  // the leftover work files, and the first New. When the program must end (a
  // shipped file that could not be read) it closes the window.
  virtual void start_up() {}

  virtual void file_new() {}
  virtual void file_open() {}
  virtual void recent_file(int /*n: 1 for the newest*/) {}
  virtual void file_save() {}
  virtual void file_save_as() {}
  virtual void print() {}
  virtual void run() {}
  virtual void anchor_plate_check() {}
  virtual void add_steel_sheet_piles() {}
  virtual void add_pc_sheet_piles() {}
  virtual void add_wales() {}
  virtual void change_mode(int /*mode: 0 port, 1 river*/) {}

  // The close of the window (its QueryUnload): commit, compare and ask.
  // True lets the window close; false keeps it open.
  virtual bool query_close() { return true; }
  // The window is going away (its Unload): the recent files and the mode.
  virtual void unload() {}
};

}  // namespace ui
