// The anchor-plate result window filled from checks computed in memory.
#include "app/anchorplate/plate_result_window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/anchorplate/plate_fixture.h"
#include "app/ui/format.h"
#include "app/ui/marks.h"

namespace anchorplate {
namespace {

// Runs the check and wraps the result in a shared_ptr, as the window takes it. The PlateChecks is
// not const, so that a test can change a limit before the window shows it. A refusal is reported
// as a failure with its text, and an empty PlateChecks stands in for the result.
std::shared_ptr<PlateChecks> checked(const PlateLoads& loads, const app::AnchorPlate& plate) {
  auto result = check_plate_sections(loads, plate, 0);
  if (const auto* refusal = std::get_if<PlateRefusal>(&result)) ADD_FAILURE() << refusal->text;
  return std::make_shared<PlateChecks>(std::get_if<PlateChecks>(&result) ? std::get<PlateChecks>(result)
                                                                         : PlateChecks{});
}

// A loaded window over the given checks, read by cell index. The case set and the towing flag are
// handed on from the loads, so these must be the ones the checks were made with.
struct Window {
  Window(std::shared_ptr<const PlateChecks> checks, const PlateLoads& loads)
      : form(make_plate_result_window(window_inputs({std::move(checks), loads.case_set, loads.towing_flag}))) {
    // Runs the handler that fills the cells; before it they hold the builder's placeholders.
    form->load();
  }
  std::string operator()(int index) const { return form->get("lblKekka", index).caption(); }
  // Both ends are included: cells(12, 21) gives ten texts.
  std::vector<std::string> cells(int first, int last) const {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back((*this)(i));
    return out;
  }
  bool tab_visible(int tab) const { return form->get("tabHkeBanKekka").tab_visible(tab); }
  std::unique_ptr<ui::Form> form;
};

std::vector<std::string> dashes(int count) { return std::vector<std::string>(static_cast<std::size_t>(count), "─"); }

TEST(PlateResultWindow, TheHandOverFollowsTheMethod) {
  const auto sigma = checked(fixture::loads(2, 1), fixture::plate(kAllowableStresses));
  const PlateWindowInputs a = window_inputs({sigma, 2, 1});
  // Allowable stresses count all three cases whatever the flags; the flags then say which of them
  // are shown.
  EXPECT_EQ(a.CaseCount, 3);
  EXPECT_EQ(a.PatternCount, 2);
  EXPECT_EQ(a.KentoKijyun, 0);
  EXPECT_EQ(a.Jyo_Jsn_Flag, 2);
  EXPECT_EQ(a.KenFlag, 1);
  // Same loads with the other method. The count is now the case set, 2, and the towing case asked
  // for is not counted.
  const auto gamma = checked(fixture::loads(2, 1), fixture::plate(kLimitStates));
  const PlateWindowInputs g = window_inputs({gamma, 2, 1});
  EXPECT_EQ(g.CaseCount, 2);
  EXPECT_EQ(g.KentoKijyun, 1);
  EXPECT_EQ(g.Jyo_Jsn_Flag, 0) << "the limit-state display reads no case flags";
}

TEST(PlateResultWindow, AllowableStressesFillThePresentCasesAndDashTheOthers) {
  struct Case {
    std::int16_t case_set;
    std::int16_t towing;
  };
  // The runs add the cases one by one: normal alone, then towing, then the seismic case as well.
  for (const Case& c : {Case{1, 0}, Case{1, 1}, Case{2, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.case_set << "/" << c.towing);
    const PlateLoads loads = fixture::loads(c.case_set, c.towing);
    const auto checks = checked(loads, fixture::plate(kAllowableStresses));
    const Window w(checks, loads);
    EXPECT_EQ(w.form->caption(), "控え版断面計算結果");
    EXPECT_TRUE(w.tab_visible(0) && w.tab_visible(1));
    EXPECT_FALSE(w.tab_visible(2) || w.tab_visible(3));
    for (int d = 0; d < 2; ++d) {
      // A tab has 32 cells and a case takes ten of them from b + 2 on, so the seismic case starts
      // at b + 12 and towing at b + 22.
      const int b = 32 * d;
      const CCalBanSigma& normal = *checks->sigma_checks[static_cast<std::size_t>(d)][0];
      EXPECT_EQ(w(b), normal.results().TekKei);
      // The fixture's pitch of 200.0 is shown as its shortest text, without decimals.
      EXPECT_EQ(w(b + 1), "200");
      EXPECT_EQ(w(b + 2), ui::format_number(normal.results().M, "#####0.000"));
      EXPECT_EQ(w(b + 4), ui::format_number(normal.results().Sigmas, "######0.00"));
      // The expected mark is worked out from the same check object, so the test does not depend on
      // the bar or the stresses that the check arrives at.
      EXPECT_EQ(w(b + 5), normal.results().Sigmas > normal.Sigmasa ? "×" : "○");
      const bool seismic = c.case_set == 2;
      const bool towing = c.towing == 1;
      if (seismic) {
        EXPECT_NE(w(b + 12), "─");
      } else {
        EXPECT_EQ(w.cells(b + 12, b + 21), dashes(10));
      }
      if (towing) {
        const CCalBanSigma& t = *checks->sigma_checks[static_cast<std::size_t>(d)][2];
        EXPECT_EQ(w(b + 22), ui::format_number(t.results().M, "#####0.000"));
        // The last cell of the tab, the mark of the towing case's bond stress.
        EXPECT_EQ(w(b + 31), t.results().Tauzero > t.Tauzeroa ? "×" : "○");
      } else {
        EXPECT_EQ(w.cells(b + 22, b + 31), dashes(10));
      }
    }
  }
}

TEST(PlateResultWindow, AValueEqualToItsLimitIsMarkedAsHolding) {
  const PlateLoads loads = fixture::loads(1, 0);
  auto checks = checked(loads, fixture::plate(kAllowableStresses));
  // A reference into the PlateChecks that the window will share. Changes made here, before the
  // window is loaded, decide what it shows.
  CCalBanSigma& normal = *checks->sigma_checks[0][0];
  normal.Sigmasa = normal.results().Sigmas;
  // The limit is put 0.01 below the stress, one step of the two decimals shown, so that this check
  // fails by very little while the one above sits on its limit.
  normal.Sigmaca = normal.results().Sigmac - 0.01;
  // A pitch with a fraction shows that the text is not rounded to a whole number.
  normal.Pit = 125.5;
  const Window w(checks, loads);
  EXPECT_EQ(w(5), "○");
  // Cell 7 is the mark of the compressive stress in cell 6, as cell 5 is that of the tensile
  // stress in cell 4.
  EXPECT_EQ(w(7), "×");
  EXPECT_EQ(w(1), "125.5");
  // The failed check stands out in red; the one that holds does not.
  EXPECT_FALSE(w.form->get("lblKekka", 5).style().has_colour);
  EXPECT_TRUE(w.form->get("lblKekka", 7).style().has_colour);
  EXPECT_EQ(w.form->get("lblKekka", 7).style().colour, ui::kFailColour);
}

// The rows show the stresses that act; the allowable stresses they are
// checked against are not shown, so no row may be named after them.
TEST(PlateResultWindow, TheStressRowsAreNamedAfterTheActingStresses) {
  const PlateLoads loads = fixture::loads(2, 1);
  const Window w(checked(loads, fixture::plate(kAllowableStresses)), loads);
  std::vector<std::string> stress_rows;
  for (const ui::Control* control : w.form->controls()) {
    // Slots 0 and 1 are the allowable-stress tabs. The limit-state tabs are passed over, since
    // they do have a row named after an allowable width.
    if (control->name() != "lblTitle" || control->tab_slot() > 1) continue;
    const std::string& caption = control->caption();
    EXPECT_EQ(caption.find("許容"), std::string::npos) << caption;
    // Titles 0 to 8 are those of the horizontal bars. The vertical tab repeats the same captions
    // as 9 to 17 and would list each row twice.
    if (caption.find("応力度") != std::string::npos && control->index() < 9) stress_rows.push_back(caption);
  }
  EXPECT_EQ(stress_rows, (std::vector<std::string>{"引張応力度(N/mm2)", "圧縮応力度(N/mm2)", "せん断応力度(N/mm2)",
                                                   "付着応力度(N/mm2)"}));
}

// The moments and shears act on a strip 1 m wide, as the chapter gives them:
// every row of a moment or a shear, of either method, says so.
TEST(PlateResultWindow, MomentsAndShearsArePerMetreOfPlate) {
  const PlateLoads loads = fixture::loads(2, 1);
  for (const std::int16_t method : {kAllowableStresses, kLimitStates}) {
    SCOPED_TRACE(method);
    const Window w(checked(loads, fixture::plate(method)), loads);
    int rows = 0;
    for (const ui::Control* control : w.form->controls()) {
      const std::string& caption = control->caption();
      // Picks the rows by their unit: the stress rows are in (N/mm2) and do not match.
      if (control->name() != "lblTitle" || caption.find("(kN") == std::string::npos) continue;
      ++rows;
      EXPECT_TRUE(caption.ends_with("(kN･m/m)") || caption.ends_with("(kN/m)")) << caption;
    }
    // Every window is built with the tabs of both methods, the hidden ones included, so either
    // pass finds 2 rows on each of 4 tabs.
    EXPECT_EQ(rows, 8) << "a moment and a shear row on each tab of both methods";
  }
}

TEST(PlateResultWindow, LimitStatesShowTheUltimateCasesAndTheServiceabilityOfTheNormalCase) {
  for (const std::int16_t case_set : {std::int16_t{1}, std::int16_t{2}}) {
    SCOPED_TRACE(case_set);
    const PlateLoads loads = fixture::loads(case_set, 1);
    const auto checks = checked(loads, fixture::plate(kLimitStates));
    const Window w(checks, loads);
    EXPECT_FALSE(w.tab_visible(0) || w.tab_visible(1));
    EXPECT_TRUE(w.tab_visible(2) && w.tab_visible(3));
    EXPECT_EQ(w.form->get("tabHkeBanKekka").current_tab(), 2);
    for (int d = 0; d < 2; ++d) {
      // The limit-state cells follow the 2 * 32 = 64 cells of the allowable-stress tabs, 20 to a
      // tab, so b is 64 and then 84.
      const int b = 64 + 20 * d;
      const CCalBanGanma& g = *checks->gamma_checks[static_cast<std::size_t>(d)][0];
      const auto& r = g.results();
      EXPECT_EQ(w(b), r.TekKei);
      EXPECT_EQ(w(b + 1), "200");
      EXPECT_EQ(w(b + 2), ui::format_number(r.Md[kUltimate], "#####0.000"));
      EXPECT_EQ(w(b + 4), ui::format_number(r.ans[0], "######0.00"));
      EXPECT_EQ(w(b + 5), r.ans[0] > 1.0 ? "×" : "○");
      // From b + 14 on the cells show serviceability. They are expected from the normal case in
      // both runs, also when a seismic check exists.
      EXPECT_EQ(w(b + 14), ui::format_number(r.Md[kServiceability], "#####0.000"));
      EXPECT_EQ(w(b + 16), ui::format_number(r.ans[2], "##0.000000"));
      EXPECT_EQ(w(b + 17), r.ans[2] > r.Wlim ? "×" : "○");
      EXPECT_EQ(w(b + 19), r.ans[3] > 1.0 ? "×" : "○");
      if (case_set == 1) {
        // The six cells of the seismic column: moment, shear, and the bending and shear ratios
        // with their marks.
        EXPECT_EQ(w.cells(b + 8, b + 13), dashes(6));
      } else {
        const auto& s = checks->gamma_checks[static_cast<std::size_t>(d)][1]->results();
        EXPECT_EQ(w(b + 8), ui::format_number(s.Md[kUltimate], "#####0.000"));
      }
    }
  }
}

// The captions of the rows of a limit-state tab, top down, each with the
// texts of the row's cells in the serviceability column.
std::vector<std::pair<std::string, std::string>> service_column(const ui::Form& form, int tab) {
  // Left edge of the third value column, 5860 twips: the margin, the row captions and two case
  // columns. The numbers repeat the layout constants of the window and must change with them.
  constexpr int kServiceLeft = 180 + 2400 + 2 * 1640;
  std::vector<std::pair<std::string, std::string>> rows;
  for (const ui::Control* title : form.controls()) {
    // Row captions start at 180, while the column heads start at 2580 or further right, so the
    // left edge tells them apart.
    if (title->name() != "lblTitle" || title->tab_slot() != tab || title->geometry().left != 180) continue;
    std::string cells;
    for (const ui::Control* cell : form.controls()) {
      // A cell belongs to the row when its top is the same. Texts are joined in the order in which
      // the form lists its controls, and the tests expect the value before its mark, as in "0.50
      // ○".
      if (cell->name() == "lblKekka" && cell->tab_slot() == tab && cell->geometry().top == title->geometry().top &&
          cell->geometry().left >= kServiceLeft)
        cells += (cells.empty() ? "" : " ") + cell->caption();
    }
    rows.emplace_back(title->caption(), cells);
  }
  return rows;
}

// The crack width is a width, not a ratio like the other checks of the
// bending row: it stands in a row of its own, in cm, with the allowable
// width it is checked against in the row below, as the result summary of the
// report gives it.
TEST(PlateResultWindow, TheCrackWidthStandsInItsOwnRowAboveItsAllowableWidth) {
  const PlateLoads loads = fixture::loads(1, 0);
  const auto checks = checked(loads, fixture::plate(kLimitStates));
  const Window w(checks, loads);
  for (int d = 0; d < 2; ++d) {
    const auto& r = checks->gamma_checks[static_cast<std::size_t>(d)][0]->results();
    const auto rows = service_column(*w.form, 2 + d);
    // Fatal, because the rows are indexed up to 5 below.
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[2].first, "曲げに対する照査");
    // The bending row has no cell at all in this column, so the joined text is empty and not a
    // dash.
    EXPECT_EQ(rows[2].second, "");
    EXPECT_EQ(rows[3].first, "せん断に対する照査");
    EXPECT_EQ(rows[3].second, ui::format_number(r.ans[3], "######0.00") + (r.ans[3] > 1.0 ? " ×" : " ○"));
    EXPECT_EQ(rows[4].first, "曲げひび割れ幅 ｗ(cm)");
    // The mark compares the width with Wlim, the same number that the next row must show, and not
    // with 1.0 as the shear ratio does.
    EXPECT_EQ(rows[4].second, ui::format_number(r.ans[2], "##0.000000") + (r.ans[2] > r.Wlim ? " ×" : " ○"));
    EXPECT_EQ(rows[5].first, "許容ひび割れ幅 ｗa(cm)");
    EXPECT_EQ(rows[5].second, ui::format_number(r.Wlim, "##0.000000"));
  }
}

TEST(PlateResultWindow, OkClosesTheWindow) {
  const PlateLoads loads = fixture::loads(1, 0);
  Window w(checked(loads, fixture::plate(kAllowableStresses)), loads);
  // Goes through the button, so that the Click handler set up by make_plate_result_window() is
  // what closes the form.
  EXPECT_TRUE(w.form->user_click(w.form->get("cmdOK")));
  EXPECT_TRUE(w.form->closed());
}

}  // namespace
}  // namespace anchorplate
