#pragma once
// How the anchorage chapters take the collapse angle of a layer that is not
// sandy, as the figures of their explanation name it: the given angle of
// the ordinary case; in the seismic case the formula of clay with, where
// its root is negative, the given angle, Okabe's form or 45 degrees, or
// the given angle alone; on the passive side the given angle or Okabe's
// form.

#include <optional>

#include "tools/run_checks/chapter_items.h"

namespace sweep {

class AnchorageClayAngles {
public:
  // Takes the rule a figure of the explanation (ZITA_TT*) names.
  void read(const Item& item);

  // The seismic collapse angle (radians) of a layer of the anchorage side
  // that is not sandy, on the active side or the passive, at a point of
  // overburden Σγh, surcharge q and cohesion c; nothing where no formula
  // gives one (the user gives it then).
  std::optional<double> seismic(bool active, double overburden, double q, double c, double theta) const;

  // The given angles of the ordinary case (degrees), where printed.
  std::optional<double> ordinary(bool active) const { return active ? ordinary_active_ : ordinary_passive_; }

private:
  std::optional<double> ordinary_active_, ordinary_passive_;
  bool seismic_formula_ = false;
  std::optional<double> seismic_active_given_;
  int negative_root_ = -1;  // 0 the given angle, 1 Okabe's form, 2 45 degrees
  bool passive_okabe_ = false;
  std::optional<double> seismic_passive_given_;
};

}  // namespace sweep
