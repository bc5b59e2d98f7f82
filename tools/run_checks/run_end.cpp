/*
 * Judges from a run's exit code and its log whether the run ended soundly. check_run_end first
 * scans the log line by line for faults such as a refused file or a crash; for exit code 1 with no
 * fault found, it passes the log to check_stop_reason, which compares the box logged just before
 * the stop box with known_stops. The literals here are code page 932 while the log is compared as
 * UTF-8, so needles are converted on the way in and quoted log text on the way out.
 */
#include "tools/run_checks/run_end.h"

#include <cstdio>
#include <optional>

#include "platform/text.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/run_output.h"

namespace sweep {

namespace {

const std::string kFile = "ファイル";
const std::string kResultFile = "結果ファイル(";
const std::string kZeroAngle = "崩壊角既定値が0.0の可能性があります";

// Converts the needle on each call, since raw code page 932 bytes would not match the Japanese
// text of a UTF-8 line.
bool contains(const std::string& utf8, const char* cp932) {
  return utf8.find(platform::cp932_to_utf8(cp932)) != std::string::npos;
}

// The driver's line of a chain that stopped, and its box of the stop.
constexpr const char* kChainStopped = "で中止しました: ";
// Separates an orderly stop from a crash: a chain-stop line without it, such as one that reports
// signal 11, becomes a finding.
constexpr const char* kStoppedNormally = "終了コード 1 で終了しました";
constexpr const char* kStopBox = "で計算を中止しました。";
constexpr const char* kUnshownQuestion = "計算中の質問を画面に表示できなかったため";
constexpr const char* kCompletedRun = "計算は完了しました";

}  // namespace

// Each message is searched for as a substring of a box's text, so it omits the caption ("[error]")
// and must lie within one line of the box, because logged_boxes joins lines with " / ". A message
// that is too short would excuse other refusals as well.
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
    // No break: if several boxes match, the last one counts.
    if (contains(boxes[i].text, kStopBox)) stop_box = i;
  }
  if (!stop_box) {
    findings.push_back("中止を知らせる箱がありません");
    return;
  }
  // Here the stop box itself carries the cause, so this comes before any look at the preceding
  // box.
  if (contains(boxes[*stop_box].text, kUnshownQuestion)) {
    findings.push_back("計算中の質問を表示できずに中止しました: " + platform::utf8_to_cp932(boxes[*stop_box].text));
    return;
  }
  // Also keeps the index below from wrapping around, as it is unsigned.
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
    // A completion line decides at once, even after a stop line; a stop is returned only when the
    // whole log has been read.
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
    // A result file's name is enough by itself, while other files also need a line number. "鋼管矢板
    // 1行目" has the number but no file, so it passes.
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
  // Faults found so far still count; only the judging of the reason is skipped.
  if (reasons == StopReasons::NotJudged) return findings;
  // Exit code 1 without a chain-stop line means no program of the chain reported the stop, so the
  // last log line is quoted instead.
  if (exit_code == 1 && !chain_stopped) {
    const auto lines = utf8_lines(output);
    findings.push_back("計算の連鎖に入らずに終わりました: " +
                       platform::utf8_to_cp932(lines.empty() ? "" : lines.back()));
  } else if (exit_code == 1 && findings.empty()) {
    // Reached only without findings, so a crash or refused file already reported is not reported
    // again as an unknown reason.
    check_stop_reason(output, findings);
  }
  return findings;
}

}  // namespace sweep
