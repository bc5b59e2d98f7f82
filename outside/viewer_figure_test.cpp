// Reading figure files: every record kind, and damage that is skipped.
#include <gtest/gtest.h>

#include <variant>

#include "outside/viewer_figure.h"

namespace {

using viewer::ArrowRecord;
using viewer::BoxRecord;
using viewer::LegendRecord;
using viewer::LineRecord;
using viewer::TextRecord;
using viewer::TriangleRecord;

TEST(ViewerFigureTest, ReadsEveryRecordKind) {
  // The text after the K line belongs to that record, so the nine lines below the size line's
  // place and title yield seven records, in file order.
  const auto figure = viewer::parse_figure({"ZM_ZMT00.PZK    モーメント図", "46  64", "Q    0    0 3900 5900 0 3",
                                            "L    0  300 3900  300 1 2", "K  100  225  150  150   90 3",
                                            "モーメント図", "P 10 20 30 40 50 60 1", "Y  100 -200  300  400 30 20 2",
                                            "#   ﾓｰﾒﾝﾄ Ｍ", "L   12   13   14   15 2 3"});
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->title, "モーメント図");
  EXPECT_EQ(figure->width_cells, 46);
  EXPECT_EQ(figure->height_lines, 64);
  // ASSERT rather than EXPECT: the indexing below would run past the end of a shorter vector.
  ASSERT_EQ(figure->records.size(), 7u);

  // std::get throws when the variant holds another kind, so these lookups check the order of the
  // records as well as their fields.
  const auto& box = std::get<BoxRecord>(figure->records[0]);
  EXPECT_EQ(box.corner2.x, 3900);
  EXPECT_EQ(box.pen, 3);
  const auto& line = std::get<LineRecord>(figure->records[1]);
  EXPECT_EQ(line.from.y, 300);
  EXPECT_EQ(line.style, 1);
  const auto& text = std::get<TextRecord>(figure->records[2]);
  EXPECT_EQ(text.at.x, 100);
  EXPECT_EQ(text.height, 150);
  EXPECT_EQ(text.angle, 90);
  EXPECT_EQ(text.text, "モーメント図");
  EXPECT_EQ(std::get<TriangleRecord>(figure->records[3]).corners[2].y, 60);
  const auto& arrow = std::get<ArrowRecord>(figure->records[4]);
  EXPECT_EQ(arrow.from.y, -200);
  EXPECT_EQ(arrow.heads, 2);
  // A legend names the curve that follows it and takes its line.
  const auto& legend = std::get<LegendRecord>(figure->records[5]);
  EXPECT_EQ(legend.text, "ﾓｰﾒﾝﾄ Ｍ");
  // Style 2 and pen 3 come from the closing L record and differ from the defaults 0 and 2, so a
  // legend left unfilled would fail here.
  EXPECT_EQ(legend.style, 2);
  EXPECT_EQ(legend.pen, 3);
}

TEST(ViewerFigureTest, SkipsRecordsThatCannotBeRead) {
  // In order: too few numbers, a word for a number, a readable line with a trailing word, a
  // coordinate out of range, an unknown letter, a text of height 0, an empty line, a readable box,
  // and a text whose second line is absent. The K of height 0 still takes the line after it as its
  // text; otherwise that L would count as a third record.
  const auto figure = viewer::parse_figure({"BAD.PZK  壊れた図", "46 30", "L 1 2 3", "L 1 2 x 4 0 2",
                                            "L 1 2 3 4 0 2 extra", "L 99999999 0 0 0 0 2", "Z 1 2 3 4",
                                            "K 1 2 0 60 0 2", "L 1 1 1 1 0 2 (this line is the bad text's)",
                                            "", "Q 5 6 7 8 0 3", "K 1 2 60 60 0 2"});
  ASSERT_TRUE(figure);
  ASSERT_EQ(figure->records.size(), 2u);  // the line with a word after its fields, and the box
  EXPECT_TRUE(std::holds_alternative<LineRecord>(figure->records[0]));
  EXPECT_TRUE(std::holds_alternative<BoxRecord>(figure->records[1]));
}

TEST(ViewerFigureTest, AFigureWithoutItsSizeLineIsDamaged) {
  // No lines at all, no size line, one number, a word for the height, a zero width, and a record
  // where the size belongs.
  for (const auto& lines : std::vector<std::vector<std::string>>{
           {}, {"NAME.PZK  title"}, {"NAME.PZK  title", "46"}, {"NAME.PZK  title", "46 x"},
           {"NAME.PZK  title", "0 30"}, {"NAME.PZK  title", "L 1 2 3 4 0 2"}}) {
    EXPECT_FALSE(viewer::parse_figure(lines)) << (lines.size() > 1 ? lines[1] : "");
  }
  // An oversized size line is no damage: the figure is read with its height held to 1000 lines or
  // fewer.
  const auto huge = viewer::parse_figure({"NAME.PZK  title", "46000 99999"});
  ASSERT_TRUE(huge);
  EXPECT_LE(huge->height_lines, 1000);
}

TEST(ViewerFigureTest, ExtentHoldsLinesAndTexts) {
  const auto figure = viewer::parse_figure({"F.PZK  t", "46 30", "L 100 200 300 400 0 2", "K 300 500 60 60 0 2",
                                            "ABCD", "K 0 1000 100 100 90 2", "AB"});
  ASSERT_TRUE(figure);
  const auto extent = viewer::figure_extent(*figure);
  ASSERT_TRUE(extent);
  EXPECT_DOUBLE_EQ(extent->right, 420);  // four half-width characters of 60 / 2 from x 300
  // The upright text starts its base line at y 1000, below the line's 400 and the level text's
  // 500.
  EXPECT_DOUBLE_EQ(extent->bottom, 1000);
  EXPECT_NEAR(extent->left, -100, 1e-9);  // the upright text reaches left by its height
  // The upright text rises two half-width characters of 100 / 2, from 1000 to 900, and the level
  // text reaches 500 - 60 = 440, so the line's y 200 stays topmost.
  EXPECT_NEAR(extent->top, 200, 1e-9);
  // A size line alone makes a readable figure, so the dereference holds and only the extent is
  // empty.
  EXPECT_FALSE(viewer::figure_extent(*viewer::parse_figure({"E.PZK  t", "46 30"})));
}

}  // namespace
