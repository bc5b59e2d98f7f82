#pragma once
// Starting a program of the program folder and judging how it ended.
//
// A program counts as successful only when it exits normally with code 0;
// a program that cannot be started, dies by a signal or returns any other code
// is a failure.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::process {

struct Outcome {
  bool started = false;   // false: the program could not be started
  bool exited = false;    // ended by exit (not by a signal)
  int exit_code = -1;     // valid when exited
  int signal = 0;         // valid when killed by a signal

  bool succeeded() const { return started && exited && exit_code == 0; }
};

class Child {
public:
  Child() = default;
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();  // waits for a child still running, so none is left behind

  bool running() const { return pid_ > 0 && !outcome_; }
  // The outcome once the program has ended; nullopt while it still runs.
  std::optional<Outcome> poll();
  // Waits at most `timeout_ms` milliseconds for the program to end (without spinning);
  // nullopt when it still runs.
  std::optional<Outcome> wait_for(int timeout_ms);
  Outcome wait();

private:
  void reap(int status);
  pid_t pid_ = -1;
  std::optional<Outcome> outcome_;
};

// Starts `program` with `args` in `working_folder`. An empty Child (poll gives
// an outcome with started = false) when the program cannot be started.
Child start(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& working_folder);

// Starts and waits.
Outcome run(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& working_folder);

}  // namespace platform::process
