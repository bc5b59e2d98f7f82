// Start-up and close of the main window, and the file chores the commands share.

#include <cctype>

#include "app/commands/change_test.h"
#include "app/commands/main_program.h"
#include "app/commands/page_groups.h"
#include "app/commands/project_path.h"
#include "formats/cal_dat.h"
#include "formats/cal_hke.h"
#include "formats/cal_nir.h"
#include "formats/design_modes.h"
#include "formats/hikaeban_dat.h"
#include "formats/item_file.h"
#include "platform/text.h"

namespace commands {

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kCalModeValue = "CalMode";

// Work files of an earlier session, deleted at start-up.
constexpr std::string_view kLeftoverWorkFiles[] = {
    kCalculatedSnapshot.project, kEditedSnapshot.project,  kOriginalSnapshot.project,    formats::kCalDatFileName,
    formats::kCalNirFileName,    formats::kCalHkeFileName, formats::kPlateLoadsFileName,
};

// Goes byte by byte. The cast to unsigned char matters because std::toupper is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}


// The mode stored in the settings: "1" river, anything else port.
std::int16_t stored_mode(const platform::SettingsStore& settings) {
  return settings.get(kSettingsSection, kCalModeValue, "0") == "1" ? 1 : 0;
}

// Why the main program cannot start in `program_folder`.
std::string refused_claim_text(InstanceClaim claim, const std::filesystem::path& program_folder) {
  // The path is converted because every text handed to Ui must be code page 932.
  const std::string folder = platform::utf8_to_cp932(program_folder.string());
  switch (claim) {
    case InstanceClaim::HeldElsewhere:
      return "このアプリケーションは既に起動しています。";
    case InstanceClaim::FolderMissing:
      return "プログラムのフォルダがないため、起動できません。\r\n" + folder;
    case InstanceClaim::FolderNotWritable:
    case InstanceClaim::Acquired:
      break;
  }
  return "プログラムのフォルダに書き込めないため、起動できません。\r\n" + folder;
}

}  // namespace

// Appends the extension, dot included, to the base instead of replacing one, so a base "plan.v2"
// with ".KYT" gives "plan.v2.KYT".
std::filesystem::path Companions::file(std::string_view extension) const {
  return folder / (base + std::string(extension));
}

// Keeps references to all five arguments, so they must outlive this object. The save target starts
// as the untitled name, meaning the project has no file of its own yet.
MainProgram::MainProgram(Project& project, Ui& ui, Pages& pages, ProjectStore& store,
                         platform::SettingsStore& settings)
    : project_(project), ui_(ui), pages_(pages), store_(store), settings_(settings),
      recent_files_(settings), dialog_file_name_(untitled()) {}

std::string MainProgram::version_text(const std::filesystem::path& program_folder) {
  auto reader = formats::ItemReader::open(platform::find_file_ci(program_folder, "SYSVER.DAT"));
  if (!reader || reader->at_end()) return {};
  // A damaged version file leaves the version unshown; it holds no design.
  try {
    return reader->next_text();
  } catch (const formats::ItemError&) {
    return {};
  }
}

// May be called before start(), which calls it again: a claim already acquired returns at once,
// while a refused one is tried afresh and shows its box again.
bool MainProgram::claim_instance(const std::filesystem::path& program_folder) {
  if (claim_ == InstanceClaim::Acquired) return true;
  // The outcome is stored even when it is a refusal, because query_unload and unload read it
  // through instance_refused.
  claim_ = instance_.acquire(program_folder);
  if (claim_ == InstanceClaim::Acquired) return true;
  MessageBox message;
  message.text = refused_claim_text(*claim_, program_folder);
  message.title = "ロードエラー";
  message.icon = Icon::Critical;
  ui_.show_message(message);
  return false;
}

StartResult MainProgram::start(const std::filesystem::path& program_folder) {
  if (!claim_instance(program_folder))
    return claim_ == InstanceClaim::HeldElsewhere ? StartResult::SecondInstance : StartResult::Failed;
  auto& data = project_.data;
  // Must be set before any call of in_program_folder, which resolves names against it; the
  // deletion of leftover work files below depends on that.
  data.app_path = program_folder;
  data.sys_version = version_text(program_folder);

  recent_files_.GetRecentFiles();
  ui_.recent_files_changed();
  // Index 1 is the newest entry, as the menu counts from 1 to 5. When it is not visible there is
  // no recent file and the folder stays empty.
  const auto& newest = recent_files_.items()[1];
  data.file_dir = newest.visible ? split_project_path(newest.caption).folder : std::string();
  data.file_base = untitled();

  // The tie tables come before file_new because reading a project file needs their rows loaded.
  if (!report(store_.load_ties(program_folder, project_))) return StartResult::Failed;
  pages_.fill_tie_lists();

  data.cal_mode = stored_mode(settings_);
  data.cal_mode_default = data.cal_mode;
  delete_leftover_work_files();
  if (!file_new()) return StartResult::Failed;
  // Zero marks the next anchor-plate check as started by the user, so it asks to save and writes
  // the calculation files first.
  data.hkeban_from_run = 0;
  return StartResult::Started;
}

// A refused instance closes without a question, since start() stopped before loading a project.
bool MainProgram::query_unload() {
  if (instance_refused()) return true;
  return offer_to_save(SaveQuestion::Update, true);
}

void MainProgram::unload() {
  // A refused instance never read the settings; it leaves them alone.
  if (instance_refused()) return;
  recent_files_.GetRecentFiles();
  ui_.recent_files_changed();
  // Mirrors stored_mode: river is written as "1" and every other mode as "0", so the next start
  // reads back the same choice.
  settings_.set(kSettingsSection, kCalModeValue, project_.data.cal_mode == formats::kRiverMode ? "1" : "0");
}


std::filesystem::path MainProgram::in_program_folder(std::string_view name) const {
  return platform::find_file_ci(project_.data.app_path, name);
}

void MainProgram::delete_leftover_work_files() const {
  std::error_code ignored;
  // A file that does not exist is no error for remove, and a failed deletion does not keep the
  // loop from trying the rest.
  for (auto name : kLeftoverWorkFiles) std::filesystem::remove(in_program_folder(name), ignored);
}

// Collects the matching paths first and deletes them afterwards, because it is unspecified whether
// a directory iterator notices entries removed during the walk. Names are compared in upper case,
// so "a.pdt" matches too.
void MainProgram::delete_run_output(bool with_summaries) const {
  std::error_code error;
  std::vector<std::filesystem::path> doomed;
  for (const auto& entry : std::filesystem::directory_iterator(project_.data.app_path, error)) {
    const std::string name = upper(entry.path().filename().string());
    const bool chapter = name.size() > 4 && name.ends_with(".PDT");
    // Ten characters are KEKKA, one more character and .DAT: KEKKA1.DAT matches, KEKKA10.DAT with
    // eleven does not.
    const bool summary = with_summaries && name.size() == 10 && name.starts_with("KEKKA") && name.ends_with(".DAT");
    // The plate loads file goes even without the summaries; anchor_plate_check then refuses until
    // a calculation has written it again.
    if (chapter || summary || name == formats::kPlateLoadsFileName) doomed.push_back(entry.path());
  }
  for (const auto& file : doomed) std::filesystem::remove(file, error);
}

// Hands the result on as a bool so that callers can report and stop in one condition; a success
// shows nothing.
bool MainProgram::report(const app::FileResult& result) {
  if (!result) show_error(result.message, "エラー");
  return result.ok;
}

void MainProgram::show_error(const std::string& text, const std::string& caption) {
  MessageBox message;
  message.text = text;
  message.title = caption;
  message.icon = Icon::Critical;
  ui_.show_message(message);
}

}  // namespace commands
