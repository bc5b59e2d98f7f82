/*
 * Tests the reader and writers of comma-separated item files. The reader tests build an ItemReader
 * over a literal file content and take items from front to back, checking values, line numbers and
 * the end of the file. Refusals are caught by error_of(), which turns an ItemError into its
 * message so that a test can look for the line or the item in it. The writer tests check the text
 * of numbers, quoted texts and whole lines, and feed some of it back through ItemReader to show
 * that it reads back.
 */
#include "formats/item_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace formats {
namespace {

// An empty result means that `read` threw no ItemError. An exception of another type passes
// through and fails the test, so it can't be mistaken for a refusal.
std::string error_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const ItemError& error) {
    return error.what();
  }
  return "";
}

TEST(ItemReader, ReadsItemsAcrossLinesAndQuotedTexts) {
  ItemReader items("\"<9>\"\r\n\"a, b \"  ,  12 ,-3.5\r\n.5,-.25,1E-05\n+7\r\n");
  EXPECT_EQ(items.next_text(), "<9>");
  // Reading an item also takes the separator after it. The line end behind "<9>" is already
  // passed, so the line is that of the next item.
  EXPECT_EQ(items.line(), 2);
  EXPECT_EQ(items.next_text(), "a, b ");  // commas and blanks inside quotes belong to the text
  EXPECT_EQ(items.next_int16(), 12);
  EXPECT_DOUBLE_EQ(items.next_double(), -3.5);
  // A number may start with its decimal point, with or without a sign, and its exponent may be
  // written with a capital E and leading zeros.
  EXPECT_DOUBLE_EQ(items.next_double(), 0.5);
  EXPECT_DOUBLE_EQ(items.next_double(), -0.25);
  EXPECT_DOUBLE_EQ(items.next_double(), 1e-5);
  EXPECT_FALSE(items.at_end());
  EXPECT_EQ(items.next_int32(), 7);
  EXPECT_TRUE(items.at_end());
}

TEST(ItemReader, TrailingBlankLinesCountAsTheEnd) {
  // An empty line can also be read as an item worth zero, so at_end() has to look past all the
  // blank lines to tell that no item is left.
  ItemReader items("1\r\n\r\n  \r\n");
  EXPECT_EQ(items.next_int16(), 1);
  EXPECT_TRUE(items.at_end());
  // Blanks, tabs and line ends after the last item are the end too; anything
  // else is an item still to read.
  struct Case {
    const char* content;
    bool at_end;  // after the first item
  };
  // One comma after the last item still leaves the end, as in "1,\t \r\n". A second comma encloses
  // an empty item and "" is an empty text, so both of these leave something to read.
  const Case cases[] = {{"1", true},          {"1,\t \r\n", true}, {"1\n\t\n \n", true},
                        {"1\r\n \tx", false}, {"1,\"\"", false},   {"1,,", false}};
  for (const Case& c : cases) {
    ItemReader rest(c.content);
    rest.next_int16();
    EXPECT_EQ(rest.at_end(), c.at_end) << c.content;
  }
}

TEST(ItemReader, EmptyItemReadsAsZero) {
  // The empty item uses up its own comma. If it were skipped, the second read would give 3 and
  // every later field would shift by one.
  ItemReader items("1,,3\r\n");
  EXPECT_EQ(items.next_int16(), 1);
  EXPECT_EQ(items.next_double(), 0.0);
  EXPECT_EQ(items.next_int16(), 3);
}

TEST(ItemReader, WholeNumbersRoundHalfToEven) {
  // A tie goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. 7.4 is no
  // tie and goes to the nearest, 7.
  ItemReader items("2.5,3.5,-2.5,7.4\r\n");
  EXPECT_EQ(items.next_int16(), 2);
  EXPECT_EQ(items.next_int16(), 4);
  EXPECT_EQ(items.next_int16(), -2);
  EXPECT_EQ(items.next_int32(), 7);
}

TEST(ItemReader, RejectsItemsThatAreNoNumberOrDoNotFit) {
  struct Case {
    const char* content;
    // Text the message must contain: the line number in the first case, the item itself in the
    // others.
    const char* fragment;
  };
  const Case cases[] = {
      {"1\r\nabc\r\n", "2 行目"},
      {"1\r\n\"x\"\r\n", "「x」"},
      {"1\r\n40000\r\n", "40000"},
      {"1\r\n1.5.2\r\n", "1.5.2"},
      {"1\r\nnan\r\n", "nan"},
      {"1\r\n12abc\r\n", "12abc"},
  };
  for (const Case& c : cases) {
    ItemReader items(c.content);
    items.next_int16();
    const std::string message = error_of([&] { items.next_int16(); });
    EXPECT_NE(message.find(c.fragment), std::string::npos) << c.content << " -> " << message;
  }
  // 3000000000 is above 2147483647, the largest 32-bit value, just as 40000 above is beyond the
  // 16-bit limit of 32767.
  ItemReader wide("3000000000\r\n");
  EXPECT_NE(error_of([&] { wide.next_int32(); }), "");
}

// Number items of every shape a hand-edited file may hold: read, or rejected
// naming the item.
TEST(ItemReader, NumberItemsOfEveryShapeAreReadOrRejected) {
  struct Case {
    const char* content;
    // In both fields nullopt means that the read must be refused.
    std::optional<double> whole;  // read by next_int32()
    std::optional<double> real;   // read by next_double()
  };
  // A tab is accepted before a number but not after it. 2147483648 is one more than a 32-bit
  // integer holds, so only the real read takes it. 1e-400 and 1e309 lie outside the range of a
  // double and are refused rather than read as zero or infinity.
  const Case cases[] = {
      {"7\r\n", 7, 7},
      {"  7  ,\r\n", 7, 7},
      {"\t7\n", 7, 7},
      {"007\n", 7, 7},
      {"+7\n", 7, 7},
      {"-0\n", 0, -0.0},
      {"\"12\"\n", 12, 12},
      {"\r\n", 0, 0},
      {"2.5\n", 2, 2.5},
      {"-3.5\n", -4, -3.5},
      {"1e3\n", 1000, 1000},
      {"+2.5E-1\n", 0, 0.25},
      {"2147483647\n", 2147483647, 2147483647},
      {"-2147483648\n", -2147483648.0, -2147483648.0},
      {"2147483648\n", std::nullopt, 2147483648.0},
      {"9223372036854775808\n", std::nullopt, 9223372036854775808.0},
      {"7\t\n", std::nullopt, std::nullopt},
      {"1 2\n", std::nullopt, std::nullopt},
      {"--7\n", std::nullopt, std::nullopt},
      {"0x10\n", std::nullopt, std::nullopt},
      {"1e-400\n", std::nullopt, std::nullopt},
      {"1e309\n", std::nullopt, std::nullopt},
      {"inf\n", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // Each reader moves past what it reads, so the two kinds of read need a reader of their own
    // over the same content.
    ItemReader wholes(c.content);
    ItemReader reals(c.content);
    if (c.whole) {
      EXPECT_EQ(wholes.next_int32(), *c.whole);
    } else {
      EXPECT_NE(error_of([&] { wholes.next_int32(); }).find("1 行目"), std::string::npos);
    }
    if (c.real) {
      const double value = reals.next_double();
      EXPECT_EQ(value, *c.real);
      // 0.0 and -0.0 compare equal, so only the sign bit shows that "-0" kept its sign.
      EXPECT_EQ(std::signbit(value), std::signbit(*c.real));
    } else {
      // The closing bracket stands for the item being quoted in the message, as in 「x」.
      EXPECT_NE(error_of([&] { reals.next_double(); }).find("」"), std::string::npos);
    }
  }
}

TEST(ItemReader, RejectsDamagedTextsAndTheEndOfTheFile) {
  // Three kinds of damage: a quote that is never closed, characters between the closing quote and
  // the comma, and a read after the last item.
  ItemReader unclosed("\"abc\r\n");
  EXPECT_NE(error_of([&] { unclosed.next_text(); }), "");
  ItemReader surplus("\"abc\"x,1\r\n");
  EXPECT_NE(error_of([&] { surplus.next_text(); }), "");
  ItemReader ended("1\r\n");
  ended.next_int16();
  EXPECT_NE(error_of([&] { ended.next_int16(); }).find("終わって"), std::string::npos);
}

// Lines end with CR LF or LF, mixed as files moved between systems have them;
// a CR on its own would end a line the writer never ended and move every
// later item into another field, so it is refused naming its line, in a
// quoted text too.
TEST(ItemReader, ACrOnItsOwnIsRefusedNamingTheLine) {
  struct Case {
    const char* content;
    const char* result;  // the items read, or the error
  };
  const Case cases[] = {
      {"1,2\r\n3\r\n4\r\n", "1 2 3 4"},
      {"1,2\n3\n4", "1 2 3 4"},
      {"1,2\r\n3\n4\r\n", "1 2 3 4"},
      {"\"a\",2\r\n3\r4\r\n", "2 行目: 行の途中に改行文字(CR)があります。"},
      {"1,2\r3\r\n4\r\n", "1 行目: 行の途中に改行文字(CR)があります。"},
      {"1,2\n3\n4\r", "3 行目: 行の途中に改行文字(CR)があります。"},
      // In a quoted text as outside it.
      {"\"a\r\nb\",2\r\n3\r\n4\r\n", "1 2 3 4"},
      {"\"a\rb\",2\r\n3\r\n4\r\n", "1 行目: 行の途中に改行文字(CR)があります。"},
      {"\"a\nb\r\",2\r\n3\r\n4\r\n", "2 行目: 行の途中に改行文字(CR)があります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    ItemReader items(c.content);
    std::string read;
    const std::string error = error_of([&] {
      items.next_text();
      // The first item is a text and its value is dropped; the "1" put before `read` below stands
      // for it, which lets quoted and plain first items share one expected result.
      for (int k = 0; k < 3; ++k) read += " " + std::to_string(items.next_int16());
    });
    EXPECT_EQ(error.empty() ? "1" + read : error, c.result);
  }
}

TEST(ItemReader, OpenFailsForAMissingFileOrAFolder) {
  EXPECT_FALSE(ItemReader::open("/nonexistent-folder/NOFILE.zd2").has_value());
  // On some systems a folder can be opened like a file and fails only when read, so it is tested
  // apart from the missing file.
  EXPECT_FALSE(ItemReader::open(".").has_value());
}

TEST(FormatDouble, WritesTheShortestPlainDecimalThatReadsBack) {
  EXPECT_EQ(format_double(0.0), "0");
  EXPECT_EQ(format_double(-0.0), "0");
  EXPECT_EQ(format_double(24.0), "24");
  EXPECT_EQ(format_double(0.1), "0.1");
  EXPECT_EQ(format_double(-2.5), "-2.5");
  EXPECT_EQ(format_double(1e-5), "0.00001");
  EXPECT_EQ(format_double(1e20), "100000000000000000000");
  EXPECT_FALSE(format_double(std::nan("")).has_value());
  EXPECT_FALSE(format_double(INFINITY).has_value());
  // Values that need many digits: 0.1 + 0.2 is 0.30000000000000004, not 0.3, and the last is the
  // largest finite double, 309 digits long without an exponent.
  for (double value : {1.0 / 3.0, 0.1 + 0.2, 123456.789, -1e-300, 1.7976931348623157e308}) {
    ItemReader items(*format_double(value));
    // Compared exactly, since EXPECT_DOUBLE_EQ would let a difference in the last digits pass.
    EXPECT_EQ(items.next_double(), value);
  }
}

TEST(FormatInteger, WritesPlainDecimal) {
  EXPECT_EQ(format_integer(0), "0");
  EXPECT_EQ(format_integer(-1), "-1");
  EXPECT_EQ(format_integer(32767), "32767");
}

TEST(QuoteText, KeepsEveryQuoteAndLineBreakOutOfTheItem) {
  EXPECT_EQ(quote_text("ab "), "\"ab \"");
  EXPECT_EQ(quote_text("a\"b"), "\"a”b\"");
  // CR and LF each become one blank, so a CR LF leaves two.
  EXPECT_EQ(quote_text("a\r\nb"), "\"a  b\"");
  // Left as it was, the quote after x would close the text early and the comma would split it into
  // two items.
  ItemReader items(quote_text("x\",y") + ",5\r\n");
  EXPECT_EQ(items.next_text(), "x”,y");
  EXPECT_EQ(items.next_int16(), 5);
}

TEST(ItemLine, SeparatesItemsByCommas) {
  ItemLine line;
  EXPECT_TRUE(line.empty());
  line.add("1");
  line.add("\"\"");
  line.add("2.5");
  EXPECT_EQ(line.text(), "1,\"\",2.5");
  // After clear() the next item is again the first of its line and gets no comma before it.
  line.clear();
  line.add("7");
  EXPECT_EQ(line.text(), "7");
}

}  // namespace
}  // namespace formats
