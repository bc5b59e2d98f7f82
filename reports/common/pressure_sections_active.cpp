// The active-side earth-pressure sections and the residual water pressure.
#include <algorithm>

#include "engines/common/earth_pressure.h"
#include "engines/common/rounding.h"
#include "formats/design_modes.h"
#include "formats/load_cases.h"
#include "reports/common/collapse_angle_notes.h"
#include "reports/common/pressure_sections.h"

namespace report {

namespace {

using formats::kSeismicCase;

// Any nonzero index counts as seismic here; print_active_pressure_table is stricter and takes its
// seismic form for kSeismicCase alone.
bool seismic(int case_index) { return case_index != 0; }
// Turns a case index into a subscript of the two-element {ordinary, seismic} arrays, so an index
// of 2 or more still stays inside them.
int case_slot(int case_index) { return seismic(case_index) ? 1 : 0; }

// A seismic coefficient: "%6.*lf" with the run's decimals.
void coefficient(ChapterFile& file, const pressure_section_settings& s, int field, double value) {
  file.fieldf(field, "%6.*lf", s.seismic_digits, value);
}

// A seismic point whose coefficient the engine left at 0 has none of its own:
// the seismic coefficient of a point is never below the design one.
bool no_seismic_coefficient(const pressure_section_settings& s, double k) {
  // The exact comparison works because 0 is a stored marker, not a computed result. With a design
  // coefficient of 0, a point's 0 is a real value and is printed as a number.
  return k == 0.0 && s.design_seismic_coefficient > 0.0;
}

// The seismic coefficient and angle of a point, or dashes for both.
void seismic_point(ChapterFile& file, const pressure_section_settings& s, int k_field, int angle_field, double k,
                   double angle, bool dashed) {
  // The angle follows from the coefficient (θ = tan^-1 k), so a point without a coefficient has no
  // angle to show either and both fields are dashed together.
  if (dashed) {
    file.filler(k_field, "%6.1lf");
    file.filler(angle_field, "%6.1lf");
    return;
  }
  coefficient(file, s, k_field, k);
  file.number(angle_field, "%6.1lf", angle);
}

// One point without a coefficient, at the top or bottom of a printed layer, is enough.
// print_active_pressure_table uses the answer both to enlarge the block by a line and to place the
// note under the table, so it must test the points as the rows do.
bool has_points_without_k(const pressure_section_settings& s, const formats::EarthPressureBlock& b) {
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) {
    if (no_seismic_coefficient(s, b.seismic_coef_top[i]) || no_seismic_coefficient(s, b.seismic_coef_bottom[i])) {
      return true;
    }
  }
  return false;
}

// The heading goes out first and the spacer after it, whatever the order of words in the name.
void spacer_and_heading(ChapterFile& file, int level, std::string_view text) {
  file.heading(level, text);
  file.spacer();
}

void close_table(ChapterFile& file) {
  file.spacer();
  file.end_table();
}

// The two angle fields of a table head, written on the head and its repeat.
void table_head(ChapterFile& file, std::string_view name, double field99, double field98) {
  // Field calls fill the template named just before them, which is why both angles are given
  // twice: once for the placed head and once for the registered repeat.
  file.place(Placement::Code0, name);
  file.fieldf(99, "%5.1lf", field99);
  file.fieldf(98, "%5.1lf", field98);
  file.table_header(name);
  file.fieldf(99, "%5.1lf", field99);
  file.fieldf(98, "%5.1lf", field98);
}

// Fields 00 to 07 of a soil-constant row, the same on both sides.
void soil_constants(ChapterFile& file, const pressure_section_settings& s, const formats::EarthPressureBlock& b,
                    int i) {
  file.number(0, "%6.2lf", b.level_top[i]);
  file.number(1, "%6.2lf", b.level_bottom[i]);
  file.number(2, "%6.2lf", b.thickness[i]);
  const formats::SoilKind kind = soil_kind_of(b, i);
  // Both tests exclude the opposite kind instead of asking for their own, so a c-phi layer passes
  // both and shows a friction angle and cohesions. A sandy layer passes no cohesion, a cohesive
  // one no friction angle.
  const bool friction = kind != formats::kCohesiveSoil;
  const bool cohesion = kind != formats::kSandySoil;
  file.number(3, "%6.1lf", friction ? std::optional<double>(b.friction_angle[i]) : std::nullopt);
  file.number(4, "%8.3lf", cohesion ? std::optional<double>(b.cohesion_top[i]) : std::nullopt);
  file.number(5, "%8.3lf", cohesion ? std::optional<double>(b.cohesion_bottom[i]) : std::nullopt);
  file.number(6, "%8.3lf", b.unit_weight[i]);
  // The product is rounded by the run's rule before formatting, so that the rule and not the
  // formatter decides the third decimal. A unit weight of 18.0 over 2.5 m gives 45.000.
  file.number(7, "%8.3lf", s.rounding().round_to_decimals(b.unit_weight[i] * b.thickness[i], 3));
}

// Whether the active table dashes the seismic bottom values of layer i, and
// whether it marks the row with "※".
struct BottomRule {
  // The bottom lies in the sea-bottom band and the method treats it specially; under method 4 the
  // row is then marked.
  bool applies = false;
  // Set only together with applies, for a bottom strictly above the lower end of the band.
  bool dashed = false;
};

// The band includes its lower end and excludes its upper one. With the sea bottom at -10, the band
// end at -20 and the residual water level above both, a cohesive layer under method 1 or 4 ending
// at -15 applies and is dashed, one ending at -20 applies but keeps its values, and one ending at
// -10 does not apply.
BottomRule bottom_rule(const pressure_section_settings& s, const formats::EarthPressureBlock& b, int i) {
  const double bottom = b.level_bottom[i];
  const double band_top = s.seabed_level[kSeismicCase];
  const double band_bottom = s.seabed_level_minus10[kSeismicCase];
  BottomRule rule;
  rule.applies = bottom < s.residual_water_level && (s.seismic_clay_method == 1 || s.seismic_clay_method == 4) &&
                 soil_kind_of(b, i) == formats::kCohesiveSoil && band_bottom <= bottom && bottom < band_top;
  rule.dashed = rule.applies && bottom > band_bottom;
  return rule;
}

// Cohesive-soil strengths of the ordinary coefficient table (fields 08 to 11).
void ordinary_clay_strengths(ChapterFile& file, const pressure_section_settings& s,
                             const formats::EarthPressureBlock& b, int i) {
  // Method 0 compares the two formulas and shows both pairs, method 1 shows the first pair, and
  // any other value shows the second. A pair that is not shown is passed as an empty optional, so
  // its fields are still written.
  const bool first = s.clay_active_method == 0 || s.clay_active_method == 1;
  const bool second = s.clay_active_method != 1;
  auto value = [](bool shown, double v) { return shown ? std::optional<double>(v) : std::nullopt; };
  file.number(8, "%8.3lf", value(first, b.clay_strength_a_top[i]));
  file.number(9, "%8.3lf", value(first, b.clay_strength_a_bottom[i]));
  file.number(10, "%8.3lf", value(second, b.clay_strength_b_top[i]));
  file.number(11, "%8.3lf", value(second, b.clay_strength_b_bottom[i]));
}

// The two seismic cohesive strengths of one side of a layer (a then b field),
// by the seismic formula.
void seismic_clay_pair(ChapterFile& file, const pressure_section_settings& s, int field_a, int field_b,
                       double a, double b) {
  // Formula 3 leaves out strength a and formula 2 leaves out strength b; under formula 1 both are
  // printed for comparison.
  file.number(field_a, "%8.3lf", s.seismic_clay_formula == 3 ? std::nullopt : std::optional<double>(a));
  file.number(field_b, "%8.3lf", s.seismic_clay_formula == 2 ? std::nullopt : std::optional<double>(b));
}

// The overburden part P1 (strength a) and the cohesion part P2 (strength b)
// of the modified Okabe formula of a c-phi layer, top and bottom, as fields
// first_a, first_a + 1 and first_b, first_b + 1.
void modified_okabe_parts(ChapterFile& file, const formats::EarthPressureBlock& b, int i, int first_a, int first_b) {
  file.number(first_a, "%8.3lf", b.clay_strength_a_top[i]);
  file.number(first_a + 1, "%8.3lf", b.clay_strength_a_bottom[i]);
  file.number(first_b, "%8.3lf", b.clay_strength_b_top[i]);
  file.number(first_b + 1, "%8.3lf", b.clay_strength_b_bottom[i]);
}

// Whether a cohesive point of the seismic table is marked as taking the
// ordinary formula for its strength a.
bool marked_ordinary_point(const pressure_section_settings& s, int case_index, const formats::EarthPressureBlock& b,
                           int i, engine::LayerPoint point) {
  if (!s.marks_ordinary_clay_points || soil_kind_of(b, i) != formats::kCohesiveSoil) return false;
  // Depth counts positive downwards from the sea bottom of the case: a sea bottom at -10.0 and a
  // point at -20.0 give 10.000. Rounding to 3 decimals first removes the binary residue of the
  // subtraction, which could otherwise push a point lying exactly on a limit to the wrong side of
  // it.
  const double level = point == engine::LayerPoint::Top ? b.level_top[i] : b.level_bottom[i];
  const double depth = s.rounding().round_to_decimals(s.seabed_level[case_slot(case_index)] - level, 3);
  return engine::clay_point_takes_ordinary_formula(depth, point, s.seismic_clay_method);
}

// Decides whether the seismic table reserves lines for the "＊" explanation and prints it, so it
// has to be known before the first row is written.
bool has_marked_ordinary_points(const pressure_section_settings& s, int case_index,
                                const formats::EarthPressureBlock& b) {
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) {
    for (engine::LayerPoint point : {engine::LayerPoint::Top, engine::LayerPoint::Bottom}) {
      if (marked_ordinary_point(s, case_index, b, i, point)) return true;
    }
  }
  return false;
}

// The marks beside the collapse angles of a row (fields 16 and 17) that a
// rule other than their formula gave.
void mark_active_angles(ChapterFile& file, const pressure_section_settings& s, int case_index,
                        const formats::EarthPressureBlock& b, int i, CollapseAngleNotes& notes) {
  notes.mark(file, 16, active_collapse_angle_rule(s, case_index, b, i, engine::LayerPoint::Top));
  notes.mark(file, 17, active_collapse_angle_rule(s, case_index, b, i, engine::LayerPoint::Bottom));
}

// The block size is set before any row has collected its marks, so the note lines are counted
// ahead. Using the same rule function as mark_active_angles keeps this count in step with the
// notes printed afterwards.
int active_angle_note_lines(const pressure_section_settings& s, int case_index, const formats::EarthPressureBlock& b) {
  return collapse_angle_note_lines(
      b, [&](int i, engine::LayerPoint point) { return active_collapse_angle_rule(s, case_index, b, i, point); });
}

// Every soil kind fills the whole row, with fillers where a column does not concern it: sandy
// layers have coefficients but no strengths, c-phi layers have P1 and P2 in the strength columns,
// and cohesive layers have strengths but no coefficients. The pressures at the end are printed for
// all kinds, also where the strengths are dashed.
void seismic_coefficient_row(ChapterFile& file, const pressure_section_settings& s, int case_index,
                             const formats::EarthPressureBlock& b, int i, CollapseAngleNotes& notes) {
  layer_load_fields(file, b, i);
  mark_active_angles(file, s, case_index, b, i, notes);
  const int c = case_slot(case_index);
  const formats::SoilKind kind = soil_kind_of(b, i);
  if (kind == formats::kSandySoil) {
    file.number(6, "%6.1lf", b.collapse_angle_top[i]);
    file.number(7, "%6.1lf", b.collapse_angle_bottom[i]);
    file.number(8, "%8.4lf", b.pressure_coef_top[i]);
    file.number(9, "%8.4lf", b.pressure_coef_bottom[i]);
    for (int field = 10; field <= 13; ++field) file.filler(field, "%8.3lf");
  } else if (kind == formats::kCPhiSoil) {
    file.number(6, "%6.1lf", b.collapse_angle_top[i]);
    file.number(7, "%6.1lf", b.collapse_angle_bottom[i]);
    file.filler(8, "%8.4lf");
    file.filler(9, "%8.4lf");
    modified_okabe_parts(file, b, i, 10, 12);
  } else {
    file.number(6, "%6.1lf", b.collapse_angle_top[i]);
    file.filler(8, "%8.4lf");
    const double top = b.level_top[i];
    // For a layer top the band includes the sea bottom and excludes the lower end, the reverse of
    // the test for a layer bottom. With a band from -10 to -20, a top at -10 is inside and a top
    // at -20 is not, since a layer starting there lies wholly below the band.
    if (s.seismic_clay_method == 4 && s.seabed_level_minus10[c] < top && top <= s.seabed_level[c]) {
      file.filler(10, "%8.3lf");
      file.filler(12, "%8.3lf");
      file.field(98, "※");
    } else {
      seismic_clay_pair(file, s, 10, 12, b.clay_strength_a_top[i], b.clay_strength_b_top[i]);
      // "※" and "＊" share field 98, so a point gets at most one of them, and the band mark takes
      // precedence.
      if (marked_ordinary_point(s, case_index, b, i, engine::LayerPoint::Top)) file.field(98, "＊");
    }
    file.number(7, "%6.1lf", b.collapse_angle_bottom[i]);
    file.filler(9, "%8.4lf");
    const double bottom = b.level_bottom[i];
    // Method 1 withholds the strengths at the bottom alone, method 4 at the top as well. This
    // matches the check tables that print_active_pressure_coefficients adds afterwards: the values
    // 10 m below the sea bottom for method 1, those at both ends of the band for method 4.
    if ((s.seismic_clay_method == 1 || s.seismic_clay_method == 4) && s.seabed_level_minus10[c] <= bottom &&
        bottom < s.seabed_level[c]) {
      file.filler(11, "%8.3lf");
      file.filler(13, "%8.3lf");
      file.field(99, "※");
    } else {
      seismic_clay_pair(file, s, 11, 13, b.clay_strength_a_bottom[i], b.clay_strength_b_bottom[i]);
      if (marked_ordinary_point(s, case_index, b, i, engine::LayerPoint::Bottom)) file.field(99, "＊");
    }
  }
  file.number(14, "%8.3lf", b.pressure_top[i]);
  file.number(15, "%8.3lf", b.pressure_bottom[i]);
}

// The field numbers differ from those of the seismic row: coefficients are in 6 and 7, strengths
// in 8 to 11, pressures in 12 and 13, collapse angles in 14 and 15. Only the load fields 0 to 5
// and the angle marks 16 and 17 agree, so a change to one row cannot be copied to the other by
// number.
void ordinary_coefficient_row(ChapterFile& file, const pressure_section_settings& s, int case_index,
                              const formats::EarthPressureBlock& b, int i, CollapseAngleNotes& notes) {
  layer_load_fields(file, b, i);
  mark_active_angles(file, s, case_index, b, i, notes);
  file.number(14, "%6.1lf", b.collapse_angle_top[i]);
  file.number(15, "%6.1lf", b.collapse_angle_bottom[i]);
  const formats::SoilKind kind = soil_kind_of(b, i);
  if (kind == formats::kSandySoil) {
    file.number(6, "%8.4lf", b.pressure_coef_top[i]);
    file.number(7, "%8.4lf", b.pressure_coef_bottom[i]);
    for (int field = 8; field <= 11; ++field) file.filler(field, "%8.3lf");
  } else {
    file.filler(6, "%8.4lf");
    file.filler(7, "%8.4lf");
    if (kind == formats::kCPhiSoil) {
      // P1 goes to fields 8 and 9, P2 to fields 10 and 11, the columns that hold the two strength
      // pairs of a cohesive layer.
      modified_okabe_parts(file, b, i, 8, 10);
    } else {
      ordinary_clay_strengths(file, s, b, i);
    }
  }
  file.number(12, "%8.3lf", b.pressure_top[i]);
  file.number(13, "%8.3lf", b.pressure_bottom[i]);
}

// Layers whose strength changes sign, with the level where it does.
void sign_change_table(ChapterFile& file, const formats::EarthPressureBlock& b) {
  // The layers are counted first because the block size comes before the rows, and because a block
  // without a sign change prints nothing at all. Two such layers give a block of 5. Both loops
  // must test the flag in the same way.
  int count = 0;
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) count += b.sign_change_flag[i] == 1;
  if (count == 0) return;
  file.block_size(count + 3);
  file.place(Placement::Code0, "FU_DAT1.PFM");
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) {
    if (b.sign_change_flag[i] != 1) continue;
    file.place(Placement::Code0, "FU_DAT2.PFM");
    file.number(0, "%7.2lf", b.level_top[i]);
    file.number(1, "%7.2lf", b.level_bottom[i]);
    file.number(2, "%7.2lf", b.sign_change_level[i]);
  }
  file.spacer();
}

// Clamped at 0 so that a ground top layer past the end of the block cannot make the block sizes
// computed from it too small; the row loops then simply print nothing.
int printed_layers(const formats::EarthPressureBlock& b) { return std::max(0, b.layer_count - b.ground_top_layer); }

void coefficients_head(ChapterFile& file, int block_size, std::string_view name) {
  file.block_size(block_size);
  file.place(Placement::Code0, "ETCMDS.PFM");
  file.field(99, "  2) 土圧係数及び、土圧強度の算定");
  file.place(Placement::Code0, name);
  file.table_header(name);
}

// One point (top or bottom) of a layer in the sea-bottom check: the level,
// the surcharge and the four values G1/G2 .. G7/G8. The engine takes a band
// layer's values at the ends of the band, the sea bottom of the seismic case
// and 10 m below it, so the point stands at that end whatever the layer's own
// top or bottom level.
struct CheckPoint {
  double level, surcharge, g1, g3, g5, g7;
};

CheckPoint check_point(const pressure_section_settings& s, const formats::EarthPressureBlock& b, int i, bool bottom) {
  // seabed_check holds its values in pairs, the top at the even index and the bottom at the odd
  // one. A bottom point therefore reads rows 1, 3, 5 and 7, a top point rows 0, 2, 4 and 6. Only
  // the level comes from the settings; the surcharge is the layer's own.
  const int k = bottom ? 1 : 0;
  return {bottom ? s.seabed_level_minus10[kSeismicCase] : s.seabed_level[kSeismicCase],
          bottom ? b.surcharge_bottom[i] : b.surcharge_top[i],
          b.seabed_check[0 + k][i],
          b.seabed_check[2 + k][i],
          b.seabed_check[4 + k][i],
          b.seabed_check[6 + k][i]};
}

// A point takes seven consecutive fields, so two points fit in one row with first fields 0 and 7.
// The values of the two seismic formulas appear as the formula setting selects, while the last
// field takes the larger of g5 and g7 under every setting.
void check_fields(ChapterFile& file, const pressure_section_settings& s, int first_field, const CheckPoint& p) {
  file.number(first_field, "%6.2lf", p.level);
  file.number(first_field + 1, "%8.3lf", p.g1);
  file.number(first_field + 2, "%8.3lf", p.surcharge);
  file.number(first_field + 3, "%8.3lf", p.g3);
  const bool formula1 = s.seismic_clay_formula == 1 || s.seismic_clay_formula == 2;
  const bool formula2 = s.seismic_clay_formula == 1 || s.seismic_clay_formula == 3;
  file.number(first_field + 4, "%8.3lf", formula1 ? std::optional<double>(p.g5) : std::nullopt);
  file.number(first_field + 5, "%8.3lf", formula2 ? std::optional<double>(p.g7) : std::nullopt);
  file.number(first_field + 6, "%8.3lf", p.g5 > p.g7 ? p.g5 : p.g7);
}

// An overlap test with strict limits: the layer need not lie wholly inside the band, but touching
// an end is not enough. For a band from -10 to -20, layers from -8 to -12 and from -5 to -25
// count, while one from -20 to -25 does not. The slot chooses the case, so the ordinary levels can
// be tested too.
bool in_seismic_band(const pressure_section_settings& s, const formats::EarthPressureBlock& b, int i, int slot) {
  return soil_kind_of(b, i) == formats::kCohesiveSoil && b.level_bottom[i] < s.seabed_level[slot] &&
         b.level_top[i] > s.seabed_level_minus10[slot];
}

// The explanation of the sandy and the cohesive layers of a case.
void print_cohesive_active_method(ChapterFile& file, const pressure_section_settings& s, int seismic_case) {
  // The ordinary case is complete within this branch and returns. It opens with its own level 1
  // heading, which the seismic part below does not write.
  if (seismic_case == 0) {
    spacer_and_heading(file, 1, "常時");
    spacer_and_heading(file, 2, "主働土圧の算定");
    file.place_with_figure(Placement::Code0, "JO_DTS1.PFM", "JO_DTS1.PZK");
    if (s.clay_active_method == 1) {
      file.place(Placement::Code0, "JO_DTS3.PFM");
    } else {
      file.place(Placement::Code0, s.clay_active_method == 0 ? "JO_DTS2.PFM" : "JO_DTS4.PFM");
      // The consolidation coefficient is filled in for the templates of methods 0 and 2; the one
      // for method 1 is placed without it.
      file.fieldf(98, "%4.1lf", s.consolidation_coefficient);
    }
    return;
  }
  file.heading(2, "主働土圧の算定");
  file.spacer(Placement::Code1);
  file.place_with_figure(Placement::Code0, "JS_DTS1.PFM", "JS_DTS1.PZK");
  if (s.seismic_clay_formula == 1) {
    file.place_with_figure(Placement::Code0, "JS_DTS2.PFM", "JS_DTS2.PZK");
  } else if (s.seismic_clay_formula == 2) {
    file.place_with_figure(Placement::Code0, "JS_DTS3.PFM", "JS_DTS3.PZK");
  } else {
    file.place(Placement::Code0, "JS_DTS30.PFM");
  }
  // The choice for negative roots is explained only where the first formula is in use, so formula
  // 3 skips it. Methods 0 and 1 also state the collapse angle set for the run.
  if (s.seismic_clay_formula != 3) {
    if (s.negative_root_method == 0) {
      file.place(Placement::Code0, "JS_DTS10.PFM");
      file.fieldf(99, "%5.1lf", s.seismic_active_collapse_angle);
    } else if (s.negative_root_method == 1) {
      file.place_with_figure(Placement::Code0, "JS_DTS11.PFM", "JS_DTS11.PZK");
      file.fieldf(99, "%5.1lf", s.seismic_active_collapse_angle);
    } else {
      file.place(Placement::Code0, "JS_DTS12.PFM");
      if (s.negative_root_method == 2) file.field(99, "-２ｃ");
    }
  }
  const bool upper = s.seismic_clay_compare_upper == 1;
  // Each method has two templates, one with the upper comparison and one without it. Method 4 is
  // the default branch, so any value outside 1 to 3 also gets its text.
  switch (s.seismic_clay_method) {
    case 1: file.place(Placement::Code0, upper ? "JS_DTS5.PFM" : "JS_DTS18.PFM"); break;
    case 2: file.place(Placement::Code0, upper ? "JS_DTS4.PFM" : "JS_DTS17.PFM"); break;
    case 3: file.place(Placement::Code0, upper ? "JS_DTS13.PFM" : "JS_DTS19.PFM"); break;
    default: file.place(Placement::Code0, upper ? "JS_DTS14.PFM" : "JS_DTS20.PFM"); break;
  }
  terrain_word(file, s);
  file.place(Placement::Code0, s.seismic_clay_compare_lower == 1 ? "JS_DTS15.PFM" : "JS_DTS16.PFM");
  terrain_word(file, s);
  // The symbol α is explained only under negative root method 1; otherwise blanks take its place
  // in the text.
  const std::string_view angle_note = s.negative_root_method == 1 ? "α,ζ$Sa$Z：土層の崩壊面が水平となす角(度)"
                                                                  : "   ζ$Sa$Z：土層の崩壊面が水平となす角(度)";
  // With the first formula alone the explanation ends here, before the template that receives the
  // consolidation coefficient.
  if (s.seismic_clay_formula == 2) {
    file.place(Placement::Code0, "JS_DTS8.PFM");
    file.place(Placement::Code0, "JS_DTS9.PFM");
    file.field(99, angle_note);
    return;
  }
  file.place(Placement::Code0, s.seismic_clay_formula == 1 ? "JS_DTS7.PFM" : "JS_DTS31.PFM");
  file.place(Placement::Code0, "JS_DTS6.PFM");
  file.field(99, angle_note);
  file.fieldf(98, "%4.1lf", s.consolidation_coefficient);
}

}  // namespace

void terrain_word(ChapterFile& file, const pressure_section_settings& s) {
  // The word goes into field 77 of the template placed last, so callers must call this directly
  // after placing a text that has the field.
  file.field(77, s.cal_mode == formats::kPortMode ? "海底面" : "河床面");
}

// The result sizes the sea-bottom check tables as well as deciding whether they appear. It shares
// in_seismic_band with the loops that print their rows, so size and rows agree as long as the
// count is made for the seismic case.
int seabed_band_count(const pressure_section_settings& s, int case_index, const formats::EarthPressureBlock& block) {
  int count = 0;
  for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
    count += in_seismic_band(s, block, i, case_slot(case_index));
  }
  return count;
}

bool has_c_phi_layers(const formats::EarthPressureBlock& b) {
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) {
    if (soil_kind_of(b, i) == formats::kCPhiSoil) return true;
  }
  return false;
}

void layer_load_fields(ChapterFile& file, const formats::EarthPressureBlock& b, int i) {
  file.number(0, "%6.2lf", b.level_top[i]);
  file.number(1, "%6.2lf", b.level_bottom[i]);
  file.number(2, "%8.3lf", b.overburden_top[i]);
  file.number(3, "%8.3lf", b.overburden_bottom[i]);
  file.number(4, "%8.3lf", b.surcharge_top[i]);
  file.number(5, "%8.3lf", b.surcharge_bottom[i]);
}

void print_c_phi_active_method(ChapterFile& file, int seismic_case, const formats::EarthPressureBlock& b,
                               std::string_view item) {
  // The search has no upper bound, so the block must hold a c-phi layer at or after its ground top
  // layer. print_active_pressure_method makes sure of this with has_c_phi_layers before it calls.
  int first = b.ground_top_layer;
  while (soil_kind_of(b, first) != formats::kCPhiSoil) ++first;
  file.place(Placement::Code0, "JJ_DTCP.PFM");
  if (!item.empty()) file.field(96, item);
  file.fieldf(98, "%5.1lf", b.wall_angle[first]);
  file.field(97, seismic_case == 0 ? "θ：常時は θ ＝ 0" : "θ：地震合成角 θ＝tan$U－1$Zk(度)");
}

void print_active_pressure_method(ChapterFile& file, const pressure_section_settings& s, int seismic_case,
                                  const formats::EarthPressureBlock& block) {
  print_cohesive_active_method(file, s, seismic_case);
  // After (1) sandy and (2) cohesive soil, and on the seismic pages after the
  // two depth bands of cohesive soil, (3) and (4).
  if (has_c_phi_layers(block)) print_c_phi_active_method(file, seismic_case, block, seismic_case == 0 ? "(3)" : "(5)");
}
void print_active_pressure_table(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                 const formats::EarthPressureBlock& block, bool show_all_coefficients,
                                 TableLayout layout) {
  const bool seismic_form = case_index == kSeismicCase;
  const int n = printed_layers(block);
  // The band note explains the "※" marks, so it needs everything that leads to them: the seismic
  // form, method 4, a cohesive layer in the band and coefficients not all shown. It is also
  // limited to the Preface layout.
  const bool band_note = seismic_form && layout == TableLayout::Preface && !show_all_coefficients &&
                         s.seismic_clay_method == 4 && seabed_band_count(s, kSeismicCase, block) > 0;
  // Each layer counts three lines and the layout adds its head. Four layers give 18 with the
  // preface, 16 when following another table, and with headings 20 in the seismic form or 22 in
  // the ordinary one, whose level 1 heading and spacer make the difference. The notes under the
  // table are added to this below, so a new line there must be counted too.
  int size = 3 * n + 6;
  if (layout == TableLayout::Following) size = 3 * n + 4;
  if (layout == TableLayout::Headed) size = 3 * n + (seismic_form ? 8 : 10);
  const bool points_without_k = seismic_form && has_points_without_k(s, block);
  file.block_size(size + (band_note ? 2 : 0) + (points_without_k ? 1 : 0));
  if (layout == TableLayout::Headed) {
    if (!seismic_form) spacer_and_heading(file, 1, s.towing_flag == 1 ? "常時・けん引力作用時" : "常時");
    spacer_and_heading(file, 2, "主働土圧の算定");
  }
  if (layout != TableLayout::Following) file.place(Placement::Code0, "JJ_DTTT.PFM");
  table_head(file, seismic_form ? "JS_DTT1.PFM" : "JO_DTT1.PFM", block.surface_slope_angle, block.wall_friction_angle);
  for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
    file.place(Placement::Code0, seismic_form ? "JS_DTT2.PFM" : "JO_DTT2.PFM");
    soil_constants(file, s, block, i);
    if (!seismic_form) continue;
    const bool top_without_k = no_seismic_coefficient(s, block.seismic_coef_top[i]);
    seismic_point(file, s, 8, 10, block.seismic_coef_top[i], block.seismic_angle_top[i], top_without_k);
    // Showing all coefficients replaces the rule with an empty one, which drops both the dashes
    // and the mark of the band. Points without a coefficient of their own are still dashed.
    const BottomRule rule = show_all_coefficients ? BottomRule{} : bottom_rule(s, block, i);
    const bool bottom_without_k = no_seismic_coefficient(s, block.seismic_coef_bottom[i]);
    seismic_point(file, s, 9, 11, block.seismic_coef_bottom[i], block.seismic_angle_bottom[i],
                  rule.dashed || bottom_without_k);
    // Method 1 can dash the bottom values as well, but the mark belongs to method 4 alone.
    if (rule.applies && s.seismic_clay_method == 4) file.field(99, "※");
  }
  close_table(file);
  if (points_without_k) file.place(Placement::Code0, "JS_DTTNK.PFM");
  if (band_note) {
    file.place(Placement::Code0, "JS_DLMSG.PFM");
    terrain_word(file, s);
  }
}

void print_active_pressure_coefficients(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                        const formats::EarthPressureBlock& block) {
  const int n = printed_layers(block);
  // Has to be known before coefficients_head sets the block size, whereas the notes themselves are
  // gathered row by row and printed after the table is closed.
  const int angle_notes = active_angle_note_lines(s, case_index, block);
  CollapseAngleNotes notes;
  if (!seismic(case_index)) {
    coefficients_head(file, 2 * n + 5 + angle_notes, "JO_DTK1.PFM");
    for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
      file.place(Placement::Code0, "JO_DTK2.PFM");
      ordinary_coefficient_row(file, s, case_index, block, i, notes);
    }
    close_table(file);
    notes.print(file);
    sign_change_table(file, block);
    return;
  }
  // Method 2 has no sea-bottom check, so its band count is forced to 0, which switches off both
  // the reserved lines and the check table.
  const int band = s.seismic_clay_method != 2 ? seabed_band_count(s, case_index, block) : 0;
  // Methods 1 and 4 place a message before their check table and need two more lines for it;
  // method 3 goes straight to its table. Three layers under method 4 with a band, marked points
  // and no angle notes give 6 + 5 + 2 + 2 = 15.
  const bool extra = (s.seismic_clay_method == 1 || s.seismic_clay_method == 4) && band > 0;
  const bool ordinary_note = has_marked_ordinary_points(s, case_index, block);
  coefficients_head(file, 2 * n + 5 + (extra ? 2 : 0) + (ordinary_note ? 2 : 0) + angle_notes, "JS_DTK1.PFM");
  for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
    file.place(Placement::Code0, "JS_DTK2.PFM");
    seismic_coefficient_row(file, s, case_index, block, i, notes);
  }
  close_table(file);
  notes.print(file);
  if (ordinary_note) {
    file.place(Placement::Code0, "JS_DTKJO.PFM");
    file.spacer();
  }
  // The method chooses which end of the band is checked: method 1 the lower end (variant 1),
  // method 3 the sea bottom (variant 0) and only if the upper comparison is on, the remaining
  // methods both ends (variant 2).
  if (s.seismic_clay_method != 2 && band > 0) {
    if (s.seismic_clay_method == 1) {
      file.place(Placement::Code0, "JS_10MSG.PFM");
      print_seabed_pressure_check(file, s, band, block, 1);
    } else if (s.seismic_clay_method == 3) {
      if (s.seismic_clay_compare_upper == 1) print_seabed_pressure_check(file, s, band, block, 0);
    } else {
      file.place(Placement::Code0, "JS_HKMSG.PFM");
      print_seabed_pressure_check(file, s, band, block, 2);
    }
  }
  sign_change_table(file, block);
}

void print_seabed_pressure_check(ChapterFile& file, const pressure_section_settings& s, int band_count,
                                 const formats::EarthPressureBlock& block, int variant) {
  const bool river = s.cal_mode != formats::kPortMode;
  // The method decides the form of the table and the variant only which point it shows. Methods 1
  // and 3 print one point per row, the sea bottom for variant 0 and 10 m below it otherwise; the
  // other methods print both points and ignore the variant. Three band layers give a block of 7
  // here and of 10 in the form below.
  if (s.seismic_clay_method == 1 || s.seismic_clay_method == 3) {
    file.block_size(band_count + 4);
    file.place(Placement::Code0, "JS_TOK1.PFM");
    if (variant == 0) {
      file.field(99, river ? "(河床面位置での土圧強度)" : "(海底面位置での土圧強度)");
    } else {
      file.field(99, river ? "(河床面下－１０ｍ位置での土圧強度)" : "(海底面下－１０ｍ位置での土圧強度)");
    }
    for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
      // The rows are chosen by the seismic levels whatever the caller's case, so band_count must
      // come from the seismic case for the block size to fit.
      if (!in_seismic_band(s, block, i, kSeismicCase)) continue;
      file.place(Placement::Code0, "JS_TOK2.PFM");
      check_fields(file, s, 0, check_point(s, block, i, variant != 0));
    }
    file.spacer();
    return;
  }
  file.block_size(2 * band_count + 4);
  file.place(Placement::Code0, "JS_TOK4.PFM");
  terrain_word(file, s);
  for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
    if (!in_seismic_band(s, block, i, kSeismicCase)) continue;
    file.place(Placement::Code0, "JS_TOK5.PFM");
    check_fields(file, s, 0, check_point(s, block, i, false));
    // The lower end of the band continues the same row in fields 7 to 13, after the sea bottom in
    // fields 0 to 6.
    check_fields(file, s, 7, check_point(s, block, i, true));
  }
  file.spacer();
}

void print_residual_water_pressure(ChapterFile& file, const pressure_section_settings& s) {
  const char* low_water = s.cal_mode == formats::kPortMode ? "設計低潮位" : "設計低水位";
  file.heading(2, "残留水圧強度");
  // A pressure of zero or less takes the second template, which gets no numbers but only the name
  // of the low water level.
  if (s.residual_water_pressure > 0) {
    file.place(Placement::Code0, "RWL_KYO1.PFM");
    file.number(0, "%7.3lf", s.water_unit_weight);
    // The head is the difference of the two water levels: 1.20 and 0.30 give 0.900. The pressure
    // after it is printed as the settings hold it, not recomputed from the head and the unit
    // weight.
    file.number(1, "%7.3lf", s.residual_water_level - s.low_water_level);
    file.number(2, "%7.3lf", s.residual_water_pressure);
    file.field(98, std::string(low_water) + "(m)");
  } else {
    file.place(Placement::Code0, "RWL_KYO2.PFM");
    file.field(98, low_water);
  }
}

}  // namespace report
