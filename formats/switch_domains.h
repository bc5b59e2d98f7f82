#pragma once
// The values each switch of the earth-pressure calculation can take. The main
// program writes them into CAL_DAT.DAT and CAL_HKE.DAT from the choices of its
// pages, and the engines pass them on in DOATSU.SIK and HIKAE.SIK; every
// reader of these files refuses a switch outside its domain, so a damaged
// value never chooses a branch of the calculation or a chapter of a report.
// The domains of the member kinds and the section kinds
// (formats/anchorage_types.h) stand here beside the others.

#include <cstdint>
#include <limits>

#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/tie_rod_steels.h"

namespace formats {

// A switch's lowest and highest value, and its name in the messages.
struct SwitchDomain {
  int low;
  int high;
  const char* what;
};

inline constexpr SwitchDomain kCalculationModeDomain{kPortMode, kRiverMode, "計算モード"};
inline constexpr SwitchDomain kRoundingDomain{0, 1, "丸め方法"};
inline constexpr SwitchDomain kArbitraryPressureDomain{0, 1, "任意土圧入力フラグ"};
// Given, the general formula, the saturated ratio, Arai-Yokoi.
inline constexpr SwitchDomain kApparentSeismicDomain{0, 3, "みかけの震度計算SW"};
inline constexpr SwitchDomain kSeismicClayFormulaDomain{1, 3, "地震時粘性土土圧式"};
inline constexpr SwitchDomain kSeismicClayMethodDomain{1, 4, "地震時粘性土土圧計算方法"};
inline constexpr SwitchDomain kWaterLevelSeismicDomain{1, 2, "水位位置の震度の取り扱い"};
inline constexpr SwitchDomain kClayActiveMethodDomain{0, 2, "常時粘性土主働土圧計算方法"};
inline constexpr SwitchDomain kNegativeRootDomain{0, 3, "√内負の値の場合の土圧の計算方法"};
inline constexpr SwitchDomain kPassiveAngleDomain{0, 1, "地震時受働崩壊角計算方法"};
// To the digits, or to halves of the last digit.
inline constexpr SwitchDomain kCoefficientRoundingDomain{0, 1, "震度丸め方法"};
// A check box's states: off, on, and greyed.
inline constexpr SwitchDomain kCheckBoxDomain{0, 2, "チェックボックス"};
inline constexpr SwitchDomain kClayComparisonDomain{kCheckBoxDomain.low, kCheckBoxDomain.high, "地震時粘性土比較方法"};

// The anchorage's switches that the main program writes into CAL_HKE.DAT and
// HIKAE passes on in HIKAE.SIK, named as CAL_HKE.DAT names them.
inline constexpr SwitchDomain kAnchorageCaseDomain{1, 2, "検討SW"};  // ordinary only, with seismic
inline constexpr SwitchDomain kTowingFlagDomain{0, 1, "けん引時フラグ"};
// The codes of the tie-rod steels.
inline constexpr SwitchDomain kTieSteelDomain{tie_steel_code(0), tie_steel_code(kLastTieRodSteelIndex), "タイ材材質"};
// The ties sharing the towing force, a count the main program keeps in a
// 16-bit field; it divides the force only when the tie is towed.
inline constexpr SwitchDomain kTowingTieCountDomain{std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max(), "分担本数"};
inline constexpr SwitchDomain kKhSwitchDomain{1, 7, "kh計算SW"};
inline constexpr SwitchDomain kGroupMethodDomain{kHkeGroupAxialMethod, kHkeGroupLateralMethod, "控え組杭計算方法"};
// A bearing pile, a friction pile in clay, a friction pile in sand.
inline constexpr SwitchDomain kHeadSpringDomain{0, 2, "杭頭軸方向ばね係数フラグ"};
// Steel pipe piles, H piles.
inline constexpr SwitchDomain kGroupPileKindDomain{kGroupPipePiles, kGroupHPiles, "控え組杭の杭種"};
inline constexpr SwitchDomain kSkinFrictionDomain{0, 1, "周面摩擦の取り扱い"};

// A front wall is a sheet pile: the piles are the anchorage's only.
inline constexpr SwitchDomain kFrontWallMemberDomain{kSteelCatalog, kPickedPc, "矢板の指定方法"};

inline constexpr SwitchDomain kSectionKindDomain{kSteelKind, kPortPcKind, "矢板の種類"};

}  // namespace formats
