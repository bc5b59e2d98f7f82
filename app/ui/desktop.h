#pragma once
// What the main program asks of the desktop: message boxes, the open/save
// file dialog, modal and modeless forms, pending events and the help file.
// The Qt view implements it on the screen; tests use the scripted
// implementations of app/ui/scripted_desktop.h; an unattended run
// (PMV_SCRIPT set) answers from the shared script.
//
// Texts are CP932, as everywhere in the system.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/message_box.h"

namespace ui {

class Form;

struct FileDialogRequest {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  std::string title;
  // Paths are native file-system paths, never converted to code page 932,
  // so a name that code page 932 cannot hold still reaches the file system.
  std::filesystem::path folder;     // initial folder; empty: the current folder
  std::filesystem::path file_name;  // initial file name
  // "Label (*.zd2)|*.zd2|All (*.*)|*.*": pairs of label and patterns.
  std::string filter;
  // Added to a name chosen without an extension ("zd2", without the dot);
  // empty: none.
  std::string default_extension;
  bool file_must_exist = false;
  bool keep_current_folder = true;
  bool hide_read_only = true;
  // Folders the dialog's side bar offers besides the usual places (the
  // program folder, where the sample projects are).
  std::vector<std::filesystem::path> places;
};

// The file dialog never asks about an existing file itself: the commands ask
// their own question after it.
class Desktop {
public:
  virtual ~Desktop() = default;

  virtual Answer show_box(const MessageBox& box) = 0;
  // The chosen full path, or nullopt when the user cancelled.
  virtual std::optional<std::filesystem::path> choose_file(const FileDialogRequest& request) = 0;

  // Loads the form and shows it; returns when the form is closed.
  virtual void show_modal(Form& form) = 0;
  // Loads the form and shows it without waiting, painted at once.
  virtual void show_modeless(Form& form) = 0;
  // Closes a form shown modeless.
  virtual void close_form(Form& form) = 0;
  // Handles the events that are waiting (the long runs poll with it).
  virtual void process_events() = 0;
  // Disables the main window while a long run works, or enables it again and
  // gives it the focus.
  virtual void enable_main_window(bool enabled) = 0;

  // Opens the help file at a topic; failures are not reported.
  virtual void open_help(const std::filesystem::path& file, const std::string& topic) = 0;
};

}  // namespace ui
