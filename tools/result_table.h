#pragma once
// A result window as text an engineer reads: for each visible tab of the
// window, its frames and labels laid out in rows and columns where the window
// places them (the captions, values with their units in the row captions, and
// the judgement marks), one line per row of the window.

#include <string>
#include <vector>

#include "app/ui/form.h"

namespace tools {

// The lines of the window's visible tabs (code page 932 text, as the window
// holds it). Each tab begins with a line "== CAPTION"; the tab shown when it
// is called is shown again afterwards.
std::vector<std::string> result_table(ui::Form& window);

// The judgement of the window's checks, one line: whether a label of a
// visible tab shows the failing mark, and the notes the window shows of
// checks that were not made (a check not made is no check that holds).
std::string verdict(ui::Form& window);

}  // namespace tools
