/*
 * Decides which other external forces are shown and which act, and builds the notice about those
 * shown but not calculated. The normal case and then the seismic case append their lines to one
 * string; if it stays empty, there is no notice.
 */
#include "project/other_forces.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/text.h"

namespace app {

namespace {

constexpr double kLeastForce = 0.001;  // kN/m
constexpr std::string_view kOnlyPositive = "計算では正の水平力だけを扱います。";

// The rows of one case that the page shows and the calculation leaves out,
// numbered as the page numbers its shown rows.
void list_negative_rows(std::string_view case_name, const std::array<OtherForceRow, 4>& rows, std::string& list) {
  int shown = 0;
  for (int r = 0; r < kForceRowsStored; ++r) {
    const OtherForceRow& row = rows[static_cast<std::size_t>(r)];
    if (!is_shown_force(row.horizontal_force)) continue;
    // Counted before the sign test, so positive rows take numbers too while hidden ones do not:
    // forces 5, 0 and -2 list the last as No.2.
    ++shown;
    if (acts_in_calculation(row)) continue;
    char force[32];
    std::snprintf(force, sizeof force, "%.3f", row.horizontal_force);
    list += "　" + std::string(case_name) + " No." + std::to_string(shown) + "　" +
            std::string(platform::trim_blanks(row.force_name)) + "　水平力 " + force + " kN/m\r\n";
  }
}

}  // namespace

// Compares the size, so -0.0005 is hidden and never reported, while -0.001 is shown.
bool is_shown_force(double force) { return std::fabs(force) >= kLeastForce; }

bool acts_in_calculation(const OtherForceRow& row) { return row.horizontal_force > 0.0; }

std::optional<std::string> negative_forces_notice(const OtherForces& forces) {
  std::string list;
  list_negative_rows("常時", forces.normal_forces, list);
  list_negative_rows("地震時", forces.seismic_forces, list);
  if (list.empty()) return std::nullopt;
  return "この検討データのその他外力には負の水平力があります。\r\n" + std::string(kOnlyPositive) +
         "次の外力は計算に使われません。\r\n\r\n" + list +
         "\r\n「他外力」のページで正の値に直すか、0 にしてください。";
}

std::string other_forces_caption() { return "その他外力"; }

}  // namespace app
