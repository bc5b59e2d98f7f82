#pragma once
// The user-added section files: the sections a user defined beside the
// shipped catalogs, as the project's companion files (<name>.KYT steel sheet
// piles, <name>.PCY PC sheet piles, <name>.HKS wales), their EDT_/ORG_ copies
// for change detection and the hand-over files KOUYAITA.APD, PCYAITA.APD and
// HROKS.APD for the batch programs.
//
// Code page 932, CR LF, items separated by commas, texts in double quotes:
//   line 1  the version tag: "<2.00>" steel, "<3.00>" PC, "<1.00>" wales
//   line 2  the number of rows
//   then    one row per section
// The readers also take the older forms of the sheet-pile files: the oldest,
// whose first line is a header holding a comma (five items per row: no width,
// no area), an untagged file whose first line is the count (six items per row,
// no area; tagged "<1.00>" it has a count line), and a PC file "<2.00>" (nine
// items per row, no area). Any other tag is refused.
//
// The rows are read to the end of the file, whatever the count line says. A
// missing file is no fault and gives no rows, as is a wale file without its
// tag. A damaged file (a row with too few or too many items, a value outside
// the domain of section properties or, for a PC sheet pile's moments, of
// cracking moments and bending capacities, a blank line, a count line that is
// not a number) gives no rows and its fault.
//
// The main program, the engines and VERILIST read them all through these
// readers; each says a fault in its own words.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/catalog_files.h"

namespace formats {

inline constexpr const char* kAddedSteelFile = "KOUYAITA.APD";
inline constexpr const char* kAddedPcFile = "PCYAITA.APD";
inline constexpr const char* kAddedWaleFile = "HROKS.APD";

// One user-added steel sheet pile (values per metre of wall).
struct AddedSteelPile {
  std::int16_t number = 0;       // 0 or negative: neither listed nor saved
  std::string name;              // as written
  double second_moment = 0.0;    // I, cm4/m
  double section_modulus = 0.0;  // Z, cm3/m
  double pile_width = 0.0;       // mm; 0 in the oldest forms
  double section_area = 0.0;     // A, cm2/m; 0 in the older forms

  friend bool operator==(const AddedSteelPile&, const AddedSteelPile&) = default;
};

// One user-added PC sheet pile (values per metre of wall).
struct AddedPcPile {
  std::int16_t number = 0;
  std::string name;
  double second_moment = 0.0;      // I, cm4/m
  double section_modulus = 0.0;    // Z, cm3/m
  double cracking_moment = 0.0;    // kN.m/m, kind 0
  double pile_width = 0.0;         // mm
  std::int16_t pile_kind = 0;      // formats::kPcJisPile or kPcPortPile
  double capacity_service = 0.0;   // kN.m/m, kind 1
  double capacity_ultimate = 0.0;  // kN.m/m, kind 1
  double section_area = 0.0;       // A, cm2/m

  friend bool operator==(const AddedPcPile&, const AddedPcPile&) = default;
};

// One user-added wale.
struct AddedWale {
  std::int16_t number = 0;
  std::string name;
  double second_moment = 0.0;    // I, cm4
  double section_modulus = 0.0;  // Z, cm3

  friend bool operator==(const AddedWale&, const AddedWale&) = default;
};

// What is wrong with a file: the line (from 1; 0 for the file as a whole)
// and the reason (code page 932).
struct SectionFileFault {
  std::size_t line = 0;
  std::string what;

  friend bool operator==(const SectionFileFault&, const SectionFileFault&) = default;
};

template <typename Row>
struct AddedSections {
  std::vector<Row> rows;  // none when there is a fault
  std::optional<SectionFileFault> fault;
};

AddedSections<AddedSteelPile> read_added_steel_file(const std::filesystem::path& path);
AddedSections<AddedPcPile> read_added_pc_file(const std::filesystem::path& path);
AddedSections<AddedWale> read_added_wale_file(const std::filesystem::path& path);

// Write the newest form (tag, count, one line per row), replacing any file at
// `path`; false when the file could not be written, the old one left as it was.
[[nodiscard]] bool write_added_steel_file(const std::filesystem::path& path, const std::vector<AddedSteelPile>& rows);
[[nodiscard]] bool write_added_pc_file(const std::filesystem::path& path, const std::vector<AddedPcPile>& rows);
[[nodiscard]] bool write_added_wale_file(const std::filesystem::path& path, const std::vector<AddedWale>& rows);

// The lines of a user-added section file, beneath the readers above.
struct AddedSectionFile {
  enum class Status { Read, Missing, NotAFile, Unreadable };
  Status status = Status::Missing;
  std::vector<CatalogLine> lines;  // every line
};

// Reads the user-added section file at `path`.
AddedSectionFile read_added_section_file(const std::filesystem::path& path);

}  // namespace formats
