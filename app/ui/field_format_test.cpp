/*
 * Plays a user at in-memory forms, typing and moving the focus, and checks what the focus handlers
 * leave behind: the field's text, the boxes recorded by the scripted desktop and panel 1 of the
 * status bar. The fixture builds one form whose hint source answers and a second one without a
 * source, and installs the behaviour on both. The refusal and rewriting tests go through one
 * helper that sets a known value, types over it and leaves the field. The hint tests move the
 * focus directly, and each of their steps starts from the panel text the step before it left.
 */
#include "app/ui/field_format.h"

#include <gtest/gtest.h>

#include "app/ui/form.h"
#include "app/ui/scripted_desktop.h"

namespace ui {
namespace {

// A few fields of several groups, a status bar and a hint source that knows
// hints for txt_gm4(0), txt_gm9(4), txt_gm9(5), txt_gm14(10), txt_gm20(7)
// and opt_gm14(0).
class FieldFormatTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (auto [name, index] : std::initializer_list<std::pair<const char*, int>>{{"txt_gm1", 0},
                                                                                 {"txt_gm1", 1},
                                                                                 {"txt_gm1", 12},
                                                                                 {"txt_gm2", 0},
                                                                                 {"txt_gm2", 8},
                                                                                 {"txt_gm3", 0},
                                                                                 {"txt_gm4", 0},
                                                                                 {"txt_gm4", 3},
                                                                                 {"txt_gm4", 4},
                                                                                 {"txt_gm4", 5},
                                                                                 {"txt_gm8", 2},
                                                                                 {"txt_gm9", 4},
                                                                                 {"txt_gm9", 5},
                                                                                 {"txt_gm9", 29},
                                                                                 {"txt_gm14", 10},
                                                                                 {"txt_gm20", 7},
                                                                                 {"txt_gm22", 0},
                                                                                 {"txt_gm22", 2}}) {
      form.add(Kind::TextBox, name, index);
    }
    // Nothing is selected in this combo yet, and the seismic coefficient test relies on that for
    // its first expectation.
    Control& digits = form.add(Kind::ComboBox, "cbo_gm3", 3);
    digits.add_item("小数点以下2桁");
    digits.add_item("小数点以下3桁");
    form.add(Kind::OptionButton, "opt_gm14", 0);
    form.add(Kind::OptionButton, "opt_gm14", 2);
    // The source answers for whatever group and index it is asked about, so a panel that stays
    // unchanged, as on entering opt_gm14(2), shows the handlers' own rule and not a lack of hint
    // text. The hint spells out the group and index, for example "txt_gm4(5) hint", so a mix-up
    // between fields would show.
    install_field_behaviour(form, status, desktop,
                            [](const Form&, std::string_view group, int index) -> std::optional<std::string> {
                              return std::string(group) + "(" + std::to_string(index) + ") hint";
                            });
    // An empty std::function throws when called, so the handlers have to test the source before
    // asking it. This form has its own status bar but shares the desktop.
    install_field_behaviour(quiet_form, quiet_status, desktop, {});
  }

  // Types into a field holding `before` and moves the focus to a field
  // without behaviour.
  std::string type_and_leave(const char* name, int index, const char* typed, const char* before = "") {
    // The text set here by code is what a refusal brings back, so it must be written before the
    // typing starts. The focus move is what triggers the judging and rewriting, and the text is
    // read only after it. The target field is created on the first call and reused later, since
    // the tests call this in loops.
    Control& field = form(name, index);
    field.set_text(before);
    form.user_type(field, typed);
    form.user_focus(form.find("elsewhere") ? form("elsewhere") : form.add(Kind::TextBox, "elsewhere"));
    return field.text();
  }

  // The order of these members matters: each status bar reference is bound to a control its form
  // returns, so the form has to be constructed first. The desktop, handed to both installs by
  // reference, is declared before the forms and so outlives them.
  ScriptedDesktop desktop;
  Form form{"Form1"};
  Control& status = form.add(Kind::StatusBar, "stv_gm");
  Form quiet_form{"Form1"};
  Control& quiet_status = quiet_form.add(Kind::StatusBar, "stv_gm");
};

// One typed text and the text the field must hold once it is left. The value held beforehand is
// not part of the case; the loop passes it, and for a refused text `expected` equals it.
struct LeaveCase {
  const char* name;
  int index;
  const char* typed;
  const char* expected;
};

TEST_F(FieldFormatTest, LeavingAFieldRewritesItInItsPattern) {
  // The field holds "7" before each case, so a text refused by mistake would show up as "7". 0.125
  // must become 0.13, a half rounded away from zero, where rounding to even would give 0.12. An
  // empty text becomes "0.00" in one field and stays empty in txt_gm22(0). txt_gm1(12) keeps even
  // its leading blank, having no pattern to be rewritten in.
  const LeaveCase cases[] = {
      {"txt_gm1", 1, "", "0.00"},
      {"txt_gm1", 1, "1.5", "1.50"},
      {"txt_gm2", 0, " 12.5 ", "12.50"},
      {"txt_gm2", 0, "0.125", "0.13"},
      {"txt_gm4", 4, "12345.67", "12345.7"},
      {"txt_gm4", 3, "-3.0", "-3"},
      {"txt_gm9", 29, "3.000", "3"},
      {"txt_gm2", 8, "1E1", "10.0"},
      {"txt_gm1", 0, " 業務 ", " 業務 "},
      {"txt_gm1", 0, "abc", "abc"},
      {"txt_gm1", 12, " 0.25", " 0.25"},
      {"txt_gm22", 0, "", ""},
      {"txt_gm22", 0, "3", "3.0"},
      {"txt_gm22", 2, "0.5", "0.50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(type_and_leave(c.name, c.index, c.typed, "7"), c.expected) << c.name << "(" << c.index << ") " << c.typed;
  }
  EXPECT_TRUE(desktop.boxes_shown.empty()) << "every text above is a number, or the job title";
}

// Written back as a whole number, a fraction would become another value than
// the one typed.
TEST_F(FieldFormatTest, AWholeNumberFieldRefusesAFractionAndKeepsItsValue) {
  // What counts is the value and not the decimal point: "3.01" is refused here, while the test
  // above has "3.000" accepted by the same field and written as "3".
  const LeaveCase cases[] = {{"txt_gm4", 3, "-2.5", "7"}, {"txt_gm9", 29, "2.5", "7"}, {"txt_gm9", 29, "3.01", "7"}};
  for (const auto& c : cases) {
    EXPECT_EQ(type_and_leave(c.name, c.index, c.typed, "7"), c.expected) << c.name << "(" << c.index << ") " << c.typed;
  }
  // One box is expected for each refused text. The assertion stops the test on a mismatch, so the
  // element read next is sure to exist.
  ASSERT_EQ(desktop.boxes_shown.size(), std::size(cases));
  EXPECT_EQ(desktop.boxes_shown[0].text,
            "入力された「-2.5」は整数ではありません。この欄には整数を入力してください。入力前の値に戻します。");
}

TEST_F(FieldFormatTest, ANumberFieldRefusesATextThatIsNotANumberAndKeepsItsValue) {
  // Added after SetUp has installed the handlers, so its case below also checks that a field
  // joining a group later gets the same behaviour.
  form.add(Kind::TextBox, "txt_gm19", 13);
  // A thousands separator, a blank inside the number and a trailing unit each make the text no
  // number. The old value returns exactly as it was: txt_gm2(8) writes one decimal, as in "10.0"
  // above, yet gets "12.50" back and not "12.5".
  const LeaveCase cases[] = {
      {"txt_gm1", 1, "abc", "12.50"},   {"txt_gm1", 1, "1,234", "12.50"}, {"txt_gm2", 0, " 1 2.5 ", "12.50"},
      {"txt_gm2", 8, "12.5m", "12.50"}, {"txt_gm1", 12, "x1", "12.50"},   {"txt_gm22", 0, "abc", "12.50"},
      {"txt_gm3", 0, "abc", "12.50"},   {"txt_gm19", 13, "abc", "12.50"},
  };
  for (const auto& c : cases) {
    // The desktop collects boxes over the whole loop, so each case compares with the count taken
    // just before it. That proves this case raised exactly one box, and that the last box is its
    // own.
    const std::size_t boxes_before = desktop.boxes_shown.size();
    EXPECT_EQ(type_and_leave(c.name, c.index, c.typed, "12.50"), c.expected)
        << c.name << "(" << c.index << ") " << c.typed;
    ASSERT_EQ(desktop.boxes_shown.size(), boxes_before + 1) << c.name << "(" << c.index << ") " << c.typed;
    EXPECT_EQ(desktop.boxes_shown.back().text,
              std::string("入力された「") + c.typed +
                  "」は数値ではありません。数値を入力してください。入力前の値に戻します。");
  }
}

TEST_F(FieldFormatTest, SeismicCoefficientFollowsItsDigitsCombo) {
  // The pattern is looked up each time the field is left. With no combo entry selected the text
  // stays as typed; the entry for two decimals then gives "0.20" and the one for three gives
  // "0.200", without installing anything again.
  EXPECT_EQ(type_and_leave("txt_gm3", 0, "0.2"), "0.2");
  form("cbo_gm3", 3).set_list_index(0);
  EXPECT_EQ(type_and_leave("txt_gm3", 0, "0.2"), "0.20");
  form("cbo_gm3", 3).set_list_index(1);
  EXPECT_EQ(type_and_leave("txt_gm3", 0, "0.2"), "0.200");
}

TEST_F(FieldFormatTest, EnteringSelectsTheWholeText) {
  Control& field = form("txt_gm2", 0);
  field.set_text("12.50");
  form.user_focus(field);
  // The selection runs from the first character over all five of "12.50", so the next typing
  // replaces the old value.
  EXPECT_EQ(field.selection_start(), 0);
  EXPECT_EQ(field.selection_length(), 5);
}

TEST_F(FieldFormatTest, HintPanelFollowsEachGroupsRule) {
  // A marker text tells a panel that was written from one that was never touched. The steps below
  // form one chain, and reordering them changes what the later expectations mean.
  status.set_panel_text(1, "before");
  form.user_focus(form("txt_gm4", 5));
  EXPECT_EQ(status.panel_text(1), "txt_gm4(5) hint");
  form.user_focus(form("txt_gm9", 4));
  EXPECT_EQ(status.panel_text(1), "txt_gm9(4) hint");
  form.user_focus(form("txt_gm9", 5));
  EXPECT_EQ(status.panel_text(1), "txt_gm9(5) hint") << "the leave emptied it, the enter wrote the new hint";
  // Two moves are made before looking: the hint of txt_gm20(7) has to survive both leaving that
  // field and entering txt_gm1(1).
  form.user_focus(form("txt_gm20", 7));
  form.user_focus(form("txt_gm1", 1));
  EXPECT_EQ(status.panel_text(1), "txt_gm20(7) hint") << "txt_gm20 keeps its hint, txt_gm1 leaves the panel";
  form.user_focus(form("opt_gm14", 2));
  EXPECT_EQ(status.panel_text(1), "txt_gm20(7) hint");
  form.user_focus(form("opt_gm14", 0));
  EXPECT_EQ(status.panel_text(1), "opt_gm14(0) hint");
  form.user_focus(form("txt_gm1", 1));
  EXPECT_EQ(status.panel_text(1), "") << "leaving an option of opt_gm14 empties the panel";
  form.user_focus(form("txt_gm2", 8));
  EXPECT_EQ(status.panel_text(1), "txt_gm2(8) hint");
  form.user_focus(form("txt_gm1", 1));
  EXPECT_EQ(status.panel_text(1), "") << "leaving a txt_gm2 field with a hint takes it away";
}

TEST_F(FieldFormatTest, GroupsWithoutHintsEmptyOrKeepThePanel) {
  // These fields join their groups after the handlers were installed on the form. With no hint to
  // show, the group alone decides whether entering empties the panel or keeps it.
  Control& entering_empties = quiet_form.add(Kind::TextBox, "txt_gm8", 2);
  Control& entering_keeps = quiet_form.add(Kind::TextBox, "txt_gm4", 5);
  Control& neither = quiet_form.add(Kind::TextBox, "txt_gm2", 0);
  quiet_status.set_panel_text(1, "x");
  quiet_form.user_focus(neither);
  EXPECT_EQ(quiet_status.panel_text(1), "x") << "a txt_gm2 field without a hint keeps the panel as it enters";
  quiet_form.user_focus(entering_keeps);
  EXPECT_EQ(quiet_status.panel_text(1), "x") << "and as it leaves";
  quiet_form.user_focus(entering_empties);
  EXPECT_EQ(quiet_status.panel_text(1), "");
}

TEST_F(FieldFormatTest, TextSetByCodeIsNotReformatted) {
  // The focus never moves here, so no handler runs. Typed and left, the same "1.5" would become
  // "1.50", as the first test shows.
  form("txt_gm1", 1).set_text("1.5");
  EXPECT_EQ(form("txt_gm1", 1).text(), "1.5");
}

}  // namespace
}  // namespace ui
