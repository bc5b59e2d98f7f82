#pragma once
// The files of a finished run's program folder the checks read.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/cal_dat.h"
#include "formats/cal_hke.h"
#include "formats/report_chapters.h"

namespace sweep {

// The result summary chapter and the anchorage's first chapter.
inline const std::string kSummaryChapter = formats::kResultSummaryChapter;
inline const std::string kAnchorageChapter = formats::kAnchorageChapter;

// "行目" in code page 932: a line of a file, as the findings name it.
extern const std::string kLineOfFile;

// The text in upper case (ASCII letters).
std::string upper(std::string text);

// The lines of the file; none when it cannot be read.
std::vector<std::string> lines_of(const std::filesystem::path& file);

// The front wall's input of the run (CAL_DAT.DAT), whole or its settings;
// nothing where the folder holds none.
std::optional<formats::CalDat> front_wall_file(const std::filesystem::path& program_folder);
std::optional<formats::CalDatSettings> front_wall_input(const std::filesystem::path& program_folder);

// The anchorage's input of the run (CAL_HKE.DAT); nothing where the folder
// holds none or it cannot be read.
std::optional<formats::CalHke> anchorage_input(const std::filesystem::path& program_folder);

// The seismic collapse angle of clay the run's front-wall input gives
// (degrees), 0 when the folder holds no such input.
double given_seismic_clay_angle(const std::filesystem::path& program_folder);

}  // namespace sweep
