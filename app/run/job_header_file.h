#pragma once
// The job header CAL_FILE.INF that Run writes before the chain starts: the
// job name, the job title and six zeros in place of the run's date and time,
// which VERILIST stamps in later. Code page 932, CR LF.

#include <filesystem>
#include <string>

#include "project/project_data.h"

namespace run {

// The job name of a project: the file name of `file_path` without its last
// extension ("KAI.A" for /data/KAI.A.zd2), converted to code page 932 when the
// file system spells it in UTF-8. A project never saved (an empty path, or
// the name "無題") gives "無題".
std::string job_name(const std::filesystem::path& file_path);

// Writes CAL_FILE.INF in `folder` with the job name, the title as its 36
// characters and the numbers unstamped; false when it could not be written.
[[nodiscard]] bool write_job_header(const std::filesystem::path& folder, const app::ProjectData& project);

}  // namespace run
