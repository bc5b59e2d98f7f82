#include "engines/hikae/plate_sections.h"

#include <string>

#include "engines/common/rounding.h"
#include "formats/trial_files.h"

namespace hikae {

void write_plate_resultants(engine::OutputFile& trl, const hikae_input& input, const plate_safety_record& safety) {
  formats::write_hkesw(trl.get(), kAnchorPlate);
  for (int c = 0; c < kCaseCount; ++c) {
    if (case_computed(input, c))
      formats::write_hbnf(trl.get(), c, safety.cases[c].safety_factor, safety.cases[c].required);
  }
}

void write_horizontal_force_section(engine::OutputFile& sik, const pressure_strip_table& t, std::string_view heading) {
  sik.write("%s\n", std::string(heading).c_str());
  sik.write("%d\n", static_cast<int>(t.slices.size()));
  sik.write("%d %f %f %f %f %d\n", t.top_kind, t.top_kp, t.top_unit_weight, t.reduction_depth, t.reduction_force,
            t.reduced);
  for (const pressure_slice& s : t.slices) {
    sik.write("%f %f %f %f\n", s.top, s.bottom, s.intensity_top, s.intensity_bottom);
  }
  sik.write("%d %f\n", static_cast<int>(t.strips.size()), t.total);
  for (const pressure_strip& s : t.strips) sik.write("%d %f %f %f\n", s.kind, s.width, s.height, s.force);
}

void write_plate_safety_section(engine::OutputFile& sik, const plate_safety_record& safety, std::string_view heading) {
  sik.write("%s\n", std::string(heading).c_str());
  sik.write("%f %f %f\n", engine::sik_level_from_depth(safety.plate_top), engine::sik_level_from_depth(safety.plate_bottom),
            engine::sik_level_from_depth(safety.plate_tie_level));
  for (const plate_case_result& c : safety.cases) {
    sik.write("%f %f %f %f %f\n", c.active, c.net_passive, c.tie_force, c.safety_factor, c.required);
  }
}

}  // namespace hikae
