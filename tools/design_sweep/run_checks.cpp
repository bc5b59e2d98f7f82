#include "tools/design_sweep/run_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "outside/viewer_figure.h"
#include "platform/text.h"
#include "tools/figures/figure_text_check.h"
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
const std::string kFile = "ファイル";
const std::string kFileUtf8 = platform::cp932_to_utf8(kFile);
const std::string kResultFile = "結果ファイル(";
const std::string kZeroAngle = "崩壊角既定値が0.0の可能性があります";

}  // namespace

bool written_by_run(const fs::path& file) {
  static const std::set<std::string> kinds = {".SIK", ".TRL", ".PDT", ".PZK", ".INF", ".TMP", ".ERR"};
  const std::string name = upper(file.filename().string());
  return kinds.contains(upper(file.extension().string())) || name.starts_with("CAL_") || name == "FAILANG.DAT" ||
         name == "CANDPICK.DAT" || name == "HIKAEBAN.DAT";
}

std::vector<std::string> check_run_end(int exit_code, const std::string& output, double given_seismic_angle) {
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
    // A line of a file, not a row of a grid that Run's own check names.
    const bool names_a_line =
        (line.find(kLineOfFileUtf8) != std::string::npos || line.find(kLineOfFile) != std::string::npos) &&
        (line.find(kFileUtf8) != std::string::npos || line.find(kFile) != std::string::npos);
    if (names_a_line || line.find(kResultFile) != std::string::npos) {
      findings.push_back("ファイルの読み込みが拒まれました: " + platform::utf8_to_cp932(line));
    } else if (line.find(stopped) != std::string::npos && line.find(normal_stop) == std::string::npos) {
      findings.push_back("計算プログラムが異常終了しました: " + platform::utf8_to_cp932(line));
    } else if (given_seismic_angle > 0.0 && (line.find(kZeroAngle) != std::string::npos ||
                                             line.find(platform::cp932_to_utf8(kZeroAngle)) != std::string::npos)) {
      char angle[32];
      std::snprintf(angle, sizeof angle, "%.1f", given_seismic_angle);
      findings.push_back(std::string("崩壊角 ") + angle + " 度を与えた設計が、崩壊角既定値 0.0 として拒まれました");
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

namespace {

bool is_verdict(const std::string& word) { return word == "OK" || word == "OUT"; }

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whether a placement line of the summary chapter names a template of the
// anchor plate's section check, which the main program adds after the chain
// and the driver prints in a table of its own.
bool is_section_check_template(const std::string& line) {
  if (line.size() < 4 || line[0] != '$') return false;
  const std::string name = line.substr(4);
  return name.starts_with("FKEKKA2") || name.starts_with("FKEKKA3") || name.starts_with("FKEKKANC");
}

// The verdicts of the summary chapter in the order it prints them, but those
// of the anchor plate's section check: a field that is OK or OUT, or a check
// written in one field ending with it.
std::string summary_verdicts(const std::vector<std::string>& lines) {
  std::string verdicts;
  bool section_check = false;
  for (std::string line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const bool placement = line.size() > 4 && line[0] == '$' && line[1] >= '0' && line[1] <= '2';
    if (placement) {
      section_check = is_section_check_template(line);
    }
    if (line.size() < 4 || line[0] == '$' || section_check) continue;
    const std::string value = trimmed(line.substr(4));
    const std::string last = value.substr(value.find_last_of(' ') == std::string::npos ? 0 : value.find_last_of(' ') + 1);
    if (is_verdict(value) || is_verdict(last)) verdicts += (value == "OUT" || last == "OUT") ? "x" : "o";
  }
  return verdicts;
}

// The marks of the driver's result summary (its first window) in the order
// it prints them, with its closing judgement.
struct DriverSummary {
  std::string marks;
  bool all_hold = false;
  bool found = false;
};

DriverSummary driver_summary(const std::string& output) {
  const std::string title = platform::cp932_to_utf8("計算結果");
  const std::string judgement = platform::cp932_to_utf8("判定:");
  const std::string all_hold = platform::cp932_to_utf8("すべての照査を満足しています");
  const std::string holds = platform::cp932_to_utf8("○");
  const std::string fails = platform::cp932_to_utf8("×");
  DriverSummary summary;
  std::size_t start = 0;
  bool inside = false;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    if (!inside) {
      inside = line == title;
      summary.found = summary.found || inside;
      continue;
    }
    if (line.starts_with(judgement)) {
      summary.all_hold = line.find(all_hold) != std::string::npos;
      break;
    }
    // A mark stands alone after its value (a section's name may hold a ×).
    for (std::size_t at = 1; at < line.size(); ++at) {
      for (const auto& [mark, letter] : {std::pair{holds, 'o'}, std::pair{fails, 'x'}}) {
        const std::size_t after = at + mark.size();
        if (line[at - 1] == ' ' && line.compare(at, mark.size(), mark) == 0 && (after == line.size() || line[after] == ' ')) {
          summary.marks += letter;
        }
      }
    }
  }
  return summary;
}

// The relation a check prints and the verdict that goes with it.
std::optional<bool> relation_holds(const std::string& relation) {
  const std::string text = trimmed(relation);
  if (text == "≦" || text == "≧") return true;
  if (text == "＞" || text == "＜") return false;
  return std::nullopt;
}

std::string as_marks(const std::string& verdicts) {
  std::string text;
  for (char v : verdicts) text += v == 'o' ? "OK " : "OUT ";
  return text;
}

// The rows of a chapter placed with a template whose name begins with
// `prefix`, each as its fields.
std::vector<std::map<int, std::string>> rows_of(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::map<int, std::string>> rows;
  bool inside = false;
  for (std::string line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.starts_with("$")) {
      inside = line.size() > 4 && line.compare(4, prefix.size(), prefix) == 0 && line[1] != 'H';
      if (inside) rows.emplace_back();
      continue;
    }
    if (inside && line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
        std::isdigit(static_cast<unsigned char>(line[1]))) {
      rows.back()[std::stoi(line.substr(0, 2))] = trimmed(line.substr(4));
    }
  }
  return rows;
}

std::string field(const std::map<int, std::string>& row, int number) {
  const auto found = row.find(number);
  return found == row.end() ? std::string() : found->second;
}

// Each check of the summary chapter follows from its value and limit (the
// fields 10k and 10k + 1 of case k, judged in 10k + 30 and 10k + 31; the
// embedment safety factor in 10k + 5 and 10k + 6, judged in 10k + 34 and
// 10k + 35), and the anchor plate's safety factors are those of its chapter.
void check_summary_values(const fs::path& program_folder, std::vector<std::string>& findings) {
  const auto summary = lines_of(program_folder / "RQDX0000.PDT");
  std::vector<std::pair<std::string, std::string>> plate_summary;
  // FKEKKA1x: the anchor plate's stability (FKEKKA2x and 3x are its section
  // check, whose fields mean otherwise).
  for (const char* prefix : {"YKEKKA", "TKEKKA", "HKEKKA", "FKEKKA1"}) {
    for (const auto& row : rows_of(summary, prefix)) {
      for (int k = 0; k < 3; ++k) {
        // The value, its limit, the relation and the verdict of a check.
        for (const auto& [first, relation_field] : {std::pair{10 * k, 10 * k + 30}, std::pair{10 * k + 5, 10 * k + 34}}) {
          const std::string value = field(row, first);
          const std::string limit = field(row, first + 1);
          const std::string relation = field(row, relation_field);
          const std::string verdict = field(row, relation_field + 1);
          if (value.empty() || limit.empty() || !relation_holds(relation)) continue;
          const double v = std::atof(value.c_str());
          const double l = std::atof(limit.c_str());
          const bool larger_is_better = relation == "≧" || relation == "＜";
          if ((larger_is_better ? v >= l : v <= l) != *relation_holds(relation)) {
            findings.push_back("RQDX0000.PDT " + value + " " + relation + " " + limit + " の関係が値と限度から導けません");
          }
          if (std::string(prefix) == "FKEKKA1" && first == 10 * k) plate_summary.emplace_back(value, verdict);
        }
      }
    }
  }
  std::vector<std::pair<std::string, std::string>> plate_chapter;
  for (const auto& row : rows_of(lines_of(program_folder / "RQDX3030.PDT"), "HBNF2")) {
    const double factor = std::atof(field(row, 3).c_str());
    const double required = std::atof(field(row, 4).c_str());
    if ((factor >= required) != (field(row, 6) == "OK")) {
      findings.push_back("RQDX3030.PDT 控え版の安全率 " + field(row, 3) + " と所要 " + field(row, 4) + " に判定 " + field(row, 6));
    }
    plate_chapter.emplace_back(field(row, 3), field(row, 6));
  }
  if (!plate_chapter.empty() && plate_summary != plate_chapter) {
    findings.push_back("控え版の安全率と判定が RQDX3030.PDT と RQDX0000.PDT で食い違います");
  }
}

}  // namespace

std::vector<std::string> check_verdicts(const fs::path& program_folder, const std::string& output) {
  std::vector<std::string> findings;
  const fs::path summary_chapter = program_folder / "RQDX0000.PDT";
  const DriverSummary driver = driver_summary(output);
  if (driver.found && fs::exists(summary_chapter)) {
    const std::string chapter = summary_verdicts(lines_of(summary_chapter));
    if (chapter != driver.marks) {
      findings.push_back("結果一覧の判定 (" + as_marks(driver.marks) + ") と計算結果の章 RQDX0000.PDT の判定 (" +
                         as_marks(chapter) + ") が食い違います");
    }
    if (driver.all_hold != (driver.marks.find('x') == std::string::npos)) {
      findings.push_back("結果一覧の最後の判定が各照査の判定と食い違います");
    }
  }
  check_summary_values(program_folder, findings);
  // In every chapter a verdict goes with the relation printed beside it.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    if (upper(entry.path().extension().string()) != ".PDT") continue;
    std::string relation;
    int number = 0;
    for (std::string line : lines_of(entry.path())) {
      ++number;
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
      if (line.starts_with("$")) relation.clear();
      if (line.size() < 4 || line[0] == '$') continue;
      const std::string value = trimmed(line.substr(4));
      if (relation_holds(value)) relation = value;
      if (is_verdict(value) && !relation.empty() && *relation_holds(relation) != (value == "OK")) {
        findings.push_back(entry.path().filename().string() + " の " + std::to_string(number) + kLineOfFile +
                           ": 関係 " + relation + " に判定 " + value + " が付いています");
      }
    }
  }
  return findings;
}

namespace {

std::string kind_name(figures::DrawnSegment::Kind kind) {
  switch (kind) {
    case figures::DrawnSegment::Kind::Line:
      return "線";
    case figures::DrawnSegment::Kind::Arrow:
      return "矢印";
    case figures::DrawnSegment::Kind::TriangleEdge:
      return "塗り三角形の辺";
  }
  return "";
}

std::string point(double x, double y) {
  return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")";
}

}  // namespace

std::vector<std::string> check_figure_lines(const fs::path& program_folder) {
  std::vector<std::string> findings;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    if (!entry.is_regular_file() || upper(entry.path().extension().string()) != ".PZK") continue;
    const std::string name = entry.path().filename().string();
    const auto figure = viewer::read_figure(entry.path());
    if (!figure) {
      findings.push_back(name + " の図を読めません");
      continue;
    }
    for (const auto& crossing : figures::lines_through_texts(*figure)) {
      const auto& line = crossing.line;
      const auto& text = *crossing.text;
      findings.push_back(name + " の" + kind_name(line.kind) + " " + point(line.from.x, line.from.y) + "-" +
                         point(line.to.x, line.to.y) + " が文字「" + text.text + "」" + point(text.at.x, text.at.y) +
                         " を通ります");
    }
  }
  return findings;
}

}  // namespace sweep
