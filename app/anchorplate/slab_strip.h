#pragma once
// The strip of anchor plate that both section checks design: 1000 mm wide,
// one layer of deformed tension bars at a pitch, loaded by the tie force.
// Horizontal bars span between two ties; vertical bars span the plate's
// height.

#include <array>
#include <cstdint>

#include "formats/rounding.h"

namespace anchorplate {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kStripWidth = 1000.0;  // mm

// The reinforcement directions.
inline constexpr int kHorizontalBars = 0;
inline constexpr int kVerticalBars = 1;

struct DeformedBar {
  const char* name;
  double diameter;   // nominal, mm
  double perimeter;  // nominal, cm
};

inline constexpr int kBarCount = 13;
inline constexpr std::array<DeformedBar, kBarCount> kDeformedBars = {{
    {"D6", 6.35, 2},   {"D10", 9.53, 3},  {"D13", 12.7, 4},  {"D16", 15.9, 5},  {"D19", 19.1, 6},
    {"D22", 22.2, 7},  {"D25", 25.4, 8},  {"D29", 28.6, 9},  {"D32", 31.8, 10}, {"D35", 34.9, 11},
    {"D38", 38.1, 12}, {"D41", 41.3, 13}, {"D51", 50.8, 16},
}};

// The bar grades of the page's list: "SR235", "SR295", "SD295A", "SD295B",
// "SD345", "SD390".
inline constexpr int kBarGradeCount = 6;

// A bar index below 0 asks for a search from the smallest bar upward.
inline constexpr int kSearchBars = -1;

// The bar indices a computation tries: all, smallest first, for a search;
// otherwise the one bar (an index past the table takes its largest bar).
struct BarRange {
  int first;
  int last;
};
BarRange bar_range(int bar_index);

// Tries the bars of bar_range(bar_index), smallest first, until one passes:
// `passes_with(bar)` computes the section with that bar and tells whether it
// holds. Returns the last bar tried, whose results stand.
template <typename PassesWith>
int search_bars(int bar_index, PassesWith passes_with) {
  const BarRange range = bar_range(bar_index);
  int tried = range.first;
  for (int bar = range.first; bar <= range.last; ++bar) {
    tried = bar;
    if (passes_with(bar)) break;
  }
  return tried;
}

using formats::Rounding;

// Be = 2 x thickness (m), effective depth d = thickness - cover (cm), plate
// height h = top - bottom (m); none rounded.
struct StripDimensions {
  double Be;
  double d;
  double h;
};
StripDimensions strip_dimensions(double BanAtsu, double Kaburi, double Tenba, double Katan);

// The bars of one metre of plate: area As (cm2, 2 decimals) and the sum of
// perimeters U (cm, 1 decimal).
struct BarLayer {
  double TAs;
  double U;
};
BarLayer bar_layer(const DeformedBar& bar, double Pit, Rounding round);

// The cracked section of modular ratio n: reinforcement ratio p (to
// `p_decimals`), neutral-axis ratio k and lever-arm ratio j (3 decimals).
struct CrackedSection {
  double p;
  double k;
  double j;
};
CrackedSection cracked_section(double TAs, double d, double n, int p_decimals, Rounding round);

// Bending moment (kN m/m) and shear (kN/m) per unit width of the tie force
// `force` (kN), with ties `tlen` (m) apart; not rounded.
double strip_moment(int direction, double force, double tlen, const StripDimensions& strip);
double strip_shear(int direction, double force, double tlen, const StripDimensions& strip);

// Bar stress (N/mm2) under the moment M; not rounded.
double bar_stress(double M, double TAs, double j, double d);

// A bar passes when all four checks of its section hold.
bool all_hold(const std::array<bool, 4>& checks);

}  // namespace anchorplate
