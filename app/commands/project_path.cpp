/*
 * Cuts and tests project paths as plain text, without asking the file system whether anything
 * exists. The extension tests share one helper that upper-cases the last four bytes, so ".Zd2"
 * counts as ".ZD2".
 */
#include "app/commands/project_path.h"

namespace commands {

namespace {

std::string upper_last_four(const std::string& path) {
  std::string tail = path.size() < 4 ? path : path.substr(path.size() - 4);
  for (char& c : tail) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return tail;
}

}  // namespace

SplitPath split_project_path(const std::string& path) {
  SplitPath split;
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (slash != std::string::npos) split.folder = path.substr(0, slash + 1);
  // The dot is sought in the name alone, so dots in folder names do not count:
  // "/a.b/wall2.txt.zd2" gives the folder "/a.b/" and the base "wall2.txt".
  const auto dot = name.rfind('.');
  split.base = dot == std::string::npos ? name : name.substr(0, dot);
  return split;
}

bool has_project_extension(const std::string& path) {
  const std::string tail = upper_last_four(path);
  return tail == ".ZD2" || tail == ".XQW";
}

bool has_old_format_extension(const std::string& path) { return upper_last_four(path) == ".XQW"; }

std::filesystem::path with_current_extension(const std::filesystem::path& path) {
  if (upper_last_four(path.string()) == ".ZD2") return path;
  // The extension is added, not exchanged: "plan.xqw" becomes "plan.xqw.zd2".
  return path.string() + ".zd2";
}

std::string trim_blanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace commands
