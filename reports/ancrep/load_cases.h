#pragma once
// The load cases as the anchorage report counts them: ordinary, seismic and
// ship towing, numbered as HIKAE.SIK numbers them.

#include "formats/load_cases.h"

namespace ancrep {

using formats::kCaseCount;
using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kTowingCase;

}  // namespace ancrep
