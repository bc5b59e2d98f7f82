/*
 * Writes the trial lines of the anchorages through the formats writers and keeps no state between
 * calls. The section and pile writers put one identifying line first and follow it with a line per
 * computed case, so the order of calls is the order of the lines in the file. The checks on the
 * cases, the unit conversions and the last rounding of the negative friction values happen here,
 * and the layout of each line is left to the formats functions.
 */
#include "engines/hikae/anchor_pile_trials.h"

#include "engines/common/rounding.h"
#include "formats/trial_files.h"

namespace hikae {

namespace {

// The group pile's area arrives in m2 and is printed in cm2, so 0.01 becomes 100.
constexpr double kCm2PerM2 = 10000.0;
constexpr double kCmPerM = 100.0;

}  // namespace

void write_anchorage_trial_header(std::FILE* file, formats::AnchorageType anchorage_type, int httrl) {
  formats::write_hkesw(file, anchorage_type);
  formats::write_httrl(file, httrl);
}

void write_anchor_section_trial(std::FILE* file, const hikae_input& in, int category, double design_z,
                                const std::string& name, const double max_moment[kCaseCount],
                                const double stress[kCaseCount], const double allowable[kCaseCount],
                                const double displacement[kCaseCount]) {
  formats::write_hdnmn_anchor_pile(file, category, design_z, name);
  for (int k = 0; k < kCaseCount; ++k) {
    // A case that was not computed leaves no line at all; k is still passed on below, so the
    // remaining lines keep their own case numbers.
    if (!case_computed(in, k)) continue;
    formats::write_hsgm(file, k,
                        {max_moment[k], stress[k], allowable[k], displacement[k], in.allowable_displacement[k]},
                        category_is_pc(category));
  }
}

void write_group_pile_trial(std::FILE* file, const hikae_input& in, double corroded_area,
                            const std::string& name, const double axial_force[kCaseCount],
                            const double stress[kCaseCount], const double allowable[kCaseCount],
                            const double vertical_displacement[kCaseCount],
                            const double horizontal_displacement[kCaseCount]) {
  formats::write_hdnmn_group_pile(file, corroded_area * kCm2PerM2, name);
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    formats::write_hsgm(file, k,
                        {axial_force[k], stress[k], allowable[k], vertical_displacement[k] * kCmPerM,
                         horizontal_displacement[k] * kCmPerM},
                        false);
  }
}

void write_bearing_trial_lines(engine::Rounding rounding, std::FILE* file, const bearing_settings& s,
                               const bearing_results& r) {
  const bool push = r.checked[kPushInPile] == 1;
  const bool pull = r.checked[kPullOutPile] == 1;
  formats::write_hsjsw(file, push ? 1 : 0, pull ? 1 : 0, r.negative_switch);
  for (int k = 0; k < kCaseCount; ++k) {
    // The test for an empty list must stay ahead of front(), which is undefined on an empty
    // vector.
    if (r.bearing_flag[k] != 1 || r.cases[k].empty()) continue;
    const std::vector<bearing_entry>& entries = r.cases[k];
    const bearing_entry& first = entries.front();
    formats::BearingCaseLine line;
    // With both checks made, the first entry is written as the push-in pile and the second as the
    // pull-out pile, so the order of the entries matters. The size test guards entries[1].
    if (push && pull && entries.size() > 1) {
      line = {true,
              true,
              entry_design_load(rounding, s, first),
              entry_allowable_capacity(s, first),
              entry_design_load(rounding, s, entries[1]),
              entry_allowable_capacity(s, entries[1])};
    } else if (push) {
      line = {true, false, entry_design_load(rounding, s, first), entry_allowable_capacity(s, first), 0, 0};
    } else if (pull) {
      line = {false, true, 0, 0, entry_design_load(rounding, s, first), entry_allowable_capacity(s, first)};
    }
    // Cases count from 0 in the arrays and from 1 in the line.
    formats::write_hsij(file, k + 1, line);
  }
  if (r.negative_switch != 1) return;
  const entry_position at = decisive_negative_friction_entry(r);
  if (r.cases[at.bearing_case].empty()) return;
  const negative_friction_values& nf = r.cases[at.bearing_case][static_cast<std::size_t>(at.index)].negative;
  // The same ra is written ahead of both bearing_left and body_left, each rounded to one decimal.
  formats::write_hnega(file, rounding.round_to_decimals(nf.ra, 1), rounding.round_to_decimals(nf.bearing_left, 1),
                       rounding.round_to_decimals(nf.ra, 1), rounding.round_to_decimals(nf.body_left, 1));
}

}  // namespace hikae
