#pragma once
// The job header CAL_FILE.INF that Run writes before the chain starts: the
// job name, the job title and six zeros in place of the run's date and time,
// which VERILIST stamps in later. Code page 932, CR LF.

#include <filesystem>
#include <string>
#include <vector>

#include "project/project_data.h"

namespace run {

inline constexpr char kJobHeaderName[] = "CAL_FILE.INF";

// The bytes of its lines that the batch programs keep.
inline constexpr std::size_t kJobNameBytes = 32;
inline constexpr std::size_t kJobTitleBytes = 66;

// The job name of a project: the file name of `file_path` without its last
// extension ("KAI.A" for /data/KAI.A.zd2), converted to code page 932 when the
// file system spells it in UTF-8. A project never saved (an empty path, or
// the name "無題") gives "無題".
std::string job_name(const std::filesystem::path& file_path);

// The eight lines of CAL_FILE.INF: the job name, the title as its 36
// characters, then " 0 " six times. Name and title are cut at a character
// boundary to the bytes the batch programs keep, so that none of them cuts a
// double-byte character in half.
std::vector<std::string> job_header_lines(const app::ProjectData& project);

// Writes CAL_FILE.INF in `folder`; false when it could not be written.
[[nodiscard]] bool write_job_header(const std::filesystem::path& folder, const app::ProjectData& project);

}  // namespace run
