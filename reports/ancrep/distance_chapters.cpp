// The front-wall-to-anchorage distance chapters of the three cases: the
// conditions, the collapse angles with the earth pressures they come from
// (and the seismic coefficients per layer of the seismic case), and the
// addition of the failure planes' horizontal lengths.
#include <array>

#include "formats/anchorage_types.h"
#include "formats/report_chapters.h"
#include "reports/ancrep/ancrep.h"
#include "reports/common/chapter_file.h"

namespace ancrep {

namespace {

using report::ChapterFile;
using report::TableLayout;

constexpr int kReplacementPresent = 2;
constexpr const auto& kFiles = formats::kDistanceCaseChapters;
constexpr std::array<const char*, kCaseCount> kTitles{"[常  時]前面矢板-控え工間距離の検討",
                                                      "[地震時]前面矢板-控え工間距離の検討",
                                                      "[けん引時]前面矢板-控え工間距離の検討"};

// The anchorage has a passive failure plane of its own: always but for
// coupled piles that are not checked for lateral forces.
bool passive_side_applies(const AncrepRun& run) {
  return run.header.anchorage_type != formats::kAnchorPileGroup || run.distance.group_lateral_flag == 1;
}

void seismic_tables(ChapterFile& file, const AncrepRun& run, const DistanceSeismicRecords& seismic,
                    bool replacement) {
  const formats::HikaeSikHeader& h = run.header;
  print_layer_seismic_method(file, h);
  print_layer_seismic_table(file, h, seismic.active, kActiveSide, kMainSoilPart);
  if (replacement) print_layer_seismic_table(file, h, seismic.replacement_active, kActiveSide, kReplacementSoilPart);
  if (!passive_side_applies(run)) return;
  print_layer_seismic_table(file, h, seismic.passive, kPassiveSide, kMainSoilPart);
  if (replacement) print_layer_seismic_table(file, h, seismic.replacement_passive, kPassiveSide, kReplacementSoilPart);
}

// The anchorage engine finds the collapse angles of c-phi layers by the rule
// of cohesive soil, though their tables list a friction angle: said under the
// rule when a side has such layers.
void c_phi_as_cohesive_note(ChapterFile& file, const formats::EarthPressureBlock& main,
                            const formats::EarthPressureBlock& replacement, bool with_replacement) {
  if (report::has_c_phi_layers(main) || (with_replacement && report::has_c_phi_layers(replacement))) {
    file.place(report::Placement::Code0, "ZITA_CPN.PFM");
  }
}

// The collapse angles with the earth-pressure tables they were found from.
void computed_collapse_angles(ChapterFile& file, const AncrepRun& run, int c, const DistanceCaseRecords& r,
                              bool replacement) {
  const report::pressure_section_settings& s = run.pressure;
  constexpr bool kAllCoefficients = true;
  print_collapse_angle_method(file, run.header, c, kActiveSide);
  c_phi_as_cohesive_note(file, r.active, r.replacement_active, replacement);
  print_active_pressure_table(file, s, c, r.active, kAllCoefficients, TableLayout::Preface);
  if (replacement) {
    print_active_pressure_table(file, s, c, r.replacement_active, kAllCoefficients, TableLayout::Following);
  }
  print_collapse_angle_table(file, s, r.active, c, kMainSoilPart, kActiveSide);
  if (replacement) print_collapse_angle_table(file, s, r.replacement_active, c, kReplacementSoilPart, kActiveSide);
  if (!passive_side_applies(run)) return;
  print_collapse_angle_method(file, run.header, c, kPassiveSide);
  c_phi_as_cohesive_note(file, r.passive, r.replacement_passive, replacement);
  print_passive_pressure_table(file, s, c, r.passive, TableLayout::Preface);
  if (replacement) print_passive_pressure_table(file, s, c, r.replacement_passive, TableLayout::Following);
  print_collapse_angle_table(file, s, r.passive, c, kMainSoilPart, kPassiveSide);
  if (replacement) print_collapse_angle_table(file, s, r.replacement_passive, c, kReplacementSoilPart, kPassiveSide);
}

// The collapse angles of user-given earth pressures.
void given_collapse_angles(ChapterFile& file, const AncrepRun& run, const DistanceCaseRecords& r,
                           bool replacement) {
  const engine::Rounding rounding = run.pressure.rounding();
  print_given_collapse_angle_table(file, rounding, r.active, kMainSoilPart, kActiveSide);
  if (replacement)
    print_given_collapse_angle_table(file, rounding, r.replacement_active, kReplacementSoilPart, kActiveSide);
  if (!passive_side_applies(run)) return;
  print_given_collapse_angle_table(file, rounding, r.passive, kMainSoilPart, kPassiveSide);
  if (replacement)
    print_given_collapse_angle_table(file, rounding, r.replacement_passive, kReplacementSoilPart, kPassiveSide);
}

void write_distance_chapter(const AncrepRun& run, int c, const DistanceCaseRecords& r,
                            const DistanceSeismicRecords* seismic) {
  ChapterFile file(kFiles[c], kTitles[c], run.job_header);
  if (c == kOrdinaryCase) {
    file.heading(0, "前面矢板-控え工間距離の検討");
    file.spacer();
  }
  print_distance_conditions(file, run.header, run.distance, r.tie_length, c);
  const bool replacement = r.tie_length.replacement_switch == kReplacementPresent;
  if (run.header.arbitrary_pressure_flag == 0) {
    if (seismic != nullptr) seismic_tables(file, run, *seismic, replacement);
    computed_collapse_angles(file, run, c, r, replacement);
  } else {
    given_collapse_angles(file, run, r, replacement);
  }
  print_distance_computation(file, run.header, run.distance, r.tie_length);
  write_collapse_angle_figure(file, run.header, run.distance, run.batter, c, r.active, r.replacement_active,
                              r.tie_length);
  file.close();
}

}  // namespace

void write_distance_chapter_normal(const AncrepRun& run, const DistanceCaseRecords& records) {
  write_distance_chapter(run, kOrdinaryCase, records, nullptr);
}

void write_distance_chapter_seismic(const AncrepRun& run, const DistanceCaseRecords& records,
                                    const DistanceSeismicRecords& seismic) {
  write_distance_chapter(run, kSeismicCase, records, &seismic);
}

void write_distance_chapter_towing(const AncrepRun& run, const DistanceCaseRecords& records) {
  write_distance_chapter(run, kTowingCase, records, nullptr);
}

}  // namespace ancrep
