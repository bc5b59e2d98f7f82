// The figure page: the fitted view, the zoom on a rectangle and the pan.
#include <gtest/gtest.h>

#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

constexpr int kPageButton = 9;

struct FigurePage {
  FigurePage() : w(testing::sample_project()) {
    w.load();
    w.page(kPageButton);
  }
  const SchematicView& view() const { return w.pages.schematic().view(); }
  std::string prompt() { return w.window.status_bar().panel_text(1); }
  void press(int button, double x, double y) {
    ui::MouseArgs args;
    args.button = button;
    args.scale_x = x;
    args.scale_y = y;
    ASSERT_TRUE(w.form().user_mouse_down(w("pic_gm18"), args));
  }
  ui::RecordingCanvas paint() {
    ui::RecordingCanvas canvas;
    w.form().paint(w("pic_gm18"), canvas);
    return canvas;
  }
  PageWindow w;
};

TEST(SchematicPage, TheViewIsFittedToTheVerticalExtentWithTheWallInTheMiddle) {
  FigurePage f;
  // The sample spans +4.00 (the surcharge of 10 kN/m2 on the ground at
  // +3.00) to -30.00 (the lower limit): 34 m.
  const FigureView& v = f.view().view();
  EXPECT_NEAR(v.width, 40.8, 1e-9);
  EXPECT_NEAR(v.height, -40.8, 1e-9);
  EXPECT_NEAR(v.left, -20.4, 1e-9);
  EXPECT_NEAR(v.top, 7.4, 1e-9);
  const ui::Control::Scale& scale = f.w("pic_gm18").scale();
  EXPECT_EQ(scale.left, v.left);
  EXPECT_EQ(scale.height, v.height);
  // Lines to an edge end at the view's edges.
  const ui::RecordingCanvas canvas = f.paint();
  bool right_edge_seen = false;
  for (const ui::Shape& s : canvas.shapes) {
    if (s.kind == ui::Shape::Kind::Line && s.x1 == v.left + v.width) right_edge_seen = true;
    EXPECT_LT(std::abs(s.x1), 999.0);
  }
  EXPECT_TRUE(right_edge_seen);
}

TEST(SchematicPage, ZoomInOnARectangleAndEndWithTheRightButton) {
  FigurePage f;
  f.w.click("opt_dgm18", 0);
  EXPECT_EQ(f.prompt(), "範囲始点を指示してください。");
  f.press(1, 1.0, -5.0);
  EXPECT_EQ(f.prompt(), "範囲終点を指示してください。");
  ui::MouseArgs move;
  move.scale_x = 2.0;
  move.scale_y = -5.5;
  f.w.form().user_mouse_move(f.w("pic_gm18"), move);
  const ui::RecordingCanvas banded = f.paint();
  ASSERT_EQ(banded.shapes.back().kind, ui::Shape::Kind::Rectangle);
  EXPECT_TRUE(banded.shapes.back().exclusive_or);
  EXPECT_EQ(banded.shapes.back().x2, 2.0);
  f.press(1, 3.0, -6.0);  // a rectangle 2 m wide and 1 m high
  const FigureView& v = f.view().view();
  EXPECT_NEAR(v.width, 2.0, 1e-9);
  EXPECT_NEAR(v.height, -2.0, 1e-9);
  EXPECT_NEAR(v.left, 1.0, 1e-9);
  EXPECT_NEAR(v.top, -4.5, 1e-9);
  EXPECT_EQ(f.prompt(), "範囲始点を指示してください。") << "the direction stays chosen";
  f.press(1, 0.0, 0.0);
  f.press(2, 0.5, 0.5);
  EXPECT_FALSE(f.view().band_shown());
  EXPECT_EQ(f.w("opt_dgm18", 0).value(), 0);
  EXPECT_EQ(f.prompt(), "");
  const FigureView before = f.view().view();
  f.press(1, 5.0, 5.0);
  EXPECT_FALSE(f.view().band_shown()) << "without a direction a click does nothing";
  EXPECT_EQ(f.view().view(), before);
}

TEST(SchematicPage, ZoomOutByTheRatioOfTheViewToTheRectangle) {
  FigurePage f;
  const double width = f.view().view().width;
  f.w.click("opt_dgm18", 1);
  f.press(1, 0.0, 0.0);
  f.press(1, width / 4, width / 8);
  EXPECT_NEAR(f.view().view().width, 4 * width, 1e-9);
  EXPECT_NEAR(f.view().view().left, width / 8 - 2 * width, 1e-9);
}

TEST(SchematicPage, EachScrollMovesTheViewOneStepAndShowAllFitsAgain) {
  FigurePage f;
  const FigureView fitted = f.view().view();
  ASSERT_TRUE(f.w.form().user_scroll(f.w("hsb_gm18"), 90));
  EXPECT_NEAR(f.view().view().left, fitted.left + 0.02 * fitted.width, 1e-9) << "one step however far";
  ASSERT_TRUE(f.w.form().user_scroll(f.w("vsb_gm18"), 55));
  EXPECT_NEAR(f.view().view().top, fitted.top - 0.02 * fitted.width, 1e-9) << "down shows lower levels";
  ASSERT_TRUE(f.w.form().user_scroll(f.w("vsb_gm18"), 54));
  EXPECT_NEAR(f.view().view().top, fitted.top, 1e-9);
  const std::vector<std::string> fitted_texts = f.paint().texts();
  EXPECT_EQ(std::count(fitted_texts.begin(), fitted_texts.end(), "H.W.L. 1.50"), 1);
  // Far to the land side the left-edge labels are hidden.
  ASSERT_TRUE(f.w.form().user_scroll(f.w("hsb_gm18"), 0));
  for (int value = 1; value <= 22; ++value) ASSERT_TRUE(f.w.form().user_scroll(f.w("hsb_gm18"), value));
  const std::vector<std::string> texts = f.paint().texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "H.W.L. 1.50"), 0);
  f.w.click("cmd_gm18");
  EXPECT_EQ(f.view().view(), fitted);
}

// Where a label's characters lie, in the figure's scale: from its top-left
// corner down by its text height and across by half that height a byte
// (leading blanks print nothing).
struct LabelBox {
  double left, right, bottom, top;
  std::string text;
  std::size_t drawn_as;  // the place of its shape in the painting
  bool backed;
};

// The labels of a painting as boxes; a text drawn in the window's font is a
// line of it high on the figure surface.
std::vector<LabelBox> label_boxes(const ui::RecordingCanvas& canvas, const ui::Control& surface) {
  const double surface_pixels = surface.geometry().height / static_cast<double>(ui::kTwipsPerPixel);
  const double window_line = ui::kLinePixels * -surface.scale().height / surface_pixels;
  std::vector<LabelBox> boxes;
  for (std::size_t i = 0; i < canvas.shapes.size(); ++i) {
    const ui::Shape& s = canvas.shapes[i];
    if (s.kind != ui::Shape::Kind::Text) continue;
    const double height = s.text_height > 0 ? s.text_height : window_line;
    const std::size_t blanks = std::min(s.text.find_first_not_of(' '), s.text.size());
    const double left = s.x1 + static_cast<double>(blanks) * height / 2;
    const double width = static_cast<double>(s.text.size() - blanks) * height / 2;
    boxes.push_back({left, left + width, s.y1 - height, s.y1, s.text, i, s.backing != ui::kNoBacking});
  }
  return boxes;
}

bool apart(double low1, double high1, double low2, double high2) {
  constexpr double kTouch = 1e-9;
  return high1 <= low2 + kTouch || high2 <= low1 + kTouch;
}

// Both cases of the sample, fitted: the property lines of a layer stand one
// under the other, no label prints over another and no level line runs
// through a label.
TEST(SchematicPage, NoLabelPrintsOverAnotherNorIsStruckThroughByALine) {
  for (int figure_case : {0, 1}) {
    FigurePage f;
    f.w.click("opt_gm18", figure_case);
    const ui::RecordingCanvas canvas = f.paint();
    const std::vector<LabelBox> boxes = label_boxes(canvas, f.w("pic_gm18"));
    ASSERT_GT(boxes.size(), 10u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const LabelBox& a = boxes[i];
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const LabelBox& b = boxes[j];
        EXPECT_TRUE(apart(a.left, a.right, b.left, b.right) || apart(a.bottom, a.top, b.bottom, b.top))
            << "case " << figure_case << ": \"" << a.text << "\" over \"" << b.text << "\"";
      }
      // A backed label hides the lines drawn before it.
      for (std::size_t k = a.backed ? a.drawn_as : 0; k < canvas.shapes.size(); ++k) {
        const ui::Shape& s = canvas.shapes[k];
        if (s.kind != ui::Shape::Kind::Line || s.y1 != s.y2) continue;
        const bool through = s.y1 > a.bottom && s.y1 < a.top &&
                             !apart(std::min(s.x1, s.x2), std::max(s.x1, s.x2), a.left, a.right);
        EXPECT_FALSE(through) << "case " << figure_case << ": the line at " << s.y1 << " strikes \"" << a.text << "\"";
      }
    }
  }
}

TEST(SchematicPage, ACaseSwitchedOffDrawsNothing) {
  FigurePage f;
  f.w.click("opt_gm18", 1);
  EXPECT_FALSE(f.view().figure().lines().empty());
  f.w.data.basic_conditions.case_seismic = 0;
  f.w.page(0);
  f.w.page(kPageButton);
  EXPECT_FALSE(f.w("opt_gm18", 1).enabled());
  EXPECT_TRUE(f.view().figure().lines().empty());
  EXPECT_TRUE(f.paint().shapes.empty());
}

}  // namespace
}  // namespace pages
