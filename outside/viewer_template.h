#pragma once
// Print templates (*.PFM) as the viewer lays them out. Three kinds:
//
// - Authored: our own layouts, shipped in the program folder. The first line
//   is the signature "#LAYOUT"; later lines that begin with "#" are notes;
//   every other line is a text line of the chapter, on the grid of byte
//   columns, in which "{NN}" marks where the value of field NN begins.
//   Markup ("$U2$Z") takes no column, so a slot after it lies in the column
//   where it is seen on the page.
// - Generated: what the listing programs write. Line 1 is the template's own
//   name, line 2 the number of text lines that follow; the lines are shown as
//   they stand.
// - Generic: any other template, missing or unreadable ones included. The
//   chapter's fields alone give its layout (see viewer_layout.h).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace viewer {

enum class TemplateKind { Authored, Generated, Generic };

struct Slot {
  int field = 0;
  int column = 0;
};

struct TemplateLine {
  std::string text;  // CP932, slots blanked out
  std::vector<Slot> field_slots;
};

struct PrintTemplate {
  TemplateKind kind = TemplateKind::Generic;
  std::vector<TemplateLine> lines;
};

inline constexpr const char* kLayoutSignature = "#LAYOUT";

PrintTemplate parse_template(const std::vector<std::string>& lines);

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
