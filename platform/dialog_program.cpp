#include "platform/dialog_program.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/process.h"
#include "platform/script.h"
#include "platform/text.h"

namespace platform::dialogs {

namespace {

bool display_seen_by_a_person() {
  const char* platform_name = std::getenv("QT_QPA_PLATFORM");
  if (platform_name != nullptr && std::strncmp(platform_name, "offscreen", 9) == 0) return false;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::optional<std::filesystem::path> dialog_program() {
  if (script::is_scripted() || !display_seen_by_a_person()) return std::nullopt;
  std::error_code error;
  const auto program = find_file_ci(std::filesystem::current_path(error), kDialogProgram);
  if (error || !std::filesystem::is_regular_file(program, error)) return std::nullopt;
  return program;
}

}  // namespace

bool available() { return dialog_program().has_value(); }

std::optional<std::string> ask(const std::vector<std::string>& arguments) {
  const auto program = dialog_program();
  if (!program) return std::nullopt;
  // The answer goes to a file of our own under a unique name: a fixed name in
  // the shared temporary folder could be a link planted to clobber another file.
  std::string answer_file = (std::filesystem::temp_directory_path() / "pmv_dialog_XXXXXX").string();
  const int descriptor = ::mkstemp(answer_file.data());
  if (descriptor < 0) return std::nullopt;
  ::close(descriptor);

  std::vector<std::string> utf8_arguments = {answer_file};
  for (const auto& argument : arguments) utf8_arguments.push_back(cp932_to_utf8(argument));
  const auto outcome = process::run(*program, utf8_arguments, std::filesystem::current_path());
  const auto lines = read_lines(answer_file);
  std::error_code ignored;
  std::filesystem::remove(answer_file, ignored);
  if (!outcome.succeeded() || !lines) return std::nullopt;
  return lines->empty() ? std::string() : lines->front();
}

}  // namespace platform::dialogs
