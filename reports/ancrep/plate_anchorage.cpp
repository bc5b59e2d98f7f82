/*
 * Reads the anchor plate's records from the engine's result file and prints them as one chapter:
 * conditions, then pressures, resultants and any reduction for the ordinary and seismic cases,
 * then one stability table. The reader fills a plate_anchorage that the writer only looks at, so
 * reading must be finished before printing starts. Both halves ask the same header which load
 * cases are computed, and print_plate_case dereferences a computed case's records untested; a
 * plate must therefore not be printed with a header that computes more cases than were read. The
 * forces and safety factors are printed as the engine left them, apart from the reduced passive
 * force.
 */
#include "reports/ancrep/plate_anchorage.h"

#include <array>
#include <string>
#include <string_view>

#include "engines/common/layer_pressures.h"
#include "formats/report_chapters.h"
#include "reports/common/zero_fill.h"

namespace ancrep {

namespace {

using formats::ResultLine;
using report::ChapterFile;
using report::Limit;
using report::Placement;
using report::TableLayout;

// Two codes of the records, then the two sides. A part_shape other than kTriangularPart prints as
// a rectangle. kActive and kPassive index the failure texts below and are also the side handed to
// the table printers, so the values 0 and 1 cannot be swapped.
constexpr int kTriangularPart = 0;
constexpr int kReducedPassive = 1;
constexpr int kActive = 0;
constexpr int kPassive = 1;
// Keep-together lines of the resultant section besides its parts.
constexpr int kResultantBlockLines = 14;

// Indexed by load case, so the order has to stay ordinary, seismic, towing.
constexpr std::array<std::string_view, kCaseCount> kStabilityCaptions{"(常  時)", "(地震時)", "(けん引力作用時)"};

// The failure texts of the plate's records, per side.
constexpr std::array<std::string_view, 2> kBlockFailures{"(ERROR)-控え版計算用主働土圧のメモリーが確保できません.",
                                                         "(ERROR)-控え版計算用受働土圧のメモリーが確保できません."};
constexpr std::array<std::string_view, 2> kForceFailures{"(ERROR)-主働側水平力用のデータ領域が確保できません.",
                                                         "(ERROR)-受働側水平力用のデータ領域が確保できません."};
constexpr std::array<std::string_view, 2> kSeismicFailures{
    "(ERROR)-控え版計算用主働側震度のメモリーが確保できません.",
    "(ERROR)-控え版計算用受働側震度のメモリーが確保できません."};
constexpr std::string_view kSafetyFailure = "(ERROR)-控え版安全率用のデータ領域が確保できません.";

// The reader fills the new record in place and moves the file on, so the order of the read_record
// calls has to be the order of the sections in the file. The caller owns the result.
template <typename Record, typename Reader>
std::unique_ptr<Record> read_record(formats::ResultFile& file, std::string_view failure, Reader reader) {
  std::unique_ptr<Record> record = report::allocate_record<Record>(failure);
  reader(file, *record);
  return record;
}

// --- sections ---------------------------------------------------------------

void print_plate_conditions(ChapterFile& file, const formats::PlateSafetySection& r) {
  // The levels come from the safety section, which is read last although its values are printed
  // first.
  file.heading(2, "条 件");
  file.place(Placement::Code0, "HBNJKN.PFM");
  file.number(0, "%7.2lf", r.plate_top_level);
  file.number(1, "%7.2lf", r.plate_bottom_level);
  file.number(2, "%7.2lf", r.plate_tie_level);
}

// The run's settings as the plate's tables were computed: every cohesive
// point by its own seismic coefficient, the ordinary strength from 10 m below
// the level of 0 on, which the seismic table marks.
report::pressure_section_settings plate_pressure_settings(const report::pressure_section_settings& run) {
  // Works on a copy, so the run's own settings stay as they are for the other chapters that share
  // them.
  report::pressure_section_settings plate = run;
  plate.seismic_clay_method = engine::kPointwiseSeismicClayMethod;
  plate.marks_ordinary_clay_points = true;
  return plate;
}

// Case c must be a computed one: its two blocks are dereferenced without a test. Either the user's
// own pressures are printed, or the tables with the coefficients they were worked from.
void print_plate_earth_pressures(ChapterFile& file, const formats::HikaeSikHeader& header,
                                 const report::pressure_section_settings& run_pressure, const plate_anchorage& plate,
                                 const plate_seismic_table_printer& seismic_table, int c) {
  const report::pressure_section_settings pressure = plate_pressure_settings(run_pressure);
  const formats::EarthPressureBlock& active = *plate.active_blocks[c];
  const formats::EarthPressureBlock& passive = *plate.passive_blocks[c];
  // User-given pressures have no coefficients to explain, so the early return also leaves out the
  // seismic tables and the c-phi formula, even in the seismic case.
  if (header.arbitrary_pressure_flag != 0) {
    report::print_arbitrary_pressure_table(file, c, active, kActive);
    report::print_arbitrary_pressure_table(file, c, passive, kPassive);
    return;
  }
  if (c == kSeismicCase) {
    seismic_table(file, *plate.active_seismic, kActive);
    seismic_table(file, *plate.passive_seismic, kPassive);
  }
  // The plate's pages give no rules for sandy and cohesive rows, whose tables
  // carry their coefficients; a c-phi row's intensity needs its formula.
  if (report::has_c_phi_layers(active)) report::print_c_phi_active_method(file, c, active, "");
  report::print_active_pressure_table(file, pressure, c, active, true, TableLayout::Headed);
  report::print_active_pressure_coefficients(file, pressure, c, active);
  report::print_passive_pressure_table(file, pressure, c, passive, TableLayout::Headed);
  report::print_passive_pressure_coefficients(file, pressure, c, report::PassiveSlope::AsWritten, passive);
}

// Texts for fields 99, 98 and 97 of the resultant form. The views own nothing, so what they point
// to must outlive the call that prints them; the callers pass literals.
struct side_words {
  std::string_view name;
  std::string_view force;
  std::string_view pressure;
};

// A factor of a part's force after its sign ("   x", or blanks before the
// first factor), with a blank between where the number fills its width: a
// passive intensity of five digits ran up against its "x".
std::string factor(std::string_view sign, double value) {
  // The width of 9 is a minimum: 5346.293 comes out with a blank in front and is joined as it is,
  // while 16833.598 takes all nine places and gets the extra blank, giving "   x 16833.598".
  const std::string number = report::format_number("%9.3lf", value);
  return std::string(sign) + (number.starts_with(' ') ? "" : " ") + number;
}

// One opening form, one form per part and one closing form with the total. A side without parts
// still gets the opening and the total, which is the record's own value and not a sum made here.
void print_resultant_side(ChapterFile& file, const formats::HorizontalForceSection& r, const side_words& words) {
  file.place(Placement::Code0, "HBNPH1.PFM");
  file.field(99, words.name);
  file.field(98, words.force);
  file.field(97, words.pressure);
  for (int i = 0; i < r.part_count; ++i) {
    file.place(Placement::Code0, "HBNPH2.PFM");
    file.fieldf(0, "%4d", i + 1);
    // A sign between two factors only: the intensity is the first factor of a rectangle.
    const bool triangle = r.part_shape[i] == kTriangularPart;
    // Field 1 is left out for a rectangle. The four blanks passed below are as wide as "   x", so
    // the intensities of both shapes stay in one column.
    if (triangle) file.field(1, " 1/2");
    file.field(2, factor(triangle ? "   x" : "    ", r.part_pressure[i]));
    file.field(3, factor("   x", r.part_height[i]));
    file.number(4, "%9.3lf", r.part_force[i]);
  }
  file.place(Placement::Code0, "HBNPH3.PFM");
  file.number(0, "%9.3lf", r.total_force);
}

void print_plate_resultants(ChapterFile& file, const formats::HorizontalForceSection& active,
                            const formats::HorizontalForceSection& passive) {
  // Asked for before the heading so that the heading is kept together with its table. One active
  // and two passive parts give 1 + 2 + 14 = 17 lines; a change to the lines around the parts needs
  // the same change in kResultantBlockLines.
  file.block_size(active.part_count + passive.part_count + kResultantBlockLines);
  file.heading(2, "土圧の水平成分合力の算定");
  file.spacer();
  print_resultant_side(file, active, {"主働土圧", "Ｅ$Sa$Z", "Ｐ$Sa$Z"});
  print_resultant_side(file, passive, {"受働土圧", "Ｅ$Sp$Z", "Ｐ$Sp$Z"});
  file.spacer();
}

// total_force is still the unreduced resultant, so the reduced one is formed in the last field:
// 50.5 with a reduction of 4.25 prints 46.250.
void print_passive_reduction(ChapterFile& file, const formats::HorizontalForceSection& r) {
  file.heading(2, "受働土圧の低減");
  file.place(Placement::Code0, "HBNDEP.PFM");
  file.number(0, "%8.4lf", r.reduction_coefficient);
  file.number(1, "%8.3lf", r.reduction_unit_weight);
  file.number(2, "%8.3lf", r.reduction_depth);
  file.number(3, "%8.3lf", r.reduction_force);
  file.number(4, "%8.3lf", r.total_force);
  file.number(5, "%8.3lf", r.total_force - r.reduction_force);
}

// Whether the passive resultant of a printed case is reduced near the ground
// surface; Ep' is then the reduced resultant, else Ep itself.
bool passive_reduced(const formats::HikaeSikHeader& header, const plate_anchorage& plate) {
  // One reduced case is enough, because the stability table has a single legend for all its rows.
  // The towing case is passed over, as its pressures are not printed.
  for (int c : {kOrdinaryCase, kSeismicCase}) {
    const auto& passive = plate.passive_forces[c];
    if (formats::case_computed(header, c) && passive && passive->reduction_flag == kReducedPassive) return true;
  }
  return false;
}

// The towing case's T with the values it is worked from.
void print_towing_tie_force(ChapterFile& file, const formats::HikaeSikHeader& header,
                            const formats::PlateSafetySection& r) {
  // T is not worked out here. A towing force of 100 shared by 2 ties at a spacing of 2.0, on top
  // of an ordinary tie force of 0, gives 100 / (2 × 2.0) + 0 = 25, which the record must already
  // hold.
  file.place(Placement::Code0, "HBNF3.PFM");
  file.number(0, "%8.3lf", header.towing_force);
  file.fieldf(1, "%3d", header.sharing_count);
  file.number(2, "%6.3lf", r.tie_spacing);
  file.number(3, "%8.3lf", r.plate_tie_force[kOrdinaryCase]);
  file.number(4, "%8.3lf", r.plate_tie_force[kTowingCase]);
}

void print_plate_stability(ChapterFile& file, const formats::HikaeSikHeader& header, const plate_anchorage& plate) {
  const formats::PlateSafetySection& r = *plate.safety;
  file.heading(1, "安定検討");
  file.place(Placement::Code0, "HBNF1.PFM");
  if (formats::case_computed(header, kTowingCase)) file.field(98, "  （けん引力作用時は表の下の式による）");
  // Ep' appears in the table whether or not there is a reduction, so the legend has to say which
  // of the two meanings applies.
  file.field(99, passive_reduced(header, plate)
                     ? "Ｅ$Sp$Z'：受働土圧の水平成分合力(低減後)(kN/m)"
                     : "Ｅ$Sp$Z'：受働土圧の水平成分合力(kN/m)（受働土圧は低減しない：Ｅ$Sp$Z' ＝ Ｅ$Sp$Z）");
  for (int c = 0; c < kCaseCount; ++c) {
    if (!formats::case_computed(header, c)) continue;
    file.place(Placement::Code2, "HBNF2.PFM");
    file.field(99, kStabilityCaptions[c]);
    file.number(0, "%8.3lf", r.passive_resultant[c]);
    file.number(1, "%8.3lf", r.plate_tie_force[c]);
    file.number(2, "%8.3lf", r.active_resultant[c]);
    file.number(3, "%5.2lf", r.plate_safety_factor[c]);
    file.number(4, "%5.2lf", r.required_safety_factor[c]);
    // A factor equal to the required one passes: 1.50 against 1.50 is OK, 1.20 against 1.50 is
    // OUT. Sign and word both follow from this one result and so cannot contradict each other.
    const bool ok = report::passes(r.plate_safety_factor[c], r.required_safety_factor[c], Limit::AtLeast);
    file.field(5, ok ? " ≧ " : " ＜ ");
    file.field(6, ok ? "OK" : "OUT");
  }
  // Has to come after the last row, since field 98 above refers the reader to the formula below
  // the table.
  if (formats::case_computed(header, kTowingCase)) print_towing_tie_force(file, header, r);
}

// The earth pressures, resultants and reduction of one case.
void print_plate_case(ChapterFile& file, const formats::HikaeSikHeader& header,
                      const report::pressure_section_settings& pressure, const plate_anchorage& plate,
                      const plate_seismic_table_printer& seismic_table, int c) {
  print_plate_earth_pressures(file, header, pressure, plate, seismic_table, c);
  const formats::HorizontalForceSection& passive = *plate.passive_forces[c];
  print_plate_resultants(file, *plate.active_forces[c], passive);
  // Decided for this case alone, unlike the legend of the stability table: if just the seismic
  // case is reduced, the ordinary case gets no reduction section, yet the legend speaks of the
  // reduced force.
  if (passive.reduction_flag == kReducedPassive) print_passive_reduction(file, passive);
}

}  // namespace

plate_anchorage read_plate_anchorage(formats::ResultFile& file, const formats::HikaeSikHeader& header) {
  plate_anchorage plate;
  for (int c = 0; c < kCaseCount; ++c) {
    // A case that is not computed has no sections in the file. Nothing is read for it and its
    // pointers stay null.
    if (!formats::case_computed(header, c)) continue;
    plate.active_blocks[c] =
        read_record<formats::EarthPressureBlock>(file, kBlockFailures[kActive], formats::read_earth_pressure_block);
    plate.passive_blocks[c] =
        read_record<formats::EarthPressureBlock>(file, kBlockFailures[kPassive], formats::read_earth_pressure_block);
    plate.active_forces[c] =
        read_record<formats::HorizontalForceSection>(file, kForceFailures[kActive], formats::read_horizontal_forces);
    plate.passive_forces[c] =
        read_record<formats::HorizontalForceSection>(file, kForceFailures[kPassive], formats::read_horizontal_forces);
  }
  // The two seismic sections are read even when the seismic case is not computed, because they
  // stand in the file regardless and the safety factors come after them.
  plate.active_seismic =
      read_record<formats::LayerSeismicSection>(file, kSeismicFailures[kActive], formats::read_layer_seismic_section);
  plate.passive_seismic =
      read_record<formats::LayerSeismicSection>(file, kSeismicFailures[kPassive], formats::read_layer_seismic_section);
  plate.safety = read_record<formats::PlateSafetySection>(file, kSafetyFailure, formats::read_plate_safety_factors);
  return plate;
}

void write_plate_anchorage_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                   const report::pressure_section_settings& pressure, const plate_anchorage& plate,
                                   const plate_seismic_table_printer& seismic_table) {
  ChapterFile file(formats::kAnchorageChapter, "控え工(控え版)の検討", job);
  file.heading(0, "控え工（控え版）の検討");
  file.spacer(Placement::Code1);
  file.heading(1, "検討条件");
  file.spacer();
  print_plate_conditions(file, *plate.safety);
  // The towing case shows only in the stability check.
  for (int c : {kOrdinaryCase, kSeismicCase}) {
    if (formats::case_computed(header, c)) print_plate_case(file, header, pressure, plate, seismic_table, c);
  }
  print_plate_stability(file, header, plate);
  file.close();
}

}  // namespace ancrep
