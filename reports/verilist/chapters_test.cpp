/*
 * Checks the verification listing chapter by chapter by comparing the text a writer produces with
 * expected lines. Each test fills a DesignConditions in memory, passes a chapter function to
 * written(), which lets it print to a work file and hands back the lines, and then compares them
 * by position, by lookup or as a whole. Since the lines are matched in full, the expected strings
 * also fix column widths, decimals and padding. A field that a test leaves unset counts as not
 * given, and several tests depend on that to reach a default or to end a table.
 */
#include "reports/verilist/chapters.h"

#include "engines/common/rounding.h"
#include "reports/verilist/verilist_test_folder.h"

namespace {

using listing::DesignConditions;

// The fixture builds on VerilistFolder, whose lines_of reads a listing back and whose write places
// an input file for a chapter to find. Its helpers keep no state of their own, so a test may list
// the same design repeatedly and change fields in between.
class Chapters : public verilist::testing::VerilistFolder {
protected:
  // The lines one writer appends to an empty work file.
  std::vector<std::string> written(const std::function<void(listing::WorkFile&)>& writer) {
    listing::WorkFile out;
    writer(out);
    // The file is closed before it is read back, so that text still held in a buffer has reached
    // it.
    out.close();
    return lines_of("PFMTEMP.TMP");
  }

  // Matches a whole line, padding included, wherever it stands. A line in the wrong place or
  // listed twice still passes, so tests that care about order compare positions or the full vector
  // instead.
  static bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// With method 0 the level is computed from the design water levels: two thirds of 1.90 is 1.2667,
// listed as 1.27. The 9.99 in slot 2 is a marker: it would show in the listing if the given level
// were used, and it would change if the writer stored its result in the design.
TEST_F(Chapters, TheResidualWaterLevelIsWorkedOutAndPrintedLeavingTheGivenLevel) {
  DesignConditions dc;
  dc.project.basic_conditions.design_water_level[0] = 1.90;
  dc.project.basic_conditions.residual_water_method = 0;
  dc.project.basic_conditions.design_water_level[2] = 9.99;
  const auto lines = written([&](auto& out) { verilist::list_levels(out, dc); });
  EXPECT_TRUE(contains(lines, "  ◇ 残留水位(m)                          1.27"));
  EXPECT_DOUBLE_EQ(dc.project.basic_conditions.design_water_level[2], 9.99);
}

// Sets a method other than 0 and still expects the words for direct input, because in river mode
// the coefficient is listed as entered. With kh_digits at 3, the value 0.1234 appears as 0.123.
TEST_F(Chapters, ARiverDesignListsTheSeismicCoefficientAsGivenWhateverItsMethod) {
  DesignConditions dc;
  dc.project.basic_conditions.case_seismic = 1;
  dc.project.cal_mode = 1;
  dc.project.seismic_conditions.seismic_kh_method = 1;
  dc.project.seismic_conditions.kh_digits = 3;
  dc.project.seismic_conditions.design_kh = 0.1234;
  const auto lines = written([&](auto& out) { verilist::list_seismic_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, "  ◇ 計算SW                   直接入力"));
  EXPECT_TRUE(contains(lines, "  ◇ 設計震度                            0.123"));
  EXPECT_TRUE(contains(lines, "  ◇ 土圧採用値(河床面～-10ｍ)土層上限や河床面での土圧強度と比較しない"));
}

TEST_F(Chapters, OtherLoadsListTheLeadingRowsAndTurnFlaggedForces) {
  DesignConditions dc;
  // The second member is the flag that turns the force: 5.0 with flag 1 is listed as -5.000, while
  // the height of 2.0 keeps its sign.
  dc.project.other_forces.normal_forces[0] = {"係船柱", 1, 5.0, 2.0};
  // The row without a force ends the table, so the complete row after it must not appear, and the
  // numbering stops at 1.
  dc.project.other_forces.normal_forces[1] = {"", 0, 0.0, 0.0};
  dc.project.other_forces.normal_forces[2] = {"防舷材", 0, 3.0, 1.0};
  dc.project.other_forces.seismic_forces[0] = {"X", 0, -2.0, 1.0};  // a negative first force lists none
  const auto lines = written([&](auto& out) { verilist::list_other_loads(out, dc); });
  // Comparing the whole vector also proves what is absent: no third row and no heading for the
  // seismic case.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "@-19", "【その他外力】", "", " ◎ 常　時", "",
                       "  NO        外力名称        水平力   作用高さ",
                       "                            (kN/m)      (m)",
                       "   1  係船柱                 -5.000    2.000", ""}));
  // The sign may be turned only in the printed copy. A writer that changed the design would turn
  // the force back on the next listing.
  EXPECT_DOUBLE_EQ(dc.project.other_forces.normal_forces[0].horizontal_force, 5.0);  // as the design holds it

  // A design without other loads writes nothing at all, not even the chapter mark or title.
  DesignConditions none;
  EXPECT_TRUE(written([&](auto& out) { verilist::list_other_loads(out, none); }).empty());
}

// Appends a layer of the given limits and pressures to an arbitrary table.
void add_pressure_layer(app::ArbitraryPressureTable& table, double top, double bottom, double pressure_top,
                        double pressure_bottom) {
  // The old count is the index of the new row, and the increment makes the table cover it. Layers
  // therefore have to be added from the top down, and the caller must stay within the table's
  // capacity.
  const int r = table.row_count++;
  table.levels[r] = {top, bottom};
  table.pressures[r] = {pressure_top, pressure_bottom};
}

// The paired tables of one layer group list each case by its own row count.
TEST_F(Chapters, ArbitraryPressuresListEachCaseByItsOwnRows) {
  DesignConditions dc;
  dc.project.basic_conditions.case_seismic = 1;
  // The second index is the load case, 0 for ordinary and 1 for seismic. Both references stay tied
  // to dc, so the layers added through them are what the writer reads.
  auto& sea = dc.project.arbitrary_pressure.arbitrary_tables[listing::arb_sea][0];
  auto& sea_seismic = dc.project.arbitrary_pressure.arbitrary_tables[listing::arb_sea][1];
  add_pressure_layer(sea, -7.5, -12.0, 10.0, 20.0);
  add_pressure_layer(sea_seismic, -7.5, -12.0, 15.0, 25.0);
  // This second layer exists in the seismic table only, so the paired listing has to run to the
  // longer of the two counts and fill the ordinary columns of row 2 with dashes.
  add_pressure_layer(sea_seismic, -12.0, -20.0, 30.0, 40.0);
  auto lines = written([&](auto& out) {
    verilist::list_arbitrary_pressure(out, "@-20B", "海側土層", dc, listing::arb_sea, 1);
  });
  // Six lines come before the layers, then two rows and one closing line: 6 + 2 + 1 = 9. The
  // assertion stops the test before the lookups below could run past the end.
  ASSERT_EQ(lines.size(), 9U);
  EXPECT_EQ(lines[1], "【任意土圧(海側土層)】");
  EXPECT_EQ(lines[6], "  1     -7.50    -12.00    10.000    20.000    15.000    25.000");
  EXPECT_EQ(lines[7], "  2    -12.00    -20.00  ────  ────    30.000    40.000");

  // The seismic table keeps its two layers, but with the case switched off they no longer count:
  // one row remains, its seismic columns dashed, and the total falls to 6 + 1 + 1 = 8.
  dc.project.basic_conditions.case_seismic = 0;
  lines = written([&](auto& out) {
    verilist::list_arbitrary_pressure(out, "@-20B", "海側土層", dc, listing::arb_sea, 1);
  });
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_EQ(lines[6], "  1     -7.50    -12.00    10.000    20.000  ────  ────");

  // The land side lists one table per case, each with its rows.
  dc.project.basic_conditions.case_seismic = 1;
  // The land side receives the same layers as the sea side, one ordinary and two seismic, so a
  // difference in the output comes from the layout and not from the data.
  dc.project.arbitrary_pressure.arbitrary_tables[listing::arb_land] = {sea, sea_seismic};
  lines = written([&](auto& out) {
    verilist::list_arbitrary_pressure(out, "@-20A", "陸側土層", dc, listing::arb_land, 0);
  });
  // Three lines open the chapter. Each case then takes three heading lines, its rows and one
  // closing line, 14 lines in all. The ordinary block therefore starts at index 3 and the seismic
  // one at 3 + 4 + 1 = 8.
  EXPECT_EQ(lines.size(), 3U + (3U + 1U) + 1U + (3U + 2U) + 1U);
  EXPECT_EQ(lines[3], " [常  時]                     土圧強度         崩壊角");
  EXPECT_EQ(lines[8], " [地震時]                     土圧強度         崩壊角");
}

// The third member of a layer selects its columns: 0 lists the friction angle and dashes C0 and K,
// 1 does the reverse, and 2 lists all three. Index 3 is left empty to end the table ahead of the
// complete layer at index 4.
TEST_F(Chapters, ASoilTableEndsAtTheFirstLayerWithoutUnitWeights) {
  DesignConditions dc;
  dc.project.soil_layers.passive_layers[0] = {-7.5, {18.0, 19.0}, 0, {30.0}};
  dc.project.soil_layers.passive_layers[1] = {-12.0, {16.0, 16.0}, 1, {0, 40.0, 2.0}};
  dc.project.soil_layers.passive_layers[2] = {
      -16.0, {17.0, 18.0}, 2, {20.0, 10.0, 0.5}};                               // c-phi: friction and cohesion
  dc.project.soil_layers.passive_layers[4] = {-20.0, {18.0, 19.0}, 0, {35.0}};  // after an empty layer: not listed
  const auto lines = written([&](auto& out) { verilist::list_soil_sea(out, dc); });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "@-16", "【土質定数(海側)】", "",
                       " NO  標  高    γ      γt    φ　　  C0         K",
                       "       (m)  (kN/m$U3$Z) (kN/m$U3$Z)  (度)  (kN/m$U2$Z)",
                       "  1   -7.50  18.000  19.000  30.0  ────  ────  ",
                       "  2  -12.00  16.000  16.000  ───  40.000     2.000  ",
                       "  3  -16.00  17.000  18.000  20.0    10.000     0.500  ", "",
                       " ◎ 地盤反力係数(kN/m$U3$Z)                    0.0", ""}));
}

TEST_F(Chapters, ChosenTieMembersAndWalesAreNamedFromTheCatalogs) {
  // A user-added wale whose name is wider than its column.
  std::string long_name;
  // The width is counted in bytes by substr, not in characters. At two bytes or more per
  // character, 25 of them exceed the 40 bytes that the listing keeps.
  for (int i = 0; i < 25; ++i) long_name += "腹";
  // The file must be in the folder before the chapter runs, since the added wales are read from it
  // during the listing. It holds one wale, whose two figures come back at the end of its listed
  // line.
  write("HROKS.APD", "\"<1.00>\"\r\n1\r\n1,\"" + long_name + "\",1234.5,67.8\r\n");
  DesignConditions dc;
  dc.project.tie_and_wale.tie_kind = 0;
  // The selection flags: slot i chooses catalog row i - 1.
  dc.ties.kinds[0].selected[1] = 1;
  dc.ties.kinds[0].selected[3] = 1;
  dc.ties.kinds[0].selected[100] = 1;  // beyond the catalog: not listed
  // Without a wale on at least one side the chapter stops after the two presence lines and never
  // reaches the selection.
  dc.project.tie_and_wale.wale_present[0] = 1;
  dc.wales.rows[1].selected = 1;
  // Slot 15 stands for row 14 counted from 0, the first place behind catalog rows 0 to 13, so this
  // flag picks the wale from the added file.
  dc.wales.rows[15].selected = 1;  // the first row after the 14 catalog wales
  const auto lines = written([&](auto& out) { verilist::list_tie_conditions(out, dc); });
  // The selection is checked relative to its heading, so lines added earlier in the chapter do not
  // disturb the test. The assertion keeps the lines below from reading past the end when the
  // heading is missing.
  const auto heading = std::find(lines.begin(), lines.end(), " ◎ タイロッド選択              径");
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(*(heading + 1), "                              φ 25");
  EXPECT_EQ(*(heading + 2), "                              φ 32");
  // The wale heading directly after the second rod shows that neither an unselected rod nor slot
  // 100 left a line.
  EXPECT_EQ(*(heading + 3), " ◎ 腹おこしの有無");
  EXPECT_TRUE(contains(lines, "                     150.0      75.0       6.5      10.0       861.0      115.0"));
  EXPECT_TRUE(contains(lines, "                  " + long_name.substr(0, 40) + "    1234.5       67.8"));
}

// A value left at 0 is listed as the run takes it, the default that the
// chapters use, marked as not given; a given value as it is.
TEST_F(Chapters, ValuesLeftOutAreListedAsTheDefaultsTheRunTakes) {
  DesignConditions dc;
  app::Anchorage& anchorage = dc.project.anchorage;
  anchorage.anchorage_embedment_method = 2;  // Chang's method
  auto lines = written([&](auto& out) { verilist::list_anchorage_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, " ◎ ヤング係数(kN/mm$U2$Z)                   200.0（未入力：既定値）"));
  EXPECT_TRUE(contains(lines, "  ◇ 地盤                     未入力（壁 1 m 当たりで計算）"));
  EXPECT_TRUE(contains(lines, "  ◇ 控え工                   未入力（壁 1 m 当たりで計算）"));
  lines = written([&](auto& out) { verilist::list_anchorage_conditions_2(out, dc); });
  EXPECT_TRUE(contains(lines, " ◎ 根入れ長係数                         3.000（未入力：既定値）"));

  anchorage.anchorage_young_modulus = 205.0;
  // Only the ground width is given. The pile width stays open, but its note changes from a
  // calculation per metre of wall to one by the tie spacing, so the two widths are not judged
  // independently.
  anchorage.effective_width[0] = 1.5;
  anchorage.anchorage_embedment_factor = 2.5;
  lines = written([&](auto& out) { verilist::list_anchorage_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, " ◎ ヤング係数(kN/mm$U2$Z)                   205.0"));
  EXPECT_TRUE(contains(lines, "  ◇ 地盤                                  1.5"));
  EXPECT_TRUE(contains(lines, "  ◇ 控え工                   未入力（タイ材の取付間隔による）"));
  lines = written([&](auto& out) { verilist::list_anchorage_conditions_2(out, dc); });
  EXPECT_TRUE(contains(lines, " ◎ 根入れ長係数                         2.500"));

  anchorage.anchorage_designation = 5;  // PC sheet piles
  // The modulus has to go back to 0, or the 205.0 given above would be listed instead of the
  // default, which for PC piles is 35.0 and not 200.0.
  anchorage.anchorage_young_modulus = 0.0;
  lines = written([&](auto& out) { verilist::list_anchorage_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, " ◎ ヤング係数(kN/mm$U2$Z)                    35.0（未入力：既定値）"));
  anchorage.anchorage_designation = 8;  // steel pipe piles
  lines = written([&](auto& out) { verilist::list_anchorage_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, "  ◇ 控え工                   未入力（杭の径・幅による）"));

  lines = written([&](auto& out) { verilist::list_front_wall_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, " ◎ ヤング係数(kN/mm$U2$Z)                   200.0（未入力：既定値）"));
  EXPECT_TRUE(contains(lines, "  ◇ 常  時                                1.5（未入力：既定値）"));
  // A given factor below the default of 1.5 is listed unchanged and without the mark.
  dc.project.front_sheet_pile.free_support_safety_factor[0] = 1.3;
  lines = written([&](auto& out) { verilist::list_front_wall_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, "  ◇ 常  時                                1.3"));
}

// An allowable stress left at 0 is listed as the default the engines take,
// of the member's kind and grade (and of a tie rod's diameter class), marked
// as not given; a given stress as it is.
TEST_F(Chapters, AllowableStressesLeftOutAreListedAsTheDefaultsTheRunTakes) {
  // Selects the chapter function that a case is listed with, since front wall, anchorage and ties
  // each print their own stresses.
  enum class Chapter { kFrontWall, kAnchorage, kTie };
  struct Case {
    const char* name;
    Chapter chapter;
    std::function<void(app::ProjectData&)> set;
    std::vector<std::string> expected;
  };
  // The first case changes nothing and so pins the defaults of form 0 and material 0. Where a
  // default is expected for both the ordinary case and a short-term one, the latter is one and a
  // half times the former: 180.0 and 270.0, 140.0 and 210.0, 94.0 and 141.0.
  const Case cases[] = {
      {"U sheet piles SY295",
       Chapter::kFrontWall,
       [](app::ProjectData&) {},
       {"  ◇ 常　時                              180.0（未入力：既定値）",
        "  ◇ 地震時                              270.0（未入力：既定値）"}},
      {"steel pipe sheet piles SKY490, seismic given",
       Chapter::kFrontWall,
       [](app::ProjectData& p) {
         p.front_sheet_pile.front_pile_designation = 3;
         p.front_sheet_pile.front_material = 1;
         // Only the seismic stress is given, so the ordinary one must still show its marked
         // default: each load case is judged by itself.
         p.front_sheet_pile.front_allowable_stress[1] = 250.0;
       },
       {"  ◇ 常　時                              185.0（未入力：既定値）",
        "  ◇ 地震時                              250.0"}},
      {"H piles SHK400 with towing",
       Chapter::kAnchorage,
       [](app::ProjectData& p) {
         p.anchorage.anchorage_designation = 7;
         // Towing has to be switched on, or its line would not be listed.
         p.basic_conditions.case_towing = 1;
       },
       {"  ◇ 常　時                              140.0（未入力：既定値）",
        "  ◇ けん引時                            210.0（未入力：既定値）"}},
      {"U anchor sheet piles SY390",
       Chapter::kAnchorage,
       [](app::ProjectData& p) { p.anchorage.anchorage_material = 1; },
       {"  ◇ 常　時                              235.0（未入力：既定値）"}},
      {"SS400 rod, both diameter classes",
       Chapter::kTie,
       [](app::ProjectData& p) { p.tie_and_wale.tie_rod_allowable_stress[0][1] = 90.0; },
       {"  ◇ 常　時      φ≦40mm                 94.0（未入力：既定値）",
        "                 φ＞40mm                 90.0",
        "  ◇ 地震時      φ≦40mm                141.0（未入力：既定値）",
        "                 φ＞40mm                129.0（未入力：既定値）"}},
      {"high-tensile 490 rod, one class",
       Chapter::kTie,
       [](app::ProjectData& p) { p.tie_and_wale.tie_material = 2; },
       {"  ◇ 常　時                              130.0（未入力：既定値）"}},
      {"wales",
       Chapter::kTie,
       [](app::ProjectData& p) {
         // The stresses of the wales are listed only when at least one side has a wale.
         p.tie_and_wale.wale_present[0] = 1;
         p.tie_and_wale.wale_allowable_stress[1] = 200.0;
       },
       {"  ◇ 常　時                              140.0（未入力：既定値）",
        "  ◇ 地震時                              200.0"}},
  };
  for (const Case& c : cases) {
    // A fresh design for each case keeps the settings of one from reaching the next.
    DesignConditions dc;
    // Seismic is switched on before the case's own changes, so that the seismic lines exist to be
    // checked and a case could still switch them off.
    dc.project.basic_conditions.case_seismic = 1;
    c.set(dc.project);
    const auto lines = written([&](auto& out) {
      switch (c.chapter) {
        case Chapter::kFrontWall:
          verilist::list_front_wall_conditions(out, dc);
          break;
        case Chapter::kAnchorage:
          verilist::list_anchorage_conditions(out, dc);
          break;
        case Chapter::kTie:
          verilist::list_tie_conditions(out, dc);
          break;
      }
    });
    for (const std::string& line : c.expected) EXPECT_TRUE(contains(lines, line)) << c.name << ": " << line;
  }
}

TEST_F(Chapters, AnchorGroupAndPlateWordsEndTheirLines) {
  DesignConditions dc;
  dc.project.anchor_pile_group.driving_method = 2;
  dc.project.anchor_pile_group.bored_tip_method = 1;
  auto lines = written([&](auto& out) { verilist::list_bearing_conditions(out, dc); });
  EXPECT_EQ(lines.at(3), " ◎ 打設工法                  中堀り杭[道路橋](最終打撃方式)");
  // A code without a word drops the suffix in parentheses but keeps the driving method. The line
  // after it keeps its caption and padding with nothing behind them.
  dc.project.anchor_pile_group.bored_tip_method = 9;  // no tip method to name
  lines = written([&](auto& out) { verilist::list_bearing_conditions(out, dc); });
  EXPECT_EQ(lines.at(3), " ◎ 打設工法                  中堀り杭[道路橋]");
  EXPECT_EQ(lines.at(4), " ◎ 杭周面に働くfiの推定      ");

  dc.project.anchor_plate.crack_check_code = 1;
  lines = written([&](auto& out) { verilist::list_plate_safety_factors(out, dc); });
  EXPECT_TRUE(contains(lines, " ◎ 曲げひび割れの検討方法    2002年制定示方書"));
}

// The structure factors as the checks multiply by them: the ultimate ones of
// each case and the serviceability one of the shear-crack check, in the
// column of its limit state as the other factors list theirs.
TEST_F(Chapters, PlateSafetyFactorsListTheStructureFactorOfEachLimitState) {
  DesignConditions dc;
  // The entries are ordinary, seismic and towing-independent serviceability in listing terms only
  // as far as checked here: 1.1 appears in the ultimate column and 1.02, the third entry, in the
  // serviceability column. The 1.05 between them leaves no line, as the seismic case is not
  // switched on.
  dc.project.anchor_plate.gamma_i = {1.1, 1.05, 1.02, 0.0};
  const auto lines = written([&](auto& out) { verilist::list_plate_safety_factors(out, dc); });
  const auto head =
      std::find(lines.begin(), lines.end(), " ◎ 構造物係数(γi)                   終局限界        使用限界");
  ASSERT_NE(head, lines.end());
  ASSERT_GE(lines.end() - head, 3);
  EXPECT_EQ(head[1], "  ◇ 常時　　　　                         1.10");
  EXPECT_EQ(head[2], "  ◇                                                      1.02");
}

// The bearing pages rest on the layers along the piles: each with its mean N
// value and what the push-in and the pull-out pile meet there, from the
// replacement soil when there is one.
TEST_F(Chapters, BearingConditionsListTheLayersAlongThePiles) {
  DesignConditions dc;
  dc.project.anchor_pile_group.driving_method = 1;
  dc.project.soil_layers.active_layers[0] = {2.0, {18.0, 19.0}, 0, {30.0}};
  dc.project.soil_layers.active_layers[1] = {-7.5, {16.0, 16.0}, 1, {0, 40.0, 2.0}};
  dc.project.soil_layers.active_layers[2] = {-16.0, {17.0, 18.0}, 0, {35.0}};
  // Entry i belongs to layer i of active_layers: the mean N value, then one code for the push-in
  // pile and one for the pull-out pile. Code 0 is listed as none, 1 as acting and 2 as bearing
  // layer. A mean N value of 0.0 is listed as it is and does not end the table.
  dc.project.soil_layers.active_pile_soil[0] = {4.0, {0, 0}};
  dc.project.soil_layers.active_pile_soil[1] = {0.0, {1, 1}};
  dc.project.soil_layers.active_pile_soil[2] = {30.5, {2, 0}};
  dc.project.soil_layers.replacement_layers[0] = {-3.0, {19.0, 20.0}, 0, {35.0}};
  dc.project.soil_layers.replacement_pile_soil[0] = {12.0, {0, 2}};
  const struct {
    std::int16_t replacement_soil;
    std::vector<std::string> listed;
  } cases[] = {
      {0,
       {" ◎ 杭周面の土層[陸側]", "                         負の周面摩擦", " NO  標  高   平均N値   押込み杭  引抜き杭",
        "       (m)", "  1    2.00       4.0   なし      なし", "  2   -7.50       0.0   作用する  作用する",
        "  3  -16.00      30.5   支持層    なし", ""}},
      {1,
       {" ◎ 杭周面の土層[置換え土]", "                         負の周面摩擦",
        " NO  標  高   平均N値   押込み杭  引抜き杭", "       (m)", "  1   -3.00      12.0   なし      支持層", ""}},
  };
  for (const auto& c : cases) {
    // Both soils are present in the design throughout, so the switch alone decides which table is
    // listed.
    dc.project.soil_layers.replacement_soil = c.replacement_soil;
    const auto lines = written([&](auto& out) { verilist::list_bearing_conditions(out, dc); });
    // Guards the subtraction below, which would otherwise step in front of the first line when the
    // chapter is too short.
    ASSERT_GE(lines.size(), c.listed.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.listed.size()), lines.end()), c.listed)
        << c.replacement_soil;
  }
}

// The front side's soil is named by the water it faces.
TEST_F(Chapters, TheFrontSoilTableIsNamedForTheSeaOrTheRiver) {
  DesignConditions dc;
  // One writer serves both modes and only the title differs. The mode is held as an int in the
  // pair, hence the cast to the narrower field.
  for (const auto& [mode, title] : {std::pair{0, "【土質定数(海側)】"}, std::pair{1, "【土質定数(水側)】"}}) {
    dc.project.cal_mode = static_cast<std::int16_t>(mode);
    const auto lines = written([&](auto& out) { verilist::list_soil_sea(out, dc); });
    EXPECT_EQ(lines.at(1), title) << mode;
  }
}

TEST_F(Chapters, ARiverDesignListsCorrosionAllowancesInsteadOfRates) {
  DesignConditions dc;
  dc.project.cal_mode = 1;
  dc.project.corrosion.front_corrosion_allowance[0] = 2.0;
  dc.project.corrosion.front_corrosion_allowance[1] = 1.0;
  dc.project.corrosion.significant_digits = 2;
  const auto lines = written([&](auto& out) { verilist::list_corrosion_conditions(out, dc); });
  EXPECT_TRUE(contains(lines, "  ◇ 腐食しろ(mm) [水側]                   2.0"));
  EXPECT_TRUE(contains(lines, " ◎ 鋼矢板の有効桁数          2 桁"));
  // Looks for fragments rather than whole lines, so a corrosion rate or a section property switch
  // fails the test whatever value or padding follows it.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("腐食速度"), std::string::npos) << line;
    EXPECT_EQ(line.find("鋼矢板腐食後断面性能SW"), std::string::npos) << line;
  }
}

// Steel pipes whose I, Z and A are left to the programs say so instead of
// listing zeros; given values are listed.
TEST_F(Chapters, SteelPipesWhosePropertiesTheProgramsComputeSayComputed) {
  DesignConditions dc;
  dc.project.front_sheet_pile.front_pile_designation = 3;
  dc.project.front_sheet_pile.pipe_sheet_piles[0] = {800.0, 12.0, 1, 0, 0, 0, 0};
  dc.project.front_sheet_pile.pipe_sheet_piles[1] = {900.0, 14.0, 1, 0, 250000.0, 5500.0, 210.5};
  const auto wall = written([&](auto& out) { verilist::list_chosen_wall_sections(out, dc); });
  EXPECT_TRUE(contains(wall, "  1       計算値       計算値       計算値"));
  EXPECT_TRUE(contains(wall, "  2       250000         5500        210.5"));
  dc.project.anchorage.anchorage_designation = 8;
  dc.project.anchorage.anchor_pipe_piles[0] = {600.0, 9.0, 0, 0};
  const auto anchor = written([&](auto& out) { verilist::list_chosen_anchor_sections(out, dc); });
  EXPECT_TRUE(contains(anchor, "  1      600.0        9.0       計算値       計算値"));
}

// Given H piles list H, B, t1, t2, I and Z in their columns, up to the first
// row with a dimension below 0.1 mm.
TEST_F(Chapters, GivenHPilesListUpToTheFirstRowWithoutADimension) {
  DesignConditions dc;
  dc.project.anchorage.anchorage_designation = 7;
  dc.project.anchorage.anchor_h_piles[0] = {300.0, 200.0, 8.0, 12.0, 11300, 771};
  // A thickness of 0.05 is enough to end the table although the other figures of the row are
  // filled in. The third row is complete but comes after the end, so it must not be listed.
  dc.project.anchorage.anchor_h_piles[1] = {400.0, 400.0, 13.0, 0.05, 66600, 3330};
  dc.project.anchorage.anchor_h_piles[2] = {350.0, 350.0, 12.0, 19.0, 40300, 2300};
  const auto lines = written([&](auto& out) { verilist::list_chosen_anchor_sections(out, dc); });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "@-11", "【Ｈ形鋼指定】", "",
                       " NO       Ｈ(mm)      Ｂ(mm)      t1(mm)      t2(mm)     Ｉ(cm$U4$Z)     Ｚ(cm$U3$Z)",
                       "  1        300.0       200.0         8.0        12.0       11300         771", ""}));
}

}  // namespace
