// The binding of option groups, check boxes and lists to their fields.
#include "app/pages/binding.h"

#include <gtest/gtest.h>

namespace pages {
namespace {

struct Record {
  std::int16_t code = 0;
};

// A form with one group of three buttons in a frame, a check box and a list;
// the field lives in the project data's seismic record.
class BindingTest : public ::testing::Test {
protected:
  // The indexes 3, 4 and 7 match neither the codes nor the positions of the choices, so a test
  // passes only if the binding goes through the table's code-to-index pairs.
  BindingTest() {
    ui::Control& frame = form.add(ui::Kind::Frame, "fra", 0);
    for (int index : {3, 4, 7}) form.add(ui::Kind::OptionButton, "opt", index, &frame);
    form.add(ui::Kind::CheckBox, "chk", 0);
    ui::Control& list = form.add(ui::Kind::ComboBox, "cbo", 0);
    list.add_item("a");
    list.add_item("b");
    // Each click is recorded, including those a show causes by changing the selection, so a test
    // can count them.
    form.on(ui::Event::Click, "opt", [this](ui::Control& option) { clicks.push_back(option.index()); });
  }

  static std::int16_t& field(app::ProjectData& p) { return p.seismic_conditions.kh_digits; }
  int selected() const {
    // A button counts as selected when its value is 1. With none selected the result is kNoButton,
    // the same constant a group uses for having no fall-back button.
    for (int index : {3, 4, 7}) {
      if (form("opt", index).value() == 1) return index;
    }
    return kNoButton;
  }

  ui::Form form{"Form1"};
  app::ProjectData data;
  std::vector<int> clicks;
};

TEST_F(BindingTest, ACodeOutsideTheTableKeepsTheSelectionAndThePutStoresIt) {
  // Each choice pairs a code with a button index, so code 1 stands for button 4. kNoButton and
  // kKeepField switch off the fall-backs for show and store.
  const OptionGroup group{"opt", {{0, 3}, {1, 4}, {2, 7}}, kNoButton, kKeepField, field};
  field(data) = 1;
  show(form, group, data);
  EXPECT_EQ(selected(), 4);
  EXPECT_EQ(clicks, std::vector<int>{4});
  // Code 9 is in no choice and there is no fall-back button, so button 4 stays selected. The store
  // then replaces the 9 with that button's code, 1.
  field(data) = 9;
  show(form, group, data);
  EXPECT_EQ(selected(), 4);
  EXPECT_EQ(clicks.size(), 1U) << "nothing changed, nothing clicked";
  store(form, group, data);
  EXPECT_EQ(field(data), 1);
}

// Groups whose put tests only some buttons, and what they store when none of
// the tested ones is selected.
TEST_F(BindingTest, UntestedButtonsAndEmptyGroupsStoreTheFallBack) {
  // The false marks button 4 as untested by the store. Its code 1 comes back through the fall-back
  // code instead, when button 3 is found unselected.
  const OptionGroup two_way{"opt", {{0, 3}, {1, 4, false}}, 4, 1, field};
  field(data) = 5;
  show(form, two_way, data);
  EXPECT_EQ(selected(), 4) << "any other code selects the fall-back button";
  // The field is reset to 0 first, so the 1 read afterwards can only come from the store.
  field(data) = 0;
  store(form, two_way, data);
  EXPECT_EQ(field(data), 1);

  // Clearing button 4 leaves the whole group unselected, the one state in which kKeepField
  // matters: the 6 must survive.
  form("opt", 4).set_value(0);
  const OptionGroup keeping{"opt", {{0, 3}, {1, 4}}, kNoButton, kKeepField, field};
  field(data) = 6;
  store(form, keeping, data);
  EXPECT_EQ(field(data), 6) << "no button selected leaves the field";
}

TEST_F(BindingTest, CheckBoxesStoreZeroOrOneUnlessRaw) {
  const CheckField plain{"chk", 0, field};
  const CheckField raw{"chk", 0, field, true};
  for (const auto& [stored, shown, plain_back, raw_back] :
       {std::tuple{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 1, 1, 1}, {-1, 1, 1, 1}}) {
    field(data) = static_cast<std::int16_t>(stored);
    show(form, plain, data);
    EXPECT_EQ(form("chk", 0).value(), shown) << stored;
    store(form, plain, data);
    EXPECT_EQ(field(data), plain_back);
    // The raw store reads the box as the plain show left it, so a stored 2 comes back as 1 here.
    // Only a raw show, below, puts the 2 itself into the box.
    store(form, raw, data);
    EXPECT_EQ(field(data), raw_back);
  }
  field(data) = 2;
  show(form, raw, data);
  EXPECT_EQ(form("chk", 0).value(), 2);
  store(form, raw, data);
  EXPECT_EQ(field(data), 2) << "a greyed box passes unchanged";
}

TEST_F(BindingTest, ListsStoreThePositionAndKeepTheirItemForAnUnknownOne) {
  // Positions count from 0: "b" is 1, and an empty choice is stored as -1. Position 5 lies past
  // the two items, so the show leaves "b" chosen.
  const ListField list{"cbo", 0, field};
  store(form, list, data);
  EXPECT_EQ(field(data), -1) << "nothing chosen";
  field(data) = 1;
  show(form, list, data);
  EXPECT_EQ(form("cbo", 0).text(), "b");
  field(data) = 5;
  show(form, list, data);
  EXPECT_EQ(form("cbo", 0).list_index(), 1);
}

TEST_F(BindingTest, NumbersAreReadByTheLeadingNumberRule) {
  form.add(ui::Kind::TextBox, "txt", 1);
  const NumberBox box{"txt", 1, "###0.00", [](app::ProjectData& p) -> double& { return p.seismic_conditions.design_kh; }};
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number: "1,5" gives 1, "-2e1x" gives -2e1 = -20, and text without a leading number gives 0.
  for (const auto& [text, value] : {std::pair{"", 0.0}, {"  1.5", 1.5}, {"1,5", 1.0}, {"abc", 0.0}, {"-2e1x", -20.0}}) {
    form("txt", 1).set_text(text);
    store(form, box, data);
    EXPECT_DOUBLE_EQ(data.seismic_conditions.design_kh, value) << text;
  }
  // A value the pattern would round is shown as it is held.
  for (const auto& [value, text] : {std::pair{0.1, "0.10"}, {0.125, "0.125"}, {-2.0, "-2.00"}, {1e-7, "0.0000001"}}) {
    data.seismic_conditions.design_kh = value;
    show(form, box, data);
    EXPECT_EQ(form("txt", 1).text(), text) << value;
    store(form, box, data);
    // The comparison is exact, because showing a value and storing it back must not change it,
    // even for 1e-7 under a two-decimal pattern.
    EXPECT_EQ(data.seismic_conditions.design_kh, value);
  }
}

}  // namespace
}  // namespace pages
