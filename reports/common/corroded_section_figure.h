#pragma once
// The corroded sheet-pile figure (FYAITA.PZK for the front wall, FHKE.PZK for
// an anchor sheet pile): the section modulus Z of a catalog steel sheet pile
// against the corrosion allowance t1, one straight line for each coefficient
// alpha (0, 0.25, 0.5, 0.75, 1.0), a scale in percent of the uncorroded Z and
// the design point. The chart frame, its scales and the ends of the lines come
// from the row of the section in YAITA.FDM (program folder).

#include <array>

#include "reports/common/figure_file.h"

namespace report {

inline constexpr int kCorrosionCoefficients = 5;

enum class CorrodedFigure { FrontWall, AnchorPile };

struct corroded_section {
  int pile_kind = 0;          // formats::SectionKind: a figure for kSteelKind only
  int corrosion_index = -1;   // negative: corrosion not considered, no figure
  int user_added = 0;         // 1: a user-added section, unknown to YAITA.FDM
  int section_number = 0;     // key of the YAITA.FDM row
  double z_before = 0;        // Z before corrosion (cm3/m)
  double z_after = 0;         // Z after corrosion, printed at the design point
  double z_design = 0;        // Z at which the design point is drawn
  std::array<double, kCorrosionCoefficients> slopes{};  // decrease of Z per mm of t1
  double allowance = 0;       // t1 used (mm)
};

// Writes the figure when the section has one (a catalog steel sheet pile
// checked with corrosion) and returns whether it did; only a figure written by
// this call may be named in a chapter. A missing YAITA.FDM, a section it does
// not hold and an unusable row end the program with the error box. The chart
// fields of `setup` keep their values afterwards.
bool write_corroded_section_figure(const corroded_section& section, CorrodedFigure kind, figure_setup& setup);

}  // namespace report
