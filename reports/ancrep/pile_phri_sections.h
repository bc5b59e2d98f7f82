#pragma once
// The sections of the port-research-institute method. Without a projection
// the maximum moment, the first zero point and the head displacement follow
// from the closed-form constants of the ground kind; with one, the pile is
// compared with the standard pile, whose quantities are interpolated from the
// standard-curve table and converted back to the prototype.
//
// Ground kind g: 1 C-type ground (constant kc), 2 S-type ground (ks).

#include "formats/hikae_sik.h"
#include "reports/ancrep/load_cases.h"
#include "reports/ancrep/pile_anchorage.h"
#include "reports/common/chapter_file.h"

namespace ancrep {

inline constexpr int kCTypeGroundKind = 1;
inline constexpr int kSTypeGroundKind = 2;

// The ground kind of the run: 1 for anchorage method 1, else 2.
int ground_kind_of(const formats::HikaeSikHeader& header);

// Whether the joint efficiencies of the section check and of the embedment
// length differ (by 0.0001 or more).
bool efficiency_sets_differ(const formats::HikaeSikHeader& header);

void print_phri_pile_data(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                          const formats::PhriSection& record, int ground_kind);

// Without projection.
void print_phri_max_moment(report::ChapterFile& file, const formats::PhriSection& record, int ground_kind,
                           int case_index);
void print_phri_first_zero_point(report::ChapterFile& file, const formats::PhriSection& record, int ground_kind,
                                 int case_index);
void print_phri_head_displacement(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                  const formats::PhriSection& record, int ground_kind, int case_index);

// With projection.
void print_phri_standard_pile_method(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::PhriSection& record, const formats::PhriCurveBlock& curve,
                                     const formats::PhriScalingBlock& scaling, int ground_kind, int case_index);
void print_phri_pile_comparison(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                const formats::PhriSection& record, const formats::PhriScalingBlock& scaling, int state,
                                int ground_kind, int case_index);
void print_phri_pile_ratios(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                            const formats::PhriScalingBlock& scaling, int state, int ground_kind);
void print_phri_curve_interpolation(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                    const formats::PhriSection& record, const formats::PhriCurveBlock& curve,
                                    const formats::PhriScalingBlock& scaling, int state, int case_index);
void print_phri_prototype_conversion(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::PhriScalingBlock& scaling, int state);
void print_phri_stresses(report::ChapterFile& file, const formats::PhriSection& record, int case_index);
void print_phri_displacement_check(report::ChapterFile& file, const formats::HikaeSikHeader& header,
                                   const formats::PhriSection& record, int case_index);

// Both forms.
void print_phri_embedment(report::ChapterFile& file, const formats::PhriSection& record, int case_index);

}  // namespace ancrep
