/*
 * Holds an exclusive lock on a per-user file for as long as the object lives, so a second process
 * finds it taken.
 */
#include "app/ui/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace ui {

InstanceLock::InstanceLock(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. fd_ then stays -1 and
  // acquired() returns false.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path InstanceLock::default_path() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path folder =
      runtime != nullptr && *runtime != '\0' ? std::filesystem::path(runtime) : std::filesystem::temp_directory_path();
  return folder / ("Pmv_win2-" + std::to_string(::getuid()) + ".lock");
}

}  // namespace ui
