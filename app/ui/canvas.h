#pragma once
// What a picture control draws on when it is painted: lines in the sixteen
// colours of the classic palette, solid or dotted, rectangle outlines and
// text, in the picture's own user scale (see Control::set_scale). The view
// replays the drawing on the screen; RecordingCanvas keeps it for tests.

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Colour numbers of the classic sixteen-colour palette.
enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kYellow = 6,
  kWhite = 7,
  kGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kLightYellow = 14,
  kBrightWhite = 15,
};

// 0xRRGGBB of a palette colour; numbers outside 0 to 15 wrap round.
std::uint32_t palette_rgb(int colour);

enum class Pen { Solid, Dotted };

class Canvas {
public:
  virtual ~Canvas() = default;
  virtual void line(double x1, double y1, double x2, double y2, int colour, Pen pen = Pen::Solid) = 0;
  // The outline of the rectangle with corners (x1, y1) and (x2, y2).
  virtual void rectangle(double x1, double y1, double x2, double y2, int colour, Pen pen = Pen::Solid) = 0;
  // Text (code page 932) with its top left corner at (x, y).
  virtual void text(double x, double y, const std::string& text, int colour = kBlack) = 0;
  // Exclusive-or drawing: what is drawn twice leaves the surface as it was.
  virtual void set_exclusive_or(bool on) = 0;
  // The height of the text drawn from here on, in the user scale: the size of
  // a full-width character (a half-width one is half as wide); 0 for the
  // window's font.
  virtual void set_text_height(double height) = 0;
  // The colour each text drawn from here on is backed with, hiding what was
  // drawn under its characters; kNoBacking for none.
  virtual void set_text_backing(int colour) = 0;
};

inline constexpr int kNoBacking = -1;

// One drawing operation as a test reads it.
struct Shape {
  enum class Kind { Line, Rectangle, Text };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = kBlack;
  Pen pen = Pen::Solid;
  std::string text;
  bool exclusive_or = false;
  double text_height = 0;  // of a text; 0 for the window's font
  int backing = kNoBacking;  // of a text
};

class RecordingCanvas : public Canvas {
public:
  std::vector<Shape> shapes;

  void line(double x1, double y1, double x2, double y2, int colour, Pen pen = Pen::Solid) override;
  void rectangle(double x1, double y1, double x2, double y2, int colour, Pen pen = Pen::Solid) override;
  void text(double x, double y, const std::string& text, int colour = kBlack) override;
  void set_exclusive_or(bool on) override { exclusive_or_ = on; }
  void set_text_height(double height) override { text_height_ = height; }
  void set_text_backing(int colour) override { backing_ = colour; }

  // The texts drawn, in order.
  std::vector<std::string> texts() const;

private:
  bool exclusive_or_ = false;
  double text_height_ = 0;
  int backing_ = kNoBacking;
};

}  // namespace ui
