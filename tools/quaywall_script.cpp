// quaywall-script: runs a page script against the main window's real pages,
// windows and commands without a screen (see the README, "Page scripts").
// `--help` says how it is called, what a script holds and what the exit
// codes mean.
//
//   quaywall-script SCRIPT [--program-folder DIR]
//
// The program folder defaults to ../program beside this tool (the build's
// program folder). Exit code 0 at the end of the script; 2 for a wrong call,
// a script that cannot be read, a window that cannot start, or at a line it
// does not understand (its number is written to standard error).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/driver_arguments.h"
#include "tools/headless_session.h"
#include "tools/page_script.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "使い方: quaywall-script SCRIPT [--program-folder DIR]\n"
    "        quaywall-script --help\n";

fs::path default_program_folder() { return platform::executable_folder().parent_path() / "program"; }

void print_help() {
  std::printf("%s", kUsage);
  std::printf(
      "\n"
      "主画面の入力ページ・画面・コマンドを画面なしで動かし、スクリプトの行を順に実行します。\n"
      "主画面は XQW_WIN と同じく新しいプロジェクトで始まり、利用者の設定は変更しません。\n"
      "\n"
      "オプション:\n"
      "  --program-folder DIR  計算プログラムと計算用ファイルのあるプログラムフォルダ\n"
      "                        (既定: %s)\n"
      "  -h, --help            この説明を表示して終了します\n"
      "\n"
      "スクリプト (UTF-8、1 行に 1 コマンド、# で始まる行は注釈、パスはスクリプトのフォルダから):\n"
      "  open PATH、new           ファイル > 開く (PATH を選ぶ)、ファイル > 新規作成\n"
      "  save PATH                ファイル > 名前を付けて保存 (PATH に上書き)\n"
      "  run、commit              計算の実行 (F5)、全ページの確定\n"
      "  page N、subtab N         ページボタン opt_menu(N) を押す、表示中のページのタブ N を選ぶ\n"
      "  menu NAME                メニュー項目 NAME を選ぶ (help_ver、mode_menu(1))\n"
      "  click C、focus C         コントロール C をクリックする、C にフォーカスを移す\n"
      "  type C TEXT              テキストボックス C の文字を TEXT に置き換えてフォーカスを外す\n"
      "  choose C N               リストまたはコンボ C の項目 N を選ぶ\n"
      "  cell GRID R C TEXT       表 GRID のセル (R, C) を TEXT に書き換えて編集を終える\n"
      "  answer yes|no|ok|cancel  次に出る確認への答え (なければ No、通知には OK)\n"
      "  show C                   コントロール C の文字、値、有効、表示、見出しを出力する\n"
      "  cell? GRID R C           表 GRID のセル (R, C) の文字とロックを出力する\n"
      "  field PATH               プロジェクトデータの値を出力する (basic_conditions.case_seismic)\n"
      "  コントロールは NAME または NAME(I) で、ほかの画面のコントロールは FORM.CONTROL で指定します。\n"
      "  表示された確認は「box 題名: 本文」と出力します。出力は UTF-8 です。\n"
      "  利用者にできない操作 (無効や非表示のコントロールなど) は標準エラーに行番号とともに出力して続けます。\n"
      "\n"
      "終了コード:\n"
      "  0  スクリプトを最後まで実行しました\n"
      "  2  呼び出しの誤り、スクリプトを読めない、主画面を起動できない、または解釈できない行\n"
      "     (コマンド、コントロール、項目の名前の誤り。行番号を標準エラーに出力します)\n",
      default_program_folder().c_str());
}

int wrong_call(const std::string& reason) {
  std::fprintf(stderr, "%s\n%s詳しくは quaywall-script --help を参照してください。\n", reason.c_str(), kUsage);
  return tools::kScriptStopped;
}

struct Call {
  fs::path script_file;
  fs::path program_folder = default_program_folder();
};

// The call's arguments; nullopt after a wrong call or the help, with the exit
// code in `exit_code`.
std::optional<Call> read_call(int argc, char** argv, int& exit_code) {
  const tools::DriverArguments read =
      tools::read_driver_arguments(argc, argv, "スクリプト", {{"--program-folder", "フォルダ"}});
  if (read.help) {
    print_help();
    exit_code = tools::kScriptDone;
    return std::nullopt;
  }
  if (!read.wrong.empty()) {
    exit_code = wrong_call(read.wrong);
    return std::nullopt;
  }
  Call call;
  call.script_file = read.file;
  if (read.values.contains("--program-folder")) call.program_folder = read.values.at("--program-folder");
  return call;
}

int run_script(const Call& call) {
  std::ifstream in(call.script_file);
  if (!in) {
    std::fprintf(stderr, "スクリプト %s を読めません。\n", call.script_file.c_str());
    return tools::kScriptStopped;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  tools::HeadlessSession session(call.program_folder);
  tools::PageScript script(session, fs::absolute(call.script_file).parent_path(), std::cout, std::cerr);
  if (!session.start()) {
    std::fprintf(stderr, "プログラムフォルダ %s で主画面を起動できませんでした。\n", call.program_folder.c_str());
    return tools::kScriptStopped;
  }
  return script.run(std::move(lines));
}

}  // namespace

int main(int argc, char** argv) {
  int exit_code = tools::kScriptDone;
  const auto call = read_call(argc, argv, exit_code);
  return call ? run_script(*call) : exit_code;
}
