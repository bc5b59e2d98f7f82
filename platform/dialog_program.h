#pragma once
// The dialogs of the batch programs and the outside stand-ins on the user's
// desktop, shown by the system's own dialog program PMVDLG of the program
// folder (the current folder of every batch program).
//
// A dialog is shown only when someone can answer it: no scripted answer
// source (platform/script.h), a display that a person sees (not Qt's
// offscreen platform), and PMVDLG in the program folder.
//
// PMVDLG writes its answer as one line to a file named by its first
// argument: "ok", "cancel", "yes" or "no" for a message box, the row index
// for a list, the text for an entry, nothing when the user cancelled a list
// or an entry. Texts are passed in UTF-8; callers give them in CP932.

#include <optional>
#include <string>
#include <vector>

namespace platform::dialogs {

inline constexpr const char* kDialogProgram = "PMVDLG";

// True when a dialog can be shown to a user.
bool available();

// Runs PMVDLG with `arguments` (CP932). The answer line ("" when the user
// cancelled); nullopt when no dialog could be shown.
std::optional<std::string> ask(const std::vector<std::string>& arguments);

}  // namespace platform::dialogs
