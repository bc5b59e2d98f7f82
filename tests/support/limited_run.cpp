#include "tests/support/limited_run.h"

#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "formats/output_file.h"
#include "tests/support/files.h"
#include "tests/support/mutations.h"

namespace test_support {

namespace {

// Under AddressSanitizer the address space cannot be limited (the sanitizer
// reserves terabytes of it): the sanitizer's own limits hold the memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr std::size_t kMostOutputBytes = std::size_t{1} << 20;

std::string sanitizer_options(const RunLimits& limits) {
  std::string options;
  if (const char* given = std::getenv("ASAN_OPTIONS")) options = std::string(given) + ":";
  if (!limits.leak_check) options += "detect_leaks=0:";
  return options + "hard_rss_limit_mb=" + std::to_string(limits.memory_mb) +
         ":max_allocation_size_mb=" + std::to_string(limits.memory_mb);
}

// The user and group the child becomes; nullopt to stay who it is.
struct Identity {
  uid_t user;
  gid_t group;
};

// "nobody" in place of root when the limits ask for it; nullopt when the
// tests do not run as root, or when no such user is known (the child then
// fails to start rather than run as root).
std::optional<Identity> identity_for(const RunLimits& limits) {
  if (!limits.without_root || ::geteuid() != 0) return std::nullopt;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return Identity{0, 0};
  return Identity{nobody->pw_uid, nobody->pw_gid};
}

bool become(const std::optional<Identity>& identity) {
  if (!identity) return true;
  if (identity->user == 0) return false;
  return ::setgroups(0, nullptr) == 0 && ::setgid(identity->group) == 0 && ::setuid(identity->user) == 0;
}

// In the child: the limits, the output into `output_fd` (a pipe, which no
// file-size limit touches), then the program.
[[noreturn]] void start_limited(const std::string& program, std::vector<char*>& argv, const std::filesystem::path& folder,
                                int output_fd, const RunLimits& limits, const std::string& asan_options,
                                const std::optional<Identity>& identity) {
  const rlim_t cpu = static_cast<rlim_t>(limits.cpu_seconds);
  const rlimit cpu_limit{cpu, cpu + 1};
  const rlimit file_limit{limits.file_bytes, limits.file_bytes};
  const rlim_t memory = static_cast<rlim_t>(limits.memory_mb) << 20;
  const rlimit memory_limit{memory, memory};
  if (::chdir(folder.c_str()) != 0 || ::dup2(output_fd, STDOUT_FILENO) < 0 || ::dup2(output_fd, STDERR_FILENO) < 0 ||
      ::setrlimit(RLIMIT_CPU, &cpu_limit) != 0 || ::setrlimit(RLIMIT_FSIZE, &file_limit) != 0 ||
      (!kSanitized && ::setrlimit(RLIMIT_AS, &memory_limit) != 0) || !become(identity)) {
    ::_exit(127);
  }
  std::signal(SIGXFSZ, SIG_IGN);
  ::setenv("ASAN_OPTIONS", asan_options.c_str(), 1);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

// The size and time of each file of a folder: a file a run left with both
// unchanged was not written (the folder also holds the programs, too large to
// read after every run).
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
  bool operator==(const FileStamp&) const = default;
};
using FolderStamps = std::map<std::string, FileStamp>;

FolderStamps stamps_of(const std::filesystem::path& folder) {
  FolderStamps stamps;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    stamps[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
  }
  return stamps;
}

// The first drawing record of a figure (*.PZK) with a coordinate beyond any
// frame (the frames span 0 to about 6200 units), or nullopt.
std::optional<std::string> far_figure_record(const std::string& figure) {
  constexpr long kLargestCoordinate = 100000;
  bool text_line = false;  // the line after a text record is its text
  for (const std::string& line : split_lines(figure)) {
    if (text_line) {
      text_line = false;
      continue;
    }
    if (line.size() < 2 || line[1] != ' ' || std::string_view("LKQPY").find(line[0]) == std::string_view::npos) {
      continue;
    }
    text_line = line[0] == 'K';
    const char* at = line.c_str() + 1;
    char* end = nullptr;
    for (long value = std::strtol(at, &end, 10); end != at; value = std::strtol(at, &end, 10)) {
      if (value > kLargestCoordinate || value < -kLargestCoordinate) return line;
      at = end;
    }
  }
  return std::nullopt;
}

bool has_sanitizer_report(const std::string& output) {
  return output.find("runtime error") != std::string::npos || output.find("Sanitizer") != std::string::npos;
}

}  // namespace

LimitedOutcome run_limited(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& folder, const RunLimits& limits) {
  const std::string program_path = program.string();
  std::vector<char*> argv{const_cast<char*>(program_path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::string asan_options = sanitizer_options(limits);
  const std::optional<Identity> identity = identity_for(limits);

  LimitedOutcome outcome;
  int output[2];
  if (::pipe(output) != 0) return outcome;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(output[0]);
    start_limited(program_path, argv, folder, output[1], limits, asan_options, identity);
  }
  ::close(output[1]);
  char buffer[4096];
  for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) != 0;) {
    // What a runaway program prints beyond the first megabyte is dropped.
    if (n > 0 && outcome.output.size() < kMostOutputBytes) outcome.output.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  ::close(output[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child) {
    outcome.exited = WIFEXITED(status);
    if (outcome.exited) outcome.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  }
  return outcome;
}

LimitedOutcome expect_sound_end(const std::filesystem::path& folder, const std::filesystem::path& program,
                                std::string_view input, const RunLimits& limits,
                                const std::vector<std::string>& arguments) {
  const FolderStamps before = stamps_of(folder);
  RunLimits without_leak_check = limits;
  without_leak_check.leak_check = false;
  const LimitedOutcome outcome = run_limited(folder / program, arguments, folder, without_leak_check);
  const std::string name_of_program = program.filename().string();
  EXPECT_TRUE(outcome.exited) << name_of_program << " on " << input << ": signal " << outcome.signal << "\n" << outcome.output;
  EXPECT_TRUE(outcome.exit_code == 0 || outcome.exit_code == 1)
      << name_of_program << " on " << input << ": exit code " << outcome.exit_code << "\n" << outcome.output;
  EXPECT_FALSE(has_sanitizer_report(outcome.output)) << name_of_program << " on " << input << "\n" << outcome.output;
  for (const auto& [name, stamp] : stamps_of(folder)) {
    const auto earlier = before.find(name);
    if (earlier != before.end() && earlier->second == stamp) continue;
    const std::string written = read_file(folder / name);
    EXPECT_EQ(formats::section_of_non_finite_number(written), std::nullopt)
        << name_of_program << " on " << input << " wrote a number that is not finite into " << name;
    if (std::filesystem::path(name).extension() == ".PZK") {
      EXPECT_EQ(far_figure_record(written), std::nullopt)
          << name_of_program << " on " << input << " drew beyond every frame in " << name;
    }
  }
  return outcome;
}

}  // namespace test_support
