#pragma once
// The working records of the embedment engine NEIRE that its stages hand to
// each other beside the records of its result files (formats/neire_sik.h).
// Depths are metres below the tie level, positive downward; the files carry
// them as levels (tie level - depth).

#include <array>
#include <string>

#include "engines/common/load_integration.h"
#include "formats/gairyok_dat.h"
#include "formats/load_cases.h"
#include "formats/neire_sik.h"
#include "formats/result_sections.h"

namespace neire {

using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kWallCaseCount;

// The level that stands for "above everything" (leading zero-load strips,
// seismic fields of an ordinary-only run).
inline constexpr double kTopSentinelLevel = 999.9;

inline constexpr int kMaxPressureRows = formats::kMaxGairyokPressureRows;

// One side's pressure table as read from GAIRYOK.DAT.
struct pressure_load_row {
  double top = 0, bottom = 0;  // depths
  double intensity[2] = {};    // at top, at bottom (kN/m2)
};
struct pressure_load_table {
  int count = 0;
  std::array<pressure_load_row, kMaxPressureRows> rows{};
};

// The columns of a strip table that the load integration reads and writes.
inline engine::LoadColumns strip_columns(formats::LoadStripTable& t) {
  return {t.top,          t.bottom,    t.intensity_top, t.intensity_bottom, t.concentrated_force, t.force_top,
          t.force_bottom, t.lever_top, t.lever_bottom,  t.moment_top,       t.moment_bottom};
}

// Positions (depths), shear forces and bending moments: `count` diagram rows,
// then the maximum-moment row at index count and, in the deflection-curve
// method, the zero-moment row at count + 1. Written as a formats::MomentTable.
struct MomentDiagram {
  int count = 0;
  std::array<double, formats::kMaxMomentRows> depth{}, shear{}, moment{};
  int max_row = 0;
  int second_row = 0;
};

// The other external loads at their depths. Written as a
// formats::OtherLoadsTable.
struct OtherLoad {
  double depth = 0;
  double arm = 0;
  double force = 0;  // horizontal force
  double moment = 0;
  std::string name;  // at most formats::kLoadNameBytes
};
struct OtherLoads {
  int count = 0;
  std::array<OtherLoad, formats::kMaxOtherLoads> rows{};
  double moment_total = 0;
  double force_total = 0;
};

}  // namespace neire
