#pragma once
// Open C streams that close themselves, and the opening of a file of the
// current folder under whatever case its name has.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// An open stream, closed when the handle goes; null when the open failed.
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` as std::fopen does with `mode`.
[[nodiscard]] File open_file(const std::filesystem::path& path, const char* mode);

// Opens the file `name` of the current folder, found without regard to ASCII
// case (see find_file_ci).
[[nodiscard]] File open_file_ci(std::string_view name, const char* mode);

}  // namespace platform
