#pragma once
// The per-user runtime folder that Qt keeps its sockets and locks in
// (XDG_RUNTIME_DIR). A desktop session sets it; a console login, a container
// or a batch job often does not, and Qt then warns on start and falls back to
// a folder of its own. The Qt programs prepare the folder before they start
// Qt so that they start quietly and safely wherever they run.

#include <filesystem>

namespace platform {

// When XDG_RUNTIME_DIR is unset or empty: makes sure the folder
// "runtime-<uid>" in the temporary folder exists, is a real folder (not a
// link) owned by this user and open to this user only (mode 0700), and sets
// XDG_RUNTIME_DIR to it. A folder of that name that cannot be made safe is
// left alone and a fresh private folder is made instead. Returns the
// runtime folder in use; empty when none could be made (Qt then falls back
// as before).
std::filesystem::path prepare_runtime_folder();

}  // namespace platform
