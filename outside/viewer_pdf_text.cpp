#include "outside/viewer_pdf_text.h"

#include <QRawFont>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace viewer {

namespace {

constexpr std::string_view kToUnicode = "/ToUnicode ";
constexpr std::size_t kCodeDigits = 4;  // one UTF-16 unit
constexpr char16_t kFirstRadical = 0x2E80;  // CJK radicals supplement, then the Kangxi radicals
constexpr char16_t kLastRadical = 0x2FDF;
constexpr char16_t kFirstIdeograph = 0x4E00;  // CJK unified ideographs
constexpr char16_t kLastIdeograph = 0x9FFF;

// The glyph of each code of [first, last] in `font`; 0 where it has none.
QList<quint32> glyphs_of(const QRawFont& font, char16_t first, char16_t last) {
  QString codes;
  for (char32_t code = first; code <= last; ++code) codes += QChar(static_cast<char16_t>(code));
  return font.glyphIndexesForString(codes);
}

// A hex string "<...>" of a character map: where its digits begin, how many.
struct HexCode {
  std::size_t digits = 0;
  std::size_t length = 0;
  unsigned value = 0;
};

// Writes the ideograph over a code that names a radical.
void mend(std::string& pdf, const HexCode& code, const RadicalIdeographs& ideographs) {
  if (code.length != kCodeDigits || code.value > 0xFFFF) return;
  const auto ideograph = ideographs.find(static_cast<char16_t>(code.value));
  if (ideograph == ideographs.end()) return;
  char digits[kCodeDigits + 1];
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(ideograph->second));
  pdf.replace(code.digits, kCodeDigits, digits, kCodeDigits);
}

// The tokens of one line of a character map: hex strings, and whether an
// array ("[") follows the first two.
struct MapLine {
  std::vector<HexCode> codes;
  bool array = false;
};

MapLine read_map_line(const std::string& pdf, std::size_t begin, std::size_t end) {
  MapLine line;
  for (std::size_t pos = begin; pos < end; ++pos) {
    if (pdf[pos] == '[') line.array = true;
    if (pdf[pos] != '<') continue;
    const std::size_t close = pdf.find('>', pos);
    if (close == std::string::npos || close > end) break;
    HexCode code{pos + 1, close - pos - 1, 0};
    const auto [rest, error] = std::from_chars(pdf.data() + code.digits, pdf.data() + close, code.value, 16);
    if (error == std::errc() && rest == pdf.data() + close) line.codes.push_back(code);
    pos = close;
  }
  return line;
}

// Mends the destinations of one character map, pdf[begin, end): "bfchar"
// lines "<glyph> <code>", "bfrange" lines "<first> <last> <code>" (a run of
// consecutive codes; mended when it names one glyph) or "<first> <last>
// [<code> ...]".
void mend_character_map(std::string& pdf, std::size_t begin, std::size_t end, const RadicalIdeographs& ideographs) {
  enum class Section { None, Chars, Ranges } section = Section::None;
  for (std::size_t line_begin = begin; line_begin < end;) {
    std::size_t line_end = pdf.find('\n', line_begin);
    if (line_end == std::string::npos || line_end > end) line_end = end;
    const std::string_view text(pdf.data() + line_begin, line_end - line_begin);
    if (text.find("beginbfchar") != std::string_view::npos) {
      section = Section::Chars;
    } else if (text.find("beginbfrange") != std::string_view::npos) {
      section = Section::Ranges;
    } else if (text.find("endbf") != std::string_view::npos) {
      section = Section::None;
    } else if (section != Section::None) {
      const MapLine line = read_map_line(pdf, line_begin, line_end);
      if (section == Section::Chars && line.codes.size() == 2) mend(pdf, line.codes[1], ideographs);
      if (section == Section::Ranges && line.codes.size() >= 3) {
        const bool one_glyph = line.codes[0].value == line.codes[1].value;
        for (std::size_t k = 2; k < line.codes.size(); ++k) {
          if (line.array || one_glyph) mend(pdf, line.codes[k], ideographs);
        }
      }
    }
    line_begin = line_end + 1;
  }
}

// The object numbers that fonts name as their character maps.
std::set<unsigned> character_map_objects(const std::string& pdf) {
  std::set<unsigned> objects;
  for (std::size_t pos = pdf.find(kToUnicode); pos != std::string::npos; pos = pdf.find(kToUnicode, pos + 1)) {
    unsigned number = 0;
    const char* digits = pdf.data() + pos + kToUnicode.size();
    if (std::from_chars(digits, pdf.data() + pdf.size(), number).ec == std::errc()) objects.insert(number);
  }
  return objects;
}

// The stream data of object `number`: where it begins and how long it is.
std::optional<std::pair<std::size_t, std::size_t>> stream_of(const std::string& pdf, unsigned number) {
  const std::string head = std::to_string(number) + " 0 obj";
  std::size_t start = pdf.rfind(head, 0) == 0 ? 0 : pdf.find("\n" + head);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t length_key = pdf.find("/Length ", start);
  const std::size_t keyword = pdf.find("stream", start);
  if (length_key == std::string::npos || keyword == std::string::npos || length_key > keyword) return std::nullopt;
  std::size_t length = 0;
  const char* digits = pdf.data() + length_key + 8;
  if (std::from_chars(digits, pdf.data() + keyword, length).ec != std::errc()) return std::nullopt;
  std::size_t data = keyword + 6;
  if (pdf.compare(data, 2, "\r\n") == 0) data += 2;
  else if (pdf.compare(data, 1, "\n") == 0) data += 1;
  if (data + length > pdf.size()) return std::nullopt;
  return std::pair{data, length};
}

}  // namespace

RadicalIdeographs radicals_sharing_a_glyph(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return {};
  std::map<quint32, char16_t> ideograph_of_glyph;
  const auto ideograph_glyphs = glyphs_of(raw, kFirstIdeograph, kLastIdeograph);
  for (qsizetype i = ideograph_glyphs.size() - 1; i >= 0; --i) {
    if (ideograph_glyphs[i] != 0) ideograph_of_glyph[ideograph_glyphs[i]] = static_cast<char16_t>(kFirstIdeograph + i);
  }
  RadicalIdeographs ideographs;
  const auto radical_glyphs = glyphs_of(raw, kFirstRadical, kLastRadical);
  for (qsizetype i = 0; i < radical_glyphs.size(); ++i) {
    const auto ideograph = ideograph_of_glyph.find(radical_glyphs[i]);
    if (radical_glyphs[i] != 0 && ideograph != ideograph_of_glyph.end()) {
      ideographs[static_cast<char16_t>(kFirstRadical + i)] = ideograph->second;
    }
  }
  return ideographs;
}

std::string with_ideographs_for_radicals(std::string pdf, const RadicalIdeographs& ideographs) {
  for (unsigned number : character_map_objects(pdf)) {
    if (const auto stream = stream_of(pdf, number)) {
      mend_character_map(pdf, stream->first, stream->first + stream->second, ideographs);
    }
  }
  return pdf;
}

bool mend_text_layer(const QString& path, const QFont& font) {
  const std::string file = path.toStdString();
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string pdf{std::istreambuf_iterator<char>(in), {}};
  in.close();
  const std::string mended = with_ideographs_for_radicals(pdf, radicals_sharing_a_glyph(font));
  if (mended == pdf) return true;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(mended.data(), static_cast<std::streamsize>(mended.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace viewer
