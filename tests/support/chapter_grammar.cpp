/*
 * Checks a chapter's bytes against its line grammar and collects the breaches as texts with line
 * numbers. The bytes are first cut at CR LF, and a broken line end stops the check, since the
 * later rules need whole lines. The title and the job header have rules of their own; the lines
 * after them share one check that carries state from line to line: what the line before demands,
 * whether a table is open, and whether field lines may follow. The test assertion joins the
 * collected texts into one failure message.
 */
#include "tests/support/chapter_grammar.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace test_support {

namespace {

// Template and figure names are 8.3 names: at most 12 bytes, no blank.
constexpr std::size_t kMaxFileNameBytes = 12;
constexpr std::size_t kFigureColumn = 20;  // column 21, counted from 0
// Names start at index 4, so the 16 columns end at 4 + 16 = 20, just where the figure begins.
constexpr std::size_t kTemplateColumns = 16;

// Empty text is no number, which also rules out a blank cell, a lone minus and a block size
// without digits.
bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A number right-aligned in its cell: blanks, an optional minus, digits.
bool is_number_cell(std::string_view cell) {
  // In an all-blank cell find_first_not_of gives npos; min cuts that to the cell's size, because
  // removing more than the view holds is undefined. "  -5" becomes "-5" here and "5" after the
  // next step.
  cell.remove_prefix(std::min(cell.find_first_not_of(' '), cell.size()));
  if (!cell.empty() && cell.front() == '-') cell.remove_prefix(1);
  return all_digits(cell);
}

// What the line before a line was, for the rules that tie lines together.
enum class Previous { Other, BlockSize, EndOfTableH, Template };

// Good for one chapter: the problems and the state between lines are not reset by check().
class Checker {
public:
  std::vector<std::string> problems;

  void check(const std::string& bytes) {
    std::vector<std::string> lines;
    if (!split_crlf(bytes, lines)) return;
    if (lines.size() < 3) {
      problem(lines.size() + 1, "a chapter holds a title, the job header line and a heading at least");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t number = i + 1;
      // Text that is not valid in the code page does not come back from the round trip with the
      // same bytes.
      if (platform::utf8_to_cp932(platform::cp932_to_utf8(lines[i])) != lines[i]) {
        problem(number, "not code page 932 text");
      }
      if (number == 1) {
        check_title(number, lines[i]);
      } else if (number == 2) {
        check_job_header(number, lines[i]);
      } else {
        check_body_line(number, lines[i]);
      }
    }
    // These three rules wait for a later line, so only the end of the chapter can show that it
    // never came.
    if (previous_ == Previous::BlockSize) problem(lines.size(), "a block size ends the chapter");
    if (previous_ == Previous::EndOfTableH) problem(lines.size(), "\"$H\" without \"$F\"");
    if (open_table_) problem(lines.size(), "a table header without \"$H\" and \"$F\"");
  }

private:
  void problem(std::size_t line, const std::string& what) {
    problems.push_back("line " + std::to_string(line) + ": " + what);
  }

  bool split_crlf(const std::string& bytes, std::vector<std::string>& lines) {
    std::size_t start = 0;
    // An empty file passes this loop with no lines and is then reported as too short.
    while (start < bytes.size()) {
      const std::size_t lf = bytes.find('\n', start);
      if (lf == std::string::npos) {
        problem(lines.size() + 1, "the last line has no line end");
        return false;
      }
      // The test for lf == start comes first: for an LF at byte 0, lf - 1 would wrap around.
      if (lf == start || bytes[lf - 1] != '\r') {
        problem(lines.size() + 1, "a line ends without CR LF");
        return false;
      }
      // Leaves out the CR: "AB" with CR LF at start 0 has lf = 3 and a length of 2. A CR inside
      // the line is reported but does not stop the split.
      std::string line = bytes.substr(start, lf - 1 - start);
      if (line.find('\r') != std::string::npos) problem(lines.size() + 1, "a CR inside the line");
      lines.push_back(std::move(line));
      start = lf + 1;
    }
    return true;
  }

  void check_title(std::size_t number, const std::string& line) {
    if (line.empty()) problem(number, "the title is empty");
    if (!line.empty() && line[0] == '$') problem(number, "the title begins with a code");
  }

  void check_job_header(std::size_t number, const std::string& line) {
    // Each of the six numbers takes four columns.
    bool four_columns = line.size() >= 32;
    // The cells begin at 0, 4, 8, 12, 16 and 20, and the 8 blanks fill 24 to 31, hence the least
    // length of 32. A shorter line skips the loop and the substr below.
    for (std::size_t i = 0; four_columns && i < 6; ++i) {
      four_columns = is_number_cell(std::string_view(line).substr(4 * i, 4));
    }
    if (!four_columns || line.substr(24, 8) != "        ") {
      problem(number, "not a job header line \"%4d x 6, 8 blanks, name\"");
    }
  }

  void check_body_line(std::size_t number, const std::string& line) {
    // A block size may open the body as well, because a heading may follow it.
    if (number == 3 && !is_heading(line) && line.rfind("$R  ", 0) != 0) {
      problem(number, "the first line after the header is no heading");
    }
    // The demand of the line before is taken out and cleared first, so it holds for exactly one
    // line unless this line sets a new one.
    const Previous before = previous_;
    previous_ = Previous::Other;
    if (before == Previous::EndOfTableH && line != "$F") problem(number, "\"$H\" is not followed by \"$F\"");
    if (before == Previous::BlockSize && !is_placement(line) && !is_heading(line)) {
      problem(number, "a block size is not followed by a placement or a heading");
    }

    if (is_heading(line)) {
      if (line.size() <= 4) problem(number, "a heading without text");
      // A heading ends the reach of the template; field lines after it need a new placement.
      has_template_ = false;
    } else if (line == "$H") {
      if (!open_table_) problem(number, "\"$H\" closes no table");
      open_table_ = false;
      previous_ = Previous::EndOfTableH;
    } else if (line == "$F") {
      if (before != Previous::EndOfTableH) problem(number, "\"$F\" without \"$H\" before it");
    } else if (line.rfind("$H  ", 0) == 0) {
      // "$H" with a name opens a table, while the bare "$H" above closes it. The header is a
      // template too, so field lines may follow it.
      check_file_name(number, line.substr(4));
      open_table_ = true;
      has_template_ = true;
    } else if (line.rfind("$R  ", 0) == 0) {
      if (!all_digits(std::string_view(line).substr(4))) problem(number, "a block size that is not a whole number");
      previous_ = Previous::BlockSize;
    } else if (is_placement(line)) {
      check_placement(number, line);
    } else if (is_field(line)) {
      if (!has_template_) problem(number, "a field line with no template before it");
      check_markup(number, line.substr(4));
    } else {
      problem(number, "neither a control line nor a field line");
    }
  }

  static bool is_heading(const std::string& line) {
    return line.rfind("$M0 ", 0) == 0 || line.rfind("$M1 ", 0) == 0 || line.rfind("$M2 ", 0) == 0 ||
           line.rfind("$N0 ", 0) == 0;
  }

  static bool is_placement(const std::string& line) {
    // The length must exceed 4: a bare "$0  " places nothing and ends up as an unknown line.
    return line.size() > 4 && line[0] == '$' && (line[1] == '0' || line[1] == '1' || line[1] == '2') &&
           line[2] == ' ' && line[3] == ' ';
  }

  static bool is_field(const std::string& line) {
    // A length of 4 is enough, so "05  " is a field with empty text.
    return line.size() >= 4 && line[0] >= '0' && line[0] <= '9' && line[1] >= '0' && line[1] <= '9' &&
           line[2] == ' ' && line[3] == ' ';
  }

  void check_placement(std::size_t number, const std::string& line) {
    // Blanks up to column 21 mean a figure without a template, so no field lines may follow.
    if (line.size() > kFigureColumn && line.find_first_not_of(' ', 4) == kFigureColumn) {
      check_file_name(number, line.substr(kFigureColumn), ".PZK");  // a figure alone
      has_template_ = false;
      return;
    }
    const std::size_t name_end = line.find(' ', 4);
    if (name_end == std::string::npos) {
      check_file_name(number, line.substr(4));
      has_template_ = true;
      return;
    }
    // A template with a figure: the name padded to 16 columns, the figure from column 21.
    check_file_name(number, line.substr(4, name_end - 4));
    // "$0  ROW.PFM" has name_end = 11 when a figure follows; only blanks may fill 11 to 19. Blanks
    // after the name without a figure are a problem too.
    if (line.size() <= kFigureColumn || line.find_first_not_of(' ', name_end) != kFigureColumn ||
        name_end - 4 > kTemplateColumns) {
      problem(number, "a figure that does not start in column 21");
    } else {
      check_file_name(number, line.substr(kFigureColumn), ".PZK");
    }
    // Set even after a problem, so that one bad placement does not also bring a report for each of
    // its field lines.
    has_template_ = true;
  }

  void check_file_name(std::size_t number, const std::string& name, std::string_view extension = {}) {
    if (name.empty() || name.size() > kMaxFileNameBytes || name.find(' ') != std::string::npos) {
      problem(number, "\"" + platform::cp932_to_utf8(name) + "\" is no 8.3 file name");
    }
    // The size is compared first, since the subtraction would wrap around for a name shorter than
    // the extension.
    if (!extension.empty() && (name.size() < extension.size() ||
                               name.compare(name.size() - extension.size(), extension.size(), extension) != 0)) {
      problem(number, "a figure name that does not end in " + std::string(extension));
    }
  }

  void check_markup(std::size_t number, const std::string& value) {
    bool open = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
      // A double-byte character is stepped over whole, so its second byte is never read as markup.
      if (platform::is_cp932_lead_byte(static_cast<unsigned char>(value[i]))) {
        ++i;
        continue;
      }
      if (value[i] != '$') continue;
      // A "$" at the very end gets the mark '\0' and is reported.
      const char mark = i + 1 < value.size() ? value[i + 1] : '\0';
      // No nesting: "H$S2$ZO" passes, but in "$S1$U2$Z" the "$U" is out of place.
      if ((mark == 'S' || mark == 'U') && !open) {
        open = true;
      } else if (mark == 'Z' && open) {
        open = false;
      } else {
        problem(number, "markup \"$" + std::string(1, mark) + "\" out of place");
      }
      ++i;
    }
    if (open) problem(number, "a sub- or superscript that is not closed with \"$Z\"");
  }

  Previous previous_ = Previous::Other;
  bool open_table_ = false;
  // True after a table header or a placement with a template; a field line is allowed only then.
  bool has_template_ = false;
};

}  // namespace

std::vector<std::string> chapter_grammar_problems(const std::filesystem::path& chapter) {
  std::ifstream in(chapter, std::ios::binary);
  // Returned as a problem, because an empty list would count as a chapter that follows the
  // grammar.
  if (!in) return {"the chapter " + chapter.string() + " cannot be opened"};
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  Checker checker;
  checker.check(bytes);
  return checker.problems;
}

::testing::AssertionResult follows_chapter_grammar(const std::filesystem::path& chapter) {
  const auto problems = chapter_grammar_problems(chapter);
  if (problems.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << chapter.filename().string() << " breaks the chapter grammar:";
  for (const auto& problem : problems) failure << "\n  " << problem;
  return failure;
}

}  // namespace test_support
