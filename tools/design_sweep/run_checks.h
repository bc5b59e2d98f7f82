#pragma once
// The checks on one finished run of a design: how it ended, the values its
// result files hold, its earth-pressure rows, its verdicts and its figures. Each returns
// its findings as texts (code page 932), empty when the run is sound.

#include <filesystem>
#include <string>
#include <vector>

namespace sweep {

// Whether the file is one the programs of a run write (results, trial
// results, chapters, figures, exchanges, the engines' input files), not one
// the program folder ships with.
bool written_by_run(const std::filesystem::path& file);

// A run that did not complete must have stopped with a message a design can
// have: a program that refuses a file another program wrote (a message naming
// a line of a file), a crash, a run that did not end, and a refusal for a
// given collapse angle of 0 when the design's given seismic angle of clay
// (`given_seismic_angle`, degrees) is not 0 are faults. `output` is what the
// run printed, standard output and error together.
std::vector<std::string> check_run_end(int exit_code, const std::string& output, double given_seismic_angle);

// Every value a result file of the program folder holds is finite and no
// printed field carries the mark of a value that was not computed.
std::vector<std::string> check_result_values(const std::filesystem::path& program_folder);

// Every earth-pressure row of every chapter of the program folder follows
// from its printed inputs.
std::vector<std::string> check_chapter_pressures(const std::filesystem::path& program_folder);

// The verdicts agree: each check the chapters judge OK or OUT is judged the
// same in the summary chapter and by the result windows the run printed
// (`output`, UTF-8).
std::vector<std::string> check_verdicts(const std::filesystem::path& program_folder, const std::string& output);

// No drawn line of a figure of the program folder (*.PZK) runs through one
// of its texts; each crossing names the figure file, the line and the text.
std::vector<std::string> check_figure_lines(const std::filesystem::path& program_folder);

}  // namespace sweep
