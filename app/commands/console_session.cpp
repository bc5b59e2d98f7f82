/*
 * Opens a project with no user present: open() starts the program, leaves the path in next_file
 * and runs the ordinary Open command, whose file dialog picks it up.
 */
#include "app/commands/console_session.h"

#include <cstdio>

#include "app/commands/project_path.h"
#include "platform/text.h"

namespace commands {

Answer ConsoleUi::show_message(const MessageBox& message) {
  std::fprintf(stderr, "[%s] %s\n", platform::cp932_to_utf8(message.title).c_str(),
               platform::cp932_to_utf8(message.text).c_str());
  // No lets offer_to_save() go on without saving; a cancel would stop the Open command.
  return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

std::optional<std::filesystem::path> ConsoleUi::choose_file(const FileDialog&) {
  auto file = next_file;
  // A second dialog gets nullopt, which file_save_as() takes as a cancel, ending its loop.
  next_file.reset();
  return file;
}

void ConsoleUi::show_results() {
  if (on_results) on_results();
}

bool ConsoleSession::open(const std::filesystem::path& program_folder, const std::filesystem::path& project_file) {
  switch (program.start(program_folder)) {
    case StartResult::Started: break;
    case StartResult::SecondInstance:
    case StartResult::Failed: return false;
  }
  const auto file = std::filesystem::absolute(project_file);
  if (!has_project_extension(file.string())) {
    std::fprintf(stderr, "%s: not a project file (.zd2 or .xqw)\n", file.c_str());
    return false;
  }
  ui.next_file = file;
  program.file_open();
  // file_open() returns nothing, but take_path() sets file_path only after every read succeeded.
  if (project.data.file_path != file) {
    std::fprintf(stderr, "%s: the project was not opened\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace commands
