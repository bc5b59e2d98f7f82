#pragma once
// A figure file (*.PZK) as the viewer draws it.
//
// Line 1 is the name and the title, line 2 the place the figure takes on the
// page ("46 65": full-width character cells across, lines down), then one
// drawing record per line in figure units, x to the right and y downward:
//   L x1 y1 x2 y2 style pen                  a line
//   K x y height width angle pen, then text  a text from the left end of its base line
//   Q x1 y1 x2 y2 style pen                  a rectangle
//   P x1 y1 x2 y2 x3 y3 fill                 a filled triangle
//   Y x1 y1 x2 y2 length width heads         an arrow, heads 1 (at the end) or 2 (both)
//   #   text                                 a legend entry for the curve that follows
// A record that cannot be read is skipped; a figure without a readable size
// line counts as damaged.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "formats/figure_pens.h"

namespace viewer {

// The scale of a figure on the page: it fills the room its size line
// reserves (all but kFigureFill of it) but is never drawn larger than its own
// size, kFigureUnitsPerColumn figure units to a byte column, so that a small
// figure (a formula) keeps the text size it was written with. On the A4 page
// grid a line is about kFigureUnitsPerLine units at that size.
inline constexpr double kFigureFill = 0.98;
using formats::kFigureUnitsPerColumn;
inline constexpr double kFigureUnitsPerLine = 87;

// The pens' widths on the page and the pens of arrows and triangles.
using formats::kArrowPen;
using formats::kTrianglePen;
using formats::pen_width_mm;

struct Point {
  int x = 0;
  int y = 0;
};

struct LineRecord {
  Point from, to;
  int style = 0;
  int pen = 2;
};

struct TextRecord {
  Point at;
  int height = 0;
  int width = 0;  // of a full-width character
  int angle = 0;  // degrees, counterclockwise on the page
  int pen = 2;
  std::string text;  // CP932 with figure markup
};

struct BoxRecord {
  Point corner1, corner2;
  int style = 0;
  int pen = 3;
};

struct TriangleRecord {
  std::array<Point, 3> corners;
};

struct ArrowRecord {
  Point from, to;
  int head_length = 30;
  int head_width = 20;
  int heads = 1;
};

struct LegendRecord {
  std::string text;
  int style = 0;  // of the curve it names
  int pen = 2;
};

using FigureRecord = std::variant<LineRecord, TextRecord, BoxRecord, TriangleRecord, ArrowRecord, LegendRecord>;

struct Figure {
  std::string title;     // CP932
  int width_cells = 0;   // full-width character cells
  int height_lines = 0;
  std::vector<FigureRecord> records;
};

// nullopt for a damaged figure (no readable size line).
std::optional<Figure> parse_figure(const std::vector<std::string>& lines);
std::optional<Figure> read_figure(const std::filesystem::path& path);

// The smallest rectangle that holds every record, texts by their estimated
// extent; nullopt for a figure without records.
struct Extent {
  double left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<Extent> figure_extent(const Figure& figure);

}  // namespace viewer
