/*
 * Splits chapter and figure markup into segments of one shift each and measures or cuts texts by
 * the columns they take. Both splitters walk the text character by character and hand their pieces
 * to append, which joins neighbours of the same shift. The measuring functions work on those
 * segments, while cut_to_columns walks the raw text so that it can keep the marks. Columns are
 * CP932 bytes throughout.
 */
#include "formats/text_markup.h"

#include <algorithm>

#include "platform/text.h"

namespace formats {

namespace {

void append(std::vector<Segment>& segments, std::string_view text, Shift shift) {
  // Two marks in a row, or a mark at either end of the text, leave an empty piece; dropping it
  // keeps every segment non-empty.
  if (text.empty()) return;
  // Figure text arrives one character at a time, so "\U1\U0" becomes a single raised "10" here.
  if (!segments.empty() && segments.back().shift == shift) {
    segments.back().text += text;
  } else {
    segments.push_back({std::string(text), shift});
  }
}

// Bytes of the character that begins at `pos`: two for a lead byte with a
// trail byte behind it.
std::size_t char_length(std::string_view text, std::size_t pos) {
  // The second byte of a CP932 character can equal a backslash, as in 表 (95 5C), and must not be
  // taken for a mark. A lead byte that ends the text counts as one byte, so callers never step
  // past the end.
  const bool lead = platform::is_cp932_lead_byte(static_cast<unsigned char>(text[pos]));
  return lead && pos + 1 < text.size() ? 2 : 1;
}

// "$S", "$U" or "$Z" at `pos`.
bool is_chapter_mark(std::string_view text, std::size_t pos) {
  if (text[pos] != '$' || pos + 1 >= text.size()) return false;
  const char code = text[pos + 1];
  return code == 'S' || code == 'U' || code == 'Z';
}

}  // namespace

bool descends(std::string_view character) {
  static constexpr std::string_view kHalfWidth = "gjpqyQ";
  if (character.size() == 1) return kHalfWidth.find(character[0]) != std::string_view::npos;
  static constexpr std::string_view kFullWidth[] = {"ζ", "β", "γ",  "η",  "μ",  "ξ",  "ρ",  "φ",
                                                    "χ", "ψ", "ｇ", "ｊ", "ｐ", "ｑ", "ｙ", "Ｑ"};
  // The comparison is byte for byte, so these literals must be compiled to CP932 like the text
  // they are held against.
  return std::find(std::begin(kFullWidth), std::end(kFullWidth), character) != std::end(kFullWidth);
}

std::vector<Segment> split_chapter_markup(std::string_view text) {
  std::vector<Segment> segments;
  Shift shift = Shift::None;
  std::size_t start = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (is_chapter_mark(text, pos)) {
      const char code = text[pos + 1];
      // The text before the mark still belongs to the old shift and must be stored before `shift`
      // changes. "kN/m$U2$Z" gives "kN/m" unshifted and "2" raised. Marks do not nest: a new one
      // replaces the shift in force.
      append(segments, text.substr(start, pos - start), shift);
      shift = code == 'S' ? Shift::Sub : code == 'U' ? Shift::Super : Shift::None;
      pos += 2;
      start = pos;
      continue;
    }
    pos += char_length(text, pos);
  }
  // A script that is never ended runs to the end of the text.
  append(segments, text.substr(start), shift);
  return segments;
}

std::vector<Segment> split_figure_markup(std::string_view text) {
  std::vector<Segment> segments;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A mark needs a character behind it to shift; "\U" at the very end stays as plain text.
    const bool mark = text[pos] == '\\' && pos + 2 < text.size() &&
                      (text[pos + 1] == 'U' || text[pos + 1] == 'D');
    if (mark) {
      const Shift shift = text[pos + 1] == 'U' ? Shift::Super : Shift::Sub;
      pos += 2;
      const std::size_t length = char_length(text, pos);
      append(segments, text.substr(pos, length), shift);
      pos += length;
      continue;
    }
    const std::size_t length = char_length(text, pos);
    append(segments, text.substr(pos, length), Shift::None);
    pos += length;
  }
  return segments;
}

std::vector<ColumnSpan> descending_columns(const std::vector<Segment>& segments) {
  std::vector<ColumnSpan> spans;
  int column = 0;
  for (const auto& segment : segments) {
    for (std::size_t at = 0; at < segment.text.size();) {
      const std::size_t bytes = char_length(segment.text, at);
      const int from = column + static_cast<int>(at);
      if (segment.shift == Shift::None && descends(std::string_view(segment.text).substr(at, bytes))) {
        spans.push_back({from, from + static_cast<int>(bytes)});
      }
      at += bytes;
    }
    // Scripts are not tested for descending but still take their columns: in "m\U3g" the g spans
    // columns 2 to 3.
    column += static_cast<int>(segment.text.size());
  }
  return spans;
}

int display_columns(const std::vector<Segment>& segments) {
  std::size_t columns = 0;
  for (const auto& segment : segments) columns += segment.text.size();
  return static_cast<int>(columns);
}

int display_columns(std::string_view chapter_text) {
  return display_columns(split_chapter_markup(chapter_text));
}

std::string cut_to_columns(std::string_view chapter_text, int columns) {
  std::size_t pos = 0;
  int used = 0;
  while (pos < chapter_text.size()) {
    // Marks cost no columns and are kept even when the width is used up, so "kN/m$U2$Z" cut to 5
    // keeps its "$Z", and cut to 4 ends in "$U", which splits into no segment.
    if (is_chapter_mark(chapter_text, pos)) {
      pos += 2;
      continue;
    }
    const std::size_t length = char_length(chapter_text, pos);
    // A two-byte character with only one column left ends the cut, so the result can be one column
    // short.
    if (used + static_cast<int>(length) > columns) break;
    used += static_cast<int>(length);
    pos += length;
  }
  return std::string(chapter_text.substr(0, pos));
}

}  // namespace formats
