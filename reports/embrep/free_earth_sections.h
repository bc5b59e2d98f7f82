#pragma once
// The sections of the free-earth-support chapters. Each appends its lines to
// the open chapter and changes none of its tables. Sections that carry a
// number in their caption take it from the chapter's running section number,
// so a section that a case leaves out leaves no gap.

#include <string>
#include <string_view>

#include "reports/common/chapter_file.h"
#include "reports/embrep/free_earth_support.h"

namespace embrep {

// The running section number of a chapter.
class section_numbers {
public:
  int take() { return next_++; }

private:
  int next_ = 1;
};

// The number as a caption starts it: "5) ", or "10)" from two digits on, so
// the caption's text stays in its column.
std::string section_label(int number);

// Which side a tie-point section shows.
enum class load_side { active = 1, passive = 2 };

// --- the embedment chapter ---

// The moments about the tie of one side's load triangles, with the running
// total of `factor` times the moments.
void print_tie_point_moments(report::ChapterFile& file, const free_earth_settings& settings,
                             const formats::LoadStripTable& loads, load_side side, double factor, int number);
// The same triangles without the total (the summary carries it).
void print_tie_point_moments_loads(report::ChapterFile& file, const free_earth_settings& settings,
                                   const formats::LoadStripTable& loads, load_side side, int number);
// The moments of the other loads about the tie.
void print_other_load_moments(report::ChapterFile& file, const formats::OtherLoadsTable& others, int number);
// The active moments, the other loads' moments among them, with their factored
// running total, beside the passive moments and their total.
void print_tie_point_moment_summary(report::ChapterFile& file, const free_earth_settings& settings,
                                    const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                    double factor, int number);
// The embedment from the balance of moments.
void print_free_earth_embedment(report::ChapterFile& file, const free_earth_settings& settings,
                                const formats::EmbedmentLengthRecord& embedment, int case_index, int number);

// --- the bending-moment chapter ---

enum class moment_part {
  reaction = 1,    // the reaction loads, about the tie
  max_moment = 2,  // the maximum-moment loads, about the zero-shear point
};

void print_acting_forces(report::ChapterFile& file, const free_earth_settings& settings,
                         const formats::LoadStripTable& active, const formats::LoadStripTable& passive, int number);
void print_virtual_bottom(report::ChapterFile& file, const free_earth_settings& settings,
                          const formats::VirtualBottomRecord& bottom, int case_index);
void print_free_earth_moment_terms(report::ChapterFile& file, const formats::LoadStripTable& loads, moment_part part,
                                   int number);
void print_total_external_moments(report::ChapterFile& file, const formats::LoadStripTable& loads,
                                  const formats::OtherLoadsTable& others, moment_part part, int number);
void print_support_reaction(report::ChapterFile& file, const free_earth_settings& settings,
                            const formats::LoadStripTable& reaction, double virtual_bottom_level, int number);
// The shear down the wall to the zero-shear point; `with_other_loads` adds
// the other loads' forces at the strip bottoms.
void print_shear_zero_point(report::ChapterFile& file, const free_earth_settings& settings,
                            const formats::LoadStripTable& loads, const formats::ShearZeroRecord& zero,
                            bool with_other_loads, int number);
// The maximum moment at the extra row of the maximum-moment loads; a table
// without that row ends the program with the error box.
void print_free_earth_max_moment(report::ChapterFile& file, const free_earth_settings& settings,
                                 const formats::LoadStripTable& max_moment_loads, int extra_rows, int number);
// The moments at the given levels; a level below the virtual sea bottom is
// marked and a note says why its moment is 0.
void print_moments_at_depths(report::ChapterFile& file, const free_earth_settings& settings,
                             const formats::MomentTable& given, double virtual_bottom_level, int number);

}  // namespace embrep
