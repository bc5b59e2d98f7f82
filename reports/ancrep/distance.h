#pragma once
// The front-wall-to-anchorage distance: its HIKAE.SIK sections (the
// tie-length section, the per-layer seismic coefficients, the decided
// distances), the sections of the distance chapters and the decision chapter
// RQDX3070.PDT.

#include "engines/common/rounding.h"
#include "formats/cal_file_inf.h"
#include "formats/hikae_sik.h"
#include "formats/result_sections.h"
#include "reports/ancrep/load_cases.h"
#include "reports/common/chapter_file.h"
#include "reports/common/pressure_sections.h"

namespace ancrep {

// What the distance sections take from the anchorage part of the run
// besides the header.
struct distance_settings {
  double projection_length[kCaseCount];  // of the anchor pile, per case
  double first_zero_depth[kCaseCount];   // lm1 of the anchor pile's moment, per case
  int group_lateral_flag;                // coupled piles checked for lateral forces
};

void print_distance_conditions(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                               const distance_settings& settings, const formats::TieLengthSection& record,
                               int case_index);
// Sides and parts of the collapse-angle and seismic-coefficient tables.
inline constexpr int kActiveSide = 0;
inline constexpr int kPassiveSide = 1;
inline constexpr int kMainSoilPart = 0;
inline constexpr int kReplacementSoilPart = 1;
inline constexpr int kPlateChapterPart = 2;  // the seismic table of the anchor-plate chapter

// The collapse-angle parts: side 0 active, 1 passive; part 0 the main soil,
// 1 the replacement soil.
void print_collapse_angle_method(report::ChapterFile& file, const formats::HikaeSikHeader& header, int case_index,
                                 int side);
// The tables print each layer's mean angle rounded by the run's rule, and
// mark an angle that a rule other than its formula gave, saying under the
// table which rule.
void print_collapse_angle_table(report::ChapterFile& file, const report::pressure_section_settings& s,
                                const formats::EarthPressureBlock& block, int case_index, int part, int side);
void print_given_collapse_angle_table(report::ChapterFile& file, engine::Rounding rounding,
                                      const formats::EarthPressureBlock& block, int part, int side);
void print_distance_computation(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                const distance_settings& settings, const formats::TieLengthSection& record);

// The seismic coefficient and composite seismic angle of every layer: how
// they were found, then the table of one side (0 active, 1 passive). Part 0
// is the main soil and part 1 the replacement soil of a distance chapter,
// part 2 the anchor-plate chapter.
void print_layer_seismic_method(report::ChapterFile& file, const formats::HikaeSikHeader& header);
void print_layer_seismic_table(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                               const formats::LayerSeismicSection& record, int side, int part);

// RQDX3070.PDT.
void write_distance_decision_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                     const formats::DecidedDistances& distances);

}  // namespace ancrep
