#include "tools/run_checks/wall_section_rows.h"

#include <cmath>
#include <optional>

#include "formats/report_chapters.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/embedment_inputs.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/summary_rows_check.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDecisionChapter = formats::kSheetPileDecisionChapter;

// The corrosion tables of a sheet pile in port mode, and whether the first
// face is under cathodic protection (the swapped tables protect the other).
bool port_corrosion_table(const std::string& name) {
  return name == "YAITA_FS" || name == "YAITA_FZ" || name == "YAITA_ES" || name == "YAITA_EZ" ||
         name == "YAITA_EH" || name == "YAITA_EY";
}
bool first_face_protected(const std::string& name) { return name == "YAITA_ES" || name == "YAITA_EZ"; }
bool other_face_protected(const std::string& name) { return name == "YAITA_EH" || name == "YAITA_EY"; }

// Whether the printed corroded modulus is one the unrounded modulus (known
// to the half of its last digit) gives: rounded to a whole number, and cut
// down to the input's significant digits (none at 0 or less) before or after
// the rounding.
bool printed_modulus_of(double printed, const Printed& unrounded, int significant_digits) {
  const auto cut = [&](double value) {
    if (significant_digits <= 0 || value <= 0.0) return value;
    const double scale = std::pow(10.0, std::floor(std::log10(value)) + 1 - significant_digits);
    return std::floor(value / scale + 1e-9) * scale;
  };
  for (const double value : {unrounded.value - unrounded.half_unit, unrounded.value + unrounded.half_unit}) {
    for (const double candidate : {std::round(value), std::round(cut(value)), cut(std::round(value))}) {
      if (std::fabs(printed - candidate) < 0.5) return true;
    }
  }
  return false;
}

// The last number of a field ("... Ｍγ =  242.400 kN･m/m").
std::optional<Printed> last_number(const Item& item, int field) {
  const auto found = item.fields.find(field);
  if (found == item.fields.end()) return std::nullopt;
  const std::vector<std::string> numbers = numbers_in(found->second);
  if (numbers.empty()) return std::nullopt;
  Item cell;
  cell.fields[0] = numbers.back();
  return number(cell, 0);
}

// The loss of a face over the service life: at the reduced rate for the
// years of cathodic protection.
double face_loss(double years, double rate, double protected_years, double protection) {
  return (years - protected_years) * rate + protected_years * rate * (1.0 - protection);
}

}  // namespace

std::vector<std::string> check_wall_section_rows(const fs::path& program_folder,
                                                 std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const fs::path chapter = program_folder / kDecisionChapter;
  if (!fs::exists(chapter)) return findings;
  RowChecker check(findings, std::string(kDecisionChapter) + " 矢板の断面性能");
  const auto inputs = embedment_inputs(program_folder);
  std::optional<Printed> modulus, pipe_area, cracking_moment;
  for (const Item& item : read_items(lines_of(chapter))) {
    if (item.header) continue;
    const std::string& n = item.name;
    if (n == "YAITA") {
      modulus = number(item, 2);
    } else if (port_corrosion_table(n)) {
      rows_checked["矢板の腐食と断面係数"] += 1;
      const auto years = number(item, 0), rate_a = number(item, 3), rate_b = number(item, 4), loss_a = number(item, 5),
                 loss_b = number(item, 6);
      const auto protected_years = number(item, 96), protection = number(item, 95);
      const double cathodic_years = protected_years ? protected_years->value : 0.0;
      const double cathodic = protection ? protection->value : 0.0;
      // The rates are the input's, printed to the digits it holds.
      if (years && rate_a && loss_a) {
        const double value = face_loss(years->value, rate_a->value, first_face_protected(n) ? cathodic_years : 0.0, cathodic);
        check.expect("t1 (腐食速度と耐用年数から)", *loss_a, value, 0.0, 2);
      }
      if (years && rate_b && loss_b) {
        const double value = face_loss(years->value, rate_b->value, other_face_protected(n) ? cathodic_years : 0.0, cathodic);
        check.expect("t2 (腐食速度と耐用年数から)", *loss_b, value, 0.0, 2);
      }
      // Z' = Z − k·t: the modulus before corrosion, the reduction per mm and the loss.
      const auto before = number(item, 12), per_mm = number(item, 13), loss = number(item, 14), after = number(item, 15),
                 rounded_after = number(item, 9);
      if (modulus && before) check.expect("Ｚ (腐食前、断面性能から)", *before, modulus->value, modulus->half_unit, 0);
      if (loss_a && loss) check.expect("ｔ (腐食しろ)", *loss, loss_a->value, loss_a->half_unit, 2);
      if (before && per_mm && loss && after) {
        check.expect("Ｚ' = Ｚ － k･t", *after, before->value - per_mm->value * loss->value,
                     before->half_unit + per_mm->half_unit * loss->value + per_mm->value * loss->half_unit, 1);
      }
      // With the corrosion switch on (the tables ending in Z or Y) the
      // modulus is reduced by a ratio instead.
      const bool by_coefficient = n == "YAITA_FS" || n == "YAITA_ES" || n == "YAITA_EH";
      if (after && rounded_after && inputs && by_coefficient &&
          !printed_modulus_of(rounded_after->value, *after, inputs->significant_digits)) {
        check.fail("Ｚ' (腐食後、有効桁数で切り捨て): 印字 " + rounded_after->text + "、" + after->text + " から導けません");
      }
    } else if (n == "KOKAN_FM") {
      pipe_area = number(item, 7);
    } else if (n == "KOKAN_FS" || n == "KOKAN_ES" || n == "KOKAN_EH" || n == "KOKAN_KS") {
      rows_checked["矢板の腐食と断面係数"] += 1;
      if (const auto area = number(item, 7); area && pipe_area) {
        check.expect("鋼管の断面積 (腐食前の表から)", *area, pipe_area->value, pipe_area->half_unit, 3);
      }
    } else if (n == "Y_MMAX2") {
      // "ひび割れモーメント Ｍγ = 242.400" and its check's 242.400; the
      // seismic "Ｍγ'= 2･Ｍγ = 484.800".
      rows_checked["ＰＣ矢板のひび割れモーメント"] += 1;
      const auto formula = last_number(item, 0), limit = number(item, 2);
      if (formula && limit) check.expect("Ｍγ (式と照査で同じ)", *limit, formula->value, formula->half_unit, 3);
      const bool seismic = field_text(item, 99).find("地震時") != std::string::npos;
      if (!seismic) {
        cracking_moment = limit;
      } else if (limit && cracking_moment && field_text(item, 0).find("2･") != std::string::npos) {
        check.expect("Ｍγ' = 2･Ｍγ", *limit, 2.0 * cracking_moment->value, 2.0 * cracking_moment->half_unit, 3);
      }
    }
  }
  return findings;
}

}  // namespace sweep
