#pragma once
// Print templates (*.PFM) as the viewer lays them out. Three kinds:
//
// - Authored: our own layouts, shipped in the program folder. The first line
//   is the signature "#LAYOUT"; later lines that begin with "#" are notes;
//   every other line is a text line of the chapter, on the grid of byte
//   columns, in which "{NN}" marks where the value of field NN begins.
//   Markup ("$U2$Z") takes no column, so a slot after it lies in the column
//   where it is seen on the page. A slot's room runs up to the next slot or
//   text of its line: a text value longer than that is cut between two
//   characters, so that it never runs over what follows (a number is never
//   cut; the template check catches one that does not fit). The note
//   "#IF NN" shows the text lines after it only when the placement writes
//   field NN, up to the note "#END" or the next "#IF". The note
//   "#WHEN NN ..." says in which case a writer fills field NN when no sample
//   project does (for the template check).
// - Generated: what the listing programs write. Line 1 is the template's own
//   name, line 2 the number of text lines that follow; the lines are shown as
//   they stand.
// - Generic: any other template, missing or unreadable ones included. The
//   chapter's fields alone give its layout (see viewer_layout.h).

#include <climits>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace viewer {

enum class TemplateKind { Authored, Generated, Generic };

inline constexpr int kNoField = -1;
inline constexpr int kUnboundedRoom = INT_MAX;

struct Slot {
  int field = 0;
  int column = 0;
  int room = kUnboundedRoom;  // columns up to the next slot or text of the line
};

struct TemplateLine {
  std::string text;  // CP932, slots blanked out
  std::vector<Slot> field_slots;
  int shown_with = kNoField;  // shown only when this field is written
};

struct PrintTemplate {
  TemplateKind kind = TemplateKind::Generic;
  std::vector<TemplateLine> lines;
  std::set<int> fields_written_when;  // "#WHEN NN": filled only in cases no sample runs

  // Every field the template names, in a slot or in a condition.
  std::set<int> named_fields() const;
};

inline constexpr const char* kLayoutSignature = "#LAYOUT";

PrintTemplate parse_template(const std::vector<std::string>& lines);

// Text that begins at a column; CP932 with chapter markup.
struct Run {
  int column = 0;
  std::string text;
  bool field = false;  // a value from the chapter (judgement words stand out)
};

using FieldValues = std::map<int, std::string>;

// The page lines of an authored or generated template with a placement's
// values in their slots: the template's text first, then each value written.
// Lines whose condition fails are left out.
std::vector<std::vector<Run>> fill_template(const PrintTemplate& layout, const FieldValues& fields);

// The same page lines, each with the template line it was filled from.
struct FilledLine {
  const TemplateLine* source;
  std::vector<Run> runs;
};
std::vector<FilledLine> fill_template_lines(const PrintTemplate& layout, const FieldValues& fields);

// A number in its printf width ("  12.345", "-3"): never cut.
bool is_number_value(const std::string& value);

// Text of spaces only, or none.
bool is_blank(const std::string& text);

// The templates of one program folder, each read once. Names are CP932 as the
// chapters write them and are looked up without regard to case.
class TemplateShelf {
public:
  explicit TemplateShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const PrintTemplate& find(const std::string& name);

private:
  std::filesystem::path folder_;
  std::map<std::string, PrintTemplate> read_;
};

}  // namespace viewer
