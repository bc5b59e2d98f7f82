#pragma once
// The loads the embedment engine computes with, as the loads file
// (GAIRYOK.DAT) hands them over, held to the load summary chapters
// (RQDX1002, RQDX2002): each row of both sides' load diagrams lies within a
// strip of the summary and takes its active totals or its passive
// intensities at the row's levels, the rows joining from a strip's top down
// to the end of the loads; each net load row (the deflection curve's, and
// the free-earth-support method's strips above the virtual sea bottom, whose
// passive side is at most the active one) the active total less the passive
// intensity, the deflection curve's open top loadless; the other loads those
// of the front wall's input.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/gairyok_dat.h"

namespace sweep {

// A case's block of the loads file as the embedment engine reads it: the
// load diagrams and other loads, and the net load rows of the run's method
// (the free-earth-support method's strips above the virtual sea bottom, or
// the deflection curve's rows from its open top).
struct HandedCase {
  formats::GairyokCaseLoads loads;
  std::vector<formats::GairyokStripRow> net;
};

// The cases of the loads file; nothing where the folder holds none or the
// engine's reader refuses it.
std::optional<std::vector<HandedCase>> handed_cases(const std::filesystem::path& program_folder, bool free_earth,
                                                    int cases);

// Each finding names the file, the table, the strip and the value (code page
// 932).
std::vector<std::string> check_handover_loads(const std::filesystem::path& program_folder,
                                              std::map<std::string, int>& rows_checked);

}  // namespace sweep
