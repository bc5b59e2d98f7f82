#pragma once
// The commands of the main window, without the window: start-up and close,
// New, Open, a recent file, Save, Save As, Run and Print.
//
// The window owns one MainProgram and calls it from its events:
//   Form_Load            start(program folder)    (end the program unless Started)
//   Form_QueryUnload     query_unload()           (false: keep the window open)
//   Form_Unload          unload()
//   file_new / toolbar 1 file_new()
//   file_open / toolbar 2 file_open()
//   file_save / toolbar 3 file_save()
//   file_add             file_save_as()
//   mnuRecentFile(n)     open_recent_file(n)
//   mnuCal / F5 / toolbar 5 run()
//   mnuCalHkeBan / F6 / toolbar 6 anchor_plate_check()
//   file_print / toolbar 7 print()
// The page procedures, boxes and window state come through the ports
// (ports.h); the project data the pages edit is the Project given here. The
// window passes ProjectFiles as the store and
// platform::FileSettings(FileSettings::default_file(kSettingsApplication)) as
// the settings; after every command it may read recent_files().items() (or
// wait for Ui::recent_files_changed) to mirror the recent-files menu.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/commands/ports.h"
#include "app/commands/recent_files.h"
#include "app/commands/single_instance.h"
#include "app/run/chain.h"
#include "platform/settings.h"

namespace commands {

// The program title and the captions of its windows.
inline constexpr const char* kProgramTitle = "Velmora２";
// The shipped template of a new project, in the program folder.
inline constexpr const char* kTemplateName = "新規.zd2";
inline constexpr const char* kSettingsApplication = platform::kMainProgramSettings;

enum class StartResult {
  Started,
  SecondInstance,  // another instance runs in this program folder; end the program
  Failed,          // the program folder cannot be written or a shipped file could not
                   // be read; the user was told; end the program
};

// The companion files beside a project file.
Companions companions_of(const std::filesystem::path& project_file);

// Reads `file` as File > Open reads it into `project`, whose tie tables are
// loaded: the wale and sheet-pile catalogs of `program_folder` with the
// user's rows of `companions` when given, then the project file. Writes
// nothing; returns the first failure.
app::FileResult read_project_and_sections(ProjectStore& store, const std::filesystem::path& program_folder,
                                          const std::filesystem::path& file,
                                          const std::optional<Companions>& companions, Project& project);

// How Run ended.
struct RunOutcome {
  enum class Stage {
    Cancelled,     // Cancel at the save question: nothing was written
    NoDialogs,     // the batch programs' questions could not reach the user
                   // at the display (no PMVDLG); the user was told, nothing written
    ValueRefused,  // a page holds a value outside its domain, or values the
                   // engines cannot compute with; the user was told which,
                   // nothing written
    WriteFailed,   // an input file could not be written; the user was told
    ChainStopped,  // a batch program failed or is missing (see chain)
    Completed,     // all nine programs ended with 0; the results were shown
  };
  Stage stage = Stage::Cancelled;
  run::ChainResult chain;
};

class MainProgram {
public:
  MainProgram(Project& project, Ui& ui, Pages& pages, ProjectStore& store,
              platform::SettingsStore& settings);

  // The first step of start-up: true for the only instance; a second
  // instance, or one whose program folder cannot be written, is told so and
  // gets false.
  bool claim_instance(const std::filesystem::path& program_folder);
  // The version text: the first item of SYSVER.DAT in the program folder;
  // empty when there is none.
  static std::string version_text(const std::filesystem::path& program_folder);
  // Start-up of the main window in `program_folder` (claims the instance
  // first unless that is done).
  StartResult start(const std::filesystem::path& program_folder);
  // The close of the main window: true when it may close.
  bool query_unload();
  void unload();

  // New; false when it was cancelled or the template could not be read.
  bool file_new();
  void file_open();
  void open_recent_file(int index);  // mnuRecentFile(index), 1 to 5
  // Save and Save As; true when the project was written.
  bool file_save();
  bool file_save_as();
  RunOutcome run();
  void print();
  // The anchor-plate section check on the tie forces of the last run. Started
  // by the user (hkeban_from_run 0) it first commits the pages, asks to save
  // a changed design and writes the calculation files as Run does; Run calls
  // it with hkeban_from_run 1 after its results.
  void anchor_plate_check();

  const RecentFiles& recent_files() const { return recent_files_; }
  // The file that Save writes; kUntitled (native) while the project has none.
  const std::filesystem::path& save_target() const { return dialog_file_name_; }
  static std::filesystem::path untitled();
  // The change test: commits every page, writes the EDT_ files and compares
  // them with the ORG_ snapshots.
  bool project_changed();

private:
  enum class SaveQuestion { OpenOrNew, Update };
  // Asks whether to save a changed project; false when the command must stop.
  bool offer_to_save(SaveQuestion question, bool stop_when_not_saved);
  bool save_answer();
  bool open_project_file(const std::filesystem::path& file);
  // Loads the section tables (with the companions' rows when given) and reads
  // the project file into `fresh`; false (reported) at the first failure.
  bool read_into(Project& fresh, const std::filesystem::path& file, const std::optional<Companions>& companions);
  // Writes <folder><base>.KYT, .PCY and .HKS beside the project file.
  bool write_companions(const std::filesystem::path& project_file);
  void show_first_page();
  // Deletes the chapters (*.PDT) and HIKAEBAN.DAT of the last run, and with
  // `with_summaries` also KEKKA?.DAT.
  void delete_run_output(bool with_summaries) const;
  void delete_leftover_work_files() const;
  void take_path(const std::filesystem::path& file);
  bool report(const app::FileResult& result);
  void show_error(const std::string& text, const std::string& caption);
  std::filesystem::path in_program_folder(std::string_view name) const;
  bool write_original_snapshot();
  void save_as_cancelled();
  // A file of the program folder (the template, a sample, a catalog, a
  // work file): the program's own, never overwritten by a save.
  bool is_program_file(const std::filesystem::path& file) const;
  void refuse_program_file(const std::filesystem::path& file);
  // Open and a recent file take only project files (.zd2, .xqw).
  void refuse_other_file(const std::filesystem::path& file);
  // A name that is only an extension (".zd2") names no project.
  void refuse_name_without_base(const std::filesystem::path& file);
  // Opening a project whose page shows a negative other force: one box that
  // names each such row and says the calculation leaves it out.
  void tell_unused_other_forces();

  Project& project_;
  Ui& ui_;
  Pages& pages_;
  ProjectStore& store_;
  platform::SettingsStore& settings_;
  RecentFiles recent_files_;
  SingleInstance instance_;
  // How the claim of the program folder ended; none before start-up.
  std::optional<InstanceClaim> claim_;
  bool instance_refused() const { return claim_.has_value() && *claim_ != InstanceClaim::Acquired; }
  // The file dialog's file name: the identity of the project for Save.
  std::filesystem::path dialog_file_name_;
  // The project came from an old .xqw file and has not been saved since.
  bool opened_old_format_ = false;
};

}  // namespace commands
