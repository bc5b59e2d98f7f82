// Page 0 driven as the user drives it: what it shows of the project, what it
// stores back, and which inputs its options make available.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"
#include "project/byte_text.h"

namespace pages {
namespace {

using testing::PageWindow;

// Starts from a fresh sample project and returns the edited copy by value, so a test can set a
// field before its window is built. The parameter is a plain function pointer, so only lambdas
// without captures can be passed.
app::ProjectData project_with(void (*edit)(app::ProjectData&)) {
  app::ProjectData data = testing::sample_project();
  edit(data);
  return data;
}

// Covers both directions of the title: trimmed when shown, cut to length when typed, padded with
// blanks again when stored.
TEST(BasicPage, JobTitleIsTrimmedAndHeldAtThirtySixCharacters) {
  PageWindow w;
  w.data.job_title = app::fixed_text("試験岸壁", app::kJobTitleChars);
  w.load();
  EXPECT_EQ(w("txt_gm1", 0).text(), "試験岸壁")
      << "shown without the blanks that fill it, so End lands after the title";
  EXPECT_EQ(w("txt_gm1", 0).max_length(), 36);
  // Typing stops at 36 characters, a double-byte character counting once.
  w.type("txt_gm1", 0, "   岸壁" + std::string(40, 'x'));
  // Three blanks and two characters leave room for 31 of the 40 x's: 3 + 2 + 31 = 36.
  EXPECT_EQ(w("txt_gm1", 0).text(), "   岸壁" + std::string(31, 'x'));
  w.window.run_put(0);
  // Leading blanks are dropped only when storing. The 33 characters left are filled with three
  // blanks, so the field keeps its fixed 36.
  EXPECT_EQ(w.data.job_title, "岸壁" + std::string(31, 'x') + "   ");
}

// Codes outside an option group's table, and what they are stored back as.
struct StoredCode {
  const char* what;
  void (*edit)(app::ProjectData&);
  const char* option;
  // Index of the button or check box, within the control array named by `option`, that must be on
  // after loading.
  int selected;
  // Reads back the edited field after the put, to be compared with `expected`.
  int (*stored)(const app::ProjectData&);
  int expected;
};

TEST(BasicPage, CodesOutsideTheTablesAreShownAndStoredAsTheirButtons) {
  // The stored code is normalised, not preserved: clay method 7 turns on button 16, and the put
  // then writes that button's code 2 over the 7.
  const StoredCode cases[] = {
      {"seismic case 2", [](app::ProjectData& p) { p.basic_conditions.case_seismic = 2; }, "chk_gm1", 0,
       [](const app::ProjectData& p) -> int { return p.basic_conditions.case_seismic; }, 1},
      {"arbitrary pressures 5", [](app::ProjectData& p) { p.basic_conditions.arbitrary_pressure_flag = 5; }, "opt_gm1",
       5, [](const app::ProjectData& p) -> int { return p.basic_conditions.arbitrary_pressure_flag; }, 1},
      {"rounding rule 5", [](app::ProjectData& p) { p.basic_conditions.rounding_rule = 5; }, "opt_gm1", 6,
       [](const app::ProjectData& p) -> int { return p.basic_conditions.rounding_rule; }, 1},
      {"clay method 7", [](app::ProjectData& p) { p.basic_conditions.clay_active_method_normal = 7; }, "opt_gm1", 16,
       [](const app::ProjectData& p) -> int { return p.basic_conditions.clay_active_method_normal; }, 2},
  };
  for (const StoredCode& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window for each row keeps a selection made by one row from passing for the fall-back
    // of the next.
    PageWindow w(project_with(c.edit));
    w.load();
    EXPECT_EQ(w(c.option, c.selected).value(), 1);
    w.window.run_put(0);
    EXPECT_EQ(c.stored(w.data), c.expected);
    // No row edits the normal case, and it must be 1 after the put whichever other code was odd.
    EXPECT_EQ(w.data.basic_conditions.case_normal, 1);
  }
}

TEST(BasicPage, AStandardOutsideTheTableKeepsTheButtonShownBefore) {
  PageWindow w;
  w.load();
  w.click("opt_gm1", 1);
  w.window.run_put(0);
  // Code 7 has no button, so showing it moves no selection. Button 1 from the earlier click stays
  // on, and the next put replaces the 7 with 1.
  w.data.basic_conditions.design_standard = 7;
  w.window.run_set(0);
  EXPECT_EQ(w("opt_gm1", 1).value(), 1);
  w.window.run_put(0);
  EXPECT_EQ(w.data.basic_conditions.design_standard, 1);
}

TEST(BasicPage, TieCountRoundsHalvesToEven) {
  PageWindow w;
  w.load();
  // Box 20 follows this check box, as TowingInputsFollowTheirCase checks, so the case is switched
  // before anything is typed.
  w.click("chk_gm1", 1);
  // "7本" is no number: the field keeps "3.5".
  for (const auto& [typed, stored] : {std::pair{"2.5", 2}, {"3.5", 4}, {"7本", 4}, {"", 0}}) {
    w.type("txt_gm1", 20, typed);
    w.window.run_put(0);
    EXPECT_EQ(w.data.basic_conditions.towing_tie_count, stored) << typed;
  }
}

TEST(BasicPage, DisabledAndHiddenInputsAreStoredAsWell) {
  PageWindow w(testing::sample_project());
  w.load();
  w.sub_tab(0, 1);
  // Button 2 makes the box available for typing; button 0 then disables it with its text still in
  // place.
  w.click("opt_gm2", 2);
  w.type("txt_gm2", 2, "1.234");
  w.click("opt_gm2", 0);
  // Asserted rather than expected, because the rest proves nothing about disabled inputs if the
  // box is still enabled.
  ASSERT_FALSE(w("txt_gm2", 2).enabled());
  w.sub_tab(0, 2);
  w("txt_gm2", 11).set_text("-1.50");  // the anchor plate's levels, hidden for an anchor pile
  w("txt_gm2", 17).set_text("2.25");
  w.window.run_put(0);
  // The typed 1.234 comes back with two decimals, although its box is disabled at the time of the
  // put.
  EXPECT_DOUBLE_EQ(w.data.basic_conditions.design_water_level[2], 1.23);
  EXPECT_EQ(w.data.basic_conditions.residual_water_method, 0);
  EXPECT_DOUBLE_EQ(w.data.anchor_plate.plate_top_level, -1.5);
  EXPECT_DOUBLE_EQ(w.data.anchor_pile_group.group_tie_level, 2.25);
}

TEST(BasicPage, PutStoresTheRoundingRuleOfTheProject) {
  PageWindow w;
  w.load();
  w.click("opt_gm1", 15);
  // Two puts in one window must give 0 and then 1, so a put that wrote a constant or kept the old
  // rule would fail.
  w.window.run_put(0);
  EXPECT_EQ(w.data.basic_conditions.rounding_rule, 0);
  w.click("opt_gm1", 6);
  w.window.run_put(0);
  EXPECT_EQ(w.data.basic_conditions.rounding_rule, 1);
}

// The seismic inputs of the page with the earth pressures given by the user.
TEST(BasicPage, SeismicInputsFollowTheCaseAndTheSourceOfThePressures) {
  PageWindow w(project_with([](app::ProjectData& p) { p.basic_conditions.case_seismic = 0; }));
  w.load();
  EXPECT_FALSE(w.item_enabled(1)) << "the rule holds on the first load, with nothing changed";
  EXPECT_FALSE(w("txt_gm1", 3).enabled());
  // Button 5 selects given pressures and button 4 computed ones; item 7 is available only under
  // button 5.
  w.click("opt_gm1", 5);
  EXPECT_TRUE(w.item_enabled(7));
  EXPECT_FALSE(w("txt_gm1", 2).enabled()) << "normal pressure inputs off";
  // The case starts at 0, so this click turns it on and the same click further down turns it off.
  w.click("chk_gm1", 0);
  EXPECT_TRUE(w.item_enabled(1));
  EXPECT_TRUE(w("txt_gm2", 21).enabled());
  // These inputs need both conditions, the seismic case on and button 4 selected. Here only the
  // first holds, while box 21 of txt_gm2 needs the case alone.
  EXPECT_FALSE(w("txt_gm1", 3).enabled()) << "seismic pressure inputs stay off with given pressures";
  EXPECT_FALSE(w("txt_gm1", 13).enabled());
  w.click("opt_gm1", 4);
  EXPECT_TRUE(w("txt_gm1", 3).enabled());
  EXPECT_TRUE(w("txt_gm1", 13).enabled());
  EXPECT_TRUE(w("opt_gm1", 10).enabled());
  EXPECT_FALSE(w.item_enabled(7));
  // Typed while the box is enabled, so that the last check can tell a disabled box from a cleared
  // one.
  w.type("txt_gm1", 3, "4.5");
  w.click("chk_gm1", 0);
  EXPECT_FALSE(w.item_enabled(1));
  EXPECT_FALSE(w("txt_gm2", 21).enabled());
  EXPECT_FALSE(w("txt_gm1", 3).enabled());
  EXPECT_EQ(w("txt_gm1", 3).text(), "4.50") << "disabling keeps the value";
}

TEST(BasicPage, TowingInputsFollowTheirCase) {
  PageWindow w(project_with([](app::ProjectData& p) { p.basic_conditions.case_towing = 1; }));
  w.load();
  // Confirms the inputs start enabled, so the checks after the click show a real change.
  EXPECT_TRUE(w("txt_gm1", 19).enabled());
  w.click("chk_gm1", 1);
  for (const auto& [name, index] : {std::pair{"lbl_gm1", 19}, {"lbl_gm1", 20}, {"txt_gm1", 19}, {"txt_gm1", 20}}) {
    EXPECT_FALSE(w(name, index).enabled()) << name << index;
  }
}

TEST(BasicPage, TheAnchorageTypeShowsItsLevelsAndSketchAndTheAnchorPlateCommand) {
  for (const auto& [chosen, name] : formats::kAnchorageTypes) {
    SCOPED_TRACE(name);
    const int type = formats::anchorage_code(chosen);
    app::ProjectData project = testing::sample_project();
    // Set before the window is built, so the checks cover what loading shows and not what a click
    // does.
    project.basic_conditions.anchorage_type = static_cast<std::int16_t>(type);
    PageWindow w(project);
    w.load();
    EXPECT_EQ(w("opt_gm1", ui::anchorage_option(chosen)).caption(), name);
    EXPECT_EQ(w("opt_gm1", ui::anchorage_option(chosen)).value(), 1);
    for (const auto& [other, other_name] : formats::kAnchorageTypes) {
      const int k = formats::anchorage_code(other);
      // Frames are offset by four from the anchorage code and sketches are not: code 1 has frame 5
      // and sketch 1. The others must be hidden as well.
      EXPECT_EQ(w("fra_gm2", 4 + k).visible(), k == type);
      EXPECT_EQ(w("img_gm1", k).visible(), k == type);
    }
    // Whichever type is chosen, its frame and sketch must sit at one common position, so the place
    // does not depend on the type.
    EXPECT_EQ(w("fra_gm2", 4 + type).geometry().left, 300);
    EXPECT_EQ(w("fra_gm2", 4 + type).geometry().top, 2100);
    EXPECT_EQ(w("img_gm1", type).geometry().left, 5580);
    EXPECT_EQ(w("Toolbar1", 6).enabled(), chosen == formats::kAnchorPlate);
    EXPECT_EQ(w("mnuCalHkeBan").enabled(), chosen == formats::kAnchorPlate);
  }
}

TEST(BasicPage, TheAnchoragePageItemLeadsToTheTypeChosenOnThisPage) {
  PageWindow w(testing::sample_project());
  w.load();
  w.click("opt_gm1", 13);
  // The argument is a page item, not a tab number: item 4 opens tab 9 after button 13 and tab 10
  // after button 14.
  w.page(4);
  EXPECT_EQ(w.window.tab_no(), 9);
  w.page(0);
  w.click("opt_gm1", 14);
  w.page(4);
  EXPECT_EQ(w.window.tab_no(), 10);
}

TEST(BasicPage, ResidualWaterAndTieRulesHoldTogether) {
  PageWindow w(testing::sample_project());
  w.load();
  w.sub_tab(0, 2);
  w.click("opt_gm2", 3);
  EXPECT_TRUE(w("txt_gm2", 19).enabled());
  EXPECT_FALSE(w("txt_gm2", 20).enabled());
  w.click("opt_gm2", 4);
  // Labels run one behind their boxes here: label 18 goes with box 19, and label 19 with box 20.
  EXPECT_FALSE(w("lbl_gm2", 18).enabled());
  EXPECT_TRUE(w("lbl_gm2", 19).enabled());
  w.sub_tab(0, 1);
  w.click("opt_gm2", 2);
  EXPECT_TRUE(w("txt_gm2", 2).enabled());
  w.click("opt_gm2", 0);
  EXPECT_FALSE(w("txt_gm2", 2).enabled());
  // Button 4 is still selected from the other sub-tab, so box 20 must survive the clicks on the
  // water buttons.
  EXPECT_TRUE(w("txt_gm2", 20).enabled()) << "the tie rule is applied again, unchanged";
}

TEST(BasicPage, SketchesMarkTheLettersOfTheirFrames) {
  // One row for each sketch index. Strings are compared whole, so a full-width ｄ does not match a
  // half-width d.
  const std::vector<std::vector<std::string>> letters = {
      {"ｄ", "ｅ", "f"}, {"ｄ", "f", "e"}, {"d", "e", "g", "f", "h"}};
  PageWindow w;
  for (int sketch = 0; sketch < 3; ++sketch) {
    ui::RecordingCanvas canvas;
    w.form().paint(w("img_gm1", sketch), canvas);
    const auto texts = canvas.texts();
    // These three letters are expected in every sketch; the table holds only those that differ.
    for (const char* front : {"ａ", "ｂ", "ｃ"}) EXPECT_NE(std::find(texts.begin(), texts.end(), front), texts.end());
    for (const std::string& letter : letters[static_cast<std::size_t>(sketch)]) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), letter), texts.end()) << sketch << letter;
    }
  }
}

}  // namespace
}  // namespace pages
