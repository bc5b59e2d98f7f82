#pragma once
// The embedment engine's result file NEIRE.SIK, which the embedment report
// reads: five header lines with the run's settings, then per case its flag
// line and the sections of the run's method, then the decided section and
// Rowe's reduction. Each section starts with its '$' heading. The load-strip
// and virtual-bottom sections appear in the reaction file NEIRE.DAT as well.
//
// The records hold depths below the tie where the engine works in depths; the
// file holds levels (tie level - depth), so the writers and readers of those
// sections take the tie level. The moment tables and the other loads are the
// shared sections of formats/result_sections.h, which hold levels.
//
// A file that ends early, a count beyond a record's capacity and a value a
// printed section cannot use end the program with the error box (exit 1).

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/load_cases.h"
#include "formats/result_reader.h"

namespace formats {

inline constexpr const char* kNeireSikFileName = "NEIRE.SIK";

// Rows of a strip table. The row after the last strip (the extra row) must
// fit too, so a table holds at most kMaxStrips - 1 strips.
inline constexpr int kMaxStrips = 50;
inline constexpr int kMaxStripCount = kMaxStrips - 1;
inline constexpr int kMaxBalanceRows = 30;
inline constexpr int kMaxShearRows = 30;
inline constexpr int kMaxDeflectionRows = 50;

// The run settings: the five header lines.
struct NeireSikHeader {
  int cal_mode = 0;  // 0 port mode, anything else river mode
  int rounding_switch = 0;
  int case_count = 0;  // 1 ordinary case, 2 also the seismic case
  int embedment_method = 0;
  int safety_factor_switch = 0;
  double fes_safety_factor[formats::kWallCaseCount] = {};
  double deflection_safety_factor[formats::kWallCaseCount] = {};
  int virtual_bottom_switch = 0;
  int corrosion_switch = 0;
  int virtual_bottom_method = 0;
  double seabed_level[formats::kWallCaseCount] = {};
  double ground_top_level = 0;
  double tie_level = 0;
  double low_water_level = 0;
  int cathodic_switch = 0;
  double cathodic_rate = 0;
  int cathodic_years = 0;
  int rowe_switch = 0;
  int embedment_depth_switch = 0;
  int given_depth_count = 0;  // above 0: each case carries the moments at given depths

  bool operator==(const NeireSikHeader&) const = default;
};

// Load strips: trapezoids of load intensity between two depths, each split
// into an upper and a lower load triangle, with an optional concentrated
// force at the strip bottom.
struct LoadStripTable {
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

  bool operator==(const LoadStripTable&) const = default;
};
inline constexpr int kTotalDistributedForce = 0;
inline constexpr int kTotalForce = 1;
inline constexpr int kLeverLength = 2;
inline constexpr int kTotalDistributedMoment = 3;
inline constexpr int kTotalMoment = 4;
inline constexpr int kTieReaction = 0;
inline constexpr int kBottomReaction = 1;
inline constexpr int kLoadTopHeight = 2;

struct VirtualBottomRecord {
  int flag = 0;                 // 1: the virtual sea bottom lies on a diagram level
  double upper = 0, lower = 0;  // bracketing depths
  double active_upper = 0, active_lower = 0, passive_upper = 0, passive_lower = 0;
  double depth = 0;  // the virtual sea bottom

  bool operator==(const VirtualBottomRecord&) const = default;
};

// The free-earth-support balance of one case.
struct EmbedmentLengthRecord {
  double safety_factor = 0;
  int row_count = 0;  // index of the balance strip's lower row + 1
  struct BalanceRow {
    double depth = 0, active = 0, factored_active = 0, passive = 0;
    bool operator==(const BalanceRow&) const = default;
  };
  std::array<BalanceRow, kMaxBalanceRows> rows{};
  // The balance strip: depth, factored active and passive moment at its top
  // and bottom.
  double bracket_depth[2] = {}, bracket_factored_active[2] = {}, bracket_passive[2] = {};
  // Polynomial terms per side (0 active, 1 passive).
  struct SideTerms {
    double p1 = 0, q = 0, t = 0;
    double u2 = 0, u1 = 0;  // q/3, q t
    double p2 = 0, h = 0, s = 0;
    double e3 = 0, e2 = 0, e1 = 0;
    double c[4] = {};  // c3, c2, c1, c0
    bool operator==(const SideTerms&) const = default;
  };
  SideTerms side[2];
  double balance[4] = {};  // c3, c2, c1, c0 of passive - F active
  double sea_bottom_level = 0;
  double strip_top_level = 0;
  double balance_depth = 0;   // x below the strip top, 3 decimals
  double required_depth = 0;  // D below the design sea bottom
  double pile_top_level = 0;
  double length = 0;
  double rounded_length = 0;
  double tip_level = 0;

  bool operator==(const EmbedmentLengthRecord&) const = default;
};

// The zero-shear search of one case.
struct ShearZeroRecord {
  int row_count = 0;
  double tie_reaction = 0;
  struct ShearRow {
    double depth = 0, load = 0, cumulative = 0, shear = 0;
    bool operator==(const ShearRow&) const = default;
  };
  std::array<ShearRow, kMaxShearRows> rows{};
  double top_shear = 0, top_intensity = 0, slope = 0;
  double quadratic[3] = {};  // constant, linear, square
  double distance = 0, depth = 0, intensity = 0;

  bool operator==(const ShearZeroRecord&) const = default;
};

// The deflection angles of the trial depths of one case.
struct DeflectionAngleTable {
  int count = 0;  // rows before the zero-angle row
  struct AngleRow {
    double depth = 0, angle = 0, tie = 0, bottom = 0;  // angle as EI x theta
    bool operator==(const AngleRow&) const = default;
  };
  std::array<AngleRow, kMaxDeflectionRows> rows{};
  double sea_bottom_level = 0, zero_angle_level = 0, required_depth = 0;
  double pile_top_level = 0, length = 0, rounded_length = 0, tip_level = 0;

  bool operator==(const DeflectionAngleTable&) const = default;
};

struct RoweRecord {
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
  // The depth of the decided tip below each case's design sea bottom (a given
  // embedment depth included), its ratio to H and whether it reaches the
  // required ratio.
  double tip_depth[2] = {}, tip_ratio[2] = {};
  int tip_check[2] = {};

  bool operator==(const RoweRecord&) const = default;
};

struct SectionCheckRecord {
  int corrosion_result = 0;
  int kind = 0;
  int user_added = 0;
  double required_depth[3] = {};  // ordinary, seismic, governing
  double sea_bottom_level[2] = {}, required_tip_level[2] = {}, case_depth[2] = {};
  double gov_pile_top_level = 0, gov_sea_bottom_level = 0, gov_depth = 0, gov_length = 0, gov_rounded_length = 0;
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
  // The outer diameter and the wall thickness of a steel-pipe sheet pile
  // (mm): 0 for other sections, and where a file does not carry them (they
  // stand last on the line of the pitch, after the corroded Z).
  double pipe_diameter = 0, pipe_thickness = 0;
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
  double tip_active_moment[2] = {}, tip_passive_moment[2] = {}, tip_level_case[2] = {}, tip_safety_factor[2] = {};

  bool operator==(const SectionCheckRecord&) const = default;
};

// The Z (cm3/m) a steel section's stress M/Z divides by: its corroded Z as
// the design rounds it, or, where that rounds to none (a user-added section
// of less than half a cm3), its corroded Z unrounded, so that a section far
// too weak for its moment fails by the stress it has.
inline double stress_section_modulus(const SectionCheckRecord& record) {
  return record.z_corroded > 0 ? record.z_corroded : record.z_corroded_unrounded;
}

// "常  時" or "地震時".
std::string_view case_name(int case_index);
// The heading of a per-case section: "$ <title>[<case name>]".
std::string case_heading(std::string_view title, int case_index);

// ---- writers ----
void write_neire_sik_header(std::FILE* file, const NeireSikHeader& header);
// A strip table with `extra_rows` rows after its strips (the engine writes 1);
// the extra row has its strip line and its top line only.
void write_load_strips(std::FILE* file, const LoadStripTable& table, int extra_rows, std::string_view heading,
                       double tie_level);
void write_virtual_bottom(std::FILE* file, const VirtualBottomRecord& record, std::string_view heading,
                          double tie_level);
void write_embedment_length(std::FILE* file, const EmbedmentLengthRecord& record, std::string_view heading,
                            double tie_level);
void write_shear_zero_data(std::FILE* file, const ShearZeroRecord& record, std::string_view heading, double tie_level);
void write_deflection_embedment(std::FILE* file, const DeflectionAngleTable& table, std::string_view heading,
                                double tie_level);
void write_section_properties(std::FILE* file, const SectionCheckRecord& record, std::string_view heading);
void write_rowe_data(std::FILE* file, const RoweRecord& record, std::string_view heading);
// The flag line at the head of each case: 1 when the seismic case's dynamic
// water pressure acts, else 0.
void write_dynamic_water_flag(std::FILE* file, int flag);

// ---- readers ----
// The cathodic protection's rate and years are checked only where the design
// computes with them, a port design's protected wall.
void read_neire_sik_header(formats::ResultFile& file, NeireSikHeader& header);
// The flag line at the head of each case, read as a plain line.
int read_dynamic_water_flag(formats::ResultFile& file);
// Returns the number of rows after the strips: 1, the extra row the engine
// writes after every table, which stays at index `table.count`; any other
// number is refused.
int read_load_strips(formats::ResultFile& file, LoadStripTable& table, double tie_level);
// The load tables of both sides of a case, as read_load_strips() read them.
struct NetLoadSides {
  const LoadStripTable& active;
  const LoadStripTable& passive;
};
// The net loads of free earth support (the wall's reaction, the loads of
// the zero shear and of the maximum moment), read as read_load_strips()
// reads a table: each intensity lies within 0 and the active intensity at
// its depth plus the passive one where that pulls, as the engine takes the
// passive pressure off the active one no further than to nothing; beyond,
// the program ends naming the line.
int read_net_load_strips(formats::ResultFile& file, LoadStripTable& table, double tie_level, const NetLoadSides& sides);
void read_embedment_length(formats::ResultFile& file, EmbedmentLengthRecord& record, double tie_level);
void read_virtual_bottom_section(formats::ResultFile& file, VirtualBottomRecord& record, double tie_level);
void read_shear_zero_section(formats::ResultFile& file, ShearZeroRecord& record, double tie_level);
// At least two trial rows: the report prints the last two of them.
void read_deflection_embedment(formats::ResultFile& file, DeflectionAngleTable& table, double tie_level);
// The section's corrosion rates and service life are checked only where the
// design's `calculation_mode` computes with them (formats/given_corrosion_loss.h).
void read_section_properties(formats::ResultFile& file, SectionCheckRecord& record, int calculation_mode = 0);
void read_rowe_section(formats::ResultFile& file, RoweRecord& record);

}  // namespace formats
