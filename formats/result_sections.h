#pragma once
// The sections that several engines' result files share (DOATSU.SIK,
// NEIRE.SIK, NEIRE.DAT, HIKAE.SIK): the earth-pressure block of one side, the
// bending-moment table and the other external loads of one case. Each record
// holds the section as the file holds it (levels, not depths); its reader
// takes it from the current position of the file, its writer puts it with
// its '$' heading.

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "formats/fixed_text.h"
#include "formats/result_reader.h"
#include "formats/soil_kinds.h"

namespace formats {

inline constexpr int kMaxLayers = 25;
inline constexpr int kMaxMomentRows = 150;
inline constexpr int kMaxOtherLoads = 5;
inline constexpr int kSeabedCheckValues = 8;
inline constexpr std::size_t kLoadNameBytes = 20;
// A moment table holds its points and two closing rows.
inline constexpr int kClosingMomentRows = 2;
// A value a section has no use for in its place (a passive side's water
// pressure, a reserved column), written "-9999.9".
inline constexpr double kUnusedValue = -9999.9;
// The sign-change flag of a layer the engine did not look at (a passive
// layer); the others are -1 (no strength), 0 (none) and 1 (a zero level).
inline constexpr int kNoSignChangeRow = -999;

// The blocks number the soil kinds from 1; a 0 marks a layer the anchorage
// engine leaves blank.
inline constexpr SoilKindCoding kPressureBlockSoilKinds = kSoilKindsFromOne;
inline constexpr int kBlankSoilLayer = 0;

// One side (active or passive) of one case: the earth-pressure strengths of
// up to 25 layers. Index 0 is the first layer of the section.
struct EarthPressureBlock {
  int layer_count;
  int superstructure_top_layer;
  int ground_top_layer;
  double wall_friction_angle;
  double surface_slope_angle;
  int soil_kind[kMaxLayers];
  double seismic_coef_top[kMaxLayers], seismic_coef_bottom[kMaxLayers];
  double level_top[kMaxLayers], level_bottom[kMaxLayers];
  double thickness[kMaxLayers];
  double surcharge_top[kMaxLayers], surcharge_bottom[kMaxLayers];
  double overburden_top[kMaxLayers], overburden_bottom[kMaxLayers];
  double saturated_unit_weight[kMaxLayers];
  double reserved_c4[kMaxLayers], reserved_c5[kMaxLayers];
  double unit_weight[kMaxLayers];
  double friction_angle[kMaxLayers];
  double wall_angle[kMaxLayers];
  double reserved_d3[kMaxLayers], reserved_d4[kMaxLayers];
  double cohesion_top[kMaxLayers], cohesion_bottom[kMaxLayers];
  double pressure_coef_top[kMaxLayers], pressure_coef_bottom[kMaxLayers];
  double seismic_angle_top[kMaxLayers], seismic_angle_bottom[kMaxLayers];
  double clay_strength_a_top[kMaxLayers], clay_strength_a_bottom[kMaxLayers];
  double clay_strength_b_top[kMaxLayers], clay_strength_b_bottom[kMaxLayers];
  double pressure_top[kMaxLayers], pressure_bottom[kMaxLayers];
  double water_pressure_top[kMaxLayers], water_pressure_bottom[kMaxLayers];
  double collapse_angle_top[kMaxLayers], collapse_angle_bottom[kMaxLayers];
  double seabed_check[kSeabedCheckValues][kMaxLayers];
  int sign_change_flag[kMaxLayers];
  double sign_change_level[kMaxLayers];

  bool operator==(const EarthPressureBlock&) const = default;
};

// A bending-moment table: point_count points and two closing rows (the
// maximum-moment row and the zero-moment or second row), each a position (a
// level), the shear force and the moment.
struct MomentTable {
  int point_count;
  double position[kMaxMomentRows];
  double shear[kMaxMomentRows];
  double moment[kMaxMomentRows];
  int max_row;
  int second_row;

  bool operator==(const MomentTable&) const = default;
};

// The other external loads of one case, each at its level, and the sums of
// their moments and forces.
struct OtherLoadsTable {
  int load_count;
  double load_level[kMaxOtherLoads];
  double load_arm[kMaxOtherLoads];
  double load_force[kMaxOtherLoads];
  double load_moment[kMaxOtherLoads];
  formats::FixedText<kLoadNameBytes> load_name[kMaxOtherLoads];
  double moment_total;
  double force_total;

  bool operator==(const OtherLoadsTable&) const = default;
};

// Each reader takes one section from the current position of `file` into a
// record that the caller has allocated and zero-filled. Levels, pressures,
// forces and moments are refused beyond formats::kLargestResultQuantity, and a
// block whose layers do not run down from the top as the engine writes them
// is refused as damaged.
void read_earth_pressure_block(formats::ResultFile& file, EarthPressureBlock& block);
// The levels of a moment diagram's points fall from row to row as the engine
// writes them, and the depths of Chang's diagrams below the pile head rise;
// the moments at given depths stand in the order they were given.
enum class MomentLevels { Falling, Rising, AsGiven };
void read_moment_section(formats::ResultFile& file, MomentTable& table, MomentLevels levels = MomentLevels::Falling);
void read_other_loads(formats::ResultFile& file, OtherLoadsTable& table);

// The writers put the '$' heading line, then the section.
void write_earth_pressure_block(std::FILE* file, const EarthPressureBlock& block, std::string_view heading);
void write_moment_section(std::FILE* file, const MomentTable& table, std::string_view heading);
// A moment table without a heading line.
void write_moment_table(std::FILE* file, const MomentTable& table);
void write_other_loads(std::FILE* file, const OtherLoadsTable& table, std::string_view heading);
// The rows of the other loads alone (two lines each), for a file that writes
// their count itself and no sums.
void write_other_load_rows(std::FILE* file, const OtherLoadsTable& table);
// One line of values, each "%f" but kUnusedValue, which is written "-9999.9".
void write_values(std::FILE* file, std::initializer_list<double> values);
// One line of values, each as "%f" writes it.
void write_reals(std::FILE* file, std::initializer_list<double> values);

}  // namespace formats
