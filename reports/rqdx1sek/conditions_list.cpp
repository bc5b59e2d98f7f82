/*
 * Turns the design conditions into a report chapter and its figures, in a fixed order. The
 * sections go into one work file, which the listing steps then count, title and split into
 * templates. Titles and templates come back as two lists that are paired by position alone. The
 * chapter file is written next, and the figures it names come last, so both loops over the cases
 * must apply the same test.
 */
#include "reports/rqdx1sek/conditions_list.h"

#include "formats/cal_file_inf.h"
#include "reports/common/chapter_file.h"
#include "reports/listing/design_conditions_reader.h"
#include "reports/listing/pipeline.h"
#include "reports/rqdx1sek/conditions_figure.h"
#include "reports/rqdx1sek/sections.h"

namespace rqdx1sek {

namespace {

constexpr char kTitle[] = "設計条件";
constexpr char kTemplatePrefix[] = "SEKLST";
constexpr char kLineTemplate[] = "1行.PFM";  // ships beside the report viewer
constexpr char kFigureIndent[] = "$1                  ";

// The sections of the list, in the order of the list.
void write_sections(listing::WorkFile& out, const DesignConditions& dc) {
  list_dimensions(out, dc);
  list_design_water_levels(out, dc);
  list_residual_water_level(out, dc);
  list_cohesion_reference(out, dc);
  list_surcharges(out, dc);
  list_water_unit_weight(out, dc);
  list_design_seismic_coefficient(out, dc);
  list_allowable_stresses(out, dc);
  // This writes marker @-12 ahead of @-10 and @-11: the call order, not the marker number, decides
  // a section's place and template number.
  list_allowable_head_displacement(out, dc, dc.project.anchorage.displacement_check);
  list_corrosion_allowances(out, dc);
  list_embedment_factor(out, dc);
}

void write_chapter(const formats::JobHeader& header, const std::vector<std::string>& titles,
                   const std::vector<std::string>& templates, const DesignConditions& dc) {
  std::vector<std::string> lines{kTitle, report::job_header_line(header),
                                 std::string("$M0 ") + kTitle, std::string("$0  ") + kLineTemplate};
  for (std::size_t j = 0; j < templates.size(); ++j) {
    // A template with no matching title still gets its $M1 line, with empty text, so the lines
    // stay in pairs.
    lines.push_back("$M1 " + (j < titles.size() ? titles[j] : std::string()));
    lines.push_back("$0  " + templates[j]);
  }
  for (const FigureCase figure_case : {FigureCase::Normal, FigureCase::Seismic}) {
    if (case_considered(dc, figure_case)) {
      lines.push_back(kFigureIndent + conditions_figure_name(figure_case));
    }
  }
  listing::write_list_file(kChapterName, lines);
}

}  // namespace

void design_conditions_list_main() {
  formats::JobHeader header;
  // Without CAL_FILE.INF the header line carries zeros and no name.
  formats::read_job_header(header);  // a missing header reads as empty

  DesignConditions dc;
  listing::read_design_conditions(dc);

  listing::WorkFile out;
  write_sections(out, dc);
  // The steps below are not handed this object, so the text must be complete and closed before
  // they run.
  out.close();
  listing::count_chapters();
  const auto titles = listing::write_chapter_titles();
  const auto templates = listing::split_chapters(kTemplatePrefix);
  write_chapter(header, titles, templates, dc);

  for (const FigureCase figure_case : {FigureCase::Normal, FigureCase::Seismic}) {
    if (case_considered(dc, figure_case)) write_conditions_figure(dc, figure_case);
  }
}

}  // namespace rqdx1sek
