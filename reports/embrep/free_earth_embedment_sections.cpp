// The sections of the free-earth-support embedment chapter: the moments of
// the load triangles about the tie, side by side in the summary, and the
// embedment from the balance of the factored active and the passive moments.
#include <array>
#include <cmath>

#include "engines/common/rounding.h"
#include "reports/embrep/free_earth_sections.h"

namespace embrep {

namespace {

using report::ChapterFile;
using report::Placement;

constexpr int kCaptionField = 99;
// A strip's row holds two triangles with the same eight fields: 0 to 7 for the upper one and 9 to
// 16 for the lower one. The running total follows in field 17.
constexpr int kTopTriangleBase = 0;
constexpr int kBottomTriangleBase = 9;
constexpr int kRunningTotalField = 17;
// The values have the indices 0 to 51. embedment_values fills them and the print functions pick
// them by position, so the size and the indices must change together.
constexpr int kEmbeddingValues = 52;

// Rounds to the three decimals the tables print, by the rounding rule chosen in the settings.
double rd3(const free_earth_settings& s, double value) { return s.rounding().round_to_decimals(value, 3); }

void numbered_caption(ChapterFile& file, int number, std::string_view text) {
  file.place(Placement::Code0, "ETCMDS.PFM");
  file.field(kCaptionField, "  " + section_label(number) + std::string(text));
}

// A row number, or "─" for a triangle that is not counted.
void row_number(ChapterFile& file, int field, bool counted, int& next) {
  if (counted) {
    // The counter is passed by reference and moves on only for counted triangles, so the upper and
    // lower triangles of a table share one unbroken numbering.
    file.fieldf(field, "%2d", next++);
  } else {
    file.field(field, "─");
  }
}

// One load triangle of strip i: the upper (top values) or the lower half.
struct triangle {
  double level, intensity, force, arm, moment;
};

// The level comes from the strip's top depth, and the other values are the strip's top entries.
// lower_triangle does the same with the bottom entries.
triangle upper_triangle(const free_earth_settings& s, const formats::LoadStripTable& t, int i) {
  return {level_of(s, t.top[i]), t.intensity_top[i], t.force_top[i], t.lever_top[i], t.moment_top[i]};
}

triangle lower_triangle(const free_earth_settings& s, const formats::LoadStripTable& t, int i) {
  return {level_of(s, t.bottom[i]), t.intensity_bottom[i], t.force_bottom[i], t.lever_bottom[i], t.moment_bottom[i]};
}

// Fills eight fields from `base` on. A triangle of zero intensity loses its number but keeps its
// figures: with intensities 0 and 5 in the first strip, the upper half shows the dash and the
// lower half gets number 1.
void print_triangle(ChapterFile& file, int base, const triangle& tri, double height, int& next_row) {
  row_number(file, base, tri.intensity > 0, next_row);
  file.number(base + 1, "%6.2lf", tri.level);
  file.field(base + 2, "1/2x");
  file.fieldf(base + 3, "%8.3lfx", tri.intensity);
  file.number(base + 4, "%7.3lf", height);
  file.number(base + 5, "%10.3lf", tri.force);
  file.number(base + 6, "%6.3lf", tri.arm);
  file.number(base + 7, "%12.3lf", tri.moment);
}

std::string_view side_caption(load_side side) {
  return side == load_side::active ? "主働土圧および残留水圧によるタイ材取付け点に関するモーメント"
                                   : "受働土圧によるタイ材取付け点に関するモーメント";
}

// The triangle rows of both tie-point sections; `factor` set adds the running
// total, rounded after every strip.
void print_tie_point_rows(ChapterFile& file, const free_earth_settings& s, const formats::LoadStripTable& t,
                          std::string_view row_template, const double* factor) {
  int next_row = 1;
  double total = 0.0;
  // Strip 0 is passed over here; the summary table is the one that can show it, when a
  // concentrated moment acts there.
  for (int i = 1; i < t.count; ++i) {
    file.place(Placement::Code0, row_template);
    // Both triangles of a strip have the strip's full height.
    const double height = t.bottom[i] - t.top[i];
    const triangle top = upper_triangle(s, t, i);
    const triangle bottom = lower_triangle(s, t, i);
    print_triangle(file, kTopTriangleBase, top, height, next_row);
    print_triangle(file, kBottomTriangleBase, bottom, height, next_row);
    // Without a factor the row ends here and the total stays unused, which suits a template that
    // has no total column.
    if (factor == nullptr) continue;
    // The rounded total is carried into the next strip, so the printed column adds up. With factor
    // 1.2 and moments 1.111 and 2.222 the sum is 1.3332 + 2.6664 = 3.9996; rounded to nearest, the
    // next strip starts from 4.000.
    total = rd3(s, total + *factor * top.moment + *factor * bottom.moment);
    file.number(kRunningTotalField, "%12.3lf", total);
  }
}

}  // namespace

// Pads one-digit numbers so that "9) " and "10)" take the same width and the captions behind them
// line up.
std::string section_label(int number) {
  return std::to_string(number) + (number < 10 ? ") " : ")");
}

// The factor multiplies the moments of whichever side is given, but only the active heading names
// Ｆ. For the printed passive heading to hold, the factor passed with that side must be 1.
void print_tie_point_moments(ChapterFile& file, const free_earth_settings& settings,
                             const formats::LoadStripTable& loads, load_side side, double factor, int number) {
  // `count` includes strip 0, which gets no row. With a count of 5, four strips are printed and 17
  // lines are asked for: two for each strip and nine around them.
  file.block_size(2 * loads.count + 7);
  numbered_caption(file, number, side_caption(side));
  const std::string_view moment_name = side == load_side::active ? "Ｆ･Ｍ$Sa$Z" : "Ｍ$Sp$Z";
  file.place(Placement::Code0, "FRE_TMO1.PFM");
  file.field(98, moment_name);
  file.table_header("FRE_TMO1.PFM");
  // The heading template is used twice, once placed and once as the repeated table header, so its
  // field has to be filled after both calls.
  file.field(98, moment_name);
  print_tie_point_rows(file, settings, loads, "FRE_TMO2.PFM", &factor);
  file.place(Placement::Code0, "FRE_TMO3.PFM");
  file.field(kCaptionField, side == load_side::active ? "Ｍ$Sa$Z：タイ材取付け点まわりのモーメント(kN･m/m)"
                                                      : "Ｍ$Sp$Z：タイ材取付け点まわりのモーメント(kN･m/m)");
  file.end_table();
}

// Shows the same triangles as print_tie_point_moments, but takes no factor and so prints no
// running total.
void print_tie_point_moments_loads(ChapterFile& file, const free_earth_settings& settings,
                                   const formats::LoadStripTable& loads, load_side side, int number) {
  file.block_size(2 * loads.count + 7);
  numbered_caption(file, number, side_caption(side));
  file.place(Placement::Code0, "FRE_TMG1.PFM");
  file.table_header("FRE_TMG1.PFM");
  print_tie_point_rows(file, settings, loads, "FRE_TMG2.PFM", nullptr);
  file.place(Placement::Code0, "FRE_TMG3.PFM");
  file.end_table();
}

void print_other_load_moments(ChapterFile& file, const formats::OtherLoadsTable& others, int number) {
  // One line for each load and nine around them. With no loads the caption, the heading and the
  // closing line are still printed.
  file.block_size(others.load_count + 9);
  numbered_caption(file, number, "その他外力によるタイ材取付け点に関するモーメント");
  file.place(Placement::Code0, "FRE_TG1.PFM");
  for (int k = 0; k < others.load_count; ++k) {
    file.place(Placement::Code0, "FRE_TG2.PFM");
    file.fieldf(0, "%2d", k + 1);
    file.number(1, "%6.2lf", others.load_level[k]);
    file.number(2, "%10.3lf", others.load_force[k]);
    file.number(3, "%6.3lf", others.load_arm[k]);
    file.number(4, "%12.3lf", others.load_moment[k]);
  }
  file.place(Placement::Code0, "FRE_TG3.PFM");
}

void print_tie_point_moment_summary(ChapterFile& file, const free_earth_settings& settings,
                                    const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                    double factor, int number) {
  // Strip 0 is listed only if a concentrated moment acts in it; otherwise its row would be empty.
  const bool load_at_first_strip = active.count > 0 && std::fabs(active.concentrated_moment[0]) > 0;
  const int first = load_at_first_strip ? 0 : 1;
  // Two lines for each printed strip plus five. With a count of 4, strip 0 included gives 13 lines
  // for four rows, and left out gives 11 for three.
  file.block_size(2 * active.count + (load_at_first_strip ? 5 : 3));
  numbered_caption(file, number, "タイ材取付け点に関するモーメントのまとめ");
  file.place(Placement::Code0, "FRE_TMT1.PFM");
  file.table_header("FRE_TMT1.PFM");

  double active_total = 0.0;
  double passive_total = 0.0;
  int active_row = 1;
  int passive_row = 1;
  // Moves on only after a match, so both tables must run downward and each passive bottom must
  // also be an active bottom. With active bottoms at depths 1, 2, 3, 4 and passive ones at 3, 4,
  // the first two rows leave the passive columns blank and the last two take passive strips 1 and
  // 2.
  int j = 1;  // the passive strip whose bottom the next row may share
  for (int i = first; i < active.count; ++i) {
    file.place(Placement::Code0, "FRE_TMT2.PFM");
    if (i == 0) {
      // Only an other load acts in the first strip (above the pressures).
      file.number(1, "%6.2lf", level_of(settings, active.bottom[0]));
      file.number(6, "%8.3lf", active.concentrated_moment[0]);
      // The total is still 0 here, so rounding the product alone already gives a rounded total.
      active_total = rd3(settings, factor * active.concentrated_moment[0]) + active_total;
      file.number(7, "%12.3lf", active_total);
      continue;
    }
    file.number(0, "%6.2lf", level_of(settings, active.top[i]));
    file.number(1, "%6.2lf", level_of(settings, active.bottom[i]));
    // Here a row number depends on the moment being non-zero, not on the intensity as in
    // print_triangle. Active and passive triangles are numbered separately.
    row_number(file, 2, std::fabs(active.moment_top[i]) > 0, active_row);
    row_number(file, 3, std::fabs(active.moment_bottom[i]) > 0, active_row);
    file.number(4, "%12.3lf", active.moment_top[i]);
    file.number(5, "%12.3lf", active.moment_bottom[i]);
    active_total = active_total + factor * active.moment_top[i] + factor * active.moment_bottom[i];
    if (std::fabs(active.concentrated_moment[i]) > 0) {
      file.number(6, "%8.3lf", active.concentrated_moment[i]);
      active_total += factor * active.concentrated_moment[i];
    }
    // Rounded once per strip, after the triangles and any concentrated moment have been added, and
    // then carried on in rounded form.
    active_total = rd3(settings, active_total);
    file.number(7, "%12.3lf", active_total);

    // The passive strip that ends where this active strip ends, if any is left.
    if (j >= passive.count || std::fabs(active.bottom[i] - passive.bottom[j]) >= 0.001) continue;
    row_number(file, 8, std::fabs(passive.moment_top[j]) > 0, passive_row);
    row_number(file, 9, std::fabs(passive.moment_bottom[j]) > 0, passive_row);
    file.number(10, "%12.3lf", passive.moment_top[j]);
    file.number(11, "%12.3lf", passive.moment_bottom[j]);
    // The passive moments enter without the factor, and their total is not rounded between strips.
    passive_total += passive.moment_top[j] + passive.moment_bottom[j];
    file.number(12, "%12.3lf", passive_total);
    ++j;
  }
  file.spacer();
  file.end_table();
}

namespace {

// The balance record as the chapter lists its values: 0 the safety factor,
// 1-2 the levels of the strip that holds the balance, 3-6 the factored active
// and the passive moments there, 7-42 the terms of the active and the passive
// side, 43-46 the balance polynomial, 47-50 the levels and depths of the
// result, 51 the balance depth below the strip top.
std::array<double, kEmbeddingValues> embedment_values(const free_earth_settings& s,
                                                      const formats::EmbedmentLengthRecord& r) {
  std::array<double, kEmbeddingValues> v{};
  const auto& a = r.side[0];
  const auto& p = r.side[1];
  v[0] = r.safety_factor;
  for (int k = 0; k < 2; ++k) {
    // The bracket holds depths, which level_of turns into levels. The sea bottom and strip top
    // further down are taken over as they are.
    v[1 + k] = level_of(s, r.bracket_depth[k]);
    v[3 + k] = r.bracket_factored_active[k];
    v[5 + k] = r.bracket_passive[k];
  }
  // Active and passive pairs lie side by side, so print_side_terms finds the pair of side s at 7 +
  // 2s.
  v[7] = a.p1, v[8] = a.q, v[9] = p.p1, v[10] = p.q;
  v[11] = a.t, v[12] = p.t;
  v[13] = a.u2, v[14] = a.u1, v[15] = p.u2, v[16] = p.u1;
  int k = 17;
  for (const auto* side : {&a, &p}) {
    // Fills 17 to 21 for the active side and 22 to 26 for the passive one. The order within the
    // braces is the order of the printed fields.
    for (double value : {side->p1, side->p2, side->h, side->s, side->q}) v[k++] = value;
  }
  v[27] = a.t, v[28] = p.t;
  k = 29;
  for (const auto* side : {&a, &p}) {
    // Fills 29 to 31 and then 32 to 34, highest index first, as the template lists them.
    for (double value : {side->e3, side->e2, side->e1}) v[k++] = value;
  }
  for (const auto* side : {&a, &p}) {
    // Four coefficients a side take 35 to 42, and the balance then takes 43 to 46. The fixed
    // indices below depend on these lengths.
    for (double c : side->c) v[k++] = c;
  }
  for (double c : r.balance) v[k++] = c;
  v[47] = r.sea_bottom_level;
  v[48] = r.strip_top_level;
  v[49] = r.balance_depth;
  v[50] = r.required_depth;
  v[51] = r.balance_depth;
  return v;
}

// "NN   + " for a value of at least 0, "NN   - " below.
void sign_line(ChapterFile& file, int field, double value) { file.field(field, value < 0 ? " - " : " + "); }

// `s` is 0 for the active and 1 for the passive side and serves as an offset into the value list.
// For s = 1 the fields 5 to 9 show v[22] to v[26], 11 to 13 show v[32] to v[34], and 14 to 17 show
// v[39] to v[42].
void print_side_terms(ChapterFile& file, const std::array<double, kEmbeddingValues>& v, int s) {
  static constexpr std::array<std::array<std::string_view, 6>, 2> kCaptions{{
      {"a1 ", "a1'", "a2 ", "a2'", "a  ", "主働"},
      {"b1 ", "b1'", "b2 ", "b2'", "p  ", "受働"},  // not p1, p2: those are the intensities
  }};
  file.place_with_figure(Placement::Code0, "FRE_NE4.PFM", "FRE_NE4.PZK");
  // The captions run downward from field 99 to field 94, clear of the numeric fields that start at
  // 0.
  for (int c = 0; c < 6; ++c) file.field(kCaptionField - c, kCaptions[s][c]);
  file.number(0, "%8.3lf", v[7 + 2 * s]);
  file.number(1, "%8.3lf", v[8 + 2 * s]);
  file.number(2, "%7.3lf", v[11 + s]);
  file.number(3, "%8.3lf", v[13 + 2 * s]);
  file.number(4, "%8.3lf", v[14 + 2 * s]);
  static constexpr std::array<const char*, 5> kTermFormats{"%8.3lf", "%8.3lf", "%7.3lf", "%8.3lf", "%8.3lf"};
  for (int t = 0; t < 5; ++t) file.number(5 + t, kTermFormats[t], v[17 + 5 * s + t]);
  file.number(10, "%7.3lf", v[27 + s]);
  for (int t = 0; t < 3; ++t) file.number(11 + t, "%8.3lf", v[29 + 3 * s + t]);
  for (int t = 0; t < 4; ++t) file.number(14 + t, "%10.3lf", v[35 + 4 * s + t]);
}

}  // namespace

// Only prints: the comparison, both sides' terms and the balance come from the stored record, and
// the polynomial is not solved again here.
void print_free_earth_embedment(ChapterFile& file, const free_earth_settings& settings,
                                const formats::EmbedmentLengthRecord& embedment, int case_index, int number) {
  const std::array<double, kEmbeddingValues> v = embedment_values(settings, embedment);
  file.place_with_figure(Placement::Code0, "FRE_NE1.PFM", "FRE_NEI.PZK");
  file.field(kCaptionField, section_label(number));
  // The figure of this template ships with the print templates.
  file.place_with_figure(Placement::Code2, "FRE_NE2.PFM", "FRE_NE2.PZK");

  file.place(Placement::Code0, "FRE_NE3.PFM");
  file.number(0, "%7.3lf", v[1]);
  file.number(1, "%7.3lf", v[2]);
  for (int k = 0; k < 2; ++k) {
    file.number(4 * k + 4, "%12.3lf", v[3 + k]);
    // Equal moments get the sign ＞, since only a strictly smaller active moment gives ＜.
    file.field(4 * k + 5, v[3 + k] < v[5 + k] ? " ＜ " : " ＞ ");
    file.number(4 * k + 6, "%12.3lf", v[5 + k]);
  }

  for (int side = 0; side < 2; ++side) print_side_terms(file, v, side);

  file.place(Placement::Code0, "FRE_NE5.PFM");
  file.number(0, "%3.1lf", v[0]);
  // Nine coefficients in a row: four active, four passive and the first of the balance polynomial.
  // The other three follow with separate signs.
  for (int k = 0; k < 9; ++k) file.number(1 + k, "%10.3lf", v[35 + k]);
  for (int k = 0; k < 3; ++k) {
    // The sign goes into a field of its own and the number is printed without it, so -2.5 reads "
    // - " and 2.500 inside the formula.
    sign_line(file, kCaptionField - k, v[44 + k]);
    file.number(10 + k, "%10.3lf", std::fabs(v[44 + k]));
  }
  file.number(13, "%7.3lf", v[51]);
  file.number(15, "%7.3lf", v[48]);
  // The balance depth is measured down from the strip top, so it is subtracted from that level:
  // -5.000 and 1.250 give -6.250.
  file.number(16, "%7.3lf", v[48] - v[51]);
  file.field(17, case_index == neire::kOrdinaryCase ? "常  時" : "地震時");
}

}  // namespace embrep
