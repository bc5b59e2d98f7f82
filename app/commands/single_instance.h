#pragma once
// One main program per program folder: its fixed-name work files have a
// single writer. The guard is an exclusive lock on a file in the folder,
// released by the system when the program ends, however it ends.

#include <filesystem>

namespace commands {

inline constexpr const char* kInstanceLockName = "XQW_WIN.LCK";

enum class InstanceClaim {
  Acquired,
  HeldElsewhere,      // another instance runs in the folder
  FolderMissing,      // there is no such folder
  FolderNotWritable,  // nothing can be written in the folder (not even the lock)
};

class SingleInstance {
public:
  SingleInstance() = default;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();

  // Takes the lock of `folder`.
  InstanceClaim acquire(const std::filesystem::path& folder);

private:
  int fd_ = -1;
};

}  // namespace commands
