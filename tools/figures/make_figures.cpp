// make_figures FOLDER: makes every figure source FOLDER/sources/NAME.fig into
// FOLDER/NAME.PZK (normally data/figures).

#include <cstdio>
#include <exception>

#include "tools/figures/figure_source.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_figures FOLDER\n");
    return 2;
  }
  try {
    for (const auto& name : figures::make_figures(argv[1])) std::printf("%s\n", name.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
