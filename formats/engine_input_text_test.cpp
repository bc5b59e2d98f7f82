/*
 * Pins the exact text of numbers and lines in the engine input files, blanks included. Tables of
 * value and expected text cover the number and pattern forms, and the line tests build a whole
 * list and compare it in order.
 */
#include "formats/engine_input_text.h"

#include <gtest/gtest.h>

namespace {

struct RealCase {
  double value;
  const char* text;
};

TEST(NumberForm, IntegersTakeASignPositionAndATrailingBlank) {
  EXPECT_EQ(formats::integer_form(0), " 0 ");
  EXPECT_EQ(formats::integer_form(1), " 1 ");
  EXPECT_EQ(formats::integer_form(-2), "-2 ");
  EXPECT_EQ(formats::integer_form(42), " 42 ");
}

TEST(NumberForm, RealsAreShortestDecimalText) {
  // The rows cover both signs of zero, whole values without a point, the exponent form and the cut
  // at 15 digits, which turns 2/3 into 0.666666666666667.
  const RealCase cases[] = {
      {0.0, " 0 "},
      {-0.0, " 0 "},
      {2.0, " 2 "},
      {3.0, " 3 "},
      {1.25, " 1.25 "},
      {-0.5, "-0.5 "},
      {0.5, " 0.5 "},
      {1.5, " 1.5 "},
      {180.0, " 180 "},
      {-8.25, "-8.25 "},
      {0.0015, " 0.0015 "},
      {1e-10, " 1E-10 "},
      {2.0 / 3.0, " 0.666666666666667 "},
      {0.1 + 0.2, " 0.3 "},
      {-1234567.5, "-1234567.5 "},
  };
  for (const auto& c : cases) EXPECT_EQ(formats::number_form(c.value), c.text) << c.value;
}

struct PatternCase {
  double value;
  int decimals;
  const char* text;
};

TEST(Pattern, FixedDecimalsRoundedHalfAwayFromZero) {
  // Several rows lie on a decimal half that binary cannot hold. 1.005 is stored slightly below
  // itself, so rounding the stored value would give 1.00 where 1.01 is expected; 0.15 to one
  // decimal would likewise give 0.1, not 0.2.
  const PatternCase cases[] = {
      {5.0, 2, "5.00 "},
      {12.25, 1, "12.3 "},
      {-1.234, 2, "-1.23 "},
      {0.125, 2, "0.13 "},
      {-0.125, 2, "-0.13 "},
      {0.0, 2, "0.00 "},
      {0.0, 0, "0 "},
      {0.0, 3, "0.000 "},
      // Rounded on the decimal value as entered, not on its binary neighbour.
      {1.005, 2, "1.01 "},
      {2.675, 2, "2.68 "},
      {0.15, 1, "0.2 "},
      {300.25, 1, "300.3 "},
      {3750.6, 0, "3751 "},
      {150000.4, 0, "150000 "},
      {0.0005, 3, "0.001 "},
      {0.9996, 3, "1.000 "},
      {9.96, 1, "10.0 "},
      {99999.95, 1, "100000.0 "},
      // A value too large for the pattern keeps all its digits.
      {123456789.0, 2, "123456789.00 "},
      // A negative value that rounds to zero carries no sign.
      {-0.001, 2, "0.00 "},
      {-0.04, 1, "0.0 "},
      {0.04, 0, "0 "},
      {0.5, 0, "1 "},
      {-0.5, 0, "-1 "},
      {1e-12, 3, "0.000 "},
      {-20.0, 2, "-20.00 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats::pattern_text(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

TEST(EngineLines, LabelFollowsTheValueBlankAtOnce) {
  formats::EngineLines out;
  out.title("$震度データテーブル");
  out.integer(-1, "$選択タイ材数(全選択)");
  out.real(1.5, "$許容応力[常時]");
  out.fixed(12.3, 2, "$設計潮位 L.W.L.");
  out.value("1 ", "$検討SW");
  // plain drops the blank in the sign position, so 3 starts the line, while the -1 below keeps its
  // minus.
  out.plain(3, "$検討SW");
  out.plain(-1, "$選択タイ材数(全選択)");
  out.plain(100.0, "$地表面形状ダミー長さ");
  out.name("係船柱 A");
  // An empty name still yields a line: the closing blank and the label.
  out.name("");
  out.bare(" 3 ");
  const std::vector<std::string> expected = {
      "$震度データテーブル",
      "-1 $選択タイ材数(全選択)",
      " 1.5 $許容応力[常時]",
      "12.30 $設計潮位 L.W.L.",
      "1 $検討SW",
      "3 $検討SW",
      "-1 $選択タイ材数(全選択)",
      "100 $地表面形状ダミー長さ",
      "係船柱 A $名称",
      " $名称",
      " 3 ",
  };
  EXPECT_EQ(out.lines(), expected);
}

TEST(EngineLines, HeaderOpensEveryInputFile) {
  formats::EngineLines out;
  // The program number 2 stands alone without a sign position, unlike the two switch values, which
  // carry one.
  formats::write_input_header(out, "$プログラム名:Traskel", 2, 1, 0);
  const std::vector<std::string> expected = {"$プログラム名:Traskel", "2", "$各種SWデータテーブル",
                                             " 1 $計算モードフラグ", " 0 $丸め方法"};
  EXPECT_EQ(out.lines(), expected);
}

TEST(RowsToWrite, NoneForACountBelowOneAndNeverMoreThanTheTable) {
  EXPECT_EQ(formats::rows_to_write(-1, 16), 0);
  EXPECT_EQ(formats::rows_to_write(0, 16), 0);
  EXPECT_EQ(formats::rows_to_write(3, 16), 3);
  EXPECT_EQ(formats::rows_to_write(40, 16), 16);
}

}  // namespace
