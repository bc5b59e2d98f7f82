#pragma once
// The load cases as the anchorage report counts them: ordinary, seismic and
// ship towing, numbered as HIKAE.SIK numbers them.

#include "formats/load_cases.h"

namespace ancrep {

using engine::kCaseCount;
using engine::kOrdinaryCase;
using engine::kSeismicCase;
using engine::kTowingCase;

}  // namespace ancrep
