#include "reports/verilist/member_catalogs.h"

#include <array>

#include "engines/common/member_catalog_values.h"
#include "engines/common/shell.h"
#include "formats/readers.h"
#include "platform/text.h"
#include "project/added_section_tables.h"
#include "reports/listing/pipeline.h"

namespace verilist {

namespace {

constexpr int kTieRod = 0;
constexpr std::size_t kMaxPicks = 50;
constexpr std::size_t kNameBytes = 32;
// A name table stays within the batch programs' table limit.
constexpr int kMaxCatalogRows = static_cast<int>(engine::kMaxTableBytes / kNameBytes);
constexpr std::size_t kWaleNameBytes = 40;

// What the check list says when a tie catalog cannot be read, by tie kind.
constexpr std::array<const char*, 4> kMissingTieCatalog = {
    "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません.",
    "(ERROR)-タイブル標準寸法ファイル(TIBL.DAT)が見つかりません.",
    "(ERROR)-タイケーブル標準寸法ファイル(TIKBL.DAT)が見つかりません.",
    "(ERROR)-タイロープ標準寸法ファイル(TIROP.DAT)が見つかりません.",
};

constexpr char kAddedWales[] = "HROKS.APD";

// The catalog name of a tie member: a tie rod by its diameter (the second
// value of its row), any other member by its model number (the first value).
std::string tie_name(int tie_kind, std::string row) {
  std::string value = engine::next_token(row);
  if (tie_kind != kTieRod) return value;
  return "φ " + engine::next_token(row);
}

// The entries of a 10 x 10 table in row order, up to the first 0.
void collect_picks(const listing::SectionSelectionTable& table, std::vector<int>& picks) {
  for (const auto& row : table.entry) {
    for (int entry : row) {
      if (entry == 0 || picks.size() == kMaxPicks) return;
      picks.push_back(entry);
    }
  }
}

}  // namespace

std::vector<std::string> tie_member_names(int tie_kind) {
  const std::size_t kind = static_cast<std::size_t>(
      tie_kind >= 0 && tie_kind < static_cast<int>(formats::kTieCatalogs.size()) ? tie_kind
                                                                                 : formats::kTieCatalogs.size() - 1);
  const formats::MemberCatalogFile& catalog = formats::kTieCatalogs[kind];
  engine::ValueReader reader = engine::member_catalog_values(catalog, kMissingTieCatalog[kind]);
  const int count = reader.count(kMaxCatalogRows, catalog.name);
  std::vector<std::string> names;
  for (int r = 0; r < count; ++r) names.push_back(tie_name(tie_kind, reader.line()));
  return names;
}

std::vector<std::string> wale_texts() {
  engine::ValueReader reader = engine::member_catalog_values(
      formats::kWaleCatalog, "(ERROR)-腹おこし標準寸法ファイル(HROKS.DAT)が見つかりません.");
  const int count = reader.count(kMaxCatalogRows, formats::kWaleCatalog.name);
  std::vector<std::string> texts;
  for (int r = 0; r < count; ++r) {
    std::string row = reader.line();
    double values[6];
    for (double& value : values) value = engine::next_real(row);
    texts.push_back(listing::format("%8.1lf  %8.1lf  %8.1lf  %8.1lf  %10.1lf %10.1lf", values[0],
                                    values[1], values[2], values[3], values[4], values[5]));
  }

  app::HroksTable added;
  if (auto read = app::ReadAddedWaleFile(platform::find_file_ci(kAddedWales), added); !read) {
    engine::fatal_error("(ERROR)-" + read.message);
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

std::vector<engine::sheet_pile_pick> chosen_sections(const listing::SectionSelectionTable& catalog,
                                                     const listing::SectionSelectionTable& added, bool pc) {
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
