#pragma once
// The verdicts of a finished run: those of the chapters, of the summary
// chapter and of the result windows the driver printed.

#include <filesystem>
#include <string>
#include <vector>

namespace sweep {

// The verdicts agree: each check the chapters judge OK or OUT is judged the
// same in the summary chapter and by the result windows the run printed
// (`output`, UTF-8).
std::vector<std::string> check_verdicts(const std::filesystem::path& program_folder, const std::string& output);

}  // namespace sweep
