// The section lists: choices kept by kind and number, stored in list order,
// and an item always standing for the section shown in it.
#include "app/pages/section_lists.h"

#include <gtest/gtest.h>

#include "project/byte_text.h"

namespace pages {
namespace {

// A steel table of rows given as (number, added).
app::KouYaitaTable steel_table(std::initializer_list<std::pair<int, int>> rows) {
  app::KouYaitaTable table;
  for (const auto& [number, added] : rows) {
    // row_count picks the row and then counts it, so rows fill from 0 without gaps, in the order
    // given.
    app::KouYaitaRow& row = table.rows[static_cast<std::size_t>(table.row_count++)];
    row.section_number = static_cast<std::int16_t>(number);
    row.user_added = static_cast<std::int16_t>(added);
    // The suffix tells the kinds apart: (1, 0) is named SP-1 and (1, 1) is named SP-1A.
    row.section_name = app::fixed_text("SP-" + std::to_string(number) + (added ? "A" : ""), app::kSectionNameChars);
  }
  return table;
}

// Keeps the numbers in the order given, unsorted, so comparing a stored table with one built here
// also checks its order.
app::SectionSelectionTable chosen(std::initializer_list<int> numbers) {
  app::SectionSelectionTable table;
  for (int number : numbers) table.entries[static_cast<std::size_t>(table.count++)] = static_cast<std::int16_t>(number);
  return table;
}

std::vector<int> selected_items(const ui::Control& list) {
  std::vector<int> items;
  for (int item = 0; item < list.item_count(); ++item) {
    if (list.item_selected(item)) items.push_back(item);
  }
  return items;
}

class SectionListTest : public ::testing::Test {
protected:
  SectionListTest() {
    ui::Control& control = form.add(ui::Kind::ListBox, "lst_gm5");
    control.set_multi_select(true);
  }
  ui::Control& control() { return form("lst_gm5"); }

  // Must stay declared before list, which is constructed from it and keeps a reference. The
  // control may be added later, in the constructor body, because list looks it up by name at each
  // use.
  ui::Form form{"Form1"};
  SectionList list{form, "lst_gm5"};
  app::SectionSelectionTable catalog;
  app::SectionSelectionTable added;
};

TEST_F(SectionListTest, ACatalogAndAnAddedSectionOfOneNumberAreChosenApart) {
  // Number 1 stands at item 0 as a catalog section and at item 2 as an added one; only the kind
  // decides which is selected.
  list.fill(steel_table({{1, 0}, {2, 0}, {1, 1}}));
  list.select(chosen({}), chosen({1}));
  EXPECT_EQ(selected_items(control()), (std::vector<int>{2}));
  list.store(catalog, added);
  EXPECT_EQ(catalog, chosen({}));
  EXPECT_EQ(added, chosen({1}));
}

TEST_F(SectionListTest, ChoicesAreStoredInListOrderAndUnknownNumbersAreDropped) {
  list.fill(steel_table({{3, 0}, {5, 0}, {8, 0}, {2, 1}}));
  // No row carries 99, and 8 is given before 3 so that the stored order can only come from the
  // list.
  list.select(chosen({8, 99, 3}), chosen({2}));
  EXPECT_EQ(selected_items(control()), (std::vector<int>{0, 2, 3}));
  ASSERT_TRUE(form.user_select_item(control(), 3));  // deselects the added one
  // Item 1 was not selected, so this click adds it; items 0, 1 and 2 remain, which are 3, 5 and 8.
  ASSERT_TRUE(form.user_select_item(control(), 1));
  list.store(catalog, added);
  EXPECT_EQ(catalog, chosen({3, 5, 8}));
  EXPECT_EQ(added, chosen({}));
}

TEST_F(SectionListTest, SelectingAgainClearsTheEarlierChoiceAndReadsOnlyTheCountedEntries) {
  list.fill(steel_table({{3, 0}, {5, 0}}));
  list.select(chosen({3}), chosen({}));
  app::SectionSelectionTable stale = chosen({5});
  // With a count of 1 this entry must be ignored. Reading it would select item 0, and so would
  // keeping the earlier choice of 3, so the one expectation below covers both.
  stale.entries[1] = 3;  // after the count
  list.select(stale, chosen({}));
  EXPECT_EQ(selected_items(control()), (std::vector<int>{1}));
}

TEST_F(SectionListTest, AnItemStandsForTheSectionShownEvenBehindAnUnlistedRow) {
  // Items 0, 1 and 2 stand for rows 0, 2 and 3. If an item index were taken for a row index, item
  // 2 would yield 5 instead of 7.
  list.fill(steel_table({{3, 0}, {0, 0}, {5, 0}, {7, 0}}));  // a damaged row without a number
  ASSERT_EQ(control().item_count(), 3);
  EXPECT_NE(control().items()[1].find("SP-5"), std::string::npos);
  list.select(chosen({7}), chosen({}));
  EXPECT_EQ(selected_items(control()), (std::vector<int>{2}));
  ASSERT_TRUE(form.user_select_item(control(), 1));
  list.store(catalog, added);
  EXPECT_EQ(catalog, chosen({5, 7}));
}

TEST_F(SectionListTest, TheStoreKeepsWhatTheUserSawUntilTheListIsFilledAgain) {
  app::KouYaitaTable table = steel_table({{3, 0}, {5, 0}});
  list.fill(table);
  ASSERT_TRUE(form.user_select_item(control(), 1));
  // Row 1 now holds 6, but item 1 was filled from 5, and 5 is what the store must return.
  table = steel_table({{4, 0}, {6, 0}});  // the rows changed behind the list
  list.store(catalog, added);
  EXPECT_EQ(catalog, chosen({5}));
}

}  // namespace
}  // namespace pages
