#include "engines/hikae/anchor_pile_trials.h"

namespace hikae {

namespace {

constexpr double kCm2PerM2 = 10000.0;
constexpr double kCmPerM = 100.0;

}  // namespace

void write_anchorage_trial_header(std::FILE* file, int anchorage_type, int httrl) {
  std::fprintf(file, "HKESW,%d\n", anchorage_type);
  std::fprintf(file, "HTTRL,%d\n", httrl);
}

void write_anchor_section_trial(std::FILE* file, const anchor_pile_inputs& in, int category, double design_z,
                                const std::string& name, const double max_moment[kCaseCount],
                                const double stress[kCaseCount], const double allowable[kCaseCount],
                                const double displacement[kCaseCount]) {
  std::fprintf(file, "HDNMN,%d,%1.0lf,\"%s\"\n", category, design_z, name.c_str());
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_active(in, k)) continue;
    if (category_is_pc(category)) {
      std::fprintf(file, "HSGM%d,%1.3lf,%1.1lf,%1.3lf,%1.3lf,%1.3lf\n", k + 1, max_moment[k], stress[k],
                   allowable[k], displacement[k], in.allowable_displacement[k]);
    } else {
      std::fprintf(file, "HSGM%d,%1.3lf,%1.1lf,%1.1lf,%1.3lf,%1.3lf\n", k + 1, max_moment[k], stress[k],
                   allowable[k], displacement[k], in.allowable_displacement[k]);
    }
  }
}

void write_group_pile_trial(std::FILE* file, const anchor_pile_inputs& in, double corroded_area,
                            const std::string& name, const double axial_force[kCaseCount],
                            const double stress[kCaseCount], const double allowable[kCaseCount],
                            const double vertical_displacement[kCaseCount],
                            const double horizontal_displacement[kCaseCount]) {
  std::fprintf(file, "HDNMN,1,%1.1lf,\"%s\"\n", corroded_area * kCm2PerM2, name.c_str());
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_active(in, k)) continue;
    std::fprintf(file, "HSGM%d,%1.3lf,%1.1lf,%1.1lf,%1.3lf,%1.3lf\n", k + 1, axial_force[k], stress[k],
                 allowable[k], vertical_displacement[k] * kCmPerM, horizontal_displacement[k] * kCmPerM);
  }
}

}  // namespace hikae
