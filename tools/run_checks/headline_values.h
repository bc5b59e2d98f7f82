#pragma once
// The values a design is signed for, recomputed from the chapters that print
// them: each case's embedment (the free-earth-support balance or the
// deflection curve's required depth) and bending moments, Rowe's check and
// reductions, the embedment decided, the safety factor at the decided tip and
// the front wall's stress check. The formulas are the sweep's own, written
// out again from the printed numbers.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the value, what is printed and what its
// printed inputs give (code page 932). `counts`, when given, counts per check
// the values recomputed.
std::vector<std::string> check_headline_values(const std::filesystem::path& program_folder,
                                               std::map<std::string, int>* counts = nullptr);

}  // namespace sweep
