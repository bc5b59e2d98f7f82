#pragma once
// The figures of a finished run.

#include <filesystem>
#include <string>
#include <vector>

namespace sweep {

// No drawn line of a figure of the program folder (*.PZK) runs through one
// of its texts, its glyphs taken as the viewer draws them (the feet on the
// base line, the tails of the letters that descend below it); each crossing
// names the figure file, the line and the text.
std::vector<std::string> check_figure_lines(const std::filesystem::path& program_folder);

}  // namespace sweep
