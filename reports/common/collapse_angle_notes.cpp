/*
 * Names the rule behind the collapse angle at one end of a soil layer, and writes the marks and
 * notes that tell the reader of a table. Three entry functions, for active, passive and anchorage
 * tables, branch on soil kind, load case and method settings, then test the sign of an engine
 * formula for that end. The resulting rule goes to CollapseAngleNotes::mark, which records it in
 * used_. The print call reads used_, so it has to follow the last mark of the table.
 */
#include "reports/common/collapse_angle_notes.h"

#include "engines/common/layer_pressures.h"

namespace report {

namespace {

// Also indexes the sea bottom levels in the settings, so active_clay_end reads the seismic levels
// without being given a case.
constexpr int kSeismicCaseIndex = 1;

double radians_of(double degrees) { return degrees * engine::kPi / 180.0; }

// The seismic angle of a layer end in radians, as the engine took it: none
// outside the seismic case.
double theta_of(int case_index, const formats::EarthPressureBlock& b, int i, engine::LayerPoint point) {
  if (case_index != kSeismicCaseIndex) return 0.0;
  return radians_of(point == engine::LayerPoint::Top ? b.seismic_angle_top[i] : b.seismic_angle_bottom[i]);
}

// Only the sign of the root matters here, and a root of exactly zero still counts as the formula.
// The slope is a separate argument because the passive caller may reverse its sign.
CollapseAngleRule sand_rule(double beta_deg, int case_index, const formats::EarthPressureBlock& b, int i,
                            engine::LayerPoint point, engine::WallSide side) {
  const double root = engine::sand_collapse_root(radians_of(beta_deg), radians_of(b.friction_angle[i]),
                                                 radians_of(b.wall_friction_angle), radians_of(b.wall_angle[i]),
                                                 theta_of(case_index, b, i, point), side);
  return root < 0 ? CollapseAngleRule::ZeroForNegativeRoot : CollapseAngleRule::Formula;
}

// The soil values at a cohesive active end: where the engine takes the end at
// an end of the band below the sea bottom (the ends marked "※" in the
// seismic table), the band's overburden and cohesion.
struct ClayEnd {
  double overburden, surcharge, cohesion;
};

ClayEnd active_clay_end(const pressure_section_settings& s, const formats::EarthPressureBlock& b, int i,
                        engine::LayerPoint point) {
  const double d = s.seabed_level[kSeismicCaseIndex];
  const double band_end = s.seabed_level_minus10[kSeismicCaseIndex];
  // Rounded to two decimals whether or not the end lies in the band, while the passive check uses
  // the surcharge unrounded. A value under the root close to zero can change sign with this, and
  // the mark with it.
  const double surcharge =
      s.rounding().round_to_decimals(point == engine::LayerPoint::Top ? b.surcharge_top[i] : b.surcharge_bottom[i], 2);
  if (point == engine::LayerPoint::Top) {
    const double top = b.level_top[i];
    // A top belongs to the soil below it, so the upper limit is included and the lower one is not.
    // With a band from -5 down to -15, a top at -5 is in the band and a top at -15 is not.
    if (s.seismic_clay_method == 4 && band_end < top && top <= d) {
      return {b.seabed_check[0][i], surcharge, b.seabed_check[2][i]};
    }
    return {b.overburden_top[i], surcharge, b.cohesion_top[i]};
  }
  const double bottom = b.level_bottom[i];
  // The limits mirror those of the top: with the band from -5 to -15, a bottom at -15 is inside
  // and one at -5 is outside. Method 1 uses the band for bottoms only, method 4 for both ends.
  if ((s.seismic_clay_method == 1 || s.seismic_clay_method == 4) && band_end <= bottom && bottom < d) {
    return {b.seabed_check[1][i], surcharge, b.seabed_check[3][i]};
  }
  return {b.overburden_bottom[i], surcharge, b.cohesion_bottom[i]};
}

double clay_angle(const ClayEnd& at, double theta, engine::ClayAngleForm form, int formula_switch) {
  return engine::clay_seismic_collapse_angle(0, 0.0, at.overburden, at.surcharge, at.cohesion, theta, form,
                                             formula_switch, 0.0);
}

// Tries the standard form first and consults the negative-root method only when that gives a
// negative result. The caller has already settled that the case is seismic.
CollapseAngleRule clay_active_rule(const pressure_section_settings& s, const formats::EarthPressureBlock& b, int i,
                                   engine::LayerPoint point) {
  const ClayEnd at = active_clay_end(s, b, i, point);
  const double theta = theta_of(kSeismicCaseIndex, b, i, point);
  if (clay_angle(at, theta, engine::ClayAngleForm::Standard, s.seismic_clay_formula) >= 0) {
    return CollapseAngleRule::Formula;
  }
  switch (s.negative_root_method) {
    case 0:
      return CollapseAngleRule::DefaultAngle;
    case 1:
      // Okabe's form gets the same soil values and can fail as well, which leaves the default
      // angle.
      return clay_angle(at, theta, engine::ClayAngleForm::Okabe, s.seismic_clay_formula) >= 0
                 ? CollapseAngleRule::OkabeForm
                 : CollapseAngleRule::DefaultAngle;
    default:
      return CollapseAngleRule::HalfRightAngle;
  }
}

// Whether Okabe's form gives a cohesive passive end its angle.
bool okabe_passive_angle_found(const formats::EarthPressureBlock& b, int i, engine::LayerPoint point) {
  const bool top = point == engine::LayerPoint::Top;
  const ClayEnd at{top ? b.overburden_top[i] : b.overburden_bottom[i], top ? b.surcharge_top[i] : b.surcharge_bottom[i],
                   top ? b.cohesion_top[i] : b.cohesion_bottom[i]};
  // The passive side uses the same engine function with the sign of the seismic angle reversed,
  // and a fixed switch of -1 in place of the formula setting.
  return clay_angle(at, -theta_of(kSeismicCaseIndex, b, i, point), engine::ClayAngleForm::Okabe, -1) >= 0;
}

// A cohesive passive layer under Okabe's form: where the form fails at
// either end, the user entered both angles.
CollapseAngleRule okabe_passive_rule(const formats::EarthPressureBlock& b, int i) {
  const bool found = okabe_passive_angle_found(b, i, engine::LayerPoint::Top) &&
                     okabe_passive_angle_found(b, i, engine::LayerPoint::Bottom);
  return found ? CollapseAngleRule::Formula : CollapseAngleRule::Entered;
}

// The table below is indexed by the enum's value, so its entries must keep the enum's order. An
// entry left out at the end would still compile, with an empty mark and note.
struct RuleText {
  std::string_view mark;
  std::string_view note;
};

// By CollapseAngleRule, the formula first.
constexpr std::array<RuleText, kCollapseAngleRuleCount> kRuleTexts = {{
    {"", ""},
    {"①", "※ ①印は、崩壊角の式の√内が負のため、崩壊角を既定値とした点"},
    {"②", "※ ②印は、崩壊角の式の√内が負のため、崩壊角を岡部の式による α とした点"},
    {"③", "※ ③印は、崩壊角の式の√内が負のため、θ＝０、崩壊角を45度とした点"},
    {"④", "※ ④印は、崩壊角の式の√内が負のため、崩壊角を0.0度とした点"},
    {"⑤", "※ ⑤印は、岡部の式の√内が負のため、崩壊角を入力された値とした点"},
    {"⑥", "※ ⑥印は、粘性土の崩壊角を既定値とした点"},
}};

}  // namespace

CollapseAngleRule active_collapse_angle_rule(const pressure_section_settings& s, int case_index,
                                             const formats::EarthPressureBlock& b, int i, engine::LayerPoint point) {
  switch (soil_kind_of(b, i)) {
    case formats::kSandySoil:
      return sand_rule(b.surface_slope_angle, case_index, b, i, point, engine::WallSide::Active);
    // This kind gets no root test, so its active ends are never marked.
    case formats::kCPhiSoil:
      return CollapseAngleRule::Formula;
    case formats::kCohesiveSoil:
      // Outside the seismic case, and under the formula that takes the
      // default angle, every end takes the default.
      if (case_index != kSeismicCaseIndex || s.seismic_clay_formula == 3) return CollapseAngleRule::MethodDefault;
      return clay_active_rule(s, b, i, point);
  }
  return CollapseAngleRule::Formula;
}

CollapseAngleRule passive_collapse_angle_rule(const pressure_section_settings& s, int case_index, PassiveSlope slope,
                                              const formats::EarthPressureBlock& b, int i, engine::LayerPoint point) {
  if (soil_kind_of(b, i) == formats::kSandySoil) {
    // A slope of 10 degrees enters the formula as -10 when reversed.
    const double beta = slope == PassiveSlope::Reversed ? -b.surface_slope_angle : b.surface_slope_angle;
    return sand_rule(beta, case_index, b, i, point, engine::WallSide::Passive);
  }
  // Every kind other than sandy arrives here, unlike in the active rule, which treats the c-phi
  // kind apart.
  if (case_index != kSeismicCaseIndex || s.seismic_passive_angle_method == 0) return CollapseAngleRule::MethodDefault;
  return okabe_passive_rule(b, i);
}

CollapseAngleRule anchorage_collapse_angle_rule(const pressure_section_settings& s, int case_index,
                                                engine::WallSide side, const formats::EarthPressureBlock& b, int i,
                                                engine::LayerPoint point) {
  if (soil_kind_of(b, i) == formats::kSandySoil) return sand_rule(b.surface_slope_angle, case_index, b, i, point, side);
  if (case_index != kSeismicCaseIndex) return CollapseAngleRule::MethodDefault;
  if (side == engine::WallSide::Passive) {
    return s.seismic_passive_angle_method == 0 ? CollapseAngleRule::MethodDefault : okabe_passive_rule(b, i);
  }
  if (s.seismic_clay_formula != 1 && s.seismic_clay_formula != 2) return CollapseAngleRule::MethodDefault;
  // Works on a copy so that the caller's settings keep their method. The band tests in
  // active_clay_end are skipped as long as the pointwise method is neither 1 nor 4.
  pressure_section_settings pointwise = s;
  pointwise.seismic_clay_method = engine::kPointwiseSeismicClayMethod;
  return clay_active_rule(pointwise, b, i, point);
}

// The formula returns before used_ is touched, so its slot stays false and print never writes its
// empty note.
void CollapseAngleNotes::mark(ChapterFile& file, int field, CollapseAngleRule rule) {
  if (rule == CollapseAngleRule::Formula) return;
  const auto k = static_cast<std::size_t>(rule);
  used_[k] = true;
  file.field(field, kRuleTexts[k].mark);
}

// Notes come out in enum order, whatever order the marks were made in. Nothing resets used_, so
// each table needs its own object. Marks ②, ② and ⑥ give two notes and the spacer, the three lines
// that collapse_angle_note_lines counts beforehand.
void CollapseAngleNotes::print(ChapterFile& file) const {
  bool any = false;
  for (std::size_t k = 0; k < used_.size(); ++k) {
    if (!used_[k]) continue;
    file.place(Placement::Code0, "ZETA_NT.PFM");
    file.field(99, kRuleTexts[k].note);
    any = true;
  }
  if (any) file.spacer();
}

}  // namespace report
