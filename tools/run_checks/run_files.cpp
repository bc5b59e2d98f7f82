/*
 * Finds and reads the files of a run's program folder for the checks, turning a missing or
 * unreadable input into an empty result instead of an error. The front-wall readers build on one
 * another, from the whole file to its settings to a single angle.
 */
#include "tools/run_checks/run_files.h"

#include <cctype>

#include "platform/program_exit.h"
#include "platform/text.h"

namespace sweep {

namespace fs = std::filesystem;

const std::string kLineOfFile = "行目";

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// An unreadable file and an empty one look the same to the caller.
std::vector<std::string> lines_of(const fs::path& file) {
  auto lines = platform::read_lines(file);
  return lines ? *lines : std::vector<std::string>{};
}

std::optional<formats::CalDat> front_wall_file(const fs::path& program_folder) {
  const fs::path input = platform::find_file_ci(program_folder, formats::kCalDatFileName);
  formats::CalDat values;
  if (input.empty() || formats::read_cal_dat(input, values) != 0) return std::nullopt;
  return values;
}

std::optional<formats::CalDatSettings> front_wall_input(const fs::path& program_folder) {
  const auto file = front_wall_file(program_folder);
  return file ? std::optional(file->settings) : std::nullopt;
}

std::optional<formats::CalHke> anchorage_input(const fs::path& program_folder) {
  const fs::path file = platform::find_file_ci(program_folder, formats::kCalHkeFileName);
  // The error_code overload reports a failed lookup as false instead of throwing.
  std::error_code error;
  if (file.empty() || !fs::exists(file, error)) return std::nullopt;
  formats::CalHke input;
  try {
    formats::read_cal_hke(file, input);
  } catch (const platform::ProgramExit&) {
    return std::nullopt;
  }
  return input;
}

double given_seismic_clay_angle(const fs::path& program_folder) {
  const auto input = front_wall_input(program_folder);
  // Index 1 is the seismic case. The fallback 0.0 also switches off check_run_end's test for a
  // given angle taken as 0.
  return input ? input->active_clay_collapse_angle[1] : 0.0;
}

}  // namespace sweep
