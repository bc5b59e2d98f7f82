// Page 10 driven as the user drives it.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"
#include "app/ui/grid.h"
#include "formats/anchorage_types.h"

namespace pages {
namespace {

using testing::PageWindow;

constexpr int kPage = 10;
// The page is reached through two numberings: PageWindow::page takes this item, while run_set,
// run_put and sub_tab take kPage. Swapping them would address another page.
constexpr int kAnchorageItem = 4;
constexpr int kBearingTab = 2;
// Paired by position with kKhBoxes: option 7 belongs to box 3, option 10 to box 6. Up to option 12
// the box is the option less 4, but option 19 goes with box 13, so a table is needed. An entry
// added to one array must be added to the other at the same place.
constexpr std::array<int, 7> kKhOptions = {7, 8, 9, 10, 11, 12, 19};
constexpr std::array<int, 7> kKhBoxes = {3, 4, 5, 6, 7, 8, 13};

// The defaults load as method option 1, kh option 10, crossing option 5 and a seismic case that is
// computed. The codes are cast without a range check, so a test can also store one that has no
// option, such as kh method 7.
app::ProjectData group_project(int method = 1, int kh_method = 3, int crossing = 0, int seismic = 1) {
  app::ProjectData data = testing::sample_project();
  data.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
  data.basic_conditions.case_seismic = static_cast<std::int16_t>(seismic);
  auto& group = data.anchor_pile_group;
  group.group_method = static_cast<std::int16_t>(method);
  group.group_kh_method = static_cast<std::int16_t>(kh_method);
  group.group_failure_plane_crossing = static_cast<std::int16_t>(crossing);
  return data;
}

// The kh boxes that can be typed, as the indexes of their options.
std::vector<int> open_kh_boxes(PageWindow& w) {
  // Goes by option index, not box index, so that a result compares directly with the option
  // clicked: box 6 open gives 10. The order is that of the tables.
  std::vector<int> open;
  for (std::size_t k = 0; k < kKhBoxes.size(); ++k) {
    if (w("txt_gm21", kKhBoxes[k]).enabled()) open.push_back(kKhOptions[k]);
  }
  return open;
}

TEST(PileGroupPage, AxialBearingAloneClosesTheLateralInputsAndTheLateralMethodOpensTheChosenKh) {
  PageWindow w(group_project(1, 3));
  w.load();
  w.page(kAnchorageItem);
  // Stored kh code 3 selects option 7 + 3 = 10, and only the box of that option is open.
  EXPECT_EQ(open_kh_boxes(w), (std::vector<int>{10}));
  w.click("opt_gm21", 0);
  EXPECT_EQ(open_kh_boxes(w), std::vector<int>{});
  for (const char* name : {"opt_gm21"}) {
    for (int index : {7, 19, 13, 15}) EXPECT_FALSE(w(name, index).enabled()) << index;
  }
  for (int frame : {6, 7, 9, 10}) EXPECT_FALSE(w("fra_gm21", frame).enabled()) << frame;
  EXPECT_FALSE(w("txt_gm21", 2).enabled()) << "α";
  EXPECT_FALSE(w("txt_gm21", 10).enabled()) << "projection";
  w.click("opt_gm21", 1);
  // No kh option was clicked in between. The axial method closes the boxes but keeps the
  // selection, and the lateral method reopens the box from it.
  EXPECT_EQ(open_kh_boxes(w), (std::vector<int>{10}));
  EXPECT_TRUE(w("opt_gm21", 19).enabled());
  EXPECT_TRUE(w("opt_gm21", 14).enabled());
  EXPECT_TRUE(w("txt_gm21", 2).enabled());
  EXPECT_TRUE(w("txt_gm21", 12).enabled());
  // The seismic projection is open because the defaults combine crossing 0 with a computed seismic
  // case; either one changed would keep it closed.
  EXPECT_TRUE(w("txt_gm21", 11).enabled());
}

// The three flags are the expected enabled states of the α frame, of the normal α box and of the
// seismic α box with its caption.
struct KhCase {
  int option;
  int seismic;
  bool alpha_frame, alpha_normal, alpha_seismic;
};

TEST(PileGroupPage, EachKhOptionOpensItsOwnBoxAndTheRoadBridgeEstimatesTheirAlpha) {
  // Options 10 to 12 open the α frame. Option 11 runs without the seismic case, which shows that
  // the seismic box needs both a fitting kh option and that case, while the normal box needs the
  // option alone.
  const KhCase cases[] = {
      {7, 1, false, false, false}, {8, 1, false, false, false},  {9, 1, false, false, false},
      {10, 1, true, true, true},   {11, 0, true, true, false},   {12, 1, true, true, true},
      {19, 1, false, false, false},
  };
  for (const KhCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kh option " << c.option << " seismic " << c.seismic);
    // A new window for each row, starting from kh code 0, which is option 7. For the other rows
    // the click therefore also has to close the box that loading opened.
    PageWindow w(group_project(1, 0, 0, c.seismic));
    w.load();
    w.page(kAnchorageItem);
    w.click("opt_gm21", c.option);
    EXPECT_EQ(open_kh_boxes(w), (std::vector<int>{c.option}));
    EXPECT_EQ(w("fra_gm21", 10).enabled(), c.alpha_frame);
    EXPECT_EQ(w("txt_gm21", 2).enabled(), c.alpha_normal);
    EXPECT_EQ(w("txt_gm21", 12).enabled(), c.alpha_seismic);
    EXPECT_EQ(w("lbl_gm21", 6).enabled(), c.alpha_seismic);
    // Leaving the page writes its controls to the project, so the stored code can be read only
    // after this.
    w.page(0);
    // Options 7 to 12 store 0 to 5. Option 19 lies outside that run and stores 6, where the
    // subtraction would give 12.
    const int code = c.option == 19 ? 6 : c.option - 7;
    EXPECT_EQ(w.data.anchor_pile_group.group_kh_method, code);
  }
}

TEST(PileGroupPage, TheCrossingDecidesTheProjectionLengthsOfTheComputedCases) {
  app::ProjectData project = group_project(1, 0, 0, 0);
  project.anchor_pile_group.group_projection = {1.25, 2.5, 3.0, 4.0};
  PageWindow w(project);
  w.load();
  w.page(kAnchorageItem);
  EXPECT_FALSE(w("txt_gm21", 10).visible()) << "the projection lengths are never shown";
  // Enabled and visible are separate states here: the box stays hidden, yet its enabled state
  // still follows the method, the crossing and the computed cases.
  EXPECT_TRUE(w("txt_gm21", 10).enabled());
  EXPECT_FALSE(w("txt_gm21", 11).enabled());
  // The seismic pair, open from an earlier state, is left as it was by the
  // method; the crossing closes it.
  w("txt_gm21", 11).set_enabled(true);
  w.click("opt_gm21", 0);
  w.click("opt_gm21", 1);
  EXPECT_FALSE(w("txt_gm21", 11).enabled()) << "the axial method closed it";
  w("txt_gm21", 11).set_enabled(true);
  w.click("opt_gm21", 1);
  w.click("opt_gm21", 6);
  w.click("opt_gm21", 1);
  // Choosing crossing option 6 closes the boxes and also overwrites their texts, so 1.25 and 2.5
  // are lost. Clicking the lateral method again must not reopen them.
  EXPECT_FALSE(w("txt_gm21", 10).enabled()) << "no projection at the surface";
  EXPECT_EQ(w("txt_gm21", 10).text(), "0.000");
  EXPECT_EQ(w("txt_gm21", 11).text(), "0.000");
  w.click("opt_gm21", 5);
  EXPECT_TRUE(w("txt_gm21", 10).enabled());
  // The seismic box stays closed although the crossing allows a projection, because case_seismic
  // is 0 in this project.
  EXPECT_FALSE(w("txt_gm21", 11).enabled());
  w.click("opt_gm21", 0);
  w.click("opt_gm21", 5);
  // The order is reversed here: the crossing is clicked while the axial method is already chosen,
  // so the crossing handler has to look at the method too.
  EXPECT_FALSE(w("txt_gm21", 10).enabled()) << "axial bearing alone";
  w.page(0);
  // The first two lengths keep the zeros set by the crossing, as going back to option 5 restores
  // nothing. The last two come through unchanged.
  EXPECT_EQ(w.data.anchor_pile_group.group_projection, (app::Doubles<4>{0.0, 0.0, 3.0, 4.0}));
}

// Counterpart of the clicked crossing: selecting option 6 while the project is loaded closes the
// box but must not zero it. Otherwise opening and committing a project would wipe its stored
// lengths.
TEST(PileGroupPage, ALoadedSurfaceCrossingStillShowsTheStoredProjections) {
  app::ProjectData project = group_project(1, 0, 1);
  project.anchor_pile_group.group_projection = {1.2345, 2.0, 0.0, 0.0};
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("opt_gm21", 6).value(), 1);
  EXPECT_EQ(w("txt_gm21", 10).text(), "1.2345") << "a closed box shows the value held";
  EXPECT_FALSE(w("txt_gm21", 10).enabled());
  w.commit_all_pages();
  EXPECT_EQ(w.data.anchor_pile_group.group_projection[0], 1.2345);
}

TEST(PileGroupPage, ALoadedAxialMethodLeavesEveryKhBoxClosed) {
  PageWindow w(group_project(0, 4));
  w.load();
  // Code 4 still selects option 11, so the choice is visible and can be stored again although its
  // box is closed.
  EXPECT_EQ(w("opt_gm21", 11).value(), 1);
  EXPECT_EQ(open_kh_boxes(w), std::vector<int>{});
  EXPECT_FALSE(w("txt_gm21", 2).enabled());
}

// Code 7 lies past the last kh code, 6, and selects nothing. What is stored then depends on the
// state before: with no selection the project keeps 7, with option 9 left over from code 2 the
// page writes 9 - 7 = 2.
TEST(PileGroupPage, AnUnknownKhMethodKeepsTheSelectionOrTheStoredCode) {
  PageWindow w(group_project(1, 7));
  w.load();
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_pile_group.group_kh_method, 7) << "nothing selected since the start";
  w.data.anchor_pile_group.group_kh_method = 2;
  w.window.run_set(kPage);
  w.data.anchor_pile_group.group_kh_method = 7;
  w.window.run_set(kPage);
  EXPECT_EQ(w("opt_gm21", 9).value(), 1);
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_pile_group.group_kh_method, 2);
}

// The fields method, code and deeper go into the project before loading; stored is the rise
// position expected in the project afterwards, and shown is the option expected to be selected.
struct RiseCase {
  int method, code, deeper, stored, shown;
};

TEST(PileGroupPage, TheRisePointFollowsTheEmbedmentMethod) {
  // Method 1 turns code 1 into 2, and the deeper flag picks option 18 instead of 4. Method 0 turns
  // code 2 into 1, option 3. Method 2 reduces code 1 to 0, option 2. With code 0 the deeper flag
  // has no effect.
  const RiseCase cases[] = {
      {1, 1, 0, 2, 4}, {1, 1, 1, 2, 18}, {0, 2, 1, 1, 3}, {2, 1, 0, 0, 2}, {2, 0, 0, 0, 2}, {0, 0, 1, 0, 2},
  };
  for (const RiseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method << " code " << c.code);
    app::ProjectData project = group_project();
    project.basic_conditions.embedment_method = static_cast<std::int16_t>(c.method);
    project.anchor_pile_group.group_rise_position = static_cast<std::int16_t>(c.code);
    project.anchor_pile_group.group_rise_deeper = static_cast<std::int16_t>(c.deeper);
    PageWindow w(project);
    w.load();
    // Neither run_put nor a page change has happened, so loading itself corrects the code in the
    // project.
    EXPECT_EQ(w.data.anchor_pile_group.group_rise_position, c.stored);
    EXPECT_EQ(w("opt_gm21", c.shown).value(), 1);
    EXPECT_EQ(w("opt_gm21", 3).enabled(), c.method == 0);
    EXPECT_EQ(w("opt_gm21", 18).enabled(), c.method == 1);
    EXPECT_TRUE(w("opt_gm21", 2).enabled());
  }
}

TEST(PileGroupPage, ThePileKindShowsItsGridAndHPilesAreDrivenOnly) {
  app::ProjectData project = group_project();
  project.anchor_pile_group.driving_method = 3;
  PageWindow w(project);
  w.load();
  w.page(kAnchorageItem);
  EXPECT_TRUE(w("qveflg_gm21", 0).visible());
  EXPECT_FALSE(w("qveflg_km_hkui").visible());
  EXPECT_EQ(w("qveflg_gm21", 0).geometry().left, 1560);
  EXPECT_TRUE(w("txt_gm22", 2).enabled()) << "the embedded pile's η";
  w.click("opt_gm21", 17);
  EXPECT_FALSE(w("qveflg_gm21", 0).visible());
  EXPECT_TRUE(w("qveflg_km_hkui").visible());
  EXPECT_EQ(w("qveflg_km_hkui").geometry().left, 780);
  EXPECT_EQ(w("qveflg_km_hkui").geometry().top, 900);
  // Stored method 3 had selected option 2. Clicking the H section disables options 1 and 2, so the
  // selection moves to option 0, and the open rows move with it from η to the driven inputs.
  EXPECT_EQ(w("opt_gm22", 0).value(), 1);
  EXPECT_FALSE(w("opt_gm22", 1).enabled());
  EXPECT_FALSE(w("opt_gm22", 2).enabled());
  EXPECT_FALSE(w("lbl_gm22", 10).enabled());
  EXPECT_TRUE(w("txt_gm22", 0).enabled());
  EXPECT_FALSE(w("txt_gm22", 2).enabled());
  w.click("opt_gm21", 16);
  EXPECT_TRUE(w("opt_gm22", 2).enabled());
  EXPECT_EQ(w("opt_gm22", 0).value(), 1) << "the method stays driven";
  w.page(0);
  EXPECT_EQ(w.data.anchor_pile_group.group_pile_kind, formats::kGroupPipePiles);
  // The driving method is stored as the option plus 1. The original 3 is gone, since returning to
  // pipe piles reopens the options without selecting the old one.
  EXPECT_EQ(w.data.anchor_pile_group.driving_method, 1);
}

TEST(PileGroupPage, BothGridsKeepTheirValuesWhicheverKindIsChosen) {
  app::ProjectData project = group_project();
  project.anchor_pile_group.group_pile_kind = formats::kGroupHPiles;
  project.anchor_pile_group.group_pipe_diameter = {600.04, 500.0, 7.0};
  project.anchor_pile_group.group_h_height = {300.0, 350.0, 0.0};
  project.anchor_pile_group.group_pipe_extra = {1.0, 1.0, 1.0};
  PageWindow w(project);
  w.load();
  w.page(kAnchorageItem);
  w.sub_tab(kPage, 1);
  ui::GridModel& h_grid = w("qveflg_km_hkui").grid();
  // Column 2 is the second pile: the edit changes group_h_height[1] from 350 to 400.
  ASSERT_TRUE(h_grid.user_edit(2, 2, "400"));
  w.page(0);
  const auto& group = w.data.anchor_pile_group;
  EXPECT_EQ(group.group_pipe_diameter, (app::Doubles<3>{600.04, 500.0, 7.0}));
  EXPECT_EQ(group.group_h_height, (app::Doubles<3>{300.0, 400.0, 0.0}));
  // Storing zeroes the entries of the two piles, even with H piles chosen. The third entry has no
  // column in the grid and stays, like the 7.0 of the diameters.
  EXPECT_EQ(group.group_pipe_extra, (app::Doubles<3>{0.0, 0.0, 1.0}));
}

struct InstallCase {
  int option;
  std::vector<int> open_rows;
  bool tip_options;
};

// A row is one input with its push-in box at the row index, its pull-out box at row + 10 and its
// caption. The three must agree; a mismatch fails here, and the returned list follows the push-in
// box.
std::vector<int> open_bearing_rows(PageWindow& w) {
  std::vector<int> open;
  for (int row = 0; row <= 8; ++row) {
    const bool push = w("txt_gm22", row).enabled();
    EXPECT_EQ(w("txt_gm22", row + 10).enabled(), push) << "the pull-out box of row " << row;
    EXPECT_EQ(w("lbl_gm22", row).enabled(), push) << "the caption of row " << row;
    if (push) open.push_back(row);
  }
  return open;
}

TEST(PileGroupPage, EachInstallationMethodOpensItsOwnBearingInputs) {
  const InstallCase cases[] = {
      {0, {0, 1}, false},
      {1, {6}, true},  // the tip option loaded: ｾﾒﾝﾄﾐﾙｸ (先端砂層)
      {2, {2, 3}, false},
      {3, {}, false},
  };
  for (const InstallCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "installation option " << c.option);
    app::ProjectData project = group_project();
    // Tip code 2 selects option 5, which is why installation option 1 is expected to open row 6.
    project.anchor_pile_group.bored_tip_method = 2;
    PageWindow w(project);
    w.load();
    w.page(kAnchorageItem);
    w.sub_tab(kPage, kBearingTab);
    // Another option is selected first, so that the one under test is a real change and has rows
    // to close as well as to open.
    w.click("opt_gm22", c.option == 0 ? 2 : 0);
    if (c.option == 3) {
      w("opt_gm22", 3).set_value(1);  // the hidden option, chosen from code
    } else {
      w.click("opt_gm22", c.option);
    }
    EXPECT_EQ(open_bearing_rows(w), c.open_rows);
    EXPECT_EQ(w("opt_gm22", 8).enabled(), c.tip_options);
    EXPECT_EQ(w("opt_gm22", 15).enabled(), c.tip_options);
    EXPECT_FALSE(w("fra_gm22", 4).enabled()) << "the cast-in-place frame never opens";
    EXPECT_FALSE(w("opt_gm22", 9).enabled());
    EXPECT_TRUE(w("opt_gm22", 0).enabled());
  }
}

TEST(PileGroupPage, EachTipOptionOfAnInnerExcavationPileOpensItsOwnRows) {
  // All cases run in one window, so each click must also close the rows of the case before.
  // Options 7 and 11 have no input and leave all rows closed.
  const std::pair<int, std::vector<int>> cases[] = {
      {4, {4, 5}}, {5, {6}}, {6, {7}}, {7, {}}, {8, {8}}, {11, {}},
  };
  PageWindow w(group_project());
  w.load();
  w.page(kAnchorageItem);
  w.sub_tab(kPage, kBearingTab);
  w.click("opt_gm22", 1);
  for (const auto& [option, rows] : cases) {
    w.click("opt_gm22", option);
    EXPECT_EQ(open_bearing_rows(w), rows) << option;
  }
  w.page(0);
  // The last case left option 11 selected. It is stored as 6, out of step with option 4, which is
  // stored as 1.
  EXPECT_EQ(w.data.anchor_pile_group.bored_tip_method, 6);
  EXPECT_EQ(w.data.anchor_pile_group.driving_method, 2);
}

TEST(PileGroupPage, ATipOptionFromCodeWithAnotherInstallationMethodChangesNothing) {
  PageWindow w(group_project());
  w.load();
  w.page(kAnchorageItem);
  w.sub_tab(kPage, kBearingTab);
  w.click("opt_gm22", 0);
  w("opt_gm22", 8).set_value(1);
  // Tip option 8 would open row 8 under installation option 1. With option 0 chosen, its handler
  // must leave rows 0 and 1 as they are.
  EXPECT_EQ(open_bearing_rows(w), (std::vector<int>{0, 1}));
}

struct StoredCodes {
  int install, tip;
  int install_option, tip_option;
  int install_back, tip_back;
};

TEST(PileGroupPage, InstallationAndTipCodesWithoutAnOptionShowTheFirstAndAreStoredAsIt) {
  // Installation code 0 and tip codes 0 and 9 have no option, so they show options 0 and 4 and are
  // written back as 1. Installation code 4 is valid and selects the hidden option 3. The last row
  // is valid throughout and returns unchanged.
  const StoredCodes cases[] = {
      {0, 0, 0, 4, 1, 1},
      {4, 9, 3, 4, 4, 1},
      {2, 6, 1, 11, 2, 6},
  };
  for (const StoredCodes& c : cases) {
    SCOPED_TRACE(::testing::Message() << "install " << c.install << " tip " << c.tip);
    app::ProjectData project = group_project();
    project.anchor_pile_group.driving_method = static_cast<std::int16_t>(c.install);
    project.anchor_pile_group.bored_tip_method = static_cast<std::int16_t>(c.tip);
    PageWindow w(project);
    w.load();
    EXPECT_EQ(w("opt_gm22", c.install_option).value(), 1);
    EXPECT_EQ(w("opt_gm22", c.tip_option).value(), 1);
    w.commit_all_pages();
    EXPECT_EQ(w.data.anchor_pile_group.driving_method, c.install_back);
    EXPECT_EQ(w.data.anchor_pile_group.bored_tip_method, c.tip_back);
  }
}

// Only a click on the H section moves the method to driven. Loading leaves option 1 selected
// though disabled, so a stored code 2 survives a commit.
TEST(PileGroupPage, AnHPileGroupKeepsAStoredInnerExcavation) {
  app::ProjectData project = group_project();
  project.anchor_pile_group.group_pile_kind = formats::kGroupHPiles;
  project.anchor_pile_group.driving_method = 2;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("opt_gm22", 1).value(), 1);
  EXPECT_FALSE(w("opt_gm22", 1).enabled());
  w.commit_all_pages();
  EXPECT_EQ(w.data.anchor_pile_group.driving_method, 2);
}

// Values such as 12.34 and 0.456 must return exactly, not rounded to a display format, and the
// third entry of each array must survive too.
TEST(PileGroupPage, HiddenValuesComeBackAsHeldAndTheKhReductionIsDropped) {
  app::ProjectData project = group_project();
  auto& group = project.anchor_pile_group;
  group.bearing_n_values[0] = {30.0, 12.34, 5.0};
  group.embedded_eta = {1.0, 0.456, 2.0};
  group.bearing_qu[0] = {100.0, 250.06, 0.0};
  group.bored_ratio = {1.5, 2.345, 0.0};
  group.group_kh_reduction = 1;
  group.group_alpha = {4.4, 7.6, 9.0};
  group.bearing_third_switch = 9;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("chk_gm21", 0).value(), 1);
  EXPECT_FALSE(w("chk_gm21", 0).visible());
  EXPECT_FALSE(w("txt_gm22", 10).visible());
  w.commit_all_pages();
  const auto& back = w.data.anchor_pile_group;
  EXPECT_EQ(back.bearing_n_values[0], (app::Doubles<3>{30.0, 12.34, 5.0}));
  EXPECT_EQ(back.embedded_eta, (app::Doubles<3>{1.0, 0.456, 2.0}));
  EXPECT_EQ(back.bearing_qu[0], (app::Doubles<3>{100.0, 250.06, 0.0}));
  EXPECT_EQ(back.bored_ratio, (app::Doubles<3>{1.5, 2.345, 0.0}));
  EXPECT_EQ(back.group_alpha, (app::Doubles<3>{4.4, 7.6, 9.0}));
  // The hidden check box does load the stored 1, but storing writes 0 whatever it shows.
  EXPECT_EQ(back.group_kh_reduction, 0);
  EXPECT_EQ(back.bearing_third_switch, 9) << "the cast-in-place ground is not on the page";
}

// In these groups a code that matches neither choice selects the second one, and storing replaces
// the code: method 5 becomes 1 and spring 9 becomes 2. The skin friction code is the exception and
// keeps its 4.
TEST(PileGroupPage, FallBackCodesOfTheTwoChoiceGroups) {
  app::ProjectData project = group_project(5, 0, 4);
  project.anchor_pile_group.group_pile_kind = 3;
  project.anchor_pile_group.pile_head_spring = 9;
  project.anchor_pile_group.skin_friction_code = 4;
  PageWindow w(project);
  w.load();
  w.window.run_put(kPage);
  const auto& back = w.data.anchor_pile_group;
  EXPECT_EQ(back.group_pile_kind, formats::kGroupHPiles);
  EXPECT_EQ(back.group_method, 1);
  EXPECT_EQ(back.group_failure_plane_crossing, 1);
  EXPECT_EQ(back.pile_head_spring, 2);
  EXPECT_EQ(back.skin_friction_code, 4);
}

TEST(PileGroupPage, HintsOfTheConditions) {
  PageWindow w(group_project());
  w.load();
  w.page(kAnchorageItem);
  ui::Control& panel = w.window.status_bar();
  ASSERT_TRUE(w.form().set_focus(w("txt_gm21", 9)));
  EXPECT_EQ(panel.panel_text(1), "通常、40.0～80.0の値を入力します。");
  // This box can take the focus only because the default project has kh option 10 and a seismic
  // case, which open it.
  ASSERT_TRUE(w.form().set_focus(w("txt_gm21", 12)));
  EXPECT_EQ(panel.panel_text(1), "0を指定した場合、次のように設定します. α=2(道示 N→k)  α=8(道示 E0→k)");
  ASSERT_TRUE(w.form().set_focus(w("txt_gm21", 0)));
  // Focusing a box without a hint must clear the panel; otherwise the α hint just shown would
  // remain.
  EXPECT_EQ(panel.panel_text(1), "");
}

}  // namespace
}  // namespace pages
