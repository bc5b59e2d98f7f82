// The result summary window filled from summaries built in memory.
#include "app/results/result_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/ui/marks.h"
#include "app/ui/scripted_desktop.h"
#include "formats/anchorage_types.h"
#include "tests/support/scratch_folder.h"

namespace results {
namespace {

using formats::AnchorTrial;
using formats::kCaseCount;
using formats::PileBearing;
using formats::TieTrial;
using formats::TrialResults;
using formats::WaleTrial;
using formats::WallTrial;

// The three numbers per case are the moment, the stress and the limit. Which of the first two is
// shown and judged depends on `kind`: kind 0 reads the stress, so {1, 180.0, 180.0} shows 180.0,
// while kind 2 in a later test reads the moment.
WallTrial wall(const char* name, int kind, std::array<double, 3> normal, std::array<double, 3> seismic) {
  WallTrial t;
  t.kind = kind;
  t.name = name;
  t.cases = {normal, seismic};
  return t;
}

// Five numbers per case: moment, stress, limit, then two displacement figures. For an anchor pile
// the fifth is the limit of the fourth; for a pile group they are two displacements shown side by
// side. Cases left out of the braces become zeros, as the pile group tests rely on.
AnchorTrial anchor(const char* name, int kind, std::array<std::array<double, 5>, kCaseCount> cases) {
  AnchorTrial t;
  t.kind = kind;
  t.name = name;
  t.cases = cases;
  return t;
}

// The common starting summary, which tests alter before building a `Window`. `cases` is 1 for the
// normal case alone or 2 to add the seismic one; `towing` adds the third case on its own, so 1
// with 1 leaves a gap in the middle. The numbers are filled for the three cases whatever the
// arguments are, so a dash in a cell comes from these two counts and not from absent data.
TrialResults base(int cases, int towing) {
  TrialResults s;
  s.cases_computed = cases;
  s.towing_computed = towing;
  // Two trials, so that the tests can tell the last from the first: SP-III, at 200 against 180,
  // must not appear. SP-IV sits on its normal limit, and its seismic 270.05 is just above 270.0,
  // which shows as 270.1 with a cross.
  s.wall_trials = {wall("SP-III", 0, {1, 200.0, 180.0}, {1, 250.0, 270.0}),
                   wall("SP-IV", 0, {1, 180.0, 180.0}, {1, 270.05, 270.0})};
  // The normal tip, the seismic tip and the decided tip, in that order; they land in cells 3, 6
  // and 7 of lblZen.
  s.wall_depths = {-14.25, -16.5, -17.0};
  s.tie_member_kind = 1;
  // The blanks around the steel name are deliberate input: the expected caption has SS400 without
  // them.
  s.tie_steel_text = "  SS400 ";
  TieTrial tie;
  tie.diameter = 42.0;
  tie.cases = {{{90.0, 120.5, 140.0, 0, 0}, {95.0, 150.0, 210.0, 0, 0}, {99.0, 211.0, 210.0, 0, 0}}};
  s.tie_trials = {tie};
  // Lengths for the normal, seismic and towing cases, then the decided one. Cell 9 of lblTai takes
  // the third, 12.000, and cell 10 the fourth, 12.500.
  s.tie_lengths = {10.0, 11.0, 12.0, 12.5};
  WaleTrial wale;
  wale.name = "[-200x80";
  wale.cases = {{{1, 100.0, 140.0}, {1, 150.0, 210.0}, {1, 220.0, 210.0}}};
  s.wale_sides[0].wale_used = 1;
  s.wale_sides[0].trials = {wale};
  // The second side has the same trial as the first but is marked unused, so the dash expected in
  // cell 7 of lblHra, its name cell, shows that the flag decides and not the presence of a trial.
  s.wale_sides[1].wale_used = 0;
  s.wale_sides[1].trials = {wale};
  // With displacements checked, the normal 1.5 is within 2.0 and the seismic 2.5 is beyond it. The
  // depths that follow are one tip per case and then the decided one.
  s.anchor_trials = {anchor("SP-II", 0, {{{1, 100, 180, 1.5, 2.0}, {1, 150, 270, 2.5, 2.0}, {1, 190, 270, 0, 0}}})};
  s.anchor_depths = {-8.0, -9.0, -9.5, -10.0};
  return s;
}

// Builds a window and fills it straight from a summary. The form is not shown here, and since the
// trial files are read when the window loads, the folder need not exist. Calling the object with a
// label name and index gives the caption of that cell.
struct Window {
  explicit Window(const TrialResults& s) : form(make_result_window("/nonexistent", desktop)) {
    fill_result_window(*form, s);
  }
  std::string operator()(const char* name, int index) const { return form->get(name, index).caption(); }
  // Must stay declared before `form`: members are initialised in the order of declaration, and the
  // form is made with a reference to this desktop. It also means the form is destroyed first.
  ui::ScriptedDesktop desktop;
  std::unique_ptr<ui::Form> form;
};

// Cells have fixed places per case, and a case that was not computed leaves dashes without moving
// the others. On lblTai a case takes three cells (value, mark, length), starting at 1, 4 and 7;
// with one case plus towing, cell 4 is a dash while cell 7 still shows 211.0.
TEST(ResultWindow, TheLastTrialOfEachMemberWithItsCasesAndMarks) {
  struct Case {
    int cases;
    int towing;
    std::vector<std::pair<int, const char*>> wall;  // lblZen
    std::vector<std::pair<int, const char*>> tie;   // lblTai
    std::vector<std::pair<int, const char*>> wale;  // lblHra
  };
  const Case cases[] = {
      {1, 0, {{0, "SP-IV"}, {1, "180.0"}, {2, "○"}, {3, "-14.250"}, {4, "─"}, {6, "─"}, {7, "-17.000"}},
       {{0, "タイロッド：SS400 径：42 mm"}, {1, "120.5"}, {2, "○"}, {4, "─"}, {9, "─"}, {10, "12.500"}},
       {{0, "[-200x80"}, {1, "100.0"}, {3, "─"}, {5, "─"}, {7, "─"}, {13, "─"}}},
      {2, 1, {{4, "270.1"}, {5, "×"}, {6, "-16.500"}},
       {{4, "150.0"}, {5, "○"}, {7, "211.0"}, {8, "×"}, {9, "12.000"}},
       {{3, "150.0"}, {4, "○"}, {5, "220.0"}, {6, "×"}}},
      {1, 1, {{4, "─"}}, {{4, "─"}, {6, "─"}, {7, "211.0"}}, {{3, "─"}, {5, "220.0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cases << "/" << c.towing);
    const Window w(base(c.cases, c.towing));
    for (const auto& [i, text] : c.wall) EXPECT_EQ(w("lblZen", i), text) << "lblZen " << i;
    for (const auto& [i, text] : c.tie) EXPECT_EQ(w("lblTai", i), text) << "lblTai " << i;
    for (const auto& [i, text] : c.wale) EXPECT_EQ(w("lblHra", i), text) << "lblHra " << i;
    EXPECT_EQ(w("lblTitle", 2), "発生応力(N/mm2)");
  }
}

TEST(ResultWindow, SectionsJudgedByMomentAndOtherTieMembers) {
  TrialResults s = base(1, 0);
  // Kind 2 swaps the stress for the moment: the zero in the middle must be ignored and 250.125
  // shown with three decimals where a stress has one. The heading in lblTitle 2 changes with it.
  // The empty braces give a seismic case of zeros, which is not shown as one case is computed.
  s.wall_trials.back() = wall("PC-600", 2, {250.125, 0, 250.125}, {});
  // Tie kind 3 is judged by its load, the first number of the case (90.000), and captioned with
  // the trial's name; kind 1 showed the second number and the diameter instead.
  s.tie_member_kind = 3;
  s.tie_steel_text = "タイケーブル";
  s.tie_trials[0].name = "F70TA";
  s.anchor_trials[0].kind = 4;
  const Window w(s);
  EXPECT_EQ(w("lblTitle", 2), "最大曲げモーメント(kN･m/m)");
  EXPECT_EQ(w("lblZen", 1), "250.125");
  EXPECT_EQ(w("lblZen", 2), "○") << "equal to its limit passes";
  EXPECT_EQ(w("lblTitle", 7), "引張荷重(kN)");
  EXPECT_EQ(w("lblTai", 0), "タイケーブル：F70TA");
  EXPECT_EQ(w("lblTai", 1), "90.000");
  EXPECT_EQ(w("lblTitle", 18), "最大曲げモーメント(kN･m)");
  EXPECT_EQ(w("lblHke", 1), "1.000");
}

// Here the comparison runs the other way from a stress: the factor passes when it is at least the
// required one, so 1.08 against 1.2 fails and 1.2 against 1.2 holds. Cells 8 and 9 are the normal
// factor and its mark, 10 and 11 the seismic pair. A check whose first field is false gives
// dashes.
TEST(ResultWindow, TheEmbedmentSafetyFactorAtTheDecidedTipIsJudged) {
  struct Case {
    int cases;
    std::array<formats::SafetyFactorCheck, 2> safety;
    std::vector<std::pair<int, const char*>> cells;  // lblZen
  };
  const Case cases[] = {
      // A given embedment depth short of the balance: the seismic factor fails.
      {2, {{{true, 1.52, 1.5}, {true, 1.08, 1.2}}}, {{8, "1.52"}, {9, "○"}, {10, "1.08"}, {11, "×"}}},
      {2, {{{true, 1.2, 1.2}, {true, 1.2, 1.2}}}, {{9, "○"}, {11, "○"}}},
      {1, {{{true, 1.49, 1.5}, {}}}, {{8, "1.49"}, {9, "×"}, {10, "─"}, {11, "─"}}},
      // The deflection-curve method checks no safety factor at the tip.
      {2, {}, {{8, "─"}, {9, "─"}, {10, "─"}, {11, "─"}}},
  };
  for (const Case& c : cases) {
    TrialResults s = base(c.cases, 0);
    // Both stresses are under their limits, so the wall's own marks pass and differ from the
    // failing factors under test.
    s.wall_trials.back() = wall("SP-IV", 0, {1, 100.0, 180.0}, {1, 100.0, 270.0});
    s.wall_safety = c.safety;
    const Window w(s);
    EXPECT_EQ(w("lblTitle", 49), "根入れ安全率");
    for (const auto& [i, text] : c.cells) EXPECT_EQ(w("lblZen", i), text) << "lblZen " << i;
  }
}

// With Rowe's method a row shows the depth ratio D/H at the decided tip and
// the row below the required one it is judged against; under the other
// methods the rows are hidden.
TEST(ResultWindow, RowesDepthRatioAtTheDecidedTipIsJudgedOnlyWithRowesMethod) {
  struct Case {
    int cases;
    std::array<formats::DepthRatioCheck, 2> rowe;
    bool shown;
    std::vector<std::pair<int, const char*>> cells;  // lblZen
  };
  // Ratios are written to four decimals, the normal one in cell 12 and the seismic one in 14, each
  // followed by its mark, with the required ratios in 16 and 17. In the first row 1.2778 is short
  // of 1.3452 and fails, while 1.3889 exceeds 1.3799 and passes.
  const Case cases[] = {
      // A given embedment depth short of Rowe's ratio.
      {2,
       {{{true, 1.2778, 1.3452}, {true, 1.3889, 1.3799}}},
       true,
       {{12, "1.2778"}, {13, "×"}, {14, "1.3889"}, {15, "○"}, {16, "1.3452"}, {17, "1.3799"}}},
      {2, {{{true, 1.3452, 1.3452}, {true, 1.3799, 1.3799}}}, true, {{13, "○"}, {15, "○"}}},
      {1, {{{true, 0.9, 1.0}, {}}}, true, {{12, "0.9000"}, {13, "×"}, {14, "─"}, {15, "─"}, {16, "1.0000"}, {17, "─"}}},
      {2, {}, false, {}},
  };
  for (const Case& c : cases) {
    TrialResults s = base(c.cases, 0);
    s.wall_trials.back() = wall("SP-IV", 0, {1, 100.0, 180.0}, {1, 100.0, 270.0});
    s.wall_rowe = c.rowe;
    const Window w(s);
    // The captions are compared in each case, hidden or not; only the visibility follows the
    // method.
    EXPECT_EQ(w.form->get("lblTitle", 56).visible(), c.shown);
    EXPECT_EQ(w("lblTitle", 56), "ロウの方法の根入れ比 D/H");
    EXPECT_EQ(w.form->get("lblTitle", 57).visible(), c.shown);
    EXPECT_EQ(w("lblTitle", 57), "ロウの方法の所要根入れ比 D/H");
    // The required tips are free earth support's, which Rowe's check may
    // deepen: under his method their caption names it, and fits its label.
    const ui::Control& required_tip = w.form->get("lblTitle", 3);
    EXPECT_EQ(required_tip.caption(), c.shown ? "ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法の所要根入れ下端高(m)" : "所要根入れ下端高(m)");
    // The text width is worked out in pixels and turned into twips, the unit the label's width is
    // compared in. A longer caption needs a wider label to keep this true.
    EXPECT_LE(static_cast<int>(required_tip.caption().size()) * ui::kCharPixels * ui::kTwipsPerPixel,
              required_tip.geometry().width);
    for (int cell = 12; cell < 18; ++cell) EXPECT_EQ(w.form->get("lblZen", cell).visible(), c.shown);
    for (const auto& [i, text] : c.cells) EXPECT_EQ(w("lblZen", i), text) << "lblZen " << i;
  }
}

// The trial holds displacements in both rounds, so the dashes must come from
// `displacement_checked`. Cells run five to a case from 1, 6 and 11: stress, mark, displacement,
// mark, tip. Seismic 2.5 against 2.0 thus puts its cross in cell 9 and its tip in cell 10.
TEST(ResultWindow, AnchorPilesShowDisplacementsOnlyWhenChecked) {
  for (int checked : {0, 1}) {
    TrialResults s = base(2, 0);
    s.displacement_checked = checked;
    const Window w(s);
    EXPECT_EQ(w("lblHke", 0), "SP-II");
    EXPECT_EQ(w("lblHke", 1), "100.0");
    EXPECT_EQ(w("lblHke", 3), checked ? "1.500" : "─");
    EXPECT_EQ(w("lblHke", 9), checked ? "×" : "─");
    EXPECT_EQ(w("lblHke", 10), "-9.000");
    EXPECT_EQ(w("lblHke", 11), "─");
    EXPECT_EQ(w("lblHke", 16), "-10.000");
  }
}

TEST(ResultWindow, TheAnchorageKindChoosesThePages) {
  struct Case {
    formats::AnchorageType kind;
    bool anchor_tab;
    bool group_tabs;
  };
  for (const Case& c : {Case{formats::kAnchorPile, true, false}, Case{formats::kAnchorPlate, true, false},
                        Case{formats::kAnchorPileGroup, false, true}}) {
    TrialResults s = base(1, 0);
    // The trials stay those of `base`, a single one even for the pile group, so filling the window
    // has to cope with a group whose second pile has no trial.
    s.anchorage_kind = c.kind;
    const Window w(s);
    const ui::Control& tabs = w.form->get("tabKekka");
    for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(tabs.tab_visible(tab));
    EXPECT_EQ(tabs.tab_visible(3), c.anchor_tab) << formats::anchorage_code(c.kind);
    EXPECT_EQ(tabs.tab_visible(4), c.group_tabs) << formats::anchorage_code(c.kind);
    EXPECT_EQ(tabs.tab_visible(5), c.group_tabs) << formats::anchorage_code(c.kind);
  }
}

TEST(ResultWindow, TheAnchorPlateKeepsOnlyItsSafetyFactors) {
  TrialResults s = base(2, 1);
  s.anchorage_kind = formats::kAnchorPlate;
  // For a plate the second number is the safety factor and the third the required one, shown with
  // two decimals. As with the embedment factor, larger is better: 1.5 against 1.5 and 2.0 against
  // 1.2 hold, 1.19 against 1.2 does not. The tip depth has no meaning here, so cell 16 and its
  // heading are hidden.
  s.anchor_trials = {anchor("", 0, {{{0, 1.5, 1.5, 0, 0}, {0, 1.19, 1.2, 0, 0}, {0, 2.0, 1.2, 0, 0}}})};
  const Window w(s);
  EXPECT_EQ(w("lblHke", 0), "控え版");
  EXPECT_EQ(w("lblTitle", 18), "安全率");
  EXPECT_EQ(w("lblHke", 1), "1.50");
  EXPECT_EQ(w("lblHke", 2), "○");
  EXPECT_EQ(w("lblHke", 6), "1.19");
  EXPECT_EQ(w("lblHke", 7), "×") << "a factor below the required one fails";
  EXPECT_EQ(w("lblHke", 12), "○");
  EXPECT_FALSE(w.form->get("lblTitle", 21).visible());
  EXPECT_FALSE(w.form->get("lblHke", 16).visible());
  EXPECT_TRUE(w.form->get("lblHke", 11).visible());
}

TEST(ResultWindow, APileGroupShowsBothPilesTheirBearingAndNegativeFriction) {
  TrialResults s = base(1, 0);
  s.anchorage_kind = formats::kAnchorPileGroup;
  s.displacement_checked = 1;
  // The push-in pile comes first and the pull-out pile second; the window relies on this order.
  // Each takes fourteen cells of lblHkm: the name, four cells for each of three cases, then the
  // tip. The second pile therefore starts at cell 14 and ends at 27.
  s.anchor_trials = {anchor("φ600", 0, {{{0, 150, 140, 1.25, 2.5}}}), anchor("φ500", 0, {{{0, 120, 140, 0.5, 1.5}}})};
  s.anchor_depths = {-20.0, -18.0, 0, 0};
  // The flags stand for the push-in pile, the pull-out pile and negative friction. With the middle
  // one at 0, the pull-out values 300 and 200 below are present but must show as a dash.
  s.bearing_checks = {1, 0, 1};
  // The first number is the acting force and the second the allowable one, yet the cells show the
  // allowable first: 1000.0 in cell 0, then 900.000 in cell 1.
  s.bearing_values[0] = {PileBearing{900.0, 1000.0}, PileBearing{300.0, 200.0}};
  // Two pairs of force and limit: 500 exceeds 450, a cross in cell 19, and 100 is within 300, a
  // circle in cell 21.
  s.negative_friction = {500.0, 450.0, 100.0, 300.0};
  const Window w(s);
  EXPECT_EQ(w("lblHkm", 0), "φ600");
  EXPECT_EQ(w("lblHkm", 1), "150.0");
  EXPECT_EQ(w("lblHkm", 2), "×");
  EXPECT_EQ(w("lblHkm", 3), "1.250");
  EXPECT_EQ(w("lblHkm", 4), "2.500") << "displacements carry no mark";
  EXPECT_EQ(w("lblHkm", 5), "─");
  EXPECT_EQ(w("lblHkm", 13), "-20.000");
  EXPECT_EQ(w("lblHkm", 14), "φ500");
  EXPECT_EQ(w("lblHkm", 27), "-18.000");
  EXPECT_EQ(w("lblSiji", 0), "1000.0");
  EXPECT_EQ(w("lblSiji", 1), "900.000");
  EXPECT_EQ(w("lblSiji", 2), "○");
  EXPECT_EQ(w("lblSiji", 3), "─") << "the pull-out pile was not checked";
  EXPECT_EQ(w("lblSiji", 6), "─");
  EXPECT_EQ(w("lblSiji", 18), "450.0");
  EXPECT_EQ(w("lblSiji", 19), "×");
  EXPECT_EQ(w("lblSiji", 21), "○");
}

// Every mark the window shows: a failed check in red, one that holds in the
// window-text colour.
// A section far too weak for its load (a user-added section of a tiny Z) has
// a stress of any size: its cell shows it whole, within the characters the
// cell holds, and judges it; a stress that fits is shown as ever.
TEST(ResultWindow, AStressTooWideForItsCellIsShownWholeWithinIt) {
  struct Case {
    double stress;
    const char* text;
  };
  // The expected texts keep to ten characters. 51103000.0 just fits; 123456789.0 would take
  // eleven, so its decimal is dropped; beyond that the exponent form is used, giving up a digit
  // when the exponent needs three places.
  const Case cases[] = {
      {5110300.0, "5110300.0"}, {51103000.0, "51103000.0"}, {123456789.0, "123456789"},
      {1e12, "1.0000E+12"},     {3.5e300, "3.500E+300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TrialResults s = base(2, 0);
    // The last trial is changed because it is the one shown. One loop covers the four members,
    // whose cells 1 and 2 hold the normal value and its mark.
    s.wall_trials.back().cases[0][formats::trial_value::kStress] = c.stress;
    s.tie_trials.back().cases[0][formats::trial_value::kStress] = c.stress;
    s.wale_sides[0].trials.back().cases[0][formats::trial_value::kStress] = c.stress;
    s.anchor_trials.back().cases[0][formats::trial_value::kStress] = c.stress;
    const Window w(s);
    for (const char* name : {"lblZen", "lblTai", "lblHra"}) {
      EXPECT_EQ(w(name, 1), c.text) << name;
      EXPECT_EQ(w(name, 2), "×") << name;
    }
    EXPECT_EQ(w("lblHke", 1), c.text);
    EXPECT_EQ(w("lblHke", 2), "×");
  }
}

TEST(ResultWindow, AFailedCheckStandsOutInRed) {
  TrialResults s = base(2, 1);
  s.anchorage_kind = formats::kAnchorPileGroup;
  s.anchor_trials = {anchor("φ600", 0, {{{0, 150, 140, 0, 0}}}), anchor("φ500", 0, {{{0, 100, 140, 0, 0}}})};
  s.bearing_checks = {1, 1, 1};
  s.bearing_values[0] = {PileBearing{900.0, 1000.0}, PileBearing{300.0, 200.0}};
  s.negative_friction = {500.0, 450.0, 100.0, 300.0};
  const Window w(s);
  int fails = 0;
  int passes = 0;
  // Goes through the controls by their caption rather than by a list of names, so a mark added to
  // a page later is covered as well.
  for (const ui::Control* control : w.form->controls()) {
    const ui::Style& style = control->style();
    if (control->caption() == "×") {
      ++fails;
      EXPECT_TRUE(style.has_colour && style.colour == ui::kFailColour) << control->id();
    } else if (control->caption() == "○") {
      ++passes;
      EXPECT_FALSE(style.has_colour) << control->id();
    }
  }
  // Without these two counts the test would pass on a window that shows no marks at all.
  EXPECT_GT(fails, 0);
  EXPECT_GT(passes, 0);
}

// The label that stands over `cell` in the same frame, across the same width.
std::string head_over(const ui::Form& form, const ui::Control& cell) {
  for (const ui::Control* control : form.controls()) {
    if (control->name() != "lblTitle" || control->parent() != cell.parent()) continue;
    const ui::Rect& h = control->geometry();
    const ui::Rect& c = cell.geometry();
    // Column and heading must agree exactly in left edge and width. The first match in the order
    // of `controls()` is returned, not the nearest above, so a second lblTitle aligned over the
    // same column could be taken instead. With no match the result is empty and the comparison
    // fails.
    if (h.left == c.left && h.width == c.width && h.top < c.top) return control->caption();
  }
  return {};
}

TEST(ResultWindow, EachBearingNumberIsHeadedByWhatItIs) {
  TrialResults s = base(2, 1);
  s.anchorage_kind = formats::kAnchorPileGroup;
  s.bearing_checks = {1, 1, 0};
  const Window w(s);
  for (int c = 0; c < kCaseCount; ++c) {
    for (int pile = 0; pile < 2; ++pile) {
      // Six cells to a case and three to a pile: the seismic pull-out pile, c = 1 and pile = 1,
      // starts at 9. The mark, at `first + 2`, is not looked at here.
      const int first = 6 * c + 3 * pile;
      EXPECT_EQ(head_over(*w.form, w.form->get("lblSiji", first)), "許容値") << first;
      EXPECT_EQ(head_over(*w.form, w.form->get("lblSiji", first + 1)), "P+W, P") << first + 1;
    }
  }
}

// The bearing page speaks as the bearing and negative-friction chapters do:
// forces per pile, the two negative-friction checks by their names and
// relations, and what the acting forces are.
TEST(ResultWindow, TheBearingPageUsesTheChaptersNamesSymbolsAndUnits) {
  TrialResults s = base(1, 0);
  s.anchorage_kind = formats::kAnchorPileGroup;
  s.bearing_checks = {1, 1, 1};
  const Window w(s);
  const std::pair<const ui::Control&, const char*> captions[] = {
      {w.form->get("Frame3"), "支持力(kN/本)"},
      {w.form->get("Frame4"), "負の周面摩擦力(kN/本)"},
      {w.form->get("lblTitle", 42), "照査(1) 支持層の支持力  Ra≦Ru'/1.2-Pnf"},
      {w.form->get("lblTitle", 43), "照査(2) 杭体の強度      Ra≦1.5･σa･A-Pnf"},
      {w.form->get("lblSijiLegend"), "P+W：押込み杭の軸方向力と自重（埋込み杭はP）　P：引抜き杭の軸方向力の絶対値"},
  };
  for (const auto& [control, caption] : captions) {
    EXPECT_EQ(control.caption(), caption) << control.name();
    // The caption fits its label in the windows' fixed-pitch font.
    if (control.kind() == ui::Kind::Label) {
      EXPECT_LE(static_cast<int>(control.caption().size()) * ui::kCharPixels * ui::kTwipsPerPixel,
                control.geometry().width)
          << control.name();
    }
  }
}

TEST(ResultWindow, APileWithoutASupportingLayerIsNamedAsNotChecked) {
  struct Case {
    std::array<int, 3> checks;
    const char* note;  // empty: no note shown
  };
  // The note depends on the first two flags. In the third row the negative friction flag is 0 as
  // well, and the note still names just the push-in pile.
  const Case cases[] = {
      {{1, 1, 1}, ""},
      {{1, 0, 1}, "支持層が指定されていないため、支持力を検討していない杭：引抜き杭"},
      {{0, 1, 0}, "支持層が指定されていないため、支持力を検討していない杭：押込み杭"},
      {{0, 0, 0}, "支持層が指定されていないため、支持力を検討していない杭：押込み杭、引抜き杭"},
  };
  for (const Case& c : cases) {
    TrialResults s = base(1, 0);
    s.anchorage_kind = formats::kAnchorPileGroup;
    s.anchor_trials = {anchor("φ600", 0, {{{0, 100, 140, 0, 0}}}), anchor("φ500", 0, {{{0, 100, 140, 0, 0}}})};
    s.bearing_checks = c.checks;
    const Window w(s);
    // The note sits on the bearing page, so that page is made current before its effective
    // visibility is asked for.
    w.form->get("tabKekka").set_current_tab(5);
    const ui::Control& note = w.form->get(kNotCheckedNote);
    EXPECT_EQ(note.effective_visible(), *c.note != '\0') << c.note;
    if (*c.note != '\0') {
      EXPECT_EQ(note.caption(), c.note);
    }
  }
}

TEST(ResultWindow, AMemberWithNoTrialShowsDashes) {
  TrialResults s = base(2, 1);
  s.wall_trials.clear();
  s.tie_trials.clear();
  const Window w(s);
  // The range takes in the tip cells 3, 6 and 7: the summary still holds depths, but without a
  // trial they are dashes too.
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(w("lblZen", i), "─") << i;
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(w("lblTai", i), "─") << i;
}

TEST(ResultWindow, LoadingTellsOfMissingFilesAndOkCloses) {
  test_support::ScratchFolder folder;
  // The stream is a temporary, closed at the end of this statement, so the file is complete on
  // disk before the form loads.
  std::ofstream("NEIRE.TRL") << "TRLSW,1\nZDNMN,0,1,\"SP-II\"\nZSGM1,1,100,180\nZNEIR,-1,-2,-3\n";
  ui::ScriptedDesktop desktop;
  const auto form = make_result_window(folder.path(), desktop);
  // Showing the form is what loads it and reads the folder; making it reads nothing.
  desktop.show_modeless(*form);
  // An assertion that stops the test, since the next line indexes the first box.
  ASSERT_EQ(desktop.boxes_shown.size(), 1U);
  EXPECT_NE(desktop.boxes_shown[0].text.find("HIKAE.TRL がありません."), std::string::npos);
  EXPECT_EQ(form->caption(), "計算結果");
  EXPECT_EQ(form->get("lblZen", 0).caption(), "SP-II");
  EXPECT_TRUE(form->user_click(form->get("cmdOK")));
  EXPECT_TRUE(form->closed());
}

}  // namespace
}  // namespace results
