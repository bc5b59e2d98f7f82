#pragma once
// The listing pipeline: every chapter of a list is written as plain text into
// one work file, each chapter opened by a marker line ("@" first); the work
// file is then counted and cut into one generated print template per chapter,
// and the chapter file places the templates in order.
//
//   PFMTEMP.TMP  the work file: marker lines and the chapters' text lines
//   PFMCNT.TMP   the number of text lines of each chapter, one per line
//   <prefix><j>.PFM  template j: its own name, its line count, its lines
//
// A file of the pipeline that cannot be created or written shows the error
// box and ends the program with exit code 1.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "formats/cal_file_inf.h"
#include "platform/text.h"

namespace listing {

inline constexpr char kWorkFileName[] = "PFMTEMP.TMP";
inline constexpr char kCountFileName[] = "PFMCNT.TMP";
inline constexpr char kTitleFileName[] = "PFMTITLE.TMP";

// The work file, created anew in the current folder through a temporary file
// that close() renames into place. Text is appended as printf output; each
// "\n" ends a line.
class WorkFile {
public:
  WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Text as it stands ("\n" ends a line).
  void text(std::string_view text);
  // Puts the file in place; a failed write is fatal.
  void close();

private:
  platform::LineWriter writer_;
};

// The counting pass: writes PFMCNT.TMP from PFMTEMP.TMP.
void count_chapters();

// The titles of the chapters, for a list whose marker lines carry a title
// after the marker word and one blank: writes them one per line to
// PFMTITLE.TMP, in work-file order, and returns them.
std::vector<std::string> write_chapter_titles();

// The split pass: one template "<prefix><j>.PFM" per line of PFMCNT.TMP, j
// from 0. Returns the template names in order.
std::vector<std::string> split_chapters(std::string_view prefix);

// The chapter file of a list: its title, the header line with the run's date
// and time and the job name, the heading, and one placement line per template.
void write_list_chapter(std::string_view file_name, std::string_view title, const formats::JobHeader& header,
                        const std::vector<std::string>& templates);

// Writes a file of the listing (CR LF line ends); failure is fatal.
void write_list_file(std::string_view name, const std::vector<std::string>& lines);

// printf into a string.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace listing
