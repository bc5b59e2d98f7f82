/*
 * Parses a figure file into typed records and works out the rectangle they cover. parse_figure
 * takes the title and the size from the first two lines, then turns each further line into a
 * record; a text record also uses up the line after it. Legends can get their style and pen only
 * when all records are there, so that step comes last. A bad record is dropped alone, but a bad
 * size line rejects the figure. figure_extent then works on the finished records.
 */
#include "outside/viewer_figure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include "formats/text_markup.h"
#include "platform/text.h"

namespace viewer {

namespace {

// Coordinates and sizes beyond these are taken for damage, not drawing.
constexpr int kMaxCoordinate = 1000000;
// A larger size is cut to this limit, whereas a number beyond kMaxCoordinate costs the whole
// record.
constexpr int kMaxSize = 1000;  // cells or lines of the size line

// Reads exactly count words starting at first. One missing, malformed or too large number fails
// the whole set, while words after the set are ignored.
std::optional<std::vector<int>> parse_numbers(const std::vector<std::string>& words, std::size_t first,
                                              std::size_t count) {
  if (words.size() < first + count) return std::nullopt;
  std::vector<int> numbers;
  for (std::size_t i = first; i < first + count; ++i) {
    int value = 0;
    const std::string& word = words[i];
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (value < -kMaxCoordinate || value > kMaxCoordinate) return std::nullopt;
    numbers.push_back(value);
  }
  return numbers;
}

std::vector<std::string> split_words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  std::string word;
  while (stream >> word) words.push_back(word);
  return words;
}

// The words must not be empty; parse_figure skips blank lines before it calls this. An unknown
// kind gives nullopt, like a record with bad numbers.
std::optional<FigureRecord> parse_record(const std::vector<std::string>& words) {
  const std::string& kind = words[0];
  if (kind == "L") {
    const auto n = parse_numbers(words, 1, 6);
    if (!n) return std::nullopt;
    return LineRecord{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}, (*n)[4], (*n)[5]};
  }
  if (kind == "Q") {
    const auto n = parse_numbers(words, 1, 6);
    if (!n) return std::nullopt;
    return BoxRecord{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}, (*n)[4], (*n)[5]};
  }
  if (kind == "P") {
    // The corners take six numbers. The seventh must be present and readable for the record to
    // count, but it is not kept.
    const auto n = parse_numbers(words, 1, 7);
    if (!n) return std::nullopt;
    return TriangleRecord{{Point{(*n)[0], (*n)[1]}, Point{(*n)[2], (*n)[3]}, Point{(*n)[4], (*n)[5]}}};
  }
  if (kind == "Y") {
    const auto n = parse_numbers(words, 1, 7);
    if (!n) return std::nullopt;
    return ArrowRecord{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}, (*n)[4], (*n)[5], (*n)[6]};
  }
  return std::nullopt;
}

// Character width and height must be above zero. The text stays empty here, since it stands on the
// next line, which parse_figure fills in.
std::optional<TextRecord> parse_text_record(const std::vector<std::string>& words) {
  const auto n = parse_numbers(words, 1, 6);
  if (!n || (*n)[2] <= 0 || (*n)[3] <= 0) return std::nullopt;
  return TextRecord{{(*n)[0], (*n)[1]}, (*n)[2], (*n)[3], (*n)[4], (*n)[5], {}};
}

std::optional<std::pair<int, int>> parse_size(const std::string& line) {
  const auto n = parse_numbers(split_words(line), 0, 2);
  // Zero or negative sizes are refused, not raised to a minimum: "0 5" gives no figure, while
  // "5000 40" gives 1000 by 40.
  if (!n || (*n)[0] <= 0 || (*n)[1] <= 0) return std::nullopt;
  return std::pair{std::min((*n)[0], kMaxSize), std::min((*n)[1], kMaxSize)};
}

// A legend names the curve drawn after it: it takes that line's style and pen.
void match_legends_to_curves(std::vector<FigureRecord>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto* legend = std::get_if<LegendRecord>(&records[i]);
    if (legend == nullptr) continue;
    // Other records in between are passed over, so two legends in a row take the same line. With
    // no line after it, a legend keeps the values given in parse_figure.
    for (std::size_t j = i + 1; j < records.size(); ++j) {
      if (const auto* curve = std::get_if<LineRecord>(&records[j])) {
        legend->style = curve->style;
        legend->pen = curve->pen;
        break;
      }
    }
  }
}

// Drops the first word and the blanks after it but keeps blanks inside the rest; a line without a
// blank gives an empty text.
std::string after_first_blanks(const std::string& line) {
  const auto blank = line.find(' ');
  if (blank == std::string::npos) return {};
  const auto text = line.find_first_not_of(' ', blank);
  return text == std::string::npos ? std::string() : line.substr(text);
}

void include(Extent& extent, double x, double y, bool& first) {
  // The first point sets all four sides. Starting from zeros instead would pull the origin into
  // every extent.
  if (first) {
    extent = {x, y, x, y};
    first = false;
    return;
  }
  extent.left = std::min(extent.left, x);
  extent.right = std::max(extent.right, x);
  extent.top = std::min(extent.top, y);
  extent.bottom = std::max(extent.bottom, y);
}

void include_text(Extent& extent, const TextRecord& text, bool& first) {
  // Width is that of a full-width character, which takes two columns: 4 columns at width 10 are 4
  // * 10 / 2 = 20 long. Splitting the markup first keeps the marks out of the count.
  const double length = formats::display_columns(formats::split_figure_markup(text.text)) * text.width / 2.0;
  const double radians = text.angle * std::numbers::pi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  // Corners of the text box in its own frame (along the base line, upward),
  // turned counterclockwise on a page whose y grows downward.
  for (const auto& [along, up] : {std::pair{0.0, 0.0}, {length, 0.0}, {0.0, double(text.height)},
                                  {length, double(text.height)}}) {
    // The up terms are subtracted because y grows downward. At 90 degrees the end of the base line
    // (length, 0) lands at x, y - length, so the text runs up the page.
    include(extent, text.at.x + along * c - up * s, text.at.y - along * s - up * c, first);
  }
}

}  // namespace

std::optional<Figure> parse_figure(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return std::nullopt;
  const auto size = parse_size(lines[1]);
  if (!size) return std::nullopt;
  Figure figure;
  figure.title = after_first_blanks(lines[0]);
  figure.width_cells = size->first;
  figure.height_lines = size->second;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Checked on the raw line before it is split into words, because the legend's text may hold
    // blanks that must survive.
    if (!line.empty() && line[0] == '#') {
      figure.records.push_back(LegendRecord{after_first_blanks(line), 0, 2});
      continue;
    }
    const auto words = split_words(line);
    if (words.empty()) continue;
    if (words[0] == "K") {
      // The text line belongs to its record even when the record is bad.
      auto text = parse_text_record(words);
      // A text record on the last line has no text to go with it, so reading ends without adding
      // it.
      if (i + 1 >= lines.size()) break;
      // Stepping over the text line keeps a text such as "L 1 2 3 4 5 6" from being read as a
      // record of its own.
      ++i;
      if (!text) continue;
      text->text = lines[i];
      figure.records.push_back(std::move(*text));
      continue;
    }
    if (auto record = parse_record(words)) figure.records.push_back(std::move(*record));
  }
  match_legends_to_curves(figure.records);
  return figure;
}

std::optional<Figure> read_figure(const std::filesystem::path& path) {
  const auto lines = platform::read_lines(path);
  if (!lines) return std::nullopt;
  // A file that was read but has no valid size line also gives nullopt, so the caller cannot tell
  // the two cases apart.
  return parse_figure(*lines);
}

// Takes in the points of lines, boxes, triangles and arrows and the turned box of each text.
// Legends have no branch here and add nothing.
std::optional<Extent> figure_extent(const Figure& figure) {
  Extent extent;
  bool first = true;
  for (const auto& record : figure.records) {
    if (const auto* line = std::get_if<LineRecord>(&record)) {
      include(extent, line->from.x, line->from.y, first);
      include(extent, line->to.x, line->to.y, first);
    } else if (const auto* text = std::get_if<TextRecord>(&record)) {
      include_text(extent, *text, first);
    } else if (const auto* box = std::get_if<BoxRecord>(&record)) {
      include(extent, box->corner1.x, box->corner1.y, first);
      include(extent, box->corner2.x, box->corner2.y, first);
    } else if (const auto* triangle = std::get_if<TriangleRecord>(&record)) {
      for (const auto& corner : triangle->corners) include(extent, corner.x, corner.y, first);
    } else if (const auto* arrow = std::get_if<ArrowRecord>(&record)) {
      include(extent, arrow->from.x, arrow->from.y, first);
      include(extent, arrow->to.x, arrow->to.y, first);
    }
  }
  // Still set when no record gave a point, as in a figure that is empty or holds only legends;
  // there is no rectangle to return then.
  if (first) return std::nullopt;
  return extent;
}

}  // namespace viewer
