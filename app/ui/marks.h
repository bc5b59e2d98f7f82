#pragma once
// The judgement marks of the result windows: "○" when a check holds, "×" when
// it fails, and "─" in a cell that has no value. A failed check stands out in
// the red the report prints its "OUT" in, so that it is seen at a glance.

#include <cstdint>

#include "app/ui/control.h"

namespace ui {

inline constexpr const char* kPassMark = "○";
inline constexpr const char* kFailMark = "×";
inline constexpr const char* kNoValue = "─";
inline constexpr std::uint32_t kFailColour = 0xC80000;

// Shows the judgement in a mark cell: the mark, red when the check fails.
inline void show_judgement(Control& cell, bool holds) {
  cell.set_caption(holds ? kPassMark : kFailMark);
  Style style = cell.style();
  style.has_colour = !holds;
  style.colour = holds ? 0 : kFailColour;
  cell.set_style(style);
}

}  // namespace ui
