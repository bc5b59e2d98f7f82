#pragma once
// Per-user settings in place of the registry: values by application, section
// and name, kept in an INI-style file. Values keep the order in which they
// were first created.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The main program's settings and their list of recent project files, newest
// first, which the report viewer reads too.
inline constexpr const char* kMainProgramSettings = "Pmv_win2";
inline constexpr const char* kRecentFilesSection = "Recent Files";
// The name of the n-th recent file (from 1, the newest).
inline std::string recent_file_entry(int n) { return "RecentFile" + std::to_string(n); }

class SettingsStore {
public:
  virtual ~SettingsStore() = default;
  // The value, or `fallback` when it is absent.
  virtual std::string get(const std::string& section, const std::string& name,
                          const std::string& fallback = {}) const = 0;
  // Stores the value; false when it could not be kept.
  virtual bool set(const std::string& section, const std::string& name, const std::string& value) = 0;
  // Every value of the section as (name, value), in the order of creation.
  virtual std::vector<std::pair<std::string, std::string>> all(const std::string& section) const = 0;
};

// Settings kept in one file. Every set() rewrites the file (through a
// temporary file), so a crash never leaves it half written.
class FileSettings : public SettingsStore {
public:
  explicit FileSettings(std::filesystem::path file);

  // The usual place on Linux: $XDG_CONFIG_HOME/<application>.conf, else
  // ~/.config/<application>.conf.
  static std::filesystem::path default_file(const std::string& application);

  std::string get(const std::string& section, const std::string& name,
                  const std::string& fallback = {}) const override;
  bool set(const std::string& section, const std::string& name, const std::string& value) override;
  std::vector<std::pair<std::string, std::string>> all(const std::string& section) const override;

private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
  };
  void load();
  bool save() const;
  const Section* find(const std::string& section) const;

  std::filesystem::path file_;
  std::vector<Section> sections_;
};

}  // namespace platform
