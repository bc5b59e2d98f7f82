// The decision of the sheet pile (RQDX3000.PDT): the decided section with its
// corrosion, the embedment length, the safety factor of free earth support,
// Rowe's check and reductions, and the stress or moment check.
#include <cmath>
#include <string>

#include "engines/common/corrosion.h"
#include "engines/common/shell.h"
#include "formats/design_modes.h"
#include "formats/report_chapters.h"
#include "reports/common/corroded_section_figure.h"
#include "reports/common/number_text.h"
#include "reports/embrep/embrep.h"
#include "reports/embrep/sheet_pile_decision.h"

namespace embrep {

namespace {

using report::ChapterFile;
using report::Placement;

// The pile kind steers two choices. Kind 1 takes the pipe templates for the section properties,
// and kinds 2 and 4 end the chapter with a moment check. Kind 1 and the kinds not named here end
// it with the stress check.
constexpr int kSteelPipeSheetPile = 1;
constexpr int kPcSheetPile = 2;
constexpr int kPcSheetPileLimitStates = 4;

constexpr const char* kBalanceLevel = "つり合い位置の標高";

// The second value of each corrosion pair is the one printed.
constexpr int kPrinted = 1;

// A mode other than the port mode is printed as the river mode. The two modes use different
// templates and different field numbers for the same values.
bool port_mode(const formats::NeireSikHeader& header) { return header.cal_mode == formats::kPortMode; }
// A result of 0 already counts as corroded. Values of -1 and below mean that the section was
// decided without corrosion, and the corrosion pages are then left out.
bool corrosion_considered(const formats::SectionCheckRecord& s) { return s.corrosion_result > -1; }
bool rates_swapped(const formats::SectionCheckRecord& s) { return s.swapped[kPrinted] == 1; }
// The four allowances lie as two pairs, t1 in elements 0 and 1 and t2 in elements 2 and 3. With
// kPrinted = 1 the page takes element 1 for t1 and element 3 for t2.
double allowance_a(const formats::SectionCheckRecord& s) { return s.allowances[kPrinted]; }
double allowance_b(const formats::SectionCheckRecord& s) { return s.allowances[2 + kPrinted]; }

// A relation and a verdict on two field lines; `verdict_ok` is the text of a
// pass (the sections differ in its trailing blank).
void verdict(ChapterFile& file, int relation_field, bool ok, std::string_view pass_relation,
             std::string_view fail_relation, std::string_view verdict_ok) {
  // The verdict goes into the field after the relation, so a caller must leave relation_field + 1
  // free. The caller decides `ok`; nothing is compared here, and a failure prints the same OUT in
  // each section.
  file.field(relation_field, ok ? pass_relation : fail_relation);
  file.field(relation_field + 1, ok ? verdict_ok : "OUT");
}

// The four corrosion rates: both zones, then both again, swapped when the
// engine swapped them.
void corrosion_rates(ChapterFile& file, const formats::SectionCheckRecord& s) {
  // Fields 1 and 2 keep the order of the record, while fields 3 and 4 show the order used after
  // the swap. Rates of 0.300 and 0.020 with the swap print 0.300, 0.020, 0.020, 0.300.
  const double r1 = s.corrosion_rate[0];
  const double r2 = s.corrosion_rate[1];
  const bool swapped = rates_swapped(s);
  file.fieldf(0, "%3d", s.service_life);
  file.number(1, "%5.3lf", r1);
  file.number(2, "%5.3lf", r2);
  file.number(3, "%5.3lf", swapped ? r2 : r1);
  file.number(4, "%5.3lf", swapped ? r1 : r2);
}

void cathodic_protection(ChapterFile& file, const formats::NeireSikHeader& header) {
  file.fieldf(96, "%3d", header.cathodic_years);
  file.number(95, "%4.2lf", header.cathodic_rate);
}

// Z = Z0 - alpha t1 with its values: alpha is the decrease of Z per mm of t1
// read between the chart's lines of t2/t1 (fields 12 to 15).
void corroded_modulus_step(ChapterFile& file, const formats::SectionCheckRecord& s) {
  // The coefficient is read again here for the page, while the result in field 15 comes from the
  // record. The two agree as long as the engine reads the chart in the same way. For example,
  // 24.34 x 16.50 = 401.61, and 1340 - 401.61 prints as 938.4.
  const double alpha = engine::corrosion_coefficient_at(s.corrosion_coefficients, s.ratio[kPrinted]);
  file.number(12, "%6.0lf", s.z);
  file.number(13, "%7.2lf", alpha);
  file.number(14, "%5.2lf", allowance_a(s));
  file.number(15, "%8.1lf", s.z_corroded_unrounded);
}

// The corroded ring of one pipe with the values of its step (fields 20 to
// 27, cm), or field 28 saying why they are not shown when the result file
// does not give the pipe's diameter and thickness.
void corroded_pipe_step(ChapterFile& file, const formats::SectionCheckRecord& s) {
  // One missing dimension is enough to drop the whole step. Returning here also keeps a zero
  // diameter or thickness away from the ring calculation, and fields 20 to 27 are then not
  // written.
  if (s.pipe_diameter <= 0 || s.pipe_thickness <= 0) {
    file.field(28, "（計算結果に鋼管の外径と板厚がないため、u、w、c、Ａ、e、y の値は示さない）");
    return;
  }
  // The ring is computed from lengths in mm and returned in cm. The diameter and thickness below
  // are therefore divided by 10, and the ring's own values are printed as they come.
  const engine::CorrodedPipeRing ring =
      engine::corroded_pipe_ring(s.pipe_diameter, s.pipe_thickness, allowance_a(s), allowance_b(s));
  file.number(20, "%7.3lf", s.pipe_diameter / 10.0);
  file.number(21, "%6.3lf", s.pipe_thickness / 10.0);
  file.number(22, "%7.3lf", ring.u);
  file.number(23, "%7.3lf", ring.w);
  file.number(24, "%7.3lf", ring.c);
  file.number(25, "%8.3lf", ring.area);
  file.number(26, "%7.4lf", ring.shift);
  file.number(27, "%7.3lf", ring.extreme_fibre);
}

void reduction_ratio(ChapterFile& file, const formats::SectionCheckRecord& s) {
  // The same ratio is printed twice, as a percentage and as a fraction: 0.70 gives 70 in field 98
  // and 0.70 in field 97.
  file.number(98, "%3.0lf", 100.0 * s.z_ratio[kPrinted]);
  file.number(97, "%4.2lf", s.z_ratio[kPrinted]);
}

const char* port_sheet_pile_template(const formats::NeireSikHeader& header, const formats::SectionCheckRecord& s) {
  // A user-added section has one template whatever the switches say, so this test must come first.
  if (s.user_added != 0) return "YAITA_FT.PFM";
  const bool swapped = rates_swapped(s);
  if (header.corrosion_switch == 0) {
    // Without cathodic protection the swap of the rates does not change the template; it shows in
    // fields 3 and 4 alone. The swap picks between two templates when cathodic protection is on.
    if (header.cathodic_switch == 0) return "YAITA_FS.PFM";
    return swapped ? "YAITA_EH.PFM" : "YAITA_ES.PFM";
  }
  if (header.cathodic_switch == 0) return "YAITA_FZ.PFM";
  return swapped ? "YAITA_EY.PFM" : "YAITA_EZ.PFM";
}

// The corroded Z the stress divides by, as field `number`: where the rounded
// one is none (a user-added section's tiny Z), the unrounded one, with the
// decimals that show it.
void corroded_modulus(ChapterFile& file, int number, const formats::SectionCheckRecord& s) {
  const double z = formats::stress_section_modulus(s);
  // The format string is a temporary that lives until the end of this statement. Its c_str() may
  // be used inside the call but must not be kept in a pointer for a later one.
  file.number(number, report::modulus_format(10, 0, z).c_str(), z);
}

void print_port_sheet_pile_corrosion(ChapterFile& file, const formats::NeireSikHeader& header,
                                     const formats::SectionCheckRecord& s) {
  const bool reduced = header.corrosion_switch == 1 || s.user_added == 1;
  // The template must be placed before its fields. Field numbers start again with each template,
  // so a field written earlier would belong to the template before it.
  file.place(Placement::Code0, port_sheet_pile_template(header, s));
  if (reduced) reduction_ratio(file, s);
  if (s.user_added == 0 && header.cathodic_switch > 0) cathodic_protection(file, header);
  // The rates, allowances and ratio of fields 0 to 7 are written for catalogue sections. The
  // template of a user-added section goes straight from the reduction ratio to the corroded
  // values.
  if (s.user_added == 0) {
    corrosion_rates(file, s);
    file.number(5, "%5.2lf", allowance_a(s));
    file.number(6, "%5.2lf", allowance_b(s));
    file.number(7, "%4.2lf", s.ratio[kPrinted]);
    if (!reduced) corroded_modulus_step(file, s);
  }
  file.number(8, "%10.0lf", s.i_corroded);
  corroded_modulus(file, 9, s);
  if (reduced) {
    file.number(10, "%10.0lf", s.i);
    file.number(11, report::modulus_format(10, 0, s.z).c_str(), s.z);
  }
}

void print_river_sheet_pile_corrosion(ChapterFile& file, const formats::NeireSikHeader& header,
                                      const formats::SectionCheckRecord& s) {
  if (s.user_added == 0) {
    file.place(Placement::Code0, header.corrosion_switch == 0 ? "YAITA_KS.PFM" : "YAITA_KZ.PFM");
    file.number(3, "%5.2lf", allowance_a(s));
    file.number(4, "%5.2lf", allowance_b(s));
    file.number(5, "%4.2lf", s.ratio[kPrinted]);
    if (header.corrosion_switch == 0) corroded_modulus_step(file, s);
  } else {
    file.place(Placement::Code0, "YAITA_KT.PFM");
  }
  if (header.corrosion_switch == 1 || s.user_added == 1) {
    reduction_ratio(file, s);
    file.number(10, "%10.0lf", s.i);
    file.number(11, report::modulus_format(10, 0, s.z).c_str(), s.z);
  }
  file.number(6, "%10.0lf", s.i_corroded);
  corroded_modulus(file, 7, s);
}

// "ＮＮ  %7.3lf" of the level and the reversed sign line of a tip offset.
void tip_offset(ChapterFile& file, int value_field, int sign_field, double offset) {
  // The page subtracts the tip level from the sea bottom level, so the offset is split into its
  // size and the reversed sign. A tip at -10.625 prints 10.625 with a plus sign, and the line
  // reads -7.500 + 10.625 = 3.125.
  file.number(value_field, "%7.3lf", std::fabs(offset));
  reversed_sign_line(file, sign_field, offset);
}

void embedment_heading(ChapterFile& file, Placement spacer) {
  file.heading(2, "矢板の根入れ長");
  file.spacer(spacer);
}

struct RoweConstants {
  // The constants are text and print digit for digit, 4.9510 with its last zero. They are not used
  // in a calculation here, so a change of the engine's curves must be repeated in these tables by
  // hand.
  const char* a;
  const char* b;
};
// The coefficients of the curves the engine used, per case.
constexpr RoweConstants kFlexibilityCurve[kWallCaseCount] = {{"4.9510", "0.2486"}, {"5.0916", "0.2591"}};
constexpr RoweConstants kMomentCurve[kWallCaseCount] = {{"3.8625", "0.2255"}, {"4.5647", "0.1329"}};
constexpr RoweConstants kTieForceCurve[kWallCaseCount] = {{"1.8259", "0.6232"}, {"2.3174", "0.5514"}};

// The reference to an array of kWallCaseCount elements makes the compiler refuse a table of
// another size. The index itself is not checked and must be one of the two case constants.
void curve_constants(ChapterFile& file, const RoweConstants (&curve)[kWallCaseCount], int case_index) {
  file.field(99, curve[case_index].a);
  file.field(98, curve[case_index].b);
}

void both_curve_constants(ChapterFile& file, const RoweConstants (&curve)[kWallCaseCount], int seismic_a_field) {
  // The heading shows the curves of both cases even when one case is computed. The ordinary
  // constants stand in 99 and 98, and the seismic pair starts at the given field and goes down by
  // one: 97 and 96 for the flexibility page, 96 and 95 for the reductions.
  curve_constants(file, curve, kOrdinaryCase);
  file.field(seismic_a_field, curve[kSeismicCase].a);
  file.field(seismic_a_field - 1, curve[kSeismicCase].b);
}

void rowe_case_caption(ChapterFile& file, const formats::NeireSikHeader& header, int case_index) {
  if (header.case_count == kWallCaseCount) file.field(97, case_index == kSeismicCase ? "(地震時)" : "(常  時)");
}

// One family of Rowe's reductions: the maximum moment or the tie force.
struct RoweReduction {
  // The lines of the block that do not depend on the number of cases; print_rowe_reduction adds
  // the lines of the case rows to them.
  int block_lines;
  const char* heading;
  const char* head_template;
  const char* row_template;
  const RoweConstants (&curve)[kWallCaseCount];
  const char* design_format;
  // These pointers refer to per-case arrays inside the Rowe record and own nothing. Each array
  // must hold at least case_count values, and the record must outlive the call.
  const double* design;
  const double* factor;
  const char* reduced_format;
  const double* reduced;
};

void print_rowe_reduction(ChapterFile& file, const formats::NeireSikHeader& header, const formats::RoweRecord& r,
                          const RoweReduction& family) {
  constexpr int kLinesPerCase = 14;
  // The block size goes out before the heading and must match the lines that follow, so a longer
  // row template needs a new count here. The moment reduction takes 14 x 1 + 21 = 35 lines with
  // one case and 14 x 2 + 21 = 49 with two.
  file.block_size(kLinesPerCase * header.case_count + family.block_lines);
  file.heading(2, family.heading);
  file.place(Placement::Code0, family.head_template);
  terrain_word(file, header, 78);
  both_curve_constants(file, family.curve, 96);
  // The choice of section is the same for both cases, so it is read and checked once before the
  // rows. An invalid choice ends the program here.
  const double inertia = rowe_inertia(r);
  for (int c = 0; c < header.case_count; ++c) {
    file.place(Placement::Code0, family.row_template);
    curve_constants(file, family.curve, c);
    rowe_case_caption(file, header, c);
    file.number(0, "%7.1lf", r.k);
    file.number(1, family.design_format, family.design[c]);
    file.number(2, "%7.3lf", r.h[c]);
    file.number(3, "%6.1lf", r.e);
    // A user-added section's I below 1 cm4/m with the decimals that show it.
    file.number(4, report::modulus_format(10, 0, inertia).c_str(), inertia);
    // These two values belong to the section chosen for the reductions. The length check prints
    // rho_before and omega_before instead, so the two pages can differ for the same wall.
    file.number(5, "%8.3lf", r.rho[c]);
    file.number(6, "%8.3lf", r.omega[c]);
    // The factor and the reduced value come straight from the record, and nothing is multiplied
    // here. Field 7 is not written by this function.
    file.number(8, "%8.4lf", family.factor[c]);
    file.number(9, family.reduced_format, family.reduced[c]);
  }
}

}  // namespace

double rowe_inertia(const formats::RoweRecord& rowe) {
  const int choice = rowe.section_switch;
  // Testing for a negative choice first keeps the index valid on both sides. The bound follows the
  // size of the record's array, so the check keeps pace if that array grows.
  if (choice < 0 || choice >= static_cast<int>(std::size(rowe.i))) {
    platform::fatal_error("(ERROR)-ロウの方法の断面二次モーメントの選択(" + std::to_string(choice) +
                          ")が正しくありません.");
  }
  return rowe.i[choice];
}

void print_wall_section_properties(ChapterFile& file, const formats::NeireSikHeader& header,
                                   const formats::SectionCheckRecord& s, bool figure_written) {
  file.place(Placement::Code0, "YAITA.PFM");
  file.field(0, s.name);
  file.number(4, "%10.1lf", s.e);
  if (s.kind != kSteelPipeSheetPile) {
    file.number(1, "%10.0lf", s.i);
    file.number(2, report::modulus_format(10, 0, s.z).c_str(), s.z);
    file.field(3, "/m");
    // Without corrosion the page ends here, so the figure is not named either, whatever
    // figure_written says.
    if (!corrosion_considered(s)) return;
    print_sheet_pile_corrosion(file, header, s);
    if (figure_written) file.place_figure(Placement::Code0, "FYAITA.PZK");
    return;
  }
  // A pipe wall shows two sets of values: fields 1 and 2 hold those of the single pile, and
  // KOKAN_FM.PFM below adds the pitch and the values per metre of wall.
  file.number(1, "%10.0lf", s.pile_i);
  file.number(2, "%10.0lf", s.pile_z);
  file.place(Placement::Code0, "KOKAN_FM.PFM");
  file.number(7, "%8.3lf", s.pitch);
  file.number(8, "%10.0lf", s.i);
  file.number(9, "%10.0lf", s.z);
  if (corrosion_considered(s)) print_pipe_pile_corrosion(file, header, s);
}

void print_sheet_pile_corrosion(ChapterFile& file, const formats::NeireSikHeader& header,
                                const formats::SectionCheckRecord& s) {
  if (port_mode(header)) {
    print_port_sheet_pile_corrosion(file, header, s);
  } else {
    print_river_sheet_pile_corrosion(file, header, s);
  }
}

void print_pipe_pile_corrosion(ChapterFile& file, const formats::NeireSikHeader& header,
                               const formats::SectionCheckRecord& s) {
  if (port_mode(header)) {
    // Pipes have no variants for user-added sections or for the corrosion switch. In port mode the
    // cathodic switch and the swap choose the template; the river template shows neither rates nor
    // cathodic protection.
    if (header.cathodic_switch == 0) {
      file.place(Placement::Code0, "KOKAN_FS.PFM");
    } else {
      file.place(Placement::Code0, rates_swapped(s) ? "KOKAN_EH.PFM" : "KOKAN_ES.PFM");
      cathodic_protection(file, header);
    }
    corrosion_rates(file, s);
  } else {
    file.place(Placement::Code0, "KOKAN_KS.PFM");
  }
  file.number(5, "%5.2lf", allowance_a(s));
  file.number(6, "%5.2lf", allowance_b(s));
  // Field 7 is the pitch here, whereas the port page of the sheet piles puts the ratio of the
  // allowances in it.
  file.number(7, "%8.3lf", s.pitch);
  corroded_pipe_step(file, s);
  file.number(8, "%10.0lf", s.i_corroded);
  file.number(9, "%10.0lf", s.z_corroded);
}

void print_sheet_pile_embedment(ChapterFile& file, const formats::NeireSikHeader& header,
                                const formats::SectionCheckRecord& s) {
  const bool free_earth = header.embedment_method == kFreeEarthSupport;
  // There are four layouts, by method and number of cases. With one case there is nothing to
  // compare, so the required depth in field 2 ends the section, and no block size is set.
  if (header.case_count == 1) {
    embedment_heading(file, Placement::Code1);
    file.place(Placement::Code0, free_earth ? "YIT_NEF2.PFM" : "YIT_NET2.PFM");
    terrain_word(file, header, 77);
    if (free_earth) {
      file.field(76, subtracted_level_term(kBalanceLevel, {s.required_tip_level[0]}));
      file.number(0, "%7.3lf", s.sea_bottom_level[0]);
      tip_offset(file, 1, 3, s.required_tip_level[0]);
    }
    file.number(2, "%7.3lf", s.required_depth[0]);
    return;
  }
  if (free_earth) {
    constexpr int kWithComparison = 15;
    constexpr int kWithoutComparison = 9;
    // With Rowe's check on, the two lengths may still grow, so they are not compared here.
    // print_rowe_flexibility then compares the adopted lengths, and this block shrinks from 15
    // lines to 9.
    const bool compare = header.rowe_switch == 0;
    file.block_size(compare ? kWithComparison : kWithoutComparison);
    embedment_heading(file, Placement::Code1);
    file.place(Placement::Code0, "YIT_NEF1.PFM");
    terrain_word(file, header, 77);
    file.field(76, subtracted_level_term(kBalanceLevel, {s.required_tip_level[0], s.required_tip_level[1]}));
    file.number(0, "%7.3lf", s.sea_bottom_level[0]);
    tip_offset(file, 1, 3, s.required_tip_level[0]);
    file.number(4, "%7.3lf", s.sea_bottom_level[1]);
    tip_offset(file, 5, 7, s.required_tip_level[1]);
    file.number(2, "%7.3lf", s.required_depth[0]);
    file.number(6, "%7.3lf", s.required_depth[1]);
    if (compare) print_embedment_comparison(file, header, s.required_depth[0], s.required_depth[1]);
    return;
  }
  constexpr int kDeflectionBlock = 14;
  file.block_size(kDeflectionBlock);
  embedment_heading(file, Placement::Code0);
  file.place(Placement::Code0, "YIT_NET1.PFM");
  terrain_word(file, header, 77);
  file.number(2, "%7.3lf", s.required_depth[0]);
  file.number(6, "%7.3lf", s.required_depth[1]);
  print_embedment_comparison(file, header, s.required_depth[0], s.required_depth[1]);
}

void print_embedment_comparison(ChapterFile& file, const formats::NeireSikHeader& header, double first, double second) {
  file.place(Placement::Code0, "YIT_NEI2.PFM");
  terrain_word(file, header, 77);
  file.number(0, "%7.3lf", first);
  file.number(1, "%7.3lf", second);
  // The comparison is strict, so two equal lengths leave the first as the governing one. It uses
  // the unrounded values, which may differ even where the three printed decimals agree.
  const bool second_governs = first < second;
  file.field(2, second_governs ? " ＜ " : " ＞ ");
  file.number(3, "%7.3lf", second_governs ? second : first);
}

void print_embedment_result(ChapterFile& file, const formats::NeireSikHeader& header,
                            const formats::SectionCheckRecord& s) {
  file.place(Placement::Code0, "YIT_NEI3.PFM");
  terrain_word(file, header, 77);
  // The order of the array is the order of fields 0 to 4, and the values build on one another:
  // 2.000 - (-7.500) + 4.250 = 13.750, which is rounded to 14.000.
  const double governing[] = {s.gov_pile_top_level, s.gov_sea_bottom_level, s.gov_depth, s.gov_length,
                              s.gov_rounded_length};
  for (int k = 0; k < 5; ++k) file.number(k, "%7.3lf", governing[k]);
  if (header.embedment_depth_switch == 1) {
    // The engine takes the given depth below the governing design sea bottom.
    file.place(Placement::Code0, "YIT_NEI5.PFM");
    terrain_word(file, header, 77);
    file.number(0, "%7.3lf", s.pile_top_level);
    file.number(1, "%7.3lf", s.gov_sea_bottom_level);
    // The given depth is worked back from the levels: with the sea bottom at -7.500 and the tip at
    // -13.500 it prints 6.000. The level is the governing one, not that of a single case.
    file.number(2, "%7.3lf", s.gov_sea_bottom_level - s.tip_level);
    file.number(3, "%7.3lf", s.rounded_length);
  }
  file.place(Placement::Code0, "YIT_NEI4.PFM");
  // The tip follows from the other two: a top at 2.000 and a length of 14.000 give -12.000. These
  // values are the ones in use, so with a given depth they differ from the computed length above.
  const double decided[] = {s.pile_top_level, s.rounded_length, s.tip_level};
  for (int k = 0; k < 3; ++k) file.number(k, "%7.3lf", decided[k]);
}

namespace {

// The active and passive moments at the decided tip (fields 1 and 2), each
// within the width of its format however large the file holds it, a blank
// before the unit or the operator that follows.
void print_tip_moments(ChapterFile& file, const formats::SectionCheckRecord& s, int c) {
  file.number_within_width(1, "%12.3lf", s.tip_active_moment[c]);
  file.number_within_width(2, "%12.3lf", s.tip_passive_moment[c]);
}

}  // namespace

void print_embedment_safety_factor(ChapterFile& file, const formats::NeireSikHeader& header,
                                   const formats::SectionCheckRecord& s, const double (&required)[kWallCaseCount]) {
  constexpr int kOneCaseBlock = 24;
  constexpr int kTwoCaseBlock = 33;
  const bool one_case = header.case_count == 1;
  file.block_size(one_case ? kOneCaseBlock : kTwoCaseBlock);
  file.heading(2, "根入れ安全率の算定");
  file.place(Placement::Code0, "Y_FRE_F1.PFM");
  for (int c = 0; c < header.case_count; ++c) {
    file.place(Placement::Code0, "Y_FRE_F2.PFM");
    if (!one_case) file.field(99, c == kSeismicCase ? "(地震時)" : "(常  時)");
    file.number(0, "%6.2lf", s.tip_level_case[c]);
    // The moments are printed twice with the same field numbers, first on their own and then,
    // after Y_FRE_F3.PFM, as the terms of the quotient.
    print_tip_moments(file, s, c);
    file.place(Placement::Code0, "Y_FRE_F3.PFM");
    print_tip_moments(file, s, c);
    file.number_within_width(3, "%6.2lf", s.tip_safety_factor[c]);
    file.number(4, "%5.1lf", required[c]);
    // A factor equal to the required one passes. The unrounded factor is judged, so 1.497 against
    // 1.5 is OUT although two decimals show it as 1.50.
    verdict(file, 5, s.tip_safety_factor[c] >= required[c], " ≧ ", " ＜ ", "OK");
  }
}

void print_rowe_flexibility(ChapterFile& file, const formats::NeireSikHeader& header, const formats::RoweRecord& r) {
  constexpr int kLengthOkBlock = 16;
  constexpr int kLengthShortBlock = 21;
  file.place(Placement::Code0, "ROW_NE1.PFM");
  terrain_word(file, header, 78);
  both_curve_constants(file, kFlexibilityCurve, 97);
  for (int c = 0; c < header.case_count; ++c) {
    // The verdict is the engine's own flag, not a comparison of the two ratios printed in fields 7
    // and 8. It is needed before the block size, because a short length adds the lines of
    // ROW_NE2.PFM.
    const bool length_ok = r.check[c] == 1;
    file.block_size(length_ok ? kLengthOkBlock : kLengthShortBlock);
    file.place(Placement::Code0, "ROW_NE3.PFM");
    curve_constants(file, kFlexibilityCurve, c);
    rowe_case_caption(file, header, c);
    file.number(0, "%7.1lf", r.k);
    file.number(1, "%7.3lf", r.fes_depth[c]);
    file.number(2, "%7.3lf", r.h[c]);
    file.number(3, "%6.1lf", r.e);
    // The length check works with the section before corrosion (an I below
    // 1 cm4/m with the decimals that show it).
    file.number(4, report::modulus_format(10, 0, r.i[0]).c_str(), r.i[0]);
    file.number(5, "%8.3lf", r.rho_before[c]);
    file.number(6, "%8.3lf", r.omega_before[c]);
    file.number(7, "%8.4lf", r.actual_ratio[c]);
    file.number(8, "%8.4lf", r.required_ratio[c]);
    verdict(file, 9, length_ok, " ≧ ", " ＜ ", "OK");
    if (length_ok) {
      file.field(11, "でも根入れ長は満足する。");
      continue;
    }
    file.field(11, "では根入れ長は満足しない。");
    file.place(Placement::Code0, "ROW_NE2.PFM");
    // The step that lengthens the wall: required ratio times height gives the adopted depth, for
    // example 0.3456 x 13.000 = 4.493. The field numbers start again at 0 because a new template
    // was placed.
    file.number(0, "%8.4lf", r.required_ratio[c]);
    file.number(1, "%7.3lf", r.h[c]);
    file.number(2, "%7.3lf", r.adopted_depth[c]);
  }
  // This takes the place of the comparison that print_sheet_pile_embedment leaves out when Rowe's
  // check is on.
  if (header.case_count == kWallCaseCount) print_embedment_comparison(file, header, r.adopted_depth[0], r.adopted_depth[1]);
}

void print_rowe_decided_tip(ChapterFile& file, const formats::NeireSikHeader& header,
                            const formats::SectionCheckRecord& s, const formats::RoweRecord& r) {
  constexpr int kHeadLines = 4;
  constexpr int kCaseLines = 3;
  file.block_size(kHeadLines + kCaseLines * header.case_count);
  file.place(Placement::Code0, "ROW_NE4.PFM");
  terrain_word(file, header, 78);
  for (int c = 0; c < header.case_count; ++c) {
    file.place(Placement::Code0, "ROW_NE5.PFM");
    rowe_case_caption(file, header, c);
    terrain_word(file, header, 78);
    // The tip level is the same in both cases because one wall is built, while the sea bottom
    // level, the height and the ratios change with the case.
    file.field(76, subtracted_level_term("矢板下端の標高", {s.tip_level}));
    file.number(0, "%7.3lf", s.sea_bottom_level[c]);
    tip_offset(file, 1, 3, s.tip_level);
    file.number(2, "%7.3lf", r.tip_depth[c]);
    file.number(4, "%7.3lf", r.h[c]);
    file.number(5, "%8.4lf", r.tip_ratio[c]);
    verdict(file, 6, r.tip_check[c] == 1, " ≧ ", " ＜ ", "OK");
    file.number(8, "%8.4lf", r.required_ratio[c]);
  }
}

void print_rowe_moment_reduction(ChapterFile& file, const formats::NeireSikHeader& header,
                                 const formats::RoweRecord& r) {
  // The initializers follow the member order of RoweReduction. Several neighbours have the same
  // type, so two swapped arrays or templates would still compile and print under the wrong field.
  print_rowe_reduction(file, header, r,
                       {21, "ロウの方法による最大曲げモーメントの修正", "ROW_MF1.PFM", "ROW_MF2.PFM", kMomentCurve,
                        "%10.3lf", r.max_moment, r.moment_factor, "%10.3lf", r.reduced_moment});
}

void print_rowe_tie_force_reduction(ChapterFile& file, const formats::NeireSikHeader& header,
                                    const formats::RoweRecord& r) {
  print_rowe_reduction(file, header, r,
                       {19, "ロウの方法によるタイ材取付点反力の修正", "ROW_TF1.PFM", "ROW_TF2.PFM", kTieForceCurve,
                        "%8.3lf", r.tie_reaction, r.tie_factor, "%8.3lf", r.reduced_tie});
}

void print_wall_stress_check(ChapterFile& file, const formats::NeireSikHeader& header,
                             const formats::SectionCheckRecord& s) {
  check_heading(file, header);
  for (int c = 0; c < header.case_count; ++c) {
    const bool seismic = c == kSeismicCase;
    file.place(Placement::Code0, seismic ? "Y_ORYK3.PFM" : "Y_ORYK2.PFM");
    file.field(99, seismic ? "地震時" : "常  時");
    // The sign of the moment gives its direction; the stress check needs its size.
    file.number(0, "%10.3lf", std::fabs(s.max_moment[c]));
    // The modulus shown is the one the stress was divided by, so the page can be checked by hand:
    // 151.234 kN･m/m over 938 cm3/m gives 161.2 N/mm2.
    corroded_modulus(file, 1, s);
    // Y_ORYK2.PFM and Y_ORYK3.PFM hold 9 columns for the stress up to the
    // relation: a section far too weak for its moment has a stress of any size.
    file.number_within_width(2, "%7.1lf", s.stress[c], 9);
    file.number(3, "%6.1lf", s.allowable[c]);
    verdict(file, 4, s.stress[c] <= s.allowable[c], " ≦ ", " ＞ ", "OK");
  }
}

void print_concrete_pile_moment_check(ChapterFile& file, const formats::NeireSikHeader& header,
                                      const formats::SectionCheckRecord& s) {
  check_heading(file, header);
  for (int c = 0; c < header.case_count; ++c) {
    const bool seismic = c == kSeismicCase;
    // For concrete piles the record's allowable value is a moment, not a stress. It is printed as
    // stored: the text for the seismic case names twice Ｍγ, but nothing is doubled here.
    const double capacity = s.allowable[c];
    if (s.kind == kPcSheetPile) {
      file.place(Placement::Code0, "Y_MMAX2.PFM");
      file.field(99, seismic ? "地震時" : "常  時");
      file.fieldf(0, seismic ? "破壊規定モーメント Ｍγ'= 2･Ｍγ = %8.3lf kN･m/m" : "ひび割れモーメント Ｍγ = %8.3lf kN･m/m",
                  capacity);
      file.field(1, seismic ? "Ｍγ'" : "Ｍγ");
    } else {
      file.place(Placement::Code0, "Y_MMAX3.PFM");
      file.field(99, seismic ? "終局限界状態(地震時)" : "使用限界状態(常  時)");
      file.fieldf(0, "曲げによる断面耐力 γ$Si$ZＭ$Su$Z = %8.3lf kN･m/m", capacity);
    }
    const double moment = std::fabs(s.max_moment[c]);
    file.number(2, "%8.3lf", capacity);
    file.number(3, "%10.3lf", moment);
    // The blank after OK belongs to this section's text and is compared by the tests. The other
    // sections print OK without it.
    verdict(file, 4, moment <= capacity, " ≦ ", " ＞ ", "OK ");
  }
}

void check_heading(ChapterFile& file, const formats::NeireSikHeader& header) {
  constexpr int kTwoCaseBlock = 14;
  constexpr int kOneCaseBlock = 8;
  // The block size must come before the heading, so that the heading and the rows of the check are
  // counted as one block.
  file.block_size(header.case_count == kWallCaseCount ? kTwoCaseBlock : kOneCaseBlock);
  file.heading(2, "矢板の応力度");
  file.spacer();
}

void write_sheet_pile_decision(EmbrepRun& run, const formats::SectionCheckRecord& s, const formats::RoweRecord& rowe) {
  const formats::NeireSikHeader& header = run.header;
  const bool free_earth = header.embedment_method == kFreeEarthSupport;
  // The Rowe record is read when this holds. The switch alone is not enough, because Rowe's check
  // builds on the free earth support method.
  const bool rowe_checked = free_earth && header.rowe_switch == 1;

  ChapterFile file(formats::kSheetPileDecisionChapter, "矢板の決定", run.job_header);
  file.heading(1, "矢板の決定");
  file.spacer();
  file.heading(2, "矢板の断面性能");
  file.spacer();
  // The figure is written first so that the chapter names it only when this
  // run has drawn it.
  const double* slopes = s.corrosion_coefficients;
  // The initializers must stay in the order in which the struct declares its members. Z after
  // corrosion is handed over twice, rounded and unrounded, and the allowance is the t1 that the
  // page prints.
  const report::corroded_section section{.pile_kind = s.kind,
                                         .corrosion_index = s.corrosion_result,
                                         .user_added = s.user_added,
                                         .section_number = s.section_number,
                                         .z_before = s.z,
                                         .z_after = s.z_corroded,
                                         .z_design = s.z_corroded_unrounded,
                                         .slopes = {slopes[0], slopes[1], slopes[2], slopes[3], slopes[4]},
                                         .allowance = allowance_a(s)};
  const bool figure_written =
      report::write_corroded_section_figure(section, report::CorrodedFigure::FrontWall, run.figure);
  print_wall_section_properties(file, header, s, figure_written);
  print_sheet_pile_embedment(file, header, s);
  if (rowe_checked) print_rowe_flexibility(file, header, rowe);
  // The order follows the decision: the computed lengths, Rowe's lengthening, the length used, and
  // then the checks that need the decided tip.
  print_embedment_result(file, header, s);
  if (rowe_checked) print_rowe_decided_tip(file, header, s, rowe);
  if (free_earth) print_embedment_safety_factor(file, header, s, run.fes_required_safety_factor);
  if (rowe_checked) {
    print_rowe_moment_reduction(file, header, rowe);
    print_rowe_tie_force_reduction(file, header, rowe);
  }
  if (s.kind == kPcSheetPile || s.kind == kPcSheetPileLimitStates) {
    print_concrete_pile_moment_check(file, header, s);
  } else {
    print_wall_stress_check(file, header, s);
  }
  file.close();
}

}  // namespace embrep
