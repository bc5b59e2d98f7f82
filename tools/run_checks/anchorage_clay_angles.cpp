/*
 * Collects, figure by figure, the rule that each side's collapse angle follows and then applies it
 * to single points, so the explanation's figures must be read before the first angle is asked for.
 */
#include "tools/run_checks/anchorage_clay_angles.h"

#include "tools/run_checks/pressure_formulas.h"

namespace sweep {

void AnchorageClayAngles::read(const Item& item) {
  const std::string& n = item.name;
  const auto given = [&item]() -> std::optional<double> {
    const auto value = number(item, 99);
    return value ? std::optional(value->value) : std::nullopt;
  };
  if (n == "ZITA_TT1") ordinary_active_ = given();
  if (n == "ZITA_TT2") ordinary_passive_ = given();
  if (n == "ZITA_TT3") seismic_formula_ = true;
  if (n == "ZITA_TTA") {
    seismic_formula_ = false;
    seismic_active_given_ = given();
  }
  if (n == "ZITA_TT5") {
    negative_root_ = 0;
    seismic_active_given_ = given();
  }
  if (n == "ZITA_TT6") negative_root_ = 1;
  if (n == "ZITA_TT9") negative_root_ = 2;
  if (n == "ZITA_TT7") {
    passive_okabe_ = false;
    seismic_passive_given_ = given();
  }
  if (n == "ZITA_TT8") passive_okabe_ = true;
}

std::optional<double> AnchorageClayAngles::seismic(bool active, double overburden, double q, double c,
                                                   double theta) const {
  const auto given = [](const std::optional<double>& angle) {
    return angle ? std::optional(*angle * kDegree) : std::nullopt;
  };
  if (!active) {
    // Okabe's form serves the passive side with the sign of theta reversed.
    return passive_okabe_ ? clay_angle_okabe(overburden, q, c, -theta) : given(seismic_passive_given_);
  }
  if (!seismic_formula_) return given(seismic_active_given_);
  if (auto angle = clay_angle_standard(overburden, q, c, theta)) return angle;
  // Reached only where the clay formula yields no angle. Until ZITA_TT5, ZITA_TT6 or ZITA_TT9 has
  // been read, negative_root_ is -1 and the result is empty.
  switch (negative_root_) {
    case 0:
      return given(seismic_active_given_);
    case 1:
      return clay_angle_okabe(overburden, q, c, theta);
    case 2:
      return kPi / 4.0;
    default:
      return std::nullopt;
  }
}

}  // namespace sweep
