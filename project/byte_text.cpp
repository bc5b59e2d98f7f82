/*
 * Measures, pads and cuts CP932 text in two units: CLength and AddSpace count bytes, while the
 * other functions count characters by stepping with char_bytes. Stepping must begin at a character
 * boundary, since a trail byte can have the value of a lead byte.
 */
#include "project/byte_text.h"

#include "platform/text.h"

namespace app {

std::int32_t CLength(std::string_view text) { return static_cast<std::int32_t>(text.size()); }

std::string AddSpace(std::string_view text, std::int16_t width, std::int16_t align) {
  if (width <= 0) return {};
  const std::string_view trimmed = platform::trim_blanks(text);
  const std::int32_t gap = width - CLength(trimmed);
  // Six bytes in a width of 10 leave a gap of 4, but twelve give -2, which must not reach the cast
  // to size_t below.
  if (gap < 0) return std::string(static_cast<std::size_t>(width), ' ');
  const std::string blanks(static_cast<std::size_t>(gap), ' ');
  return align == 1 ? std::string(trimmed) + blanks : blanks + std::string(trimmed);
}

namespace {

// Bytes taken by the character that starts at `pos` (a lead byte at the very
// end of a damaged text counts as one byte).
std::size_t char_bytes(std::string_view text, std::size_t pos) {
  const bool double_byte = platform::is_cp932_lead_byte(static_cast<unsigned char>(text[pos])) &&
                           pos + 1 < text.size();
  return double_byte ? 2 : 1;
}

}  // namespace

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += char_bytes(text, pos)) ++count;
  return count;
}

std::string_view cut_text(std::string_view text, std::size_t chars) {
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < text.size() && count < chars; ++count) pos += char_bytes(text, pos);
  return text.substr(0, pos);
}

std::string fixed_text(std::string_view text, std::size_t chars) {
  std::string result(cut_text(text, chars));
  // cut_text returns at most `chars` characters, so this unsigned subtraction cannot wrap.
  result.append(chars - character_count(result), ' ');
  return result;
}

}  // namespace app
