#include "app/commands/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace commands {

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

bool SingleInstance::acquire(const std::filesystem::path& folder) {
  if (fd_ >= 0) return true;
  const auto lock_file = folder / kInstanceLockName;
  // Close-on-exec: the batch programs must not carry the lock on.
  const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace commands
