#pragma once
// The loads file GAIRYOK.DAT, from the earth-pressure engine to the embedment
// engine: the stage flag line, then one block per computed case with the
// dynamic-water flag, the other loads and the load diagrams of both sides,
// then by the embedment method the ground-reaction tables, the load strips
// with their load triangles and the virtual sea bottom (free earth support),
// or the net load intensities (deflection curve).
//
// The records hold the file's values as written: levels, not depths.

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/neire_sik.h"
#include "formats/readers.h"
#include "formats/result_sections.h"

namespace formats {

inline constexpr const char* kGairyokDatFileName = "GAIRYOK.DAT";

// Rows of a pressure table (a load diagram or a ground-reaction table).
inline constexpr int kMaxGairyokPressureRows = 50;
// The level of the open top row of the net load intensities: the strip above
// the first level, which carries no load.
inline constexpr double kOpenTopLevel = 999.9;

// One row of a pressure table: a strip between two levels with its intensity
// at the top and at the bottom (kN/m2). Each line carries two further values
// that nothing uses, written 0.0.
struct GairyokPressureRow {
  double top = 0, bottom = 0;
  double intensity[2] = {};

  bool operator==(const GairyokPressureRow&) const = default;
};
struct GairyokPressureTable {
  int count = 0;
  std::array<GairyokPressureRow, kMaxGairyokPressureRows> rows{};

  bool operator==(const GairyokPressureTable&) const = default;
};

// The first part of a case block. The other loads carry no sums here (their
// totals stay 0).
struct GairyokCaseLoads {
  int dynamic_water_flag = 0;  // 1: the seismic case's dynamic water pressure acts
  OtherLoadsTable other_loads{};
  GairyokPressureTable active, passive;

  bool operator==(const GairyokCaseLoads&) const = default;
};

// A load strip: top and bottom level, intensity at both.
struct GairyokStripRow {
  double top = 0, bottom = 0;
  double intensity[2] = {};

  bool operator==(const GairyokStripRow&) const = default;
};

// A strip of the ground-reaction moments with its load triangles: kind 0 none,
// 1 one (in the top or the bottom slot), 2 both. A slot without a triangle
// holds zeros.
struct GairyokReactionStrip {
  GairyokStripRow strip;
  int kind = 0;
  double force[2] = {}, arm[2] = {}, moment[2] = {};  // top slot, bottom slot

  bool operator==(const GairyokReactionStrip&) const = default;
};

struct GairyokVirtualBottom {
  int flag = 0;                 // 1: the virtual sea bottom lies on a diagram level
  double upper = 0, lower = 0;  // bracketing levels
  double active_upper = 0, active_lower = 0, passive_upper = 0, passive_lower = 0;
  double level = 0;

  bool operator==(const GairyokVirtualBottom&) const = default;
};

// Free earth support: the rest of a case block.
struct GairyokReaction {
  GairyokPressureTable active, passive;
  int strip_count = 0;
  std::array<GairyokReactionStrip, kMaxStripCount> strips{};
  double triangle_force = 0, total_force = 0, triangle_moment = 0, total_moment = 0;
  GairyokVirtualBottom virtual_bottom;

  bool operator==(const GairyokReaction&) const = default;
};

// Deflection curve: the rest of a case block, the net load intensities. The
// first row is the open top (kOpenTopLevel down to the first level, no load).
struct GairyokNetLoads {
  int count = 0;
  std::array<GairyokStripRow, kMaxStripCount> rows{};

  bool operator==(const GairyokNetLoads&) const = default;
};

// ---- writers ----
// The first line: the stage flag, always 0.
void write_gairyok_start(std::FILE* file);
// The case's banner and the first part of its block.
void write_gairyok_loads(std::FILE* file, int case_index, const GairyokCaseLoads& loads);
void write_gairyok_reaction(std::FILE* file, const GairyokReaction& reaction);
void write_gairyok_net_loads(std::FILE* file, const GairyokNetLoads& loads);

// ---- readers ----
// Reads the data lines of GAIRYOK.DAT. A file that ends early, a line short of
// its values, a value that is not wholly a number, a real beyond
// formats::kLargestInputValue or outside the domain of its quantity
// (formats/value_domains.h), a count, flag or kind outside its values and the
// rows of a load table out of their downward order end
// the run with the error box naming the file and the line.
class GairyokReader {
public:
  explicit GairyokReader(std::FILE* file) : values_(file, kGairyokDatFileName) {}
  // Reads the next data line, whose values real() and integer() then take
  // from the front.
  void next_line();
  // The next data line as text (a load's name).
  std::string line() { return values_.line(); }
  // The next value of the line read by next_line().
  double real();
  // The same, which must also lie within `domain`.
  double real(const formats::ValueDomain& domain);
  // The next value of the line read by next_line(), a whole number within
  // low..high.
  int integer(int low, int high, std::string_view what);
  [[noreturn]] void refuse(std::string_view what) const;
  // A count within 0..capacity read as the first value of the next data line.
  int count(int capacity, std::string_view what);

private:
  // The next value of the line as written, and the number it reads as.
  struct Value {
    std::string_view text;
    double number;
  };
  Value next_value();

  formats::ValueReader values_;
  formats::LineCursor line_;
};

// The first line: the stage flag (1 would mean a construction-stage check).
int read_gairyok_stage_flag(GairyokReader& in);
void read_gairyok_loads(GairyokReader& in, GairyokCaseLoads& loads);
void read_gairyok_reaction(GairyokReader& in, GairyokReaction& reaction);
void read_gairyok_net_loads(GairyokReader& in, GairyokNetLoads& loads);

}  // namespace formats
