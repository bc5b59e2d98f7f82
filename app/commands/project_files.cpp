/*
 * Implements the project store by passing each request to the functions that read and write
 * project files, section tables and engine inputs, picking the parts of the project each one
 * needs. Loads run in sequence and return the first failure, leaving the rows read before it in
 * the project. Catalogs and ties must be loaded before a project file is read, since the file
 * stores selections among their rows.
 */
#include "app/commands/project_files.h"

#include "app/run/engine_inputs.h"
#include "app/run/job_header_file.h"
#include "formats/anchorage_types.h"
#include "formats/cal_file_inf.h"
#include "platform/text.h"
#include "project/added_section_tables.h"
#include "project/chg_tani_jk.h"
#include "project/section_catalogs.h"

namespace commands {

namespace {

app::FileResult failure(std::string message) { return app::FileResult{false, std::move(message)}; }

}  // namespace

app::FileResult ProjectFiles::read_project(const std::filesystem::path& file, Project& project) {
  // Only the tie and wale tables go along; the sheet-pile tables are not touched by reading or
  // writing the project file.
  return app::openfile(file, project.data, project.ties, project.wales);
}

app::FileResult ProjectFiles::write_project(const std::filesystem::path& file, Project& project) {
  return app::savefile(file, project.data, project.ties, project.wales);
}

app::FileResult ProjectFiles::write_added(AddedKind kind, const std::filesystem::path& file,
                                          const Project& project) {
  switch (kind) {
    case AddedKind::SteelSheetPiles: return app::WriteKytFile(file, project.steel_sheet_piles);
    case AddedKind::PcSheetPiles: return app::WritePcyFile(file, project.pc_sheet_piles);
    case AddedKind::Wales: return app::WriteHksFile(file, project.wales);
  }
  return {};
}

app::FileResult ProjectFiles::load_wales(const std::filesystem::path& program_folder,
                                         const std::optional<Companions>& companions, Project& project) {
  // The catalog is loaded first and the user's wales second; without companions the catalog alone
  // is a complete result.
  if (auto result = app::LoadHroksCatalog(program_folder, project.wales); !result) return result;
  if (!companions) return {};
  return app::ReadHksFile(companions->folder, companions->base, project.wales);
}

app::FileResult ProjectFiles::load_sheet_piles(const std::filesystem::path& program_folder,
                                               const std::optional<Companions>& companions,
                                               Project& project) {
  // Steel is finished, user rows included, before PC begins, so a failure in the steel files
  // leaves the PC table as it was.
  if (auto result = app::LoadKouYaitaCatalog(program_folder, project.steel_sheet_piles); !result) return result;
  if (companions) {
    if (auto result = app::ReadKytFile(companions->folder, companions->base, project.steel_sheet_piles); !result)
      return result;
  }
  if (auto result = app::LoadPcYaitaCatalog(program_folder, project.pc_sheet_piles); !result) return result;
  if (!companions) return {};
  return app::ReadPcyFile(companions->folder, companions->base, project.pc_sheet_piles);
}

app::FileResult ProjectFiles::load_ties(const std::filesystem::path& program_folder, Project& project) {
  // Counts through the codes from rod to rope inclusive, which relies on the tie kinds being
  // numbered without gaps.
  for (std::int16_t kind = formats::kTieRodCode; kind <= formats::kTieRopeCode; ++kind) {
    // The loader also fills a list that is not needed here; the pages build their tie lists from
    // the tables through fill_tie_lists.
    std::vector<std::string> unused_list;
    if (auto result = app::LoadTaiZaiCatalog(program_folder, kind, project.ties, unused_list); !result)
      return result;
  }
  return {};
}

void ProjectFiles::convert_old_units(Project& project) {
  app::chg_tani_jk(project.data, project.ties, project.wales);
}

std::optional<std::string> ProjectFiles::refused_engine_inputs(const Project& project) {
  return run::check_engine_inputs(project.data, project.ties, project.wales);
}

app::FileResult ProjectFiles::write_engine_inputs(const std::filesystem::path& folder, Project& project) {
  // The engine writer returns a message only on failure, so an empty optional means success. The
  // run:: prefix is needed, as the bare name would find this member function.
  if (auto message = run::write_engine_inputs(folder, project.data, project.ties, project.wales))
    return failure(*message);
  return {};
}

app::FileResult ProjectFiles::write_job_header(const std::filesystem::path& folder, const Project& project) {
  // This writer reports only success or failure, so the message is put together here, with the
  // folder converted to code page 932 like the other texts for the user.
  if (run::write_job_header(folder, project.data)) return {};
  return failure(platform::utf8_to_cp932(folder.string()) + "/" + formats::kJobHeaderFile + " を書き込めません。");
}

}  // namespace commands
