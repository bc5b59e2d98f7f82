#pragma once
// Reading the engines' result files (DOATSU.SIK, NEIRE.SIK, HIKAE.SIK) by
// position: label lines ("$...") are skipped and each section reader takes
// the values of its section in order. A line with fewer values than the
// reader takes gives 0 for the rest. A file that ends before a reader has its
// lines, a count beyond a record's capacity, and a real that is not a finite
// number end the program with the error box naming the file (exit code 1).

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// One data line of a result file, taken value by value from the front. A
// real that is not a finite number, and a number of decimal places beyond
// any a value can carry, end the program with the error box naming the file.
class ResultLine {
public:
  ResultLine(std::string text, std::string_view file_name) : text_(std::move(text)), file_name_(file_name) {}
  int integer();
  double real();
  int digits();
  // What is left of the line (all of it before any value is taken).
  const std::string& text() const { return text_; }

private:
  std::string text_;
  std::string file_name_;
};

// An open result file and its name, for the messages.
class ResultFile {
public:
  ResultFile(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}

  // The next data line. At the end of the file the program ends with the
  // error box: a section never runs on the last line read.
  ResultLine line();
  // `value` when it lies within 0..capacity, else the error box naming `what`.
  int count(int value, int capacity, std::string_view what) const;
  const std::string& name() const { return name_; }
  std::FILE* get() const { return file_; }

private:
  std::FILE* file_;
  std::string name_;
};

}  // namespace engine
