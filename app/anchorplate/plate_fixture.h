#pragma once
// A hand-checked anchor plate and the tie forces of a run on it, for the
// tests and the screenshots: SD345, f'ck 24, 0.40 m thick, 2.0 m high, 8 cm
// cover and bars at 200 mm both ways, bars chosen automatically, limit-state
// factors as commonly used; 200 kN per tie over a spacing of 2.0 m.

#include <string>

#include "app/anchorplate/plate_checks.h"

namespace anchorplate::fixture {

inline app::AnchorPlate plate(std::int16_t method) {
  app::AnchorPlate p;
  p.plate_check_method = method;
  p.plate_top_level = 1.0;
  p.plate_bottom_level = -1.0;
  p.plate_thickness = 0.40;
  p.bar_cover = {8.0, 8.0, 0.0};
  p.bar_pitch = {200.0, 200.0, 0.0};
  p.bar_grade = 4;
  p.bar_size = {0, 0, 0};
  p.concrete_strength = 24.0;
  p.gamma_c = {1.3, 1.0, 0.0};
  p.gamma_s = {1.0, 1.0, 0.0};
  p.gamma_f[0] = {1.1, 1.0, 1.0, 0.0};
  p.gamma_f[1] = {1.2, 1.0, 1.0, 0.0};
  p.gamma_b_bending = {1.1, 1.0, 1.0, 0.0};
  p.gamma_b_shear = {1.3, 1.0, 1.0, 0.0};
  p.gamma_i = {1.0, 1.0, 1.0, 0.0};
  p.crack_width_coefficient = 0.005;
  p.crack_check_code = 1;
  return p;
}

// The normal case, with the seismic case (case set 2) and the towing force
// of 100 kN shared by 3 ties when asked.
inline PlateLoads loads(std::int16_t case_set, std::int16_t towing_flag) {
  PlateLoads l;
  l.case_set = case_set;
  l.towing_flag = towing_flag;
  l.tie_spacing = 2.0;
  l.tie_force = {200.0, case_set == 2 ? 260.0 : 0.0, 200.0};
  l.towing_force = 100.0;
  l.tie_count = 3;
  return l;
}

// The loads as HIKAEBAN.DAT holds them.
inline std::string loads_file(const PlateLoads& l) {
  return std::to_string(l.case_set) + "\r\n" + std::to_string(l.towing_flag) + "\r\n" + std::to_string(l.tie_spacing) +
         "\r\n" + std::to_string(l.tie_force[0]) + "\r\n" + std::to_string(l.tie_force[1]) + "\r\n" +
         std::to_string(l.tie_force[2]) + "\r\n" + std::to_string(l.towing_force) + "\r\n" +
         std::to_string(l.tie_count) + "\r\n";
}

}  // namespace anchorplate::fixture
