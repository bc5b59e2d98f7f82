/*
 * Moves a whole project between its comma-separated text form and the model. One walk over the
 * records, layout::transfer_project, serves both directions: it is handed a ProjectReader or a
 * ProjectWriter, which offer the same operations, and that class decides whether an item is parsed
 * into a field or added to an output line. When reading, the header comes first because its
 * version steers the walk, and the caller's model is replaced after the last check. When writing,
 * the lines go to a LineWriter and take effect with its commit(). Faults found during a walk
 * travel as exceptions and come out as a FileResult.
 */
#include "project/project_file.h"

#include <array>
#include <utility>

#include "formats/design_modes.h"
#include "formats/item_file.h"
#include "platform/text.h"
#include "project/byte_text.h"
#include "project/project_layout.h"

namespace app {

namespace {

// The first item is read into a text of this many characters before it is
// compared with the tags; an untagged file takes its title from it.
constexpr std::size_t kFirstItemChars = 65;

struct TagVersion {
  std::string_view tag;
  std::int16_t version;
};

// The numbers do not follow the order of the tags' text: "<2.00>" is 1 while "<1.02>" is 4, so
// they have to be looked up. An untagged file is version 0, which read_header sets without this
// table.
constexpr std::array<TagVersion, 9> kTagVersions{{{"<9>", 9},
                                                  {"<8>", 8},
                                                  {"<7>", 7},
                                                  {"<6>", 6},
                                                  {"<2.00>", 1},
                                                  {"<1.01>", 2},
                                                  {"<2.01>", 3},
                                                  {"<1.02>", 4},
                                                  {"<2.02>", 5}}};

std::string display_path(const std::filesystem::path& path) {
  return platform::utf8_to_cp932(path.string());
}

FileResult read_failure(const std::filesystem::path& path, std::string_view reason) {
  return {false, "ファイル「" + display_path(path) + "」を読み込めません。\n" + std::string(reason)};
}

FileResult save_failure(const std::filesystem::path& path, std::string_view reason) {
  return {false, "ファイル「" + display_path(path) + "」を保存できません。\n" + std::string(reason)};
}

// The reading side of the record layout.
class ProjectReader {
public:
  static constexpr bool kReading = true;

  ProjectReader(formats::ItemReader& items, ProjectData& project) : items_(items), project_(project) {}

  // Comes from the project being filled, so read_header must have set data_version before the walk
  // starts.
  int version() const { return project_.data_version; }
  void item(std::int16_t& field) { field = items_.next_int16(); }
  void item(std::int32_t& field) { field = items_.next_int32(); }
  void item(double& field) { field = items_.next_double(); }
  void item(const layout::Code& code) {
    // The line number is taken before the item is consumed, so the refusal names the line on which
    // the code stands.
    const int line = items_.line();
    item(code.field);
    if (!code.holds(code.field)) throw formats::ItemError(layout::code_refusal(code, line));
  }
  void text(std::string& field, std::size_t chars) { field = fixed_text(items_.next_text(), chars); }
  // A stored value is still read here; the writer's counterpart puts 0 in its place, so a field
  // treated this way comes back as 0 after a save.
  void zero_in_place_of(std::int16_t& field) { item(field); }
  void end_line() {}

  void count(std::int16_t& field, int max) {
    const int line = items_.line();
    item(field);
    if (field < 0) {
      throw formats::ItemError(std::to_string(line) + " 行目: 件数 " + std::to_string(field) + " が負の値です。");
    }
    if (field > max) {
      throw formats::ItemError(std::to_string(line) + " 行目: 件数 " + std::to_string(field) + " が表の行数 " +
                               std::to_string(max) + " を超えています。");
    }
  }

  bool block_present() {
    // The end of the file is acceptable here, at the start of an optional block, and marks the
    // project as modified. The same end inside a block makes the next item read fail.
    if (!items_.at_end()) return true;
    project_.data_modified = 1;
    return false;
  }

  // -1 selects every row; otherwise a count and that many row numbers, of
  // which numbers outside the table are skipped.
  template <class FlagAt>
  void selection_list(std::int16_t row_count, FlagAt flag_at) {
    const std::int16_t listed = items_.next_int16();
    // Any negative number means "select all", not just -1.
    if (listed < 0) {
      layout::select_all(row_count, flag_at);
      return;
    }
    const int rows = layout::usable_rows(row_count);
    // Starts at 0 because that flag means "select all"; a stale 1 there would make the next save
    // write -1.
    for (int i = 0; i <= rows; ++i) flag_at(i) = 0;
    for (int n = 0; n < listed; ++n) {
      // Read as 32 bits so that a large row number is skipped like any other outside the table.
      // With 10 rows, the list 2, 3, 250 sets flag 3 and passes over 250.
      const std::int32_t row = items_.next_int32();
      if (row >= 1 && row <= rows) flag_at(static_cast<int>(row)) = 1;
    }
  }

private:
  formats::ItemReader& items_;
  ProjectData& project_;
};

// A model that the file cannot hold.
class SaveError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The writing side of the record layout: the current version, every block.
class ProjectWriter {
public:
  static constexpr bool kReading = false;

  explicit ProjectWriter(platform::LineWriter& out) : out_(out) {}

  // Independent of the model's data_version: a project read from a version 3 file is still written
  // as 9. Must agree with kCurrentVersionTag.
  int version() const { return 9; }
  void item(std::int16_t value) { line_.add(formats::format_integer(value)); }
  void item(std::int32_t value) { line_.add(formats::format_integer(value)); }
  void item(double value) {
    const auto text = formats::format_double(value);
    if (!text) throw SaveError("数値でない値（無限大または非数）があります。");
    line_.add(*text);
  }
  void item(const layout::Code& code) { item(code.field); }
  void text(const std::string& field, std::size_t chars) {
    line_.add(formats::quote_text(fixed_text(field, chars)));
  }
  void zero_in_place_of(std::int16_t /*field*/) { item(std::int16_t{0}); }
  void end_line() {
    out_.line(line_.text());
    line_.clear();
  }
  bool block_present() { return true; }

  void count(std::int16_t field, int max) {
    if (field > max) {
      throw SaveError("件数 " + std::to_string(field) + " が表の行数 " + std::to_string(max) +
                      " を超えています。");
    }
    item(field);
  }

  // -1 when "select all" is set, else the count and the chosen row numbers.
  template <class FlagAt>
  void selection_list(std::int16_t row_count, FlagAt flag_at) {
    if (flag_at(0) == 1) {
      single_line(-1);
      return;
    }
    const int rows = layout::usable_rows(row_count);
    std::int16_t chosen = 0;
    for (int i = 1; i <= rows; ++i) chosen = static_cast<std::int16_t>(chosen + (flag_at(i) == 1));
    single_line(chosen);
    for (int i = 1; i <= rows; ++i) {
      if (flag_at(i) == 1) single_line(static_cast<std::int16_t>(i));
    }
  }

private:
  void single_line(std::int16_t value) {
    item(value);
    end_line();
  }

  platform::LineWriter& out_;
  formats::ItemLine line_;
};

// The version tag and the title: a tagged file holds both, an untagged one
// begins with its title.
void read_header(formats::ItemReader& items, ProjectData& project) {
  const std::string first = fixed_text(items.next_text(), kFirstItemChars);
  const std::string_view tag = platform::trim_blanks(first);
  if (const auto version = data_version_of_tag(tag)) {
    project.data_version = *version;
    project.job_title = fixed_text(items.next_text(), kJobTitleChars);
    return;
  }
  // Text in angle brackets that is no known tag is refused; taken as a title, "<10>" would have
  // its file read in the version 0 layout. The size test comes first because front() and back()
  // need a character.
  if (tag.size() >= 2 && tag.front() == '<' && tag.back() == '>') {
    throw formats::ItemError("1 行目: 読み込めない版のファイルです。「" + std::string(tag) + "」");
  }
  project.data_version = 0;
  project.job_title = fixed_text(first, kJobTitleChars);
}

// The fields that belong to the running program, not to the file.
void carry_session_fields(const ProjectData& from, ProjectData& to) {
  // A further field that no file stores has to be added here, or openfile would reset it to its
  // default.
  to.app_path = from.app_path;
  to.file_path = from.file_path;
  to.file_dir = from.file_dir;
  to.file_base = from.file_base;
  to.sys_version = from.sys_version;
  to.hkeban_from_run = from.hkeban_from_run;
  to.cal_mode_default = from.cal_mode_default;
}

// River mode knows only the port standard, a given seismic coefficient and
// corroded sections from the residual section properties.
void apply_structure_mode(ProjectData& project) {
  if (project.cal_mode != formats::kRiverMode) return;
  project.basic_conditions.design_standard = formats::kPortStandard;
  project.seismic_conditions.seismic_kh_method = 0;
  project.corrosion.corroded_section_method = 1;
}

void clear_selection_flags(TaiZaiTable& ties, HroksTable& wales) {
  // Only the flags are reset; the row counts of the loaded catalogs stay, since the selection
  // lists are checked against them.
  for (TaiZaiKind& kind : ties.kinds) kind.selected = {};
  for (HroksRow& row : wales.rows) row.selected = 0;
}

}  // namespace

std::optional<std::int16_t> data_version_of_tag(std::string_view tag) {
  const std::string_view trimmed = platform::trim_blanks(tag);
  for (const TagVersion& known : kTagVersions) {
    if (trimmed == known.tag) return known.version;
  }
  return std::nullopt;
}

FileResult openfile(const std::filesystem::path& path, ProjectData& project, TaiZaiTable& ties,
                    HroksTable& wales) {
  auto items = formats::ItemReader::open(path);
  if (!items) return read_failure(path, "ファイルを開けません。");

  // Starts from defaults, so records absent from an older file do not keep values of the previous
  // project.
  ProjectData fresh;
  carry_session_fields(project, fresh);
  TaiZaiTable fresh_ties = ties;
  HroksTable fresh_wales = wales;
  clear_selection_flags(fresh_ties, fresh_wales);
  try {
    read_header(*items, fresh);
    ProjectReader reader(*items, fresh);
    layout::transfer_project(reader, fresh, fresh_ties, fresh_wales);
    // Items left over show lines inserted into the file: every value read
    // would sit in the wrong field.
    if (!items->at_end()) {
      throw formats::ItemError(std::to_string(items->line()) + " 行目: ファイルの終わりに余分な行があります。");
    }
  } catch (const formats::ItemError& error) {
    return read_failure(path, error.what());
  }
  recount_soil_layers(fresh.soil_layers);
  apply_structure_mode(fresh);

  // No check follows this point, so the project and both sets of flags change together.
  project = std::move(fresh);
  ties = fresh_ties;
  wales = fresh_wales;
  return {};
}

FileResult savefile(const std::filesystem::path& path, ProjectData& project,
                    const TaiZaiTable& ties, const HroksTable& wales) {
  // Comes before the walk, so the file holds the same strengths as the model.
  clear_foreign_strengths(project.soil_layers);
  // The layout walks the tables by reference; the writer only reads them.
  TaiZaiTable tie_flags = ties;
  HroksTable wale_flags = wales;
  platform::LineWriter out(path, platform::LineEnd::CrLf);
  try {
    ProjectWriter writer(out);
    // The width equals the tag's length, so no blanks are added inside the quotes.
    writer.text(std::string(kCurrentVersionTag), kCurrentVersionTag.size());
    writer.end_line();
    writer.text(project.job_title, kJobTitleChars);
    writer.end_line();
    layout::transfer_project(writer, project, tie_flags, wale_flags);
  } catch (const SaveError& error) {
    // commit() has not run, so the file at `path` is still the previous one.
    return save_failure(path, error.what());
  }
  if (!out.commit()) return save_failure(path, "ファイルに書き込めません。");
  return {};
}

}  // namespace app
