#pragma once
// The controls of a page as a table: kind, name and index, the container,
// the place in pixels inside the container and the caption. A page builds
// its controls from its table in table order, which is also the order in
// which the controls take the focus (top to bottom).
//
// Captions are drawn in the fixed-pitch font of the windows: a half-width
// character is kCharPixels wide and a full-width one (two bytes of code page
// 932) twice as wide, so the width of a caption is its length in bytes times
// kCharPixels. A label whose height holds two lines or more wraps its
// caption.

#include <string>
#include <vector>

#include "app/ui/form.h"

namespace pages {

using ui::kCharPixels;
using ui::kLinePixels;
// What an option button or a check box draws before its caption.
inline constexpr int kIndicatorPixels = 20;
// What a frame's border takes before and after its caption.
inline constexpr int kFrameTitlePixels = 16;

struct ControlSpec {
  ui::Kind kind;
  const char* name;
  int index;
  const char* parent;  // the container's name
  int parent_index;
  int left, top, width, height;  // pixels
  const char* caption = "";
};

// Adds the controls of a table to the form. A control whose container is a
// tab control is placed on its first sub-tab.
void build_controls(ui::Form& form, const std::vector<ControlSpec>& specs);

// The pixels a control needs to show its whole caption on one line, and the
// lines its height holds (labels wrap; other controls show one line).
int caption_pixels(const ui::Control& control);
int caption_lines(const ui::Control& control);

}  // namespace pages
