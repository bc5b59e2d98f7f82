#pragma once
// Every check on one finished run of a design: how it ended (a stop the sweep
// can recompute confirmed by its own values), the values its result files
// hold, its earth-pressure rows, the front wall's headline values (embedment,
// moments, Rowe's check, stresses), the anchorage's (tie, wales, distance,
// anchor pile), its verdicts and its figures.
// Each check gives its findings as texts (code page 932), empty when the run
// is sound.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// The findings of every check on a finished run, by check, and how many
// printed rows each recomputing check took.
struct RunFindings {
  std::vector<std::string> run_end, values, pressures, headline, members, verdicts, figures;
  std::map<std::string, int> rows_checked;
  bool any() const {
    return !run_end.empty() || !values.empty() || !pressures.empty() || !headline.empty() || !members.empty() ||
           !verdicts.empty() || !figures.empty();
  }
};

// Every check on the program folder of a finished run; `output` is what the
// driver printed and `exit_code` how it ended.
RunFindings check_finished_run(const std::filesystem::path& program_folder, int exit_code, const std::string& output);

}  // namespace sweep
