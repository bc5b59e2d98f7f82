/*
 * Turns the anchor plate's computed results into trial-file lines and into the two fixed-size
 * sections of the result file. The strip table of one side becomes a horizontal force section, and
 * the safety result of the whole plate becomes a safety section. Nothing is calculated here except
 * the change from depths to elevations, so pressures, strips and safety factors must be complete
 * before these functions run.
 */
#include "engines/hikae/plate_sections.h"

#include "engines/common/rounding.h"
#include "formats/trial_files.h"
#include "platform/program_exit.h"

namespace hikae {

namespace {

constexpr const char* kTooManyParts = "(ERROR)-控え版の水平力の分割数が結果ファイルの一節に収まりません.";

}  // namespace

void write_plate_resultants(formats::OutputFile& trl, const hikae_input& input, const plate_safety_result& safety) {
  formats::write_hkesw(trl.get(), kAnchorPlate);
  for (int c = 0; c < kCaseCount; ++c) {
    if (case_computed(input, c))
      formats::write_hbnf(trl.get(), c, safety.cases[c].safety_factor, safety.cases[c].required);
  }
}

formats::HorizontalForceSection horizontal_force_section(const pressure_strip_table& t) {
  // The check comes before the copying because the loops below write into fixed arrays with no
  // bound of their own.
  if (t.slices.size() > static_cast<std::size_t>(formats::kMaxForceLayers) ||
      t.strips.size() > static_cast<std::size_t>(formats::kMaxForceParts)) {
    platform::fatal_error(kTooManyParts);
  }
  formats::HorizontalForceSection s{};
  s.layer_count = static_cast<int>(t.slices.size());
  // plate_pressures sets a top soil kind only on the passive side, so an active table arrives here
  // without one and gets the blank code.
  s.side_code = t.top_kind ? formats::kPressureBlockSoilKinds.code(*t.top_kind) : formats::kBlankSoilLayer;
  s.reduction_coefficient = t.top_kp;
  s.reduction_unit_weight = t.top_unit_weight;
  s.reduction_depth = t.reduction_depth;
  s.reduction_force = t.reduction_force;
  s.reduction_flag = t.reduced;
  for (int i = 0; i < s.layer_count; ++i) {
    const pressure_slice& slice = t.slices[static_cast<std::size_t>(i)];
    s.layer_levels[i][0] = slice.top;
    s.layer_levels[i][1] = slice.bottom;
    s.layer_pressures[i][0] = slice.intensity_top;
    s.layer_pressures[i][1] = slice.intensity_bottom;
  }
  s.part_count = static_cast<int>(t.strips.size());
  s.total_force = t.total;
  for (int i = 0; i < s.part_count; ++i) {
    const pressure_strip& strip = t.strips[static_cast<std::size_t>(i)];
    s.part_shape[i] = strip.kind;
    s.part_pressure[i] = strip.width;
    s.part_height[i] = strip.height;
    s.part_force[i] = strip.force;
  }
  return s;
}

formats::PlateSafetySection plate_safety_section(const engine::DepthDatum& datum, const plate_safety_result& safety) {
  formats::PlateSafetySection s{};
  s.plate_top_level = datum.level_of(safety.plate_top);
  s.plate_bottom_level = datum.level_of(safety.plate_bottom);
  s.plate_tie_level = datum.level_of(safety.plate_tie_level);
  // All cases are copied, computed or not, unlike the trial lines above, which skip the cases not
  // computed.
  for (int c = 0; c < kCaseCount; ++c) {
    const plate_case_result& r = safety.cases[static_cast<std::size_t>(c)];
    s.active_resultant[c] = r.active;
    s.passive_resultant[c] = r.net_passive;
    s.plate_tie_force[c] = r.tie_force;
    s.plate_safety_factor[c] = r.safety_factor;
    s.required_safety_factor[c] = r.required;
  }
  s.tie_spacing = safety.tie_spacing;
  return s;
}

}  // namespace hikae
