#include "outside/desktop_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/process.h"
#include "platform/script.h"
#include "platform/text.h"

namespace outside {

namespace {

bool has_display() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::optional<std::filesystem::path> zenity() {
  if (platform::script::is_scripted() || !has_display()) return std::nullopt;
  return platform::process::find_in_path("zenity");
}

}  // namespace

bool desktop_dialogs_available() { return zenity().has_value(); }

std::optional<std::string> ask_on_desktop(const std::vector<std::string>& arguments) {
  const auto program = zenity();
  if (!program) return std::nullopt;
  // The answer goes to a file of our own under a unique name: a fixed name in
  // the shared temporary folder could be a link planted to make the shell
  // clobber another file.
  std::string answer_file = (std::filesystem::temp_directory_path() / "pmv_dialog_XXXXXX").string();
  const int descriptor = ::mkstemp(answer_file.data());
  if (descriptor < 0) return std::nullopt;
  ::close(descriptor);

  // sh -c 'out=$1; shift; "$@" > "$out"' sh FILE ZENITY ARGS...: every text
  // reaches zenity as an argument of its own, never through the shell's parser.
  std::vector<std::string> shell_args = {"-c", "out=$1; shift; \"$@\" > \"$out\"", "sh",
                                         answer_file, program->string()};
  shell_args.insert(shell_args.end(), arguments.begin(), arguments.end());
  const auto outcome = platform::process::run("/bin/sh", shell_args, {});
  const auto lines = platform::read_lines(answer_file);
  std::error_code ignored;
  std::filesystem::remove(answer_file, ignored);
  if (!outcome.succeeded() || !lines || lines->empty() || lines->front().empty()) {
    return std::nullopt;
  }
  return lines->front();
}

}  // namespace outside
