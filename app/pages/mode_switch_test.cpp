// The port/river mode switch driven from the Options menu, over every page.
#include <gtest/gtest.h>

#include "app/pages/binding.h"
#include "app/pages/page_test_window.h"
#include "formats/design_modes.h"

namespace pages {
namespace {

using testing::PageWindow;

using formats::kPortMode;
using formats::kRiverMode;

// A control is found by name and index together, since a name such as opt_gm3 covers several
// buttons with captions of their own. The two texts are compared in full, so a width difference
// such as 10ｍ against 10m counts as a mismatch.
struct CaptionCase {
  const char* name;
  int index;
  const char* port;
  const char* river;
};

// One caption of each page and kind the switch renames.
const CaptionCase kCaptions[] = {
    {"fra_gm2", 0, "設計潮位（m）", "設計水位（m）"},
    {"lbl_gm2", 20, "前面海底面高[地震時]", "前面河床面高[地震時]"},
    {"fra_gm3", 7, "海底面～海底面-10ｍにある粘土層の土圧計算方法", "河床面～河床面-10ｍにある粘土層の土圧計算方法"},
    {"chk_gm3", 0, "(海底面～海底面-10ｍ間)土層上限や海底面での土圧強度と比較",
     "(河床面～河床面-10ｍ間)土層上限や河床面での土圧強度と比較"},
    {"opt_gm3", 17, "海底面～海底面-10m間の土圧強度を直線補完　(土層上・下限値共に補完で算出)",
     "河床面～河床面-10m間の土圧強度を直線補完　(土層上・下限値共に補完で算出)"},
    {"fra_gm4", 12, "仮想海底面位置(m)", "仮想地盤面位置(m)"},
    {"opt_gm9", 12, "設計海底面", "設計河床面"},
    {"opt_gm20", 1, "仮想海底面", "仮想地盤面"},
    {"opt_gm21", 18, "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計海底面のうち深いほう",
     "曲げﾓｰﾒﾝﾄ第一０点もしくは、設計河床面のうち深いほう"},
};

// One EXPECT line serves the whole table, so the name and index are added to the message to tell
// which caption failed.
void expect_captions(PageWindow& w, int mode) {
  for (const CaptionCase& c : kCaptions) {
    EXPECT_EQ(w(c.name, c.index).caption(), mode == kRiverMode ? c.river : c.port) << c.name << "(" << c.index << ")";
  }
}

// Both menu entries are checked, not just the chosen one, so a mark left on the other mode fails
// too.
void expect_mode_shown(PageWindow& w, int mode) {
  EXPECT_EQ(w("Label1").caption(), mode == kRiverMode ? "河川" : "港湾・漁港");
  EXPECT_EQ(w("mode_menu", kPortMode).checked(), mode == kPortMode);
  EXPECT_EQ(w("mode_menu", kRiverMode).checked(), mode == kRiverMode);
}

// River mode is chosen twice in a row on purpose. The switch clears both marks before it sets the
// chosen one, and takes each caption from its table instead of editing the text on the control, so
// a repeat must end in the same state.
TEST(ModeSwitch, RiverModeRenamesThePagesAndPortModeRestoresThem) {
  PageWindow w;
  w.load();
  // Checked before any click, this ties the port texts to the captions the pages are built with.
  // The last check then proves that port mode brings back those same captions.
  expect_captions(w, kPortMode);
  w.click("mode_menu", kRiverMode);
  expect_mode_shown(w, kRiverMode);
  expect_captions(w, kRiverMode);
  w.click("mode_menu", kRiverMode);
  expect_mode_shown(w, kRiverMode);
  expect_captions(w, kRiverMode);
  w.click("mode_menu", kPortMode);
  expect_mode_shown(w, kPortMode);
  expect_captions(w, kPortMode);
}

// Takes samples from the switch's two control lists and checks that they swap visibility in river
// mode and swap back in port mode.
TEST(ModeSwitch, RiverModeHidesPortInputsAndShowsAllowancesInTheirPlace) {
  PageWindow w;
  w.load();
  const ControlRef port_only[] = {{"fra_gm1", 0},  {"opt_gm3", 1},  {"txt_gm3", 2},   {"cbo_gm3", 1},
                                  {"opt_gm3", 13}, {"fra_gm14", 2}, {"txt_gm14", 4},  {"fra_gm14", 1},
                                  {"txt_gm14", 7}, {"fra_gm14", 6}, {"txt_gm14", 15}, {"lbl_gm14", 13}};
  // The given allowance and the rate input whose place it takes.
  const ControlRef allowances[][2] = {{{"fra_gm14", 10}, {"fra_gm14", 2}}, {{"lbl_gm14", 20}, {"lbl_gm14", 7}},
                                      {{"txt_gm14", 18}, {"txt_gm14", 7}}, {{"txt_gm14", 19}, {"txt_gm14", 14}},
                                      {{"txt_gm14", 20}, {"txt_gm14", 11}}, {{"txt_gm14", 21}, {"txt_gm14", 6}}};
  // The two groups are opposites: an allowance has to be visible exactly when the port inputs are
  // hidden, so one flag drives both loops.
  const auto expect_port_inputs = [&](bool shown) {
    for (const ControlRef& input : port_only) {
      EXPECT_EQ(w(input.name, input.index).visible(), shown) << input.name << "(" << input.index << ")";
    }
    for (const auto& pair : allowances) {
      EXPECT_EQ(w(pair[0].name, pair[0].index).visible(), !shown) << pair[0].name << "(" << pair[0].index << ")";
    }
  };
  expect_port_inputs(true);
  w.click("mode_menu", kRiverMode);
  expect_port_inputs(false);
  // Left and top are compared but not width or height, because the switch moves an allowance
  // without resizing it.
  for (const auto& pair : allowances) {
    const ui::Rect& allowance = w(pair[0].name, pair[0].index).geometry();
    const ui::Rect& rate = w(pair[1].name, pair[1].index).geometry();
    EXPECT_EQ(allowance.left, rate.left) << pair[0].name << "(" << pair[0].index << ")";
    EXPECT_EQ(allowance.top, rate.top) << pair[0].name << "(" << pair[0].index << ")";
  }
  // Port mode hides the allowances but does not move them back, so just their visibility is
  // checked from here on.
  w.click("mode_menu", kPortMode);
  expect_port_inputs(true);
}

// The starting values of the two choices that differ between the cases of the forcing test.
struct PortChoices {
  std::int16_t design_standard;
  std::int16_t seismic_kh_method;
};

// The switch writes the data field and selects the button in separate steps, so both sides are
// checked. Button index and stored value need not agree: opt_gm14(3) stands for
// corroded_section_method 1, while opt_gm14(2) stands for 0.
void expect_forced(PageWindow& w) {
  EXPECT_EQ(w.data.basic_conditions.design_standard, 0);
  EXPECT_EQ(w.data.seismic_conditions.seismic_kh_method, 0);
  EXPECT_EQ(w.data.corrosion.corroded_section_method, 1);
  EXPECT_EQ(w("opt_gm1", 0).value(), 1);
  EXPECT_EQ(w("opt_gm3", 0).value(), 1);
  EXPECT_EQ(w("opt_gm14", 3).value(), 1);
}

// Between them the cases start each forced option from a value river mode has to change: the
// standard in {1, 0}, the coefficient method in {0, 1}, and the corroded section method, set to 0,
// in both.
TEST(ModeSwitch, RiverModeForcesItsOptionsAndPortModeLeavesThem) {
  // The fishing-port standard gives the design seismic coefficient directly,
  // so each port-only choice comes from its own project.
  const PortChoices cases[] = {{1, 0}, {0, 1}};
  for (const PortChoices& c : cases) {
    SCOPED_TRACE(::testing::Message() << "standard " << c.design_standard << ", kh " << c.seismic_kh_method);
    app::ProjectData data = testing::sample_project();
    data.basic_conditions.design_standard = c.design_standard;
    data.seismic_conditions.seismic_kh_method = c.seismic_kh_method;
    data.corrosion.corroded_section_method = 0;
    PageWindow w(data);
    w.load();
    // These stop the test if loading did not select the port choices; without them the later
    // checks could pass on values that were already the forced ones.
    ASSERT_EQ(w("opt_gm1", c.design_standard).value(), 1);
    ASSERT_EQ(w("opt_gm3", c.seismic_kh_method).value(), 1);
    ASSERT_EQ(w("opt_gm14", 2).value(), 1);
    // This button is hidden by river mode but is not one of the forced options, so its selection
    // has to survive the switch.
    w("opt_gm3", 13).set_value(1);
    w.click("mode_menu", kRiverMode);
    expect_forced(w);
    EXPECT_EQ(w("opt_gm3", 13).value(), 1) << "a hidden apparent-coefficient choice stays selected";
    EXPECT_FALSE(w("txt_gm3", 1).enabled()) << "the given coefficient's rules ran";

    // Going back to port mode restores no earlier choice: the forced values stay, in the data and
    // on the page.
    w.click("mode_menu", kPortMode);
    expect_forced(w);
  }
}

// The window is already in river mode at the second click, so this fails if the switch ever
// returns early because the mode has not changed.
TEST(ModeSwitch, ChoosingRiverModeAgainForcesTheOptionsAgain) {
  PageWindow w;
  w.load();
  w.click("mode_menu", kRiverMode);
  // Data and button are set back by hand as a pair, so that the second click has both sides to
  // correct.
  w.data.seismic_conditions.seismic_kh_method = 1;
  w("opt_gm3", 1).set_value(1);
  w.data.corrosion.corroded_section_method = 0;
  w("opt_gm14", 2).set_value(1);
  w.click("mode_menu", kRiverMode);
  expect_forced(w);
}

// Text typed but not yet stored has to survive the switch. Running the page's set would overwrite
// the box from the data, and running its put would store 9.99; neither may happen.
TEST(ModeSwitch, ThePageShownChangesAtOnceWithoutBeingStored) {
  PageWindow w;
  w.load();
  w("txt_gm2", 0).set_text("9.99");
  const double stored_level = w.data.basic_conditions.design_water_level[0];
  w.click("mode_menu", kRiverMode);
  EXPECT_EQ(w("txt_gm2", 0).text(), "9.99");
  EXPECT_EQ(w.data.basic_conditions.design_water_level[0], stored_level);
  EXPECT_EQ(w("fra_gm2", 0).caption(), "設計水位（m）");
}

}  // namespace
}  // namespace pages
