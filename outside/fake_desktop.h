#pragma once
// Tests: a desktop whose dialog program PMVDLG is a shell script of the
// test's own in the program folder, with a display set. The script gets the
// answer file as $1, then the dialog's arguments. Restores the display when
// it goes out of scope.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/dialog_program.h"

namespace outside::testing {

class FakeDesktop {
public:
  // `body` runs as the PMVDLG of `folder`.
  FakeDesktop(const std::filesystem::path& folder, const std::string& body) {
    const std::filesystem::path program = folder / platform::dialogs::kDialogProgram;
    std::ofstream(program) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    if (const char* qpa = ::getenv("QT_QPA_PLATFORM")) old_qpa_ = qpa;
    ::unsetenv("QT_QPA_PLATFORM");
    ::setenv("DISPLAY", ":99", 1);
  }
  ~FakeDesktop() {
    if (old_qpa_) ::setenv("QT_QPA_PLATFORM", old_qpa_->c_str(), 1);
    ::unsetenv("DISPLAY");
  }
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

  // No display at all, whatever the session that runs the tests has.
  static void leave_desktop() {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
  }

private:
  std::optional<std::string> old_qpa_;
};

}  // namespace outside::testing
