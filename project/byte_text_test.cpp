#include "project/byte_text.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Literals are code page 932: a full-width character takes two bytes.
TEST(CLength, CountsCodePage932Bytes) {
  EXPECT_EQ(CLength(""), 0);
  EXPECT_EQ(CLength("abc"), 3);
  EXPECT_EQ(CLength("ＡＢ123"), 7);
  EXPECT_EQ(CLength("鋼矢板"), 6);
  EXPECT_EQ(CLength("ｱｲｳ"), 3);  // half-width katakana are single bytes
}

struct AddSpaceCase {
  const char* text;
  std::int16_t width;
  std::int16_t align;
  const char* expected;
};

constexpr AddSpaceCase kAddSpaceCases[] = {
    {"  12.5  ", 6, 2, "  12.5"},
    {"  12.5  ", 6, 1, "12.5  "},
    {"鋼矢板", 10, 1, "鋼矢板    "},
    {"鋼矢板", 10, 2, "    鋼矢板"},
    {"ＳＰ－ＩＩＩ", 10, 1, "          "},  // 12 bytes into 10: blanks only
    {"", 4, 1, "    "},
    {"abcdef", 6, 2, "abcdef"},
    {"  abcdef ", 6, 1, "abcdef"},
    {"abc", 0, 1, ""},
    {"abc", -3, 1, ""},
};

TEST(AddSpace, WidensTheTrimmedTextToTheWidthInBytes) {
  for (const AddSpaceCase& c : kAddSpaceCases) {
    const std::string result = AddSpace(c.text, c.width, c.align);
    EXPECT_EQ(result, c.expected) << "[" << c.text << "] width " << c.width;
    if (c.width > 0) {
      EXPECT_EQ(CLength(result), c.width);
    }
  }
}

TEST(FixedText, CountsCharactersNotBytes) {
  EXPECT_EQ(fixed_text("ab", 4), "ab  ");
  EXPECT_EQ(fixed_text("abcdef", 4), "abcd");
  // Three double-byte characters are three characters (six bytes).
  EXPECT_EQ(fixed_text("岸壁Ａ", 5), "岸壁Ａ  ");
  EXPECT_EQ(fixed_text("岸壁Ａ工区", 3), "岸壁Ａ");
  EXPECT_EQ(fixed_text("岸a", 3), "岸a ");
  EXPECT_EQ(character_count(fixed_text("岸壁Ａ工区", 36)), 36u);
  EXPECT_EQ(fixed_text("", 3), "   ");
}

TEST(FixedText, NeverSplitsADoubleByteCharacter) {
  const std::string cut = fixed_text("a岸b", 2);
  EXPECT_EQ(cut, "a岸");
  // A damaged text ending in a lone lead byte counts that byte as a character.
  EXPECT_EQ(character_count("ab\x88"), 3u);
}

}  // namespace
}  // namespace app
