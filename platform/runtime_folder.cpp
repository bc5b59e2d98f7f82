#include "platform/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

namespace {

constexpr mode_t kOwnerOnly = 0700;

// A folder Qt accepts as the runtime folder: a real folder of this user with
// mode 0700 (a wider mode of our own folder is narrowed).
bool is_private_folder(const std::filesystem::path& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  if ((info.st_mode & 07777) == kOwnerOnly) return true;
  return ::chmod(folder.c_str(), kOwnerOnly) == 0;
}

std::filesystem::path usual_folder(const std::filesystem::path& temp) {
  const std::filesystem::path folder = temp / ("runtime-" + std::to_string(::geteuid()));
  if (::mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) return {};
  return is_private_folder(folder) ? folder : std::filesystem::path();
}

// mkdtemp makes the folder with mode 0700.
std::filesystem::path fresh_folder(const std::filesystem::path& temp) {
  std::string pattern = (temp / ("runtime-" + std::to_string(::geteuid()) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

std::filesystem::path prepare_runtime_folder() {
  if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set != nullptr && *set != '\0') return set;
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::filesystem::path folder = usual_folder(temp);
  if (folder.empty()) folder = fresh_folder(temp);
  if (!folder.empty()) ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  return folder;
}

}  // namespace platform
