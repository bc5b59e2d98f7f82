#pragma once
// CAL_DAT.DAT, the earth-pressure engine's input written by the main program:
// the settings, the two soil-layer tables, the other loads of both cases and
// the four user-given earth-pressure tables; its records, reader and writer.
//
// Every value stands first on a line of its own, followed by its '$' label;
// '$' lines alone are titles. Levels are elevations in metres (positive
// upward), angles degrees, unit weights kN/m3, pressures and surcharges
// kN/m2. Code page 932, CR LF.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/soil_kinds.h"

namespace formats {

inline constexpr std::string_view kCalDatFileName = "CAL_DAT.DAT";

// Capacities of the file's tables as the engine reads them.
inline constexpr int kCalDatMaxLayers = 25;     // rows per soil-layer table
inline constexpr int kCalDatMaxOtherLoads = 5;  // other loads per case
inline constexpr std::size_t kOtherLoadNameBytes = 32;

// The program number of an anchored sheet-pile wall, the first value.
inline constexpr int kTiedWallProgram = 2;

// Embedment method codes: free earth support (with or without Rowe's
// reduction) and the deflection curve.
inline constexpr int kFreeEarthSupportCode = 6;
inline constexpr int kDeflectionCurveCode = 7;

// The file numbers the soil kinds from 0.
inline constexpr SoilKindCoding kCalDatSoilKinds = kSoilKindsFromZero;

// One soil layer. Its layer reaches down to the next row's top level.
struct CalDatLayer {
  double top_level = 0;
  double wet_unit_weight = 0;
  double effective_unit_weight = 0;
  double saturated_unit_weight = 0;
  SoilKind soil_kind = kSandySoil;
  double phi = 0;                // internal friction angle, degrees
  double cohesion_c0 = 0;        // cohesion at the cohesion reference level
  double cohesion_gradient = 0;  // kN/m2 per m of depth below the reference level
  int k_switch = 0;
  double n_value = 0;
  double k_value = 0;

  friend bool operator==(const CalDatLayer&, const CalDatLayer&) = default;
};

// The soil layers of one side, from the top down.
struct CalDatLayerTable {
  int count = 0;
  std::array<CalDatLayer, kCalDatMaxLayers> rows{};

  friend bool operator==(const CalDatLayerTable&, const CalDatLayerTable&) = default;
};

struct CalDatOtherLoad {
  std::string name;             // at most kOtherLoadNameBytes bytes, no leading or trailing blank
  double horizontal_force = 0;  // kN/m
  double acting_level = 0;      // m

  friend bool operator==(const CalDatOtherLoad&, const CalDatOtherLoad&) = default;
};

// The other external loads of one case.
struct CalDatOtherLoads {
  int count = 0;
  std::array<CalDatOtherLoad, kCalDatMaxOtherLoads> rows{};

  friend bool operator==(const CalDatOtherLoads&, const CalDatOtherLoads&) = default;
};

// A user-given earth pressure over one stretch of the wall.
struct CalDatPressureRow {
  double top_level = 0;
  double bottom_level = 0;
  double pressure_top = 0;
  double pressure_bottom = 0;

  friend bool operator==(const CalDatPressureRow&, const CalDatPressureRow&) = default;
};

// The user-given earth pressures of one case and side.
struct CalDatPressureTable {
  static constexpr int kMaxEntries = 25;
  int count = 0;
  std::array<CalDatPressureRow, kMaxEntries> entries{};

  friend bool operator==(const CalDatPressureTable&, const CalDatPressureTable&) = default;
};

// Every scalar value of the file and its loads and pressure tables, in the
// order of the file; pairs indexed by case number (0 ordinary, 1 seismic).
// The label each value carries in the file is given beside it.
struct CalDatSettings {
  int program_number = 0;                 // first value; always 2
  int calculation_mode = 0;               // "$計算モードフラグ": 0 port, 1 river
  int rounding_switch = 0;                // "$丸め方法"
  int embedment_method_code = 0;          // "$根入れ部の計算方法": 6 free earth support, 7 deflection curve
  bool rowe_method_label = false;         // the line above names Rowe's method (code 6 with Rowe's reduction)
  int case_mode = 0;                      // "$検討SW": 1 ordinary only, 3 ordinary and seismic
  int arbitrary_pressure_flag = 0;        // "$任意土圧入力フラグ": 0 computed, 1 user-given
  int ground_surface_shape = 0;           // "$地表面形状(矢板･棚の場合ダミー)"; always 1
  int load_switch = 0;                    // "$荷重SW(矢板･棚の場合ダミー)"; always 1
  int rwl_seismic_handling = 0;           // "$R.W.L.位置震度の取り扱い"
  int lwl_seismic_handling = 0;           // "$L.W.L.位置震度の取り扱い"
  int seismic_clay_formula = 0;           // "$地震時粘性土土圧式"
  int negative_root_method = 0;           // "$√内負の値の場合の土圧の計算方法"
  int seismic_passive_angle_method = 0;   // "$地震時受働崩壊角計算方法"
  int seismic_clay_method = 0;            // "$地震時粘性土土圧計算方法" (1 to 4)
  int seismic_clay_comparison_upper = 0;  // "$地震時粘性土比較方法(DL～DL-10m)"
  int seismic_clay_comparison_lower = 0;  // "$地震時粘性土比較方法(DL-10m以深)"
  int moment_range_start = 0;           // "$モーメントの計算範囲(開始)": 0 superstructure top, 1 tie level
  int moment_range_end = 0;             // "$モーメントの計算範囲(終了)": 1 virtual, 2 design sea bottom
  int ordinary_clay_active_method = 0;  // "$常時粘性土主働度圧計算方法"
  int virtual_bottom_method = 0;        // "$仮想海底面計算方法": 0 balance of strengths, 1 user-given
  std::array<double, 2> virtual_bottom_level{};  // "$仮想海底面位置[常時]", "$仮想海底面位置[地震時]"
  double lwl = 0;                                // "$設計潮位 L.W.L."
  double rwl = 0;                                // "$残留水位"
  double ground_top = 0;                         // "$地表面天端高"
  double superstructure_top = 0;                 // "$上部工天端高"
  double tie_level = 0;                          // "$タイ材取付高"
  std::array<double, 2> design_sea_bottom{};     // "$設計海底面高[常時]", "$設計海底面高[地震時]"
  double cohesion_reference_level = 0;           // "$粘着基準高"
  double last_layer_bottom = 0;                  // "$最終土層下限深さ" (a level, both sides)
  double ground_slope = 0;                       // "$地表面傾斜角(矢板･棚の場合ダミー)"; always 0.0
  double sea_bottom_slope = 0;                   // "$設計海底面傾斜角"
  double water_unit_weight = 0;                  // "$水の単位体積重量"
  std::array<double, 2> active_surcharge{};      // "$主働側上載荷重[常  時]", "[地震時]"
  std::array<double, 2> passive_surcharge{};     // "$受働側上載荷重[常  時]", "[地震時]"
  int seismic_digits = 0;                        // "$震度の桁数"; also the decimals of the two coefficients
  double design_kh = 0;                          // "$設計震度"
  int apparent_seismic_switch = 0;               // "$みかけの震度計算SW": 0 given, 1 saturated ratio,
                                                 //   2 overburden ratio, 3 Arai-Yokoi
  double apparent_kh = 0;                        // "$みかけの震度"
  int dynamic_water_switch = 0;                  // "$動水圧計算SW"
  // (the two soil-layer tables stand here in the file)
  std::array<CalDatOtherLoads, 2> other_loads{};  // "$その他外力データテーブル[常  時]", "[地震時]"
  std::array<double, 2> active_wall_friction{};   // "$壁面摩擦角[常　時-主働]", "[地震時-主働]"
  std::array<double, 2> passive_wall_friction{};  // "$壁面摩擦角[常　時-受働]", "[地震時-受働]"
  double wall_angle = 0;                          // "$壁面が鉛直となす角" (psi); always 0.0
  std::array<double, 2> active_clay_collapse_angle{};  // "$粘性土の崩壊角[常　時-主働]", "[地震時-主働]"
  std::array<double, 2> passive_clay_collapse_angle{};  // "$粘性土の崩壊角[常　時-受働]", "[地震時-受働]"
  int top_seismic_switch = 0;                           // "$天端位置の震度の計算SW"; always 0
  int active_hw_switch = 0;                             // "$hw計算SW[主働側]"; always 1
  int passive_hw_switch = 0;                            // "$hw計算SW[受動側]"; always 1
  double ground_shape_length = 0;                       // "$地表面形状ダミー長さ"; always 100.0
  double consolidation_coefficient = 0;                 // "$圧密平衡係数"
  int apparent_kh_rounding = 0;  // "$みかけの震度丸め方法": 0 to the digits, else halves
  int design_kh_rounding = 0;    // "$設計震度丸め方法"
  std::array<CalDatPressureTable, 2> arbitrary_active{};   // by case
  std::array<CalDatPressureTable, 2> arbitrary_passive{};  // by case

  friend bool operator==(const CalDatSettings&, const CalDatSettings&) = default;
};

// The whole file: the settings and the soil layers of the land side (active)
// and the sea side (passive).
struct CalDat {
  CalDatSettings settings;
  CalDatLayerTable land;
  CalDatLayerTable sea;

  friend bool operator==(const CalDat&, const CalDat&) = default;
};

// Reads the file at `path` into `file`. Returns 1 when the file cannot be
// opened (nothing is read), else 0.
// A count beyond its table's capacity, a value outside the domain of its
// quantity (formats/value_domains.h), a soil kind outside 0 to 2, a number
// of seismic-coefficient digits beyond 15, a file that ends early, a text
// where a number belongs, a value line whose label is not the one the writer
// puts there or a value line after the last is fatal (error box, exit code 1);
// a name longer than
// kOtherLoadNameBytes is cut at a character boundary.
[[nodiscard]] int read_cal_dat(const std::filesystem::path& path, CalDat& file);

// The lines of the file, without line ends. Counts are written as they
// stand; the rows written are never more than a table holds.
std::vector<std::string> cal_dat_lines(const CalDat& file);

// Writes the file at `path` through a temporary file renamed into place.
// False when it could not be written; the file that was there is then left
// as it was.
[[nodiscard]] bool write_cal_dat(const std::filesystem::path& path, const CalDat& file);

}  // namespace formats
