#pragma once
// The checks on one finished run of a design: how it ended, the values its
// result files hold, its earth-pressure rows, its verdicts and its figures. Each returns
// its findings as texts (code page 932), empty when the run is sound.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// A line of a run's output in UTF-8: the driver writes UTF-8, the batch
// programs their boxes in code page 932.
std::string line_as_utf8(const std::string& line);

// Whether the file is one the programs of a run write (results, trial
// results, chapters, figures, exchanges, the engines' input files), not one
// the program folder ships with.
bool written_by_run(const std::filesystem::path& file);

// A box the run showed, as its output logs it ("[caption] text -> answer",
// the text over as many lines as it has), UTF-8.
struct LoggedBox {
  std::string text;    // "[caption] " and the text, its lines joined by " / "
  std::string answer;  // what the box took: "OK", "No", "Cancel", an entry
};

// The boxes of the run's output (standard output and error together), in the
// order shown.
std::vector<LoggedBox> logged_boxes(const std::string& output);

// Why a run stopped, as the sweeps print it: each box of the run whole with
// the answer it took ("    箱: ... -> OK"), then the run's last line
// ("    停止: ..."), in UTF-8, each line ending in a line break.
std::string stop_lines(const std::string& output);

// A stop a design may meet: the message its box shows (code page 932) and
// why a design can reach it.
struct KnownStop {
  const char* message;
  const char* reason;
};
const std::vector<KnownStop>& known_stops();

// A run that did not complete must have stopped for a reason a design can
// have: a question answered No, the collapse-angle prompt left without
// angles, or a box of `known_stops()` just before the run's own box of the
// stop. Any other stop names the message that stopped it. A program that
// refuses a file another program wrote (a message naming a line of a file),
// a crash, a run that did not end, and a refusal for a given collapse angle
// of 0 when the design's given seismic angle of clay (`given_seismic_angle`,
// degrees) is not 0 are faults too. `output` is what the run printed,
// standard output and error together.
//
// `reasons` says whether the reason of a stop is judged: the edge sweep types
// the far ends of the fields' domains, where Run's own checks and the
// engines' refusals of a value are stops of their own, and judges only the
// faults.
enum class StopReasons { Judged, NotJudged };
std::vector<std::string> check_run_end(int exit_code, const std::string& output, double given_seismic_angle,
                                       StopReasons reasons = StopReasons::Judged);

// The seismic collapse angle of clay the run's front-wall input gives
// (degrees), 0 when the folder holds no such input.
double given_seismic_clay_angle(const std::filesystem::path& program_folder);

// The file beside the programs that keeps what the driver printed.
inline constexpr char kRunLogFile[] = "quaywall-run.log";

// How the driver's log of a finished run (standard output and error) says
// it ended: 0 completed, 1 stopped, -1 neither.
int exit_code_of_log(const std::string& output);

// Every value a result file of the program folder holds is finite and no
// printed field carries the mark of a value that was not computed.
std::vector<std::string> check_result_values(const std::filesystem::path& program_folder);

// Every earth-pressure row of every chapter of the program folder follows
// from its printed inputs.
// `rows_checked`, when given, counts the rows each check recomputed.
std::vector<std::string> check_chapter_pressures(const std::filesystem::path& program_folder,
                                                 std::map<std::string, int>* rows_checked = nullptr);

// The verdicts agree: each check the chapters judge OK or OUT is judged the
// same in the summary chapter and by the result windows the run printed
// (`output`, UTF-8).
std::vector<std::string> check_verdicts(const std::filesystem::path& program_folder, const std::string& output);

// No drawn line of a figure of the program folder (*.PZK) runs through one
// of its texts; each crossing names the figure file, the line and the text.
std::vector<std::string> check_figure_lines(const std::filesystem::path& program_folder);

// The findings of every check on a finished run, by check, and how many
// printed rows each recomputing check took.
struct RunFindings {
  std::vector<std::string> run_end, values, pressures, verdicts, figures;
  std::vector<std::string> headline;  // the embedment, moments, Rowe and stresses recomputed
  std::map<std::string, int> rows_checked;
  bool any() const {
    return !run_end.empty() || !values.empty() || !pressures.empty() || !verdicts.empty() || !figures.empty() ||
           !headline.empty();
  }
};

// Every check on the program folder of a finished run; `output` is what the
// driver printed and `exit_code` how it ended.
RunFindings check_finished_run(const std::filesystem::path& program_folder, int exit_code, const std::string& output);

}  // namespace sweep
