#pragma once
// The tie member and the wales: their HIKAE.SIK sections and the chapters
// RQDX3010.PDT (tie member) and RQDX3020.PDT (wales).

#include "engines/common/job_header.h"
#include "reports/ancrep/anchorage_header.h"
#include "reports/common/chapter_file.h"
#include "reports/common/fixed_text.h"
#include "reports/common/result_readers.h"

namespace ancrep {

inline constexpr std::size_t kMemberNameBytes = 23;
inline constexpr std::size_t kWaleNameBytes = 71;
inline constexpr int kFrontWallSide = 0;
inline constexpr int kAnchorageSide = 1;

struct tie_rod_record {
  int towing_flag;
  int service_years;
  double corrosion_rate;
  double corrosion_allowance;
  double reaction[kCaseCount];
  double load_width;
  double angle_cross;
  double angle_plan;
  double towing_force;
  int sharing_count;
  double tension[kCaseCount];
  double allowable_stress[kCaseCount];
  double required_diameter[kCaseCount];
  double diameter;
  double section_area;
  double stress[kCaseCount];
};

struct tie_member_record {
  int towing_flag;
  double reaction[kCaseCount];
  double load_width;
  double angle_cross;
  double angle_plan;
  double towing_force;
  int sharing_count;
  double tension[kCaseCount];
  double capacity[kCaseCount];
  report::FixedText<kMemberNameBytes> member_name;
};

struct wale_record {
  int towing_flag;
  int service_years;
  double tie_spacing;
  double corrosion_rate;
  double corrosion_allowance;
  double tension[kCaseCount];
  double moment[kCaseCount];
  double allowable_stress[kCaseCount];
  double section_modulus;
  double stress[kCaseCount];
  double moment_denominator;
  int check_flag;
  int wale_kind;
  report::FixedText<kWaleNameBytes> section_name;
};

void read_tie_rod_section(report::ResultFile& file, tie_rod_record& record);
void read_tie_member_section(report::ResultFile& file, tie_member_record& record);
void read_wale_section(report::ResultFile& file, wale_record& record);

// "タイロッド", "タイブル", "タイケーブル" or "タイロープ" by the tie kind;
// a kind without its own word is named as a rope.
const char* member_word(int tie_kind);

// The sections of the two chapters.
void print_tie_heading(report::ChapterFile& file, const anchorage_report_header& header);
void print_tie_rod_conditions(report::ChapterFile& file, const anchorage_report_header& header,
                              const tie_rod_record& record);
struct tie_tension_values {
  int towing_flag;
  const double* reaction;
  double load_width;
  double angle_cross;
  double angle_plan;
  const double* tension;
  double towing_force;
  int sharing_count;
};
void print_tie_tension(report::ChapterFile& file, const anchorage_report_header& header,
                       const tie_tension_values& values);
void print_tie_rod_required_diameter(report::ChapterFile& file, const anchorage_report_header& header,
                                     const tie_rod_record& record);
void print_tie_rod_stress(report::ChapterFile& file, const anchorage_report_header& header,
                          const tie_rod_record& record);
void print_tie_member_capacity(report::ChapterFile& file, const anchorage_report_header& header,
                               const tie_member_record& record);
void print_wale_max_moment(report::ChapterFile& file, const anchorage_report_header& header,
                           const wale_record& front, const wale_record& anchorage);
void print_wale_stress(report::ChapterFile& file, const anchorage_report_header& header, const wale_record& record,
                       int side);

// RQDX3010.PDT and RQDX3020.PDT.
void write_tie_rod_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                           const tie_rod_record& record);
void write_tie_member_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                              const tie_member_record& record);
void write_wale_chapter(const engine::JobHeader& job, const anchorage_report_header& header, const wale_record& front,
                        const wale_record& anchorage);

}  // namespace ancrep
