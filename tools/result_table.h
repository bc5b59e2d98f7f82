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

// True when no label of any visible tab shows the failing mark.
bool every_check_holds(ui::Form& window);

}  // namespace tools
