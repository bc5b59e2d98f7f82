#pragma once
// The command line of the drivers quaywall-run and quaywall-script: one file,
// options that each take the value after them, and the help. Its messages
// are UTF-8, as the drivers print them: only the drivers include it.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tools {

// An option and what its value names ("フォルダ").
struct DriverOption {
  std::string name;
  std::string value_word;
};

struct DriverArguments {
  bool help = false;
  std::string wrong;  // why the call is wrong; empty for a call that is not
  std::filesystem::path file;
  std::map<std::string, std::filesystem::path> values;  // of the options given
};

// Reads the arguments after the program's name: "-h" or "--help" ends the
// reading with the help; `file_word` names the one file in the messages.
inline DriverArguments read_driver_arguments(int argc, char** argv, const std::string& file_word,
                                             const std::vector<DriverOption>& options) {
  DriverArguments read;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      read.help = true;
      return read;
    }
    const auto option =
        std::find_if(options.begin(), options.end(), [&](const DriverOption& o) { return o.name == argument; });
    if (option != options.end()) {
      if (i + 1 == argc) {
        read.wrong = argument + " の後に" + option->value_word + "を指定してください。";
        return read;
      }
      read.values[argument] = argv[++i];
    } else if (argument.starts_with("-")) {
      read.wrong = "知らないオプションです: " + argument;
      return read;
    } else if (!read.file.empty()) {
      read.wrong = file_word + "は 1 つだけ指定してください。";
      return read;
    } else {
      read.file = argument;
    }
  }
  if (read.file.empty()) read.wrong = file_word + "を指定してください。";
  return read;
}

}  // namespace tools
