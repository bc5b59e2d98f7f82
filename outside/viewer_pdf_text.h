#pragma once
// The text layer of the PDF files the viewer writes.
//
// Qt's PDF writer names each glyph of an embedded font in the font's character
// map (ToUnicode) by the lowest code point the font maps to that glyph. Noto
// CJK draws a Kangxi radical (U+2F00 to U+2FD5, and some of the radicals
// supplement, U+2E80 to U+2EF3) and its ideograph with one glyph, so 入, 力,
// 土, 高 or 長 would come out of the PDF (copy and paste, search, pdftotext)
// as the radicals ⼊, ⼒, ⼟, ⾼ and ⻑. The report's text is code page 932,
// which holds no radical: every radical in the map stands for the ideograph
// that the font draws with the same glyph.

#include <QFont>
#include <QString>
#include <map>
#include <string>

namespace viewer {

// Radical -> the CJK unified ideograph drawn with the same glyph.
using RadicalIdeographs = std::map<char16_t, char16_t>;

// The radicals of `font` that share their glyph with an ideograph.
RadicalIdeographs radicals_sharing_a_glyph(const QFont& font);

// The PDF with every radical of its ToUnicode maps replaced by its ideograph.
// A code keeps its length, so the file's offsets and stream lengths stay
// valid. A range that maps a run of glyphs onto consecutive radicals cannot be
// mended in place and is left as it is (Qt writes such a range only for ten
// or more glyphs drawn in a row whose code points follow each other).
std::string with_ideographs_for_radicals(std::string pdf, const RadicalIdeographs& ideographs);

// Mends the PDF file at `path`, written with `font`, in place; false when it
// cannot be read or written.
bool mend_text_layer(const QString& path, const QFont& font);

}  // namespace viewer
