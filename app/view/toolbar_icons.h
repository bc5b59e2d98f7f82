#pragma once
// The toolbar's pictures, drawn by the program: one 16 x 16 icon for each
// image number of the toolbar buttons (1 New, 2 Open, 3 Save, 4 Run,
// 5 Print, 6 Help, 7 anchor-plate section check).

#include <QIcon>

namespace view {

inline constexpr int kToolbarImages = 7;

// The icon of an image number; a null icon for any other number.
QIcon toolbar_icon(int image);

// The icon with the look it has on a disabled button made one for all: its
// 16 x 16 picture in light greys, a dark picture as light as a bright one,
// so that a button disabled by itself looks like every button that Run
// greys with the window.
QIcon with_greyed_look(const QIcon& icon);

}  // namespace view
