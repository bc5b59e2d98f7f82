// phri_curves <folder>: writes the standard curves of both grounds into the folder.
#include <cstdio>

#include "formats/standard_curves.h"
#include "tools/phri_curves/curve_table.h"

// Computes the full table of each ground, C-type first, and writes it to the given folder. A wrong
// argument count or the first failed write ends the run with 1; a file already written stays.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: phri_curves <folder>\n");
    return 1;
  }
  for (phri_curves::Ground ground : {phri_curves::Ground::C, phri_curves::Ground::S}) {
    const formats::CurveGround file = phri_curves::curve_ground(ground);
    if (!formats::write_standard_curve_file(argv[1], file, phri_curves::curve_table(ground))) {
      std::fprintf(stderr, "phri_curves: cannot write %s in %s\n", formats::standard_curve_file_name(file), argv[1]);
      return 1;
    }
  }
  return 0;
}
