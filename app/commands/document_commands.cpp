// New, Open, a recent file, Save and Save As, and the change test they share.

#include <cstdlib>
#include <memory>
#include <system_error>

#include "app/commands/change_test.h"
#include "app/commands/main_program.h"
#include "app/commands/page_groups.h"
#include "app/commands/project_path.h"
#include "app/ui/main_window.h"
#include "platform/text.h"
#include "project/chg_tani_jk.h"
#include "project/other_forces.h"

namespace commands {

namespace {

constexpr const char* kOpenFilter = "Velmora２ (*.zd2)|*.zd2|Velmora (*.xqw)|*.xqw";
constexpr const char* kSaveFilter = "Velmora２ (*.zd2)|*.zd2";
constexpr const char* kSaveCaption = "保存確認";
// The extension the dialog adds to a name typed without one.
constexpr const char* kProjectExtension = "zd2";

std::string native_to_cp932(const std::filesystem::path& path) { return platform::utf8_to_cp932(path.string()); }

std::filesystem::path home_folder() {
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? std::filesystem::path(home) : std::filesystem::path();
}

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ignored;
  return std::filesystem::equivalent(a, b, ignored);
}

// The folder the file dialogs start in: the folder of the last project.
// With none, Open starts in the program folder, where the samples are; Save
// As starts in the user's home when there is none or it is the program
// folder, where the dialog would offer the template and the samples for
// overwriting.
std::filesystem::path dialog_folder(FileDialog::Mode mode, const app::ProjectData& data) {
  if (mode == FileDialog::Mode::Open) return data.file_dir.empty() ? data.app_path : data.file_dir;
  if (data.file_dir.empty() || same_folder(data.file_dir, data.app_path)) return home_folder();
  return data.file_dir;
}

// The file dialog of Open and Save As, in the folder and on the name of the
// open project.
FileDialog project_file_dialog(FileDialog::Mode mode, const char* filter, const app::ProjectData& data) {
  FileDialog dialog;
  dialog.mode = mode;
  dialog.folder = dialog_folder(mode, data);
  dialog.file_name = data.file_base.string();
  dialog.filter = filter;
  dialog.default_extension = kProjectExtension;
  dialog.file_must_exist = mode == FileDialog::Mode::Open;
  return dialog;
}

}  // namespace

std::filesystem::path MainProgram::untitled() { return platform::cp932_to_utf8("無題"); }

bool MainProgram::project_changed() {
  commit_all_pages(pages_);
  const auto& folder = project_.data.app_path;
  // EDT_ files that could not be written prove nothing: the project counts as changed.
  if (!write_snapshot(store_, folder, kEditedSnapshot, project_)) return true;
  return snapshots_differ(folder, kEditedSnapshot, kOriginalSnapshot, project_.data.data_modified);
}

bool MainProgram::offer_to_save(SaveQuestion question, bool stop_when_not_saved) {
  if (!project_changed()) return true;
  MessageBox message;
  message.text = question == SaveQuestion::OpenOrNew ? "現在開いているデータが保存されていません。保存しますか？"
                                                     : "検討条件が更新されています。保存しますか？";
  message.title = kSaveCaption;
  message.buttons = Buttons::YesNoCancel;
  message.icon = Icon::Information;
  message.default_button = 1;
  switch (ui_.show_message(message)) {
    case Answer::Yes:
      // A save that did not happen must not lead on to losing the edits.
      return save_answer() || !stop_when_not_saved;
    case Answer::No:
      return true;
    default:
      return false;
  }
}

bool MainProgram::save_answer() { return dialog_file_name_ == untitled() ? file_save_as() : file_save(); }

Companions companions_of(const std::filesystem::path& project_file) {
  const SplitPath split = split_project_path(project_file.string());
  return {split.folder, split.base};
}

app::FileResult read_project_and_sections(ProjectStore& store, const std::filesystem::path& program_folder,
                                          const std::filesystem::path& file,
                                          const std::optional<Companions>& companions, Project& project) {
  // The wales come first: the project file holds their selection flags. The
  // project file comes last, so that nothing fails after it has set the
  // rounding rule of the project it read.
  if (auto wales = store.load_wales(program_folder, companions, project); !wales) return wales;
  if (auto piles = store.load_sheet_piles(program_folder, companions, project); !piles) return piles;
  return store.read_project(file, project);
}

bool MainProgram::read_into(Project& fresh, const std::filesystem::path& file,
                            const std::optional<Companions>& companions) {
  return report(read_project_and_sections(store_, project_.data.app_path, file, companions, fresh));
}

bool MainProgram::write_companions(const std::filesystem::path& project_file) {
  const Companions companions = companions_of(project_file);
  return report(store_.write_added(AddedKind::SteelSheetPiles, companions.file(".KYT"), project_)) &&
         report(store_.write_added(AddedKind::PcSheetPiles, companions.file(".PCY"), project_)) &&
         report(store_.write_added(AddedKind::Wales, companions.file(".HKS"), project_));
}

bool MainProgram::file_new() {
  if (std::filesystem::exists(in_program_folder(kOriginalSnapshot.project)) &&
      !offer_to_save(SaveQuestion::OpenOrNew, true))
    return false;

  const auto& folder = project_.data.app_path;
  auto fresh = std::make_unique<Project>(project_);
  const auto template_file = platform::find_file_ci(folder, platform::cp932_to_utf8(kTemplateName));
  if (!read_into(*fresh, template_file, std::nullopt)) return false;

  ui_.set_caption(std::string(kProgramTitle) + " - 無題");
  delete_run_output(true);
  project_ = *fresh;
  pages_.fill_section_lists();
  // The window is switched even when the template gives the default mode:
  // it may still show the mode of the project open before.
  project_.data.cal_mode = project_.data.cal_mode_default;
  pages_.mode_menu(project_.data.cal_mode_default);
  write_original_snapshot();
  show_first_page();
  dialog_file_name_ = untitled();
  project_.data.file_path = untitled();
  opened_old_format_ = false;
  return true;
}

void MainProgram::file_open() {
  if (!offer_to_save(SaveQuestion::OpenOrNew, true)) return;
  const auto chosen = ui_.choose_file(project_file_dialog(FileDialog::Mode::Open, kOpenFilter, project_.data));
  if (!chosen) return;
  if (!has_project_extension(chosen->string())) {
    refuse_other_file(*chosen);
    return;
  }
  open_project_file(*chosen);
}

void MainProgram::open_recent_file(int index) {
  if (index < 1 || index >= kRecentMenuItems) return;
  // The file the user chose: a Save As at the save question moves the items.
  const std::string name = trim_blanks(recent_files_.items()[static_cast<std::size_t>(index)].caption);
  if (!offer_to_save(SaveQuestion::OpenOrNew, true)) return;
  if (!has_project_extension(name)) {
    refuse_other_file(name);
    return;
  }
  open_project_file(name);
}

void MainProgram::refuse_other_file(const std::filesystem::path& file) {
  MessageBox refusal;
  refusal.text = native_to_cp932(file) + " は開けません。開けるのは拡張子が .zd2 または .xqw のファイルです。";
  refusal.title = "開く";
  refusal.buttons = Buttons::Ok;
  refusal.icon = Icon::Exclamation;
  ui_.show_message(refusal);
}

bool MainProgram::open_project_file(const std::filesystem::path& file) {
  const SplitPath split = split_project_path(file.string());
  const Companions companions = companions_of(file);

  // The project is read into a copy and replaces the open one only when the
  // file, its companions and the catalogs were all read.
  auto fresh = std::make_unique<Project>(project_);
  if (!read_into(*fresh, file, companions)) return false;
  project_ = *fresh;
  take_path(file);
  pages_.fill_section_lists();
  pages_.mode_menu(project_.data.cal_mode);
  write_original_snapshot();
  // Old units are converted after the snapshot, so the converted project
  // counts as changed and the user is asked to save it.
  if (app::needs_old_unit_conversion(project_.data.data_version)) store_.convert_old_units(project_);
  delete_run_output(true);
  show_first_page();
  recent_files_.UpdateFileMenu(file.string());
  ui_.recent_files_changed();
  tell_unused_other_forces();

  opened_old_format_ = has_old_format_extension(file.string());
  // An old file is saved in the current format beside it.
  dialog_file_name_ = opened_old_format_ ? std::filesystem::path(split.folder + split.base + ".zd2") : file;
  return true;
}

bool MainProgram::file_save() {
  commit_visible_page(pages_);
  // An old-format project is saved under a new name, through the dialog that
  // asks before it overwrites a file of that name.
  if (dialog_file_name_ == untitled() || !std::filesystem::exists(dialog_file_name_) || opened_old_format_)
    return file_save_as();
  if (is_program_file(dialog_file_name_)) {
    refuse_program_file(dialog_file_name_);
    return file_save_as();
  }
  if (!report(store_.write_project(dialog_file_name_, project_)) || !write_companions(dialog_file_name_))
    return false;
  project_.data.file_path = dialog_file_name_;
  if (!write_original_snapshot()) return false;
  project_.data.data_modified = 0;
  return true;
}

bool MainProgram::file_save_as() {
  commit_visible_page(pages_);
  FileDialog dialog = project_file_dialog(FileDialog::Mode::Save, kSaveFilter, project_.data);

  std::filesystem::path chosen;
  for (;;) {
    const auto answer = ui_.choose_file(dialog);
    if (!answer) {
      save_as_cancelled();
      return false;
    }
    chosen = with_current_extension(*answer);
    const SplitPath split = split_project_path(chosen.string());
    const std::string name = chosen.filename().string();
    if (trim_blanks(split.base).empty()) {
      // ".zd2" would save hidden files named by the extension alone.
      refuse_name_without_base(chosen);
      dialog.folder = split.folder;
      dialog.file_name.clear();
      continue;
    }
    if (!std::filesystem::exists(chosen)) break;
    if (is_program_file(chosen)) {
      refuse_program_file(chosen);
      dialog.folder = home_folder();
      dialog.file_name = name;
      continue;
    }
    MessageBox question;
    question.text = "既存の " + platform::utf8_to_cp932(name) + " に上書きしますか？";
    question.title = "名前を付けて保存";
    question.buttons = Buttons::YesNoCancel;
    question.icon = Icon::Exclamation;
    const Answer overwrite = ui_.show_message(question);
    if (overwrite == Answer::Yes) break;
    if (overwrite != Answer::No) {
      save_as_cancelled();
      return false;
    }
    dialog.folder = split.folder;
    dialog.file_name = name;
  }

  if (!report(store_.write_project(chosen, project_))) {
    save_as_cancelled();
    return false;
  }
  take_path(chosen);
  dialog_file_name_ = chosen;
  opened_old_format_ = false;
  if (!write_companions(chosen) || !write_original_snapshot()) return false;
  recent_files_.UpdateFileMenu(chosen.string());
  ui_.recent_files_changed();
  project_.data.data_modified = 0;
  return true;
}

bool MainProgram::is_program_file(const std::filesystem::path& file) const {
  return std::filesystem::exists(file) && same_folder(file.parent_path(), project_.data.app_path);
}

void MainProgram::refuse_program_file(const std::filesystem::path& file) {
  MessageBox refusal;
  refusal.text = platform::utf8_to_cp932(file.filename().string()) +
                 " はプログラムフォルダのファイルです。上書きできませんので、別の場所か別の名前で保存してください。";
  refusal.title = "名前を付けて保存";
  refusal.buttons = Buttons::Ok;
  refusal.icon = Icon::Exclamation;
  ui_.show_message(refusal);
}

void MainProgram::refuse_name_without_base(const std::filesystem::path& file) {
  MessageBox refusal;
  refusal.text = platform::utf8_to_cp932(file.filename().string()) +
                 " には拡張子の前の名前がありません。ファイル名を入力してください。";
  refusal.title = "名前を付けて保存";
  refusal.buttons = Buttons::Ok;
  refusal.icon = Icon::Exclamation;
  ui_.show_message(refusal);
}

void MainProgram::tell_unused_other_forces() {
  const auto notice = app::negative_forces_notice(project_.data.other_forces);
  if (!notice) return;
  ui_.show_message({*notice, app::other_forces_caption(), Buttons::Ok, Icon::Exclamation});
}

void MainProgram::save_as_cancelled() {
  if (project_.data.file_path == untitled()) {
    dialog_file_name_ = untitled();
    return;
  }
  // Keeps an old-format project's proposal of a new .zd2 beside the old file.
  dialog_file_name_ = project_.data.file_dir.string() + project_.data.file_base.string() + ".zd2";
}

void MainProgram::take_path(const std::filesystem::path& file) {
  const SplitPath split = split_project_path(file.string());
  project_.data.file_path = file;
  project_.data.file_dir = split.folder;
  project_.data.file_base = split.base;
  ui_.set_caption(std::string(kProgramTitle) + " - " + native_to_cp932(split.base));
}

void MainProgram::show_first_page() {
  pages_.hide_visible_page();
  pages_.set_tab_no(ui::kBasicConditionsPage);
  fill_all_pages(pages_);
  pages_.select_side_menu(side_menu_entry_of_page(ui::kBasicConditionsPage));
  pages_.show_visible_page();
}

bool MainProgram::write_original_snapshot() {
  return report(write_snapshot(store_, project_.data.app_path, kOriginalSnapshot, project_));
}

}  // namespace commands
