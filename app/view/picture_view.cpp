#include "app/view/picture_view.h"

#include <QPainter>

#include "app/view/qt_text.h"

namespace view {

namespace {

QColor palette_colour(int colour) { return QColor(QRgb(0xFF000000u | ui::palette_rgb(colour))); }

}  // namespace

PictureView::PictureView(ui::Control& control, QWidget* parent) : QFrame(parent), control_(control) {
  setFrameShape(QFrame::Box);
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void PictureView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect area = contentsRect();
  painter.translate(area.topLeft());
  const double units_wide = control_.scale_width() > 0 ? control_.scale_width() : control_.geometry().width;
  const double units_high = control_.scale_height() > 0 ? control_.scale_height() : control_.geometry().height;
  if (units_wide > 0 && units_high > 0) painter.scale(area.width() / units_wide, area.height() / units_high);
  PainterCanvas canvas(painter);
  control_.form().paint(control_, canvas);
}

void PainterCanvas::use_pen(int colour, ui::Pen pen) {
  QPen qt_pen(palette_colour(colour));
  qt_pen.setCosmetic(true);
  qt_pen.setStyle(pen == ui::Pen::Dotted ? Qt::DotLine : Qt::SolidLine);
  painter_.setPen(qt_pen);
  painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::line(double x1, double y1, double x2, double y2, int colour, ui::Pen pen) {
  use_pen(colour, pen);
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::rectangle(double x1, double y1, double x2, double y2, int colour, ui::Pen pen) {
  use_pen(colour, pen);
  painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void PainterCanvas::text(double x, double y, const std::string& text, int colour) {
  use_pen(colour, ui::Pen::Solid);
  const QString shown = qt_text(text);
  const QRectF room(x, y, painter_.fontMetrics().horizontalAdvance(shown) + 2.0, painter_.fontMetrics().height());
  painter_.drawText(room, Qt::AlignLeft | Qt::AlignTop, shown);
}

}  // namespace view
