// The static figures: sources made into figure files, and data/figures
// holding exactly what the generator makes of its sources.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "outside/viewer_figure.h"
#include "platform/text.h"
#include "tests/support/figure_text_boxes.h"
#include "tests/support/test_paths.h"
#include "tools/figures/figure_source.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

const fs::path kFigureFolder = test_support::source_folder() / "data" / "figures";

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string joined_crlf(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

TEST(FigureSourceTest, RecordsAreWrittenAsTheFigureFilesHoldThem) {
  const Lines figure = figures::make_figure(
      "TEST", {"# a sketch", "title 説明図", "room 46 9", "Q 0 0 3900 2200 0 3", "P 100 200 300 200 200 100 1",
               "L 2000 300 2000 2200 0 3", "Y 3100 1200 3100 1600 30 20 2", "K 2000 300 60 60 0 2 タイ材取付け位置",
               "font 60 60", "text 100 200 Ｘ"});
  EXPECT_EQ(figure,
            (Lines{platform::utf8_to_cp932("TEST.PZK  説明図"), "46 9", "Q    0    0 3900 2200 0 3",
                   "P  100  200  300  200  200  100 1", "L 2000  300 2000 2200 0 3", "Y 3100 1200 3100 1600 30 20 2",
                   "K 2000  300   60   60    0 2", platform::utf8_to_cp932("タイ材取付け位置"),
                   "K  100  200   60   60    0 2", platform::utf8_to_cp932("Ｘ")}));
}

TEST(FigureSourceTest, WithoutARoomTheFigureTakesTheLinesItNeedsAtItsOwnSize) {
  const Lines figure = figures::make_figure("F", {"title 式", "text 0 100 a", "text 0 1000 b"});
  // 100 - 74 to 1000: about eleven lines of 87 units, and half a line.
  EXPECT_EQ(figure[1], "46 12");
  EXPECT_EQ(figure[2], "K    0  100   74   80    0 2");
}

TEST(FigureSourceTest, AFaultySourceNamesItsLine) {
  struct Case {
    Lines source;
    const char* message;
  };
  const Case cases[] = {
      {{"title t", "circle 1 2 3"}, "F line 2: unknown line \"circle\""},
      {{"title t", "L 1 2 3"}, "F line 2: a number is missing"},
      {{"title t", "", "text 0 0 \\frac{a}"}, "F line 3: a group '{...}' is missing"},
      {{"text 0 0 a"}, "F: no title"},
      {{"title t"}, "F: nothing is drawn"},
  };
  for (const auto& c : cases) {
    try {
      figures::make_figure("F", c.source);
      ADD_FAILURE() << c.message;
    } catch (const figures::SourceError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// data/figures holds exactly what the generator makes of its sources; after a
// change of a source or of the generator run make_figures data/figures.
TEST(FigureSourceTest, ShippedFiguresAreTheGeneratorsOutput) {
  const auto sources = figures::figure_sources(kFigureFolder);
  ASSERT_FALSE(sources.empty());
  std::set<std::string> made;
  for (const auto& source : sources) {
    const std::string name = source.stem().string();
    SCOPED_TRACE(name);
    const auto lines = platform::read_lines(source);
    ASSERT_TRUE(lines);
    EXPECT_EQ(bytes_of(kFigureFolder / (name + ".PZK")), joined_crlf(figures::make_figure(name, *lines)));
    made.insert(name + ".PZK");
  }
  for (const auto& entry : fs::directory_iterator(kFigureFolder)) {
    if (entry.is_regular_file()) {
      EXPECT_TRUE(made.contains(entry.path().filename().string())) << entry.path();
    }
  }
}

// Every shipped figure reads back and fits its room at its own size, so that
// its texts keep the size they were written with.
TEST(FigureSourceTest, ShippedFiguresFitTheirRoomAtTheirOwnSize) {
  for (const auto& source : figures::figure_sources(kFigureFolder)) {
    const std::string name = source.stem().string();
    SCOPED_TRACE(name);
    const auto figure = viewer::read_figure(kFigureFolder / (name + ".PZK"));
    ASSERT_TRUE(figure);
    const auto extent = viewer::figure_extent(*figure);
    ASSERT_TRUE(extent);
    EXPECT_LE(extent->right - extent->left,
              viewer::kFigureFill * figure->width_cells * 2 * viewer::kFigureUnitsPerColumn);
    EXPECT_LE(extent->bottom - extent->top,
              viewer::kFigureFill * (figure->height_lines - 0.5) * viewer::kFigureUnitsPerLine);
  }
}

// The shipped figures are held to the check of the drawn ones: no line runs
// through a text.
TEST(FigureSourceTest, ShippedFiguresDrawNoLineThroughAText) {
  for (const auto& source : figures::figure_sources(kFigureFolder)) {
    const fs::path figure = kFigureFolder / (source.stem().string() + ".PZK");
    EXPECT_TRUE(test_support::no_line_runs_through_a_text(figure)) << figure.filename();
  }
}

}  // namespace
