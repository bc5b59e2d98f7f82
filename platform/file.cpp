/*
 * Opens streams through std::fopen; a null result makes an empty File, for which FileCloser never
 * runs.
 */
#include "platform/file.h"

#include "platform/text.h"

namespace platform {

File open_file(const std::filesystem::path& path, const char* mode) { return File(std::fopen(path.c_str(), mode)); }

File open_file_ci(std::string_view name, const char* mode) { return open_file(find_file_ci(name), mode); }

}  // namespace platform
