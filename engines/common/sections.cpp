#include "engines/common/sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engines/common/corrosion.h"
#include "engines/common/shell.h"
#include "formats/added_section_files.h"
#include "formats/catalog_files.h"
#include "formats/readers.h"
#include "platform/text.h"

namespace engine {

namespace {

using formats::kPcSheetPileCatalogs;
using formats::kSteelSheetPileCatalogs;
using formats::SheetPileCatalog;

// Cells the readers take from each kind of row.
// The mark that opens the name of a steel pipe, before its diameter.
constexpr const char* kPipeNameMark = "φ";
constexpr std::size_t kSteelCells = 13;
constexpr std::size_t kPcCells = 8;
constexpr std::size_t kAddedSteelCells = 6;
constexpr std::size_t kAddedPcCells = 9;
constexpr std::size_t kNumericCells = 25;
constexpr std::size_t kTextCells = 4;

std::string formatted(const char* format, std::string_view text) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, std::string(text).c_str());
  return buffer;
}

SheetPileCatalog open_catalog(std::string_view name, const char* message_format) {
  SheetPileCatalog catalog = formats::read_sheet_pile_catalog(".", name);
  if (catalog.status != formats::MemberCatalog::Status::Read) fatal_error(formatted(message_format, name));
  return catalog;
}

SheetPileCatalog open_steel_catalog(std::string_view name) {
  return open_catalog(name, "矢板データファイル(%s)がオープンできません.");
}

SheetPileCatalog open_pc_catalog(std::string_view name) {
  return open_catalog(name, "PC矢板データファイル(%s)がオープンできません.");
}

// A heading row begins with the letter L or W in double quotes.
bool is_heading_row(std::string_view line) {
  return line.size() >= 2 && line[0] == '"' && (line[1] == 'L' || line[1] == 'W');
}

// The lines of a catalog taken in order.
struct CatalogCursor {
  const SheetPileCatalog& catalog;
  std::size_t next = 0;
};

// The next data row of a catalog, comments and heading rows passed over;
// false at the end of the file.
bool next_catalog_row(CatalogCursor& cursor, CsvRow& row) {
  while (cursor.next < cursor.catalog.lines.size()) {
    const std::string& line = cursor.catalog.lines[cursor.next++].text;
    const bool heading = is_heading_row(line);
    if (parse_csv_row(line, row) == CsvRead::Data && !heading) return true;
  }
  return false;
}

void require_cells(const CsvRow& row, std::size_t cells, std::string_view file) {
  if (row.numeric_count >= cells) return;
  char text[256];
  std::snprintf(text, sizeof text, "(ERROR)-矢板データファイル(%s)の断面番号%dの行に値が足りません.",
                std::string(file).c_str(), row.integer(0));
  fatal_error(text);
}

// One row of a steel catalog with every cell the engines take.
struct SteelCatalogRow {
  std::string name;
  std::array<double, kSteelCells> cells{};
  int number() const { return static_cast<int>(cells[0]); }
};

SteelCatalogRow steel_row(const CsvRow& row) {
  SteelCatalogRow out;
  out.name = row.text[0];
  for (std::size_t c = 0; c < kSteelCells; ++c) out.cells[c] = row.real(c);
  return out;
}

// Every data row of one steel catalog.
std::vector<SteelCatalogRow> read_steel_catalog(std::string_view name) {
  const SheetPileCatalog catalog = open_steel_catalog(name);
  CatalogCursor cursor{catalog};
  CsvRow row(kNumericCells, kTextCells);
  std::vector<SteelCatalogRow> rows;
  while (next_catalog_row(cursor, row)) {
    require_cells(row, kSteelCells, name);
    rows.push_back(steel_row(row));
  }
  return rows;
}

// The first row of every section of one PC catalog (three rows a section).
std::vector<section_catalog_row> read_pc_catalog(std::string_view name) {
  const SheetPileCatalog catalog = open_pc_catalog(name);
  CatalogCursor cursor{catalog};
  CsvRow row(kNumericCells, kTextCells);
  std::vector<section_catalog_row> rows;
  while (next_catalog_row(cursor, row)) {
    require_cells(row, kPcCells, name);
    section_catalog_row out;
    out.number = row.integer(0);
    out.name = row.text[0];
    out.z = row.real(1);
    out.cracking_moment = row.real(2);
    out.width = row.real(4);
    out.a = row.real(5);
    out.i = row.real(7);
    out.valid = 1;
    rows.push_back(out);
    // The section's other two lines, whatever they hold.
    cursor.next = std::min(cursor.next + 2, catalog.lines.size());
  }
  return rows;
}

section_catalog_row catalog_row_of(const SteelCatalogRow& steel) {
  section_catalog_row out;
  out.number = steel.number();
  out.name = steel.name;
  out.z = steel.cells[1];
  out.i = steel.cells[8];
  out.width = steel.cells[11];
  out.a = steel.cells[12];
  out.valid = 1;
  return out;
}

double flexural_rigidity(double e_modulus, double i) { return e_modulus * 1.0e6 * i * 1.0e-8; }

void check_candidate_capacity(int count) {
  check_table_size((static_cast<std::size_t>(count) + 1) * kSectionEntryBytes);
}

[[noreturn]] void missing_pick(int number, bool added) {
  char text[160];
  std::snprintf(text, sizeof text,
                added ? "(ERROR)-選択された追加矢板(No.%d)が追加矢板ファイルにありません."
                      : "(ERROR)-選択された矢板(No.%d)が矢板データファイルにありません.",
                number);
  fatal_error(text);
}

section_entry entry_of(const section_catalog_row& row, double e_modulus) {
  section_entry entry;
  entry.number = row.number;
  entry.name = row.name;
  entry.z = row.z;
  entry.i = row.i;
  entry.ei = flexural_rigidity(e_modulus, row.i);
  entry.z_ratio = 1.0;
  entry.width = row.width;
  entry.a = row.a;
  entry.cracking_moment = row.cracking_moment;
  entry.pc_kind = row.pc_kind;
  entry.capacity[0] = row.capacity[0];
  entry.capacity[1] = row.capacity[1];
  entry.user_added = row.user_added;
  return entry;
}

void set_steel_corrosion_cells(const SteelCatalogRow& row, section_entry& entry,
                               section_extra& extra) {
  for (int k = 0; k < 5; ++k) extra.corrosion_coefficients[k] = row.cells[2 + k];
  extra.depth_value = row.cells[7];
  entry.smallest_tabulated_z = row.cells[9];
  entry.largest_tabulated_allowance = row.cells[10];
}

const char* steel_catalog_of_u_type(int u_type) {
  switch (u_type) {
    case 1: return "YAITA.D02";
    case 2: return "YAITA.D01";
    case 3: return "YAITA.D04";
    default: return "YAITA.D05";
  }
}

void whole_steel_catalog(std::string_view name, double e_modulus, SectionCandidates& out) {
  const int counted = count_section_rows(name);
  const auto rows = read_steel_catalog(name);
  out = alloc_section_table(std::max(counted, static_cast<int>(rows.size())));
  out.count = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out.rows[r] = entry_of(catalog_row_of(rows[r]), e_modulus);
    set_steel_corrosion_cells(rows[r], out.rows[r], out.extras[r]);
  }
}

void whole_pc_catalog(std::string_view name, double e_modulus, SectionCandidates& out) {
  const int counted = count_section_rows(name);
  const auto rows = read_pc_catalog(name);
  out = alloc_section_table(std::max(counted, static_cast<int>(rows.size())));
  out.count = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) out.rows[r] = entry_of(rows[r], e_modulus);
}

double sort_key(const section_catalog_row& row, bool pc) {
  if (!pc) return row.z;
  return row.pc_kind == 0 ? row.cracking_moment : row.capacity[0];
}

// Each work row goes before the first candidate whose key is equal or larger,
// so the candidates run by increasing key and later rows come first among
// equals.
std::vector<section_catalog_row> sorted_picks(const std::vector<section_catalog_row>& work, bool pc) {
  std::vector<section_catalog_row> sorted;
  for (const auto& row : work) {
    auto at = sorted.begin();
    while (at != sorted.end() && sort_key(*at, pc) < sort_key(row, pc)) ++at;
    sorted.insert(at, row);
  }
  return sorted;
}

void picked_sections(bool pc, double e_modulus, const SectionRequest& request,
                     SectionCandidates& out) {
  const int count = static_cast<int>(request.catalog_picks.size() + request.added_picks.size());
  if (count == 0) {
    fatal_error(pc ? "PC矢板任意指定－PC矢板が選択されていません."
                   : "矢板任意指定－矢板が選択されていません.");
  }
  check_candidate_capacity(count);
  std::vector<section_catalog_row> work =
      pc ? load_pc_sheet_piles(request.catalog_picks) : load_steel_sheet_piles(request.catalog_picks);
  load_added_sheet_piles(pc, request.added_picks, work);
  if (pc) {
    for (const auto& row : work) {
      if (row.pc_kind != work.front().pc_kind) {
        fatal_error("(ERROR)-PC矢板任意指定で、JIS矢板と港湾矢板が混在して選択されています.");
      }
    }
  }

  out = alloc_section_table(count);
  out.count = count;
  const auto sorted = sorted_picks(work, pc);
  for (int r = 0; r < count; ++r) {
    out.rows[r] = entry_of(sorted[r], e_modulus);
    if (pc || sorted[r].user_added == 1) continue;
    section_extra& extra = out.extras[r];
    find_sheet_pile_row(sorted[r].number, extra.corrosion_coefficients, extra.depth_value,
                        out.rows[r].smallest_tabulated_z, out.rows[r].largest_tabulated_allowance);
  }
}

void pipe_sections(bool per_pile, double e_modulus, const SectionRequest& request,
                   SectionCandidates& out) {
  const int count = static_cast<int>(request.pipes.size());
  if (count == 0) {
    fatal_error(per_pile ? "鋼管杭指定－鋼管杭が登録されていません."
                         : "鋼管矢板指定－鋼管矢板が登録されていません.");
  }
  out = alloc_section_table(count);
  out.count = count;
  for (int r = 0; r < count; ++r) {
    const pipe_member& pipe = request.pipes[r];
    section_entry& entry = out.rows[r];
    entry.number = -1;
    entry.name = pipe_section_name(pipe);
    double unused_ei = 0, pitch = 0, ratio = 0;
    corroded_pipe_section(per_pile ? 1 : 0, e_modulus, 0, pipe.diameter, pipe.thickness, 0, 0,
                          pipe.joint, entry.pile_z, entry.pile_i, unused_ei, pitch, ratio,
                          entry.pile_a);
    entry.i = pipe.i;
    entry.z = pipe.z;
    corroded_pipe_section(per_pile ? 1 : 0, e_modulus, 1, pipe.diameter, pipe.thickness, 0, 0,
                          pipe.joint, entry.z, entry.i, entry.ei, entry.pitch, ratio, entry.a);
    entry.z_ratio = 1.0;
    if (per_pile) {
      if (pipe.i > 0.0001) entry.pile_i = pipe.i;
      if (pipe.z > 0.0001) entry.pile_z = pipe.z;
      if (pipe.a > 0.0001) entry.pile_a = pipe.a;
    } else {
      entry.width = 10.0 * entry.pitch;
    }
    out.extras[r].pipe = pipe;
  }
}

void h_sections(double e_modulus, const SectionRequest& request, SectionCandidates& out) {
  const int count = static_cast<int>(request.h_piles.size());
  if (count == 0) fatal_error("Ｈ形鋼杭指定－Ｈ形鋼杭が登録されていません.");
  out = alloc_section_table(count);
  out.count = count;
  for (int r = 0; r < count; ++r) {
    const h_member& h = request.h_piles[r];
    section_entry& entry = out.rows[r];
    char name[80];
    std::snprintf(name, sizeof name, "H-%6.1lfx%6.1lfx%4.1lfx%4.1lf", h.h, h.b, h.web, h.flange);
    entry.number = -1;
    entry.name = name;
    entry.z = h.z;
    entry.i = h.i;
    entry.a = h.a;
    double ratio = 0;
    corroded_h_section(e_modulus, h.h, h.b, h.web, h.flange, 0, entry.z, entry.i, entry.ei, ratio,
                       entry.a);
    entry.z_ratio = 1.0;
    entry.pile_i = entry.i;
    entry.pile_z = entry.z;
    entry.pile_a = entry.a;
    out.extras[r].h_pile = h;
  }
}

}  // namespace

bool is_pc_member(int member_kind) {
  return member_kind == kPcCatalog1 || member_kind == kPcCatalog2 || member_kind == kPickedPc;
}

int count_section_rows(std::string_view file_name) {
  const SheetPileCatalog catalog = open_steel_catalog(file_name);
  std::size_t counted_lines = catalog.lines.size();
  if (!catalog.last_line_ended && counted_lines > 0) --counted_lines;  // a last line without a line end
  int count = 0;
  for (std::size_t i = 0; i < counted_lines; ++i) {
    const std::string& line = catalog.lines[i].text;
    if (!formats::is_comment(line) && !is_heading_row(line)) ++count;
  }
  return count;
}

SectionCandidates alloc_section_table(int count) {
  check_candidate_capacity(count);
  SectionCandidates table;
  table.rows.assign(static_cast<std::size_t>(count) + 1, section_entry{});
  table.extras.assign(static_cast<std::size_t>(count) + 1, section_extra{});
  return table;
}

std::vector<section_catalog_row> load_steel_sheet_piles(const std::vector<int>& picks) {
  std::vector<SteelCatalogRow> all;
  for (const char* name : kSteelSheetPileCatalogs) {
    auto rows = read_steel_catalog(name);
    all.insert(all.end(), rows.begin(), rows.end());
  }
  std::vector<section_catalog_row> work;
  for (int number : picks) {
    const auto found = std::find_if(all.begin(), all.end(),
                                    [number](const SteelCatalogRow& row) { return row.number() == number; });
    if (found == all.end()) missing_pick(number, false);
    work.push_back(catalog_row_of(*found));
  }
  return work;
}

std::vector<section_catalog_row> load_pc_sheet_piles(const std::vector<int>& picks) {
  std::vector<section_catalog_row> all;
  for (const char* name : kPcSheetPileCatalogs) {
    auto rows = read_pc_catalog(name);
    all.insert(all.end(), rows.begin(), rows.end());
  }
  std::vector<section_catalog_row> work;
  for (int number : picks) {
    const auto found = std::find_if(all.begin(), all.end(),
                                    [number](const section_catalog_row& row) { return row.number == number; });
    if (found == all.end()) missing_pick(number, false);
    work.push_back(*found);
  }
  return work;
}

void load_added_sheet_piles(bool pc, const std::vector<int>& picks,
                            std::vector<section_catalog_row>& work) {
  if (picks.empty()) return;
  const char* name = pc ? formats::kAddedPcFile : formats::kAddedSteelFile;
  const formats::AddedSectionFile file = formats::read_added_section_file(platform::find_file_ci(name));
  if (file.status != formats::AddedSectionFile::Status::Read) fatal_error("追加矢板ファイルがオープンできません.");

  CsvRow row(kNumericCells, kTextCells);
  std::vector<bool> found(picks.size(), false);
  std::size_t remaining = picks.size();
  int line = 0;
  for (std::size_t next = 0; remaining > 0 && next < file.lines.size(); ++next) {
    const CsvRead read = parse_csv_row(file.lines[next].text, row);
    if (read != CsvRead::Data || ++line <= 2) continue;  // the version and count lines
    const int number = row.integer(0);
    for (std::size_t p = 0; p < picks.size(); ++p) {
      if (found[p] || picks[p] != number) continue;
      require_cells(row, pc ? kAddedPcCells : kAddedSteelCells, name);
      section_catalog_row out;
      out.number = number;
      out.name = row.text[0];
      out.i = row.real(1);
      out.z = row.real(2);
      if (pc) {
        out.cracking_moment = row.real(3);
        out.width = row.real(4);
        out.pc_kind = row.integer(5);
        out.capacity[0] = row.real(6);
        out.capacity[1] = row.real(7);
        out.a = row.real(8);
      } else {
        out.width = row.real(4);
        out.a = row.real(5);
      }
      out.valid = 1;
      out.user_added = 1;
      work.push_back(out);  // in the order of the records in the file
      found[p] = true;
      --remaining;
      break;
    }
  }
  for (std::size_t p = 0; p < picks.size(); ++p) {
    if (!found[p]) missing_pick(picks[p], true);
  }
}

bool find_sheet_pile_row(int number, double coefficients[5], double& depth_value,
                         double& smallest_z, double& largest_allowance) {
  for (const char* name : kSteelSheetPileCatalogs) {
    for (const SteelCatalogRow& row : read_steel_catalog(name)) {
      if (row.number() != number) continue;
      for (int k = 0; k < 5; ++k) coefficients[k] = row.cells[2 + k];
      depth_value = row.cells[7];
      smallest_z = row.cells[9];
      largest_allowance = row.cells[10];
      return true;
    }
  }
  return false;
}

std::string pipe_section_name(const pipe_member& pipe) {
  struct JointText {
    double code;
    const char* text;
  };
  static const JointText kJoints[] = {
      {1, "(L-T)型[L-65x65x8]"},     {2, "(P-T)型[φ165.2xt9.0]"},  {180, "(P-T)型[φ165.2xt9.0]"},
      {3, "(P-P)型[φ165.2xt11.0]"}, {247.8, "(P-P)型[φ165.2xt11.0]"}, {4, "(L-T)型[L-75x75x9]"},
      {5, "(L-T)型[L-100x75x10]"}};
  const char* joint = "";
  for (const JointText& j : kJoints) {
    if (std::fabs(pipe.joint - j.code) < 0.0001) joint = j.text;
  }
  char name[96];
  std::snprintf(name, sizeof name, "%s%6.1lf x t%4.1lf %s", kPipeNameMark, pipe.diameter, pipe.thickness, joint);
  return name;
}

int build_section_candidates(double e_modulus, const SectionRequest& request,
                             SectionCandidates& out) {
  switch (request.member_kind) {
    case kSteelCatalog:
      whole_steel_catalog(steel_catalog_of_u_type(request.u_type), e_modulus, out);
      break;
    case kZTypeCatalog:
      whole_steel_catalog("YAITA.D03", e_modulus, out);
      break;
    case kPickedSteel:
      picked_sections(false, e_modulus, request, out);
      break;
    case kPipeSheetPiles:
      pipe_sections(false, e_modulus, request, out);
      break;
    case kPcCatalog1:
      whole_pc_catalog("YAITA.C01", e_modulus, out);
      break;
    case kPcCatalog2:
      whole_pc_catalog("YAITA.C02", e_modulus, out);
      break;
    case kPickedPc:
      picked_sections(true, e_modulus, request, out);
      break;
    case kHPiles:
      h_sections(e_modulus, request, out);
      break;
    case kPipePiles:
      pipe_sections(true, e_modulus, request, out);
      break;
    default:
      fatal_error("指定した番号に該当する矢板・杭データはありません.");
  }
  out.pc = is_pc_member(request.member_kind);
  return 0;
}

}  // namespace engine
