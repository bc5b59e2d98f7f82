#include "tools/run_checks/wall_section_inputs.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "formats/cal_nir.h"
#include "formats/report_chapters.h"
#include "formats/sheet_pile_catalog.h"
#include "platform/text.h"
#include "tools/run_checks/chapter_fields.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDecisionChapter = formats::kSheetPileDecisionChapter;
constexpr char kSectionCheck[] = "矢板の断面性能 (入力と断面性能表から)";
constexpr char kRoweCheck[] = "ロウの方法 (入力から)";
constexpr double kPi = std::numbers::pi;

using Values = std::vector<double>;

// Empty when the folder has no such input file; the caller then ends without findings and without
// counting a row.
std::optional<formats::CalNir> embedment_input(const fs::path& program_folder) {
  const fs::path file = platform::find_file_ci(program_folder, formats::kCalNirFileName);
  if (file.empty() || !fs::exists(file)) return std::nullopt;
  formats::CalNir input;
  formats::read_cal_nir(file, input);
  return input;
}

// Any method outside the range from kSteelCatalog to kPipeSheetPiles counts as PC, so the order of
// those constants matters.
bool pc_wall(const formats::CalNir& input) {
  return !(input.designation_method >= formats::kSteelCatalog && input.designation_method <= formats::kPipeSheetPiles);
}

// Young's modulus the input gives, or the material's where it gives none.
double young_modulus(const formats::CalNir& input) {
  // A mantissa under 0.001 stands for "not given". Otherwise a mantissa of 2.0 with exponent 2
  // gives 200, the same as the default for steel.
  if (input.e_mantissa < 0.001) return pc_wall(input) ? 35.0 : 200.0;
  return input.e_mantissa * std::pow(10.0, input.e_exponent);
}

std::string trimmed(const PlacedTemplate& placed, int field) {
  const auto found = placed.fields.find(field);
  return found == placed.fields.end() ? std::string() : std::string(platform::trim_blanks(found->second));
}

// I and Z (per metre of wall) of each section of that name in the shipped
// catalogs and the user's added sections of the program folder.
struct SectionValues {
  double i, z;
};
// A name can occur in several catalogs, so all matches are returned and the caller accepts any one
// of them. The comparison is exact once the blanks around the catalog's name are trimmed.
std::vector<SectionValues> sections_named(const fs::path& folder, const std::string& name) {
  std::vector<SectionValues> found;
  const auto add_catalog = [&](const char* file, formats::SheetPileMaterial material) {
    for (const auto& row : formats::read_sheet_pile_rows(folder, file, material).rows) {
      if (platform::trim_blanks(row.name) == name) found.push_back({row.second_moment, row.section_modulus});
    }
  };
  for (const char* file : formats::kSteelSheetPileCatalogs) add_catalog(file, formats::SheetPileMaterial::Steel);
  for (const char* file : formats::kPcSheetPileCatalogs) add_catalog(file, formats::SheetPileMaterial::Pc);
  for (const auto& row :
       formats::read_added_steel_file(platform::find_file_ci(folder, formats::kAddedSteelFile)).rows) {
    if (platform::trim_blanks(row.name) == name) found.push_back({row.second_moment, row.section_modulus});
  }
  for (const auto& row : formats::read_added_pc_file(platform::find_file_ci(folder, formats::kAddedPcFile)).rows) {
    if (platform::trim_blanks(row.name) == name) found.push_back({row.second_moment, row.section_modulus});
  }
  return found;
}

// A number that could not be read is within nothing. A printed 12.3 accepts 12.25 to 12.35, and
// the 1e-9 keeps floating-point error from rejecting a value on the edge.
bool within(const std::optional<PrintedNumber>& printed, double value) {
  return printed && std::fabs(printed->value - value) <= printed->half_unit + 1e-9;
}

// The joint spacing (mm) of a pipe of outer diameter d (cm) by its joint
// code, or the spacing itself.
double joint_spacing(double d, double joint) {
  // The sign of a code is ignored, so -1 and 1 select the same joint. A value that matches no code
  // is returned unchanged as the spacing.
  const auto near = [&](double code) { return std::fabs(std::fabs(joint) - code) < 0.001; };
  // For d = 100 this is (√2436 + 50 + 7.6 － 100)･10, about 69.6 mm. The root needs d of at least
  // 16 here and at least 18 for codes 4 and 5.
  if (near(1)) return (std::sqrt(d * d / 4 - 64) + d / 2 + 7.6 - d) * 10;
  if (near(2)) return 180;
  if (near(3)) return 247.8;
  if (near(4)) return (std::sqrt(d * d / 4 - 81) + d / 2 + 8.55 - d) * 10;
  if (near(5)) return (std::sqrt(d * d / 4 - 81) + d / 2 + 11 - d) * 10;
  if (near(9)) return 0;
  return joint;
}

// The input's pipe whose name the section prints ("φ1000.0 x t 16.0 ...").
std::optional<formats::CalNirPipe> pipe_named(const formats::CalNir& input, const std::string& name) {
  for (const formats::CalNirPipe& pipe : input.pipes) {
    char prefix[64];
    // The widths pad short numbers with blanks, so 800.0 and 9.0 give "φ 800.0 x t 9.0". Only the
    // start of the printed name has to match, and the first pipe that fits is taken.
    std::snprintf(prefix, sizeof prefix, "φ%6.1f x t%4.1f", pipe.diameter, pipe.thickness);
    if (name.starts_with(platform::trim_blanks(prefix))) return pipe;
  }
  return std::nullopt;
}

// One pile's I of the uncorroded ring, d and c in cm.
double ring_inertia(double d, double c) { return std::round(kPi / 64 * (std::pow(d, 4) - std::pow(c, 4))); }

class SectionInputs {
public:
  SectionInputs(const fs::path& folder, const formats::CalNir& input, Recomputation& check)
      : folder_(folder), input_(input), check_(check) {}

  void run(const std::vector<PlacedTemplate>& chapter) {
    for (const PlacedTemplate& row : chapter) {
      const std::string& n = row.name;
      if (n == "YAITA") {
        section(row);
      } else if (n == "KOKAN_FM") {
        pipe_per_metre(row);
      } else if (n == "KOKAN_FS" || n == "KOKAN_ES" || n == "KOKAN_EH" || n == "KOKAN_KS") {
        corroded_pipe(row);
      } else if (n.starts_with("YAITA_")) {
        // Only the tables listed in port_sheet_pile_table repeat the input's life and rates. Those
        // with an E after "YAITA_" print the cathodic protection too.
        if (port_sheet_pile_table(n)) input_copies(row, n[6] == 'E');
        sheet_pile_corrosion(row);
        // The corroded I of a sheet pile's corrosion table.
        if (const auto i = printed_number(row, n.starts_with("YAITA_K") ? 6 : 8)) corroded_i_.push_back(i->value);
      } else if (n == "ROW_NE3" || n == "ROW_MF2" || n == "ROW_TF2") {
        rowe_inputs(row);
      } else if (n == "ROW_NE5") {
        given_tip(row, chapter);
      }
    }
  }

private:
  void section(const PlacedTemplate& row) {
    name_ = trimmed(row, 0);
    const auto i = printed_number(row, 1), z = printed_number(row, 2);
    check_.expect_value(kSectionCheck, "Ｅ (入力から)", printed_number(row, 4), young_modulus(input_));
    if (i) wall_i_ = i->value;
    if (z) wall_z_ = z->value;
    if (input_.designation_method == formats::kPipeSheetPiles) {
      pipe_ = pipe_named(input_, name_);
      check_.count(kSectionCheck);
      if (!pipe_) {
        check_.fail("鋼管矢板 " + name_ + " が入力の鋼管矢板にありません");
        return;
      }
      // From mm to cm: an outer diameter of 1000 and a thickness of 16 give d = 100 and c = 100 －
      // 3.2 = 96.8.
      const double d = pipe_->diameter / 10, c = d - 2 * pipe_->thickness / 10;
      const double inertia = ring_inertia(d, c);
      check_.expect_value(kSectionCheck, "鋼管１本の Ｉ (外径と板厚から)", i, inertia);
      // Taken from the rounded I: 2･598797/100 = 11975.94, so 11976.
      check_.expect_value(kSectionCheck, "鋼管１本の Ｚ ＝ 2Ｉ/Ｄ", z, std::round(2 * inertia / d));
      return;
    }
    check_.count(kSectionCheck);
    bool found = false;
    for (const SectionValues& s : sections_named(folder_, name_)) found = found || (within(i, s.i) && within(z, s.z));
    if (!found) {
      check_.fail("矢板 " + name_ + " の Ｉ " + (i ? i->text : "") + "、Ｚ " + (z ? z->text : "") +
                  " が断面性能表と追加矢板のその名の断面にありません");
    }
  }

  void pipe_per_metre(const PlacedTemplate& row) {
    const auto pitch = printed_number(row, 7);
    if (const auto i = printed_number(row, 8)) wall_i_ = i->value;
    if (!pipe_) return;
    const double d = pipe_->diameter / 10, c = d - 2 * pipe_->thickness / 10;
    // The diameter is in cm and joint_spacing answers in mm, hence the division by 10. With d =
    // 100 and joint code 1 the pitch is 106.956 cm.
    const double own_pitch = rounded(d + joint_spacing(d, pipe_->joint()) / 10, 3);
    check_.expect_value(kSectionCheck, "鋼管矢板のピッチ (外径と継手から)", pitch, own_pitch);
    const double inertia = pipe_->i >= 0.001 ? pipe_->i : std::round(100 / own_pitch * ring_inertia(d, c));
    check_.expect_value(kSectionCheck, "鋼管矢板の Ｉ (1m当たり)", printed_number(row, 8), inertia, 1.0);
    const double modulus = pipe_->z >= 0.001 ? pipe_->z : std::round(2 * inertia / d);
    check_.expect_value(kSectionCheck, "鋼管矢板の Ｚ (1m当たり)", printed_number(row, 9), modulus, 1.0);
  }

  // A sheet pile's corrosion table: river mode's given allowances, t2/t1,
  // the section before corrosion (I, Z) where the table prints it, and the
  // reduction by a ratio (a user-added section's the input's rate): I' and
  // Z' the section's times the ratio, cut to the input's significant digits.
  void sheet_pile_corrosion(const PlacedTemplate& row) {
    const auto n = [&](int field) { return printed_number(row, field); };
    const bool river = row.name.starts_with("YAITA_K");
    // t1, t2 and their ratio stand in three consecutive fields, from 3 in river mode and from 5
    // otherwise.
    const int first = river ? 3 : 5;
    if (river && row.name != "YAITA_KT") {
      const double a = input_.given_allowance[0], b = input_.given_allowance[1];
      check_.expect_value(kSectionCheck, "t1 (与えた腐食しろ)", n(first), std::max(a, b));
      check_.expect_value(kSectionCheck, "t2 (与えた腐食しろ)", n(first + 1), std::min(a, b));
    }
    const auto t1 = n(first), t2 = n(first + 1), ratio = n(first + 2);
    if (t1 && t2 && t1->value > 0.0)
      check_.expect_value(kSectionCheck, "t2/t1", ratio, rounded(t2->value / t1->value, 2), 0.005);
    const auto before_i = n(10), before_z = n(11), reduction = n(97);
    // Tables that do not print the section before corrosion together with a reduction end here,
    // after the allowances have been compared.
    if (!before_i || !before_z || !reduction) return;
    if (wall_i_) check_.expect_value(kSectionCheck, "Ｉ (腐食前、断面性能から)", before_i, *wall_i_);
    if (wall_z_) check_.expect_value(kSectionCheck, "Ｚ (腐食前、断面性能から)", before_z, *wall_z_);
    check_.expect(kSectionCheck, "低減率 (%)", n(98), {reduction}, [](const Values& v) { return 100 * v[0]; });
    if (row.name == "YAITA_KT" || row.name == "YAITA_FT") {
      // The input holds a percentage and the table a ratio, so 80 must be printed as 0.80.
      check_.expect_value(kSectionCheck, "低減率 (入力から)", reduction, input_.reduction_rate * 0.01);
    }
    const int corroded = river ? 6 : 8;
    reduced_value(n(corroded), before_i->value * reduction->value, "Ｉ' ＝ Ｉ × 低減率");
    reduced_value(n(corroded + 1), before_z->value * reduction->value, "Ｚ' ＝ Ｚ × 低減率");
  }

  // A reduced property as the engine stores it: cut to the input's
  // significant digits (none at 0 or less), rounded to a whole number.
  void reduced_value(const std::optional<PrintedNumber>& printed, double value, const std::string& what) {
    if (!printed) return;
    const int digits = input_.significant_digits;
    double cut = value;
    if (digits > 0 && value > 0.0) {
      // The scale is the place value of the last digit kept. For 27792 and 3 digits it is 10^(4 +
      // 1 － 3) = 100, and the cut gives 27700. The 1e-9 keeps a quotient that falls just short of
      // a whole number from losing a unit.
      const double scale = std::pow(10.0, std::floor(std::log10(value)) + 1 - digits);
      cut = std::floor(value / scale + 1e-9) * scale;
    }
    check_.count(kSectionCheck);
    // The print may match either the uncut or the cut value, each within half a unit plus its own
    // rounding; a number between the two is still a finding.
    for (const double candidate : {std::round(value), std::round(cut)}) {
      if (std::fabs(printed->value - candidate) <= 0.5 + printed->half_unit) return;
    }
    check_.fail(what + ": 印字 " + printed->text + "、印字された入力から " + std::to_string(std::lround(value)));
  }

  // The allowances of the pipe's faces, its ring after corrosion and its
  // corroded I and Z per metre.
  void corroded_pipe(const PlacedTemplate& row) {
    const auto n = [&](int field) { return printed_number(row, field); };
    const auto t1 = n(5), t2 = n(6);
    if (row.name == "KOKAN_KS") {
      const double a = input_.given_allowance[0], b = input_.given_allowance[1];
      check_.expect_value(kSectionCheck, "t1 (与えた腐食しろ)", t1, std::max(a, b));
      check_.expect_value(kSectionCheck, "t2 (与えた腐食しろ)", t2, std::min(a, b));
    } else {
      port_allowances(row);
    }
    if (const auto i = n(8)) corroded_i_.push_back(i->value);
    // Without a pipe from the input only these comparisons drop out; the chain below needs nothing
    // but the row's own numbers.
    if (pipe_) {
      check_.expect_value(kSectionCheck, "外径 Ｄ (入力から)", n(20), pipe_->diameter / 10);
      check_.expect_value(kSectionCheck, "板厚 t (入力から)", n(21), pipe_->thickness / 10);
      const double d = pipe_->diameter / 10;
      check_.expect_value(kSectionCheck, "鋼管矢板のピッチ (外径と継手から)", n(7),
                          rounded(d + joint_spacing(d, pipe_->joint()) / 10, 3));
    }
    // The allowance is in mm and comes off both ends of the diameter, which makes 2･t1/10 in cm: D
    // 100 and t1 2.0 give u 99.6.
    check_.expect(kSectionCheck, "u ＝ Ｄ － 0.2･t1", n(22), {n(20), t1},
                  [](const Values& v) { return v[0] - 0.2 * v[1]; });
    check_.expect(kSectionCheck, "w ＝ Ｄ － 0.2･t2", n(23), {n(20), t2},
                  [](const Values& v) { return v[0] - 0.2 * v[1]; });
    check_.expect(kSectionCheck, "c ＝ Ｄ － 2t", n(24), {n(20), n(21)},
                  [](const Values& v) { return v[0] - 2 * v[1]; });
    // The outside consists of two half circles of diameters u and w, each with area π･d²/8; the
    // full inner circle of diameter c is taken away.
    check_.expect(kSectionCheck, "Ａ (腐食後の円環)", n(25), {n(22), n(23), n(24)}, [](const Values& v) {
      return kPi * v[0] * v[0] / 8 + kPi * v[1] * v[1] / 8 - kPi * v[2] * v[2] / 4;
    });
    // A half circle of diameter u has the first moment u³/12 about its straight edge, and the
    // inner circle adds none. When t1 is the larger loss, u is less than w and e is negative.
    check_.expect(kSectionCheck, "e (図心の移動)", n(26), {n(22), n(23), n(25)},
                  [](const Values& v) { return (std::pow(v[0], 3) - std::pow(v[1], 3)) / 12 / v[2]; });
    // The edges lie u/2 － e and w/2 + e from the shifted centroid. The larger distance governs Z',
    // whichever sign e has.
    check_.expect(kSectionCheck, "y (縁までの距離)", n(27), {n(22), n(23), n(26)},
                  [](const Values& v) { return std::max(v[0] / 2 - v[2], v[2] + v[1] / 2); });
    const auto inertia = n(8);
    check_.expect(
        kSectionCheck, "Ｉ' (腐食後、1m当たり)", inertia, {n(7), n(22), n(23), n(24), n(25), n(26)},
        [](const Values& v) {
          // Each outer half circle gives π/128･d⁴ about the common diameter and the inner circle
          // takes off π/64･c⁴. A･e² moves the axis to the centroid, and 100/pitch turns one pile
          // into a metre of wall.
          return 100 / v[0] *
                 (kPi / 128 * (std::pow(v[1], 4) + std::pow(v[2], 4)) - kPi / 64 * std::pow(v[3], 4) -
                  v[4] * v[5] * v[5]);
        },
        1.0);
    check_.expect(
        kSectionCheck, "Ｚ' ＝ Ｉ'/y", n(9), {inertia, n(27)}, [](const Values& v) { return v[0] / v[1]; }, 1.0);
  }

  // Port mode: each face's loss over the service life from its rate, the
  // protected face at the reduced rate for the years of protection; t1 the
  // larger.
  void port_allowances(const PlacedTemplate& row) {
    const auto n = [&](int field) { return printed_number(row, field); };
    const bool swapped = row.name == "KOKAN_EH";
    const bool protection = row.name != "KOKAN_FS";
    input_copies(row, protection);
    const double life = input_.service_life;
    const double years = protection ? input_.protection_years : 0.0;
    // With a life of 50 years, 30 of them protected, a rate of 0.3 and a protection of 0.9, the
    // loss is 20･0.3 + 30･0.3･0.1 = 6.9. A KOKAN_FS row has no protection, so its loss is simply
    // life times rate.
    const double sea =
        rounded((life - years) * input_.corrosion_rate[0] +
                    years * input_.corrosion_rate[0] * (1.0 - (protection ? input_.protection_rate : 0.0)),
                2);
    const double land = rounded(life * input_.corrosion_rate[1], 2);
    // KOKAN_EH does not sort the two losses: t1 is the land side's and t2 the sea side's, even
    // when t1 is the smaller.
    check_.expect_value(kSectionCheck, "t1 (腐食速度と耐用年数から)", n(5), swapped ? land : std::max(sea, land));
    check_.expect_value(kSectionCheck, "t2 (腐食速度と耐用年数から)", n(6), swapped ? sea : std::min(sea, land));
  }

  // The service life, the rates of both faces (then again, the larger loss's
  // first) and the cathodic protection as the input gives them.
  void input_copies(const PlacedTemplate& row, bool protection) {
    const auto n = [&](int field) { return printed_number(row, field); };
    check_.expect_value(kSectionCheck, "耐用年数 (入力から)", n(0), input_.service_life);
    for (int face = 0; face < 2; ++face) {
      check_.expect_value(kSectionCheck, "腐食速度 (入力から)", n(1 + face), input_.corrosion_rate[face]);
    }
    const auto third = n(3), fourth = n(4);
    if (third && fourth) {
      const double a = input_.corrosion_rate[0], b = input_.corrosion_rate[1];
      // The pair may stand in either order but must contain both rates; one rate printed twice
      // fails unless the two agree within rounding.
      const bool straight = within(third, a) && within(fourth, b), crossed = within(third, b) && within(fourth, a);
      check_.count(kSectionCheck);
      if (!straight && !crossed)
        check_.fail(row.name + " の腐食速度 " + third->text + "、" + fourth->text + " が入力の腐食速度と異なります");
    }
    if (!protection) return;
    check_.expect_value(kSectionCheck, "電気防食率 (入力から)", n(95), input_.protection_rate);
    check_.expect_value(kSectionCheck, "電気防食年数 (入力から)", n(96), input_.protection_years);
  }

  static bool port_sheet_pile_table(const std::string& name) {
    return name == "YAITA_FS" || name == "YAITA_FZ" || name == "YAITA_ES" || name == "YAITA_EZ" || name == "YAITA_EH" ||
           name == "YAITA_EY";
  }

  // k and E of the input, H from the tie to the case's sea bottom, I the
  // section's before corrosion (the length check, and the reductions unless
  // the input asks for the corroded section).
  void rowe_inputs(const PlacedTemplate& row) {
    const int c = case_of(row);
    check_.expect_value(kRoweCheck, row.name + " の k", printed_number(row, 0), input_.rowe_k);
    check_.expect_value(kRoweCheck, row.name + " の Ｅ", printed_number(row, 3), young_modulus(input_));
    check_.expect_value(kRoweCheck, row.name + " の Ｈ", printed_number(row, 2), height(c), 0.0005);
    const auto inertia = printed_number(row, 4);
    if (row.name == "ROW_NE3") {
      if (wall_i_) check_.expect_value(kRoweCheck, row.name + " の Ｉ (腐食前)", inertia, *wall_i_);
      // Kept for given_tip, which compares the ROW_NE5 row of the same case with it, so ROW_NE3
      // has to come first.
      if (const auto ratio = printed_number(row, 8)) required_ratio_[c] = *ratio;
      return;
    }
    if (!inertia) return;
    check_.count(kRoweCheck);
    bool found = input_.rowe_section_switch == 0 && wall_i_ && within(inertia, *wall_i_);
    for (double i : corroded_i_) found = found || (input_.rowe_section_switch != 0 && within(inertia, i));
    if (input_.rowe_section_switch != 0 && corroded_i_.empty() && wall_i_) found = within(inertia, *wall_i_);
    if (!found && (wall_i_ || !corroded_i_.empty()))
      check_.fail(row.name + " の Ｉ " + inertia->text + " が矢板の断面性能にありません");
  }

  // The check of the decided tip: D = sea bottom − tip, D/H against the
  // case's required ratio.
  void given_tip(const PlacedTemplate& row, const std::vector<PlacedTemplate>& chapter) {
    const int c = case_of(row);
    const auto n = [&](int field) { return printed_number(row, field); };
    check_.expect_value(kRoweCheck, "ROW_NE5 の設計海底面", n(0), input_.design_sea_bottom[c]);
    const auto tip = printed_signed(row, 3, 1, true);
    // The tip is looked up in the whole chapter rather than in the rows already passed, so the
    // position of YIT_NEI4 does not matter. Each such row with a readable level is compared.
    for (const PlacedTemplate* tips : placements(chapter, "YIT_NEI4")) {
      if (const auto level = printed_number(*tips, 2))
        check_.expect_value(kRoweCheck, "ROW_NE5 の矢板下端の標高", tip, level->value);
    }
    // Both are levels, so a sea bottom of -10.00 and a tip of -14.50 give D = 4.50. With H = 12.00
    // the ratio below is 0.375.
    check_.expect(kRoweCheck, "ROW_NE5 の Ｄ", n(2), {n(0), tip}, [](const Values& v) { return v[0] - v[1]; });
    check_.expect_value(kRoweCheck, "ROW_NE5 の Ｈ", n(4), height(c), 0.0005);
    check_.expect(
        kRoweCheck, "ROW_NE5 の Ｄ/Ｈ", n(5), {n(2), n(4)}, [](const Values& v) { return v[0] / v[1]; }, 0.00005);
    if (required_ratio_[c]) {
      check_.expect_value(kRoweCheck, "ROW_NE5 の所要の Ｄ/Ｈ", n(8), required_ratio_[c]->value);
      if (const auto ratio = n(5)) {
        // Both ratios are rounded to four decimals before the comparison, so that equal prints
        // count as satisfied and floating-point error cannot turn the verdict.
        check_.expect_verdict(kRoweCheck, "ROW_NE5 の判定", field_text(row, 7),
                              rounded(ratio->value, 4) >= rounded(required_ratio_[c]->value, 4));
      }
    }
  }

  // Returns 1 when the caption in field 97 contains the word for the seismic case and 0 for
  // anything else, a missing caption included. The result indexes design_sea_bottom and
  // required_ratio_.
  static int case_of(const PlacedTemplate& row) {
    return field_text(row, 97).find("地震時") != std::string::npos ? 1 : 0;
  }
  double height(int c) const { return input_.tie_level - input_.design_sea_bottom[c]; }

  // These three are references, so the folder, the input and the recomputation must outlive the
  // object. The call in check_wall_section_inputs meets this by running it within one statement.
  const fs::path& folder_;
  const formats::CalNir& input_;
  Recomputation& check_;
  std::string name_;
  std::optional<formats::CalNirPipe> pipe_;
  std::optional<double> wall_i_, wall_z_;  // per metre, before corrosion
  std::vector<double> corroded_i_;
  std::optional<PrintedNumber> required_ratio_[2];
};

}  // namespace

std::vector<std::string> check_wall_section_inputs(const fs::path& program_folder,
                                                   std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const auto chapter = chapter_templates(program_folder, kDecisionChapter);
  const auto input = embedment_input(program_folder);
  if (chapter.empty() || !input) return findings;
  Recomputation check(kDecisionChapter, findings, rows_checked);
  SectionInputs(program_folder, *input, check).run(chapter);
  return findings;
}

}  // namespace sweep
