#include "engines/hikae/anchor_pile_stage.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engines/common/printed_lengths.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_trials.h"
#include "engines/hikae/angles.h"
#include "formats/trial_files.h"

namespace hikae {

namespace {

constexpr double kWidthTolerance = 0.0001;

bool is_pile_kind(int kind) { return kind == formats::kHPiles || kind == formats::kPipePiles; }

// 1 when both effective widths are none, or both are the tie spacing: the
// method then works per metre of wall.
int width_flag_of(const hikae_input& in) {
  const int kind = in.anchor_designation;
  if (kind == formats::kPipeSheetPiles || is_pile_kind(kind)) return 0;
  const bool none = in.ground_effective_width < kWidthTolerance && in.anchor_effective_width < kWidthTolerance;
  const bool spacing = std::fabs(in.ground_effective_width - in.tie_spacing) < kWidthTolerance &&
                       std::fabs(in.anchor_effective_width - in.tie_spacing) < kWidthTolerance;
  return none || spacing ? 1 : 0;
}

// The anchor force of each case from the tie reactions per metre of wall.
std::array<double, kCaseCount> anchor_forces(const hikae_input& in, const neire_results& reactions) {
  const engine::Rounding rounding = in.rounding();
  const double r0 = reactions.tie_reaction(kOrdinaryCase);
  const double r1 = reactions.tie_reaction(kSeismicCase);
  const double l = in.tie_spacing;
  const bool towing = in.towing_flag == 1;
  const double per_tie = towing ? in.towing_force / in.towing_tie_count : 0.0;
  std::array<double, kCaseCount> t{};
  if (in.width_flag == 1) {
    t = {r0, r1, towing ? per_tie / l + r0 : 0.0};
  } else if (is_pile_kind(in.anchor_designation)) {
    const double cos_plan = std::cos(radians(in.tie_angle_plan));
    t = {l * r0 / cos_plan, l * r1 / cos_plan, towing ? (l * r0 + per_tie) / cos_plan : 0.0};
  } else {
    t = {l * r0, l * r1, towing ? l * r0 + per_tie : 0.0};
  }
  for (double& force : t) force = rounding.round_to_decimals(force, 3);
  return t;
}

// The report prints the anchor pile's lengths (the top to the tie point, the
// required lengths below it, their sum and the pile's length) with three
// decimals in slots of eight columns: a pile of 1154.346 m ran up against its
// unit (HKKKNLN5, CYANLEN). (Its tip, at least this far below the lowest
// level a design gives, prints whole in the wider slots of the levels.)

// The longest length of the pile the report prints: the given embedment's
// pile prints the sum, and a computed one its length rounded up to the unit,
// which is no shorter than the sum.
double longest_printed_length(const hikae_input& in, const anchor_pile_work& r) {
  return in.embedment_depth_input == 1 ? r.pile_length : r.pile_length_rounded;
}

// A pile whose length the report cannot print stops the run, naming the
// length, its parts and what makes the pile long.
void stop_if_too_long_to_print(const hikae_input& in, const anchor_pile_stage& stage) {
  const anchor_pile_work& r = stage.chang ? static_cast<const anchor_pile_work&>(stage.chang_result)
                                          : static_cast<const anchor_pile_work&>(stage.phri_result);
  const double length = longest_printed_length(in, r);
  if (engine::length_prints_whole(length)) return;
  const char* remedy =
      stage.chang
          ? "根入れ長は根入れ長係数／βです.横方向地盤反力係数(Kh)を大きく、または根入れ長係数を小さくしてください."
          : "横抵抗定数(Kc,Ks)を見直してください.";
  char rounded[64] = "";
  if (length != r.pile_length)
    std::snprintf(rounded, sizeof rounded, "、丸め単位 %1.1fm に切り上げ", in.pile_length_rounding);
  char text[640];
  std::snprintf(text, sizeof text,
                "(ERROR)-控え工の長さ L=%1.3fm (控え工天端からタイ材取付点まで %1.3fm ＋ タイ材取付点以下の所要長 "
                "%1.3fm%s) が、計算書に書ける長さ %sm を超えています.%s",
                length, in.anchorage_top_offset, r.pile_length - in.anchorage_top_offset, rounded,
                engine::kLongestPrintedLengthText, remedy);
  platform::fatal_error(text);
}

// A kh or β of the adopted pile that the report cannot print stops the run;
// the candidates tried before it only fail as candidates.
void stop_if_subgrade_beyond_print(const hikae_input& in, const chang_values& r) {
  const bool pile = is_pile_kind(in.anchor_designation);
  const std::string words = std::string(pile ? "控え杭" : "控え矢板") + "「" + r.candidate_name + "」";
  const char* width = pile ? "杭の幅" : "矢板壁の場合の換算載荷幅(BH)";
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    for (int s = 0; s < formats::kCorrosionStates; ++s) {
      // kh as used, 3/4 of it or itself, is no larger.
      stop_if_kh_beyond_print(words, k, kKhWords, r.kh[k][s], width);
      stop_if_beta_beyond_print(words, k, r.beta[s][k]);
    }
  }
}

// The report prints the adopted pile's head displacement with three
// decimals in slots of nine columns before its unit (CYANY021, CYANY041,
// HKKKNY02, K_HENI2 and the summary's YKEKKA30 to YKEKKA42), and by the
// port-research-institute method in metres with five. It grows without end
// as the ground softens or the pile weakens (y = T/(2·EI·β³) by Chang's
// method): Chang's sample in ground of a given kh of 0.2 kN/m3 took
// y = "10939.276" cm, which ran into its unit in slots of eight. A
// displacement beyond the slots of the adopted pile stops the run; the
// candidates tried before it only fail as candidates.
constexpr double kPrintedDisplacementLimit = 99999.9995;  // cm: "%8.3lf" writes 99999.999 in nine columns
constexpr const char* kPrintedDisplacementText = "99999.999";

void stop_if_displacement_beyond_print(const hikae_input& in, const anchor_pile_stage& stage) {
  const formats::AnchorPileSection& r = stage.chang ? static_cast<const formats::AnchorPileSection&>(stage.chang_result)
                                                    : static_cast<const formats::AnchorPileSection&>(stage.phri_result);
  const std::string& name = stage.chang ? stage.chang_result.candidate_name : stage.phri_result.candidate_name;
  const std::string words = std::string(is_pile_kind(in.anchor_designation) ? "控え杭" : "控え矢板") + "「" + name + "」";
  const char* remedy = stage.chang ? "横方向地盤反力係数(Kh)を求める地盤定数、または杭の断面を見直してください."
                                   : "横抵抗定数(Kc,Ks)、または杭の断面を見直してください.";
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k) || r.head_displacement[k] < kPrintedDisplacementLimit) continue;
    char text[640];
    std::snprintf(text, sizeof text,
                  "(ERROR)-%sの%sの杭頭(タイ材取付点)の変位量 y=%1.3fcm が、計算書に書ける値 %scm を超えています.%s",
                  words.c_str(), case_name(k), r.head_displacement[k], kPrintedDisplacementText, remedy);
    platform::fatal_error(text);
  }
}

engine::SectionRequest anchor_sections(const hikae_input& in) {
  engine::SectionRequest request;
  request.member_kind = in.anchor_designation;
  request.u_type = in.u_pile_designation;
  request.catalog_picks = in.anchor_sections;
  request.added_picks = in.anchor_added_sections;
  request.pipes = in.pipe_piles;
  request.h_piles = in.h_piles;
  return request;
}

}  // namespace

void prepare_anchor_pile_stage(engine::Rounding rounding, hikae_input& in, int ground_below_tie,
                               const neire_results& reactions, anchor_pile_stage& stage) {
  in.width_flag = width_flag_of(in);
  const double raised = in.ground_top - in.anchor_tie_level;
  if (ground_below_tie == 1 && in.anchorage_position_flag == 1 && raised > 0) in.projection = {raised, raised, raised};

  stage.chang = in.anchor_pile_method == kChangMethod;
  stage.settings = anchor_candidate_settings_of(in);
  anchor_candidate_settings& s = stage.settings;
  const bool pc = engine::is_pc_member(in.anchor_designation);
  double mantissa = in.young_mantissa;
  int exponent = static_cast<int>(in.young_exponent);
  engine::young_modulus(pc, mantissa, exponent, s.e_modulus);
  stage.modulus = {s.e_modulus, mantissa, exponent};
  engine::build_section_candidates(rounding, s.e_modulus, anchor_sections(in), stage.candidates);
  tell_sections_without_stiffness(stage.candidates);

  const std::array<double, kCaseCount> forces = anchor_forces(in, reactions);
  for (int k = 0; k < kCaseCount; ++k) {
    stage.chang_result.tie_force[k] = forces[static_cast<std::size_t>(k)];
    stage.phri_result.tie_force[k] = forces[static_cast<std::size_t>(k)];
  }
  if (stage.chang) return;
  stage.phri_result.young_modulus = s.e_modulus;
  phri_lateral_constant(in, in.anchor_pile_method, stage.phri_result);
}

void run_anchor_pile_method(int rounding_flag, std::FILE* trials, hikae_input& in, anchor_pile_stage& stage) {
  const int corroded = stage.chang ? chang_anchor_pile(rounding_flag, trials, in, stage.settings, stage.candidates,
                                                       stage.no_passing, stage.chang_result, stage.diagrams)
                                   : phri_anchor_pile(rounding_flag, trials, in, stage.settings, stage.candidates,
                                                      stage.no_passing, stage.phri_result, stage.brackets,
                                                      stage.curves);
  if (corroded == 1) platform::fatal_error("(ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.");
  if (stage.chang) stop_if_subgrade_beyond_print(in, stage.chang_result);
  stop_if_displacement_beyond_print(in, stage);
  stop_if_too_long_to_print(in, stage);
}

namespace {

template <typename Record>
void set_levels(const hikae_input& in, double top_depth, Record& r) {
  r.top_level = in.tie_datum().level_of(top_depth);
  r.tie_level = r.top_level - in.anchorage_top_offset;
  const double tip =
      in.embedment_depth_input == 1 ? r.top_level - in.embedment_depth : r.top_level - r.pile_length_rounded;
  r.pile_length_field = r.top_level - tip;
}

template <typename Record>
void write_length_line(std::FILE* trials, const hikae_input& in, const Record& r) {
  double tips[kCaseCount] = {};
  for (int k = 0; k < kCaseCount; ++k) {
    if (case_computed(in, k)) tips[k] = r.top_level - (in.anchorage_top_offset + r.required_length[k]);
  }
  formats::write_hneir_anchor_pile(trials, tips[0], tips[1], tips[2], r.top_level - r.pile_length_field);
}

}  // namespace

void set_anchor_pile_levels(const hikae_input& in, double tie_length, anchor_pile_stage& stage) {
  const double top_depth =
      in.anchorage_position_flag == 1
          ? in.anchor_tie_level - in.anchorage_top_offset
          : in.tie_level + tie_length * std::tan(radians(in.tie_angle_section)) - in.anchorage_top_offset;
  if (stage.chang) {
    set_levels(in, top_depth, stage.chang_result);
  } else {
    set_levels(in, top_depth, stage.phri_result);
  }
}

void write_anchor_pile_length_line(std::FILE* trials, const hikae_input& in, const anchor_pile_stage& stage) {
  if (stage.chang)
    write_length_line(trials, in, stage.chang_result);
  else
    write_length_line(trials, in, stage.phri_result);
}

void write_anchor_pile_sections(std::FILE* sik, const hikae_input& in, anchor_pile_stage& stage) {
  if (!stage.chang) {
    formats::write_phri_section(sik, phri_section(stage.phri_result, stage.modulus));
    formats::write_phri_projection_section(sik, phri_projection_section(in, stage.brackets, stage.curves));
    return;
  }
  // The user's levels as depths below the anchorage's tie point.
  std::vector<double> depths;
  for (double level : in.moment_levels) depths.push_back(stage.chang_result.tie_level - level);
  for (int k = 0; k < kCaseCount; ++k) {
    stage.at_depths[k] = {};
    moment_at_depth_chang(in, k, static_cast<int>(depths.size()), depths.data(), stage.chang_result,
                          stage.at_depths[k]);
  }
  formats::write_chang_section(sik, chang_section(stage.chang_result, stage.modulus));
  write_chang_moment_tables(sik, stage.chang_result, stage.diagrams, stage.at_depths);
}

}  // namespace hikae
