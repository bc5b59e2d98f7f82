/*
 * The tests run the section writers against a temporary work file and compare the lines they
 * leave, character for character. A test first sets values in the shared design conditions `dc_`,
 * then passes a writer to `lines_of`, which opens the work file, calls the writer, closes the file
 * and reads it back. Table-driven tests replace `dc_` for every row before the row's own function
 * changes it, so a row states just what differs from the defaults. The expected lists include the
 * marker line and the closing empty line of a section, and an empty list means that the writer
 * added nothing.
 */
#include "reports/rqdx1sek/sections.h"

#include <functional>

#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "reports/listing/listing_test_folder.h"

namespace {

using rqdx1sek::DesignConditions;

// gtest builds a new fixture for each test, so `dc_` carries over between the steps of one test
// but not between tests.
class Sections : public listing::testing::ListingFolder {
protected:
  // These two values hold only until a test assigns a fresh `DesignConditions`. The table-driven
  // tests do so, and their normal-case rows then rest on the defaults of the type itself.
  Sections() {
    dc_.project.basic_conditions.case_normal = 1;
    dc_.project.basic_conditions.rounding_rule = 0;
  }

  // The lines that `writer` appends to a fresh work file.
  std::vector<std::string> lines_of(const std::function<int(listing::WorkFile&)>& writer) {
    {
      // The inner block ends the life of the work file before it is read. Without the close,
      // buffered lines could still be missing from the file on disk.
      listing::WorkFile out;
      // A non-zero return is reported but does not stop the test, so the lines are still read and
      // compared.
      EXPECT_EQ(writer(out), 0);
      out.close();
    }
    // A file that cannot be read counts as no lines, the same as an empty file.
    return platform::read_lines(folder_ / "PFMTEMP.TMP").value_or(std::vector<std::string>{});
  }

  // The lambda holds `dc_` by reference, so each call lists the values as they stand at that
  // moment.
  std::vector<std::string> stresses() {
    return lines_of([&](listing::WorkFile& out) { return rqdx1sek::list_allowable_stresses(out, dc_); });
  }

  DesignConditions dc_;
};

using Lines = std::vector<std::string>;

// With no stresses given, the seismic and towing values are 1.5 times the normal ones: 180.0 gives
// 270.0, 140.0 gives 210.0, 94.0 gives 141.0 and 86.0 gives 129.0. The front wall has no towing
// row, even with the towing case on, while the steel members, the tie rod and the anchorage have
// one. The SS400 tie rod is listed twice, once for each diameter range.
TEST_F(Sections, AllowableStressesTakeTheTableDefaultsAndTheirIncreases) {
  dc_.project.basic_conditions.case_seismic = 1;
  dc_.project.basic_conditions.case_towing = 1;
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

// Each row picks other member kinds, which decide the label, the steel grade and whether a stress
// is printed at all.
TEST_F(Sections, AllowableStressesPerMemberKind) {
  struct Case {
    const char* what;
    std::function<void(DesignConditions&)> design;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"PC wall, tie cable, anchor plate, normal case only",
       [](DesignConditions& dc) {
         // The PC wall and the tie cable keep a label line without a stress, whereas the anchor
         // plate set below gets no line of its own.
         dc.project.front_sheet_pile.front_pile_designation = 5;
         dc.project.tie_and_wale.tie_kind = 2;
         dc.project.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
       },
       {"@-9 許容応力度", "     PC 矢 板             ",
        "     一般鋼材 (SS400)                      [常    時]  140.0 N/mm$U2$Z",
        "     タイケーブル                    ", ""}},
      {"user values replace their own case only; high-tensile tie rod; steel-pipe sheet piles",
       [](DesignConditions& dc) {
         // A given stress replaces the table value of its own case and is not carried into the
         // other. The front wall's 200.0 stands for the normal case, while its seismic value stays
         // 185.0 x 1.5 = 277.5 and does not become 300.0. The wale shows the reverse: the normal
         // 140.0 is kept and only the seismic value becomes 250.0.
         dc.project.basic_conditions.case_seismic = 1;
         dc.project.front_sheet_pile.front_pile_designation = 3;
         dc.project.front_sheet_pile.front_material = 1;
         dc.project.front_sheet_pile.front_allowable_stress[0] = 200.0;
         dc.project.tie_and_wale.wale_allowable_stress[1] = 250.0;
         // This material has one stress for all diameters, so the tie rod is listed once, without
         // the two diameter ranges.
         dc.project.tie_and_wale.tie_material = 9;
         // The first index is the load case: 300.0 appears in the seismic row, and the normal row
         // keeps 216.0.
         dc.project.tie_and_wale.tie_rod_allowable_stress[1][0] = 300.0;
         dc.project.anchorage.anchorage_designation = 3;
         dc.project.anchorage.anchorage_allowable_stress[0] = 150.0;
       },
       {"@-9 許容応力度", "     鋼管矢板 (SKY490)                     [常    時]  200.0 N/mm$U2$Z",
        "                                           [地 震 時]  277.5 N/mm$U2$Z",
        "     一般鋼材 (SS400)                      [常    時]  140.0 N/mm$U2$Z",
        "                                           [地 震 時]  250.0 N/mm$U2$Z",
        "    タイロッド(高張力鋼740)                [常    時]  216.0 N/mm$U2$Z",
        "                                           [地 震 時]  300.0 N/mm$U2$Z",
        "     鋼管矢板 (SKY400)                     [常    時]  150.0 N/mm$U2$Z",
        "                                           [地 震 時]  210.0 N/mm$U2$Z", ""}},
      {"pile group of H piles: compression pile grade 0, tension pile grade 1",
       [](DesignConditions& dc) {
         // The group lists its two piles separately, each by its own grade. The first keeps grade
         // 0 with 140.0 and 210.0; the second has grade 1 with 185.0 and 185.0 x 1.5 = 277.5.
         // Towing is on without the seismic case, so the towing row directly follows the normal
         // one.
         dc.project.tie_and_wale.tie_kind = 1;
         dc.project.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         dc.project.anchor_pile_group.group_pile_kind = formats::kGroupHPiles;
         dc.project.anchor_pile_group.group_h_material[1] = 1;
         dc.project.basic_conditions.case_towing = 1;
       },
       {"@-9 許容応力度", "     鋼 矢 板 (SY295)                      [常    時]  180.0 N/mm$U2$Z",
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
    // The reset keeps the settings of one row from leaking into the next; it has to come before
    // `design`, which changes only some of the fields.
    dc_ = DesignConditions{};
    c.design(dc_);
    EXPECT_EQ(stresses(), c.expected);
  }
}

// In port mode an allowance is a yearly rate times years, in river mode it is given directly in
// mm. Members other than the front wall lose the thickness twice, hence the factor 2 in their
// lines, while the front wall has one line for each side.
TEST_F(Sections, CorrosionAllowancesOfPortAndRiver) {
  struct Case {
    const char* what;
    std::function<void(DesignConditions&)> design;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"port, cathodic protection on the sea side, every member",
       [](DesignConditions& dc) {
         // Cathodic protection shortens the years that count on the sea side. Of 50 years, 40 are
         // protected at a rate of 0.9, so 10 + 40 x (1 - 0.9) = 14 years remain and 0.3 x 14 =
         // 4.20 mm. The land side is not protected and counts all 50 years: 0.02 x 50 = 1.00 mm.
         dc.project.corrosion.front_corrosion_speed[0] = 0.3;
         dc.project.corrosion.front_corrosion_speed[1] = 0.02;
         dc.project.corrosion.front_service_life = 50;
         dc.project.corrosion.cathodic_protection = 1;
         dc.project.corrosion.cathodic_protection_rate = 0.9;
         dc.project.corrosion.cathodic_protection_years = 40;
         // Index 0 is the tie member, 1 the anchorage, and 2 and 3 are the wales. The tie rod
         // gives 2 x 0.02 x 50 = 2.00 mm.
         dc.project.corrosion.member_corrosion_speed[0] = 0.02;
         dc.project.corrosion.member_service_life[0] = 50;
         dc.project.corrosion.member_corrosion_speed[3] = 0.1;
         dc.project.corrosion.member_service_life[3] = 30;
         dc.project.corrosion.member_corrosion_speed[2] = 0.1;
         dc.project.corrosion.member_service_life[2] = 30;
         // This designation changes the label of the anchorage line to the general one; the river
         // row below leaves it at its default and gets the sheet-pile label.
         dc.project.anchorage.anchorage_designation = 8;
         dc.project.corrosion.member_corrosion_speed[1] = 0.02;
         dc.project.corrosion.member_service_life[1] = 50;
       },
       {"@-10 腐食しろ", "     鋼 矢 板   （海側）        0.300 mm/年 x 14 年 =  4.20  mm",
        "                （陸側）        0.020 mm/年 x 50 年 =  1.00  mm",
        "     タイロッド            2 x  0.020 mm/年 x 50 年 =  2.00  mm",
        "     腹おこし (前面矢板側) 2 x  0.100 mm/年 x 30 年 =  6.00  mm",
        "     腹おこし ( 控え工側 ) 2 x  0.100 mm/年 x 30 年 =  6.00  mm",
        "     控 え 工              2 x  0.020 mm/年 x 50 年 =  2.00  mm", ""}},
      {"port, a tie cable's rate alone: the marker and the empty line",
       [](DesignConditions& dc) {
         // A non-zero rate is enough to open the section, but a cable has no line of its own, so
         // only the marker and the closing line remain.
         dc.project.tie_and_wale.tie_kind = 2;
         dc.project.corrosion.member_corrosion_speed[0] = 0.02;
       },
       {"@-10 腐食しろ", ""}},
      {"river, steel-pipe sheet piles and an anchor sheet pile",
       [](DesignConditions& dc) {
         // River mode prints neither rate nor years: the tie rod is 2 x 1.5 = 3.00 mm. The land
         // side of the wall was given nothing and is still listed, with 0.00.
         dc.project.cal_mode = 1;
         dc.project.front_sheet_pile.front_pile_designation = 3;
         dc.project.corrosion.front_corrosion_allowance[0] = 2.0;
         dc.project.corrosion.member_corrosion_allowance[0] = 1.5;
         dc.project.corrosion.member_corrosion_allowance[1] = 1.0;
       },
       {"@-10 腐食しろ", "     鋼管矢板   （水側）                               2.00  mm",
        "                （陸側）                               0.00  mm",
        "     タイロッド            2 x    1.5 mm            =  3.00  mm",
        "     控え矢板              2 x    1.0 mm            =  2.00  mm", ""}},
      {"river with only port values: nothing",
       [](DesignConditions& dc) {
         // The port rate is ignored in river mode, so not even the marker is written.
         dc.project.cal_mode = 1;
         dc.project.corrosion.front_corrosion_speed[0] = 0.3;
       },
       {}},
      {"anchor plate: no anchorage line",
       [](DesignConditions& dc) {
         // The rate of the anchorage opens the section, yet a plate has no corrosion line.
         dc.project.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         dc.project.corrosion.member_corrosion_speed[1] = 0.02;
       },
       {"@-10 腐食しろ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dc_ = DesignConditions{};
    c.design(dc_);
    EXPECT_EQ(lines_of([&](listing::WorkFile& out) { return rqdx1sek::list_corrosion_allowances(out, dc_); }),
              c.expected);
  }
}

// The coefficient is either worked out from three factors or printed as given; the mode and the
// design standard can override the chosen method.
TEST_F(Sections, SeismicCoefficientFromFactorsOrAsGiven) {
  struct Case {
    const char* what;
    std::function<void(DesignConditions&)> design;
    Lines expected;
  };
  // The product is 0.15 x 1.2 x 1.0 = 0.180, while the given coefficient is 0.25. The two differ
  // so that the printed line shows which one the writer took.
  const auto factors = [](DesignConditions& dc) {
    dc.project.seismic_conditions.seismic_kh_method = 1;
    dc.project.seismic_conditions.regional_kh_factors[0] = 0.15;
    dc.project.seismic_conditions.regional_kh_factors[1] = 1.2;
    dc.project.seismic_conditions.regional_kh_factors[2] = 1.0;
    dc.project.seismic_conditions.design_kh = 0.25;
  };
  const std::vector<Case> cases = {
      {"two digits, half steps",
       [&](DesignConditions& dc) {
         // Rounding to half steps of the second digit means steps of 0.05, which takes 0.180 to
         // 0.20; plain rounding to two digits would leave 0.18.
         factors(dc);
         dc.project.seismic_conditions.kh_digits = 2;
         dc.project.seismic_conditions.kh_rounding = 1;
       },
       {"@-8 設計震度", "                      0.15 x  1.20 x  1.00 =  0.180 =  0.20", ""}},
      {"three digits: the rounded value after the product",
       [&](DesignConditions& dc) {
         // With three digits the line ends at the product, with no second value after it.
         factors(dc);
         dc.project.seismic_conditions.kh_digits = 3;
       },
       {"@-8 設計震度", "                      0.15 x  1.20 x  1.00 =  0.180", ""}},
      {"fishing-port standard: as given",
       [&](DesignConditions& dc) {
         // This standard prints the given 0.25 although the factor method is selected; the three
         // digits still set its decimals, giving 0.250.
         factors(dc);
         dc.project.seismic_conditions.kh_digits = 3;
         dc.project.basic_conditions.design_standard = 1;
       },
       {"@-8 設計震度", "                                                       0.250", ""}},
      {"river mode: as given",
       [&](DesignConditions& dc) {
         // River mode has the same effect as that standard, here with two decimals.
         factors(dc);
         dc.project.seismic_conditions.kh_digits = 2;
         dc.project.cal_mode = 1;
       },
       {"@-8 設計震度", "                                                        0.25", ""}},
      {"no seismic case: nothing",
       [&](DesignConditions& dc) {
         factors(dc);
         dc.project.basic_conditions.case_seismic = 0;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dc_ = DesignConditions{};
    // The seismic case is switched on before `design` runs, so that the last row can switch it off
    // again.
    dc_.project.basic_conditions.case_seismic = 1;
    c.design(dc_);
    EXPECT_EQ(lines_of([&](listing::WorkFile& out) {
                return rqdx1sek::list_design_seismic_coefficient(out, dc_);
              }),
              c.expected);
  }
}

// Rule 0 takes two thirds of the way from the lower to the upper level: 0.0 + 2.0 x 2 / 3 = 1.33.
// Rule 1 gives 2.00, and rule 2 prints the given level.
TEST_F(Sections, ResidualWaterLevelIsWorkedOutLeavingTheGivenLevel) {
  dc_.project.basic_conditions.design_water_level[0] = 2.0;
  dc_.project.basic_conditions.design_water_level[1] = 0.0;
  // The given level lies outside the range of the other two, so it cannot be mistaken for a
  // worked-out one.
  dc_.project.basic_conditions.design_water_level[2] = 5.0;
  for (const auto& [rule, line] : {std::pair{0, "+1.33"}, std::pair{1, "+2.00"}, std::pair{2, "+5.00"}}) {
    SCOPED_TRACE(rule);
    dc_.project.basic_conditions.residual_water_method = static_cast<std::int16_t>(rule);
    EXPECT_EQ(lines_of([&](listing::WorkFile& out) { return rqdx1sek::list_residual_water_level(out, dc_); }),
              (Lines{"@-4 残留水位", std::string("                 R.W.L.                                ") + line + " m",
                     ""}));
    // The loop keeps `dc_` from one rule to the next. Had rule 1 overwritten this entry with 2.00,
    // rule 2 would have no given level left to print.
    EXPECT_DOUBLE_EQ(dc_.project.basic_conditions.design_water_level[2], 5.0);  // as the design holds it
  }
}

// Values for the seismic case are set from the start but may appear only once that case is on. The
// same `dc_` is listed before and after the switch.
TEST_F(Sections, SeismicRowsOnlyWithTheSeismicCase) {
  dc_.project.basic_conditions.surcharge_active[0] = 10;
  dc_.project.basic_conditions.surcharge_active[1] = 5;
  dc_.project.front_sheet_pile.front_safety_factor_switch = 1;
  dc_.project.anchorage.allowable_displacement[0] = 5;
  dc_.project.anchorage.allowable_displacement[1] = 7.5;
  // All three writers add to one work file, so the sections stand in the order of the calls, 6,
  // 12, 11, and not by number. Only the return value of the last writer reaches the check in
  // `lines_of`.
  const auto sections = [&] {
    return lines_of([&](listing::WorkFile& out) {
      rqdx1sek::list_surcharges(out, dc_);
      rqdx1sek::list_allowable_head_displacement(out, dc_, 1);
      return rqdx1sek::list_embedment_factor(out, dc_);
    });
  };
  // The seismic surcharge 5 and displacement 7.5 are held in `dc_` but not listed. The passive
  // side was given nothing and still prints 0.000.
  EXPECT_EQ(sections(),
            (Lines{"@-6 上載荷重", "                                  (主働側)  常  時    10.000 kN/m$U2$Z",
                   "                                  (受働側)  常  時     0.000 kN/m$U2$Z", "",
                   "@-12 控え工天端許容変位量", "                                      (常  時)          5.00 cm", "",
                   "@-11 矢板の根入れ安全率", "                            （常　時）                1.2倍"}));
  dc_.project.basic_conditions.case_seismic = 1;
  // This method changes the title of section 11 and states the factors as multiples of the
  // calculated embedment. The normal 1.2 is the default; the seismic 1.5 comes from the next line.
  dc_.project.basic_conditions.embedment_method = 1;
  dc_.project.front_sheet_pile.deflection_safety_factor[1] = 1.5;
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
