/*
 * Derives counts and defaults from the project records and clears strengths that do not fit a
 * row's soil kind. The loops stop at the stored row counts, so the spare top slots are neither
 * counted nor changed.
 */
#include "project/project_data.h"

namespace app {

namespace {
constexpr double kDefaultEmbedmentFactor = 3.0;
}  // namespace

// Zero or a negative factor means not given: 0 yields 3.0, 2.5 stays 2.5.
double embedment_factor_used(const Anchorage& anchorage) {
  return anchorage.anchorage_embedment_factor > 0.0 ? anchorage.anchorage_embedment_factor : kDefaultEmbedmentFactor;
}

bool soil_row_used(const SoilLayerRow& row) {
  return row.unit_weight[0] > 0.0 && row.unit_weight[1] > 0.0;
}

std::int16_t count_soil_layers(const std::array<SoilLayerRow, 16>& layers) {
  std::int16_t count = 0;
  // Gaps are allowed: with only rows 0 and 2 used the count is 2, so it is no index of the last
  // used row.
  for (int r = 0; r < kSoilRowsStored; ++r) {
    if (soil_row_used(layers[r])) ++count;
  }
  return count;
}

void recount_soil_layers(SoilLayers& soil) {
  soil.soil_layer_count[0] = count_soil_layers(soil.active_layers);
  soil.soil_layer_count[1] = count_soil_layers(soil.passive_layers);
  soil.soil_layer_count[2] = count_soil_layers(soil.replacement_layers);
}

std::int16_t count_selected_sections(const SectionSelectionTable& table) {
  std::int16_t count = 0;
  for (int i = 0; i < kSelectionEntriesStored; ++i) {
    if (table.entries[i] != 0) ++count;
  }
  return count;
}

namespace {

void clear_foreign_strengths(std::array<SoilLayerRow, 16>& layers) {
  for (int r = 0; r < kSoilRowsStored; ++r) {
    SoilLayerRow& row = layers[r];
    // Unused rows are cleared as well; a row of another kind keeps all its strengths.
    if (row.kind() == formats::kSandySoil) {  // sand carries no cohesion
      row.strength[1] = 0.0;
      row.strength[2] = 0.0;
    } else if (row.kind() == formats::kCohesiveSoil) {  // clay carries no friction angle
      row.strength[0] = 0.0;
    }
  }
}

}  // namespace

void clear_foreign_strengths(SoilLayers& soil) {
  clear_foreign_strengths(soil.active_layers);
  clear_foreign_strengths(soil.passive_layers);
  clear_foreign_strengths(soil.replacement_layers);
}

}  // namespace app
