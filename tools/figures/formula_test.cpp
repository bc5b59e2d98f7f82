// Formula notation laid out as figure texts and lines.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text.h"
#include "tools/figures/formula.h"

namespace {

using figures::lay_out_formula;
using figures::TextSize;

constexpr TextSize kSize = {100, 80};

TEST(FormulaTest, PlainTextIsOneTextAsWideAsItsBytes) {
  const auto layout = lay_out_formula("Ｍp ＝ 1.5", 200, 300, kSize);
  ASSERT_EQ(layout.texts.size(), 1u);
  EXPECT_TRUE(layout.lines.empty());
  EXPECT_EQ(layout.texts[0].text, platform::utf8_to_cp932("Ｍp ＝ 1.5"));
  EXPECT_DOUBLE_EQ(layout.texts[0].x, 200);
  EXPECT_DOUBLE_EQ(layout.texts[0].y, 300);
  EXPECT_DOUBLE_EQ(layout.width, 10 * 40);  // 10 bytes of half a full-width character each
}

TEST(FormulaTest, ScriptsAreSmallerAndShiftedAndTakeTheirOwnWidth) {
  const auto layout = lay_out_formula("Ｍ_{ap}x^2", 0, 1000, kSize);
  ASSERT_EQ(layout.texts.size(), 4u);
  const auto& sub = layout.texts[1];
  EXPECT_EQ(sub.text, "ap");
  EXPECT_DOUBLE_EQ(sub.size.height, 70);
  EXPECT_DOUBLE_EQ(sub.size.width, 56);
  EXPECT_DOUBLE_EQ(sub.x, 80);
  EXPECT_GT(sub.y, 1000);  // lowered
  const auto& x = layout.texts[2];
  EXPECT_DOUBLE_EQ(x.x, 80 + 2 * 28);
  EXPECT_DOUBLE_EQ(x.y, 1000);
  const auto& super = layout.texts[3];
  EXPECT_EQ(super.text, "2");
  EXPECT_LT(super.y, 1000);  // raised
  EXPECT_DOUBLE_EQ(layout.width, 80 + 56 + 40 + 28);
}

TEST(FormulaTest, AFractionStandsOverAndUnderItsBarCentred) {
  const auto layout = lay_out_formula("\\frac{a}{bbb}", 0, 1000, kSize);
  ASSERT_EQ(layout.texts.size(), 2u);
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& bar = layout.lines[0];
  const auto& top = layout.texts[0];
  const auto& bottom = layout.texts[1];
  EXPECT_DOUBLE_EQ(bar.y1, bar.y2);
  EXPECT_LT(bar.y1, 1000);  // on the axis of the line, above the base line
  // The numerator's base line is above the bar, the denominator wholly below it.
  EXPECT_LT(top.y, bar.y1);
  EXPECT_GT(bottom.y - 0.85 * kSize.height, bar.y1);
  // The bar spans the wider part; both parts are centred on it.
  EXPECT_LE(bar.x1, bottom.x);
  EXPECT_GE(bar.x2, bottom.x + 3 * 40);
  EXPECT_DOUBLE_EQ(top.x + 40 / 2.0, bottom.x + 3 * 40 / 2.0);
  EXPECT_GT(layout.ascent, kSize.height);
  EXPECT_GT(layout.descent, kSize.height / 2);
}

TEST(FormulaTest, ARootSignRunsOverItsWholeRadicand) {
  const auto layout = lay_out_formula("\\sqrt{ab}＋c", 0, 1000, kSize);
  ASSERT_EQ(layout.texts.size(), 2u);
  ASSERT_EQ(layout.lines.size(), 4u);
  const auto& radicand = layout.texts[0];
  const auto& bar = layout.lines[3];
  EXPECT_DOUBLE_EQ(bar.y1, bar.y2);
  EXPECT_LT(bar.y1, 1000 - 0.85 * kSize.height);  // above the radicand
  EXPECT_LE(bar.x1, radicand.x);
  EXPECT_GE(bar.x2, radicand.x + 2 * 40);
  // The stroke up to the bar starts at the foot, below the base line.
  EXPECT_GE(layout.lines[2].y1, 1000);
  EXPECT_DOUBLE_EQ(layout.lines[2].x2, bar.x1);
  // What follows starts after the root.
  EXPECT_GE(layout.texts[1].x, bar.x2);
}

TEST(FormulaTest, GroupsNest) {
  const auto layout = lay_out_formula("\\frac{2q}{3}x^{2}＋\\sqrt{\\frac{a}{b}}", 0, 0, kSize);
  EXPECT_EQ(layout.texts.size(), 7u);
  EXPECT_EQ(layout.lines.size(), 6u);  // two fraction bars and the four strokes of the root
}

TEST(FormulaTest, UnbalancedNotationIsRefused) {
  for (const char* bad : {"\\frac{a}", "\\frac{a}b", "x^{2", "x}", "x_", "\\sqrt a"}) {
    EXPECT_THROW(lay_out_formula(bad, 0, 0, kSize), std::invalid_argument) << bad;
  }
}

}  // namespace
