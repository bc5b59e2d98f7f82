#pragma once
// A picture control on the screen: it replays what the control's Paint
// handlers draw, mapped from the picture's user scale onto the widget. Lines
// are mapped point by point, texts keep the window's font size.

#include <QFont>
#include <QFrame>
#include <QPainter>
#include <QTransform>

#include "app/ui/canvas.h"
#include "app/ui/form.h"

class QPainter;

namespace view {

class PictureView : public QFrame {
public:
  PictureView(ui::Control& control, QWidget* parent);

  // A point of the widget in the picture's user scale.
  QPointF to_scale(QPointF widget_point) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  // From the user scale to the widget.
  QTransform scale_transform() const;
  ui::Control& control_;
};

// Draws the canvas operations with a painter, through a transform from the
// user scale to the widget.
class PainterCanvas : public ui::Canvas {
public:
  PainterCanvas(QPainter& painter, QTransform map) : painter_(painter), map_(map), window_font_(painter.font()) {}
  void line(double x1, double y1, double x2, double y2, int colour, ui::Pen pen) override;
  void rectangle(double x1, double y1, double x2, double y2, int colour, ui::Pen pen) override;
  void text(double x, double y, const std::string& text, int colour) override;
  void set_exclusive_or(bool on) override;
  void set_text_height(double height) override;
  void set_text_backing(int colour) override { backing_ = colour; }

private:
  void use_pen(int colour, ui::Pen pen);
  QPainter& painter_;
  QTransform map_;
  QFont window_font_;
  int backing_ = ui::kNoBacking;
  double text_pixels_ = 0;  // the height of a character set by set_text_height; 0 for the window's font
};

// The mouse buttons and the Shift, Ctrl and Alt keys of an event as the form
// model counts them.
ui::MouseArgs mouse_args(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace view
