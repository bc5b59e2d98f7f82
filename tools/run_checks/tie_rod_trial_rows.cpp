/*
 * Walks the trial listing once and recomputes what each tie-rod row prints. A diameter head sets
 * the state that the rows after it are read with, so the order of the items matters. The tensions
 * are gathered from the tie chapter beforehand and joined to a row through the case its caption
 * names. A value absent on either side skips its own comparison and leaves the others running.
 */
#include "tools/run_checks/tie_rod_trial_rows.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "formats/report_chapters.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/tie_rod_allowables.h"

namespace sweep {

namespace {

constexpr const char* kTrialChapter = formats::kTrialTablesChapter;
constexpr const char* kTieChapter = formats::kTieChapter;
constexpr char kCheck[] = "タイロッドのトライアル";

// The diameter a trial's head names ("径:25 mm").
std::optional<double> trial_diameter(const Item& head) {
  const std::string text = field_text(head, 99);
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double diameter = std::strtod(text.c_str() + colon + 1, &end);
  // strtod leaves end where it started when no number follows the colon; "径:25 mm" gives 25 and
  // the unit is ignored.
  return end == text.c_str() + colon + 1 ? std::nullopt : std::optional<double>(diameter);
}

}  // namespace

int trial_case(const std::string& caption) {
  // The single character also matches a caption spaced out as "地 震 時". A caption with neither
  // mark, an empty one included, counts as ordinary.
  if (caption.find("震") != std::string::npos) return 1;
  return caption.find("けん引") != std::string::npos ? 2 : 0;
}

std::array<std::optional<Printed>, 3> case_tensions(const std::filesystem::path& program_folder) {
  std::array<std::optional<Printed>, 3> tension;
  for (const Item& item : read_items(lines_of(platform::find_file_ci(program_folder, kTieChapter)))) {
    if (!item.header && (item.name == "TAIZAI2" || item.name == "TAIZAI2A")) {
      // A later row of the same case replaces the earlier one, and a case without a row stays
      // empty.
      tension[static_cast<std::size_t>(trial_case(field_text(item, 99)))] = number(item, 4);
    }
  }
  return tension;
}

std::vector<std::string> check_tie_rod_trials(const std::filesystem::path& program_folder,
                                              std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const auto input = anchorage_input(program_folder);
  if (!input || input->values.tie_kind != 1) return findings;
  const auto tension = case_tensions(program_folder);
  const TieRodAllowables* steel = tie_rod_allowables(input->values.tie_steel);
  std::optional<double> diameter;
  for (const Item& item : read_items(lines_of(platform::find_file_ci(program_folder, kTrialChapter)))) {
    if (item.header) continue;
    // The tie table's line names the rod's steel (the wales' lines name a
    // refused channel).
    if (item.name == "TRI_TIZI" && steel != nullptr && field_text(item, 99).starts_with("タイロッド:")) {
      ++rows_checked[kCheck];
      if (!field_text(item, 99).ends_with(steel->name)) {
        RowChecker(findings, kTrialChapter)
            .fail("材質 " + field_text(item, 99) + "、入力から " + std::string(steel->name));
      }
    }
    // A head whose diameter cannot be read clears the previous one, so the rows under it are
    // skipped and not judged by another rod's diameter.
    if (item.name == "TTRIAL10") diameter = trial_diameter(item);
    if (item.name != "TTRIAL11" || !diameter) continue;
    ++rows_checked[kCheck];
    const int c = trial_case(field_text(item, 98));
    RowChecker check(findings,
                     std::string(kTrialChapter) + " タイロッド 径 " + fixed(*diameter, 0) + " " + field_text(item, 98));
    const auto area = number(item, 0);
    const auto t = number(item, 1);
    const auto stress = number(item, 2);
    const auto allowable = number(item, 3);
    const auto& table_tension = tension[static_cast<std::size_t>(c)];
    if (t && table_tension) check.expect("Ｔ (張力の表から)", *t, table_tension->value, table_tension->half_unit, 3);
    if (stress && area && t && area->value > 0.0) {
      // The bounds pair the smallest T with the largest A and the reverse, so that rounding of the
      // printed inputs is no finding. T 310.318 and A 1017.88 give about 304.87, printed as 304.9.
      const Range range{1000.0 * (t->value - t->half_unit) / (area->value + area->half_unit),
                        1000.0 * (t->value + t->half_unit) / (area->value - area->half_unit)};
      check.expect("σ = 1000･Ｔ／Ａ", *stress, range, 0.0, 1);
    }
    if (const auto expected = rod_allowable(*input, *diameter, c); allowable && expected) {
      check.expect("σa (材質と径から)", *allowable, *expected, 0.0, 1);
    }
    // The verdict is judged on the printed numbers, so a wrong allowable with a verdict to match
    // shows only in the σa check above.
    if (stress && allowable) {
      check.expect_at_most("σ ≦ σa", *stress, *allowable, field_text(item, 20), field_text(item, 21));
    }
  }
  return findings;
}

}  // namespace sweep
