// The rules the chapters of both methods share: required safety factors,
// chapter names, field words and the moment diagram.
#include <algorithm>
#include <string>

#include "formats/design_modes.h"
#include "formats/report_chapters.h"
#include "reports/common/moment_diagram.h"
#include "reports/embrep/embrep.h"

namespace embrep {

// The switch is only compared with kSandyGround, so each other value, 0 and 2 alike, counts as
// other ground.
double free_earth_required_safety_factor(const formats::NeireSikHeader& header, int case_index) {
  return formats::required_free_earth_safety_factor(header.fes_safety_factor[case_index],
                                                    header.safety_factor_switch == formats::kSandyGround, case_index);
}

double deflection_required_safety_factor(const formats::NeireSikHeader& header, int case_index) {
  return formats::required_deflection_safety_factor(header.deflection_safety_factor[case_index]);
}

std::vector<double> moment_diagram_levels(const formats::OtherLoadsTable& loads, double tie_level) {
  std::vector<double> levels;
  bool tie_placed = false;
  for (int k = 0; k < loads.load_count; ++k) {
    // The flag lets the tie level in once only. With the tie at 0, loads at 2 and -1 give 2, 0,
    // -1.
    if (!tie_placed && tie_level > loads.load_level[k]) {
      levels.push_back(tie_level);
      tie_placed = true;
    }
    levels.push_back(loads.load_level[k]);
  }
  // Reached when there is no load or none lies below the tie, so the result holds load_count + 1
  // levels in each case.
  if (!tie_placed) levels.push_back(tie_level);
  return levels;
}

void terrain_word(report::ChapterFile& file, const formats::NeireSikHeader& header, int field) {
  file.field(field, header.cal_mode == formats::kPortMode ? "海底面" : "河床面");
}

// Zero counts as not negative here and in the reversed line: it prints " +" here and " -" there.
void sign_line(report::ChapterFile& file, int field, double value) { file.field(field, value < 0 ? " -" : " +"); }

// Goes with a size printed without its sign: a level of -10.25 that is subtracted shows as " +"
// followed by 10.250.
void reversed_sign_line(report::ChapterFile& file, int field, double value) {
  file.field(field, value < 0 ? " +" : " -");
}

std::string subtracted_level_term(std::string_view level_name, std::initializer_list<double> levels) {
  // One level at 0 or above is enough for the plain minus form. An empty list counts as all below
  // zero and gets the bars.
  const bool all_below_zero = std::all_of(levels.begin(), levels.end(), [](double level) { return level < 0; });
  return (all_below_zero ? "＋ |" : "－ ") + std::string(level_name) + (all_below_zero ? "|" : "");
}

std::string embedment_chapter_name(int case_index) { return formats::kEmbedmentChapters.at(case_index); }

std::string moment_chapter_name(int case_index) { return formats::kMomentChapters.at(case_index); }

// An index other than kSeismicCase takes the title of the ordinary case.
std::string case_title(int case_index, std::string_view text) {
  return std::string(case_index == kSeismicCase ? "[地震時]" : "[常  時]") + std::string(text);
}

void write_case_moment_diagram(report::ChapterFile& chapter, const EmbrepRun& run, int case_index,
                               const formats::MomentTable& moments, const formats::OtherLoadsTable& other_loads,
                               strip_section& loads) {
  // The tie level is used twice: merged here into the boundary levels, and passed on its own with
  // the strip loads.
  const std::vector<double> levels = moment_diagram_levels(other_loads, run.header.tie_level);
  formats::LoadStripTable& table = loads.table;
  const report::moment_diagram_loads diagram_loads{run.header.tie_level, table.count, neire::strip_columns(table),
                                                   table.header[formats::kTieReaction],
                                                   table.header[formats::kLoadTopHeight]};
  report::write_moment_diagram(chapter, case_index, moments, levels, diagram_loads);
}

}  // namespace embrep
