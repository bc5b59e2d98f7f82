#pragma once
// HIKAEBAN.DAT, the anchor-plate load file: the tie forces that the anchorage
// engine leaves at the end of every run for the anchor-plate section check,
// one value per line. Written by the engine and read by the check, both here.
//
//   1  case set: 1 normal only, 2 normal and seismic
//   2  towing flag: 1 the ship-towing case is present
//   3  tie spacing L (m)
//   4  force of one tie, normal case (kN)
//   5  force of one tie, seismic case (0 without it)
//   6  the normal-case force again, to which the towing share is added
//   7  towing force on one bollard (kN)
//   8  number of ties sharing the towing force

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace formats {

inline constexpr const char* kPlateLoadsFileName = "HIKAEBAN.DAT";

struct PlateLoads {
  std::int16_t case_set = 1;
  std::int16_t towing_flag = 0;
  double tie_spacing = 0.0;
  std::array<double, 3> tie_force{};  // normal, seismic, towing base
  double towing_force = 0.0;
  std::int16_t tie_count = 0;

  bool seismic() const { return case_set == 2; }
  bool towing() const { return towing_flag == 1; }

  bool operator==(const PlateLoads&) const = default;
};

// The outcome of a read: true, or false with a message in code page 932.
struct PlateLoadsResult {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
};

// Reads the file into `loads`. A file that cannot be read, that ends early,
// holds a line that is not its one number, or names a case set other than 1
// or 2 is refused with a message (naming the file and the line); `loads` is
// then left as it was.
[[nodiscard]] PlateLoadsResult read_plate_loads(const std::filesystem::path& file, PlateLoads& loads);

// Writes the eight lines: integers "%d", reals "%f" (six decimals, unrounded).
void write_plate_loads(std::FILE* file, const PlateLoads& loads);

}  // namespace formats
