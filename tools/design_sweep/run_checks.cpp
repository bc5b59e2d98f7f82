#include "tools/design_sweep/run_checks.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/text.h"
#include "tools/design_sweep/pressure_rows.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> lines_of(const fs::path& file) {
  auto lines = platform::read_lines(file);
  return lines ? *lines : std::vector<std::string>{};
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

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

// "行目" in code page 932 and in UTF-8.
const std::string kLineOfFile = "行目";
const std::string kLineOfFileUtf8 = platform::cp932_to_utf8(kLineOfFile);
const std::string kResultFile = "結果ファイル(";

}  // namespace

bool written_by_run(const fs::path& file) {
  static const std::set<std::string> kinds = {".SIK", ".TRL", ".PDT", ".PZK", ".INF", ".TMP", ".ERR"};
  const std::string name = upper(file.filename().string());
  return kinds.contains(upper(file.extension().string())) || name.starts_with("CAL_") || name == "FAILANG.DAT" ||
         name == "CANDPICK.DAT" || name == "HIKAEBAN.DAT";
}

std::vector<std::string> check_run_end(int exit_code, const std::string& output) {
  std::vector<std::string> findings;
  if (exit_code != 0 && exit_code != 1) {
    findings.push_back("実行が終了コード " + std::to_string(exit_code) + " で終わりました");
  }
  // The driver writes UTF-8, the batch programs their boxes in code page 932.
  const std::string stopped = platform::cp932_to_utf8("で中止しました: ");
  const std::string normal_stop = platform::cp932_to_utf8("終了コード 1 で終了しました");
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    const bool names_a_line =
        line.find(kLineOfFileUtf8) != std::string::npos || line.find(kLineOfFile) != std::string::npos;
    if (names_a_line || line.find(kResultFile) != std::string::npos) {
      findings.push_back("ファイルの読み込みが拒まれました: " + platform::utf8_to_cp932(line));
    } else if (line.find(stopped) != std::string::npos && line.find(normal_stop) == std::string::npos) {
      findings.push_back("計算プログラムが異常終了しました: " + platform::utf8_to_cp932(line));
    } else if (line.find("Sanitizer") != std::string::npos || line.find("runtime error:") != std::string::npos) {
      findings.push_back("サニタイザの報告: " + line);
    }
  }
  return findings;
}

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

std::vector<std::string> check_chapter_pressures(const fs::path& program_folder) {
  std::vector<fs::path> chapters;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    if (entry.is_regular_file() && upper(entry.path().extension().string()) == ".PDT") chapters.push_back(entry.path());
  }
  std::sort(chapters.begin(), chapters.end());
  PrintedMethods methods;
  for (const fs::path& chapter : chapters) read_printed_methods(lines_of(chapter), methods);
  std::vector<std::string> findings;
  for (const fs::path& chapter : chapters) {
    ChapterContext context;
    context.methods = methods;
    // The anchorage chapters take their depths from 0.
    const std::string name = upper(chapter.filename().string());
    context.reference_from_passive_table = !name.starts_with("RQDX3");
    for (std::string& finding : check_pressure_rows(lines_of(chapter), context)) {
      findings.push_back(chapter.filename().string() + " " + finding);
    }
  }
  return findings;
}

std::vector<std::string> check_verdicts(const fs::path&, const std::string&) { return {}; }

}  // namespace sweep
