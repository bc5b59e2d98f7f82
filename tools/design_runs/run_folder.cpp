/*
 * Gives a run a program folder of its own, starts the run tool on it as a child process and
 * collects the exit code and the printed text. A caller fills the folder with copy_program_folder,
 * hands it to run_project and may save it afterwards with keep_run_folder. written_by_run decides
 * which files count as output of an earlier run and stay behind when the folder is filled. The
 * functions keep no changing state between calls, so several threads can each drive a run in a
 * separate folder.
 */
#include "tools/design_runs/run_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "formats/candpick_dat.h"
#include "formats/failang_dat.h"
#include "formats/hikaeban_dat.h"
#include "platform/text.h"

extern char** environ;

namespace sweep {

namespace fs = std::filesystem;

namespace {

// A run that has not ended after this long (seconds) is stopped and reported.
constexpr double kRunLimit = 600;
constexpr useconds_t kPollInterval = 50000;

// The monotonic clock does not move when the system time is set, so run_project measures true
// elapsed time against its limit.
double seconds_now() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string read_file(const fs::path& file) {
  auto text = platform::read_whole_file(file);
  return text ? *text : std::string();
}

// Copies a file through descriptors that a run started meanwhile by another
// thread does not inherit: a program copy held open for writing by a run
// could not be started ("text file busy") while that run lasts.
bool copy_closed_on_exec(const fs::path& from, const fs::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
  bool copied = out >= 0;
  char buffer[1 << 16];
  while (copied) {
    const ssize_t read = ::read(in, buffer, sizeof buffer);
    // A read of 0 is the end of the file and leaves the copy good; a negative one is an error. A
    // short write below also counts as a failed copy.
    if (read <= 0) {
      copied = read == 0;
      break;
    }
    copied = ::write(out, buffer, static_cast<std::size_t>(read)) == read;
  }
  ::close(in);
  if (out >= 0 && ::close(out) != 0) copied = false;
  std::error_code error;
  // The mode given to open is cut by the umask and has no effect on a file that exists, so the
  // source's permissions are set afterwards and a program stays executable.
  if (copied) fs::permissions(to, fs::status(from).permissions(), error);
  return copied && !error;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Takes `option` with its `value` when it is a run option.
bool read_run_option(const std::string& option, const std::string& value, RunOptions& options) {
  if (option == "--jobs") {
    // atoi turns a word that is not a number into 0, which becomes one job here.
    options.jobs = std::max(1, std::atoi(value.c_str()));
  } else if (option == "--program-folder") {
    options.program_folder = fs::absolute(value);
  } else if (option == "--keep") {
    options.keep = fs::absolute(value);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool written_by_run(const fs::path& file) {
  static const std::set<std::string> kinds = {".SIK", ".TRL", ".PDT", ".PZK", ".INF", ".TMP", ".ERR"};
  const std::string name = upper(file.filename().string());
  const auto named = [&name](std::string_view other) { return name == upper(std::string(other)); };
  return kinds.contains(upper(file.extension().string())) || name.starts_with("CAL_") ||
         named(formats::kCollapseAngleFile) || named(formats::kCandidateChoiceFile) ||
         named(formats::kPlateLoadsFileName) || named(kRunLogFile);
}

RunOptions default_run_options() {
  // hardware_concurrency may return 0 when the processor count is unknown, so at least one job is
  // set.
  return {static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
          platform::executable_folder().parent_path() / "program", {}};
}

bool read_command_line(int argc, char** argv, RunOptions& options, const OwnOption& own) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h" || i + 1 == argc) return false;
    const std::string value = argv[++i];
    if (!read_run_option(option, value, options) && !own(option, value)) return false;
  }
  return true;
}

void keep_run_folder(const fs::path& keep, const fs::path& folder, const std::string& name) {
  if (keep.empty()) return;
  std::error_code error;
  fs::create_directories(keep, error);
  // The copy has no overwrite option and would fail on files already there, so the earlier folder
  // goes first.
  fs::remove_all(keep / name, error);
  fs::copy(folder, keep / name, fs::copy_options::recursive, error);
}

// The programs and the shipped data, without the files of an earlier run.
// The programs are linked where the folders share a file system, else
// copied (see copy_closed_on_exec).
bool copy_program_folder(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to, error);
  for (const auto& entry : fs::directory_iterator(from, error)) {
    if (!entry.is_regular_file() || written_by_run(entry.path())) continue;
    const fs::path copy = to / entry.path().filename();
    const bool program = (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    if (program) {
      // Linking opens nothing for writing, so the busy state cannot arise. The link is the same
      // file as the original: writing into it in place would change both.
      fs::create_hard_link(entry.path(), copy, error);
      if (!error) continue;
      error.clear();
    }
    if (!copy_closed_on_exec(entry.path(), copy)) return false;
  }
  return !error;
}

DriverRun run_project(const fs::path& run_tool, const fs::path& project, const fs::path& program,
                      const fs::path& answers, const fs::path& log) {
  std::vector<std::string> arguments = {run_tool.string(), project.string(), "--program-folder", program.string()};
  if (!answers.empty()) {
    arguments.push_back("--answers");
    arguments.push_back(answers.string());
  }
  std::vector<char*> argv;
  // The pointers refer to the strings' own buffers, so `arguments` must not change from here until
  // the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Follows the opening of the log as standard output: standard error then shares that descriptor
  // and its offset, and the two append to each other instead of overwriting.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  DriverRun outcome;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    outcome.output = platform::cp932_to_utf8("quaywall-run を起動できませんでした");
    return outcome;
  }
  posix_spawn_file_actions_destroy(&actions);
  const double start = seconds_now();
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // The wait after the kill reaps the child, so no zombie is left and the driver itself has
    // stopped writing when the log is read.
    if (seconds_now() - start > kRunLimit) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      outcome.output = read_file(log) + platform::cp932_to_utf8("\n(打ち切り: 実行が終わりませんでした)");
      outcome.exit_code = -2;
      return outcome;
    }
    ::usleep(kPollInterval);
  }
  // An end by a signal is reported as a shell does it: signal 9 gives 137.
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.output = read_file(log);
  return outcome;
}

}  // namespace sweep
