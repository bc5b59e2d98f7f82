/*
 * Checks the plate's section, bar size by bar size, for bending, shear and crack width. SetGanma
 * has to run before CalGanma, since the capacities are built from the strengths it derives.
 * CalGanma sums the factored tie forces, which do not depend on the bar, and hands search_bars a
 * callback that recomputes the section and reports whether the four checks hold. The callback
 * works through results_, so after the call that member describes the last bar computed, passing
 * or not.
 */
#include "app/anchorplate/ganma_check.h"

#include <algorithm>
#include <cmath>


namespace anchorplate {

namespace {

constexpr int kRatioDecimals = 4;
// Serves two purposes: an input below it counts as not given, and two concrete strengths closer
// than this count as equal.
constexpr double kNotGiven = 0.0001;
constexpr double kDefaultEs = 200.0;  // kN/mm2
constexpr double kBetaCap = 1.5;
constexpr int kTensionLayers = 1;
// The serviceability shear check takes 0.7 of the capacity Vcd.
constexpr double kServiceShareOfVcd = 0.7;

struct ConcreteModulus {
  double fdck;
  double Ec;
};
constexpr std::array<ConcreteModulus, 9> kConcreteModuli = {{
    {18, 22.0}, {21, 23.5}, {24, 25.0}, {30, 28.0}, {40, 31.0}, {50, 33.0}, {60, 35.0}, {70, 37.0}, {80, 38.0},
}};

struct GradeValues {
  double fyk;
  double k1;
};
// Rows 1 and 2 share the yield strength 295 and differ in k1, so the grade still matters when fyk
// is given.
constexpr std::array<GradeValues, kBarGradeCount> kGradeValues = {{
    {235, 1.3}, {295, 1.3}, {295, 1.0}, {295, 1.0}, {345, 1.0}, {390, 1.0},
}};

// Matches a tabulated strength without interpolating: 24 finds 25.0, while 27 gives a null
// pointer.
const ConcreteModulus* concrete_modulus(double fdck) {
  for (const ConcreteModulus& row : kConcreteModuli) {
    if (std::fabs(row.fdck - fdck) < kNotGiven) return &row;
  }
  return nullptr;
}

double given_or(double given, double fallback) { return given >= kNotGiven ? given : fallback; }

}  // namespace

bool CCalBanGanma::SetGanma(int inTksyu, double inEc, double inEs, double infdck, double infyk) {
  double Ec = inEc;
  // The lookup comes before the first write to materials_, so a failing call leaves earlier values
  // in place.
  if (Ec < kNotGiven) {
    const ConcreteModulus* row = concrete_modulus(infdck);
    if (row == nullptr) return false;
    Ec = row->Ec;
  }
  // The grade is one of the page's list; the clamp only keeps the read inside the table.
  const GradeValues& grade = kGradeValues[static_cast<std::size_t>(std::clamp(inTksyu, 0, kBarGradeCount - 1))];
  Materials& m = materials_;
  m.Ec = Ec;
  m.Es = given_or(inEs, kDefaultEs);
  m.fyk = given_or(infyk, grade.fyk);
  m.fdck = infdck;
  // A later change of Gnms or Gnmc reaches these strengths only through another SetGanma call.
  for (int s : {kUltimate, kServiceability}) {
    m.fyd[s] = round_.round_to_decimals(m.fyk / Gnms[s], 2);
    m.fdcd[s] = round_.round_to_decimals(m.fdck / Gnmc[s], 2);
  }
  m.k1 = grade.k1;
  m.k2 = round_.round_to_decimals(15.0 / (m.fdcd[kServiceability] + 20.0) + 0.7, 3);
  // With one layer this is 5 x 3 / 15 = 1.
  m.k3 = round_.round_to_decimals(5.0 * (kTensionLayers + 2.0) / (7.0 * kTensionLayers + 8.0), 3);
  return true;
}

int CCalBanGanma::CalGanma(int inCase, int inUseTk) {
  Results& r = results_;
  r.Nn = round_.round_to_decimals(materials_.Es / materials_.Ec, 2);
  const StripDimensions strip = strip_dimensions(BanAtsu, Kaburi, Tenba, Katan);
  r.Be = strip.Be;
  for (int s : {kUltimate, kServiceability})
    r.TGnmf[s] = Ten[kOtherLoads][s] * Gnmf[kOtherLoads][s] + Ten[kTowingLoad][s] * Gnmf[kTowingLoad][s];

  return search_bars(inUseTk, [&](int bar) {
    compute_bar(inCase, bar, strip);
    return passes();
  });
}

void CCalBanGanma::compute_bar(int direction, int bar, const StripDimensions& strip) {
  const DeformedBar& deformed = kDeformedBars[static_cast<std::size_t>(bar)];
  const Materials& m = materials_;
  Results& r = results_;
  const BarLayer layer = bar_layer(deformed, Pit, round_);
  const CrackedSection section = cracked_section(layer.TAs, strip.d, r.Nn, kRatioDecimals, round_);
  r.TAs = layer.TAs;
  r.U = layer.U;
  r.p = section.p;
  r.k = section.k;
  r.j = section.j;
  for (int s : {kUltimate, kServiceability}) {
    r.Md[s] = round_.round_to_decimals(strip_moment(direction, r.TGnmf[s], tlen, strip), 3);
    r.Vd[s] = round_.round_to_decimals(strip_shear(direction, r.TGnmf[s], tlen, strip), 3);
  }

  // Bending capacity As fyd d (1 - p fyd / (1.7 f'cd)) / γb, with As in m2,
  // fyd in kN/m2 and d in m.
  const double fyd = m.fyd[kUltimate];
  // For D29 with p 0.0064 and d 40 cm: 354.66 x 0.9296 / 1.1 = 299.733 kN m/m.
  r.Mud = round_.round_to_decimals(r.TAs / 10000.0 * fyd * 1000.0 * strip.d / 100.0 *
                                       (1.0 - r.p / 1.7 * fyd * 1000.0 / m.fdcd[kUltimate] / 1000.0) /
                                       Gnmb[kBendingCapacity][kUltimate],
                                   3);
  r.ans[0] = round_.round_to_decimals(Gnmi[kUltimate] * r.Md[kUltimate] / r.Mud, 2);

  // Shear capacity βd βp βn f'vcd bw d / γb, with bw = 100 cm, d in cm and
  // f'vcd in N/cm2.
  r.Betad = std::min(round_.round_to_decimals(std::pow(100.0 / strip.d, 1.0 / 4.0), 3), kBetaCap);
  r.Betap = std::min(round_.round_to_decimals(std::pow(100.0 * r.p, 1.0 / 3.0), 3), kBetaCap);
  r.Betan = 1.0;
  // The first 100 turns N/mm2 into N/cm2, the second is bw, and 1000 turns N into kN. For D29:
  // 1.257 x 0.862 x 0.53 x 400 / 1.3 = 176.699.
  const auto shear_capacity = [&](double fvcd, int limit_state) {
    return round_.round_to_decimals(
        r.Betad * r.Betap * r.Betan * fvcd * 100.0 * 100.0 * strip.d / 1000.0 / Gnmb[kShearCapacity][limit_state], 3);
  };
  r.fvcd[kUltimate] = round_.round_to_decimals(0.2 * std::pow(m.fdcd[kUltimate], 1.0 / 3.0), 2);
  r.Vyd = shear_capacity(r.fvcd[kUltimate], kUltimate);
  r.ans[1] = round_.round_to_decimals(Gnmi[kUltimate] * r.Vd[kUltimate] / r.Vyd, 2);

  // crack_width reads results_.Sigmas, so the stress must be stored before the next line.
  r.Sigmas = round_.round_to_decimals(bar_stress(r.Md[kServiceability], r.TAs, r.j, strip.d), 2);
  r.ans[2] = round_.round_to_decimals(crack_width(deformed), 6);
  r.Wlim = round_.round_to_decimals(Wlimk * Kaburi, 6);

  // Not rounded, unlike the ultimate strength: f'cd 24 gives 0.5769 and, for D29, a Vcd of
  // 250.036; 0.58 would give 251.380.
  r.fvcd[kServiceability] = 0.2 * std::pow(m.fdcd[kServiceability], 1.0 / 3.0);
  r.Vcd = shear_capacity(r.fvcd[kServiceability], kServiceability);
  r.ans[3] = round_.round_to_decimals(Gnmi[kServiceability] * r.Vd[kServiceability] / r.Vcd / kServiceShareOfVcd, 2);

  r.TekKei = deformed.name;
  r.TekD = deformed.diameter;
}

// Flexural crack width (cm) from the base length 4 c + 0.7 (cs - φ) (mm) and
// the strain of the bars plus 150 x 10^-6 for shrinkage and creep.
double CCalBanGanma::crack_width(const DeformedBar& bar) const {
  // For D29 under the 2002 formula: 1.1451 x 554.98 mm x 0.0004844 / 10 = 0.0308 cm.
  const Materials& m = materials_;
  const double base_length = 4.0 * Kaburi * 10.0 + 0.7 * (Pit - bar.diameter);
  const double strain = results_.Sigmas / m.Es / 1000.0 + 0.00015;
  const double factor = WlimFlag == 0 ? m.k1 : 1.1 * m.k1 * m.k2 * m.k3;
  return factor * base_length * strain / 10.0;
}

// The ratios arrive rounded to two decimals, so 1.004 counts as 1.00 and passes.
std::array<bool, 4> CCalBanGanma::checks_hold() const {
  const auto& ans = results_.ans;
  return {ans[0] <= 1.0, ans[1] <= 1.0, ans[2] <= results_.Wlim, ans[3] <= 1.0};
}

bool CCalBanGanma::passes() const { return all_hold(checks_hold()); }

}  // namespace anchorplate
