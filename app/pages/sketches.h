#pragma once
// The pictures of the pages, drawn by the program: the sketch of each
// anchorage type on page 0 (375 x 304 units) and the three explanatory pictures of
// page 1 (390 x 190 units) and the backfill shape of page 6 (390 x 260
// units).

#include "app/ui/canvas.h"
#include "formats/anchorage_types.h"

namespace pages {

// The sketch of an anchorage type: an anchor pile, an anchor plate, or a pile
// cap on two batter piles; each with the front wall and the lettered levels
// of its frame.
void draw_anchorage_sketch(formats::AnchorageType type, ui::Canvas& canvas);

// Picture 1 the coefficient at the residual water level, 2 at the low water
// level, 3 the two earth-pressure formulas of clay; 0 draws nothing.
void draw_seismic_picture(int picture, ui::Canvas& canvas);

// The replaced backfill behind the wall with the four values that give its
// shape: a its top level, b its bottom level, c its width at the top and d
// its slope 1 : d.
void draw_backfill_picture(ui::Canvas& canvas);

}  // namespace pages
