#pragma once
// The standard curves of the port-research-institute method for C-type and
// S-type ground (formats/standard_curves.h), built from solutions of the pile
// equation of pile_solver.h.
//
// The key is log Ts, Ts = T·EIr / (h^a·KBr²) with EIr = EI/10^4 (EI kN·m2),
// KBr = k·B/1000, h the height of the load above the ground (m), a = 5 for
// C-type and 7 for S-type ground. The engine recovers from the columns
//   Mmax = 10^c3 · h^(a+1)·KBr²/EIr              (kN·m)
//   lm1  = 10^c4 · h                              (m, first zero of the moment)
//   y    = 10^c2 · h^(a+3)·KBr²/EIr²              (m, at the loading point)
//   y5   = 10^c5 · h^(a+3)·KBr²/EIr²              (m, at the ground surface)
//   i    = 10^c7 · h^(a+2)·KBr²/EIr²              (rad, at the loading point)
// and c6 = log(first zero of the deflection / h), which it does not use.

#include <cstddef>
#include <string>
#include <vector>

#include "formats/standard_curves.h"
#include "tools/phri_curves/pile_solver.h"

namespace phri_curves {

inline constexpr double kTopLogTs = 30.0;
inline constexpr double kBottomLogTs = -20.0;
inline constexpr double kLogTsStep = 0.1;

using formats::CurveRow;

// The curve file of the ground.
formats::CurveGround curve_ground(Ground ground);

// The exponent a of h in Ts: 5 for C-type, 7 for S-type ground.
int ts_height_exponent(Ground ground);

// The number of rows from kTopLogTs down to kBottomLogTs.
std::size_t curve_table_size();

// One row of the curves at log Ts.
CurveRow curve_row(Ground ground, double log_ts);

// The rows from kTopLogTs down to kBottomLogTs.
std::vector<CurveRow> curve_table(Ground ground);

}  // namespace phri_curves
