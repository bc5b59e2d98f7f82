#include "tools/headless_session.h"

#include "app/commands/scripted_ports.h"
#include "app/pages/hints.h"
#include "app/ui/field_format.h"
#include "app/ui/scripted_desktop.h"

namespace tools {

namespace {

ui::Answer unattended_answer(ui::Buttons buttons) {
  switch (buttons) {
    case ui::Buttons::Ok: return ui::Answer::Ok;
    case ui::Buttons::OkCancel: return ui::Answer::Cancel;
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel: return ui::Answer::No;
  }
  return ui::Answer::Cancel;
}

}  // namespace

ui::Answer HeadlessDesktop::show_box(const ui::MessageBox& box) {
  if (on_box) on_box(box);
  if (from_script) return ui::ScriptDesktop(unattended_answer).show_box(box);
  if (answers.empty()) return unattended_answer(box.buttons);
  const ui::Answer answer = answers.front();
  answers.pop_front();
  return ui::answer_fits(box.buttons, answer) ? answer : unattended_answer(box.buttons);
}

std::optional<std::filesystem::path> HeadlessDesktop::choose_file(const ui::FileDialogRequest&) {
  if (files.empty()) return std::nullopt;
  auto file = files.front();
  files.pop_front();
  return file;
}

void HeadlessDesktop::show_modal(ui::Form& form) {
  form.load();
  if (on_modal) on_modal(form);
  if (!form.closed()) form.close();
}

HeadlessSession::HeadlessSession(const std::filesystem::path& program_folder)
    : window_(desktop, no_commands_, {std::filesystem::absolute(program_folder)}),
      commands_(std::make_unique<shell::WindowCommands>(window_, desktop,
                                                        std::make_unique<commands::MemorySettings>())) {
  window_.set_commands(*commands_);
  ui::install_field_behaviour(window_.form(), window_.status_bar(), desktop, pages::field_hint);
}

HeadlessSession::~HeadlessSession() = default;

bool HeadlessSession::start() {
  form().load();
  return !form().closed();
}

bool HeadlessSession::open(const std::filesystem::path& project_file) {
  desktop.files.push_back(project_file);
  form().user_click(form()("file_open"));
  return commands_->project().data.file_path == project_file;
}

}  // namespace tools
