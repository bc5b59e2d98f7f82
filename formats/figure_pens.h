#pragma once
// How the viewer draws the lines of a figure the report programs write: the
// width of each pen on the page, the figure's largest scale, and from these
// how far a line's ink reaches either side of it, which the figure writers
// keep their texts clear of.

namespace formats {

// The width a line of `pen` is drawn with on the page: pens 1 to 3, any
// other as pen 0.
inline constexpr double kPenWidthMm[] = {0.2, 0.1, 0.2, 0.4};
constexpr double pen_width_mm(int pen) { return kPenWidthMm[pen >= 1 && pen <= 3 ? pen : 0]; }
// The pens of the records that have none of their own: an arrow's, and the
// outline of a filled triangle.
inline constexpr int kArrowPen = 2;
inline constexpr int kTrianglePen = 1;

// A figure is never drawn larger than kFigureUnitsPerColumn figure units to a
// byte column of the page, which has kPageColumns columns between its side
// margins on an A4 sheet.
inline constexpr double kFigureUnitsPerColumn = 40;
inline constexpr int kPageColumns = 92;
inline constexpr double kA4WidthMm = 210.0;
inline constexpr double kSideMarginMm = 20.0;
// Figure units to a millimetre of the page where a figure is drawn at its
// largest; a figure drawn smaller has more.
inline constexpr double kLeastFigureUnitsPerMm =
    kFigureUnitsPerColumn * kPageColumns / (kA4WidthMm - 2 * kSideMarginMm);
// How far the ink of a line of `pen` reaches either side of it, in figure
// units, at the least: a figure drawn smaller has its lines no thinner on the
// page.
constexpr double least_ink_reach(int pen) { return pen_width_mm(pen) * kLeastFigureUnitsPerMm / 2; }

}  // namespace formats
