#pragma once
// The sections of the pile-anchorage chapters: those both methods print
// (conditions, section properties with the corrosion table, effective width,
// reduction rates, the lateral constant against its chart) and those of
// Chang's method (kh by formula, the characteristic value beta, maximum
// moment, moments at given depths, embedment length, head displacement).
//
// A shared section prints the part both methods' records have in common.

#include "engines/common/rounding.h"
#include "formats/hikae_sik.h"
#include "formats/result_sections.h"
#include "reports/ancrep/load_cases.h"
#include "reports/ancrep/pile_anchorage.h"
#include "reports/common/chapter_file.h"

namespace ancrep {

// The rule the anchorage chapters round derived values by: the run's.
inline engine::Rounding rounding_of(const formats::HikaeSikHeader& header) {
  return engine::Rounding::from_switch(header.rounding_switch);
}

// What the effective-width section reports to the reduction rates after it.
inline constexpr int kWidthTableOmitted = 3;
inline constexpr int kWidthTablePrinted = 4;

// The chart a lateral constant is read from: none, Yokoyama's or the
// Fukuoka-Uto chart.
inline constexpr int kNoChart = -1;
inline constexpr int kYokoyamaChart = 0;
inline constexpr int kFukuokaUtoChart = 1;

// The design section modulus in the stress formula σ = Mmax/Z, with the
// decimals the engine divided by: the joint efficiency (two decimals) times
// a whole Z can leave two.
inline constexpr const char* kDesignModulusFormat = "%10.2lf";
// The room of the design Z in the stress checks' templates (CYANMO51.PFM,
// K_ORYK2.PFM): a user-added section's may be of any size within its domain.
inline constexpr int kDesignModulusColumns = 11;

// What the anchor force T is taken over, and so the moments and the section
// values of the checks: a metre of wall when a sheet pile is worked per
// metre, otherwise one tie with the pile or the anchorage width it holds.
struct force_basis {
  const char* force;   // T named with its unit
  const char* unit;    // the unit of T
  const char* moment;  // the unit of the moments
  const char* per;     // "/m" or "/本" after the unit of a section value
};
force_basis force_basis_of(const formats::AnchorPileSection& record);

// Whether a pile projects above the ground: a projection length of 0.0001 m
// or more.
bool has_projection(double projection_length);

// The method whose record a shared section prints: the port templates of
// the port-research-institute method are placed with "$2" where Chang's go
// with "$0".
enum class PileMethod { Chang, Phri };

// The sections both methods print.
void print_anchor_conditions(report::ChapterFile& file, const formats::AnchorPileSection& record, int case_count,
                             int towing_flag);
void print_anchor_section_properties(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::AnchorPileSection& record, PileMethod method);
// Returns kWidthTableOmitted or kWidthTablePrinted.
int print_anchor_effective_width(report::ChapterFile& file, const formats::AnchorPileSection& record);
void print_anchor_reduction_rates(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                  const formats::AnchorPileSection& record, int width_result, PileMethod method);

// kc, ks or kh by the header's anchorage method, against its chart.
void print_lateral_constant_chart_section(report::ChapterFile& file, const formats::HikaeSikHeader& header, double k,
                                          double k_used, int chart_kind);

// Chang's method.
void print_kh_formula_section(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                              const formats::ChangSection& record, int case_count, int towing_flag);
void print_chang_beta(report::ChapterFile& file, const formats::ChangSection& record, int case_count, int towing_flag);
void print_chang_max_moment(report::ChapterFile& file, const formats::ChangSection& record, int case_index);
void print_chang_max_moment_projected(report::ChapterFile& file, const formats::ChangSection& record, int case_index);
void print_anchor_moments_at_depths(report::ChapterFile& file, const formats::AnchorPileSection& record,
                                    const formats::MomentTable& table);
// The depth lm1 of the first zero of the moment, from which the distance
// chapters start the anchorage's passive plane (lm1／3 below the tie point).
void print_chang_first_zero_point(report::ChapterFile& file, const formats::ChangSection& record, int case_index);
void print_chang_embedment(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                           const formats::ChangSection& record, int case_index);
void print_chang_head_displacement(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                   const formats::ChangSection& record, int case_index);
void print_chang_head_displacement_projected(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                             const formats::ChangSection& record, int case_index);

// Pieces the port-research-institute sections share with Chang's.

// "$M1" heading of case c, in the limit-state form for pile kind 4.
void print_case_heading(report::ChapterFile& file, int pile_kind, int case_index);

// The templates of the check of the maximum moment against its limit.
struct moment_check_templates {
  const char* steel;      // the stress of a steel pile
  const char* width;      // the effective width of a PC sheet pile
  const char* crack;      // a PC sheet pile against its crack or breaking moment
  const char* resistance; // a PC sheet pile by limit states against its design resistance
  bool primed_towing;     // case 2 per metre prints "Mγ'"
};
void print_moment_check(report::ChapterFile& file, const formats::AnchorPileSection& record, int case_index,
                        const moment_check_templates& templates);

// The lines of a PC sheet pile's limit moment: field 06, then the per-metre
// mark in `per_metre_field` when the values are per metre.
void print_pc_limit_moment(report::ChapterFile& file, const formats::AnchorPileSection& record, int case_index,
                           int per_metre_field, bool primed_towing);

// Whether a PC sheet pile's values are per metre of wall.
bool per_metre(const formats::AnchorPileSection& record);

// Whether the record is of a PC sheet pile (kinds 2 and 4).
bool is_pc_sheet_pile(int pile_kind);

// "95" line of a head displacement against its allowable value, when the
// header asks for the check.
void print_allowable_displacement(report::ChapterFile& file, const formats::HikaeSikHeader& header, double displacement,
                                  int case_index);

// The judgement of a value against its limit: relation and verdict fields.
void print_judgement(report::ChapterFile& file, int relation_field, int verdict_field, double value, double limit);

}  // namespace ancrep
