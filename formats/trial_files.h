#pragma once
// The three trial-result files of a run, read into one record: NEIRE.TRL (the
// front-wall sections the embedment engine tried, the decided embedment and
// its safety factor), HIKAE.TRL (the anchorage
// sections, tie length, anchorage depths, pile bearing) and TAIHARA.TRL (the
// tie members and the wales) of the anchorage engine. Each member's trials
// come in the order the engine tried them; the last one is the section
// adopted.
//
// A file is a list of rows: a five-character key, then comma-separated
// values, texts in double quotes (a doubled quote inside stands for one).
// Numbers are counted among the unquoted values (value 1 follows the key),
// texts among the quoted ones. Blank rows, '#' comment rows and rows with a
// key the file does not know are skipped.
//
// Trials: ZDNMN fills the front-wall trial after the last complete one, which
// the last computed case's ZSGM row completes (ZSGM1 with one case, ZSGM2 with
// two). HDNMN, T_ELM and HROKS each start a trial of their member (of their
// side for HROKS); the case rows that follow fill the trial started last.
// HRNOS names a wale candidate of a side that is no section once corroded (its
// web or flange not thicker than zero) and so was not tried. An
// anchor plate has no HDNMN rows: its HBNF rows fill anchor trial 0, the only
// one it has.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/load_cases.h"

namespace formats {

inline constexpr char kNeireTrlFileName[] = "NEIRE.TRL";
inline constexpr char kHikaeTrlFileName[] = "HIKAE.TRL";
inline constexpr char kTaiharaTrlFileName[] = "TAIHARA.TRL";

inline constexpr int kMaxTrials = 30;  // of one member, as the trial-results report holds them
inline constexpr int kWaleSides = 2;   // 0 front-wall side, 1 anchorage side
inline constexpr std::size_t kTrialTextBytes = 64;

inline constexpr int kCoupledPiles = 2;  // the piles of a pile group: push-in and pull-out pile

// The values of one case of a trial, by their place in its case row.
namespace trial_value {
inline constexpr std::size_t kMoment = 0;  // bending moment (axial force of a group pile)
inline constexpr std::size_t kForce = 0;   // tensile force of a tie member
inline constexpr std::size_t kStress = 1;
inline constexpr std::size_t kLimit = 2;              // allowable stress, or moment for sections judged by moment
inline constexpr std::size_t kDisplacement = 3;       // anchor trials
inline constexpr std::size_t kDisplacementLimit = 4;  // anchor trials
inline constexpr std::size_t kLimitUpTo40 = 3;        // a tie rod's allowable stress for diameters up to 40 mm
inline constexpr std::size_t kLimitOver40 = 4;        // and over 40 mm
inline constexpr std::size_t kSafetyFactor = 1;       // the anchor plate's trial 0
inline constexpr std::size_t kRequiredFactor = 2;     // the anchor plate's trial 0
}  // namespace trial_value

// The checks of a pile group, by their place in `TrialResults::bearing_checks`.
namespace bearing_check {
inline constexpr std::size_t kPushIn = 0;
inline constexpr std::size_t kPullOut = 1;
inline constexpr std::size_t kNegativeFriction = 2;
}  // namespace bearing_check

// The negative skin friction's two checks, by their place in
// `TrialResults::negative_friction`: the force on the pile against its
// bearing capacity, and against the pile body's strength.
namespace negative_friction_value {
inline constexpr std::size_t kBearingForce = 0;
inline constexpr std::size_t kBearingLimit = 1;
inline constexpr std::size_t kBodyForce = 2;
inline constexpr std::size_t kBodyLimit = 3;
}  // namespace negative_friction_value

struct WallTrial {
  int kind = 0;
  double value = 0.0;  // section modulus
  std::string name;
  // Per case 0 and 1: bending moment, stress, limit.
  std::array<std::array<double, 3>, formats::kWallCaseCount> cases{};

  bool operator==(const WallTrial&) const = default;
};

// The values of one case of a tie trial, at their trial_value places.
using TieCaseValues = std::array<double, 5>;

struct TieTrial {
  double diameter = 0.0;  // tie rods, mm
  double area = 0.0;      // tie rods
  std::string name;       // other tie members
  // Per case: tensile force, stress, limit, and for a rod the allowable
  // stresses of diameters up to 40 mm and over 40 mm.
  std::array<TieCaseValues, formats::kCaseCount> cases{};

  bool operator==(const TieTrial&) const = default;
};

struct WaleTrial {
  double value = 0.0;  // section modulus
  std::string name;
  // Per case: bending moment, stress, allowable stress.
  std::array<std::array<double, 3>, formats::kCaseCount> cases{};

  bool operator==(const WaleTrial&) const = default;
};

struct AnchorTrial {
  int kind = 0;
  double value = 0.0;  // section modulus of a sheet pile, area of a group pile
  std::string name;
  // Per case: bending moment (axial force of a group pile), stress, limit,
  // head displacement, allowable displacement. An anchor plate's trial 0
  // holds per case its safety factor and the required one as values 1 and 2.
  std::array<std::array<double, 5>, formats::kCaseCount> cases{};

  bool operator==(const AnchorTrial&) const = default;
};

// The safety factor of the front wall's free-earth-support balance at the
// decided tip, against the required one; a given embedment depth can fall
// short of it. Not checked by the deflection-curve method.
struct SafetyFactorCheck {
  bool checked = false;
  double factor = 0.0;
  double required = 0.0;

  bool operator==(const SafetyFactorCheck&) const = default;
};

// The embedment ratio D/H of the decided tip by Rowe's method against the
// ratio his flexibility curve requires; a given embedment depth can fall
// short of it. Checked only with Rowe's method.
struct DepthRatioCheck {
  bool checked = false;
  double ratio = 0.0;
  double required = 0.0;

  bool operator==(const DepthRatioCheck&) const = default;
};

struct WaleSide {
  int wale_used = 0;  // 1 when the side's wale is checked and reported
  std::vector<WaleTrial> trials;
  // Candidates passed over because corrosion leaves no web or flange.
  std::vector<std::string> refused;

  bool operator==(const WaleSide&) const = default;
};

struct PileBearing {
  double acting = 0.0;
  double allowable = 0.0;

  bool operator==(const PileBearing&) const = default;
};

struct TrialResults {
  int cases_computed = 0;  // 1 ordinary only, 2 ordinary and seismic
  int towing_computed = 0;
  std::vector<WallTrial> wall_trials;
  std::array<double, 3> wall_depths{};  // embedment: ordinary, seismic, the value printed once
  std::array<SafetyFactorCheck, formats::kWallCaseCount> wall_safety{};  // per case
  std::array<DepthRatioCheck, formats::kWallCaseCount> wall_rowe{};      // per case

  int tie_member_kind = 0;  // kTieRodCode, or a tie member named by its catalog
  int tie_steel_code = 0;   // 1 SS400, 2 SS490, higher codes the high-tensile steels
  std::string tie_steel_text;
  std::vector<TieTrial> tie_trials;
  std::array<double, 4> tie_lengths{};  // ordinary, seismic, towing, the decided length

  std::array<WaleSide, kWaleSides> wale_sides{};

  formats::AnchorageType anchorage_kind = formats::kAnchorPile;
  int displacement_checked = 0;
  std::vector<AnchorTrial> anchor_trials;  // coupled piles: push-in pile, pull-out pile
  std::array<double, 4> anchor_depths{};
  std::array<int, 3> bearing_checks{};  // push-in pile, pull-out pile, negative skin friction
  std::array<std::array<PileBearing, 2>, formats::kCaseCount> bearing_values{};  // [case][push-in, pull-out]
  std::array<double, 4> negative_friction{};                            // two checks, each a value and its limit

  bool operator==(const TrialResults&) const = default;
};

// How a file that does not hold what the engines write is taken.
enum class TrialReading {
  // The result summary window: keys match with their letter case; a missing
  // file or an unreadable row (no trial to belong to, a value missing or not
  // a number, a wale side other than 0 and 1) is told in `problems` and what
  // could be read is kept; integers are read as numbers rounded to the
  // nearest (a half to the even one). A second row of one case in a trial
  // is told too.
  Tolerant,
  // The trial-results report: keys match in any letter case; a missing file,
  // a CR inside a line, a file without its opening row (TRLSW, HKESW, TIZAI)
  // or without a row its opening row promises (ZNEIR; T_LEN; HTTRL and HNEIR
  // but for an anchor plate; HSJSW of a pile group; the ZNEF and the ZROW
  // row of every case once one of them is there), a row its engine writes
  // once repeated, a second row of one case in a trial (a row written twice,
  // or the trial's opening row missing, which would hand its case rows to
  // the trial before it), a value
  // missing, not a decimal number, an integer with a fraction or a value
  // beyond formats::kLargestResultQuantity (a stress of a case row, and an
  // anchor trial's displacement, are only to be finite: a trial section far
  // too weak for its moment or force fails with a stress and a displacement
  // of any size; a trial section's Z or area lies within
  // formats::kResultSectionPropertyDomain, and a wale's moment within
  // formats::kMomentDomain), a value more than its key has,
  // text beside the quotes of a name, a stress below 0 or other than |M|/Z
  // (|N|/A) of its row's moment (force) and its trial's Z (area) within the
  // decimals they are printed with (a wale's Z that of one channel of a
  // pair, or of a user-added section; none for a PC sheet pile or a tie
  // member, whose rows carry a stress of 0), a case limit below 0, a case row
  // with no trial, more than kMaxTrials trials of a member, a wale side other
  // than 0 and 1, a case count other than 1 and 2, more than two coupled
  // piles, and a trial (or the anchor plate) that lacks the row of a case it
  // prints end the program with the error box naming the file and the line.
  Strict,
};

struct TrialRead {
  TrialResults results;
  std::vector<std::string> problems;  // Tolerant only, in file order
};

// A text cell of a trial-result line: in double quotes, an inner double quote
// doubled, so a section name can never break its line.
std::string quoted_trial_text(std::string_view text);

// Reads NEIRE.TRL, HIKAE.TRL and TAIHARA.TRL, in this order, from `folder`
// (their names in any letter case).
TrialRead read_trial_results(const std::filesystem::path& folder, TrialReading reading);

// The cases the tie member, the wales and the anchorage print, in order: 0
// always, 1 with the seismic case, 2 with the towing case.
std::vector<int> member_cases(const TrialResults& results);

// The cases the front wall prints: 0 to cases_computed - 1.
std::vector<int> wall_cases(const TrialResults& results);

// The writers of the engines' lines, one per key. Line grammar: a
// five-character key, a comma, the values separated by commas without
// blanks, a line feed. Integers "%d", reals with a fixed number of
// decimals and no padding, fixed zeros as "0.0", texts in double quotes. A
// double quote inside a text is doubled, as the comma-separated readers take
// it, so a name can never break its line. Case lines carry the suffix 1
// (ordinary), 2 (seismic) or 3 (towing); the writer of a trial writes a case
// line only for a case it computes.

// --- NEIRE.TRL ---

// The number of cases the trials cover: 1 ordinary only, 2 with the seismic case.
void write_trlsw(std::FILE* trl, int case_count);
// A tried front-wall section: section kind, corroded Z (cm3), name.
void write_zdnmn(std::FILE* trl, int section_kind, double section_modulus, std::string_view name);
// One case of a front-wall trial: the checked moment, the stress (0 for
// sections judged by moment) and the limit, a moment for those sections.
void write_zsgm(std::FILE* trl, int load_case, double moment, double stress, double limit, bool limit_is_moment);
// The verdict of the section trial.
void write_zkeka(std::FILE* trl, int verdict);
// The safety factor of the free-earth-support balance at the decided tip and
// the required one, per case.
void write_znef(std::FILE* trl, int load_case, double safety_factor, double required);
// Rowe's embedment ratio of the decided tip and the required one, per case.
void write_zrow(std::FILE* trl, int load_case, double ratio, double required);
// Both cases' required levels and the decided tip level.
void write_zneir(std::FILE* trl, double ordinary, double seismic, double tip_level);

// --- HIKAE.TRL ---

void write_hkesw(std::FILE* trl, AnchorageType anchorage_type);
void write_httrl(std::FILE* trl, int value);
// A tried anchor-pile section: section kind, corroded and reduced Z (cm3), name.
void write_hdnmn_anchor_pile(std::FILE* trl, int section_kind, double section_modulus, std::string_view name);
// A pile of a pile group: corroded area (cm2), name.
void write_hdnmn_group_pile(std::FILE* trl, double area_cm2, std::string_view name);

// One case of a trial: moment or axial force, stress, the limit (a stress, or
// a moment for sections judged by moment), displacement, allowable
// displacement.
struct SectionCaseLine {
  double force = 0;
  double stress = 0;
  double limit = 0;
  double displacement = 0;
  double allowable_displacement = 0;

  bool operator==(const SectionCaseLine&) const = default;
};
void write_hsgm(std::FILE* trl, int load_case, const SectionCaseLine& line, bool limit_is_moment);

void write_hbnf(std::FILE* trl, int load_case, double safety_factor, double required);
void write_t_len(std::FILE* trl, double ordinary, double seismic, double towing, double tie_length);
void write_hneir_anchor_pile(std::FILE* trl, double ordinary, double seismic, double towing, double pile);
void write_hneir_group(std::FILE* trl, double push_in_tip, double pull_out_tip);
void write_hsjsw(std::FILE* trl, int push_in_checked, int pull_out_checked, int negative_friction_checked);

// A bearing case (1-based): the load and capacity of each checked pile. With
// neither pile checked nothing is written.
struct BearingCaseLine {
  bool push_in_checked = false;
  bool pull_out_checked = false;
  double push_in_load = 0, push_in_capacity = 0;
  double pull_out_load = 0, pull_out_capacity = 0;

  bool operator==(const BearingCaseLine&) const = default;
};
void write_hsij(std::FILE* trl, int bearing_case, const BearingCaseLine& line);

void write_hnega(std::FILE* trl, double ra, double bearing_left, double ra_again, double body_left);

// --- TAIHARA.TRL ---

void write_tizai(std::FILE* trl, int tie_kind, int steel, int towing, std::string_view name);
void write_t_elm_rod(std::FILE* trl, double diameter, double area);
void write_t_elm_member(std::FILE* trl, std::string_view name);
void write_t_ta_rod(std::FILE* trl, int load_case, double tie_force, double stress, double allowable,
                    double allowable_up_to_40, double allowable_over_40);
void write_t_ta_member(std::FILE* trl, int load_case, double tie_force, double allowable_tension);
void write_hroks(std::FILE* trl, int side, double section_modulus, std::string_view name, int present);
void write_rsgm(std::FILE* trl, int load_case, int side, double moment, double stress, double allowable);
void write_hrnos(std::FILE* trl, int side, std::string_view name);

}  // namespace formats
