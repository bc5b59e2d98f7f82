#pragma once
// The rows of the tie-member and wale catalogs (TIRDD.DAT, TIBL.DAT,
// TIKBL.DAT, TIROP.DAT, HROKS.DAT), read by one rule for every program.
//
// Every line that begins with '$' is a label, wherever it stands. The first
// other line is the count line: its first value is the number of rows, a
// whole number from 0 to kMemberCatalogRowsMax, and a label may follow it.
// Then come that many rows, their cells separated by blanks:
//
//   tie rods                 designation, diameter (mm)        TR-25        25
//   tie bars, cables, ropes  name, allowable tensions for      TB23       269.2   314.1
//                            ordinary and extraordinary
//                            treatment (kN)
//   wales                    H, B, t1, t2 (mm), I (cm4) and    150.0  75.0  6.5  10.0  861  115
//                            Z (cm3) of one channel
//
// A number is an optional sign, digits with at most one decimal point and an
// optional exponent, within the domain of its quantity (formats/value_domains.h:
// a diameter or a size of a wale's channel, an allowable tension, I and Z).
// A row holds its cells and no more. Lines after the counted rows are not
// read.
//
// A catalog that is damaged gives no rows and its fault: the kind, the line
// and the cell concerned, from which each program says it in its own words.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/catalog_files.h"
#include "formats/value_domains.h"

namespace formats {

// Rows a tie-member or wale catalog may hold.
inline constexpr int kMemberCatalogRowsMax = 100;
// Longest name of a tie bar, cable or rope, and longest diameter text of a
// tie rod, in bytes.
inline constexpr std::size_t kTieMemberNameBytes = 23;
inline constexpr std::size_t kTieRodDiameterBytes = 32;

// One tie rod.
struct TieRodRow {
  std::string designation;  // "TR-25"
  std::string diameter;     // mm, a number as written: the lists show it so

  friend bool operator==(const TieRodRow&, const TieRodRow&) = default;
};

// One tie bar, tie cable or tie rope.
struct TieMemberRow {
  std::string name;                    // "TB23"
  double ordinary_tension = 0.0;       // allowable tension, ordinary treatment, kN
  double extraordinary_tension = 0.0;  // allowable tension, extraordinary treatment, kN

  friend bool operator==(const TieMemberRow&, const TieMemberRow&) = default;
};

// One wale: a pair of channels.
struct WaleRow {
  double depth_h = 0.0;          // H, mm
  double width_b = 0.0;          // B, mm
  double thickness_t1 = 0.0;     // t1, mm
  double thickness_t2 = 0.0;     // t2, mm
  double second_moment = 0.0;    // I of one channel, cm4
  double section_modulus = 0.0;  // Z of one channel, cm3

  friend bool operator==(const WaleRow&, const WaleRow&) = default;
};

struct MemberCatalogFault {
  enum class Kind {
    NoCountLine,      // the file ends before its count line
    CountNotANumber,  // the count's `cell` is not a number
    CountNotWhole,    // the count's `cell` is a number but not a whole one
    CountOutOfRange,  // `count` lies beyond 0..kMemberCatalogRowsMax
    TooFewRows,       // the file ends before the counted rows
    BlankRow,         // a row without cells
    BadName,          // a name longer than kTieMemberNameBytes (`cell`)
    BadValue,         // a value missing, not a number or out of range (`cell`)
    ExtraCells,       // a row with more cells than its layout (`cell` the first)
  };
  Kind kind = Kind::NoCountLine;
  std::size_t line = 0;  // from 1; for NoCountLine and TooFewRows the file's last line
  std::string cell;
  long long count = 0;
  // BadValue: the domain of a number that lies outside it, nullptr for a
  // value missing or not a number.
  const ValueDomain* domain = nullptr;

  friend bool operator==(const MemberCatalogFault&, const MemberCatalogFault&) = default;
};

template <typename Row>
struct MemberCatalogRows {
  MemberCatalog::Status status = MemberCatalog::Status::Missing;
  std::filesystem::path path;  // where the file was looked for
  std::vector<Row> rows;       // none when there is a fault
  std::optional<MemberCatalogFault> fault;
};

// Read from `folder`, the name in any letter case.
MemberCatalogRows<TieRodRow> read_tie_rod_catalog(const std::filesystem::path& folder);
// `file` is kTieBarCatalog, kTieCableCatalog or kTieRopeCatalog.
MemberCatalogRows<TieMemberRow> read_tie_member_catalog(const std::filesystem::path& folder,
                                                        const MemberCatalogFile& file);
MemberCatalogRows<WaleRow> read_wale_catalog(const std::filesystem::path& folder);

// A row as a line of its catalog, without the line end.
std::string catalog_line(const TieRodRow& row);
std::string catalog_line(const TieMemberRow& row);
std::string catalog_line(const WaleRow& row);

}  // namespace formats
