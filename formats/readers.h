#pragma once
// Readers of the two kinds of text file the batch programs read: labelled
// data files ('$' label lines, blank-separated values) and comma-separated
// catalog rows (double-quoted texts, '#' comments). Both are CP932 bytes.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/switch_domains.h"
#include "formats/value_domains.h"

namespace formats {

// A line is read in parts of at most this many bytes. The readers that name
// their files refuse a line that does not fit one part with its LF.
inline constexpr std::size_t kLinePartBytes = 255;

// Reads lines until one does not begin with '$' and leaves it (with its line
// end) in `line`. At the end of the file `line` keeps the last line read.
void read_data_line(std::FILE* file, std::string& line);

// Cuts `line` at its first line end (LF or CR).
void strip_newlines(std::string& line);

// Cuts the next blank-separated value off the head of `line`. A value in single
// quotes keeps its quotes and inner blanks; an unmatched quote is fatal. A lone
// "-" stays at the head of the line, so it and every later value read as "-".
// An exhausted line gives "".
std::string next_token(std::string& line);

// The same over a view of what is left of a line: the value is a view into
// the line, and `rest` is moved past it, so a reader taking many values from
// one line copies none of them.
std::string_view cut_token(std::string_view& rest);

// A line whose values are taken from the front with cut_token(), each a view
// into the line held here (valid until the next start()); the line's room is
// kept from one line to the next.
class LineCursor {
public:
  // Starts on `line`, none of its values taken.
  void start(std::string_view line) {
    line_.assign(line);
    taken_ = 0;
  }
  // The next value, as cut_token() cuts it.
  std::string_view next_token();

private:
  std::string line_;
  std::size_t taken_ = 0;  // bytes of the line its values have used up
};

// A name on a line of its own (an other load's name in CAL_DAT.DAT,
// GAIRYOK.DAT and NEIRE.SIK). The readers take a line that begins with '$'
// for a label, so a name that begins with one is written after a blank; a
// name is written without blanks around it, so the name of a line is the
// line without its leading blanks. Any other name is written as it stands.
std::string name_line(std::string_view name);
std::string_view name_of_line(std::string_view line);

// The largest magnitude of a real of an engine's input or of the files the
// engines hand on (levels, lengths, loads, rates, strengths, moduli and
// section properties of a quay wall all lie far within it): beyond it a value
// is damaged, and no sum or product of two such values comes near the end of
// a double.
inline constexpr double kLargestInputValue = 1e12;

// True when `value` lies within low..high.
constexpr bool within(int value, int low, int high) { return value >= low && value <= high; }

// True when `count` more rows fit beside `used` rows in a table of
// `capacity` rows; written so that no sum of the counts can overflow.
constexpr bool rows_fit(int used, int count, int capacity) {
  return within(used, 0, capacity) && within(count, 0, capacity - used);
}

// The value of plain decimal text: an optional "-", digits with at most one
// decimal point, an optional exponent, and a finite value; the value strtod
// gives (correctly rounded). nullopt for any other text, read in place
// without a copy.
std::optional<double> plain_decimal(std::string_view text);

// Conversions as the C library does them: leading blanks skipped, conversion
// stops at the first character that does not fit, "" and "-" give 0. A number
// is decimal: a hexadecimal number, an infinity or a NaN reads as its decimal
// head ("0x10" as 0, "inf" as 0).
double to_real(std::string_view text);
int to_int(std::string_view text);

// The next value of a data line, converted.
double next_real(std::string& line);
int next_int(std::string& line);

// True when the C library's conversion reads more of `text` as a number than
// its decimal head: a hexadecimal number ("0x7fffffff"), an infinity or a NaN,
// which no file of the system holds.
bool holds_other_than_decimal_number(std::string_view text);

// The value of `token`; one that is not a finite decimal number ("inf", "nan",
// "1e999", "0x10") ends the program with the error box naming `file_name`
// (when given).
double finite_real(std::string_view token, std::string_view file_name);

// `digits` (decimal places or significant digits) when it lies within
// -kMostDigits..kMostDigits, else the error box naming `file_name`.
int digits_within_bound(int digits, std::string_view file_name);

// The values of the next value line of a labelled data file, taken from the
// front: read_data_line() and next_token() as the result-file readers use
// them (a used-up line gives 0, a lone "-" gives 0 for the rest of its line).
// A real that is not a finite number, or a number of digits beyond
// kMostDigits, ends the program with the error box naming `file_name`.
class DataLine {
public:
  explicit DataLine(std::FILE* file, std::string_view file_name = {}) : file_name_(file_name) { read_data_line(file, line_); }
  int integer() { return next_int(line_); }
  double real() { return finite_real(next_token(line_), file_name_); }
  int digits() { return digits_within_bound(next_int(line_), file_name_); }
  // What is left of the line, without its line end.
  std::string rest() const {
    std::string text = line_;
    strip_newlines(text);
    return text;
  }

private:
  std::string line_;
  std::string file_name_;
};

// A line of a text file without its line end, and its number (from 1).
struct NumberedLine {
  std::string text;
  int number = 0;
};

// The first value of a value line as it is written, and the rest of the line
// after it without its leading blanks (the value's label).
struct ValueText {
  std::string number;
  std::string label;
};

// What a reader says of a line longer than a part (kLinePartBytes, its line
// end included): no file of the system holds one, and read in parts it would
// stand as two lines.
inline constexpr char kLineTooLong[] = "行が長すぎます";

// True when `part`, the part of a line just read from `file`, is not the
// whole of its line: it holds no LF and the file goes on.
bool cuts_line(std::string_view part, std::FILE* file);

// What a reader says of a CR that does not end its line (CR LF), or of a CR LF
// line in a file of LF lines.
inline constexpr char kStrayCarriageReturn[] = "行の途中に改行文字(CR)があります";

// True when a CR of `part` (a part of a line read from `file`) does not end
// its line, CR LF: a CR inside a line would cut its last value short without
// a word. A CR that ends a part cut from a long line is judged by the byte
// that follows it in the file.
bool has_stray_carriage_return(std::string_view part, std::FILE* file);

// The CRs of a file read part by part from its start: a file ends its lines
// as its first line ends, CR LF or LF. A CR that does not end its line, CR
// LF, is damage in any file, and so is a CR LF line in a file of LF lines: a
// file whose line ends were mixed was put together or edited by hand, and
// its lines are not what its writer wrote.
class CarriageReturnCheck {
public:
  // True when a CR of `part`, the next part read from `file`, is damage.
  bool is_damage(std::string_view part, std::FILE* file);

private:
  enum class LineEnd { NotYetSeen, CrLf, Lf };
  LineEnd file_line_end_ = LineEnd::NotYetSeen;
  bool part_ended_with_cr_ = false;  // the part before, whose CR the next byte (LF) ends
};

// The number (from 1) of the first line of `text`, a whole file, whose CR is
// damage as CarriageReturnCheck judges it; 0 when none is.
int first_line_with_damaging_carriage_return(std::string_view text);

// The number (from 1) of the first line of `text`, a whole file, that holds
// a CR that does not end it, CR LF; 0 when none does.
int first_line_with_stray_carriage_return(std::string_view text);

// What a reader says of a count of rows beyond 0..capacity, after the file
// and the line.
std::string count_refusal(std::string_view what, int capacity);

// Reads the values of a labelled data file in order: each value stands at the
// head of its own value line. A file that ends before the values a reader
// expects, a value that is not a number, a CR inside a line (one that does
// not end its line, CR LF) or a line too long to read whole, ends the program
// with the error box naming the file and the line, instead of running on the
// values of the last line read.
class ValueReader {
public:
  ValueReader(std::FILE* file, std::string file_name) : file_(file), file_name_(std::move(file_name)) {}
  // Over the value lines of a file read elsewhere (its label lines left out),
  // each with its line number; the file ends after line `line_count`.
  ValueReader(std::vector<NumberedLine> lines, int line_count, std::string file_name)
      : lines_(std::move(lines)), line_count_(line_count), file_name_(std::move(file_name)) {}

  // The next value line, without its line end.
  std::string line() { return std::string(line_view()); }
  // The same as a view, valid until the next line is read.
  std::string_view line_view();
  // The first value of the next value line ("-" reads as 0): a real within
  // +-kLargestInputValue, an integer a whole number within the range of int.
  double real();
  int integer();
  // The same real, which must also lie within `domain`; anything else is
  // fatal, naming the file, the line and the domain.
  double real(const ValueDomain& domain);
  // The error box naming the file, the line read last and `domain`, unless
  // `value` (read otherwise) lies within it.
  void check_domain(double value, const ValueDomain& domain) const;
  // The same check naming line `line_number`, read before the line read last.
  void check_domain_at(int line_number, double value, const ValueDomain& domain) const;
  // The first value of the next value line as written, checked as real()
  // checks it, and its label: for a writer whose text carries more than the
  // value (an integer code against a spacing with decimals, a label that
  // names a method).
  ValueText value_text();
  // A count of rows within 0..capacity; anything else is fatal, naming the
  // file, the line and `what`.
  int count(int capacity, std::string_view what);
  // A switch or a kind within low..high; anything else is fatal, naming the
  // file, the line and `what`.
  int within_range(int low, int high, std::string_view what);
  // The same check of a value read otherwise (with value_text()).
  void check_range(int value, int low, int high, std::string_view what) const;
  int within_range(const SwitchDomain& domain) { return within_range(domain.low, domain.high, domain.what); }
  // A number of decimal places or significant digits within
  // -kMostDigits..kMostDigits; anything else is fatal, naming `what`.
  int digits(std::string_view what);

  // From here on, keeps the label of every value line read (its text from
  // the first '$' after its first value) and the label lines read before it,
  // for check_layout(). Every refusal
  // first holds the labels read up to the refused line against
  // `written_so_far`, the lines the file's writer writes for the record as
  // read so far (its lists sized before their rows are read): a line
  // dropped, commented out or added above shifts the values, and the first
  // line whose label does not match is named instead of the value that the
  // shift put in a wrong field. The label lines between value lines must be
  // those the writer writes there too: a value line dropped or added among
  // lines of the same label moves a label line of a table's title.
  void keep_labels(std::function<std::vector<std::string>()> written_so_far);
  // Holds the value lines read since keep_labels() against `written`, the
  // lines the file's writer writes for the record read: each value line read
  // must carry the label the writer puts on its line (blanks around it aside),
  // and the file must hold no value line after the last one read. A line
  // inserted, dropped or moved shifts every later value into another field,
  // which a label that does not match shows; the error box names the file and
  // the line.
  void check_layout(const std::vector<std::string>& written);

  // The check every refusal makes first (see keep_labels()), for a reader
  // that refuses a value of the line read last by a message of its own.
  void check_layout_so_far() const;

  // The file as named in messages, and the number of the line read last.
  const std::string& file_name() const { return file_name_; }
  int line_number() const { return line_number_; }
  // The error box naming the file, the line read last and `what`, then exit
  // code 1.
  [[noreturn]] void refuse(std::string_view what) const;

private:
  // The first value of a value line, its value, and the rest of the line
  // after it (views into the line); a value that is not a number is fatal.
  struct FirstValue {
    std::string_view token;
    double value;
    std::string_view rest;
  };
  FirstValue first_value(std::string_view value_line) const;
  [[noreturn]] void ran_out() const;
  [[noreturn]] void refuse_at(int line_number, std::string_view what) const;
  // The error box naming the file, line `line_number` and `what`, then exit
  // code 1.
  [[noreturn]] void fatal_at(int line_number, std::string_view what) const;
  // The first value line read up to line `last_line` whose label is not the
  // one `written` puts there, refused naming it.
  void refuse_moved_label(const std::vector<std::string>& written, int last_line) const;
  // refuse_moved_label() over the writer's lines of the record read so far.
  void refuse_moved_label_through(int line_number) const;
  // Reads the next line that does not begin with '$' into part_, with its
  // line end; false at the end of the file. Counts the lines read.
  bool next_value_part();

  // A value line read since keep_labels(): its number and its label.
  struct LabelRead {
    int line_number;
    std::string label;
    std::vector<NumberedLine> label_lines;  // read since the value line before
  };
  // The first of the label lines read before a value line that is not the
  // one `written` puts there (the label lines the writer writes before the
  // value line of `label`), refused naming it.
  void refuse_moved_label_line(const LabelRead& read, const std::vector<std::string_view>& written,
                               std::string_view label) const;

  std::FILE* file_ = nullptr;
  std::string part_;                 // the part of a line read last from file_
  std::vector<NumberedLine> lines_;  // when read elsewhere
  std::size_t next_line_ = 0;
  int line_count_ = 0;
  std::string file_name_;
  int line_number_ = 0;
  bool at_line_start_ = true;
  CarriageReturnCheck carriage_returns_;
  bool keep_labels_ = false;
  std::function<std::vector<std::string>()> written_so_far_;
  std::vector<LabelRead> labels_read_;
  std::vector<NumberedLine> label_lines_;  // read since the last value line, while labels are kept
};

// The value of `token` when it is a whole number within the range of int ("-"
// reads as 0), else nullopt.
std::optional<int> whole_number(std::string_view token);

// True for a value that the conversions read as a finite number: an optional
// sign, digits with at most one decimal point, an optional exponent, within
// the range of a double; a lone "-" (which reads as 0) counts too.
bool is_number_token(std::string_view token);

// The value of `token` (as to_real() reads it) when is_number_token() holds
// for it, else nullopt: the check and the conversion in one reading.
std::optional<double> number_value(std::string_view token);

// One catalog row: numeric cells numbered among the unquoted fields, text
// cells among the quoted ones.
struct CsvRow {
  static constexpr std::size_t kNumericCellChars = 10;
  static constexpr std::size_t kTextCellBytes = 64;

  // `file_name` names the file in the messages about a value that is not a
  // finite number and about a damaged line.
  CsvRow(std::size_t numeric_cells, std::size_t text_cells, std::string_view name = {})
      : numeric(numeric_cells), text(text_cells), file_name(name) {}

  double real(std::size_t cell) const { return cell < numeric.size() ? finite_real(numeric[cell], file_name) : 0.0; }
  int integer(std::size_t cell) const { return cell < numeric.size() ? to_int(numeric[cell]) : 0; }

  std::vector<std::string> numeric;
  std::vector<std::string> text;
  std::size_t numeric_count = 0;  // numeric cells the last data row reached
  std::size_t text_count = 0;     // text cells the last data row reached
  std::string file_name;
  int line_number = 0;        // of the line read last by read_csv_row()
  bool at_line_start = true;  // the next part read_csv_row() reads begins a line
};

enum class CsvRead { End = -1, Data = 0, Comment = 1 };

// Reads one catalog row. Every cell is emptied at the start of a data row, so
// a short row never shows the cells of the row before it. A value longer than
// its cell, and fields beyond the row's cells, are cut off. A CR that does not
// end its line (CR LF) would cut the row short without a word, and a line too
// long to read whole would stand as two rows: either ends the program with the
// error box naming the file and the line.
CsvRead read_csv_row(std::FILE* file, CsvRow& row);

// The same for a line already read (Comment or Data).
CsvRead parse_csv_row(std::string line, CsvRow& row);

}  // namespace formats
