// The sections of the design-conditions list other than the allowable
// stresses.
#include <initializer_list>

#include "formats/anchorage_types.h"
#include "formats/cal_nir.h"
#include "formats/design_modes.h"
#include "formats/load_cases.h"
#include "reports/listing/derived_values.h"
#include "reports/rqdx1sek/sections.h"

namespace rqdx1sek {

namespace {

using formats::kPortMode;
constexpr int kSandSafetyFactors = 0;  // the front wall's safety factors for sandy ground
constexpr double kGiven = 0.001;  // a value below this counts as not given
// Embedment methods 0 and 2 are listed as a safety factor; other values fall through to the
// deflection-curve wording.
constexpr int kFreeEarthSupport = 0;
constexpr int kRoweMethod = 2;

// Decides whether the rows for 地震時 appear beside the normal ones. Only the value 1 counts as on.
// The normal rows have no such test, and the sea or river bed levels are printed for both cases
// regardless.
bool seismic(const DesignConditions& dc) { return dc.project.basic_conditions.case_seismic == 1; }

// Forms 4 to 6 get no corrosion line, whether the code belongs to the front wall or to the
// anchorage.
bool pc_form(int form) { return form == 4 || form == 5 || form == 6; }
bool pile_form(int form) { return form == 7 || form == 8; }
// For the front wall this code only changes the caption; the figures on the line are worked out
// the same way.
constexpr int kPipeSheetPile = 3;

// Port mode: the front wall's sea and land side.
void list_wall_corrosion_port(WorkFile& out, const DesignConditions& dc) {
  const app::Corrosion& corrosion = dc.project.corrosion;
  const engine::Rounding rounding = listing::rounding_of(dc.project.basic_conditions);
  // The two faces may count different years: the sea side takes a derived number, while the land
  // side below uses the service life as entered.
  const double years = listing::sea_side_years(corrosion);
  out.printf(dc.project.front_sheet_pile.front_pile_designation == kPipeSheetPile
                 ? "     鋼管矢板   （海側）       %6.3lf mm/年 x%3.0lf 年 = %5.2lf  mm\n"
                 : "     鋼 矢 板   （海側）       %6.3lf mm/年 x%3.0lf 年 = %5.2lf  mm\n",
             corrosion.front_corrosion_speed[0], years,
             listing::corrosion_allowance(rounding, corrosion.front_corrosion_speed[0], years));
  // Held as a double because %3.0lf reads one; the line prints it without decimals.
  const double life = corrosion.front_service_life;
  out.printf("                （陸側）       %6.3lf mm/年 x%3.0lf 年 = %5.2lf  mm\n",
             corrosion.front_corrosion_speed[1], life,
             listing::corrosion_allowance(rounding, corrosion.front_corrosion_speed[1], life));
}

// A member corroding on both faces, port mode.
void both_faces_port(WorkFile& out, engine::Rounding rounding, const char* caption, double rate, int years) {
  // years must stay an int to match %3d, unlike the wall lines, which print a double. The printed
  // 2 stands for the two faces, and the helper's result already includes both, so it must not be
  // doubled again.
  out.printf("     %s2 x %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n", caption, rate, years,
             listing::both_faces_allowance(rounding, rate, years));
}

// A member corroding on both faces, river mode.
void both_faces_river(WorkFile& out, engine::Rounding rounding, const char* caption, double one_face) {
  // River mode has an allowance per face and no rate or years. The run of blanks fills the place
  // of the years so that the equals sign lines up with the port line.
  out.printf("     %s2 x %6.1lf mm            = %5.2lf  mm\n", caption, one_face,
             listing::both_faces_allowance(rounding, one_face));
}

// The five captions are padded to the same width, 22 columns with a full-width character counted
// as two. A new caption needs the same width or its figures will shift out of line.
constexpr char kTieCaption[] = "タイロッド            ";
constexpr char kFrontWaleCaption[] = "腹おこし (前面矢板側) ";
constexpr char kAnchorWaleCaption[] = "腹おこし ( 控え工側 ) ";
constexpr char kAnchorPileCaption[] = "控 え 工              ";
constexpr char kAnchorSheetCaption[] = "控え矢板              ";

// The caption of the anchorage's corrosion line, or null when the anchorage
// has none: no line for an anchor plate, a PC anchorage or a rate not given.
const char* anchorage_corrosion_caption(const DesignConditions& dc, double rate) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::Anchorage& anchorage = dc.project.anchorage;
  // The same limit serves both modes, as rate is mm per year in port mode and mm per face in river
  // mode. A value of 0.0005 gives no line, while 0.02 goes on to the tests below.
  if (rate < kGiven) return nullptr;
  // A pile group is settled before the form is looked at, so its designation has no influence on
  // the caption.
  if (app::anchorage_type_of(basic) == formats::kAnchorPileGroup) return kAnchorPileCaption;
  // Past this line the anchorage is of the kAnchorPile type and its form is not 4, 5 or 6. Forms 7
  // and 8 then take the pile caption and the remaining forms the sheet pile caption.
  if (app::anchorage_type_of(basic) != formats::kAnchorPile || pc_form(anchorage.anchorage_designation)) return nullptr;
  return pile_form(anchorage.anchorage_designation) ? kAnchorPileCaption : kAnchorSheetCaption;
}

// Writes the lines below the heading that list_corrosion_allowances has already put out. The page
// order is front wall, tie rod, front wale, anchor wale, anchorage, so the member indexes run 0,
// 3, 2, 1. The same index picks the rate and the service life, and the two must be kept together.
void list_corrosion_port(WorkFile& out, const DesignConditions& dc) {
  const app::Corrosion& corrosion = dc.project.corrosion;
  const engine::Rounding rounding = listing::rounding_of(dc.project.basic_conditions);
  // Both faces are listed as soon as one of them reaches the limit. With 0.2 on the sea side and 0
  // on the land side, the land line still appears, showing 0.000.
  if (!pc_form(dc.project.front_sheet_pile.front_pile_designation) &&
      (corrosion.front_corrosion_speed[0] >= kGiven || corrosion.front_corrosion_speed[1] >= kGiven)) {
    list_wall_corrosion_port(out, dc);
  }
  // Ties of another kind get no line even when a rate is stored for them.
  if (dc.project.tie_and_wale.tie_kind == formats::kTieRodIndex && corrosion.member_corrosion_speed[0] > 0) {
    both_faces_port(out, rounding, kTieCaption, corrosion.member_corrosion_speed[0], corrosion.member_service_life[0]);
  }
  if (corrosion.member_corrosion_speed[3] > 0) {
    both_faces_port(out, rounding, kFrontWaleCaption, corrosion.member_corrosion_speed[3],
                    corrosion.member_service_life[3]);
  }
  if (corrosion.member_corrosion_speed[2] > 0) {
    both_faces_port(out, rounding, kAnchorWaleCaption, corrosion.member_corrosion_speed[2],
                    corrosion.member_service_life[2]);
  }
  // The null caption doubles as the test for having no line. The captions are constant arrays of
  // this file, so the pointer stays valid.
  if (const char* caption = anchorage_corrosion_caption(dc, corrosion.member_corrosion_speed[1])) {
    both_faces_port(out, rounding, caption, corrosion.member_corrosion_speed[1], corrosion.member_service_life[1]);
  }
}

// Follows the same line order and member indexes as the port version but reads the allowance
// fields instead of the speeds. The wall's allowances are printed as entered, one per face, while
// the members' are given per face and go through the helper for two faces.
void list_corrosion_river(WorkFile& out, const DesignConditions& dc) {
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  const app::Corrosion& corrosion = dc.project.corrosion;
  const engine::Rounding rounding = listing::rounding_of(dc.project.basic_conditions);
  if (!pc_form(wall.front_pile_designation) &&
      (corrosion.front_corrosion_allowance[0] >= kGiven || corrosion.front_corrosion_allowance[1] >= kGiven)) {
    out.printf(wall.front_pile_designation == kPipeSheetPile
                   ? "     鋼管矢板   （水側）                              %5.2lf  mm\n"
                   : "     鋼 矢 板   （水側）                              %5.2lf  mm\n",
               corrosion.front_corrosion_allowance[0]);
    out.printf("                （陸側）                              %5.2lf  mm\n",
               corrosion.front_corrosion_allowance[1]);
  }
  // Index 0 is the tie, 3 the front wale, 2 the anchor wale and 1 the anchorage, as in port mode.
  if (dc.project.tie_and_wale.tie_kind == formats::kTieRodIndex && corrosion.member_corrosion_allowance[0] > 0)
    both_faces_river(out, rounding, kTieCaption, corrosion.member_corrosion_allowance[0]);
  if (corrosion.member_corrosion_allowance[3] > 0)
    both_faces_river(out, rounding, kFrontWaleCaption, corrosion.member_corrosion_allowance[3]);
  if (corrosion.member_corrosion_allowance[2] > 0)
    both_faces_river(out, rounding, kAnchorWaleCaption, corrosion.member_corrosion_allowance[2]);
  if (const char* caption = anchorage_corrosion_caption(dc, corrosion.member_corrosion_allowance[1])) {
    both_faces_river(out, rounding, caption, corrosion.member_corrosion_allowance[1]);
  }
}

// True as soon as one value is above zero; zeros, negative values and an empty list give false.
bool any_positive(std::initializer_list<double> values) {
  for (const double value : values) {
    if (value > 0) return true;
  }
  return false;
}

}  // namespace

// Writes the first section of the list. As in the other sections, the "@-" line opens it, and the
// text after the marker number becomes its title in the chapter. Changing that text therefore
// changes the report's headings as well. The result is 0 on every path of these functions, and
// write_sections does not look at it.
int list_dimensions(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  out.text("@-2 形状寸法\n");
  // The ground level is not a field of its own here: it is the top of the first active layer.
  out.printf("    地表面の天端高                                   %7.2lf m\n",
             dc.project.soil_layers.active_layers[0].top_level);
  out.printf("    上部工の天端高                                   %7.2lf m\n", basic.superstructure_top_level);
  out.printf("    矢板の天端高                                     %7.2lf m\n", basic.sheet_pile_top_level);
  out.printf("    タイ材の取り付け高                               %7.2lf m\n", basic.tie_level);
  // The two modes print the same three values and differ only in the word for the bed, 海底面 or 河床面.
  if (dc.project.cal_mode == kPortMode) {
    out.printf("    矢板前面の海底面の高さ[常  時]                   %7.2lf m\n", basic.design_seabed_level[0]);
    out.printf("    矢板前面の海底面の高さ[地震時]                   %7.2lf m\n", basic.design_seabed_level[1]);
    out.printf("    矢板前面の海底面の傾き                           %6.1lf  度\n", basic.seabed_slope_angle);
  } else {
    out.printf("    矢板前面の河床面の高さ[常  時]                   %7.2lf m\n", basic.design_seabed_level[0]);
    out.printf("    矢板前面の河床面の高さ[地震時]                   %7.2lf m\n", basic.design_seabed_level[1]);
    out.printf("    矢板前面の河床面の傾き                           %6.1lf  度\n", basic.seabed_slope_angle);
  }
  out.text("\n");
  return 0;
}

// The levels carry a sign even when positive, so 2.0 prints as "+2.00" in a field of seven. Only
// the heading depends on the mode.
int list_design_water_levels(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  out.text(dc.project.cal_mode == kPortMode ? "@-3 設計潮位\n" : "@-3 設計水位\n");
  out.printf("    H.W.L.                                           %+7.2lf m\n", basic.design_water_level[0]);
  out.printf("    L.W.L.                                           %+7.2lf m\n", basic.design_water_level[1]);
  out.text("\n");
  return 0;
}

int list_residual_water_level(WorkFile& out, const DesignConditions& dc) {
  out.text("@-4 残留水位\n");
  // The level is worked out by the listing helper from the basic conditions rather than read from
  // a single field here.
  out.printf("                 R.W.L.                              %+7.2lf m\n",
             listing::residual_water_level(dc.project.basic_conditions));
  out.text("\n");
  return 0;
}

int list_cohesion_reference(WorkFile& out, const DesignConditions& dc) {
  out.text("@-5 粘着基準線\n");
  out.printf("                                                     %+7.2lf m\n",
             dc.project.basic_conditions.cohesion_reference_level);
  out.text("\n");
  return 0;
}

// Lists the active side and then the passive side, index 0 being the normal load and index 1 the
// seismic one. The side is named only on the normal row, which is why that row is printed even
// when the normal case is off. With the seismic case on there are four rows, otherwise two.
int list_surcharges(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  out.text("@-6 上載荷重\n");
  // The $U2$Z after the unit is literal text to printf, since it holds no percent sign, and
  // reaches the work file unchanged.
  out.printf("                                  (主働側)  常  時   %7.3lf kN/m$U2$Z\n", basic.surcharge_active[0]);
  if (seismic(dc)) {
    out.printf("                                            地震時   %7.3lf kN/m$U2$Z\n", basic.surcharge_active[1]);
  }
  out.printf("                                  (受働側)  常  時   %7.3lf kN/m$U2$Z\n", basic.surcharge_passive[0]);
  if (seismic(dc)) {
    out.printf("                                            地震時   %7.3lf kN/m$U2$Z\n", basic.surcharge_passive[1]);
  }
  out.text("\n");
  return 0;
}

int list_water_unit_weight(WorkFile& out, const DesignConditions& dc) {
  out.text("@-7 水の単位体積重量\n");
  out.printf("                                                     %7.2lf kN/m$U3$Z\n",
             dc.project.basic_conditions.water_unit_weight);
  out.text("\n");
  return 0;
}

int list_design_seismic_coefficient(WorkFile& out, const DesignConditions& dc) {
  // Leaving before the heading drops the whole section, so no empty template arises. Later
  // sections then move up by one: SEKLST6.PFM holds @-8 in a seismic run, and otherwise the
  // section written next.
  if (!seismic(dc)) return 0;
  out.text("@-8 設計震度\n");
  // The coefficient is either built from three factors, and then shown as a product, or entered
  // directly and shown alone.
  if (listing::kh_from_factors(dc.project)) {
    const listing::SeismicCoefficient kh = listing::design_seismic_coefficient(
        listing::rounding_of(dc.project.basic_conditions), dc.project.seismic_conditions);
    // With two digits the line shows k to three decimals and then r to two. With any other setting
    // r stands alone, to three decimals.
    if (dc.project.seismic_conditions.kh_digits == 2) {
      out.printf("                     %5.2lf x %5.2lf x %5.2lf = %6.3lf = %5.2lf\n",
                 dc.project.seismic_conditions.regional_kh_factors[0],
                 dc.project.seismic_conditions.regional_kh_factors[1],
                 dc.project.seismic_conditions.regional_kh_factors[2], kh.k, kh.r);
    } else {
      out.printf("                     %5.2lf x %5.2lf x %5.2lf = %6.3lf\n",
                 dc.project.seismic_conditions.regional_kh_factors[0],
                 dc.project.seismic_conditions.regional_kh_factors[1],
                 dc.project.seismic_conditions.regional_kh_factors[2], kh.r);
    }
  } else {
    // The star takes the number of decimals from kh_digits, which must come before the value. A
    // coefficient of 0.15 prints as " 0.15" with two digits and "0.150" with three.
    out.printf("                                                       %5.*lf\n",
               dc.project.seismic_conditions.kh_digits, dc.project.seismic_conditions.design_kh);
  }
  out.text("\n");
  return 0;
}

int list_allowable_head_displacement(WorkFile& out, const DesignConditions& dc, int displacement_check) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::Anchorage& anchorage = dc.project.anchorage;
  // Both conditions are checked before the heading, so a list without this check has no @-12
  // section at all. The switch comes in as an argument; write_sections passes the anchorage's own
  // displacement_check.
  if (app::anchorage_type_of(basic) != formats::kAnchorPile || displacement_check != 1) return 0;
  out.text("@-12 控え工天端許容変位量\n");
  // An empty string in a field of 38 gives 38 blanks, which keeps the rows of the three cases
  // aligned.
  out.printf("%38s(常  時)        %6.2lf cm\n", "", anchorage.allowable_displacement[0]);
  if (seismic(dc)) out.printf("%38s(地震時)        %6.2lf cm\n", "", anchorage.allowable_displacement[1]);
  // The towing row depends on its own switch, so it can appear without the seismic row. Its limit
  // is always at index 2, whichever rows come before it.
  if (basic.case_towing == 1) out.printf("%38s(けん引時)      %6.2lf cm\n", "", anchorage.allowable_displacement[2]);
  out.text("\n");
  return 0;
}

int list_corrosion_allowances(WorkFile& out, const DesignConditions& dc) {
  const app::Corrosion& corrosion = dc.project.corrosion;
  const bool port = dc.project.cal_mode == kPortMode;
  // The question has to be settled before the heading goes out, because a heading already starts a
  // section. Only the fields of the current mode are asked: speeds in port mode, allowances in
  // river mode. Values left in the other set have no effect.
  const bool any =
      port ? any_positive({corrosion.front_corrosion_speed[0], corrosion.front_corrosion_speed[1],
                           corrosion.member_corrosion_speed[0], corrosion.member_corrosion_speed[1],
                           corrosion.member_corrosion_speed[2], corrosion.member_corrosion_speed[3]})
           : any_positive({corrosion.front_corrosion_allowance[0], corrosion.front_corrosion_allowance[1],
                           corrosion.member_corrosion_allowance[0], corrosion.member_corrosion_allowance[1],
                           corrosion.member_corrosion_allowance[2], corrosion.member_corrosion_allowance[3]});
  if (!any) return 0;
  out.text("@-10 腐食しろ\n");
  if (port) {
    list_corrosion_port(out, dc);
  } else {
    list_corrosion_river(out, dc);
  }
  out.text("\n");
  return 0;
}

// Writes the last section under one of two headings, both numbered @-11, so the chapter gets one
// embedment section whatever the method. Unlike the other sections in this file, neither branch
// adds a blank line at the end.
int list_embedment_factor(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  if (basic.embedment_method == kFreeEarthSupport || basic.embedment_method == kRoweMethod) {
    out.text("@-11 矢板の根入れ安全率\n");
    // The ground type goes to the helper together with the entered factor and the load case, so
    // the printed number is the helper's answer and not necessarily the entry.
    const bool sandy = wall.front_safety_factor_switch == kSandSafetyFactors;
    out.printf(
        "                            （常　時）                %3.1lf倍\n",
        formats::required_free_earth_safety_factor(wall.free_support_safety_factor[0], sandy, formats::kOrdinaryCase));
    if (seismic(dc)) {
      out.printf(
          "                            （地震時）                %3.1lf倍\n",
          formats::required_free_earth_safety_factor(wall.free_support_safety_factor[1], sandy, formats::kSeismicCase));
    }
    return 0;
  }
  out.text("@-11 矢板の根入れ長（たわみ曲線法）\n");
  // Here the number multiplies the calculated embedment length: a required factor of 1.2 prints as
  // "計算根入れ長の1.2倍". The ground type plays no part in this branch.
  out.printf("                            （常　時）  計算根入れ長の%3.1lf倍\n",
             formats::required_deflection_safety_factor(wall.deflection_safety_factor[0]));
  if (seismic(dc)) {
    out.printf("                            （地震時）  計算根入れ長の%3.1lf倍\n",
               formats::required_deflection_safety_factor(wall.deflection_safety_factor[1]));
  }
  return 0;
}

}  // namespace rqdx1sek
