/*
 * Passes what the commands ask for on to the desktop and the main window. Messages, file dialogs
 * and modal windows go to the desktop, while the caption, progress text and recent-files menu
 * change the window's own form. Paths in menu captions are converted from UTF-8 to code page 932
 * on the way; a chosen file comes back as a native path.
 */
#include "app/shell/window_ports.h"

#include "app/anchorplate/plate_result_window.h"
#include "app/results/result_window.h"
#include "platform/text.h"

namespace shell {

namespace {

std::string to_cp932(const std::filesystem::path& native) { return platform::utf8_to_cp932(native.string()); }

}  // namespace

ui::Answer WindowUi::show_message(const ui::MessageBox& message) { return desktop_.show_box(message); }

std::optional<std::filesystem::path> WindowUi::choose_file(const commands::FileDialog& dialog) {
  ui::FileDialogRequest request;
  request.mode = dialog.mode == commands::FileDialog::Mode::Open ? ui::FileDialogRequest::Mode::Open
                                                                 : ui::FileDialogRequest::Mode::Save;
  request.folder = dialog.folder;
  request.file_name = dialog.file_name;
  request.filter = dialog.filter;
  request.default_extension = dialog.default_extension;
  request.file_must_exist = dialog.file_must_exist;
  request.keep_current_folder = dialog.keep_current_folder;
  request.hide_read_only = dialog.hide_read_only;
  // The program folder is the one place offered, whatever folder the dialog starts in.
  request.places = {window_.program_folder()};
  return desktop_.choose_file(request);
}

void WindowUi::show_plate_results(const anchorplate::PlateResults& results) {
  const auto window = anchorplate::make_plate_result_window(anchorplate::window_inputs(results));
  desktop_.show_modal(*window);
}

void WindowUi::set_caption(const std::string& caption) { window_.form().set_caption(caption); }

void WindowUi::show_progress(const std::string& text) {
  window_.status_bar().set_panel_text(1, text);  // the hint panel
  // Lets the new text be painted before the next step of the run begins.
  desktop_.process_events();
}

void WindowUi::show_results() {
  const auto summary = results::make_result_window(window_.program_folder(), desktop_);
  desktop_.show_modal(*summary);
}

void WindowUi::recent_files_changed() {
  // The list is attached only after this object is built; a notice that comes earlier has nothing
  // to mirror.
  if (recent_files_ == nullptr) return;
  const auto& items = recent_files_->items();
  for (int n = 0; n < commands::kRecentMenuItems; ++n) {
    const commands::RecentMenuItem& item = items[static_cast<std::size_t>(n)];
    ui::Control& menu_item = window_.form()("mnuRecentFile", n);
    // Item 0 is the separator: only its visibility follows.
    if (n > 0) menu_item.set_caption(to_cp932(item.caption));
    menu_item.set_visible(item.visible);
  }
}

}  // namespace shell
