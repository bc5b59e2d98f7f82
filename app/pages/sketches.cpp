/*
 * Draws the explanatory pictures of the pages from fixed coordinates, with y growing downwards.
 * The three public functions keep no state: each puts its picture together from helpers that add
 * lines, rectangles and text to the canvas it is given. The sketches share a colour code, with
 * structures in black, ground and sea bottom in green, water in blue and dimensions with their
 * letters in red. The shapes are schematic and take no values from the project, so the constants
 * have to agree with one another.
 */
#include "app/pages/sketches.h"

#include <string>

namespace pages {

namespace {

using ui::Canvas;
using ui::Pen;

// ---- Anchorage sketches (375 x 304) -------------------------------------

constexpr double kWallX = 70;
// The levels must keep this order downwards, as wall, leaders and tie are all drawn from them.
constexpr double kCrownY = 60;      // a: top of the superstructure
constexpr double kPileTopY = 96;    // b: top of the sheet pile
constexpr double kTieY = 120;       // c: the tie at the wall
constexpr double kGroundY = 70;     // the ground behind the wall
constexpr double kWaterY = 160;     // the water level in front
constexpr double kSeabedY = 240;
constexpr double kWallToeY = 292;
constexpr double kLetterX = 8;

// A level marked at the left of the wall: a dotted leader and its letter.
void wall_level(Canvas& canvas, double y, const std::string& letter) {
  // The leader runs from x 22 to 58 and so ends at the left face of the superstructure. The letter
  // is raised by 7 to sit at mid-height on its level.
  canvas.line(kLetterX + 14, y, kWallX - 12, y, ui::kRed, Pen::Dotted);
  canvas.text(kLetterX, y - 7, letter, ui::kRed);
}

// A level marked at the right of the anchorage.
void anchorage_level(Canvas& canvas, double x, double y, const std::string& letter) {
  // The letter ends up 44 to the right of x. With x at 320 it starts at 364, close to the right
  // edge of the 375 units.
  canvas.line(x + 4, y, x + 40, y, ui::kRed, Pen::Dotted);
  canvas.text(x + 44, y - 7, letter, ui::kRed);
}

// A dimension between two levels at x, with its letter beside it.
void dimension(Canvas& canvas, double x, double y1, double y2, const std::string& letter) {
  canvas.line(x, y1, x, y2, ui::kRed);
  canvas.line(x - 4, y1, x + 4, y1, ui::kRed);
  canvas.line(x - 4, y2, x + 4, y2, ui::kRed);
  // The letter stands halfway: between 92 and 140 its level is 116, and the text starts at 109.
  canvas.text(x + 6, (y1 + y2) / 2 - 7, letter, ui::kRed);
}

void front_wall(Canvas& canvas) {
  // The superstructure reaches 12 below the pile top, from 60 to 108, so the head of the wall
  // appears embedded in it.
  canvas.rectangle(kWallX - 12, kCrownY, kWallX + 12, kPileTopY + 12, ui::kBlack);
  canvas.line(kWallX, kPileTopY, kWallX, kWallToeY, ui::kBlack);
  canvas.line(kWallX + 12, kGroundY, 365, kGroundY, ui::kGreen);
  canvas.line(10, kWaterY, kWallX, kWaterY, ui::kBlue, Pen::Dotted);
  canvas.text(30, kWaterY - 16, "▽", ui::kBlue);
  canvas.line(10, kSeabedY, kWallX, kSeabedY, ui::kGreen);
  wall_level(canvas, kCrownY, "ａ");
  wall_level(canvas, kPileTopY, "ｂ");
  wall_level(canvas, kTieY, "ｃ");
}

// The tie falls from 120 at the wall to 140 at the pile. The dotted horizontal starting at the
// wall gives the line against which ｅ marks that fall.
void anchor_pile(Canvas& canvas) {
  constexpr double x = 290, top = 92, tie = 140;
  canvas.line(x, top, x, 280, ui::kBlack);
  canvas.line(kWallX, kTieY, x, tie, ui::kBlack);
  dimension(canvas, x + 20, top, tie, "ｄ");
  canvas.text(kWallX + 30, kTieY - 4, "ｅ", ui::kRed);
  canvas.line(kWallX + 14, kTieY, kWallX + 60, kTieY, ui::kRed, Pen::Dotted);
  // Starts at x + 30 to clear the dimension ｄ, which stands at x + 20.
  anchorage_level(canvas, x + 30, tie, "f");
}

// The letters follow the levels d, f, e downwards: top of the plate, tie, bottom.
void anchor_plate(Canvas& canvas) {
  constexpr double left = 284, right = 300, top = 100, bottom = 180, tie = 136;
  canvas.rectangle(left, top, right, bottom, ui::kBlack);
  canvas.line(kWallX, kTieY, left, tie, ui::kBlack);
  anchorage_level(canvas, right, top, "ｄ");
  anchorage_level(canvas, right, tie, "f");
  anchorage_level(canvas, right, bottom, "e");
}

void pile_cap(Canvas& canvas) {
  constexpr double left = 260, right = 320, top = 90, bottom = 126, tie = 112;
  canvas.rectangle(left, top, right, bottom, ui::kBlack);
  // Both piles lean outwards by 30 over their length, the left one from 270 to 240 and the right
  // one from 310 to 340.
  canvas.line(left + 10, bottom, left - 20, 288, ui::kBlack);
  canvas.line(right - 10, bottom, right + 20, 288, ui::kBlack);
  canvas.line(kWallX, kTieY, left, tie, ui::kBlack);
  anchorage_level(canvas, right, top, "d");
  anchorage_level(canvas, right, bottom, "e");
  anchorage_level(canvas, right, tie, "g");
  // The width f is drawn 14 below the cap, between the heads of the two piles.
  canvas.line(left, bottom + 14, right, bottom + 14, ui::kRed);
  canvas.text((left + right) / 2 - 3, bottom + 16, "f", ui::kRed);
  dimension(canvas, left - 12, top, tie, "h");
}

// ---- Seismic pictures (390 x 190) ---------------------------------------

constexpr double kTopY = 20;
constexpr double kBottomY = 170;
constexpr double kSketchWidth = 195;

// One sketch of the earth-pressure line on the wall between the top and the
// sea bottom, with the water level at `level_y`; with `kinked` the line
// turns at the water level, where the apparent coefficient takes over.
void pressure_sketch(Canvas& canvas, double left, const char* number, const char* level, bool kinked) {
  const double wall = left + 40;
  constexpr double level_y = 80;
  canvas.text(left + 4, 2, number);
  canvas.line(wall, kTopY, wall, kBottomY + 10, ui::kBlack);
  canvas.line(wall - 30, kBottomY, wall + 2, kBottomY, ui::kGreen);
  canvas.text(wall - 36, kBottomY + 2, "海底面", ui::kGreen);
  canvas.line(wall, level_y, wall + 150, level_y, ui::kBlue, Pen::Dotted);
  canvas.text(wall + 104, level_y - 16, level, ui::kBlue);
  canvas.text(wall + 150 - 14, level_y - 30, "▽", ui::kBlue);
  const double at_level = wall + 40;
  // Above the level the pressure grows by 40 over 60 units of depth. Over the 90 units below, the
  // straight line adds 60 more, which is the same slope and gives 100; the kinked one adds 90 and
  // gives 130. If kTopY, kBottomY or level_y moves, the 100 must be worked out again or the
  // straight line will bend.
  const double at_bottom = kinked ? wall + 130 : wall + 100;
  canvas.line(wall, kTopY, at_level, level_y, ui::kRed);
  canvas.line(at_level, level_y, at_bottom, kBottomY, ui::kRed);
  canvas.line(at_bottom, kBottomY, wall, kBottomY, ui::kRed);
}

// Sketch (1) turns at the level and (2) runs straight, in the order of the two options in the
// frame that calls up the picture.
void water_level_picture(Canvas& canvas, const char* level) {
  pressure_sketch(canvas, 0, "(1)", level, true);
  pressure_sketch(canvas, kSketchWidth, "(2)", level, false);
  canvas.line(kSketchWidth, 0, kSketchWidth, 190, ui::kGrey, Pen::Dotted);
}

void clay_formulas_picture(Canvas& canvas) {
  canvas.text(6, 10, "[式－1]");
  canvas.text(20, 32, "P = (Σγh + w)・sin(ζ + θ) / (cosθ・sinζ)");
  canvas.text(20, 52, "    － c / (cosζ・sinζ)");
  // The root turns negative when the load is large against c. With w = 0, Σγh = 40, c = 10 and
  // tanθ = 0.6 it is 1 － 2 x 0.6 = －0.2, the case for which the page offers a list of substitutes.
  canvas.text(20, 76, "ζ = tan-1 √(1 － ((Σγh + 2w) / 2c)・tanθ)");
  canvas.text(6, 118, "[式－2]");
  canvas.text(20, 140, "P = Kc(Σγh + w)");
}

// ---- Backfill shape (390 x 260) -----------------------------------------

constexpr double kBackfillWallX = 70;
constexpr double kBackfillTopY = 70;      // a
constexpr double kBackfillBottomY = 200;  // b
constexpr double kBackfillTopRightX = 190;
constexpr double kBackfillToeX = 320;

// Draws the wall, the ground, the water and the outline of the fill; the wall itself closes the
// outline on the left.
void backfill_shape(Canvas& canvas) {
  canvas.line(kBackfillWallX, 30, kBackfillWallX, 245, ui::kBlack);
  canvas.line(kBackfillWallX, 50, 380, 50, ui::kGreen);
  canvas.line(10, 120, kBackfillWallX, 120, ui::kBlue, Pen::Dotted);
  canvas.text(26, 104, "▽", ui::kBlue);
  canvas.line(kBackfillWallX, kBackfillTopY, kBackfillTopRightX, kBackfillTopY, ui::kMagenta);
  canvas.line(kBackfillTopRightX, kBackfillTopY, kBackfillToeX, kBackfillBottomY, ui::kMagenta);
  canvas.line(kBackfillToeX, kBackfillBottomY, kBackfillWallX, kBackfillBottomY, ui::kMagenta);
  canvas.text(110, 130, "置き換え土", ui::kMagenta);
}

void backfill_values(Canvas& canvas) {
  // wall_level places its leader by kWallX, so kBackfillWallX has to keep the same value of 70.
  wall_level(canvas, kBackfillTopY, "ａ");
  wall_level(canvas, kBackfillBottomY, "b");
  canvas.line(kBackfillWallX, 60, kBackfillTopRightX, 60, ui::kRed);
  canvas.line(kBackfillWallX, 56, kBackfillWallX, 64, ui::kRed);
  canvas.line(kBackfillTopRightX, 56, kBackfillTopRightX, 64, ui::kRed);
  canvas.text((kBackfillWallX + kBackfillTopRightX) / 2 - 3, 40, "c", ui::kRed);
  // The slope triangle: one down, d across.
  constexpr double x = 255, y = 135, across = 40, down = 40;  // on the slope, drawn 1 : 1
  // The slope falls 130 over 130 across, so 65 along from its top gives the start 255, 135, and 40
  // further both ways gives 295, 175, again on the slope. Moving the outline means moving this
  // triangle too.
  canvas.line(x, y, x + across, y, ui::kRed);
  canvas.line(x + across, y, x + across, y + down, ui::kRed);
  canvas.text(x + across + 6, y + down / 2 - 7, "1", ui::kRed);
  canvas.text(x + across / 2 - 3, y - 18, "d", ui::kRed);
}

}  // namespace

// The front wall is common to all types and comes first, as the tie of each anchorage starts from
// it. A type without a case would show the wall alone.
void draw_anchorage_sketch(formats::AnchorageType type, Canvas& canvas) {
  front_wall(canvas);
  switch (type) {
    case formats::kAnchorPile:
      anchor_pile(canvas);
      break;
    case formats::kAnchorPlate:
      anchor_plate(canvas);
      break;
    case formats::kAnchorPileGroup:
      pile_cap(canvas);
      break;
  }
}

// The numbers are those of SeismicPicture, which the page casts to int, so both must change
// together.
void draw_seismic_picture(int picture, Canvas& canvas) {
  switch (picture) {
    case 1: water_level_picture(canvas, "R.W.L."); break;
    case 2: water_level_picture(canvas, "L.W.L."); break;
    case 3: clay_formulas_picture(canvas); break;
    default: break;
  }
}

void draw_backfill_picture(Canvas& canvas) {
  // The outline goes first so that the red marks lie on top of it.
  backfill_shape(canvas);
  backfill_values(canvas);
}

}  // namespace pages
