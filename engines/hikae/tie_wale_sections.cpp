#include "engines/hikae/tie_wale_sections.h"

#include <string>

namespace hikae {

namespace {

void heading_line(engine::OutputFile& sik, std::string_view heading) { sik.write("%s\n", std::string(heading).c_str()); }

}  // namespace

std::string_view wale_heading(int side) { return side == kFrontWallSide ? kFrontWaleHeading : kAnchorageWaleHeading; }

void write_tie_rod_stress_section(engine::OutputFile& sik, const tie_rod_record& r, std::string_view heading) {
  const tie_loads& l = r.loads;
  heading_line(sik, heading);
  sik.write("%d %d %d %f %f\n", l.case_switch, l.towing_flag, r.life, r.corrosion_rate, r.corrosion_loss);
  sik.write("%f %f %f %f\n", l.reaction[0], l.reaction[1], l.reaction[2], r.spacing);
  sik.write("%f %f %f %d\n", r.angle_section, r.angle_plan, l.towing_force, l.tie_count);
  sik.write("%f %f %f %f %f %f\n", r.tension[0], r.tension[1], r.tension[2], r.allowable[0], r.allowable[1],
            r.allowable[2]);
  sik.write("%f %f %f %f %f %f %f %f\n", r.required_diameter[0], r.required_diameter[1], r.required_diameter[2],
            r.diameter, r.area, r.stress[0], r.stress[1], r.stress[2]);
}

void write_tie_member_stress_section(engine::OutputFile& sik, const tie_member_record& r, std::string_view heading) {
  const tie_loads& l = r.loads;
  heading_line(sik, heading);
  sik.write("%d %d %f %f %f %f\n", l.case_switch, l.towing_flag, l.reaction[0], l.reaction[1], l.reaction[2],
            r.spacing);
  sik.write("%f %f %f %d %f %f %f\n", r.angle_section, r.angle_plan, l.towing_force, l.tie_count, r.tension[0],
            r.tension[1], r.tension[2]);
  sik.write("%f  %f  %f  %f  %s\n", r.reserved, r.allowable_tension[0], r.allowable_tension[1],
            r.allowable_tension[2], r.name.c_str());
}

void write_wale_stress_section(engine::OutputFile& sik, const wale_record& r, std::string_view heading) {
  const tie_loads& l = r.loads;
  heading_line(sik, heading);
  sik.write("%d %d %d %f %f %f\n", l.case_switch, l.towing_flag, r.life, r.spacing, r.corrosion_rate,
            r.corrosion_loss);
  sik.write("%f %d %f %f %f\n", l.towing_force, l.tie_count, r.tie_force[0], r.tie_force[1], r.tie_force[2]);
  sik.write("%f %f %f %f\n", r.moment[0], r.moment[1], r.moment[2], r.governing_moment);
  sik.write("%f %f %f %f\n", r.allowable[0], r.allowable[1], r.allowable[2], r.governing_allowable);
  sik.write("%f %f %f %f %f %f %f %f %f\n", r.h, r.b, r.t1, r.t2, r.section_modulus, r.corroded_modulus,
            r.stress[0], r.stress[1], r.stress[2]);
  sik.write("%f %d\n", r.moment_divisor, r.present);
  sik.write("%d\n", r.user_added);
  sik.write("%s\n", r.name.c_str());
}

}  // namespace hikae
