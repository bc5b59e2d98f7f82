#pragma once
// The front-wall-to-anchorage distance: its HIKAE.SIK sections (the
// tie-length section, the per-layer seismic coefficients, the decided
// distances), the sections of the distance chapters and the decision chapter
// RQDX3070.PDT.

#include "engines/common/job_header.h"
#include "engines/hikae/anchor_soil_table.h"
#include "reports/ancrep/anchorage_header.h"
#include "reports/common/chapter_file.h"
#include "reports/common/result_readers.h"

namespace ancrep {

// Rows of a tie-length section and layers of a seismic-coefficient section:
// the room of the engine's soil tables.
inline constexpr int kMaxPlaneRows = hikae::kSoilTableLayers;
inline constexpr int kFigureValues = 5;
inline constexpr int kDecidedDistances = 5;

struct tie_length_record {
  int row_count;
  int first_active_row;
  int first_passive_row;
  double active_length;
  double passive_length;
  double required_distance;
  double front_start_level;
  double anchor_start_length;
  double row_level[kMaxPlaneRows];
  double row_thickness[kMaxPlaneRows];
  double row_angle[kMaxPlaneRows];
  double row_length[kMaxPlaneRows];
  int replacement_switch;
  double figure_values[kFigureValues];
  double plate_top_level;
  double plate_bottom_level;
  double plate_tie_level;
  int plate_layout_flag;
  double plate_value_b;
  double plate_value_a;
  double group_length;
};

struct layer_seismic_record {
  int layer_count;
  int first_layer;
  double apparent_coef_top[kMaxPlaneRows], apparent_coef_bottom[kMaxPlaneRows];
  double level_top[kMaxPlaneRows], level_bottom[kMaxPlaneRows];
  double thickness[kMaxPlaneRows];
  double factor_d_top[kMaxPlaneRows], factor_d_bottom[kMaxPlaneRows];
  double factor_e_top[kMaxPlaneRows], factor_e_bottom[kMaxPlaneRows];
  double factor_f_top[kMaxPlaneRows], factor_f_bottom[kMaxPlaneRows];
  double value_g[kMaxPlaneRows], value_h[kMaxPlaneRows];
  double seismic_angle_top[kMaxPlaneRows], seismic_angle_bottom[kMaxPlaneRows];
  double value_j[kMaxPlaneRows], value_k[kMaxPlaneRows], value_l[kMaxPlaneRows];
};

// The distance of each case (ordinary, seismic, towing), then the two
// decided values.
struct decided_distances {
  double values[kDecidedDistances];
};

void read_tie_length_section(report::ResultFile& file, tie_length_record& record);
void read_layer_seismic_section(report::ResultFile& file, layer_seismic_record& record);
void read_decided_distances(report::ResultFile& file, decided_distances& record);

// What the distance sections take from the anchorage part of the run
// besides the header.
struct distance_settings {
  double projection_length[kCaseCount];  // of the anchor pile, per case
  int group_lateral_flag;                // coupled piles checked for lateral forces
};

void print_distance_conditions(report::ChapterFile& file, const anchorage_report_header& header,
                               const distance_settings& settings, const tie_length_record& record, int case_index);
// Sides and parts of the collapse-angle and seismic-coefficient tables.
inline constexpr int kActiveSide = 0;
inline constexpr int kPassiveSide = 1;
inline constexpr int kMainSoilPart = 0;
inline constexpr int kReplacementSoilPart = 1;
inline constexpr int kPlateChapterPart = 2;  // the seismic table of the anchor-plate chapter

// The collapse-angle parts: side 0 active, 1 passive; part 0 the main soil,
// 1 the replacement soil.
void print_collapse_angle_method(report::ChapterFile& file, const anchorage_report_header& header, int case_index,
                                 int side);
void print_collapse_angle_table(report::ChapterFile& file, const report::earth_pressure_block& block,
                                int case_index, int part);
void print_given_collapse_angle_table(report::ChapterFile& file, const report::earth_pressure_block& block,
                                      int part, int side);
void print_distance_computation(report::ChapterFile& file, const anchorage_report_header& header,
                                const distance_settings& settings, const tie_length_record& record);

// The seismic coefficient and composite seismic angle of every layer: how
// they were found, then the table of one side (0 active, 1 passive). Part 0
// is the main soil and part 1 the replacement soil of a distance chapter,
// part 2 the anchor-plate chapter.
void print_layer_seismic_method(report::ChapterFile& file, const anchorage_report_header& header);
void print_layer_seismic_table(report::ChapterFile& file, const anchorage_report_header& header,
                               const layer_seismic_record& record, int side, int part);

// RQDX3070.PDT.
void write_distance_decision_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                                     const decided_distances& distances);

}  // namespace ancrep
