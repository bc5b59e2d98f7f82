#pragma once
// Lays the chapters of a run out on pages of a fixed grid: kColumns byte
// columns (a full-width character takes two) by kBodyLines lines.
//
// - A chapter that opens a subject (its first line a "$M0" or "$N0" heading,
//   or no heading at all) begins on a new page. A chapter that goes on with
//   the subject of the one before it (its first line a "$M1" or "$M2"
//   heading) follows on the same page under its own title, when its title
//   and the first lines kept with it fit there; else it begins a new page.
// - A heading never ends a page: it stays with the first line of what follows
//   it, blank lines between them included. Headings are the "$M" and "$N"
//   lines, a template line that shows nothing but captions (fields 90 and up,
//   such as a numbered caption or a member's name over its results), and a
//   line of a generated template that opens with a lenticular bracket
//   ("【設計条件】") or whose next line stands indented deeper under it (a
//   caption over its values or sub-items).
// - An authored template sets each field's value where its slot begins; a
//   generated template is shown line by line as it stands; any other
//   template is laid out from its fields: captions (fields 90 and up, highest
//   first) and then the values in field order, and consecutive placements of
//   one such template form a table whose columns line up.
// - Placements with the codes 1 and 2 stay with what follows (they open a
//   title, a figure or a table); code 0 flows.
// - "$R  n" keeps a block together: the next n lines, and at least the lines
//   up to the blank line that closes the block (a writer may count fewer lines
//   than the templates take), but never past the next "$R", heading or table
//   header or end. When fewer lines are left on the page, the block starts on
//   the next one.
// - Between "$H  name" and the bare "$H" or "$F", every page the table's rows
//   run onto begins with that header again; the rows are the placements of
//   the template placed first after the header, and the header placed just
//   before "$H" stays with the first row. A table of a generated template
//   (its head the "NO" line, the column captions above it and the unit lines
//   under it, its rows the lines that begin with their number) repeats its
//   head in the same way.
// - What closes a table stays with its last row: the placements after its
//   rows that are no rows (sums, the legend of its symbols) and a note
//   ("※ …") placed right after its end.
// - A figure takes the lines and cells its size line reserves, at most
//   kMaxFigureLines; a missing or damaged one keeps its place as a marked
//   empty box.
// - A blank line that would open a continued page is dropped.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/cal_stop_inf.h"
#include "outside/viewer_chapter.h"
#include "outside/viewer_figure.h"
#include "outside/viewer_template.h"

namespace viewer {

inline constexpr int kColumns = formats::kPageColumns;
inline constexpr int kBodyLines = 64;
// The A4 page and its side margins, between which the columns stand.
using formats::kA4WidthMm;
using formats::kSideMarginMm;
// A full-page figure leaves room for a heading and a spacer above it.
inline constexpr int kMaxFigureLines = kBodyLines - 2;

// A chapter title is set in the page's body where a chapter begins below the
// top of a page (the page header shows the title of the chapter it opens with).
enum class ItemKind { Text, Heading, Figure, ChapterTitle };

struct Item {
  ItemKind kind = ItemKind::Text;
  int height = 1;               // lines
  std::vector<Run> runs;        // Text, Heading and ChapterTitle
  int heading_level = 0;        // Heading
  std::string figure_name;      // Figure (CP932)
  std::shared_ptr<const Figure> figure;  // Figure; null when missing or damaged
  int figure_columns = 0;       // Figure
  bool opens = false;           // a heading or caption that belongs to what follows

  bool blank() const;
};

struct PlacedItem {
  int line = 0;
  Item item;
};

struct PrintedPage {
  int chapter = 0;       // index into Report::chapters: the chapter the page opens with
  int last_chapter = 0;  // the chapter of its last line; later when chapters follow on below
  std::vector<PlacedItem> items;

  bool holds(int c) const { return chapter <= c && c <= last_chapter; }
};

struct Report {
  std::vector<Chapter> chapters;
  std::vector<PrintedPage> pages;
  // Set when the chapters are of a run that did not complete: the step it
  // stopped at.
  std::optional<formats::UnfinishedRun> unfinished_run;

  // The page on which each chapter begins.
  std::vector<int> chapter_pages() const;
  // The first and the last page that hold a line of chapter `c`; -1 for
  // neither when no page does.
  int first_page_of(int c) const;
  int last_page_of(int c) const;
};

// Reads the chapters of `folder` (with their templates and figures there)
// and lays them out. Chapter files that cannot be read are left out. The
// run's mark there (CAL_STOP.INF) tells whether the run completed.
Report lay_out_folder(const std::filesystem::path& folder);

// Lays out chapters already read, with templates and figures from `folder`.
Report lay_out(std::vector<Chapter> chapters, const std::filesystem::path& folder);

}  // namespace viewer
