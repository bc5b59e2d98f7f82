// quaywall-bench: what the chain of nine batch programs costs against nine
// starts of an empty program.
//
//   quaywall-bench PROJECT.zd2 [--program-folder DIR] [--copy-in DIR] [--runs N]
//
// Copies the program folder (default ../program beside this tool) into a
// temporary folder under --copy-in (default /dev/shm when it exists, so that
// the figure does not depend on the disk; else the system's temporary
// folder) and says on which file system the copy lies. Opens the project there and runs the calculation N times
// (default 5); in the same run it starts the empty program nine times in a
// row, N times. Prints the median of each and their ratio, and how the figure
// was taken. The goal: the chain costs at most twice the nine empty starts.

#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "platform/process.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

constexpr double kGoalRatio = 2.0;
constexpr int kPollIntervalMs = 10;

double now_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Nine starts of the empty program, one after the other, each waited for as
// the chain waits for its programs.
bool start_empty_nine_times(const fs::path& program, const fs::path& folder) {
  for (int i = 0; i < 9; ++i) {
    auto child = platform::process::start(program, {}, folder);
    std::optional<platform::process::Outcome> outcome;
    while (!(outcome = child.wait_for(kPollIntervalMs))) {
    }
    if (!outcome->succeeded()) return false;
  }
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: quaywall-bench PROJECT.zd2 [--program-folder DIR] [--copy-in DIR] [--runs N]\n");
  return 2;
}

// Where the copy goes unless told: memory, when the machine has /dev/shm.
fs::path default_copy_parent() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
  return fs::temp_directory_path();
}

// The name of the file system that holds `folder`, as mount(8) calls it.
std::string file_system_type(const fs::path& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return "unknown";
  struct Known {
    unsigned long magic;
    const char* name;
  };
  static constexpr Known kKnown[] = {
      {0x01021994, "tmpfs"}, {0xEF53, "ext4"},      {0x9123683E, "btrfs"},   {0x58465342, "xfs"},
      {0x794C7630, "overlay"}, {0x6969, "nfs"},     {0x2FC12FC1, "zfs"},     {0x65735546, "fuse"},
      {0x858458F6, "ramfs"},   {0x4D44, "vfat"},    {0x5346544E, "ntfs"},    {0xFF534D42, "cifs"},
  };
  for (const Known& known : kKnown) {
    if (static_cast<unsigned long>(info.f_type) == known.magic) return known.name;
  }
  char hex[32];
  std::snprintf(hex, sizeof hex, "type 0x%lx", static_cast<unsigned long>(info.f_type));
  return hex;
}

// The load averages of the machine over 1, 5 and 15 minutes, as uptime(1)
// shows them; "unknown" without /proc.
std::string load_average() {
  double loads[3] = {};
  if (::getloadavg(loads, 3) != 3) return "unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f, %.2f, %.2f", loads[0], loads[1], loads[2]);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path project_file;
  fs::path program_folder = platform::executable_folder().parent_path() / "program";
  fs::path copy_parent = default_copy_parent();
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--program-folder") == 0 && i + 1 < argc) {
      program_folder = argv[++i];
    } else if (std::strcmp(argv[i], "--copy-in") == 0 && i + 1 < argc) {
      copy_parent = argv[++i];
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (argv[i][0] == '-' || !project_file.empty()) {
      return usage();
    } else {
      project_file = argv[i];
    }
  }
  if (project_file.empty()) return usage();
  const fs::path empty_program = platform::executable_folder() / "bench_empty";

  const fs::path folder = copy_parent / ("quaywall-bench-" + std::to_string(::getpid()));
  std::error_code error;
  fs::copy(program_folder, folder, fs::copy_options::recursive, error);
  if (error) {
    std::fprintf(stderr, "%s: cannot copy the program folder: %s\n", program_folder.c_str(),
                 error.message().c_str());
    return 2;
  }

  int status = 0;
  {
    commands::ConsoleSession session;
    if (!session.open(folder, fs::absolute(project_file))) {
      status = 2;
    } else {
      std::vector<double> chain_ms;
      std::vector<double> empty_ms;
      commands::RunOutcome last;
      for (int r = 0; r < runs && status == 0; ++r) {
        const double chain_start = now_ms();
        last = session.program.run();
        chain_ms.push_back(now_ms() - chain_start);
        const double empty_start = now_ms();
        if (!start_empty_nine_times(empty_program, folder)) {
          std::fprintf(stderr, "%s: cannot be started\n", empty_program.c_str());
          status = 2;
        }
        empty_ms.push_back(now_ms() - empty_start);
      }
      if (status == 0) {
        const double chain = median(chain_ms);
        const double empty = median(empty_ms);
        const double ratio = chain / empty;
        std::printf("copy of the program folder: %s (%s)\n", folder.c_str(), file_system_type(folder).c_str());
        std::printf("runs: %d\n", runs);
        std::printf("chain of nine programs, median: %.1f ms\n", chain);
        std::printf("nine starts of an empty program, median: %.1f ms\n", empty);
        std::printf("ratio: %.2f (goal: at most %.1f)\n", ratio, kGoalRatio);
        std::printf(
            "taken: medians of wall-clock times, %d runs in this one process, each run the main "
            "program's Run on the project (its input files, then the nine programs one after another) "
            "followed by nine starts of the empty program waited for in the same way; load average %s at "
            "the end (other work on the machine slows both sides)\n",
            runs, load_average().c_str());
        if (last.stage != commands::RunOutcome::Stage::Completed) {
          std::printf("note: the chain did not complete (stopped at %s, step %d of 9); the ratio covers only "
                      "the programs that ran.\n",
                      last.chain.failed_program.c_str(), last.chain.failed_step + 1);
        }
      }
    }
  }
  fs::remove_all(folder, error);
  return status;
}
