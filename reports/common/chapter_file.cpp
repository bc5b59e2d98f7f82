/*
 * Turns the calls of the report printers into the lines of a chapter and passes them to a
 * LineWriter. Control lines are written directly; field lines are built in one reused string
 * between start_field() and finish_field(). finish_field() also remembers the first line holding a
 * number that is not finite. That mark makes commit() refuse the chapter, and close() turns the
 * refusal into a fatal error.
 */
#include "reports/common/chapter_file.h"

#include <cstdio>

#include "engines/common/shell.h"
#include "formats/output_file.h"

namespace report {

namespace {

// Template names take columns 5 to 20 of a placement; a figure starts in 21.
constexpr int kTemplateColumns = 16;
// "$0" and the blanks up to column 21.
constexpr std::string_view kFigureOnlyGap = "                  ";

// One such character covers two columns of a number, hence the halving in filler().
constexpr std::string_view kFillerCharacter = "─";

// The sign tells the relation that holds, not the one required: a failed AtMost shows ＞.
std::string_view relation_text(bool ok, Limit kind) {
  if (kind == Limit::AtMost) return ok ? " ≦ " : " ＞ ";
  return ok ? " ≧ " : " ＜ ";
}

// The blank after OK gives both verdicts three columns.
std::string_view verdict_text(bool ok) { return ok ? "OK " : "OUT"; }

}  // namespace

std::string job_header_line(const formats::JobHeader& header) {
  char numbers[128];
  // A number wider than four columns is not cut. Even six of 11 characters and the eight blanks
  // make 74, well within the buffer; the name is joined outside it.
  std::snprintf(numbers, sizeof numbers, "%4d%4d%4d%4d%4d%4d        ", header.year, header.month,
                header.day, header.hour, header.minute, header.second);
  return numbers + header.name;
}

// A NaN on either side fails both comparisons and so does not pass.
bool passes(double value, double limit, Limit kind) {
  return kind == Limit::AtMost ? value <= limit : value >= limit;
}

ChapterFile::ChapterFile(std::string_view file_name, std::string_view title, const formats::JobHeader& header)
    : file_name_(file_name), writer_(platform::find_file_ci(file_name), platform::LineEnd::CrLf) {
  line(title);
  line(job_header_line(header));
}

void ChapterFile::line(std::string_view text) { writer_.line(text); }

std::string ChapterFile::code_text(Placement code) {
  switch (code) {
    case Placement::Code0: return "$0";
    case Placement::Code1: return "$1";
    case Placement::Code2: return "$2";
  }
  // Reached for a value outside the three enumerators, which then counts as Code0.
  return "$0";
}

void ChapterFile::heading(int level, std::string_view text) {
  line("$M" + std::to_string(level) + " " + std::string(text));
}

void ChapterFile::summary_heading(std::string_view text) { line("$N0 " + std::string(text)); }

void ChapterFile::place(Placement code, std::string_view template_name) {
  line(code_text(code) + "  " + std::string(template_name));
}

void ChapterFile::place_with_figure(Placement code, std::string_view template_name,
                                    std::string_view figure_name) {
  std::string name(template_name);
  // Pads but does not cut. TAIROD3.PFM has 11 characters and gets 5 blanks; with the 4 columns
  // before it the figure starts in column 21. A name of 16 or more would touch the figure.
  if (name.size() < kTemplateColumns) name.resize(kTemplateColumns, ' ');
  line(code_text(code) + "  " + name + std::string(figure_name));
}

void ChapterFile::place_figure(Placement code, std::string_view figure_name) {
  line(code_text(code) + std::string(kFigureOnlyGap) + std::string(figure_name));
}

void ChapterFile::spacer(Placement code) { place(code, kSpacerTemplate); }

void ChapterFile::table_header(std::string_view template_name) { line("$H  " + std::string(template_name)); }

void ChapterFile::end_table() {
  line("$H");
  line("$F");
}

void ChapterFile::block_size(int lines) { line("$R  " + std::to_string(lines)); }

// "%02d  ": the field's number.
std::string& ChapterFile::start_field(int number) {
  // The reference handed out is to this one string, so a field must be finished before the next is
  // started.
  field_line_.clear();
  // 7 becomes 07 and 99 stays 99.
  if (number >= 0 && number < 10) field_line_ += '0';
  append_integer(field_line_, number);
  field_line_ += "  ";
  return field_line_;
}

void ChapterFile::finish_field() {
  // The finished text is searched, so a bad value is caught whichever method printed it. The first
  // line found is kept for the error message.
  if (!non_finite_field_ && formats::section_of_non_finite_number(field_line_)) non_finite_field_ = field_line_;
  line(field_line_);
}

void ChapterFile::field(int number, std::string_view text) {
  start_field(number) += text;
  finish_field();
}

void ChapterFile::number(int number, const char* format, double value) {
  append_number(start_field(number), format, value);
  finish_field();
}

void ChapterFile::number(int number, const char* format, std::optional<double> value) {
  if (value) {
    // The parameter hides the method of the same name, so the call needs this->.
    this->number(number, format, *value);
  } else {
    filler(number, format);
  }
}

void ChapterFile::number_within_width(int number, const char* format, double value, int columns) {
  append_number_within_width(start_field(number), format, value, columns);
  finish_field();
}

void ChapterFile::number_within_width(int number, const char* format, std::optional<double> value, int columns) {
  if (value) {
    number_within_width(number, format, *value, columns);
  } else {
    // The filler follows the format's width; `columns` has no effect on an absent value.
    filler(number, format);
  }
}

// %6.1lf gives 3 characters and %8.3lf gives 4.
void ChapterFile::filler(int number, const char* format) { filler_run(number, format_width(format) / 2); }

void ChapterFile::filler_run(int number, int characters) {
  std::string& text = start_field(number);
  for (int i = 0; i < characters; ++i) text += kFillerCharacter;
  finish_field();
}

void ChapterFile::fieldf(int number, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  append_formatted(start_field(number), format, args);
  va_end(args);
  finish_field();
}

void ChapterFile::judgement(int relation_field, int verdict_field, double value, double limit, Limit kind) {
  // Decided once on the unrounded value, so relation and verdict cannot disagree.
  const bool ok = passes(value, limit, kind);
  field(relation_field, relation_text(ok, kind));
  field(verdict_field, verdict_text(ok));
}

void ChapterFile::judgement_line(int number, const char* value_format, double value, const char* limit_format,
                                 double limit, Limit kind) {
  const bool ok = passes(value, limit, kind);
  std::string& text = start_field(number);
  append_number(text, value_format, value);
  text += relation_text(ok, kind);
  append_number(text, limit_format, limit);
  text += ' ';
  text += verdict_text(ok);
  finish_field();
}

// With a bad value the writer's commit is not reached, so nothing is put in place.
bool ChapterFile::commit() { return !non_finite_field_ && writer_.commit(); }

void ChapterFile::close() {
  // Tested before commit(), which would return the same false for a failed write, so the box can
  // name the field. The text is cut to 64 without splitting a character.
  if (non_finite_field_) {
    platform::fatal_error("(ERROR)-帳票ファイル(" + file_name_ + ")の値(" +
                          platform::cut_at_char_boundary(*non_finite_field_, 64) + ")が計算できません.");
  }
  if (!commit()) platform::fatal_error("(ERROR)-帳票ファイル(" + file_name_ + ")が作成できません.");
}

}  // namespace report
