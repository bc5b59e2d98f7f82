#pragma once
// The parts of a project file's path that the commands keep: the folder
// (with its final separator) and the base name without its last extension.

#include <filesystem>
#include <string>

namespace commands {

struct SplitPath {
  std::string folder;  // up to and including the last "/"; empty when there is none
  std::string base;    // the name after it, without its last "." and what follows
};

// "/" and "." are single bytes that never occur inside a double-byte
// character, so the split can search the bytes.
SplitPath split_project_path(const std::string& path);

// The last four characters of the name, upper-cased: ".ZD2" or ".XQW".
bool has_project_extension(const std::string& path);
bool has_old_format_extension(const std::string& path);
// The path a project is saved to: `path` itself when its name ends in ".zd2"
// (in any letter case), else `path` with ".zd2" added, so that every saved
// project is a file that Open and the recent files take.
std::filesystem::path with_current_extension(const std::filesystem::path& path);

// The text without blanks at either end.
std::string trim_blanks(const std::string& text);

}  // namespace commands
