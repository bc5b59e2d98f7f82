#pragma once
// A stop counts only where the sweep's own recomputation confirms it. The
// free-earth-support method's "no equilibrium depth": the sweep seeks the
// balance itself, from the load summary chapters (each strip's levels and
// its active and passive intensities), the other loads of the front-wall
// input and the required safety factor: the active moments about the tie
// times the factor against the passive moments, row by row down to the end
// of the loads. Where every case finds a clear balance, the stop is a
// finding.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/run_checks/load_summary.h"

namespace sweep {

// The least of F·Ma − Mp over the rows below the top of the passive loads,
// as a share of F·Ma there (below 0: a balance within the loads); nothing
// where the loads have no passive row.
std::optional<double> balance_margin(const std::vector<SummaryStrip>& strips, const std::vector<PointLoad>& loads,
                                     double tie_level, double factor);

// The count of stops the sweep judged by its own recomputation.
inline constexpr char kConfirmedStops[] = "つりあい深さなしの中止の確認";

// The findings on a stopped run (`output`, what the driver printed): a stop
// for no equilibrium depth where the sweep finds one in every case.
// `checked` counts the stops judged.
std::vector<std::string> check_confirmed_stop(const std::filesystem::path& program_folder, const std::string& output,
                                              int* checked = nullptr);

}  // namespace sweep
