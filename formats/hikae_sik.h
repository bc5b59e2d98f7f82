#pragma once
// HIKAE.SIK, the anchorage engine's result file for the anchorage report: the
// header with the run's settings and one record per section, with the writer
// of each (called by HIKAE) and its reader (called by ANCREP). The file names
// none of its sections to the reader: each is taken by its place, so the
// engine writes them in the order the report reads them. Values are
// blank-separated, reals with six decimals, a '$' heading before each
// section.
//
// The records are plain data, allocated and zero-filled by the reader's
// caller; a section that ends early or a count beyond a record's room ends
// the program with the error box (exit code 1). Levels are elevations,
// lengths m, forces kN, stresses N/mm2, as the engine writes them.
//
// The soil-layer sections (laid out like the earth-pressure blocks of
// DOATSU.SIK) and the moment tables of Chang's method (laid out like those of
// NEIRE.SIK) take the records of formats/result_sections.h and are read with
// the readers of those files.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "formats/anchorage_types.h"
#include "formats/fixed_text.h"
#include "formats/load_cases.h"
#include "formats/result_reader.h"
#include "formats/result_sections.h"
#include "formats/standard_curves.h"

namespace formats {

using formats::kCaseCount;
using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kTowingCase;

inline constexpr const char* kHikaeSikFileName = "HIKAE.SIK";

// The 17 header lines, which carry no heading.
struct HikaeSikHeader {
  int cal_mode;
  int rounding_switch;
  int case_count;
  int towing_flag;
  int arbitrary_pressure_flag;
  formats::AnchorageType anchorage_type;
  int corrosion_switch;
  int tie_kind;
  int tie_material;
  int apparent_seismic_method;
  int seismic_clay_formula;
  int seismic_clay_method;
  int rwl_seismic_handling;
  int clay_active_method;
  int negative_root_method;
  int seismic_passive_angle_method;
  int seismic_clay_compare_upper;
  int seismic_clay_compare_lower;
  int anchorage_method;
  double ground_n_value;
  double embedment_coefficient;
  double tie_level;
  double tie_angle;
  double default_collapse_angles[4];
  double residual_water_level;
  double design_seismic_coefficient;
  double apparent_seismic_coefficient;
  double consolidation_coefficient;
  double reserved_value;  // written as 0, not used
  double seabed_level[2];
  double seabed_level_minus10[2];
  int allowable_displacement_switch;
  double allowable_displacement[kCaseCount];
  double superstructure_top_level;
  double anchorage_top_length;
  int anchorage_position_flag;
  double anchor_tie_level;
  double group_tie_level;
  double equivalent_load_width;
  double alpha_factor[2];
  int k_reduction_switch;
  int standard_code;
  int pile_bearing_method;
  int group_pile_kind;  // formats::kHeaderGroupPipePiles or kHeaderGroupHPiles
  int bearing_option_flag;
  int seismic_digits;
  int ground_below_tie_flag;
  double towing_force;
  int sharing_count;
  double joint_efficiency_embedment_i;
  double joint_efficiency_section_i;
  double joint_efficiency_section_z;
  double tie_corrosion_allowance;
  double wale_corrosion_allowance[2];
  double anchor_pile_corrosion_allowance;
  int virtual_projection_flag;

  bool operator==(const HikaeSikHeader&) const = default;
};

void write_header(std::FILE* file, const HikaeSikHeader& header);
void read_anchorage_report_header(formats::ResultFile& file, HikaeSikHeader& header);

// Whether case `c` (0 ordinary, 1 seismic, 2 towing) was computed.
bool case_computed(const HikaeSikHeader& header, int c);

// Levels and lengths of HIKAE.SIK carry six decimals; two of them count as
// different when they differ by 0.0001 or more. The margin keeps a difference
// of exactly 0.0001 in the file on the "different" side despite the binary
// representation of the values.
bool differs(double a, double b);

// The tie member and the wales.

inline constexpr std::string_view kTieRodHeading = "$ タイロッド許容応力データ";
inline constexpr std::string_view kTieMemberHeading = "$ タイロッド以外許容応力データ";
inline constexpr std::string_view kFrontWaleHeading = "$ 腹起こし許容応力データ[前面矢板側]";
inline constexpr std::string_view kAnchorageWaleHeading = "$ 腹起こし許容応力データ[控え矢板側]";

inline constexpr std::size_t kMemberNameBytes = 23;
inline constexpr std::size_t kWaleNameBytes = 71;
inline constexpr int kFrontWallSide = 0;
inline constexpr int kAnchorageSide = 1;

// The heading of a side's wale section.
std::string_view wale_heading(int side);

// The loads a tie member or a wale is designed for: the tie reaction per
// metre of wall of each case (the towing case takes the ordinary one), the
// width one tie carries and its angles, the towing force with the ties
// sharing it, and the force of one tie per case (kN): along the tie in the
// tie member's sections, its horizontal part in a wale's. Each section
// writes the values its lines carry; a wale's lines carry the cases, the
// towing force, the sharing count and the tie forces only.
struct TieLoads {
  int case_count;
  int towing_flag;
  double reaction[kCaseCount];
  double load_width;
  double angle_cross;
  double angle_plan;
  double towing_force;
  int sharing_count;
  double tie_force[kCaseCount];

  bool operator==(const TieLoads&) const = default;
};

struct TieRodSection {
  TieLoads loads;
  int service_years;
  double corrosion_rate;
  double corrosion_allowance;
  double allowable_stress[kCaseCount];
  double required_diameter[kCaseCount];
  double diameter;
  double section_area;
  double stress[kCaseCount];

  bool operator==(const TieRodSection&) const = default;
};

// The member's name is the last value of its line, written whole and read up
// to its first blank.
struct TieMemberSection {
  TieLoads loads;
  double reserved_value;  // not used
  double capacity[kCaseCount];
  formats::FixedText<kMemberNameBytes> member_name;

  bool operator==(const TieMemberSection&) const = default;
};

struct WaleSection {
  TieLoads loads;  // the towing force and the sharing count not used
  int service_years;
  double tie_spacing;
  double corrosion_rate;
  double corrosion_allowance;
  double moment[kCaseCount];
  double governing_moment;  // not used
  double allowable_stress[kCaseCount];
  double governing_allowable;         // not used
  double height, width, web, flange;  // the chosen channel's H, B, t1, t2 (mm) as listed
  double listed_modulus;              // its Z as listed (cm3)
  double section_modulus;             // its Z after corrosion, the one checked (cm3)
  double stress[kCaseCount];
  double moment_denominator;
  int check_flag;
  int wale_kind;
  formats::FixedText<kWaleNameBytes> section_name;

  bool operator==(const WaleSection&) const = default;
};

void write_tie_rod_section(std::FILE* file, const TieRodSection& section);
void write_tie_member_section(std::FILE* file, const TieMemberSection& section);
void write_wale_section(std::FILE* file, const WaleSection& section, std::string_view heading);
void read_tie_rod_section(formats::ResultFile& file, TieRodSection& section);
void read_tie_member_section(formats::ResultFile& file, TieMemberSection& section);
void read_wale_section(formats::ResultFile& file, WaleSection& section);

// The soil-layer sections of the anchor plate and of the tie length: one
// EarthPressureBlock each. The anchorage engine computes no water pressure,
// no sea-bottom check and no sign change; those columns carry the fillers
// below, written as the fixed text "-9999.9" and "-999".

inline constexpr std::string_view kPlateActiveSoilHeading = "$ 控え版計算用主働側土層データ";
inline constexpr std::string_view kPlatePassiveSoilHeading = "$ 控え版計算用受働側土層データ";
inline constexpr std::string_view kTieLengthActiveSoilHeading = "$ タイ材長さ用主働側土層データ";
inline constexpr std::string_view kTieLengthPassiveSoilHeading = "$ タイ材長さ用受働側土層データ";
inline constexpr std::string_view kReplacementActiveSoilHeading = "$ タイ材長さ用主働側置換え土層データ";
inline constexpr std::string_view kReplacementPassiveSoilHeading = "$ タイ材長さ用受働側置換え土層データ";

inline constexpr double kSoilLayerFiller = kUnusedValue;
inline constexpr int kSoilLayerFlagFiller = kNoSignChangeRow;

// The fillers of layer `i`; the sections are written by
// write_earth_pressure_block.
void set_soil_layer_fillers(EarthPressureBlock& block, int i);

// The front-wall-to-anchorage distance: per case the tie-length section, on
// the seismic case with the seismic coefficients of the layers; then the
// decided distances. The seismic-coefficient sections of the anchor plate
// take the same record.

inline constexpr std::string_view kTieLengthHeading = "$ タイ材長さ用データ";
inline constexpr std::string_view kTieLengthActiveSeismicHeading = "$ タイ材長さ用主働側震度データ";
inline constexpr std::string_view kTieLengthPassiveSeismicHeading = "$ タイ材長さ用受働側震度データ";
inline constexpr std::string_view kReplacementActiveSeismicHeading = "$ タイ材長さ用主働側置換え土層震度データ";
inline constexpr std::string_view kReplacementPassiveSeismicHeading = "$ タイ材長さ用受働側置換え土層震度データ";
inline constexpr std::string_view kPlateActiveSeismicHeading = "$ 控え版計算用主働側震度データ";
inline constexpr std::string_view kPlatePassiveSeismicHeading = "$ 控え版計算用受働側震度データ";
inline constexpr std::string_view kDecidedDistancesHeading = "$ 決定タイ材長さデータ";

// Rows of a tie-length section and layers of a seismic-coefficient section:
// the room of the engine's soil tables.
inline constexpr int kMaxPlaneRows = 18;
inline constexpr int kFigureValues = 5;
inline constexpr int kDecidedDistances = 5;

struct TieLengthSection {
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

  bool operator==(const TieLengthSection&) const = default;
};

struct LayerSeismicSection {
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

  bool operator==(const LayerSeismicSection&) const = default;
};

// The distance of each case (ordinary, seismic, towing), then the two
// decided values.
struct DecidedDistances {
  double values[kDecidedDistances];

  bool operator==(const DecidedDistances&) const = default;
};

void write_tie_length_section(std::FILE* file, const TieLengthSection& section);
void write_layer_seismic_section(std::FILE* file, const LayerSeismicSection& section, std::string_view heading);
void write_decided_distances(std::FILE* file, const DecidedDistances& distances);
void read_tie_length_section(formats::ResultFile& file, TieLengthSection& section);
void read_layer_seismic_section(formats::ResultFile& file, LayerSeismicSection& section);
void read_decided_distances(formats::ResultFile& file, DecidedDistances& distances);

// The anchor plate: per case the horizontal forces of each side, then the
// safety factors.

inline constexpr std::string_view kPlateActiveForceHeading = "$ 控え版計算用主働側水平力データ";
inline constexpr std::string_view kPlatePassiveForceHeading = "$ 控え版計算用受働側水平力データ";
inline constexpr std::string_view kPlateSafetyHeading = "$ 控え版安全率データ";

inline constexpr int kMaxForceLayers = 25;
inline constexpr int kMaxForceParts = 20;

// One side of the plate in one case: the pressure over the plate's height,
// cut into triangular and rectangular parts, and on the passive side the
// reduction of the passive pressure.
struct HorizontalForceSection {
  int layer_count;
  int side_code;
  double reduction_coefficient;
  double reduction_unit_weight;
  double reduction_depth;
  double reduction_force;
  int reduction_flag;  // 1 when the passive pressure is reduced
  double layer_levels[kMaxForceLayers][2];
  double layer_pressures[kMaxForceLayers][2];
  int part_count;
  double total_force;
  int part_shape[kMaxForceParts];  // 0 triangle, otherwise rectangle
  double part_pressure[kMaxForceParts];
  double part_height[kMaxForceParts];
  double part_force[kMaxForceParts];

  bool operator==(const HorizontalForceSection&) const = default;
};

// The plate's levels and, per case (ordinary, seismic, towing), the
// resultants, the tie force and the safety factor with its required value.
struct PlateSafetySection {
  double plate_top_level;
  double plate_bottom_level;
  double plate_tie_level;
  double active_resultant[kCaseCount];
  double passive_resultant[kCaseCount];  // after the reduction
  double plate_tie_force[kCaseCount];
  double plate_safety_factor[kCaseCount];
  double required_safety_factor[kCaseCount];
  double tie_spacing;  // l of the towing case's tie force T = P/(n·l) + R (m)

  bool operator==(const PlateSafetySection&) const = default;
};

void write_horizontal_forces(std::FILE* file, const HorizontalForceSection& section, std::string_view heading);
void write_plate_safety_factors(std::FILE* file, const PlateSafetySection& section);
void read_horizontal_forces(formats::ResultFile& file, HorizontalForceSection& section);
void read_plate_safety_factors(formats::ResultFile& file, PlateSafetySection& section);

// The anchor sheet pile or vertical pile: Chang's method (followed by its
// moment tables) or the port-research-institute method (followed by the
// standard-curve lookups of every computed case).

inline constexpr std::string_view kChangHeading = "$ 控え工（チャンの方式）データ";
inline constexpr std::string_view kPhriHeading = "$ 控え工（港研方式）データ";
inline constexpr std::string_view kPhriProjectionHeading = "$ 控え工（港研方式）データ[突出あり]";

inline constexpr int kCorrosionStates = 2;  // 0 before corrosion, 1 after
inline constexpr int kEfficiencySets = 2;   // 0 section check, 1 embedment length
inline constexpr int kCorrosionColumns = 5;
inline constexpr int kCurveRows = 2;  // the two rows that bracket the load
inline constexpr int kScalingValues = 94;
inline constexpr std::size_t kSectionNameBytes = 67;

// What the sections of both anchor-pile methods carry: the pile, its
// section before and after corrosion, the check of each case and the
// embedment length.
struct AnchorPileSection {
  int corrosion_index;  // below 0: the corroded state is not examined
  int pile_kind;        // formats::SectionKind: kSteelKind, kPipeKind, kPcKind, kOtherKind (H steel), kPortPcKind
  int user_added_section;
  double top_level;
  double tie_level;
  double projection_length[kCaseCount];
  double corrosion_rate;
  int service_years;
  double corrosion_total;
  double anchor_spacing;
  double tie_force[kCaseCount];
  // A steel pipe pile: its outer diameter, its wall thickness and the
  // corrosion loss of each half of its outer face (mm), which the corroded
  // section is worked from. They stand last on the corrosion and load line,
  // which carries them for a steel pipe pile only (outer diameter above 0);
  // all 0 where the line does not carry them.
  double pipe_diameter;
  double pipe_thickness;
  double pipe_half_loss[2];
  // A steel sheet pile (kind 0): the allowances of its two faces, t1 the
  // larger and t2 the smaller (mm), the depth value h of its catalog row as
  // its corroded I' is worked from (mm; 0 for a user-added section, which
  // carries none) and the significant digits its I'
  // and Z' are cut to (0 or less: none). They stand last on the corrosion
  // and load line of a steel sheet pile; a file of an older run does not
  // carry them, and then `sheet_pile_step_given` is false and they are 0.
  bool sheet_pile_step_given;
  double sheet_pile_t1;
  double sheet_pile_t2;
  double sheet_pile_depth;
  int significant_digits;
  int section_number;
  formats::FixedText<kSectionNameBytes> section_name;
  double z[kCorrosionStates], z_width[kCorrosionStates], i[kCorrosionStates], i_width[kCorrosionStates];
  double z_reduced[kCorrosionStates], i_reduced_section[kCorrosionStates], i_reduced_embedment[kCorrosionStates];
  double figure_value[kCorrosionStates];
  double reduction_ratio;
  double max_moment[kCaseCount];
  double stress[kCaseCount];
  double resisting[kCaseCount];
  double corrosion_factor;
  double corrosion_table[kCorrosionColumns];
  double first_zero_depth[kCaseCount];
  double embedment_length[kCaseCount];
  double required_length[kCaseCount];
  double decided_length;
  double embedment_summary[4];
  double embedment_levels[3];
  double head_displacement[kCaseCount];
  double young_modulus;
  double reserved[2];
  double ground_width[kCorrosionStates];
  double anchor_width[kCorrosionStates];
  double crack_moment;
  double design_resistance[kCaseCount];

  bool operator==(const AnchorPileSection&) const = default;
};

// The Z (cm3) a steel anchor pile's stress M/Z divides by: its design Z
// rZ·Z'·Ba' (`design_z`), or, where the rounding of Z'·Ba' leaves none (a
// user-added section of less than half a cm3), rZ (`joint_efficiency`) times
// Z'·Ba' unrounded (`unrounded_z_width`), so that a section far too weak for
// its moment fails by the stress it has.
inline double anchor_stress_modulus(double design_z, double joint_efficiency, double unrounded_z_width) {
  return design_z > 0 ? design_z : joint_efficiency * unrounded_z_width;
}

// Chang's method.
struct ChangSection : AnchorPileSection {
  double kh[kCaseCount][kCorrosionStates];
  double kh_used[kCaseCount][kCorrosionStates];
  int kh_method;
  double kh_source;
  double e0[2];
  double pile_width[kCorrosionStates];
  double beta[kCorrosionStates][kCaseCount];
  double head_rotation[kCaseCount];

  bool operator==(const ChangSection&) const = default;
};

// The port-research-institute method.
struct PhriSection : AnchorPileSection {
  double k_value;
  double k_used;
  double ei[kCorrosionStates][kEfficiencySets];
  double bk[kCorrosionStates];
  double kept_values[3];

  bool operator==(const PhriSection&) const = default;
};

// The standard pile's load and the two rows of the standard-curve table that
// bracket it, per corrosion state and efficiency set.
struct PhriCurveBlock {
  double log_ts[kCorrosionStates][kEfficiencySets];
  double curve_rows[kCurveColumns][kCorrosionStates][kEfficiencySets][kCurveRows];

  bool operator==(const PhriCurveBlock&) const = default;
};

// The quantities of the standard and the prototype pile and the conversion
// values between them.
struct PhriScalingBlock {
  double v[kScalingValues];

  bool operator==(const PhriScalingBlock&) const = default;
};

// The standard-curve lookups of the port-research-institute method: of each
// computed case, per efficiency set, the curve rows and the scaling values.
struct PhriProjectionSection {
  bool computed[kCaseCount];
  PhriCurveBlock curves[kCaseCount];
  PhriScalingBlock scalings[kCaseCount];

  bool operator==(const PhriProjectionSection&) const = default;
};

// Chang's section without its moment tables, which follow it: per case
// (ordinary, seismic, towing) the moment diagram, then per case the moments
// at the given depths, each a moment table without a heading whose positions
// are depths below the pile head.
void write_chang_section(std::FILE* file, const ChangSection& section);
void write_chang_moment_table(std::FILE* file, const MomentTable& table);
void write_phri_section(std::FILE* file, const PhriSection& section);
void write_phri_projection_section(std::FILE* file, const PhriProjectionSection& section);
// An anchor pile's and a pile group's corrosion rate and service life are
// checked only where the design's `calculation_mode` (`header.cal_mode`)
// computes with them (formats/given_corrosion_loss.h), and Chang's kh only
// of the cases the header computes.
void read_chang_section(formats::ResultFile& file, ChangSection& section, const HikaeSikHeader& header = {});
void read_phri_section(formats::ResultFile& file, PhriSection& section, int calculation_mode = 0);
// The anchorage width Ba (m) the anchor pile's section modulus and moments
// are taken over, as HIKAE.TRL carries them (1 for a wall taken per metre
// and for a pile): that of the anchor pile's section of the HIKAE.SIK in
// `folder`, found by its heading; nullopt where the file holds no such
// section. A section that ends early ends the program with the error box.
std::optional<double> read_anchor_pile_width(const std::filesystem::path& folder);
// Of one case, per efficiency set e: the curve rows, then the scaling values.
void read_curve_block(formats::ResultFile& file, PhriCurveBlock& block, int e);
void read_scaling_block(formats::ResultFile& file, PhriScalingBlock& block, int e);

// The anchor pile group, then the bearing capacity of its piles.

inline constexpr std::string_view kPileGroupHeading = "$ 控え組杭データ";

inline constexpr int kMaxCoverRows = 18;
inline constexpr int kGroupPiles = 2;            // the pushed-in pile, then the pulled-out pile
inline constexpr int kGroupCorrosionStates = 2;  // 0 before, 1 after corrosion
inline constexpr std::size_t kGroupPileNameBytes = 64;

// One pile of the group. Index c is the case, s the corrosion state.
struct GroupPileValues {
  double kh[kCaseCount][kGroupCorrosionStates];
  double kh_used[kCaseCount][kGroupCorrosionStates];
  double e0[2];  // ordinary, seismic
  double pile_width[kGroupCorrosionStates];
  formats::FixedText<kGroupPileNameBytes> pile_name;
  double tip_depth;  // below the tie level of the front wall, as given
  double pipe_diameter[kGroupCorrosionStates], pipe_thickness[kGroupCorrosionStates];
  double h_height[kGroupCorrosionStates], h_width[kGroupCorrosionStates];
  double h_web[kGroupCorrosionStates], h_flange[kGroupCorrosionStates];
  int steel_grade;     // 1 the 400 grade, otherwise the 490 grade
  double inclination;  // batter angle, degrees
  double pile_z[kGroupCorrosionStates], pile_i[kGroupCorrosionStates];
  double pile_ei[kGroupCorrosionStates];  // not printed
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

  bool operator==(const GroupPileValues&) const = default;
};

struct PileGroupSection {
  int case_count;
  int towing_flag;
  double towing_force;
  int sharing_count;
  int lateral_flag;  // 1 when the lateral resistance of the piles is analysed
  int spring_method;
  int installation_method;  // 1 driven, otherwise inner excavation
  double group_conditions[5];
  double seismic_coefficient;
  double concrete_unit_weight;
  double water_unit_weight;  // not printed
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
  double tie_spacing;
  double tie_plan_angle;
  double horizontal_component[kCaseCount];
  double horizontal_force[kCaseCount];
  double vertical_force[kCaseCount];
  double young_modulus;
  double modulus_mantissa, modulus_exponent;  // of the input, not printed
  int pile_kind;                              // formats::kGroupPipePiles or kGroupHPiles
  GroupPileValues piles[kGroupPiles];
  double group_axial_value[kCaseCount];  // the determinant of the spring constants (lateral method)
  double vertical_displacement[kCaseCount];
  double horizontal_displacement[kCaseCount];
  int bearing_case_count;
  int bearing_pile_count;

  bool operator==(const PileGroupSection&) const = default;
};

// Whether the group's case `c` (kOrdinaryCase, kSeismicCase, kTowingCase) is
// computed: the ordinary case always, the seismic case with a case count of
// 2, the towing case with the towing flag 1.
bool group_case_computed(const PileGroupSection& section, int c);

void write_pile_group_section(std::FILE* file, const PileGroupSection& section);
void read_pile_group_section(formats::ResultFile& file, PileGroupSection& section, int calculation_mode = 0);

// The bearing block: its heading, per bearing case whose check ran a case
// heading and one bearing section per checked pile; then the
// negative-friction heading and switch and, with the switch 1, the
// negative-friction section of the decisive pile. Each section starts with
// the heading of the pile's listing, and the installation method (1 driven,
// 2 inner excavation, 3 embedded, 4 cast in place) decides how its lines run.

inline constexpr std::string_view kBearingHeading = "$  支持力に対する検討";
inline constexpr std::string_view kNegativeFrictionHeading = "$ 負の周辺摩擦の検討";
inline constexpr int kDrivenPiles = 1;
inline constexpr int kInnerExcavatedPiles = 2;
inline constexpr int kEmbeddedPiles = 3;

inline constexpr int kMaxBearingLayers = 20;

// The bearing capacity of one pile in one case.
struct BearingSection {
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

  bool operator==(const BearingSection&) const = default;
};

// The negative skin friction of the decisive pile. Row kTipRow holds the tip.
inline constexpr int kTipRow = kMaxBearingLayers;
struct NegativeFrictionSection {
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
  // Embedded piles: the divisor X of qu = N/X and, per layer row (the tip
  // row last), the mean cohesion (kN/m2) its N was worked out from, 0 where
  // the layer gives its N or is sandy. 0 for the other installations.
  double qu_divisor;
  double layer_cohesion[kMaxBearingLayers + 1];

  bool operator==(const NegativeFrictionSection&) const = default;
};

void write_bearing_heading(std::FILE* file);
// The heading of bearing case `bearing_case` (from 0).
void write_bearing_case_heading(std::FILE* file, int bearing_case);
void write_bearing_section(std::FILE* file, const BearingSection& section, int installation_method);
void write_negative_friction_switch(std::FILE* file, int negative_friction_switch);
void write_negative_friction(std::FILE* file, const NegativeFrictionSection& section, int installation_method);
void read_bearing_section(formats::ResultFile& file, BearingSection& section);
// The switch after the bearing sections: 1 when the negative-friction
// section follows.
int read_negative_friction_switch(formats::ResultFile& file);
void read_negative_friction(formats::ResultFile& file, NegativeFrictionSection& section);

// The tip resistance of an inner-excavated pile and the two values of its
// tip treatment, which the tip lines of the bearing section (by its support
// code) and of the negative-friction section (by its tip method) lay out
// differently: treatment 1 carries both values, 2, 3 and 5 the first only,
// the others none (0).
struct TipTreatmentValues {
  double tip_resistance;
  double first;
  double second;
};
TipTreatmentValues tip_treatment_values(const BearingSection& section);
TipTreatmentValues tip_treatment_values(const NegativeFrictionSection& section);

}  // namespace formats
