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

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/text.h"
#include "tools/design_sweep/design_space.h"
#include "tools/design_sweep/run_checks.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "使い方: quaywall-sweep [--designs N] [--first N] [--seed S] [--jobs J] [--program-folder DIR] [--keep DIR]\n"
    "        quaywall-sweep --check FOLDER\n"
    "  --check FOLDER  計算を終えたプログラムフォルダ (章、結果ファイル、quaywall-run の出力 quaywall-run.log)\n"
    "                  にすべての検査を行い、指摘があれば 1 で終わります\n";

// A run that has not ended after this long is stopped and reported.
constexpr auto kRunLimit = std::chrono::minutes(10);

struct Call {
  int designs = 300;
  int first = 0;
  std::uint32_t seed = 20261216;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  fs::path program_folder = platform::executable_folder().parent_path() / "program";
  fs::path keep;
  fs::path check;  // a finished run's program folder to check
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
    } else if (option == "--check") {
      call.check = fs::absolute(value);
    } else {
      return std::nullopt;
    }
  }
  return call;
}

struct Outcome {
  int exit_code = -1;
  std::string output;
};

std::string read_file(const fs::path& file) {
  auto text = platform::read_whole_file(file);
  return text ? *text : std::string();
}

// Runs quaywall-run on the design in its own program folder, with the
// answers file when one is given, output to the run's log in the program
// folder (where --check finds it).
Outcome run_design(const fs::path& run_tool, const fs::path& folder, const fs::path& answers) {
  const fs::path log = folder / "program" / sweep::kRunLogFile;
  const std::string project = (folder / sweep::kProjectFileName).string();
  const std::string program = (folder / "program").string();
  std::vector<std::string> arguments = {run_tool.string(), project, "--program-folder", program};
  if (!answers.empty()) {
    arguments.push_back("--answers");
    arguments.push_back(answers.string());
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  Outcome outcome;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    outcome.output = "quaywall-run を起動できませんでした";
    return outcome;
  }
  posix_spawn_file_actions_destroy(&actions);
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - start > kRunLimit) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      outcome.output = read_file(log) + "\n(打ち切り: 実行が終わりませんでした)";
      outcome.exit_code = -2;
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.output = read_file(log);
  return outcome;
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

// Copies a file through descriptors that a run started meanwhile by another
// thread does not inherit: a program copy held open for writing by a run
// could not be started ("text file busy") while that run lasts.
bool copy_closed_on_exec(const fs::path& from, const fs::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
  bool copied = out >= 0;
  char buffer[1 << 16];
  while (copied) {
    const ssize_t read = ::read(in, buffer, sizeof buffer);
    if (read <= 0) {
      copied = read == 0;
      break;
    }
    copied = ::write(out, buffer, static_cast<std::size_t>(read)) == read;
  }
  ::close(in);
  if (out >= 0 && ::close(out) != 0) copied = false;
  std::error_code error;
  if (copied) fs::permissions(to, fs::status(from).permissions(), error);
  return copied && !error;
}

// The programs and the shipped data, without the files of an earlier run.
// The programs are linked where the folders share a file system, else
// copied (see copy_closed_on_exec).
bool copy_program_folder(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to, error);
  for (const auto& entry : fs::directory_iterator(from, error)) {
    if (!entry.is_regular_file() || sweep::written_by_run(entry.path())) continue;
    const fs::path copy = to / entry.path().filename();
    const bool program = (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    if (program) {
      fs::create_hard_link(entry.path(), copy, error);
      if (!error) continue;
      error.clear();
    }
    if (!copy_closed_on_exec(entry.path(), copy)) return false;
  }
  return !error;
}

// Why a run stopped: the boxes of the run, each whole with the answer it
// took, and the driver's last line.
void print_stop(const std::string& output) {
  for (const sweep::LoggedBox& box : sweep::logged_boxes(output)) {
    std::printf("    箱: %s -> %s\n", box.text.c_str(), box.answer.c_str());
  }
  std::string last = output.substr(0, output.find_last_not_of('\n') + 1);
  last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
  std::printf("    停止: %s\n", last.c_str());
}

void print_findings(const sweep::RunFindings& findings) {
  for (const auto* group :
       {&findings.run_end, &findings.values, &findings.pressures, &findings.verdicts, &findings.figures}) {
    for (const std::string& finding : *group) std::printf("    × %s\n", platform::cp932_to_utf8(finding).c_str());
  }
}

// How many designs had a finding of each check, and the rows recomputed.
struct Tally {
  int run_end = 0, values = 0, pressures = 0, verdicts = 0, figures = 0, any = 0;
  std::map<std::string, int> rows_checked;

  void add(const sweep::RunFindings& findings) {
    run_end += !findings.run_end.empty();
    values += !findings.values.empty();
    pressures += !findings.pressures.empty();
    verdicts += !findings.verdicts.empty();
    figures += !findings.figures.empty();
    any += findings.any();
    for (const auto& [check, rows] : findings.rows_checked) rows_checked[check] += rows;
  }

  void print() const {
    std::printf("  実行の終わり方に問題のある設計: %d\n", run_end);
    std::printf("  結果ファイルに有限でない値・計算されなかった値のある設計: %d\n", values);
    std::printf("  印字された入力から導けない土圧の行のある設計: %d\n", pressures);
    std::printf("  判定の食い違う設計: %d\n", verdicts);
    std::printf("  図の線が文字を通る設計: %d\n", figures);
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
  if (exit_code != 0) print_stop(*log);
  print_findings(findings);
  Tally tally;
  tally.add(findings);
  tally.print();
  return findings.any() || exit_code < 0 ? 1 : 0;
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
  Tally tally;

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
    sweep::RunFindings findings;
    Outcome outcome;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!sweep::write_design(design, folder) || !copy_program_folder(call_.program_folder, folder / "program")) {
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
      findings = sweep::check_finished_run(folder / "program", outcome.exit_code, outcome.output);
    }
    report(design, outcome, findings);
    if (findings.any() && !call_.keep.empty()) {
      fs::create_directories(call_.keep, error);
      fs::remove_all(call_.keep / std::to_string(design.number), error);
      fs::copy(folder, call_.keep / std::to_string(design.number), fs::copy_options::recursive, error);
    }
    fs::remove_all(folder, error);
  }

  void report(const sweep::Design& design, const Outcome& outcome, const sweep::RunFindings& findings) {
    std::lock_guard lock(mutex_);
    (outcome.exit_code == 0 ? completed : stopped) += 1;
    tally.add(findings);
    std::printf("%s %s (終了コード %d)\n", findings.any() ? "NG" : "OK",
                platform::cp932_to_utf8(design.summary).c_str(), outcome.exit_code);
    if (outcome.exit_code != 0) print_stop(outcome.output);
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
      sweep::generate_designs(call->program_folder, call->seed, call->first + call->designs);
  if (all.empty()) {
    std::fprintf(stderr, "プログラムフォルダ %s のサンプルと断面表を読めません。\n", call->program_folder.c_str());
    return 2;
  }
  std::vector<sweep::Design> designs(std::make_move_iterator(all.begin() + call->first),
                                     std::make_move_iterator(all.end()));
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
              sweep.stopped, call->jobs, static_cast<long long>(seconds));
  sweep.tally.print();
  return sweep.tally.any == 0 ? 0 : 1;
}
