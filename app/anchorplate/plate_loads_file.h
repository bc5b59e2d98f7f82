#pragma once
// HIKAEBAN.DAT as the anchor-plate check reads it: the tie forces that the
// anchorage engine leaves at the end of every run, one value per line.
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
#include <filesystem>

#include "app/project/project_file.h"

namespace anchorplate {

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
};

// Reads the file into `loads`. A file that cannot be read, that ends early,
// holds a line that is not its one number, or names a case set other than 1
// or 2 is refused with a message (code page 932, naming the file and the
// line); `loads` is then left as it was.
app::FileResult read_plate_loads(const std::filesystem::path& file, PlateLoads& loads);

}  // namespace anchorplate
