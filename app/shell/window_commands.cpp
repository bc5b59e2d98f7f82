/*
 * Connects the window's commands to the main program over one project that this object owns and
 * the input pages edit. Start-up decides everything that follows: only a successful start sets
 * `started_`, and closing then asks and stores through the program. After a failed start the
 * window closes itself at once, with no question asked and nothing stored.
 */
#include "app/shell/window_commands.h"

#include "app/shell/attach.h"
#include "formats/design_modes.h"

namespace shell {

// Members are built in their declared order, so `store_` and `settings_` exist before `program_`
// borrows them. The refusal callback reaches `section_tables_`, which is built last, so it must
// not be called during construction.
WindowCommands::WindowCommands(ui::MainWindow& window, ui::Desktop& desktop,
                               std::unique_ptr<platform::SettingsStore> settings,
                               std::unique_ptr<commands::ProjectStore> store)
    : window_(window),
      settings_(std::move(settings)),
      input_pages_(window, project_.data,
                   {project_.steel_sheet_piles, project_.pc_sheet_piles, project_.wales, project_.ties}),
      ui_(window, desktop),
      pages_(window, [this] { return section_tables_.held_value_refusal(); }),
      store_(std::move(store)),
      program_(project_, ui_, pages_, *store_, *settings_),
      section_tables_(window, {project_.steel_sheet_piles, project_.pc_sheet_piles, project_.wales, project_.ties}) {
  ui_.follow_recent_files(program_.recent_files());
  window_.set_anchorage_type_source([this] { return app::anchorage_type_of(project_.data.basic_conditions); });
}

void WindowCommands::start_up() {
  started_ = program_.start(window_.program_folder()) == commands::StartResult::Started;
  if (!started_) window_.form().close();
}

void WindowCommands::change_mode(int mode) {
  // Any other value leaves the mode as it was.
  if (mode == formats::kPortMode || mode == formats::kRiverMode)
    project_.data.cal_mode = static_cast<std::int16_t>(mode);
}

bool WindowCommands::query_close() { return !started_ || program_.query_unload(); }

void WindowCommands::unload() {
  // A start that failed read neither the settings nor a project: it stores nothing.
  if (started_) program_.unload();
}

std::unique_ptr<ui::Commands> attach_main_program(ui::MainWindow& window, ui::Desktop& desktop) {
  auto settings = std::make_unique<platform::FileSettings>(
      platform::FileSettings::default_file(commands::kSettingsApplication));
  return std::make_unique<WindowCommands>(window, desktop, std::move(settings));
}

}  // namespace shell
