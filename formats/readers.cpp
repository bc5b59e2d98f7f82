#include "formats/readers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

namespace {

bool within_int(long value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Reads up to kLinePartBytes bytes, through the line end when it comes first.
// False when nothing could be read (end of file).
bool read_line_part(std::FILE* file, std::string& part) {
  char buffer[kLinePartBytes + 1];
  if (std::fgets(buffer, sizeof buffer, file) == nullptr) return false;
  part.assign(buffer);
  return true;
}

// The first position from `from` on that holds one of `stops`, or the size of
// `text`. A plain loop: std::string::find_first_of searches the set anew for
// every character.
template <std::size_t N>
std::size_t first_of(std::string_view text, std::size_t from, const char (&stops)[N]) {
  for (std::size_t i = from; i < text.size(); ++i) {
    for (std::size_t s = 0; s + 1 < N; ++s) {
      if (text[i] == stops[s]) return i;
    }
  }
  return text.size();
}

// Where the line end of `text` (its first CR or LF) starts, or the size of
// `text`. Two memchr scans rather than one loop over both stops: a value line
// carries its label, many times longer than its value.
std::size_t line_end(std::string_view text) {
  const std::string_view before_lf = text.substr(0, text.find('\n'));
  return std::min(before_lf.find('\r'), before_lf.size());
}

}  // namespace

bool cuts_line(std::string_view part, std::FILE* file) {
  if (!part.empty() && part.back() == '\n') return false;
  const int next = std::fgetc(file);
  if (next == EOF) return false;
  std::ungetc(next, file);
  return true;
}

bool has_stray_carriage_return(std::string_view part, std::FILE* file) {
  const std::size_t cr = part.find('\r');
  if (cr == std::string_view::npos) return false;
  if (cr + 1 < part.size()) return part[cr + 1] != '\n';
  const int next = std::fgetc(file);
  if (next != EOF) std::ungetc(next, file);
  return next != '\n';
}

bool CarriageReturnCheck::is_damage(std::string_view part, std::FILE* file) {
  if (has_stray_carriage_return(part, file)) return true;
  const bool after_cr = part_ended_with_cr_;
  part_ended_with_cr_ = !part.empty() && part.back() == '\r';
  if (part.empty() || part.back() != '\n') return false;  // the line goes on, or ends the file
  const bool crlf = part.size() >= 2 ? part[part.size() - 2] == '\r' : after_cr;
  if (file_line_end_ == LineEnd::NotYetSeen) {
    file_line_end_ = crlf ? LineEnd::CrLf : LineEnd::Lf;
    return false;
  }
  return crlf && file_line_end_ == LineEnd::Lf;
}

namespace {

// The first line of `text` with a CR that does not end it, CR LF, or with any
// CR when `lf_lines`; 0 for none.
int first_line_with_carriage_return(std::string_view text, bool lf_lines) {
  int line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
    if (text[i] != '\r') continue;
    if (lf_lines || i + 1 == text.size() || text[i + 1] != '\n') return line;
  }
  return 0;
}

}  // namespace

int first_line_with_damaging_carriage_return(std::string_view text) {
  const std::size_t first_lf = text.find('\n');
  const bool lf_lines = first_lf != std::string_view::npos && (first_lf == 0 || text[first_lf - 1] != '\r');
  return first_line_with_carriage_return(text, lf_lines);
}

int first_line_with_stray_carriage_return(std::string_view text) {
  return first_line_with_carriage_return(text, false);
}

namespace {

// The most bytes of a label a message shows.
constexpr std::size_t kLabelBytesShown = 64;

// The label of a value line: from its last '$' to the line end, without the
// blanks around it; "" for a line without one. No label holds a second '$'
// and no value line begins with one, so a name line's label is its "$名称"
// whatever the name holds: blanks, '$', quotes or apostrophes.
std::string_view value_line_label(std::string_view line) {
  const std::string_view text = line.substr(0, line_end(line));
  const std::size_t label = text.rfind('$');
  return label == std::string_view::npos ? std::string_view() : platform::trim_blanks(text.substr(label));
}

// A label line (one that begins with '$') as its writer wrote it: without its
// line end and the blanks after it.
std::string_view label_line_text(std::string_view line) { return platform::trim_blanks(line.substr(0, line_end(line))); }

// Powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The most digits of a short decimal: any 15 digits form a whole number
// below 2^53, which a double holds exactly.
constexpr int kShortDecimalDigits = 15;

// The value of a short decimal as the programs print them ("-12.345678": an
// optional "-", at most kShortDecimalDigits digits, at most one decimal
// point, no exponent), else nullopt. Its digits read as a whole number and its
// scale are both exact doubles, so the one division rounds the exact value
// correctly, to the value from_chars gives, at a fraction of the work.
std::optional<double> short_decimal(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const char* at = text.data() + (negative ? 1 : 0);
  const char* const end = text.data() + text.size();
  std::uint64_t whole = 0;  // wraps past 19 digits, but those are refused below
  auto take_digits = [&] {
    const char* const first = at;
    for (; at != end && *at >= '0' && *at <= '9'; ++at) whole = whole * 10 + static_cast<std::uint64_t>(*at - '0');
    return static_cast<int>(at - first);
  };
  const int integer_digits = take_digits();
  int fraction_digits = 0;
  if (at != end && *at == '.') {
    ++at;
    fraction_digits = take_digits();
  }
  const int digits = integer_digits + fraction_digits;
  if (at != end || digits == 0 || digits > kShortDecimalDigits) return std::nullopt;
  const double value = static_cast<double>(whole) / kExactPowersOfTen[fraction_digits];
  return negative ? -value : value;
}

// True for an optional sign, digits with at most one decimal point and an
// optional exponent, and nothing else.
bool has_number_shape(std::string_view token) {
  std::size_t pos = 0;
  if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
  std::size_t digits = 0;
  bool point = false;
  for (; pos < token.size(); ++pos) {
    const char c = token[pos];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (pos < token.size() && (token[pos] == 'e' || token[pos] == 'E')) {
    ++pos;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
    std::size_t exponent_digits = 0;
    for (; pos < token.size() && token[pos] >= '0' && token[pos] <= '9'; ++pos) ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return pos == token.size();
}

}  // namespace

std::optional<double> plain_decimal(std::string_view text) {
  if (const std::optional<double> value = short_decimal(text)) return value;
  const char* const end = text.data() + text.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

void read_data_line(std::FILE* file, std::string& line) {
  std::string part;
  while (read_line_part(file, part)) {
    line = part;
    if (line.empty() || line[0] != '$') return;
  }
}

void strip_newlines(std::string& line) { line.erase(line_end(line)); }

std::string name_line(std::string_view name) { return (name.starts_with('$') ? " " : "") + std::string(name); }

std::string_view name_of_line(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

std::string next_token(std::string& line) {
  std::string_view rest = line;
  std::string token(cut_token(rest));
  line.erase(0, line.size() - rest.size());
  return token;
}

std::string_view LineCursor::next_token() {
  std::string_view rest = std::string_view(line_).substr(taken_);
  const std::string_view token = cut_token(rest);
  taken_ = line_.size() - rest.size();
  return token;
}

std::string_view cut_token(std::string_view& rest) {
  std::size_t pos = 0;
  while (pos < rest.size() && rest[pos] == ' ') ++pos;
  std::size_t end = pos;
  if (pos < rest.size() && rest[pos] == '\'') {
    end = first_of(rest, pos + 1, "'\n\r");
    if (end == rest.size() || rest[end] != '\'') {
      platform::fatal_error("(ERROR)-対応する ' が検索できません.");
    }
    ++end;
  } else {
    end = first_of(rest, pos, " \n\r");
  }
  const std::string_view token = rest.substr(pos, end - pos);
  rest.remove_prefix(token == "-" ? pos : end);  // the "-" stays at the head of the line
  return token;
}

namespace {

// The decimal number at the head of `text` after its leading white space:
// the longest head that has_number_shape() takes, as the C library's
// conversion reads a number, but never a hexadecimal one, an infinity or a
// NaN, which it takes too. "" when there is none.
std::string_view decimal_head(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  std::string_view rest = text.substr(start);
  for (std::size_t length = rest.size(); length > 0; --length) {
    if (has_number_shape(rest.substr(0, length))) return rest.substr(0, length);
  }
  return {};
}

}  // namespace

// Plain decimal text is read in place; the rest (leading blanks, a plus sign,
// trailing text, a value beyond the range of double) takes its decimal head
// and strtod.
double to_real(std::string_view text) {
  if (const std::optional<double> value = plain_decimal(text)) return *value;
  const std::string head(decimal_head(text));
  return head.empty() ? 0.0 : std::strtod(head.c_str(), nullptr);
}

bool holds_other_than_decimal_number(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  std::strtod(copy.c_str(), &end);
  const std::string_view head = decimal_head(text);
  const std::size_t decimal_end = head.empty() ? 0 : static_cast<std::size_t>(head.data() + head.size() - text.data());
  return static_cast<std::size_t>(end - copy.c_str()) > decimal_end;
}

// As atoi, but a value beyond the range of int is held at the end of the
// range instead of wrapping, so an absurd count can never pass a range check.
int to_int(std::string_view text) {
  const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double next_real(std::string& line) { return to_real(next_token(line)); }

int next_int(std::string& line) { return to_int(next_token(line)); }

double finite_real(std::string_view token, std::string_view file_name) {
  if (const std::optional<double> plain = plain_decimal(token)) return *plain;
  const double value = to_real(token);
  if (!std::isfinite(value) || holds_other_than_decimal_number(token)) {
    const std::string file = file_name.empty() ? "ファイル" : "ファイル(" + std::string(file_name) + ")";
    platform::fatal_error("(ERROR)-" + file + "の値(" + platform::cut_at_char_boundary(std::string(token), 32) +
                          ")が数値ではありません.");
  }
  return value;
}

int digits_within_bound(int digits, std::string_view file_name) {
  if (!within(digits, -kMostDigits, kMostDigits)) {
    platform::fatal_error("(ERROR)-ファイル(" + std::string(file_name) + ")の桁数(" + std::to_string(digits) +
                          ")が範囲(" + std::to_string(-kMostDigits) + "～" + std::to_string(kMostDigits) +
                          ")を超えています.");
  }
  return digits;
}

std::optional<int> whole_number(std::string_view token) {
  if (token == "-") return 0;
  // Digits with at most a leading "-", nearly every whole number of the files,
  // are read in place; strtol reads the rest (a plus sign, leading blanks).
  int plain = 0;
  const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), plain);
  if (error == std::errc{} && stop == token.data() + token.size()) return plain;
  const std::string text(token);
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || !within_int(value)) return std::nullopt;
  return static_cast<int>(value);
}

bool is_number_token(std::string_view token) { return number_value(token).has_value(); }

std::optional<double> number_value(std::string_view token) {
  if (const std::optional<double> value = plain_decimal(token)) return value;
  if (token == "-") return 0.0;
  if (!has_number_shape(token)) return std::nullopt;
  const double value = to_real(token);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string_view ValueReader::line_view() {
  if (file_ == nullptr) {
    if (next_line_ == lines_.size()) {
      line_number_ = line_count_;
      ran_out();
    }
    const NumberedLine& next = lines_[next_line_++];
    line_number_ = next.number;
    const std::string_view text = next.text;
    if (text.find('\r') != std::string_view::npos) refuse(kStrayCarriageReturn);
    return text.substr(0, line_end(text));
  }
  if (!next_value_part()) ran_out();
  strip_newlines(part_);
  if (keep_labels_) {
    labels_read_.push_back({line_number_, std::string(value_line_label(part_)), std::move(label_lines_)});
    label_lines_.clear();
  }
  return part_;
}

bool ValueReader::next_value_part() {
  while (read_line_part(file_, part_)) {
    if (at_line_start_) ++line_number_;
    at_line_start_ = !part_.empty() && part_.back() == '\n';
    if (carriage_returns_.is_damage(part_, file_)) refuse(kStrayCarriageReturn);
    if (cuts_line(part_, file_)) refuse(kLineTooLong);
    if (part_.empty() || part_[0] != '$') return true;
    if (keep_labels_) label_lines_.push_back({std::string(label_line_text(part_)), line_number_});
  }
  return false;
}

void ValueReader::keep_labels(std::function<std::vector<std::string>()> written_so_far) {
  keep_labels_ = true;
  written_so_far_ = std::move(written_so_far);
}

void ValueReader::refuse_moved_label_line(const LabelRead& read, const std::vector<std::string_view>& written,
                                          std::string_view label) const {
  for (std::size_t k = 0; k < std::max(read.label_lines.size(), written.size()); ++k) {
    if (k == read.label_lines.size()) {
      fatal_at(read.line_number, "見出し(" + platform::cut_at_char_boundary(read.label, kLabelBytesShown) +
                                     ")が正しくありません(" + std::string(written[k]) + "の行です)");
    }
    const NumberedLine& line = read.label_lines[k];
    if (k < written.size() && line.text == written[k]) continue;
    fatal_at(line.number, "見出し(" + platform::cut_at_char_boundary(line.text, kLabelBytesShown) +
                              ")が正しくありません(" + std::string(k < written.size() ? written[k] : label) +
                              "の行です)");
  }
}

void ValueReader::refuse_moved_label(const std::vector<std::string>& written, int last_line) const {
  std::size_t next_read = 0;
  std::vector<std::string_view> written_label_lines;
  for (const std::string& line : written) {
    if (!line.empty() && line[0] == '$') {
      written_label_lines.push_back(label_line_text(line));
      continue;
    }
    if (next_read == labels_read_.size()) return;
    const LabelRead& read = labels_read_[next_read++];
    if (read.line_number > last_line) return;
    const std::string_view label = value_line_label(line);
    refuse_moved_label_line(read, written_label_lines, label);
    written_label_lines.clear();
    if (read.label != label) {
      fatal_at(read.line_number, "見出し(" + platform::cut_at_char_boundary(read.label, kLabelBytesShown) +
                                     ")が正しくありません(" + std::string(label) + "の行です)");
    }
  }
}

void ValueReader::refuse_moved_label_through(int line_number) const {
  if (written_so_far_) refuse_moved_label(written_so_far_(), line_number);
}

void ValueReader::check_layout_so_far() const { refuse_moved_label_through(line_number_); }

void ValueReader::check_layout(const std::vector<std::string>& written) {
  refuse_moved_label(written, std::numeric_limits<int>::max());
  if (file_ != nullptr && next_value_part()) refuse("行が余分です");
}

void ValueReader::ran_out() const {
  refuse_moved_label_through(std::numeric_limits<int>::max());
  platform::fatal_error("(ERROR)-入力データファイル(" + file_name_ + ")のデータが不足しています(" +
                        std::to_string(line_number_) + "行目で終わっています).");
}

ValueReader::FirstValue ValueReader::first_value(std::string_view value_line) const {
  std::string_view rest = value_line;
  const std::string_view token = cut_token(rest);
  const std::optional<double> value = number_value(token);
  if (!value) {
    // The label of a line without a number in its place is no label.
    refuse_moved_label_through(line_number_ - 1);
    fatal_at(line_number_, "値(" + platform::cut_at_char_boundary(token, 32) + ")が数値ではありません");
  }
  return {token, *value, rest};
}

ValueText ValueReader::value_text() {
  const std::string_view value_line = line_view();
  const FirstValue first = first_value(value_line);
  const std::size_t label = first.rest.find_first_not_of(' ');
  return {std::string(first.token),
          label == std::string_view::npos ? std::string() : std::string(first.rest.substr(label))};
}

double ValueReader::real() {
  const std::string_view value_line = line_view();
  const FirstValue first = first_value(value_line);
  if (!(std::fabs(first.value) <= kLargestInputValue)) {
    refuse("値(" + platform::cut_at_char_boundary(first.token, 32) + ")が範囲を超えています");
  }
  return first.value;
}

int ValueReader::integer() {
  const std::string_view value_line = line_view();
  const std::string_view token = first_value(value_line).token;
  const std::optional<int> value = whole_number(token);
  if (!value) refuse("値(" + platform::cut_at_char_boundary(token, 32) + ")が整数ではありません");
  return *value;
}

void ValueReader::refuse(std::string_view what) const { refuse_at(line_number_, what); }

void ValueReader::refuse_at(int line_number, std::string_view what) const {
  refuse_moved_label_through(line_number);
  fatal_at(line_number, what);
}

void ValueReader::fatal_at(int line_number, std::string_view what) const {
  platform::fatal_error("(ERROR)-入力データファイル(" + file_name_ + ")の" + std::to_string(line_number) + "行目の" +
                        std::string(what) + ".");
}

std::string count_refusal(std::string_view what, int capacity) {
  return std::string(what) + "が正しくありません(0～" + std::to_string(capacity) + ")";
}

int ValueReader::count(int capacity, std::string_view what) {
  const int value = integer();
  if (!within(value, 0, capacity)) refuse(count_refusal(what, capacity));
  return value;
}

int ValueReader::within_range(int low, int high, std::string_view what) {
  const int value = integer();
  check_range(value, low, high, what);
  return value;
}

void ValueReader::check_range(int value, int low, int high, std::string_view what) const {
  if (!within(value, low, high)) {
    refuse(std::string(what) + "(" + std::to_string(value) + ")が範囲(" + std::to_string(low) + "～" +
           std::to_string(high) + ")を超えています");
  }
}

int ValueReader::digits(std::string_view what) { return within_range(-kMostDigits, kMostDigits, what); }

double ValueReader::real(const ValueDomain& domain) {
  const double value = real();
  check_domain(value, domain);
  return value;
}

void ValueReader::check_domain(double value, const ValueDomain& domain) const {
  if (!holds(domain, value)) refuse(outside_domain(domain, value));
}

void ValueReader::check_domain_at(int line_number, double value, const ValueDomain& domain) const {
  if (!holds(domain, value)) refuse_at(line_number, outside_domain(domain, value));
}

CsvRead read_csv_row(std::FILE* file, CsvRow& row) {
  std::string line;
  if (!read_line_part(file, line)) return CsvRead::End;
  if (row.at_line_start) ++row.line_number;
  row.at_line_start = !line.empty() && line.back() == '\n';
  const char* damage = has_stray_carriage_return(line, file) ? kStrayCarriageReturn
                       : cuts_line(line, file)               ? kLineTooLong
                                                             : nullptr;
  if (damage != nullptr) {
    platform::fatal_error("(ERROR)-ファイル(" + row.file_name + ")の" + std::to_string(row.line_number) + "行目の" +
                          damage + ".");
  }
  return parse_csv_row(std::move(line), row);
}

CsvRead parse_csv_row(std::string line, CsvRow& row) {
  strip_newlines(line);
  if (!line.empty() && line[0] == '#') return CsvRead::Comment;

  for (auto& cell : row.numeric) cell.clear();
  for (auto& cell : row.text) cell.clear();
  std::size_t numeric_cell = 0;
  std::size_t text_cell = 0;
  bool in_quotes = false;
  bool after_text = false;  // the field just closed was a quoted text

  auto append_numeric = [&](char c) {
    if (numeric_cell < row.numeric.size() && row.numeric[numeric_cell].size() < CsvRow::kNumericCellChars)
      row.numeric[numeric_cell].push_back(c);
  };
  // A text is cut at the first character that does not fit: nothing after it
  // is kept, so a cut name ends at a character boundary.
  bool text_cut = false;
  auto append_text = [&](std::string_view bytes) {
    if (text_cut || text_cell >= row.text.size()) return;
    if (row.text[text_cell].size() + bytes.size() > CsvRow::kTextCellBytes) {
      text_cut = true;
      return;
    }
    row.text[text_cell].append(bytes);
  };

  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (in_quotes) {
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"') {
          append_text("\"");
          ++i;
        } else {
          in_quotes = false;
          ++text_cell;
        }
      } else if (platform::is_cp932_lead_byte(static_cast<unsigned char>(c)) && i + 1 < line.size()) {
        append_text(std::string_view(line).substr(i, 2));
        ++i;
      } else {
        append_text(std::string_view(&line[i], 1));
      }
      continue;
    }
    if (c == ',') {
      // A comma right after a quoted text closes that text's field: the text
      // takes no numeric cell.
      if (!after_text) ++numeric_cell;
      after_text = false;
      continue;
    }
    if (c == '"') {
      in_quotes = true;
      after_text = true;
      text_cut = false;
      if (text_cell < row.text.size()) row.text[text_cell].clear();
      continue;
    }
    append_numeric(c);
  }
  if (in_quotes) ++text_cell;  // an unclosed text runs to the line end
  row.numeric_count = after_text ? numeric_cell : numeric_cell + 1;
  row.text_count = text_cell;
  return CsvRead::Data;
}

}  // namespace formats
