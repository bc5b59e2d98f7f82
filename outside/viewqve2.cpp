// VIEWQVE2: the stand-in for the outside report viewer. Started by Print with
// "/PDTOPEN" in the program folder, it lists the report chapters (*.PDT) of the
// last run with their titles (the first line of each chapter) on standard
// output, in UTF-8, and ends with exit code 0. Without "/PDTOPEN" it has
// nothing to show and ends with 1.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

bool is_chapter(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return extension == ".PDT";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) != "/PDTOPEN") {
    std::fprintf(stderr, "VIEWQVE2: usage: VIEWQVE2 /PDTOPEN\n");
    return 1;
  }
  std::vector<fs::path> chapters;
  std::error_code error;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && is_chapter(it->path())) chapters.push_back(it->path().filename());
  }
  std::sort(chapters.begin(), chapters.end());
  for (const auto& chapter : chapters) {
    const auto lines = platform::read_lines(chapter);
    const std::string title = lines && !lines->empty() ? lines->front() : std::string();
    std::printf("%s\t%s\n", chapter.string().c_str(), platform::cp932_to_utf8(title).c_str());
  }
  std::printf("%zu chapters\n", chapters.size());
  return 0;
}
