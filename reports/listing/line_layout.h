#pragma once
// Helpers of the listing chapters' line layout. A chapter's literals carry
// their own padding (captions fill 30 display columns); these pick the words
// that follow a caption.

#include <initializer_list>
#include <string_view>

namespace listing {

// The word for `code` among `words`: code 0 the first word, 1 the second, and
// so on; any code beyond the next-to-last word, or negative, takes the last
// word ("otherwise").
inline const char* word_for(int code, std::initializer_list<const char*> words) {
  const int last = static_cast<int>(words.size()) - 1;
  const int index = code >= 0 && code < last ? code : last;
  return words.begin()[index];
}

}  // namespace listing
