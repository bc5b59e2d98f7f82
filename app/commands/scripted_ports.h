#pragma once
// The window's services and the input pages without a window: for tests and
// for runs of the commands from the command line. Every call is recorded.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/commands/ports.h"
#include "platform/settings.h"

namespace commands {

// Answers boxes and file dialogs from queues; with nothing queued a box gets
// the answer that changes nothing (No to a Yes/No/Cancel save question would
// discard edits, so Cancel is taken there) and a dialog is cancelled.
class ScriptedUi : public Ui {
public:
  std::deque<Answer> answers;
  std::deque<std::optional<std::filesystem::path>> files;
  std::function<void()> on_results;              // runs as the result summary
  // Runs as the anchor-plate result window.
  std::function<void(const anchorplate::PlateResults&)> on_plate_results;

  std::vector<MessageBox> messages;
  std::vector<FileDialog> dialogs;
  std::vector<std::string> captions;
  std::vector<bool> window_enabled;  // every enable (true) and disable (false)
  std::vector<std::string> progress;  // every status-bar text shown
  int events_pumped = 0;
  int results_shown = 0;
  int plate_results_shown = 0;

  Answer show_message(const MessageBox& message) override;
  std::optional<std::filesystem::path> choose_file(const FileDialog& dialog) override;
  void set_caption(const std::string& caption) override { captions.push_back(caption); }
  void enable_main_window(bool enabled) override { window_enabled.push_back(enabled); }
  void pump_events() override { ++events_pumped; }
  void show_progress(const std::string& text) override { progress.push_back(text); }
  void show_results() override;
  void show_plate_results(const anchorplate::PlateResults& results) override;
  void recent_files_changed() override {}
};

// Pages with no controls: the project data is the page content. Records the
// procedures called, in order, as "put:<n>", "set:<n>", "menu:<entry>",
// "mode:<index>", "hide:<tab>", "show:<tab>", "lists", "ties".
class RecordingPages : public Pages {
public:
  explicit RecordingPages(Project* project = nullptr) : project_(project) {}

  std::vector<std::string> calls;
  // Runs at every put (a test's edit lands as the page commits).
  std::function<void(PageProcedure)> on_put;

  void put(PageProcedure page) override;
  void set(PageProcedure page) override;
  int tab_no() const override { return tab_no_; }
  void set_tab_no(int page) override { tab_no_ = page; }
  void hide_visible_page() override;
  void show_visible_page() override;
  void select_side_menu(int entry) override;
  void mode_menu(int index) override;
  void fill_section_lists() override { calls.emplace_back("lists"); }
  void fill_tie_lists() override { calls.emplace_back("ties"); }
  // The pages hold no controls whose values could lie outside a domain.
  std::optional<std::string> value_outside_domain() override { return std::nullopt; }

private:
  Project* project_;
  int tab_no_ = 0;
};

// Settings that live only as long as the object.
class MemorySettings : public platform::SettingsStore {
public:
  std::string get(const std::string& section, const std::string& name,
                  const std::string& fallback = {}) const override;
  bool set(const std::string& section, const std::string& name, const std::string& value) override;
  std::vector<std::pair<std::string, std::string>> all(const std::string& section) const override;

private:
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections_;
};

}  // namespace commands
