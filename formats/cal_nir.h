#pragma once
// CAL_NIR.DAT, the embedment engine's input written by the main program:
// switches, safety factors, levels, the front sheet pile with its chosen
// sections and steel-pipe sheet piles, corrosion, Rowe's method, the given
// embedment depth and the levels at which bending moments are wanted; its
// record, reader and writer.
//
// One value at the head of each value line, in a fixed order, followed by its
// '$' label. Code page 932, CR LF.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view kCalNirFileName = "CAL_NIR.DAT";

inline constexpr int kFreeEarthSupport = 1;
inline constexpr int kDeflectionCurve = 2;
inline constexpr int kMaxSectionPicks = 56;
inline constexpr int kMaxAddedPicks = 52;
inline constexpr int kMaxPipes = 16;
inline constexpr int kMaxUserPositions = 100;

// A steel-pipe sheet pile given by the user. Its joint is a joint code
// (written as an integer) or, with the code 0, the effective joint spacing in
// mm; the engine takes either as one number, joint().
struct CalNirPipe {
  double diameter = 0;   // mm
  double thickness = 0;  // mm
  int joint_code = 0;
  double joint_spacing = 0;
  double i = 0;  // cm4/m
  double z = 0;  // cm3/m
  double a = 0;  // cm2/m

  double joint() const { return joint_code != 0 ? joint_code : joint_spacing; }
  friend bool operator==(const CalNirPipe&, const CalNirPipe&) = default;
};

// A list of the file: its count line as written and the entries that follow
// it. The main program writes the count of its table as it stands, so a count
// below 0 has no entries; the reader refuses it.
template <typename T>
struct CalNirList {
  int count = 0;
  std::vector<T> entries;

  friend bool operator==(const CalNirList&, const CalNirList&) = default;
};

struct CalNir {
  int program_number = 0;
  int calculation_mode = 0;  // 0 port and fishing port, 1 river
  int rounding_switch = 0;
  int design_standard = 0;  // design standard + 1
  int case_count = 0;       // 1 ordinary only, 2 with the seismic case
  int corrosion_switch = 0;
  int method = 0;                // 1 free earth support, else deflection curve
  int rowe_switch = 0;           // 1 checked by Rowe's method
  int safety_factor_switch = 0;  // 1 sandy, 2 cohesive ground
  std::array<double, 2> fes_safety_factor{};
  std::array<double, 2> deflection_safety_factor{};
  int virtual_bottom_switch = 0;
  std::array<double, 2> design_sea_bottom{};  // levels
  double ground_top_level = 0;
  double pile_top_level = 0;
  double tie_level = 0;
  double low_water_level = 0;
  int designation_method = 0;  // member kind of the front wall
  int u_type = 0;
  int allowable_switch = 0;
  std::array<double, 3> allowable{};  // ordinary, seismic, construction stage
  double e_mantissa = 0;
  double e_exponent = 0;
  int service_life = 0;
  std::array<double, 2> corrosion_rate{};   // sea side, land side
  std::array<double, 2> given_allowance{};  // water side, land side
  int protection_switch = 0;
  double protection_rate = 0;
  int protection_years = 0;
  double reduction_rate = 0;
  int significant_digits = 0;
  double rowe_k = 0;
  int depth_input_switch = 0;
  double given_depth = 0;
  int rowe_section_switch = 0;
  double rounding_unit = 0;
  int virtual_bottom_method = 0;
  CalNirList<int> section_picks;  // catalog numbers
  CalNirList<int> added_picks;    // user-added numbers
  std::vector<CalNirPipe> pipes;
  double arc_kh = 0;
  CalNirList<double> user_positions;  // levels

  friend bool operator==(const CalNir&, const CalNir&) = default;
};

// Reads the file into `file`. A missing file, a file that ends early or
// holds a non-number where a number belongs, a value beyond the range of
// numbers or outside the domain of its quantity (formats/value_domains.h; the
// protection rate only where the wall is protected), a case count other than
// 1 and 2, a list longer than its table, a
// rounding unit that is not above 0, a value line whose label is not the one
// the writer puts there and a value line after the last end the run with the
// error box.
void read_cal_nir(const std::filesystem::path& path, CalNir& file);

// The lines of the file, without line ends.
std::vector<std::string> cal_nir_lines(const CalNir& file);

// Writes the file at `path` through a temporary file renamed into place.
// False when it could not be written; the file that was there is then left
// as it was.
[[nodiscard]] bool write_cal_nir(const std::filesystem::path& path, const CalNir& file);

// The value of safety_factor_switch for sandy ground.
inline constexpr int kSandyGround = 1;

// The safety factors of the embedment taken when none is given: by the
// free-earth-support method in the ordinary case on sandy ground, by that
// method otherwise (clay, and the seismic case), by the deflection curve.
inline constexpr double kFreeEarthSandyOrdinarySafetyFactor = 1.5;
inline constexpr double kFreeEarthSafetyFactor = 1.2;
inline constexpr double kDeflectionSafetyFactor = 1.2;

// The safety factor an embedment must reach in a case: the one given when it
// is at least kSmallestGivenSafetyFactor (a smaller one counts as not given),
// else the default of its method above.
inline constexpr double kSmallestGivenSafetyFactor = 0.001;
double required_free_earth_safety_factor(double given, bool sandy_ground, int case_index);
double required_deflection_safety_factor(double given);

}  // namespace formats
