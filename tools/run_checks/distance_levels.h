#pragma once
// The levels of the anchorage-distance chapters (RQDX3040..RQDX3070) and the
// layer tables they and the anchorage chapter (RQDX3030) print: the
// conditions' tie level, anchor tie level or angle and anchor plate levels
// as the anchorage input (CAL_HKE.DAT) gives them, the anchor pile's first
// zero point as its own chapter prints it, the failure planes' first layer
// starting where the conditions start them and the last ending at the tie;
// each layer table's rows joining (a row's top the bottom of the one above),
// each thickness top − bottom, and the seismic tables' overburden running on
// by γ·h with one surcharge and the water pressure running on from row to
// row.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the value and what it should be (code page 932).
std::vector<std::string> check_distance_levels(const std::filesystem::path& program_folder,
                                               std::map<std::string, int>& rows_checked);

}  // namespace sweep
