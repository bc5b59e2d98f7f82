// quaywall-sweep: generates designs over the options of the input pages,
// runs each through the whole chain without a screen (quaywall-run, in a
// copy of the program folder of its own, several at a time) and checks every
// run: how it ended, the values of its result files, every earth-pressure row
// of its chapters and its verdicts. Prints each design with its findings and
// a count of each check; ends 0 when no design has a finding. With --check
// FOLDER it runs the same checks on the program folder of a finished run.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "outside/failang_standin.h"
#include "platform/text.h"
#include "tools/design_runs/run_folder.h"
#include "tools/design_sweep/design_space.h"
#include "tools/design_sweep/reached_share.h"
#include "tools/run_checks/finished_run.h"
#include "tools/run_checks/run_end.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/run_output.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "使い方: quaywall-sweep [--designs N] [--first N] [--seed S] [--jobs J] [--program-folder DIR] [--keep DIR]\n"
    "                       [--slice N]\n"
    "        quaywall-sweep --check FOLDER\n"
    "  --slice N       全設計のうち、控え工の形式と方法、根入れの計算方法などを合わせて網羅する N 件以下だけを実行\n"
    "  --check FOLDER  計算を終えたプログラムフォルダ (章、結果ファイル、quaywall-run の出力 quaywall-run.log)\n"
    "                  にすべての検査を行い、指摘があれば 1 で終わります\n";

// What the result summary of a run says when a check fails.
constexpr const char* kFailingVerdict = "判定: 満足しない照査があります (×)。";

struct Call {
  int designs = sweep::kSweepDesigns;
  int first = 0;
  std::uint32_t seed = sweep::kSweepSeed;
  sweep::RunOptions run = sweep::default_run_options();
  int slice = 0;  // 0: every design
  fs::path check;  // a finished run's program folder to check
};

std::optional<Call> read_call(int argc, char** argv) {
  Call call;
  const auto own = [&call](const std::string& option, const std::string& value) {
    if (option == "--designs") {
      call.designs = std::atoi(value.c_str());
    } else if (option == "--first") {
      call.first = std::atoi(value.c_str());
    } else if (option == "--seed") {
      call.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (option == "--slice") {
      call.slice = std::max(1, std::atoi(value.c_str()));
    } else if (option == "--check") {
      call.check = fs::absolute(value);
    } else {
      return false;
    }
    return true;
  };
  if (!sweep::read_command_line(argc, argv, call.run, own)) return std::nullopt;
  return call;
}

// Runs quaywall-run on the design in its own program folder, with the
// answers file when one is given, output to the run's log in the program
// folder (where --check finds it).
sweep::DriverRun run_design(const fs::path& run_tool, const fs::path& folder, const fs::path& answers) {
  return sweep::run_project(run_tool, folder / sweep::kProjectFileName, folder / "program", answers,
                            folder / "program" / sweep::kRunLogFile);
}

// The question after the summary of an anchor plate, and the question that
// saves a changed project before the run.
constexpr const char* kPlateQuestion = "引き続き、控え版の断面計算を行いますか？";
constexpr const char* kSaveQuestion = "保存しますか";
// The collapse angle (degrees) a user going on gives FAILANG for a layer
// where the formula gives none.
constexpr const char* kGivenCollapseAngle = "30";

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// What FAILANG's log line says when the run took no angle (UTF-8).
std::string no_angles() { return platform::cp932_to_utf8(outside::kNoAnglesLogged); }

bool mentions(const std::string& line, const char* text) {
  return line.find(text) != std::string::npos || line.find(platform::utf8_to_cp932(text)) != std::string::npos;
}

// A box of a run: its line and the answer it took.
struct Box {
  std::string line;
  std::string taken;  // lower case, without the note in brackets
};

// The boxes of a run's output in the order they came, the driver's file
// dialogs left out.
std::vector<Box> boxes_of(const std::string& output) {
  std::vector<Box> boxes;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    const std::size_t arrow = line.rfind(" -> ");
    if (arrow == std::string::npos) continue;
    std::string taken = line.substr(arrow + 4);
    if (taken.starts_with("/")) continue;  // a file dialog of the driver
    if (!taken.starts_with("(")) taken = taken.substr(0, taken.find(" ("));
    boxes.push_back({line, lower(taken)});
  }
  return boxes;
}

// The answer the design gives a box: the plate question as the design asks,
// No to saving the project; a design going on says yes to the other
// questions and gives FAILANG an angle, a safe one takes what the run took
// (No, no angle).
std::string answer_of(const sweep::Design& design, const Box& box) {
  if (mentions(box.line, kPlateQuestion)) return design.plate_section_check ? "yes" : "no";
  if (mentions(box.line, kSaveQuestion)) return "no";
  if (design.safe_answers) return box.taken;
  if (box.line.starts_with("[FAILANG]")) return box.taken == no_angles() ? kGivenCollapseAngle : box.taken;
  if (box.taken == "no") return "yes";
  return box.taken;
}

// The answers of the next round: those of the boxes up to the first box that
// took another answer than the design gives, and that one; empty when every
// box took the design's answer, or when that box is one the design already
// answered (the run refused the answer).
std::vector<std::string> next_answers(const sweep::Design& design, const std::string& output,
                                      const std::vector<std::string>& given) {
  const std::vector<Box> boxes = boxes_of(output);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::string answer = answer_of(design, boxes[i]);
    if (answer == boxes[i].taken) continue;
    if (i < given.size()) return {};
    std::vector<std::string> answers(given.begin(), given.end());
    // FAILANG's answer for no angle is written as its dialog's Cancel.
    for (std::size_t k = answers.size(); k < i; ++k) {
      const std::string taken = answer_of(design, boxes[k]);
      answers.push_back(taken == no_angles() ? "cancel" : taken);
    }
    answers.push_back(answer);
    return answers;
  }
  return {};
}

// Runs the design, then again with the answers its boxes call for, one box
// further each round, until every box took the design's answer. Each round
// answers one more box than the last, a box the run before it showed, so the
// rounds end with the boxes of the run.
sweep::DriverRun run_answering(const fs::path& run_tool, const fs::path& folder, const sweep::Design& design) {
  sweep::DriverRun outcome = run_design(run_tool, folder, {});
  std::vector<std::string> given;
  for (;;) {
    given = next_answers(design, outcome.output, given);
    if (given.empty()) break;
    const fs::path answers_file = folder / "ANSWERS.txt";
    std::FILE* file = std::fopen(answers_file.c_str(), "w");
    if (file == nullptr) break;
    for (const std::string& answer : given) std::fprintf(file, "%s\n", answer.c_str());
    std::fclose(file);
    outcome = run_design(run_tool, folder, answers_file);
  }
  return outcome;
}

void print_findings(const sweep::RunFindings& findings) {
  for (const auto* group :
       {&findings.run_end, &findings.values, &findings.pressures, &findings.headline, &findings.members,
        &findings.verdicts, &findings.figures}) {
    for (const std::string& finding : *group) std::printf("    × %s\n", platform::cp932_to_utf8(finding).c_str());
  }
}

// How many designs had a finding of each check, and the rows recomputed.
struct Tally {
  int run_end = 0, values = 0, pressures = 0, headline = 0, members = 0, verdicts = 0, figures = 0, any = 0;
  std::map<std::string, int> rows_checked;

  void add(const sweep::RunFindings& findings) {
    run_end += !findings.run_end.empty();
    values += !findings.values.empty();
    pressures += !findings.pressures.empty();
    members += !findings.members.empty();
    verdicts += !findings.verdicts.empty();
    figures += !findings.figures.empty();
    headline += !findings.headline.empty();
    any += findings.any();
    for (const auto& [check, rows] : findings.rows_checked) rows_checked[check] += rows;
  }

  void print() const {
    std::printf("  実行の終わり方に問題のある設計: %d\n", run_end);
    std::printf("  結果ファイルに有限でない値・計算されなかった値のある設計: %d\n", values);
    std::printf("  印字された入力から導けない土圧の行のある設計: %d\n", pressures);
    std::printf("  印字された入力から導けないタイ材・腹起こし・控え工の値のある設計: %d\n", members);
    std::printf("  判定の食い違う設計: %d\n", verdicts);
    std::printf("  図の線が文字を通る設計: %d\n", figures);
    std::printf("  根入れ・曲げモーメント・ロウの方法・応力度が印字された入力から導けない設計: %d\n", headline);
    std::printf("  計算し直した行の数:\n");
    for (const auto& [check, rows] : rows_checked) {
      std::printf("    %7d  %s\n", rows, platform::cp932_to_utf8(check).c_str());
    }
  }
};

// --check FOLDER: every check on a finished run's program folder, with the
// driver's output the folder keeps.
int check_folder(const fs::path& program_folder) {
  const auto log = platform::read_whole_file(program_folder / sweep::kRunLogFile);
  if (!log) {
    std::fprintf(stderr, "%s に quaywall-run の出力 %s がありません。\n", program_folder.c_str(), sweep::kRunLogFile);
    return 2;
  }
  const int exit_code = sweep::exit_code_of_log(*log);
  const sweep::RunFindings findings = sweep::check_finished_run(program_folder, exit_code, *log);
  std::printf("%s %s (%s)\n", findings.any() ? "NG" : "OK", program_folder.c_str(),
              exit_code == 0   ? "完了"
              : exit_code == 1 ? "中止"
                               : "終わり方の記録なし");
  if (exit_code != 0) std::fputs(sweep::stop_lines(*log).c_str(), stdout);
  print_findings(findings);
  Tally tally;
  tally.add(findings);
  tally.print();
  return findings.any() || exit_code < 0 ? 1 : 0;
}

class Sweep {
public:
  Sweep(const Call& call, std::vector<sweep::Design> designs, fs::path work)
      : call_(call),
        designs_(std::move(designs)),
        reached_(designs_.size(), false),
        work_(std::move(work)),
        reference_(sweep::read_reached_reference(platform::executable_folder() / sweep::kReachedReferenceFile)) {}

  void run() {
    std::vector<std::thread> workers;
    for (int j = 0; j < call_.run.jobs; ++j) workers.emplace_back([this] { work(); });
    for (std::thread& worker : workers) worker.join();
  }

  // Each choice of each coded field: the designs that hold it and those of
  // them that reached the summary chapter; and the share of all designs
  // that reached it.
  void print_coverage() {
    std::printf("\n選択肢ごとの設計数 (抽出 / 総括まで到達)\n");
    std::size_t field = SIZE_MAX;
    for (const sweep::ChoiceCount& count : sweep::count_choices(designs_, reached_)) {
      if (count.field_number != field) {
        field = count.field_number;
        std::printf("  %s\n", platform::cp932_to_utf8(count.field).c_str());
      }
      std::printf("    %4d / %4d  %s%s\n", count.drawn, count.reached, platform::cp932_to_utf8(count.choice).c_str(),
                  count.drawn == 0 ? "  ← 抽出なし" : "");
    }
    const auto reached = std::ranges::count(reached_, true);
    std::printf("総括の章まで到達した設計: %lld / %zu\n", static_cast<long long>(reached), reached_.size());
    // The numbers as the reference file lists them.
    std::printf("総括の章まで到達しなかった設計の番号:");
    for (std::size_t i = 0; i < designs_.size(); ++i) {
      if (!reached_[i]) std::printf(" %d", designs_[i].number);
    }
    std::printf("\n");
  }

  int completed = 0, stopped = 0, failing = 0;
  Tally tally;

  int reached() const { return static_cast<int>(std::ranges::count(reached_, true)); }

private:
  const Call& call_;
  std::vector<sweep::Design> designs_;
  std::vector<bool> reached_;  // by design: the run wrote the summary chapter
  fs::path work_;
  std::vector<sweep::StoppedDesigns> reference_;
  std::atomic<std::size_t> next_{0};
  std::mutex mutex_;

  void work() {
    for (std::size_t i = next_++; i < designs_.size(); i = next_++) {
      const bool reached = one(designs_[i]);
      std::lock_guard lock(mutex_);
      reached_[i] = reached;
    }
  }

  // Runs and checks the design; whether its run reached the summary chapter.
  bool one(sweep::Design& design) {
    const fs::path folder = work_ / std::to_string(design.number);
    sweep::RunFindings findings;
    sweep::DriverRun outcome;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!sweep::write_design(design, folder) || !sweep::copy_program_folder(call_.run.program_folder, folder / "program")) {
      findings.run_end.push_back("設計を書き込めませんでした");
    } else {
      const fs::path run_tool = platform::executable_folder() / "quaywall-run";
      outcome = run_answering(run_tool, folder, design);
      findings = sweep::check_finished_run(folder / "program", outcome.exit_code, outcome.output);
    }
    const bool reached = fs::exists(folder / "program" / sweep::kSummaryChapter, error);
    if (!reached && sweep::stop_in_reference(reference_, call_.seed, design.number) == false) {
      findings.run_end.push_back("総括の章まで到達しませんでしたが、基準の実行ではこの設計は到達しています");
    }
    report(design, outcome, findings);
    if (findings.any()) sweep::keep_run_folder(call_.run.keep, folder, std::to_string(design.number));
    fs::remove_all(folder, error);
    return reached;
  }

  void report(const sweep::Design& design, const sweep::DriverRun& outcome, const sweep::RunFindings& findings) {
    std::lock_guard lock(mutex_);
    (outcome.exit_code == 0 ? completed : stopped) += 1;
    tally.add(findings);
    std::printf("%s %s (終了コード %d)\n", findings.any() ? "NG" : "OK",
                platform::cp932_to_utf8(design.summary).c_str(), outcome.exit_code);
    if (outcome.output.find(kFailingVerdict) != std::string::npos) {
      ++failing;
      std::printf("    %s\n", kFailingVerdict);
    }
    if (outcome.exit_code != 0) std::fputs(sweep::stop_lines(outcome.output).c_str(), stdout);
    print_findings(findings);
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const auto call = read_call(argc, argv);
  if (!call) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  if (!call->check.empty()) return check_folder(call->check);
  const auto start = std::chrono::steady_clock::now();
  std::vector<sweep::Design> all =
      sweep::generate_designs(call->run.program_folder, call->seed, call->first + call->designs);
  if (all.empty()) {
    std::fprintf(stderr, "プログラムフォルダ %s のサンプルと断面表を読めません。\n", call->run.program_folder.c_str());
    return 2;
  }
  std::vector<sweep::Design> designs(std::make_move_iterator(all.begin() + call->first),
                                     std::make_move_iterator(all.end()));
  if (call->slice > 0) designs = sweep::slice_of(std::move(designs), call->slice);
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "quaywall-sweep-XXXXXX").string();
  const char* work = error ? nullptr : ::mkdtemp(pattern.data());
  if (work == nullptr) {
    std::fprintf(stderr, "作業フォルダを作れません。\n");
    return 2;
  }
  Sweep sweep(*call, std::move(designs), work);
  sweep.run();
  fs::remove_all(work, error);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n設計 %d 件 (完了 %d、中止 %d)、%d 並列、%lld 秒\n", sweep.completed + sweep.stopped, sweep.completed,
              sweep.stopped, call->run.jobs, static_cast<long long>(seconds));
  std::printf("  満足しない照査のある設計: %d\n", sweep.failing);
  sweep.tally.print();
  sweep.print_coverage();
  const auto share_findings =
      sweep::check_reached_share(sweep.reached(), sweep.completed + sweep.stopped, call->slice > 0);
  for (const std::string& finding : share_findings) std::printf("  × %s\n", platform::cp932_to_utf8(finding).c_str());
  return sweep.tally.any == 0 && share_findings.empty() ? 0 : 1;
}
