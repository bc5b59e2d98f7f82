#pragma once
// A picture control on the screen: it replays what the control's Paint
// handlers draw, mapped from the picture's user scale onto the widget.

#include <QFrame>

#include "app/ui/canvas.h"
#include "app/ui/form.h"

class QPainter;

namespace view {

class PictureView : public QFrame {
public:
  PictureView(ui::Control& control, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  ui::Control& control_;
};

// Draws the canvas operations with a painter.
class PainterCanvas : public ui::Canvas {
public:
  explicit PainterCanvas(QPainter& painter) : painter_(painter) {}
  void line(double x1, double y1, double x2, double y2, int colour, ui::Pen pen) override;
  void rectangle(double x1, double y1, double x2, double y2, int colour, ui::Pen pen) override;
  void text(double x, double y, const std::string& text, int colour) override;

private:
  void use_pen(int colour, ui::Pen pen);
  QPainter& painter_;
};

}  // namespace view
