#pragma once
// One candidate section of the anchor sheet pile or vertical pile made ready
// for a method: its corrosion allowances from the anchor pile's own life,
// rate and allowance, its corroded section, category, widths and allowables.
// Both anchor-pile methods try the candidates in table order with it.

#include "engines/common/corrosion.h"
#include "engines/common/sections.h"
#include <cstdio>

#include "engines/hikae/chang.h"
#include "engines/hikae/phri.h"

namespace hikae {

// The settings every candidate of a run shares (CAL_HKE.DAT values and the
// main routine's preparations).
struct anchor_candidate_settings {
  int member_kind = 0;              // "$控え矢板の指定方法"
  int design_standard = 1;          // "$設計基準": 1 port, 2 fishing port
  int calc_mode = 0;                // "$計算モードフラグ": 0 port, 1 river
  int service_life = 0;             // "$控え矢板耐用年数"
  double corrosion_rate = 0;        // "$控え矢板腐食速度" (mm per year)
  double corrosion_allowance = 0;   // "$控え矢板腐食しろ" (mm)
  double e_modulus = 0;             // kN/mm2
  engine::SectionCorrosionSettings corrosion;
  engine::AllowableStressSettings allowables;
};

// The settings of the input: the anchor member kind, the anchor pile's
// corrosion inputs and the allowable-stress switches (Young's modulus is the
// caller's).
anchor_candidate_settings anchor_candidate_settings_of(const hikae_input& in);

// The corrosion inputs of the anchor pile for a candidate: its own life,
// rate and allowance on every face and zone, checked in the mud zone.
engine::corrosion_inputs anchor_corrosion_inputs(const anchor_candidate_settings& settings,
                                                 const engine::section_entry& entry);

// The zone whose corroded values the anchorage engine uses.
inline constexpr int kAnchorCorrosionZone = 1;

struct prepared_candidate {
  anchor_section_values section;
  int category = 0;
  int catalog_flag = 0;       // the candidate is a user-added section
  int same_both_sides = 0;    // result of the allowances
  double corrosion_rate = 0;
  int service_life = 0;
  double corrosion_loss = 0;  // mm, the two faces' allowances together
  double t1 = 0;              // the larger face allowance
  anchor_pipe_values pipe;
  anchor_sheet_pile_step sheet_pile;
  anchor_widths widths;
  double allowable[kCaseCount] = {};
};

// false when corrosion leaves the candidate without strength: the method
// skips it.
bool prepare_anchor_candidate(const hikae_input& in, const anchor_candidate_settings& settings,
                              engine::SectionCandidates& candidates, int index, prepared_candidate& out);

// A prepared candidate set up in the method's record as the candidate loop
// does before its case calculation: false when corrosion leaves it without
// strength. The record's projections are those of the input.
bool set_up_chang_candidate(const hikae_input& in, const anchor_candidate_settings& settings,
                            engine::SectionCandidates& candidates, int index, chang_values& r, prepared_candidate& c);
bool set_up_phri_candidate(const hikae_input& in, const anchor_candidate_settings& settings,
                           engine::SectionCandidates& candidates, int index, phri_values& r, prepared_candidate& c);

// The questions on the corrosion table's range for the adopted candidate.
void warn_adopted_candidate(const anchor_candidate_settings& settings, const engine::SectionCandidates& candidates,
                            int index, const prepared_candidate& candidate);

// No candidate passed: the "waring" question; No ends the program, Yes goes
// on with the last candidate computed. Asked once per run: the adjustment to
// a ground below the tie runs the method again up to 50 times, and a Yes
// holds for all of them.
class no_passing_question {
public:
  void ask();

private:
  bool answered_ = false;
};

// The adoption rule: the stress check passed and, when the allowable
// displacement is checked, the displacement check too.
bool candidate_passes(const hikae_input& in, const case_check_result& checks);

// A section of no second moment (a user-added section whose I is 0) has no
// bending stiffness: it carries no load as a pile, and neither method finds a
// moment or a displacement for it (its β would be infinite). The candidate
// loop passes over it to the next section; the run tells the user so once,
// naming each such section.
bool has_bending_stiffness(const engine::section_entry& entry);
void tell_sections_without_stiffness(const engine::SectionCandidates& candidates);

// Chang's method over the candidates, writing their trial lines. Returns 1
// when the last candidate tried had to be skipped for its corrosion, else 0.
int chang_anchor_pile(int rounding_flag, std::FILE* trials, const hikae_input& in,
                      const anchor_candidate_settings& settings, engine::SectionCandidates& candidates,
                      no_passing_question& question, chang_values& r, pile_moment_table tables[kCaseCount]);

// The port-research-institute method over the candidates (K and E already in
// the record). A projection dropped after the method's question stays
// dropped in `in`.
int phri_anchor_pile(int rounding_flag, std::FILE* trials, hikae_input& in, const anchor_candidate_settings& settings,
                     engine::SectionCandidates& candidates, no_passing_question& question, phri_values& r,
                     phri_bracket_record brackets[kCaseCount], phri_curve_results results[kCaseCount],
                     const std::string& curve_folder = "");

}  // namespace hikae
