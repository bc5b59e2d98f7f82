#include "tests/support/mutations.h"

#include <iterator>
#include <utility>

namespace test_support {

namespace {

const char* const kValues[] = {"-1",          "0",
                               "1e308",       "-1e308",
                               "1e999",       "nan",
                               "inf",         "-inf",
                               "99999",       "2147483647",
                               "-2147483648", "-2147483649",
                               "4294967296",  "999999999999",
                               "0x7fffffff",  "99999999999999999999",
                               "abc",         "-",
                               "1e-300",      "51",
                               "50",          "49",
                               "2",           "3",
                               "0.0001",      "-999.9",
                               "'x",          "\x82",
                               "\x81\x7f\xfc"};

}  // namespace

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string mutate(const std::string& text, std::mt19937& random) {
  std::vector<std::string> lines = split_lines(text);
  if (lines.empty()) return text;
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  switch (pick(10)) {
    case 0:
      return text.substr(0, pick(text.size()));
    case 1:
      lines.erase(lines.begin() + static_cast<long>(pick(lines.size())));
      break;
    case 2: {
      const std::size_t k = pick(lines.size());
      lines.insert(lines.begin() + static_cast<long>(k), lines[k]);
      break;
    }
    case 3: {
      // Two lines swapped.
      std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
      break;
    }
    case 4: {
      // One byte of a value line replaced by a Shift_JIS lead byte (a decimal
      // point or a digit read as the end of its number), or the line's values
      // cut after the first.
      std::string& line = lines[pick(lines.size())];
      if (line.empty() || line[0] == '$') break;
      const std::size_t first_end = line.find_first_of(" ,");
      if (pick(2) == 0 || first_end == std::string::npos) {
        line[pick(line.size())] = '\x82';
      } else {
        const std::size_t end = line.find_first_of("\r\n");
        line = line.substr(0, first_end) + (end == std::string::npos ? "" : line.substr(end));
      }
      break;
    }
    case 5: {
      // A run of lines of zeros inserted (a file of fixed layout with lines
      // added: every later value read into the wrong field).
      const std::size_t at = pick(lines.size() + 1);
      const std::string zero = lines[0].find("\r\n") != std::string::npos ? "0\r\n" : "0\n";
      lines.insert(lines.begin() + static_cast<long>(at), 1 + pick(80), zero);
      break;
    }
    case 6: {
      // A line blanked, or replaced by another line of the file (a switch
      // line read as "-999 -9999.9").
      std::string& line = lines[pick(lines.size())];
      const std::size_t end = line.find_first_of("\r\n");
      const std::string line_end = end == std::string::npos ? "" : line.substr(end);
      line = pick(2) == 0 ? line_end : lines[pick(lines.size())];
      break;
    }
    case 7: {
      // Two values of a line swapped (a top level below its bottom, a kind
      // where a count stands).
      std::string& line = lines[pick(lines.size())];
      if (line.empty() || line[0] == '$') break;
      std::vector<std::pair<std::size_t, std::size_t>> values;  // start, length
      for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = line.find_first_not_of(" ,\r\n", i);
        if (start == std::string::npos) break;
        std::size_t end = line.find_first_of(" ,\r\n", start);
        if (end == std::string::npos) end = line.size();
        values.emplace_back(start, end - start);
        i = end;
      }
      if (values.size() < 2) break;
      std::size_t a = pick(values.size());
      std::size_t b = pick(values.size());
      if (a == b) break;
      if (a > b) std::swap(a, b);
      const std::string first = line.substr(values[a].first, values[a].second);
      const std::string second = line.substr(values[b].first, values[b].second);
      line.replace(values[b].first, values[b].second, first);
      line.replace(values[a].first, values[a].second, second);
      break;
    }
    default: {
      // Replace one value: the first token of a value line, or any later one.
      std::string& line = lines[pick(lines.size())];
      if (!line.empty() && line[0] == '$') break;
      std::vector<std::size_t> starts;
      for (std::size_t i = 0; i < line.size(); ++i) {
        const bool separator_before = i == 0 || line[i - 1] == ' ' || line[i - 1] == ',';
        if (line[i] != ' ' && line[i] != ',' && line[i] != '\r' && line[i] != '\n' && separator_before) {
          starts.push_back(i);
        }
      }
      if (starts.empty()) break;
      const std::size_t at = starts[pick(starts.size())];
      std::size_t end = line.find_first_of(" ,\r\n", at);
      if (end == std::string::npos) end = line.size();
      line.replace(at, end - at, kValues[pick(std::size(kValues))]);
      break;
    }
  }
  std::string out;
  for (const std::string& line : lines) out += line;
  return out;
}

}  // namespace test_support
