/*
 * Starts programs with posix_spawn and collects how they ended through waitpid. start() gives a
 * Child that owns the process id; poll(), wait_for() and wait() ask the system until the end is
 * known, then answer from the stored outcome_. That store matters because a process can be reaped
 * only once. A Child without a process id answers with an outcome that never started.
 */
#include "platform/process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace platform::process {

Child::Child(Child&& other) noexcept : pid_(other.pid_), outcome_(other.outcome_) {
  // With pid_ at -1 the moved-from Child is not running, so its destructor does not wait for a
  // process it no longer owns.
  other.pid_ = -1;
}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    // The process held so far must be reaped before its id is overwritten, or it would stay a
    // zombie.
    if (running()) wait();
    pid_ = other.pid_;
    outcome_ = other.outcome_;
    other.pid_ = -1;
  }
  return *this;
}

Child::~Child() {
  if (running()) wait();
}

void Child::reap(int status) {
  Outcome outcome;
  outcome.started = true;
  if (WIFEXITED(status)) {
    outcome.exited = true;
    outcome.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  outcome_ = outcome;
}

std::optional<Outcome> Child::poll() {
  if (pid_ <= 0) return Outcome{};
  if (outcome_) return outcome_;
  int status = 0;
  pid_t rc = 0;
  do {
    rc = ::waitpid(pid_, &status, WNOHANG);
  } while (rc < 0 && errno == EINTR);
  // Zero under WNOHANG means the child exists but has not ended.
  if (rc == 0) return std::nullopt;
  if (rc < 0) {
    // The end could not be learned: stored as started but not exited, so succeeded() is false and
    // running() turns false.
    outcome_ = Outcome{true, false, -1, 0};
    return outcome_;
  }
  reap(status);
  return outcome_;
}

std::optional<Outcome> Child::wait_for(int timeout_ms) {
  if (auto outcome = poll()) return outcome;
#ifdef SYS_pidfd_open
  // A pid file descriptor becomes readable when the program ends, so the wait
  // costs nothing and returns at once.
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  if (fd >= 0) {
    pollfd entry{fd, POLLIN, 0};
    ::poll(&entry, 1, timeout_ms);
    ::close(fd);
    return poll();
  }
#endif
  ::usleep(static_cast<useconds_t>(std::min(timeout_ms, 1) * 1000));
  return poll();
}

Outcome Child::wait() {
  if (pid_ <= 0) return Outcome{};
  if (outcome_) return *outcome_;
  int status = 0;
  pid_t rc = 0;
  do {
    rc = ::waitpid(pid_, &status, 0);
  } while (rc < 0 && errno == EINTR);
  if (rc < 0) {
    outcome_ = Outcome{true, false, -1, 0};
  } else {
    reap(status);
  }
  return *outcome_;
}

Child start(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& working_folder) {
  std::error_code error;
  // Made absolute first, since the child changes folder before it executes the program and a
  // relative path would then be looked up there.
  const auto absolute_program = std::filesystem::absolute(program, error);
  if (error || ::access(absolute_program.c_str(), X_OK) != 0) return Child{};

  std::vector<std::string> argv_strings;
  argv_strings.push_back(absolute_program.string());
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into argv_strings, which must not grow or go away until posix_spawn
  // returns.
  for (auto& text : argv_strings) argv.push_back(text.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
  if (!working_folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
#endif
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, absolute_program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return Child{};
  return Child{pid};
}

Outcome run(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& working_folder) {
  Child child = start(program, args, working_folder);
  return child.wait();
}

}  // namespace platform::process
