#include "app/pages/schematic_view.h"

#include <algorithm>
#include <cmath>

namespace pages {

namespace {

constexpr double kMargin = 0.1;    // of the vertical extent, above and below
constexpr double kPanStep = 0.02;  // of the view
constexpr int kBandColour = kFigureYellow;
// The labels' characters are as high as the lines of a property block are
// apart (of the view's height), so that the lines of a block stand one under
// the other and a level label stays above its line.
constexpr double kLabelHeight = 0.025;

bool is_edge_marker(double x) { return x == kRightEdge || x == kLeftEdge; }

// Where a label stands: its left x and its top y for the label's level,
// nothing when the view hides it.
struct Placement {
  bool shown;
  double x;
  double dy;  // of the view's height, added to the label's level
};

Placement place(int code, const FigureView& v) {
  const double lv = v.left;
  const double wv = v.width;
  const bool land_block = lv >= -0.75 * wv;
  const bool sea_block = lv <= -0.25 * wv;
  switch (code) {
    case kRightEdgeLabel: return {lv >= -0.9 * wv, lv + 0.8 * wv, 0.03};
    case kLeftEdgeLabel: return {lv <= -0.1 * wv, lv, 0.03};
    case kWallTopLabel: return {true, -0.07 * wv, 0.03};
    case kTieLabel: return {true, 0.01 * wv, 0.03};
    case 1: return {land_block, lv + 0.75 * wv, 0.035};
    case 2: return {land_block, lv + 0.75 * wv, 0.01};
    case 3: return {land_block, lv + 0.75 * wv, -0.015};
    case 4: return {land_block, lv + 0.75 * wv, -0.04};
    case 5: return {land_block, lv + 0.75 * wv, -0.065};
    case -1: return {sea_block, lv + 0.1 * wv, 0.035};
    case -2: return {sea_block, lv + 0.1 * wv, 0.01};
    case -3: return {sea_block, lv + 0.1 * wv, -0.015};
    case -4: return {sea_block, lv + 0.1 * wv, -0.04};
    default: return {false, 0.0, 0.0};
  }
}

}  // namespace

void SchematicView::show(SchematicFigure figure, int horizontal_scroll, int vertical_scroll) {
  figure_ = std::move(figure);
  hsb_last_ = horizontal_scroll;
  vsb_last_ = vertical_scroll;
  band_sw_ = 0;
  zoom_in_sw_ = 0;
  zoom_out_sw_ = 0;
  if (!figure_.lines().empty()) fit();
}

// The view is sized by the vertical extent of the lines alone, with the wall
// in the middle.
void SchematicView::fit() {
  double highest = kLeftEdge;
  double lowest = kRightEdge;
  for (const FigureLine& l : figure_.lines()) {
    for (double y : {l.y1, l.y2}) {
      if (is_edge_marker(y)) continue;
      highest = std::max(highest, y);
      lowest = std::min(lowest, y);
    }
  }
  const double extent = highest - lowest;
  double size = (1.0 + 2 * kMargin) * extent;
  view_.top = highest + kMargin * extent;
  view_.left = -size / 2;
  if (size == 0.0) size = 1.0;
  view_.width = size;
  view_.height = -size;
  view_cx_ = view_.left + view_.width / 2;
  view_cy_ = view_.top + view_.height / 2;
}

void SchematicView::paint(ui::Canvas& canvas) const {
  paint_lines(canvas);
  paint_labels(canvas);
  if (band_sw_ != 0) {
    canvas.set_exclusive_or(true);
    canvas.rectangle(band_x1_, band_y1_, band_x2_, band_y2_, kBandColour);
    canvas.set_exclusive_or(false);
  }
}

void SchematicView::paint_lines(ui::Canvas& canvas) const {
  const double right = view_.left + view_.width;
  const auto resolve = [&](double x) { return x > 999 ? right : x < -999 ? view_.left : x; };
  for (const FigureLine& l : figure_.lines()) {
    canvas.line(resolve(l.x1), l.y1, resolve(l.x2), l.y2, l.colour,
                l.style == kDottedLine ? ui::Pen::Dotted : ui::Pen::Solid);
  }
}

void SchematicView::paint_labels(ui::Canvas& canvas) const {
  const double view_height = -view_.height;
  canvas.set_text_height(kLabelHeight * view_height);
  canvas.set_text_backing(ui::kBlack);  // the surface's colour: no line runs through a label
  for (const FigureLabel& label : figure_.labels()) {
    const Placement at = place(label.code, view_);
    if (!at.shown) continue;
    if (label.code == kWallTopLabel) canvas.line(0, label.y, -0.08 * view_.width, label.y, kFigureWhite);
    if (label.code == kTieLabel) canvas.line(0, label.y, 0.18 * view_.width, label.y, kFigureWhite);
    canvas.text(at.x, label.y + at.dy * view_height, label.text, label.colour);
  }
  canvas.set_text_height(0);
  canvas.set_text_backing(ui::kNoBacking);
}

std::string SchematicView::choose_zoom(bool in, bool out) {
  zoom_in_sw_ = in ? -1 : 0;
  zoom_out_sw_ = out ? -1 : 0;
  return band_sw_ != 0 ? kAskBandEnd : kAskBandStart;
}

SchematicView::Click SchematicView::mouse_down(Button button, double x, double y) {
  if (zoom_in_sw_ == 0 && zoom_out_sw_ == 0) return {};
  switch (button) {
    case Button::Right:
      zoom_in_sw_ = 0;
      zoom_out_sw_ = 0;
      if (band_sw_ != 0) end_band(x, y);
      return {true, "", true};
    case Button::Left:
      if (band_sw_ == 0) {
        band_x1_ = band_x2_ = x;
        band_y1_ = band_y2_ = y;
        band_sw_ = -1;
        return {true, kAskBandEnd, false};
      }
      end_band(x, y);
      zoom_on_band();
      return {true, kAskBandStart, false};
    case Button::Other: break;
  }
  return {};
}

void SchematicView::mouse_move(double x, double y) {
  if (band_sw_ == 0) return;
  band_x2_ = x;
  band_y2_ = y;
}

void SchematicView::end_band(double x, double y) {
  band_x2_ = x;
  band_y2_ = y;
  band_sw_ = 0;
}

// Zooming in makes the larger side of the band fill the view; zooming out
// makes the view fit into the band. Either way the view is centred on it.
void SchematicView::zoom_on_band() {
  const double dx = std::fabs(band_x1_ - band_x2_);
  const double dy = std::fabs(band_y1_ - band_y2_);
  if (dx == 0.0 && dy == 0.0) return;
  const double wv = view_.width;
  const double vh = -view_.height;
  double r = 1.0;
  if (zoom_in_sw_ != 0) r = dx > dy ? dx / wv : dy / vh;
  if (zoom_out_sw_ != 0) r = dx > dy ? wv / dx : vh / dy;
  view_cx_ = (band_x1_ + band_x2_) / 2;
  view_cy_ = (band_y1_ + band_y2_) / 2;
  view_.top = view_cy_ + r * vh / 2;
  view_.left = view_cx_ - r * wv / 2;
  view_.height = r * view_.height;
  view_.width = r * wv;
}

void SchematicView::place_around_centre() {
  view_.top = view_cy_ - view_.height / 2;
  view_.left = view_cx_ - view_.width / 2;
}

void SchematicView::scroll_horizontal(int value) {
  view_cx_ += (value > hsb_last_ ? kPanStep : -kPanStep) * view_.width;
  hsb_last_ = value;
  place_around_centre();
}

// Scrolling down shows lower levels.
void SchematicView::scroll_vertical(int value) {
  const double step = kPanStep * -view_.height;
  view_cy_ += value > vsb_last_ ? -step : step;
  vsb_last_ = value;
  place_around_centre();
}

}  // namespace pages
