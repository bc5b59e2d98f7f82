#pragma once
// The coupled anchor piles (one push-in and one pull-out batter pile under a
// cap): their HIKAE.SIK sections (the pile group, the bearing capacity of
// each pile per case, the negative skin friction) and the chapters
// RQDX3030.PDT "控え工(控え組杭)の検討", RQDX3031.PDT "支持力の検討" and
// RQDX3032.PDT "負の周面摩擦の検討", with the lateral-constant chart.

#include <functional>
#include <memory>
#include <vector>

#include "formats/cal_file_inf.h"
#include "formats/hikae_sik.h"
#include "formats/result_sections.h"
#include "reports/ancrep/collapse_angle_figure.h"
#include "reports/ancrep/load_cases.h"

namespace ancrep {

// Everything of the coupled piles that HIKAE.SIK carries.
struct pile_group_anchorage {
  std::unique_ptr<formats::PileGroupSection> group;
  // bearing_case_count x bearing_pile_count records, case by case.
  std::vector<std::unique_ptr<formats::BearingSection>> bearing;
  int negative_friction_flag = 0;
  std::unique_ptr<formats::NegativeFrictionSection> negative_friction;  // when the flag is 1
};

// Reads the group's sections from the current position of HIKAE.SIK: the
// pile group, the bearing sections when a pile was examined, the
// negative-friction flag line and, when it is 1, that section.
pile_group_anchorage read_pile_group_anchorage(formats::ResultFile& file, const formats::HikaeSikHeader& header);

// The piles' batter angles, as the collapse-angle figure draws them.
group_batter_angles batter_angles_of(const formats::PileGroupSection& record);

// Draws KHKSKC.PZK, the lateral-constant chart, marking the constant `k`;
// chart kind 0 or 1. The chart belongs to the lateral-constant charts; the
// caller hands it in.
using kh_chart_writer = std::function<void(double k, int chart_kind)>;

// RQDX3030.PDT with the chart when it names one, then RQDX3031.PDT and
// RQDX3032.PDT when the piles were examined. `item_counter` is the number of
// the last item of the report so far; returns it after these chapters.
int write_pile_group_chapters(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                              const pile_group_anchorage& group, const kh_chart_writer& kh_chart, int item_counter);

}  // namespace ancrep
