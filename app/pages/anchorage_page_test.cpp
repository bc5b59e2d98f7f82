// Page 4 driven as the user drives it.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"
#include "app/ui/grid.h"
#include "formats/anchorage_types.h"

namespace pages {
namespace {

using testing::PageWindow;

// Page index given to every page, sub-tab and put call below. Tests leave for page 0 when they
// need the screen stored, because leaving the page writes its controls into the data.
constexpr int kPage = 4;

// Base project for the tests. All three load cases are on, so an input that depends on a load case
// is not disabled for that reason; tests about the towing inputs set case_towing back to 0 before
// building the window.
app::ProjectData anchorage_project() {
  app::ProjectData data = testing::sample_project();
  data.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPile);
  data.basic_conditions.embedment_method = 0;
  data.basic_conditions.case_normal = 1;
  data.basic_conditions.case_seismic = 1;
  data.basic_conditions.case_towing = 1;
  return data;
}

// Enabled state of sub-tabs 2 to 5 in the order steel sheet pile, PC sheet pile, pipe pile, H
// pile. Sub-tabs 0 and 1 are left out because they hold the general inputs, not a section list.
std::vector<bool> section_tabs(PageWindow& w) {
  const ui::Control& page = w.window.page(kPage);
  return {page.tab_enabled(2), page.tab_enabled(3), page.tab_enabled(4), page.tab_enabled(5)};
}

// One start of the failure plane: the first three members are stored before loading, the last two
// are the code and the selected button expected afterwards. The deeper flag matters only where
// code 2 results, choosing button 30 for 1 and button 22 for 0.
struct RiseCase {
  int embedment_method;
  std::int16_t stored, deeper;
  std::int16_t shown_code;
  int option;
};

TEST(AnchoragePage, TheFailurePlaneStartIsBroughtInLineWithTheEmbedmentMethod) {
  // Code 1 belongs to embedment method 0 and code 2 to method 1, while code 0 fits every method.
  // So method 0 with stored 2 becomes 1 (button 13), method 1 with stored 1 becomes 2, and method
  // 2 with stored 2 falls back to 0 (button 12).
  const RiseCase cases[] = {
      {0, 2, 0, 1, 13}, {1, 1, 1, 2, 30}, {1, 2, 0, 2, 22}, {2, 2, 1, 0, 12}, {0, 0, 0, 0, 12}, {2, 0, 0, 0, 12},
  };
  for (const RiseCase& c : cases) {
    app::ProjectData project = anchorage_project();
    project.basic_conditions.embedment_method = static_cast<std::int16_t>(c.embedment_method);
    project.anchorage.anchorage_rise_position = c.stored;
    project.anchorage.anchorage_rise_deeper = c.deeper;
    PageWindow w(project);
    w.load();
    const std::string label = "method " + std::to_string(c.embedment_method) + " stored " + std::to_string(c.stored);
    // No put has run yet, so this proves that loading itself corrects the stored code and not just
    // the button shown.
    EXPECT_EQ(w.data.anchorage.anchorage_rise_position, c.shown_code) << label;
    EXPECT_EQ(w("opt_gm9", c.option).value(), 1) << label;
    EXPECT_EQ(w("opt_gm9", 13).enabled(), c.embedment_method == 0) << label;
    EXPECT_EQ(w("opt_gm9", 22).enabled(), c.embedment_method == 1) << label;
    EXPECT_EQ(w("opt_gm9", 30).enabled(), c.embedment_method == 1) << label;
    EXPECT_TRUE(w("opt_gm9", 12).enabled()) << label;
  }
}

struct LateralCase {
  std::int16_t method;  // 0 C-type ground, 1 S-type, 2 Chang
  std::int16_t stored;
  std::int16_t shown;
};

TEST(AnchoragePage, TheLateralMethodIsBroughtInLineWithTheCalculationMethod) {
  // Code 1 goes with method 0 and code 2 with method 1, so a mismatched pair is swapped: 0/2 gives
  // 1 and 1/1 gives 2. Code 0 is valid for both, and Chang's method leaves the stored code alone
  // since it does not use kc/ks.
  const LateralCase cases[] = {{0, 2, 1}, {1, 1, 2}, {0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {2, 2, 2}};
  for (const LateralCase& c : cases) {
    app::ProjectData project = anchorage_project();
    project.anchorage.anchorage_embedment_method = c.method;
    project.anchorage.lateral_constant_method = c.stored;
    PageWindow w(project);
    w.load();
    EXPECT_EQ(w.data.anchorage.lateral_constant_method, c.shown) << c.method << "/" << c.stored;
    // Codes 0, 1 and 2 sit on consecutive buttons 17, 18 and 19, so a corrected 2 must select
    // button 19.
    EXPECT_EQ(w("opt_gm9", 17 + c.shown).value(), 1) << c.method << "/" << c.stored;
  }
}

// Expected screen for one stored member code. The code is not the button index: code 8 is shown by
// button 3, and code 3 has no button at all, yet it still has its own set of enabled inputs.
struct MemberCase {
  std::int16_t code;
  int option;  // -1: none
  std::int16_t joint_switch;
  bool material, widths, joints;
  std::vector<bool> tabs;
};

TEST(AnchoragePage, TheStoredMemberSetsTheJointEfficiencySwitchAndItsInputs) {
  const MemberCase cases[] = {
      {0, 0, 1, true, true, true, {false, false, false, false}},
      {2, 2, 1, true, true, true, {true, false, false, false}},
      {8, 3, 0, true, false, false, {false, true, false, false}},
      {3, -1, 0, true, true, false, {false, false, false, false}},
      {5, 5, 0, false, true, false, {false, false, false, false}},
      {6, 6, 0, false, true, false, {false, false, true, false}},
      {7, 7, 0, true, false, false, {false, false, false, true}},
  };
  for (const MemberCase& c : cases) {
    app::ProjectData project = anchorage_project();
    project.anchorage.anchorage_designation = c.code;
    // The flag starts at the opposite of the expected value, for example 0 where 1 is expected, so
    // the check passes only if loading really writes it.
    project.anchorage.joint_efficiency_flag = static_cast<std::int16_t>(1 - c.joint_switch);
    PageWindow w(project);
    w.load();
    const std::string label = "code " + std::to_string(c.code);
    EXPECT_EQ(w.data.anchorage.joint_efficiency_flag, c.joint_switch) << label;
    if (c.option >= 0) {
      EXPECT_EQ(w("opt_gm9", c.option).value(), 1) << label;
    }
    EXPECT_EQ(w("opt_gm9", 10).enabled(), c.material) << label;
    // Box 26 also depends on the towing case. The base project computes towing, so here the member
    // alone decides.
    EXPECT_EQ(w("txt_gm9", 26).enabled(), c.material) << label;
    EXPECT_EQ(w("txt_gm9", 4).enabled(), c.widths) << label;
    EXPECT_EQ(w("txt_gm9", 33).enabled(), c.joints) << label;
    EXPECT_EQ(section_tabs(w), c.tabs) << label;
    // The U-type family frame is open for code 0 only, even though code 2 is a steel sheet pile
    // too.
    EXPECT_EQ(w("fra_gm9", 1).enabled(), c.code == 0) << label;
  }
}

TEST(AnchoragePage, AMemberWithoutAButtonIsNeverStoredBack) {
  app::ProjectData project = anchorage_project();
  project.anchorage.anchorage_designation = 3;
  project.anchorage.anchorage_u_pile_type = 9;
  project.anchorage.anchorage_kh_method = 12;
  PageWindow w(project);
  w.load();
  for (int option = 0; option <= 7; ++option) EXPECT_EQ(w("opt_gm9", option).value(), 0) << option;
  w.window.run_put(kPage);
  // With no member button selected, put falls through to the last member, code 7. The U type and
  // kh method below behave differently and leave the field untouched when nothing is selected.
  EXPECT_EQ(w.data.anchorage.anchorage_designation, 7);
  EXPECT_EQ(w.data.anchorage.anchorage_u_pile_type, 9) << "no U-type button: the field keeps its value";
  EXPECT_EQ(w.data.anchorage.anchorage_kh_method, 12) << "no kh button: the field keeps its value";
}

TEST(AnchoragePage, ChoosingAMemberSwitchesItsInputsTheSwitchAndTheSubTabs) {
  app::ProjectData project = anchorage_project();
  project.basic_conditions.case_towing = 0;
  project.anchorage.anchorage_embedment_method = 2;  // Chang
  // BH opens only when the member and the kh method both allow it. Chang's method with a
  // road-bridge kh meets the second condition throughout, so changes in box 13 below come from the
  // member alone.
  project.anchorage.anchorage_kh_method = 4;         // from C, road-bridge rules
  PageWindow w(project);
  w.load();
  w.page(kPage);
  w.click("opt_gm9", 1);
  EXPECT_TRUE(w("txt_gm9", 13).enabled()) << "BH for a sheet pile";
  EXPECT_TRUE(w("txt_gm9", 31).enabled());
  EXPECT_FALSE(w("opt_gm9", 8).enabled());
  // The joint flag changes at the click itself, whereas the member code reaches the data only when
  // the page is left.
  EXPECT_EQ(w.data.anchorage.joint_efficiency_flag, 1);
  w.click("opt_gm9", 3);
  EXPECT_EQ(section_tabs(w), (std::vector<bool>{false, true, false, false}));
  EXPECT_FALSE(w("txt_gm9", 13).enabled());
  EXPECT_FALSE(w("txt_gm9", 4).enabled());
  EXPECT_FALSE(w("txt_gm9", 31).enabled());
  EXPECT_TRUE(w("opt_gm9", 11).enabled());
  EXPECT_TRUE(w("txt_gm9", 1).enabled());
  EXPECT_FALSE(w("txt_gm9", 26).enabled()) << "towing is not computed";
  EXPECT_EQ(w.data.anchorage.joint_efficiency_flag, 0) << "written when the member is chosen";
  w.click("opt_gm9", 5);
  EXPECT_EQ(section_tabs(w), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(w("txt_gm9", 0).enabled());
  EXPECT_FALSE(w("opt_gm9", 10).enabled());
  EXPECT_TRUE(w("txt_gm9", 5).enabled());
  EXPECT_TRUE(w("txt_gm9", 13).enabled());
  w.page(0);
  EXPECT_EQ(w.data.anchorage.anchorage_designation, 5);
}

// Buttons 27, 28 and 29 choose C-type ground, S-type ground and Chang's method. The first two open
// the kc/ks inputs and close kh, Chang's method does the reverse, and the selections on the closed
// side are kept throughout.
TEST(AnchoragePage, TheCalculationMethodSwitchesBetweenKhAndKcKs) {
  app::ProjectData project = anchorage_project();
  project.anchorage.anchorage_embedment_method = 2;
  project.anchorage.anchorage_kh_method = 1;  // Yokoyama
  project.anchorage.lateral_constant_method = 1;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  EXPECT_TRUE(w("txt_gm9", 8).enabled());
  for (int box : {7, 9, 23, 24, 25, 34, 10, 11, 12, 13, 29}) EXPECT_FALSE(w("txt_gm9", box).enabled()) << box;
  EXPECT_FALSE(w("fra_gm9", 19).enabled());
  EXPECT_TRUE(w("qveflg_optposM", 1).grid().input_enabled());
  w.click("opt_gm9", 27);
  EXPECT_FALSE(w("opt_gm9", 15).enabled());
  EXPECT_FALSE(w("txt_gm9", 8).enabled());
  EXPECT_FALSE(w("txt_gm9", 18).enabled());
  EXPECT_FALSE(w("qveflg_optposM", 1).grid().input_enabled());
  EXPECT_TRUE(w("txt_gm9", 11).enabled());
  EXPECT_FALSE(w("opt_gm9", 19).enabled());
  w.click("opt_gm9", 28);
  EXPECT_FALSE(w("opt_gm9", 18).enabled());
  EXPECT_EQ(w("opt_gm9", 18).value(), 1) << "a disabled option stays selected";
  // Button 18 is still selected but not usable for S-type ground, so its value boxes close as
  // well. They open again only once a permitted button, here 17, is chosen.
  for (int box : {10, 11, 12}) EXPECT_FALSE(w("txt_gm9", box).enabled()) << box;
  w.sub_tab(kPage, 1);
  w.click("opt_gm9", 17);
  EXPECT_TRUE(w("txt_gm9", 10).enabled());
  w.sub_tab(kPage, 0);
  w.click("opt_gm9", 29);
  // The Yokoyama choice survived the two switches away from Chang's method, so its box opens again
  // without a new click.
  EXPECT_TRUE(w("txt_gm9", 8).enabled());
  EXPECT_FALSE(w("opt_gm9", 17).enabled());
  EXPECT_FALSE(w("txt_gm9", 10).enabled());
  w.sub_tab(kPage, 1);
  w.click("opt_gm9", 26);
  EXPECT_TRUE(w("txt_gm9", 25).enabled());
  EXPECT_FALSE(w("txt_gm9", 8).enabled());
  EXPECT_TRUE(w("txt_gm9", 29).enabled());
  EXPECT_TRUE(w("txt_gm9", 30).enabled());
  EXPECT_TRUE(w("txt_gm9", 13).enabled()) << "a U-type sheet pile with a road-bridge method";
  w.page(0);
  EXPECT_EQ(w.data.anchorage.anchorage_embedment_method, 2);
  EXPECT_EQ(w.data.anchorage.anchorage_kh_method, 5);
  // Button 17 was disabled by Chang's method but is still selected, and put stores the selection
  // regardless of the enabled state.
  EXPECT_EQ(w.data.anchorage.lateral_constant_method, 0);
}

TEST(AnchoragePage, TheGroundSurfaceCrossingClearsTheProjectionsOnlyWhenChosen) {
  app::ProjectData project = anchorage_project();
  project.basic_conditions.case_towing = 0;
  project.anchorage.failure_plane_crossing = 1;
  // Nonzero lengths together with crossing code 1 show the difference between loading and
  // clicking: loading only disables the boxes, while clicking button 21 overwrites them with zero.
  project.anchorage.virtual_projection = {1.5, 2.0, 0.5, 0.0};
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("txt_gm9", 6).text(), "1.500") << "the stored lengths are shown";
  EXPECT_FALSE(w("txt_gm9", 6).enabled());
  // Putting straight after loading must return 1.5, 2.0 and 0.5 unchanged, although their boxes
  // are disabled.
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchorage.virtual_projection, (app::Doubles<4>{1.5, 2.0, 0.5, 0.0}));
  w.page(kPage);
  w.sub_tab(kPage, 1);
  w.click("opt_gm9", 20);
  EXPECT_TRUE(w("txt_gm9", 14).enabled());
  EXPECT_FALSE(w("txt_gm9", 28).enabled()) << "towing is not computed";
  w.click("opt_gm9", 21);
  EXPECT_EQ(w("txt_gm9", 6).text(), "0.000");
  EXPECT_EQ(w("txt_gm9", 28).text(), "0.000");
  w.click("opt_gm9", 20);
  EXPECT_EQ(w("txt_gm9", 14).text(), "0.000") << "the earlier lengths do not come back";
  w.page(0);
  EXPECT_EQ(w.data.anchorage.failure_plane_crossing, 0);
  EXPECT_EQ(w.data.anchorage.virtual_projection, (app::Doubles<4>{0.0, 0.0, 0.0, 0.0}));
}

TEST(AnchoragePage, TheCheckBoxesOpenTheDepthAndTheDisplacements) {
  app::ProjectData project = anchorage_project();
  project.basic_conditions.case_towing = 0;
  project.anchorage.displacement_check = 2;
  project.anchorage.anchorage_embedment_input = 1;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("chk_gm9", 2).value(), 2);
  EXPECT_FALSE(w("txt_gm9", 20).enabled()) << "a grey box counts as unchecked";
  EXPECT_TRUE(w("txt_gm9", 22).enabled());
  w.page(kPage);
  // Two clicks are needed from the grey state: the first clears the box to 0, the second checks it
  // to 1, which is the value stored at the end.
  w.click("chk_gm9", 2);
  w.click("chk_gm9", 2);
  EXPECT_TRUE(w("txt_gm9", 20).enabled());
  EXPECT_TRUE(w("txt_gm9", 21).enabled());
  EXPECT_FALSE(w("txt_gm9", 27).enabled());
  w.sub_tab(kPage, 1);
  w.click("chk_gm9", 0);
  EXPECT_FALSE(w("txt_gm9", 22).enabled());
  w.page(0);
  EXPECT_EQ(w.data.anchorage.displacement_check, 1);
  EXPECT_EQ(w.data.anchorage.anchorage_embedment_input, 0);
}

TEST(AnchoragePage, TheListsAndGridsKeepTheChosenSectionsAndPiles) {
  app::ProjectData project = anchorage_project();
  auto& a = project.anchorage;
  a.anchorage_designation = 7;
  a.anchorage_pc_selection = {};
  a.anchorage_pc_selection.count = 1;
  a.anchorage_pc_selection.entries[0] = 3;
  // The pile is placed at index 2 to leave a gap before it. Empty rows are dropped on display, so
  // it appears in grid row 1 and comes back at index 0 after the page is left.
  a.anchor_pipe_piles[2] = {609.6, 9.0, 71500.0, 2350.0, 0.0};
  a.anchor_h_piles[0] = {400.0, 400.0, 13.0, 21.0, 66600, 3330, 0.0};
  a.anchorage_moment_level_count = 1;
  a.anchorage_moment_levels[0] = 2.5;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  w.sub_tab(kPage, 5);
  EXPECT_EQ(w("qveflg_H_kui").grid().cell_text(1, 5), "66600");
  EXPECT_EQ(w("qveflg_kokan_kui").grid().cell_text(1, 1), "609.6") << "packed";
  // Grid rows count from 1 and array entries from 0, so this new pile in row 2 is stored as entry
  // 1. Columns 1 to 4 take the height and the three other dimensions.
  ASSERT_TRUE(w("qveflg_H_kui").grid().user_edit(2, 1, "300"));
  for (int col = 2; col <= 4; ++col) ASSERT_TRUE(w("qveflg_H_kui").grid().user_edit(2, col, "10"));
  w.page(0);
  EXPECT_EQ(w.data.anchorage.anchor_pipe_piles[0], (app::PipePileRow{609.6, 9.0, 71500.0, 2350.0, 0.0}));
  EXPECT_EQ(w.data.anchorage.anchor_h_piles[1].height, 300.0);
  // The member is an H pile, so the PC list's sub-tab is disabled, yet its selection must survive
  // the put unchanged.
  EXPECT_EQ(w.data.anchorage.anchorage_pc_selection, project.anchorage.anchorage_pc_selection);
  EXPECT_EQ(w.data.anchorage.anchorage_moment_level_count, 1);
  EXPECT_EQ(w.data.anchorage.anchorage_moment_levels[0], 2.5);
}

TEST(AnchoragePage, EnteringAFieldShowsTheDefaultItsZeroStandsFor) {
  PageWindow w(anchorage_project());
  w.load();
  w.page(kPage);
  ASSERT_TRUE(w.form().set_focus(w("txt_gm9", 3)));
  EXPECT_EQ(w.window.status_bar().panel_text(1),
            "0.0を指定すれば､指定した矢板のヤング係数を使用します｡ （鋼矢板/鋼管矢板 E=200.0 kN/mm2 PC矢板 E=35.0 kN/mm2）");
  ASSERT_TRUE(w.form().set_focus(w("txt_gm9", 28)));
  EXPECT_EQ(w.window.status_bar().panel_text(1), "0又は負の値の場合、杭の突出はなしとします。");
  w.sub_tab(kPage, 1);
  w.type("txt_gm9", 9, "67.89");
  // The typed value is rounded to the one decimal of this box, not cut off, which would give 67.8.
  EXPECT_EQ(w("txt_gm9", 9).text(), "67.9");
}

}  // namespace
}  // namespace pages
