// The sections of the design-conditions list other than the allowable
// stresses.
#include <initializer_list>

#include "formats/anchorage_types.h"
#include "formats/cal_nir.h"
#include "formats/load_cases.h"
#include "reports/listing/derived_values.h"
#include "reports/rqdx1sek/sections.h"

namespace rqdx1sek {

namespace {

constexpr int kPort = 0;
constexpr int kSandySoil = 0;
constexpr double kGiven = 0.001;  // a value below this counts as not given
constexpr int kFreeEarthSupport = 0;
constexpr int kRoweMethod = 2;

bool seismic(const design_conditions& dc) { return dc.case_seismic == 1; }

bool pc_form(int form) { return form == 4 || form == 5 || form == 6; }
bool pile_form(int form) { return form == 7 || form == 8; }
constexpr int kPipeSheetPile = 3;

// Port mode: the front wall's sea and land side.
void list_wall_corrosion_port(WorkFile& out, const design_conditions& dc) {
  const double years = listing::sea_side_years(dc);
  out.printf(dc.wall_form == kPipeSheetPile
                 ? "     鋼管矢板   （海側）       %6.3lf mm/年 x%3.0lf 年 = %5.2lf  mm\n"
                 : "     鋼 矢 板   （海側）       %6.3lf mm/年 x%3.0lf 年 = %5.2lf  mm\n",
             dc.wall_corrosion_sea, years, listing::corrosion_allowance(dc.wall_corrosion_sea, years));
  const double life = dc.wall_service_life;
  out.printf("                （陸側）       %6.3lf mm/年 x%3.0lf 年 = %5.2lf  mm\n", dc.wall_corrosion_land,
             life, listing::corrosion_allowance(dc.wall_corrosion_land, life));
}

// A member corroding on both faces, port mode.
void both_faces_port(WorkFile& out, const char* caption, double rate, int years) {
  out.printf("     %s2 x %6.3lf mm/年 x%3d 年 = %5.2lf  mm\n", caption, rate, years,
             listing::both_faces_allowance(rate, years));
}

// A member corroding on both faces, river mode.
void both_faces_river(WorkFile& out, const char* caption, double one_face) {
  out.printf("     %s2 x %6.1lf mm            = %5.2lf  mm\n", caption, one_face,
             listing::both_faces_allowance(one_face));
}

constexpr char kTieCaption[] = "タイロッド            ";
constexpr char kFrontWaleCaption[] = "腹おこし (前面矢板側) ";
constexpr char kAnchorWaleCaption[] = "腹おこし ( 控え工側 ) ";
constexpr char kAnchorPileCaption[] = "控 え 工              ";
constexpr char kAnchorSheetCaption[] = "控え矢板              ";

// The caption of the anchorage's corrosion line, or null when the anchorage
// has none: no line for an anchor plate, a PC anchorage or a rate not given.
const char* anchorage_corrosion_caption(const design_conditions& dc, double rate) {
  if (rate < kGiven) return nullptr;
  if (dc.anchorage_type == formats::kAnchorPileGroup) return kAnchorPileCaption;
  if (dc.anchorage_type != formats::kAnchorPile || pc_form(dc.anchor_form)) return nullptr;
  return pile_form(dc.anchor_form) ? kAnchorPileCaption : kAnchorSheetCaption;
}

void list_corrosion_port(WorkFile& out, const design_conditions& dc) {
  if (!pc_form(dc.wall_form) && (dc.wall_corrosion_sea >= kGiven || dc.wall_corrosion_land >= kGiven)) {
    list_wall_corrosion_port(out, dc);
  }
  if (dc.tie_kind == formats::kTieRodIndex && dc.tie_corrosion_rate > 0) {
    both_faces_port(out, kTieCaption, dc.tie_corrosion_rate, dc.tie_service_life);
  }
  if (dc.front_wale_corrosion_rate > 0) {
    both_faces_port(out, kFrontWaleCaption, dc.front_wale_corrosion_rate, dc.front_wale_service_life);
  }
  if (dc.anchor_wale_corrosion_rate > 0) {
    both_faces_port(out, kAnchorWaleCaption, dc.anchor_wale_corrosion_rate, dc.anchor_wale_service_life);
  }
  if (const char* caption = anchorage_corrosion_caption(dc, dc.anchor_corrosion_rate)) {
    both_faces_port(out, caption, dc.anchor_corrosion_rate, dc.anchor_service_life);
  }
}

void list_corrosion_river(WorkFile& out, const design_conditions& dc) {
  if (!pc_form(dc.wall_form) && (dc.wall_allowance_water >= kGiven || dc.wall_allowance_land >= kGiven)) {
    out.printf(dc.wall_form == kPipeSheetPile
                   ? "     鋼管矢板   （水側）                              %5.2lf  mm\n"
                   : "     鋼 矢 板   （水側）                              %5.2lf  mm\n",
               dc.wall_allowance_water);
    out.printf("                （陸側）                              %5.2lf  mm\n", dc.wall_allowance_land);
  }
  if (dc.tie_kind == formats::kTieRodIndex && dc.tie_allowance > 0)
    both_faces_river(out, kTieCaption, dc.tie_allowance);
  if (dc.front_wale_allowance > 0) both_faces_river(out, kFrontWaleCaption, dc.front_wale_allowance);
  if (dc.anchor_wale_allowance > 0) both_faces_river(out, kAnchorWaleCaption, dc.anchor_wale_allowance);
  if (const char* caption = anchorage_corrosion_caption(dc, dc.anchor_allowance)) {
    both_faces_river(out, caption, dc.anchor_allowance);
  }
}

bool any_positive(std::initializer_list<double> values) {
  for (const double value : values) {
    if (value > 0) return true;
  }
  return false;
}

}  // namespace

int list_dimensions(WorkFile& out, const design_conditions& dc) {
  out.text("@-2 形状寸法\n");
  out.printf("    地表面の天端高                                   %7.2lf m\n", dc.soil_land[0].top_level);
  out.printf("    上部工の天端高                                   %7.2lf m\n", dc.cap_top_level);
  out.printf("    矢板の天端高                                     %7.2lf m\n", dc.pile_top_level);
  out.printf("    タイ材の取り付け高                               %7.2lf m\n", dc.tie_level);
  if (dc.cal_mode == kPort) {
    out.printf("    矢板前面の海底面の高さ[常  時]                   %7.2lf m\n", dc.seabed_level_normal);
    out.printf("    矢板前面の海底面の高さ[地震時]                   %7.2lf m\n", dc.seabed_level_seismic);
    out.printf("    矢板前面の海底面の傾き                           %6.1lf  度\n", dc.seabed_slope);
  } else {
    out.printf("    矢板前面の河床面の高さ[常  時]                   %7.2lf m\n", dc.seabed_level_normal);
    out.printf("    矢板前面の河床面の高さ[地震時]                   %7.2lf m\n", dc.seabed_level_seismic);
    out.printf("    矢板前面の河床面の傾き                           %6.1lf  度\n", dc.seabed_slope);
  }
  out.text("\n");
  return 0;
}

int list_design_water_levels(WorkFile& out, const design_conditions& dc) {
  out.text(dc.cal_mode == kPort ? "@-3 設計潮位\n" : "@-3 設計水位\n");
  out.printf("    H.W.L.                                           %+7.2lf m\n", dc.hwl);
  out.printf("    L.W.L.                                           %+7.2lf m\n", dc.lwl);
  out.text("\n");
  return 0;
}

int list_residual_water_level(WorkFile& out, design_conditions& dc) {
  dc.residual_water_level = listing::residual_water_level(dc);
  out.text("@-4 残留水位\n");
  out.printf("                 R.W.L.                              %+7.2lf m\n", dc.residual_water_level);
  out.text("\n");
  return 0;
}

int list_cohesion_reference(WorkFile& out, const design_conditions& dc) {
  out.text("@-5 粘着基準線\n");
  out.printf("                                                     %+7.2lf m\n", dc.cohesion_reference_level);
  out.text("\n");
  return 0;
}

int list_surcharges(WorkFile& out, const design_conditions& dc) {
  out.text("@-6 上載荷重\n");
  out.printf("                                  (主働側)  常  時   %7.3lf kN/m$U2$Z\n",
             dc.surcharge_active_normal);
  if (seismic(dc)) {
    out.printf("                                            地震時   %7.3lf kN/m$U2$Z\n",
               dc.surcharge_active_seismic);
  }
  out.printf("                                  (受働側)  常  時   %7.3lf kN/m$U2$Z\n",
             dc.surcharge_passive_normal);
  if (seismic(dc)) {
    out.printf("                                            地震時   %7.3lf kN/m$U2$Z\n",
               dc.surcharge_passive_seismic);
  }
  out.text("\n");
  return 0;
}

int list_water_unit_weight(WorkFile& out, const design_conditions& dc) {
  out.text("@-7 水の単位体積重量\n");
  out.printf("                                                     %7.2lf kN/m$U3$Z\n", dc.water_unit_weight);
  out.text("\n");
  return 0;
}

int list_design_seismic_coefficient(WorkFile& out, const design_conditions& dc) {
  if (!seismic(dc)) return 0;
  out.text("@-8 設計震度\n");
  if (listing::kh_from_factors(dc)) {
    const listing::SeismicCoefficient kh = listing::design_seismic_coefficient(dc);
    if (dc.kh_digits == 2) {
      out.printf("                     %5.2lf x %5.2lf x %5.2lf = %6.3lf = %5.2lf\n", dc.kh_regional,
                 dc.kh_ground_factor, dc.kh_importance_factor, kh.k, kh.r);
    } else {
      out.printf("                     %5.2lf x %5.2lf x %5.2lf = %6.3lf\n", dc.kh_regional,
                 dc.kh_ground_factor, dc.kh_importance_factor, kh.r);
    }
  } else {
    out.printf("                                                       %5.*lf\n", dc.kh_digits, dc.kh_design);
  }
  out.text("\n");
  return 0;
}

int list_allowable_head_displacement(WorkFile& out, const design_conditions& dc, int displacement_check) {
  if (dc.anchorage_type != formats::kAnchorPile || displacement_check != 1) return 0;
  out.text("@-12 控え工天端許容変位量\n");
  out.printf("%38s(常  時)        %6.2lf cm\n", "", dc.anchor_displacement_normal);
  if (seismic(dc)) out.printf("%38s(地震時)        %6.2lf cm\n", "", dc.anchor_displacement_seismic);
  if (dc.case_towing == 1) out.printf("%38s(けん引時)      %6.2lf cm\n", "", dc.anchor_displacement_towing);
  out.text("\n");
  return 0;
}

int list_corrosion_allowances(WorkFile& out, const design_conditions& dc) {
  const bool port = dc.cal_mode == kPort;
  const bool any = port ? any_positive({dc.wall_corrosion_sea, dc.wall_corrosion_land, dc.tie_corrosion_rate,
                                        dc.anchor_corrosion_rate, dc.anchor_wale_corrosion_rate,
                                        dc.front_wale_corrosion_rate})
                        : any_positive({dc.wall_allowance_water, dc.wall_allowance_land, dc.tie_allowance,
                                        dc.anchor_allowance, dc.anchor_wale_allowance,
                                        dc.front_wale_allowance});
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

int list_embedment_factor(WorkFile& out, const design_conditions& dc) {
  if (dc.embedment_method == kFreeEarthSupport || dc.embedment_method == kRoweMethod) {
    out.text("@-11 矢板の根入れ安全率\n");
    const bool sandy = dc.fes_soil_kind == kSandySoil;
    out.printf("                            （常　時）                %3.1lf倍\n",
               formats::required_free_earth_safety_factor(dc.fes_safety_normal, sandy, formats::kOrdinaryCase));
    if (seismic(dc)) {
      out.printf("                            （地震時）                %3.1lf倍\n",
                 formats::required_free_earth_safety_factor(dc.fes_safety_seismic, sandy, formats::kSeismicCase));
    }
    return 0;
  }
  out.text("@-11 矢板の根入れ長（たわみ曲線法）\n");
  out.printf("                            （常　時）  計算根入れ長の%3.1lf倍\n",
             formats::required_deflection_safety_factor(dc.deflection_safety_normal));
  if (seismic(dc)) {
    out.printf("                            （地震時）  計算根入れ長の%3.1lf倍\n",
               formats::required_deflection_safety_factor(dc.deflection_safety_seismic));
  }
  return 0;
}

}  // namespace rqdx1sek
