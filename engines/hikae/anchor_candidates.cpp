/*
 * Works out which anchor pile section a run adopts, by trying the candidates in table order until
 * one passes its checks. For each candidate, the corrosion allowances come first, then category
 * and widths, then the corroded section; the result is copied into the record of Chang's or the
 * PHRI method, which computes the load cases from it. Both methods share one loop and differ only
 * in the two callables they hand it. The method's record is reused from candidate to candidate, so
 * after the loop it holds the last one computed. The caller must set the tie forces and Young's
 * modulus beforehand.
 */
#include "engines/hikae/anchor_candidates.h"

#include <cstdio>

#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_trials.h"
#include "formats/design_modes.h"

namespace hikae {

namespace {

constexpr int kMudZone = kAnchorCorrosionZone;

// Member kinds other than pipe and H piles get 0, which goes on to the width calculation and the
// section values as it is.
double pile_diameter(int member_kind, const engine::section_extra& extra) {
  if (member_kind == formats::kPipePiles) return extra.pipe.diameter;
  if (member_kind == formats::kHPiles) return extra.h_pile.b;
  return 0.0;
}

// A PC sheet pile's allowable moments (the cracking moment and the design
// resistances) are per metre of wall, where the method's moments act on the
// anchorage width Ba, as a steel pile's stress divides by Z·Ba: the check
// takes each allowable over Ba, and the section keeps the per-metre values
// the report multiplies out. An allowable over Ba beyond what the result and
// trial files carry stops the run naming the section and the width.
void take_pc_allowables_over_the_anchorage_width(const engine::section_entry& entry, prepared_candidate& c) {
  // The widths must already be set when this runs, and only the first anchorage width is used, for
  // every case.
  const double ba = c.widths.anchorage[0];
  c.section.candidate_allowables[0] = entry.cracking_moment;
  for (int k = 0; k < kCaseCount; ++k) {
    // The per-metre value has to be saved before the next line scales it in place. With Ba = 0.5
    // m, an allowable of 180 kN･m/m is kept as 180 and checked as 90 kN･m. Slot 0 holds the
    // cracking moment, so the cases start at slot 1.
    c.section.candidate_allowables[1 + k] = c.allowable[k];
    c.allowable[k] *= ba;
    if (c.allowable[k] <= formats::kLargestResultQuantity) continue;
    char text[640];
    std::snprintf(text, sizeof text,
                  "(ERROR)-控え矢板「%s」の%sの許容曲げモーメント %1.3fkN･m/m × 有効幅 %1.3fm = %1.3fkN･m が、"
                  "計算結果に書ける値 %1.0fkN･m を超えています.控え工の有効幅または断面を見直してください.",
                  entry.name.c_str(), case_name(k), c.allowable[k] / ba, ba, c.allowable[k],
                  formats::kLargestResultQuantity);
    platform::fatal_error(text);
  }
}

// The corroded I and EI a method takes: as the design rounds I', or, where
// that rounds to none (a user-added section of a few cm4), I' unrounded and
// its EI, so that the section fails by the moment, stress and displacement
// it has, where a stiffness of none gave it an infinite β and no moment and
// it passed.
void take_corroded_stiffness(const engine::section_entry& entry, double e_modulus, anchor_section_values& s) {
  s.i_corroded = entry.i_corroded[kMudZone];
  s.ei_corroded = entry.ei_corroded[kMudZone];
  if (s.i_corroded > 0) return;
  // For example, I = 2 cm4/m reduced to 20 % leaves 0.4, which rounds to 0. Taken unrounded with E
  // = 200 kN/mm2, it gives EI = 200e6 x 0.4e-8 = 0.8 kN･m2, a finite stiffness the methods can
  // work with.
  s.i_corroded = entry.i_corroded_unrounded[kMudZone];
  s.ei_corroded = engine::flexural_rigidity(e_modulus, s.i_corroded);
}

}  // namespace

anchor_candidate_settings anchor_candidate_settings_of(const hikae_input& in) {
  anchor_candidate_settings s;
  s.member_kind = in.anchor_designation;
  s.design_standard = in.design_standard;
  s.calc_mode = in.calculation_mode;
  s.service_life = in.anchor_life;
  s.corrosion_rate = in.anchor_corrosion_rate;
  s.corrosion_allowance = in.anchor_corrosion_allowance;
  // These braces fill the members by position, so the values must follow the declaration order of
  // the struct. The single reduction rate of the input serves both entries.
  s.corrosion = {in.anchor_designation, in.corrosion_switch, in.significant_digits,
                 {in.reduction_rate, in.reduction_rate}};
  s.allowables = {in.anchor_designation, in.allowable_switch,
                  {in.anchor_allowable[0], in.anchor_allowable[1], in.anchor_allowable[2]}, false};
  return s;
}

engine::corrosion_inputs anchor_corrosion_inputs(const anchor_candidate_settings& s,
                                                 const engine::section_entry& entry) {
  engine::corrosion_inputs c;
  c.corrosion_switch = engine::is_pc_member(s.member_kind) ? 1 : 0;
  c.user_added = entry.user_added;
  c.mode = formats::corrosion_mode_code(s.calc_mode, s.design_standard);
  c.mud_only = 1;
  // One rate goes to every face and zone, and the one given allowance to both entries below; the
  // mode code set above comes from the calculation mode and the design standard together.
  for (double& rate : c.rates) rate = s.corrosion_rate;
  c.life = s.service_life;
  c.given[0] = c.given[1] = s.corrosion_allowance;
  return c;
}

bool prepare_anchor_candidate(const hikae_input& in, const anchor_candidate_settings& settings,
                              engine::SectionCandidates& candidates, int index, prepared_candidate& out) {
  const engine::Rounding rounding = in.rounding();
  // This is a reference into the table, not a copy, so the corroded values written by the
  // corrosion step further down are visible through it.
  const engine::section_entry& entry = candidates.rows[index];
  const engine::section_extra& extra = candidates.extras[index];
  engine::corrosion_inputs c = anchor_corrosion_inputs(settings, entry);
  engine::corrosion_allowances(rounding, c);
  out.catalog_flag = entry.user_added;
  out.same_both_sides = c.result;
  out.corrosion_rate = settings.corrosion_rate;
  out.service_life = settings.service_life;
  // The allowances are laid out face by face, two zones each, so the mud zone is at 1 for the
  // first face and at 2 + 1 = 3 for the second. At 0.02 mm a year for 50 years each face loses 1.0
  // mm and the total is 2.0 mm.
  out.corrosion_loss = c.allowances[kMudZone] + c.allowances[2 + kMudZone];
  out.t1 = c.allowances[kMudZone];
  if (settings.member_kind == formats::kPipePiles) {
    out.pipe = {extra.pipe.diameter, extra.pipe.thickness, {c.allowances[kMudZone], c.allowances[2 + kMudZone]}};
  }
  out.category = member_kind_category(settings.member_kind, entry.pc_kind);
  if (out.category == formats::kSteelKind) {
    out.sheet_pile = {true, c.allowances[kMudZone], c.allowances[2 + kMudZone],
                      engine::sheet_pile_corrosion_depth(entry, extra), settings.corrosion.significant_digits};
  }
  // The widths need both the category and the total loss, so they come after them. A 1000 mm pipe
  // losing 2.0 mm has ground widths of 1.0 m before corrosion and 0.998 m after.
  out.widths = effective_widths(in, out.category, pile_diameter(settings.member_kind, extra), out.corrosion_loss);
  // The call needs somewhere to put a second set of values; nothing here reads it afterwards.
  double second[kCaseCount] = {};
  engine::section_allowable_stresses(engine::is_pc_member(settings.member_kind) ? 1 : 0, entry,
                                     settings.allowables, out.allowable, second, 1.0);

  const double t1[2] = {c.allowances[0], c.allowances[1]};
  const double t2[2] = {c.allowances[2], c.allowances[3]};
  double ratio[2] = {};
  // A nonzero result rejects the candidate. The items above are already filled in by then but the
  // section values are not, so a caller must not use the output after false.
  if (engine::apply_corrosion_to_section(rounding, candidates, index, settings.corrosion, settings.e_modulus, t1, t2,
                                         ratio) != 0)
    return false;

  // Everything below reads the corroded columns of the entry, so it must stay after the corrosion
  // step.
  anchor_section_values& s = out.section;
  s.number = entry.number;
  s.name = entry.name;
  s.z = entry.z;
  s.i = entry.i;
  s.ei = entry.ei;
  s.z_corroded = entry.z_corroded[kMudZone];
  take_corroded_stiffness(entry, settings.e_modulus, s);
  // Kept unrounded because the report's corrosion chart draws its design point here, while the
  // check uses the rounded value.
  s.figure_z = entry.z_corroded_unrounded[kMudZone];
  s.corroded_ratio = entry.z_ratio_corroded[kMudZone];
  s.pile_diameter = pile_diameter(settings.member_kind, extra);
  for (int j = 0; j < 5; ++j) s.corrosion_columns[j] = extra.corrosion_coefficients[j];
  // This comes last because it scales the allowables in place and needs the widths; running it
  // twice would apply Ba twice.
  if (category_is_pc(out.category)) take_pc_allowables_over_the_anchorage_width(entry, out);
  return true;
}

void warn_adopted_candidate(const anchor_candidate_settings& settings, const engine::SectionCandidates& candidates,
                            int index, const prepared_candidate& candidate) {
  const engine::section_entry& entry = candidates.rows[index];
  engine::warn_corrosion_range(settings.member_kind, entry.largest_tabulated_allowance, entry.smallest_tabulated_z,
                               candidate.same_both_sides, entry.user_added, candidate.t1,
                               entry.z_corroded[kMudZone], entry.name);
}

void no_passing_question::ask() {
  if (answered_) return;
  engine::ask_or_end("指定した最大の控え矢板でも応力度または変位量が許容値に入りません.\n計算を続行しますか？");
  // Set only once the question has returned, that is, after an answer to go on.
  answered_ = true;
}

bool candidate_passes(const hikae_input& in, const case_check_result& checks) {
  // With the displacement switch at anything but 1, a failed displacement check does not reject
  // the candidate.
  return !checks.stress_failed && (in.displacement_switch != 1 || !checks.displacement_failed);
}

bool has_bending_stiffness(const engine::section_entry& entry) { return entry.i > 0; }

void tell_sections_without_stiffness(const engine::SectionCandidates& candidates) {
  // Runs to the count rather than the size of the rows, which can hold more entries than there are
  // candidates. The test is the one the candidate loop uses, so the sections named are those it
  // passes over.
  for (int i = 0; i < candidates.count; ++i) {
    const engine::section_entry& entry = candidates.rows[static_cast<std::size_t>(i)];
    if (has_bending_stiffness(entry)) continue;
    char text[512];
    std::snprintf(text, sizeof text,
                  "控え矢板「%s」は断面二次モーメント I=%1.0fcm4/m で曲げ剛性がないため、候補とせず次の断面を検討"
                  "します.",
                  entry.name.c_str(), entry.i);
    engine::show_notice("控え矢板の断面", text, platform::boxes::BoxIcon::Warning);
  }
}

namespace {

// What both methods' sections and working values take from a prepared
// candidate.
void fill_candidate_items(const hikae_input& in, const prepared_candidate& c, formats::AnchorPileSection& r,
                          anchor_pile_work& work) {
  // Both callers pass one record as both arguments, seen once as the section to be reported and
  // once as working values. Pipe and sheet pile items that do not apply keep the defaults of the
  // freshly made candidate.
  r.corrosion_index = c.same_both_sides;
  r.pile_kind = c.category;
  r.user_added_section = c.catalog_flag;
  r.corrosion_rate = c.corrosion_rate;
  r.service_years = c.service_life;
  r.corrosion_total = c.corrosion_loss;
  r.pipe_diameter = c.pipe.diameter;
  r.pipe_thickness = c.pipe.thickness;
  r.pipe_half_loss[0] = c.pipe.half_loss[0];
  r.pipe_half_loss[1] = c.pipe.half_loss[1];
  r.sheet_pile_step_given = c.sheet_pile.given;
  r.sheet_pile_t1 = c.sheet_pile.t1;
  r.sheet_pile_t2 = c.sheet_pile.t2;
  r.sheet_pile_depth = c.sheet_pile.depth;
  r.significant_digits = c.sheet_pile.significant_digits;
  r.anchor_spacing = in.tie_spacing;
  work.widths = c.widths;
  for (int k = 0; k < kCaseCount; ++k) {
    r.projection_length[k] = in.projection[k];
    // For a PC sheet pile this is already the value over the anchorage width, not per metre.
    r.resisting[k] = c.allowable[k];
  }
}

// The candidate loop of both methods: `set_up` prepares candidate i in the
// record (false: skipped for its corrosion), `compute` runs the method on it
// and returns its checks.
template <typename Record, typename SetUp, typename Compute>
int try_candidates(std::FILE* trials, const hikae_input& in, const anchor_candidate_settings& settings,
                   engine::SectionCandidates& candidates, no_passing_question& question, Record& r, SetUp set_up,
                   Compute compute) {
  write_anchorage_trial_header(trials, kAnchorPile, in.displacement_switch);
  int corrosion_failed = 0;
  bool any_tried = false;
  for (int i = 0; i < candidates.count; ++i) {
    if (!has_bending_stiffness(candidates.rows[i])) continue;
    // Set before the corrosion step, so a candidate lost to corrosion still counts as tried and
    // the fatal error below is kept for tables with no stiffness at all.
    any_tried = true;
    prepared_candidate c;
    if (!set_up(i, c)) {
      corrosion_failed = 1;
      continue;
    }
    // Only the last candidate tried decides the return value. If the first is lost to corrosion
    // and the second computed but failing, the question is asked and 0 returned; the other way
    // round, 1 is returned without a question.
    corrosion_failed = 0;
    const case_check_result checks = compute();
    // Written before the pass check, so the adopted candidate has its trial line too.
    write_anchor_section_trial(trials, in, r.pile_kind, r.section.design_z, r.candidate_name, r.max_moment, r.stress,
                               r.resisting, r.head_displacement);
    if (candidate_passes(in, checks)) {
      warn_adopted_candidate(settings, candidates, i, c);
      return 0;
    }
  }
  if (!any_tried) platform::fatal_error("(ERROR)-控え矢板の断面に、断面二次モーメントが 0 を超える断面がありません.");
  if (corrosion_failed == 0) question.ask();
  return corrosion_failed;
}

}  // namespace

bool set_up_chang_candidate(const hikae_input& in, const anchor_candidate_settings& settings,
                            engine::SectionCandidates& candidates, int index, chang_values& r, prepared_candidate& c) {
  // Leaving here keeps the record untouched, so it still holds the candidate computed before, if
  // there was one.
  if (!prepare_anchor_candidate(in, settings, candidates, index, c)) return false;
  fill_candidate_items(in, c, r, r);
  chang_subgrade_coefficients(in, settings.member_kind, c.section, r);
  chang_section_setup(in, c.section, r);
  return true;
}

bool set_up_phri_candidate(const hikae_input& in, const anchor_candidate_settings& settings,
                           engine::SectionCandidates& candidates, int index, phri_values& r, prepared_candidate& c) {
  if (!prepare_anchor_candidate(in, settings, candidates, index, c)) return false;
  fill_candidate_items(in, c, r, r);
  // No subgrade step is needed as in Chang's method, since the ground constant is already in the
  // record when the loop starts.
  phri_section_setup(in, c.section, r);
  return true;
}

int chang_anchor_pile(int rounding_flag, std::FILE* trials, const hikae_input& in,
                      const anchor_candidate_settings& settings, engine::SectionCandidates& candidates,
                      no_passing_question& question, chang_values& r, pile_moment_table tables[kCaseCount]) {
  return try_candidates(
      trials, in, settings, candidates, question, r,
      [&](int i, prepared_candidate& c) { return set_up_chang_candidate(in, settings, candidates, i, r, c); },
      [&] { return chang_cases_and_checks(in, rounding_flag, r, tables); });
}

int phri_anchor_pile(int rounding_flag, std::FILE* trials, hikae_input& in, const anchor_candidate_settings& settings,
                     engine::SectionCandidates& candidates, no_passing_question& question, phri_values& r,
                     phri_bracket_record brackets[kCaseCount], phri_curve_results results[kCaseCount],
                     const std::string& curve_folder) {
  return try_candidates(
      trials, in, settings, candidates, question, r,
      [&](int i, prepared_candidate& c) { return set_up_phri_candidate(in, settings, candidates, i, r, c); },
      [&] { return phri_cases_with_projection_question(in, rounding_flag, r, brackets, results, curve_folder); });
}

}  // namespace hikae
