#pragma once
// A laterally loaded pile in ground whose reaction grows with the square root
// of the deflection: p = k·x^n·B·y^0.5 (n = 0 for C-type ground, n = 1 for
// S-type ground), loaded horizontally by T at a height h above the ground.
//
// The pile is long and free at its tip. In the units EI = 1, T = 1, k·B = 1
// the equation reads y'''' = -x^n·sgn(y)·|y|^0.5 below the ground, and every
// length scales with L, where L^(5/2 + n) = (T·EI)^(1/2) / (k·B).

namespace phri_curves {

enum class Ground { C = 0, S = 1 };

// The exponent of depth in the reaction law.
int depth_exponent(Ground ground);

// What the standard curves tabulate of one solution. Depths below the ground
// surface; the head is the loading point at height h.
struct PileResponse {
  double max_moment = 0;        // largest bending moment along the pile
  double max_moment_depth = 0;  // its depth below the ground
  double first_zero_depth = 0;  // first zero of the bending moment below its maximum (lm1)
  double head_displacement = 0;
  double ground_displacement = 0;
  double head_slope = 0;        // radians
  double deflection_zero_depth = 0;  // first zero of the deflection
};

// The response in the units EI = 1, T = 1, k·B = 1, load at height h.
PileResponse solve_nondimensional(Ground ground, double h);

// The response in kN and m: T kN, EI kN·m2, kB = k·B (kN/m^2.5 for C-type,
// kN/m^3.5 for S-type ground, times m), h m. Moments kN·m, displacements m.
PileResponse solve_pile(Ground ground, double t, double ei, double kb, double h);

// The characteristic length L of the scaling above (m).
double characteristic_length(Ground ground, double t, double ei, double kb);

}  // namespace phri_curves
