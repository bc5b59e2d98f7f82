#pragma once
// The values a finished run's result files hold.

#include <filesystem>
#include <string>
#include <vector>

namespace sweep {

// Every value a result file of the program folder holds is finite and no
// printed field carries the mark of a value that was not computed.
std::vector<std::string> check_result_values(const std::filesystem::path& program_folder);

}  // namespace sweep
