#include "tools/run_checks/verdicts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/text.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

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

// A verdict of the summary chapter and the field that holds it.
struct FieldVerdict {
  int field = 0;
  char verdict = 'o';
};

// A result table of the summary chapter has a row per case, the checks of
// case k side by side (verdicts in fields 10k + 31, 10k + 33, ...); the result
// window has a row per check with a column per case. The verdicts of one
// table are taken check by check, each over its cases, as the window lays
// them out. Checks written in fields below 30 (the bearing and negative
// friction rows) already stand in the window's order.
void append_as_window_rows(std::vector<FieldVerdict>& table, std::string& verdicts) {
  constexpr int kFirstCaseCheckField = 30;
  const auto check_of = [](const FieldVerdict& v) { return v.field < kFirstCaseCheckField ? v.field : v.field % 10; };
  std::stable_sort(table.begin(), table.end(),
                   [&](const FieldVerdict& a, const FieldVerdict& b) { return check_of(a) < check_of(b); });
  for (const FieldVerdict& v : table) verdicts += v.verdict;
  table.clear();
}

// The verdicts of the summary chapter in the order the result window shows
// them, but those of the anchor plate's section check: a field that is OK or
// OUT, or a check written in one field ending with it.
std::string summary_verdicts(const std::vector<std::string>& lines) {
  std::string verdicts;
  std::vector<FieldVerdict> table;
  bool section_check = false;
  for (std::string line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const bool placement = line.size() > 4 && line[0] == '$' && line[1] >= '0' && line[1] <= '2';
    if (placement) {
      append_as_window_rows(table, verdicts);
      section_check = is_section_check_template(line);
    }
    if (line.size() < 4 || line[0] == '$' || section_check) continue;
    if (!std::isdigit(static_cast<unsigned char>(line[0])) || !std::isdigit(static_cast<unsigned char>(line[1])))
      continue;
    const std::string value = trimmed(line.substr(4));
    const std::string last = value.substr(value.find_last_of(' ') == std::string::npos ? 0 : value.find_last_of(' ') + 1);
    if (is_verdict(value) || is_verdict(last)) {
      table.push_back({std::stoi(line.substr(0, 2)), (value == "OUT" || last == "OUT") ? 'x' : 'o'});
    }
  }
  append_as_window_rows(table, verdicts);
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
  // A check not made (Rowe's method outside its range) fails nothing.
  const std::string none_fails = platform::cp932_to_utf8("満足しない照査はありませんが");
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
      summary.all_hold = line.find(all_hold) != std::string::npos || line.find(none_fails) != std::string::npos;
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

// A check of a summary row: its value, limit, relation and verdict fields
// for case k (fields 10k and 10k + 1 judged in 10k + 30 and 10k + 31, a
// displacement in 10k + 3 and 10k + 4 judged in 10k + 32 and 10k + 33, the
// embedment safety factor in 10k + 5 and 10k + 6 judged in 10k + 34 and
// 10k + 35), and whether a larger value is the better one.
struct SummaryCheck {
  int value, limit, relation, verdict;
  bool larger_is_better;
};

std::vector<SummaryCheck> summary_checks(const std::string& prefix, int k) {
  // A force, stress or moment holds at most its limit, the anchor plate's
  // safety factor (FKEKKA1x) and the embedment's at least theirs.
  return {{10 * k, 10 * k + 1, 10 * k + 30, 10 * k + 31, prefix == "FKEKKA1"},
          {10 * k + 3, 10 * k + 4, 10 * k + 32, 10 * k + 33, false},
          {10 * k + 5, 10 * k + 6, 10 * k + 34, 10 * k + 35, true}};
}

// The half of the last digit of a printed number.
double half_unit(const std::string& number) {
  const std::size_t dot = number.find('.');
  return dot == std::string::npos ? 0.5 : 0.5 * std::pow(10.0, -static_cast<double>(number.size() - dot - 1));
}

// Each check of the summary chapter is judged by its value and limit and by
// what the check asks (the values are those of the member's chapters, which
// the sweep recomputes), never by the relation printed beside them; the
// relation and the verdict follow from that judgement. The anchor plate's
// safety factors are those of its chapter.
void check_summary_values(const fs::path& program_folder, std::vector<std::string>& findings) {
  const auto summary = lines_of(program_folder / kSummaryChapter);
  std::vector<std::pair<std::string, std::string>> plate_summary;
  // FKEKKA1x: the anchor plate's stability (FKEKKA2x and 3x are its section
  // check, whose fields mean otherwise).
  for (const char* prefix : {"YKEKKA", "TKEKKA", "HKEKKA", "FKEKKA1"}) {
    for (const auto& row : rows_of(summary, prefix)) {
      for (int k = 0; k < 3; ++k) {
        for (const SummaryCheck& c : summary_checks(prefix, k)) {
          const std::string value = field(row, c.value);
          const std::string limit = field(row, c.limit);
          const std::string relation = field(row, c.relation);
          const std::string verdict = field(row, c.verdict);
          if (std::string(prefix) == "FKEKKA1" && c.value == 10 * k && !value.empty()) {
            plate_summary.emplace_back(value, verdict);
          }
          if (value.empty() || limit.empty() || !is_verdict(verdict)) continue;
          const double v = std::atof(value.c_str());
          const double l = std::atof(limit.c_str());
          // A value printed equal to its limit may be judged either way.
          if (std::fabs(std::fabs(v) - l) <= half_unit(value) + half_unit(limit)) continue;
          const bool holds = c.larger_is_better ? v >= l : std::fabs(v) <= l;
          if ((verdict == "OK") != holds || relation_holds(relation) != std::optional<bool>(holds)) {
            findings.push_back(kSummaryChapter + " " + value + " " + relation + " " + limit + " に判定 " + verdict +
                               "、値と限度から " + (holds ? "OK" : "OUT"));
          }
        }
      }
    }
  }
  std::vector<std::pair<std::string, std::string>> plate_chapter;
  for (const auto& row : rows_of(lines_of(program_folder / kAnchorageChapter), "HBNF2")) {
    const double factor = std::atof(field(row, 3).c_str());
    const double required = std::atof(field(row, 4).c_str());
    if ((factor >= required) != (field(row, 6) == "OK")) {
      findings.push_back(kAnchorageChapter + " 控え版の安全率 " + field(row, 3) + " と所要 " + field(row, 4) +
                         " に判定 " + field(row, 6));
    }
    plate_chapter.emplace_back(field(row, 3), field(row, 6));
  }
  if (!plate_chapter.empty() && plate_summary != plate_chapter) {
    findings.push_back("控え版の安全率と判定が " + kAnchorageChapter + " と " + kSummaryChapter + " で食い違います");
  }
}

}  // namespace

std::vector<std::string> check_verdicts(const fs::path& program_folder, const std::string& output) {
  std::vector<std::string> findings;
  const fs::path summary_chapter = program_folder / kSummaryChapter;
  const DriverSummary driver = driver_summary(output);
  if (driver.found && fs::exists(summary_chapter)) {
    const std::string chapter = summary_verdicts(lines_of(summary_chapter));
    if (chapter != driver.marks) {
      findings.push_back("結果一覧の判定 (" + as_marks(driver.marks) + ") と計算結果の章 " + kSummaryChapter +
                         " の判定 (" + as_marks(chapter) + ") が食い違います");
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

}  // namespace sweep
