#pragma once
// Tests: a desktop whose zenity is a shell script of the test's own, found
// first on PATH, with a display set. Restores PATH and the display when it
// goes out of scope.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace outside::testing {

class FakeDesktop {
public:
  // `body` runs as the zenity of `folder`/bin.
  FakeDesktop(const std::filesystem::path& folder, const std::string& body) {
    const std::filesystem::path bin = folder / "bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "zenity") << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(bin / "zenity", std::filesystem::perms::owner_all);
    if (const char* path = ::getenv("PATH")) old_path_ = path;
    ::setenv("PATH", (bin.string() + ":" + old_path_.value_or("/usr/bin:/bin")).c_str(), 1);
    ::setenv("DISPLAY", ":99", 1);
  }
  ~FakeDesktop() {
    if (old_path_) ::setenv("PATH", old_path_->c_str(), 1);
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
  std::optional<std::string> old_path_;
};

}  // namespace outside::testing
