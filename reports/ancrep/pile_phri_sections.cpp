/*
 * Prints the calculation pages of an anchorage pile: a printer places a template and then fills
 * its numbered fields, whose numbers are reused from template to template, so values must follow
 * their own place call. The results arrive computed; the code here rescales them, subtracts table
 * rows and chooses signs for display. Two indices run through the records: the corrosion state s
 * (0 before, 1 after) and the efficiency set e (0 section check, 1 embedment).
 * print_phri_standard_pile_method drives the four per-state printers of the standard-pile
 * comparison, while the other printers stand alone with one calculation step each.
 */
#include "reports/ancrep/pile_phri_sections.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engines/common/rounding.h"
#include "formats/anchorage_types.h"
#include "reports/ancrep/pile_sections.h"

namespace ancrep {

namespace {

using report::ChapterFile;
using report::Placement;

// Indexed by the corrosion state; a run without corrosion loops over state 0 alone and so shows
// just the first word.
constexpr std::array<const char*, formats::kCorrosionStates> kStateWords{"腐食前", "腐食後"};
constexpr double kStiffnessUnit = 10000.0;  // EI printed in units of 10^4
constexpr double kStandardPileConstant = 1000.0;
constexpr int kStiffnessDecimals = 3;

// A field line of fixed text.
using FixedField = std::pair<int, const char*>;
using FixedFields = std::vector<FixedField>;

// The pairs go to the template placed last, so this has to run after place and before the next
// one.
void fixed_fields(ChapterFile& file, const FixedFields& fields) {
  for (const auto& [number, text] : fields) file.field(number, text);
}

// The constants and symbols of the method by ground kind, C-type or S-type.
struct ground_texts {
  // The main set fills the symbolic formula with full-width digits, the symbol and its legend; the
  // detail set fills the line with the numbers put in, where fields 95 and 96 are not needed.
  FixedFields moment_main, moment_detail;
  FixedFields zero_main, zero_detail;
  FixedFields displacement_main, displacement_detail;
  // ratio_heads fills the heading template of the ratio table once and ratio_exponents the row
  // template of each state. Both use fields 0 to 3, which is why the ratio values start at field
  // 4.
  FixedFields ratio_heads, ratio_exponents, comparison;
  const char* symbol;
  const char* exponent;
};

// The tables are built on the first call and live until the program ends, so callers may keep the
// reference. A kind other than kCTypeGroundKind gets the S-type texts.
const ground_texts& texts_of(int ground_kind) {
  // The initializer is positional: its groups must stay in the member order of ground_texts.
  // Blanks inside the texts keep the columns aligned, as with "  8" here and " 10" in the S-type
  // table.
  static const ground_texts kCType{
      {{99, "0.28846"}, {98, "５"}, {97, "６"}, {96, "Ｂk$Sc$Z"}, {95, "k$Sc$Z：Ｃ型地盤の横抵抗定数(kN/m$U2.5$Z)"}},
      {{99, "0.28846"}, {98, " 5 "}, {97, " 6 "}},
      {{99, "0.55205"}, {98, "５"}, {96, "Ｂk$Sc$Z"}, {95, "k$Sc$Z：Ｃ型地盤の横抵抗定数(kN/m$U2.5$Z)"}},
      {{99, "0.55205"}, {98, " 5 "}},
      {{99, "0.11328"},
       {98, " ５ "},
       {97, " ２ "},
       {96, "Ｂk$Sc$Z"},
       {95, "k$Sc$Z：Ｃ型地盤の横抵抗定数(kN/m$U2.5$Z)"},
       {94, " ８ "}},
      {{99, "0.11328"}, {98, " 5 "}, {97, " 2 "}, {94, " 8 "}},
      {{0, "  ５"}, {1, "  ６"}, {2, "  ７"}, {3, "  ８"}},
      {{0, "  5"}, {1, "  6"}, {2, "  7"}, {3, "  8"}},
      {{98, "Bk$Sc$Z"}, {97, "$U1.5$Z"}},
      "k$Sc$Z",
      "$U1.5$Z"};
  static const ground_texts kSType{
      {{99, "0.05825"}, {98, "７"}, {97, "８"}, {96, "Ｂk$Ss$Z"}, {95, "k$Ss$Z：Ｓ型地盤の横抵抗定数(kN/m$U3.5$Z)"}},
      {{99, "0.05825"}, {98, " 7 "}, {97, " 8 "}},
      {{99, "0.53473"}, {98, "７"}, {96, "Ｂk$Ss$Z"}, {95, "k$Ss$Z：Ｓ型地盤の横抵抗定数(kN/m$U3.5$Z)"}},
      {{99, "0.53473"}, {98, " 7 "}},
      {{99, "0.38958"},
       {98, " ７ "},
       {97, " ４ "},
       {96, "Ｂk$Ss$Z"},
       {95, "k$Ss$Z：Ｓ型地盤の横抵抗定数(kN/m$U3.5$Z)"},
       {94, "１０"}},
      {{99, "0.38958"}, {98, " 7 "}, {97, " 4 "}, {94, " 10"}},
      {{0, "  ７"}, {1, "  ８"}, {2, "  ９"}, {3, "１０"}},
      {{0, "  7"}, {1, "  8"}, {2, "  9"}, {3, " 10"}},
      {{98, "Bk$Ss$Z"}, {97, "$U2.5$Z"}},
      "k$Ss$Z",
      "$U2.5$Z"};
  return ground_kind == kCTypeGroundKind ? kCType : kSType;
}

// The stiffness EI in units of 10^4, as the comparison and the
// pile data print it.
double rounded_stiffness(const formats::HikaeSikHeader& header, double ei) {
  // Dividing comes first, so the three decimals apply to the printed unit: EI = 123456 gives
  // 12.3456 and prints as 12.346. The rounding rule comes from the header, so the digits do not
  // depend on how the number format rounds.
  return rounding_of(header).round_to_decimals(ei / kStiffnessUnit, kStiffnessDecimals);
}

// A negative corrosion_index means corrosion is not examined; index 0 is a valid entry and already
// gives two states.
int corrosion_states(const formats::PhriSection& r) { return r.corrosion_index >= 0 ? formats::kCorrosionStates : 1; }

// Prints the sign alone, so the caller prints the magnitude with fabs in a field of its own. Zero
// counts as positive.
void sign_field(ChapterFile& file, int number, double value) { file.field(number, value < 0 ? " - " : " + "); }

// The closing true lets the towing case print its limit moment as Mγ' when the pile is taken per
// metre of wall.
constexpr moment_check_templates kPhriCheck{"HKKKNMO4.PFM", "HKKKNMO8.PFM", "HKKKNMO6.PFM", "HKKKNMO9.PFM", true};

// The columns of the standard curves the report reads: log Ts and the
// coefficients c2 (head displacement), c3 (maximum moment), c4 (first zero)
// and c6 (zero of the deflection).
constexpr int kLogTsColumn = 0;
constexpr int kC2Column = 1;
constexpr int kC3Column = 2;
constexpr int kC4Column = 3;
// Index 4 of the table is passed over: the sections here read columns 0 to 3 and 5.
constexpr int kC6Column = 5;

// The efficiency set each coefficient is read with: the section's for c2, c3
// and c6, the embedment's for c4 (the first zero gives the embedment).
int c4_set(bool sets_differ) { return sets_differ ? 1 : 0; }

// The standard-curve rows of state s: row 0 minus row 1 of the columns the
// interpolation shows, with the digits of the curve table.
void curve_differences(ChapterFile& file, const formats::PhriCurveBlock& a, int s, bool sets_differ) {
  const auto difference = [&](int column, int set) {
    // The index order is column, corrosion state, efficiency set, row. Row 0 is the A row and row
    // 1 the B row of the interpolation formula.
    return a.curve_rows[column][s][set][0] - a.curve_rows[column][s][set][1];
  };
  file.number(13, "%5.1lf", difference(kLogTsColumn, 0));
  file.number(14, "%9.5lf", difference(kC2Column, 0));
  file.number(15, "%9.5lf", difference(kC3Column, 0));
  file.number(16, "%9.5lf", difference(kC6Column, 0));
  file.number(17, "%9.5lf", difference(kC4Column, c4_set(sets_differ)));
  // With differing efficiencies c4 is interpolated between the rows of set 1, whose log Ts values
  // can be other than those of set 0, so their difference needs its own field.
  if (sets_differ) file.number(26, "%5.1lf", difference(kLogTsColumn, 1));
}

// "－ x" for a positive term x, "＋ |x|" for a negative one.
const char* minus_sign(double value) { return value < 0 ? "＋" : "－"; }

// Field n: c = cB + (log Ts − log TsB)×(cA − cB)／(log TsA − log TsB) with the
// rows of column `column` of efficiency set `set`, and the value the engine
// kept.
void interpolation_field(ChapterFile& file, int n, const formats::PhriCurveBlock& a, int s, int set, int column,
                         double value) {
  const auto row = [&](int c, int k) { return a.curve_rows[c][s][set][k]; };
  const double dy = row(column, 0) - row(column, 1);
  const double lower_log_ts = row(kLogTsColumn, 1);
  // The formula is printed, not evaluated; the result is the value handed in. With rows (2.5, 1.2)
  // and (2.0, 1.0) and log Ts = 2.35 the text reads 1.00000 ＋ (2.350 － 2.0)×0.20000／0.5. A lower
  // log Ts of -1.0 turns the inner sign into ＋ 1.0, and a negative coefficient difference is put
  // in brackets so that two operators do not meet.
  file.fieldf(n, "%.5lf ＋ (%.3lf %s %.1lf)×%s%.5lf%s／%.1lf ＝ %.3lf", row(column, 1), a.log_ts[s][set],
              minus_sign(lower_log_ts), std::fabs(lower_log_ts), dy < 0 ? "(" : "", dy, dy < 0 ? ")" : "",
              row(kLogTsColumn, 0) - lower_log_ts, value);
}

}  // namespace

int ground_kind_of(const formats::HikaeSikHeader& header) {
  return header.anchorage_method == kCTypeGroundKind ? kCTypeGroundKind : kSTypeGroundKind;
}

bool efficiency_sets_differ(const formats::HikaeSikHeader& header) {
  return formats::differs(header.joint_efficiency_section_i, header.joint_efficiency_embedment_i);
}

// Prints one block for each corrosion state, and the whole run of blocks a second time for the
// embedment stiffness when the two joint efficiencies differ: up to four blocks.
void print_phri_pile_data(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::PhriSection& r,
                          int ground_kind) {
  file.heading(1, "控え工の諸元");
  file.spacer(Placement::Code1);
  const ground_texts& texts = texts_of(ground_kind);
  // With equal efficiencies set 0 stands for both uses, and the caption naming the use of a set is
  // left out.
  const int sets = efficiency_sets_differ(header) ? formats::kEfficiencySets : 1;
  for (int e = 0; e < sets; ++e) {
    if (sets == formats::kEfficiencySets) {
      file.place(Placement::Code2, "HKEJYO2.PFM");
      file.field(99, e == 0 ? "[矢板断面計算用]" : "[根入れ長計算用]");
    }
    for (int s = 0; s < corrosion_states(r); ++s) {
      file.place(Placement::Code2, "HKEJYO1.PFM");
      file.field(95, kStateWords[s]);
      file.number(98, "%6.1lf", r.young_modulus);
      file.field(97, "10$U6$Z");
      file.number(0, "%10.0lf", e == 0 ? r.i_reduced_section[s] : r.i_reduced_embedment[s]);
      file.number(1, "%8.3lf", rounded_stiffness(header, r.ei[s][e]));
      file.field(99, texts.symbol);
      file.field(94, texts.exponent);
      file.number(96, "%10.3lf", r.ground_width[s]);
      file.number(4, "%10.1lf", r.k_used);
      file.number(5, "%10.3lf", r.bk[s]);
    }
  }
}

// Uses the stiffness after corrosion with the section-check set, ei[1][0], and bk[1]. Index 1 is
// read whatever corrosion_index says, so the record has to hold values there in a run without
// corrosion too.
void print_phri_max_moment(ChapterFile& file, const formats::PhriSection& r, int ground_kind, int c) {
  const ground_texts& texts = texts_of(ground_kind);
  print_case_heading(file, r.pile_kind, c);
  file.spacer(Placement::Code1);
  file.heading(2, "最大曲げモーメントの算出");
  const force_basis basis = force_basis_of(r);
  file.place(Placement::Code0, "HKKKNMO1.PFM");
  fixed_fields(file, texts.moment_main);
  file.field(93, basis.force);
  file.place(Placement::Code2, "HKKKNMO2.PFM");
  fixed_fields(file, texts.moment_detail);
  file.field(93, basis.moment);
  file.number(0, "%8.3lf", r.tie_force[c]);
  file.number(1, "%8.3lf", r.ei[1][0] / kStiffnessUnit);
  file.number(2, "%10.3lf", r.bk[1]);
  file.number(4, "%8.3lf", r.max_moment[c]);
  // This places templates of its own, so the fields of the moment formula must be finished before
  // it.
  print_moment_check(file, r, c, kPhriCheck);
}

// In contrast to the moment and the displacement, the zero point takes the section before
// corrosion with the embedment set, ei[0][1] and bk[0], because it leads to the embedment length.
void print_phri_first_zero_point(ChapterFile& file, const formats::PhriSection& r, int ground_kind, int c) {
  const ground_texts& texts = texts_of(ground_kind);
  file.heading(2, "曲げモーメント第一零点の算出");
  file.place(Placement::Code0, "HKKKNLN1.PFM");
  fixed_fields(file, texts.zero_main);
  file.field(93, force_basis_of(r).force);
  file.place(Placement::Code2, "HKKKNLNA.PFM");
  fixed_fields(file, texts.zero_detail);
  file.number(0, "%8.3lf", r.tie_force[c]);
  file.number(1, "%8.3lf", r.ei[0][1] / kStiffnessUnit);
  file.number(2, "%10.3lf", r.bk[0]);
  file.number(5, "%7.3lf", r.first_zero_depth[c]);
}

void print_phri_head_displacement(ChapterFile& file, const formats::HikaeSikHeader& header,
                                  const formats::PhriSection& r, int ground_kind, int c) {
  constexpr double kCentimetresPerMetre = 100.0;
  const ground_texts& texts = texts_of(ground_kind);
  file.heading(2, "頭部変位量の算出");
  file.place(Placement::Code0, "HKKKNY01.PFM");
  fixed_fields(file, texts.displacement_main);
  file.field(93, force_basis_of(r).force);
  file.place(Placement::Code2, "HKKKNY02.PFM");
  fixed_fields(file, texts.displacement_detail);
  file.number(0, "%8.3lf", r.tie_force[c]);
  file.number(1, "%8.3lf", r.ei[1][0] / kStiffnessUnit);
  file.number(2, "%10.3lf", r.bk[1]);
  file.number(4, "%8.3lf", r.head_displacement[c]);
  // The displacement is held in centimetres and shown in metres as well: 2.5 cm prints as 0.02500.
  file.number(5, "%8.5lf", r.head_displacement[c] / kCentimetresPerMetre);
  // The verdict goes into field 95 of the template placed last. The detail texts leave that number
  // free, and no other place call may come between.
  print_allowable_displacement(file, header, r.head_displacement[c], c);
}

// Follows the order of the calculation: compare the piles, form the ratios, interpolate the
// standard pile's quantities, convert them back. In each step the states are printed one after the
// other under a shared heading.
void print_phri_standard_pile_method(ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::PhriSection& r, const formats::PhriCurveBlock& curve,
                                     const formats::PhriScalingBlock& scaling, int ground_kind, int c) {
  const int states = corrosion_states(r);
  const bool corroded = states == formats::kCorrosionStates;
  const bool sets_differ = efficiency_sets_differ(header);
  print_case_heading(file, r.pile_kind, c);
  file.spacer(Placement::Code1);

  // Each comparison takes 11 and the heading with its spacer 2, so the block is 13 for one state
  // and 24 for two. The number must be kept in step with the template of
  // print_phri_pile_comparison.
  file.block_size(11 * states + 2);
  file.heading(2, "基準杭と原型杭の諸元の比較");
  file.spacer();
  for (int s = 0; s < states; ++s) print_phri_pile_comparison(file, header, r, scaling, s, ground_kind, c);

  file.heading(2, "基準杭と原型杭の諸元比");
  file.place(Placement::Code0, "KOKEN3.PFM");
  fixed_fields(file, texts_of(ground_kind).ratio_heads);
  for (int s = 0; s < states; ++s) print_phri_pile_ratios(file, header, scaling, s, ground_kind);

  if (corroded) {
    // A second efficiency set adds one for each state: 49 becomes 51 with two states, and 29
    // becomes 30 with one.
    file.block_size(sets_differ ? 51 : 49);
  } else {
    file.block_size(sets_differ ? 30 : 29);
  }
  file.heading(2, "基準杭の荷重を計算し、基準曲線表から基準杭の各諸量を比例配分して求める");
  file.place(Placement::Code0, "KOKEN5.PFM");
  file.place(Placement::Code0, "KOKEN98.PFM");
  file.field(95, force_basis_of(r).force);
  file.number(0, "%8.3lf", r.tie_force[c]);
  file.field(96, force_basis_of(r).unit);
  for (int s = 0; s < states; ++s) print_phri_curve_interpolation(file, header, r, curve, scaling, s, c);

  file.heading(2, "換算係数を用いて基準杭の諸量を原型杭のものに直す");
  file.spacer();
  for (int s = 0; s < states; ++s) print_phri_prototype_conversion(file, header, scaling, s);
}

void print_phri_pile_comparison(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::PhriSection& r,
                                const formats::PhriScalingBlock& scaling, int s, int ground_kind, int c) {
  // Groups of v that depend on both state and set are laid out as base + 2s + e: from base 2,
  // state 0 holds entries 2 and 3 and state 1 holds 4 and 5. Groups without a set use base + s, as
  // 10 + s does, and v[0] and v[1] serve both states.
  const double* v = scaling.v;
  const bool sets_differ = efficiency_sets_differ(header);
  file.place(Placement::Code0, "KOKEN2.PFM");
  file.field(99, kStateWords[s]);
  fixed_fields(file, texts_of(ground_kind).comparison);
  file.number(0, "%12.1lf", kStandardPileConstant);
  file.number(1, "%12.3lf", r.projection_length[c]);
  file.number(2, "%8.3lf", rounded_stiffness(header, r.ei[s][0]));
  if (sets_differ) {
    file.fieldf(10, "%8.3lfx10$U4$Z", rounded_stiffness(header, r.ei[s][1]));
  } else {
    // The blank text is as wide as the filled one: 11 spaces for the eight-character number and
    // "x10", then a blank superscript for the 4. The columns to the right therefore stay in place.
    // Fields 11 and 12 are blanked in the same way.
    file.field(10, "           $U $Z");
  }
  file.number(3, "%12.3lf", r.bk[s]);
  file.number(4, "%8.3lf", v[0]);
  file.number(5, "%10.3lf", v[2 + 2 * s]);
  if (sets_differ) {
    file.fieldf(11, "R$SEI$Z=%10.3lf", v[3 + 2 * s]);
  } else {
    file.field(11, " $S  $Z           ");
  }
  file.number(6, "%10.3lf", v[10 + s]);
  file.number(7, "%8.3lf", v[1]);
  file.number(8, "%8.3lf", v[6 + 2 * s]);
  if (sets_differ) {
    file.number(12, "%8.3lf", v[7 + 2 * s]);
  } else {
    file.field(12, "        ");
  }
  file.number(9, "%8.3lf", v[12 + s]);
  file.spacer();
}

void print_phri_pile_ratios(ChapterFile& file, const formats::HikaeSikHeader& header,
                            const formats::PhriScalingBlock& scaling, int s, int ground_kind) {
  const double* v = scaling.v;
  const bool sets_differ = efficiency_sets_differ(header);
  // The template and fields 11 and 12 below hang on the same condition and must be changed
  // together.
  file.place(Placement::Code2, sets_differ ? "KOKEN4A.PFM" : "KOKEN4.PFM");
  file.field(99, kStateWords[s]);
  fixed_fields(file, texts_of(ground_kind).ratio_exponents);
  file.number(4, "%8.3lf", v[1]);
  file.number(5, "%8.3lf", v[6 + 2 * s]);
  file.number(6, "%8.3lf", v[12 + s]);
  file.number(7, "%8.3lf", v[14 + 2 * s]);
  file.number(8, "%8.3lf", v[18 + 2 * s]);
  // The fields follow the columns of the page, not the order of v: the group from 26 is printed
  // before the one from 22.
  file.number(9, "%8.3lf", v[26 + 2 * s]);
  file.number(10, "%8.3lf", v[22 + 2 * s]);
  if (sets_differ) {
    file.number(11, "%8.3lf", v[7 + 2 * s]);
    file.number(12, "%8.3lf", v[15 + 2 * s]);
  }
}

void print_phri_curve_interpolation(ChapterFile& file, const formats::HikaeSikHeader& header,
                                    const formats::PhriSection& r, const formats::PhriCurveBlock& a,
                                    const formats::PhriScalingBlock& scaling, int s, int c) {
  const double* v = scaling.v;
  const bool sets_differ = efficiency_sets_differ(header);
  const int e = c4_set(sets_differ);
  const auto row = [&](int column, int set, int k) { return a.curve_rows[column][s][set][k]; };

  file.place(Placement::Code0, sets_differ ? "KOKEN6A.PFM" : "KOKEN6.PFM");
  file.field(99, kStateWords[s]);
  file.number(0, "%8.3lf", r.tie_force[c]);
  // The ratio is subtracted from the logarithm of the force, so its sign is turned into an
  // operator: -0.250 prints as ＋ 0.250 and 0.250 as － 0.250.
  file.fieldf(1, "%s%8.3lf", minus_sign(v[14 + 2 * s]), std::fabs(v[14 + 2 * s]));
  file.number(2, "%6.3lf", a.log_ts[s][0]);
  if (sets_differ) {
    file.fieldf(22, "%s%8.3lf", minus_sign(v[15 + 2 * s]), std::fabs(v[15 + 2 * s]));
    file.number(23, "%6.3lf", a.log_ts[s][1]);
  }

  // The two rows that bracket log Ts, each coefficient from the set it is
  // read with.
  file.place(Placement::Code0, sets_differ ? "KOKEN6C.PFM" : "KOKEN6B.PFM");
  // Row 0 fills fields 3 to 7 and row 1 fields 8 to 12. A further row would run into 13 to 17,
  // which hold the differences, and into 26 for the second set.
  for (int k = 0; k < formats::kCurveRows; ++k) {
    file.number(3 + 5 * k, "%5.1lf", row(kLogTsColumn, 0, k));
    file.number(4 + 5 * k, "%9.5lf", row(kC2Column, 0, k));
    file.number(5 + 5 * k, "%9.5lf", row(kC3Column, 0, k));
    file.number(6 + 5 * k, "%9.5lf", row(kC6Column, 0, k));
    file.number(7 + 5 * k, "%9.5lf", row(kC4Column, e, k));
    if (sets_differ) file.number(24 + k, "%5.1lf", row(kLogTsColumn, 1, k));
  }
  // The differences belong to the template of the two rows, so they must be written before
  // KOKEN6D.PFM is placed.
  curve_differences(file, a, s, sets_differ);

  file.place(Placement::Code0, "KOKEN6D.PFM");
  interpolation_field(file, 20, a, s, 0, kC2Column, v[46 + 2 * s]);
  interpolation_field(file, 18, a, s, 0, kC3Column, v[30 + 2 * s]);
  // c4 is the one coefficient taken from set e; both the table rows and the stored result have to
  // move to that set together.
  interpolation_field(file, 19, a, s, e, kC4Column, v[34 + 2 * s + e]);
  interpolation_field(file, 21, a, s, 0, kC6Column, v[50 + 2 * s]);
}

// Prints three rows of the form log standard ± |log ratio| = log prototype, followed by the
// prototype value: the moment in fields 0 to 3, the length in 4 to 7 and the displacement in 8 to
// 11. Thus 1.204 with a ratio of -0.301 reads 1.204 - 0.301 = 0.903. Sums and values are taken
// from v, not worked out here.
void print_phri_prototype_conversion(ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::PhriScalingBlock& scaling, int s) {
  const double* v = scaling.v;
  // log Mmax, log lm1 and log y: log y is below zero as a rule, and its sign
  // must not take the space after the equals sign.
  constexpr const char* kLogResult = "%7.3lf";
  const int e = efficiency_sets_differ(header) ? 1 : 0;
  file.place(Placement::Code2, "KOKEN8.PFM");
  file.field(99, kStateWords[s]);
  file.number(0, "%6.3lf", v[30 + 2 * s]);
  sign_field(file, 98, v[18 + 2 * s]);
  file.number(1, "%6.3lf", std::fabs(v[18 + 2 * s]));
  file.number(2, kLogResult, v[54 + 2 * s]);
  file.number(3, "%8.3lf", v[74 + 2 * s]);
  // The length row uses set e throughout, in its start value, its sum and its result. Its ratio
  // v[1] carries neither state nor set, as it compares lengths.
  file.number(4, "%6.3lf", v[34 + 2 * s + e]);
  sign_field(file, 97, v[1]);
  file.number(5, "%6.3lf", std::fabs(v[1]));
  file.number(6, kLogResult, v[58 + 2 * s + e]);
  file.number(7, "%8.3lf", v[78 + 2 * s + e]);
  file.number(8, "%6.3lf", v[46 + 2 * s]);
  sign_field(file, 96, v[22 + 2 * s]);
  file.number(9, "%6.3lf", std::fabs(v[22 + 2 * s]));
  file.number(10, kLogResult, v[70 + 2 * s]);
  file.number(11, "%8.3lf", v[90 + 2 * s]);
}

void print_phri_stresses(ChapterFile& file, const formats::PhriSection& r, int c) {
  constexpr int kPerMetreField = 98;
  const bool pc = is_pc_sheet_pile(r.pile_kind);
  file.heading(2, "応力度");
  file.spacer();
  // The quantity judged depends on the material: a steel section compares its stress with the
  // resisting value, while a PC sheet pile replaces it below with the magnitude of its moment.
  double value = r.stress[c];
  if (!pc) {
    file.place(Placement::Code2, "K_ORYK2.PFM");
    file.number(0, "%10.3lf", std::fabs(r.max_moment[c]));
    file.number_within_width(1, kDesignModulusFormat, r.z_reduced[1], kDesignModulusColumns);
    // K_ORYK2.PFM holds 8 columns for the stress before its unit: a
    // section far too weak for its moment has a stress of any size.
    file.number_within_width(2, "%7.1lf", r.stress[c], 8);
  } else {
    // The effective width is shown when values are not per metre of wall, because the limit moment
    // below is then multiplied by it.
    if (!per_metre(r)) {
      file.place(Placement::Code2, "K_MMAX4.PFM");
      file.number(5, "%4.2lf", r.anchor_width[0]);
    }
    const bool crack = r.pile_kind == formats::kPcKind;
    file.place(Placement::Code2, crack ? "K_MMAX2.PFM" : "K_MMAX5.PFM");
    file.number(0, "%8.3lf", r.max_moment[c]);
    // Field 98 takes the per-metre mark in these templates, where print_moment_check uses 99;
    // false keeps the towing case without the prime.
    print_pc_limit_moment(file, r, c, kPerMetreField, false);
    if (crack) file.field(1, "Mγ");
    value = std::fabs(r.max_moment[c]);
  }
  file.number(3, pc ? "%8.3lf" : "%6.1lf", r.resisting[c]);
  print_judgement(file, 4, 5, value, r.resisting[c]);
}

void print_phri_embedment(ChapterFile& file, const formats::PhriSection& r, int c) {
  file.heading(2, "根入れ長の算出");
  file.place(Placement::Code0, "KOKENLN.PFM");
  file.number(0, "%7.3lf", r.first_zero_depth[c]);
  file.number(1, "%7.3lf", r.embedment_length[c]);
  // Without a projection the calculation ends with the embedment length. The template below reuses
  // fields 0 and 1, so its values must come after it is placed.
  if (!has_projection(r.projection_length[c])) return;
  file.place(Placement::Code2, "YTHLEN.PFM");
  file.number(0, "%7.3lf", r.projection_length[c]);
  file.number(1, "%7.3lf", r.embedment_length[c]);
  file.number(2, "%7.3lf", r.required_length[c]);
}

void print_phri_displacement_check(ChapterFile& file, const formats::HikaeSikHeader& header,
                                   const formats::PhriSection& r, int c) {
  file.heading(2, "頭部変位量の算出");
  file.spacer();
  file.place(Placement::Code2, "K_HENI2.PFM");
  file.number(1, "%8.3lf", r.head_displacement[c]);
  // Adds a comparison when the header asks for one; otherwise the displacement stands without a
  // verdict.
  print_allowable_displacement(file, header, r.head_displacement[c], c);
}

}  // namespace ancrep
