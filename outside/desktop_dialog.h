#pragma once
// Dialogs of the outside stand-ins on the user's desktop, through zenity.
//
// A dialog is shown only when the session is attended: no scripted answer
// source (platform/script.h), a display, and zenity at hand.

#include <optional>
#include <string>
#include <vector>

namespace outside {

// True when a dialog can be shown to a user.
bool desktop_dialogs_available();

// Runs zenity with `arguments` and returns the first line it prints; nullopt
// when no dialog can be shown, the user cancels or nothing was chosen.
std::optional<std::string> ask_on_desktop(const std::vector<std::string>& arguments);

}  // namespace outside
