/*
 * Turns the embedment result file into the wall width, tie reactions and rising depths of the
 * anchorage run. read_wall_width must come first on the same ValueReader, because
 * read_reactions_and_rising_depths goes on from where it stopped. The first may overwrite the tie
 * spacing in the input; the second fills the results and picks a depth rule by embedment method.
 */
#include "engines/hikae/neire_reader.h"

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/cal_nir.h"
#include "formats/neire_dat.h"
#include "formats/printed_numbers.h"
#include "formats/value_domains.h"
#include "formats/value_lines.h"
#include "platform/text.h"

namespace hikae {

using formats::ValueLine;

namespace {

constexpr int kRiseAtSeaBottom = 1;
constexpr int kMillimetresPerMetre = 1000;

// A switch value other than 2 counts as one case.
int case_count_of(const hikae_input& input) { return input.case_switch == 2 ? 2 : 1; }
bool free_earth_support(const hikae_input& input) { return input.embedment_method == formats::kFreeEarthSupport; }

}  // namespace

void check_reaction_sections(const std::filesystem::path& path, const hikae_input& input) {
  formats::check_neire_dat_sections(path, case_count_of(input), free_earth_support(input));
}

void read_wall_width(formats::ValueReader& in, hikae_input& input, neire_results& results) {
  const engine::Rounding rounding = input.rounding();
  results.file.wall_width = formats::read_neire_dat_width(in);
  if (input.tie_spacing_flag != 1) return;
  // Width is in mm and spacing in m: 3 piles of 400 mm give 3 × 400 / 1000 = 1.2.
  input.tie_spacing =
      rounding.round_to_decimals(input.tie_spacing_piles * results.wall_width() / kMillimetresPerMetre, 3);
  // Written as a negated test so that a NaN is refused along with zero and negative spacings.
  if (!(input.tie_spacing > 0.0)) {
    platform::fatal_error(std::string("(ERROR)-根入れデータファイル(") + formats::kNeireDatFileName + ")の決定矢板幅(" +
                          std::to_string(results.wall_width()) + ")からタイ材負担幅が計算できません.");
  }
  // A wall wider than any the count's bound was set by (a given joint
  // spacing, a user-added pile) gives the tie a width beyond its domain.
  if (!formats::holds(formats::kTieSpacingDomain, input.tie_spacing)) {
    platform::fatal_error("(ERROR)-決定矢板幅(" + formats::number_text(results.wall_width()) + " mm)の矢板" +
                          std::to_string(input.tie_spacing_piles) + "枚分の" +
                          formats::outside_domain(formats::kTieSpacingDomain, input.tie_spacing) + ".");
  }
}

double rising_depth_free_earth(const hikae_input& input, int load_case, const formats::VirtualBottomRecord& record) {
  if (input.rising_switch == kRiseAtSeaBottom) return input.design_sea_bottom[load_case];
  return record.depth;
}

double rising_depth_deflection(const hikae_input& input, int load_case, const formats::MomentTable& table) {
  const double sea_bottom = input.design_sea_bottom[load_case];
  if (input.rising_switch == kRiseAtSeaBottom) return sea_bottom;
  const double zero_moment = input.tie_datum().level_of(table.position[table.second_row]);
  // Depths grow downward, so a smaller value lies higher: with the flag at 1, a zero point at 8.5
  // over a sea bottom at 9.0 gives 9.0.
  if (input.deflection_flag == 1 && zero_moment < sea_bottom) return sea_bottom;
  return zero_moment;
}

void read_reactions_and_rising_depths(formats::ValueReader& in, const hikae_input& input, neire_results& results) {
  formats::NeireDat& dat = results.file;
  dat.case_count = case_count_of(input);
  dat.free_earth_support = free_earth_support(input);
  formats::read_neire_dat_sections(in, dat, input.program_mode == 1, input.tie_level_datum);
  // In this mode no embedment records are used, so the rising depths keep their initial zeros.
  if (input.program_mode == 1) return;
  for (int c = 0; c < dat.case_count; ++c) {
    results.rising_depth[c] = dat.free_earth_support ? rising_depth_free_earth(input, c, dat.virtual_bottoms[c])
                                                     : rising_depth_deflection(input, c, dat.moments[c]);
  }
  // At most two cases are read, so the towing case borrows the ordinary depth.
  results.rising_depth[kTowingCase] = results.rising_depth[kOrdinaryCase];
}

}  // namespace hikae
