#include "tools/run_checks/distance_levels.h"

#include <cmath>
#include <optional>

#include "formats/cal_hke.h"
#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

constexpr char kConditions[] = "前面矢板-控え工間距離の条件";
constexpr char kLayers[] = "土層の表のつながり";

// Each distance chapter and the anchor pile's chapter of the same case.
constexpr struct {
  const char* distance;
  const char* pile;
} kCaseChapters[] = {{"RQDX3040.PDT", "RQDX3031.PDT"},
                     {"RQDX3050.PDT", "RQDX3032.PDT"},
                     {"RQDX3060.PDT", "RQDX3033.PDT"},
                     {"RQDX3070.PDT", "RQDX3034.PDT"}};

using Values = std::vector<double>;

// The first zero point of the anchor pile its chapter prints: by the port
// research institute's method or by Chang's.
std::optional<PrintedNumber> first_zero_point(const std::vector<PlacedTemplate>& pile) {
  for (const auto& [name, field] : {std::pair{"HKKKNLNA", 5}, std::pair{"CYANLM1", 2}}) {
    for (const PlacedTemplate* row : placements(pile, name)) {
      if (const auto value = printed_number(*row, field)) return value;
    }
  }
  return std::nullopt;
}

// The failure planes' rows of each side: the first TLEN1 opens the active
// side's, the second the passive side's.
struct PlaneRow {
  std::optional<PrintedNumber> bottom, height;
};
std::vector<std::vector<PlaneRow>> failure_planes(const std::vector<PlacedTemplate>& chapter) {
  std::vector<std::vector<PlaneRow>> sides;
  for (const PlacedTemplate& row : chapter) {
    if (row.name == "TLEN1") sides.emplace_back();
    if (row.name == "TLEN2" && !sides.empty()) sides.back().push_back({printed_number(row, 3), printed_number(row, 1)});
  }
  return sides;
}

// The plane of one side starts at `start` and ends at `end` (levels).
void check_plane_ends(const std::vector<PlaneRow>& plane, const std::optional<PrintedNumber>& start,
                      std::optional<double> end, const std::string& side, Recomputation& check) {
  if (plane.empty()) return;
  if (start) check.expect_value(kConditions, side + "の崩壊面の下端", plane.front().bottom, start->value, start->half_unit);
  if (!end) return;
  const PlaneRow& top = plane.back();
  if (!top.bottom || !top.height) return;
  check.expect_value(kConditions, side + "の崩壊面の上端 (下端 ＋ 高さ)",
                     PrintedNumber{top.bottom->value + top.height->value, top.bottom->half_unit + top.height->half_unit,
                                   top.bottom->text + " + " + top.height->text},
                     *end);
}

// Where the active failure plane meets the line from the front wall's tie:
// the ground top for an anchor plate or where the input crosses the planes
// at the ground, else the tie level. Only where that line is level and
// starts at the tie (no tie angle, no projection, no distance given that a
// projection would meet).
std::optional<double> active_plane_top(const formats::CalHkeValues& input) {
  const bool projection = input.virtual_projection_flag != 0 || input.distance_input != 0 ||
                          std::fabs(input.projection[0]) >= 0.0001 || std::fabs(input.projection[1]) >= 0.0001 ||
                          std::fabs(input.projection[2]) >= 0.0001;
  if (projection || std::fabs(input.tie_angle_section) > 1e-9) return std::nullopt;
  return input.anchorage_type == formats::kAnchorPlate || input.crossing_switch != 0 ? input.ground_top : input.tie_level;
}

void check_conditions(const std::vector<PlacedTemplate>& chapter, const std::vector<PlacedTemplate>& pile,
                      const formats::CalHkeValues& input, Recomputation& check) {
  const auto sides = failure_planes(chapter);
  const auto side = [&](std::size_t k) { return k < sides.size() ? sides[k] : std::vector<PlaneRow>{}; };
  for (const PlacedTemplate& row : chapter) {
    const auto n = [&](int field) { return printed_number(row, field); };
    if (row.name == "TAILNJKN" || row.name == "TAILNKM1" || row.name == "TAILNKM2") {
      check.expect_value(kConditions, row.name + " のタイ材取付高", n(2), input.tie_level);
      check_plane_ends(side(0), n(0), active_plane_top(input), "主働側", check);
    }
    if (row.name == "TAILNJKN") {
      if (const auto zero = first_zero_point(pile)) check.expect_value(kConditions, "第一不動点の深さ (控え杭の章から)", n(4), zero->value);
      // The anchor's tie level where the input gives it, else the angle.
      const bool level = field_text(row, 98).find("取付高") != std::string::npos;
      const auto given = n(3);
      check.expect_value(kConditions, level ? "控え工側タイ材取付高" : "タイ材取付角", given,
                         level ? input.anchor_tie_level : input.tie_angle_section);
      if (level && given) {
        check_plane_ends(side(1), std::nullopt, given->value, "受働側", check);
        if (!side(1).empty()) {
          check.expect(kConditions, "受働側の崩壊面の下端 (控え工側タイ材取付高 － 長さ)", side(1).front().bottom,
                       {given, n(1)}, [](const Values& v) { return v[0] - v[1]; });
        }
      }
    } else if (row.name == "TAILNHBN") {
      check.expect_value(kConditions, "控え版の上端", n(1), input.plate_top);
      check.expect_value(kConditions, "控え版の下端", n(2), input.plate_bottom);
      check.expect_value(kConditions, "控え版のタイ材取付高", n(3), input.plate_tie_level);
      check_plane_ends(side(0), n(0), active_plane_top(input), "主働側", check);
    }
  }
}

// The soil tables of a chapter: the rows of each table join, each thickness
// is top − bottom; a seismic table's overburden and water pressure run on
// from row to row, with the same surcharge in every row.
void check_layer_tables(const std::vector<PlacedTemplate>& chapter, Recomputation& check) {
  std::optional<PrintedNumber> bottom, overburden, water, surcharge;
  for (const PlacedTemplate& row : chapter) {
    const std::string& n = row.name;
    const auto f = [&](int field) { return printed_number(row, field); };
    if (n == "HYOJN1" || n == "NIKEN1" || n == "ARAYOKO1" || n == "JJ_DTTT" || n == "JO_DTT1" || n == "JS_DTT1") {
      bottom.reset();
      overburden.reset();
      water.reset();
      surcharge.reset();
      continue;
    }
    const bool seismic = n == "HYOJN2" || n == "NIKEN2" || n == "ARAYOKO2";
    if (!seismic && n != "JO_DTT2" && n != "JS_DTT2") continue;
    if (bottom) check.expect_value(kLayers, n + " の上端 (上の層の下端)", f(0), bottom->value, bottom->half_unit);
    bottom = f(1);
    if (seismic) check.expect(kLayers, n + " の層厚 ＝ 上端 － 下端", f(2), {f(0), f(1)}, [](const Values& v) { return v[0] - v[1]; });
    if (n != "NIKEN2") continue;
    // NIKEN2: γ 03, Σγh 04 and 05, the surcharge 06 and 07, the water
    // pressure 08 and 09 (a dash above the water).
    if (overburden) check.expect_value(kLayers, "NIKEN2 の上端のΣγh (上の層の下端から)", f(4), overburden->value, overburden->half_unit);
    if (!overburden && f(4)) check.expect_value(kLayers, "NIKEN2 の地表のΣγh", f(4), 0.0);
    check.expect(kLayers, "NIKEN2 の下端のΣγh ＝ 上端 ＋ γ･h", f(5), {f(4), f(3), f(2)},
                 [](const Values& v) { return v[0] + v[1] * v[2]; });
    overburden = f(5);
    for (int field : {6, 7}) {
      if (!surcharge) surcharge = f(field);
      if (surcharge) check.expect_value(kLayers, "NIKEN2 の上載荷重 (表の最初の行から)", f(field), surcharge->value, surcharge->half_unit);
    }
    if (water && f(8)) check.expect_value(kLayers, "NIKEN2 の上端の水圧 (上の層の下端から)", f(8), water->value, water->half_unit);
    if (f(9)) water = f(9);
  }
}

}  // namespace

std::vector<std::string> check_distance_levels(const fs::path& program_folder, std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const auto input = anchorage_input(program_folder);
  for (const auto& chapters : kCaseChapters) {
    const auto chapter = chapter_templates(program_folder, chapters.distance);
    if (chapter.empty()) continue;
    Recomputation check(chapters.distance, findings, rows_checked);
    if (input) check_conditions(chapter, chapter_templates(program_folder, chapters.pile), input->values, check);
    check_layer_tables(chapter, check);
  }
  const auto anchorage = chapter_templates(program_folder, "RQDX3030.PDT");
  Recomputation check("RQDX3030.PDT", findings, rows_checked);
  check_layer_tables(anchorage, check);
  return findings;
}

}  // namespace sweep
