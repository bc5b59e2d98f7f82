// Page 1 driven as the user drives it.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

// Switches the seismic case on and arbitrary pressures off, so the second sub-tab is open unless a
// test sets the flag itself.
app::ProjectData seismic_project() {
  app::ProjectData data = testing::sample_project();
  data.basic_conditions.case_seismic = 1;
  data.basic_conditions.arbitrary_pressure_flag = 0;
  return data;
}

// Starts from a stored method 1, which this standard does not allow, so the 0 found after the load
// can only come from set. The rest checks that the buttons and inputs follow the corrected value.
TEST(SeismicPage, TheFishingPortStandardTakesTheCoefficientAsGivenAtOnce) {
  app::ProjectData project = seismic_project();
  project.basic_conditions.design_standard = 1;
  project.seismic_conditions.seismic_kh_method = 1;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w.data.seismic_conditions.seismic_kh_method, 0) << "written by the load, before any commit";
  w.page(1);
  EXPECT_EQ(w("opt_gm3", 0).value(), 1);
  EXPECT_FALSE(w("opt_gm3", 1).enabled());
  // A disabled button must refuse the click as well as look grey, or the user could bring method 1
  // back.
  EXPECT_FALSE(w.form().user_click(w("opt_gm3", 1)));
  EXPECT_TRUE(w("txt_gm3", 0).enabled());
  EXPECT_FALSE(w("cbo_gm3", 1).enabled());
}

// Uses codes other than 0, since a 0 could not be told from a field that was never written.
TEST(SeismicPage, GivenPressuresDisableTheSecondSubTabButItsValuesAreStored) {
  app::ProjectData project = seismic_project();
  project.basic_conditions.arbitrary_pressure_flag = 1;
  project.seismic_conditions.kh_at_lwl = 1;
  project.seismic_conditions.clay_seismic_method = 3;
  PageWindow w(project);
  w.load();
  EXPECT_FALSE(w.window.page(1).tab_enabled(1));
  EXPECT_EQ(w("opt_gm3", 17).value(), 1);
  // Clearing the project first proves that the values stored by the put come from the controls of
  // the closed sub-tab.
  w.data.seismic_conditions = {};
  w.window.run_put(1);
  EXPECT_EQ(w.data.seismic_conditions.kh_at_lwl, 1);
  EXPECT_EQ(w.data.seismic_conditions.clay_seismic_method, 3);
}

// Follows the digits through load, choice and put, and then through a stored number the list does
// not offer.
TEST(SeismicPage, TheDigitsChooseTheDecimalsOfBothCoefficients) {
  app::ProjectData project = seismic_project();
  project.seismic_conditions.kh_digits = 3;
  project.seismic_conditions.design_kh = 0.2;
  project.seismic_conditions.apparent_kh = 0.125;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("txt_gm3", 0).text(), "0.200");
  EXPECT_EQ(w("txt_gm3", 4).text(), "0.125");
  w.page(1);
  w.choose("cbo_gm3", 3, 0);
  EXPECT_EQ(w("txt_gm3", 0).text(), "0.20");
  // 0.125 lies exactly halfway and has an exact binary form, so this also fixes that a half rounds
  // up; rounding to even would give 0.12.
  EXPECT_EQ(w("txt_gm3", 4).text(), "0.13");
  w.window.run_put(1);
  EXPECT_EQ(w.data.seismic_conditions.kh_digits, 2);
  // The put takes the displayed text, so the third decimal is gone from the project as well.
  EXPECT_DOUBLE_EQ(w.data.seismic_conditions.apparent_kh, 0.13);
  // A stored 4 leaves the list on its item; the put stores that item's digits.
  w.data.seismic_conditions.kh_digits = 4;
  w.window.run_set(1);
  EXPECT_EQ(w("cbo_gm3", 3).list_index(), 0);
  w.window.run_put(1);
  EXPECT_EQ(w.data.seismic_conditions.kh_digits, 2);
}

// One case of the table below: edit plants a code, field reads it back after a set and a put.
// Lambdas without captures convert to these plain function pointers.
struct Stored {
  const char* what;
  void (*edit)(app::SeismicConditions&);
  int (*field)(const app::SeismicConditions&);
  int expected;
};

// Plants codes that mostly have no button or state of their own and expects the code of whatever
// the control shows instead. The greyed box is the exception: its 2 is a real state and must come
// back unchanged.
TEST(SeismicPage, CodesAreStoredBackAsTheirButtonsShowThem) {
  const Stored cases[] = {
      {"no hydrodynamic pressure 0", [](app::SeismicConditions& s) { s.hydrodynamic_pressure = 0; },
       [](const app::SeismicConditions& s) -> int { return s.hydrodynamic_pressure; }, 2},
      {"design method 2", [](app::SeismicConditions& s) { s.seismic_kh_method = 2; },
       [](const app::SeismicConditions& s) -> int { return s.seismic_kh_method; }, 1},
      {"greyed comparison box", [](app::SeismicConditions& s) { s.clay_compare_upper = 2; },
       [](const app::SeismicConditions& s) -> int { return s.clay_compare_upper; }, 2},
      {"clay formula 9", [](app::SeismicConditions& s) { s.clay_seismic_formula = 9; },
       [](const app::SeismicConditions& s) -> int { return s.clay_seismic_formula; }, 2},
      {"okabe 3", [](app::SeismicConditions& s) { s.okabe_passive_angle = 3; },
       [](const app::SeismicConditions& s) -> int { return s.okabe_passive_angle; }, 1},
  };
  for (const Stored& c : cases) {
    SCOPED_TRACE(c.what);
    app::ProjectData project = seismic_project();
    c.edit(project.seismic_conditions);
    PageWindow w(project);
    w.load();
    w.window.run_put(1);
    EXPECT_EQ(c.field(w.data.seismic_conditions), c.expected);
  }
}

// Clicks through the methods in one window, so each step also checks that the state left by the
// step before is undone. Method 4 greys the handling group, and method 2 has to release it.
TEST(SeismicPage, TheApparentMethodEnablesItsInputsAndTheHandlingGroup) {
  PageWindow w(seismic_project());
  w.load();
  w.page(1);
  w.click("opt_gm3", 4);  // 二建の提案式
  EXPECT_FALSE(w("txt_gm3", 4).enabled());
  EXPECT_TRUE(w("cbo_gm3", 0).enabled());
  EXPECT_TRUE(w("lbl_gm3", 3).enabled());
  for (int frame : {2, 3, 4}) EXPECT_FALSE(w("fra_gm3", frame).enabled()) << frame;
  for (int option = 5; option <= 8; ++option) EXPECT_FALSE(w("opt_gm3", option).enabled()) << option;
  w.click("opt_gm3", 2);  // 直接入力
  EXPECT_TRUE(w("txt_gm3", 4).enabled());
  EXPECT_FALSE(w("cbo_gm3", 0).enabled());
  EXPECT_TRUE(w("fra_gm3", 2).enabled());
  w.click("opt_gm3", 1);
  EXPECT_FALSE(w("txt_gm3", 0).enabled());
  for (int label = 0; label <= 2; ++label) EXPECT_TRUE(w("lbl_gm3", label).enabled());
  EXPECT_TRUE(w("cbo_gm3", 1).enabled());
  // This list shares its click handler with the digits list, so the choice must pass through
  // without touching the factor boxes.
  w.choose("cbo_gm3", 1, 1);
  EXPECT_TRUE(w("txt_gm3", 1).enabled()) << "a rounding choice changes nothing else";
}

// Checks the hidden start, the change from one picture to the next and the frames that keep what
// is shown.
TEST(SeismicPage, ThePointerOverAFrameShowsItsPictureUntilAnotherIsEntered) {
  PageWindow w(seismic_project());
  w.load();
  w.page(1);
  w.sub_tab(1, 1);
  ui::RecordingCanvas empty;
  w.form().paint(w("img_gm3"), empty);
  EXPECT_TRUE(empty.shapes.empty());
  EXPECT_FALSE(w("img_gm3").visible()) << "no empty picture box before a picture is chosen";
  // Each call paints on a new canvas, so a text left from an earlier picture cannot satisfy a
  // later check.
  const auto texts_after_moving_over = [&w](int frame) {
    w.form().user_mouse_move(w("fra_gm3", frame), {});
    ui::RecordingCanvas canvas;
    w.form().paint(w("img_gm3"), canvas);
    return canvas.texts();
  };
  const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(has(texts_after_moving_over(3), "R.W.L."));
  EXPECT_TRUE(w("img_gm3").visible());
  EXPECT_TRUE(has(texts_after_moving_over(2), "R.W.L.")) << "the handling frame itself keeps the picture";
  EXPECT_TRUE(has(texts_after_moving_over(4), "L.W.L."));
  EXPECT_TRUE(has(texts_after_moving_over(6), "[式－2]"));
  // Frame 5 has no picture of its own; the formulas are still those of frame 6, entered just
  // before.
  EXPECT_TRUE(has(texts_after_moving_over(5), "[式－1]"));
}

}  // namespace
}  // namespace pages
