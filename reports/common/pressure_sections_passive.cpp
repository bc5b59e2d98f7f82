// The passive-side earth-pressure sections, user-given pressure tables, the
// seismic coefficients per layer, the apparent seismic coefficients and the
// divided dynamic water pressure.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engines/common/rounding.h"
#include "formats/design_modes.h"
#include "reports/common/collapse_angle_notes.h"
#include "reports/common/pressure_sections.h"

namespace report {

namespace {

// Writes the passive side of an earth-pressure report, together with the tables of seismic
// coefficients, user-given pressures and divided dynamic water pressure, as template placements
// and numbered fields in a ChapterFile. The print functions share a pattern: reserve lines with
// block_size, place a template, then write the fields that belong to it, so the order of calls is
// the order of the output. A value that does not apply to a row becomes a dash through an empty
// optional. The seabed-band tests decide which clay points are dashed in the active seismic table,
// and that table goes on to the interpolation rows when the band method is 3 or 4.
constexpr double kBandDepth = 10.0;
constexpr double kLevelTolerance = 0.001;

using formats::ApparentSeismicRow;
using formats::ApparentSeismicTable;

// Needed for the angles of the apparent-seismic rows, which are held in radians. The angles of an
// EarthPressureBlock are printed as they stand and must not pass through here.
double degrees(double radians) { return radians * 180.0 / engine::kPi; }

// The blank line has to come before the end of the table to belong to it. The apparent-seismic
// table closes with its own third template instead.
void close_table(ChapterFile& file) {
  file.spacer();
  file.end_table();
}

// Counts the layers from the ground top down, which are the rows the loops print: 3 layers with
// ground top 1 give 2. The clamp keeps a ground top beyond the last layer from shrinking the
// reserved block; such a table still gets its head and closing lines.
int printed_layers(const formats::EarthPressureBlock& b) { return std::max(0, b.layer_count - b.ground_top_layer); }

// Turns the dash condition into an empty optional, which number() and coefficient() print as the
// filler. The condition says when to hide the value, not when to show it.
std::optional<double> shown(bool dashed, double value) {
  return dashed ? std::nullopt : std::optional<double>(value);
}

// "%6.*lf" with the table's decimals, or the filler.
void coefficient(ChapterFile& file, int field, int decimals, std::optional<double> value) {
  // The number of decimals is known only at run time, hence fieldf with a star rather than
  // number(). The filler is asked for with one fixed format, so the dash does not change with the
  // decimals.
  if (value) {
    file.fieldf(field, "%6.*lf", decimals, *value);
  } else {
    file.filler(field, "%6.1lf");
  }
}

// The three apparent-seismic table forms.
enum class ApparentForm { AraiYokoi, Niken, Standard };

// Only 3 and 2 are told apart; every other switch value, 0 and 1 included, takes the standard
// form.
ApparentForm form_of(const ApparentSeismicTable& t) {
  if (t.apparent_switch == 3) return ApparentForm::AraiYokoi;
  if (t.apparent_switch == 2) return ApparentForm::Niken;
  return ApparentForm::Standard;
}

// The part counts from 1: head, layer row, closing line. The form indexes kNames directly, so the
// order of the enumerators must match the order of the rows, and a part outside 1 to 3 would read
// past the array.
std::string_view form_template(ApparentForm form, int part) {
  static constexpr std::string_view kNames[3][3] = {{"ARAYOKO1.PFM", "ARAYOKO2.PFM", "ARAYOKO3.PFM"},
                                                    {"NIKEN1.PFM", "NIKEN2.PFM", "1行.PFM"},
                                                    {"HYOJN1.PFM", "HYOJN2.PFM", "1行.PFM"}};
  return kNames[static_cast<int>(form)][part - 1];
}

// The cells of one apparent-seismic row and when each is dashed.
struct ApparentRowRules {
  // Submerged holds from the water layer down. first_level is the water layer alone, and only
  // under water handling 2. The two band flags also cover clay points at or below the band end,
  // not just those inside the band.
  bool submerged, first_level, top_band, bottom_band;
};

// Prints one layer, dashing each cell by the side and the rules. With the sea bottom at -7.5,
// active clay from -12.0 to -17.5 keeps its top coefficient, while its bottom lies at the band end
// (-17.5 < -17.499) and is dashed together with its angle. The order in which fields are written
// differs between the sides and is part of the output.
void apparent_row(ChapterFile& file, ApparentForm form, bool active, const ApparentSeismicTable& t, int i) {
  const ApparentSeismicRow& r = t.rows[i];
  // A point of the land side whose pressure takes no seismic coefficient is
  // dashed as a point of the band is.
  const ApparentRowRules rules{i >= t.water_layer, i == t.water_layer && t.water_layer_handling == 2,
                               layer_top_in_seabed_band(i, t) || clay_point_below_seabed_band(i, t, 0),
                               layer_bottom_in_seabed_band(i, t) || clay_point_below_seabed_band(i, t, 1)};
  const int d = t.digits;
  // Dashed on the active side / on the passive side.
  const bool coef_top_dashed_a = !rules.submerged || rules.first_level || rules.top_band;
  // The passive side ignores the band, because its pressures take their coefficients there as
  // well. Only the water level can dash a passive coefficient.
  const bool coef_top_dashed_p = !rules.submerged || rules.first_level;
  // first_level plays no part at the bottom: it concerns the upper end of the water layer alone.
  const bool coef_bottom_dashed_a = !rules.submerged || rules.bottom_band;
  const bool not_submerged = !rules.submerged;
  // An angle is dashed under narrower conditions than its coefficient. A layer above the water
  // keeps its angles although its coefficients are dashed, and on the passive side no angle is
  // ever dashed.
  const bool angle_top_dashed = active && rules.submerged && rules.top_band;
  const bool angle_bottom_dashed = active && rules.submerged && rules.bottom_band;

  file.number(0, "%6.2lf", r.level[0]);
  file.number(1, "%6.2lf", r.level[1]);
  file.number(2, "%6.2lf", r.thickness);
  auto angle = [&](int field, bool dashed, double radians) { file.number(field, "%6.1lf", shown(dashed, degrees(radians))); };
  switch (form) {
    case ApparentForm::AraiYokoi: {
      file.number(3, "%8.3lf", r.saturated_unit_weight);
      file.number(4, "%8.3lf", r.unit_weight);
      // The two sums are filled in only from the water layer down; above it they are dashed like
      // the coefficients.
      file.number(5, "%8.3lf", shown(not_submerged, r.sum_b));
      file.number(6, "%8.3lf", shown(not_submerged, r.sum_c));
      file.number(7, "%8.3lf", r.surcharge[1]);
      const auto coef_top = [&] { coefficient(file, 8, d, shown(active ? coef_top_dashed_a : coef_top_dashed_p, r.k[0])); };
      const auto coef_bottom = [&] { coefficient(file, 9, d, shown(active ? coef_bottom_dashed_a : not_submerged, r.k[1])); };
      coef_top();
      // The active row alternates coefficient and angle, top before bottom, while the passive row
      // writes both coefficients before the angles. Only the sequence changes; the field numbers
      // stay the same.
      if (active) {
        angle(10, angle_top_dashed, r.theta[0]);
        coef_bottom();
      } else {
        coef_bottom();
        angle(10, false, r.theta[0]);
      }
      angle(11, angle_bottom_dashed, r.theta[1]);
      break;
    }
    case ApparentForm::Niken: {
      const double factor = t.water_unit_weight;  // the factor of the Niken formula
      file.number(3, "%8.3lf", r.unit_weight);
      file.number(4, "%8.3lf", r.overburden[0]);
      file.number(5, "%8.3lf", r.overburden[1]);
      file.number(6, "%8.3lf", r.surcharge[0]);
      file.number(7, "%8.3lf", r.surcharge[1]);
      const auto top = [&] {
        // Unit weight times depth gives the water term of the formula at this end of the layer, so
        // the cell shows the product and not the depth.
        file.number(8, "%8.3lf", shown(not_submerged, factor * r.water_depth[0]));
        // Unlike the other two forms, this one does not look at first_level, so the top of the
        // water layer keeps its coefficient whatever the water handling is.
        coefficient(file, 10, d, shown(not_submerged || (active && rules.top_band), r.k[0]));
      };
      const auto bottom = [&] {
        file.number(9, "%8.3lf", shown(not_submerged, factor * r.water_depth[1]));
        coefficient(file, 11, d, shown(not_submerged || (active && rules.bottom_band), r.k[1]));
      };
      top();
      if (active) {
        angle(12, angle_top_dashed, r.theta[0]);
        bottom();
        angle(13, angle_bottom_dashed, r.theta[1]);
      } else {
        bottom();
        angle(12, false, r.theta[0]);
        angle(13, false, r.theta[1]);
      }
      break;
    }
    case ApparentForm::Standard: {
      file.number(3, "%8.3lf", r.saturated_unit_weight);
      const auto coef_top = [&] { coefficient(file, 4, d, shown(active ? coef_top_dashed_a : coef_top_dashed_p, r.k[0])); };
      const auto coef_bottom = [&] { coefficient(file, 5, d, shown(active ? coef_bottom_dashed_a : not_submerged, r.k[1])); };
      coef_top();
      if (active) {
        angle(6, angle_top_dashed, r.theta[0]);
        coef_bottom();
      } else {
        coef_bottom();
        angle(6, false, r.theta[0]);
      }
      angle(7, angle_bottom_dashed, r.theta[1]);
      break;
    }
  }
}

// Prints the whole table for one side: side title, head, a row for each layer from the surface
// layer down, and the closing line. On the active side the interpolation rows may follow.
void print_apparent_seismic(ChapterFile& file, const pressure_section_settings& s, const ApparentSeismicTable& t,
                            bool active) {
  const ApparentForm form = form_of(t);
  const int first = std::max(0, t.surface_layer);
  const int m = std::max(0, t.layer_count - first);
  // Three lines a layer plus the fixed part, so a standard table of 3 layers reserves 3 * 3 + 6 =
  // 15. The Arai-Yokoi form needs one line more.
  file.block_size(3 * m + (form == ApparentForm::AraiYokoi ? 7 : 6));
  file.place(Placement::Code0, "ETCMDS.PFM");
  file.field(99, active ? "  1) 主働側" : "  2) 受働側");
  auto head_fields = [&] {
    file.fieldf(98, "%6.*lf", t.digits, t.design_kh);
    // sum_a is taken from the last layer, and the check on layer_count keeps the index from
    // becoming -1 in an empty table.
    if (form == ApparentForm::AraiYokoi && t.layer_count > 0) {
      file.number(97, "%8.3lf", t.rows[static_cast<std::size_t>(t.layer_count - 1)].sum_a);
    }
  };
  file.place(Placement::Code0, form_template(form, 1));
  head_fields();
  // The head goes out twice, once placed and once as the table's header, and each copy needs its
  // own field values. Leaving out the second head_fields() would leave the header without them.
  file.table_header(form_template(form, 1));
  head_fields();
  for (int i = first; i < t.layer_count; ++i) {
    file.place(Placement::Code0, form_template(form, 2));
    apparent_row(file, form, active, t, i);
  }
  file.place(Placement::Code0, form_template(form, 3));
  file.end_table();
  // Only band methods 3 and 4 have interpolation rows, and they concern the active side alone.
  if (!active || (t.band_method != 3 && t.band_method != 4)) return;
  int count = 0;
  for (int i = first; i < t.layer_count; ++i) {
    const ApparentSeismicRow& r = t.rows[i];
    // Adds 1 for each cohesive layer that overlaps the band. The condition must stay the same as
    // the one in print_interpolation_rows, which reserves its lines from this count. With the sea
    // bottom at -10.0, clay from -12.0 to -15.0 counts, since -15.0 < -10.0 and -12.0 > -20.0.
    count += r.soil_kind == formats::kCohesiveSoil && r.level[1] < t.design_sea_bottom &&
             r.level[0] > t.design_sea_bottom - kBandDepth;
  }
  // Without this check a table with no such clay would be followed by an interpolation head with
  // no rows under it.
  if (count > 0) print_interpolation_rows(file, s, count, t);
}

// Places the head and registers the same template as the table's header, writing slope and wall
// friction after each. A slope of 5.0 prints as -5.0 in both.
void passive_table_head(ChapterFile& file, std::string_view name, const formats::EarthPressureBlock& b) {
  // The passive side counts the sea-bottom slope the other way round; a level
  // bottom must print 0.0, not the -0.0 of a negated zero.
  const double slope = 0.0 - b.surface_slope_angle;
  file.place(Placement::Code0, name);
  file.fieldf(99, "%5.1lf", slope);
  file.fieldf(98, "%5.1lf", b.wall_friction_angle);
  file.table_header(name);
  file.fieldf(99, "%5.1lf", slope);
  file.fieldf(98, "%5.1lf", b.wall_friction_angle);
}

}  // namespace

// Applies to band method 4 only. The upper limit is tolerant and the lower one strict: with the
// sea bottom at -10.0, tops at -9.9995 and -15.0 are inside, -9.9 and -20.0 outside.
bool layer_top_in_seabed_band(int i, const ApparentSeismicTable& t) {
  const ApparentSeismicRow& r = t.rows[i];
  const double s = t.design_sea_bottom;
  return t.band_method == 4 && r.soil_kind == formats::kCohesiveSoil && (r.level[0] < s || std::fabs(r.level[0] - s) < kLevelTolerance) &&
         r.level[0] > s - kBandDepth;
}

// Applies to band methods 1 and 4, with both limits strict. For a sea bottom of -10.0 a bottom at
// -15.0 is inside. One at -10.0 closes a layer lying above the band, and one at -20.0 is left to
// clay_point_below_seabed_band.
bool layer_bottom_in_seabed_band(int i, const ApparentSeismicTable& t) {
  const ApparentSeismicRow& r = t.rows[i];
  const double s = t.design_sea_bottom;
  return (t.band_method == 1 || t.band_method == 4) && r.soil_kind == formats::kCohesiveSoil && s - kBandDepth < r.level[1] &&
         r.level[1] < s;
}

// Here point 0 is the layer's top and 1 its bottom. The band method is not asked, so the test
// holds under every method. The tolerance is added to the band end so that a point lying on it
// counts as below: for an end at -17.5 the limit is -17.499.
bool clay_point_below_seabed_band(int i, const ApparentSeismicTable& t, int point) {
  const ApparentSeismicRow& r = t.rows[i];
  const double band_end = t.design_sea_bottom - kBandDepth;
  return r.soil_kind == formats::kCohesiveSoil && r.level[1] < t.design_sea_bottom && r.level[point] < band_end + kLevelTolerance;
}

// A figure that names the sea bottom has a river twin that names the river
// bed instead.
const char* port_or_river_figure(const pressure_section_settings& s, const char* port, const char* river) {
  // Every mode other than the port mode gets the river figure.
  return s.cal_mode == formats::kPortMode ? port : river;
}

// Case 0 is the ordinary case with one template and its figure; any other index prints the seismic
// explanation, which depends on how the passive angle is found.
void print_passive_pressure_method(ChapterFile& file, const pressure_section_settings& s, int case_index) {
  file.heading(2, "受働土圧の算定");
  if (case_index == 0) {
    file.place_with_figure(Placement::Code0, "JO_DTJ.PFM", port_or_river_figure(s, "JO_DTJ.PZK", "JO_DTJR.PZK"));
    return;
  }
  file.place_with_figure(Placement::Code0, "JS_DTJ.PFM", port_or_river_figure(s, "JS_DTJ.PZK", "JS_DTJR.PZK"));
  if (s.seismic_passive_angle_method == 1) file.place_with_figure(Placement::Code2, "JS_DTJ1.PFM", "JS_DTJ1.PZK");
  file.place(Placement::Code2, "JS_DTJ2.PFM");
  // Field 99 belongs to the template placed just before. The legend names α beside ζ unless the
  // angle method is 0.
  file.field(99, s.seismic_passive_angle_method == 0 ? "   ζ$Sp$Z：土層の崩壊面が水平となす角(度)"
                                                     : "α,ζ$Sp$Z：土層の崩壊面が水平となす角(度)");
}

// Prints the soil properties of the passive layers. The seismic form, chosen by case_index 1, has
// the same first eight fields and adds coefficients and angles at both ends.
void print_passive_pressure_table(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                  const formats::EarthPressureBlock& block, TableLayout layout) {
  const bool seismic_form = case_index == 1;
  const int n = printed_layers(block);
  // The fixed part follows what the layout prints: 4 for the table alone, 2 more for the
  // introductory template, and another 2 for the heading and its blank line. Two layers under
  // Preface reserve 3 * 2 + 6 = 12.
  file.block_size(3 * n + (layout == TableLayout::Preface ? 6 : layout == TableLayout::Following ? 4 : 8));
  if (layout == TableLayout::Headed) {
    file.heading(2, "受働土圧の算定");
    file.spacer();
  }
  if (layout != TableLayout::Following) file.place(Placement::Code0, "JJ_DTTT.PFM");
  passive_table_head(file, seismic_form ? "JS_DTT1.PFM" : "JO_DTT1.PFM", block);
  for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
    file.place(Placement::Code0, seismic_form ? "JS_DTT2.PFM" : "JO_DTT2.PFM");
    file.number(0, "%6.2lf", block.level_top[i]);
    file.number(1, "%6.2lf", block.level_bottom[i]);
    file.number(2, "%6.2lf", block.thickness[i]);
    const bool sandy = soil_kind_of(block, i) == formats::kSandySoil;
    // Sandy soil shows friction and dashes cohesion; every other kind does the reverse.
    file.number(3, "%6.1lf", shown(!sandy, block.friction_angle[i]));
    file.number(4, "%8.3lf", shown(sandy, block.cohesion_top[i]));
    file.number(5, "%8.3lf", shown(sandy, block.cohesion_bottom[i]));
    file.number(6, "%8.3lf", block.unit_weight[i]);
    // Weight times thickness is rounded by the rule set for the report before it is formatted, so
    // a tie at the third decimal follows that rule and not the formatter's. A layer of 18.0 and
    // 5.0 prints 90.000.
    file.number(7, "%8.3lf", s.rounding().round_to_decimals(block.unit_weight[i] * block.thickness[i], 3));
    // The ordinary row template ends with field 7, so the seismic fields must not be written for
    // it.
    if (!seismic_form) continue;
    file.fieldf(8, "%6.*lf", s.seismic_digits, block.seismic_coef_top[i]);
    file.fieldf(9, "%6.*lf", s.seismic_digits, block.seismic_coef_bottom[i]);
    file.number(10, "%6.1lf", block.seismic_angle_top[i]);
    file.number(11, "%6.1lf", block.seismic_angle_bottom[i]);
  }
  close_table(file);
}

void print_passive_pressure_coefficients(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                         PassiveSlope slope, const formats::EarthPressureBlock& block) {
  // One rule serves both the line count and the marks. If the two asked different rules, the
  // reserved lines would no longer match the notes printed under the table.
  const auto rule = [&](int i, engine::LayerPoint point) {
    return passive_collapse_angle_rule(s, case_index, slope, block, i, point);
  };
  file.block_size(2 * printed_layers(block) + 5 + collapse_angle_note_lines(block, rule));
  file.place(Placement::Code0, "ETCMDS.PFM");
  file.field(99, "  2) 土圧係数及び、土圧強度の算定");
  file.place(Placement::Code0, "JU_DTP1.PFM");
  file.table_header("JU_DTP1.PFM");
  // Collects the marks used while the rows are written, so that only the rules that really occur
  // are explained afterwards.
  CollapseAngleNotes notes;
  for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
    const bool sandy = soil_kind_of(block, i) == formats::kSandySoil;
    file.place(Placement::Code0, "JU_DTP2.PFM");
    file.number(0, "%6.2lf", block.level_top[i]);
    file.number(1, "%6.2lf", block.level_bottom[i]);
    file.number(2, "%8.3lf", block.overburden_top[i]);
    file.number(3, "%8.3lf", block.overburden_bottom[i]);
    file.number(10, "%8.3lf", block.surcharge_top[i]);
    file.number(11, "%8.3lf", block.surcharge_bottom[i]);
    file.number(8, "%6.1lf", block.collapse_angle_top[i]);
    file.number(9, "%6.1lf", block.collapse_angle_bottom[i]);
    // Fields 16 and 17 hold the marks beside the top and bottom angles. A mark appears only where
    // a rule other than the angle's own formula gave the value.
    notes.mark(file, 16, rule(i, engine::LayerPoint::Top));
    notes.mark(file, 17, rule(i, engine::LayerPoint::Bottom));
    // Earth-pressure coefficients exist only for sandy layers here. The pressures themselves are
    // printed for every kind of soil.
    file.number(4, "%8.4lf", shown(!sandy, block.pressure_coef_top[i]));
    file.number(5, "%8.4lf", shown(!sandy, block.pressure_coef_bottom[i]));
    file.number(6, "%8.3lf", block.pressure_top[i]);
    file.number(7, "%8.3lf", block.pressure_bottom[i]);
  }
  close_table(file);
  // Must come after the loop, which gathers the marks, and after the table is closed, so that the
  // notes stand below it.
  notes.print(file);
  if (has_c_phi_layers(block)) file.place(Placement::Code0, "JU_DTCP.PFM");
}

// Prints pressures the user entered, so there are no soil properties or coefficients to show. Side
// 0 is active and any other value passive.
void print_arbitrary_pressure_table(ChapterFile& file, int case_index, const formats::EarthPressureBlock& block,
                                    int side) {
  const bool active = side == 0;
  const int n = printed_layers(block);
  const std::string_view symbol = active ? "Ｐ$Sa$Z" : "Ｐ$Sp$Z";
  file.block_size(3 * n + (active ? 7 : 5));
  // Only the active table writes the case heading. The passive one relies on it and therefore has
  // to be printed after the active table of the same case.
  if (active) {
    file.heading(1, case_index == 0 ? "常時" : "地震時");
    file.spacer();
    file.heading(2, "主働土圧");
  } else {
    file.heading(2, "受働土圧");
  }
  file.spacer();
  file.place(Placement::Code0, "NDATS1.PFM");
  file.field(98, symbol);
  file.table_header("NDATS1.PFM");
  file.field(98, symbol);
  for (int i = block.ground_top_layer; i < block.layer_count; ++i) {
    file.place(Placement::Code0, "NDATS2.PFM");
    file.number(0, "%6.2lf", block.level_top[i]);
    file.number(1, "%6.2lf", block.level_bottom[i]);
    file.number(2, "%6.2lf", block.thickness[i]);
    file.number(3, "%8.3lf", block.pressure_top[i]);
    file.number(4, "%8.3lf", block.pressure_bottom[i]);
  }
  close_table(file);
}

void print_seismic_coefficient_method(ChapterFile& file, const pressure_section_settings& s) {
  file.heading(1, "地震時");
  file.spacer();
  file.heading(2, "各層毎の震度及び、地震合成角");
  file.spacer();
  // Only method 0 has a single coefficient to state, so only its template gets a value. Any method
  // outside 0 to 2 takes SHINDO7.
  switch (s.apparent_seismic_method) {
    case 0:
      file.place(Placement::Code0, "SHINDO3.PFM");
      file.fieldf(98, "%6.*lf", s.seismic_digits, s.apparent_seismic_coefficient);
      break;
    case 1: file.place(Placement::Code0, "SHINDO2.PFM"); break;
    case 2: file.place(Placement::Code0, "SHINDO1.PFM"); break;
    default: file.place(Placement::Code0, "SHINDO7.PFM"); break;
  }
  // The method numbers and the template numbers do not run in parallel: 1 takes message 2 and 2
  // takes message 1. Values outside 1 to 3 take message 4.
  switch (s.seismic_clay_method) {
    case 1: file.place(Placement::Code0, "SND_MSG2.PFM"); break;
    case 2: file.place(Placement::Code0, "SND_MSG1.PFM"); break;
    case 3: file.place(Placement::Code0, "SND_MSG3.PFM"); break;
    default: file.place(Placement::Code0, "SND_MSG4.PFM"); break;
  }
  terrain_word(file, s);
}

void print_apparent_seismic_active(ChapterFile& file, const pressure_section_settings& s,
                                   const ApparentSeismicTable& table) {
  print_apparent_seismic(file, s, table, true);
}

void print_apparent_seismic_passive(ChapterFile& file, const pressure_section_settings& s,
                                    const ApparentSeismicTable& table) {
  print_apparent_seismic(file, s, table, false);
}

// Shows, for each cohesive layer touching the band, the values behind the interpolation. Method 3
// sets the band value beside the layer's own coefficients; method 4 lists the inputs and result in
// the columns of the table's form. Any other method prints nothing.
void print_interpolation_rows(ChapterFile& file, const pressure_section_settings& s, int count,
                              const ApparentSeismicTable& t) {
  const double seabed = t.design_sea_bottom;
  const int d = t.digits;
  auto band_layers = [&](const std::function<void(const ApparentSeismicRow&)>& row) {
    for (int i = std::max(0, t.surface_layer); i < t.layer_count; ++i) {
      const ApparentSeismicRow& r = t.rows[i];
      // Has to select exactly the layers that print_apparent_seismic counted, because the count
      // sizes the block.
      if (r.soil_kind == formats::kCohesiveSoil && r.level[1] < seabed && r.level[0] > seabed - kBandDepth) row(r);
    }
  };
  auto levels = [&](const ApparentSeismicRow& r) { file.fieldf(0, "%6.2lf～%6.2lf", r.level[0], r.level[1]); };
  if (t.band_method == 3) {
    file.block_size(count + 3);
    file.place(Placement::Code0, "HOKAN01.PFM");
    terrain_word(file, s);
    band_layers([&](const ApparentSeismicRow& r) {
      file.place(Placement::Code0, "HOKAN02.PFM");
      levels(r);
      file.fieldf(2, "%8.*lf", d, r.band_k[0]);
      // A layer that begins above the sea bottom has its top outside the band, so that coefficient
      // is dashed. A top exactly at the sea bottom is still printed.
      if (r.level[0] > seabed) file.filler(3, "%10.3lf"); else file.fieldf(3, "%10.*lf", d, r.k[0]);
      // A bottom at the band end has no coefficient of its own to show. With the sea bottom at
      // -10.0, clay from -12.0 to -20.0 prints its top value and dashes its bottom one.
      if (std::fabs(r.level[1] - (seabed - kBandDepth)) < kLevelTolerance) {
        file.filler(4, "%10.3lf");
      } else {
        file.fieldf(4, "%10.*lf", d, r.k[1]);
      }
    });
    file.spacer();
    return;
  }
  if (t.band_method != 4) return;
  file.block_size(count + 4);
  const ApparentForm form = form_of(t);
  const std::string_view head = form == ApparentForm::AraiYokoi ? "HOKAN11.PFM"
                                : form == ApparentForm::Niken   ? "HOKAN21.PFM"
                                                                : "HOKAN31.PFM";
  file.place(Placement::Code0, head);
  terrain_word(file, s);
  band_layers([&](const ApparentSeismicRow& r) {
    switch (form) {
      case ApparentForm::AraiYokoi:
        file.place(Placement::Code0, "HOKAN12.PFM");
        levels(r);
        file.number(2, "%6.2lf", r.band_thickness);
        file.number(3, "%8.3lf", r.band_sum_b);
        file.number(4, "%8.3lf", r.band_sum_c);
        file.fieldf(5, "%6.*lf", d, r.band_k[0]);
        file.number(6, "%6.1lf", degrees(r.band_theta[0]));
        break;
      case ApparentForm::Niken:
        file.place(Placement::Code0, "HOKAN22.PFM");
        levels(r);
        file.number(2, "%8.3lf", r.band_overburden[0]);
        // The same product of unit weight and depth as in the main Niken table, here with the
        // depth kept for the band.
        file.number(3, "%8.3lf", t.water_unit_weight * r.band_water_depth[0]);
        file.fieldf(4, "%6.*lf", d, r.band_k[0]);
        file.number(5, "%6.1lf", degrees(r.band_theta[0]));
        break;
      case ApparentForm::Standard:
        file.place(Placement::Code0, "HOKAN32.PFM");
        levels(r);
        file.number(2, "%8.3lf", r.saturated_unit_weight);
        file.fieldf(3, "%6.*lf", d, r.band_k[0]);
        file.number(4, "%6.1lf", degrees(r.band_theta[0]));
        break;
    }
  });
  file.spacer();
}

void print_hydrodynamic_pressure(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                 const formats::DynamicWaterTable& record) {
  // Picks the sea-bottom level of the case: slot 0 for the ordinary case, slot 1 for every other.
  const int slot = case_index != 0 ? 1 : 0;
  file.heading(2, "分割後の動水圧の算定");
  file.spacer();
  // Reserved after the heading and its blank line, unlike in the table sections above, so those
  // two stand outside the block. With no rows the 14 fixed lines remain and the head is still
  // printed.
  file.block_size(record.row_count + 14);
  file.place_with_figure(Placement::Code0, "DOSUI_BT.PFM", port_or_river_figure(s, "DOSUI_B1.PZK", "DOSUI_R1.PZK"));
  file.place(Placement::Code0, "DOSUI_B1.PFM");
  for (int i = 0; i < record.row_count; ++i) {
    file.place(Placement::Code0, "DOSUI_B2.PFM");
    file.number(0, "%6.2lf", record.depth[i]);
    // Water depth from low water to the bed. Like the coefficient and unit weight after it, it is
    // the same on every row; only the depth and the pressure change.
    file.number(1, "%6.2lf", s.low_water_level - s.seabed_level[slot]);
    file.fieldf(2, "%6.*lf", s.seismic_digits, s.design_seismic_coefficient);
    file.number(3, "%8.2lf", s.water_unit_weight);
    file.number(4, "%8.3lf", record.pressure[i]);
  }
  // No table header was registered here, so a blank line is enough to finish and end_table is not
  // called.
  file.spacer();
}

}  // namespace report
