#include "project/chg_tani_jk.h"

#include <algorithm>
#include <cmath>

#include "formats/rounding.h"

namespace app {

namespace {

// Gravitational to SI units.
constexpr double kGravity = 9.81;             // water unit weight and surcharges (tf to kN)
constexpr double kGravityFine = 9.807;        // kgf/cm2 to N/mm2 (x / 100), replacement surcharge
constexpr double kGravityCoarse = 9.8;        // sand unit weights, subgrade constants
constexpr double kGravityStandard = 9.80665;  // clay unit weights, cohesions, other forces

// Hydrodynamic pressure code "does not act".
constexpr std::int16_t kHydrodynamicPressureOff = 2;

// Young's modulus stored as mantissa x 10^exponent kgf/cm2, to kN/mm2. The
// moduli of steel (2.1e6) and of concrete (3.5e5) take their standard SI values.
void convert_young_modulus(double& mantissa, std::int16_t& exponent, formats::Rounding rounded) {
  if (mantissa == 2.1) {
    mantissa = 200.0;
  } else if (mantissa == 3.5) {
    mantissa = 35.0;
  } else {
    mantissa = rounded.round_to_decimals(std::pow(10.0, exponent) * mantissa * kGravityFine / 1.0e5, 1);
  }
  exponent = 0;
}

// An allowable stress in kgf/cm2 to N/mm2: the common steel values map to the
// standard SI values (each pair normal and seismic, the second 1.5 times the
// first), any other value converts arithmetically.
double convert_allowable_stress(double old_value, formats::Rounding rounded) {
  struct Mapping {
    double old_value;
    double new_value;
  };
  constexpr Mapping kStandardStresses[] = {
      {1800.0, 180.0}, {2700.0, 270.0}, {2400.0, 235.0}, {3600.0, 352.5},
      {1400.0, 140.0}, {2100.0, 210.0}, {1900.0, 185.0}, {2850.0, 277.5},
  };
  for (const Mapping& mapping : kStandardStresses) {
    if (old_value == mapping.old_value) return mapping.new_value;
  }
  return rounded.round_to_decimals(old_value * kGravityFine / 100.0, 1);
}

// Subgrade reaction coefficient kh, kgf/cm3 to kN/m3.
double convert_subgrade_coefficient(double kh) {
  return kh * kGravityCoarse / 1000.0 * std::pow(100.0, 3.0);
}

// Lateral constant kc (C-type ground, kgf/cm^2.5 to kN/m^2.5) or ks (S-type
// ground, kgf/cm^3.5 to kN/m^3.5); Chang's method has none.
double convert_lateral_constant(double value, std::int16_t embedment_method) {
  switch (embedment_method) {
    case 0:
      return value * kGravityCoarse / 1000.0 * std::pow(100.0, 2.5);
    case 1:
      return value * kGravityCoarse / 1000.0 * std::pow(100.0, 3.5);
    default:
      return value;
  }
}

void convert_soil_rows(std::array<SoilLayerRow, 16>& layers, formats::Rounding rounded) {
  for (int r = 0; r < kSoilRowsStored; ++r) {
    SoilLayerRow& row = layers[r];
    for (int i = 0; i < 2; ++i) {
      row.unit_weight[i] = row.kind() == formats::kSandySoil ? rounded.round_to_decimals(row.unit_weight[i] * kGravityCoarse, 0)
                                              : rounded.round_to_decimals(row.unit_weight[i] * kGravityStandard, 3);
    }
    row.strength[1] = rounded.round_to_decimals(row.strength[1] * kGravityStandard, 3);
    row.strength[2] = rounded.round_to_decimals(row.strength[2] * kGravityStandard, 3);
  }
}

// Slots 0 (select all) to row_count of a table's flags.
int last_flag_slot(std::int16_t row_count) {
  return std::clamp<int>(row_count, 0, kCatalogRowsMax);
}

}  // namespace

bool needs_old_unit_conversion(std::int16_t data_version) {
  return data_version == 0 || data_version == 2 || data_version == 4;
}

void chg_tani_jk(ProjectData& project, TaiZaiTable& ties, HroksTable& wales) {
  BasicConditions& basic = project.basic_conditions;
  const auto rounded = formats::Rounding::of_main_program(basic.rounding_rule);
  basic.water_unit_weight = rounded.round_to_decimals(basic.water_unit_weight * kGravity, 1);
  for (int c = 0; c < 2; ++c) {
    basic.surcharge_active[c] = rounded.round_to_decimals(basic.surcharge_active[c] * kGravity, 2);
  }

  project.seismic_conditions.kh_rounding = 1;
  project.seismic_conditions.hydrodynamic_pressure = kHydrodynamicPressureOff;

  FrontSheetPile& front = project.front_sheet_pile;
  convert_young_modulus(front.front_young_modulus, front.front_young_exponent, rounded);
  for (int c = 0; c < 2; ++c) {
    front.front_allowable_stress[c] = convert_allowable_stress(front.front_allowable_stress[c], rounded);
  }
  front.rowe_subgrade_coefficient = 0.0;
  front.correction_section_state = 1;

  Anchorage& anchorage = project.anchorage;
  convert_young_modulus(anchorage.anchorage_young_modulus, anchorage.anchorage_young_exponent, rounded);
  for (int c = 0; c < 2; ++c) {
    anchorage.anchorage_allowable_stress[c] =
        convert_allowable_stress(anchorage.anchorage_allowable_stress[c], rounded);
  }
  anchorage.kh_direct = convert_subgrade_coefficient(anchorage.kh_direct);
  anchorage.lateral_constant =
      convert_lateral_constant(anchorage.lateral_constant, anchorage.anchorage_embedment_method);

  SoilLayers& soil = project.soil_layers;
  for (int i = 0; i < 2; ++i) {
    soil.replacement_soil_properties[i] =
        rounded.round_to_decimals(soil.replacement_soil_properties[i] * kGravityCoarse, 0);
  }
  for (int c = 0; c < 2; ++c) {
    soil.replacement_surcharge[c] = rounded.round_to_decimals(soil.replacement_surcharge[c] * kGravityFine, 3);
  }
  convert_soil_rows(soil.active_layers, rounded);
  convert_soil_rows(soil.passive_layers, rounded);

  OtherForces& forces = project.other_forces;
  for (int r = 0; r < kForceRowsStored; ++r) {
    for (OtherForceRow* row : {&forces.normal_forces[r], &forces.seismic_forces[r]}) {
      row->horizontal_force = rounded.round_to_decimals(row->horizontal_force * kGravityStandard, 3);
    }
  }

  for (TaiZaiKind& kind : ties.kinds) {
    for (int i = 0; i <= last_flag_slot(kind.row_count); ++i) kind.selected[i] = 1;
  }
  for (int i = 0; i <= last_flag_slot(wales.row_count); ++i) wales.rows[i].selected = 1;
}

}  // namespace app
