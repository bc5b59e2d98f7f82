#include "tools/phri_curves/pile_solver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace phri_curves {

namespace {

// Beam elements along the pile below the ground; each node carries a
// deflection and a slope. The soil reaction of a node acts over the stretch of
// pile nearest to it.
constexpr int kElements = 6000;
constexpr int kHalfBand = 3;  // an element couples four neighbouring unknowns
constexpr int kMaxNewtonSteps = 200;

// A symmetric band matrix: row j holds columns j - kHalfBand .. j.
class BandMatrix {
public:
  explicit BandMatrix(int size) : size_(size), values_(static_cast<std::size_t>(size) * (kHalfBand + 1), 0.0) {}
  double& at(int row, int column) { return values_[index(row, column)]; }
  int size() const { return size_; }

  // Solves A·x = b in place by Cholesky factorisation (A must be positive definite).
  void solve(std::vector<double>& b) {
    for (int j = 0; j < size_; ++j) {
      for (int k = std::max(0, j - kHalfBand); k <= j; ++k) {
        double sum = at(j, k);
        for (int m = std::max({0, j - kHalfBand, k - kHalfBand}); m < k; ++m) sum -= at(j, m) * at(k, m);
        if (k == j) {
          if (sum <= 0.0) throw std::runtime_error("pile stiffness matrix is not positive definite");
          at(j, j) = std::sqrt(sum);
        } else {
          at(j, k) = sum / at(k, k);
        }
      }
    }
    for (int j = 0; j < size_; ++j) {
      for (int m = std::max(0, j - kHalfBand); m < j; ++m) b[j] -= at(j, m) * b[m];
      b[j] /= at(j, j);
    }
    for (int j = size_ - 1; j >= 0; --j) {
      for (int m = j + 1; m <= std::min(size_ - 1, j + kHalfBand); ++m) b[j] -= at(m, j) * b[m];
      b[j] /= at(j, j);
    }
  }

private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * (kHalfBand + 1) + static_cast<std::size_t>(row - column);
  }
  int size_;
  std::vector<double> values_;
};

struct Mesh {
  int n = 0;                    // depth exponent of the reaction
  double step = 0;              // element length
  std::vector<double> depth;    // node depths
  std::vector<double> weight;   // integral of x^n over the stretch of each node
};

Mesh make_mesh(int n, double length) {
  Mesh mesh;
  mesh.n = n;
  mesh.step = length / kElements;
  const int nodes = kElements + 1;
  mesh.depth.resize(nodes);
  mesh.weight.resize(nodes);
  const auto integral = [n](double a, double b) {
    return n == 0 ? b - a : (b * b - a * a) / 2.0;
  };
  for (int i = 0; i < nodes; ++i) {
    mesh.depth[i] = i * mesh.step;
    const double top = std::max(0.0, mesh.depth[i] - mesh.step / 2);
    const double bottom = std::min(length, mesh.depth[i] + mesh.step / 2);
    mesh.weight[i] = integral(top, bottom);
  }
  return mesh;
}

// The beam part of the stiffness (EI = 1).
void add_beam_stiffness(const Mesh& mesh, BandMatrix& a) {
  const double l = mesh.step;
  const double k[4][4] = {{12 / (l * l * l), 6 / (l * l), -12 / (l * l * l), 6 / (l * l)},
                          {6 / (l * l), 4 / l, -6 / (l * l), 2 / l},
                          {-12 / (l * l * l), -6 / (l * l), 12 / (l * l * l), -6 / (l * l)},
                          {6 / (l * l), 2 / l, -6 / (l * l), 4 / l}};
  for (int e = 0; e < kElements; ++e) {
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c <= r; ++c) a.at(2 * e + r, 2 * e + c) += k[r][c];
    }
  }
}

std::vector<double> beam_forces(const Mesh& mesh, const std::vector<double>& u) {
  const double l = mesh.step;
  const double k[4][4] = {{12 / (l * l * l), 6 / (l * l), -12 / (l * l * l), 6 / (l * l)},
                          {6 / (l * l), 4 / l, -6 / (l * l), 2 / l},
                          {-12 / (l * l * l), -6 / (l * l), 12 / (l * l * l), -6 / (l * l)},
                          {6 / (l * l), 2 / l, -6 / (l * l), 4 / l}};
  std::vector<double> f(u.size(), 0.0);
  for (int e = 0; e < kElements; ++e) {
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) f[2 * e + r] += k[r][c] * u[2 * e + c];
    }
  }
  return f;
}

double reaction(double y) { return y < 0 ? -std::sqrt(-y) : std::sqrt(y); }

// The load of the pile head carried to the ground: T = 1 and the moment of T
// about the ground (it turns the pile so that its top moves with the load).
std::vector<double> head_loads(int unknowns, double h) {
  std::vector<double> f(unknowns, 0.0);
  f[0] = 1.0;
  f[1] = -h;
  return f;
}

std::vector<double> residual(const Mesh& mesh, const std::vector<double>& u, const std::vector<double>& loads) {
  std::vector<double> r = beam_forces(mesh, u);
  for (std::size_t i = 0; i < mesh.depth.size(); ++i) r[2 * i] += mesh.weight[i] * reaction(u[2 * i]);
  for (std::size_t j = 0; j < r.size(); ++j) r[j] -= loads[j];
  return r;
}

double largest_magnitude(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Deflections by Newton's method, started from the pile on linear springs.
std::vector<double> solve_deflections(const Mesh& mesh, double h) {
  const int unknowns = 2 * (kElements + 1);
  const std::vector<double> loads = head_loads(unknowns, h);

  std::vector<double> u = loads;
  {
    BandMatrix a(unknowns);
    add_beam_stiffness(mesh, a);
    for (std::size_t i = 0; i < mesh.depth.size(); ++i) a.at(2 * static_cast<int>(i), 2 * static_cast<int>(i)) += mesh.weight[i];
    a.solve(u);
  }

  const double load_scale = std::max(1.0, h);
  std::vector<double> r = residual(mesh, u, loads);
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    const double r_norm = largest_magnitude(r);
    if (r_norm < 1e-12 * load_scale) return u;
    BandMatrix a(unknowns);
    add_beam_stiffness(mesh, a);
    // The tangent of sqrt(|y|) grows without bound at y = 0: a floor far below
    // the deflections keeps the matrix finite.
    const double floor = 1e-20 * std::max(largest_magnitude(u), 1e-300);
    for (std::size_t i = 0; i < mesh.depth.size(); ++i) {
      const double y = std::max(std::fabs(u[2 * i]), floor);
      a.at(2 * static_cast<int>(i), 2 * static_cast<int>(i)) += mesh.weight[i] * 0.5 / std::sqrt(y);
    }
    std::vector<double> du(r.size());
    for (std::size_t j = 0; j < r.size(); ++j) du[j] = -r[j];
    a.solve(du);

    // Halve the step until the residual falls.
    double factor = 1.0;
    for (int tries = 0; tries < 40; ++tries, factor /= 2) {
      std::vector<double> trial = u;
      for (std::size_t j = 0; j < u.size(); ++j) trial[j] += factor * du[j];
      std::vector<double> r_trial = residual(mesh, trial, loads);
      if (largest_magnitude(r_trial) < r_norm) {
        u = std::move(trial);
        r = std::move(r_trial);
        break;
      }
    }
    if (factor * largest_magnitude(du) <= 1e-15 * largest_magnitude(u)) return u;
  }
  throw std::runtime_error("pile deflection did not converge");
}

// The vertex of the parabola through three equally spaced values: offset in
// steps from the middle one, and the value there.
void parabola_vertex(double left, double middle, double right, double& offset, double& value) {
  const double curvature = left - 2 * middle + right;
  offset = curvature == 0 ? 0 : 0.5 * (left - right) / curvature;
  offset = std::clamp(offset, -1.0, 1.0);
  value = middle + 0.25 * (right - left) * offset;
}

PileResponse evaluate(const Mesh& mesh, const std::vector<double>& u, double h) {
  const int nodes = kElements + 1;
  // Bending moments by statics: the head load and the reactions above each node.
  std::vector<double> moment(nodes);
  double sum_p = 0, sum_px = 0;
  for (int i = 0; i < nodes; ++i) {
    const double x = mesh.depth[i];
    moment[i] = h + x - (sum_p * x - sum_px);
    const double p = mesh.weight[i] * reaction(u[2 * i]);
    sum_p += p;
    sum_px += p * x;
  }

  PileResponse out;
  const int peak = static_cast<int>(std::max_element(moment.begin(), moment.end()) - moment.begin());
  if (peak > 0 && peak < nodes - 1) {
    double offset = 0;
    parabola_vertex(moment[peak - 1], moment[peak], moment[peak + 1], offset, out.max_moment);
    out.max_moment_depth = mesh.depth[peak] + offset * mesh.step;
  } else {
    out.max_moment = moment[peak];
    out.max_moment_depth = mesh.depth[peak];
  }
  for (int i = peak; i + 1 < nodes; ++i) {
    if (moment[i] > 0 && moment[i + 1] <= 0) {
      out.first_zero_depth = mesh.depth[i] + mesh.step * moment[i] / (moment[i] - moment[i + 1]);
      break;
    }
  }
  for (int i = 0; i + 1 < nodes; ++i) {
    const double y = u[2 * i], next = u[2 * i + 2];
    if (y > 0 && next <= 0) {
      out.deflection_zero_depth = mesh.depth[i] + mesh.step * y / (y - next);
      break;
    }
  }
  if (out.first_zero_depth == 0 || out.deflection_zero_depth == 0) throw std::runtime_error("pile too short: no zero of the moment or the deflection");
  out.ground_displacement = u[0];
  out.head_displacement = u[0] - u[1] * h + h * h * h / 3;
  out.head_slope = -u[1] + h * h / 2;
  return out;
}

}  // namespace

int depth_exponent(Ground ground) { return ground == Ground::C ? 0 : 1; }

PileResponse solve_nondimensional(Ground ground, double h) {
  const int n = depth_exponent(ground);
  // The pile reaches well below the first zero of the moment, which lies near
  // 3.5 at h = 0 and deepens slowly as the moment at the ground grows.
  const double length = 14.0 * std::max(1.0, std::pow(h, 1.0 / (6.0 + 2.0 * n)));
  const Mesh mesh = make_mesh(n, length);
  return evaluate(mesh, solve_deflections(mesh, h), h);
}

double characteristic_length(Ground ground, double t, double ei, double kb) {
  const double power = 2.5 + depth_exponent(ground);
  return std::pow(std::sqrt(t * ei) / kb, 1.0 / power);
}

PileResponse solve_pile(Ground ground, double t, double ei, double kb, double h) {
  const double l = characteristic_length(ground, t, ei, kb);
  const PileResponse r = solve_nondimensional(ground, h / l);
  const double y_scale = t * l * l * l / ei;
  PileResponse out;
  out.max_moment = r.max_moment * t * l;
  out.max_moment_depth = r.max_moment_depth * l;
  out.first_zero_depth = r.first_zero_depth * l;
  out.head_displacement = r.head_displacement * y_scale;
  out.ground_displacement = r.ground_displacement * y_scale;
  out.head_slope = r.head_slope * y_scale / l;
  out.deflection_zero_depth = r.deflection_zero_depth * l;
  return out;
}

}  // namespace phri_curves
