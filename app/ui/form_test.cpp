/*
 * Checks the form's event rules by acting on small forms and comparing the handler calls that
 * follow. The fixture logs Click, GotFocus and LostFocus as text, so one comparison covers which
 * events came, how often and in what order. Its tests set values from code as well as through the
 * user_* calls, because the two raise different events. The tests outside the fixture build their
 * own forms for tabs, scrolling, the mouse and closing, and record just what they need.
 */
#include "app/ui/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// A form with a frame of three option buttons, a check box, two text boxes,
// a combo and a multi-select list; every event is logged.
class FormTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame = &form.add(Kind::Frame, "fra_gm1", 0);
    // The gap between 1 and 5 makes the array sparse, and the shared parent makes these three one
    // option group.
    for (int i : {0, 1, 5}) form.add(Kind::OptionButton, "opt_gm1", i, frame);
    other_frame = &form.add(Kind::Frame, "fra_gm1", 1);
    // Selected before the logging handlers are added below, so this Click never enters the log and
    // each test starts with an empty one.
    form.add(Kind::OptionButton, "opt_gm2", 0, other_frame).set_value(1);
    form.add(Kind::CheckBox, "chk_gm1", 0, frame);
    form.add(Kind::TextBox, "txt_gm1", 3, frame);
    form.add(Kind::TextBox, "txt_gm1", 7, frame);
    Control& combo = form.add(Kind::ComboBox, "cbo_gm3", 3);
    combo.add_item("one");
    combo.add_item("two");
    Control& list = form.add(Kind::ListBox, "lst_gm8", 0);
    list.set_multi_select(true);
    for (const char* item : {"all", "a", "b"}) list.add_item(item);
    for (Event e : {Event::Click, Event::GotFocus, Event::LostFocus}) {
      for (const char* name : {"opt_gm1", "opt_gm2", "chk_gm1", "txt_gm1", "cbo_gm3", "lst_gm8"}) {
        // One registration per name serves all its indexes; id() in the entry tells them apart, as
        // in "Click opt_gm1(1)". The event is captured by value because the handler outlives the
        // loop.
        form.on(e, name, [this, e](Control& c) { log.push_back(event_name(e) + " " + c.id()); });
      }
    }
  }

  static std::string event_name(Event e) {
    switch (e) {
      case Event::Click: return "Click";
      case Event::GotFocus: return "GotFocus";
      case Event::LostFocus: return "LostFocus";
      case Event::MouseMove: return "MouseMove";
      case Event::Change: return "Change";
    }
    return "?";
  }

  Form form{"Form1"};
  Control* frame = nullptr;
  Control* other_frame = nullptr;
  std::vector<std::string> log;
};

TEST_F(FormTest, FindsControlsByNameAndSparseIndex) {
  EXPECT_EQ(form("txt_gm1", 7).id(), "txt_gm1(7)");
  EXPECT_EQ(form.find("txt_gm1", 4), nullptr);
  EXPECT_THROW(form.get("txt_gm9", 0), std::out_of_range);
  // Index 3 was already added in SetUp, so the second add must throw.
  EXPECT_THROW(form.add(Kind::TextBox, "txt_gm1", 3), std::logic_error);
  const auto members = form.members("opt_gm1");
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[2]->index(), 5);
}

TEST_F(FormTest, OptionValueFromCodeClicksOnlyWhenItChanges) {
  form("opt_gm1", 1).set_value(1);
  // The repeat changes nothing, so the log must still hold one Click.
  form("opt_gm1", 1).set_value(1);
  EXPECT_EQ(log, std::vector<std::string>{"Click opt_gm1(1)"});
  // Selecting 5 clears 1, its neighbour in the same frame, but not opt_gm2(0) under the other
  // frame.
  form("opt_gm1", 5).set_value(1);
  EXPECT_EQ(form("opt_gm1", 1).value(), 0);
  EXPECT_EQ(form("opt_gm2", 0).value(), 1) << "another frame is another group";
  log.clear();
  // Clearing an option from code is silent, unlike selecting it, and no other option takes its
  // place.
  form("opt_gm1", 5).set_value(0);
  EXPECT_TRUE(log.empty());
  for (Control* option : form.members("opt_gm1")) EXPECT_EQ(option->value(), 0) << "a group may have none";
}

// The steps are 0 to 2, 2 to 2 and 2 to 0. Only the first and last change the value, which gives
// two Clicks.
TEST_F(FormTest, CheckBoxFromCodeClicksOnEveryChange) {
  Control& check = form("chk_gm1", 0);
  check.set_value(2);
  check.set_value(2);
  check.set_value(0);
  EXPECT_EQ(log, (std::vector<std::string>{"Click chk_gm1(0)", "Click chk_gm1(0)"}));
  EXPECT_FALSE(check.checked_state());
}

TEST_F(FormTest, TextsCombosAndListsSetByCodeRaiseNothing) {
  form("txt_gm1", 3).set_text("1.5");
  // Items count from 0, so index 1 is "two", and the combo's text follows the chosen item.
  form("cbo_gm3", 3).set_list_index(1);
  form("lst_gm8", 0).set_item_selected(1, true);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(form("cbo_gm3", 3).text(), "two");
}

// Typing gives the first box the focus, so its GotFocus comes first. The move to the second box
// then logs the loss before the gain, and the typed text survives it.
TEST_F(FormTest, FocusMovesLostFocusBeforeGotFocus) {
  EXPECT_TRUE(form.user_type(form("txt_gm1", 3), "12"));
  EXPECT_TRUE(form.user_focus(form("txt_gm1", 7)));
  EXPECT_EQ(log, (std::vector<std::string>{"GotFocus txt_gm1(3)", "LostFocus txt_gm1(3)", "GotFocus txt_gm1(7)"}));
  EXPECT_EQ(form("txt_gm1", 3).text(), "12");
}

TEST_F(FormTest, DisabledContainerRefusesFocusAndClicks) {
  frame->set_enabled(false);
  EXPECT_FALSE(form("txt_gm1", 3).effective_enabled());
  // The control's own flag stays true; only the effective state takes the frame into account.
  EXPECT_TRUE(form("txt_gm1", 3).enabled());
  EXPECT_FALSE(form.user_focus(form("txt_gm1", 3)));
  EXPECT_FALSE(form.user_click(form("opt_gm1", 0)));
  // Enabled again before it is hidden, so the refusal that follows can come from visibility alone.
  frame->set_enabled(true);
  frame->set_visible(false);
  EXPECT_FALSE(form.user_type(form("txt_gm1", 3), "x"));
  EXPECT_TRUE(log.empty());
}

TEST_F(FormTest, UserClicksBehaveAsTheUsers) {
  form.user_click(form("opt_gm1", 0));
  form.user_click(form("opt_gm1", 0));
  // The first click gives the focus and selects; the second finds both done and adds only a Click.
  EXPECT_EQ(log, (std::vector<std::string>{"GotFocus opt_gm1(0)", "Click opt_gm1(0)", "Click opt_gm1(0)"}))
      << "a click on the option already selected runs its Click again";
  log.clear();
  form("opt_gm1", 0).set_value(1);
  EXPECT_TRUE(log.empty()) << "selecting it again from code changes nothing and raises nothing";
  Control& check = form("chk_gm1", 0);
  // From 2 the first click leads to 0, not 1, and the next one to 1.
  check.set_value(2);
  log.clear();
  form.user_click(check);
  EXPECT_EQ(check.value(), 0) << "a greyed box is cleared by a click";
  form.user_click(check);
  EXPECT_EQ(check.value(), 1);
}

TEST_F(FormTest, UserSelectsComboAndListItems) {
  Control& list = form("lst_gm8", 0);
  EXPECT_TRUE(form.user_select_item(list, 2));
  EXPECT_TRUE(list.item_selected(2));
  EXPECT_EQ(list.list_index(), 2);
  // The toggle turns item 2 off again; the list has items 0 to 2, so 3 below is out of range and
  // refused.
  form.user_select_item(list, 2);
  EXPECT_FALSE(list.item_selected(2)) << "a second click deselects";
  EXPECT_FALSE(form.user_select_item(list, 3));
  EXPECT_TRUE(form.user_select_item(form("cbo_gm3", 3), 0));
  EXPECT_EQ(form("cbo_gm3", 3).text(), "one");
  EXPECT_EQ(log.back(), "Click cbo_gm3(3)");
}

TEST(FormTabs, DisabledSubTabsAreRefusedAndHideTheirControls) {
  Form form("Form1");
  Control& tab = form.add(Kind::TabControl, "tab_gm", 0);
  tab.add_tab("a");
  tab.add_tab("b");
  Control& frame = form.add(Kind::Frame, "fra_sgm1", 1, &tab);
  // Puts the frame on the second tab while the first is in front, so the text box inside is hidden
  // through its parent and cannot take the focus.
  frame.set_tab_slot(1);
  Control& text = form.add(Kind::TextBox, "txt_gm1", 0, &frame);
  int clicks = 0;
  form.on(Event::Click, "tab_gm", [&](Control&) { ++clicks; });
  EXPECT_FALSE(text.effective_visible());
  EXPECT_FALSE(form.user_focus(text));
  tab.set_tab_enabled(1, false);
  EXPECT_FALSE(form.user_select_tab(tab, 1));
  tab.set_tab_enabled(1, true);
  EXPECT_TRUE(form.user_select_tab(tab, 1));
  // The refused choice raised nothing, so only the accepted one counts.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(text.effective_visible());
}

TEST(FormTabs, HidingTheTabInFrontBringsTheFirstVisibleOne) {
  Form form("frmKekka");
  Control& tabs = form.add(Kind::TabControl, "tabKekka");
  for (const char* caption : {"a", "b", "c", "d"}) tabs.add_tab(caption);
  tabs.set_current_tab(0);
  // Tab 0 is in front when it is hidden, so the first tab still visible, 1, takes over.
  tabs.set_tab_visible(0, false);
  EXPECT_EQ(tabs.current_tab(), 1);
  tabs.set_current_tab(3);
  tabs.set_tab_visible(2, false);
  EXPECT_EQ(tabs.current_tab(), 3) << "hiding another tab changes nothing";
}

TEST(FormEvents, AScrollBarKeepsItsRangeAndRaisesChange) {
  Form form("Form1");
  Control& bar = form.add(Kind::ScrollBar, "hsb_gm18");
  bar.set_scroll_range(0, 100);
  std::vector<int> values;
  form.on(Event::Change, "hsb_gm18", [&](Control& c) { values.push_back(c.value()); });
  EXPECT_TRUE(form.user_scroll(bar, 30));
  // The handler must see the value after it is limited: 250 arrives as 100.
  EXPECT_TRUE(form.user_scroll(bar, 250));
  EXPECT_EQ(values, (std::vector<int>{30, 100}));
  // Only a scroll bar can be scrolled; a text box is refused by its kind, and the bar itself once
  // disabled.
  EXPECT_FALSE(form.user_scroll(form.add(Kind::TextBox, "txt_gm1", 0), 5));
  bar.set_enabled(false);
  EXPECT_FALSE(form.user_scroll(bar, 10));
}

TEST(FormEvents, MouseDownReachesItsHandlerInThePictureScale) {
  Form form("Form1");
  Control& picture = form.add(Kind::Picture, "pic_gm18");
  picture.set_scale(Control::Scale{-10.0, 5.0, 20.0, -20.0});
  MouseArgs seen;
  form.on_mouse_down("pic_gm18", [&](Control&, const MouseArgs& args) { seen = args; });
  MouseArgs args;
  args.button = 2;
  // The caller supplies the scaled position and the form passes it on as it is. Negative values,
  // and the negative scale height, must come through with their sign.
  args.scale_x = -1.5;
  args.scale_y = -3.25;
  EXPECT_TRUE(form.user_mouse_down(picture, args));
  EXPECT_EQ(seen.button, 2);
  EXPECT_EQ(seen.scale_y, -3.25);
  EXPECT_EQ(picture.scale().height, -20.0);
}

TEST(FormLifecycle, QueryUnloadCanCancelTheClose) {
  Form form("Form1");
  bool cancel = true;
  int unloads = 0;
  form.on_query_unload([&] { return cancel; });
  form.on_unload([&] { ++unloads; });
  form.load();
  // The handler returns true, so the close stops before Unload; the later close runs it exactly
  // once.
  EXPECT_FALSE(form.close());
  EXPECT_FALSE(form.closed());
  cancel = false;
  EXPECT_TRUE(form.close());
  EXPECT_EQ(unloads, 1);
}

TEST(FormEvents, MouseMoveReachesItsHandlerWithThePosition) {
  Form form("Form1");
  Control& picture = form.add(Kind::Picture, "pic_gm1");
  MouseArgs seen;
  form.on_mouse_move("pic_gm1", [&](Control&, const MouseArgs& args) { seen = args; });
  // The values are button, shift, x and y in that order; the scaled position keeps its default of
  // 0.
  form.user_mouse_move(picture, {1, 0, 150, 300});
  EXPECT_EQ(seen.x, 150);
  EXPECT_EQ(seen.y, 300);
}

}  // namespace
}  // namespace ui
