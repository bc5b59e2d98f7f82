/*
 * Builds the table of candidate sections for a wall or pile from the member kind of the request.
 * build_section_candidates chooses a builder: a whole catalog in file order, picked sheet piles
 * sorted by strength, steel pipes, or H piles. Catalog and user-added rows first become a
 * sheet_pile_pick, which entry_of turns into a section_entry; pipes and H piles get their values
 * from the corrosion routines. The rows and extras of a table share one index, and extras holds
 * what a later corrosion step needs. Input that cannot be used ends the run through
 * platform::fatal_error, so callers get no failure code to check.
 */
#include "engines/common/sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "engines/common/corrosion.h"
#include "engines/common/shell.h"
#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "formats/readers.h"
#include "formats/sheet_pile_catalog.h"
#include "platform/text.h"

namespace engine {

namespace {

using formats::SheetPileCatalogRow;
using formats::SheetPileMaterial;

// The mark that opens the name of a steel pipe, before its diameter.
constexpr const char* kPipeNameMark = "φ";
// Bytes of a section name as the engines keep it.
constexpr std::size_t kNameBytes = formats::CsvRow::kTextCellBytes;

// The view is copied into a string because %s needs a terminating zero, which a string_view does
// not promise. Text beyond 255 bytes is cut by snprintf.
std::string formatted(const char* format, std::string_view text) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, std::string(text).c_str());
  return buffer;
}

[[noreturn]] void too_few_values(std::string_view file, int number) {
  char text[256];
  std::snprintf(text, sizeof text, "(ERROR)-矢板データファイル(%s)の断面番号%dの行に値が足りません.",
                std::string(file).c_str(), number);
  platform::fatal_error(text);
}

[[noreturn]] void refuse_line(std::string_view file, std::size_t line, std::string_view what) {
  platform::fatal_error("(ERROR)-矢板データファイル(" + std::string(file) + ")の" + std::to_string(line) +
                        "行目が読めません. " + std::string(what));
}

// A line short of values is reported by its section number, other faults by their line number and
// the reader's own wording.
[[noreturn]] void refuse_catalog_line(std::string_view file, const formats::SheetPileRowFault& fault) {
  if (fault.items_missing) too_few_values(file, fault.number);
  refuse_line(file, fault.line, fault.what);
}

// Every section of one shipped catalog; a catalog that cannot be read, or a
// damaged line in it, ends the run.
std::vector<SheetPileCatalogRow> read_catalog(std::string_view name, SheetPileMaterial material) {
  // The catalogs are looked for in the current folder, so the run must have been started or moved
  // there.
  formats::SheetPileRows read = formats::read_sheet_pile_rows(".", name, material);
  if (read.status != formats::MemberCatalog::Status::Read) {
    platform::fatal_error(formatted(material == SheetPileMaterial::Steel
                                        ? "矢板データファイル(%s)がオープンできません."
                                        : "PC矢板データファイル(%s)がオープンできません.",
                                    name));
  }
  if (read.fault) refuse_catalog_line(name, *read.fault);
  // The rows are a member of a local object, which a plain return would copy; the explicit move
  // avoids that.
  return std::move(read.rows);
}

// The values every sheet pile carries, a catalog row or a user-added pile,
// steel or PC: the files name them alike.
template <typename Pile>
sheet_pile_pick section_values(const Pile& pile) {
  sheet_pile_pick out;
  out.number = pile.number;
  out.name = platform::cut_at_char_boundary(pile.name, kNameBytes);
  out.i = pile.second_moment;
  out.z = pile.section_modulus;
  out.width = pile.pile_width;
  out.a = pile.section_area;
  return out;
}

// pc_kind and the two capacities stay 0 for a catalog row. A PC catalog pick therefore counts as
// kind 0 when picked_sections compares kinds, and sort_key orders it by cracking moment.
sheet_pile_pick pick_of(const SheetPileCatalogRow& row) {
  sheet_pile_pick out = section_values(row);
  out.cracking_moment = row.cracking_moment;
  return out;
}

// The spare row at the end counts too: 207 candidates need 208 x 312 = 64896 bytes and fit the
// 65000 limit, while 208 need 65208 and end the run.
void check_candidate_capacity(int count) {
  check_table_size((static_cast<std::size_t>(count) + 1) * kSectionEntryBytes);
}

[[noreturn]] void missing_pick(int number, bool added) {
  char text[160];
  std::snprintf(text, sizeof text,
                added ? "(ERROR)-選択された追加矢板(No.%d)が追加矢板ファイルにありません."
                      : "(ERROR)-選択された矢板(No.%d)が矢板データファイルにありません.",
                number);
  platform::fatal_error(text);
}

// Gives the section as it is before corrosion: the ratio is 1.0 and the corroded fields keep their
// zeros until corrosion is applied to the table.
section_entry entry_of(const sheet_pile_pick& row, double e_modulus) {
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

// Split over two records: the coefficients and depth value go to the extras, the two table limits
// to the entry itself. Both must come from the same catalog row.
void set_steel_corrosion_cells(const SheetPileCatalogRow& row, section_entry& entry, section_extra& extra) {
  std::copy(row.corrosion_coefficients.begin(), row.corrosion_coefficients.end(), extra.corrosion_coefficients);
  extra.depth_value = row.corrosion_depth;
  entry.smallest_tabulated_z = row.smallest_tabulated_z;
  entry.largest_tabulated_allowance = row.largest_tabulated_allowance;
}

// The switch value is not the catalog index: 1 and 2 are swapped, and index 2 is left out because
// it belongs to the Z-type member kind. Values other than 1 to 3, such as 4 or 9, take the last
// catalog.
const char* steel_catalog_of_u_type(int u_type) {
  switch (u_type) {
    case 1:
      return formats::kSteelSheetPileCatalogs[1];
    case 2:
      return formats::kSteelSheetPileCatalogs[0];
    case 3:
      return formats::kSteelSheetPileCatalogs[3];
    default:
      return formats::kSteelSheetPileCatalogs[4];
  }
}

// Keeps the file order without sorting. The file is read before the table is sized, so a catalog
// with too many sections ends the run in alloc_section_table. For PC the extras stay zero.
void whole_catalog(std::string_view name, SheetPileMaterial material, double e_modulus, SectionCandidates& out) {
  const auto rows = read_catalog(name, material);
  out = alloc_section_table(static_cast<int>(rows.size()));
  out.count = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out.rows[r] = entry_of(pick_of(rows[r]), e_modulus);
    if (material == SheetPileMaterial::Steel) set_steel_corrosion_cells(rows[r], out.rows[r], out.extras[r]);
  }
}

// The picked sections of the catalogs of `material`, in pick order.
std::vector<sheet_pile_pick> load_catalog_picks(SheetPileMaterial material, const std::vector<int>& picks) {
  // The catalogs of the material are read in full before the first pick is looked up. One missing
  // or damaged catalog ends the run even when the picks are in another, or when there are no
  // catalog picks at all.
  std::vector<SheetPileCatalogRow> all;
  const std::span<const char* const> names = material == SheetPileMaterial::Steel
                                                 ? std::span<const char* const>(formats::kSteelSheetPileCatalogs)
                                                 : std::span<const char* const>(formats::kPcSheetPileCatalogs);
  for (const char* name : names) {
    auto rows = read_catalog(name, material);
    all.insert(all.end(), rows.begin(), rows.end());
  }
  std::vector<sheet_pile_pick> work;
  // Gives exactly one row per pick, or ends the run. A number picked twice gives two rows, and
  // among equal numbers the first in catalog order wins.
  for (int number : picks) {
    const auto found =
        std::find_if(all.begin(), all.end(), [number](const SheetPileCatalogRow& row) { return row.number == number; });
    if (found == all.end()) missing_pick(number, false);
    work.push_back(pick_of(*found));
  }
  return work;
}

// Steel is ordered by section modulus, JIS PC piles by cracking moment and other PC piles by their
// serviceability capacity. The two PC keys are different quantities, so one list must not hold
// both kinds.
double sort_key(const sheet_pile_pick& row, bool pc) {
  if (!pc) return row.z;
  return row.pc_kind == formats::kPcJisPile ? row.cracking_moment : row.capacity[0];
}

// Each work row goes before the first candidate whose key is equal or larger,
// so the candidates run by increasing key and later rows come first among
// equals.
std::vector<sheet_pile_pick> sorted_picks(const std::vector<sheet_pile_pick>& work, bool pc) {
  std::vector<sheet_pile_pick> sorted;
  for (const auto& row : work) {
    // The scan restarts at the front for each row and stops at an equal key. Keys 1520, 1340,
    // 1340, 500 arriving in that order end as 500, 1340 (the later one), 1340, 1520.
    auto at = sorted.begin();
    while (at != sorted.end() && sort_key(*at, pc) < sort_key(row, pc)) ++at;
    sorted.insert(at, row);
  }
  return sorted;
}

// The order of steps matters: the count and table limit are checked before a file is opened, and
// the kinds are compared before the sort, whose key depends on the kind.
void picked_sections(bool pc, double e_modulus, const SectionRequest& request,
                     SectionCandidates& out) {
  const int count = static_cast<int>(request.catalog_picks.size() + request.added_picks.size());
  if (count == 0) {
    platform::fatal_error(pc ? "PC矢板任意指定－PC矢板が選択されていません."
                             : "矢板任意指定－矢板が選択されていません.");
  }
  check_candidate_capacity(count);
  std::vector<sheet_pile_pick> work =
      pc ? load_pc_sheet_piles(request.catalog_picks) : load_steel_sheet_piles(request.catalog_picks);
  // Appended after the catalog rows, so in the sort a user-added pile goes ahead of a catalog pile
  // of equal key.
  load_added_sheet_piles(pc, request.added_picks, work);
  if (pc) {
    for (const auto& row : work) {
      if (row.pc_kind != work.front().pc_kind) {
        platform::fatal_error("(ERROR)-PC矢板任意指定で、JIS矢板と港湾矢板が混在して選択されています.");
      }
    }
  }

  out = alloc_section_table(count);
  out.count = count;
  const auto sorted = sorted_picks(work, pc);
  // Indexing sorted up to count holds because both loaders deliver one row per pick or end the
  // run.
  for (int r = 0; r < count; ++r) {
    out.rows[r] = entry_of(sorted[r], e_modulus);
    // User-added piles are numbered independently of the catalogs. Looking up user pile 2 here
    // would fetch the corrosion cells of catalog section 2, so its extras are left at zero.
    if (pc || sorted[r].user_added == 1) continue;
    section_extra& extra = out.extras[r];
    // The result is not tested because the number was found in these same catalogs a moment ago.
    // The catalogs are read again for each row.
    find_sheet_pile_row(sorted[r].number, extra.corrosion_coefficients, extra.depth_value,
                        out.rows[r].smallest_tabulated_z, out.rows[r].largest_tabulated_allowance);
  }
}

// Serves wall pipes and single piles. The routine is called twice for each pipe: first for the
// values of one pile, kept in the pile_ fields, then for the values the candidate is designed
// with.
void pipe_sections(Rounding rounding, bool per_pile, double e_modulus, const SectionRequest& request,
                   SectionCandidates& out) {
  const int count = static_cast<int>(request.pipes.size());
  if (count == 0) {
    platform::fatal_error(per_pile ? "鋼管杭指定－鋼管杭が登録されていません."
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
    corroded_pipe_section(rounding, per_pile ? 1 : 0, e_modulus, 0, pipe.diameter, pipe.thickness, 0, 0, pipe.joint,
                          entry.pile_z, entry.pile_i, unused_ei, pitch, ratio, entry.pile_a);
    entry.i = pipe.i;
    entry.z = pipe.z;
    corroded_pipe_section(rounding, per_pile ? 1 : 0, e_modulus, 1, pipe.diameter, pipe.thickness, 0, 0, pipe.joint,
                          entry.z, entry.i, entry.ei, entry.pitch, ratio, entry.a);
    entry.z_ratio = 1.0;
    if (per_pile) {
      // Zero means not given, so a value above 0.0001 counts as given and replaces the computed
      // one. For a wall pipe the pile_ fields stay as computed from the dimensions.
      if (pipe.i > 0.0001) entry.pile_i = pipe.i;
      if (pipe.z > 0.0001) entry.pile_z = pipe.z;
      if (pipe.a > 0.0001) entry.pile_a = pipe.a;
    } else {
      // The pitch is in cm and the width in mm: a pitch of 98.0 gives 980. A single pile has no
      // width along the wall and keeps 0.
      entry.width = 10.0 * entry.pitch;
    }
    out.extras[r].pipe = pipe;
  }
}

void h_sections(Rounding rounding, double e_modulus, const SectionRequest& request, SectionCandidates& out) {
  const int count = static_cast<int>(request.h_piles.size());
  if (count == 0) platform::fatal_error("Ｈ形鋼杭指定－Ｈ形鋼杭が登録されていません.");
  out = alloc_section_table(count);
  out.count = count;
  for (int r = 0; r < count; ++r) {
    const h_member& h = request.h_piles[r];
    section_entry& entry = out.rows[r];
    char name[80];
    std::snprintf(name, sizeof name, "H-%6.1lfx%6.1lfx%4.1lfx%4.1lf", h.h, h.b, h.web, h.flange);
    entry.number = -1;
    entry.name = name;
    // The given values go in before the call, which fills in those that are 0; the pile_ fields
    // are copied after it, since an H pile is one pile and both sets are the same.
    entry.z = h.z;
    entry.i = h.i;
    entry.a = h.a;
    double ratio = 0;
    corroded_h_section(rounding, e_modulus, h.h, h.b, h.web, h.flange, 0, entry.z, entry.i, entry.ei, ratio, entry.a);
    entry.z_ratio = 1.0;
    entry.pile_i = entry.i;
    entry.pile_z = entry.z;
    entry.pile_a = entry.a;
    out.extras[r].h_pile = h;
  }
}

// A user-added sheet pile, steel or PC, is marked as such.
template <typename Pile>
sheet_pile_pick added_pick(const Pile& pile) {
  sheet_pile_pick out = section_values(pile);
  out.user_added = 1;
  return out;
}

sheet_pile_pick added_steel_pick(const formats::AddedSteelPile& pile) { return added_pick(pile); }

// Unlike a catalog pick, an added PC pile brings its own kind, and through it the choice of sort
// key.
sheet_pile_pick added_pc_pick(const formats::AddedPcPile& pile) {
  sheet_pile_pick out = added_pick(pile);
  out.cracking_moment = pile.cracking_moment;
  out.pc_kind = pile.pile_kind;
  out.capacity[0] = pile.capacity_service;
  out.capacity[1] = pile.capacity_ultimate;
  return out;
}

// Every row of the user-added file `name`, read by `read` and converted by
// `pick_of`. The main program writes the file for the run: a file that is
// missing or damaged ends the run.
template <typename Read, typename PickOf>
std::vector<sheet_pile_pick> added_rows(const char* name, Read read, PickOf pick_of) {
  const std::filesystem::path path = platform::find_file_ci(name);
  std::error_code error;
  // The error_code overload turns a file system failure into false, so it ends in the same box as
  // a missing file instead of an exception.
  if (!std::filesystem::is_regular_file(path, error)) platform::fatal_error("追加矢板ファイルがオープンできません.");
  const auto added = read(path);
  if (const auto& fault = added.fault) {
    if (fault->line == 0) platform::fatal_error("追加矢板ファイルがオープンできません.");
    refuse_line(name, fault->line, fault->what);
  }
  std::vector<sheet_pile_pick> rows;
  for (const auto& pile : added.rows) rows.push_back(pick_of(pile));
  return rows;
}

}  // namespace

// The factor 1e6 turns kN/mm2 into kN/m2 and 1e-8 turns cm4 into m4: E = 200 and I = 8740 give
// 200e6 x 8740e-8 = 17480 kN.m2.
double flexural_rigidity(double e_modulus, double i) { return e_modulus * 1.0e6 * i * 1.0e-8; }

bool is_pc_member(int member_kind) {
  return member_kind == formats::kPcCatalog1 || member_kind == formats::kPcCatalog2 ||
         member_kind == formats::kPickedPc;
}

// Leaves count at 0 and pc at false. The caller sets count, and build_section_candidates sets pc.
SectionCandidates alloc_section_table(int count) {
  check_candidate_capacity(count);
  SectionCandidates table;
  table.rows.assign(static_cast<std::size_t>(count) + 1, section_entry{});
  table.extras.assign(static_cast<std::size_t>(count) + 1, section_extra{});
  return table;
}

std::vector<sheet_pile_pick> load_steel_sheet_piles(const std::vector<int>& picks) {
  return load_catalog_picks(SheetPileMaterial::Steel, picks);
}

std::vector<sheet_pile_pick> load_pc_sheet_piles(const std::vector<int>& picks) {
  return load_catalog_picks(SheetPileMaterial::Pc, picks);
}

void load_added_sheet_piles(bool pc, const std::vector<int>& picks, std::vector<sheet_pile_pick>& work) {
  if (picks.empty()) return;
  const char* name = pc ? formats::kAddedPcFile : formats::kAddedSteelFile;
  const std::vector<sheet_pile_pick> rows = pc ? added_rows(name, formats::read_added_pc_file, added_pc_pick)
                                               : added_rows(name, formats::read_added_steel_file, added_steel_pick);
  // One flag per pick lets a record satisfy a single pick. Picks 3 and 3 need two records numbered
  // 3, otherwise the second is reported as missing; a further record with a number already taken
  // is passed over.
  std::vector<bool> found(picks.size(), false);
  for (const sheet_pile_pick& row : rows) {
    for (std::size_t p = 0; p < picks.size(); ++p) {
      if (found[p] || picks[p] != row.number) continue;
      work.push_back(row);  // in the order of the records in the file
      found[p] = true;
      break;
    }
  }
  for (std::size_t p = 0; p < picks.size(); ++p) {
    if (!found[p]) missing_pick(picks[p], true);
  }
}

// Stops at the first match, so later catalogs are not opened. The ones before it are read whole,
// and a damaged line there ends the run even though the number could be found.
bool find_sheet_pile_row(int number, double coefficients[5], double& depth_value,
                         double& smallest_z, double& largest_allowance) {
  for (const char* name : formats::kSteelSheetPileCatalogs) {
    for (const SheetPileCatalogRow& row : read_catalog(name, SheetPileMaterial::Steel)) {
      if (row.number != number) continue;
      std::copy(row.corrosion_coefficients.begin(), row.corrosion_coefficients.end(), coefficients);
      depth_value = row.corrosion_depth;
      smallest_z = row.smallest_tabulated_z;
      largest_allowance = row.largest_tabulated_allowance;
      return true;
    }
  }
  return false;
}

// The joint is compared with a tolerance because it is a real that holds either a code or a
// spacing: 2 and 180 name the same joint. Without a match the joint text is empty and the name
// ends in a space.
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

int build_section_candidates(Rounding rounding, double e_modulus, const SectionRequest& request,
                             SectionCandidates& out) {
  switch (request.member_kind) {
    case formats::kSteelCatalog:
      whole_catalog(steel_catalog_of_u_type(request.u_type), SheetPileMaterial::Steel, e_modulus, out);
      break;
    case formats::kZTypeCatalog:
      whole_catalog(formats::kSteelSheetPileCatalogs[2], SheetPileMaterial::Steel, e_modulus, out);
      break;
    case formats::kPickedSteel:
      picked_sections(false, e_modulus, request, out);
      break;
    case formats::kPipeSheetPiles:
      pipe_sections(rounding, false, e_modulus, request, out);
      break;
    case formats::kPcCatalog1:
      whole_catalog(formats::kPcSheetPileCatalogs[0], SheetPileMaterial::Pc, e_modulus, out);
      break;
    case formats::kPcCatalog2:
      whole_catalog(formats::kPcSheetPileCatalogs[1], SheetPileMaterial::Pc, e_modulus, out);
      break;
    case formats::kPickedPc:
      picked_sections(true, e_modulus, request, out);
      break;
    case formats::kHPiles:
      h_sections(rounding, e_modulus, request, out);
      break;
    case formats::kPipePiles:
      pipe_sections(rounding, true, e_modulus, request, out);
      break;
    default:
      platform::fatal_error("指定した番号に該当する矢板・杭データはありません.");
  }
  // Must come after the builder, which assigns a whole new table to out and with it resets pc to
  // false.
  out.pc = is_pc_member(request.member_kind);
  return 0;
}

}  // namespace engine
