#include "tools/run_checks/result_values.h"

#include <cctype>
#include <optional>

#include "platform/text.h"
#include "tools/design_runs/run_folder.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The words "nan" and "inf" standing alone in a line of code page 932 text
// (a double-byte character's second byte is never taken for a letter).
std::optional<std::string> nonfinite_word(const std::string& line) {
  const std::string text = upper(line);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (platform::is_cp932_lead_byte(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    for (const char* word : {"NAN", "INF"}) {
      if (text.compare(i, 3, word) != 0) continue;
      const bool alone_before = i == 0 || !letter(text[i - 1]);
      const bool alone_after = i + 3 == text.size() || !letter(text[i + 3]) || text.compare(i, 8, "INFINITY") == 0;
      if (alone_before && alone_after) return line;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> check_result_values(const fs::path& program_folder) {
  std::vector<std::string> findings;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    if (!entry.is_regular_file() || !written_by_run(entry.path())) continue;
    int number = 0;
    for (const std::string& line : lines_of(entry.path())) {
      ++number;
      const std::string name = entry.path().filename().string();
      if (nonfinite_word(line)) {
        findings.push_back(name + " の " + std::to_string(number) + kLineOfFile + "に有限でない値: " + line);
      }
      // The mark of a candidate value that was not formed.
      if (upper(entry.path().extension().string()) == ".PDT" && line.find("-99999") != std::string::npos) {
        findings.push_back(name + " の " + std::to_string(number) + kLineOfFile + "に計算されなかった値: " + line);
      }
    }
  }
  return findings;
}

}  // namespace sweep
