/*
 * Writes the two chapters of a free-earth-support case, the embedment and the maximum bending
 * moment, from records that are already filled. Each writer opens its own chapter file, appends
 * the sections in printing order, adds the load diagrams and closes the file. Captions draw on a
 * counter that starts at 1 in each chapter, so the order of the calls decides both the layout and
 * the numbers. The other loads decide which sections appear.
 */
#include "reports/embrep/free_earth_support.h"

#include <cmath>

#include "reports/common/chapter_file.h"
#include "reports/common/moment_diagram.h"
#include "reports/common/zero_fill.h"
#include "reports/embrep/embrep.h"
#include "reports/embrep/free_earth_sections.h"
#include "reports/embrep/load_diagrams.h"

namespace embrep {

namespace {

using report::ChapterFile;

// Tolerance for comparing a load's level with the tie, since computed levels need not be equal to
// the last digit.
constexpr double kAtTie = 0.0001;
// The passive moments enter their running total unfactored; the required safety factor is applied
// to the active side.
constexpr double kPassiveFactor = 1.0;

constexpr const char* kNoStripMemory = "(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)根入れモーメント用のメモリーが確保できません.";

// The load table that the moment diagram recomputes short stretches from;
// the integration rewrites its triangles, so it works on a copy.
struct diagram_loads {
  // The copy is filled first, because the strip count, the columns and the header values are all
  // taken from it and not from `zero_shear`.
  diagram_loads(const free_earth_settings& s, const formats::LoadStripTable& zero_shear)
      : table(report::allocate_record<formats::LoadStripTable>(kNoStripMemory)) {
    *table = zero_shear;
    loads.reference_level = s.tie_level;
    loads.strip_count = table->count;
    loads.columns = neire::strip_columns(*table);
    loads.tie_reaction = table->header[formats::kTieReaction];
    loads.origin_offset = table->header[formats::kLoadTopHeight];
  }
  // Owns the strips that `loads` was set up from, so the two are kept together for as long as the
  // diagram is being written.
  std::unique_ptr<formats::LoadStripTable> table;
  report::moment_diagram_loads loads;
};

}  // namespace

other_loads_kind free_earth_other_loads(const formats::OtherLoadsTable& others, double tie_level) {
  if (others.load_count == 0) return other_loads_kind::none;
  for (int k = 0; k < others.load_count; ++k) {
    if (std::fabs(others.load_level[k] - tie_level) >= kAtTie) return other_loads_kind::away_from_tie;
  }
  return other_loads_kind::at_tie;
}

void write_free_earth_embedment_chapter(const formats::JobHeader& job, const free_earth_settings& settings,
                                        report::figure_setup& figure, const free_earth_case& c,
                                        const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                        const formats::EmbedmentLengthRecord& embedment,
                                        const formats::OtherLoadsTable& others) {
  ChapterFile file(embedment_chapter_name(c.case_index), case_title(c.case_index, "根入れの計算"), job);
  file.heading(2, "根入れの計算");
  file.place(report::Placement::Code1, "FRE_NEI.PFM");
  file.number(98, "%4.1lf", c.required_safety_factor);

  section_numbers numbers;
  // Loads at the tie take the same short form as no loads. The long form numbers four sections
  // before the embedment, which becomes 5; the short form numbers two, and it becomes 3.
  if (free_earth_other_loads(others, settings.tie_level) == other_loads_kind::away_from_tie) {
    // Every other load that acts about the tie enters the balance.
    print_tie_point_moments_loads(file, settings, active, load_side::active, numbers.take());
    print_tie_point_moments_loads(file, settings, passive, load_side::passive, numbers.take());
    print_other_load_moments(file, others, numbers.take());
    print_tie_point_moment_summary(file, settings, active, passive, c.required_safety_factor, numbers.take());
  } else {
    print_tie_point_moments(file, settings, active, load_side::active, c.required_safety_factor, numbers.take());
    print_tie_point_moments(file, settings, passive, load_side::passive, kPassiveFactor, numbers.take());
  }
  print_free_earth_embedment(file, settings, embedment, c.case_index, numbers.take());

  // The sketch is the same drawing in every case: the first case writes it.
  if (c.case_index == 0) write_free_earth_sketch(figure);
  // The diagram is written through the open chapter, so it has to come before close().
  write_embedment_load_diagram(file, figure, settings, c, active, passive);
  file.close();
}

void write_free_earth_moment_chapter(const formats::JobHeader& job, const free_earth_settings& settings,
                                     report::figure_setup& figure, const free_earth_case& c,
                                     const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                     const formats::OtherLoadsTable& others, const free_earth_moment_records& r,
                                     std::span<const double> diagram_levels) {
  ChapterFile file(moment_chapter_name(c.case_index), case_title(c.case_index, "最大曲げモーメント"), job);
  file.heading(2, "最大曲げモーメントの算出");
  file.spacer();

  section_numbers numbers;
  print_acting_forces(file, settings, active, passive, numbers.take());
  // Number 2 is taken and dropped; without this the reaction moments would repeat it instead of
  // starting at 3.
  numbers.take();  // the virtual sea bottom's number stands in its templates
  print_virtual_bottom(file, settings, r.virtual_bottom, c.case_index);
  print_free_earth_moment_terms(file, r.reaction_loads, moment_part::reaction, numbers.take());
  // With other loads this section is 4 and the support reaction 5; without them the reaction is 4.
  if (others.load_count > 0) {
    print_total_external_moments(file, r.reaction_loads, others, moment_part::reaction, numbers.take());
  }
  // The record holds a depth below the tie, while the section expects a level, hence level_of.
  print_support_reaction(file, settings, r.reaction_loads, level_of(settings, r.virtual_bottom.depth),
                         numbers.take());
  write_reaction_load_diagram(file, figure, settings, c, active, passive, r.reaction_loads);

  print_shear_zero_point(file, settings, r.zero_shear_loads, r.shear_zero, others.load_count > 0, numbers.take());
  print_free_earth_moment_terms(file, r.max_moment_loads, moment_part::max_moment, numbers.take());
  // This test looks at the zero-shear table of other loads, not at `others`, so this section and
  // the earlier total can appear independently of each other.
  if (r.zero_shear_others.load_count > 0) {
    print_total_external_moments(file, r.max_moment_loads, r.zero_shear_others, moment_part::max_moment,
                                 numbers.take());
  }
  // The extra-row count goes along because the maximum moment is printed from that row, and a
  // table without it ends the program.
  print_free_earth_max_moment(file, settings, r.max_moment_loads, r.max_moment_extra_rows, numbers.take());
  if (r.given_depth_moments.point_count > 0) {
    print_moments_at_depths(file, settings, r.given_depth_moments, level_of(settings, r.virtual_bottom.depth),
                            numbers.take());
  }
  write_moment_load_diagram(file, figure, settings, c, active, passive, r.max_moment_loads);

  // The copy is made from the zero-shear loads, not the maximum-moment ones, and lives until the
  // function ends, past the diagram call that uses it.
  const diagram_loads loads(settings, r.zero_shear_loads);
  report::write_moment_diagram(file, c.case_index, r.moments, diagram_levels, loads.loads);
  file.close();
}

}  // namespace embrep
