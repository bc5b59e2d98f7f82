/*
 * Paints the toolbar pictures with QPainter when they are asked for. A valid number picks one
 * painting function, which draws on a transparent pixmap; the finished picture then gets a grey
 * twin for the disabled state. The greying step works on an icon from elsewhere too, since it
 * reads nothing but the icon's pixels.
 */
#include "app/view/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace view {

namespace {

constexpr int kSize = 16;
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
// The greys a disabled button's picture is drawn in, from its darkest
// colour to its lightest.
constexpr int kGreyedDarkest = 150;
constexpr int kGreyedLightest = 235;

// Outlines lie on half coordinates because a one-pixel pen is centred on its path: at 1.5 it
// covers pixel 1 exactly, where 1.0 would smear over two pixels under antialiasing.
void page(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(3.5, 1.5);
  sheet.lineTo(9.5, 1.5);
  sheet.lineTo(12.5, 4.5);
  sheet.lineTo(12.5, 14.5);
  sheet.lineTo(3.5, 14.5);
  sheet.closeSubpath();
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPath(sheet);
  p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
}

void folder(QPainter& p) {
  p.setPen(QColor(150, 110, 20));
  p.setBrush(QColor(240, 200, 90));
  p.drawPolygon(QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
  p.setBrush(QColor(250, 220, 120));
  // The front flap is painted last, so it hides the lower part of the back.
  p.drawPolygon(QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {14.5, 13.5}}));
}

void disk(QPainter& p) {
  p.setPen(QColor(20, 40, 90));
  p.setBrush(QColor(60, 100, 180));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

// Run: a calculator with a green start mark.
void run(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(QColor(220, 220, 220));
  p.drawRect(QRectF(1.5, 1.5, 9, 13));
  p.setBrush(QColor(170, 210, 170));
  p.drawRect(QRectF(3.5, 3.5, 5, 3));
  // Four keys, 3 apart: the last one starts at 3.5 + 3 = 6.5 across and 8.5 + 3 = 11.5 down.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) p.fillRect(QRectF(3.5 + 3 * col, 8.5 + 3 * row, 2, 2), kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 150, 40));
  p.drawPolygon(QPolygonF({{10, 5}, {15.5, 9}, {10, 13}}));
}

void printer(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(1.5, 6.5, 13, 6));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.fillRect(QRectF(12, 8, 1.5, 1.5), QColor(40, 170, 40));
}

void help(QPainter& p) {
  p.setPen(QColor(20, 60, 140));
  p.setBrush(QColor(70, 130, 220));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  QFont font = p.font();
  font.setBold(true);
  // A size in pixels keeps the mark inside the 13-pixel circle whatever the screen's resolution.
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(kPaper);
  p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

// The anchor-plate section check: a concrete slab with its bars.
void plate_check(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(QColor(190, 190, 180));
  p.drawRect(QRectF(4.5, 1.5, 6, 13));
  p.setPen(QPen(QColor(180, 40, 40), 1.2));
  for (double y : {4.0, 8.0, 12.0}) p.drawLine(QPointF(5.5, y), QPointF(9.5, y));
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(QPointF(0.5, 8), QPointF(4.5, 8));
  p.drawLine(QPointF(10.5, 8), QPointF(15.5, 8));
}

void draw(QPainter& p, int image) {
  switch (image) {
    case 1: return page(p);
    case 2: return folder(p);
    case 3: return disk(p);
    case 4: return run(p);
    case 5: return printer(p);
    case 6: return help(p);
    case 7: return plate_check(p);
    default: return;
  }
}

}  // namespace

QIcon toolbar_icon(int image) {
  if (image < 1 || image > kToolbarImages) return {};
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, image);
  // The painter must let go of the pixmap before the icon copies it.
  painter.end();
  return with_greyed_look(QIcon(picture));
}

QIcon with_greyed_look(const QIcon& icon) {
  const QPixmap normal = icon.pixmap(kSize, kSize);
  // This format keeps colour and alpha apart, so a grey can be written without scaling it by the
  // alpha.
  QImage greyed = normal.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < greyed.height(); ++y) {
    for (int x = 0; x < greyed.width(); ++x) {
      const QRgb pixel = greyed.pixel(x, y);
      // Squeezes brightness 0 to 255 into 150 to 235: ink of grey 40 gives 150 + 40 * 85 / 255 =
      // 163, white gives 235. The alpha is kept, so the shape and its soft edges stay.
      const int grey = kGreyedDarkest + qGray(pixel) * (kGreyedLightest - kGreyedDarkest) / 255;
      greyed.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel)));
    }
  }
  QIcon look;
  look.addPixmap(normal, QIcon::Normal);
  look.addPixmap(QPixmap::fromImage(greyed), QIcon::Disabled);
  return look;
}

}  // namespace view
