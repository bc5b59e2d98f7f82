#pragma once
// A member's given corrosion loss as the engines' input files carry it
// (CAL_NIR.DAT, CAL_HKE.DAT).

#include "formats/readers.h"
#include "formats/switch_domains.h"
#include "formats/value_domains.h"

namespace formats {

// The next value line's given corrosion loss (mm) of a design in
// `calculation_mode`. Only a river design computes with it: a port design's
// page hides it, and the loss is left as the page holds it.
inline double read_given_corrosion_loss(ValueReader& in, int calculation_mode) {
  const double loss = in.real();
  if (calculation_mode == kRiverMode) in.check_domain(loss, kCorrosionLossDomain);
  return loss;
}

}  // namespace formats
