#pragma once
// The tie member and the wales: their HIKAE.SIK sections and the chapters
// RQDX3010.PDT (tie member) and RQDX3020.PDT (wales).

#include "formats/cal_file_inf.h"
#include "formats/hikae_sik.h"
#include "formats/result_sections.h"
#include "reports/ancrep/load_cases.h"
#include "reports/common/chapter_file.h"

namespace ancrep {

// "タイロッド", "タイブル", "タイケーブル" or "タイロープ" by the tie kind;
// a kind without its own word is named as a rope.
const char* member_word(int tie_kind);

// The sections of the two chapters.
void print_tie_heading(report::ChapterFile& file, const formats::HikaeSikHeader& header);
void print_tie_rod_conditions(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                              const formats::TieRodSection& record);
void print_tie_tension(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                       const formats::TieLoads& loads);
void print_tie_rod_required_diameter(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::TieRodSection& record);
void print_tie_rod_stress(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                          const formats::TieRodSection& record);
void print_tie_member_capacity(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                               const formats::TieMemberSection& record);
void print_wale_max_moment(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                           const formats::WaleSection& front, const formats::WaleSection& anchorage);
void print_wale_stress(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                       const formats::WaleSection& record, int side);

// RQDX3010.PDT and RQDX3020.PDT.
void write_tie_rod_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                           const formats::TieRodSection& record);
void write_tie_member_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                              const formats::TieMemberSection& record);
void write_wale_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                        const formats::WaleSection& front, const formats::WaleSection& anchorage);

}  // namespace ancrep
