#pragma once
// The drawing primitives the figure writers share: the two coordinate
// transforms, a plain line, the frame with its title strip, value labels with
// their leaders and the rule that keeps labels from covering each other, the
// ground-surface hatch, the water-level mark and centred text.
//
// Every primitive that draws puts its points through the page transform of
// the file's figure_setup (rotation rot_cos/rot_sin, offset page_offset_x/y),
// except the title box, which is drawn in page coordinates.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/common/figure_file.h"

namespace report {

// x' = ((x - ox)c + (y - oy)s)k + px;  y' = ((y - oy)c - (x - ox)s)k + py.
FigurePoint transform_point(FigurePoint point, FigurePoint origin, double c, double s, double k, FigurePoint offset);
// As transform_point with the scale kx for x' and ky for y'.
FigurePoint transform_point_xy(FigurePoint point, FigurePoint origin, double c, double s, double kx, double ky,
                               FigurePoint offset);
// The page transform of the figure being drawn.
FigurePoint page_point(const figure_setup& setup, FigurePoint point);

// "L x1 y1 x2 y2 0 2" from (x[0], y[0]) to (x[1], y[1]) through the page transform.
void draw_line_segment(FigureFile& file, std::array<int, 2> x, std::array<int, 2> y);

enum class TitleStrip { Horizontal = 0, Vertical = 1 };
// The frame, the title strip line and the title, from the frame fields.
void draw_title_box(FigureFile& file, std::string_view title, TitleStrip strip);

enum class LabelSide { Right = 0, Left = 1 };

// The width of a label in half-width cells: the byte length less two bytes per
// "\U" or "\D" mark.
int label_width(std::string_view text);

// Where a label `width` half-width cells long stands beside `point` when its
// writer gives no place: 1.5 character widths to the side.
FigurePoint label_beside(const figure_setup& setup, FigurePoint point, int width, LabelSide side);

// One value label beside `point`: text 1 alone when both texts are equal,
// otherwise text 1 above the underline and text 2 below it. A label position
// equal to the point places the label beside it (label_beside).
void place_value_label(FigureFile& file, std::string_view text1, std::string_view text2, FigurePoint point,
                       FigurePoint label_position, int width, LabelSide side);

// How far the outline the labels stand beside reaches toward the labels'
// side between two depths (figure y, upper < lower); nothing where it has no
// part there.
using OutlineReach = std::function<std::optional<double>(double upper, double lower)>;

// A value label of a series, as place_value_label takes it.
struct ValueLabel {
  std::string text1, text2;
  FigurePoint point, label_position;
  int width = 0;
};

// A series of value labels down the outline they stand beside, each moved
// down below the last one where the two would overlap. Where the outline
// reaches into a label so moved, the labels moved one below the other with
// it stand in one column beyond the outline over all their depths: the
// leader of each then keeps clear of the labels above it.
void place_value_labels(FigureFile& file, const std::vector<ValueLabel>& labels, LabelSide side,
                        const OutlineReach& outline);

// The position of a label box at `position`: moved down below the last label
// when the two would overlap. Records the new box as the last one.
FigurePoint fit_label_box(figure_setup& setup, FigurePoint position, int width, bool two_lines);

// The underline of a label at `box` and its leader from `point`.
void draw_label_leader(FigureFile& file, FigurePoint point, FigurePoint box, int width, LabelSide side);

// The ground-surface hatch at (x, y), turned by the slope (radians).
void draw_ground_hatch(FigureFile& file, int x, int y, double slope);

// The water-level mark whose tip is (x, y).
void draw_water_level_mark(FigureFile& file, int x, int y);

}  // namespace report
