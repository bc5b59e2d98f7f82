#pragma once
// GAIRYOK.DAT as the embedment engine reads it: the stage flag, then one block
// per case with the dynamic-water flag, the other loads, both sides' load
// diagrams and, by the method, the ground-reaction data (free earth support)
// or the net load strips (deflection curve). Levels become depths below the
// tie level (engine::reference_level).

#include <cstdio>

#include "engines/neire/neire_records.h"
#include "formats/readers.h"

namespace neire {

inline constexpr const char* kGairyokFileName = "GAIRYOK.DAT";

// Reads the data lines of GAIRYOK.DAT. A file that ends early, a line short of
// its values, a value that is not wholly a number, a real beyond
// engine::kLargestInputValue and a count, flag or kind outside its values end
// the run with the error box naming the file and the line.
class GairyokReader {
public:
  explicit GairyokReader(std::FILE* file) : values_(file, kGairyokFileName) {}
  // The next data line, whose values are taken from the front.
  std::string line() { return values_.line(); }
  // The next value of `line`.
  double real(std::string& line);
  // The next value of `line`, a whole number within low..high.
  int integer(std::string& line, int low, int high, std::string_view what);
  [[noreturn]] void refuse(std::string_view what) const;
  // A count within 0..capacity read as the first value of the next data line.
  int count(int capacity, std::string_view what) { return values_.count(capacity, what); }

private:
  std::string token(std::string& line);

  engine::ValueReader values_;
};

// The first line: the stage flag (1 would mean a construction-stage check).
int read_stage_flag(GairyokReader& in);

// The first part of a case block: the dynamic-water flag (returned), the other
// loads and both sides' load diagrams.
int read_gairyok_loads(GairyokReader& in, pressure_load_table& active, pressure_load_table& passive,
                       OtherLoads& others);

// Free earth support, after read_gairyok_loads(): both ground-reaction tables,
// the reaction strips with their triangles and totals, the virtual sea bottom.
void read_gairyok_reaction(GairyokReader& in, pressure_load_table& active, pressure_load_table& passive,
                           formats::LoadStripTable& strips, formats::VirtualBottomRecord& bottom);

// Deflection curve, after read_gairyok_loads(): the net load strips, each
// other load then made a strip boundary.
void read_gairyok_deflection(GairyokReader& in, formats::LoadStripTable& loads, const OtherLoads& others);

}  // namespace neire
