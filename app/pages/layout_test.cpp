// The pages as a person sees them: every control inside its container and
// the window, visible neighbours apart, and every caption whole in the
// fixed-pitch font of the windows.
#include <gtest/gtest.h>

#include "app/pages/layout.h"
#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

// The controls inside input page p, the page itself excluded.
std::vector<ui::Control*> controls_of_page(ui::MainWindow& window, int p) {
  std::vector<ui::Control*> result;
  for (ui::Control* control : window.form().controls()) {
    for (ui::Control* up = control->parent(); up != nullptr; up = up->parent()) {
      if (up == &window.page(p)) {
        result.push_back(control);
        break;
      }
    }
  }
  return result;
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Two controls seen at once: both visible and on the same sub-tab.
bool seen_together(const ui::Control& a, const ui::Control& b) {
  return a.visible() && b.visible() && a.tab_slot() == b.tab_slot();
}

class PageLayout : public ::testing::TestWithParam<int> {};

TEST_P(PageLayout, ControlsLieInsideTheirContainersApartFromEachOther) {
  PageWindow w(testing::sample_project());
  w.load();
  const int p = GetParam();
  const ui::Rect& page = w.window.page(p).geometry();
  EXPECT_LE(page.left + page.width, w.form().width() == 0 ? 800 * 15 : w.form().width());
  const auto controls = controls_of_page(w.window, p);
  ASSERT_FALSE(controls.empty());
  for (const ui::Control* control : controls) {
    const ui::Rect& r = control->geometry();
    const ui::Rect& outer = control->parent()->geometry();
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= outer.width && r.top + r.height <= outer.height)
        << control->id() << " leaves " << control->parent()->id();
    EXPECT_GT(r.width, 0) << control->id();
    for (const ui::Control* other : control->parent()->children()) {
      if (other <= control || !seen_together(*control, *other)) continue;
      EXPECT_FALSE(overlap(r, other->geometry())) << control->id() << " overlaps " << other->id();
    }
  }
}

TEST_P(PageLayout, EveryCaptionFitsItsControl) {
  PageWindow w(testing::sample_project());
  for (const ui::Control* control : controls_of_page(w.window, GetParam())) {
    if (control->caption().empty()) continue;
    const int width = control->geometry().width / ui::kTwipsPerPixel;
    EXPECT_LE(caption_pixels(*control), width * caption_lines(*control))
        << control->id() << " \"" << control->caption() << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(InputPages, PageLayout, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

}  // namespace
}  // namespace pages
