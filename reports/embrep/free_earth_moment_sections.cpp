// The sections of the free-earth-support bending-moment chapter: the acting
// forces, the virtual sea bottom, the moments and reactions about the tie,
// the shear down the wall to its zero point and the maximum moment there,
// and the moments at the given depths.
#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/shell.h"
#include "formats/design_modes.h"
#include "reports/embrep/free_earth_sections.h"

namespace embrep {

namespace {

using report::ChapterFile;
using report::Placement;

constexpr int kCaptionField = 99;
// Two levels closer than this count as the same one, so small differences between computed depths
// do not break the matching of strips.
constexpr double kSameLevel = 0.001;
constexpr double kAtTie = 0.0001;
// Triangles with an intensity below this get no row in the moment table. Negative intensities fall
// under it as well.
constexpr double kLeastIntensity = 0.0001;
constexpr std::string_view kNoValue = "────";

void numbered_caption(ChapterFile& file, int number, std::string_view text) {
  file.place(Placement::Code0, "ETCMDS.PFM");
  file.field(kCaptionField, "  " + section_label(number) + std::string(text));
}

// Fields 77 and 78 both name the ground surface. They agree in port mode but need different words
// otherwise, hence two functions.
void terrain_word_77(ChapterFile& file, const free_earth_settings& s) {
  file.field(77, s.cal_mode == formats::kPortMode ? "海底面" : "地盤面");
}

void terrain_word_78(ChapterFile& file, const free_earth_settings& s) {
  file.field(78, s.cal_mode == formats::kPortMode ? "海底面" : "河床面");
}

// "NN   + " for a value of at least 0, "NN   - " below.
void sign_line(ChapterFile& file, int field, double value) { file.field(field, value < 0 ? " - " : " + "); }

// Equal values get ＞, as only a strictly smaller left side gives ＜.
void relation(ChapterFile& file, int field, double left, double right) {
  file.field(field, left < right ? " ＜ " : " ＞ ");
}

}  // namespace

// Sets the active and passive intensities of each layer next to each other and prints the
// difference. Strip 0 is left out, as it is not a pressure layer of this table.
void print_acting_forces(ChapterFile& file, const free_earth_settings& settings, const formats::LoadStripTable& active,
                         const formats::LoadStripTable& passive, int number) {
  file.block_size(2 * active.count + 3);
  numbered_caption(file, number, "作用力の算出");
  file.place(Placement::Code0, "D_TUKI1.PFM");
  file.table_header("D_TUKI1.PFM");
  // Advances only on a match, so the passive layers must appear among the active ones in the same
  // downward order. A passive layer without a partner would hold back those behind it.
  int j = 1;  // the passive strip that may match the next active strip
  for (int i = 1; i < active.count; ++i) {
    file.place(Placement::Code0, "D_TUKI2.PFM");
    file.number(0, "%6.2lf", level_of(settings, active.top[i]));
    file.number(1, "%6.2lf", level_of(settings, active.bottom[i]));
    file.number(2, "%8.3lf", active.intensity_top[i]);
    file.number(3, "%8.3lf", active.intensity_bottom[i]);
    // Top and bottom must both agree, because the intensities are subtracted end by end and that
    // makes sense only for the same layer.
    const bool matches = j < passive.count && std::fabs(active.top[i] - passive.top[j]) < kSameLevel &&
                         std::fabs(active.bottom[i] - passive.bottom[j]) < kSameLevel;
    // Without a passive layer the net intensity is the active one, so the last two columns repeat
    // it and the passive columns show dashes.
    if (!matches) {
      file.field(4, kNoValue);
      file.field(5, kNoValue);
      file.number(6, "%8.3lf", active.intensity_top[i]);
      file.number(7, "%8.3lf", active.intensity_bottom[i]);
      continue;
    }
    file.number(4, "%8.3lf", passive.intensity_top[j]);
    file.number(5, "%8.3lf", passive.intensity_bottom[j]);
    // The difference keeps its sign: 12.500 active against 20.000 passive gives -7.500, a layer
    // where the passive side prevails.
    file.number(6, "%8.3lf", active.intensity_top[i] - passive.intensity_top[j]);
    file.number(7, "%8.3lf", active.intensity_bottom[i] - passive.intensity_bottom[j]);
    ++j;
  }
  file.spacer();
  file.end_table();
}

namespace {

// "(pa1－pp1)／{(pa1－pp1)＋(pp2－pa2)}" with the intensities of both ends
// of the layer, as printed above it.
std::string intensity_fraction(const formats::VirtualBottomRecord& bottom) {
  // snprintf cuts off at the buffer size instead of writing past it; the first bracket is then
  // used twice in the result.
  char upper[64];
  char lower[64];
  std::snprintf(upper, sizeof upper, "(%.3lf－%.3lf)", bottom.active_upper, bottom.passive_upper);
  std::snprintf(lower, sizeof lower, "(%.3lf－%.3lf)", bottom.passive_lower, bottom.active_lower);
  return std::string(upper) + "／{" + upper + "＋" + lower + "}";
}

}  // namespace

// Picks one of four templates. The switch is tested before the method, so with the switch at 2 the
// method has no effect, and only the computed case goes on to compare intensities.
void print_virtual_bottom(ChapterFile& file, const free_earth_settings& settings,
                          const formats::VirtualBottomRecord& bottom, int case_index) {
  const double bottom_level = level_of(settings, bottom.depth);
  if (settings.virtual_bottom_switch == 2) {
    // The design sea bottom stands as the virtual sea bottom.
    file.place(Placement::Code0, "KASOU3.PFM");
    terrain_word_77(file, settings);
    terrain_word_78(file, settings);
    // The level comes from the settings for this case; the depth in the record is not used on this
    // path.
    file.number(0, "%7.3lf", settings.seabed_level[case_index]);
    return;
  }
  if (settings.virtual_bottom_method != 0) {
    // A level the user gave: the level alone, under a template of its own.
    file.place(Placement::Code0, "KASOU4.PFM");
    file.number(0, "%7.3lf", bottom_level);
    terrain_word_77(file, settings);
    return;
  }
  const double upper = level_of(settings, bottom.upper);
  const double lower = level_of(settings, bottom.lower);
  // A flag of 1 means the balance falls on a layer boundary. One level is then enough and there is
  // nothing to interpolate.
  const bool on_a_level = bottom.flag == 1;
  if (on_a_level) {
    file.place(Placement::Code0, "KASOU1.PFM");
    file.number(0, "%7.3lf", bottom_level);
  } else {
    file.place(Placement::Code0, "KASOU2.PFM");
    file.number(0, "%7.3lf", upper);
    file.number(1, "%7.3lf", lower);
  }
  terrain_word_77(file, settings);
  // Fields 2 to 7 have the same meaning in both templates, so the comparison at the two ends is
  // written once for both.
  relation(file, 2, bottom.passive_upper, bottom.active_upper);
  relation(file, 3, bottom.passive_lower, bottom.active_lower);
  file.number(4, "%8.3lf", bottom.passive_upper);
  file.number(5, "%8.3lf", bottom.active_upper);
  file.number(6, "%8.3lf", bottom.passive_lower);
  file.number(7, "%8.3lf", bottom.active_lower);
  // The remaining fields describe the interpolation inside the layer and belong to the KASOU2
  // template alone.
  if (on_a_level) return;
  file.number(8, "%6.2lf", upper);
  // Upper level, layer thickness and fraction are printed as the factors of the result in field
  // 10, which itself comes from the record.
  file.number(9, "%6.2lf", upper - lower);
  file.field(11, intensity_fraction(bottom));
  file.number(10, "%7.3lf", bottom_level);
}

void print_free_earth_moment_terms(ChapterFile& file, const formats::LoadStripTable& loads, moment_part part,
                                   int number) {
  // The reaction table starts with strip 0, while the table about the zero-shear point starts with
  // strip 1. The counting loop and the printing loop must both use this start.
  const int first = part == moment_part::reaction ? 0 : 1;
  int printed = 0;
  for (int i = first; i < loads.count; ++i) {
    // Each comparison adds 0 or 1, so a strip with intensities 0 and 5 counts as one row. The test
    // must stay the exact opposite of the one in the lambda, or the reserved block would not fit
    // the rows printed.
    printed += (loads.intensity_top[i] >= kLeastIntensity) + (loads.intensity_bottom[i] >= kLeastIntensity);
  }
  file.block_size(10 + printed);
  numbered_caption(file, number,
                   part == moment_part::reaction ? "タイ材取付け点に関するモーメントの算出" : "分布荷重によるモーメントの算出");
  file.place(Placement::Code0, "FRE_NMO1.PFM");
  file.table_header("FRE_NMO1.PFM");
  int row = 1;
  auto triangle = [&](double intensity, double height, double force, double arm, double moment) {
    // Returns before the row number is raised, so skipped triangles leave no gap in the numbering.
    if (intensity < kLeastIntensity) return;
    file.place(Placement::Code0, "FRE_NMO2.PFM");
    file.fieldf(0, "%3d", row++);
    file.field(1, "1/2x");
    file.fieldf(2, "%8.3lfx", intensity);
    file.number(3, "%7.3lf", height);
    file.number(4, "%8.3lf", force);
    file.number(5, "%8.3lf", arm);
    file.number(6, "%10.3lf", moment);
  };
  for (int i = first; i < loads.count; ++i) {
    const double height = loads.bottom[i] - loads.top[i];
    triangle(loads.intensity_top[i], height, loads.force_top[i], loads.lever_top[i], loads.moment_top[i]);
    triangle(loads.intensity_bottom[i], height, loads.force_bottom[i], loads.lever_bottom[i], loads.moment_bottom[i]);
  }
  file.place(Placement::Code0, "FRE_NMO3.PFM");
  if (part == moment_part::reaction) {
    // The totals are taken from the record and not summed over the rows, so leaving out small
    // triangles does not change them. The force total is shown only for the reaction.
    file.number(0, "%8.3lf", loads.totals[formats::kTotalDistributedForce]);
  } else {
    file.field(0, kNoValue);
  }
  file.number(1, "%10.3lf", loads.totals[formats::kTotalDistributedMoment]);
  file.place(Placement::Code0, "FRE_NMO5.PFM");
  if (part == moment_part::reaction) {
    file.field(98, "ｌ：タイ材取付け点からの距離(m)");
    file.field(99, "Ｍ：タイ材取付け点まわりのモーメント(kN･m/m)");
  } else {
    file.field(98, "ｌ：せん断力０点からの距離(m)");
    file.field(99, "Ｍ：せん断力０点に関するモーメント(kN･m/m)");
  }
  file.end_table();
}

void print_total_external_moments(ChapterFile& file, const formats::LoadStripTable& loads,
                                  const formats::OtherLoadsTable& others, moment_part part, int number) {
  const bool reaction = part == moment_part::reaction;
  // One line for each other load plus eleven for the rest, which includes the row for the
  // pressures printed even when there are no other loads.
  file.block_size(others.load_count + 11);
  numbered_caption(file, number, "全外力によるモーメント");
  file.place(Placement::Code0, "FRE_MG1.PFM");
  for (int k = 0; k < others.load_count; ++k) {
    file.place(Placement::Code0, "FRE_MG2.PFM");
    file.fieldf(0, "%4d", k + 1);
    const std::string_view name = others.load_name[k].view();
    // The name is a view, so its length is passed along as the precision and no terminator is
    // needed. Short names are padded to 20 columns.
    file.fieldf(1, "%-20.*s", static_cast<int>(name.size()), name.data());
    file.number(2, "%8.3lf", others.load_force[k]);
    file.number(3, "%8.3lf", others.load_arm[k]);
    file.number(4, "%10.3lf", others.load_moment[k]);
  }
  // The pressures take one more row of the load template, with dashes for the number and the arm
  // because they are a sum over many triangles.
  file.place(Placement::Code0, "FRE_MG2.PFM");
  file.field(0, "──");
  file.field(1, "土圧・水圧");
  if (reaction) {
    file.number(2, "%8.3lf", loads.totals[formats::kTotalDistributedForce]);
  } else {
    file.field(2, kNoValue);
  }
  file.field(3, kNoValue);
  file.number(4, "%10.3lf", loads.totals[formats::kTotalDistributedMoment]);
  file.place(Placement::Code0, "FRE_MG3.PFM");
  // The total line follows the same rule as the row above it: a force total for the reaction, a
  // dash for the moment about the zero-shear point.
  if (reaction) {
    file.number(0, "%8.3lf", loads.totals[formats::kTotalForce]);
  } else {
    file.field(0, kNoValue);
  }
  file.number(1, "%10.3lf", loads.totals[formats::kTotalMoment]);
  file.place(Placement::Code0, "FRE_MG4.PFM");
}

// Prints the stored values without working out the balance again. The sums and the lever come from
// the table's totals, the two reactions from its header.
void print_support_reaction(ChapterFile& file, const free_earth_settings& settings,
                            const formats::LoadStripTable& reaction, double virtual_bottom_level, int number) {
  file.place(Placement::Code0, "FRE_SHNR.PFM");
  file.field(kCaptionField, section_label(number));
  terrain_word_77(file, settings);
  file.number(0, "%7.3lf", settings.tie_level);
  file.number(1, "%7.3lf", virtual_bottom_level);
  file.number(2, "%7.3lf", reaction.totals[formats::kLeverLength]);
  file.number(3, "%8.3lf", reaction.totals[formats::kTotalMoment]);
  file.number(4, "%8.3lf", reaction.header[formats::kBottomReaction]);
  file.number(5, "%8.3lf", reaction.totals[formats::kTotalForce]);
  file.number(6, "%8.3lf", reaction.header[formats::kTieReaction]);
}

namespace {

// The search of the zero-shear point in the strip that holds it.
void print_shear_zero_search(ChapterFile& file, const free_earth_settings& s, const formats::ShearZeroRecord& zero) {
  file.place(Placement::Code0, "FRE_S0E1.PFM");
  // The strip that holds the zero point is the last row; the row above it
  // gives its top. A zero point in the first row has no row above it.
  auto row_level = [&](int field, int row) {
    if (row < 0) {
      file.filler(field, "%7.3lf");
    } else {
      file.number(field, "%7.3lf", level_of(s, zero.rows[row].depth));
    }
  };
  // With a single row, row_count - 2 is -1 and the field gets the filler, so the array is never
  // read below index 0.
  row_level(0, zero.row_count - 2);
  row_level(1, zero.row_count - 1);
  // The top intensity appears twice because the template shows it in two places. The five values
  // go to fields 2 to 6 in this order.
  const double coefficients[5] = {zero.top_shear, zero.top_intensity, zero.top_intensity, zero.slope,
                                  zero.quadratic[0]};
  for (int k = 0; k < 5; ++k) file.number(2 + k, "%8.3lf", coefficients[k]);
  // Sign and size are printed in separate fields, so a coefficient of -3.2 appears as " - "
  // followed by 3.200.
  sign_line(file, 7, zero.quadratic[1]);
  file.number(8, "%8.3lf", std::fabs(zero.quadratic[1]));
  sign_line(file, 9, zero.quadratic[2]);
  file.number(10, "%8.3lf", std::fabs(zero.quadratic[2]));
  file.number(11, "%7.3lf", zero.distance);
  row_level(12, zero.row_count - 2);
  // The zero point lies the offset below the row: a negative offset is added.
  file.field(13, zero.distance < 0 ? " + " : " - ");
  file.number(14, "%7.3lf", std::fabs(zero.distance));
  // Taken from the stored depth and not from the two numbers printed before it, so it does not
  // pick up their display rounding.
  file.number(15, "%7.3lf", level_of(s, zero.depth));
  file.number(16, "%8.3lf", zero.intensity);
}

}  // namespace

void print_shear_zero_point(ChapterFile& file, const free_earth_settings& settings,
                            const formats::LoadStripTable& loads, const formats::ShearZeroRecord& zero,
                            bool with_other_loads, int number) {
  // Strip 0 is shown if it ends at the tie, since the reaction starts to act there, or if an other
  // load acts in it.
  const bool first_ends_at_tie = loads.count > 0 && std::fabs(level_of(settings, loads.bottom[0]) -
                                                               settings.tie_level) < kAtTie;
  const bool load_in_first = with_other_loads && loads.count > 0 && std::fabs(loads.concentrated_moment[0]) > 0;
  const int first = first_ends_at_tie || load_in_first ? 0 : 1;
  // Two lines for each printed strip plus six. A count of 4 gives 14 lines with strip 0 and 12
  // without it.
  file.block_size(2 * loads.count + (first == 0 ? 6 : 4));
  numbered_caption(file, number, "せん断力０点の算出");
  const std::string_view head = with_other_loads ? "FRE_GS01.PFM" : "FRE_S01.PFM";
  file.place(Placement::Code0, head);
  file.table_header(head);
  // The template with other loads has an additional column at field 4, which moves the sum and the
  // reaction columns one field to the right.
  const int sum_field = with_other_loads ? 5 : 4;
  const int reaction_field = with_other_loads ? 6 : 5;
  double sum = 0.0;
  bool zero_at_strip_bottom = false;
  for (int i = first; i < loads.count; ++i) {
    file.place(Placement::Code0, with_other_loads ? "FRE_GS02.PFM" : "FRE_S02.PFM");
    const double bottom_level = level_of(settings, loads.bottom[i]);
    if (i == 0) {
      file.number(2, "%6.2lf", bottom_level);
    } else {
      file.number(0, "%6.2lf", level_of(settings, loads.top[i]));
      file.number(1, "%8.3lf", loads.force_top[i]);
      file.number(2, "%6.2lf", bottom_level);
      file.number(3, "%8.3lf", loads.force_bottom[i]);
      sum += loads.force_top[i] + loads.force_bottom[i];
      // Remembers whether the zero point falls on a strip bottom. Strip 0 is not tested, and the
      // flag decides the closing text after the table.
      if (std::fabs(level_of(settings, zero.depth) - bottom_level) < kSameLevel) zero_at_strip_bottom = true;
    }
    if (with_other_loads && std::fabs(loads.concentrated_force[i]) > 0) {
      file.number(4, "%8.3lf", loads.concentrated_force[i]);
      // Added after the strip's own forces and before the sum is printed, so the load counts as
      // acting at the strip's bottom.
      sum += loads.concentrated_force[i];
    }
    // In strip 0 without other loads nothing has been summed yet, so that row leaves the sum
    // blank.
    if (with_other_loads || i >= 1) file.number(sum_field, "%8.3lf", sum);
    // Levels fall downward, so this holds from the tie on. Above it the reaction does not act yet
    // and its columns stay blank. Below it the shear is the reaction less the sum: 80 - 30 = 50,
    // and later 80 - 95 = -15, with the zero point in between.
    if (bottom_level <= settings.tie_level) {
      file.number(reaction_field, "%8.3lf", zero.tie_reaction);
      file.number(reaction_field + 1, "%8.3lf", zero.tie_reaction - sum);
    }
  }
  file.place(Placement::Code0, with_other_loads ? "FRE_GS03.PFM" : "FRE_S03.PFM");
  file.end_table();
  // Both conditions are needed. Without other loads the search is printed even for a zero point on
  // a strip bottom, as no concentrated force can make the shear jump there.
  if (with_other_loads && zero_at_strip_bottom) {
    // An other load's force brings the shear to zero at a strip bottom.
    file.place(Placement::Code0, "FRE_S0E2.PFM");
    file.number(0, "%7.3lf", level_of(settings, zero.depth));
    file.number(1, "%8.3lf", zero.intensity);
    return;
  }
  print_shear_zero_search(file, settings, zero);
}

void print_free_earth_max_moment(ChapterFile& file, const free_earth_settings& settings,
                                 const formats::LoadStripTable& m, int extra_rows, int number) {
  // The row just past the counted strips, which loops up to `count` do not reach.
  const int point = m.count;  // the extra row: the point of the maximum moment
  // The row must have been read and must lie inside the arrays. Both are checked before the first
  // template is placed, so a failure here leaves no half-printed section.
  if (extra_rows < 1 || point >= formats::kMaxStrips) {
    platform::fatal_error("(ERROR)-最大曲げモーメント用データに最大曲げモーメントの点がありません.");
  }
  file.place(Placement::Code0, "FRE_NMO4.PFM");
  file.field(kCaptionField, section_label(number));
  file.number(0, "%7.3lf", settings.tie_level);
  file.number(1, "%7.3lf", level_of(settings, m.top[point]));
  file.number(2, "%7.3lf", m.lever_top[point]);
  file.number(3, "%8.3lf", m.header[formats::kTieReaction]);
  // Here too the sign has its own field and the size is printed without it.
  sign_line(file, 98, m.totals[formats::kTotalMoment]);
  file.number(4, "%8.3lf", std::fabs(m.totals[formats::kTotalMoment]));
  // The extra row holds the moment of T and the pressures; the other loads
  // above the point add the rest of the sum printed in field 04.
  const double other_loads_moment = m.totals[formats::kTotalMoment] - m.totals[formats::kTotalDistributedMoment];
  file.number(5, "%8.3lf", m.moment_top[point] + other_loads_moment);
}

void print_moments_at_depths(ChapterFile& file, const free_earth_settings& settings, const formats::MomentTable& given,
                             double virtual_bottom_level, int number) {
  // The beam of free earth support ends at the virtual sea bottom: the engine
  // gives a level below it the moment 0, which the page marks and explains.
  constexpr double kLevelTolerance = 0.0005;
  constexpr int kNoteLines = 3;
  int below = 0;
  // The marked points are counted before printing because the size of the block, note included,
  // must be known first.
  for (int k = 0; k < given.point_count; ++k) below += given.position[k] < virtual_bottom_level - kLevelTolerance;
  file.block_size(2 * given.point_count + 2 + (below > 0 ? kNoteLines : 0));
  numbered_caption(file, number, "任意位置の曲げモーメント");
  for (int k = 0; k < given.point_count; ++k) {
    file.place(Placement::Code0, "OPT_MO.PFM");
    // The positions are already levels and are printed without level_of, unlike the depths in the
    // strip tables.
    file.number(0, "%8.2lf", given.position[k]);
    file.number(1, "%10.3lf", given.moment[k]);
    // Uses the same test as the count above, so the note below appears exactly when a row carries
    // the mark.
    if (given.position[k] < virtual_bottom_level - kLevelTolerance) file.field(2, "※");
  }
  if (below == 0) return;
  file.place(Placement::Code0, "OPT_MOB.PFM");
  file.number(0, "%7.3lf", virtual_bottom_level);
  terrain_word_77(file, settings);
}

}  // namespace embrep
