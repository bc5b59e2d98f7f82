#pragma once
// The embedment engine's reaction file NEIRE.DAT as the anchorage engine reads
// it: the decided wall width, the reaction strips of each case (only the tie
// reaction is used) and, per case, the virtual sea bottom (free earth support)
// or the maximum-moment table (deflection curve), from which the depth where
// the front wall's failure plane rises is taken.
//
// read_neire_reactions also reads the reaction sections of NEIRE.SIK for the
// embedment report.

#include <array>
#include <filesystem>
#include <string_view>

#include "engines/common/readers.h"
#include "engines/hikae/value_lines.h"
#include "engines/hikae/hikae_input.h"

namespace hikae {

inline constexpr std::string_view kNeireDatFileName = "NEIRE.DAT";

// Rows of a strip table (the extra row included) and of a moment table.
inline constexpr int kMaxLoadStrips = 50;
inline constexpr int kMaxMomentRows = 150;

// One load strip; levels as written (elevations).
struct load_strip_row {
  int kind = 0;
  double concentrated_force = 0;
  double concentrated_moment = 0;
  double top_level = 0, intensity_top = 0, force_top = 0, lever_top = 0, moment_top = 0;
  double bottom_level = 0, intensity_bottom = 0, force_bottom = 0, lever_bottom = 0, moment_bottom = 0;
};

struct load_strip_table {
  int count = 0;
  double tie_reaction = 0;      // T, kN/m
  double bottom_reaction = 0;
  double load_top_height = 0;
  std::array<double, 5> totals{};
  int extra_rows = 0;
  std::array<load_strip_row, kMaxLoadStrips> strips{};
};

// Positions are depths below the tie level.
struct moment_table {
  int count = 0;
  int max_row = 0;
  int zero_moment_row = 0;  // the zero-moment point below the maximum
  std::array<double, kMaxMomentRows> position{};
  std::array<double, kMaxMomentRows> shear{};
  std::array<double, kMaxMomentRows> moment{};
};

// Depths below the tie level; pressures as read.
struct virtual_bottom_record {
  int flag = 0;
  double depth = 0;  // the virtual sea bottom
  double upper_depth = 0, lower_depth = 0;
  double active_above = 0, active_below = 0, passive_above = 0, passive_below = 0;
};

// One load-strip section: a header line (count, T, bottom reaction, load-top
// height), the totals with the number m of extra rows, then count + m strips of
// three lines each, the extra row with two. A count + m beyond the table is
// refused, naming the file and the line.
void read_neire_reactions(engine::ValueReader& in, load_strip_table& table);

// One moment-table section: count, maximum row, zero-moment row, then
// count + 2 rows of position (a level, held as a depth), shear and moment.
// Counts and row indices beyond the table are refused.
void read_neire_moments(engine::ValueReader& in, moment_table& table);

// One virtual-sea-bottom section; levels are held as depths.
void read_neire_virtual_bottom(engine::ValueReader& in, virtual_bottom_record& record);

// Opens the reaction file at `path` for reading; a missing file is fatal.
FilePtr open_reaction_file(const std::filesystem::path& path);

// What the anchorage engine keeps of NEIRE.DAT.
struct neire_results {
  double wall_width = 0;  // mm
  std::array<load_strip_table, 2> reactions{};
  std::array<virtual_bottom_record, 2> virtual_bottoms{};
  std::array<moment_table, 2> moments{};
  std::array<double, kCaseCount> rising_depth{};

  double tie_reaction(int load_case) const {
    return reactions[load_case == kSeismicCase ? kSeismicCase : kOrdinaryCase].tie_reaction;
  }
};

// The first value of the file: the decided wall width (mm). With the tie
// spacing given as a number of sheet piles, the spacing becomes that number
// times the width in metres, rounded to 3 decimals; a spacing that comes out 0
// or less is refused.
void read_wall_width(engine::ValueReader& in, hikae_input& input, neire_results& results);

// The rest of the file: the reactions of each computed case and, unless only
// the tie members and wales are designed, the rising depth of each case.
void read_reactions_and_rising_depths(engine::ValueReader& in, const hikae_input& input,
                                      neire_results& results);

// The rising depth of a case from its embedment result.
double rising_depth_free_earth(const hikae_input& input, int load_case, const virtual_bottom_record& record);
double rising_depth_deflection(const hikae_input& input, int load_case, const moment_table& table);

}  // namespace hikae
