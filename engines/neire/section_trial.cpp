/*
 * Tries the candidate wall sections in table order and stops at the first whose bending check
 * passes. Each candidate is corroded, copied into the shared check record, given Rowe's reduction
 * when that is switched on, checked, and written to the trial file. These steps hand their results
 * on through the record, so their order matters. Each checked candidate overwrites the one before,
 * which leaves the record with the passing section or, if none passes, the last one.
 */
#include "engines/neire/section_trial.h"

#include <cmath>

#include "engines/common/corrosion.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/neire/rowe.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/neire_sik.h"
#include "formats/trial_files.h"

namespace neire {

namespace {

constexpr int kProtectedMudZone = 2;

engine::corrosion_inputs corrosion_inputs_of(const TrialContext& ctx, int user_added) {
  const formats::CalNir& s = ctx.settings;
  engine::corrosion_inputs in;
  // This switch carries the PC flag; the setting named corrosion_switch goes to
  // apply_corrosion_to_section instead.
  in.corrosion_switch = ctx.pc ? 1 : 0;
  in.mode = formats::corrosion_mode_code(s.calculation_mode, s.design_standard);
  in.skip = ctx.stage_flag;
  in.mud_only = 1;
  // The settings hold two rates for four slots: the first fills slots 0 and 1, the second slots 2
  // and 3.
  in.rates[0] = in.rates[1] = s.corrosion_rate[0];
  in.rates[2] = in.rates[3] = s.corrosion_rate[1];
  in.life = s.service_life;
  in.given[0] = s.given_allowance[0];
  in.given[1] = s.given_allowance[1];
  in.reduction_rates[0] = in.reduction_rates[1] = s.reduction_rate;
  in.protected_zone = s.protection_switch == 0 ? 0 : kProtectedMudZone;
  in.efficiency = s.protection_rate;
  in.protection_years = s.protection_years;
  in.user_added = user_added;
  return in;
}

engine::AllowableStressSettings allowable_settings_of(const TrialContext& ctx) {
  const formats::CalNir& s = ctx.settings;
  engine::AllowableStressSettings a;
  a.member_kind = s.designation_method;
  a.allowable_switch = s.allowable_switch;
  for (int k = 0; k < 3; ++k) a.given[k] = s.allowable[k];
  a.construction_only = ctx.stage_flag == 1;
  return a;
}

// The I after corrosion (cm4/m) Rowe's flexibility takes: as the design
// rounds it, or, where that rounds to none (a user-added section of less than
// half a cm4), unrounded, so that a section far too weak for its design fails
// by the moment and stress it has.
double rowe_corroded_inertia(const engine::section_entry& e) {
  return e.i_corroded[1] > 0 ? e.i_corroded[1] : e.i_corroded_unrounded[1];
}

bool pc_kind_code(int kind) { return kind == formats::kPcKind || kind == formats::kPortPcKind; }

// The trial writes reduced_moment but not max_moment, so the caller must put max_moment in the
// record beforehand when Rowe's method is off.
double checked_moment(const formats::SectionCheckRecord& r, int c, bool rowe) {
  return rowe ? r.reduced_moment[c] : r.max_moment[c];
}

}  // namespace

// Steel and PC designations are tested as ranges, so a new code placed between their end constants
// takes on that kind. pc_kind matters within the PC range alone.
int section_kind_code(int designation_method, int pc_kind) {
  if (designation_method >= formats::kSteelCatalog && designation_method <= formats::kPickedSteel)
    return formats::kSteelKind;
  if (designation_method == formats::kPipeSheetPiles) return formats::kPipeKind;
  if (designation_method >= formats::kPcCatalog1 && designation_method <= formats::kPickedPc) {
    return pc_kind == formats::kPcPortPile ? formats::kPortPcKind : formats::kPcKind;
  }
  return formats::kOtherKind;
}

void fill_section_check(const engine::SectionCandidates& candidates, int index, const formats::CalNir& s,
                        formats::SectionCheckRecord& r) {
  const engine::section_entry& e = candidates.rows[index];
  r.kind = section_kind_code(s.designation_method, e.pc_kind);
  r.user_added = e.user_added;
  r.section_number = e.number;
  r.name = e.name;
  r.pitch = e.pitch;
  r.pile_i = e.pile_i;
  r.pile_z = e.pile_z;
  r.pipe_diameter = candidates.extras[index].pipe.diameter;
  r.pipe_thickness = candidates.extras[index].pipe.thickness;
  r.i = e.i;
  r.z = e.z;
  r.a = e.a;
  r.ei = e.ei;
  // Slot 1 of the corroded pairs goes into the record, the same slot Rowe's inertia is read from.
  // apply_corrosion_to_section has to run for this candidate first.
  r.i_corroded = e.i_corroded[1];
  r.z_corroded = e.z_corroded[1];
  r.a_corroded = e.a_corroded[1];
  r.ei_corroded = e.ei_corroded[1];
  r.z_corroded_unrounded = e.z_corroded_unrounded[1];
  r.z_ratio[0] = e.z_ratio_corroded[0];
  r.z_ratio[1] = e.z_ratio_corroded[1];
  for (int k = 0; k < 5; ++k) r.corrosion_coefficients[k] = candidates.extras[index].corrosion_coefficients[k];
  r.width = e.width;
  r.corrosion_rate[0] = s.corrosion_rate[0];
  r.corrosion_rate[1] = s.corrosion_rate[1];
  r.service_life = s.service_life;
}

int check_section_stress(engine::Rounding rounding, formats::SectionCheckRecord& r, int case_count, bool rowe,
                         bool pc) {
  // A case that is not run keeps the value 0, which passes as long as its allowable value is not
  // negative.
  double value[kWallCaseCount] = {};
  for (int c = 0; c < case_count; ++c) {
    const double moment = std::fabs(checked_moment(r, c, rowe));
    if (pc) {
      value[c] = moment;
    } else if (const double z = formats::stress_section_modulus(r); z > 0) {
      // A moment of 300 and a modulus of 2000 give 300 * 1000000 / 2000 / 1000 = 150.0. Rounding
      // comes before the comparison, so 150.04 meets an allowable value of 150.
      value[c] = rounding.round_to_decimals(moment * 1000000.0 / z / 1000.0, 1);
      r.stress[c] = value[c];
    } else {
      // No stress can be formed from a modulus of 0 or less, so the section fails.
      return 1;
    }
  }
  return value[0] > r.allowable[0] || value[1] > r.allowable[1] ? 1 : 0;
}

void write_trial_lines(std::FILE* trl, const formats::SectionCheckRecord& r, int case_count, bool rowe) {
  formats::write_zdnmn(trl, r.kind, r.z_corroded, r.name);
  // The form of the line follows the kind in the record, while the check follows its pc argument;
  // the two must agree, or the line shows a different quantity from the one checked.
  const bool by_moment = pc_kind_code(r.kind);
  for (int c = 0; c < case_count; ++c) {
    formats::write_zsgm(trl, c, checked_moment(r, c, rowe), by_moment ? 0.0 : r.stress[c], r.allowable[c], by_moment);
  }
}

TrialVerdict run_section_trial(const TrialContext& ctx, engine::SectionCandidates& candidates,
                               formats::SectionCheckRecord& r, formats::RoweRecord& rowe, std::FILE* trl) {
  const engine::Rounding rounding = engine::Rounding::from_switch(ctx.settings.rounding_switch);
  const formats::CalNir& s = ctx.settings;
  const bool with_rowe = s.rowe_switch == 1;
  const engine::SectionCorrosionSettings corrosion{s.designation_method, s.corrosion_switch, s.significant_digits,
                                                   {s.reduction_rate, s.reduction_rate}};
  const engine::AllowableStressSettings allowables = allowable_settings_of(ctx);
  // Leaves before the records are touched or a trial line is written.
  if (candidates.count == 0) return TrialVerdict::NoCandidate;
  bool last_corroded = false;
  for (int i = 0; i < candidates.count; ++i) {
    // Built anew for each candidate because user_added differs from row to row.
    engine::corrosion_inputs in = corrosion_inputs_of(ctx, candidates.rows[i].user_added);
    engine::corrosion_allowances(rounding, in);
    for (int k = 0; k < 4; ++k) r.allowances[k] = in.allowances[k];
    r.corrosion_result = in.result;
    r.swapped[0] = in.swapped[0];
    r.swapped[1] = in.swapped[1];
    // PC sections get their allowable values here, candidate by candidate; for other sections the
    // caller must have set r.allowable before the trial.
    if (ctx.pc) {
      double second[3];
      engine::section_allowable_stresses(1, candidates.rows[i], allowables, r.allowable, second, 1.0);
    }
    // The four allowances split into two pairs, slots 0 and 1 and slots 2 and 3, as the corrosion
    // step takes them.
    const double t1[2] = {r.allowances[0], r.allowances[1]};
    const double t2[2] = {r.allowances[2], r.allowances[3]};
    last_corroded = engine::apply_corrosion_to_section(rounding, candidates, i, corrosion, ctx.e, t1, t2, r.ratio) != 0;
    // A section that cannot be corroded is passed over: it gets no check and no trial lines, and
    // its section values do not reach the record.
    if (last_corroded) continue;
    fill_section_check(candidates, i, s, r);
    if (with_rowe) {
      // Repeated for each candidate because the flexibility depends on its inertia: a stiffer
      // section has a lower omega and so a larger moment factor. The Rowe record therefore ends up
      // describing the same section as the check record.
      for (int c = 0; c < s.case_count; ++c) {
        const RoweInputs rowe_in{s.rowe_section_switch,
                                 s.rowe_k,
                                 ctx.e,
                                 r.i,
                                 rowe_corroded_inertia(candidates.rows[i]),
                                 ctx.sea_bottom_depth[c],
                                 ctx.max_moment[c],
                                 ctx.tie_reaction[c]};
        r.reduced_moment[c] = rowe_reduction(rounding, c, rowe, rowe_in);
      }
    }
    const bool passed = check_section_stress(rounding, r, s.case_count, with_rowe, ctx.pc) == 0;
    // Written before the verdict is acted on, so that failing candidates leave their lines too,
    // and after the check, which sets the stress they show.
    write_trial_lines(trl, r, s.case_count, with_rowe);
    if (passed) {
      const engine::section_entry& e = candidates.rows[i];
      // The range warning comes for the decided section alone, not for candidates that failed on
      // the way.
      engine::warn_corrosion_range(s.designation_method, e.largest_tabulated_allowance, e.smallest_tabulated_z,
                                   r.corrosion_result, r.user_added, r.allowances[0], r.z_corroded, r.name);
      return TrialVerdict::Passed;
    }
  }
  // The flag tells of the last candidate alone. Past this line that candidate was corroded and
  // checked, so the record describes it in full when NonePassed is returned.
  if (last_corroded) platform::fatal_error("(ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.");
  return TrialVerdict::NonePassed;
}

}  // namespace neire
