// Writes the shipped project files (the new-project template and the sample
// project) into the folder given as the only argument, normally data/.

#include <cstdio>

#include "platform/text.h"
#include "tools/shipped_projects/shipped_projects.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_shipped_projects FOLDER\n");
    return 2;
  }
  const app::FileResult result = app::write_shipped_projects(argv[1]);
  if (!result) {
    std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(result.message).c_str());
    return 1;
  }
  return 0;
}
