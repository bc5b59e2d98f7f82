/*
 * Carries one embedment run from the input files to the result files. The settings and the loads
 * are read first, and each case is computed in turn; the results of the cases together then drive
 * the trial of wall sections and the decision on the embedment. The section and Rowe records are
 * shared by these later stages: the trial fills them, the decision works on them, and the writers
 * put them into the files. A section that fails its check does not stop the run, because the
 * reports still need the files.
 */
#include "engines/neire/neire_main.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engines/common/corrosion.h"
#include "engines/common/rounding.h"
#include "engines/common/sections.h"
#include "engines/common/shell.h"
#include "engines/neire/case_run.h"
#include "engines/neire/decision.h"
#include "engines/neire/result_records.h"
#include "engines/neire/run_files.h"
#include "engines/neire/section_trial.h"
#include "engines/neire/strip_tables.h"
#include "formats/cal_file_inf.h"
#include "formats/gairyok_dat.h"
#include "formats/neire_dat.h"
#include "formats/neire_sik.h"
#include "formats/output_file.h"
#include "formats/trial_files.h"
#include "platform/text.h"

namespace neire {

namespace {

using Cases = std::vector<std::unique_ptr<CaseResults>>;

platform::File open_loads() {
  return engine::open_or_fail(
      formats::kGairyokDatFileName, "rb",
      std::string("(ERROR)-外力データファイル(") + formats::kGairyokDatFileName + ")がオープンできません.");
}

// Young's modulus into the record: E, its mantissa and its exponent.
void set_young_modulus(const formats::CalNir& s, bool pc, formats::SectionCheckRecord& r) {
  // Worked on in local copies, as the settings are const; the record receives what young_modulus
  // leaves in them.
  double mantissa = s.e_mantissa;
  int exponent = static_cast<int>(s.e_exponent);
  engine::young_modulus(pc, mantissa, exponent, r.e);
  r.e_mantissa = mantissa;
  r.e_exponent = exponent;
}

TrialVerdict try_sections(const formats::CalNir& s, int stage_flag, const Cases& cases,
                          formats::SectionCheckRecord& r, formats::RoweRecord& rowe, std::FILE* trl) {
  const engine::Rounding rounding = engine::Rounding::from_switch(s.rounding_switch);
  // True for a designation method outside the range kSteelCatalog to kPipeSheetPiles, so the order
  // of those constants matters here.
  const bool pc = !(s.designation_method >= formats::kSteelCatalog && s.designation_method <= formats::kPipeSheetPiles);
  TrialContext context{s, stage_flag, pc, 0.0, {}, {}, {}};
  // Expects cases to hold a finished result for each of the case_count cases; the maxima go both
  // to the record for the files and to the context for the trial.
  for (int c = 0; c < s.case_count; ++c) {
    r.max_moment[c] = cases[c]->max_moment;
    context.max_moment[c] = cases[c]->max_moment;
    context.tie_reaction[c] = cases[c]->reaction.header[formats::kTieReaction];
    // The sea bottom is given as a level and the trial works in depths: a tie at 2.0 and a bottom
    // at -7.5 give 9.5 m.
    context.sea_bottom_depth[c] = engine::DepthDatum{s.tie_level}.depth_of(s.design_sea_bottom[c]);
  }
  engine::AllowableStressSettings allowables{s.designation_method, s.allowable_switch,
                                             {s.allowable[0], s.allowable[1], s.allowable[2]}, stage_flag == 1};
  double second[3];
  // No section has been chosen yet, so an empty entry is passed; the allowable stresses have to be
  // in the record before the trial starts.
  engine::section_allowable_stresses(0, engine::section_entry{}, allowables, r.allowable, second, 1.0);
  set_young_modulus(s, pc, r);
  // Possible only after set_young_modulus has filled r.e, which the candidate list below needs as
  // well.
  context.e = r.e;
  engine::SectionCandidates candidates;
  engine::build_section_candidates(rounding, r.e, section_request(s), candidates);
  return run_section_trial(context, candidates, r, rowe, trl);
}

// A decided section that does not pass, or no section at all, is said
// (an error, with the error icon) before the run goes on to write the files
// the reports need.
void tell_verdict(TrialVerdict verdict) {
  // A verdict of Passed matches neither branch and shows nothing.
  constexpr auto kError = platform::boxes::BoxIcon::Error;
  if (verdict == TrialVerdict::NonePassed) {
    engine::show_notice("ﾒｯｾｰｼﾞ",
                        "(ERROR)-応力度の照査を満足する矢板の断面がありません.\n最後に照査した断面の結果を出力します.",
                        kError);
  } else if (verdict == TrialVerdict::NoCandidate) {
    engine::show_notice("ﾒｯｾｰｼﾞ", "(ERROR)-照査する矢板の断面がありません.\n断面性能を0として結果を出力します.", kError);
  }
}

void write_reaction_and_arc_files(const formats::CalNir& s, Cases& cases, const formats::SectionCheckRecord& r,
                                  const formats::RoweRecord& rowe) {
  formats::OutputFile dat(formats::kNeireDatFileName);
  write_neire_dat(dat.get(), s, cases, r, rowe);
  dat.close();
  for (int c = 0; c < s.case_count; ++c) {
    // Numbered from zero: two cases give EXP_ENK0.DAT and EXP_ENK1.DAT, a single case only the
    // first.
    const std::string name = "EXP_ENK" + std::to_string(c) + ".DAT";
    formats::OutputFile arc(name);
    write_exp_enk(arc.get(), s, *cases[c], r);
    arc.close();
  }
}

}  // namespace

engine::SectionRequest section_request(const formats::CalNir& s) {
  engine::SectionRequest request;
  request.member_kind = s.designation_method;
  request.u_type = s.u_type;
  request.catalog_picks = s.section_picks.entries;
  request.added_picks = s.added_picks.entries;
  for (const formats::CalNirPipe& pipe : s.pipes) {
    // The values are matched by position, so their order has to follow the fields of the request's
    // pipe type.
    request.pipes.push_back({pipe.diameter, pipe.thickness, pipe.joint(), pipe.i, pipe.z, pipe.a});
  }
  return request;
}

void neire_main() {
  formats::JobHeader job;
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  formats::read_job_header(job);  // a missing header reads as empty
  auto settings = std::make_unique<formats::CalNir>();
  formats::read_cal_nir(platform::find_file_ci(formats::kCalNirFileName), *settings);
  const formats::CalNir& s = *settings;

  auto loads_file = open_loads();
  formats::GairyokReader loads(loads_file.get());
  // Read once ahead of the loop, as the flag stands before the first case block; the same reader
  // then passes through the blocks of all cases.
  const int stage_flag = formats::read_gairyok_stage_flag(loads);

  formats::OutputFile sik(formats::kNeireSikFileName);
  formats::write_neire_sik_header(sik.get(), sik_header_of(s));
  Cases cases;
  // Must run in ascending order without skipping a case: each run_case continues in the loads file
  // where the one before stopped, and appends its part to NEIRE.SIK.
  for (int c = 0; c < s.case_count; ++c) {
    // Held by pointer, so the results of earlier cases stay in place when the vector grows.
    cases.push_back(allocate_case_results());
    run_case(c, s, loads, sik.get(), *cases.back());
  }

  auto record = std::make_unique<formats::SectionCheckRecord>();
  auto rowe = std::make_unique<formats::RoweRecord>();
  formats::OutputFile trl(formats::kNeireTrlFileName);
  formats::write_trlsw(trl.get(), s.case_count);
  const TrialVerdict verdict = try_sections(s, stage_flag, cases, *record, *rowe, trl.get());
  tell_verdict(verdict);
  // Called whatever the verdict, which it receives as a plain passed or not; the records are
  // written out only afterwards, so the files show the state after the decision.
  decide_embedment(s, cases, *record, *rowe, verdict == TrialVerdict::Passed);
  formats::write_section_properties(sik.get(), *record, "$ 矢板の断面性能データ");
  formats::write_rowe_data(sik.get(), *rowe, "$ ロウの方法データ");
  write_trial_safety_factors(trl.get(), s, *record);
  write_trial_rowe_ratios(trl.get(), s, *rowe);
  // The verdict and the embedment are the last two lines of the trial file, in this order; a
  // reader that looks for them from the end depends on it.
  write_trial_verdict(trl.get(), verdict);
  write_trial_embedment(trl.get(), s, *record);
  trl.close();
  sik.close();
  loads_file.reset();

  // Comes last, so a run that is stopped in an earlier stage, for example by a wall too long to
  // print, writes no NEIRE.DAT.
  write_reaction_and_arc_files(s, cases, *record, *rowe);
}

}  // namespace neire
