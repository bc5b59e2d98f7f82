// Page 3 driven as the user drives it.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"
#include "formats/anchorage_types.h"
#include "formats/tie_rod_steels.h"

namespace pages {
namespace {

using testing::PageWindow;

// The tests drive this page number in two ways. Moving to page 0 stores the page, so project data
// is read only after that or after a direct run_put.
constexpr int kPage = 3;
// The wale list shares the control array lst_gm8 with the four tie lists 0 to 3, which is why
// shown_list stops before index 4.
constexpr int kWaleList = 4;

// All three load cases are switched on, so that in most tests only the kind, the steel or the
// wales decide what is open. A test about a case that is not computed clears its flag afterwards.
// The kind is the stored code 0 to 3, not the index of the combo item.
app::ProjectData tie_project(int kind, int steel) {
  app::ProjectData data = testing::sample_project();
  data.basic_conditions.case_normal = 1;
  data.basic_conditions.case_seismic = 1;
  data.basic_conditions.case_towing = 1;
  data.tie_and_wale.tie_kind = static_cast<std::int16_t>(kind);
  data.tie_and_wale.tie_material = static_cast<std::int16_t>(steel);
  return data;
}

// The one visible tie list.
int shown_list(PageWindow& w) {
  // The result stays -1 when no tie list is visible. With two visible the test fails but the loop
  // runs on, and the later index is returned.
  int shown = -1;
  for (int k = 0; k < 4; ++k) {
    if (w("lst_gm8", k).visible()) {
      EXPECT_EQ(shown, -1) << "two lists shown";
      shown = k;
    }
    // Visibility and enabling must change together, so a hidden list that is still enabled fails
    // here.
    EXPECT_EQ(w("lst_gm8", k).enabled(), w("lst_gm8", k).visible()) << k;
  }
  return shown;
}

// One combo item and what the page must show for it. Items 0 and 4 are both tie rods and share
// list 0, while items 6, 7 and 8 lead to lists 1, 2 and 3, which is the item less 5.
struct KindCase {
  int item;
  const char* caption;
  const char* heading;
  int list;
  bool tie_rod_stresses;
};

TEST(TieWalePage, TheKindShowsItsListCaptionAndInputs) {
  const KindCase cases[] = {
      {0, "タイロッド", " 径 ", 0, true},  {4, "タイロッド", " 径 ", 0, true},
      {6, "タイブル", "型番", 1, false},  {7, "タイケーブル", "型番", 2, false},
      {8, "タイロープ", "型番", 3, false},
  };
  // One window runs through all the cases, so each is checked as a change from the one before: at
  // item 6 the tie rod stresses must close after item 4 had them open.
  PageWindow w(tie_project(0, 0));
  w.load();
  w.page(kPage);
  for (const KindCase& c : cases) {
    w.choose("cbo_gm8", 0, c.item);
    EXPECT_EQ(w("fra_gm8", 2).caption(), c.caption) << c.item;
    EXPECT_EQ(w("lbl_gm8", 5).caption(), c.heading) << c.item;
    EXPECT_EQ(shown_list(w), c.list) << c.item;
    EXPECT_EQ(w("fra_gm8", 1).enabled(), c.tie_rod_stresses) << c.item;
    EXPECT_EQ(w("txt_gm8", 13).enabled(), c.tie_rod_stresses) << c.item;
    // The tie rod stresses and the handling of the allowable tension exclude each other, so frames
    // 1 and 4 are expected in opposite states.
    EXPECT_EQ(w("fra_gm8", 4).enabled(), !c.tie_rod_stresses) << c.item;
    EXPECT_EQ(w("cbo_gm8", 3).enabled(), !c.tie_rod_stresses) << c.item;
  }
}

// Checks both placements of the stress boxes. With two columns box 5 stands at 900. With one
// column the controls of the second are hidden and box 5 moves down to 1055.
TEST(TieWalePage, OnlySs400AndSs490ShowTheStressesAbove40mm) {
  PageWindow w(tie_project(0, 1));
  w.load();
  w.page(kPage);
  EXPECT_TRUE(w("txt_gm8", 8).visible());
  EXPECT_TRUE(w("lbl_gm8", 13).visible());
  EXPECT_EQ(w("txt_gm8", 5).geometry().top, 900);
  w.choose("cbo_gm8", 0, 2);
  for (int box : {8, 9, 14}) EXPECT_FALSE(w("txt_gm8", box).visible()) << box;
  for (int label : {9, 12, 13, 14, 19, 20}) EXPECT_FALSE(w("lbl_gm8", label).visible()) << label;
  EXPECT_EQ(w("txt_gm8", 5).geometry().top, 1055);
  EXPECT_EQ(w("lbl_gm8", 18).geometry().top, 1550);
  // A tie bar keeps the placement; a tie rod of SS400 restores both columns.
  w.choose("cbo_gm8", 0, 6);
  // The box is hidden because item 2 hid it, not because of the tie bar, so the order of these
  // choices matters.
  EXPECT_FALSE(w("txt_gm8", 8).visible());
  w.choose("cbo_gm8", 0, 0);
  EXPECT_TRUE(w("txt_gm8", 14).visible());
  EXPECT_EQ(w("txt_gm8", 13).geometry().top, 1530);
}

// Every steel of the table is an item of the kind combo, read from and
// stored to the project as its index, with the stresses above 40 mm shown
// when its allowable stress depends on the diameter.
TEST(TieWalePage, EverySteelIsAnItemWithItsDiameterClasses) {
  // The last index is itself a steel, hence the inclusive bound.
  for (int steel = 0; steel <= formats::kLastTieRodSteelIndex; ++steel) {
    const formats::TieRodSteel& grade = formats::kTieRodSteels[static_cast<std::size_t>(steel)];
    SCOPED_TRACE(grade.name);
    PageWindow w(tie_project(formats::kTieRodIndex, steel));
    w.load();
    w.page(kPage);
    EXPECT_EQ(w("cbo_gm8", 0).list_index(), steel);
    EXPECT_EQ(w("cbo_gm8", 0).text(), grade.list_item);
    EXPECT_EQ(w("txt_gm8", 8).visible(), formats::has_diameter_classes(grade));
    EXPECT_EQ(w("lbl_gm8", 13).visible(), formats::has_diameter_classes(grade));
    // Going to another item and back makes the stored steel come from a choice and not just from
    // the load. Steel 0 goes by way of the last steel, the others by way of item 0.
    w.choose("cbo_gm8", 0, steel == 0 ? formats::kLastTieRodSteelIndex : 0);
    w.choose("cbo_gm8", 0, steel);
    w.page(0);
    EXPECT_EQ(w.data.tie_and_wale.tie_kind, formats::kTieRodIndex);
    EXPECT_EQ(w.data.tie_and_wale.tie_material, steel);
  }
}

TEST(TieWalePage, ACaseNotComputedKeepsItsStressesAndHandlingClosed) {
  app::ProjectData project = tie_project(0, 3);
  project.basic_conditions.case_seismic = 0;
  // The first index is the load case, here the seismic one that is switched off. A value other
  // than zero shows whether storing a closed box would lose it.
  project.tie_and_wale.tie_rod_allowable_stress[1][0] = 210.0;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  EXPECT_TRUE(w("txt_gm8", 4).enabled());
  EXPECT_FALSE(w("txt_gm8", 5).enabled());
  EXPECT_FALSE(w("lbl_gm8", 11).enabled());
  EXPECT_TRUE(w("txt_gm8", 13).enabled());
  // The same rule must hold for the other kinds: combo 2, for the case not computed, stays closed
  // while combo 1 opens.
  w.choose("cbo_gm8", 0, 7);
  EXPECT_TRUE(w("cbo_gm8", 1).enabled());
  EXPECT_FALSE(w("cbo_gm8", 2).enabled());
  EXPECT_FALSE(w("lbl_gm8", 22).enabled());
  w.page(0);
  EXPECT_EQ(w.data.tie_and_wale.tie_rod_allowable_stress[1][0], 210.0) << "a closed box is stored all the same";
}

// The combo merges kind and steel into one index, and storing splits it again. Item 7 becomes kind
// 2 and carries no steel, so steel 4 stays in the project. Item 1 becomes kind 0 with steel 1.
TEST(TieWalePage, TheKindIsStoredAsItsCodeAndAnotherKindKeepsTheSteel) {
  PageWindow w(tie_project(0, 4));
  w.load();
  EXPECT_EQ(w("cbo_gm8", 0).text(), "タイロッド（高張力鋼６９０）");
  w.page(kPage);
  w.choose("cbo_gm8", 0, 7);
  w.page(0);
  EXPECT_EQ(w.data.tie_and_wale.tie_kind, 2);
  EXPECT_EQ(w.data.tie_and_wale.tie_material, 4);
  w.page(kPage);
  EXPECT_EQ(w("cbo_gm8", 0).list_index(), 7);
  w.choose("cbo_gm8", 0, 1);
  w.page(0);
  EXPECT_EQ(w.data.tie_and_wale.tie_kind, 0);
  EXPECT_EQ(w.data.tie_and_wale.tie_material, 1);
  // A kind the combo has not shows no entry, stored as a tie rod of steel -1.
  w.data.tie_and_wale.tie_kind = 4;
  // Set and put are run directly, because the page has already been left and the kind was written
  // into the project by hand after that.
  w.window.run_set(kPage);
  EXPECT_EQ(w("cbo_gm8", 0).list_index(), -1);
  EXPECT_EQ(w("fra_gm8", 2).caption(), "タイロッド");
  EXPECT_FALSE(w("fra_gm8", 1).enabled());
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.tie_and_wale.tie_kind, 0);
  EXPECT_EQ(w.data.tie_and_wale.tie_material, -1);
}

TEST(TieWalePage, RowZeroOfAListSelectsAllAndASingleRowClearsIt) {
  PageWindow w(tie_project(2, 0));
  // The flags are cleared before the load, so that the rows chosen later come from the clicks
  // alone.
  for (auto& flag : w.ties.kinds[2].selected) flag = 0;
  w.ties.kinds[0].selected[1] = 1;  // a hidden list keeps its choice
  w.load();
  w.page(kPage);
  const ui::Control& cables = w("lst_gm8", 2);
  const int rows = w.ties.kinds[2].row_count;
  ASSERT_GE(rows, 2);
  // The list has one item more than the kind has members, since row 0 stands for all of them.
  // Member flags use the same numbering, 1 to the row count.
  ASSERT_EQ(cables.item_count(), rows + 1);
  w.choose("lst_gm8", 2, 0);
  for (int i = 0; i <= rows; ++i) EXPECT_TRUE(cables.item_selected(i)) << i;
  // Choosing a row toggles it. From all chosen, this click turns off row 2 and row 0 and leaves
  // row 1. The second click turns row 2 on again but not row 0, and the third turns it off, which
  // gives the flags 0, 1, 0 checked below.
  w.choose("lst_gm8", 2, 2);
  EXPECT_FALSE(cables.item_selected(0));
  EXPECT_FALSE(cables.item_selected(2));
  EXPECT_TRUE(cables.item_selected(1));
  w.choose("lst_gm8", 2, 2);
  EXPECT_FALSE(cables.item_selected(0)) << "every row chosen one by one leaves row 0 unchosen";
  w.choose("lst_gm8", 2, 2);
  w.page(0);
  EXPECT_EQ(w.data.tie_and_wale.tie_kind, 2);
  const auto& flags = w.ties.kinds[2].selected;
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[1], 1);
  EXPECT_EQ(flags[2], 0);
  EXPECT_EQ(flags[static_cast<std::size_t>(rows)], 1);
  EXPECT_EQ(w.ties.kinds[0].selected[1], 1);
  EXPECT_EQ(w.ties.kinds[0].selected[0], 0);
  // Clearing row 0 clears every row.
  w.page(kPage);
  // Row 0 came back unchosen, so the first click selects every row and only the second clears
  // them.
  w.choose("lst_gm8", 2, 0);
  w.choose("lst_gm8", 2, 0);
  for (int i = 0; i <= rows; ++i) EXPECT_FALSE(cables.item_selected(i)) << i;
}

TEST(TieWalePage, WaleRowZeroShowsChosenOnlyWhenEveryRowIsFlagged) {
  PageWindow w(tie_project(0, 0));
  for (auto& row : w.wales.rows) row.selected = 1;
  w.load();
  EXPECT_TRUE(w("lst_gm8", kWaleList).item_selected(0));
  // The flag of row 0 is still 1 here, yet item 0 must show unchosen: its state is worked out from
  // all the rows, and run_put then writes 0 back to the flag.
  w.wales.rows[3].selected = 0;
  w.window.run_set(kPage);
  EXPECT_FALSE(w("lst_gm8", kWaleList).item_selected(0));
  EXPECT_TRUE(w("lst_gm8", kWaleList).item_selected(1));
  w.window.run_put(kPage);
  EXPECT_EQ(w.wales.rows[0].selected, 0);
  EXPECT_EQ(w.wales.rows[4].selected, 1);
}

// The head starts where the list's lines start, so that in the fixed-pitch
// font of both each head stands over its column of values.
TEST(TieWalePage, TheWaleHeadsStandOverTheirColumns) {
  PageWindow w(tie_project(0, 0));
  w.load();
  w.page(kPage);
  const ui::Control& head = w("lbl_gm8", 7);
  const ui::Control& list = w("lst_gm8", kWaleList);
  // The distance in twips is turned into pixels, and must be a whole number of character cells. An
  // offset of two cells, for example, puts two blanks before the caption. The check against a
  // negative offset also protects the cast to an unsigned count.
  const int offset = (head.geometry().left - list.geometry().left) / ui::kTwipsPerPixel;
  ASSERT_GE(offset, 0);
  ASSERT_EQ(offset % ui::kCharPixels, 0);
  const std::string head_line = std::string(static_cast<std::size_t>(offset / ui::kCharPixels), ' ') + head.caption();
  EXPECT_EQ(head_line, app::HroksListHead()) << "the head line as it stands over the list's lines";
  EXPECT_LE(head.geometry().left + head.geometry().width, list.geometry().left + list.geometry().width);
}

// The two wale boxes as stored, and whether the wale inputs must be open. Either box is enough,
// but only the value 1 counts as fitted, so 2 leaves them closed.
struct WaleCase {
  std::int16_t front, anchorage;
  bool open;
};

TEST(TieWalePage, TheWaleInputsFollowTheWaleBoxesFromTheFirstLoad) {
  const WaleCase cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {2, 0, false}};
  for (const WaleCase& c : cases) {
    app::ProjectData project = tie_project(0, 0);
    project.basic_conditions.case_towing = 0;
    project.tie_and_wale.wale_present = {c.front, c.anchorage, 0};
    PageWindow w(project);
    w.load();
    const std::string label = std::to_string(c.front) + "/" + std::to_string(c.anchorage);
    EXPECT_EQ(w("fra_gm8", 5).enabled(), c.open) << label;
    EXPECT_EQ(w("txt_gm8", 7).enabled(), c.open) << label;
    EXPECT_EQ(w("txt_gm8", 10).enabled(), c.open) << label;
    EXPECT_EQ(w("lst_gm8", kWaleList).enabled(), c.open) << label;
    // This box stays closed even in the rows where the wales are open, since its load case must be
    // computed as well.
    EXPECT_FALSE(w("txt_gm8", 15).effective_enabled()) << label << ": towing is not computed";
  }
}

TEST(TieWalePage, UncheckingTheLastWaleClosesTheWaleInputsButTheyAreStored) {
  app::ProjectData project = tie_project(0, 0);
  project.tie_and_wale.wale_present = {1, 0, 0};
  project.tie_and_wale.wale_moment_divisor = 8.0;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  w.sub_tab(kPage, 1);
  // The value is typed before the wale is unchecked, while the box is still open. Storing reads
  // the shown text, so 12.34 ends up as 12.3 in the project.
  w.type("txt_gm8", 10, "12.34");
  EXPECT_EQ(w("txt_gm8", 10).text(), "12.3") << "shown and left in one pattern";
  w.click("chk_gm8", 2);
  EXPECT_FALSE(w("txt_gm8", 10).enabled());
  EXPECT_FALSE(w("txt_gm8", 6).enabled());
  w.page(0);
  EXPECT_EQ(w.data.tie_and_wale.wale_present[0], 0);
  EXPECT_EQ(w.data.tie_and_wale.wale_moment_divisor, 12.3);
  w.page(kPage);
  EXPECT_EQ(w("txt_gm8", 10).text(), "12.3");
}

TEST(TieWalePage, TheLoadWidthAndTheGivenDistanceOpenTheirBoxes) {
  app::ProjectData project = tie_project(0, 0);
  project.tie_and_wale.tie_load_width_mode = 1;
  project.tie_and_wale.pile_distance_input = 0;
  project.tie_and_wale.pile_distance = 22.5;
  PageWindow w(project);
  w.load();
  EXPECT_TRUE(w("txt_gm8", 11).enabled());
  EXPECT_FALSE(w("txt_gm8", 0).enabled());
  EXPECT_FALSE(w("txt_gm8", 3).enabled());
  w.page(kPage);
  w.type("txt_gm8", 11, "3.5");
  EXPECT_EQ(w("txt_gm8", 11).text(), "3") << "a count of sheet piles refuses a fraction";
  w.type("txt_gm8", 11, "4");
  EXPECT_EQ(w("txt_gm8", 11).text(), "4");
  // Setting the text directly gets past the check on typing, so that a fraction reaches the
  // rounding. 2.5 tells the rules apart: half to even gives 2, half up would give 3.
  w("txt_gm8", 11).set_text("2.5");
  w.click("opt_gm8", 0);
  EXPECT_TRUE(w("txt_gm8", 0).enabled());
  EXPECT_FALSE(w("lbl_gm8", 16).enabled());
  w.click("chk_gm8", 0);
  EXPECT_TRUE(w("txt_gm8", 3).enabled());
  w.page(0);
  EXPECT_EQ(w.data.tie_and_wale.tie_load_width_mode, 0);
  EXPECT_EQ(w.data.tie_and_wale.tie_load_width_piles, 2) << "half to even";
  EXPECT_EQ(w.data.tie_and_wale.pile_distance_input, 1);
  // The distance was loaded into a closed box and comes back unchanged once the box has been
  // opened.
  EXPECT_EQ(w.data.tie_and_wale.pile_distance, 22.5);
  // A mode without a button leaves the last selection, which is stored.
  w.data.tie_and_wale.tie_load_width_mode = 2;
  w.window.run_set(kPage);
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.tie_and_wale.tie_load_width_mode, 0);
}

TEST(TieWalePage, EnteringAStressShowsItsDefaultAndAFieldWithoutAHintEmptiesThePanel) {
  PageWindow w(tie_project(0, 0));
  w.load();
  w.page(kPage);
  // Focus is asserted, since the panel text says nothing about the box if it could not take the
  // focus.
  ASSERT_TRUE(w.form().set_focus(w("txt_gm8", 13)));
  EXPECT_EQ(w.window.status_bar().panel_text(1), "0.0を指定すれば､指定した材質の許容応力度を1.5倍した値を使用します｡");
  // Box 2 follows a box with a hint, so an empty panel proves that the old hint was removed.
  ASSERT_TRUE(w.form().set_focus(w("txt_gm8", 2)));
  EXPECT_EQ(w.window.status_bar().panel_text(1), "");
  w.sub_tab(kPage, 1);
  ASSERT_TRUE(w.form().set_focus(w("txt_gm8", 7)));
  EXPECT_EQ(w.window.status_bar().panel_text(1), "0.0を指定すれば､SS400の許容応力度を使用します｡");
}

}  // namespace
}  // namespace pages
