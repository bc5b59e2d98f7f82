#pragma once
// The result summary window frmKekka "計算結果": after a complete run it
// shows, on six tab pages, the section each member adopted, its values per
// load case, the limits they were checked against and a pass mark for each:
// 0 the front wall, 1 the tie member, 2 the wales, 3 the anchor sheet pile,
// pile or plate, 4 the push-in and pull-out piles of a pile group and 5 their
// bearing capacity and negative skin friction.

#include <filesystem>
#include <memory>

#include "app/ui/desktop.h"
#include "app/ui/form.h"
#include "formats/trial_files.h"

namespace results {

// The window over the trial-result files of `program_folder`; they are read
// when the window loads, and a file missing or damaged is told in a message
// box, the window showing what could be read.
std::unique_ptr<ui::Form> make_result_window(const std::filesystem::path& program_folder, ui::Desktop& desktop);

// The name of the labels that tell a check that was not made and why (the
// bearing capacity of a pile without a supporting layer); shown only then.
inline constexpr const char* kNotCheckedNote = "lblMikento";

// The cells of the six pages from a summary, and which pages are shown.
void fill_result_window(ui::Form& window, const formats::TrialResults& summary);

}  // namespace results
