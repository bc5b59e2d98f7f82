#pragma once
// CCalBanGanma: the limit-state check of the anchor plate's section for one
// reinforcement direction and one load case: bending and shear at the
// ultimate limit state, crack width and shear at the serviceability limit
// state.
//
// Use: let the material factors Gnmc and Gnms, SetGanma derives the material
// values; let the plate, the tie forces, the spacing and the other factors;
// CalGanma computes one bar or searches the bars from D6 upward until all
// four checks pass. CalGanma may run again on the same object.
//
// Indexed inputs: the limit state is 0 ultimate, 1 serviceability; the load
// kind 0 the loads other than towing, 1 the towing force; the capacity 0
// bending, 1 shear.

#include <array>
#include <cstdint>
#include <string>

#include "app/anchorplate/slab_strip.h"

namespace anchorplate {

inline constexpr int kUltimate = 0;
inline constexpr int kServiceability = 1;
inline constexpr int kOtherLoads = 0;
inline constexpr int kTowingLoad = 1;
inline constexpr int kBendingCapacity = 0;
inline constexpr int kShearCapacity = 1;

// By limit state; by load kind or capacity, then limit state.
using PerLimitState = std::array<double, 2>;
using PerKindAndLimitState = std::array<PerLimitState, 2>;

class CCalBanGanma {
public:
  explicit CCalBanGanma(std::int16_t rounding_rule) : round_(formats::Rounding::of_main_program(rounding_rule)) {}

  // The plate: thickness (m), cover (cm), bottom and top level (m), bar
  // pitch (mm), tie spacing (m).
  double BanAtsu = 0.0;
  double Kaburi = 0.0;
  double Katan = 0.0;
  double Tenba = 0.0;
  double Pit = 0.0;
  double tlen = 0.0;
  PerKindAndLimitState Ten{};   // tie force (kN) by load kind and limit state
  PerKindAndLimitState Gnmf{};  // load factor γf, indices as Ten
  PerKindAndLimitState Gnmb{};  // member factor γb by capacity and limit state
  PerLimitState Gnmi{};         // structure factor γi
  PerLimitState Gnmc{};         // material factor of the concrete γc
  PerLimitState Gnms{};         // material factor of the bars γs
  double Wlimk = 0.0;           // allowable crack width = Wlimk x cover
  // Crack-width formula: 0 the 1996 edition of the concrete standard, other the 2002 edition.
  std::int16_t WlimFlag = 0;

  // Derives the material values from bar grade inTksyu (0 to 5), Ec inEc and
  // Es inEs (kN/mm2), f'ck infdck and fyk infyk (N/mm2); Ec, Es and fyk below
  // 0.0001 are not given and come from the tables. Gnmc and Gnms must be set.
  // False (outerrno 1) when Ec must come from its table and f'ck is not in
  // it; no material value is set then.
  bool SetGanma(int inTksyu, double inEc, double inEs, double infdck, double infyk);

  // Computes bar inUseTk (0 D6 .. 12 D51), or searches from D6 when it is
  // negative, for direction inCase (0 horizontal bars, other vertical bars).
  // Returns the bar last computed (outTekSyu).
  int CalGanma(int inCase, int inUseTk);

  struct Materials {
    double Ec = 0.0;  // kN/mm2
    double Es = 0.0;  // kN/mm2
    double fyk = 0.0;
    double fdck = 0.0;
    PerLimitState fyd{};   // fyk / γs
    PerLimitState fdcd{};  // f'ck / γc
    double k1 = 0.0;       // bar surface
    double k2 = 0.0;       // concrete quality (2002 formula)
    double k3 = 0.0;       // layers of tension bars (2002 formula)
  };
  const Materials& materials() const { return materials_; }

  struct Results {
    double Nn = 0.0;  // Es / Ec
    double Be = 0.0;
    double TAs = 0.0;
    double U = 0.0;
    double p = 0.0;
    double k = 0.0;
    double j = 0.0;
    PerLimitState TGnmf{};  // factored tie force (kN)
    PerLimitState Md{};     // design moment (kN m/m)
    PerLimitState Vd{};     // design shear (kN/m)
    double Mud = 0.0;       // bending capacity (kN m/m)
    double Betad = 0.0;
    double Betap = 0.0;
    double Betan = 0.0;
    PerLimitState fvcd{};  // design shear strength of the concrete
    double Vyd = 0.0;      // shear capacity, ultimate (kN/m)
    double Vcd = 0.0;      // shear capacity, serviceability (kN/m)
    double Sigmas = 0.0;   // bar stress under the serviceability moment
    // Ultimate bending ratio, ultimate shear ratio, crack width w (cm),
    // serviceability shear ratio.
    std::array<double, 4> ans{};
    double Wlim = 0.0;  // allowable crack width (cm)
    std::string TekKei;
    double TekD = 0.0;  // nominal diameter (mm)
  };
  const Results& results() const { return results_; }

  // The four checks: ratios up to 1, the crack width up to Wlim.
  std::array<bool, 4> checks_hold() const;
  bool passes() const;

private:
  void compute_bar(int direction, int bar, const StripDimensions& strip);
  double crack_width(const DeformedBar& bar) const;

  Rounding round_;
  Materials materials_;
  Results results_;
};

}  // namespace anchorplate
