#pragma once
// One run of a project through the whole chain by quaywall-run, in a program
// folder of its own, as the sweeps run their designs several at a time.

#include <filesystem>
#include <functional>
#include <string>

namespace sweep {

// Whether the file is one the programs of a run write (results, trial
// results, chapters, figures, exchanges, the engines' input files, the
// driver's log), not one the program folder ships with.
bool written_by_run(const std::filesystem::path& file);

// The file beside the programs that keeps what the driver printed.
inline constexpr char kRunLogFile[] = "quaywall-run.log";

// The programs and the shipped data of `from`, without the files of an
// earlier run, into `to`; false when a file could not be copied.
bool copy_program_folder(const std::filesystem::path& from, const std::filesystem::path& to);

// The options of both sweeps' runs: how many run at a time, the program
// folder each run copies, and the folder that keeps the runs with a finding
// (none: nothing is kept).
struct RunOptions {
  int jobs = 1;
  std::filesystem::path program_folder;
  std::filesystem::path keep;
};
// The defaults: a run per processor, the program folder beside the tool's.
RunOptions default_run_options();
// A sweep's own option ("--seed", "--samples", ...) taken with its value;
// false for an option the sweep does not have.
using OwnOption = std::function<bool(const std::string& option, const std::string& value)>;

// Reads a sweep's command line, each option followed by its value: the run
// options ("--jobs", "--program-folder", "--keep") into `options`, any other
// through `own`. False at "--help" or "-h", an option without its value, or
// one neither takes.
bool read_command_line(int argc, char** argv, RunOptions& options, const OwnOption& own);

// Keeps a copy of the run folder `folder` as `keep`/`name` (replacing an
// earlier one) when `keep` names a folder.
void keep_run_folder(const std::filesystem::path& keep, const std::filesystem::path& folder, const std::string& name);

// How a run of the driver ended and what it printed.
struct DriverRun {
  int exit_code = -1;  // -2: stopped after running too long
  std::string output;  // standard output and error together
};

// Runs `run_tool` (quaywall-run) on `project` with the program folder
// `program` and the answers file `answers` when one is given; the output
// goes to `log` as well.
DriverRun run_project(const std::filesystem::path& run_tool, const std::filesystem::path& project,
                      const std::filesystem::path& program, const std::filesystem::path& answers,
                      const std::filesystem::path& log);

}  // namespace sweep
