#pragma once
// The port/river mode switch of the main window: the Options menu's mode
// entries turn every input page at once to port and fishing-port work or to
// river work. River mode speaks of the river bed where port mode speaks of
// the sea bottom, hides the inputs only port design offers (the fishing-port
// standard, the computed design seismic coefficient, corrosion by rate and
// service life), shows the corrosion allowances entered directly in their
// place, and forces the three options river design allows. The switch
// commits and loads no page.

#include "app/ui/form.h"
#include "project/project_data.h"

namespace pages {

// What choosing mode_menu(mode) does to the window and the project data: the
// check marks, the mode label, the captions, the inputs shown, and in river
// mode the forced options. The mode itself is kept in the project data by the
// window's commands. A mode other than port or river changes nothing.
void switch_mode(ui::Form& form, app::ProjectData& data, int mode);

}  // namespace pages
