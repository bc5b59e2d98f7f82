// Converting text opens one iconv converter per direction for the whole
// process. This test binary counts the converters opened by standing in for
// iconv_open() and passing each call on to the C library's own.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "platform/text.h"

namespace {
int converters_opened = 0;
}

extern "C" iconv_t iconv_open(const char* to, const char* from) {
  using IconvOpen = iconv_t (*)(const char*, const char*);
  static const auto library_iconv_open = reinterpret_cast<IconvOpen>(dlsym(RTLD_NEXT, "iconv_open"));
  ++converters_opened;
  return library_iconv_open(to, from);
}

TEST(TextConversion, ManyTextsShareOneConverterPerDirection) {
  const std::string cp932 = "土圧強度計算ｱｲ";
  const std::string utf8 = platform::cp932_to_utf8(cp932);
  EXPECT_EQ(platform::utf8_to_cp932(utf8), cp932);
  const int opened_for_the_first_texts = converters_opened;
  EXPECT_LE(opened_for_the_first_texts, 2);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(platform::cp932_to_utf8(cp932 + std::to_string(i)), utf8 + std::to_string(i));
    ASSERT_EQ(platform::utf8_to_cp932(utf8 + std::to_string(i)), cp932 + std::to_string(i));
    ASSERT_EQ(platform::cp932_to_utf8(std::string("A\x81")), "A?");
  }
  EXPECT_EQ(converters_opened, opened_for_the_first_texts);
}
