// Page 9 driven as the user drives it.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"
#include "formats/anchorage_types.h"

namespace pages {
namespace {

using testing::PageWindow;

constexpr int kPage = 9;
constexpr int kAnchorageItem = 4;
constexpr int kFactorsTab = 1;

// The project starts from the shared sample and gets the plate as its anchorage type; the defaults
// mean embedment method 0, the seismic case on and the towing case off. It is returned by value,
// so a test may alter its own copy freely.
app::ProjectData plate_project(int embedment_method = 0, int seismic = 1, int towing = 0) {
  app::ProjectData data = testing::sample_project();
  data.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
  data.basic_conditions.embedment_method = static_cast<std::int16_t>(embedment_method);
  data.basic_conditions.case_seismic = static_cast<std::int16_t>(seismic);
  data.basic_conditions.case_towing = static_cast<std::int16_t>(towing);
  return data;
}

// The array opt_gm20 holds several groups: 0, 1, 2 and 5 are the rise point, 3 and 4 the design
// method, 6 and 7 the crack check edition. The search is limited to the first group, and -1 means
// that none of it is selected.
int selected_rise(PageWindow& w) {
  for (int index : {0, 1, 2, 5}) {
    if (w("opt_gm20", index).value() == 1) return index;
  }
  return -1;
}

// A row gives the embedment method and the two stored fields before the load, then what the
// record, the selection and the enabled states must be after it.
struct RiseCase {
  int method;
  int code;
  int deeper;
  int stored;             // after the load
  int shown;              // the option selected
  bool virtual_bottom;    // opt_gm20(1) enabled
  bool first_zero;        // opt_gm20(2) and (5) enabled
};

// A code other than 0 becomes 1 under method 0, 2 under method 1 and 0 under method 2, while code
// 0 stays. The row {1, 1, 0} therefore loads code 1, finds 2 in the record and, with the deeper
// flag 0, option 2 selected; the flag 1 in the next row gives option 5.
TEST(AnchorPlatePage, TheRisePointIsBroughtIntoLineWithTheEmbedmentMethod) {
  const RiseCase cases[] = {
      {0, 2, 0, 1, 1, true, false},  {0, 2, 1, 1, 1, true, false}, {0, 0, 0, 0, 0, true, false},
      {1, 1, 0, 2, 2, false, true},  {1, 2, 1, 2, 5, false, true}, {1, 0, 1, 0, 0, false, true},
      {2, 1, 0, 0, 0, false, false}, {2, 2, 1, 0, 0, false, false},
  };
  for (const RiseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method << " code " << c.code << " deeper " << c.deeper);
    app::ProjectData project = plate_project(c.method);
    project.anchor_plate.plate_rise_position = static_cast<std::int16_t>(c.code);
    project.anchor_plate.plate_rise_deeper = static_cast<std::int16_t>(c.deeper);
    PageWindow w(project);
    w.load();
    // Checked before any put, so the change must come from the load itself.
    EXPECT_EQ(w.data.anchor_plate.plate_rise_position, c.stored) << "the load rewrites the record";
    EXPECT_EQ(selected_rise(w), c.shown);
    EXPECT_TRUE(w("opt_gm20", 0).enabled());
    EXPECT_EQ(w("opt_gm20", 1).enabled(), c.virtual_bottom);
    EXPECT_EQ(w("opt_gm20", 2).enabled(), c.first_zero);
    EXPECT_EQ(w("opt_gm20", 5).enabled(), c.first_zero);
    // Storing an untouched page has to give back the corrected code without altering it again.
    w.window.run_put(kPage);
    EXPECT_EQ(w.data.anchor_plate.plate_rise_position, c.stored);
    EXPECT_EQ(w.data.anchor_plate.plate_rise_deeper, c.deeper) << "the deeper flag is never rewritten";
  }
}

// Options 2 and 5 both store code 2 and differ only in the deeper flag, so the two fields have to
// be written together. Option 0 writes its code and leaves the flag alone.
TEST(AnchorPlatePage, ChoosingTheFirstZeroPointStoresTheDeeperFlagWithIt) {
  PageWindow w(plate_project(1));
  w.load();
  w.page(kAnchorageItem);
  w.click("opt_gm20", 5);
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_plate.plate_rise_position, 2);
  EXPECT_EQ(w.data.anchor_plate.plate_rise_deeper, 1);
  w.click("opt_gm20", 2);
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_plate.plate_rise_deeper, 0);
  w.click("opt_gm20", 0);
  // The flag is set straight in the record, after the click and before the put, so that a put
  // which wrote it as 0 would be noticed.
  w.data.anchor_plate.plate_rise_deeper = 1;
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_plate.plate_rise_position, 0);
  EXPECT_EQ(w.data.anchor_plate.plate_rise_deeper, 1) << "kept with the design sea bottom";
}

// method_option is an option index, 3 for allowable stresses and 4 for limit-state design; the
// fields after it are the expected enabled states.
struct MethodCase {
  int seismic, towing;
  int method_option;
  bool normal_stress, seismic_stress, towing_stress, yield, factors_tab;
};

// In the row {1, 0, 3} the normal and seismic boxes are open and the towing ones shut. With option
// 4 the stress entries are shut whatever the cases, and the yield box and the factors tab open
// instead.
TEST(AnchorPlatePage, TheMethodOpensEitherTheAllowableStressesOfTheComputedCasesOrTheLimitStateData) {
  const MethodCase cases[] = {
      {0, 1, 3, true, false, true, false, false},
      {1, 0, 3, true, true, false, false, false},
      {1, 1, 4, false, false, false, true, true},
      {0, 0, 4, false, false, false, true, true},
  };
  for (const MethodCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seismic << c.towing << " option " << c.method_option);
    PageWindow w(plate_project(0, c.seismic, c.towing));
    w.load();
    w.page(kAnchorageItem);
    // The opposite option is clicked first, so the next click changes the selection whichever
    // method the sample project holds.
    w.click("opt_gm20", c.method_option == 3 ? 4 : 3);
    w.click("opt_gm20", c.method_option);
    for (int frame : {6, 14, 15, 16}) EXPECT_EQ(w("fra_gm20", frame).enabled(), c.normal_stress) << frame;
    for (int box : {7, 30, 32, 34}) EXPECT_EQ(w("txt_gm20", box).enabled(), c.normal_stress) << box;
    for (int box : {8, 31, 33, 35}) EXPECT_EQ(w("txt_gm20", box).enabled(), c.seismic_stress) << box;
    for (int box : {37, 38, 39, 40}) EXPECT_EQ(w("txt_gm20", box).enabled(), c.towing_stress) << box;
    EXPECT_EQ(w("lbl_gm20", 45).enabled(), c.towing_stress);
    EXPECT_EQ(w("txt_gm20", 9).enabled(), c.yield);
    EXPECT_EQ(w("lbl_gm20", 9).enabled(), c.yield);
    EXPECT_EQ(w.window.page(kPage).tab_enabled(kFactorsTab), c.factors_tab);
    // The rise options share the click handler with the design method, so a click on option 0 must
    // not be taken for a change of method.
    w.click("opt_gm20", 0);
    EXPECT_EQ(w.window.page(kPage).tab_enabled(kFactorsTab), c.factors_tab) << "the rise point changes nothing";
  }
}

TEST(AnchorPlatePage, LoadingALimitStateProjectOpensTheFactorsEvenWithTheMethodSelectedAlready) {
  app::ProjectData project = plate_project();
  project.anchor_plate.plate_check_method = 1;
  PageWindow w(project);
  w.load();
  w.window.page(kPage).set_tab_visible(kFactorsTab, true);  // as start-up shows it
  // Shutting the tab by hand leaves option 4 selected, so the tab has to reopen with the page and
  // cannot depend on a change of selection.
  w.window.page(kPage).set_tab_enabled(kFactorsTab, false);
  w.page(kAnchorageItem);
  EXPECT_EQ(w("opt_gm20", 4).value(), 1);
  EXPECT_TRUE(w.window.page(kPage).tab_enabled(kFactorsTab));
  w.sub_tab(kPage, kFactorsTab);
  EXPECT_EQ(w.window.page(kPage).current_tab(), kFactorsTab);
  project.anchor_plate.plate_check_method = 7;
  // The whole project is replaced and the page is set directly, without a click; code 7 selects
  // option 4, and the put writes it back as 1.
  w.data = project;
  w.window.run_set(kPage);
  EXPECT_EQ(w("opt_gm20", 4).value(), 1) << "any code other than 0 is limit-state design";
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_plate.plate_check_method, 1);
}

struct CaseEntries {
  int seismic, towing;
  bool normal_safety, seismic_safety, towing_safety, seismic_factors, towing_factors, seismic_towing_factor;
};

// The four rows run through all combinations of the two switches. Box 42 needs both and opens only
// in {1, 1}, while the normal entry stays open even in {0, 0}.
TEST(AnchorPlatePage, EntriesOfACaseOpenOnlyWhileTheCaseIsComputed) {
  const CaseEntries cases[] = {
      {0, 0, true, false, false, false, false, false},
      {1, 0, true, true, false, true, false, false},
      {0, 1, true, false, true, false, true, false},
      {1, 1, true, true, true, true, true, true},
  };
  for (const CaseEntries& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seismic " << c.seismic << " towing " << c.towing);
    PageWindow w(plate_project(0, c.seismic, c.towing));
    w.load();
    EXPECT_EQ(w("txt_gm20", 0).enabled(), c.normal_safety);
    EXPECT_EQ(w("txt_gm20", 1).enabled(), c.seismic_safety);
    EXPECT_EQ(w("lbl_gm20", 1).enabled(), c.seismic_safety);
    EXPECT_EQ(w("txt_gm20", 36).enabled(), c.towing_safety);
    EXPECT_EQ(w("lbl_gm20", 41).enabled(), c.towing_safety);
    for (int box : {18, 21, 24, 27}) EXPECT_EQ(w("txt_gm20", box).enabled(), c.seismic_factors) << box;
    for (int label : {22, 23, 29}) EXPECT_EQ(w("lbl_gm20", label).enabled(), c.seismic_factors) << label;
    for (int box : {41, 43}) EXPECT_EQ(w("txt_gm20", box).enabled(), c.towing_factors) << box;
    EXPECT_EQ(w("lbl_gm20", 47).enabled(), c.towing_factors);
    EXPECT_EQ(w("txt_gm20", 42).enabled(), c.seismic_towing_factor);
    // Expected open in every row, so these two must not be tied to the seismic or the towing
    // switch.
    EXPECT_TRUE(w("txt_gm20", 17).enabled());
    EXPECT_TRUE(w("txt_gm20", 26).enabled());
  }
}

// With both optional cases off, some of these boxes are shut. Values such as 270.004 and 0.995 are
// compared exactly, so a put that read back rounded text in place of the value held would be
// caught.
TEST(AnchorPlatePage, ClosedAndHiddenEntriesPassThroughAsHeld) {
  app::ProjectData project = plate_project(0, 0, 0);
  auto& plate = project.anchor_plate;
  plate.plate_safety_factor = {2.5, 2.04, 1.96, 9.0};
  plate.bar_allowable_tension = {180.0, 270.004, 269.996, 5.0};
  plate.gamma_f[1] = {1.1, 1.234, 1.0, 0.0};
  plate.gamma_i = {1.1, 1.0, 0.995, 4.0};
  plate.plate_thickness = 1.257;
  plate.crack_width_coefficient = 0.00354;
  PageWindow w(project);
  w.load();
  EXPECT_FALSE(w("txt_gm20", 42).visible());
  EXPECT_FALSE(w("txt_gm20", 28).visible());
  EXPECT_FALSE(w("chk_gm20", 2).visible());
  EXPECT_EQ(w("txt_gm20", 2).text(), "1.257");
  EXPECT_EQ(w("txt_gm20", 42).text(), "1.234") << "a hidden box shows the value held";
  w.commit_all_pages();
  const auto& back = w.data.anchor_plate;
  EXPECT_EQ(back.plate_safety_factor, project.anchor_plate.plate_safety_factor);
  EXPECT_EQ(back.bar_allowable_tension, project.anchor_plate.bar_allowable_tension);
  EXPECT_EQ(back.gamma_f[1], project.anchor_plate.gamma_f[1]);
  EXPECT_EQ(back.gamma_i, project.anchor_plate.gamma_i);
  EXPECT_EQ(back.plate_thickness, 1.257);
  EXPECT_EQ(back.crack_width_coefficient, 0.00354);
}

// Boxes 2 and 3 stand for the first two angle entries. The first is loaded as 0 and stored as 1,
// the second keeps its greyed 2, and the third entry of both arrays, 3, comes back unaltered.
TEST(AnchorPlatePage, TheSurchargeAlwaysCountsInTheActiveCollapseAngle) {
  app::ProjectData project = plate_project();
  project.anchor_plate.plate_surcharge_pressure = {0, 1, 3};
  project.anchor_plate.plate_surcharge_angle = {0, 2, 3};
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("chk_gm20", 2).value(), 0);
  EXPECT_EQ(w("chk_gm20", 3).value(), 2) << "a greyed box passes unchanged";
  w.commit_all_pages();
  EXPECT_EQ(w.data.anchor_plate.plate_surcharge_pressure, (app::Int16s<3>{0, 1, 3}));
  EXPECT_EQ(w.data.anchor_plate.plate_surcharge_angle, (app::Int16s<3>{1, 2, 3}));
  w.page(kAnchorageItem);
  // Box 0 is the first pressure entry and goes from 0 to 1; the click on box 3 takes the greyed 2
  // to 0.
  w.click("chk_gm20", 0);
  w.click("chk_gm20", 3);
  // Leaving for another page stores the entries, so no put is called here.
  w.page(0);
  EXPECT_EQ(w.data.anchor_plate.plate_surcharge_pressure[0], 1);
  EXPECT_EQ(w.data.anchor_plate.plate_surcharge_angle[1], 0);
}

// The stored code is the position in the list: size 0 is the first item and 13 gives D51, while -1
// and 14 lie outside the items.
TEST(AnchorPlatePage, ListsStoreTheItemPositionAndKeepACodeOutsideTheirItems) {
  app::ProjectData project = plate_project();
  project.anchor_plate.bar_grade = 4;
  project.anchor_plate.bar_size = {0, 13, 0};
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("cbo_gm20", 2).text(), "SD345");
  EXPECT_EQ(w("cbo_gm20", 0).text(), "最小鉄筋");
  EXPECT_EQ(w("cbo_gm20", 1).text(), "D51");
  w.page(kAnchorageItem);
  w.choose("cbo_gm20", 0, 3);
  w.page(0);
  EXPECT_EQ(w.data.anchor_plate.bar_size[0], 3);
  EXPECT_EQ(w.data.anchor_plate.bar_size[1], 13);

  // A project with codes the lists do not hold, opened after this one.
  w.data.anchor_plate.bar_grade = 6;
  w.data.anchor_plate.bar_size = {-1, 14, 0};
  w.window.run_set(kPage);
  EXPECT_EQ(w("cbo_gm20", 2).list_index(), -1);
  EXPECT_EQ(w("cbo_gm20", 0).text(), "") << "nothing of the earlier project is left";
  // With no item selected, the put must leave the codes of the record alone.
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_plate.bar_grade, 6);
  EXPECT_EQ(w.data.anchor_plate.bar_size, (app::Int16s<3>{-1, 14, 0}));
}

// Code 0 belongs to option 6. The unknown 5 selects nothing new, so option 6 stays from the first
// load and the put replaces the 5 by 0.
TEST(AnchorPlatePage, TheCrackCheckEditionsAndAnUnknownEdition) {
  app::ProjectData project = plate_project();
  project.anchor_plate.crack_check_code = 0;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("opt_gm20", 6).value(), 1);
  EXPECT_EQ(w("opt_gm20", 7).caption(), "2002年制定示方書");
  w.data.anchor_plate.crack_check_code = 5;
  w.window.run_set(kPage);
  EXPECT_EQ(w("opt_gm20", 6).value(), 1) << "the group keeps its selection";
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.anchor_plate.crack_check_code, 0);
}

// The towing case is switched on because box 37 is shut without it.
TEST(AnchorPlatePage, HintsNameTheDefaultsOfAZero) {
  PageWindow w(plate_project(0, 1, 1));
  w.load();
  w.page(kAnchorageItem);
  ui::Control& panel = w.window.status_bar();
  ASSERT_TRUE(w.form().set_focus(w("txt_gm20", 37)));
  EXPECT_EQ(panel.panel_text(1), "0.0を指定すれば､指定した鉄筋の許容引張応力度を1.5倍した値を使用します｡");
  ASSERT_TRUE(w.form().set_focus(w("txt_gm20", 30)));
  EXPECT_EQ(panel.panel_text(1), "0.0を指定すれば､指定した鉄筋コンクリートの許容圧縮応力度を使用します｡");
  // Moving on to a box without a hint must also empty the panel, or the text of box 30 would
  // remain.
  ASSERT_TRUE(w.form().set_focus(w("txt_gm20", 2)));
  EXPECT_EQ(panel.panel_text(1), "") << "the thickness has no hint";
}

}  // namespace
}  // namespace pages
