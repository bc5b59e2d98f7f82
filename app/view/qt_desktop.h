#pragma once
// The desktop of the main program on the screen: Qt message boxes and file
// dialogs, forms shown as dialogs or plain windows, the help file in a
// window of its own and web addresses through the desktop's browser. In an unattended session
// (PMV_SCRIPT set) boxes and file dialogs are answered from the script and
// never shown.

#include <QFileDialog>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "app/ui/desktop.h"
#include "app/ui/scripted_desktop.h"
#include "app/view/help_window.h"

namespace view {

class QtDesktop : public ui::Desktop {
public:
  QtDesktop();
  ~QtDesktop() override;

  // The window that owns boxes and modal forms.
  void set_owner(QWidget* owner) { owner_ = owner; }

  ui::Answer show_box(const ui::MessageBox& box) override;
  std::optional<std::filesystem::path> choose_file(const ui::FileDialogRequest& request) override;
  void show_modal(ui::Form& form) override;
  void show_modeless(ui::Form& form) override;
  void close_form(ui::Form& form) override;
  void process_events() override;
  void enable_main_window(bool enabled) override;
  void open_help(const std::filesystem::path& file, const std::string& topic) override;
  // The help window once help was opened, else null.
  QWidget* help_window() const;
  // The owner while it is shown, else null.
  QWidget* shown_owner() const;

private:
  QWidget* owner_ = nullptr;
  QPointer<HelpWindow> help_;
  ui::ScriptDesktop unattended_;
  std::map<ui::Form*, std::unique_ptr<QWidget>> modeless_;
};

// "Label|*.zd2|All|*.*" as a Qt file-dialog filter ("Label (*.zd2);;All (*.*)");
// a label that ends with its patterns in brackets keeps them once.
QString qt_filter(const std::string& filter);

// The Qt file dialog of a request, not yet shown: it adds the default
// extension and never asks about an existing file.
std::unique_ptr<QFileDialog> make_file_dialog(const ui::FileDialogRequest& request, QWidget* owner);

}  // namespace view
