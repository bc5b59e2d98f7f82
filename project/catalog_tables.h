#pragma once
// The candidate tables of the input pages: steel and PC sheet piles, wales and
// tie members. They hold the rows of the shipped catalogs, followed (for sheet
// piles and wales) by the sections the user added, and for wales and tie
// members the flags that record which candidates the project chose. The
// project file stores these flags; the rows come from the catalogs
// (section_catalogs.h) and the user-added section files (added_section_tables.h).
//
// Texts are code page 932 bytes. A "text of 32 characters" counts a
// double-byte character once (see byte_text.h).

#include <array>
#include <cstdint>
#include <string>

#include "formats/anchorage_types.h"

namespace app {

// Steel and PC sheet piles: slots 0 to 100, rows 0 to row_count - 1 in use.
inline constexpr int kSheetPileRowsMax = 101;
// Wales and every tie kind: rows 1 to 100; slot 0 carries the select-all flag.
inline constexpr int kCatalogRowsMax = 100;
inline constexpr std::size_t kSectionNameChars = 32;
inline constexpr std::size_t kTieNameChars = 32;

// One steel sheet pile (values per metre of wall).
struct KouYaitaRow {
  std::int16_t section_number = 0;  // 0 or negative: neither listed nor saved
  std::string section_name;         // 32 characters, blank-padded
  double section_modulus = 0.0;     // Z, cm3/m
  double second_moment = 0.0;       // I, cm4/m
  double pile_width = 0.0;          // mm
  double section_area = 0.0;        // A, cm2/m
  std::int16_t user_added = 0;      // 0 catalog row, 1 user-added row

  friend bool operator==(const KouYaitaRow&, const KouYaitaRow&) = default;
};

struct KouYaitaTable {
  std::int16_t row_count = 0;
  std::array<KouYaitaRow, kSheetPileRowsMax> rows{};

  friend bool operator==(const KouYaitaTable&, const KouYaitaTable&) = default;
};

// One PC sheet pile (values per metre of wall).
struct PcYaitaRow {
  std::int16_t section_number = 0;
  std::string section_name;        // 32 characters, blank-padded
  double section_modulus = 0.0;    // Z, cm3/m
  double second_moment = 0.0;      // I, cm4/m
  std::int16_t pile_kind = 0;      // formats::kPcJisPile in every catalog row
  double cracking_moment = 0.0;    // kN.m/m, kind 0
  double capacity_service = 0.0;   // kN.m/m, kind 1
  double capacity_ultimate = 0.0;  // kN.m/m, kind 1
  double pile_width = 0.0;         // mm
  double section_area = 0.0;       // A, cm2/m
  std::int16_t user_added = 0;

  friend bool operator==(const PcYaitaRow&, const PcYaitaRow&) = default;
};

struct PcYaitaTable {
  std::int16_t row_count = 0;
  std::array<PcYaitaRow, kSheetPileRowsMax> rows{};

  friend bool operator==(const PcYaitaTable&, const PcYaitaTable&) = default;
};

// One wale. A catalog row is a pair of channels given by its dimensions, a
// user-added row by its name and section values.
struct HroksRow {
  std::int16_t section_number = 0;  // user-added rows; 0 in catalog rows
  std::string section_name;         // user-added rows, any length
  double depth_h = 0.0;             // H, mm
  double width_b = 0.0;             // B, mm
  double thickness_t1 = 0.0;        // t1, mm
  double thickness_t2 = 0.0;        // t2, mm
  double second_moment = 0.0;       // I, cm4
  double section_modulus = 0.0;     // Z, cm3
  std::int16_t selected = 0;        // slot 0: 1 when all wales are chosen
  std::int16_t user_added = 0;

  friend bool operator==(const HroksRow&, const HroksRow&) = default;
};

// The wales: catalog rows then user-added rows, numbered from 1.
struct HroksTable {
  std::int16_t row_count = 0;
  std::array<HroksRow, kCatalogRowsMax + 1> rows{};

  friend bool operator==(const HroksTable&, const HroksTable&) = default;
};

// One tie-member kind: its catalog rows (from 1) and the chosen ones.
struct TaiZaiKind {
  std::int16_t row_count = 0;
  std::array<std::string, kCatalogRowsMax + 1> member_name{};  // 32 characters each
  std::array<std::int16_t, kCatalogRowsMax + 1> selected{};    // [0] select all, [i] row i

  friend bool operator==(const TaiZaiKind&, const TaiZaiKind&) = default;
};

// The four tie-member kinds in catalog order (kinds 1 to 4 are kinds[0] to
// kinds[3]); the project's tie_kind k uses kinds[k].
struct TaiZaiTable {
  std::array<TaiZaiKind, formats::kTieKindCount> kinds{};

  friend bool operator==(const TaiZaiTable&, const TaiZaiTable&) = default;
};

}  // namespace app
