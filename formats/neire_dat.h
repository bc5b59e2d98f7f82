#pragma once
// The embedment engine's reaction file NEIRE.DAT, which the anchorage engine
// reads: the decided wall width, then per computed case the reaction strips of
// the method (only their tie reaction is used), then per case the virtual sea
// bottom (free earth support) or the maximum-moment table (deflection curve).
// The reaction strips and the virtual sea bottom are laid out as their
// sections of NEIRE.SIK (formats/neire_sik.h) and the moment table as the
// shared one (formats/result_sections.h); the method that computed the
// reactions is named in their headings.
//
// As in NEIRE.SIK, the strips and the virtual sea bottom are held as depths
// below the tie, the file holds levels, and the writer and readers take the
// tie level; the moment table holds levels.
//
// The readers refuse a damaged file with the error box naming the file and
// the line (exit 1).

#include <array>
#include <cstdio>
#include <filesystem>

#include "formats/neire_sik.h"
#include "formats/readers.h"
#include "formats/result_sections.h"
#include "platform/file.h"

namespace formats {

inline constexpr const char* kNeireDatFileName = "NEIRE.DAT";

// Titles of the reaction sections, one per case.
inline constexpr const char* kFreeEarthReactionTitle = "フリーアースサポート法矢板反力データ";
inline constexpr const char* kDeflectionReactionTitle = "たわみ曲線法矢板反力データ";

struct NeireDat {
  double wall_width = 0;  // mm
  int case_count = 1;     // 1 ordinary case, 2 also the seismic case
  bool free_earth_support = true;
  // Each table with its extra row (the row after its last strip, top line only).
  std::array<LoadStripTable, formats::kWallCaseCount> reactions{};
  std::array<VirtualBottomRecord, formats::kWallCaseCount> virtual_bottoms{};  // free earth support
  std::array<MomentTable, formats::kWallCaseCount> moments{};                  // deflection curve

  bool operator==(const NeireDat&) const = default;
};

void write_neire_dat(std::FILE* file, const NeireDat& dat, double tie_level);

// Opens the file at `path` for reading; a missing file is fatal.
platform::File open_neire_dat(const std::filesystem::path& path);

// Refuses a file written for other cases or another embedment method: its
// reaction sections, counted by their headings, must be one per computed case
// and of the given method.
void check_neire_dat_sections(const std::filesystem::path& path, int case_count, bool free_earth_support);

// The first value of the file: the decided wall width (mm).
double read_neire_dat_width(formats::ValueReader& in);

// The rest of the file after the width: the reactions of each case of `dat`
// (its case count and method), then unless `reactions_only` the virtual sea
// bottoms or the moment tables.
void read_neire_dat_sections(formats::ValueReader& in, NeireDat& dat, bool reactions_only, double tie_level);

// One reaction section: a header line (count, T, bottom reaction, load-top
// height), the totals with the number m of extra rows, then count + m strips
// of three lines each, the extra row with two. A count + m beyond the table,
// a strip kind outside its values and strips out of order are refused.
void read_neire_dat_reactions(formats::ValueReader& in, LoadStripTable& table, double tie_level);
// One moment table: count, maximum row, zero-moment row, then count + 2 rows
// of position, shear and moment. Counts and row indices beyond the table are
// refused.
void read_neire_dat_moments(formats::ValueReader& in, MomentTable& table);
void read_neire_dat_virtual_bottom(formats::ValueReader& in, VirtualBottomRecord& record, double tie_level);

}  // namespace formats
