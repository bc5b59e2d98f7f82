/*
 * Lets the main window run with nobody at the screen. The window's commands ask the desktop for
 * boxes, file dialogs and modal forms, and each call is answered on the spot from a queue, the
 * shared script or a fixed fallback, so an answer or path has to be queued before the click that
 * needs it. Project files written by the commands pass through a wrapper that tells the session's
 * callback. Checking a project file needs no window: it is read into a scratch project that is
 * then dropped.
 */
#include "tools/headless_session.h"

#include <system_error>

#include "app/commands/project_files.h"
#include "app/commands/project_path.h"
#include "app/commands/scripted_ports.h"
#include "app/pages/hints.h"
#include "app/ui/field_format.h"
#include "app/ui/scripted_desktop.h"
#include "platform/text.h"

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

// The program's project files, telling the session of each file written
// outside the program folder: the work files of the program folder are the
// commands' own business, the others are the user's.
class ReportingProjectFiles : public commands::ProjectFiles {
public:
  // Keeps the callback by reference: the session builds this object before its owner can set
  // on_user_file_written, and a copy taken now would stay empty. The function must outlive this
  // object.
  ReportingProjectFiles(std::filesystem::path program_folder,
                        const std::function<void(const std::filesystem::path&)>& on_user_file_written)
      : program_folder_(std::move(program_folder)), on_user_file_written_(on_user_file_written) {}

  app::FileResult write_project(const std::filesystem::path& file, commands::Project& project) override {
    return told(file, commands::ProjectFiles::write_project(file, project));
  }
  app::FileResult write_added(commands::AddedKind kind, const std::filesystem::path& file,
                              const commands::Project& project) override {
    return told(file, commands::ProjectFiles::write_added(kind, file, project));
  }

private:
  app::FileResult told(const std::filesystem::path& file, app::FileResult result) const {
    std::error_code ignored;
    // Only a file directly in the program folder is a work file: PROGRAM/sub/A.zd2 has the parent
    // PROGRAM/sub and is reported. Folders that cannot be compared give false through the error
    // code instead of an exception, so that file is reported too.
    const bool work_file = std::filesystem::equivalent(file.parent_path(), program_folder_, ignored);
    if (result && !work_file && on_user_file_written_) on_user_file_written_(file);
    return result;
  }

  std::filesystem::path program_folder_;
  const std::function<void(const std::filesystem::path&)>& on_user_file_written_;
};

}  // namespace

app::FileResult read_without_writing(const std::filesystem::path& program_folder,
                                     const std::filesystem::path& project_file) {
  if (!commands::has_project_extension(project_file.string()))
    return {false, platform::utf8_to_cp932(project_file.filename().string()) +
                       " はプロジェクトファイル (.zd2、.xqw) ではありません。"};
  commands::ProjectFiles store;
  commands::Project scratch;
  if (auto ties = store.load_ties(program_folder, scratch); !ties) return ties;
  return commands::read_project_and_sections(store, program_folder, project_file, commands::companions_of(project_file),
                                             scratch);
}

ui::Answer HeadlessDesktop::show_box(const ui::MessageBox& box) {
  if (on_box) on_box(box);
  if (from_script) return ui::ScriptDesktop(unattended_answer).show_box(box);
  if (answers.empty()) return unattended_answer(box.buttons);
  const ui::Answer answer = answers.front();
  answers.pop_front();
  // The answer has left the queue even when it does not fit, so a mismatch uses up its turn and
  // the next box gets the answer after it.
  return ui::answer_fits(box.buttons, answer) ? answer : unattended_answer(box.buttons);
}

std::optional<std::filesystem::path> HeadlessDesktop::choose_file(const ui::FileDialogRequest& request) {
  std::optional<std::filesystem::path> file;
  if (!files.empty()) {
    file = files.front();
    files.pop_front();
  }
  if (from_script) ui::log_file_dialog(request, file);
  return file;
}

void HeadlessDesktop::show_modal(ui::Form& form) {
  form.load();
  if (on_modal) on_modal(form);
  if (!form.closed()) form.close();
}

// Window and commands need each other, so the window starts with no_commands_ and gets the real
// ones in the body. The folder is made absolute here because start-up changes the current folder.
HeadlessSession::HeadlessSession(const std::filesystem::path& program_folder)
    : window_(desktop, no_commands_, {std::filesystem::absolute(program_folder)}),
      commands_(std::make_unique<shell::WindowCommands>(
          window_, desktop, std::make_unique<commands::MemorySettings>(),
          std::make_unique<ReportingProjectFiles>(std::filesystem::absolute(program_folder), on_user_file_written))) {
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
