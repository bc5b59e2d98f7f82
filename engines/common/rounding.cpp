/*
 * Does linear interpolation and intersects two lines by ratios of 2D cross products, handing the
 * values back through reference arguments.
 */
#include "engines/common/rounding.h"

#include <cmath>
#include <cstdlib>

#include "engines/common/shell.h"

namespace engine {

int interpolate_linear(double x1, double y1, double x2, double y2, double x, double& result) {
  if (std::fabs(x2 - x1) < 1e-15) {
    platform::show_error_box("(ERROR)-一次補間の計算で元の長さが0.0になっています.");
    return 0;
  }
  result = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
  return 0;
}

double cross_product_2d(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

int intersect_segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double& x, double& y) {
  x = 0.0;
  y = 0.0;
  const double d = cross_product_2d(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d) < 1e-10) return -1;
  // t is the position of the meeting point along P1P2 and s along P3P4, 0 at the first end and 1
  // at the second. For (0,0)-(1,0) and (2,-1)-(2,1), t = 2 and s = 0.5, giving code 1.
  const double t = cross_product_2d(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  const double s = cross_product_2d(x3, y3, x1, y1, x1, y1, x2, y2) /
                   cross_product_2d(x3, y3, x4, y4, x1, y1, x2, y2);
  // The point is computed on the line whose parameter is smaller in size.
  if (std::fabs(s) < std::fabs(t)) {
    x = (1.0 - s) * x3 + s * x4;
    y = (1.0 - s) * y3 + s * y4;
  } else {
    x = (1.0 - t) * x1 + t * x2;
    y = (1.0 - t) * y1 + t * y2;
  }
  int code = 0;
  if (t < 0.0 || t > 1.0) code += 1;
  if (s < 0.0 || s > 1.0) code += 2;
  return code;
}

}  // namespace engine
