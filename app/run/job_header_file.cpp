/*
 * Turns the project's path into a job name and hands it, with the title brought to its fixed
 * length, to the writer in formats. The name is worked out anew from the path at each call, and
 * the project itself is not changed.
 */
#include "app/run/job_header_file.h"

#include "formats/cal_file_inf.h"
#include "platform/text.h"
#include "project/byte_text.h"

namespace run {

namespace {

constexpr std::string_view kUntitled = "無題";

bool is_ascii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// True when `text` is well-formed UTF-8 (as file names on this system are;
// a name already in code page 932 is not).
bool is_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (lead < 0x80) {
      extra = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      // 0xC0 and 0xC1 are refused as lead bytes because they could only begin overlong forms of
      // ASCII characters.
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    // i + extra is the index of the last byte needed, so a three-byte character starting at 0
    // fails in a text of size 2.
    if (extra > 0 && i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::string job_name(const std::filesystem::path& file_path) {
  const std::string path = file_path.string();
  if (path.empty() || path == kUntitled) return std::string(kUntitled);
  // Searching bytes is enough, since neither '/' nor '.' occurs inside a multi-byte character of
  // UTF-8 or code page 932.
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  // ASCII is left alone, and a name that is not valid UTF-8 is taken to be in code page 932
  // already; converting it again would garble it.
  if (!is_ascii(name) && is_utf8(name)) name = platform::utf8_to_cp932(name);
  return name;
}

bool write_job_header(const std::filesystem::path& folder, const app::ProjectData& project) {
  return formats::write_job_header(folder, job_name(project.file_path),
                                   app::fixed_text(project.job_title, app::kJobTitleChars));
}

}  // namespace run
