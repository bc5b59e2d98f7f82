// quaywall-script: runs a page script against the main window's real pages,
// windows and commands without a screen (see the README, "Page scripts").
//
//   quaywall-script SCRIPT [--program-folder DIR]
//
// The program folder defaults to ../program beside this tool (the build's
// program folder). Exit code 0 at the end of the script; 2 for a wrong call,
// a script that cannot be read, or at a line it does not understand (its
// number is written to standard error).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/headless_session.h"
#include "tools/page_script.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::fprintf(stderr, "usage: quaywall-script SCRIPT [--program-folder DIR]\n");
  return tools::kScriptStopped;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path script_file;
  fs::path program_folder = platform::executable_folder().parent_path() / "program";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--program-folder") == 0 && i + 1 < argc) {
      program_folder = argv[++i];
    } else if (argv[i][0] == '-' || !script_file.empty()) {
      return usage();
    } else {
      script_file = argv[i];
    }
  }
  if (script_file.empty()) return usage();
  std::ifstream in(script_file);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", script_file.c_str());
    return tools::kScriptStopped;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  tools::HeadlessSession session(program_folder);
  tools::PageScript script(session, fs::absolute(script_file).parent_path(), std::cout, std::cerr);
  if (!session.start()) return tools::kScriptStopped;
  return script.run(std::move(lines));
}
