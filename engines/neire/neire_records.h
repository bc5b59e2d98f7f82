#pragma once
// The records of the embedment engine NEIRE that its result files carry
// (NEIRE.SIK, NEIRE.DAT) and that its stages hand to each other. Depths are
// metres below the tie level, positive downward; the files carry them as
// levels (tie level - depth).

#include <array>
#include <string>

#include "engines/common/load_integration.h"
#include "formats/load_cases.h"
#include "formats/result_sections.h"

namespace neire {

using engine::kOrdinaryCase;
using engine::kSeismicCase;
using engine::kWallCaseCount;

// The level that stands for "above everything" (leading zero-load strips,
// seismic fields of an ordinary-only run).
inline constexpr double kTopSentinelLevel = 999.9;

// Titles of the reaction sections of NEIRE.DAT, one per case: the method
// that computed the reactions is read from them.
inline constexpr const char* kFreeEarthReactionTitle = "フリーアースサポート法矢板反力データ";
inline constexpr const char* kDeflectionReactionTitle = "たわみ曲線法矢板反力データ";

// Rows of a strip table. The row after the last strip (the extra row) must
// fit too, so a table holds at most kMaxStrips - 1 strips.
inline constexpr int kMaxStrips = 50;
inline constexpr int kMaxStripCount = kMaxStrips - 1;
inline constexpr int kMaxPressureRows = 50;
inline constexpr int kMaxBalanceRows = 30;
inline constexpr int kMaxShearRows = 30;
inline constexpr int kMaxDeflectionRows = 50;

// One side's pressure table as read from GAIRYOK.DAT.
struct pressure_load_row {
  double top = 0, bottom = 0;        // depths
  double intensity[2] = {};          // at top, at bottom (kN/m2)
  double second_intensity[2] = {};   // carried, not used
};
struct pressure_load_table {
  int count = 0;
  std::array<pressure_load_row, kMaxPressureRows> rows{};
};

// Load strips: trapezoids of load intensity between two depths, each split
// into an upper and a lower load triangle, with an optional concentrated
// force at the strip bottom.
struct load_strip_table {
  int count = 0;
  std::array<int, kMaxStrips> kind{};  // non-zero triangles (reaction strips), else 0
  std::array<double, kMaxStrips> top{}, bottom{};
  std::array<double, kMaxStrips> intensity_top{}, intensity_bottom{};
  std::array<double, kMaxStrips> concentrated_force{};
  std::array<double, kMaxStrips> force_top{}, force_bottom{};
  std::array<double, kMaxStrips> lever_top{}, lever_bottom{};
  std::array<double, kMaxStrips> moment_top{}, moment_bottom{};
  std::array<double, kMaxStrips> concentrated_moment{};
  // distributed force, total force, lever length, distributed moment, total moment
  double totals[5] = {};
  // tie reaction T, bottom reaction R, height of the top of the loads above the tie
  double header[3] = {};

  engine::LoadColumns columns() {
    return {top, bottom, intensity_top, intensity_bottom, concentrated_force,
            force_top, force_bottom, lever_top, lever_bottom, moment_top, moment_bottom};
  }
};
inline constexpr int kTotalDistributedForce = 0;
inline constexpr int kTotalForce = 1;
inline constexpr int kLeverLength = 2;
inline constexpr int kTotalDistributedMoment = 3;
inline constexpr int kTotalMoment = 4;
inline constexpr int kTieReaction = 0;
inline constexpr int kBottomReaction = 1;
inline constexpr int kLoadTopHeight = 2;

// Positions, shear forces and bending moments: `count` diagram rows, then the
// maximum-moment row at index count and, in the deflection-curve method, the
// zero-moment row at count + 1.
struct MomentDiagram {
  int count = 0;
  std::array<double, formats::kMaxMomentRows> depth{}, shear{}, moment{};
  int max_row = 0;
  int second_row = 0;
};

struct virtual_bottom_record {
  int flag = 0;  // 1: the virtual sea bottom lies on a diagram level
  double upper = 0, lower = 0;  // bracketing depths
  double active_upper = 0, active_lower = 0, passive_upper = 0, passive_lower = 0;
  double depth = 0;  // the virtual sea bottom
};

struct OtherLoad {
  double depth = 0;
  double arm = 0;
  double force = 0;  // horizontal force
  double moment = 0;
  std::string name;  // at most formats::kLoadNameBytes
};
struct OtherLoads {
  int count = 0;
  std::array<OtherLoad, formats::kMaxOtherLoads> rows{};
  double moment_total = 0;
  double force_total = 0;
};

// The free-earth-support balance of one case.
struct embedment_length_record {
  double safety_factor = 0;
  int row_count = 0;  // index of the balance strip's lower row + 1
  struct balance_row {
    double depth = 0, active = 0, factored_active = 0, passive = 0;
  };
  std::array<balance_row, kMaxBalanceRows> rows{};
  // The balance strip: depth, factored active and passive moment at its top
  // and bottom.
  double bracket_depth[2] = {}, bracket_factored_active[2] = {}, bracket_passive[2] = {};
  // Polynomial terms per side (0 active, 1 passive).
  struct side_terms {
    double p1 = 0, q = 0, t = 0;
    double u2 = 0, u1 = 0;         // q/3, q t
    double p2 = 0, h = 0, s = 0;
    double e3 = 0, e2 = 0, e1 = 0;
    double c[4] = {};              // c3, c2, c1, c0
  };
  side_terms side[2];
  double balance[4] = {};  // c3, c2, c1, c0 of passive - F active
  double sea_bottom_level = 0;
  double strip_top_level = 0;
  double balance_depth = 0;  // x below the strip top, 3 decimals
  double required_depth = 0; // D below the design sea bottom
  double pile_top_level = 0;
  double length = 0;
  double rounded_length = 0;
  double tip_level = 0;
};

// The zero-shear search of one case.
struct shear_zero_record {
  int row_count = 0;
  double tie_reaction = 0;
  struct shear_row {
    double depth = 0, load = 0, cumulative = 0, shear = 0;
  };
  std::array<shear_row, kMaxShearRows> rows{};
  double top_shear = 0, top_intensity = 0, slope = 0;
  double quadratic[3] = {};  // constant, linear, square
  double distance = 0, depth = 0, intensity = 0;
};

// The deflection angles of the trial depths of one case.
struct deflection_angle_table {
  int count = 0;  // rows before the zero-angle row
  struct angle_row {
    double depth = 0, angle = 0, tie = 0, bottom = 0;  // angle as EI x theta
  };
  std::array<angle_row, kMaxDeflectionRows> rows{};
  double sea_bottom_level = 0, zero_angle_level = 0, required_depth = 0;
  double pile_top_level = 0, length = 0, rounded_length = 0, tip_level = 0;
};

struct rowe_record {
  double e = 0;
  double i[2] = {};  // before, after corrosion
  double k = 0;
  double h[2] = {};
  int section_switch = 0;
  double rho[2] = {}, omega[2] = {};
  double tie_factor[2] = {}, moment_factor[2] = {};
  double reduced_moment[2] = {}, reduced_tie[2] = {};
  double max_moment[2] = {}, tie_reaction[2] = {};
  double rho_before[2] = {}, omega_before[2] = {};
  double required_ratio[2] = {}, actual_ratio[2] = {};
  int check[2] = {};
  int governing_case = 0;
  double fes_depth[2] = {}, adopted_depth[2] = {};
};

struct section_check_record {
  int corrosion_result = 0;
  int kind = 0;
  int user_added = 0;
  double required_depth[3] = {};  // ordinary, seismic, governing
  double sea_bottom_level[2] = {}, required_tip_level[2] = {}, case_depth[2] = {};
  double gov_pile_top_level = 0, gov_sea_bottom_level = 0, gov_depth = 0, gov_length = 0,
         gov_rounded_length = 0;
  double pile_top_level = 0, rounded_length = 0, tip_level = 0;
  double max_moment[2] = {};
  double reduced_moment[2] = {};
  double corrosion_rate[2] = {};
  int service_life = 0;
  int swapped[2] = {};
  double allowances[4] = {};
  int section_number = 0;
  std::string name;
  double pitch = 0, pile_i = 0, pile_z = 0;
  double i = 0, z = 0, a = 0, ei = 0;
  double i_corroded = 0, z_corroded = 0, a_corroded = 0, ei_corroded = 0;
  double z_corroded_unrounded = 0;
  double z_ratio[2] = {};
  double stress[2] = {};
  double allowable[3] = {};
  double ratio[2] = {};  // t2/t1 per zone
  double corrosion_coefficients[5] = {};
  double e = 0, e_mantissa = 0, e_exponent = 0;
  double width = 0;
  double tip_active_moment[2] = {}, tip_passive_moment[2] = {}, tip_level_case[2] = {},
         tip_safety_factor[2] = {};
};

}  // namespace neire
