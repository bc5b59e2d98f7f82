#include <array>
#include <cmath>
#include <exception>
#include <optional>

#include "formats/cal_hke.h"
#include "formats/member_catalogs.h"
#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/pressure_formulas.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/tie_rod_allowables.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

// The case a row's caption names: 0 ordinary, 1 seismic, 2 towing.
int case_of(const Item& item) {
  const auto caption = item.fields.find(99);
  if (caption == item.fields.end()) return 0;
  if (caption->second.find("地震時") != std::string::npos) return 1;
  return caption->second.find("けん引") != std::string::npos ? 2 : 0;
}

// The catalog rows the input lets the design choose from, as indices in
// catalog order.
std::vector<std::size_t> flagged_rows(const formats::CalHkeList<int>& selection, std::size_t rows) {
  std::vector<std::size_t> flagged;
  for (std::size_t row = 0; row < rows; ++row) {
    bool listed = selection.count == formats::kEveryCatalogRow;
    for (const int entry : selection.entries) listed = listed || static_cast<std::size_t>(entry) == row + 1;
    if (listed) flagged.push_back(row);
  }
  return flagged;
}

// The tie rod: each case's allowable stress is the steel's for the chosen
// diameter (or the input's), the same in every table; the tension of each
// table is the case's; the diameter is the first flagged catalog row larger
// than the governing required diameter (the last flagged row where none
// is); each stress judged against its allowable.
void check_tie_rod_choice(const std::vector<Item>& items, const formats::CalHke& input, const fs::path& program_folder,
                          MemberFindings out) {
  std::array<std::optional<Printed>, 3> tension, allowable;
  std::optional<double> governing;
  std::optional<Printed> diameter;
  for (const Item& item : items) {
    if (item.header) continue;
    const int c = case_of(item);
    RowChecker check(out.findings, "タイロッド " + field_text(item, 99));
    const auto expect_same = [&](const char* what, const std::optional<Printed>& printed,
                                 const std::optional<Printed>& other) {
      if (printed && other) check.expect(what, *printed, other->value, other->half_unit, 3);
    };
    if (item.name == "TAIZAI2" || item.name == "TAIZAI2A") {
      tension[c] = number(item, 4);
    } else if (item.name == "TAIROD2") {
      allowable[c] = number(item, 1);
    } else if (item.name == "TAIROD4") {
      out.rows_checked["タイロッドの径の選定"] += 1;
      expect_same("Ｔ (張力の表から)", number(item, 0), tension[c]);
      expect_same("σa (許容応力度)", number(item, 1), allowable[c]);
      if (const auto d = number(item, 3)) governing = std::max(governing.value_or(d->value), d->value);
    } else if (item.name == "TAIROD4A") {
      diameter = number(item, 7);
    } else if (item.name == "TAIROD5") {
      expect_same("Ｄ (選定した径)", number(item, 0), diameter);
    } else if (item.name == "TAIROD6") {
      out.rows_checked["タイロッドの応力度の判定"] += 1;
      expect_same("σa (許容応力度)", number(item, 6), allowable[c]);
      const auto stress = number(item, 4), limit = number(item, 6);
      if (stress && limit) {
        check.expect_at_most("σ ≦ σa", *stress, *limit, field_text(item, 5), field_text(item, 7));
      }
    }
  }
  RowChecker check(out.findings, "タイロッドの径");
  if (diameter) {
    for (std::size_t c = 0; c < allowable.size(); ++c) {
      const auto expected = rod_allowable(input, diameter->value, static_cast<int>(c));
      if (allowable[c] && expected) check.expect("σa (材質と径から)", *allowable[c], *expected, 0.0, 1);
    }
  }
  const auto catalog = formats::read_tie_rod_catalog(program_folder);
  if (!diameter || !governing || catalog.rows.empty()) return;
  const std::vector<std::size_t> flagged = flagged_rows(input.ties, catalog.rows.size());
  if (flagged.empty()) return;
  double chosen = std::atof(catalog.rows[flagged.back()].diameter.c_str());
  for (const std::size_t row : flagged) {
    const double d = std::atof(catalog.rows[row].diameter.c_str());
    if (d > *governing) {
      chosen = d;
      break;
    }
  }
  out.rows_checked["タイロッドの径の選定"] += 1;
  check.expect("Ｄ (所要径より大きい最初の径)", *diameter, chosen, 0.0, 0);
}

// A tie bar, cable or rope: the member is the first flagged catalog row
// whose allowable tension exceeds the tension of every case (the last
// flagged row where none does), each case's allowable tension is its
// ordinary or extraordinary one as the input treats the case, the tension of
// the table is the case's, and each is judged against its allowable.
void check_tie_member_choice(const std::vector<Item>& items, const formats::CalHke& input,
                             const fs::path& program_folder, MemberFindings out) {
  const int kind = input.values.tie_kind;
  if (kind < 2 || kind > 4) return;
  const auto catalog = formats::read_tie_member_catalog(program_folder, formats::kTieCatalogs[static_cast<std::size_t>(kind - 1)]);
  std::array<std::optional<Printed>, 3> tension;
  std::string name;
  std::vector<std::pair<int, Printed>> capacities;  // by case
  for (const Item& item : items) {
    if (item.header) continue;
    const int c = case_of(item);
    RowChecker check(out.findings, "タイ材 " + field_text(item, 99));
    if (item.name == "TAIZAI2" || item.name == "TAIZAI2A") {
      tension[c] = number(item, 4);
    } else if (item.name == "TAIZAI3") {
      name = field_text(item, 1);
    } else if (item.name == "TAIZAI4") {
      out.rows_checked["タイ材の耐力の判定"] += 1;
      const auto t = number(item, 7), capacity = number(item, 5);
      if (t && tension[c]) check.expect("Ｔ (張力の表から)", *t, tension[c]->value, tension[c]->half_unit, 3);
      if (!t || !capacity) continue;
      check.expect_at_most("Ｔ ≦ Ta", *t, *capacity, field_text(item, 6), field_text(item, 8));
      capacities.emplace_back(c, *capacity);
    }
  }
  if (catalog.rows.empty() || name.empty()) return;
  const std::vector<std::size_t> flagged = flagged_rows(input.ties, catalog.rows.size());
  if (flagged.empty()) return;
  const auto allowable = [&](const formats::TieMemberRow& row, int c) {
    return input.values.tie_tension_handling[static_cast<std::size_t>(c)] == 1 ? row.extraordinary_tension
                                                                               : row.ordinary_tension;
  };
  const formats::TieMemberRow* chosen = &catalog.rows[flagged.back()];
  for (const std::size_t row : flagged) {
    bool holds = true;
    for (int c = 0; c < 3; ++c) holds = holds && (!tension[c] || tension[c]->value < allowable(catalog.rows[row], c));
    if (holds) {
      chosen = &catalog.rows[row];
      break;
    }
  }
  RowChecker check(out.findings, "タイ材の選定");
  out.rows_checked["タイ材の選定"] += 1;
  if (chosen->name != name) check.fail("選定した " + name + "、耐力から " + chosen->name);
  for (const auto& [c, capacity] : capacities) check.expect("Ta (選定したタイ材の耐力)", capacity, allowable(*chosen, c), 0.0, 3);
}

}  // namespace

void check_tie_choice(const fs::path& program_folder, const std::vector<Item>& items, MemberFindings out) {
  const auto input = anchorage_input(program_folder);
  if (!input) return;
  if (input->values.tie_kind == 1) {
    check_tie_rod_choice(items, *input, program_folder, out);
  } else {
    check_tie_member_choice(items, *input, program_folder, out);
  }
}

}  // namespace sweep
