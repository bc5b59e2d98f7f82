// quaywall-sweep: generates designs over the options of the input pages,
// runs each through the whole chain without a screen (quaywall-run, in a
// copy of the program folder of its own, several at a time) and checks every
// run: how it ended, the values of its result files, every earth-pressure row
// of its chapters and its verdicts. Prints each design with its findings and
// a count of each check; ends 0 when no design has a finding.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/text.h"
#include "tools/design_sweep/design_space.h"
#include "tools/design_sweep/run_checks.h"
#include "tools/design_sweep/run_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "使い方: quaywall-sweep [--designs N] [--first N] [--seed S] [--jobs J] [--program-folder DIR] [--keep DIR]\n";

struct Call {
  int designs = 300;
  int first = 0;
  std::uint32_t seed = 20261216;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  fs::path program_folder = platform::executable_folder().parent_path() / "program";
  fs::path keep;
};

std::optional<Call> read_call(int argc, char** argv) {
  Call call;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h" || i + 1 == argc) return std::nullopt;
    const std::string value = argv[++i];
    if (option == "--designs") {
      call.designs = std::atoi(value.c_str());
    } else if (option == "--first") {
      call.first = std::atoi(value.c_str());
    } else if (option == "--seed") {
      call.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (option == "--jobs") {
      call.jobs = std::max(1, std::atoi(value.c_str()));
    } else if (option == "--program-folder") {
      call.program_folder = fs::absolute(value);
    } else if (option == "--keep") {
      call.keep = fs::absolute(value);
    } else {
      return std::nullopt;
    }
  }
  return call;
}

// Runs quaywall-run on the design in its own program folder, with the
// answers file when one is given, output to RUN.txt beside the project.
sweep::Outcome run_design(const fs::path& run_tool, const fs::path& folder, const fs::path& answers) {
  return sweep::run_project(run_tool, folder / sweep::kProjectFileName, folder / "program", answers,
                            folder / "RUN.txt");
}

// The question after the summary of an anchor plate.
constexpr const char* kPlateQuestion = "引き続き、控え版の断面計算を行いますか？";

// The answers that the boxes of a run took up to the plate question, then
// yes for it: the same run again goes on to the plate's section check.
// Empty when the run did not ask the plate question.
std::string answers_up_to_plate_check(const std::string& output) {
  const std::string question_cp932 = platform::utf8_to_cp932(kPlateQuestion);
  std::string answers;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    if (line.find(kPlateQuestion) != std::string::npos || line.find(question_cp932) != std::string::npos) {
      return answers + "yes\n";
    }
    const std::size_t arrow = line.rfind(" -> ");
    if (arrow == std::string::npos) continue;
    std::string taken = line.substr(arrow + 4);
    taken = taken.substr(0, taken.find(" ("));
    if (taken.starts_with("/")) continue;  // a file dialog of the driver
    if (taken == "(no angles)") taken = "cancel";
    for (char& c : taken) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    answers += taken + "\n";
  }
  return {};
}

struct Findings {
  std::vector<std::string> run_end, values, pressures, verdicts, figures;
  bool any() const {
    return !run_end.empty() || !values.empty() || !pressures.empty() || !verdicts.empty() || !figures.empty();
  }
};

// Why a run stopped: the boxes of the run (each with the answer it took) and
// the driver's last line.
void print_stop(const std::string& output) {
  std::size_t start = 0;
  std::string last;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string line = sweep::line_as_utf8(output.substr(start, end - start));
    start = end + 1;
    if (line.find(" -> ") != std::string::npos) std::printf("    箱: %s\n", line.c_str());
    if (!line.empty()) last = line;
  }
  std::printf("    停止: %s\n", last.c_str());
}

class Sweep {
public:
  Sweep(const Call& call, std::vector<sweep::Design> designs, fs::path work)
      : call_(call), designs_(std::move(designs)), work_(std::move(work)) {}

  void run() {
    std::vector<std::thread> workers;
    for (int j = 0; j < call_.jobs; ++j) workers.emplace_back([this] { work(); });
    for (std::thread& worker : workers) worker.join();
  }

  int completed = 0, stopped = 0;
  int with_run_end = 0, with_values = 0, with_pressures = 0, with_verdicts = 0, with_figures = 0, with_findings = 0;

private:
  const Call& call_;
  std::vector<sweep::Design> designs_;
  fs::path work_;
  std::atomic<std::size_t> next_{0};
  std::mutex mutex_;

  void work() {
    for (std::size_t i = next_++; i < designs_.size(); i = next_++) one(designs_[i]);
  }

  void one(sweep::Design& design) {
    const fs::path folder = work_ / std::to_string(design.number);
    Findings findings;
    sweep::Outcome outcome;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!sweep::write_design(design, folder) || !sweep::copy_program_folder(call_.program_folder, folder / "program")) {
      findings.run_end.push_back("設計を書き込めませんでした");
    } else {
      const fs::path run_tool = platform::executable_folder() / "quaywall-run";
      outcome = run_design(run_tool, folder, {});
      const std::string answers = design.plate_section_check ? answers_up_to_plate_check(outcome.output) : "";
      if (!answers.empty()) {
        const fs::path answers_file = folder / "ANSWERS.txt";
        std::FILE* file = std::fopen(answers_file.c_str(), "w");
        if (file != nullptr) {
          std::fputs(answers.c_str(), file);
          std::fclose(file);
          outcome = run_design(run_tool, folder, answers_file);
        }
      }
      findings.run_end = sweep::check_run_end(outcome.exit_code, outcome.output,
                                             design.project.basic_conditions.clay_collapse_angle_seismic[0]);
      findings.values = sweep::check_result_values(folder / "program");
      findings.pressures = sweep::check_chapter_pressures(folder / "program");
      findings.verdicts = sweep::check_verdicts(folder / "program", outcome.output);
      findings.figures = sweep::check_figure_lines(folder / "program");
    }
    report(design, outcome, findings);
    if (findings.any() && !call_.keep.empty()) {
      fs::create_directories(call_.keep, error);
      fs::remove_all(call_.keep / std::to_string(design.number), error);
      fs::copy(folder, call_.keep / std::to_string(design.number), fs::copy_options::recursive, error);
    }
    fs::remove_all(folder, error);
  }

  void report(const sweep::Design& design, const sweep::Outcome& outcome, const Findings& findings) {
    std::lock_guard lock(mutex_);
    (outcome.exit_code == 0 ? completed : stopped) += 1;
    with_run_end += !findings.run_end.empty();
    with_values += !findings.values.empty();
    with_pressures += !findings.pressures.empty();
    with_verdicts += !findings.verdicts.empty();
    with_figures += !findings.figures.empty();
    with_findings += findings.any();
    std::printf("%s %s (終了コード %d)\n", findings.any() ? "NG" : "OK",
                platform::cp932_to_utf8(design.summary).c_str(), outcome.exit_code);
    if (outcome.exit_code != 0) print_stop(outcome.output);
    for (const auto* group :
         {&findings.run_end, &findings.values, &findings.pressures, &findings.verdicts, &findings.figures}) {
      for (const std::string& finding : *group) std::printf("    × %s\n", platform::cp932_to_utf8(finding).c_str());
    }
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
  const auto start = std::chrono::steady_clock::now();
  std::vector<sweep::Design> all =
      sweep::generate_designs(call->program_folder, call->seed, call->first + call->designs);
  if (all.empty()) {
    std::fprintf(stderr, "プログラムフォルダ %s のサンプルと断面表を読めません。\n", call->program_folder.c_str());
    return 2;
  }
  std::vector<sweep::Design> designs(std::make_move_iterator(all.begin() + call->first),
                                     std::make_move_iterator(all.end()));
  char pattern[] = "/tmp/quaywall-sweep-XXXXXX";
  const char* work = ::mkdtemp(pattern);
  if (work == nullptr) {
    std::fprintf(stderr, "作業フォルダを作れません。\n");
    return 2;
  }
  Sweep sweep(*call, std::move(designs), work);
  sweep.run();
  std::error_code error;
  fs::remove_all(work, error);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n設計 %d 件 (完了 %d、中止 %d)、%d 並列、%lld 秒\n", sweep.completed + sweep.stopped, sweep.completed,
              sweep.stopped, call->jobs, static_cast<long long>(seconds));
  std::printf("  実行の終わり方に問題のある設計: %d\n", sweep.with_run_end);
  std::printf("  結果ファイルに有限でない値・計算されなかった値のある設計: %d\n", sweep.with_values);
  std::printf("  印字された入力から導けない土圧の行のある設計: %d\n", sweep.with_pressures);
  std::printf("  判定の食い違う設計: %d\n", sweep.with_verdicts);
  std::printf("  図の線が文字を通る設計: %d\n", sweep.with_figures);
  return sweep.with_findings == 0 ? 0 : 1;
}
