#pragma once
// The summary chapter against the chapters it sums up: every number of a
// member's rows and of its caption (the section's name, the tie's diameter)
// is printed in that member's chapters, and each verdict follows from the
// row's value and limit by what the check asks (a force or a stress at most
// its limit, a safety factor at least its required one), not from the
// relation the row prints.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the summary chapter, the member and the number (code
// page 932). `rows_checked` counts the numbers compared and the verdicts.
std::vector<std::string> check_summary_rows(const std::filesystem::path& program_folder,
                                            std::map<std::string, int>& rows_checked);

// The numbers a printed text holds (code page 932): each run of digits with
// at most one decimal point and a leading minus, standing apart from letters
// and digits ("2[380×100×10.5×16.0" holds 2, 380, 100, 10.5 and 16.0; "TW52"
// and "10$U3" hold none).
std::vector<std::string> numbers_in(const std::string& text);

}  // namespace sweep
