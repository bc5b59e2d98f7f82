#include "platform/text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class TempFolder : public ::testing::Test {
protected:
  test_support::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.path();
};

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(Cp932, LiteralsAreCompiledToCodePage932) {
  // "土圧" in CP932 is 93 79 88 B3.
  EXPECT_EQ(std::string("土圧"), std::string("\x93\x79\x88\xB3"));
}

TEST(Cp932, PrefixNeverSplitsADoubleByteCharacter) {
  const std::string text = "A土圧B";  // 1 + 2 + 2 + 1 bytes
  struct Case { std::size_t max; std::size_t expected; };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 5}, Case{6, 6}, Case{99, 6}}) {
    EXPECT_EQ(platform::cp932_prefix_length(text, c.max), c.expected) << "max " << c.max;
  }
  EXPECT_EQ(platform::cut_at_char_boundary(text, 4), "A土");
}

TEST(Cp932, ConvertsBothWaysThroughUtf8) {
  const std::string cp932 = "土圧強度計算ｱｲ";
  const std::string utf8 = platform::cp932_to_utf8(cp932);
  EXPECT_EQ(utf8, "\xE5\x9C\x9F\xE5\x9C\xA7\xE5\xBC\xB7\xE5\xBA\xA6\xE8\xA8\x88\xE7\xAE\x97\xEF\xBD\xB1\xEF\xBD\xB2");
  EXPECT_EQ(platform::utf8_to_cp932(utf8), cp932);
}

TEST(Cp932, BrokenBytesBecomeQuestionMarksInsteadOfStoppingTheConversion) {
  EXPECT_EQ(platform::cp932_to_utf8(std::string("A\x81")), "A?");
}

TEST_F(TempFolder, ReadLinesAcceptsCrLfAndLf) {
  std::ofstream(folder_ / "a.txt", std::ios::binary) << "one\r\ntwo\nthree";
  const auto lines = platform::read_lines(folder_ / "a.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_FALSE(platform::read_lines(folder_ / "missing.txt"));
}

TEST_F(TempFolder, ReadTextLinesTellsWhetherTheLastLineWasEnded) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
    bool last_line_ended;
  };
  const Case cases[] = {
      {"", {}, true},
      {"one", {"one"}, false},
      {"one\n", {"one"}, true},
      {"one\r\ntwo", {"one", "two"}, false},
      {"one\r\n\r\n", {"one", ""}, true},
      {"\n\n", {"", ""}, true},
      {"a\rb\r\r\n", {"a\rb\r"}, true},  // one CR before the LF belongs to the line end
      {"last\r", {"last"}, false},
      {std::string("nul\0byte\n", 9), {std::string("nul\0byte", 8)}, true},
  };
  for (const Case& c : cases) {
    std::ofstream(folder_ / "a.txt", std::ios::binary | std::ios::trunc) << c.bytes;
    const auto text = platform::read_text_lines(folder_ / "a.txt");
    ASSERT_TRUE(text) << c.bytes;
    EXPECT_EQ(text->lines, c.lines) << c.bytes;
    EXPECT_EQ(text->last_line_ended, c.last_line_ended) << c.bytes;
  }
  // A folder cannot be read as a file.
  EXPECT_FALSE(platform::read_text_lines(folder_));
  EXPECT_FALSE(platform::read_whole_file(folder_));
  // Empty, around and at the reader's chunk size, and long.
  for (const std::size_t size : {0, 1, 8191, 8192, 8193, 16384, 100000}) {
    std::string content(size, 'x');
    if (size > 0) content.back() = 'y';
    std::ofstream(folder_ / "long.txt", std::ios::binary | std::ios::trunc) << content;
    EXPECT_EQ(platform::read_whole_file(folder_ / "long.txt"), content) << size;
  }
}

TEST_F(TempFolder, WriterEndsLinesAsAskedAndReplacesTheFileOnlyOnCommit) {
  const auto path = folder_ / "OUT.DAT";
  std::ofstream(path, std::ios::binary) << "old";
  {
    platform::LineWriter writer(path, platform::LineEnd::CrLf);
    writer.line("a");
    EXPECT_EQ(slurp(path), "old");  // nothing reaches the target before commit
    writer.line("b");
    ASSERT_TRUE(writer.commit());
  }
  EXPECT_EQ(slurp(path), "a\r\nb\r\n");
  ASSERT_TRUE(platform::write_lines(path, {"x"}, platform::LineEnd::Lf));
  EXPECT_EQ(slurp(path), "x\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Lines are gathered in blocks before they reach the file: lines that end
// at, just before and just after a block's end, and lines longer than a
// block, all arrive whole and in order.
TEST_F(TempFolder, ShortAndLongLinesArriveWholeAndInOrder) {
  const std::size_t lengths[] = {0, 1, 4093, 1, 4094, 4095, 4096, 4097, 12000, 3, 0, 8191, 2};
  const auto path = folder_ / "LONG.DAT";
  platform::LineWriter writer(path, platform::LineEnd::CrLf);
  std::string expected;
  char letter = 'a';
  for (const std::size_t length : lengths) {
    const std::string text(length, letter++);
    writer.line(text);
    writer.raw("|");
    expected += text + "\r\n|";
  }
  ASSERT_TRUE(writer.commit());
  EXPECT_EQ(slurp(path), expected);
}

TEST_F(TempFolder, AWriterThatIsNotCommittedLeavesTheOldFile) {
  const auto path = folder_ / "OUT.DAT";
  std::ofstream(path, std::ios::binary) << "old";
  {
    platform::LineWriter writer(path, platform::LineEnd::CrLf);
    writer.line("half written");
  }
  EXPECT_EQ(slurp(path), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(TempFolder, AFailedWriteIsReported) {
  EXPECT_FALSE(platform::write_lines(folder_ / "no-such-folder" / "X.DAT", {"x"}, platform::LineEnd::CrLf));
  // A target that is a folder cannot be replaced by a file.
  fs::create_directories(folder_ / "DIR.DAT");
  EXPECT_FALSE(platform::write_lines(folder_ / "DIR.DAT", {"x"}, platform::LineEnd::CrLf));
  EXPECT_TRUE(fs::is_directory(folder_ / "DIR.DAT"));
}

TEST_F(TempFolder, FixedNamesAreFoundWithoutRegardToCase) {
  std::ofstream(folder_ / "hroks.dat") << "x";
  EXPECT_EQ(platform::find_file_ci(folder_, "HROKS.DAT"), folder_ / "hroks.dat");
  EXPECT_EQ(platform::find_file_ci(folder_, "hroks.dat"), folder_ / "hroks.dat");
  // A name that is not there is created under the system's own spelling.
  EXPECT_EQ(platform::find_file_ci(folder_, "CAL_DAT.DAT"), folder_ / "CAL_DAT.DAT");
}

TEST_F(TempFolder, TheKeptIndexOfTheCurrentFolderFollowsWhatTheProgramDoes) {
  const fs::path here(".");
  std::ofstream("hroks.dat") << "x";
  std::ofstream("Yaita.D01") << "x";
  const platform::CurrentFolderIndex index;
  EXPECT_EQ(platform::find_file_ci("HROKS.DAT"), here / "hroks.dat");
  EXPECT_EQ(platform::find_file_ci("yaita.d01"), here / "Yaita.D01");
  // A name that is not there is handed out under its own spelling; the file
  // created under it is then found under any case.
  EXPECT_EQ(platform::find_file_ci("RQDX1000.PDT"), here / "RQDX1000.PDT");
  std::ofstream("RQDX1000.PDT") << "x";
  EXPECT_EQ(platform::find_file_ci("rqdx1000.pdt"), here / "RQDX1000.PDT");
  // An entry removed since it was read is no longer found; the file made
  // again under the system's spelling is.
  fs::remove("hroks.dat");
  EXPECT_EQ(platform::find_file_ci("HROKS.DAT"), here / "HROKS.DAT");
  std::ofstream("HROKS.DAT") << "x";
  EXPECT_EQ(platform::find_file_ci("Hroks.Dat"), here / "HROKS.DAT");
  // The lookup in a named folder never uses the index.
  std::ofstream("later.tmp") << "x";
  EXPECT_EQ(platform::find_file_ci(here, "LATER.TMP"), here / "later.tmp");
}

TEST_F(TempFolder, WithoutAKeptIndexTheCurrentFolderIsReadAtEachLookup) {
  const fs::path here(".");
  {
    const platform::CurrentFolderIndex index;
    EXPECT_EQ(platform::find_file_ci("DOSUI.TMP"), here / "DOSUI.TMP");
  }
  std::ofstream("dosui.tmp") << "x";
  EXPECT_EQ(platform::find_file_ci("DOSUI.TMP"), here / "dosui.tmp");
}
