// The chapters of a case by the deflection-curve method: the embedment from
// the deflection angles of the trial depths, and the bending moments.
#include <cmath>
#include <vector>

#include "engines/common/rounding.h"
#include "reports/embrep/embrep.h"

namespace embrep {

namespace {

using report::ChapterFile;
using report::Placement;

// The four columns of a row of the deflection table: the level of the trial
// depth and the angle terms there.
void deflection_row(ChapterFile& file, const engine::DepthDatum& tie,
                    const formats::DeflectionAngleTable::AngleRow& row) {
  file.number(0, "%10.3lf", tie.level_of(row.depth));
  file.number(1, "%10.3lf", row.angle);
  file.number(2, "%10.3lf", row.tie);
  file.number(3, "%10.3lf", row.bottom);
}

// The rows of the moment table below the tie where the shear changes its
// sign against the last such change, starting from the tie reaction: each
// lies with the row above it around one zero-shear point, a candidate level
// of the maximum moment of the run.
std::vector<int> zero_shear_rows(const formats::MomentTable& table, double tie_level, double tie_reaction) {
  std::vector<int> rows;
  double reference = tie_reaction;
  for (int k = 1; k < table.point_count; ++k) {
    if (table.position[k] >= tie_level || reference * table.shear[k] >= 0) continue;
    rows.push_back(k);
    reference = table.shear[k];
  }
  return rows;
}

// Which candidate the maximum moment of the table was taken at, and why.
void print_moment_candidates(ChapterFile& file, const formats::MomentTable& table, const std::vector<int>& rows) {
  constexpr double kLevelTolerance = 0.0005;
  const double taken = table.position[table.max_row];
  auto holds_taken = [&](int row) {
    return taken <= table.position[row - 1] + kLevelTolerance && taken >= table.position[row] - kLevelTolerance;
  };
  // A single candidate is the one taken; among several, the one chosen at
  // the run is the one whose rows hold the level of the maximum.
  int taken_number = rows.size() == 1 ? 1 : 0;
  for (std::size_t c = 0; c < rows.size() && taken_number == 0; ++c) {
    if (holds_taken(rows[c])) taken_number = static_cast<int>(c) + 1;
  }
  file.place(Placement::Code0, "TYM_MO5.PFM");
  file.fieldf(0, "%d", static_cast<int>(rows.size()));
  if (rows.size() == 1) {
    file.field(1, "ただ１つのこの点をとる。");
  } else if (taken_number > 0) {
    file.fieldf(1, "計算時に選ばれた候補%dの点をとる。", taken_number);
  } else {
    file.field(1, "計算時に選ばれた点をとる。");
  }
  for (std::size_t c = 0; c < rows.size(); ++c) {
    file.place(Placement::Code0, "TYM_MO6.PFM");
    file.fieldf(0, "%d", static_cast<int>(c) + 1);
    file.number(1, "%8.3lf", table.position[rows[c] - 1]);
    file.number(2, "%8.3lf", table.position[rows[c]]);
    if (static_cast<int>(c) + 1 == taken_number) file.field(3, "  ← 採用");
  }
}

}  // namespace

void print_deflection_embedment(ChapterFile& file, const EmbrepRun& run, int case_index,
                                const formats::DeflectionAngleTable& table) {
  const double factor = run.required_safety_factor[case_index];
  const engine::DepthDatum tie{run.header.tie_level};
  file.heading(2, "根入れの計算");
  file.place(Placement::Code1, "TYM_NEIT.PFM");
  file.number(98, "%7.3lf", run.header.seabed_level[case_index]);
  file.number(97, "%3.1lf", factor);
  terrain_word(file, run.header, 77);

  // The trial rows run over pages under their header.
  file.place(Placement::Code0, "TYM_NEI1.PFM");
  file.table_header("TYM_NEI1.PFM");
  for (int k = 0; k < table.count; ++k) {
    file.place(Placement::Code0, "TYM_NEI2.PFM");
    deflection_row(file, tie, table.rows[k]);
  }
  file.end_table();

  // The angle changes sign between the last two trial depths; the row after
  // them is the depth of zero angle.
  file.place(Placement::Code0, "TYM_NEI3.PFM");
  file.number(99, "%7.3lf", tie.level_of(table.rows[table.count - 2].depth));
  file.number(98, "%7.3lf", tie.level_of(table.rows[table.count - 1].depth));
  file.place(Placement::Code0, "TYM_NEI4.PFM");
  deflection_row(file, tie, table.rows[table.count]);

  file.place(Placement::Code0, "TYM_NEI5.PFM");
  file.number(99, "%3.1lf", factor);
  terrain_word(file, run.header, 77);
  file.field(76, subtracted_level_term("θ ＝ 0 の点の標高", {table.zero_angle_level}) + "）");
  file.number(0, "%7.3lf", table.sea_bottom_level);
  reversed_sign_line(file, 3, table.zero_angle_level);
  file.number(1, "%7.3lf", std::fabs(table.zero_angle_level));
  file.number(2, "%7.3lf", table.required_depth);
  file.field(4, case_index == kSeismicCase ? "地震時" : "常  時");
  file.number(5, "%7.3lf", table.sea_bottom_level - table.required_depth);

  file.place(Placement::Code0, "TYM_NEI6.PFM");
  file.number(0, "%8.3lf", table.rows[table.count].tie);
}

void print_deflection_max_moment(ChapterFile& file, const formats::MomentTable& table, double tie_level,
                                 double tie_reaction) {
  constexpr int kLinesAroundPoints = 13;
  const std::vector<int> candidates = zero_shear_rows(table, tie_level, tie_reaction);
  file.block_size(table.point_count + kLinesAroundPoints + static_cast<int>(candidates.size()));
  file.heading(2, "最大曲げモーメントの算出");
  file.spacer();
  file.place(Placement::Code0, "TYM_MO1.PFM");
  file.table_header("TYM_MO1.PFM");
  for (int k = 0; k < table.point_count; ++k) {
    file.place(Placement::Code0, "TYM_MO2.PFM");
    file.number(0, "%8.3lf", table.position[k]);
    file.number(1, "%14.3lf", table.moment[k]);
    file.number(2, "%10.3lf", table.shear[k]);
  }
  file.end_table();
  file.place(Placement::Code0, "TYM_MO4.PFM");
  file.number(0, "%10.3lf", table.moment[table.max_row]);
  file.number(1, "%10.3lf", table.position[table.max_row]);
  file.number(2, "%10.3lf", table.position[table.second_row]);
  print_moment_candidates(file, table, candidates);
}

void print_deflection_moments_at_depths(ChapterFile& file, const formats::MomentTable& table) {
  constexpr int kLinesPerPoint = 2;
  constexpr int kHeadLines = 2;
  file.block_size(kLinesPerPoint * table.point_count + kHeadLines);
  file.heading(2, "任意位置の曲げモーメント");
  file.spacer();
  for (int k = 0; k < table.point_count; ++k) {
    file.place(Placement::Code0, "OPT_MO.PFM");
    file.number(0, "%8.2lf", table.position[k]);
    file.number(1, "%10.3lf", table.moment[k]);
  }
}

void write_deflection_embedment(const EmbrepRun& run, int case_index, const formats::DeflectionAngleTable& table) {
  ChapterFile file(embedment_chapter_name(case_index), case_title(case_index, "根入れの計算"), run.job_header);
  print_deflection_embedment(file, run, case_index, table);
  file.close();
}

void write_deflection_moment(const EmbrepRun& run, int case_index, deflection_sections& sections,
                             const formats::OtherLoadsTable& other_loads) {
  ChapterFile file(moment_chapter_name(case_index), case_title(case_index, "各深度の曲げモーメント"),
                   run.job_header);
  const formats::DeflectionAngleTable& angles = *sections.embedment;
  print_deflection_max_moment(file, *sections.moments, run.header.tie_level, angles.rows[angles.count].tie);
  if (sections.given_depth_moments->point_count > 0) {
    print_deflection_moments_at_depths(file, *sections.given_depth_moments);
  }
  write_case_moment_diagram(file, run, case_index, *sections.moments, other_loads, *sections.diagram_loads);
  file.close();
}

}  // namespace embrep
