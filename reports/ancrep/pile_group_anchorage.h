#pragma once
// The coupled anchor piles (one push-in and one pull-out batter pile under a
// cap): their HIKAE.SIK sections (the pile group, the bearing capacity of
// each pile per case, the negative skin friction) and the chapters
// RQDX3030.PDT "控え工(控え組杭)の検討", RQDX3031.PDT "支持力の検討" and
// RQDX3032.PDT "負の周面摩擦の検討", with the lateral-constant chart.

#include <functional>
#include <memory>
#include <vector>

#include "engines/common/job_header.h"
#include "reports/ancrep/anchorage_header.h"
#include "reports/ancrep/collapse_angle_figure.h"
#include "reports/common/fixed_text.h"
#include "reports/common/result_readers.h"

namespace ancrep {

inline constexpr int kMaxCoverRows = 18;
inline constexpr int kGroupPiles = 2;  // kPushInPile, kPullOutPile
inline constexpr int kGroupCorrosionStates = 2;  // 0 before, 1 after corrosion
inline constexpr std::size_t kGroupPileNameBytes = 64;

// One pile of the group. Index c is the case, s the corrosion state.
struct group_pile_values {
  double kh[kCaseCount][kGroupCorrosionStates];
  double kh_used[kCaseCount][kGroupCorrosionStates];
  double e0[2];  // ordinary, seismic
  double pile_width[kGroupCorrosionStates];
  report::FixedText<kGroupPileNameBytes> pile_name;
  double pile_value;
  double pipe_diameter[kGroupCorrosionStates], pipe_thickness[kGroupCorrosionStates];
  double h_height[kGroupCorrosionStates], h_width[kGroupCorrosionStates];
  double h_web[kGroupCorrosionStates], h_flange[kGroupCorrosionStates];
  int steel_grade;     // 1 the 400 grade, otherwise the 490 grade
  double inclination;  // batter angle, degrees
  double pile_z[kGroupCorrosionStates], pile_i[kGroupCorrosionStates];
  double pile_stress[kCaseCount], pile_allowable[kCaseCount];
  double effective_width[kGroupCorrosionStates], ground_width[kGroupCorrosionStates];
  double pile_area[kGroupCorrosionStates];  // m2
  double spring_length;
  double beta[kCaseCount][kGroupCorrosionStates];
  double axial_spring;
  double lateral_spring[kCaseCount];
  double axial_force[kCaseCount];
  // The force perpendicular to the pile's axis per case.
  double transverse_force[kCaseCount];
  int pile_flag;
};

struct pile_group_record {
  int case_count;
  int towing_flag;
  double towing_force;
  int sharing_count;
  int lateral_flag;  // 1 when the lateral resistance of the piles is analysed
  int spring_method;
  int installation_method;  // 1 driven, otherwise inner excavation
  double group_conditions[5];
  double seismic_coefficient;
  double group_condition_6;
  int cover_count;
  double vertical_extra[2];
  double cover_levels[kMaxCoverRows][2];
  double cover_unit_weight[kMaxCoverRows], cover_weight[kMaxCoverRows];
  double cover_unit_weight_seismic[kMaxCoverRows], cover_weight_seismic[kMaxCoverRows];
  int second_super_flag;
  double super_unit_weight[3], super_height[3], super_weight[3];  // part 1, part 2, seismic
  int kh_method;
  double kh_source;
  int corrosion_index;  // below 0 when corrosion is not considered
  double corrosion_rate;
  int service_years;
  double corrosion_total;
  double group_factor;
  double horizontal_factor;
  double horizontal_component[kCaseCount];
  double horizontal_force[kCaseCount];
  double vertical_force[kCaseCount];
  double young_modulus;
  int pile_kind;  // 0 steel pipe piles, otherwise H-shaped steel piles
  group_pile_values piles[kGroupPiles];
  double group_axial_value[kCaseCount];
  double vertical_displacement[kCaseCount];
  double horizontal_displacement[kCaseCount];
  int bearing_case_count;
  int bearing_pile_count;
};

inline constexpr int kMaxBearingLayers = 20;

// The bearing capacity of one pile in one case.
struct bearing_record {
  int pile_direction;  // 0 push, otherwise pull-out
  int support_code;
  int layer_count;
  int second_section_flag;
  double layer_length[kMaxBearingLayers];
  double layer_n_value[kMaxBearingLayers];
  double layer_sand_friction[kMaxBearingLayers];
  double layer_clay_strength[kMaxBearingLayers];
  double layer_clay_friction[kMaxBearingLayers];
  double totals_line[2];
  double tip_line[5];
  double section_line[6];
  double second_section_line[6];
  double pile_weight;
  double result_line[8];  // [4] allowable capacity, [5] axial force (signed)
};

// The negative skin friction of the decisive pile. Row kTipRow holds the tip.
inline constexpr int kTipRow = kMaxBearingLayers;
struct negative_friction_record {
  int pile_number;
  int tip_soil_flag;  // 0 sandy tip, otherwise cohesive
  int tip_method;
  int layer_count;
  double layer_length[kMaxBearingLayers + 1];
  double layer_n_value[kMaxBearingLayers + 1];
  double layer_sand_friction[kMaxBearingLayers + 1];
  double layer_clay_strength[kMaxBearingLayers + 1];
  double layer_clay_friction[kMaxBearingLayers + 1];
  double totals_line[2];
  double section_line[4];
  double tip_line[5];
  double force_line[3];  // [2] the judged force
  double check_line[4];
  double limit_line[2];
  double h_pile_line[4];
};

// Everything of the coupled piles that HIKAE.SIK carries.
struct pile_group_anchorage {
  std::unique_ptr<pile_group_record> group;
  // bearing_case_count x bearing_pile_count records, case by case.
  std::vector<std::unique_ptr<bearing_record>> bearing;
  int negative_friction_flag = 0;
  std::unique_ptr<negative_friction_record> negative_friction;  // when the flag is 1
};

void read_pile_group_section(report::ResultFile& file, pile_group_record& record);
void read_bearing_section(report::ResultFile& file, bearing_record& record);
void read_negative_friction(report::ResultFile& file, negative_friction_record& record);

// Reads the group's sections from the current position of HIKAE.SIK: the
// pile group, the bearing sections when a pile was examined, the
// negative-friction flag line and, when it is 1, that section.
pile_group_anchorage read_pile_group_anchorage(report::ResultFile& file, const anchorage_report_header& header);

// The piles' batter angles, as the collapse-angle figure draws them.
group_batter_angles batter_angles_of(const pile_group_record& record);

// Draws KHKSKC.PZK, the lateral-constant chart, marking the constant `k`;
// chart kind 0 or 1. The chart belongs to the lateral-constant charts; the
// caller hands it in.
using kh_chart_writer = std::function<void(double k, int chart_kind)>;

// RQDX3030.PDT with the chart when it names one, then RQDX3031.PDT and
// RQDX3032.PDT when the piles were examined. `item_counter` is the number of
// the last item of the report so far; returns it after these chapters.
int write_pile_group_chapters(const engine::JobHeader& job, const anchorage_report_header& header,
                              const pile_group_anchorage& group, const kh_chart_writer& kh_chart, int item_counter);

}  // namespace ancrep
