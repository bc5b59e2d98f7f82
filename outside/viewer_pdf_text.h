#pragma once
// The text layer of the PDF files the viewer writes.
//
// Qt's PDF writer names each glyph of an embedded font in the font's character
// map (ToUnicode) by the lowest code point the font maps to that glyph. Noto
// CJK draws many characters with the glyph of another, lower code point: an
// ideograph and its Kangxi radical (入 and ⼊, 高 and ⾼, 長 and ⻑), the
// katakana middle dot and the hyphenation point (・ and ‧), the fullwidth
// tilde and the wave dash, and more. So 入力 or 控え矢板・直杭 would come out
// of the PDF (copy and paste, search, pdftotext) as other characters. The
// report's text is code page 932: every character that names a glyph in the
// map and is not in code page 932 stands for the character of code page 932
// that the font draws with the same glyph.

#include <QFont>
#include <QString>
#include <map>
#include <string>

namespace viewer {

// A code point that Qt names a glyph by -> the character of the report's text
// drawn with that glyph.
using GlyphNames = std::map<char16_t, char16_t>;

// The names to mend for `font`: each code point outside code page 932 that is
// the lowest one of a glyph that exactly one character of code page 932 is
// drawn with.
GlyphNames report_characters_by_glyph_name(const QFont& font);

// The PDF with every code of its ToUnicode maps that `names` holds replaced by
// the report's character. A code keeps its length, so the file's offsets and
// stream lengths stay valid. A range that maps a run of glyphs onto
// consecutive code points cannot be mended in place and is left as it is (Qt
// writes such a range only for ten or more glyphs drawn in a row whose code
// points follow each other).
std::string with_report_characters(std::string pdf, const GlyphNames& names);

// Mends the PDF file at `path`, written with `font`, in place; false when it
// cannot be read or written.
bool mend_text_layer(const QString& path, const QFont& font);

}  // namespace viewer
