#pragma once
// HIKAE.SIK as the anchorage report names it: the engine's records of the
// file's header and sections, read by the engine's own readers.

#include "engines/hikae/sik_records.h"
#include "formats/result_sections.h"

namespace ancrep {

using hikae::sik::kAnchorageSide;
using hikae::sik::kCaseCount;
using hikae::sik::kCorrosionColumns;
using hikae::sik::kCorrosionStates;
using hikae::sik::kCurveColumns;
using hikae::sik::kCurveRows;
using hikae::sik::kDecidedDistances;
using hikae::sik::kEfficiencySets;
using hikae::sik::kFigureValues;
using hikae::sik::kFrontWallSide;
using hikae::sik::kGroupCorrosionStates;
using hikae::sik::kGroupPiles;
using hikae::sik::kMaxBearingLayers;
using hikae::sik::kMaxCoverRows;
using hikae::sik::kMaxForceLayers;
using hikae::sik::kMaxForceParts;
using hikae::sik::kMaxPlaneRows;
using hikae::sik::kOrdinaryCase;
using hikae::sik::kScalingValues;
using hikae::sik::kSeismicCase;
using hikae::sik::kTipRow;
using hikae::sik::kTowingCase;

using hikae::sik::anchor_pile_section;
using hikae::sik::anchorage_report_header;
using hikae::sik::bearing_record;
using hikae::sik::chang_record;
using hikae::sik::decided_distances;
using hikae::sik::group_pile_values;
using hikae::sik::horizontal_force_record;
using hikae::sik::layer_seismic_record;
using hikae::sik::negative_friction_record;
using hikae::sik::phri_curve_record;
using hikae::sik::phri_record;
using hikae::sik::phri_scaling_record;
using hikae::sik::pile_group_record;
using hikae::sik::plate_safety_record;
using hikae::sik::tie_length_record;
using hikae::sik::tie_member_record;
using hikae::sik::tie_rod_record;
using hikae::sik::wale_record;

using hikae::sik::case_computed;
using hikae::sik::differs;
using hikae::sik::read_anchorage_report_header;
using hikae::sik::read_bearing_section;
using hikae::sik::read_chang_section;
using hikae::sik::read_curve_block;
using hikae::sik::read_decided_distances;
using hikae::sik::read_horizontal_forces;
using hikae::sik::read_layer_seismic_section;
using hikae::sik::read_negative_friction;
using hikae::sik::read_phri_section;
using hikae::sik::read_pile_group_section;
using hikae::sik::read_plate_safety_factors;
using hikae::sik::read_scaling_block;
using hikae::sik::read_tie_length_section;
using hikae::sik::read_tie_member_section;
using hikae::sik::read_tie_rod_section;
using hikae::sik::read_wale_section;

}  // namespace ancrep
