// phri_curves <folder>: writes CGATA.MST and SGATA.MST into the folder.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/phri_curves/curve_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: phri_curves <folder>\n");
    return 1;
  }
  for (phri_curves::Ground ground : {phri_curves::Ground::C, phri_curves::Ground::S}) {
    const std::string path = std::string(argv[1]) + "/" + phri_curves::curve_file_name(ground);
    std::ofstream out(path, std::ios::binary);
    out << phri_curves::format_curve_file(ground, phri_curves::curve_table(ground));
    if (!out.flush()) {
      std::fprintf(stderr, "phri_curves: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
