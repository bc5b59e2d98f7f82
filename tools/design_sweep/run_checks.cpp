#include "tools/design_sweep/run_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "formats/cal_dat.h"
#include "formats/candpick_dat.h"
#include "formats/failang_dat.h"
#include "formats/hikaeban_dat.h"
#include "outside/viewer_figure.h"
#include "platform/text.h"
#include "tools/design_sweep/pressure_rows.h"
#include "tools/figures/figure_text_check.h"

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

// The handling of the seismic coefficient at a water level (engine input
// code) under which the layer below keeps the coefficient in the air at its
// top.
constexpr int kDesignKhAtWaterLevel = 2;

// The result summary chapter and the anchorage's first chapter.
const std::string kSummaryChapter = "RQDX0000.PDT";
const std::string kAnchorageChapter = "RQDX3030.PDT";

// "行目" in code page 932.
const std::string kLineOfFile = "行目";
const std::string kFile = "ファイル";
const std::string kResultFile = "結果ファイル(";
const std::string kZeroAngle = "崩壊角既定値が0.0の可能性があります";

}  // namespace

bool written_by_run(const fs::path& file) {
  static const std::set<std::string> kinds = {".SIK", ".TRL", ".PDT", ".PZK", ".INF", ".TMP", ".ERR"};
  const std::string name = upper(file.filename().string());
  const auto named = [&name](std::string_view other) { return name == upper(std::string(other)); };
  return kinds.contains(upper(file.extension().string())) || name.starts_with("CAL_") ||
         named(formats::kCollapseAngleFile) || named(formats::kCandidateChoiceFile) ||
         named(formats::kPlateLoadsFileName) || named(kRunLogFile);
}

namespace {

// Whether the bytes are UTF-8 text (the driver's lines and the boxes it
// logs) rather than code page 932.
bool utf8_text(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80           ? 1
                               : (byte >> 5) == 0x6  ? 2
                               : (byte >> 4) == 0xE  ? 3
                               : (byte >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string line_as_utf8(const std::string& line) { return utf8_text(line) ? line : platform::cp932_to_utf8(line); }

namespace {

// The lines of the output, each as UTF-8.
std::vector<std::string> utf8_lines(const std::string& output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    std::string line = output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line_as_utf8(line));
    start = end + 1;
  }
  return lines;
}

bool contains(const std::string& utf8, const char* cp932) {
  return utf8.find(platform::cp932_to_utf8(cp932)) != std::string::npos;
}

std::string trimmed_left(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The driver's line of a chain that stopped, and its box of the stop.
constexpr const char* kChainStopped = "で中止しました: ";
constexpr const char* kStoppedNormally = "終了コード 1 で終了しました";
constexpr const char* kStopBox = "で計算を中止しました。";
constexpr const char* kUnshownQuestion = "計算中の質問を画面に表示できなかったため";
constexpr const char* kCompletedRun = "計算は完了しました";

}  // namespace

std::vector<LoggedBox> logged_boxes(const std::string& output) {
  std::vector<LoggedBox> boxes;
  std::optional<std::string> text;
  for (const std::string& line : utf8_lines(output)) {
    // A line that opens with a caption begins a box (or a log line of the
    // driver, which the next caption replaces).
    if (line.starts_with("[")) text = std::string();
    if (!text) continue;
    const std::size_t arrow = line.rfind(" -> ");
    const std::string part = trimmed_left(arrow == std::string::npos ? line : line.substr(0, arrow));
    if (!part.empty()) *text += (text->empty() ? "" : " / ") + part;
    if (arrow == std::string::npos) continue;
    std::string answer = line.substr(arrow + 4);
    answer = answer.substr(0, answer.find(" ("));
    boxes.push_back({*text, answer});
    text.reset();
  }
  return boxes;
}

std::string stop_lines(const std::string& output) {
  // This library's literals are code page 932; the lines are UTF-8.
  const std::string box_label = platform::cp932_to_utf8("    箱: ");
  const std::string stop_label = platform::cp932_to_utf8("    停止: ");
  std::string text;
  for (const LoggedBox& box : logged_boxes(output)) text += box_label + box.text + " -> " + box.answer + "\n";
  const std::vector<std::string> lines = utf8_lines(output);
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return !line.empty(); });
  text += stop_label + (last == lines.rend() ? std::string() : *last) + "\n";
  return text;
}

const std::vector<KnownStop>& known_stops() {
  static const std::vector<KnownStop> stops = {
      {"計算を終了します.",
       "崩壊角の入力を求められた層 (崩壊角の式に解のない粘性土・c-φ土) で、角度を与えずに計算を終えた"},
      {"地震時粘性土の崩壊角が0.0のため土圧が計算できません.",
       "地震時の粘性土の崩壊角の式の√内が負になり、代わりに使う崩壊角の既定値が 0.0 の設計"},
      {"受働土圧係数が計算できません．",
       "砂質土の受働側の層で、海底面の上り勾配、内部摩擦角と壁面摩擦角の組み合わせが受働土圧係数の式の分母を0にするか、"
       "係数を結果のファイルが持てないほど大きくする"},
      {"(ERROR)-修正岡部式μの計算でルートの中がマイナス値になりました.",
       "c-φ土の層で、震度に比べて粘着力と内部摩擦角が小さく修正岡部式の崩壊角μに解がない"},
      {"(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法つりあい深さが検索出来ませんでした.",
       "最下層の下端までに受働側のモーメントが主働側に届かず、つりあい深さがない"},
      {"(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法決定根入れ長の安全率が計算できませんでした.",
       "最下層の下端までに所要の安全率を満たす根入れ長がない"},
      {"(ERROR)-たわみ曲線法たわみ角０点が検索出来ませんでした.",
       "たわみ曲線法で、最下層の下端までにたわみ角が 0 になる点がない"},
      {"(ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.",
       "腐食しろが断面の厚さに届き、どの候補断面にも腐食後の断面性能が残らない"},
      {"(ERROR)-控え工崩壊面立ち上げ位置(lm1/3.0)が計算できません.",
       "控え工の崩壊面が最下層を出るまでに立ち上げ位置 (lm1/3) に届かない"},
      {"(ERROR)-計算した突出長がlm1/3を超えました.", "控え杭の計算した突出長が lm1/3 を超える"},
      {"(ERROR)-[タイ材取付位置固定] 収束計算で前面矢板-控え工間距離が計算できません.",
       "タイ材の取付位置を固定した設計で、前面矢板と控え工の間の距離の収束計算が収まらない"},
      {"(ERROR)-全てのケースで指定距離を満足する突出長は検索できません.",
       "与えた矢板間距離を満たす突出長がどのケースにもない"},
  };
  return stops;
}

namespace {

// Why the chain stopped, judged against the stops a design may meet: the
// box just before the driver's own box of the stop.
void check_stop_reason(const std::string& output, std::vector<std::string>& findings) {
  const std::vector<LoggedBox> boxes = logged_boxes(output);
  std::optional<std::size_t> stop_box;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (contains(boxes[i].text, kStopBox)) stop_box = i;
  }
  if (!stop_box) {
    findings.push_back("中止を知らせる箱がありません");
    return;
  }
  if (contains(boxes[*stop_box].text, kUnshownQuestion)) {
    findings.push_back("計算中の質問を表示できずに中止しました: " + platform::utf8_to_cp932(boxes[*stop_box].text));
    return;
  }
  if (*stop_box == 0) {
    findings.push_back("中止の理由を示す箱がありません");
    return;
  }
  const LoggedBox& reason = boxes[*stop_box - 1];
  if (reason.answer == "No") return;  // the user declined to go on
  for (const KnownStop& stop : known_stops()) {
    if (contains(reason.text, stop.message)) return;
  }
  findings.push_back("設計が持ちえない中止: " + platform::utf8_to_cp932(reason.text) + " -> " + reason.answer);
}

}  // namespace

int exit_code_of_log(const std::string& output) {
  bool stopped = false;
  for (const std::string& line : utf8_lines(output)) {
    if (contains(line, kCompletedRun)) return 0;
    stopped = stopped || contains(line, kChainStopped) || contains(line, "計算は行っていません") ||
              contains(line, "計算は取り消されました");
  }
  return stopped ? 1 : -1;
}



std::vector<std::string> check_run_end(int exit_code, const std::string& output, double given_seismic_angle,
                                       StopReasons reasons) {
  std::vector<std::string> findings;
  if (exit_code != 0 && exit_code != 1) {
    findings.push_back("実行が終了コード " + std::to_string(exit_code) + " で終わりました");
  }
  bool chain_stopped = false;
  for (const std::string& line : utf8_lines(output)) {
    // A line of a file, not a row of a grid that Run's own check names.
    const bool names_a_line = contains(line, kLineOfFile.c_str()) && contains(line, kFile.c_str());
    if (names_a_line || contains(line, kResultFile.c_str())) {
      findings.push_back("ファイルの読み込みが拒まれました: " + platform::utf8_to_cp932(line));
    } else if (contains(line, kChainStopped)) {
      chain_stopped = true;
      if (!contains(line, kStoppedNormally)) {
        findings.push_back("計算プログラムが異常終了しました: " + platform::utf8_to_cp932(line));
      }
    } else if (given_seismic_angle > 0.0 && contains(line, kZeroAngle.c_str())) {
      char angle[32];
      std::snprintf(angle, sizeof angle, "%.1f", given_seismic_angle);
      findings.push_back(std::string("崩壊角 ") + angle + " 度を与えた設計が、崩壊角既定値 0.0 として拒まれました");
    } else if (line.find("Sanitizer") != std::string::npos || line.find("runtime error:") != std::string::npos) {
      findings.push_back("サニタイザの報告: " + line);
    }
  }
  if (reasons == StopReasons::NotJudged) return findings;
  if (exit_code == 1 && !chain_stopped) {
    const auto lines = utf8_lines(output);
    findings.push_back("計算の連鎖に入らずに終わりました: " +
                       platform::utf8_to_cp932(lines.empty() ? "" : lines.back()));
  } else if (exit_code == 1 && findings.empty()) {
    check_stop_reason(output, findings);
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

namespace {

// The front wall's input of the run.
std::optional<formats::CalDatSettings> front_wall_input(const fs::path& program_folder) {
  const fs::path input = platform::find_file_ci(program_folder, formats::kCalDatFileName);
  formats::CalDat values;
  if (input.empty() || formats::read_cal_dat(input, values) != 0) return std::nullopt;
  return values.settings;
}

}  // namespace

double given_seismic_clay_angle(const fs::path& program_folder) {
  const auto input = front_wall_input(program_folder);
  return input ? input->active_clay_collapse_angle[1] : 0.0;
}

std::vector<std::string> check_chapter_pressures(const fs::path& program_folder,
                                                 std::map<std::string, int>* rows_checked) {
  std::vector<fs::path> chapters;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    if (entry.is_regular_file() && upper(entry.path().extension().string()) == ".PDT") chapters.push_back(entry.path());
  }
  std::sort(chapters.begin(), chapters.end());
  PrintedMethods methods;
  for (const fs::path& chapter : chapters) read_printed_methods(lines_of(chapter), methods);
  std::vector<std::string> findings;
  const auto input = front_wall_input(program_folder);
  for (const fs::path& chapter : chapters) {
    ChapterContext context;
    context.methods = methods;
    // The anchorage chapters take their depths from 0.
    const std::string name = upper(chapter.filename().string());
    context.reference_from_passive_table = !name.starts_with("RQDX3");
    if (input) {
      context.given_angles = GivenClayAngles{input->active_clay_collapse_angle[0], input->passive_clay_collapse_angle[0],
                                             input->passive_clay_collapse_angle[1], input->seismic_passive_angle_method};
      // Both sides of the anchorage lie on land, below the residual water
      // level; the front wall's sea side below the low water level.
      const bool anchorage = !context.reference_from_passive_table;
      const auto kept_at = [](int handling, double level) {
        return handling == kDesignKhAtWaterLevel ? std::optional<double>(level) : std::nullopt;
      };
      const auto land = kept_at(input->rwl_seismic_handling, input->rwl);
      context.apparent_seismic = ApparentSeismicInputs{
          input->apparent_seismic_switch, input->apparent_kh,
          input->apparent_kh_rounding,    input->design_kh,
          input->seismic_clay_method,     {land, anchorage ? land : kept_at(input->lwl_seismic_handling, input->lwl)}};
    }
    for (std::string& finding : check_pressure_rows(lines_of(chapter), context, rows_checked)) {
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
  const auto summary = lines_of(program_folder / kSummaryChapter);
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
            findings.push_back(kSummaryChapter + " " + value + " " + relation + " " + limit +
                               " の関係が値と限度から導けません");
          }
          if (std::string(prefix) == "FKEKKA1" && first == 10 * k) plate_summary.emplace_back(value, verdict);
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

RunFindings check_finished_run(const fs::path& program_folder, int exit_code, const std::string& output) {
  RunFindings findings;
  findings.run_end = check_run_end(exit_code, output, given_seismic_clay_angle(program_folder));
  findings.values = check_result_values(program_folder);
  findings.pressures = check_chapter_pressures(program_folder, &findings.rows_checked);
  findings.verdicts = check_verdicts(program_folder, output);
  findings.figures = check_figure_lines(program_folder);
  return findings;
}

}  // namespace sweep
