#pragma once
// The values a real design can give each kind of quantity that the engines'
// input and result files carry. A value outside its domain comes from a
// damaged file, never from a design: the readers refuse it, naming the file
// and the line, and the main program's pages refuse the same value when it
// is typed, so no domain is narrower than what a page lets a user enter.
// 0, which many fields take for their default, lies within every domain but
// those of a section's sizes, of widths, of tie tensions and of the joint
// reduction of a sheet pile; levels, loads, moments and wall friction angles
// may be negative.

#include <string>

#include "formats/switch_domains.h"

namespace formats {

// Whether a bound belongs to its domain.
enum class Bound { Closed, Open };

// A quantity kind's lowest and highest value, whether each belongs to it,
// and the kind's name in the messages.
struct ValueDomain {
  double low;
  Bound low_bound;
  double high;
  Bound high_bound;
  const char* what;
};

// True when `value` lies within `domain` (never for a NaN).
constexpr bool holds(const ValueDomain& domain, double value) {
  const bool above = domain.low_bound == Bound::Closed ? value >= domain.low : value > domain.low;
  const bool below = domain.high_bound == Bound::Closed ? value <= domain.high : value < domain.high;
  return above && below;
}

// The domain as the messages write it: "0以上90未満".
std::string domain_text(const ValueDomain& domain);

// What a refusal says of `value` outside `domain`:
// "内部摩擦角(95)が範囲(0以上90未満)を超えています".
std::string outside_domain(const ValueDomain& domain, double value);

// The largest value that any length, thickness or width of a quay wall in
// the files' units (m or mm) stays far below.
inline constexpr double kLargestLength = 1e6;

// A level in m as the files carry it, given or computed.
inline constexpr ValueDomain kLevelDomain{-1e4, Bound::Closed, 1e4, Bound::Closed, "標高"};

// A level in m as a design gives it. The embedment engine starts its strips
// of the loads at 999.9, a level its results also write for a value that
// does not exist: a crown at 999.91 lay above that first strip and EMBREP
// refused NEIRE.SIK (the order of the strips' levels), where 999.9 runs to
// the end with its report whole. Below, the earth-pressure engine takes the
// clay of a band 10 m below the sea bottom and writes the band's bottom into
// DOATSU.SIK: a bed at -9990.01 put it at -10000.01, beyond what the files
// carry, which PRESREP refused, where every level at -9990 runs to the end
// with its report whole. A wall there takes its computed or given tip as far
// below as the longest wall the report prints (-10957 by the deflection
// curve, -10967.49 given under Rowe's check), which the result files carry
// and the chapters print whole.
inline constexpr ValueDomain kDesignLevelDomain{-9990, Bound::Closed, 999.9, Bound::Closed, "標高"};

// The level that a clay's cohesion grows with depth from: a level like any
// other, but one that a design whose clays keep their cohesion leaves unused
// wherever it stands.
inline constexpr ValueDomain kReferenceLevelDomain{kLevelDomain.low, Bound::Closed, kLevelDomain.high, Bound::Closed,
                                                   "標高"};

// A load's or an earth pressure's intensity in kN/m2, of either sign, as the
// engines' files carry it: they hand it on in their result files, which the
// reports read within kLargestResultQuantity (given pressures of 1e6 stopped
// EMBREP at NEIRE.SIK); no page gives one beyond kGivenPressureDomain.
inline constexpr ValueDomain kIntensityDomain{-1e6, Bound::Closed, 1e6, Bound::Closed, "荷重強度"};

// An earth pressure in kN/m2 that the design gives in place of the computed
// one, of either sign, over a layer of the wall as thick as the levels may
// lie apart (kLargestLevelSpan). The earth-pressure engine splits the net
// load above the virtual sea bottom, the pressure behind less the one in
// front, into load triangles of half a layer's net times its thickness, whose
// forces GAIRYOK.DAT carries within kForceDomain: a net of 2700 behind and
// -2700 in front over 370 m puts 5400·370/2 = 999000 kN/m into one, where a
// pressure beyond 2702.7 would pass what the embedment engine reads (given
// pressures rising to 1e6 in front of the sample quay put 4750141.394 there,
// and NEIRE refused GAIRYOK.DAT). A deep wall with 900 behind and in front
// rising to 2700 at the bottom of a profile 90 m down (a tie reaction of
// 14930.627 kN/m, moments of some 130000 kN·m/m) runs to the end with its
// report whole for every anchorage type.
inline constexpr ValueDomain kGivenPressureDomain{-2700, Bound::Closed, 2700, Bound::Closed, "荷重強度"};

// A force in kN/m or kN (a load, a resultant, a towing force), a moment in
// kN·m/m about any level of the wall, and the lever arm in m between a force
// and that level, of either sign. The moments of the pressures about the tie
// grow with the cube of the depth and with the soil's weight and passive
// coefficient: the sample quay's wall with its tip given 990 m down balanced
// some 2.0e10 kN·m/m, which stopped the embedment report at 1e9, and at
// the bound of the span of levels a heavier soil than the sample's passes
// 1e9; the result files carry the moments up to their largest value.
inline constexpr ValueDomain kForceDomain{-1e6, Bound::Closed, 1e6, Bound::Closed, "外力"};
inline constexpr ValueDomain kMomentDomain{-1e12, Bound::Closed, 1e12, Bound::Closed, "モーメント"};
inline constexpr ValueDomain kLeverArmDomain{-1e4, Bound::Closed, 1e4, Bound::Closed, "腕の長さ"};

// The force in kN/m of a load triangle of the embedment engine's strips, and
// its moment in kN·m/m about the tie, as its result file carries them. Below
// the tie the pressures press, so the forces and moments of the deep strips
// are positive; those of the strips above the tie and of a clay's tension
// are far smaller. The free-earth chapter prints them before the lever arm
// and before the side's running total (FRE_TMO2, FRE_TMG2): a force of
// 1000000000.000 and a moment of 100000000000.000 would run into the value
// after them, where the heaviest sand whose passive pressure the result
// files carry, over the span of levels, gives some 1.7e8 and 4.4e10.
inline constexpr ValueDomain kStripForceDomain{-1e8, Bound::Open, 1e9, Bound::Open, "荷重"};
inline constexpr ValueDomain kStripMomentDomain{-1e10, Bound::Open, 1e11, Bound::Open, "モーメント"};

// A length in m that is none or more: a distance, a width, a projection, a
// given depth (0 stands for the default on the pages). The anchorage engine
// hands on the converted loading width BH of an anchor sheet pile in its
// result file, which the report reads within kLargestResultQuantity: a BH of
// 1e6 runs to the end with its report whole (CYANKH2 prints it in ten
// columns before its unit).
inline constexpr ValueDomain kLengthDomain{0, Bound::Closed, kLargestLength, Bound::Closed, "長さ"};

// The embedment depth in m that a design gives the front wall (below the sea
// bottom) or an anchor pile (below its top), none or more. The wall or the
// pile is at least as long as its given depth, and the engines stop naming a
// length beyond what the report prints (999.999 m): from 1000 m on no design
// runs, where 999.99 runs to the end with its report whole for either wall,
// at the lowest levels too.
inline constexpr ValueDomain kGivenDepthDomain{0, Bound::Closed, 1000, Bound::Open, "根入れ深度"};

// A pile's virtual projection in m: 0 or less stands for none. The
// anchorage engine hands it on in its result file, which the report reads
// within kLargestResultQuantity: a PHRI anchor pile with its projections at
// either bound runs to the end with its report whole.
inline constexpr ValueDomain kProjectionDomain{-kLargestLength, Bound::Closed, kLargestLength, Bound::Closed, "突出長"};

// The unit in m that an embedment length or a distance between the walls is
// rounded up to: more than 0, as there is no default, and as much as its
// fields hold (one decimal, four digits before the point, "###0.0"). The
// rounded length reaches the unit: a wall or an anchor pile rounded beyond
// what the report prints stops its engine naming the length and the unit,
// where the anchor plate's distance rounded to 9999.9 m runs to the end with
// its report whole.
inline constexpr ValueDomain kRoundingUnitDomain{0, Bound::Open, 9999.9, Bound::Closed, "丸め単位"};

// The length in m from the anchorage's top down to the tie, as a design
// gives it, none or more. The anchorage figure of the tie (TAI_ZIT0) draws it
// to scale: 390 m put a point at -100747, beyond the figure files' +-100000,
// which ANCREP refused, where 380 m runs to the end.
inline constexpr ValueDomain kAnchoragePartDomain{0, Bound::Closed, 380, Bound::Closed, "長さ"};

// The width in m of a pile group's cap, none or more. The cap's weight per
// metre of wall is printed in a slot of nine columns (HKMV5): a cap 95 m wide
// weighed "10089.000" kN/m, up against the text after it, where 90 m runs to
// the end with its report whole.
inline constexpr ValueDomain kCapWidthDomain{0, Bound::Closed, 90, Bound::Closed, "上部工幅"};

// A surcharge on the ground behind or in front of the wall in kN/m2: a load
// presses, so it is none or more, as much as its fields hold (two decimals,
// four digits before the point, "###0.00"); an ore yard's 500 lies well
// within. 9999.99 on both sides of every sample runs to the end with its
// report whole; behind the sample quay alone it leaves no layer in front a
// passive strength above the active one, which the earth-pressure engine
// says. Where such loads give one tie a force beyond what the report
// prints, the anchorage engine stops naming it.
inline constexpr ValueDomain kSurchargeDomain{0, Bound::Closed, 9999.99, Bound::Closed, "上載荷重"};

// A horizontal force in kN/m that acts on the wall at a level of its own (an
// other force), none or more: the page refuses a negative one as it is typed,
// and Run one that a project brought, which the calculation would leave out
// (opening the project says so and asks for it to be mended). Its moment about the tie, which the result files carry within
// kLargestResultQuantity, grows with its distance from the tie, no more than
// kLargestLevelSpan: 2800 acting at the bottom of the sample quay's soil
// taken 370 m down made PRESREP refuse DOATSU.SIK (a moment of 1031800),
// where 2700 there leaves the run to the engines' own words.
inline constexpr ValueDomain kOtherForceDomain{0, Bound::Closed, 2700, Bound::Closed, "外力"};

// The towing force in kN that a ship puts on one bollard, none or more, up
// to the largest force the anchorage engine's input carries (kForceDomain).
// The ties that share it carry it with their width of the wall's reaction,
// and the anchorage engine stops naming that force of one tie where it
// passes what the report prints (99999.999 kN): the coupled piles' sample
// under 99000 kN runs to the end with its report whole, and under 1e6 stops
// the engine so.
inline constexpr ValueDomain kTowingForceDomain{0, Bound::Closed, kForceDomain.high, Bound::Closed, "けん引力"};

// A horizontal seismic coefficient: none or more, and no ground accelerates
// a wall by more than gravity.
inline constexpr ValueDomain kSeismicCoefficientDomain{0, Bound::Closed, 1, Bound::Closed, "震度"};

// A soil's cohesion in kN/m2, none or more. Twice the cohesion acts on
// either side of the wall, and the moments of those pressures about the tie
// grow with it: in the sample quay's clay (-12 to -30 m) a cohesion of 37100
// gives the free earth balance a coefficient of 1000341.225, beyond the ten
// columns its page prints it in. The bound holds for the cohesion a clay
// reaches at either end of a layer, C0 plus the gradient's share, which Run
// refuses beyond it naming the layer. Clays of that cohesion as light as the
// water (no overburden to take off), the soil taken kLargestLevelSpan down,
// print whole the coupled piles' cohesion at their tips (CW_SIJ08), the
// anchor plate's resultant (HBNPH3) and the free-earth balance's coefficient
// of x (FRE_NE5), whose slots were widened for clays of more; so do the
// lightest fills (10 kN/m3 lighter under water than dry, as the saturated
// unit weight less the water's 10 leaves it), whose strength at the bottom
// of the span, some -77700 kN/m2, prints within the ten columns of the active
// pressure tables (JO_DTK2); their seismic case stops the earth-pressure
// engine in its own words. (So does a cohesion below 0 at a layer's end.)
inline constexpr ValueDomain kCohesionDomain{0, Bound::Closed, 37000, Bound::Closed, "粘着力"};

// A clay's change of cohesion with depth in kN/m2 per m, of either sign.
// The earth-pressure engine takes the top land layer's cohesion up from the
// ground to the crown and the water and tie levels above it, and writes it
// into DOATSU.SIK, which carries it within kLargestResultQuantity. Those
// levels lie within kLargestLevelSpan of the cohesion's reference level, so
// a clay of the cohesion's bound at the ground, weakening with depth, reaches
// 37000 + 370·2602.7 = 999999 kN/m2 there at most, where a gradient of
// -2602.71 would write 1000002.7, beyond what PRESREP reads. (A wider span
// narrows the gradient by the same rule.) The sample quay's top land layer 1 m below
// its crown runs to the end with its report whole at either bound.
inline constexpr ValueDomain kCohesionGradientDomain{-2602.7, Bound::Closed, 2602.7, Bound::Closed, "粘着勾配"};

// A constant of the ground as the engines' input files carry it, none or
// more: an N value, a coefficient of subgrade reaction, a modulus E0, a
// cohesion, a plugging efficiency or a ratio of the bearing. The values a
// design gives each of them have their own domains below, within this one.
inline constexpr ValueDomain kGroundConstantDomain{0, Bound::Closed, 1e9, Bound::Closed, "地盤定数"};

// The modulus E0 in kN/m2 that the road-bridge kh is found from, none or
// more: kh = α·E0/0.3·(BH/0.3)^(-3/4). No ground is as stiff as 1e8 kN/m2
// (100 GPa): soils lie below some 1e5 and soft rock near 1e6, and only the
// intact cores of the stiffest rocks come near 1e8, a rock mass in place far
// less. An anchor sheet pile's E0 of 99999999.9 runs to the end with its
// report whole by an α of 1 over a loading width of 10 m (CYANKH9 prints it
// whole); a kh it gives beyond what the report prints stops the anchorage
// engine naming it.
inline constexpr ValueDomain kModulusE0Domain{0, Bound::Closed, 99999999.9, Bound::Closed, "変形係数"};

// The cohesion c in kN/m2 that the road-earthwork rule finds kh from, none
// or more: E0 = 210·c/α, rounded to a tenth, α being the α given (a whole
// number: the engine's input carries it so) or 4 and 8 by default. By the
// least α, 1, the E0 it gives stays within E0's domain, beyond any ground:
// an anchor sheet pile's c of 476190.476 would give 100000000.0, where
// 476190.475 runs to the end with its report whole (CYANKH8 prints its E0
// whole). The strongest rocks hold a cohesion of some 1e5 kN/m2 at most. (kh
// is some 700·c·(BH/0.3)^(-3/4) by every α; a kh beyond what the report
// prints stops the anchorage engine naming it.)
inline constexpr ValueDomain kKhCohesionDomain{0, Bound::Closed, 476190.475, Bound::Closed, "粘着力"};

// The plugging efficiency η of an embedded open-ended pile, the share of its
// tip area that bears: none to the whole of a closed-ended pile's (η = 1).
inline constexpr ValueDomain kPluggingEfficiencyDomain{0, Bound::Closed, 1, Bound::Closed, "閉塞効力"};

// The ratio a of an inner-excavation pile's embedment in the bearing layer
// to its diameter, none or more; the engine takes at most 5 of it. The
// listing of the design conditions reads every real of the design within
// 1e9: 1000000000.1 stopped it (CAL_PMV.DAT), where 1e9 runs to the end with
// its report whole.
inline constexpr ValueDomain kTipEmbedmentRatioDomain{0, Bound::Closed, 1e9, Bound::Closed, "換算根入れ比"};

// The unconfined compressive strength qu in kN/m2 of the hard clay under an
// inner-excavation pile's concrete tip, none or more: qd = 3·qu bears on the
// pile's whole tip. The trial file of the coupled piles' bearing carries the
// capacity within kLargestResultQuantity: pipes of the largest diameter, as
// long and as battered as they may be, in ground whose skin friction reaches
// its cap everywhere, bore more than that at a qu of 34833.3 and RQDX1TRL
// refused HIKAE.TRL (HSIJ2), where 34833.2 runs to the end with its report
// whole.
inline constexpr ValueDomain kUnconfinedStrengthDomain{0, Bound::Closed, 34833.2, Bound::Closed, "一軸圧縮強度"};

// The PHRI method's lateral constant kc or ks as a design gives it, none or
// more. The listing of the design conditions reads every real of the design
// within 1e9: 1000000000.1 stopped it (CAL_PMV.DAT line 56), where 1e9 runs to
// the end with its report whole at the widest given width, B·k = 9.99999e11.
inline constexpr ValueDomain kLateralConstantDomain{0, Bound::Closed, 1e9, Bound::Closed, "横抵抗定数"};

// The increase of the N value with depth that the PHRI method takes ks from
// (S-type ground), none or more. The anchorage engine writes it into its
// result file, which the report reads within 1e6: 1000000.01 stopped ANCREP
// (HIKAE.SIK line 3), where 1e6 runs to the end with its report whole.
inline constexpr ValueDomain kNIncreaseDomain{0, Bound::Closed, 1e6, Bound::Closed, "Ｎ値の増加率"};

// An N value of the standard penetration test, none or more, as many digits
// as its fields hold ("###0.0"): a boring log's converted N (50 blows over
// 5 cm of gravel or soft rock give 300) is a value like any other. Where a
// result found from N passes what its slot prints or the result files carry,
// the anchorage engine stops naming it: a kh or β (stop_if_kh_beyond_print),
// a coupled pile's allowable bearing (stop_if_allowable_bearing_beyond_files),
// its negative skin friction and its clays' N found from the cohesion.
inline constexpr ValueDomain kNValueDomain{0, Bound::Closed, 1e4, Bound::Open, "Ｎ値"};

// A coefficient of subgrade reaction kh as a design gives it (kN/m3, and
// Rowe's k in MN/m3), none or more, as many digits as its fields hold. The
// chart of kh against N gives 100000 at N 50 and the road-bridge rule more
// over dense ground; an anchor pile by Chang's method and the coupled piles
// by the lateral method at 999999.9 run to the end with their reports whole
// (CYAN2 and the coupled piles' batter-corrected kh widened), and Rowe's k
// there too (ROW_MF2, ROW_NE3, ROW_TF2 widened).
inline constexpr ValueDomain kSubgradeReactionDomain{0, Bound::Closed, 1e6, Bound::Open, "地盤反力係数"};

// The consolidation equilibrium coefficient Kc of a clay: the active pressure
// of the clay is at least Kc times the vertical load, and never more than the
// load itself.
inline constexpr ValueDomain kConsolidationCoefficientDomain{0, Bound::Closed, 1, Bound::Closed, "圧密平衡係数"};

// The slope d of the backfill zone's face, 1 : d (m across per m down), none
// or more: 0 is a vertical face, and the larger d the flatter the face. The
// anchorage engine's input file carries it up to 1e4, a face 0.006 degrees
// off the level. The zone's foot lies d times the zone's height beyond its
// top width: a zone from the ground down the span of levels at 1e4 put it
// 3700005 m out, beyond what ANCREP read, and now runs to the end, its
// chapters whole: the figure of the collapse angles, which had shrunk the
// wall to a line to reach the foot, cuts the zone at its edge with a break.
inline constexpr ValueDomain kBackfillSlopeDomain{0, Bound::Closed, 1e4, Bound::Closed, "裏込め勾配"};

// The top width c of the backfill zone (m), none or more: 0 is a zone whose
// face starts at the wall. The anchorage engine's input file carries it as a
// length within kLargestLength, and ANCREP reads it back from HIKAE.SIK as a
// coordinate of the collapse-angle figure within kLargestResultQuantity:
// 1000000.01 stopped the anchorage engine refusing CAL_HKE.DAT, and the page
// box shows 999999.99 at most, at which the sample quay's zone down the span
// of levels runs to the end with its chapters whole (the figure cuts the zone
// at its edge). The zone's levels are levels of the design
// (kDesignLevelDomain), its bottom below its top.
inline constexpr ValueDomain kBackfillTopWidthDomain{0, Bound::Closed, kLargestLength, Bound::Open, "裏込め天端幅"};
// The safety factor of the front wall's embedment by the deflection-curve
// method, none or more (0 for the default): the required depth is the factor
// times the depth of the wall's zero angle below the sea bottom. A depth or a
// wall's length beyond the three digits the report prints before the point
// stops the embedment engine naming it: Chang's sample reaches it by its
// length at 69.9 and by its depth at 70.6, and 10 m deeper in front by its
// depth of 1087.900 m at 55 (each ran into its unit before). The factor
// itself prints with one decimal in a slot of five columns (TYM_NEI5):
// "1000.0" would pass it, where 999.9 runs to the end with its report whole
// for Chang's wall in the heaviest sand under no surcharge behind it, its
// zero angle within a metre below the sea bottom.
inline constexpr ValueDomain kDeflectionSafetyFactorDomain{0, Bound::Closed, 999.9, Bound::Closed, "根入れ安全率"};
// The safety factor of the front wall's embedment by the free-earth-support
// method, none or more (0 for the default): the balance M_p(x) - F·M_a(x) = 0
// is printed with its coefficients in slots of ten columns (FRE_NE5). The
// heaviest sand whose passive pressure the result files carry, the soil taken
// the span of levels down, ran the balance's constant "1003898.211" into the
// text after it at 31.7, where 31.6 runs to the end with its report whole.
// (The balance lies within the soil, the span of levels down, so the depth it
// asks for prints whole; a depth or a wall's length beyond what the report
// prints would stop the embedment engine naming it, as a factor that leaves
// a wall no balance within its soil stops it in its own words.)
inline constexpr ValueDomain kFreeEarthSafetyFactorDomain{0, Bound::Closed, 31.6, Bound::Closed, "根入れ安全率"};
// The safety factor that an anchor plate must reach, none or more. The
// stability table prints it in a slot of eight columns (HBNF2): 100000.0 ran
// "100000.00" past it, where 99999.9 runs to the end with its report whole.
inline constexpr ValueDomain kPlateSafetyFactorDomain{0, Bound::Closed, 1e5, Bound::Open, "控え版安全率"};
// A partial factor of the anchor plate's limit-state check (of a material,
// a load, a member or the structure), none or more: 0 in a column no case
// uses, and the check itself refuses a material or member factor of 0, which
// it divides by. No other limit holds a factor: the listing of the design
// conditions reads every real of the design within 1e9, where 1000000000.1
// stopped it (CAL_PMV.DAT).
inline constexpr ValueDomain kPartialFactorDomain{0, Bound::Closed, 1e9, Bound::Closed, "安全係数"};
// The coefficient k of the anchor plate's allowable crack width k·c, c the
// cover, none or more (0 allows no crack); within 1e9 as a partial factor.
inline constexpr ValueDomain kCrackWidthCoefficientDomain{0, Bound::Closed, 1e9, Bound::Closed, "許容ひび割れ幅係数"};
// The ground-type factor and the importance factor that the design seismic
// coefficient is the product of, with the regional coefficient (a seismic
// coefficient of its own, kSeismicCoefficientDomain), none or more; Run
// refuses a product beyond a seismic coefficient's domain. The listing of the
// design conditions reads every real of the design within 1e9: 1000000000.1
// stopped it (CAL_PMV.DAT), where 1e9 by a regional coefficient of 0 runs to
// the end with its report whole.
inline constexpr ValueDomain kSeismicFactorDomain{0, Bound::Closed, 1e9, Bound::Closed, "係数"};
// The divisor X of qu = N/X that the N of a coupled pile's clay is found from
// where the design gives none, N = X·2c/1000: a divisor, more than 0 (the
// anchorage engine stops in its own words below 0.001), usually 40 to 80.
// The anchorage engine hands it on in its result file, which the report
// reads within 1e6: beyond, ANCREP would refuse HIKAE.SIK, where 1e6 over
// clays weakened to keep N runs to the end with its report whole (CW_SYM0E
// and CW_SYM0F print it in ten columns). What it finds is bounded where it
// is used: an N beyond the one a layer may be given, and negative skin
// friction beyond what the files carry, stop the anchorage engine naming them
// (a clay of 37000 kN/m2 under X 200 made the trial-table report refuse the
// trial file).
inline constexpr ValueDomain kQuDivisorDomain{0, Bound::Open, 1e6, Bound::Closed, "分母の値"};
// The α of the road-bridge kh, the factor of E0 in kh0 = α·E0/0.3 (0 for the
// default), about 1 to 8 by how E0 was found. The anchorage engine hands it
// on in its result file, which the report reads within 1e6: an α of 1000001
// stopped ANCREP (HIKAE.SIK line 9), where 1e6 runs to the end with its
// report whole for a kh from the cohesion, which keeps its value by every
// α. (A kh beyond what the report prints stops the anchorage engine naming
// it.)
inline constexpr ValueDomain kRoadBridgeAlphaDomain{0, Bound::Closed, 1e6, Bound::Closed, "係数α"};
// The factor of an anchor pile's embedment length l = factor / β: about 3
// (0 for the default), as many digits as its field holds ("###0.00": up to
// 9999.99). The length grows with the factor over β alone, and a pile longer
// than the report prints its lengths (999.999 m) stops the anchorage engine
// naming its length, its parts and the factor to review: Chang's anchor
// sheet pile in the stiffest ground typed, over the widest width of ground
// against 1 m of anchorage (β 10.9 1/m), runs to the end at 9999.99 with its
// report whole.
inline constexpr ValueDomain kEmbedmentFactorDomain{0, Bound::Closed, 9999.99, Bound::Closed, "根入れ長係数"};
// The divisor X of the wale's moment M = TL/X. The page and the wale's
// chapter show it with one decimal (HROKS1, HROKS2): a divisor of 0.09 printed
// 0.1 beside its moment of T·L/0.09 (one below 0.05 printed 0.0), where 0.1
// runs to the end with its report whole at the tie's widest under the largest
// surcharges. (The moment itself reads and prints whole down to a divisor of
// 0.000178 even with the largest tie force the files carry, 1e6 kN, at the
// widest tie: 177 m by 1e6 kN over 0.000177 is the 1e12 kN·m that HIKAE.SIK
// carries and HROKS4 prints no further.) Above, 100000.0 fills its slot of
// eight columns before the equals sign (HROKS2), where 99999.9 runs to the end
// with its report whole.
inline constexpr ValueDomain kDivisorDomain{0.1, Bound::Closed, 1e5, Bound::Open, "分母の値"};

// A reduction in percent, and the joint efficiency α of a sheet pile, the
// share of its I or Z that its joints leave it (1 where the option is off).
inline constexpr ValueDomain kReductionPercentDomain{0, Bound::Closed, 100, Bound::Closed, "低減率"};
inline constexpr ValueDomain kJointEfficiencyDomain{0, Bound::Open, 1, Bound::Closed, "矢板の継ぎ手効率"};

// An allowable displacement in cm: none or more. The anchorage engine hands
// it on in its result file (HIKAE.SIK line 7), which the report reads within
// kLargestResultQuantity: an anchor pile allowed 1e6 runs to the end with its
// report whole, and 1000000.01 would make ANCREP refuse HIKAE.SIK.
inline constexpr ValueDomain kDisplacementDomain{0, Bound::Closed, 1e6, Bound::Closed, "許容変位量"};

// Angles in degrees. A soil's friction angle and a collapse angle lie below
// a right angle (0 is a clay, or on the pages the default); a wall friction
// angle, a slope and a tie's inclination lie between two right angles.
inline constexpr ValueDomain kFrictionAngleDomain{0, Bound::Closed, 90, Bound::Open, "内部摩擦角"};
inline constexpr ValueDomain kCollapseAngleDomain{0, Bound::Closed, 90, Bound::Open, "崩壊角"};
inline constexpr ValueDomain kWallFrictionAngleDomain{-90, Bound::Open, 90, Bound::Open, "壁面摩擦角"};
inline constexpr ValueDomain kSlopeAngleDomain{-90, Bound::Open, 90, Bound::Open, "傾斜角"};
// The slope of the sea or river bed in front of the wall, positive where it
// falls away from the wall. Where it leaves a sand no passive wedge the
// engines ask whether to go on, and where it rises so steeply that the
// passive coefficient has no bound the earth-pressure engine stops naming the
// layer; the design conditions' figure draws the bed to its outer edge,
// tan(slope) x 1850 units from the bed's level at the wall, within the
// figure files' +-100000 (89.9 degrees gave 1.06e6, which RQDX1SEK refused).
inline constexpr ValueDomain kBedSlopeDomain{-88, Bound::Closed, 88, Bound::Closed, "傾斜角"};
// A pile's batter in degrees from the vertical, either way: short of a right
// angle, where the pile lies flat and its length along its axis, the depth
// it reaches over cos(batter), has no end. The skin friction the bearing
// chapter sums over that length grows with 1 / cos(batter); where a pile's
// allowable capacity passes what the trial file carries the anchorage engine
// stops naming it, the pile and its batter among what to review.
inline constexpr ValueDomain kPileBatterDomain{-90, Bound::Open, 90, Bound::Open, "傾斜角"};

// The most that a level of the wall in use lies above or below another (and
// a cohesion's reference level, where a clay's cohesion grows with depth,
// from the crown). The engines compute the pressures, their strips and the
// balance of the wall down to the bottom of the soil profile, and the
// moments of those strips about the tie grow with the cube of the depth. At
// 370 m the front wall's tip, an anchor pile's tip and the coupled piles'
// tips at the bottom run to the end with their report whole, and so does the
// heaviest sand whose passive pressure the result files carry there (phi 46
// at 222 kN/m3 under 500 kN/m2 on both sides, 994405.225 kN/m2 at the
// bottom), by free earth support with the tip computed or given and by
// Rowe's method: its strip force of 173523711.762 kN/m and moment of
// 43756953823.888 kN·m/m about the tie print whole in the free-earth
// chapter's slots (FRE_TMO2), which hold what the embedment results carry
// (kStripForceDomain, kStripMomentDomain). A stronger sand stops the
// earth-pressure engine naming the layer and its pressure. The span ends
// where an other force at its bound (kOtherForceDomain), acting as far from
// the tie as the levels may lie apart, has a moment the result files carry:
// the sample quay tied at its crown with that force at the bottom of its soil
// taken 371 m down made PRESREP refuse DOATSU.SIK (a moment of 1001700),
// where 370 m (999000) leaves the run to the engines' own words. The designs
// above, but for a sand that the earth-pressure engine stops, run whole 500 m
// down. The coupled piles' batter, the pipes' diameter, qu, the other
// forces, N, the free-earth factor and an anchor pile's length were proven at
// this span.
inline constexpr double kLargestLevelSpan = 370;

// Unit weights in kN/m3 of water, soils and concrete, none or more (0 stands
// for the default on the pages): no matter weighs more than osmium, the
// densest, 22.59 t/m3 or 221.5 kN/m3. The coupled piles' sample runs to the
// end with its report whole at 222 for the water (the buoyancy of its piles
// and their axial forces, CW_SIJ10, CW_SIJ50, CW_SIJ51, HKMORYK1), as every
// sample does for the water, the coupled piles' for the concrete of their
// cap and the sample quay for the top soil in front of its wall; a soil that
// heavy behind the wall leaves the free-earth-support method no equilibrium
// depth, which the embedment engine says.
inline constexpr ValueDomain kUnitWeightDomain{0, Bound::Closed, 222, Bound::Closed, "単位体積重量"};
// A unit weight under water, the saturated one less the water's: below 0
// for a fill lighter than water, and within either unit weight's bound.
inline constexpr ValueDomain kEffectiveUnitWeightDomain{-kUnitWeightDomain.high, Bound::Closed, kUnitWeightDomain.high,
                                                        Bound::Closed, "有効単位体積重量"};

// Allowable stresses and strengths of steel and concrete in N/mm2, none or
// more (0 stands for the default), as many as their fields hold: the pages
// give them with one decimal and four digits before the point ("###0.0"),
// some five times the strength of the strongest prestressing wire. 9999.9
// runs to the end with its report whole for the front wall, the anchor piles
// by either method, the ties and the wales.
inline constexpr ValueDomain kStressDomain{0, Bound::Closed, 9999.9, Bound::Closed, "応力度"};

// The exponent of a Young's modulus given as mantissa × 10^exponent (0 for the
// material's own): no material's modulus needs more than 30 either way, and
// the engines take the exponent as an integer.
inline constexpr ValueDomain kYoungExponentDomain{-30, Bound::Closed, 30, Bound::Closed, "ヤング係数の指数部"};
// A Young's modulus given in kN/mm2 (0 for the pile's own): no material is
// stiffer than diamond, some 1200 kN/mm2 (steel 200). The engines and the
// report hold far more: 9999.9 still fits the printed slot.
inline constexpr ValueDomain kYoungModulusDomain{0, Bound::Closed, 1200, Bound::Closed, "ヤング係数"};
// The mantissa of a wall's or an anchor pile's Young's modulus, which the
// pages give in kN/mm2 with the exponent 0 (0 for the material's own): the
// same bound, no material being stiffer than diamond.
inline constexpr ValueDomain kYoungMantissaDomain{0, Bound::Closed, kYoungModulusDomain.high, Bound::Closed,
                                                  "ヤング係数"};

// The most decimal places or significant digits a value read from a file may
// ask for: a double holds no more, and a printf precision beyond it only
// pads with zeros (or, from a damaged file, asks for gigabytes).
inline constexpr int kMostDigits = 15;
// The significant digits a corroded section's properties are rounded to (0
// rounds them at the first decimal).
inline constexpr ValueDomain kSignificantDigitsDomain{0, Bound::Closed, kMostDigits, Bound::Closed, "有効桁数"};

// The outer diameter, the wall thickness and the depth of a section (mm):
// more than 0. A steel pipe's wall stays below half its outer diameter (it
// leaves a bore), so within the diameters' domains below; the result files
// carry a wale's channel and a sheet pile's depth h as the catalogs give
// them, within the domains below.
inline constexpr ValueDomain kSectionDimensionDomain{0, Bound::Open, kLargestLength, Bound::Closed, "断面寸法"};
// The height H, the width B and the thicknesses t1, t2 of a wale's channel
// in mm, as the wale catalog (HROKS.DAT) lists them: more than 0. The
// anchorage engine works the corroded Z' = {B'H'^3 - (B' - t1')(H' - 2t2')^3}
// /(6H') from them, which its result and trial files carry below 1e10 as
// every section property they hand on (kResultSectionPropertyDomain): a
// channel of 31073 mm whose flanges are as thick as it is high, its web 0.1
// mm, losing 0.01 mm a face, gives Z' = 10000619477.7, beyond what they
// carry, where 31072 runs to the end with its report whole (the wale
// chapter's slots of Z, HROKS3 and HROKSFSZ, hold it).
inline constexpr ValueDomain kChannelSizeDomain{0, Bound::Open, 31072, Bound::Closed, "溝形鋼の寸法"};
// The depth h of a steel sheet pile's section in mm, by which the corroded I'
// = (h - (t1 + t2)/2)·Z'/10 is found, as the sheet piles' catalogs give it:
// none or more, a length of a section like any other (kLargestLength). The
// catalogs' sections at that depth run the sample quay to the end with its
// report whole, the step of I' included (HKE_FS, HKE_KS; the sections whose
// h the catalog gives at twice the depth print its half).
inline constexpr ValueDomain kSheetPileDepthDomain{0, Bound::Closed, kLargestLength, Bound::Closed, "断面の深さ"};

// An anchor H pile's height H and width B in mm. The anchorage engine
// computes the corroded section from the sizes, whether I is given or not,
// and the anchorage chapters print its I in ten columns (HKEJYO1, HKEKOU,
// CYAN2, CYANY021, HKE_FS): a section 5885.7 mm square whose flanges meet at
// half its height, solid, has I = 10000257085 cm4, which ran into the text
// after its slot, where 5885.6 runs to the end with its report whole by the
// PHRI method (Chang's method finds no rise of the failure plane of so stiff
// a pile and says so).
inline constexpr ValueDomain kHPileSizeDomain{0, Bound::Open, 5885.6, Bound::Closed, "Ｈ形鋼の寸法"};
// The thickness of an anchor H pile's web t1 and flanges t2 in mm: the
// flanges of the highest section meet at half its height, where it is solid.
inline constexpr ValueDomain kHPilePlateDomain{0, Bound::Open, 2942.8, Bound::Closed, "Ｈ形鋼の板厚"};
// A coupled H pile's height H, width B and plate thicknesses in mm: the
// anchorage engine computes its section from them as it does an anchor H
// pile's, which the result files carry, so the same sizes bound it.
inline constexpr ValueDomain kGroupHPileSizeDomain = kHPileSizeDomain;
inline constexpr ValueDomain kGroupHPilePlateDomain = kHPilePlateDomain;

// A property of a section as the catalogs, the section tables, the pile grids
// and the user-added sections give it: I (cm4), Z (cm3), A (cm2), a width or
// depth (mm), a corrosion coefficient of Z (a PC pile's moments: below);
// none or more (0 where an older form or a kind of section has none). The
// listing of the design conditions reads every real of the design within
// 1e9: a coupled pipe's I and Z of 1000000000.1 stopped VERILIST (CAL_PMV.DAT
// line 172), where 1e9 runs to the end with its report whole: the coupled
// pipes' I and Z, a user-added steel sheet pile's I, Z and A as the front
// wall and as a PHRI anchor sheet pile, and a user-added wale's I and Z.
inline constexpr ValueDomain kSectionPropertyDomain{0, Bound::Closed, 1e9, Bound::Closed, "断面性能"};
// The cracking moment Mγ of a JIS PC sheet pile in kN·m/m, none or more, as
// its catalog and the PC section dialog give it. Its seismic allowable
// moment is twice it, which the result files carry within
// kLargestResultQuantity: a cracking moment of 500000.001 as the front wall
// made EMBREP refuse NEIRE.SIK (1000000.002), where 500000 runs to the end
// with its report whole as the front wall and as an anchor sheet pile by
// Chang's method and the PHRI method (the capacity's slots of Y_MMAX2,
// CYANMO61, HKKKNMO6 and the summary's YKEKKA2x, YKEKKA4x widened).
inline constexpr ValueDomain kCrackingMomentDomain{0, Bound::Closed, 500000, Bound::Closed, "ひび割れモーメント"};
// The bending capacity of a port-standard PC sheet pile in kN·m/m at the
// serviceability and the ultimate limit states, and the breaking moment a
// PC catalog lists, none or more. The engines carry a capacity on as an
// allowable moment, which the result files carry within
// kLargestResultQuantity: 1000000.1 as an anchor sheet pile made ANCREP
// refuse HIKAE.SIK, where 1000000 runs to the end with its report whole as
// the front wall and as an anchor sheet pile by either method (Y_MMAX3,
// CYANMO8, HKKKNMO9 widened).
inline constexpr ValueDomain kPcMomentCapacityDomain{0, Bound::Closed, 1e6, Bound::Closed, "曲げ耐力"};
// The allowable tension of a tie member in kN as its catalog lists it: more
// than 0. The anchorage engine hands it on in its result and trial files,
// whose readers take an allowable value within kLargestResultQuantity; a tie
// bar of 1e6 kN runs to the end with its report whole, the summary's slot
// of the allowable tension included (TKEKKA21).
inline constexpr ValueDomain kTieTensionDomain{0, Bound::Open, 1e6, Bound::Closed, "許容引張荷重"};

// The width in m that one tie serves along the wall: more than 0. The tie's
// force grows with the width, and so do the forces of the anchorage: the
// coupled piles' sample with a width of 177.77 m printed an axial force of
// "100002.770" kN up against its unit (CW_SIJ10, HKMORYK1), where 177 m runs
// to the end with its report whole in every sample, under each kind of tie
// but the cable (whose wale chapter's caption of T is wider than the page at
// any width). The wale's moment, which grows with the width's square, is
// read as the moment it is (a width of 1000 m once made ANCREP refuse it).
inline constexpr ValueDomain kTieSpacingDomain{0, Bound::Open, 177, Bound::Closed, "タイ材負担幅"};
// The widths of ground and anchorage that an anchor pile or a pile of a
// group works over, and a pile's width, as the anchorage engine writes them:
// more than 0. Where the design gives no width of its own the engine writes
// the tie's width or 1 m in its place, so the readers hold every width a
// design gives, and far more.
inline constexpr ValueDomain kEffectiveWidthDomain{0, Bound::Open, kLargestLength, Bound::Closed, "有効幅"};

// The number of sheet piles whose width one tie serves: one or more, as
// many as the count's field holds. The width they give, the count times the
// width of the wall the embedment engine decides, is bounded as the tie's
// width is, and the anchorage engine, the first program that knows it, stops
// naming the wall's width and the count where it passes: 26 pipes of the
// largest diameter with pipe-to-pipe joints 247.8 mm apart (181.111 m) stop
// it, where 25 run to the end with their report whole. A bound on the count alone would
// refuse many narrow piles whose width lies well within the tie's.
inline constexpr ValueDomain kTiePileCountDomain{0, Bound::Open, 32767, Bound::Closed, "タイ材負担幅矢板枚数"};

// The widths of ground and anchorage that a design gives an anchor pile in m
// (0 leaves the engine the tie's width). The PHRI method hands on the
// ground's width times its lateral constant, B·k, in its result file, which
// the report reads within 1e12: at the constant's bound a width of 1000 m
// gave 1000000000000.01 and stopped ANCREP (HIKAE.SIK line 25), where 999.999
// runs to the end with its report whole.
inline constexpr ValueDomain kGivenAnchorWidthDomain{0, Bound::Closed, 1000, Bound::Open, "有効幅"};

// A steel pipe's outer diameter in mm, of a sheet pile or an anchor pile. The
// section of the pipe is carried on as its second moment I in cm4, which the
// embedment engine's result file holds below 1e10: a pipe of 6719 mm with the
// thickest wall that leaves a bore (3359 mm) has I = 10004340464, which
// stopped EMBREP (NEIRE.SIK) and the anchorage engine (an anchor pile by
// Chang's method), where 6718 mm with a wall of 3358 mm runs to the end with
// its report whole, the front wall's and an anchor pile's by Chang's method
// and the PHRI method.
inline constexpr ValueDomain kPipeDiameterDomain{0, Bound::Open, 6718, Bound::Closed, "鋼管の外径"};
// A coupled pile's steel pipe, its outer diameter in mm: its section is
// carried on as an anchor pipe's is, so the same diameter bounds it. Where
// the widest pipes bear more than the trial file carries, the anchorage
// engine stops naming their allowable capacity.
inline constexpr ValueDomain kGroupPipeDiameterDomain = kPipeDiameterDomain;

// A tie rod's diameter in mm as its catalog lists it: the anchorage engine
// hands on the rod's section in mm2, which the result files carry within
// kLargestResultQuantity; a rod of 1129 mm without corrosion has
// 1001100.48 mm2.
inline constexpr ValueDomain kTieRodDiameterDomain{0, Bound::Open, 1128, Bound::Closed, "タイロッド径"};

// A corrosion loss or allowance (mm) as a design gives it, none or more; the
// engines' input files carry it with one decimal. The front wall's pipe
// chapter prints it in a slot of six columns (KOKAN_KS): thick front and
// anchor pipes losing 100.0 mm on a face ran "100.00" up against its unit,
// where 99.9 runs to the end with its report whole (the coupled piles'
// chapter prints twice the loss, KU_FSK1). A loss that eats through a pipe's
// wall is refused by Run, and one that leaves a sheet pile or a tie rod no
// section stops the engine in its own words.
inline constexpr ValueDomain kCorrosionLossDomain{0, Bound::Closed, 99.9, Bound::Closed, "腐食しろ"};
// A corrosion rate (mm a year): none or more. The anchorage chapters print it
// in six columns before its unit (KU_FSK, TAIRODFS): the coupled piles'
// sample with pipes 2000 mm wide and 990 mm thick, corroding for one year,
// ran a rate of 100 mm a year into "mm/年", where 99.999 runs to the end with
// its report whole, as it does for the front wall's thickest pipe over 33
// years with its loss of some 3300 mm (KOKAN_FS), and over 999 years under
// cathodic protection (KOKAN_ES, KOKAN_EH). (A rate that eats through a
// wall over the service life is refused as such, by Run or by the engine.)
inline constexpr ValueDomain kCorrosionRateDomain{0, Bound::Closed, 100, Bound::Open, "腐食速度"};

// The longest service life or protection life in years a file can hold: the
// chapters print it in three columns, and no structure lasts longer.
inline constexpr int kMostServiceYears = 999;
inline constexpr ValueDomain kServiceLifeDomain{0, Bound::Closed, kMostServiceYears, Bound::Closed, "耐用年数"};
// The same domain for a life a file carries in whole years, named `what`.
constexpr SwitchDomain service_years_domain(const char* what) {
  return {static_cast<int>(kServiceLifeDomain.low), static_cast<int>(kServiceLifeDomain.high), what};
}

// The share of the corrosion that cathodic protection stops, 0 to 1 (the
// corrosion goes on at 1 - rate while it works).
inline constexpr ValueDomain kProtectionRateDomain{0, Bound::Closed, 1, Bound::Closed, "電気防食率"};
// The years of full-rate corrosion a face suffers over a service life of
// `life` years of which cathodic protection works `protection_years`,
// stopping `rate` of the corrosion while it works.
constexpr double corroding_years(int life, int protection_years, double rate) {
  return (life - protection_years) + (1.0 - rate) * protection_years;
}

// A steel pipe's wall leaves a bore: twice its thickness stays below its
// outer diameter.
constexpr bool leaves_bore(double diameter, double thickness) { return 2 * thickness < diameter; }
// "鋼管の板厚(400)が外径(700)の半分以上です"
std::string wall_without_bore(double diameter, double thickness);

// A corrosion loss leaves part of the wall it eats into.
constexpr bool leaves_wall(double thickness, double loss) { return loss < thickness; }
// "腐食しろ(50)が板厚(12)以上です"
std::string loss_through_wall(double thickness, double loss);

// The values the engines compute and hand on in their result files and
// trial-result files. A result takes values no input does (moments, forces
// and displacements of either sign), so these domains bound what a design
// within the input domains gives.

// The largest magnitude of a level, a length, a load, a pressure, a force, a
// moment, a stress, a displacement, a coefficient or a ratio of the results
// (m, mm, kN/m2, kN, kN.m, N/mm2, cm). The result readers refuse a value
// beyond it, and the input domains end where it or a report's slot first
// stops a design: given pressures of 1e6 kN/m2 had the embedment engine write
// 1348650 into NEIRE.SIK and a towing force of 1e6 kN had the anchorage
// engine write 1000283.905 into HIKAE.SIK, which EMBREP and ANCREP refused,
// where the designs at the bounds of the domains above run whole (the tests
// of the bounds run them). Only section properties, moduli and ground
// constants go beyond it, and the stress of a section under its check, which
// no wall bounds: a section far too weak for its moment fails with a stress
// of any size.
inline constexpr double kLargestResultQuantity = 1e6;

// A corrosion loss (mm) as the engines compute and hand it on: a rate over
// the years of a service life, or a given loss, on one face or on both
// together; none or more, within what the result files carry.
inline constexpr ValueDomain kResultCorrosionLossDomain{0, Bound::Closed, kLargestResultQuantity, Bound::Closed,
                                                        "腐食しろ"};

// An angle in degrees that an engine computes (a collapse angle, a seismic
// angle, the inclination of a plane): within a full turn either way.
inline constexpr ValueDomain kComputedAngleDomain{-360, Bound::Closed, 360, Bound::Closed, "角度"};

// A layer end's collapse angle in degrees as the engines write it: the angle
// the end takes, from its formula or by the rule that stands in where the
// formula gives none (a default, Okabe's form, 45 degrees, 0 degrees, an angle
// entered by the user). A plane through the soil lies within a right angle of
// the horizontal either way: on a sea bottom sloping down from the wall a
// passive plane may fall, and a soil whose friction angle nears 90 degrees
// has a vertical active plane.
inline constexpr ValueDomain kLayerCollapseAngleDomain{-90, Bound::Closed, 90, Bound::Closed, "崩壊角"};

// A section property as the embedment engine hands it on (the pitch, I and
// Z of a pile and per metre of wall, corroded or not, the corrosion
// coefficients of Z): none or more, and within the ten digits the chapters
// print it in.
inline constexpr ValueDomain kResultSectionPropertyDomain{0, Bound::Closed, 1e10, Bound::Open, "断面性能"};

// A coefficient of subgrade reaction kh in kN/m3 as the anchorage engine
// finds it for an anchor pile or a coupled pile, and the kh it uses, none or
// more. The report prints them with one decimal in slots of ten columns
// before their unit (CYANKH4 to CYANKH9, CYANKH4B, CYANKH6B): the engine
// stops on a kh of a case it computes that would print beyond 99999999.9,
// so its result file carries none beyond (a kh of 1e11 there printed
// "100000000000.0" beside a β found from 30000).
inline constexpr ValueDomain kResultSubgradeReactionDomain{0, Bound::Closed, 99999999.95, Bound::Open,
                                                           "横方向地盤反力係数"};

// An allowable stress, moment or tension as the engines use it, and a
// bearing capacity: none or more, within kLargestResultQuantity. The bearing
// capacity of the coupled piles grows with their pipes' diameter: pipes of
// 6718 mm bore more than the trial file carries, which RQDX1TRL refused,
// where kPipeDiameterDomain's pipes run whole.
inline constexpr ValueDomain kAllowableValueDomain{0, Bound::Closed, kLargestResultQuantity, Bound::Closed, "許容値"};

}  // namespace formats
