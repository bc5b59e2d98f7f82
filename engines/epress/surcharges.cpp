/*
 * Fills the surcharges, seismic coefficients and collapse angles of the work rows. The ordinary
 * and the seismic entry point each test case_number, so a caller can run both in turn. In the
 * seismic case the order matters: surcharges go in first, the apparent seismic result of a row is
 * stored next, and the collapse angles are then computed from both. A negative collapse angle
 * means that none was found, until a default replaces it.
 */
#include "engines/epress/surcharges.h"

#include "engines/common/earth_pressure.h"
#include "engines/common/rounding.h"
#include "engines/epress/apparent_seismic.h"
#include "engines/epress/layer_tables.h"

namespace epress {

namespace {

constexpr double kQuarterPi = engine::kPi / 4.0;

double radians(double degrees) { return degrees * engine::kPi / 180.0; }
double r2(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 2); }

// Whole seconds of arc, and tenths of a degree.
double to_seconds(engine::Rounding rounding, double angle) { return rounding.round_angle(angle, 0); }
double to_tenths(engine::Rounding rounding, double angle) { return rounding.round_angle(angle, 1); }

// The active rows that carry a surcharge: from the ground top to the last layer.
int first_active_row(const EpressState& state) { return state.rows.land_ground_top; }
int first_passive_row(const EpressState& state) { return state.rows.sea_sea_bottom; }

// Slots 0 and 1 hold the top and bottom values of the layer, slots 2 and 3 the band values of the
// same two ends.
void store_apparent_result(engine::active_layer_row& row, const apparent_seismic_result& r) {
  for (int end = 0; end < 2; ++end) {
    row.formula_code[end] = r.formula_code[end];
    row.seismic_coefficient[end] = r.k[end];
    row.theta[end] = r.theta[end];
    row.seismic_coefficient[2 + end] = r.band_k[end];
    row.theta[2 + end] = r.band_theta[end];
  }
}

// The seismic collapse angle of one end of a cohesive layer, with the fall-back
// of the negative-root method.
double clay_end_angle(const EpressState& state, double level, double overburden,
                      double surcharge, double cohesion, double theta) {
  const formats::CalDatSettings& s = state.settings;
  const double default_deg = s.active_clay_collapse_angle[kSeismicCase];
  double angle = engine::clay_seismic_collapse_angle(0, level, overburden, surcharge, cohesion,
                                                      theta, engine::ClayAngleForm::Standard,
                                                      s.seismic_clay_formula, default_deg);
  // Zero counts as a found angle; only a negative result goes on to the fall-back.
  if (angle >= 0) return angle;
  // Method 1 retries with Okabe's form, which may again find nothing, and methods 2 and 3 settle
  // on 45 degrees. Other methods hand the negative value back, so that the caller can apply the
  // default angle and record which end lacked one.
  switch (s.negative_root_method) {
    case 1:
      return engine::clay_seismic_collapse_angle(0, level, overburden, surcharge, cohesion, theta,
                                                 engine::ClayAngleForm::Okabe,
                                                 s.seismic_clay_formula, default_deg);
    case 2:
    case 3:
      return kQuarterPi;
    default:
      return angle;
  }
}

// The two ends differ only in their seismic angle theta. The angle used is the bottom one, rounded
// to seconds from the unrounded result and not from the stored tenths, so it can differ from
// collapse_angle[1] by up to 0.05 degree.
void sand_angles(engine::Rounding rounding, engine::active_layer_row& row) {
  const double top = engine::sand_collapse_angle(row.beta, row.phi, row.delta_seismic, row.psi,
                                                 row.theta[0], engine::WallSide::Active);
  row.collapse_angle[0] = to_tenths(rounding, top);
  const double bottom = engine::sand_collapse_angle(row.beta, row.phi, row.delta_seismic, row.psi,
                                                    row.theta[1], engine::WallSide::Active);
  row.collapse_angle[1] = to_tenths(rounding, bottom);
  row.collapse_angle_used = to_seconds(rounding, bottom);
}

// The angle an end of a cohesive layer takes: the one found, or the default
// seismic angle where no formula gave one (the layer's mean takes it too).
double angle_taken(const EpressState& state, double found) {
  return found >= 0 ? found : radians(state.settings.active_clay_collapse_angle[kSeismicCase]);
}

// Finds an angle for each end, using the band's overburden and cohesion where the end lies inside
// the band below dsb, then derives the layer's mean and the stored end angles. It reads surcharge
// and theta, so both must already be in the row.
void clay_angles(const EpressState& state, engine::active_layer_row& row) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  const int method = s.seismic_clay_method;
  const double band_top = state.dsb - kBandDepth;
  const double top = row.top_level;
  const double bottom = top - row.thickness;

  // Both limits are strict: an end exactly at dsb or at the band's lower limit takes the ordinary
  // layer values.
  const bool top_in_band = method == 4 && band_top < top && top < state.dsb;
  const double top_found = to_seconds(
      rounding, clay_end_angle(state, top, top_in_band ? row.band_overburden[0] : row.overburden[0], row.surcharge[0],
                               top_in_band ? row.band_cohesion[0] : row.cohesion[0], row.theta[0]));

  // The bottom end takes band values under methods 1 and 4, the top end under method 4 alone.
  const bool bottom_in_band = (method == 1 || method == 4) && band_top < bottom && bottom < state.dsb;
  const double bottom_found =
      to_seconds(rounding, clay_end_angle(state, bottom, bottom_in_band ? row.band_overburden[1] : row.overburden[1],
                                          row.surcharge[1], bottom_in_band ? row.band_cohesion[1] : row.cohesion[1],
                                          row.theta[1]));

  // The mean needs the angles as found, negatives included. If the defaults went in first, the
  // code would come out as 3 even for a layer with no angle at all.
  row.collapse_angle_used =
      average_clay_angles(top_found, bottom_found, s.active_clay_collapse_angle[kSeismicCase], row.clay_angle_code);
  row.collapse_angle[0] = to_seconds(rounding, angle_taken(state, top_found));
  row.collapse_angle[1] = to_seconds(rounding, angle_taken(state, bottom_found));
}

}  // namespace

void set_ordinary_surcharges(EpressState& state) {
  if (state.case_number != kOrdinaryCase) return;
  const formats::CalDatSettings& s = state.settings;
  // Rows above the ground top are left untouched, and so is the last row, which closes the table.
  // A negative start index skips the loop.
  for (int i = first_active_row(state); i >= 0 && i < state.active_row_count - 1; ++i) {
    engine::active_layer_row& row = state.active_rows[i];
    row.surcharge[0] = row.surcharge[1] = s.active_surcharge[kOrdinaryCase];
    row.collapse_angle[0] = row.collapse_angle[1] = 0.0;
    row.collapse_angle_used = 0.0;
  }
  for (int j = first_passive_row(state); j >= 0 && j < state.passive_row_count - 1; ++j) {
    engine::passive_layer_row& row = state.passive_rows[j];
    row.surcharge[0] = row.surcharge[1] = s.passive_surcharge[kOrdinaryCase];
    row.collapse_angle[0] = row.collapse_angle[1] = 0.0;
  }
}

// Does not test the case itself; set_seismic_layer_angles calls it after its own test.
void set_seismic_surcharges(EpressState& state) {
  const double surcharge = state.settings.active_surcharge[kSeismicCase];
  for (int i = first_active_row(state); i >= 0 && i < state.active_row_count - 1; ++i) {
    state.active_rows[i].surcharge[0] = state.active_rows[i].surcharge[1] = surcharge;
  }
}

void set_seismic_layer_angles(EpressState& state, formats::ApparentSeismicTable& land,
                              formats::ApparentSeismicTable& sea) {
  const engine::Rounding rounding = state.rounding();
  if (state.case_number != kSeismicCase) return;
  set_seismic_surcharges(state);
  for (int i = first_active_row(state); i >= 0 && i < state.active_row_count - 1; ++i) {
    engine::active_layer_row& row = state.active_rows[i];
    // A layer's bottom level is the top level of the next row, which is why the loop ends one row
    // early. The surcharge goes in at 2 decimals, while the row keeps the unrounded value.
    const apparent_seismic_result result =
        apparent_seismic_layer(rounding, row.top_level, state.active_rows[i + 1].top_level, land,
                               r2(rounding, row.surcharge[0]), r2(rounding, row.surcharge[1]));
    store_apparent_result(row, result);
    // Has to follow the store above, since the collapse angles are computed from the theta values
    // just written.
    seismic_collapse_angles(state, i);
  }
  // Passive rows take the coefficients and angles of their two ends; formula codes, band values
  // and collapse angles are stored for active rows only.
  const double surcharge = state.settings.passive_surcharge[kSeismicCase];
  for (int j = first_passive_row(state); j >= 0 && j < state.passive_row_count - 1; ++j) {
    engine::passive_layer_row& row = state.passive_rows[j];
    row.surcharge[0] = row.surcharge[1] = surcharge;
    const apparent_seismic_result result = apparent_seismic_layer(
        rounding, row.top_level, state.passive_rows[j + 1].top_level, sea, row.surcharge[0], row.surcharge[1]);
    for (int end = 0; end < 2; ++end) {
      row.seismic_coefficient[end] = result.k[end];
      row.theta[end] = result.theta[end];
    }
  }
}

// A row of any other soil kind keeps the collapse angles and clay angle code it already has.
void seismic_collapse_angles(EpressState& state, int i) {
  const engine::Rounding rounding = state.rounding();
  engine::active_layer_row& row = state.active_rows[i];
  if (row.soil_kind == formats::kSandySoil) {
    sand_angles(rounding, row);
  } else if (row.soil_kind == formats::kCohesiveSoil) {
    clay_angles(state, row);
  }
}

double average_clay_angles(double top_angle, double bottom_angle, double default_angle_deg,
                           int& code) {
  const double d = radians(default_angle_deg);
  if (top_angle < 0 && bottom_angle < 0) {
    code = 0;
    return d;
  }
  if (top_angle < 0) {
    code = 1;
    return (bottom_angle + d) / 2.0;
  }
  if (bottom_angle < 0) {
    code = 2;
    return (top_angle + d) / 2.0;
  }
  code = 3;
  return (top_angle + bottom_angle) / 2.0;
}

}  // namespace epress
