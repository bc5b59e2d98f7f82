#include "reports/verilist/member_catalogs.h"

#include <array>

#include "engines/common/member_catalogs.h"
#include "engines/common/shell.h"
#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "project/added_section_tables.h"
#include "reports/listing/pipeline.h"

namespace verilist {

namespace {

constexpr std::size_t kMaxPicks = 50;
constexpr std::size_t kWaleNameBytes = 40;

// What the check list says when a tie catalog cannot be read, by tie kind.
constexpr std::array<const char*, 4> kMissingTieCatalog = {
    "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません.",
    "(ERROR)-タイブル標準寸法ファイル(TIBL.DAT)が見つかりません.",
    "(ERROR)-タイケーブル標準寸法ファイル(TIKBL.DAT)が見つかりません.",
    "(ERROR)-タイロープ標準寸法ファイル(TIROP.DAT)が見つかりません.",
};

// The rows of a tie-member or wale catalog. A count beyond the catalog's rows
// is told in the check list's own words.
template <typename Row>
std::vector<Row> catalog_rows(formats::MemberCatalogRows<Row> read, const formats::MemberCatalogFile& file,
                              const engine::MemberCatalogWords& words) {
  if (read.fault && read.fault->kind == formats::MemberCatalogFault::Kind::CountOutOfRange) {
    platform::fatal_error("(ERROR)-" + std::string(file.name) + "が正しくありません(0～" +
                          std::to_string(formats::kMemberCatalogRowsMax) + ").");
  }
  return engine::member_catalog_rows(std::move(read), file, words);
}

// The entries of a table in list order, up to the first 0.
void collect_picks(const app::SectionSelectionTable& table, std::vector<int>& picks) {
  for (int i = 0; i < app::kSelectionEntriesStored; ++i) {
    const int entry = table.entries[i];
    if (entry == 0 || picks.size() == kMaxPicks) return;
    picks.push_back(entry);
  }
}

}  // namespace

std::vector<std::string> tie_member_names(int tie_kind) {
  const std::size_t kind = static_cast<std::size_t>(
      tie_kind >= 0 && tie_kind < static_cast<int>(formats::kTieCatalogs.size()) ? tie_kind
                                                                                 : formats::kTieCatalogs.size() - 1);
  const formats::MemberCatalogFile& catalog = formats::kTieCatalogs[kind];
  const engine::MemberCatalogWords words{kMissingTieCatalog[kind], "タイ材データ", "タイ材の名称"};
  std::vector<std::string> names;
  // A tie rod is named by its diameter, any other member by its model number.
  if (tie_kind == formats::kTieRodIndex) {
    for (const formats::TieRodRow& rod : catalog_rows(formats::read_tie_rod_catalog("."), catalog, words)) {
      names.push_back("φ " + rod.diameter);
    }
    return names;
  }
  for (formats::TieMemberRow& member : catalog_rows(formats::read_tie_member_catalog(".", catalog), catalog, words)) {
    names.push_back(std::move(member.name));
  }
  return names;
}

std::vector<std::string> wale_texts() {
  const engine::MemberCatalogWords words{"(ERROR)-腹おこし標準寸法ファイル(HROKS.DAT)が見つかりません.",
                                         "腹おこし材データ"};
  std::vector<std::string> texts;
  for (const formats::WaleRow& wale : catalog_rows(formats::read_wale_catalog("."), formats::kWaleCatalog, words)) {
    texts.push_back(listing::format("%8.1lf  %8.1lf  %8.1lf  %8.1lf  %10.1lf %10.1lf", wale.depth_h, wale.width_b,
                                    wale.thickness_t1, wale.thickness_t2, wale.second_moment, wale.section_modulus));
  }

  app::HroksTable added;
  if (auto read = app::ReadAddedWaleFile(platform::find_file_ci(formats::kAddedWaleFile), added); !read) {
    platform::fatal_error("(ERROR)-" + read.message);
  }
  for (int r = 1; r <= added.row_count; ++r) {
    const app::HroksRow& wale = added.rows[r];
    // A name wider than its column is cut so that I and Z stay in theirs.
    const std::string name = platform::cut_at_char_boundary(wale.section_name, kWaleNameBytes);
    texts.push_back(listing::format("%-40s%10.1lf %10.1lf", name.c_str(), wale.second_moment,
                                    wale.section_modulus));
  }
  return texts;
}

std::vector<engine::sheet_pile_pick> chosen_sections(const app::SectionSelectionTable& catalog,
                                                     const app::SectionSelectionTable& added, bool pc) {
  std::vector<int> catalog_picks;
  std::vector<int> added_picks;
  collect_picks(catalog, catalog_picks);
  collect_picks(added, added_picks);
  std::vector<engine::sheet_pile_pick> rows =
      pc ? engine::load_pc_sheet_piles(catalog_picks) : engine::load_steel_sheet_piles(catalog_picks);
  engine::load_added_sheet_piles(pc, added_picks, rows);
  return rows;
}

}  // namespace verilist
