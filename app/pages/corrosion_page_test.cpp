// Page 5 driven as the user drives it.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

// Sets just the three values the enabling rules read, on top of the sample project; the remaining
// data is the sample's.
app::ProjectData corrosion_project(int front_designation, int anchorage_type, int anchorage_designation) {
  app::ProjectData data = testing::sample_project();
  data.front_sheet_pile.front_pile_designation = static_cast<std::int16_t>(front_designation);
  data.basic_conditions.anchorage_type = static_cast<std::int16_t>(anchorage_type);
  data.anchorage.anchorage_designation = static_cast<std::int16_t>(anchorage_designation);
  // Protection is on, so its inputs start open and a test that finds them closed sees the effect
  // of the front wall. Tests of the options themselves overwrite this.
  data.corrosion.cathodic_protection = 1;
  return data;
}

// The first three members are the project's codes and the rest the expected states, so one row
// covers both the front wall rule and the anchorage rule.
struct Enabling {
  int front_designation;
  int anchorage_type;
  int anchorage_designation;
  bool front_inputs;     // the protection options and the front wall's rates
  bool front_reduction;  // txt_gm14(5) and its note
  bool anchorage_rate;
  bool anchorage_reduction;
};

TEST(CorrosionPage, TheFrontWallAndTheAnchorageDecideWhichInputsAreOpen) {
  // Designations 3 and 4 sit on either side of the last steel front wall. In row 4/1/2 the anchor
  // plate closes the reduction rate although the designation is 2, and in row 6/2/2 the pile group
  // leaves the rate open but closes the reduction.
  const Enabling cases[] = {
      {2, 0, 2, true, true, true, true},   {0, 0, 0, true, false, true, false}, {1, 0, 1, true, false, true, false},
      {3, 0, 8, true, false, true, false}, {4, 1, 2, false, false, false, false},
      {6, 2, 2, false, false, true, false},
  };
  for (const Enabling& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.front_designation << "/" << c.anchorage_type << "/"
                                      << c.anchorage_designation);
    PageWindow w(corrosion_project(c.front_designation, c.anchorage_type, c.anchorage_designation));
    w.load();
    EXPECT_EQ(w("opt_gm14", 1).enabled(), c.front_inputs);
    EXPECT_EQ(w("txt_gm14", 2).enabled(), c.front_inputs);
    // Open here only because protection is chosen; the front wall can close it but cannot open it
    // by itself.
    EXPECT_EQ(w("txt_gm14", 0).enabled(), c.front_inputs);
    EXPECT_EQ(w("fra_gm14", 0).enabled(), c.front_inputs);
    EXPECT_EQ(w("txt_gm14", 5).enabled(), c.front_reduction);
    EXPECT_EQ(w("lbl_gm14", 16).enabled(), c.front_reduction);
    EXPECT_EQ(w("txt_gm14", 7).enabled(), c.anchorage_rate);
    EXPECT_EQ(w("txt_gm14", 9).enabled(), c.anchorage_reduction);
    EXPECT_EQ(w("lbl_gm14", 17).enabled(), c.anchorage_reduction);
    EXPECT_TRUE(w("txt_gm14", 10).enabled()) << "the section digits stay open";
    EXPECT_TRUE(w("opt_gm14", 3).enabled());
    EXPECT_TRUE(w("txt_gm14", 6).enabled()) << "the tie member is never closed";
  }
}

TEST(CorrosionPage, DisabledFrontWallInputsAreStoredAsShown) {
  // Front wall designation 5 closes these boxes. Their text is set directly, as a user could not
  // type there, to show that the put does not skip disabled controls.
  PageWindow w(corrosion_project(5, 0, 0));
  w.load();
  w("txt_gm14", 2).set_text("0.040");
  w("txt_gm14", 4).set_text("50");
  w.window.run_put(5);
  EXPECT_DOUBLE_EQ(w.data.corrosion.front_corrosion_speed[0], 0.04);
  EXPECT_EQ(w.data.corrosion.front_service_life, 50);
  EXPECT_EQ(w.data.corrosion.cathodic_protection, 1);
}

TEST(CorrosionPage, ProtectionOptionsOpenAndCloseTheirInputs) {
  app::ProjectData project = corrosion_project(0, 0, 0);
  project.corrosion.cathodic_protection = 0;
  PageWindow w(project);
  w.load();
  EXPECT_FALSE(w("txt_gm14", 0).enabled()) << "no protection closes the rate even for a steel front wall";
  w.page(5);
  w.click("opt_gm14", 1);
  EXPECT_TRUE(w("txt_gm14", 1).enabled());
  EXPECT_TRUE(w("lbl_gm14", 0).enabled());
  // The 12 is typed while the box is open, so the check after closing it shows that disabling
  // leaves the text alone.
  w.type("txt_gm14", 1, "12");
  w.click("opt_gm14", 0);
  EXPECT_FALSE(w("txt_gm14", 1).enabled());
  EXPECT_EQ(w("txt_gm14", 1).text(), "12");
  // The handler receives this click too, as the section buttons share the name opt_gm14, but index
  // 2 has no effect on the protection inputs.
  w.click("opt_gm14", 2);
  EXPECT_FALSE(w("txt_gm14", 1).enabled()) << "the section options have no rule";
}

TEST(CorrosionPage, ProtectionOtherThanZeroIsStoredAsOne) {
  app::ProjectData project = corrosion_project(0, 0, 0);
  // Neither 7 nor 4 is a code of its group. Each selects the fall-back button, and the put then
  // stores that button's code 1, so the original number is lost.
  project.corrosion.cathodic_protection = 7;
  project.corrosion.corroded_section_method = 4;
  PageWindow w(project);
  w.load();
  EXPECT_EQ(w("opt_gm14", 1).value(), 1);
  EXPECT_EQ(w("opt_gm14", 3).value(), 1);
  w.window.run_put(5);
  EXPECT_EQ(w.data.corrosion.cathodic_protection, 1);
  EXPECT_EQ(w.data.corrosion.corroded_section_method, 1);
}

TEST(CorrosionPage, WholeNumbersRoundHalvesToEvenAndShowAgainAsIntegers) {
  PageWindow w(corrosion_project(2, 0, 2));
  w.load();
  w.page(5);
  // A half goes to the even neighbour: 50.5 to 50 and 2.5 to 2, but 51.5 to 52. Always rounding up
  // or always down would fail at least one of the three.
  w("txt_gm14", 4).set_text("50.5");
  w("txt_gm14", 8).set_text("51.5");
  w("txt_gm14", 10).set_text("2.5");
  w.window.run_put(5);
  EXPECT_EQ(w.data.corrosion.front_service_life, 50);
  EXPECT_EQ(w.data.corrosion.member_service_life[1], 52);
  EXPECT_EQ(w.data.corrosion.significant_digits, 2);
  // The box keeps the typed "50.5" until a set writes the stored integer back into it.
  w.window.run_set(5);
  EXPECT_EQ(w("txt_gm14", 4).text(), "50");
}

TEST(CorrosionPage, HintsOfTheProtectionOptionsAndTheDigits) {
  PageWindow w(corrosion_project(0, 0, 0));
  w.load();
  w.page(5);
  ui::Control& panel = w.window.status_bar();
  // The hints follow the focus, so each check first needs the focus to move; ASSERT stops the test
  // if it does not.
  ASSERT_TRUE(w.form().set_focus(w("opt_gm14", 1)));
  EXPECT_EQ(panel.panel_text(1), "腐食しろ＝{(1-電気防食率)×電気防食有効年数＋耐用年数－電気防食有効年数}×腐食速度");
  ASSERT_TRUE(w.form().set_focus(w("txt_gm14", 10)));
  EXPECT_EQ(panel.panel_text(1),
            "0なら小数点以下１桁目を四捨五入します。   3を指定した場合(有効桁3桁)の例：12345→12300");
  // Needs the digits box to have had the focus just before, since the point is that its hint
  // disappears.
  ASSERT_TRUE(w.form().set_focus(w("opt_gm14", 2)));
  EXPECT_EQ(panel.panel_text(1), "") << "leaving the digits empties the panel; the section option writes none";
}

}  // namespace
}  // namespace pages
