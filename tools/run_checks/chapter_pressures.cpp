#include "tools/run_checks/chapter_pressures.h"

#include <algorithm>
#include <optional>

#include "tools/run_checks/pressure_rows.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

// The handling of the seismic coefficient at a water level (engine input
// code) under which the layer below keeps the coefficient in the air at its
// top.
constexpr int kDesignKhAtWaterLevel = 2;

// The anchorage input's switch of a replacement zone that exists.
constexpr int kReplacementZone = 2;

using SaturatedWeights = std::vector<std::pair<double, double>>;

SaturatedWeights saturated_weights(const formats::CalDatLayerTable& table) {
  SaturatedWeights weights;
  for (int i = 0; i < table.count; ++i)
    weights.emplace_back(table.rows[i].top_level, table.rows[i].saturated_unit_weight);
  return weights;
}

// The anchorage's layers on land; none where a replacement zone, whose own
// weights its tables take, lies among them.
SaturatedWeights saturated_weights(const std::optional<formats::CalHke>& anchorage) {
  SaturatedWeights weights;
  if (!anchorage || anchorage->values.replacement_switch == kReplacementZone) return weights;
  for (const auto& layer : anchorage->land.layers) weights.emplace_back(layer.top, layer.saturated_unit_weight);
  return weights;
}

}  // namespace

std::vector<std::string> check_chapter_pressures(const fs::path& program_folder,
                                                 std::map<std::string, int>* rows_checked) {
  std::vector<fs::path> chapters;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    if (entry.is_regular_file() && upper(entry.path().extension().string()) == ".PDT") chapters.push_back(entry.path());
  }
  std::sort(chapters.begin(), chapters.end());
  PrintedMethods methods;
  for (const fs::path& chapter : chapters) read_printed_methods(lines_of(chapter), methods);
  std::vector<std::string> findings;
  const auto file = front_wall_file(program_folder);
  const auto input = file ? std::optional(file->settings) : std::nullopt;
  const SaturatedWeights anchorage_weights = saturated_weights(anchorage_input(program_folder));
  for (const fs::path& chapter : chapters) {
    ChapterContext context;
    context.methods = methods;
    // The anchorage chapters take their depths from 0.
    const std::string name = upper(chapter.filename().string());
    context.reference_from_passive_table = !name.starts_with("RQDX3");
    if (input) {
      context.given_angles =
          GivenClayAngles{input->active_clay_collapse_angle[0], input->passive_clay_collapse_angle[0],
                          input->passive_clay_collapse_angle[1], input->active_clay_collapse_angle[1],
                          input->seismic_passive_angle_method};
      // Both sides of the anchorage lie on land, below the residual water
      // level; the front wall's sea side below the low water level.
      const bool anchorage = !context.reference_from_passive_table;
      const auto kept_at = [](int handling, double level) {
        return handling == kDesignKhAtWaterLevel ? std::optional<double>(level) : std::nullopt;
      };
      const auto land = kept_at(input->rwl_seismic_handling, input->rwl);
      context.apparent_seismic =
          ApparentSeismicInputs{input->apparent_seismic_switch,
                                input->apparent_kh,
                                input->apparent_kh_rounding,
                                input->design_kh,
                                input->seismic_clay_method,
                                {land, anchorage ? land : kept_at(input->lwl_seismic_handling, input->lwl)},
                                input->rounding_switch,
                                {anchorage ? anchorage_weights : saturated_weights(file->land),
                                 anchorage ? anchorage_weights : saturated_weights(file->sea)}};
    }
    for (std::string& finding : check_pressure_rows(lines_of(chapter), context, rows_checked)) {
      findings.push_back(chapter.filename().string() + " " + finding);
    }
  }
  return findings;
}

}  // namespace sweep
