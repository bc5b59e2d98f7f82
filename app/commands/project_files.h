#pragma once
// The project's files as the program keeps them: project files and their
// snapshots, the section catalogs and user-added section files, the engine
// input files and the job header.

#include "app/commands/ports.h"

namespace commands {

class ProjectFiles : public ProjectStore {
public:
  app::FileResult read_project(const std::filesystem::path& file, Project& project) override;
  app::FileResult write_project(const std::filesystem::path& file, Project& project) override;
  app::FileResult write_added(AddedKind kind, const std::filesystem::path& file, const Project& project) override;
  app::FileResult load_wales(const std::filesystem::path& program_folder,
                             const std::optional<Companions>& companions, Project& project) override;
  app::FileResult load_sheet_piles(const std::filesystem::path& program_folder,
                                   const std::optional<Companions>& companions, Project& project) override;
  app::FileResult load_ties(const std::filesystem::path& program_folder, Project& project) override;
  void convert_old_units(Project& project) override;
  std::optional<std::string> refused_engine_inputs(const Project& project) override;
  app::FileResult write_engine_inputs(const std::filesystem::path& folder, Project& project) override;
  app::FileResult write_job_header(const std::filesystem::path& folder, const Project& project) override;
};

}  // namespace commands
