#include "reports/rqdx1sek/sections.h"

#include <functional>

#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "reports/listing/listing_test_folder.h"

namespace {

using rqdx1sek::design_conditions;

class Sections : public listing::testing::ListingFolder {
protected:
  Sections() {
    dc_.case_normal = 1;
    dc_.rounding_rule = 0;
  }

  // The lines that `writer` appends to a fresh work file.
  std::vector<std::string> lines_of(const std::function<int(listing::WorkFile&)>& writer) {
    {
      listing::WorkFile out;
      EXPECT_EQ(writer(out), 0);
      out.close();
    }
    return platform::read_lines(folder_ / "PFMTEMP.TMP").value_or(std::vector<std::string>{});
  }

  std::vector<std::string> stresses() {
    return lines_of([&](listing::WorkFile& out) { return rqdx1sek::list_allowable_stresses(out, dc_); });
  }

  design_conditions dc_;
};

using Lines = std::vector<std::string>;

TEST_F(Sections, AllowableStressesTakeTheTableDefaultsAndTheirIncreases) {
  dc_.case_seismic = 1;
  dc_.case_towing = 1;
  EXPECT_EQ(stresses(),
            (Lines{"@-9 許容応力度",
                   "     鋼 矢 板 (SY295)                      [常    時]  180.0 N/mm$U2$Z",
                   "                                           [地 震 時]  270.0 N/mm$U2$Z",
                   "     一般鋼材 (SS400)                      [常    時]  140.0 N/mm$U2$Z",
                   "                                           [地 震 時]  210.0 N/mm$U2$Z",
                   "                                           [けん引時]  210.0 N/mm$U2$Z",
                   "    タイロッド(SS400)     [φ≦40mm]       [常    時]   94.0 N/mm$U2$Z",
                   "                                           [地 震 時]  141.0 N/mm$U2$Z",
                   "                                           [けん引時]  141.0 N/mm$U2$Z",
                   "                          [40mm＜φ]       [常    時]   86.0 N/mm$U2$Z",
                   "                                           [地 震 時]  129.0 N/mm$U2$Z",
                   "                                           [けん引時]  129.0 N/mm$U2$Z",
                   "     控え矢板 (SY295)                      [常    時]  180.0 N/mm$U2$Z",
                   "                                           [地 震 時]  270.0 N/mm$U2$Z",
                   "                                           [けん引時]  270.0 N/mm$U2$Z",
                   ""}));
}

TEST_F(Sections, AllowableStressesPerMemberKind) {
  struct Case {
    const char* what;
    std::function<void(design_conditions&)> design;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"PC wall, tie cable, anchor plate, normal case only",
       [](design_conditions& dc) {
         dc.wall_form = 5;
         dc.tie_kind = 2;
         dc.anchorage_type = formats::kAnchorPlate;
       },
       {"@-9 許容応力度", "     PC 矢 板             ",
        "     一般鋼材 (SS400)                      [常    時]  140.0 N/mm$U2$Z",
        "     タイケーブル                    ", ""}},
      {"user values replace their own case only; high-tensile tie rod; steel-pipe sheet piles",
       [](design_conditions& dc) {
         dc.case_seismic = 1;
         dc.wall_form = 3;
         dc.wall_grade = 1;
         dc.wall_allowable_normal = 200.0;
         dc.wale_allowable_seismic = 250.0;
         dc.tie_rod_grade = 9;
         dc.tie_allowable[1][0] = 300.0;
         dc.anchor_form = 3;
         dc.anchor_allowable_normal = 150.0;
       },
       {"@-9 許容応力度",
        "     鋼管矢板 (SKY490)                     [常    時]  200.0 N/mm$U2$Z",
        "                                           [地 震 時]  277.5 N/mm$U2$Z",
        "     一般鋼材 (SS400)                      [常    時]  140.0 N/mm$U2$Z",
        "                                           [地 震 時]  250.0 N/mm$U2$Z",
        "    タイロッド(高張力鋼740)                [常    時]  216.0 N/mm$U2$Z",
        "                                           [地 震 時]  300.0 N/mm$U2$Z",
        "     鋼管矢板 (SKY400)                     [常    時]  150.0 N/mm$U2$Z",
        "                                           [地 震 時]  210.0 N/mm$U2$Z", ""}},
      {"pile group of H piles: compression pile grade 0, tension pile grade 1",
       [](design_conditions& dc) {
         dc.tie_kind = 1;
         dc.anchorage_type = formats::kAnchorPileGroup;
         dc.group_pile_kind = formats::kGroupHPiles;
         dc.group_h_grade[1] = 1;
         dc.case_towing = 1;
       },
       {"@-9 許容応力度",
        "     鋼 矢 板 (SY295)                      [常    時]  180.0 N/mm$U2$Z",
        "     一般鋼材 (SS400)                      [常    時]  140.0 N/mm$U2$Z",
        "                                           [けん引時]  210.0 N/mm$U2$Z",
        "     タイブル                        ",
        "     控え工1  (SHK400)                     [常    時]  140.0 N/mm$U2$Z",
        "                                           [けん引時]  210.0 N/mm$U2$Z",
        "     控え工2  (SHK490)                     [常    時]  185.0 N/mm$U2$Z",
        "                                           [けん引時]  277.5 N/mm$U2$Z", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dc_ = design_conditions{};
    c.design(dc_);
    EXPECT_EQ(stresses(), c.expected);
  }
}

TEST_F(Sections, CorrosionAllowancesOfPortAndRiver) {
  struct Case {
    const char* what;
    std::function<void(design_conditions&)> design;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"port, cathodic protection on the sea side, every member",
       [](design_conditions& dc) {
         dc.wall_corrosion_sea = 0.3;
         dc.wall_corrosion_land = 0.02;
         dc.wall_service_life = 50;
         dc.cathodic_protection = 1;
         dc.cathodic_rate = 0.9;
         dc.cathodic_years = 40;
         dc.tie_corrosion_rate = 0.02;
         dc.tie_service_life = 50;
         dc.front_wale_corrosion_rate = 0.1;
         dc.front_wale_service_life = 30;
         dc.anchor_wale_corrosion_rate = 0.1;
         dc.anchor_wale_service_life = 30;
         dc.anchor_form = 8;
         dc.anchor_corrosion_rate = 0.02;
         dc.anchor_service_life = 50;
       },
       {"@-10 腐食しろ", "     鋼 矢 板   （海側）        0.300 mm/年 x 14 年 =  4.20  mm",
        "                （陸側）        0.020 mm/年 x 50 年 =  1.00  mm",
        "     タイロッド            2 x  0.020 mm/年 x 50 年 =  2.00  mm",
        "     腹おこし (前面矢板側) 2 x  0.100 mm/年 x 30 年 =  6.00  mm",
        "     腹おこし ( 控え工側 ) 2 x  0.100 mm/年 x 30 年 =  6.00  mm",
        "     控 え 工              2 x  0.020 mm/年 x 50 年 =  2.00  mm", ""}},
      {"port, a tie cable's rate alone: the marker and the empty line",
       [](design_conditions& dc) {
         dc.tie_kind = 2;
         dc.tie_corrosion_rate = 0.02;
       },
       {"@-10 腐食しろ", ""}},
      {"river, steel-pipe sheet piles and an anchor sheet pile",
       [](design_conditions& dc) {
         dc.cal_mode = 1;
         dc.wall_form = 3;
         dc.wall_allowance_water = 2.0;
         dc.tie_allowance = 1.5;
         dc.anchor_allowance = 1.0;
       },
       {"@-10 腐食しろ", "     鋼管矢板   （水側）                               2.00  mm",
        "                （陸側）                               0.00  mm",
        "     タイロッド            2 x    1.5 mm            =  3.00  mm",
        "     控え矢板              2 x    1.0 mm            =  2.00  mm", ""}},
      {"river with only port values: nothing",
       [](design_conditions& dc) {
         dc.cal_mode = 1;
         dc.wall_corrosion_sea = 0.3;
       },
       {}},
      {"anchor plate: no anchorage line",
       [](design_conditions& dc) {
         dc.anchorage_type = formats::kAnchorPlate;
         dc.anchor_corrosion_rate = 0.02;
       },
       {"@-10 腐食しろ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dc_ = design_conditions{};
    c.design(dc_);
    EXPECT_EQ(lines_of([&](listing::WorkFile& out) { return rqdx1sek::list_corrosion_allowances(out, dc_); }),
              c.expected);
  }
}

TEST_F(Sections, SeismicCoefficientFromFactorsOrAsGiven) {
  struct Case {
    const char* what;
    std::function<void(design_conditions&)> design;
    Lines expected;
  };
  const auto factors = [](design_conditions& dc) {
    dc.kh_method = 1;
    dc.kh_regional = 0.15;
    dc.kh_ground_factor = 1.2;
    dc.kh_importance_factor = 1.0;
    dc.kh_design = 0.25;
  };
  const std::vector<Case> cases = {
      {"two digits, half steps",
       [&](design_conditions& dc) {
         factors(dc);
         dc.kh_digits = 2;
         dc.kh_rounding = 1;
       },
       {"@-8 設計震度", "                      0.15 x  1.20 x  1.00 =  0.180 =  0.20", ""}},
      {"three digits: the rounded value after the product",
       [&](design_conditions& dc) {
         factors(dc);
         dc.kh_digits = 3;
       },
       {"@-8 設計震度", "                      0.15 x  1.20 x  1.00 =  0.180", ""}},
      {"fishing-port standard: as given",
       [&](design_conditions& dc) {
         factors(dc);
         dc.kh_digits = 3;
         dc.design_standard = 1;
       },
       {"@-8 設計震度", "                                                       0.250", ""}},
      {"river mode: as given",
       [&](design_conditions& dc) {
         factors(dc);
         dc.kh_digits = 2;
         dc.cal_mode = 1;
       },
       {"@-8 設計震度", "                                                        0.25", ""}},
      {"no seismic case: nothing",
       [&](design_conditions& dc) {
         factors(dc);
         dc.case_seismic = 0;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dc_ = design_conditions{};
    dc_.case_seismic = 1;
    c.design(dc_);
    EXPECT_EQ(lines_of([&](listing::WorkFile& out) {
                return rqdx1sek::list_design_seismic_coefficient(out, dc_);
              }),
              c.expected);
  }
}

TEST_F(Sections, ResidualWaterLevelIsWorkedOutLeavingTheGivenLevel) {
  dc_.hwl = 2.0;
  dc_.lwl = 0.0;
  dc_.residual_water_level = 5.0;
  for (const auto& [rule, line] : {std::pair{0, "+1.33"}, std::pair{1, "+2.00"}, std::pair{2, "+5.00"}}) {
    SCOPED_TRACE(rule);
    dc_.residual_water_rule = rule;
    EXPECT_EQ(lines_of([&](listing::WorkFile& out) { return rqdx1sek::list_residual_water_level(out, dc_); }),
              (Lines{"@-4 残留水位", std::string("                 R.W.L.                                ") + line + " m",
                     ""}));
    EXPECT_DOUBLE_EQ(dc_.residual_water_level, 5.0);  // as the design holds it
  }
}

TEST_F(Sections, SeismicRowsOnlyWithTheSeismicCase) {
  dc_.surcharge_active_normal = 10;
  dc_.surcharge_active_seismic = 5;
  dc_.fes_soil_kind = 1;
  dc_.anchor_displacement_normal = 5;
  dc_.anchor_displacement_seismic = 7.5;
  const auto sections = [&] {
    return lines_of([&](listing::WorkFile& out) {
      rqdx1sek::list_surcharges(out, dc_);
      rqdx1sek::list_allowable_head_displacement(out, dc_, 1);
      return rqdx1sek::list_embedment_factor(out, dc_);
    });
  };
  EXPECT_EQ(sections(),
            (Lines{"@-6 上載荷重", "                                  (主働側)  常  時    10.000 kN/m$U2$Z",
                   "                                  (受働側)  常  時     0.000 kN/m$U2$Z", "",
                   "@-12 控え工天端許容変位量", "                                      (常  時)          5.00 cm", "",
                   "@-11 矢板の根入れ安全率", "                            （常　時）                1.2倍"}));
  dc_.case_seismic = 1;
  dc_.embedment_method = 1;
  dc_.deflection_safety_seismic = 1.5;
  EXPECT_EQ(sections(),
            (Lines{"@-6 上載荷重", "                                  (主働側)  常  時    10.000 kN/m$U2$Z",
                   "                                            地震時     5.000 kN/m$U2$Z",
                   "                                  (受働側)  常  時     0.000 kN/m$U2$Z",
                   "                                            地震時     0.000 kN/m$U2$Z", "",
                   "@-12 控え工天端許容変位量", "                                      (常  時)          5.00 cm",
                   "                                      (地震時)          7.50 cm", "",
                   "@-11 矢板の根入れ長（たわみ曲線法）",
                   "                            （常　時）  計算根入れ長の1.2倍",
                   "                            （地震時）  計算根入れ長の1.5倍"}));
}

}  // namespace
