#pragma once
// A report chapter (RQDX<nnnn>.PDT, VERILIST.PDT): code page 932 text with CR
// LF line ends, read later by the report viewer.
//
// Line 1 is the chapter title, line 2 the job header line; every later line is
// a control line ("$...") or a field line ("NN  value"). Every line a chapter
// holds is written through this class, so the grammar lives in one place.
//
// The chapter appears under its name only when close() succeeds; a program
// that ends before it leaves no half chapter behind.

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

#include "formats/cal_file_inf.h"
#include "platform/text.h"
#include "reports/common/number_text.h"

namespace report {

// "%4d%4d%4d%4d%4d%4d        %s": the run's date and time and the job name.
std::string job_header_line(const formats::JobHeader& header);

// The placement code of a template or figure line: "$0", "$1" or "$2".
enum class Placement { Code0, Code1, Code2 };

// A check of a value against a limit. Equality passes in both directions.
enum class Limit {
  AtMost,   // value <= limit: " ≦ " OK, else " ＞ " OUT
  AtLeast,  // value >= limit: " ≧ " OK, else " ＜ " OUT
};
bool passes(double value, double limit, Limit kind);

// The spacer template that separates blocks.
inline constexpr std::string_view kSpacerTemplate = "1行.PFM";

class ChapterFile {
public:
  // Creates the chapter `file_name` in the current folder and writes the title
  // and the job header line.
  ChapterFile(std::string_view file_name, std::string_view title, const formats::JobHeader& header);
  ChapterFile(const ChapterFile&) = delete;
  ChapterFile& operator=(const ChapterFile&) = delete;

  // "$M0 text", "$M1 text", "$M2 text".
  void heading(int level, std::string_view text);
  // "$N0 text": the first heading of the result chapters and the check list.
  void summary_heading(std::string_view text);

  // "$0  name".
  void place(Placement code, std::string_view template_name);
  // "$0  " + the template name padded to 16 columns + the figure from column 21.
  void place_with_figure(Placement code, std::string_view template_name, std::string_view figure_name);
  // "$0" + 18 blanks + the figure from column 21.
  void place_figure(Placement code, std::string_view figure_name);
  // "$0  1行.PFM".
  void spacer(Placement code = Placement::Code0);

  // "$H  name": the header template of a table that may run over a page.
  void table_header(std::string_view template_name);
  // "$H" and "$F", each alone: the end of that table.
  void end_table();
  // "$R  n": the height of the block that follows.
  void block_size(int lines);

  // "NN  text".
  void field(int number, std::string_view text);
  // "NN  " and the value printed with `format` ("%8.3lf" ...).
  void number(int number, const char* format, double value);
  // As number(), or the not-applicable filler of the format's width when the
  // value is absent.
  void number(int number, const char* format, std::optional<double> value);
  // As number(), the value kept within the format's width or within
  // `columns` when the template's slot has more room
  // (report::append_number_within_width): a stress of a section under its
  // check, which no wall bounds.
  void number_within_width(int number, const char* format, double value, int columns = 0);
  void number_within_width(int number, const char* format, std::optional<double> value, int columns = 0);
  // "NN  " and a run of "─", as wide as a number printed with `format`.
  void filler(int number, const char* format);
  // "NN  " and `characters` times "─".
  void filler_run(int number, int characters);
  // A field line whose value is printed with a printf format.
  void fieldf(int number, const char* format, ...) __attribute__((format(printf, 3, 4)));

  // The relation ("NN   ≦ ") and the verdict ("NN  OK ") of a check.
  void judgement(int relation_field, int verdict_field, double value, double limit, Limit kind);
  // A check on one field line: value, relation, limit and verdict
  // ("NN  %8.3lf ≦ %6.1lf OK ").
  void judgement_line(int number, const char* value_format, double value, const char* limit_format,
                      double limit, Limit kind);

  // Puts the complete chapter in place; a chapter that cannot be written, or
  // that holds a value that is not a finite number ("nan", "inf"), ends the
  // program with the error box naming the value's field.
  void close();
  // Puts the complete chapter in place; false, and no box, when it could not
  // be written or holds a value that is not finite (the main program tells
  // its user in its own window).
  bool commit();

private:
  void line(std::string_view text);
  static std::string code_text(Placement code);
  // A field line is put together in one string, kept from line to line:
  // start_field() begins it with the field's number, finish_field() writes it.
  std::string& start_field(int number);
  void finish_field();

  std::string file_name_;
  platform::LineWriter writer_;
  std::optional<std::string> non_finite_field_;  // the first field line with one
  std::string field_line_;
};

}  // namespace report
