#pragma once
// The section checks of one anchor plate: the check objects of its design
// method for both reinforcement directions and every load case, computed
// from the tie forces of the last run and the plate's data, with the
// automatic choice of bars.
//
// Allowable stresses: cases 0 normal, 1 seismic (with case set 2) and
// 2 ship towing (with the towing flag), each with its own tie force.
// Limit states: cases 0 and, with case set 2, 1; the towing share enters
// case 0 as a second load kind.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/anchorplate/ganma_check.h"
#include "app/anchorplate/sigma_check.h"
#include "formats/hikaeban_dat.h"
#include "formats/load_cases.h"
#include "project/project_data.h"

namespace anchorplate {

// The anchor-plate loads as the anchorage engine writes them.
using formats::kPlateLoadsFileName;
using formats::PlateLoads;
using formats::read_plate_loads;

inline constexpr std::int16_t kAllowableStresses = 0;
inline constexpr std::int16_t kLimitStates = 1;
inline constexpr int kDirectionCount = 2;
using formats::kCaseCount;
using formats::kTowingCase;

// The checks of one plate, by direction and case; an absent case holds no
// object.
struct PlateChecks {
  std::int16_t method = kAllowableStresses;
  // 3 for allowable stresses, the case set for limit states.
  int case_count = 0;
  std::array<std::array<std::optional<CCalBanSigma>, kCaseCount>, kDirectionCount> sigma_checks;
  std::array<std::array<std::optional<CCalBanGanma>, kCaseCount>, kDirectionCount> gamma_checks;
};

// Why the plate was not checked: a message box's text and caption (code
// page 932).
struct PlateRefusal {
  std::string text;
  std::string caption;
};

// Input that the section formulas cannot compute (a tie count of 0 with a
// towing case, a pitch, spacing, thickness, effective depth or height of 0
// or less, a cover below 0, a tie force, towing force or spacing beyond any structure's, a
// material or member factor of 0 or less, a grade or bar size outside the
// lists): the message that says which; nullopt for sound input.
std::optional<PlateRefusal> refuse_plate_input(const PlateLoads& loads, const app::AnchorPlate& plate);

// The tie force one tie takes of the towing force, 3 decimals.
double towing_per_tie(const PlateLoads& loads, std::int16_t rounding_rule);

// Checks the plate by its method. Refuses unsound input (refuse_plate_input)
// and a concrete strength outside the tables, with no result.
std::variant<PlateChecks, PlateRefusal> check_plate_sections(const PlateLoads& loads, const app::AnchorPlate& plate,
                                                             std::int16_t rounding_rule);

}  // namespace anchorplate
