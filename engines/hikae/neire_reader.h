#pragma once
// What the anchorage engine takes from the embedment engine's reaction file
// NEIRE.DAT (formats/neire_dat.h): the decided wall width, the tie reaction of
// each case and the depth where the front wall's failure plane rises, from
// the virtual sea bottom (free earth support) or the zero-moment point of the
// maximum-moment table (deflection curve).

#include <array>

#include "engines/hikae/hikae_input.h"
#include "formats/neire_dat.h"

namespace hikae {

// What the anchorage engine keeps of NEIRE.DAT.
struct neire_results {
  formats::NeireDat file;
  std::array<double, kCaseCount> rising_depth{};

  double wall_width() const { return file.wall_width; }
  double tie_reaction(int load_case) const {
    return file.reactions[load_case == kSeismicCase ? kSeismicCase : kOrdinaryCase].header[formats::kTieReaction];
  }
};

// Refuses a reaction file written for other cases or another embedment method
// than the input names.
void check_reaction_sections(const std::filesystem::path& path, const hikae_input& input);

// The first value of the file: the decided wall width (mm). With the tie
// spacing given as a number of sheet piles, the spacing becomes that number
// times the width in metres, rounded to 3 decimals; a spacing that comes out 0
// or less is refused.
void read_wall_width(formats::ValueReader& in, hikae_input& input, neire_results& results);

// The rest of the file: the reactions of each computed case and, unless only
// the tie members and wales are designed, the rising depth of each case.
void read_reactions_and_rising_depths(formats::ValueReader& in, const hikae_input& input, neire_results& results);

// The rising depth of a case from its embedment result.
double rising_depth_free_earth(const hikae_input& input, int load_case, const formats::VirtualBottomRecord& record);
double rising_depth_deflection(const hikae_input& input, int load_case, const formats::MomentTable& table);

}  // namespace hikae
