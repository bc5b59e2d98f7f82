#pragma once
// What the figure page shows of the schematic figure: the view (a square of
// figure co-ordinates, y growing upward), the drawing of both lists into it,
// and the user's zoom on a rectangle given by two clicks and pan in steps of
// 2 % of the view. The lists are never rebuilt here.

#include <string>

#include "app/pages/schematic_figure.h"
#include "app/ui/canvas.h"

namespace pages {

struct FigureView {
  double left = 0.0;
  double top = 0.0;
  double width = 1.0;
  double height = -1.0;  // negative: y grows upward
  bool operator==(const FigureView&) const = default;
};

inline constexpr const char* kAskBandStart = "範囲始点を指示してください。";
inline constexpr const char* kAskBandEnd = "範囲終点を指示してください。";

class SchematicView {
public:
  // A new figure: no band, no zoom direction, the scroll positions recorded,
  // and, when the figure has lines, the view fitted to them.
  void show(SchematicFigure figure, int horizontal_scroll, int vertical_scroll);

  const SchematicFigure& figure() const { return figure_; }
  const FigureView& view() const { return view_; }
  bool band_shown() const { return band_sw_ != 0; }

  // Lines, labels and, while it is shown, the band (exclusive-or).
  void paint(ui::Canvas& canvas) const;

  // The zoom options chosen; returns the prompt of the status bar.
  std::string choose_zoom(bool in, bool out);
  // A mouse button pressed at (x, y) of the figure; returns the prompt of the
  // status bar, or nothing when the click does nothing. A right click ends
  // the zoom (the page clears its options).
  enum class Button { Left, Right, Other };
  struct Click {
    bool handled = false;
    std::string prompt;
    bool clear_zoom_options = false;
  };
  Click mouse_down(Button button, double x, double y);
  // The moving corner of the band follows the mouse.
  void mouse_move(double x, double y);
  // One step of the view, whatever the size of the scroll.
  void scroll_horizontal(int value);
  void scroll_vertical(int value);

private:
  void fit();
  void end_band(double x, double y);
  void zoom_on_band();
  void place_around_centre();
  void paint_lines(ui::Canvas& canvas) const;
  void paint_labels(ui::Canvas& canvas) const;

  SchematicFigure figure_;
  FigureView view_;
  double view_cx_ = 0.0;
  double view_cy_ = 0.0;
  int band_sw_ = 0;
  double band_x1_ = 0.0, band_y1_ = 0.0, band_x2_ = 0.0, band_y2_ = 0.0;
  int zoom_in_sw_ = 0;
  int zoom_out_sw_ = 0;
  int hsb_last_ = 0;
  int vsb_last_ = 0;
};

}  // namespace pages
