/*
 * Sizes the wale of one side in two steps. First wale_design_of builds the record with the tie
 * force of each case; then select_wale adds corrosion, moments and the governing case to that
 * record and tries the candidates against it. The candidates are rebuilt on each selection from
 * the catalog and the user's file, merged into one table and flagged by the user's selection. Each
 * candidate tried overwrites the section fields of the record and leaves its trial lines, and the
 * first one whose governing stress is below the allowable ends the search.
 */
#include "engines/hikae/wales.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engines/common/member_catalogs.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/added_section_files.h"
#include "formats/design_modes.h"
#include "formats/member_catalogs.h"
#include "formats/trial_files.h"
#include "platform/text.h"

namespace hikae {

namespace {

using formats::kRiverMode;
// A total loss below this counts as none, and the listed modulus is then used unchanged.
constexpr double kNoCorrosion = 0.0001;  // cm
constexpr std::size_t kWaleNameBytes = 64;

// One candidate: a channel pair of the catalog or a user-added wale.
struct WaleCandidate {
  // The identity a selection refers to. It stays fixed when inserted user wales shift the row's
  // position.
  int number = 0;
  // Dimensions in mm. For a channel, z belongs to one channel of the pair; a user-added wale has
  // only i and z, and its dimensions stay 0.
  double h = 0, b = 0, t1 = 0, t2 = 0, i = 0, z = 0;
  std::string name;
  bool user_added = false;
  bool flagged = false;

  // Puts channels and user wales on one scale for ordering: a channel of 140 counts as 280, a user
  // wale of 280 also as 280.
  double effective_modulus() const { return user_added ? z : 2.0 * z; }
};

// A table of exactly kMaxWaleRows rows is still accepted.
void check_table_room(std::size_t rows) {
  if (rows > static_cast<std::size_t>(kMaxWaleRows)) {
    platform::fatal_error("(ERROR)-腹おこし材の数が" + std::to_string(kMaxWaleRows) + "を超えています.");
  }
}

// Rows keep the order of the catalog and are numbered from 0. Nothing sorts them here, yet
// add_user_wales relies on a rising modulus to find its places.
std::vector<WaleCandidate> catalog_wales() {
  static constexpr engine::MemberCatalogWords kWords{"(ERROR)-腹起こしデータファイル(HROKS.DAT)が見つかりません.",
                                                     "腹おこし材データ"};
  const std::vector<formats::WaleRow> wales =
      engine::member_catalog_rows(formats::read_wale_catalog("."), formats::kWaleCatalog, kWords);
  std::vector<WaleCandidate> rows(wales.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const formats::WaleRow& wale = wales[r];
    WaleCandidate& row = rows[r];
    row.number = static_cast<int>(r);
    row.h = wale.depth_h;
    row.b = wale.width_b;
    row.t1 = wale.thickness_t1;
    row.t2 = wale.thickness_t2;
    row.i = wale.second_moment;
    row.z = wale.section_modulus;
  }
  return rows;
}

// The user-added wales, each inserted before the first row of a larger
// modulus, numbered after the catalog rows.
void add_user_wales(std::vector<WaleCandidate>& rows) {
  const formats::AddedSections<formats::AddedWale> added =
      formats::read_added_wale_file(platform::find_file_ci(formats::kAddedWaleFile));
  if (const auto& fault = added.fault) {
    const std::string line = fault->line == 0 ? std::string() : std::to_string(fault->line) + " 行目: ";
    platform::fatal_error(std::string("(ERROR)-追加腹起こしファイル(") + formats::kAddedWaleFile +
                          ")のデータが正しくありません(" + line + fault->what + ").");
  }
  // Taken before the loop, since rows grows with each insertion. With 14 catalog rows the user
  // wales become 14, 15 and so on, in file order whatever place they get.
  const int catalog_count = static_cast<int>(rows.size());
  for (std::size_t k = 0; k < added.rows.size(); ++k) {
    const formats::AddedWale& wale = added.rows[k];
    WaleCandidate row;
    row.number = catalog_count + static_cast<int>(k);
    // The cut falls between characters, so a multi-byte name is not left with half a character.
    row.name = platform::cut_at_char_boundary(wale.name, kWaleNameBytes);
    row.i = wale.second_moment;
    row.z = wale.section_modulus;
    row.user_added = true;
    // The scan stops at the first strictly larger modulus, so a user wale goes behind rows equal
    // to it: 280 lands after the channel of 140, as 2 x 140 is not larger.
    auto place = rows.begin();
    while (place != rows.end() && !(place->effective_modulus() > row.z)) ++place;
    rows.insert(place, row);
    check_table_room(rows.size());
  }
}

// Selects by number, not by position. A number without a row is passed over as long as some other
// row is flagged; only a table with no flagged row at all ends the run.
void flag_wales(std::vector<WaleCandidate>& rows, const catalog_selection& selection) {
  for (WaleCandidate& row : rows) row.flagged = selection.all;
  for (const int number : selection.rows) {
    for (WaleCandidate& row : rows) {
      if (row.number == number) {
        row.flagged = true;
        break;
      }
    }
  }
  for (const WaleCandidate& row : rows) {
    if (row.flagged) return;
  }
  platform::fatal_error("(ERROR)-選択された腹おこし材が腹おこし材テーブルにありません.");
}

// Whether a channel keeps a web and flanges once `loss` (cm) is taken from
// every face: a web or flange not thicker than zero leaves no section.
bool keeps_web_and_flanges(const WaleCandidate& row, double loss) {
  return row.t1 / 10.0 - loss > 0.0 && row.t2 / 10.0 - loss > 0.0;
}

// The corroded section modulus of one channel (cm3), rounded to 1 decimal;
// `loss` is the allowance on every face in cm.
double corroded_channel_modulus(engine::Rounding rounding, const WaleCandidate& row, double loss) {
  // The loss passed in already counts both faces, so each dimension gives it up once. For
  // 150x75x6.5x10 and 0.2 cm: h 14.8, b 7.3, t1 0.45, t2 0.8, inner 13.2, which gives 89.1 cm3.
  const double h = row.h / 10.0 - loss;
  const double b = row.b / 10.0 - loss;
  const double t1 = row.t1 / 10.0 - loss;
  const double t2 = row.t2 / 10.0 - loss;
  const double inner = h - 2.0 * t2;
  return rounding.round_to_decimals((h * h * h * b - inner * inner * inner * (b - t1)) / 6.0 / h, 1);
}

// Converts kN.m to N.mm and cm3 to mm3, and halves the result for a pair, because modulus is that
// of one channel. 38.4 kN.m on a pair of 115 cm3 gives 167.0 N/mm2.
double bending_stress(engine::Rounding rounding, double moment, double modulus, bool pair) {
  return rounding.round_to_decimals(moment * 1.0e6 / modulus / 1000.0 / (pair ? 2.0 : 1.0), 1);
}

std::string channel_pair_name(const WaleCandidate& row) {
  char text[96];
  std::snprintf(text, sizeof text, "2[%1.0lf×%1.0lf×%1.1lf×%1.1lf", row.h, row.b, row.t1, row.t2);
  return text;
}

// Moments and allowables per case, and the governing pair: the case that
// needs the largest section modulus.
void governing_case(wale_design& r, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  std::array<double, kCaseCount> required{};
  for (int c = 0; c < kCaseCount; ++c) {
    // The default replaces a missing allowable case by case, so one given value leaves the other
    // cases at their defaults.
    r.allowable_stress[c] = input.wale_allowable[c] > 0.0 ? input.wale_allowable[c] : kDefaultWaleAllowableStresses[c];
    r.moment[c] = rounding.round_to_decimals(r.tie_spacing * r.loads.tie_force[c] / r.moment_denominator, 3);
    // Modulus in cm3 per channel of a pair: 38.4 kN.m at 140 N/mm2 needs 137.1. The halving
    // applies to each case alike, so it does not affect which case governs.
    required[c] = r.moment[c] * 100000.0 / 2.0 / r.allowable_stress[c] / 100.0;
  }
  // Equal needs go to the seismic case, while towing must need strictly more to take over, and is
  // considered only when its flag is set.
  int governing = required[kOrdinaryCase] <= required[kSeismicCase] ? kSeismicCase : kOrdinaryCase;
  if (r.loads.towing_flag == 1 && required[governing] < required[kTowingCase]) governing = kTowingCase;
  r.governing_moment = r.moment[governing];
  r.governing_allowable = r.allowable_stress[governing];
}

// Runs for each candidate tried, so after an unsuccessful search the record describes the last
// one. Stresses are filled for all the cases, even those that get no trial line. The moments must
// be set beforehand.
void take_row(engine::Rounding rounding, wale_design& r, const WaleCandidate& row, double corroded_modulus) {
  r.height = row.h;
  r.width = row.b;
  r.web = row.t1;
  r.flange = row.t2;
  r.listed_modulus = row.z;
  r.section_modulus = corroded_modulus;
  r.wale_kind = row.user_added ? 1 : 0;
  r.name = row.user_added ? row.name : channel_pair_name(row);
  r.section_name.assign(r.name);
  for (int c = 0; c < kCaseCount; ++c)
    r.stress[c] = bending_stress(rounding, r.moment[c], corroded_modulus, !row.user_added);
}

}  // namespace

wale_design wale_design_of(const hikae_input& input, const TieLoads& loads, int side) {
  const engine::Rounding rounding = input.rounding();
  wale_design r;
  r.loads = loads;
  r.check_flag = input.wale_present[static_cast<std::size_t>(side)];
  const double spacing = input.tie_spacing;
  // Points into the record's own copy of the loads; the caller's loads stay unchanged.
  double* t = r.loads.tie_force;
  t[kOrdinaryCase] = rounding.round_to_decimals(spacing * loads.reaction[kOrdinaryCase], 3);
  t[kSeismicCase] = rounding.round_to_decimals(spacing * loads.reaction[kSeismicCase], 3);
  t[kTowingCase] = 0.0;
  if (loads.towing_flag == 1) {
    // The towing force is split over the ties that share it and added to the tie's normal share:
    // 1.6 m x 150 kN/m + 100 kN / 2 = 290 kN. The division is reached only with the flag set, and
    // sharing_count must not be 0 then.
    t[kTowingCase] =
        rounding.round_to_decimals(spacing * loads.reaction[kTowingCase] + loads.towing_force / loads.sharing_count, 3);
  }
  return r;
}

void select_wale(formats::OutputFile& trl, wale_design& r, int side, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  const std::size_t s = static_cast<std::size_t>(side);
  if (input.calculation_mode == kRiverMode) {
    r.service_years = 0;
    r.corrosion_rate = 0;
    // Both faces corrode, hence the factor 2. River mode takes the allowance per face directly;
    // otherwise it is life times yearly rate, so 50 years at 0.02 mm give 2.0 mm in total.
    r.corrosion_allowance = 2.0 * input.wale_corrosion_allowance[s];
  } else {
    r.service_years = input.wale_life[s];
    r.corrosion_rate = input.wale_corrosion_rate[s];
    r.corrosion_allowance = 2.0 * input.wale_life[s] * input.wale_corrosion_rate[s];
  }
  const double loss_cm = r.corrosion_allowance / 10.0;
  r.tie_spacing = input.tie_spacing;
  r.moment_denominator = input.wale_moment_divisor;
  // Needs the tie forces from wale_design_of and the spacing and divisor set just above.
  governing_case(r, input);

  std::vector<WaleCandidate> rows = catalog_wales();
  add_user_wales(rows);
  // Must follow the insertion, or a selected user wale would have no row to match.
  flag_wales(rows, input.wales);

  r.chosen = 0;
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const WaleCandidate& row = rows[position];
    if (!row.flagged) continue;
    // User-added wales are tried with their listed modulus, since they carry no thicknesses to
    // reduce.
    const bool corroded = !row.user_added && loss_cm >= kNoCorrosion;
    if (corroded && !keeps_web_and_flanges(row, loss_cm)) {
      formats::write_hrnos(trl.get(), side, channel_pair_name(row));
      continue;
    }
    const double modulus = corroded ? corroded_channel_modulus(rounding, row, loss_cm) : row.z;
    // A section corroded away, or listed without a modulus, has no stress to
    // check.
    if (!(modulus > 0.0)) continue;
    take_row(rounding, r, row, modulus);
    // Counts places in the merged table, including rows that were not flagged or were skipped, so
    // it can differ from the wale's number + 1.
    r.chosen = static_cast<int>(position) + 1;
    formats::write_hroks(trl.get(), side, modulus, r.name, r.check_flag);
    for (int c = 0; c < kCaseCount; ++c) {
      if (case_computed(r.loads.case_count, r.loads.towing_flag, c))
        formats::write_rsgm(trl.get(), c, side, r.moment[c], r.stress[c], r.allowable_stress[c]);
    }
    // Only the governing case decides; the other stresses are just reported. The stress is rounded
    // before the strict comparison, so 137.1 against an allowable of 137.1 goes on to the next
    // candidate.
    if (bending_stress(rounding, r.governing_moment, modulus, !row.user_added) < r.governing_allowable) return;
  }
  // Without a wale fitted on this side, a failed search is no error: the record keeps the last
  // candidate tried, or chosen 0.
  if (r.check_flag != 1) return;
  if (r.chosen == 0) platform::fatal_error("(ERROR)-選択された腹おこし材に断面性能のあるものがありません.");
  // If the run continues, the record keeps the last candidate tried although its stress is not
  // below the allowable.
  engine::ask_or_end("指定した最大の腹起こし材でも応力が入りません.\n計算を続行しますか？");
}

}  // namespace hikae
