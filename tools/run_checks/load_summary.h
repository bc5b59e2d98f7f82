#pragma once
// The load summary chapters (RQDX1002, RQDX2002): each strip's levels, its
// active totals (earth, water and dynamic water pressure together) and its
// passive intensities, and the moments about the tie of the loads down to a
// level, summed the way the embedment engine sums them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sweep {

// One strip of a case's load summary: levels (m) and intensities (kN/m2).
struct SummaryStrip {
  double top = 0.0, bottom = 0.0;
  double active_top = 0.0, active_bottom = 0.0;
  std::optional<double> passive_top, passive_bottom;
};

// A horizontal force of the case (kN/m) acting at a level (m).
struct PointLoad {
  double level = 0.0, force = 0.0;
};

// The strips of a load summary chapter's lines (code page 932).
std::vector<SummaryStrip> load_summary_strips(const std::vector<std::string>& lines);

// The strips of the load summary chapter of case `c` (0 ordinary, 1 seismic)
// in the run's folder; nothing where the folder holds no such chapter.
std::optional<std::vector<SummaryStrip>> case_load_summary(const std::filesystem::path& program_folder, int c);

// The moment about the tie of a strip's two load triangles, the strip from
// depth `top` to `bottom` below the tie with intensities `p_top`, `p_bottom`.
double strip_moment(double top, double bottom, double p_top, double p_bottom);

// The moments about the tie of each side's loads from the first strip down to
// `level`, and how far the printed digits of the strips leave them.
struct MomentsAtLevel {
  double active = 0.0, passive = 0.0;
  double tolerance = 0.0;
};

// The strips are those the wall carries, from its first loaded strip down.
// Below the end of the loads the last strip goes on along its own slope. An
// other load above the first strip acts at its level; one among the strips
// acts at the bottom of the strip holding it, and not at all where that
// strip reaches below `level`. Nothing where `level` lies above the strips.
std::optional<MomentsAtLevel> moments_about_tie(std::vector<SummaryStrip> strips, const std::vector<PointLoad>& loads,
                                                double tie_level, double level);

}  // namespace sweep
