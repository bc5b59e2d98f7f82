#include "tools/run_checks/distance_levels.h"

#include <cmath>
#include <optional>

#include "formats/cal_hke.h"
#include "formats/report_chapters.h"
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
} kCaseChapters[] = {{formats::kDistanceCaseChapters[0], formats::kAnchorageCaseChapters[0]},
                     {formats::kDistanceCaseChapters[1], formats::kAnchorageCaseChapters[1]},
                     {formats::kDistanceCaseChapters[2], formats::kAnchorageCaseChapters[2]},
                     {formats::kDistanceChapter, formats::kAnchorEmbedmentChapter}};

using Values = std::vector<double>;

// The number a field starts with ("    1.500 m", "    0.0 ゜").
std::optional<PrintedNumber> leading_number(const PlacedTemplate& row, int field) {
  std::string text = field_text(row, field);
  const auto end = text.find_first_not_of("+-.0123456789");
  PlacedTemplate cell;
  cell.fields[0] = text.substr(0, end);
  return printed_number(cell, 0);
}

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
  if (start)
    check.expect_value(kConditions, side + "の崩壊面の下端", plane.front().bottom, start->value, start->half_unit);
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
  return input.anchorage_type == formats::kAnchorPlate || input.crossing_switch != 0 ? input.ground_top
                                                                                     : input.tie_level;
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
      if (const auto zero = first_zero_point(pile))
        check.expect_value(kConditions, "第一不動点の深さ (控え杭の章から)", n(4), zero->value);
      // The anchor's tie level where the input gives it, else the angle.
      const bool level = field_text(row, 98).find("取付高") != std::string::npos;
      const auto given = leading_number(row, 3);
      check.expect_value(kConditions, level ? "控え工側タイ材取付高" : "タイ材取付角", given,
                         level ? input.anchor_tie_level : input.tie_angle_section);
      if (level && given) {
        // The passive plane meets the same line as the active one: at the
        // ground top, or at the anchor's tie.
        std::optional<double> end = active_plane_top(input);
        if (end && input.crossing_switch == 0) end = given->value;
        check_plane_ends(side(1), std::nullopt, end, "受働側", check);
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

// The default collapse angle a method's head prints: the ordinary case's
// (the towing case takes it too) or the seismic case's, of its side.
std::optional<double> default_angle(const std::string& head, const formats::CalHkeValues& input) {
  if (head == "ZITA_TT1") return input.default_angle_normal[0];
  if (head == "ZITA_TT2") return input.default_angle_normal[1];
  if (head == "ZITA_TTA" || head == "ZITA_TT5" || head == "ZITA_TT6") return input.default_angle_seismic[0];
  if (head == "ZITA_TT7") return input.default_angle_seismic[1];
  return std::nullopt;
}

// The input layers (of the land's or the replacement soil's table) that hold
// a printed row from its top to its bottom.
std::vector<const formats::CalHkeSoilLayer*> layers_holding(const formats::CalHke& input, double top, double bottom) {
  std::vector<const formats::CalHkeSoilLayer*> found;
  for (const formats::CalHkeSoilTable* table : {&input.land, &input.replacement}) {
    for (std::size_t i = 0; i < table->layers.size(); ++i) {
      const double below = i + 1 < table->layers.size() ? table->layers[i + 1].top : table->last_bottom;
      if (table->layers[i].top >= top - 0.005 && below <= bottom + 0.005) found.push_back(&table->layers[i]);
    }
  }
  return found;
}

bool near(const std::optional<PrintedNumber>& printed, double value) {
  return !printed || std::fabs(printed->value - value) <= printed->half_unit + 1e-6;
}

bool weight_of(const std::optional<PrintedNumber>& printed, const formats::CalHkeSoilLayer& layer) {
  return near(printed, layer.wet_unit_weight) || near(printed, layer.effective_unit_weight) ||
         near(printed, layer.saturated_unit_weight);
}

// A soil table's row against the input's layer that holds it: its unit
// weights one of the layer's, and in the collapse-angle tables (JO_DTT2,
// JS_DTT2) φ and the cohesion at the top and bottom, c0 + k·(reference −
// level).
void check_soil_constants(const PlacedTemplate& row, const formats::CalHke& input, Recomputation& check) {
  const auto f = [&](int field) { return printed_number(row, field); };
  const auto top = f(0), bottom = f(1);
  if (!top || !bottom) return;
  const auto layers = layers_holding(input, top->value, bottom->value);
  if (layers.empty()) return;
  const bool angle_table = row.name == "JO_DTT2" || row.name == "JS_DTT2";
  const std::vector<int> weights = angle_table              ? std::vector<int>{6}
                                   : row.name == "ARAYOKO2" ? std::vector<int>{3, 4}
                                                            : std::vector<int>{3};
  const double reference = input.values.cohesion_reference;
  bool agrees = false;
  for (const formats::CalHkeSoilLayer* layer : layers) {
    bool all = true;
    for (int field : weights) all = all && weight_of(f(field), *layer);
    if (angle_table) {
      all = all && near(f(3), layer->phi) &&
            near(f(4), rounded(layer->cohesion_c0 + layer->cohesion_gradient * (reference - top->value), 3)) &&
            near(f(5), rounded(layer->cohesion_c0 + layer->cohesion_gradient * (reference - bottom->value), 3));
    }
    agrees = agrees || all;
  }
  check.count(kLayers);
  if (!agrees) check.fail(row.name + " の土質定数 (" + top->text + "～" + bottom->text + ") が入力の土層と異なります");
}

// The wall friction angle δ a collapse-angle table heads with: one of its
// case's of the land's or the replacement soil's table.
void check_wall_friction(const PlacedTemplate& head, const formats::CalHke& input, Recomputation& check) {
  const auto delta = printed_number(head, 98);
  if (!delta) return;
  const int first = head.name == "JS_DTT1" ? 2 : 0;
  bool agrees = false;
  for (const formats::CalHkeSoilTable* table : {&input.land, &input.replacement}) {
    for (int k = first; k < first + 2; ++k) agrees = agrees || near(delta, table->wall_friction[k]);
  }
  check.count(kLayers);
  if (!agrees) check.fail(head.name + " の壁面摩擦角 " + delta->text + " が入力と異なります");
}

// The soil tables of a chapter: the rows of each table join, each thickness
// is top − bottom; a seismic table's overburden and water pressure run on
// from row to row, with the same surcharge in every row.
void check_layer_tables(const std::vector<PlacedTemplate>& chapter, const std::optional<formats::CalHke>& input,
                        Recomputation& check) {
  std::optional<PrintedNumber> bottom, overburden, water, surcharge;
  for (const PlacedTemplate& row : chapter) {
    const std::string& n = row.name;
    const auto f = [&](int field) { return printed_number(row, field); };
    if (input && (n == "JO_DTT1" || n == "JS_DTT1")) check_wall_friction(row, *input, check);
    if (input) {
      if (const auto angle = default_angle(n, input->values))
        check.expect_value(kLayers, n + " の崩壊角の既定値", f(99), *angle);
    }
    if (n == "HYOJN1" || n == "NIKEN1" || n == "ARAYOKO1" || n == "JJ_DTTT" || n == "JO_DTT1" || n == "JS_DTT1") {
      bottom.reset();
      overburden.reset();
      water.reset();
      surcharge.reset();
      continue;
    }
    const bool seismic = n == "HYOJN2" || n == "NIKEN2" || n == "ARAYOKO2";
    if (!seismic && n != "JO_DTT2" && n != "JS_DTT2") continue;
    if (input) check_soil_constants(row, *input, check);
    if (bottom) check.expect_value(kLayers, n + " の上端 (上の層の下端)", f(0), bottom->value, bottom->half_unit);
    bottom = f(1);
    if (seismic)
      check.expect(kLayers, n + " の層厚 ＝ 上端 － 下端", f(2), {f(0), f(1)},
                   [](const Values& v) { return v[0] - v[1]; });
    if (n != "NIKEN2") continue;
    // NIKEN2: γ 03, Σγh 04 and 05, the surcharge 06 and 07, the water
    // pressure 08 and 09 (a dash above the water).
    if (overburden)
      check.expect_value(kLayers, "NIKEN2 の上端のΣγh (上の層の下端から)", f(4), overburden->value,
                         overburden->half_unit);
    if (!overburden && f(4)) check.expect_value(kLayers, "NIKEN2 の地表のΣγh", f(4), 0.0);
    check.expect(kLayers, "NIKEN2 の下端のΣγh ＝ 上端 ＋ γ･h", f(5), {f(4), f(3), f(2)},
                 [](const Values& v) { return v[0] + v[1] * v[2]; });
    overburden = f(5);
    for (int field : {6, 7}) {
      if (!surcharge) surcharge = f(field);
      if (surcharge)
        check.expect_value(kLayers, "NIKEN2 の上載荷重 (表の最初の行から)", f(field), surcharge->value,
                           surcharge->half_unit);
    }
    if (water && f(8))
      check.expect_value(kLayers, "NIKEN2 の上端の水圧 (上の層の下端から)", f(8), water->value, water->half_unit);
    if (f(9)) water = f(9);
  }
}

}  // namespace

std::vector<std::string> check_distance_levels(const fs::path& program_folder,
                                               std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  const auto input = anchorage_input(program_folder);
  for (const auto& chapters : kCaseChapters) {
    const auto chapter = chapter_templates(program_folder, chapters.distance);
    if (chapter.empty()) continue;
    Recomputation check(chapters.distance, findings, rows_checked);
    if (input) check_conditions(chapter, chapter_templates(program_folder, chapters.pile), input->values, check);
    check_layer_tables(chapter, input, check);
  }
  const auto anchorage = chapter_templates(program_folder, formats::kAnchorageChapter);
  Recomputation check(formats::kAnchorageChapter, findings, rows_checked);
  check_layer_tables(anchorage, input, check);
  return findings;
}

}  // namespace sweep
