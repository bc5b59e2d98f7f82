#pragma once
// What the main program's commands need of the world around them, as plain
// interfaces: the window's services (boxes, the file dialog, the window's
// state), the input pages, and the project's files. The Qt window supplies
// the first two; scripted_ports.h supplies all of them for runs without a
// window. Texts are code page 932; file paths are native (std::filesystem).

#include <filesystem>
#include <optional>
#include <string>

#include "app/anchorplate/plate_section_check.h"
#include "app/ui/message_box.h"
#include "project/catalog_tables.h"
#include "project/project_data.h"
#include "project/project_file.h"

namespace commands {

// The open project: the project data and the section tables whose rows the
// pages list and whose selection flags the project file stores.
struct Project {
  app::ProjectData data;
  app::KouYaitaTable steel_sheet_piles;
  app::PcYaitaTable pc_sheet_piles;
  app::HroksTable wales;
  app::TaiZaiTable ties;
};

// ---- The window's services -------------------------------------------------

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::MessageBox;

struct FileDialog {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  std::filesystem::path folder;  // initial folder; empty: the current folder
  std::string file_name;         // initial name, native encoding
  std::string filter;            // CP932: "label|pattern|label|pattern"
  // Added by the dialog to a name typed without an extension (no dot).
  std::string default_extension;
  // The open dialog takes only an existing file; the save dialog any name.
  bool file_must_exist = true;
  bool keep_current_folder = true;
  bool hide_read_only = true;
};

class Ui {
public:
  virtual ~Ui() = default;
  // A modal message box; returns the button pressed.
  virtual Answer show_message(const MessageBox& message) = 0;
  // The chosen full path (native), or nullopt when the dialog was cancelled.
  virtual std::optional<std::filesystem::path> choose_file(const FileDialog& dialog) = 0;
  virtual void set_caption(const std::string& caption) = 0;  // CP932
  // Disables or enables the main window; enabling also gives it the focus.
  virtual void enable_main_window(bool enabled) = 0;
  // Handles the window events that are waiting.
  virtual void pump_events() = 0;
  // Says in the status bar what a long command is doing ("" clears it).
  virtual void show_progress(const std::string& text) = 0;  // CP932
  // The result summary "計算結果", modal; returns when the user has closed it.
  virtual void show_results() = 0;
  // The anchor-plate result window "控え版断面計算結果", modal; returns when
  // the user has closed it.
  virtual void show_plate_results(const anchorplate::PlateResults& results) = 0;
  // The recent-files menu state changed (RecentFiles::items()).
  virtual void recent_files_changed() = 0;
};

// ---- The input pages -------------------------------------------------------

// The page procedures in the order in which all pages are committed or filled.
enum class PageProcedure {
  Sekkei,     // basic conditions, page 0
  Jisin,      // seismic conditions, page 1
  Yaita,      // front sheet pile, page 2
  Tai,        // tie member and wales, page 3
  Hikae,      // anchor sheet pile or vertical pile, page 4
  Hikaeban,   // anchor plate, page 9
  Hikaekumi,  // anchor pile group, page 10
  Fusyoku,    // corrosion, page 5
  Dosou,      // soil layers, page 6
  Gairyoku,   // other external forces, page 7
  Ndats,      // user-given earth pressures, page 11
};

class Pages {
public:
  virtual ~Pages() = default;
  virtual void put(PageProcedure page) = 0;  // put_<page>_jk: controls to project data
  virtual void set(PageProcedure page) = 0;  // set_<page>_jk: project data to controls
  virtual int tab_no() const = 0;             // the visible page
  virtual void set_tab_no(int page) = 0;
  virtual void hide_visible_page() = 0;       // hides and disables tab_gm(tab_no)
  virtual void show_visible_page() = 0;       // enables and shows tab_gm(tab_no)
  virtual void select_side_menu(int entry) = 0;  // opt_menu Click
  virtual void mode_menu(int index) = 0;         // mode_menu Click
  // Fills the section lists (front wall and anchorage, steel and PC, and the
  // wales) from the project's tables.
  virtual void fill_section_lists() = 0;
  // Fills the four tie-member lists from the project's tie tables.
  virtual void fill_tie_lists() = 0;
  // The message (CP932) that refuses to run with a value that a page in use
  // holds outside the domain of its quantity, naming the page, the field or
  // the grid row, and the value, or with a number a table of the section
  // dialogs holds finer than its column shows; nullopt when there is none.
  virtual std::optional<std::string> value_outside_domain() = 0;
};

// ---- The project's files ---------------------------------------------------

enum class AddedKind { SteelSheetPiles, PcSheetPiles, Wales };

// The companion files <folder><base>.KYT, .PCY and .HKS of a project file.
struct Companions {
  std::filesystem::path folder;
  std::string base;
  std::filesystem::path file(std::string_view extension) const;
};

class ProjectStore {
public:
  virtual ~ProjectStore() = default;
  // Reads a project file into `project` (the tables' rows must be loaded).
  virtual app::FileResult read_project(const std::filesystem::path& file, Project& project) = 0;
  // Writes the project file (and the snapshots in its format).
  virtual app::FileResult write_project(const std::filesystem::path& file, Project& project) = 0;
  // Writes the user-added rows of one table.
  virtual app::FileResult write_added(AddedKind kind, const std::filesystem::path& file,
                                      const Project& project) = 0;
  // Loads the wale catalog of the program folder, then the user's wales of
  // the companion file when given and present.
  virtual app::FileResult load_wales(const std::filesystem::path& program_folder,
                                     const std::optional<Companions>& companions, Project& project) = 0;
  // The same for the steel and the PC sheet piles.
  virtual app::FileResult load_sheet_piles(const std::filesystem::path& program_folder,
                                           const std::optional<Companions>& companions,
                                           Project& project) = 0;
  // Loads the four tie-member catalogs.
  virtual app::FileResult load_ties(const std::filesystem::path& program_folder, Project& project) = 0;
  // Converts a project of the old unit system.
  virtual void convert_old_units(Project& project) = 0;
  // Why the engines could not compute with the project's values (a corrosion
  // through a pipe's wall, an added sheet pile kept at 0 %, ...), or nothing.
  virtual std::optional<std::string> refused_engine_inputs(const Project& project) = 0;
  // Writes CAL_DAT.DAT, CAL_NIR.DAT and CAL_HKE.DAT into the folder.
  virtual app::FileResult write_engine_inputs(const std::filesystem::path& folder, Project& project) = 0;
  // Writes the job header CAL_FILE.INF into the folder.
  virtual app::FileResult write_job_header(const std::filesystem::path& folder, const Project& project) = 0;
};

}  // namespace commands
