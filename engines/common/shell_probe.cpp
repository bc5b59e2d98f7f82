// A batch program on the shell, for tests: PROBE.TXT in the current folder
// says whether it returns normally, fails or asks a question.
#include <fstream>
#include <string>

#include "engines/common/shell.h"

int main() {
  return engine::run_program("probe", [] {
    std::string behaviour;
    std::ifstream("PROBE.TXT") >> behaviour;
    if (behaviour == "fatal") platform::fatal_error("(ERROR)-probe");
    if (behaviour == "question") engine::ask_or_end("go on?");
  });
}
