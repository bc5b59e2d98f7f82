#pragma once
// Runs a program of a test's program folder with limits on its time, its
// memory and the size of each file it writes, so that a program that would
// hang, eat memory or fill the disk ends instead of stalling the tests.

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct RunLimits {
  int cpu_seconds = 60;
  rlim_t file_bytes = rlim_t{256} << 20;  // any one file
  int memory_mb = 2048;
  // Run by root, the program runs as the user "nobody" instead, whom the
  // modes of files and folders bind as they bind every user.
  bool without_root = false;
  // The sanitizer's leak check at the program's end.
  bool leak_check = true;
};

struct LimitedOutcome {
  bool exited = false;  // false: ended by a signal (or could not start)
  int exit_code = -1;
  int signal = 0;
  std::string output;  // standard output and standard error together
};

// Runs `program` with `arguments` in `folder`. A write beyond
// `limits.file_bytes` fails (EFBIG; the signal is ignored); past
// `limits.cpu_seconds` of processor time the program is killed; past
// `limits.memory_mb` the sanitizer (or, without one, the kernel) stops it.
// A program that cannot be started this way ends with exit code 127.
LimitedOutcome run_limited(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& folder, const RunLimits& limits = {});

// Runs `program` (a name of `folder`, its program folder, or a path) with
// `arguments` in `folder` on damaged input and checks, as test failures
// naming `input`, what no input may cause: a signal, a run killed past its
// time or memory, a sanitizer report, an exit code other than 0 and 1, a
// number that is not finite in a file it wrote into `folder`. Leaks are not
// looked for: the leak check at each end costs more than most runs on
// damaged input, and the sound runs of the chain tests keep it.
LimitedOutcome expect_sound_end(const std::filesystem::path& folder, const std::filesystem::path& program,
                                std::string_view input, const RunLimits& limits = {},
                                const std::vector<std::string>& arguments = {});

}  // namespace test_support
