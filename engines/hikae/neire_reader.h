#pragma once
// The embedment engine's reaction file NEIRE.DAT as the anchorage engine reads
// it: the decided wall width, the reaction strips of each case (only the tie
// reaction is used) and, per case, the virtual sea bottom (free earth support)
// or the maximum-moment table (deflection curve), from which the depth where
// the front wall's failure plane rises is taken.
//
// The records are the embedment engine's own. read_neire_reactions also reads
// the reaction sections of NEIRE.SIK for the embedment report.

#include <array>
#include <filesystem>
#include <string_view>

#include "engines/hikae/hikae_input.h"
#include "engines/neire/neire_records.h"
#include "formats/readers.h"
#include "formats/value_lines.h"
#include "platform/file.h"

namespace hikae {

inline constexpr std::string_view kNeireDatFileName = "NEIRE.DAT";

// One load-strip section: a header line (count, T, bottom reaction, load-top
// height), the totals with the number m of extra rows, then count + m strips of
// three lines each, the extra row with two. The strips' levels are kept as
// written (elevations): only T is used. A count + m beyond the table is
// refused, naming the file and the line.
void read_neire_reactions(engine::ValueReader& in, formats::LoadStripTable& table);

// One moment-table section: count, maximum row, zero-moment row, then
// count + 2 rows of position (a level, held as a depth), shear and moment.
// Counts and row indices beyond the table are refused.
void read_neire_moments(engine::ValueReader& in, neire::MomentDiagram& table);

// One virtual-sea-bottom section; levels are held as depths.
void read_neire_virtual_bottom(engine::ValueReader& in, formats::VirtualBottomRecord& record);

// Opens the reaction file at `path` for reading; a missing file is fatal.
platform::File open_reaction_file(const std::filesystem::path& path);

// Refuses a reaction file written for other cases or another embedment method
// than the input names: its reaction sections, counted by their headings, must
// be one per computed case (ordinary, seismic) and of the input's method.
void check_reaction_sections(const std::filesystem::path& path, const hikae_input& input);

// What the anchorage engine keeps of NEIRE.DAT.
struct neire_results {
  double wall_width = 0;  // mm
  std::array<formats::LoadStripTable, 2> reactions{};
  std::array<formats::VirtualBottomRecord, 2> virtual_bottoms{};
  std::array<neire::MomentDiagram, 2> moments{};
  std::array<double, kCaseCount> rising_depth{};

  double tie_reaction(int load_case) const {
    return reactions[load_case == kSeismicCase ? kSeismicCase : kOrdinaryCase].header[formats::kTieReaction];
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
double rising_depth_free_earth(const hikae_input& input, int load_case, const formats::VirtualBottomRecord& record);
double rising_depth_deflection(const hikae_input& input, int load_case, const neire::MomentDiagram& table);

}  // namespace hikae
