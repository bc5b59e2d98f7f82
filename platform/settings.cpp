/*
 * Keeps the settings of one INI-style file in memory and writes them back whole. The constructor
 * loads the file once; get() and all() answer from sections_, and set() changes sections_ and then
 * saves. Changes that others make to the file after loading are not seen.
 */
#include "platform/settings.h"

#include <cstdlib>

#include "platform/text.h"

namespace platform {

FileSettings::FileSettings(std::filesystem::path file) : file_(std::move(file)) { load(); }

std::filesystem::path FileSettings::default_file(const std::string& application) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  // Only an absolute XDG_CONFIG_HOME counts. Otherwise HOME=/home/u gives
  // /home/u/.config/Pmv_win2.conf for "Pmv_win2".
  if (config != nullptr && *config == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::filesystem::path(home != nullptr ? home : ".") / ".config";
  }
  return folder / (application + ".conf");
}

void FileSettings::load() {
  sections_.clear();
  const auto lines = read_lines(file_);
  if (!lines) return;
  for (const auto& line : *lines) {
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      sections_.push_back({line.substr(1, line.size() - 2), {}});
      continue;
    }
    // The first equals sign divides the line: "a=b=c" is name "a" with value "b=c", which is why
    // set() refuses the sign in a name but not in a value. Lines without one, or ahead of the
    // first section, are dropped and so missing after the next save.
    const auto equals = line.find('=');
    if (equals == std::string::npos || sections_.empty()) continue;
    sections_.back().values.emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
}

bool FileSettings::save() const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  std::vector<std::string> lines;
  for (const auto& section : sections_) {
    lines.push_back("[" + section.name + "]");
    for (const auto& [name, value] : section.values) lines.push_back(name + "=" + value);
  }
  return write_lines(file_, lines, LineEnd::Lf);
}

const FileSettings::Section* FileSettings::find(const std::string& section) const {
  for (const auto& entry : sections_) {
    if (entry.name == section) return &entry;
  }
  return nullptr;
}

std::string FileSettings::get(const std::string& section, const std::string& name,
                              const std::string& fallback) const {
  if (const Section* entry = find(section)) {
    for (const auto& [key, value] : entry->values) {
      if (key == name) return value;
    }
  }
  return fallback;
}

bool FileSettings::set(const std::string& section, const std::string& name, const std::string& value) {
  // A line end inside a value would split it into a second value.
  if (value.find_first_of("\r\n") != std::string::npos || name.find_first_of("=\r\n") != std::string::npos)
    return false;
  Section* entry = const_cast<Section*>(find(section));
  if (entry == nullptr) {
    sections_.push_back({section, {}});
    // Taken after the push_back, which may move the sections and leave older pointers dangling.
    entry = &sections_.back();
  }
  bool found = false;
  // The loop runs on after a match, so duplicate names from the file all take the new value.
  for (auto& [key, stored] : entry->values) {
    if (key == name) {
      stored = value;
      found = true;
    }
  }
  if (!found) entry->values.emplace_back(name, value);
  return save();
}

std::vector<std::pair<std::string, std::string>> FileSettings::all(const std::string& section) const {
  if (const Section* entry = find(section)) return entry->values;
  return {};
}

}  // namespace platform
