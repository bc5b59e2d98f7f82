#pragma once
// A member's corrosion as the engines' input and result files carry it
// (CAL_NIR.DAT, CAL_HKE.DAT, NEIRE.SIK, HIKAE.SIK): a river design gives each
// loss, a port design finds it from a rate over a service life. Each page
// hides the other design's values, and a value a design does not compute with
// is left as the page holds it.

#include "formats/readers.h"
#include "formats/result_reader.h"
#include "formats/switch_domains.h"
#include "formats/value_domains.h"

namespace formats {

// Whether a design in `calculation_mode` finds its losses from rates and
// service lives (a port design) rather than being given them (a river design).
constexpr bool corrodes_by_rate(int calculation_mode) { return calculation_mode != kRiverMode; }

// The next value line's given corrosion loss (mm) of a design in
// `calculation_mode`. Only a river design computes with it: a port design's
// page hides it, and the loss is left as the page holds it.
inline double read_given_corrosion_loss(ValueReader& in, int calculation_mode) {
  const double loss = in.real();
  if (!corrodes_by_rate(calculation_mode)) in.check_domain(loss, kCorrosionLossDomain);
  return loss;
}

// The next value line's corrosion rate (mm/year) of a design in
// `calculation_mode`. Only a port design computes with it: a river design's
// page hides it, and the rate is left as the page holds it.
inline double read_corrosion_rate(ValueReader& in, int calculation_mode) {
  const double rate = in.real();
  if (corrodes_by_rate(calculation_mode)) in.check_domain(rate, kCorrosionRateDomain);
  return rate;
}

// A service life in whole years, named by `domain`, of a design that
// computes with it only where `in_use`: the next value line's, or one an
// engine hands on in its result file.
inline int read_service_life(ValueReader& in, bool in_use, const SwitchDomain& domain) {
  const int life = in.integer();
  if (in_use) in.check_range(life, domain.low, domain.high, domain.what);
  return life;
}
inline int service_life_of(const ResultFile& file, int life, bool in_use, const SwitchDomain& domain) {
  return in_use ? file.within_range(life, domain) : life;
}

// A corrosion rate (mm/year) or a protection rate an engine hands on in its
// result file, of a design that computes with it only where `in_use`: within
// `domain` there, as the design gave it, else the rate as the page holds it,
// which the engine took within what its input files carry.
static_assert(kLargestResultValue >= kLargestInputValue, "a result file carries every value an input file does");
inline double rate_of(ResultLine& line, bool in_use, const ValueDomain& domain) {
  return in_use ? line.real(domain) : line.real();
}

}  // namespace formats
