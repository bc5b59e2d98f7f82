// The result summary window on the screen (Qt offscreen): every number is
// shown whole, in a cell inside the page it stands on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "app/results/result_window.h"
#include "app/ui/scripted_desktop.h"
#include "app/view/form_view.h"
#include "app/view/offscreen_application_test.h"
#include "formats/anchorage_types.h"

namespace view {
namespace {

using formats::TrialResults;

// A pile group with the seismic and the towing case and every check on.
TrialResults pile_group() {
  TrialResults s;
  s.cases_computed = 2;
  s.towing_computed = 1;
  s.tie_member_kind = 1;
  s.tie_steel_text = "SS400";
  // The trial lists get their lengths here, because all_values() fills only the entries that
  // exist.
  s.wall_trials.resize(1);
  s.tie_trials.resize(1);
  s.anchorage_kind = formats::kAnchorPileGroup;
  s.displacement_checked = 1;
  s.anchor_trials.resize(2);
  s.bearing_checks = {1, 1, 1};
  for (auto& side : s.wale_sides) {
    side.wale_used = 1;
    side.trials.resize(1);
  }
  return s;
}

// The values of SAMPLE_GROUP's run where they are widest: the bearing
// capacities and acting forces of its piles.
TrialResults sample_group() {
  // Only the bearing values, the friction and the depths are replaced; the trials keep their
  // defaults from pile_group().
  TrialResults s = pile_group();
  s.bearing_values[0] = {{{760.729, 2030.5}, {1361.806, 1523.4}}};
  s.bearing_values[1] = {{{1361.806, 2030.5}, {760.729, 1523.4}}};
  s.bearing_values[2] = {{{985.512, 2030.5}, {1020.118, 1523.4}}};
  s.negative_friction = {1361.8, 2030.5, 1361.8, 4567.2};
  s.wall_depths = {-17.25, -18.5, -19.0};
  s.anchor_depths = {-12.5, -13.0};
  return s;
}

// Every double of the summary set to `value`.
TrialResults all_values(double value) {
  // Starting from pile_group() matters: in an empty trial list the loops below would set nothing,
  // and the wide value would never reach those cells.
  TrialResults s = pile_group();
  for (auto& t : s.wall_trials)
    for (auto& c : t.cases) c.fill(value);
  for (auto& t : s.tie_trials) {
    // The diameter takes a three-digit number of its own, not `value`.
    t.diameter = 999;
    for (auto& c : t.cases) c.fill(value);
  }
  for (auto& side : s.wale_sides)
    for (auto& t : side.trials)
      for (auto& c : t.cases) c.fill(value);
  for (auto& t : s.anchor_trials)
    for (auto& c : t.cases) c.fill(value);
  s.wall_depths.fill(value);
  s.tie_lengths.fill(value);
  s.anchor_depths.fill(value);
  for (auto& c : s.bearing_values)
    for (auto& pile : c) pile = {value, value};
  s.negative_friction.fill(value);
  return s;
}

// Fills a real result window, shows it page by page and collects the cells that do not show their
// text whole. An empty list means that everything fits.
class ResultWindowView : public OffscreenApplicationTest {
protected:
  // The cells of every page shown, each as "name(index) text".
  static std::vector<std::string> cut_cells(const TrialResults& summary) {
    // Declared first and so destroyed last: the window was made with this desktop, and the view
    // below refers to the window.
    ui::ScriptedDesktop desktop;
    auto window = results::make_result_window(".", desktop);
    results::fill_result_window(*window, summary);
    FormView form_view(*window);
    form_view.resize(window->width() / ui::kTwipsPerPixel, window->height() / ui::kTwipsPerPixel);
    // Without this no label would count as visible, and the check would pass without measuring
    // anything.
    form_view.show();
    std::vector<std::string> cut;
    ui::Control& tabs = window->get("tabKekka");
    for (int tab = 0; tab < tabs.tab_count(); ++tab) {
      if (!tabs.tab_visible(tab)) continue;
      tabs.set_current_tab(tab);
      // Lets the view follow the change of tab before the labels are asked whether they are
      // visible; those on the other pages are then skipped.
      QApplication::processEvents();
      for (ui::Control* control : window->controls()) {
        auto* label = qobject_cast<QLabel*>(form_view.widget_of(*control));
        if (label == nullptr || !label->isVisible() || label->text().isEmpty()) continue;
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        const QRect outer = label->parentWidget()->rect();
        // Both must hold: the text fits inside the label, and the label lies inside its parent,
        // whose rectangle starts at 0,0 as the label's geometry counts. A text of 62 pixels in 60
        // is cut, and so is a label 40 wide at x = 180 on a page 200 wide.
        const bool whole = text <= label->contentsRect().width() && outer.contains(label->geometry());
        if (!whole) cut.push_back(control->id() + " \"" + label->text().toStdString() + "\"");
      }
    }
    return cut;
  }
};

TEST_F(ResultWindowView, EveryNumberIsShownWholeInsideItsPage) {
  TrialResults six_digit_capacities = sample_group();
  for (auto& c : six_digit_capacities.bearing_values)
    for (auto& pile : c) pile = {-9999.999, 999999.9};
  struct Case {
    const char* what;
    TrialResults summary;
  };
  const Case cases[] = {{"SAMPLE_GROUP", sample_group()},
                        {"four-digit values in every cell", all_values(-9999.999)},
                        {"six-digit bearing capacities", six_digit_capacities}};
  for (const Case& c : cases) {
    // Comparing with an empty list, instead of asking whether the list is empty, makes a failure
    // print the cells that are cut.
    EXPECT_EQ(cut_cells(c.summary), std::vector<std::string>{}) << c.what;
  }
}

TEST_F(ResultWindowView, AnAnchorPileShowsItsValuesWhole) {
  TrialResults s = all_values(-9999.999);
  s.anchorage_kind = formats::kAnchorPile;
  // Shrinking after the fill keeps the first trial with its wide values and drops the second.
  s.anchor_trials.resize(1);
  EXPECT_EQ(cut_cells(s), std::vector<std::string>{});
}

}  // namespace
}  // namespace view
