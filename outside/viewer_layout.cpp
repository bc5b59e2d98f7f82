#include "outside/viewer_layout.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "formats/text_markup.h"
#include "platform/text.h"

namespace viewer {

namespace fs = std::filesystem;

namespace {

constexpr int kFirstCaptionField = 90;
constexpr int kGenericIndent = 2;
constexpr int kGenericGap = 2;
constexpr int kHeadingIndentPerLevel = 2;
constexpr int kMissingFigureLines = 10;

// One item of a chapter's flow with what the page breaker must respect.
struct FlowItem {
  Item item;
  bool keep_with_next = false;
  int block_lines = 0;  // "$R": lines to keep together from here
  std::shared_ptr<const std::vector<Item>> table_header;
};

Item text_item(std::vector<Run> runs) {
  Item item;
  item.runs = std::move(runs);
  return item;
}

// Where each field of a generic table goes: its line within the row and its
// column.
struct GenericColumn {
  int field = 0;
  int line = 0;
  int column = 0;
};

// Captions first, highest field first; then the values in field order.
bool generic_before(int a, int b) {
  const bool caption_a = a >= kFirstCaptionField;
  const bool caption_b = b >= kFirstCaptionField;
  if (caption_a != caption_b) return caption_a;
  return caption_a ? a > b : a < b;
}

std::vector<GenericColumn> plan_generic_columns(const std::vector<const Element*>& rows) {
  std::map<int, int> widths;
  for (const Element* row : rows) {
    for (const auto& [field, value] : row->fields) {
      widths[field] = std::max(widths[field], formats::display_columns(value));
    }
  }
  std::vector<int> order;
  for (const auto& entry : widths) order.push_back(entry.first);
  std::sort(order.begin(), order.end(), generic_before);
  std::vector<GenericColumn> plan;
  int line = 0;
  int column = kGenericIndent;
  for (int field : order) {
    const int width = widths[field];
    if (column > kGenericIndent && column + width > kColumns) {
      ++line;
      column = kGenericIndent;
    }
    plan.push_back({field, line, column});
    column += width + kGenericGap;
  }
  return plan;
}

std::vector<Item> generic_row(const Element& row, const std::vector<GenericColumn>& plan) {
  const int lines = plan.empty() ? 1 : plan.back().line + 1;
  std::vector<Item> items(static_cast<std::size_t>(lines));
  for (const auto& column : plan) {
    const auto value = row.fields.find(column.field);
    if (value == row.fields.end()) continue;
    items[static_cast<std::size_t>(column.line)].runs.push_back({column.column, value->second, true});
  }
  return items;
}

// The mark that opens a note under a table.
constexpr std::string_view kNoteMark = "※";

// True when the first line the items show opens with the note mark.
bool is_note(const std::vector<Item>& items) {
  const auto first = std::find_if(items.begin(), items.end(), [](const Item& item) { return !item.blank(); });
  if (first == items.end() || first->kind != ItemKind::Text) return false;
  const Run* leftmost = nullptr;
  for (const Run& run : first->runs) {
    if (!is_blank(run.text) && (!leftmost || run.column < leftmost->column)) leftmost = &run;
  }
  const std::string_view text = leftmost->text;
  return text.substr(text.find_first_not_of(' ')).starts_with(kNoteMark);
}

// A template line of captions alone (a numbered caption, a member's name over
// its results) heads what follows it.
bool is_caption_line(const TemplateLine& line, const std::vector<Run>& runs) {
  const bool only_captions =
      is_blank(line.text) && !line.field_slots.empty() &&
      std::all_of(line.field_slots.begin(), line.field_slots.end(),
                  [](const Slot& slot) { return slot.field >= kFirstCaptionField; });
  return only_captions && std::any_of(runs.begin(), runs.end(), [](const Run& run) { return !is_blank(run.text); });
}

std::vector<Item> authored_items(const PrintTemplate& layout, const Element& placement) {
  std::vector<Item> items;
  for (FilledLine& line : fill_template_lines(layout, placement.fields)) {
    const bool opens = is_caption_line(*line.source, line.runs);
    items.push_back(text_item(std::move(line.runs)));
    items.back().opens = opens;
  }
  // A note ("※ …") explains what stands above it: it heads nothing.
  if (is_note(items)) {
    for (Item& item : items) item.opens = false;
  }
  return items;
}

// The text of the listing programs: each section titled in lenticular
// brackets ("【設計条件】"); items "◎ caption" and their sub-items "◇ …", a
// caption's values or sub-items indented deeper on the lines under it; tables
// whose head begins with a line "NO …" (column captions above it and unit
// lines under it belong to the head) over rows that begin with their number.
namespace listing_text {

constexpr std::string_view kOpeningBracket = "【";
constexpr std::string_view kItemMarks[] = {"◎", "◇"};
constexpr std::string_view kTableHeadWord = "NO";

std::string_view first_word(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const auto end = text.find(' ', start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::size_t indent(std::string_view text) { return text.find_first_not_of(' '); }

bool is_title(std::string_view text) { return first_word(text).starts_with(kOpeningBracket); }

bool is_item(std::string_view text) {
  const std::string_view word = first_word(text);
  return std::any_of(std::begin(kItemMarks), std::end(kItemMarks),
                     [word](std::string_view mark) { return word.starts_with(mark); });
}

bool is_row(std::string_view text) {
  const std::string_view word = first_word(text);
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A column caption above a table's "NO" line.
bool is_column_caption(const std::string& text) {
  return !is_blank(text) && !is_row(text) && !is_title(text) && !is_item(text);
}

}  // namespace listing_text

// The lines of a generated template: a title, a table head and a line whose
// next line is indented deeper (a caption over its values or sub-items) open
// what follows; each row of a table carries its table's head.
struct GeneratedLines {
  std::vector<Item> items;
  std::vector<std::shared_ptr<const std::vector<Item>>> row_heads;  // one per item; null outside tables
};

GeneratedLines generated_items(const PrintTemplate& generated) {
  using namespace listing_text;
  GeneratedLines lines;
  const auto& source = generated.lines;
  const std::size_t count = source.size();
  for (const auto& line : source) lines.items.push_back(text_item({Run{0, line.text, false}}));
  lines.row_heads.resize(count);
  std::vector<bool> in_head(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (first_word(source[i].text) != kTableHeadWord) continue;
    std::size_t first_row = i + 1;
    while (first_row < count && !is_blank(source[first_row].text) && !is_row(source[first_row].text)) ++first_row;
    if (first_row == count || !is_row(source[first_row].text)) continue;
    std::size_t head = i;
    while (head > 0 && is_column_caption(source[head - 1].text)) --head;
    auto head_items = std::make_shared<std::vector<Item>>();
    for (std::size_t k = head; k < first_row; ++k) {
      in_head[k] = true;
      lines.items[k].opens = true;
      head_items->push_back(lines.items[k]);
    }
    for (i = first_row; i < count && is_row(source[i].text); ++i) lines.row_heads[i] = head_items;
    --i;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& text = source[i].text;
    if (in_head[i] || is_blank(text)) continue;
    std::size_t next = i + 1;
    while (next < count && is_blank(source[next].text)) ++next;
    const bool captions_deeper_lines =
        next < count && !in_head[next] && !is_row(text) && indent(source[next].text) > indent(text);
    lines.items[i].opens = is_title(text) || captions_deeper_lines;
  }
  return lines;
}

class ChapterComposer {
public:
  ChapterComposer(const fs::path& folder, TemplateShelf& templates) : folder_(folder), templates_(templates) {}

  std::vector<FlowItem> compose(const Chapter& chapter) {
    flow_.clear();
    pending_block_ = 0;
    open_block_.reset();
    table_header_.reset();
    table_just_ended_ = false;
    row_template_ = nullptr;
    last_template_ = nullptr;
    const auto& elements = chapter.elements;
    for (std::size_t i = 0; i < elements.size();) {
      const Element& element = elements[i];
      if (element.kind != ElementKind::Placement) close_block();
      switch (element.kind) {
        case ElementKind::Heading:
          add_heading(element);
          break;
        case ElementKind::BlockSize:
          pending_block_ = element.block_lines;
          break;
        case ElementKind::TableHeader:
          open_table(element);
          break;
        case ElementKind::TableEnd:
          table_header_.reset();
          table_just_ended_ = true;
          break;
        case ElementKind::Placement:
          if (table_header_ && !row_template_) row_template_ = &templates_.find(element.template_name);
          rows_header_ = is_table_row(element) ? table_header_ : nullptr;
          last_template_ = &templates_.find(element.template_name);
          if (std::exchange(table_just_ended_, false)) keep_note_with_table(element);
          if (closes_table(element)) keep_with_last_row();
          if (is_formula_figure(element)) keep_introduction_with_formula();
          if (is_generic_table_row(element)) {
            i = add_generic_table(elements, i);
            continue;
          }
          add_placement(element);
          break;
      }
      ++i;
    }
    close_block();
    keep_headings_with_what_follows();
    return std::move(flow_);
  }

private:
  // A table that may run over pages: its header placement, just placed with
  // the same template, stays with the first row.
  void open_table(const Element& header) {
    table_header_ = std::make_shared<const std::vector<Item>>(placement_items(header));
    row_template_ = nullptr;
    if (!flow_.empty() && last_template_ == &templates_.find(header.template_name)) flow_.back().keep_with_next = true;
  }

  // The rows of a table are the placements of the template placed first
  // after its header; what follows them (sums, notes, the spacer) is no row
  // and does not repeat the header.
  bool is_table_row(const Element& placement) const {
    return table_header_ && row_template_ == &templates_.find(placement.template_name);
  }

  void add_placement(const Element& placement) {
    const bool with_next = placement.level != 0;
    if (placement.template_name.empty() || templates_.find(placement.template_name).kind != TemplateKind::Generated) {
      add(placement_items(placement), keeps_together(placement), with_next);
      return;
    }
    GeneratedLines lines = generated_items(templates_.find(placement.template_name));
    const std::size_t first = flow_.size();
    if (!placement.figure_name.empty()) lines.items.push_back(figure_item(placement.figure_name));
    add(std::move(lines.items), false, with_next);
    for (std::size_t k = 0; k < lines.row_heads.size(); ++k) {
      if (lines.row_heads[k]) flow_[first + k].table_header = lines.row_heads[k];
    }
  }

  bool keeps_together(const Element& placement) {
    return templates_.find(placement.template_name).kind != TemplateKind::Generated;
  }

  bool is_generic_table_row(const Element& placement) {
    return !placement.template_name.empty() && placement.figure_name.empty() &&
           templates_.find(placement.template_name).kind == TemplateKind::Generic;
  }

  // A note placed right after a table ("※ …") explains its rows, as the sums
  // and the legend placed inside it close it: the table's last row and the
  // blank lines under it stay with them, so that none of them stands alone at
  // the top of a page.
  void keep_note_with_table(const Element& placement) {
    if (!placement.template_name.empty() && is_note(placement_items(placement))) keep_with_last_row();
  }

  // A formula set as a figure: a figure placed with a template that prints no
  // line of its own.
  bool is_formula_figure(const Element& placement) {
    if (placement.template_name.empty() || placement.figure_name.empty()) return false;
    return placement_items(placement).size() == 1;
  }

  // The line of text above a formula introduces it ("…は次式による。"): it
  // stays with the formula, so that it does not end a page the formula
  // begins. A figure above it is no introduction.
  void keep_introduction_with_formula() {
    for (auto item = flow_.rbegin(); item != flow_.rend() && item->item.kind == ItemKind::Text; ++item) {
      if (item->item.blank()) continue;
      keep_with_last_row();
      return;
    }
  }

  // A placement inside a table after its rows that is no row itself closes
  // the table: its sums, the legend of its symbols.
  bool closes_table(const Element& placement) const {
    return table_header_ && row_template_ && !is_table_row(placement);
  }

  // The last line laid out (and the blank lines under it) stays with what
  // comes next.
  void keep_with_last_row() {
    for (auto item = flow_.rbegin(); item != flow_.rend(); ++item) {
      item->keep_with_next = true;
      if (!item->item.blank()) break;
    }
  }

  // A heading and the blank lines under it stay with the first line that
  // follows them.
  void keep_headings_with_what_follows() {
    for (std::size_t i = 0; i < flow_.size(); ++i) {
      if (!flow_[i].item.opens) continue;
      flow_[i].keep_with_next = true;
      for (std::size_t k = i + 1; k < flow_.size() && flow_[k].item.blank(); ++k) flow_[k].keep_with_next = true;
    }
  }

  // Ends the block that the last "$R" opened: it keeps at least its items up
  // to the blank line that closes it, whatever lines the writer counted.
  void close_block() {
    if (!open_block_) return;
    const std::size_t first = *open_block_;
    open_block_.reset();
    int lines = 0;
    for (std::size_t k = first + 1; k < flow_.size(); ++k) {
      if (flow_[k].item.blank()) {
        for (std::size_t j = first; j < k; ++j) lines += flow_[j].item.height;
        break;
      }
    }
    flow_[first].block_lines = std::max(flow_[first].block_lines, lines);
  }

  void add_heading(const Element& heading) {
    Item item;
    item.kind = ItemKind::Heading;
    item.opens = true;
    item.heading_level = heading.level;
    item.runs.push_back({heading.level * kHeadingIndentPerLevel, heading.text, false});
    add({item}, true, true);
  }

  // Consecutive placements of one generic template, from `first`: one table.
  std::size_t add_generic_table(const std::vector<Element>& elements, std::size_t first) {
    std::vector<const Element*> rows;
    std::size_t end = first;
    while (end < elements.size() && elements[end].kind == ElementKind::Placement &&
           elements[end].template_name == elements[first].template_name && elements[end].figure_name.empty()) {
      rows.push_back(&elements[end++]);
    }
    const auto plan = plan_generic_columns(rows);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      add(generic_row(*rows[r], plan), true, r + 1 == rows.size() && rows[r]->level != 0);
    }
    return end;
  }

  std::vector<Item> placement_items(const Element& placement) {
    std::vector<Item> items;
    if (!placement.template_name.empty()) {
      const PrintTemplate& layout = templates_.find(placement.template_name);
      switch (layout.kind) {
        case TemplateKind::Authored:
          items = authored_items(layout, placement);
          break;
        case TemplateKind::Generated:
          items = generated_items(layout).items;
          break;
        case TemplateKind::Generic:
          items = generic_row(placement, plan_generic_columns({&placement}));
          break;
      }
    }
    if (!placement.figure_name.empty()) items.push_back(figure_item(placement.figure_name));
    return items;
  }

  Item figure_item(const std::string& name) {
    auto known = figures_.find(name);
    if (known == figures_.end()) {
      std::shared_ptr<const Figure> figure;
      if (auto read = read_figure(platform::find_file_ci(folder_, platform::cp932_to_utf8(name)))) {
        figure = std::make_shared<const Figure>(std::move(*read));
      }
      known = figures_.emplace(name, std::move(figure)).first;
    }
    Item item;
    item.kind = ItemKind::Figure;
    item.figure_name = name;
    item.figure = known->second;
    const int lines = item.figure ? item.figure->height_lines : kMissingFigureLines;
    const int columns = item.figure ? item.figure->width_cells * 2 : kColumns;
    item.height = std::clamp(lines, 1, kMaxFigureLines);
    item.figure_columns = std::clamp(columns, 1, kColumns);
    return item;
  }

  // Appends items; `together` keeps them on one page, `with_next` keeps the
  // last one with what follows.
  void add(std::vector<Item> items, bool together, bool with_next) {
    for (std::size_t k = 0; k < items.size(); ++k) {
      FlowItem flow;
      flow.item = std::move(items[k]);
      flow.keep_with_next = k + 1 < items.size() ? together : with_next;
      flow.block_lines = k == 0 ? std::exchange(pending_block_, 0) : 0;
      if (flow.block_lines > 0) open_block_ = flow_.size();
      flow.table_header = rows_header_;
      flow_.push_back(std::move(flow));
    }
  }

  const fs::path& folder_;
  TemplateShelf& templates_;
  std::map<std::string, std::shared_ptr<const Figure>> figures_;
  std::vector<FlowItem> flow_;
  int pending_block_ = 0;
  std::optional<std::size_t> open_block_;  // the item that opens the current "$R" block
  std::shared_ptr<const std::vector<Item>> table_header_;
  bool table_just_ended_ = false;  // the last element closed a table
  // Templates are told apart by their entry on the shelf (names without
  // regard to case).
  const PrintTemplate* row_template_ = nullptr;           // of the open table, once its first row is placed
  const PrintTemplate* last_template_ = nullptr;          // of the last placement
  std::shared_ptr<const std::vector<Item>> rows_header_;  // the header of the placement being added, when a row
};

// A chapter that goes on with the subject of the chapter before it opens
// with a level-1 or level-2 heading (after the size of the block it heads,
// if given); one that opens a subject with a level-0 heading ("$M0", "$N0").
bool follows_on(const Chapter& chapter) {
  const auto first = std::find_if(chapter.elements.begin(), chapter.elements.end(),
                                  [](const Element& element) { return element.kind != ElementKind::BlockSize; });
  return first != chapter.elements.end() && first->kind == ElementKind::Heading && first->level > 0;
}

// The title of a chapter that begins below the top of a page, a blank line
// above it: both stay with the chapter's first lines.
constexpr int kTitleLines = 2;  // the title and its rule, as in the page header

std::vector<FlowItem> title_items(const std::string& title) {
  FlowItem spacer;
  spacer.keep_with_next = true;
  FlowItem heading;
  heading.item.kind = ItemKind::ChapterTitle;
  heading.item.height = kTitleLines;
  heading.item.opens = true;
  heading.item.runs.push_back({0, title, false});
  heading.keep_with_next = true;
  return {spacer, heading};
}

class PageBreaker {
public:
  explicit PageBreaker(std::vector<PrintedPage>& pages) : pages_(pages) {}

  // Lays out the flow of chapter `chapter`: on a new page, or under its title
  // below the last line laid out when it follows on and its title with the
  // lines kept with it fit there.
  void lay_out_chapter(int chapter, const Chapter& source, const std::vector<FlowItem>& flow) {
    chapter_ = chapter;
    const std::vector<FlowItem> title = title_items(source.title);
    if (follows_on(source) && used_ > 0 &&
        used_ + lines_of(title, 0, title.size() - 1) + first_group_lines(flow) <= kBodyLines) {
      pages_.back().last_chapter = chapter;
      lay_out(title);
    } else {
      open_page(false);
    }
    lay_out(flow);
  }

private:
  void lay_out(const std::vector<FlowItem>& flow) {
    for (std::size_t first = 0; first < flow.size();) {
      std::size_t last = first;
      while (last + 1 < flow.size() && flow[last].keep_with_next) ++last;
      // Items that cannot share one page (a full-page figure and the heading
      // under it) go on one at a time.
      if (lines_of(flow, first, last) > kBodyLines) last = first;
      const int together = std::min(lines_needed(flow, first, last), kBodyLines);
      if (used_ > 0 && used_ + together > kBodyLines) open_page(true);
      for (std::size_t k = first; k <= last; ++k) place(flow[k]);
      first = last + 1;
    }
  }

  // The lines that the first items of `flow`, kept together, need.
  static int first_group_lines(const std::vector<FlowItem>& flow) {
    if (flow.empty()) return 0;
    std::size_t last = 0;
    while (last + 1 < flow.size() && flow[last].keep_with_next) ++last;
    return lines_needed(flow, 0, last);
  }

  static int lines_of(const std::vector<FlowItem>& flow, std::size_t first, std::size_t last) {
    int lines = 0;
    for (std::size_t k = first; k <= last; ++k) lines += flow[k].item.height;
    return lines;
  }

  // The lines that items kept together need: their own, and those of every
  // block that begins among them.
  static int lines_needed(const std::vector<FlowItem>& flow, std::size_t first, std::size_t last) {
    int needed = 0;
    int above = 0;
    for (std::size_t k = first; k <= last; ++k) {
      needed = std::max(needed, above + std::max(flow[k].block_lines, 0));
      above += flow[k].item.height;
    }
    return std::max(needed, above);
  }

  void open_page(bool continued) {
    pages_.push_back(PrintedPage{chapter_, chapter_, {}});
    used_ = 0;
    continued_ = continued;
  }

  void place(const FlowItem& flow) {
    if (used_ > 0 && used_ + flow.item.height > kBodyLines) open_page(true);
    if (used_ == 0 && continued_) {
      if (flow.item.blank()) return;
      if (flow.table_header) {
        for (const auto& header : *flow.table_header) put(header);
        if (used_ + flow.item.height > kBodyLines) open_page(true);
      }
    }
    put(flow.item);
  }

  void put(const Item& item) {
    pages_.back().items.push_back({used_, item});
    used_ += item.height;
  }

  std::vector<PrintedPage>& pages_;
  int chapter_ = 0;
  int used_ = 0;
  bool continued_ = false;
};

}  // namespace

bool Item::blank() const {
  if (kind != ItemKind::Text) return false;
  return std::all_of(runs.begin(), runs.end(), [](const Run& run) { return is_blank(run.text); });
}

std::vector<int> Report::chapter_pages() const {
  std::vector<int> first(chapters.size(), -1);
  for (std::size_t c = 0; c < chapters.size(); ++c) first[c] = first_page_of(static_cast<int>(c));
  return first;
}

int Report::first_page_of(int c) const {
  const auto page = std::find_if(pages.begin(), pages.end(), [c](const PrintedPage& p) { return p.holds(c); });
  return page == pages.end() ? -1 : static_cast<int>(page - pages.begin());
}

int Report::last_page_of(int c) const {
  const auto page = std::find_if(pages.rbegin(), pages.rend(), [c](const PrintedPage& p) { return p.holds(c); });
  return page == pages.rend() ? -1 : static_cast<int>(pages.rend() - page) - 1;
}

Report lay_out(std::vector<Chapter> chapters, const fs::path& folder) {
  Report report;
  report.chapters = std::move(chapters);
  TemplateShelf templates(folder);
  ChapterComposer composer(folder, templates);
  PageBreaker breaker(report.pages);
  for (std::size_t c = 0; c < report.chapters.size(); ++c) {
    breaker.lay_out_chapter(static_cast<int>(c), report.chapters[c], composer.compose(report.chapters[c]));
  }
  return report;
}

Report lay_out_folder(const fs::path& folder) {
  std::vector<Chapter> chapters;
  for (const auto& path : find_chapters(folder)) {
    if (auto chapter = read_chapter(path)) chapters.push_back(std::move(*chapter));
  }
  Report report = lay_out(std::move(chapters), folder);
  report.unfinished_run = formats::read_unfinished_run(folder);
  return report;
}

}  // namespace viewer
