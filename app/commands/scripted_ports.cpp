/*
 * Plays the user, the pages and the settings for the commands without a window. Calls are logged
 * in public lists and counters, answers come from queues filled beforehand, and optional callbacks
 * let a test act in the middle of a command. The settings keep their values in the order they were
 * first set.
 */
#include "app/commands/scripted_ports.h"

#include <algorithm>

#include "app/commands/page_groups.h"
#include "app/ui/main_window.h"
#include "formats/anchorage_types.h"

namespace commands {

Answer ScriptedUi::show_message(const MessageBox& message) {
  // Logged before it is answered, so boxes that get the default answer are listed too.
  messages.push_back(message);
  if (!answers.empty()) {
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return ui::safe_answer(message.buttons);
}

std::optional<std::filesystem::path> ScriptedUi::choose_file(const FileDialog& dialog) {
  dialogs.push_back(dialog);
  // A dialog is cancelled in two ways: by an empty queue, or by a queued nullopt, which cancels
  // one dialog and leaves later names in place.
  if (files.empty()) return std::nullopt;
  auto file = files.front();
  files.pop_front();
  return file;
}

void ScriptedUi::show_results() {
  ++results_shown;
  // Calling an empty std::function throws, so the callback is tested first. The counter is already
  // raised when it runs.
  if (on_results) on_results();
}

void ScriptedUi::show_plate_results(const anchorplate::PlateResults& results) {
  ++plate_results_shown;
  if (on_plate_results) on_plate_results(results);
}

void RecordingPages::put(PageProcedure page) {
  calls.push_back("put:" + std::to_string(page_of_procedure(page)));
  if (on_put) on_put(page);
}

void RecordingPages::set(PageProcedure page) { calls.push_back("set:" + std::to_string(page_of_procedure(page))); }

void RecordingPages::hide_visible_page() { calls.push_back("hide:" + std::to_string(tab_no_)); }

// The log holds the page current at the time of the call, so a set_tab_no before or after it
// changes the entry.
void RecordingPages::show_visible_page() { calls.push_back("show:" + std::to_string(tab_no_)); }

void RecordingPages::select_side_menu(int entry) {
  calls.push_back("menu:" + std::to_string(entry));
  // Without a project the anchorage entry shows the anchor pile's page.
  const formats::AnchorageType type =
      project_ ? app::anchorage_type_of(project_->data.basic_conditions) : formats::kAnchorPile;
  // The same entry can lead to different pages, as the type is read from the project at each call.
  // The log shows the entry, not the page.
  tab_no_ = ui::page_of_item(entry, type);
}

void RecordingPages::mode_menu(int index) {
  calls.push_back("mode:" + std::to_string(index));
  if (project_) project_->data.cal_mode = static_cast<std::int16_t>(index);
}

std::string MemorySettings::get(const std::string& section, const std::string& name,
                                const std::string& fallback) const {
  // find, unlike [], does not create the section, so a lookup leaves the store unchanged.
  const auto found = sections_.find(section);
  if (found == sections_.end()) return fallback;
  for (const auto& [key, value] : found->second) {
    if (key == name) return value;
  }
  return fallback;
}

bool MemorySettings::set(const std::string& section, const std::string& name, const std::string& value) {
  auto& values = sections_[section];
  const auto existing = std::find_if(values.begin(), values.end(), [&](const auto& pair) { return pair.first == name; });
  if (existing != values.end()) {
    // An existing name keeps its place and only its value changes. The recent-files menu relies on
    // this, since it shows the values in the order of all().
    existing->second = value;
  } else {
    values.emplace_back(name, value);
  }
  return true;
}

std::vector<std::pair<std::string, std::string>> MemorySettings::all(const std::string& section) const {
  const auto found = sections_.find(section);
  // An unknown section gives an empty list. The result is a copy, so later calls of set do not
  // alter it.
  return found == sections_.end() ? std::vector<std::pair<std::string, std::string>>{} : found->second;
}

}  // namespace commands
