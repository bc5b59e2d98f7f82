#include "app/commands/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace commands {

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

InstanceClaim SingleInstance::acquire(const std::filesystem::path& folder) {
  if (fd_ >= 0) return InstanceClaim::Acquired;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return InstanceClaim::FolderMissing;
  // A lock file left by an earlier session opens even in a folder that has
  // since become read-only; the program's work files could not be written.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return InstanceClaim::FolderNotWritable;
  const auto lock_file = folder / kInstanceLockName;
  // Close-on-exec: the batch programs must not carry the lock on.
  const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return InstanceClaim::FolderNotWritable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return InstanceClaim::HeldElsewhere;
  }
  fd_ = fd;
  return InstanceClaim::Acquired;
}

}  // namespace commands
