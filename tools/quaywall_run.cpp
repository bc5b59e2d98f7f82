// quaywall-run: opens a project file and runs the calculation on it without a
// screen, through the main window's own input pages and commands (the pages
// are filled from the project and committed by Run as in the window), and
// prints the adopted results as the result windows show them after a
// complete run: the result summary and, when the anchor-plate section check
// is run, its result window. `--help` says how it is called, what the answers
// file holds and what the exit codes mean.
//
// The project is read once without writing anything before the window starts:
// a project that cannot be opened leaves the program folder as it was.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/anchorplate/plate_result_window.h"
#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "tools/driver_arguments.h"
#include "tools/headless_session.h"
#include "tools/result_table.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCompleted = 0;
constexpr int kNotCompleted = 1;
constexpr int kWrongCall = 2;

constexpr const char* kUsage =
    "使い方: quaywall-run PROJECT.zd2 [--program-folder DIR] [--answers FILE]\n"
    "        quaywall-run --help\n";

void print_utf8(const std::string& cp932_line) { std::printf("%s\n", platform::cp932_to_utf8(cp932_line).c_str()); }

fs::path default_program_folder() { return platform::executable_folder().parent_path() / "program"; }

void print_help() {
  std::printf("%s", kUsage);
  std::printf(
      "\n"
      "プロジェクトファイルを主画面の「ファイル > 開く」で開き、「計算 > 実行」と同じく入力ページを確定して\n"
      "9 つの計算プログラムを順に実行し、開いた結果画面 (計算結果の一覧、控え版断面計算結果) を表で出力します。\n"
      "\n"
      "オプション:\n"
      "  --program-folder DIR  計算プログラムと計算用ファイルのあるプログラムフォルダ\n"
      "                        (既定: %s)\n"
      "  --answers FILE        計算中の確認に答えるファイル (下記)。ファイル自体は変更しません\n"
      "  -h, --help            この説明を表示して終了します\n"
      "\n"
      "答えのファイル:\n"
      "  1 行に 1 つの答えを、確認の出る順に書きます (主画面の確認も計算プログラムの確認も同じ順で取ります)。\n"
      "    確認のメッセージ          yes、no、ok、cancel\n"
      "    FAILANG (崩壊角の入力)    35 または 35 40 "
      "(層の上端と下端の角度、度。空白、「,」または「、」で区切ります)、\n"
      "                              cancel\n"
      "    CANDPICK (候補の選択)     候補の番号 (0 から)、cancel\n"
      "  答えが残っていない確認は安全に止まる答えを取ります: 確認には No、崩壊角は入力なし、候補は 0 番目。\n"
      "  FAILANG と CANDPICK は使えない答えを断って次の行を取り、確認のメッセージは使えない答えを断って\n"
      "  安全に止まる答えを取ります。すべての確認を、取った答え (断った答えはその旨) とともに標準エラーに出力します。\n"
      "\n"
      "保存:\n"
      "  プロジェクトを開いたときから内容が変わっているとき (古い版のファイルから読み、足りない値を既定値で\n"
      "  補ったときなど)、計算の前に「検討条件が更新されています。保存しますか？」と確認します。\n"
      "  yes: プロジェクトファイル (.zd2) を現在の版で上書きし、付随ファイル (.KYT、.PCY、.HKS) も書き込みます。\n"
      "       旧形式 (.xqw) から読んだプロジェクトは保存先を選べないため保存しません。\n"
      "  no (答えがないときも): 何も保存せずに計算します。cancel: 計算しません。\n"
      "  書き込んだファイルは標準エラーに「[保存] ファイル名 を書き込みました」と出力します。\n"
      "\n"
      "終了コード:\n"
      "  0  計算が最後まで完了しました (9 プログラムとも正常に終了)\n"
      "  1  計算が完了しませんでした (プログラムの中止、プログラムフォルダにないプログラム、取り消し、\n"
      "     ページにある入力できる範囲外の値、入力ファイルの書き込みの失敗など)\n"
      "  2  呼び出しの誤り、またはプロジェクトを開けませんでした (プログラムフォルダのファイルは変更しません)\n",
      default_program_folder().c_str());
}

int wrong_call(const std::string& reason) {
  std::fprintf(stderr, "%s\n%s詳しくは quaywall-run --help を参照してください。\n", reason.c_str(), kUsage);
  return kWrongCall;
}

struct Call {
  fs::path project_file;
  fs::path answers_file;
  fs::path program_folder = default_program_folder();
};

// The call's arguments; nullopt after a wrong call or the help, with the exit
// code in `exit_code`.
std::optional<Call> read_call(int argc, char** argv, int& exit_code) {
  const tools::DriverArguments read = tools::read_driver_arguments(
      argc, argv, "プロジェクトファイル",
      {{"--program-folder", "フォルダまたはファイル"}, {"--answers", "フォルダまたはファイル"}});
  if (read.help) {
    print_help();
    exit_code = kCompleted;
    return std::nullopt;
  }
  if (!read.wrong.empty()) {
    exit_code = wrong_call(read.wrong);
    return std::nullopt;
  }
  Call call;
  call.project_file = read.file;
  if (read.values.contains("--program-folder")) call.program_folder = read.values.at("--program-folder");
  if (read.values.contains("--answers")) call.answers_file = read.values.at("--answers");
  // Start-up makes the program folder the current folder.
  call.project_file = fs::absolute(call.project_file);
  call.program_folder = fs::absolute(call.program_folder);
  if (!call.answers_file.empty()) call.answers_file = fs::absolute(call.answers_file);
  return call;
}

// A result window as a table, closed by the judgement of all its checks.
void print_result_window(ui::Form& window) {
  std::printf("\n");
  print_utf8(window.caption());
  for (const std::string& line : tools::result_table(window)) print_utf8(line);
  print_utf8(tools::verdict(window));
}

// What a program folder holds, for a user whose folder lacks a program.
std::string folder_layout() {
  return "プログラムフォルダには計算の 9 プログラム (" + run::chain_programs("、") +
         ") と FAILANG、CANDPICK、VIEWQVE2、PMVDLG、計算用のデータファイル (矢板・腹起し・タイ材の断面性能表、"
         "帳票のテンプレートと図など) を並べて置きます。";
}

// Why the chain stopped, in UTF-8.
std::string why_stopped(const run::ChainResult& chain, const fs::path& program_folder) {
  if (chain.failure == run::ChainFailure::Missing) {
    return chain.failed_program + " がプログラムフォルダ " + program_folder.string() + " にないか、起動できません。\n" +
           folder_layout();
  }
  if (chain.failure == run::ChainFailure::ExitCode && chain.exit_code == 1)
    return "終了コード 1 で終了しました (理由はそのプログラムのメッセージのとおり)";
  return platform::cp932_to_utf8(run::describe_failure(chain));
}

// The batch programs and this run take their answers from one queue: a
// private copy of the answers file (empty without one), which they consume.
class AnswerQueue {
public:
  bool open(const fs::path& answers) {
    char name[] = "/tmp/quaywall-run-answersXXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return false;
    ::close(fd);
    queue_ = name;
    std::error_code error;
    if (!answers.empty()) fs::copy_file(answers, queue_, fs::copy_options::overwrite_existing, error);
    if (error) return false;
    ::setenv("PMV_SCRIPT", queue_.c_str(), 1);
    return true;
  }
  ~AnswerQueue() {
    std::error_code ignored;
    if (!queue_.empty()) fs::remove(queue_, ignored);
  }

private:
  fs::path queue_;
};

// Whether the project can be opened, told on standard error when it cannot.
bool can_open(const Call& call) {
  std::error_code error;
  if (!fs::is_directory(call.program_folder, error)) {
    std::fprintf(stderr, "プログラムフォルダ %s がありません。\n", call.program_folder.c_str());
    return false;
  }
  const app::FileResult read = tools::read_without_writing(call.program_folder, call.project_file);
  if (!read)
    std::fprintf(stderr, "プロジェクト %s を開けませんでした:\n%s\n", call.project_file.c_str(),
                 platform::cp932_to_utf8(read.message).c_str());
  return read.ok;
}

int run_project(const Call& call) {
  AnswerQueue answers;
  if (!answers.open(call.answers_file)) {
    std::fprintf(stderr, "答えのファイル %s を読めません。\n", call.answers_file.c_str());
    return kWrongCall;
  }
  if (!can_open(call)) return kWrongCall;

  tools::HeadlessSession session(call.program_folder);
  session.desktop.from_script = true;
  bool plate_checked = false;
  session.desktop.on_modal = [&plate_checked](ui::Form& form) {
    print_result_window(form);
    plate_checked = plate_checked || form.name() == anchorplate::kPlateResultWindowName;
  };
  session.on_user_file_written = [](const fs::path& file) {
    std::fprintf(stderr, "[保存] %s を書き込みました\n", file.c_str());
  };
  // The boxes of start-up and Open, on standard error, say why they failed.
  if (!session.start()) {
    std::fprintf(stderr, "プログラムフォルダ %s で主画面を起動できませんでした。\n", call.program_folder.c_str());
    return kWrongCall;
  }
  if (!session.open(call.project_file)) {
    std::fprintf(stderr, "プロジェクト %s を開けませんでした。\n", call.project_file.c_str());
    return kWrongCall;
  }
  const auto& project = session.commands().project().data;
  std::printf("プロジェクト %s (プログラムフォルダ %s)\n", project.file_path.c_str(), call.program_folder.c_str());

  const auto outcome = session.commands().program().run();
  switch (outcome.stage) {
    case commands::RunOutcome::Stage::Completed:
      // As the result summary of the report says: the safety factors of an
      // anchor plate are not the check of its section.
      if (app::anchorage_type_of(project.basic_conditions) == formats::kAnchorPlate && !plate_checked)
        std::printf("\n控え版の断面計算は行っていません。\n");
      std::printf("計算は完了しました (9 プログラム)。\n");
      return kCompleted;
    case commands::RunOutcome::Stage::Cancelled:
      std::printf("計算は取り消されました。\n");
      return kNotCompleted;
    case commands::RunOutcome::Stage::NoDialogs:
      std::printf("計算中の確認を画面に表示できないため、計算は行っていません。\n");
      return kNotCompleted;
    case commands::RunOutcome::Stage::ValueRefused:
      std::printf("入力値が範囲外か計算できない値のため、計算は行っていません。\n");
      return kNotCompleted;
    case commands::RunOutcome::Stage::WriteFailed:
      std::printf("入力ファイルを書き込めませんでした。計算は行っていません。\n");
      return kNotCompleted;
    case commands::RunOutcome::Stage::ChainStopped:
      break;
  }
  const auto& chain = outcome.chain;
  std::printf("計算は %s (9 段階の %d 番目) で中止しました: %s\n", chain.failed_program.c_str(), chain.failed_step + 1,
              why_stopped(chain, call.program_folder).c_str());
  return kNotCompleted;
}

}  // namespace

int main(int argc, char** argv) {
  int exit_code = kCompleted;
  const auto call = read_call(argc, argv, exit_code);
  return call ? run_project(*call) : exit_code;
}
