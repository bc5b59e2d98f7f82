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
#include <unordered_map>
#include <vector>

#include "platform/text.h"

namespace viewer {

namespace {

constexpr std::string_view kToUnicode = "/ToUnicode ";
constexpr std::size_t kCodeDigits = 4;  // one UTF-16 unit
constexpr char16_t kFirstSurrogate = 0xD800;
constexpr char16_t kLastSurrogate = 0xDFFF;

bool is_surrogate(char32_t code) { return code >= kFirstSurrogate && code <= kLastSurrogate; }

// The glyph of each code point of the basic multilingual plane in `font`
// (the plane Qt names glyphs from), indexed by the code point; 0 where it has
// none.
std::vector<quint32> glyphs_of_plane(const QRawFont& font) {
  QString codes;
  for (char32_t code = 1; code <= 0xFFFF; ++code) {
    if (!is_surrogate(code)) codes += QChar(static_cast<char16_t>(code));
  }
  const QList<quint32> found = font.glyphIndexesForString(codes);
  std::vector<quint32> glyphs(0x10000, 0);
  qsizetype next = 0;
  for (char32_t code = 1; code <= 0xFFFF && next < found.size(); ++code) {
    if (!is_surrogate(code)) glyphs[code] = found[next++];
  }
  return glyphs;
}

// Whether each code point of the plane is a character of code page 932.
std::vector<bool> code_page_932_characters() {
  std::vector<bool> in_code_page(0x10000, false);
  const auto add = [&](const std::string& bytes) {
    const QString text = QString::fromStdString(platform::cp932_to_utf8(bytes));
    if (text.size() == 1 && text != QStringLiteral("?")) in_code_page[text[0].unicode()] = true;
  };
  for (int byte = 0x20; byte <= 0xDF; ++byte) {
    if (byte < 0x7F || byte >= 0xA1) add(std::string(1, static_cast<char>(byte)));
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!platform::is_cp932_lead_byte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail != 0x7F) add({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  in_code_page[u'?'] = true;
  return in_code_page;
}

// A hex string "<...>" of a character map: where its digits begin, how many.
struct HexCode {
  std::size_t digits = 0;
  std::size_t length = 0;
  unsigned value = 0;
};

// Writes the report's character over a code that names its glyph otherwise.
void mend(std::string& pdf, const HexCode& code, const GlyphNames& names) {
  if (code.length != kCodeDigits || code.value > 0xFFFF) return;
  const auto character = names.find(static_cast<char16_t>(code.value));
  if (character == names.end()) return;
  char digits[kCodeDigits + 1];
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(character->second));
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
void mend_character_map(std::string& pdf, std::size_t begin, std::size_t end, const GlyphNames& names) {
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
      if (section == Section::Chars && line.codes.size() == 2) mend(pdf, line.codes[1], names);
      if (section == Section::Ranges && line.codes.size() >= 3) {
        const bool one_glyph = line.codes[0].value == line.codes[1].value;
        for (std::size_t k = 2; k < line.codes.size(); ++k) {
          if (line.array || one_glyph) mend(pdf, line.codes[k], names);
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

GlyphNames report_characters_by_glyph_name(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return {};
  const std::vector<quint32> glyphs = glyphs_of_plane(raw);
  std::unordered_map<quint32, char16_t> lowest_of_glyph;
  for (char32_t code = 1; code <= 0xFFFF; ++code) {
    if (glyphs[code] != 0) lowest_of_glyph.try_emplace(glyphs[code], static_cast<char16_t>(code));
  }
  const std::vector<bool> in_code_page = code_page_932_characters();
  std::map<char16_t, std::vector<char16_t>> drawn_with;  // a glyph's name -> the characters it stands for
  for (char32_t code = 1; code <= 0xFFFF; ++code) {
    if (!in_code_page[code] || glyphs[code] == 0) continue;
    const char16_t name = lowest_of_glyph.at(glyphs[code]);
    if (name != code && !in_code_page[name]) drawn_with[name].push_back(static_cast<char16_t>(code));
  }
  GlyphNames names;
  for (const auto& [name, characters] : drawn_with) {
    if (characters.size() == 1) names[name] = characters.front();
  }
  return names;
}

std::string with_report_characters(std::string pdf, const GlyphNames& names) {
  for (unsigned number : character_map_objects(pdf)) {
    if (const auto stream = stream_of(pdf, number)) {
      mend_character_map(pdf, stream->first, stream->first + stream->second, names);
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
  const std::string mended = with_report_characters(pdf, report_characters_by_glyph_name(font));
  if (mended == pdf) return true;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(mended.data(), static_cast<std::streamsize>(mended.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace viewer
