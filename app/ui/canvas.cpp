/*
 * Records drawing calls as shapes instead of painting them, so that a drawing can be inspected
 * afterwards. Shapes stay in drawing order, each with the exclusive-or state in force when it was
 * added.
 */
#include "app/ui/canvas.h"

#include <array>

namespace ui {

std::uint32_t palette_rgb(int colour) {
  static constexpr std::array<std::uint32_t, 16> kPalette = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
  };
  // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
  // then 15; 17 gives 1.
  return kPalette[static_cast<std::size_t>(((colour % 16) + 16) % 16)];
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, int colour, Pen pen) {
  shapes.push_back({Shape::Kind::Line, x1, y1, x2, y2, colour, pen, {}, exclusive_or_});
}

void RecordingCanvas::rectangle(double x1, double y1, double x2, double y2, int colour, Pen pen) {
  shapes.push_back({Shape::Kind::Rectangle, x1, y1, x2, y2, colour, pen, {}, exclusive_or_});
}

void RecordingCanvas::text(double x, double y, const std::string& text, int colour) {
  // A text has one point, stored as both corners.
  shapes.push_back({Shape::Kind::Text, x, y, x, y, colour, Pen::Solid, text, exclusive_or_, text_height_, backing_});
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> result;
  for (const Shape& shape : shapes) {
    if (shape.kind == Shape::Kind::Text) result.push_back(shape.text);
  }
  return result;
}

}  // namespace ui
