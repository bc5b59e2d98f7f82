#pragma once
// The smallest root of a polynomial of degree up to three inside an interval:
// closed-form roots, with bisection on the interval as the fallback when
// rounding hides the closed-form root.

namespace neire {

// c[0] x^3 + c[1] x^2 + c[2] x + c[3]
double evaluate_cubic(const double c[4], double x);

// The smallest root within [lo, hi]. When none lies there: bisection when
// the ends differ in sign, else the end where the polynomial is nearer 0.
double smallest_root_in(const double c[4], double lo, double hi);

}  // namespace neire
