#pragma once
// One run of a project through the whole chain by quaywall-run, in a program
// folder of its own, as the sweeps run their designs several at a time.

#include <filesystem>
#include <string>

namespace sweep {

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
// Takes `option` ("--jobs", "--program-folder", "--keep") with its `value`;
// false for any other option.
bool read_run_option(const std::string& option, const std::string& value, RunOptions& options);

// Keeps a copy of the run folder `folder` as `keep`/`name` (replacing an
// earlier one) when `keep` names a folder.
void keep_run_folder(const std::filesystem::path& keep, const std::filesystem::path& folder, const std::string& name);

struct Outcome {
  int exit_code = -1;  // -2: stopped after running too long
  std::string output;  // standard output and error together
};

// Runs `run_tool` (quaywall-run) on `project` with the program folder
// `program` and the answers file `answers` when one is given; the output
// goes to `log` as well.
Outcome run_project(const std::filesystem::path& run_tool, const std::filesystem::path& project,
                    const std::filesystem::path& program, const std::filesystem::path& answers,
                    const std::filesystem::path& log);

}  // namespace sweep
