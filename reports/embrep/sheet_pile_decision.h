#pragma once
// The sections of the sheet-pile decision chapter (RQDX3000.PDT), each
// appending its lines to the open chapter.

#include "engines/neire/neire_records.h"
#include "formats/neire_sik.h"
#include "reports/common/chapter_file.h"

namespace embrep {

// The decided section; with corrosion its corroded properties, and the
// corroded-section figure when this run has written it.
void print_wall_section_properties(report::ChapterFile& file, const formats::NeireSikHeader& header,
                                   const formats::SectionCheckRecord& section, bool figure_written);
void print_sheet_pile_corrosion(report::ChapterFile& file, const formats::NeireSikHeader& header,
                                const formats::SectionCheckRecord& section);
void print_pipe_pile_corrosion(report::ChapterFile& file, const formats::NeireSikHeader& header,
                               const formats::SectionCheckRecord& section);

void print_sheet_pile_embedment(report::ChapterFile& file, const formats::NeireSikHeader& header,
                                const formats::SectionCheckRecord& section);
// The governing one of two embedment lengths (equal lengths: the first).
void print_embedment_comparison(report::ChapterFile& file, const formats::NeireSikHeader& header, double first,
                                double second);
// The governing length, rounded; a given embedment depth then replaces it;
// the tip level of the length used.
void print_embedment_result(report::ChapterFile& file, const formats::NeireSikHeader& header,
                            const formats::SectionCheckRecord& section);
void print_embedment_safety_factor(report::ChapterFile& file, const formats::NeireSikHeader& header,
                                   const formats::SectionCheckRecord& section,
                                   const double (&required)[kWallCaseCount]);

// Rowe's check of the embedment length and his reductions of the maximum
// moment and of the tie force.
void print_rowe_flexibility(report::ChapterFile& file, const formats::NeireSikHeader& header,
                            const formats::RoweRecord& rowe);
// The decided tip (a given embedment depth included) against Rowe's
// required depth ratio, per case.
void print_rowe_decided_tip(report::ChapterFile& file, const formats::NeireSikHeader& header,
                            const formats::SectionCheckRecord& section, const formats::RoweRecord& rowe);
void print_rowe_moment_reduction(report::ChapterFile& file, const formats::NeireSikHeader& header,
                                 const formats::RoweRecord& rowe);
void print_rowe_tie_force_reduction(report::ChapterFile& file, const formats::NeireSikHeader& header,
                                    const formats::RoweRecord& rowe);
// The moment of inertia the reductions were computed with; a choice outside
// the two sections (before, after corrosion) ends the program.
double rowe_inertia(const formats::RoweRecord& rowe);

// The block size, heading and spacer of both checks below.
void check_heading(report::ChapterFile& file, const formats::NeireSikHeader& header);
void print_wall_stress_check(report::ChapterFile& file, const formats::NeireSikHeader& header,
                             const formats::SectionCheckRecord& section);
// PC sheet piles: the moment against the crack or failure moment, or against
// the bending capacity by limit states.
void print_concrete_pile_moment_check(report::ChapterFile& file, const formats::NeireSikHeader& header,
                                      const formats::SectionCheckRecord& section);

}  // namespace embrep
