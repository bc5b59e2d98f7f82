#include "formats/readers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "formats/value_lines.h"
#include "platform/boxes.h"
#include "tests/support/exit_code.h"

using namespace formats;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File file_with(const std::string& bytes) {
  std::FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return File(file, &std::fclose);
}

// What `read` gives, or the text of the error box that ended it.
std::string read_or_error_box(const std::function<std::string()>& read) {
  std::string result;
  platform::boxes::set_handler([&](const platform::boxes::Box& shown) {
    result = shown.text;
    return platform::boxes::Answer::Ok;
  });
  test_support::exit_code_of([&] { result = read(); });
  platform::boxes::set_handler({});
  return result;
}

}  // namespace

TEST(DataLines, LabelsAreSkippedAndValuesReadInOrder) {
  auto file = file_with("$title\r\n$section\r\n12.5 3 $label\r\n");
  std::string line;
  read_data_line(file.get(), line);
  EXPECT_EQ(next_token(line), "12.5");
  EXPECT_EQ(next_token(line), "3");
  EXPECT_EQ(next_token(line), "$label");
  EXPECT_EQ(next_token(line), "");
  EXPECT_EQ(next_real(line), 0.0);
  // At the end of the file the line stays as it was.
  std::string last = "unchanged";
  read_data_line(file.get(), last);
  EXPECT_EQ(last, "unchanged");
}

TEST(DataLines, ALoneMinusReadsAsZeroForTheRestOfTheLine) {
  std::string line = "1.0 - 2.0\n";
  EXPECT_DOUBLE_EQ(next_real(line), 1.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(next_token(line), "-");
  }
  std::string negative = "-5.0 6\n";
  EXPECT_DOUBLE_EQ(next_real(negative), -5.0);
  EXPECT_DOUBLE_EQ(next_real(negative), 6.0);
}

TEST(DataLines, QuotedValuesKeepQuotesAndBlanks) {
  std::string line = "  'a b' 5\r\n";
  EXPECT_EQ(next_token(line), "'a b'");
  EXPECT_EQ(next_int(line), 5);
}

// A value cut from a view of the line is the value next_token() cuts from the
// line itself, and the view keeps what the line keeps.
TEST(DataLines, ValuesCutFromAViewAreTheValuesOfTheLine) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;  // in order, through the first "" or "-"s
  };
  const Case cases[] = {
      {"  12.5  3 $label\r\n", {"12.5", "3", "$label", "", ""}},
      {"1\t2 3\n", {"1\t2", "3", ""}},  // a tab is no blank
      {"4\r5 6", {"4", "", ""}},        // a CR ends the values as a LF does
      {"'a b'  -7 +8e-1", {"'a b'", "-7", "+8e-1", ""}},
      {"1 - 2\r\n", {"1", "-", "-", "-"}},
      {"-5 -\r\n", {"-5", "-", "-"}},
      {"", {"", ""}},
      {"   ", {"", ""}},
      {"\r\n", {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    std::string_view rest = c.line;
    for (const std::string& token : c.tokens) {
      EXPECT_EQ(next_token(line), token);
      EXPECT_EQ(cut_token(rest), token);
      EXPECT_EQ(rest, line);
    }
  }
}

// A line is cut at its first line end, a CR or a LF wherever it stands.
TEST(DataLines, LinesAreCutAtTheirFirstLineEnd) {
  using namespace std::string_literals;
  struct Case {
    std::string line;
    std::string kept;
  };
  const Case cases[] = {
      {"12.5 $label\r\n", "12.5 $label"},
      {"12.5 $label\n", "12.5 $label"},
      {"12.5 $label", "12.5 $label"},
      {"a\rb\n", "a"},
      {"a\nb\r\n", "a"},
      {"\r\n", ""},
      {"", ""},
      {"a\0b\r\n"s, "a\0b"s},  // a NUL byte is no line end
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    strip_newlines(line);
    EXPECT_EQ(line, c.kept) << c.line;
  }
}

TEST(DataLines, AnUnmatchedQuoteIsFatal) {
  std::string text;
  platform::boxes::set_handler([&](const platform::boxes::Box& box) {
    text = box.text;
    return platform::boxes::Answer::Ok;
  });
  const int code = test_support::exit_code_of([] {
    std::string line = "'open 5\n";
    next_token(line);
  });
  platform::boxes::set_handler({});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(text, "(ERROR)-対応する ' が検索できません.");
}

TEST(DataLines, LongLinesAreReadInPartsOf255Bytes) {
  auto file = file_with(std::string(300, '7') + "\n");
  std::string line;
  read_data_line(file.get(), line);
  EXPECT_EQ(line.size(), 255U);
  read_data_line(file.get(), line);
  EXPECT_EQ(line, std::string(45, '7') + "\n");
}

TEST(CsvRows, NumericAndTextCellsAreCountedApart) {
  auto file = file_with(
      "# comment\r\n"
      "12,\"SP-II\",0.4,\"a \"\"b\"\"\"\r\n"
      "\"鋼矢板ＩＩ型\",1,2\r\n"
      "3,,5\r\n"
      "7\r\n"
      "8,\"unterminated");
  CsvRow row(4, 2);
  EXPECT_EQ(read_csv_row(file.get(), row), CsvRead::Comment);

  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_EQ(row.numeric[0], "12");
  EXPECT_EQ(row.numeric[1], "0.4");
  EXPECT_EQ(row.text[0], "SP-II");
  EXPECT_EQ(row.text[1], "a \"b\"");
  EXPECT_EQ(row.numeric_count, 2U);
  EXPECT_EQ(row.text_count, 2U);

  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_EQ(row.text[0], "鋼矢板ＩＩ型");
  EXPECT_EQ(row.integer(0), 1);
  EXPECT_EQ(row.integer(1), 2);

  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_EQ(row.numeric[1], "");
  EXPECT_DOUBLE_EQ(row.real(1), 0.0);
  EXPECT_EQ(row.integer(2), 5);

  // A shorter row shows none of the cells of the row before it.
  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_EQ(row.integer(0), 7);
  EXPECT_EQ(row.numeric[2], "");
  EXPECT_EQ(row.text[0], "");
  EXPECT_EQ(row.numeric_count, 1U);

  // A last row without a line end is still read, then the end comes.
  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_EQ(row.text[0], "unterminated");
  EXPECT_EQ(read_csv_row(file.get(), row), CsvRead::End);
}

// A CR that does not end its line (CR LF) would cut the row short, and a
// line too long to read whole would stand as two rows: the row is refused
// naming the file and its line.
TEST(CsvRows, ACrInsideALineIsRefusedNamingTheFileAndLine) {
  const std::string long_comment = "#" + std::string(300, 'x');
  struct Case {
    std::string file;
    std::string result;  // the rows read, or the error box
  };
  const Case cases[] = {
      {"# c\r\n1,2\r\n3\n4", "1 3 4"},
      {"# c\r\n1,2\r3\r\n4\r\n", "(ERROR)-ファイル(X.CSV)の2行目の行の途中に改行文字(CR)があります."},
      {long_comment + "\r\n1\r\n3\r4\r\n", "(ERROR)-ファイル(X.CSV)の1行目の行が長すぎます."},
      {"1\r\n2," + std::string(kLinePartBytes - 4, ' ') + "\r\n3\n", "1 2 3"},
      {"1\r\n2," + std::string(kLinePartBytes - 3, ' ') + "\r\n3\n", "(ERROR)-ファイル(X.CSV)の2行目の行が長すぎます."},
      {"1\r\n3\r\n4\r", "(ERROR)-ファイル(X.CSV)の3行目の行の途中に改行文字(CR)があります."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto file = file_with(c.file);
    const std::string result = read_or_error_box([&] {
      CsvRow row(2, 0, "X.CSV");
      std::string read;
      for (CsvRead r; (r = read_csv_row(file.get(), row)) != CsvRead::End;) {
        if (r == CsvRead::Data) read += (read.empty() ? "" : " ") + row.numeric[0];
      }
      return read;
    });
    EXPECT_EQ(result, c.result);
  }
}

TEST(CsvRows, OverlongValuesAndSurplusFieldsAreCutNotOverrun) {
  auto file = file_with("12345678901234,2,3,4,5\r\n\"" + std::string(40, '\x88') + std::string(40, '\x9F') + "\"\r\n");
  CsvRow row(2, 1);
  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_EQ(row.numeric[0], "1234567890");
  EXPECT_EQ(row.numeric[1], "2");
  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_LE(row.text[0].size(), CsvRow::kTextCellBytes);
  EXPECT_EQ(row.text[0].size() % 2, 0U);  // double-byte characters stay whole
}

TEST(CsvRows, ATextIsCutAtTheFirstCharacterThatDoesNotFit) {
  // 63 bytes, then a double-byte character that does not fit, then "AB": the
  // text ends before the character and the later bytes are not slipped in.
  auto file = file_with("1,\"" + std::string(63, 'N') + "岸AB\",\"next\"\r\n");
  CsvRow row(2, 2);
  ASSERT_EQ(read_csv_row(file.get(), row), CsvRead::Data);
  EXPECT_EQ(row.text[0], std::string(63, 'N'));
  EXPECT_EQ(row.text[1], "next");
}

TEST(NumberTokens, WholeNumbersBeyondTheRangeOfIntAreHeldAtItsEnds) {
  EXPECT_EQ(to_int("4294967297"), std::numeric_limits<int>::max());
  EXPECT_EQ(to_int("-99999999999"), std::numeric_limits<int>::min());
  EXPECT_EQ(to_int(" 12abc"), 12);
  EXPECT_EQ(to_int(""), 0);
}

TEST(NumberTokens, AcceptWhatTheWritersWriteAndNothingElse) {
  for (const char* token : {"0", "12.5", "-5.0", "+3", ".5", "1.", "-", "1E+16", "2.5e-3", "-0.000"}) {
    EXPECT_TRUE(is_number_token(token)) << token;
  }
  for (const char* token : {"", "abc", "1.2.3", "--1", "1E", "12a", "'x'", "$label", ".", "1e309", "-1e999",
                            "nan", "inf", "-inf"}) {
    EXPECT_FALSE(is_number_token(token)) << token;
  }
}

// Decimal numbers read as atof reads them; the other forms atof takes
// (hexadecimal numbers, infinities, NaNs) read as their decimal head.
TEST(NumberTokens, RealsReadAsAtofReadsDecimalNumbers) {
  const std::vector<const char*> tokens = {// Plain decimals and exponents, as the files hold them.
                                           "0", "-0", "12.5", "-0.000001", "0.1", "2.675", "999.99", "-9999.9", "1e-5",
                                           "3E+2", ".5", "5.", "0.30000000000000004441",
                                           "123456789012345678901234567890.123456789",
                                           // The ends of the range of double and beyond.
                                           "4.9e-324", "1.7976931348623157e308", "1e400", "-1e400", "1e-400",
                                           // Text that only atof's own rules read.
                                           "+3", " 4", "4 ", "1.5abc", "-", "", "1e", "--1", "\t5", "5\r\n"};
  for (const char* token : tokens) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(to_real(token)), std::bit_cast<std::uint64_t>(std::atof(token))) << token;
  }
  const std::pair<const char*, double> other_forms[] = {
      {"0x7fffffff", 0.0}, {"0x10", 0.0},     {"-0x1p4", 0.0}, {"12x0", 12.0}, {"inf", 0.0},
      {"-inf", 0.0},       {"infinity", 0.0}, {"nan", 0.0},    {"-nan", 0.0},  {"nan(1)", 0.0}};
  for (const auto& [token, value] : other_forms) {
    EXPECT_EQ(to_real(token), value) << token;
    EXPECT_EQ(holds_other_than_decimal_number(token), std::string_view(token) != "12x0") << token;
  }
}

// The check and the conversion in one reading: a value is given exactly for
// the tokens is_number_token() accepts, and it is the value atof reads.
TEST(NumberTokens, EachShapeIsCheckedAndReadInOneReading) {
  const char* const numbers[] = {// Signs, decimal points and exponents.
                                 "+3", "-3", "-", ".5", "5.", "-.5", "1e5", "1E-05", "-2.5e+3", "+1e5",
                                 // The ends of the range of double.
                                 "-0", "-0.000", "4.9e-324", "1e-400", "-1e-400", "1.7976931348623157e308",
                                 "123456789012345678901234567890.123456789"};
  const char* const not_numbers[] = {
      // Signs, decimal points and exponents out of place.
      "+", "+-3", "-+3", "--3", ".", "1..2", "1e", "1e+", "1.5e3.2", "1e5x", "1e309", "-1e999",
      // Blanks, tabs, line ends and trailing text left in a value.
      "", " 5", "5 ", "\t5", "5\t", "1\t2", "5\r", "5\r\n", "12a", "0x10", "'5'",
      // What only the C library reads as a number.
      "inf", "-inf", "infinity", "nan", "-nan", "nan(1)"};
  for (const char* token : numbers) {
    SCOPED_TRACE(token);
    const std::optional<double> value = number_value(token);
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(is_number_token(token));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(std::atof(token)));
  }
  for (const char* token : not_numbers) {
    SCOPED_TRACE(token);
    EXPECT_FALSE(number_value(token).has_value());
    EXPECT_FALSE(is_number_token(token));
  }
}

// Plain decimals of every length and scale read to the value from_chars
// gives, bit for bit, whichever way they are read.
TEST(NumberTokens, PlainDecimalsReadAsFromCharsReadsThem) {
  auto from_chars_value = [](std::string_view text) {
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && stop == text.data() + text.size()) << text;
    return value;
  };
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "-0.000",
                                    "0.5",
                                    "5.",
                                    ".5",
                                    "-.5",
                                    "2.675",
                                    "0.1",
                                    "0.3",
                                    "999999999999999",
                                    "-999999999999999",
                                    "9999999999999999",
                                    "9007199254740993",
                                    "0.000000000000001",
                                    "0.0000000000000001",
                                    "123456789.012345",
                                    "00000000000000012.5",
                                    "1.7976931348623157",
                                    "4503599627370497.5",
                                    "-40.000000",
                                    "1869.900000",
                                    "0.000001",
                                    "1e5",
                                    "-2.5E-3"};
  // Random digits with the point anywhere, of every length up to past the
  // short ones.
  std::mt19937_64 random(64);
  for (int i = 0; i < 20000; ++i) {
    const int length = 1 + static_cast<int>(random() % 19);
    std::string text = random() % 2 == 0 ? "-" : "";
    const int point = static_cast<int>(random() % (length + 2)) - 1;  // -1: no point
    for (int k = 0; k < length; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (point == length) text += '.';
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const std::optional<double> value = plain_decimal(text);
    ASSERT_TRUE(value.has_value()) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(from_chars_value(text))) << text;
  }
}

// Whole numbers read as strtol reads them, whether plain digits or not.
TEST(NumberTokens, WholeNumbersAreReadWithinTheRangeOfInt) {
  struct Case {
    const char* token;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"+7", 7},
      {"-", 0},
      {"2147483647", std::numeric_limits<int>::max()},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"1.0", std::nullopt},
      {"1e2", std::nullopt},
      {"12a", std::nullopt},
      {"+-7", std::nullopt},
      {"7 ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(whole_number(c.token), c.value);
  }
}

TEST(ValueReaders, ReadValuesInOrderAndStopAtTheEndOfTheFile) {
  auto file = file_with("$title\r\n 12.5 $a\r\n$section\r\n- $b\r\nname with blanks $c\r\n3\r\n");
  std::string box;
  platform::boxes::set_handler([&](const platform::boxes::Box& shown) {
    box = shown.text;
    return platform::boxes::Answer::Ok;
  });
  const int code = test_support::exit_code_of([&] {
    ValueReader in(file.get(), "X.DAT");
    EXPECT_DOUBLE_EQ(in.real(), 12.5);
    EXPECT_DOUBLE_EQ(in.real(), 0.0);  // a lone "-" reads as 0
    EXPECT_EQ(in.line(), "name with blanks $c");
    EXPECT_EQ(in.count(5, "件数"), 3);
    in.integer();
  });
  platform::boxes::set_handler({});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(box, "(ERROR)-入力データファイル(X.DAT)のデータが不足しています(6行目で終わっています).");
}

// The first value of a value line, of every shape a damaged or hand-made file
// may hold: read as written, or refused naming the file, the line and the
// value.
TEST(ValueReaders, FirstValuesOfEveryShapeAreReadOrRefused) {
  auto real = [](ValueReader& in) { return std::to_string(in.real()); };
  auto integer = [](ValueReader& in) { return std::to_string(in.integer()); };
  auto text = [](ValueReader& in) {
    const ValueText value = in.value_text();
    return value.number + "|" + value.label;
  };
  struct Case {
    const char* file;
    std::function<std::string(ValueReader&)> read;
    const char* result;  // what was read, or the error box
  };
  const Case cases[] = {
      {"+2.5 $a\r\n", real, "2.500000"},
      {"  -2.5e1\r\n", real, "-25.000000"},
      {"1e-400\r\n", real, "0.000000"},
      {"- $a\r\n", real, "0.000000"},
      {"+7 $a\r\n", integer, "7"},
      {"-0\n", integer, "0"},
      {"12.50  m $b\r\n", text, "12.50|m $b"},
      {"  -  name\r\n", text, "-|-  name"},  // a lone "-" stays at the head of the label
      {"7\r\n", text, "7|"},
      {"7\tx\r\n", real, "(ERROR)-入力データファイル(X.DAT)の1行目の値(7\tx)が数値ではありません."},
      {"\r\n", real, "(ERROR)-入力データファイル(X.DAT)の1行目の値()が数値ではありません."},
      {"inf $a\r\n", text, "(ERROR)-入力データファイル(X.DAT)の1行目の値(inf)が数値ではありません."},
      {"1e13\r\n", real, "(ERROR)-入力データファイル(X.DAT)の1行目の値(1e13)が範囲を超えています."},
      {"1e2 $a\r\n", integer, "(ERROR)-入力データファイル(X.DAT)の1行目の値(1e2)が整数ではありません."},
      {"2147483648\r\n", integer, "(ERROR)-入力データファイル(X.DAT)の1行目の値(2147483648)が整数ではありません."},
      // A CR ends a line only as the first byte of CR LF: inside a line it
      // would cut the value short without a word.
      {"26.\r402000\r\n", real, "(ERROR)-入力データファイル(X.DAT)の1行目の行の途中に改行文字(CR)があります."},
      {"$a\n18858.5\r78000\n", real, "(ERROR)-入力データファイル(X.DAT)の2行目の行の途中に改行文字(CR)があります."},
      {"$a\r7\r\n5\r\n", real, "(ERROR)-入力データファイル(X.DAT)の1行目の行の途中に改行文字(CR)があります."},
      {"5\r", real, "(ERROR)-入力データファイル(X.DAT)の1行目の行の途中に改行文字(CR)があります."},
      {"5\r\n", real, "5.000000"},
      {"5", real, "5.000000"},
      // A count beyond its table names the file and the line.
      {"$a\r\n26 $b\r\n", [](ValueReader& in) { return std::to_string(in.count(25, "主働側の土層数")); },
       "(ERROR)-入力データファイル(X.DAT)の2行目の主働側の土層数が正しくありません(0～25)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto file = file_with(c.file);
    const std::string result = read_or_error_box([&] {
      ValueReader in(file.get(), "X.DAT");
      return c.read(in);
    });
    EXPECT_EQ(result, c.result);
  }
}

// A file ends its lines as its first line ends: a CR LF line among LF lines
// was not written with the file, and is refused naming its line; LF lines
// among CR LF lines are read, as files moved between systems have them. A
// line too long to read whole is refused naming its line.
TEST(ValueReaders, LinesEndAsTheFirstLineOfTheFileEnds) {
  const std::string long_label = "$" + std::string(kLinePartBytes - 2, 'x');  // its CR ends its first part
  struct Case {
    std::string file;
    std::string result;  // the values read, or the error box
  };
  const Case cases[] = {
      {"1\n$a\n2\n3", "1 2 3"},
      {"1\r\n$a\r\n2\r\n3\r\n", "1 2 3"},
      {"1\r\n$a\n2\r\n3\n", "1 2 3"},
      {"1\n$a\n2\r\n3\n", "(ERROR)-入力データファイル(X.DAT)の3行目の行の途中に改行文字(CR)があります."},
      {"1\n$a\r\n2\n3\n", "(ERROR)-入力データファイル(X.DAT)の2行目の行の途中に改行文字(CR)があります."},
      // A line of 254 bytes fits a part with its LF; a longer one would be
      // read as two lines.
      {"1\n2" + std::string(kLinePartBytes - 2, ' ') + "\n3\n4\n", "1 2 3"},
      {"1\n2" + std::string(kLinePartBytes - 1, ' ') + "\n3\n4\n",
       "(ERROR)-入力データファイル(X.DAT)の2行目の行が長すぎます."},
      {"1\n" + long_label + "\r\n2\n3\n", "(ERROR)-入力データファイル(X.DAT)の2行目の行が長すぎます."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto file = file_with(c.file);
    const std::string result = read_or_error_box([&] {
      ValueReader in(file.get(), "X.DAT");
      std::string read = std::to_string(in.integer());
      for (int k = 0; k < 2; ++k) read += " " + std::to_string(in.integer());
      return read;
    });
    EXPECT_EQ(result, c.result);
  }
}

// Several values of one value line, taken in order: a value missing, or not
// a number of its kind, is refused naming the file, the line and the values.
TEST(ValueReaders, ValuesOfOneLineAreTakenInOrderOrRefused) {
  const std::string refused = "(ERROR)-入力データファイル(X.DAT)の3行目の杭の値が正しくありません.";
  struct Case {
    const char* value_line;  // the third line of the file
    std::string result;      // the values read, or the error box
  };
  const Case cases[] = {
      {"1.5 +2 -2.5e1 7\r\n", "1.500000 2 -25.000000 7.000000"},
      {"  1.5   2 .5 7. $ label\n", "1.500000 2 0.500000 7.000000"},
      {"1.5 2 - 9\r\n", "1.500000 2 0.000000 0.000000"},  // a lone "-" reads as 0 to the end of the line
      {"1.5 2.5 3 4\r\n", refused},
      {"1.5 1e2 3 4\r\n", refused},
      {"1.5 2 3\r\n", refused},
      {"1.5 2 3 4x\r\n", refused},
      {"1.5\t2 3 4\r\n", refused},
      {"1e13 2 3 4\r\n", refused},
      {"inf 2 3 4\r\n", refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value_line);
    auto file = file_with(std::string("1\r\n$ label\r\n") + c.value_line);
    const std::string result = read_or_error_box([&] {
      ValueReader in(file.get(), "X.DAT");
      EXPECT_EQ(in.integer(), 1);
      ValueLine values(in, "杭の値");
      const std::string first = std::to_string(values.real());
      const std::string second = std::to_string(values.integer());
      const std::string third = std::to_string(values.real());
      return first + " " + second + " " + third + " " + std::to_string(values.real());
    });
    EXPECT_EQ(result, c.result);
  }
}

namespace formats {
namespace {

TEST(CountChecks, HoldForCountsNearTheEndsOfInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_TRUE(rows_fit(6, 144, 150));
  EXPECT_FALSE(rows_fit(6, 145, 150));
  EXPECT_FALSE(rows_fit(6, kMost, 150));  // 6 + kMost would wrap to a negative sum
  EXPECT_FALSE(rows_fit(kMost, 2, 150));
  EXPECT_FALSE(rows_fit(-1, 2, 150));
  EXPECT_FALSE(rows_fit(0, std::numeric_limits<int>::min(), 150));
  EXPECT_TRUE(within(0, 0, 0));
  EXPECT_FALSE(within(kMost, 0, 150));
}

// A value that is not a finite number, and decimals no value can carry, end
// the program with the error box naming the file.
TEST(ValueReaders, RefuseValuesThatAreNotFiniteAndDecimalsBeyondADouble) {
  struct Case {
    const char* text;
    std::function<void(ValueReader&, std::string&)> read;
    const char* box;
  };
  const Case cases[] = {
      {"1e999 $a\r\n", [](ValueReader& in, std::string&) { in.real(); },
       "(ERROR)-入力データファイル(X.DAT)の1行目の値(1e999)が数値ではありません."},
      {"2000000000 $b\r\n", [](ValueReader& in, std::string&) { in.digits("震度の桁数"); },
       "(ERROR)-入力データファイル(X.DAT)の1行目の震度の桁数(2000000000)が範囲(-15～15)を超えています."},
      {"16 $b\r\n", [](ValueReader& in, std::string&) { in.digits("有効桁数"); },
       "(ERROR)-入力データファイル(X.DAT)の1行目の有効桁数(16)が範囲(-15～15)を超えています."},
      {"1.5 inf\n", [](ValueReader&, std::string& line) { finite_real(next_token(line), "Y.SIK"); },
       "(ERROR)-ファイル(Y.SIK)の値(inf)が数値ではありません."},
      {"", [](ValueReader&, std::string&) { finite_real("0x7fffffff", "Y.D01"); },
       "(ERROR)-ファイル(Y.D01)の値(0x7fffffff)が数値ではありません."},
      {"", [](ValueReader&, std::string&) { finite_real(" -0x1p4", "Y.D01"); },
       "(ERROR)-ファイル(Y.D01)の値( -0x1p4)が数値ではありません."},
      {"", [](ValueReader&, std::string&) { finite_real("nan", "Y.D01"); },
       "(ERROR)-ファイル(Y.D01)の値(nan)が数値ではありません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto file = file_with(c.text);
    std::string box;
    platform::boxes::set_handler([&](const platform::boxes::Box& shown) {
      box = shown.text;
      return platform::boxes::Answer::Ok;
    });
    const int code = test_support::exit_code_of([&] {
      ValueReader in(file.get(), "X.DAT");
      std::string line = "inf 1.5";
      c.read(in, line);
    });
    platform::boxes::set_handler({});
    EXPECT_EQ(code, 1);
    EXPECT_EQ(box, c.box);
  }
}

}  // namespace
}  // namespace formats
