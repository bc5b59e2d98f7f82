/*
 * Draws a picture control and passes mouse presses on it to the form model. Each paint derives a
 * fresh transform from the control's user scale and the widget's present size, puts it with the
 * painter into a canvas and lets the form draw on that; a press takes the inverse way, from pixels
 * to user scale. The canvas keeps the text height and the backing colour between calls, so they
 * act on the texts that follow, and the next paint starts again from the defaults.
 */
#include "app/view/picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/view/qt_text.h"

namespace view {

namespace {

// Of a character's em box, the part above the baseline.
constexpr double kEmAscent = 0.88;

QColor palette_colour(int colour) { return QColor(QRgb(0xFF000000u | ui::palette_rgb(colour))); }

}  // namespace

ui::MouseArgs mouse_args(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  ui::MouseArgs args;
  // The buttons add up as bits: left and right together give 3.
  args.button = (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                (buttons & Qt::MiddleButton ? 4 : 0);
  args.shift = (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
               (modifiers & Qt::AltModifier ? 4 : 0);
  return args;
}

PictureView::PictureView(ui::Control& control, QWidget* parent) : QFrame(parent), control_(control) {
  setFrameShape(QFrame::Box);
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette white = palette();  // a back colour of the control replaces it
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

// Qt applies the step added last to a point first: shift by the scale's origin, stretch, then move
// into the frame. With left 10, width 100 and an area 200 wide that begins at 1, x = 60 becomes
// 50, 100 and at last 101. A zero width or height of the scale falls back to the control's own; a
// negative height turns the y axis upwards.
QTransform PictureView::scale_transform() const {
  const QRect area = contentsRect();
  const ui::Control::Scale& s = control_.scale();
  const double wide = s.width != 0.0 ? s.width : control_.geometry().width;
  const double high = s.height != 0.0 ? s.height : control_.geometry().height;
  QTransform map;
  map.translate(area.left(), area.top());
  if (wide != 0.0 && high != 0.0) map.scale(area.width() / wide, area.height() / high);
  map.translate(-s.left, -s.top);
  return map;
}

QPointF PictureView::to_scale(QPointF widget_point) const { return scale_transform().inverted().map(widget_point); }

void PictureView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(contentsRect());
  PainterCanvas canvas(painter, scale_transform());
  control_.form().paint(control_, canvas);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  ui::MouseArgs args = mouse_args(event->button(), event->modifiers());
  const QPointF at = event->position();
  // These count whole pixels, cut before the conversion to twips; the scaled point below keeps the
  // fraction.
  args.x = static_cast<int>(at.x()) * ui::kTwipsPerPixel;
  args.y = static_cast<int>(at.y()) * ui::kTwipsPerPixel;
  const QPointF scaled = to_scale(at);
  args.scale_x = scaled.x();
  args.scale_y = scaled.y();
  control_.form().user_mouse_down(control_, args);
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
  painter_.drawLine(map_.map(QPointF(x1, y1)), map_.map(QPointF(x2, y2)));
}

void PainterCanvas::rectangle(double x1, double y1, double x2, double y2, int colour, ui::Pen pen) {
  use_pen(colour, pen);
  // An upward y axis or swapped corners would give a negative size, which normalized() turns
  // round.
  painter_.drawRect(QRectF(map_.map(QPointF(x1, y1)), map_.map(QPointF(x2, y2))).normalized());
}

void PainterCanvas::text(double x, double y, const std::string& text, int colour) {
  use_pen(colour, ui::Pen::Solid);
  const QString shown = qt_text(text);
  const QPointF at = map_.map(QPointF(x, y));
  const QFontMetricsF metrics = painter_.fontMetrics();
  if (text_pixels_ > 0) {
    // The characters' em boxes hang from (x, y): the baseline lies at the
    // boxes' ideographic ascent.
    // Leading blanks print nothing and hide nothing.
    qsizetype blanks = 0;
    while (blanks < shown.size() && shown[blanks] == u' ') ++blanks;
    // With two leading blanks the backing starts at the third character, while the text is still
    // drawn from its first blank, so the characters stay in place.
    const double blank_width = metrics.horizontalAdvance(shown.left(blanks));
    const QRectF boxes(at.x() + blank_width, at.y(), metrics.horizontalAdvance(shown) - blank_width, text_pixels_);
    if (backing_ != ui::kNoBacking) painter_.fillRect(boxes, palette_colour(backing_));
    painter_.drawText(QPointF(at.x(), at.y() + kEmAscent * text_pixels_), shown);
    return;
  }
  const QRectF room(at.x(), at.y(), metrics.horizontalAdvance(shown) + 2.0, metrics.height());
  if (backing_ != ui::kNoBacking) painter_.fillRect(room, palette_colour(backing_));
  painter_.drawText(room, Qt::AlignLeft | Qt::AlignTop, shown);
}

void PainterCanvas::set_text_height(double height) {
  // The vertical stretch is negative on an upward axis, hence the absolute value: height 5 at a
  // stretch of -4 gives 20 pixels. Below one pixel the window's font returns, and the zero sends
  // text() down its other branch.
  text_pixels_ = std::abs(map_.m22()) * height;
  if (text_pixels_ < 1.0) {
    text_pixels_ = 0;
    painter_.setFont(window_font_);
    return;
  }
  QFont font = window_font_;
  font.setPixelSize(static_cast<int>(std::lround(text_pixels_)));
  painter_.setFont(font);
}

void PainterCanvas::set_exclusive_or(bool on) {
  // Drawing the same shape twice must restore the pixels; blended edges would not cancel out.
  painter_.setRenderHint(QPainter::Antialiasing, !on);
  painter_.setCompositionMode(on ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
}

}  // namespace view
