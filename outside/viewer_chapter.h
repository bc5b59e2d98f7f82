#pragma once
// A report chapter file (*.PDT) as the viewer reads it: the title, the job
// header line, and the control and field lines in order.
//
// Line 1 is the title, line 2 the run's date and time and the job name; then
// headings ("$M0", "$M1", "$M2", "$N0"), placements of a template and/or a
// figure ("$0", "$1", "$2"), table headers ("$H  name"), table ends (a bare
// "$H" or "$F"), block sizes ("$R  n") and field lines ("NN  value") that fill
// the most recent placement or table header. Anything else is skipped, so a
// damaged chapter still shows what can be read of it.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace viewer {

// Date, time and job name of the run, from line 2.
struct JobStamp {
  int year = 0;  // two digits
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string job_name;  // CP932

  // A run whose date was never stamped carries zeros.
  bool stamped() const { return month != 0 || day != 0; }
};

enum class ElementKind { Heading, Placement, TableHeader, TableEnd, BlockSize };

struct Element {
  ElementKind kind = ElementKind::Heading;
  int level = 0;              // heading level 0 to 2 ("$N0" is 0), or placement code
  std::string text;           // heading text
  std::string template_name;  // placement or table header; may be empty
  std::string figure_name;    // placement; may be empty
  std::map<int, std::string> fields;
  int block_lines = 0;        // block size
};

struct Chapter {
  std::string file_name;  // as found in the folder (UTF-8 file system name)
  std::string title;      // CP932
  JobStamp stamp;
  std::vector<Element> elements;
};

JobStamp parse_job_stamp(const std::string& line);
Chapter parse_chapter(const std::vector<std::string>& lines, std::string file_name);

// nullopt when the file cannot be read.
std::optional<Chapter> read_chapter(const std::filesystem::path& path);

// The chapter files of `folder`: VERILIST.PDT first, then RQDX<nnnn>.PDT in
// chapter-number order, then any other *.PDT by name.
std::vector<std::filesystem::path> find_chapters(const std::filesystem::path& folder);

}  // namespace viewer
