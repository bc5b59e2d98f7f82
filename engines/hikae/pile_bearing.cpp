/*
 * Works out the axial capacity of a pile and the downward drag of settling soil on it. The inputs
 * are checked first, then the soil rows are cut along the pile axis into segments ending at the
 * tip, and the segments go to one of two calculations, for driven piles or for the other
 * installation methods. Both calculations round and cap the segments in place, sum the friction,
 * add the tip resistance of a pushed pile or the weight of a pulled one, and finish with the
 * reserves left against negative friction. Because of the changes in place, the segments must be
 * cut again before each calculation. Rounding at intermediate steps is part of the result, so
 * moving or merging a rounding changes the figures.
 */
#include "engines/hikae/pile_bearing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_soil.h"
#include "engines/hikae/batter_band.h"
#include "formats/cal_hke.h"

namespace hikae {

using engine::kPi;

namespace {

// In kN/m3.
constexpr double kSteelUnitWeight = 77.0;
// In kN/m2; the highest cohesion counted as skin friction.
constexpr double kCohesionCap = 100.0;
constexpr double kBeyondTheTip = 100.0;  // a row length that always reaches the tip
// A bound for impossible results, applied to the tip resistance and to Ru.
constexpr double kLargestCapacity = 1e10;

double cap_cohesion(double c) { return std::min(c, kCohesionCap); }

// Both values must be exactly zero: a layer with no cohesion at its reference but a gradient is
// still cohesive.
bool sandy(const pile_soil_rows& rows, int j) { return rows.c0[j] == 0 && rows.gradient[j] == 0; }

// The vertical length of row j the pile passes; from the supporting row on,
// the segment runs to the tip.
double segment_row_thickness(const pile_soil_rows& rows, int j) {
  // A supporting row of -1 means there is none, and each row then keeps its own thickness.
  return rows.supporting_row >= 0 && j >= rows.supporting_row ? kBeyondTheTip : rows.thickness[j];
}

struct PileWeight {
  double water_depth_used = 0, submerged_length = 0, weight = 0;
};

// The pile's own weight, buoyant below the residual water level.
PileWeight pile_weight(engine::Rounding rounding, const bearing_settings& s, double length, double area) {
  PileWeight w;
  // A level above the pile head counts as depth 0, which puts the whole pile under water.
  w.water_depth_used = s.water_depth > 0 ? s.water_depth : 0.0;
  w.submerged_length = std::clamp(length - w.water_depth_used, 0.0, length);
  // Buoyancy is taken off the submerged part only. With 12 m of pile, 0.022 m2 of steel and water
  // up to the head: (12·77 − 10·12)·0.022 = 17.688 kN.
  w.weight = rounding.round_to_decimals((length * kSteelUnitWeight - s.water_weight * w.submerged_length) * area, 3);
  return w;
}

// Compares the drag pnf with two reserves, the soil's and the steel's. A negative remainder means
// the drag exceeds that reserve.
void fill_negative_friction(engine::Rounding rounding, double allowable, double ra, double ru_support, double pnf,
                            double part0, double part1, double steel_area, negative_friction_values& nf) {
  nf.ra = ra;
  nf.ru_support = ru_support;
  nf.pnf = pnf;
  nf.bearing_left = rounding.round_to_decimals(ru_support / 1.2 - pnf, 1);
  nf.allowable = allowable;
  nf.allowable_15 = 1.5 * allowable;
  // The factor 1500 is 1.5 times 1000, the step from N/mm2 to kN/m2. For 140 N/mm2 and 0.022 m2
  // the steel then carries 4620 kN.
  nf.allowable_15_kn = 1500 * allowable;
  nf.part[0] = part0;
  nf.part[1] = part1;
  nf.steel_area = steel_area;
  nf.body_left = rounding.round_to_decimals(nf.allowable_15_kn * steel_area - pnf, 1);
}

// Outer circle minus inner circle. For d = 0.6 and t = 0.012 this is 0.02217, kept as 0.022 m2,
// and the weight and the steel reserve use the rounded figure.
double pipe_steel_area(engine::Rounding rounding, double d, double t) {
  return rounding.round_to_decimals(kPi / 4 * (d * d - (d - 2 * t) * (d - 2 * t)), 3);
}

}  // namespace

void check_bearing_input(const bearing_settings& s, bool any_supporting_layer) {
  // Cast-in-place piles are refused only when a supporting layer asks for their capacity.
  if (any_supporting_layer && s.installation_method == kCastInPlace)
    platform::fatal_error(
        "(ERROR)-場所打ち杭の支持力は計算できません.支持層を設定しないか、杭の打ち込み方法を変更してください.");
  if (s.installation_method == kInnerExcavation && s.tip_treatment == 1) {
    // Both piles need their value here, with or without a supporting layer, because this treatment
    // multiplies the tip resistance by it.
    for (double tip_n : s.second) {
      if (tip_n <= 0) platform::fatal_error("(ERROR)-中堀工法(最終打撃)の先端地盤の平均Ｎ値が入力されていません.");
    }
  }
}

double batter_correction(engine::Rounding rounding, double angle, double value) {
  // The band is looked up only for an angle inside the domain, so the range test has to come
  // first.
  if (!formats::holds(formats::kLateralMethodBatterDomain, angle))
    platform::fatal_error("(ERROR)-杭の傾斜角が０から３０度の範囲にありません.");
  // The sign of the angle matters: a value of 1000 becomes 620 at 15 degrees and 1535 at -15
  // degrees.
  return rounding.round_to_decimals(value * batter_band_of(angle).factor(angle), 1);
}

// Walks down the rows with t as the distance already covered along the axis, and stops in the row
// that holds the tip. Vertical thickness becomes axis length by dividing by the cosine, and axis
// positions become depths again by multiplying with it, since cohesion depends on depth.
void skin_friction_segments(engine::Rounding rounding, const bearing_settings& s, const pile_placement& pile,
                            const pile_soil_rows& rows, friction_segments& out) {
  const double c = std::cos(pile.batter_angle * kPi / 180.0);
  // Depths of the pile axis are measured from the top of the first row.
  const double head = rows.top[0];
  // Averages the cohesion at the two ends of the segment, which is the mean of a linear growth: 30
  // at the top and 38 at the bottom give 34.
  const auto mean_cohesion = [&](int j, double from, double to) {
    return (cohesion_at_depth(rows.c0[j], rows.gradient[j], head + c * from, s.cohesion_reference) +
            cohesion_at_depth(rows.c0[j], rows.gradient[j], head + c * to, s.cohesion_reference)) / 2;
  };
  // For an embedded pile the result is an N, not a cohesion: the layer's own N if it has one,
  // otherwise one derived from the mean cohesion. It also records the cohesion behind that N in
  // out.cohesion.
  const auto cohesive_value = [&](int j, double from, double to) {
    const double m = mean_cohesion(j, from, to);
    if (s.installation_method != kEmbedded) return m;
    if (rows.n[j] != 0) {
      out.cohesion[j] = rows.n_cohesion[j];
      return rows.n[j];
    }
    out.cohesion[j] = m;
    return rounding.round_to_decimals(n_value_from_cohesion(m, s.qu_divisor), 3);
  };

  double t = 0;
  // Stands if the rows end above the tip; otherwise the row with the tip lowers it to j + 1.
  out.count = rows.count;
  for (int j = 0; j < rows.count && j < kSegments; ++j) {
    double length = segment_row_thickness(rows, j) / c;
    double b = t + length;
    out.flag[j] = rows.friction_flag[j];
    // Must be cleared before cohesive_value runs, which may fill it.
    out.cohesion[j] = 0;
    // A row that ends exactly at the tip does not count as the tip row. The next row, if there is
    // one, then adds a last segment of length 0, so that a pile standing on the supporting layer
    // still has a segment there.
    const bool tip_here = b > pile.length;
    if (tip_here) {
      length = pile.length - t;
      b = pile.length;
    }
    out.length[j] = length;
    // One of n and soil is set to zero for each segment, and the calculations later tell sand from
    // clay by that.
    if (sandy(rows, j)) {
      out.n[j] = rows.n[j];
      out.soil[j] = 0;
    } else {
      out.n[j] = 0;
      // b has already been cut back to the tip, so the mean covers only the soil the pile passes.
      out.soil[j] = cohesive_value(j, t, b);
    }
    if (tip_here) {
      out.count = j + 1;
      return;
    }
    t = b;
  }
}

double bearing_safety_factor(int k, double axial_force) {
  // Case 0 has the higher factors. An axial force of exactly zero counts as pushed.
  if (k == 0) return axial_force >= 0 ? 2.5 : 3.0;
  return axial_force >= 0 ? 1.5 : 2.5;
}

// Expects the kind, the dimensions and freshly cut segments in rec. The values of the supporting
// layer are written only when a segment has flag 2, so rec should start empty; without such a
// segment the support length stays 0 and ru_support is the tip term alone.
void driven_pile_bearing(engine::Rounding rounding, int k, int p, const bearing_settings& s, double allowable,
                         double axial_force, double length, driven_bearing_record& rec, negative_friction_values& nf) {
  rec.length = length;
  rec.tension = axial_force < 0 ? 1 : 0;
  friction_segments& g = rec.segments;
  double nf_sand = 0, nf_clay = 0, sand_sum = 0, clay_sum = 0;
  for (int i = 0; i < g.count; ++i) {
    g.length[i] = rounding.round_to_decimals(g.length[i], 3);
    // Kept before the cap, because the drag uses the full cohesion while the resistance uses the
    // capped one. A cohesion of 120 over 4 m drags with 480 but resists with 400.
    g.soil_copy[i] = g.soil[i];
    const double l = g.length[i];
    // If several segments carry flag 2, the deepest one decides.
    if (g.flag[i] == 2) {
      rec.support_length = l;
      if (g.n[i] == 0) {
        rec.cohesive_tip = 1;
        // The tip formula takes the cohesion before the cap, the friction of the supporting layer
        // after it: 120 gives c_tip 120 and support_value 100.
        rec.c_tip = rounding.round_to_decimals(g.soil[i], 3);
        g.soil[i] = cap_cohesion(g.soil[i]);
        rec.support_value = rounding.round_to_decimals(g.soil[i], 3);
      } else {
        rec.cohesive_tip = 0;
        rec.c_tip = 0.0;
        rec.support_value = rounding.round_to_decimals(g.n[i], 3);
      }
    }
    if (g.flag[i] == 1) {
      g.sand_negative[i] = rounding.round_to_decimals(2 * rounding.round_to_decimals(g.n[i], 3) * l, 1);
      g.clay_negative[i] = rounding.round_to_decimals(rounding.round_to_decimals(g.soil_copy[i], 3) * l, 1);
      nf_sand += rounding.round_to_decimals(g.sand_negative[i], 3);
      nf_clay += rounding.round_to_decimals(g.clay_negative[i], 3);
    }
    // A cohesive segment loses its N and a sandy one has no clay part, so each segment enters only
    // one of the two sums.
    if (g.soil[i] != 0) {
      g.soil[i] = cap_cohesion(g.soil[i]);
      g.n[i] = 0;
      g.sand[i] = 0;
      g.clay[i] = rounding.round_to_decimals(l * g.soil[i], 1);
    } else {
      g.sand[i] = rounding.round_to_decimals(2 * g.n[i] * l, 1);
      g.clay[i] = 0;
    }
    sand_sum += g.sand[i];
    clay_sum += g.clay[i];
  }
  rec.nf_sand_sum = nf_sand;
  rec.nf_clay_sum = nf_clay;
  rec.sand_sum = sand_sum;
  rec.clay_sum = clay_sum;

  if (rec.pile_kind == formats::kGroupPipePiles) {
    rec.perimeter = rounding.round_to_decimals(kPi * rec.d, 3);
    rec.area = pipe_steel_area(rounding, rec.d, rec.t);
    rec.tip_area = rounding.round_to_decimals(kPi * rec.d * rec.d / 4, 3);
    rec.inner_diameter = rec.d - 2 * rec.t;
  } else {
    // An H pile rubs and bears as its enclosing rectangle, while the steel area counts flanges and
    // web. With h = b = 0.4, t1 = 0.013 and t2 = 0.021 the perimeter is 1.6, the tip area 0.16 and
    // the steel area 0.021.
    rec.perimeter = rounding.round_to_decimals(2 * (rec.h + rec.b), 3);
    rec.area = rounding.round_to_decimals(2 * rec.b * rec.t2 + (rec.h - 2 * rec.t2) * rec.t1, 3);
    rec.tip_area = rounding.round_to_decimals(rec.h * rec.b, 3);
  }
  rec.fs = bearing_safety_factor(k, axial_force);
  rec.buoyant_steel = kSteelUnitWeight - s.water_weight;
  const PileWeight w = pile_weight(rounding, s, length, rec.area);
  rec.water_depth_used = w.water_depth_used;
  rec.submerged_length = w.submerged_length;
  rec.weight = w.weight;

  const double friction = (sand_sum + clay_sum) * rec.perimeter;
  // Worked out for a pulled pile too, since ru_support below needs it whatever the sign of the
  // force.
  const double mean_n = rounding.round_to_decimals((s.first[p] + s.second[p]) / 2, 1);
  if (axial_force >= 0) {
    if (rec.cohesive_tip == 0) {
      rec.n1 = s.first[p];
      rec.n2 = s.second[p];
      rec.tip_coefficient = 300.0;
      rec.qd = rounding.round_to_decimals(300 * mean_n, 3);
    } else {
      rec.n1 = rec.n2 = 0.0;
      rec.tip_coefficient = 8.0;
      rec.qd = rounding.round_to_decimals(8 * rec.c_tip, 3);
    }
    rec.ru = rounding.round_to_decimals(rec.qd * rec.tip_area + friction, 1);
    rec.ra = rec.ru / rec.fs;
  } else {
    // A pulled pile has no tip resistance; its friction is divided by the safety factor, and its
    // weight is added in full. qd is not written here and keeps the 0 of a fresh record.
    rec.n1 = rec.n2 = rec.tip_coefficient = 0.0;
    rec.ru = friction;
    rec.ra = rounding.round_to_decimals(friction / rec.fs + rec.weight, 1);
  }
  rec.axial_force = axial_force;
  const double support_friction = rec.support_length * rec.perimeter;
  // Counts only the supporting layer, as the soil above it may be the soil that drags. For clay
  // with c_tip 120, a capped 100 over 4 m, tip area 0.283 and perimeter 1.885 this is 271.68 +
  // 754, or 1025.7.
  rec.ru_support =
      rec.cohesive_tip == 0
          ? rounding.round_to_decimals(300 * mean_n * rec.tip_area + 2 * rec.support_value * support_friction, 1)
          : rounding.round_to_decimals(8 * rec.c_tip * rec.tip_area + rec.support_value * support_friction, 1);
  rec.pnf = rounding.round_to_decimals((nf_sand + nf_clay) * rec.perimeter, 1);

  if (rec.pile_kind == formats::kGroupPipePiles)
    fill_negative_friction(rounding, allowable, rec.ra, rec.ru_support, rec.pnf, rec.d, rec.d - 2 * rec.t, rec.area,
                           nf);
  else
    fill_negative_friction(rounding, allowable, rec.ra, rec.ru_support, rec.pnf, 2 * rec.b * rec.t2,
                           (rec.h - 2 * rec.t2) * rec.t1,
                           rounding.round_to_decimals(2 * rec.b * rec.t2 + (rec.h - 2 * rec.t2) * rec.t1, 3), nf);
}

namespace {

// The tip resistance together with the input value behind it, kept for the record. For an embedded
// pile from_n and formula_value stay 0.
struct TipResistance {
  double first = 0;  // the first value as used
  double qd = 0;
  int from_n = 0;
  double formula_value = 0;
};

TipResistance tip_resistance(engine::Rounding rounding, const bearing_settings& s, double first, double second) {
  TipResistance r;
  r.first = first;
  if (s.installation_method == kEmbedded) {
    r.first = rounding.round_to_decimals(first, 3);
    // Uses first as given; the rounded copy is only what the record shows.
    r.qd = rounding.round_to_decimals(200 * first * second, 3);
    return r;
  }
  switch (s.tip_treatment) {
    case 1:
      // The first value counts up to 5, where the full 300 times the second value is reached. With
      // 2.5 and 40 the result is 300·2.5/5·40 = 6000.
      r.first = std::min(first, 5.0);
      r.qd = rounding.round_to_decimals(300 * r.first / 5 * second, 3);
      r.from_n = 1;
      r.formula_value = second;
      break;
    case 2:
    case 3:
      // The cap comes before the factor: under treatment 2 a value of 60 counts as 50 and gives
      // 7500.
      r.first = std::min(first, 50.0);
      r.qd = rounding.round_to_decimals((s.tip_treatment == 2 ? 150 : 200) * r.first, 3);
      r.from_n = 1;
      r.formula_value = r.first;
      break;
    case 4: r.qd = r.formula_value = 3000.0; break;
    case 5:
      r.qd = rounding.round_to_decimals(3 * first, 3);
      r.formula_value = first;
      break;
    case 6: r.qd = r.formula_value = 5000.0; break;
    // A treatment left at its default of 0 also ends the run here.
    default: {
      char text[128];
      std::snprintf(text, sizeof text, "中堀り鋼管（道路橋）先端処理方式が入力範囲外です nkbr_sri=%d   (stnkbrra)",
                    s.tip_treatment);
      platform::fatal_error(text);
    }
  }
  return r;
}

}  // namespace

void stnkbrra(engine::Rounding rounding, int k, int p, const bearing_settings& s, double d, double t, double allowable,
              double axial_force, double length, excavation_bearing_record& rec, negative_friction_values& nf) {
  const bool embedded = s.installation_method == kEmbedded;
  // Factors on N·l for sand and on soil·l for clay. An embedded pile has an N in soil, hence its
  // far larger clay factor: N 4.08 over 4 m gives 10·4·4.08 = 163.2.
  const double ks = embedded ? 2 : (s.friction_option == 1 ? 2 : 1);
  const double kc = embedded ? 10 : (s.friction_option == 1 ? 0.8 : 0.5);
  rec.length = length;
  rec.tip_treatment = s.tip_treatment;
  rec.tension = axial_force < 0 ? 1 : 0;
  friction_segments& g = rec.segments;
  double nf_sand = 0, nf_clay = 0, sand_sum = 0, clay_sum = 0;
  for (int i = 0; i < g.count; ++i) {
    g.length[i] = rounding.round_to_decimals(g.length[i], 3);
    const double l = g.length[i];
    // Not for embedded piles, whose soil value is an N that the cohesion cap does not concern. The
    // copy is taken after the cap here, unlike in the driven calculation.
    if (!embedded) g.soil[i] = cap_cohesion(g.soil[i]);
    g.soil_copy[i] = g.soil[i];
    if (g.soil[i] == 0) {
      g.sand[i] = rounding.round_to_decimals(ks * rounding.round_to_decimals(g.n[i], 3) * l, 1);
    } else {
      g.n[i] = 0;
      g.sand[i] = 0;
      if (!embedded) g.soil[i] = rounding.round_to_decimals(g.soil[i], 3);
      g.clay[i] = rounding.round_to_decimals(kc * l * g.soil[i], 1);
    }
    if (g.flag[i] == 1) {
      g.sand_negative[i] = g.sand[i];
      g.clay_negative[i] = rounding.round_to_decimals(kc * l * g.soil_copy[i], 1);
      nf_sand += g.sand[i];
      nf_clay += g.clay[i];
    }
    sand_sum += g.sand[i];
    clay_sum += g.clay[i];
  }
  // The last segment is taken as the one at the tip, without looking at its flag. One of the two
  // terms is zero, since a segment keeps either its N or its soil value. With no segments there is
  // nothing to index.
  if (g.count > 0) {
    const int last = g.count - 1;
    rec.tip_sand_term = rounding.round_to_decimals(ks * g.length[last] * g.n[last], 2);
    rec.tip_clay_term = rounding.round_to_decimals(kc * g.length[last] * g.soil[last], 2);
  }
  const TipResistance tip = tip_resistance(rounding, s, s.first[p], s.second[p]);
  rec.first = tip.first;
  rec.second = s.second[p];
  rec.qd_from_n = tip.from_n;
  rec.tip_value = tip.formula_value;
  rec.qd = tip.qd;

  rec.sand_sum = sand_sum;
  rec.clay_sum = clay_sum;
  rec.nf_sand_sum = nf_sand;
  rec.nf_clay_sum = nf_clay;
  rec.d = d;
  rec.fs = bearing_safety_factor(k, axial_force);
  rec.perimeter = rounding.round_to_decimals(kPi * d, 3);
  // area_field starts as the steel area and is replaced by the tip area only for a pushed pile.
  rec.area = rec.area_field = pipe_steel_area(rounding, d, t);
  rec.inner_diameter = d - 2 * t;
  rec.buoyant_steel = kSteelUnitWeight - s.water_weight;
  const PileWeight w = pile_weight(rounding, s, length, rec.area);
  rec.water_depth_used = w.water_depth_used;
  rec.submerged_length = w.submerged_length;
  rec.weight = w.weight;

  const double friction = (sand_sum + clay_sum) * rec.perimeter;
  if (axial_force >= 0) {
    // Checked only when pushed, because the Ru of a pulled pile does not contain the tip
    // resistance.
    if (rec.qd == 0.0 || std::fabs(rec.qd) > kLargestCapacity) {
      char text[128];
      std::snprintf(text, sizeof text, "杭の極限支持力 Ru が不正です Ru=%f (stnkbrra)", rec.qd);
      platform::fatal_error(text);
    }
    rec.area_field = rounding.round_to_decimals(kPi * d * d / 4, 3);
    rec.ru = rounding.round_to_decimals(rec.qd * rec.area_field + friction, 1);
    // Only the embedded method takes the pile's weight off the allowable load.
    rec.ra = embedded ? rounding.round_to_decimals(rec.ru / rec.fs - rec.weight, 1)
                      : rounding.round_to_decimals(rec.ru / rec.fs, 1);
  } else {
    rec.ru = rounding.round_to_decimals(friction, 1);
    rec.ra = rounding.round_to_decimals(rec.ru / rec.fs + rec.weight, 1);
  }
  if (std::fabs(rec.ru) > kLargestCapacity) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "杭の極限支持力Ruの計算値が不正となりました Ru=%f\nru[0]=%f  ru[1]=%f  ru[2]=%f  ru[3]=%f  ru[4]=%f",
                  rec.ru, rec.qd, rec.area_field, sand_sum, clay_sum, rec.perimeter);
    platform::fatal_error(text);
  }
  rec.axial_force = axial_force;
  // Worked out separately because area_field still holds the steel area when the pile is pulled.
  rec.tip_area = rounding.round_to_decimals(kPi / 4 * d * d, 3);
  // Tip and friction terms are rounded before they are added. A tip resistance of 7500 on 0.283 m2
  // and a last segment of 160 kN/m on 1.885 m give 2122.5 + 301.6 = 2424.1.
  rec.ru_support = rounding.round_to_decimals(
      rounding.round_to_decimals(rec.qd * rec.tip_area, 3) +
          rounding.round_to_decimals(rec.tip_sand_term + rec.tip_clay_term, 3) * rec.perimeter,
      3);
  rec.pnf = rounding.round_to_decimals((nf_sand + nf_clay) * rec.perimeter, 3);
  fill_negative_friction(rounding, allowable, rec.ra, rec.ru_support, rec.pnf, d, d - 2 * t, rec.area, nf);
}

}  // namespace hikae
