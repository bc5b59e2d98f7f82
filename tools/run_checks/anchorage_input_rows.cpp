/*
 * Compares the values that the anchorage chapters copy from the input with the input itself. One
 * function walks a chapter's items in order, remembers which wale the latest heading named and
 * picks the fields to compare by row name. The other looks up each printed collapse angle among
 * the input's angle rows that span its levels. Both load the input themselves and return without a
 * finding where it is not available.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace {

// The wale's allowable stresses of the ordinary, seismic and towing cases
// (N/mm2) where the input gives none.
constexpr std::array<double, 3> kWaleAllowable = {140.0, 210.0, 210.0};

// The case a row's caption names: 0 ordinary, 1 seismic, 2 towing.
std::size_t case_of(const Item& item) {
  const std::string caption = field_text(item, 99);
  // The seismic word is looked for first, and a caption with neither word counts as the ordinary
  // case. The result also indexes the arrays of allowable stresses.
  if (caption.find("地震時") != std::string::npos) return 1;
  return caption.find("けん引") != std::string::npos ? 2 : 0;
}

// A printed copy of an input value equals it.
void expect_input(RowChecker& check, const std::string& what, const std::optional<Printed>& printed, double input,
                  int decimals, MemberFindings out) {
  // A value that is not printed is neither counted nor reported. The slack below is 0.0 because
  // the input value carries no printing error of its own.
  if (!printed) return;
  out.rows_checked["入力値の写し"] += 1;
  check.expect(what, *printed, input, 0.0, decimals);
}

}  // namespace

void check_anchorage_inputs(const std::filesystem::path& program_folder, const std::vector<Item>& items,
                            MemberFindings out) {
  const auto input = anchorage_input(program_folder);
  if (!input) return;
  const formats::CalHkeValues& v = input->values;
  std::size_t side = 0;  // of the wale: 0 the front wall's, 1 the anchorage's
  for (const Item& item : items) {
    // The side holds until another heading changes it. It is set before header items are skipped,
    // so a header can switch it too.
    if (item.heading.find("控え工側") != std::string::npos) side = 1;
    if (item.heading.find("前面矢板側") != std::string::npos) side = 0;
    if (item.header) continue;
    const std::string& n = item.name;
    RowChecker check(out.findings, n + " " + field_text(item, 99));
    if (n == "TAIRODFS") {
      expect_input(check, "腐食速度 (入力から)", number(item, 3), v.tie_corrosion_rate, 3, out);
      expect_input(check, "耐用年数 (入力から)", number(item, 4), v.tie_life, 0, out);
    } else if (n == "TAIRODFK") {
      expect_input(check, "腐食しろ (入力から)", number(item, 3), v.tie_corrosion_allowance, 2, out);
    } else if (n == "TAIZAI2" || n == "TAIZAI2A") {
      if (v.tie_spacing_flag != 1) expect_input(check, "負担幅 (入力から)", number(item, 2), v.tie_spacing, 3, out);
      expect_input(check, "平面の傾斜角 (入力から)", number(item, 6), v.tie_angle_plan, 3, out);
      if (n == "TAIZAI2A") {
        expect_input(check, "けん引力 (入力から)", number(item, 1), v.towing_force, 3, out);
        expect_input(check, "けん引力を分担する本数 (入力から)", number(item, 5), v.towing_tie_count, 0, out);
      }
    } else if (n == "HROKS1" || n == "HROKS2") {
      expect_input(check, "曲げモーメントの式の分母 (入力から)", number(item, 97), v.wale_moment_divisor, 1, out);
    } else if (n == "HROKSFSK") {
      expect_input(check, "腐食速度 (入力から)", number(item, 3), v.wale_corrosion_rate[side], 3, out);
      expect_input(check, "耐用年数 (入力から)", number(item, 4), v.wale_life[side], 0, out);
    } else if (n == "HROKSFS1") {
      expect_input(check, "腐食しろ (入力から)", number(item, 3), v.wale_corrosion_allowance[side], 2, out);
      if (const auto given = number(item, 3), loss = number(item, 5); given && loss) {
        // Doubling the allowance doubles its rounding error: 1.50, known to 0.005, gives 3.00
        // within 0.01.
        check.expect("Δ = 2×腐食しろ", *loss, 2.0 * given->value, 2.0 * given->half_unit, 2);
      }
    } else if (n == "HROKS4") {
      const std::size_t c = case_of(item);
      // An input of zero or less means none was given, so a seismic row is then held to 210.0.
      const double given = v.wale_allowable[c];
      expect_input(check, "許容応力度 (入力または既定値から)", number(item, 6), given > 0.0 ? given : kWaleAllowable[c], 1,
                   out);
    }
  }
}

void check_given_angle_rows(const std::filesystem::path& program_folder, const std::vector<Item>& items,
                            std::size_t case_index, MemberFindings out) {
  const auto input = anchorage_input(program_folder);
  if (!input) return;
  for (const Item& item : items) {
    if (item.header || item.name != "NZETAS2") continue;
    const auto top = number(item, 0), bottom = number(item, 1), angle = number(item, 3);
    if (!top || !bottom || !angle) continue;
    // The input's rows whose layer holds the row (the chapter divides a
    // layer at the levels it computes at), of the land or the replacement soil.
    bool levels_given = false, angle_given = false;
    for (const formats::CalHkeUserSet* set : {&input->land_angles, &input->replacement_angles}) {
      for (const formats::CalHkeUserRow& row : (*set)[case_index].entries) {
        // Levels fall from top to bottom. An input layer from 2.0 to -3.0 holds a printed row from
        // 1.0 to -1.0, but not one from 1.0 to -4.0.
        if (top->value > row.top + top->half_unit || bottom->value < row.bottom - bottom->half_unit) continue;
        levels_given = true;
        for (const double given : {row.first, row.second}) {
          // Either angle of any layer that holds the row will do, within half the last printed
          // digit.
          angle_given = angle_given || std::fabs(given - angle->value) <= angle->half_unit + 1e-9;
        }
      }
    }
    // Where no input layer spans the row there is nothing to compare, so it is not counted either.
    if (!levels_given) continue;
    out.rows_checked["入力値の写し"] += 1;
    if (!angle_given) RowChecker(out.findings, row_name("NZETAS2", item)).fail("崩壊角 " + angle->text + " が入力の崩壊角と異なります");
  }
}

}  // namespace sweep
