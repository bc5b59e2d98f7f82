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
