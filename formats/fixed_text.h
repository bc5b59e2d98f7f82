#pragma once
// A text of at most N bytes held inside a record, so that records stay plain
// data that can be zero-filled. A longer text is cut at a character boundary
// (code page 932), never inside a double-byte character.

#include <cstring>
#include <string_view>

#include "platform/text.h"

namespace formats {

template <std::size_t N>
struct FixedText {
  static constexpr std::size_t kMaxBytes = N;

  char bytes[N + 1];

  void assign(std::string_view text) {
    const std::size_t length = platform::cp932_prefix_length(text, N);
    std::memcpy(bytes, text.data(), length);
    bytes[length] = '\0';
  }
  std::string_view view() const { return std::string_view(bytes, ::strnlen(bytes, N)); }
  // Two texts are equal when they hold the same text, whatever the bytes
  // after its end.
  bool operator==(const FixedText& other) const { return view() == other.view(); }
};

}  // namespace formats
