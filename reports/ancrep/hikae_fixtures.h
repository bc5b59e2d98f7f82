/*
 * Builds the text of a HIKAE.SIK file for tests. A RunShape says which cases and which tie the run
 * has; the builders fill zeroed records from it, pass them to the file's own writers and return
 * named pieces of text. whole_file puts the pieces in file order, and joined turns the first few
 * into one string, which gives a file cut off at a section boundary. The header and the sections
 * have to come from the same RunShape, because the header's flags announce which sections follow.
 */
#pragma once
// HIKAE.SIK for the report's tests, section by section, in the order the
// anchorage engine writes it: records filled with plain values and written
// by the file's own writers. One layer per soil-layer and seismic-coefficient
// section, one plane row per tie-length section, one pile in one case per
// bearing section. Each section keeps its name, so a test can cut the file
// after any of them.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/hikae_sik.h"
#include "reports/ancrep/load_cases.h"
#include "reports/common/chapter_file.h"
#include "tests/support/files.h"

namespace ancrep::fixtures {

// One section of the file: its name for the messages and its text.
struct Section {
  // Carries the case tag where a section repeats per case, so a failure message can tell the
  // pieces apart; it is not written to the file.
  std::string name;
  std::string text;
};
using Sections = std::vector<Section>;

// The settings of a run that decide which sections the file holds.
struct RunShape {
  // Held as the code number of the type; header() turns it back into the type with
  // anchorage_type_of. It does not choose the anchorage sections: the caller hands whole_file the
  // builder that fits.
  int anchorage_type = formats::anchorage_code(formats::kAnchorPile);
  int anchorage_method = 3;
  // 1 gives the ordinary case alone, 2 adds the seismic one. The towing case depends on its own
  // flag below.
  int case_count = 1;
  int towing_flag = 0;
  // The rod code selects the tie-rod section; another value selects the section of the general tie
  // member.
  int tie_kind = formats::kTieRodCode;
};

// Takes the array by reference, so its length comes from the type and no element is left out. A
// plain pointer does not compile here.
template <std::size_t N>
void set_all(double (&values)[N], double value) {
  for (double& v : values) v = value;
}
// Hands each row to the overload above, which therefore has to be declared first.
template <std::size_t N, std::size_t M>
void set_all(double (&values)[N][M], double value) {
  for (auto& row : values) set_all(row, value);
}

// The one place that decides which cases the run has. The flags are independent: case count 1 with
// the towing flag 1 gives the ordinary and the towing case but not the seismic one.
inline bool computed(const RunShape& s, int c) {
  return c == kOrdinaryCase || (c == kSeismicCase && s.case_count == 2) || (c == kTowingCase && s.towing_flag == 1);
}

// Starts from a zeroed header, so a field not named here is written as zero. Case count, towing
// flag, anchorage and tie kind come from the shape; the rest is fixed.
inline formats::HikaeSikHeader header(const RunShape& s) {
  formats::HikaeSikHeader h{};
  h.case_count = s.case_count;
  h.towing_flag = s.towing_flag;
  h.sharing_count = 1;
  // The inverse of the anchorage_code call in RunShape's default, so the shape and the header name
  // the same anchorage.
  h.anchorage_type = formats::anchorage_type_of(s.anchorage_type);
  h.tie_kind = s.tie_kind;
  h.tie_material = 1;
  h.apparent_seismic_method = 1;
  h.seismic_clay_formula = 1;
  h.seismic_clay_method = 2;
  h.rwl_seismic_handling = 1;
  h.anchorage_method = s.anchorage_method;
  h.embedment_coefficient = 2.5;
  // The same 1.5 is used for the two anchorage tie levels below and for the tie level of the Chang
  // section; change them together to keep the tie horizontal.
  h.tie_level = 1.5;
  h.default_collapse_angles[0] = 30.0;
  h.default_collapse_angles[1] = 15.0;
  h.default_collapse_angles[2] = 25.0;
  h.default_collapse_angles[3] = 10.0;
  h.residual_water_level = 0.5;
  h.design_seismic_coefficient = 0.15;
  h.consolidation_coefficient = 1.0;
  h.superstructure_top_level = 3.0;
  h.anchorage_top_length = 1.0;
  h.anchor_tie_level = 1.5;
  h.group_tie_level = 1.5;
  h.standard_code = 1;
  h.pile_bearing_method = 1;
  // Agrees with pile_group, whose two piles are filled as steel pipes.
  h.group_pile_kind = formats::kHeaderGroupPipePiles;
  h.seismic_digits = 2;
  h.joint_efficiency_embedment_i = 1.0;
  h.joint_efficiency_section_i = 1.0;
  h.joint_efficiency_section_z = 1.0;
  return h;
}

inline std::string header_text(const RunShape& s) {
  // written_by hands the lambda a stream and gives back what was written to it, so the text has
  // the layout of the real writer and needs no copy of the format here.
  return test_support::written_by([&](std::FILE* f) { formats::write_header(f, header(s)); });
}

// A soil-layer section of one cohesive layer from 3.0 down to -5.0.
inline std::string soil_layer_section(std::string_view heading) {
  // The values fit together where the page shows them side by side: the thickness 8.0 is 3.0 -
  // (-5.0), the overburden at the bottom 144 is 18 × 8, and the pressure at the top 3.0 is 0.3 ×
  // 10.
  formats::EarthPressureBlock b{};
  b.layer_count = 1;
  b.wall_friction_angle = 15.0;
  b.soil_kind[0] = 1;
  b.seismic_coef_top[0] = 0.15;
  b.seismic_coef_bottom[0] = 0.15;
  b.level_top[0] = 3.0;
  b.level_bottom[0] = -5.0;
  b.thickness[0] = 8.0;
  b.surcharge_top[0] = 10.0;
  b.surcharge_bottom[0] = 10.0;
  b.overburden_bottom[0] = 144.0;
  b.saturated_unit_weight[0] = 20.0;
  b.reserved_c4[0] = 18.0;
  b.reserved_c5[0] = 10.0;
  b.unit_weight[0] = 18.0;
  b.friction_angle[0] = 30.0;
  b.wall_angle[0] = 15.0;
  b.pressure_coef_top[0] = 0.3;
  b.pressure_coef_bottom[0] = 0.3;
  b.pressure_top[0] = 3.0;
  b.pressure_bottom[0] = 43.2;
  b.collapse_angle_top[0] = 60.0;
  b.collapse_angle_bottom[0] = 60.0;
  // Runs on layer 0 after its plain values are set and before the block is written.
  formats::set_soil_layer_fillers(b, 0);
  // The heading is what tells the sections apart: the same layer serves as active, passive,
  // replacement and plate soil.
  return test_support::written_by([&](std::FILE* f) { formats::write_earth_pressure_block(f, b, heading); });
}

// Uses the same layer as soil_layer_section, 3.0 down to -5.0, so a seismic table and its soil
// table agree on the levels. The 144.0 at the bottom is again 18 × 8.
inline std::string layer_seismic_section(std::string_view heading) {
  formats::LayerSeismicSection s{};
  s.layer_count = 1;
  s.apparent_coef_top[0] = 0.15;
  s.apparent_coef_bottom[0] = 0.2;
  s.level_top[0] = 3.0;
  s.level_bottom[0] = -5.0;
  s.thickness[0] = 8.0;
  s.factor_d_top[0] = 10.0;
  s.factor_d_bottom[0] = 10.0;
  s.factor_e_bottom[0] = 50.0;
  s.factor_f_bottom[0] = 144.0;
  s.value_g[0] = 20.0;
  s.value_h[0] = 18.0;
  s.seismic_angle_top[0] = 8.5;
  s.seismic_angle_bottom[0] = 10.2;
  // Three different values, so that a mix-up of these neighbouring columns can be seen.
  s.value_j[0] = 1.0;
  s.value_k[0] = 2.0;
  s.value_l[0] = 3.0;
  return test_support::written_by([&](std::FILE* f) { formats::write_layer_seismic_section(f, s, heading); });
}

// One active plane row; the required distance of the case.
inline std::string tie_length_section(double distance) {
  // With one row and the passive rows starting at 1, the range of passive rows is empty. The
  // replacement switch stays zero.
  formats::TieLengthSection s{};
  s.row_count = 1;
  s.first_passive_row = 1;
  // Equal to the length of the single row below: 8.0 / tan 60° = 4.619. A second active row would
  // have to be added into it.
  s.active_length = 4.619;
  // Taken from the caller and not from the row, so the cases can have different distances that a
  // test can recognize.
  s.required_distance = distance;
  s.front_start_level = 3.0;
  s.row_level[0] = -5.0;
  s.row_thickness[0] = 8.0;
  s.row_angle[0] = 60.0;
  s.row_length[0] = 4.619;
  return test_support::written_by([&](std::FILE* f) { formats::write_tie_length_section(f, s); });
}

// Indexed by the case number, in the order ordinary, seismic, towing.
inline const char* const kCaseTags[kCaseCount] = {"[常  時]", "[地震時]", "[けん引時]"};

// The distance sections of every computed case, then the decided distances.
inline Sections distance_sections(const RunShape& s, const double distances[kCaseCount]) {
  // A computed case gives five sections, the seismic one nine because of its four coefficient
  // sections. A run with the three cases therefore has 5 + 9 + 5 and the closing decision, 20 in
  // all. The order of the pushes is the order in the file.
  Sections sections;
  for (int c = 0; c < kCaseCount; ++c) {
    // A case the run does not have leaves no trace here, not even an empty heading.
    if (!computed(s, c)) continue;
    const std::string tag = kCaseTags[c];
    sections.push_back({tag + "主働側土層", soil_layer_section(formats::kTieLengthActiveSoilHeading)});
    sections.push_back({tag + "受働側土層", soil_layer_section(formats::kTieLengthPassiveSoilHeading)});
    // The coefficients follow the soil pair they belong to: the main soil's pair here, the
    // replacement soil's after its own layers below.
    if (c == kSeismicCase) {
      sections.push_back({tag + "主働側震度", layer_seismic_section(formats::kTieLengthActiveSeismicHeading)});
      sections.push_back({tag + "受働側震度", layer_seismic_section(formats::kTieLengthPassiveSeismicHeading)});
    }
    // Written for each computed case even though the tie-length section leaves its replacement
    // switch at zero.
    sections.push_back({tag + "主働側置換え土層", soil_layer_section(formats::kReplacementActiveSoilHeading)});
    sections.push_back({tag + "受働側置換え土層", soil_layer_section(formats::kReplacementPassiveSoilHeading)});
    if (c == kSeismicCase) {
      sections.push_back(
          {tag + "置換え土層主働側震度", layer_seismic_section(formats::kReplacementActiveSeismicHeading)});
      sections.push_back(
          {tag + "置換え土層受働側震度", layer_seismic_section(formats::kReplacementPassiveSeismicHeading)});
    }
    sections.push_back({tag + "タイ材長さ", tie_length_section(distances[c])});
  }
  // Takes the three distances whether or not their case is computed, so the caller has to give a
  // value for a case left out as well. The array parameter is a plain pointer, and three elements
  // are read from it unchecked.
  formats::DecidedDistances decided{{distances[0], distances[1], distances[2], 14.25, 20.0}};
  sections.push_back({"決定タイ材長さ",
                      test_support::written_by([&](std::FILE* f) { formats::write_decided_distances(f, decided); })});
  return sections;
}

// `checked` goes into the check flag and `name` into the section name; the loads and the steel are
// the same for both wales.
inline std::string wale_section(std::string_view heading, int checked, const std::string& name) {
  formats::WaleSection s{};
  s.loads.case_count = 1;
  s.service_years = 50;
  s.tie_spacing = 2.0;
  s.corrosion_rate = 0.03;
  s.corrosion_allowance = 3.0;
  s.loads.tie_force[0] = 205.0;
  // Follows from the values around it: tie force 205 × spacing 2.0 / denominator 10 = 41. The
  // stress below is 41 × 1000 / 460 = 89.1, with the reduced modulus 460 and not the listed 500,
  // and stays under the allowable 140.
  s.moment[0] = 41.0;
  s.governing_moment = 41.0;
  s.allowable_stress[0] = 140.0;
  s.governing_allowable = 140.0;
  // The four dimensions are those in the name that tie_and_wale_sections gives the front wale,
  // 300x90x9x13.
  s.height = 300.0;
  s.width = 90.0;
  s.web = 9.0;
  s.flange = 13.0;
  s.listed_modulus = 500.0;
  s.section_modulus = 460.0;
  s.stress[0] = 89.1;
  s.moment_denominator = 10.0;
  s.check_flag = checked;
  s.wale_kind = 1;
  s.section_name.assign(name);
  return test_support::written_by([&](std::FILE* f) { formats::write_wale_section(f, s, heading); });
}

// The stress belongs to the area and the tie force: 190 × 1000 / 1963.5 = 96.8, just under the
// allowable 100. Changing one of the three without the others makes the printed check contradict
// itself.
inline std::string tie_rod_section() {
  formats::TieRodSection s{};
  s.loads.case_count = 1;
  s.service_years = 50;
  s.corrosion_rate = 0.03;
  s.corrosion_allowance = 3.0;
  s.loads.reaction[0] = 120.0;
  s.loads.reaction[2] = 120.0;
  s.loads.load_width = 1.6;
  s.loads.angle_cross = 10.0;
  s.loads.tie_force[0] = 190.0;
  s.allowable_stress[0] = 100.0;
  s.required_diameter[0] = 49.0;
  s.diameter = 55.0;
  s.section_area = 1963.5;
  s.stress[0] = 96.8;
  return test_support::written_by([&](std::FILE* f) { formats::write_tie_rod_section(f, s); });
}

// The counterpart of tie_rod_section for a tie chosen by its name: it has a capacity of 300
// against the force 205 in place of a diameter and a stress.
inline std::string tie_member_section() {
  formats::TieMemberSection s{};
  s.loads.case_count = 1;
  s.loads.reaction[0] = 100.0;
  s.loads.reaction[2] = 100.0;
  s.loads.load_width = 2.0;
  s.loads.tie_force[0] = 205.0;
  s.capacity[0] = 300.0;
  s.member_name.assign("HB-35");
  return test_support::written_by([&](std::FILE* f) { formats::write_tie_member_section(f, s); });
}

// The tie member and the two wales; only the anchorage-side wale is checked.
inline Sections tie_and_wale_sections(const RunShape& s) {
  // Exactly one tie section is written, chosen by the tie kind that header() also writes; the
  // wales follow in the order front, anchorage.
  Sections sections;
  if (s.tie_kind == formats::kTieRodCode) {
    sections.push_back({"タイロッド", tie_rod_section()});
  } else {
    sections.push_back({"タイ材", tie_member_section()});
  }
  sections.push_back({"前面矢板側腹起こし", wale_section(formats::kFrontWaleHeading, 0, "[-300x90x9x13 2本")});
  sections.push_back({"控え工側腹起こし", wale_section(formats::kAnchorageWaleHeading, 1, "控え側腹起こし")});
  return sections;
}

// Joins the first `count` sections; 0 gives an empty text. The index is not checked, so `count`
// must not exceed the number of sections.
inline std::string joined(const Sections& sections, std::size_t count) {
  std::string text;
  for (std::size_t k = 0; k < count; ++k) text += sections[k].text;
  return text;
}

// A moment table of Chang's method: one point 1 m below the pile head and
// its two closing rows.
inline std::string moment_table_section() {
  // The row number doubles as the depth, so row 1 lies at 1 m.
  formats::MomentTable t{};
  t.point_count = 1;
  // Points at row 1, the row that holds the shear 10 and the moment 5 set below; the largest
  // moment and its row have to stay together.
  t.max_row = 1;
  t.second_row = 1;
  // The closing rows come on top of point_count, so their positions have to be filled too.
  for (int k = 0; k < t.point_count + formats::kClosingMomentRows; ++k) t.position[k] = k;
  t.shear[1] = 10.0;
  t.moment[1] = 5.0;
  return test_support::written_by([&](std::FILE* f) { formats::write_chang_moment_table(f, t); });
}

// What both anchor-pile methods carry: SP-III, catalog number 12, not
// corroded, every computed value 1.
inline void anchor_pile_values(formats::AnchorPileSection& s) {
  // The loss total below stays 0 to match, although a rate and a service life are given.
  s.corrosion_index = -1;  // not examined, which leaves no loss
  s.section_number = 12;
  s.corrosion_rate = 0.03;
  s.service_years = 50;
  s.corrosion_total = 0.0;
  s.anchor_spacing = 2.0;
  // Elements 0 and 2 are set and element 1 stays zero, as with the reactions in the tie sections.
  s.tie_force[0] = 100.0;
  s.tie_force[2] = 100.0;
  s.section_name.assign("SP-III");
  // A braced list of pointers needs one common type, so these arrays must have the same length. An
  // array of another size goes through a set_all call of its own, as below.
  for (auto* values : {&s.z, &s.z_width, &s.i, &s.i_width, &s.z_reduced, &s.i_reduced_section, &s.i_reduced_embedment,
                       &s.figure_value, &s.ground_width, &s.anchor_width}) {
    set_all(*values, 1.0);
  }
  s.reduction_ratio = 1.0;
  set_all(s.max_moment, 1.0);
  set_all(s.stress, 1.0);
  set_all(s.resisting, 1.0);
  s.corrosion_factor = 1.0;
  set_all(s.corrosion_table, 1.0);
  set_all(s.first_zero_depth, 1.0);
  set_all(s.embedment_length, 1.0);
  set_all(s.required_length, 1.0);
  s.decided_length = 1.0;
  set_all(s.embedment_summary, 1.0);
  set_all(s.embedment_levels, 1.0);
  set_all(s.head_displacement, 1.0);
  s.young_modulus = 1.0;
  set_all(s.reserved, 1.0);
  s.crack_moment = 1.0;
  set_all(s.design_resistance, 1.0);
}

// The anchorage sections of each type. A section of a case the run does not
// compute is left out as the engine leaves it out.
inline Sections chang_sections(const RunShape&) {
  // Leaves its parameter unused: the section and its six moment tables are written whatever cases
  // the shape has. The parameter is there so the function fits whole_file's pointer.
  formats::ChangSection chang{};
  // Fills the part shared with the other pile method first, so the assignments after it add to or
  // replace those values.
  anchor_pile_values(chang);
  chang.top_level = 3.0;
  chang.tie_level = 1.5;
  set_all(chang.kh, 20000.0);
  set_all(chang.kh_used, 20000.0);
  chang.kh_method = 4;
  set_all(chang.pile_width, 0.5);
  set_all(chang.beta, 1.0);
  set_all(chang.head_rotation, 1.0);
  Sections sections{
      {"チャンの方式", test_support::written_by([&](std::FILE* f) { formats::write_chang_section(f, chang); })}};
  // The set is the outer loop: the three diagram tables come first, then the three tables by
  // depth. Swapping the loops would change the order of the file.
  for (int set = 0; set < 2; ++set) {
    for (int c = 0; c < kCaseCount; ++c) {
      const std::string name = std::string(set == 0 ? "モーメント図" : "深さ毎のモーメント") + kCaseTags[c];
      sections.push_back({name, moment_table_section()});
    }
  }
  return sections;
}

inline Sections phri_sections(const RunShape& s) {
  // Returns two sections, the method's own and the one for a projecting pile, in that order.
  formats::PhriSection phri{};
  anchor_pile_values(phri);
  phri.top_level = 1.0;
  phri.tie_level = 1.0;
  set_all(phri.projection_length, 1.0);
  phri.k_value = 1.0;
  phri.k_used = 1.0;
  set_all(phri.bk, 1.0);
  set_all(phri.ei, 1.0);
  set_all(phri.kept_values, 1.0);
  formats::PhriProjectionSection projection{};
  for (int c = 0; c < kCaseCount; ++c) {
    // The curves and scalings are filled for each case regardless; this flag is what marks the
    // cases that the run really has.
    projection.computed[c] = computed(s, c);
    set_all(projection.curves[c].log_ts, 1.0);
    // The rows are nested deeper than set_all reaches, so the loops go down to the level it can
    // take.
    for (auto& column : projection.curves[c].curve_rows) {
      for (auto& state : column) set_all(state, 1.0);
    }
    set_all(projection.scalings[c].v, 1.0);
  }
  return {{"港研方式", test_support::written_by([&](std::FILE* f) { formats::write_phri_section(f, phri); })},
          {"突出あり",
           test_support::written_by([&](std::FILE* f) { formats::write_phri_projection_section(f, projection); })}};
}

inline std::string horizontal_force_section(std::string_view heading) {
  // One layer from 1.0 to 3.0 whose pressure grows from 0 to 10. Its single part is the triangle
  // 10 × 2.0 / 2 = 10.
  formats::HorizontalForceSection s{};
  s.layer_count = 1;
  s.layer_levels[0][0] = 1.0;
  s.layer_levels[0][1] = 3.0;
  s.layer_pressures[0][1] = 10.0;
  s.part_count = 1;
  s.total_force = 15.0;
  s.part_pressure[0] = 10.0;
  s.part_height[0] = 2.0;
  s.part_force[0] = 10.0;
  return test_support::written_by([&](std::FILE* f) { formats::write_horizontal_forces(f, s, heading); });
}

inline Sections plate_sections(const RunShape& s) {
  // Each computed case gives four sections, soil and forces for both sides; the two seismic
  // sections and the safety factors close the list.
  Sections sections;
  for (int c = 0; c < kCaseCount; ++c) {
    if (!computed(s, c)) continue;
    const std::string tag = kCaseTags[c];
    sections.push_back({tag + "控え版主働側土層", soil_layer_section(formats::kPlateActiveSoilHeading)});
    sections.push_back({tag + "控え版受働側土層", soil_layer_section(formats::kPlatePassiveSoilHeading)});
    sections.push_back({tag + "控え版主働側水平力", horizontal_force_section(formats::kPlateActiveForceHeading)});
    sections.push_back({tag + "控え版受働側水平力", horizontal_force_section(formats::kPlatePassiveForceHeading)});
  }
  // Outside the loop and without a condition: written once, also for a run without the seismic
  // case.
  sections.push_back({"控え版主働側震度", layer_seismic_section(formats::kPlateActiveSeismicHeading)});
  sections.push_back({"控え版受働側震度", layer_seismic_section(formats::kPlatePassiveSeismicHeading)});
  formats::PlateSafetySection safety{};
  safety.plate_top_level = 2.0;
  safety.plate_bottom_level = -1.0;
  safety.plate_tie_level = 1.0;
  // Gives the forces and factors of each case the value 2.0, including cases the shape leaves out.
  for (auto* values : {&safety.active_resultant, &safety.passive_resultant, &safety.plate_tie_force,
                       &safety.plate_safety_factor, &safety.required_safety_factor}) {
    set_all(*values, 2.0);
  }
  sections.push_back({"控え版安全率",
                      test_support::written_by([&](std::FILE* f) { formats::write_plate_safety_factors(f, safety); })});
  return sections;
}

// The group: one cover row, both piles steel pipes 800 mm across with a
// 12 mm wall, every computed value 1.
inline formats::PileGroupSection pile_group(const RunShape& s) {
  // Repeats the case count and the towing flag from the shape, as header() does, so the section
  // and the file's header agree on the cases.
  formats::PileGroupSection g{};
  g.case_count = s.case_count;
  g.towing_flag = s.towing_flag;
  g.sharing_count = 1;
  g.installation_method = 1;
  set_all(g.group_conditions, 1.0);
  g.seismic_coefficient = 1.0;
  g.concrete_unit_weight = 1.0;
  g.water_unit_weight = 1.0;
  g.cover_count = 1;
  g.vertical_extra[0] = 10.0;
  g.cover_levels[0][0] = 3.0;
  g.cover_levels[0][1] = 1.0;
  g.cover_unit_weight[0] = 18.0;
  g.cover_unit_weight_seismic[0] = 36.0;
  g.cover_weight[0] = 18.0;
  g.cover_weight_seismic[0] = 36.0;
  set_all(g.super_unit_weight, 1.0);
  set_all(g.super_height, 1.0);
  set_all(g.super_weight, 1.0);
  g.kh_method = 4;
  // The same value as in anchor_pile_values, where it stands for corrosion not examined.
  g.corrosion_index = -1;
  g.tie_spacing = 1.0;
  g.tie_plan_angle = 1.0;
  set_all(g.horizontal_component, 1.0);
  set_all(g.horizontal_force, 1.0);
  set_all(g.vertical_force, 1.0);
  g.young_modulus = 1.0;
  g.modulus_mantissa = 1.0;
  g.modulus_exponent = 1.0;
  // Pushed-in pile first, pulled-out pile second; the index is that of g.piles. The array is sized
  // by kGroupPiles, so a larger count would need a name for each added pile.
  const char* const names[formats::kGroupPiles] = {"押込み杭 SKK400", "引抜き杭 SKK400"};
  for (int p = 0; p < formats::kGroupPiles; ++p) {
    formats::GroupPileValues& pile = g.piles[p];
    set_all(pile.kh, 1.0);
    set_all(pile.kh_used, 1.0);
    set_all(pile.e0, 1.0);
    set_all(pile.pile_width, 1.0);
    pile.pile_name.assign(names[p]);
    pile.tip_depth = 1.0;
    set_all(pile.pipe_diameter, 800.0);
    set_all(pile.pipe_thickness, 12.0);
    // Sets the H-section dimensions as well, though the piles are pipes, so these fields are
    // written as 1 and not as zero.
    for (auto* values : {&pile.h_height, &pile.h_width, &pile.h_web, &pile.h_flange, &pile.pile_z, &pile.pile_i,
                         &pile.pile_ei, &pile.effective_width, &pile.ground_width, &pile.pile_area}) {
      set_all(*values, 1.0);
    }
    pile.steel_grade = 1;
    pile.inclination = 20.0;
    set_all(pile.pile_stress, 1.0);
    set_all(pile.pile_allowable, 1.0);
    pile.spring_length = 1.0;
    set_all(pile.beta, 1.0);
    pile.axial_spring = 1.0;
    set_all(pile.lateral_spring, 1.0);
    set_all(pile.axial_force, 1.0);
    set_all(pile.transverse_force, 1.0);
  }
  set_all(g.group_axial_value, 1.0);
  set_all(g.vertical_displacement, 1.0);
  set_all(g.horizontal_displacement, 1.0);
  // One case and one pile, because pile_group_sections writes a single bearing section after the
  // group. Raising either count needs further sections there.
  g.bearing_case_count = 1;
  g.bearing_pile_count = 1;
  return g;
}

// The pushed-in driven pile in the first bearing case: one layer, every
// value 1.
inline formats::BearingSection bearing_section() {
  // The layer arrays are filled at row 0 alone, in step with layer_count; the other rows stay
  // zero.
  formats::BearingSection b{};
  b.layer_count = 1;
  for (auto* values :
       {&b.layer_length, &b.layer_n_value, &b.layer_sand_friction, &b.layer_clay_strength, &b.layer_clay_friction}) {
    (*values)[0] = 1.0;
  }
  set_all(b.totals_line, 1.0);
  set_all(b.tip_line, 1.0);
  set_all(b.section_line, 1.0);
  // Repeats a value of the line filled just above, so it has to come after that line; before it,
  // the weight would be zero.
  b.pile_weight = b.section_line[5];
  set_all(b.result_line, 1.0);
  return b;
}

// The negative skin friction of the first pile, a driven one on a sandy tip:
// one layer and the tip, every value 1.
inline formats::NegativeFrictionSection negative_friction_section() {
  // The tip has a row of its own at kTipRow, outside layer_count, so the loop visits two rows
  // although there is one layer.
  formats::NegativeFrictionSection n{};
  n.pile_number = 1;
  n.layer_count = 1;
  for (int row : {0, formats::kTipRow}) {
    for (auto* values :
         {&n.layer_length, &n.layer_n_value, &n.layer_sand_friction, &n.layer_clay_strength, &n.layer_clay_friction}) {
      (*values)[row] = 1.0;
    }
  }
  set_all(n.totals_line, 1.0);
  set_all(n.section_line, 1.0);
  set_all(n.tip_line, 1.0);
  set_all(n.force_line, 1.0);
  set_all(n.check_line, 1.0);
  set_all(n.limit_line, 1.0);
  set_all(n.h_pile_line, 1.0);
  return n;
}

// The group, the bearing capacity of one pile in one case, the
// negative-friction switch and that section.
inline Sections pile_group_sections(const RunShape& s) {
  // The records are built first and outlive the lambdas, which hold them by reference and run
  // while the list is being made.
  const formats::PileGroupSection group = pile_group(s);
  const formats::BearingSection bearing = bearing_section();
  const formats::NegativeFrictionSection negative = negative_friction_section();
  return {{"控え組杭", test_support::written_by([&](std::FILE* f) { formats::write_pile_group_section(f, group); })},
          {"支持力", test_support::written_by([&](std::FILE* f) {
             // The general heading, the heading of case 0 and the values form one section, so a
             // file cut between sections does not part a heading from its values.
             formats::write_bearing_heading(f);
             formats::write_bearing_case_heading(f, 0);
             formats::write_bearing_section(f, bearing, formats::kDrivenPiles);
           })},
          {"負の周面摩擦の有無",
           test_support::written_by([](std::FILE* f) { formats::write_negative_friction_switch(f, 1); })},
          {"負の周面摩擦", test_support::written_by([&](std::FILE* f) {
             // Belongs to the switch written as 1 just before it; a file with the switch at 0
             // would be the one to end without this section.
             formats::write_negative_friction(f, negative, formats::kDrivenPiles);
           })}};
}

// The header, the anchorage sections, the distance sections with the
// distance of each case, the tie member and the wales.
inline Sections whole_file(const RunShape& shape, Sections (*anchorage)(const RunShape&),
                           const double distances[kCaseCount]) {
  // `anchorage` is the builder for the type, such as chang_sections or plate_sections. Nothing
  // compares it with shape.anchorage_type, so the caller has to pass a pair that fits, or the
  // header will announce one anchorage and the sections describe another.
  Sections sections{{"ヘッダー", header_text(shape)}};
  // The order of this list is the order in the file, and joined() counts sections along it.
  for (const Sections& part : {anchorage(shape), distance_sections(shape, distances), tie_and_wale_sections(shape)}) {
    sections.insert(sections.end(), part.begin(), part.end());
  }
  return sections;
}

}  // namespace ancrep::fixtures
