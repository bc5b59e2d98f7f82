#pragma once
// The sheet-pile catalogs that ship with the system: YAITA.D01 to YAITA.D05
// (steel) and YAITA.C01, YAITA.C02 (PC), one record per section, read by the
// one item rule of the main program's comma-separated files (item_file.h) for
// the main program's lists and for the batch programs' candidates.
//
// Code page 932, CR LF. A line whose first character is '#' is a comment.
//   steel  one line per section, 14 items: number, name in double quotes, Z,
//          the five corrosion coefficients for t2/t1 = 0, 0.25, 0.5, 0.75 and
//          1.0, the depth for the corroded I, I, the smallest tabulated Z,
//          the largest tabulated allowance t1, width, A
//   PC     three lines per section; the first holds 9 items: number, name in
//          double quotes, Z, cracking moment, breaking moment, width, A,
//          weight, I. The other two lines (dimensions; prestress and
//          concrete strength) are read by no program and kept as written;
//          a '#' at their start is no comment.
//
// A damaged catalog (a blank line, a line with too few or too many items or
// with an item that does not read as its number or lies outside the domain
// of section properties, a steel section's depth or a PC section's cracking
// moment or breaking moment outside its own, a PC section without its other
// two lines) gives no rows and the fault of its first damaged line, so that
// each program can state it in its own words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/catalog_files.h"

namespace formats {

inline constexpr std::array<const char*, 5> kSteelSheetPileCatalogs = {"YAITA.D01", "YAITA.D02", "YAITA.D03",
                                                                       "YAITA.D04", "YAITA.D05"};
inline constexpr std::array<const char*, 2> kPcSheetPileCatalogs = {"YAITA.C01", "YAITA.C02"};

enum class SheetPileMaterial { Steel, Pc };

// One section of a catalog (values per metre of wall). Cells a material's
// record does not have stay 0.
struct SheetPileCatalogRow {
  std::int16_t number = 0;
  std::string name;              // as written
  double section_modulus = 0.0;  // Z, cm3/m
  double second_moment = 0.0;    // I, cm4/m
  double pile_width = 0.0;       // mm
  double section_area = 0.0;     // A, cm2/m
  // Steel: the corrosion table of the section.
  std::array<double, 5> corrosion_coefficients{};  // cm3/m per mm, t2/t1 = 0 .. 1.0
  double corrosion_depth = 0.0;                    // mm, for the corroded I
  double smallest_tabulated_z = 0.0;               // cm3/m
  double largest_tabulated_allowance = 0.0;        // t1, mm
  // PC.
  double cracking_moment = 0.0;              // kN.m/m
  double breaking_moment = 0.0;              // kN.m/m
  double weight = 0.0;                       // kg/m per metre of wall
  std::array<std::string, 2> further_lines;  // the section's second and third lines

  friend bool operator==(const SheetPileCatalogRow&, const SheetPileCatalogRow&) = default;
};

// The first damaged line of a catalog.
struct SheetPileRowFault {
  std::size_t line = 0;        // from 1
  std::string what;            // code page 932
  bool items_missing = false;  // a blank line, or a line that ends before its last item
  std::int16_t number = 0;     // the line's section number, 0 when it was not read

  friend bool operator==(const SheetPileRowFault&, const SheetPileRowFault&) = default;
};

struct SheetPileRows {
  MemberCatalog::Status status = MemberCatalog::Status::Missing;
  std::filesystem::path path;             // where the file was looked for
  std::vector<SheetPileCatalogRow> rows;  // in file order; none when there is a fault
  std::optional<SheetPileRowFault> fault;
};

// Reads the catalog `name` of `material` from `folder` (any letter case).
SheetPileRows read_sheet_pile_rows(const std::filesystem::path& folder, std::string_view name,
                                   SheetPileMaterial material);

// The lines of one section as the catalog holds them (one for steel, three
// for PC), without line ends.
std::vector<std::string> sheet_pile_catalog_lines(const SheetPileCatalogRow& row, SheetPileMaterial material);

}  // namespace formats
