#pragma once
// One running main program per user: a lock on a file that the system
// releases when the process ends, however it ends.

#include <filesystem>

namespace ui {

class InstanceLock {
public:
  // Tries to take the lock on `path`; acquired() tells whether it was free.
  explicit InstanceLock(const std::filesystem::path& path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool acquired() const { return fd_ >= 0; }

  // The lock file of the main program for the current user.
  static std::filesystem::path default_path();

private:
  int fd_ = -1;
};

}  // namespace ui
