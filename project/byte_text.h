#pragma once
// Widths of code page 932 text. The program keeps its text as CP932 bytes, so
// a width in bytes is the length of the string; a width in characters counts
// a double-byte character once.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// The length of a text in code page 932 bytes.
std::int32_t CLength(std::string_view text);

// The text without leading and trailing blanks, widened with blanks to
// `width` bytes: align 1 puts the text first, any other value the blanks
// first. A trimmed text wider than `width` gives `width` blanks.
std::string AddSpace(std::string_view text, std::int16_t width, std::int16_t align);

// The number of characters of a CP932 text (a double-byte character is one).
std::size_t character_count(std::string_view text);

// The first `chars` characters of a CP932 text (all of it when shorter).
std::string_view cut_text(std::string_view text, std::size_t chars);

// A text of exactly `chars` characters: cut after `chars` characters or
// padded with blanks on the right, as a fixed-length text field holds it.
std::string fixed_text(std::string_view text, std::size_t chars);

}  // namespace app
