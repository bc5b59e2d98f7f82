#pragma once
// CCalBanSigma: the allowable-stress check of the anchor plate's section for
// one reinforcement direction and one load case.
//
// Use: let the allowable stresses that were given, SetSigma fills the rest
// from the tables; let the plate, the tie force and the spacing; CalSigma
// computes one bar or searches the bars from D6 upward until the bar stress,
// the concrete stress, the shear and the bond stress are all within their
// allowables. CalSigma may run again on the same object with another bar.

#include <array>
#include <cstdint>
#include <string>

#include "app/anchorplate/slab_strip.h"

namespace anchorplate {

class CCalBanSigma {
public:
  explicit CCalBanSigma(std::int16_t rounding_rule) : round_(formats::Rounding::of_main_program(rounding_rule)) {}

  // Allowable stresses (N/mm2): σsa of the bars, σca of the concrete, shear
  // τa and bond τ0a. A value below 0.0001 is not given: SetSigma fills it.
  double Sigmasa = 0.0;
  double Sigmaca = 0.0;
  double Taua = 0.0;
  double Tauzeroa = 0.0;
  // The plate: top and bottom level (m), thickness (m), cover (cm), bar
  // pitch (mm); the tie force on it (kN) and the tie spacing (m).
  double Tenba = 0.0;
  double Katan = 0.0;
  double BanAtsu = 0.0;
  double Kaburi = 0.0;
  double Pit = 0.0;
  double Ten = 0.0;
  double tlen = 0.0;

  // Fills the allowables not given for load case inCase (0 normal; any other
  // case takes 1.5 times the table values), bar grade inTksyu (0 to 5) and
  // concrete strength infdck. False (outerrno 1) when no strength row of the
  // table holds infdck; the concrete allowables are then left as they were.
  bool SetSigma(int inCase, int inTksyu, double infdck);

  // Computes bar inUseTk (0 D6 .. 12 D51), or searches from D6 when it is
  // negative, for direction inCase (0 horizontal bars, other vertical bars).
  // Returns the bar last computed (outTekSyu): the first that passes, or the
  // last tried.
  int CalSigma(int inCase, int inUseTk);

  struct Results {
    std::string TekKei;  // the bar's name
    double TAs = 0.0;    // cm2 per metre
    double U = 0.0;      // cm per metre
    double p = 0.0;
    double k = 0.0;
    double j = 0.0;
    double Be = 0.0;       // m
    double M = 0.0;        // kN m/m
    double S = 0.0;        // kN/m
    double Sigmas = 0.0;   // N/mm2
    double Sigmac = 0.0;
    double Tau = 0.0;
    double Tauzero = 0.0;
  };
  const Results& results() const { return results_; }

  // σs ≤ σsa, σc ≤ σca, τ ≤ τa, τ0 ≤ τ0a, on the rounded values.
  std::array<bool, 4> within_allowables() const;
  bool passes() const;

private:
  void compute_bar(int direction, int bar, const StripDimensions& strip);

  Rounding round_;
  Results results_;
};

}  // namespace anchorplate
