// Page 2 driven as the user drives it.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

// Page index handed to the window for navigation, sub-tabs, run_set and run_put; the tests go to
// page 0 when they want to leave this page.
constexpr int kPage = 2;

// Both load cases are switched on, so a test that needs an input closed by a case not computed has
// to clear that case itself, as the ones setting case_seismic to 0 do.
app::ProjectData front_project(int embedment_method = 0) {
  app::ProjectData data = testing::sample_project();
  data.basic_conditions.embedment_method = static_cast<std::int16_t>(embedment_method);
  data.basic_conditions.case_normal = 1;
  data.basic_conditions.case_seismic = 1;
  return data;
}

// Sub-tab 0 is left out, so element i of the result stands for sub-tab i + 1; the tabs lists in
// the case table use the same order.
std::vector<bool> candidate_tabs(PageWindow& w) {
  return {w.window.page(kPage).tab_enabled(1), w.window.page(kPage).tab_enabled(2),
          w.window.page(kPage).tab_enabled(3)};
}

// One click and its outcome: option is the index clicked in opt_gm4, the other fields are the
// expected enabled states, with tabs in the order of candidate_tabs.
struct TypeCase {
  int option;
  bool u_type, material, stresses;
  std::vector<bool> tabs;
};

TEST(FrontSheetPilePage, TheSheetPileTypeEnablesItsInputsAndItsCandidateSubTab) {
  const TypeCase cases[] = {
      {0, true, true, true, {false, false, false}},   {1, false, true, true, {false, false, false}},
      {2, false, true, true, {true, false, false}},   {3, false, true, true, {false, true, false}},
      {4, false, false, false, {false, false, false}}, {5, false, false, false, {false, false, false}},
      {6, false, false, false, {false, false, true}},
  };
  // One window serves all seven rows, so each row also proves that the previous type's inputs are
  // closed again: option 2 opens sub-tab 1, and option 3 must close it while opening sub-tab 2.
  PageWindow w(front_project());
  w.load();
  w.page(kPage);
  for (const TypeCase& c : cases) {
    w.click("opt_gm4", c.option);
    EXPECT_EQ(w("fra_gm4", 1).enabled(), c.u_type) << c.option;
    EXPECT_EQ(w("opt_gm4", 8).enabled(), c.u_type) << c.option;
    EXPECT_EQ(w("opt_gm4", 10).enabled(), c.material) << c.option;
    EXPECT_EQ(w("fra_gm4", 3).enabled(), c.stresses) << c.option;
    // This field also depends on the seismic case, as the next test shows; front_project switches
    // that case on, so here the type alone decides.
    EXPECT_EQ(w("txt_gm4", 1).enabled(), c.stresses) << c.option;
    EXPECT_EQ(candidate_tabs(w), c.tabs) << c.option;
  }
}

TEST(FrontSheetPilePage, AStressOfACaseNotComputedStaysClosedAndEveryStressIsStored) {
  app::ProjectData project = front_project();
  project.basic_conditions.case_seismic = 0;
  // The second stress belongs to the case switched off above. Its 270.0 has to survive the round
  // trip even though its field is closed.
  project.front_sheet_pile.front_allowable_stress = {180.0, 270.0, 0.0};
  PageWindow w(project);
  w.load();
  w.page(kPage);
  w.click("opt_gm4", 1);
  EXPECT_TRUE(w("txt_gm4", 0).enabled());
  EXPECT_FALSE(w("txt_gm4", 1).enabled());
  // Option 5 closes the stress inputs as well, so what is stored below comes from closed fields.
  w.click("opt_gm4", 5);
  // Leaving the page stores its controls, so checks of w.data have to follow this step.
  w.page(0);
  EXPECT_EQ(w.data.front_sheet_pile.front_pile_designation, 5);
  EXPECT_EQ(w.data.front_sheet_pile.front_allowable_stress, (app::Doubles<3>{180.0, 270.0, 0.0}));
}

// The method and cal_mode are set in the project, the two items are the expected texts of
// cbo_gm4(1), and the flags are the expected states of the inputs that belong to one method.
struct MethodCase {
  int method;
  int cal_mode;
  const char* first_end_item;
  const char* second_end_item;
  bool rowe, deflection, virtual_bottom;
};

TEST(FrontSheetPilePage, TheEmbedmentMethodNamesTheRangeEndAndOpensItsOwnInputs) {
  // cal_mode changes the wording and the method changes the first item: under method 0 the two
  // items differ, under methods 1 and 2 both name the design bottom.
  const MethodCase cases[] = {
      {0, 0, "仮想海底面", "設計海底面", false, false, true},
      {0, 1, "仮想地盤面", "設計河床面", false, false, true},
      {1, 0, "設計海底面", "設計海底面", false, true, false},
      {2, 1, "設計河床面", "設計河床面", true, false, false},
  };
  for (const MethodCase& c : cases) {
    app::ProjectData project = front_project(c.method);
    project.cal_mode = static_cast<std::int16_t>(c.cal_mode);
    PageWindow w(project);
    w.load();
    w.page(kPage);
    const ui::Control& end = w("cbo_gm4", 1);
    // A fatal check, because the next lines index items 0 and 1 and must not read past a shorter
    // list.
    ASSERT_EQ(end.item_count(), 2);
    EXPECT_EQ(end.items()[0], c.first_end_item) << c.method;
    EXPECT_EQ(end.items()[1], c.second_end_item) << c.method;
    EXPECT_EQ(w("txt_gm4", 4).enabled(), c.rowe) << c.method;
    EXPECT_EQ(w("opt_gm4", 17).enabled(), c.rowe) << c.method;
    EXPECT_EQ(w("txt_gm4", 12).enabled(), c.deflection) << c.method;
    EXPECT_EQ(w("opt_gm4", 19).enabled(), c.virtual_bottom) << c.method;
    // Has no column in the table because it stays open in every row, whatever the method.
    EXPECT_TRUE(w("txt_gm4", 9).enabled()) << c.method;
  }
}

TEST(FrontSheetPilePage, UnderTheOtherMethodsTheRangeEndsAtTheDesignSeaBottom) {
  app::ProjectData project = front_project(1);
  project.front_sheet_pile.moment_range_end = 0;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  // Item 0 is chosen on purpose: under method 1 the page must still store 1, whatever the list
  // shows and whatever the project held before.
  w.choose("cbo_gm4", 1, 0);
  EXPECT_FALSE(w("opt_gm4", 18).enabled());
  w.page(0);
  EXPECT_EQ(w.data.front_sheet_pile.moment_range_end, 1);
}

// The virtual sea bottom after a load: the method, the range end, the choice
// and the cases together, whatever the order of the loading steps.
struct BottomCase {
  // The first three fields are set in the project before the load; the flags are what the controls
  // must then show.
  int range_end;
  int bottom_method;
  int case_seismic;
  // Each flag narrows the one before: choice needs range_end 0, normal_level also needs
  // bottom_method 1, and seismic_level also needs case_seismic 1. Row {0, 1, 0} therefore opens
  // the normal level and keeps the seismic one closed.
  bool choice, normal_level, seismic_level;
};

TEST(FrontSheetPilePage, TheVirtualSeaBottomInputsFollowOneRuleAfterALoad) {
  const BottomCase cases[] = {
      {0, 1, 1, true, true, true},    {0, 1, 0, true, true, false},  {0, 0, 1, true, false, false},
      {1, 1, 1, false, false, false}, {1, 0, 1, false, false, false},
  };
  for (const BottomCase& c : cases) {
    app::ProjectData project = front_project();
    project.basic_conditions.case_seismic = static_cast<std::int16_t>(c.case_seismic);
    project.front_sheet_pile.moment_range_end = static_cast<std::int16_t>(c.range_end);
    project.front_sheet_pile.virtual_seabed_method = static_cast<std::int16_t>(c.bottom_method);
    PageWindow w(project);
    w.load();
    for (int reload = 0; reload < 2; ++reload) {  // the second load changes no selection
      w.page(kPage);
      const std::string label = "end " + std::to_string(c.range_end) + " method " + std::to_string(c.bottom_method) +
                                " seismic " + std::to_string(c.case_seismic) + " load " + std::to_string(reload);
      EXPECT_EQ(w("opt_gm4", 18).enabled(), c.choice) << label;
      EXPECT_EQ(w("fra_gm4", 12).enabled(), c.normal_level) << label;
      EXPECT_EQ(w("txt_gm4", 7).enabled(), c.normal_level) << label;
      EXPECT_EQ(w("txt_gm4", 8).enabled(), c.seismic_level) << label;
      // Leaves the page so that the next pass enters and loads it again.
      w.page(0);
    }
  }
}

TEST(FrontSheetPilePage, ChoosingTheRangeEndUnderFreeEarthSupportOpensOrClosesTheVirtualBottom) {
  app::ProjectData project = front_project();
  project.front_sheet_pile.virtual_seabed_method = 1;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  // Closing is tried first: virtual_seabed_method is 1 from the project, so only the range end can
  // close these inputs, and going back to item 0 must open them again.
  w.choose("cbo_gm4", 1, 1);
  EXPECT_FALSE(w("opt_gm4", 19).enabled());
  EXPECT_FALSE(w("txt_gm4", 7).enabled());
  w.choose("cbo_gm4", 1, 0);
  EXPECT_TRUE(w("opt_gm4", 19).enabled());
  EXPECT_TRUE(w("txt_gm4", 7).enabled());
  // Clicking this button selects method 0, which closes the level fields although the range end is
  // still 0 and both cases are computed.
  w.click("opt_gm4", 18);
  EXPECT_FALSE(w("txt_gm4", 8).enabled());
  w.page(0);
  EXPECT_EQ(w.data.front_sheet_pile.moment_range_end, 0);
  EXPECT_EQ(w.data.front_sheet_pile.virtual_seabed_method, 0);
}

TEST(FrontSheetPilePage, TheDepthNoteChangesWhenTheRangeStartIsLeft) {
  app::ProjectData project = front_project();
  project.front_sheet_pile.moment_range_start = 1;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  EXPECT_EQ(w("lbl_gm4", 15).caption(), "※ タイ材取付位置を基準とした深度で指定します。");
  // Choosing another start must not change the note yet; the old caption is expected until the
  // focus moves on to txt_gm4(2).
  w.choose("cbo_gm4", 0, 0);
  EXPECT_EQ(w("lbl_gm4", 15).caption(), "※ タイ材取付位置を基準とした深度で指定します。");
  ASSERT_TRUE(w.form().set_focus(w("txt_gm4", 2)));
  EXPECT_EQ(w("lbl_gm4", 15).caption(), "※ 上部工天端位置を基準とした深度で指定します。");
  w.page(0);
  EXPECT_EQ(w.data.front_sheet_pile.moment_range_start, 0);
}

TEST(FrontSheetPilePage, OptionGroupsStoreTheirCodesAndFallBacks) {
  app::ProjectData project = front_project();
  // The three codes below have no button of their own. The switch's 2 and the state's 7 show as
  // buttons 12 and 17, while material 2 selects neither button 9 nor 10; all three are stored back
  // as 1.
  project.front_sheet_pile.front_safety_factor_switch = 2;
  project.front_sheet_pile.front_material = 2;
  project.front_sheet_pile.correction_section_state = 7;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("opt_gm4", 12).value(), 1);
  EXPECT_EQ(w("opt_gm4", 17).value(), 1);
  EXPECT_EQ(w("opt_gm4", 9).value() + w("opt_gm4", 10).value(), 0) << "an unknown grade selects nothing";
  // Runs the page's put directly, without visiting or leaving the page.
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.front_sheet_pile.front_safety_factor_switch, 1);
  EXPECT_EQ(w.data.front_sheet_pile.front_material, 1);
  EXPECT_EQ(w.data.front_sheet_pile.correction_section_state, 1);
}

TEST(FrontSheetPilePage, TheExponentIsAWholeNumberRoundedHalfToEven) {
  PageWindow w(front_project());
  w.load();
  w.page(kPage);
  // 2.5 and 3.5 both go to the even neighbour, 2 and 4, and -1.6 to the nearest whole number, -2.
  // 99999 is held at 32767, the largest signed 16-bit value, and text that is no number gives 0.
  const std::pair<const char*, int> cases[] = {{"2.5", 2}, {"3.5", 4}, {"-1.6", -2}, {"99999", 32767}, {"x", 0}};
  for (const auto& [text, exponent] : cases) {
    w("txt_gm4", 3).set_text(text);
    w.window.run_put(kPage);
    EXPECT_EQ(w.data.front_sheet_pile.front_young_exponent, exponent) << text;
  }
}

TEST(FrontSheetPilePage, TheGivenDepthBoxOpensTheDepth) {
  app::ProjectData project = front_project();
  project.front_sheet_pile.front_embedment_input = 2;
  project.front_sheet_pile.front_embedment_depth = -18.255;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("chk_gm4", 0).value(), 2);
  EXPECT_FALSE(w("txt_gm4", 5).enabled());
  w.page(kPage);
  // The box starts in its third state, 2, so the first click does not tick it and the depth stays
  // closed; the second click brings it to 1, which opens the depth.
  w.click("chk_gm4", 0);
  EXPECT_FALSE(w("txt_gm4", 5).enabled());
  w.click("chk_gm4", 0);
  EXPECT_TRUE(w("txt_gm4", 5).enabled());
  // An emptied field is stored as 0.0 and does not keep the earlier -18.255.
  w.type("txt_gm4", 5, "");
  w.page(0);
  EXPECT_EQ(w.data.front_sheet_pile.front_embedment_input, 1);
  EXPECT_EQ(w.data.front_sheet_pile.front_embedment_depth, 0.0);
  // A state the box has not is shown ticked.
  w.data.front_sheet_pile.front_embedment_input = 5;
  // The data was changed behind the page, so its set procedure is run to refresh the controls: the
  // 5 shows as 1 and opens the depth.
  w.window.run_set(kPage);
  EXPECT_EQ(w("chk_gm4", 0).value(), 1);
  EXPECT_TRUE(w("txt_gm4", 5).enabled());
}

TEST(FrontSheetPilePage, TheListsAndGridsKeepTheChosenSectionsAndDepths) {
  app::ProjectData project = front_project();
  auto& front = project.front_sheet_pile;
  front.front_steel_selection = {};
  front.front_steel_selection.count = 2;
  // Entries hold section numbers, not list rows, so 2 and 15 have to be looked up in the section
  // table before the list can be checked.
  front.front_steel_selection.entries[0] = 2;
  front.front_steel_selection.entries[1] = 15;
  front.front_pc_selection.count = 1;
  front.front_pc_selection.entries[0] = 7;
  front.front_moment_level_count = 2;
  front.front_moment_levels[0] = -5.0;
  front.front_moment_levels[1] = -10.5;
  front.pipe_sheet_piles[0] = {800.0, 12.0, 0, 20.5, 150000.0, 3750.0, 300.5};
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("lst_gm5").item_count(), w.steel_sheet_piles.row_count);
  w.page(kPage);
  // Option 2 is the type that enables sub-tab 1, so it is clicked before that sub-tab is opened.
  w.click("opt_gm4", 2);
  w.sub_tab(kPage, 1);
  const ui::Control& steel = w("lst_gm5");
  // Turns a section number into its row in the steel table, which is also its row in the list, or
  // -1 when the table lacks it.
  const auto row_of_number = [&](int number) {
    for (int r = 0; r < w.steel_sheet_piles.row_count; ++r) {
      if (w.steel_sheet_piles.rows[static_cast<std::size_t>(r)].section_number == number) return r;
    }
    return -1;
  };
  ASSERT_GE(row_of_number(15), 0);
  EXPECT_TRUE(steel.item_selected(row_of_number(2)));
  EXPECT_TRUE(steel.item_selected(row_of_number(15)));
  // Choosing a row that is already selected takes it out, so the count falls from 2 to 1 and
  // section 2 remains as the first entry.
  w.choose("lst_gm5", ui::kNoIndex, row_of_number(15));
  w.page(0);
  EXPECT_EQ(w.data.front_sheet_pile.front_steel_selection.count, 1);
  EXPECT_EQ(w.data.front_sheet_pile.front_steel_selection.entries[0], 2);
  // Nothing below was edited, so the PC selection, the moment levels and the first pipe row must
  // come back as they were given.
  EXPECT_EQ(w.data.front_sheet_pile.front_pc_selection, project.front_sheet_pile.front_pc_selection);
  EXPECT_EQ(w.data.front_sheet_pile.front_moment_level_count, 2);
  EXPECT_EQ(w.data.front_sheet_pile.front_moment_levels[1], -10.5);
  EXPECT_EQ(w.data.front_sheet_pile.pipe_sheet_piles[0], project.front_sheet_pile.pipe_sheet_piles[0]);
}

}  // namespace
}  // namespace pages
