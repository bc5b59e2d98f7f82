/*
 * Turns each crossing of a drawn line and a text into one Japanese sentence that gives the file
 * name, the line's kind and end points, and the text with its position. A figure that cannot be
 * read becomes a finding itself, so it is not mistaken for one without crossings.
 */
#include "tools/run_checks/figure_lines.h"

#include "outside/viewer_figure.h"
#include "tools/figures/figure_text_check.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

std::string kind_name(figures::DrawnSegment::Kind kind) {
  switch (kind) {
    case figures::DrawnSegment::Kind::Line:
      return "線";
    case figures::DrawnSegment::Kind::Arrow:
      return "矢印";
    case figures::DrawnSegment::Kind::TriangleEdge:
      return "塗り三角形の辺";
  }
  return "";
}

// The casts drop the fraction toward zero rather than round: (12.9, -0.5) prints as "(12, 0)".
std::string point(double x, double y) {
  return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")";
}

}  // namespace

std::vector<std::string> check_figure_lines(const fs::path& program_folder) {
  std::vector<std::string> findings;
  std::error_code error;
  // Through the error_code overload a folder that cannot be opened gives an empty range instead of
  // an exception.
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    if (!entry.is_regular_file() || upper(entry.path().extension().string()) != ".PZK") continue;
    const std::string name = entry.path().filename().string();
    const auto figure = viewer::read_figure(entry.path());
    if (!figure) {
      findings.push_back(name + " の図を読めません");
      continue;
    }
    for (const auto& crossing : figures::lines_through_texts(*figure, figures::Glyphs::AsDrawn)) {
      const auto& line = crossing.line;
      const auto& text = *crossing.text;
      findings.push_back(name + " の" + kind_name(line.kind) + " " + point(line.from.x, line.from.y) + "-" +
                         point(line.to.x, line.to.y) + " が文字「" + text.text + "」" + point(text.at.x, text.at.y) +
                         " を通ります");
    }
  }
  return findings;
}

}  // namespace sweep
