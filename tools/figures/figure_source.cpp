/*
 * Turns line-based drawing sources into the records of figure files and writes them as .PZK files.
 * Each source is read whole and fed line by line to a builder, which collects records in source
 * order; the title and room lines are put in front only at the end, because the room may depend on
 * everything drawn. A font line affects only the text lines after it, while title and room may
 * stand anywhere. Failures gain the figure's name, and the line number where one applies, on their
 * way out.
 */
#include "tools/figures/figure_source.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "outside/viewer_figure.h"
#include "platform/text.h"
#include "reports/common/figure_file.h"
#include "tools/figures/formula.h"

namespace figures {

namespace fs = std::filesystem;

namespace {

constexpr int kRoomCells = 46;
constexpr TextSize kBodyText = {74, 80};

// Each record kind: its padded fields (coordinates, sizes and the angle of a
// text) and then its bare ones (line style, pen, arrow heads), as the report
// programs write them.
struct RecordShape {
  char letter;
  std::size_t padded;
  std::size_t bare;
};
// The two counts together are how many numbers a source line must give: an L line needs 4 + 2 = 6.
constexpr RecordShape kRecords[] = {{'L', 4, 2}, {'Q', 4, 2}, {'P', 6, 1}, {'Y', 4, 3}, {'K', 5, 1}};

std::string format_record(const RecordShape& shape, const std::vector<int>& numbers) {
  report::FigureRecord record(shape.letter);
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (k < shape.padded) {
      record.padded(numbers[k]);
    } else {
      record.bare(numbers[k]);
    }
  }
  return std::string(record.text());
}

// The letter must be in `kRecords`, since the search result is dereferenced unchecked; callers
// pass only 'K' and 'L'.
const RecordShape& shape_of(char letter) {
  return *std::find_if(std::begin(kRecords), std::end(kRecords),
                       [letter](const RecordShape& shape) { return shape.letter == letter; });
}

// Figure coordinates are written truncated toward zero.
int unit(double value) { return static_cast<int>(std::trunc(value)); }

class FigureBuilder {
public:
  // A line of blanks leaves the keyword empty and is ignored. Words that match no setting are
  // tried as record letters last.
  void line(const std::string& text) {
    std::istringstream words(text);
    std::string keyword;
    words >> keyword;
    if (keyword.empty()) return;
    if (keyword == "title") {
      title_ = rest_of(words);
    } else if (keyword == "room") {
      const auto n = numbers(words, 2);
      room_cells_ = n[0];
      room_lines_ = n[1];
    } else if (keyword == "font") {
      const auto n = numbers(words, 2);
      font_ = {static_cast<double>(n[0]), static_cast<double>(n[1])};
    } else if (keyword == "text") {
      // The position is taken from the stream in its own statement, so that `rest_of` then finds
      // just the formula.
      const auto n = numbers(words, 2);
      add_formula(lay_out_formula(rest_of(words), n[0], n[1], font_));
    } else if (!record(keyword, words)) {
      throw SourceError("unknown line \"" + keyword + "\"");
    }
  }

  std::vector<std::string> finish(const std::string& name) {
    if (title_.empty()) throw SourceError("no title");
    // The second entry is held open for the room line, which can be worked out only once the
    // records are in place.
    std::vector<std::string> file = {platform::utf8_to_cp932(name + ".PZK  " + title_), ""};
    file.insert(file.end(), records_.begin(), records_.end());
    file[1] = std::to_string(room_cells_) + " " + std::to_string(room_lines_ > 0 ? room_lines_ : lines_needed(file));
    return file;
  }

private:
  static std::string rest_of(std::istringstream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
  }

  // Reads exactly `count` whole numbers and leaves what follows in the stream for `rest_of`. A
  // missing, non-numeric or overflowing number throws the same error.
  static std::vector<int> numbers(std::istringstream& words, std::size_t count) {
    std::vector<int> n(count);
    for (auto& value : n) {
      if (!(words >> value)) throw SourceError("a number is missing");
    }
    return n;
  }

  bool record(const std::string& keyword, std::istringstream& words) {
    for (const auto& shape : kRecords) {
      if (keyword.size() != 1 || keyword[0] != shape.letter) continue;
      records_.push_back(format_record(shape, numbers(words, shape.padded + shape.bare)));
      // The text of a K record is a separate line directly after its numbers.
      if (shape.letter == 'K') records_.push_back(platform::utf8_to_cp932(rest_of(words)));
      return true;
    }
    return false;
  }

  void add_formula(const FormulaLayout& formula) {
    for (const auto& text : formula.texts) {
      records_.push_back(format_record(
          shape_of('K'), {unit(text.x), unit(text.y), unit(text.size.height), unit(text.size.width), 0, 2}));
      records_.push_back(text.text);
    }
    for (const auto& line : formula.lines) {
      records_.push_back(
          format_record(shape_of('L'), {unit(line.x1), unit(line.y1), unit(line.x2), unit(line.y2), 0, 2}));
    }
  }

  // The lines that show the drawing at its own size, with the room the
  // viewer leaves free around it.
  static int lines_needed(const std::vector<std::string>& file) {
    // The room entry is still blank here, so a copy gets a filled one for the parser; the caller's
    // lines stay unchanged.
    std::vector<std::string> sized = file;
    sized[1] = "46 1";
    const auto figure = viewer::parse_figure(sized);
    const auto extent = figure ? viewer::figure_extent(*figure) : std::nullopt;
    if (!extent) throw SourceError("nothing is drawn");
    // A drawing 3.2 full lines high gives 3.2 + 0.5 = 3.7, rounded up to 4 lines.
    const double height = extent->bottom - extent->top;
    // The viewer draws into the lines less half a line.
    return static_cast<int>(std::ceil(height / (viewer::kFigureFill * viewer::kFigureUnitsPerLine) + 0.5));
  }

  std::string title_;
  int room_cells_ = kRoomCells;
  // Zero or less means that `finish` computes the lines from the drawing.
  int room_lines_ = 0;
  TextSize font_ = kBodyText;
  std::vector<std::string> records_;
};

}  // namespace

std::vector<std::string> make_figure(const std::string& name, const std::vector<std::string>& source) {
  FigureBuilder builder;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::string& line = source[i];
    // Skipped lines still advance `i`, so reported numbers match the source file. A comment needs
    // its # in the first column.
    if (line.empty() || line[0] == '#') continue;
    try {
      builder.line(line);
    } catch (const std::exception& error) {
      throw SourceError(name + " line " + std::to_string(i + 1) + ": " + error.what());
    }
  }
  try {
    return builder.finish(name);
  } catch (const std::exception& error) {
    throw SourceError(name + ": " + error.what());
  }
}

std::vector<fs::path> figure_sources(const fs::path& folder) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(folder / "sources")) {
    if (entry.is_regular_file() && entry.path().extension() == ".fig") sources.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the processing order and the
  // returned names repeatable.
  std::sort(sources.begin(), sources.end());
  return sources;
}

// Stops at the first failure, leaving figures already written in place. A figure is built
// completely before its target is written, so a source error does not touch that target.
std::vector<std::string> make_figures(const fs::path& folder) {
  std::vector<std::string> written;
  for (const auto& source : figure_sources(folder)) {
    const std::string name = source.stem().string();
    const auto lines = platform::read_lines(source);
    if (!lines) throw SourceError(source.string() + " cannot be read");
    const fs::path target = folder / (name + ".PZK");
    if (!platform::write_lines(target, make_figure(name, *lines), platform::LineEnd::CrLf)) {
      throw SourceError(target.string() + " cannot be written");
    }
    written.push_back(name + ".PZK");
  }
  return written;
}

}  // namespace figures
