/*
 * Saves calculation snapshots from a project model with known values and reads them back through
 * read_design_conditions, comparing fields, exit codes and error boxes. DistinctValues fills the
 * model through the same transfer_project layout that the reader uses, and write_snapshot saves it
 * after a test has changed what it needs. Snapshot and record_lines find cells in the saved lines
 * without the reader, which gives the first test expected numbers of their own source. The later
 * tests damage the saved lines, or set a field beyond the reader's limit of 1e9, and expect either
 * a refusal or the value unchanged, depending on the design's choices.
 */
#include "reports/listing/design_conditions_reader.h"

#include <map>

#include "formats/design_modes.h"
#include "platform/text.h"
#include "project/project_file.h"
#include "project/project_layout.h"
#include "reports/listing/listing_test_folder.h"

namespace {

using ReadDesignConditions = listing::testing::ListingFolder;

// Gives every item of the project file a value of its own, in file order,
// and the counts and selections chosen by the test.
class DistinctValues {
public:
  // The same value as in the reader's SnapshotItems: to the layout both are sources that put
  // values into the project's fields, though this one makes the values up instead of taking them
  // from a file.
  static constexpr bool kReading = true;

  // count and selection_list use up the two lists in file order, one entry for each call, so the
  // lists have to cover the calls that transfer_project makes. They are taken by value and moved,
  // which leaves the shared constants kCounts and kSelections as they are for the next snapshot.
  DistinctValues(std::vector<std::int16_t> counts, std::vector<std::vector<int>> selections)
      : counts_(std::move(counts)), selections_(std::move(selections)) {}

  // Has to agree with the reader's kSnapshotLayout, which is 9 too; with another number the layout
  // could visit other records than the ones read back.
  int version() const { return 9; }
  // Integers and reals draw from one counter. With next_ at 100, an int16 field takes 100 and a
  // real after it 101.25, so neighbouring cells differ and a field filled from the wrong cell
  // shows up as a wrong number. The cast keeps the values distinct as long as the counter stays
  // within 32767.
  void item(std::int16_t& field) { field = static_cast<std::int16_t>(next_++); }
  void item(std::int32_t& field) { field = next_++; }
  // A fraction of .25 is exact in binary and short in decimal, so a real can pass through the text
  // file and still be compared for equality. It also keeps the reals apart from the whole numbers
  // of the integer items.
  void item(double& field) { field = next_++ + 0.25; }
  // A switch, flag or kind takes a value of its own range.
  void item(const app::layout::Code& code) {
    // The remainder keeps the code inside its range, both ends included: for a range of 0 to 3
    // with next_ at 102 it gives 0 + 102 % 4 = 2. The bare counter would be refused on reading,
    // because SnapshotItems checks a code with holds. Codes of different fields can therefore
    // coincide, unlike the plain items.
    code.field = static_cast<std::int16_t>(code.range.low + next_++ % (code.range.high - code.range.low + 1));
  }
  // A text such as N131 takes its number from the same counter. It holds no comma and no quote,
  // which cells_of relies on when it splits a line.
  void text(std::string& field, std::size_t /*chars*/) { field = "N" + std::to_string(next_++); }
  // Sets the zero without moving the counter on. The reader's version of this call takes whatever
  // number stands in the cell, so here such a field has no value of its own.
  void zero_in_place_of(std::int16_t& field) { field = 0; }
  // No lines are read here, so there is no position to check at the end of a record. In the reader
  // this call is where a record with too many or too few items is refused.
  void end_line() {}
  // Makes the layout go through the blocks it asks about, as it does for the reader, so that none
  // of them is left at its defaults.
  bool block_present() { return true; }
  // The field takes the next listed count, negative ones included. The table's limit is not
  // applied, so the list itself has to stay within the tables. at() throws when the layout asks
  // for more counts than are listed, so a layout with an added count does not go unnoticed.
  void count(std::int16_t& field, int /*max*/) { field = counts_.at(count_index_++); }
  // {-1}: every row; otherwise the rows chosen, counted from 1.
  template <class FlagAt>
  void selection_list(std::int16_t /*row_count*/, FlagAt flag_at) {
    // The lists are used in the order of the calls: the first four belong to the tie kinds, the
    // fifth to the wales. The row count passed in is ignored, since the rows come from the list.
    const std::vector<int>& rows = selections_.at(selection_index_++);
    if (rows == std::vector<int>{-1}) {
      // Slot 0 is not a row but the mark for every row, the same mark that the reader sets for a
      // negative count. An empty list sets no flag, so choosing every row and choosing none stay
      // apart.
      flag_at(0) = 1;
      return;
    }
    for (int row : rows) flag_at(row) = 1;
  }

private:
  // With a start of 100, no plain item takes a number such as 0 or 1, which a default or a flag
  // could give as well.
  int next_ = 100;
  std::vector<std::int16_t> counts_;
  std::size_t count_index_ = 0;
  std::vector<std::vector<int>> selections_;
  std::size_t selection_index_ = 0;
};

// The ten arbitrary tables, then the two lists of moment levels.
const std::vector<std::int16_t> kCounts = {3, -1, 0, 2, 1, 0, 0, 0, 0, 3, 2, 0};
// The four tie kinds, then the wales.
const std::vector<std::vector<int>> kSelections = {{-1}, {}, {2, 5, 7}, {4}, {1, 3, 9}};

// Writes a snapshot with our project-file writer from a model whose every
// item differs from all others, changed by `change`.
void write_snapshot(const std::filesystem::path& path, const std::function<void(app::ProjectData&)>& change = {}) {
  // The three objects start at their defaults, and transfer_project fills the parts that the
  // layout visits. What it does not visit keeps its default here as in the reader, which resets
  // its DesignConditions before reading. Later tests depend on this when they compare whole
  // records.
  app::ProjectData project;
  app::TaiZaiTable ties;
  app::HroksTable wales;
  DistinctValues values(kCounts, kSelections);
  app::layout::transfer_project(values, project, ties, wales);
  // The title is set separately because transfer_project does not cover it: the reader takes it
  // from the file itself, after the version tag, and only then hands over to the layout. A
  // Japanese title makes the round trip include text outside ASCII.
  project.job_title = "岸壁設計";
  // Runs after the fill, so a change wins over the made-up value, and before the save, so it
  // reaches the file. The default argument is an empty function, and calling that would throw
  // std::bad_function_call.
  if (change) change(project);
  // The fill sets selection flags without looking at a row count, and no catalogue is loaded here,
  // so the counts are set by hand to the full size of the tables before the save.
  for (auto& kind : ties.kinds) kind.row_count = app::kCatalogRowsMax;
  wales.row_count = app::kCatalogRowsMax;
  // ASSERT_TRUE leaves a function by a plain return, so this helper has to return void. It ends
  // the helper only; the calling test carries on with its own checks.
  ASSERT_TRUE(app::savefile(path, project, ties, wales));
}

// The cells of a snapshot line as the listings number them: numeric cells
// among the unquoted items, text cells among the quoted ones.
struct Cells {
  std::vector<std::string> numeric;
  std::vector<std::string> text;
};

// Splits at the commas and sorts the items by their first character. For "N140",141,142.25 the
// text list gets N140 and the numeric list 141 and 142.25, so numeric cell 0 is the item after the
// name. A comma inside quotes would also count as a separator; the texts written by these tests
// contain none.
Cells cells_of(const std::string& line) {
  Cells cells;
  std::size_t start = 0;
  // With <= instead of <, an item after a closing comma is still seen, as an empty one, and an
  // empty line gives a single empty numeric item. After the last item start is size + 1, which
  // ends the loop.
  while (start <= line.size()) {
    std::size_t end = line.find(',', start);
    if (end == std::string::npos) end = line.size();
    const std::string item = line.substr(start, end - start);
    if (!item.empty() && item.front() == '"') {
      // Drops the quote at each end. A quoted item is expected to have both, so its size is at
      // least 2 here.
      cells.text.push_back(item.substr(1, item.size() - 2));
    } else {
      cells.numeric.push_back(item);
    }
    start = end + 1;
  }
  return cells;
}

// The first line of each record of the snapshot, numbered as the listings
// number the records, for the counts and selections above.
std::map<int, int> record_lines() {
  // Positions count from 0, as indexes into the vector of lines: record 1 is at 0 and record 8,
  // after seven records of one line, at 7. The reader's messages count from 1.
  std::map<int, int> first;
  int line = 0;
  // Enters the record at the running position and then moves past its lines, so records have to be
  // added in file order. A record without lines gets the same position as the record after it.
  auto add = [&](int record, int lines) {
    first[record] = line;
    line += lines;
  };
  // Records with a fixed number of lines other than one. A record that is neither listed here nor
  // treated by a branch of the loop counts as one line. The table is written by hand and not
  // derived from the layout, so a change in the rows of a table has to be repeated here.
  const std::map<int, int> table_lines = {{8, 10},  {9, 10},  {10, 6},  {11, 10}, {12, 10},
                                          {16, 10}, {17, 10}, {18, 6},  {19, 10}, {20, 10},
                                          {21, 6},  {23, 15}, {24, 15}, {25, 3},  {26, 3},
                                          {56, 15}, {59, 15}, {60, 15}, {102, 2}};
  for (int record = 1; record <= 127; ++record) {
    if (record == 33) {  // the four tie kinds: a count line and the chosen rows
      // Four count lines, one for each kind, then the chosen rows of kSelections on lines of their
      // own: three for {2, 5, 7} and one for {4}. The selections {-1} and {} add no row, which
      // makes 8 lines in all.
      add(33, 4 + 3 + 1);
    } else if (record == 35) {  // the wales
      // One count line and a line each for the rows 1, 3 and 9, so 4 lines.
      add(35, 1 + 3);
    } else if (record == 34 || record == 36) {
      // The lines of 34 and 36 are already counted with 33 and 35. These records get no entry in
      // the map, so asking for one of them with at() throws.
      continue;
    } else if (record >= 81 && record <= 100) {  // a count line, then its rows
      // Two records belong to a table: 81 and 82 give table 0, 99 and 100 give table 9.
      const int table = (record - 81) / 2;
      // A count of -1 stands in the file but no row follows it, so it must not move the position
      // back. For table 1, record 83 therefore takes one line and record 84 none.
      const int rows = std::max<int>(kCounts[table], 0);
      add(record, record % 2 == 1 ? 1 : rows);
    } else if (record == 117 || record == 119) {
      // The count and the rows of a list of moment levels are taken together: record 117 has 1 + 2
      // = 3 lines by kCounts[10], and record 119 has 1 + 0 = 1 line by kCounts[11].
      add(record, 1 + std::max<int>(kCounts[10 + (record - 117) / 2], 0));
    } else if (record == 118 || record == 120) {
      continue;
    } else {
      const auto fixed = table_lines.find(record);
      add(record, fixed == table_lines.end() ? 1 : fixed->second);
    }
  }
  // An entry past the last record marks the end of the file. With kCounts and kSelections as they
  // stand it is 296, the number of lines a whole snapshot should have.
  first[128] = line;
  return first;
}

// Finds a cell by record, line within the record and place in the line, without using ItemReader.
// It keeps a reference to the lines, so the vector passed in has to outlive it. The positions fit
// only snapshots written with the counts and selections of kCounts and kSelections.
class Snapshot {
public:
  explicit Snapshot(const std::vector<std::string>& lines) : lines_(lines), first_(record_lines()) {}

  // Cell `cell` of line `offset` of record `record`, as a number.
  double number(int record, int offset, int cell) const {
    const Cells cells = cells_of(line(record, offset));
    // stod throws on an item that is not a number, and at() on a cell beyond those of the line. A
    // wrong position thus ends in a failed test in these cases and is not taken for a value.
    return std::stod(cells.numeric.at(static_cast<std::size_t>(cell)));
  }
  std::string text(int record, int offset, int cell) const {
    // The index counts quoted items alone, so text cell 0 and numeric cell 0 of one line are
    // different items.
    return cells_of(line(record, offset)).text.at(static_cast<std::size_t>(cell));
  }
  std::size_t line_count() const { return lines_.size(); }
  int end_line() const { return first_.at(128); }

private:
  const std::string& line(int record, int offset) const {
    // Both lookups are checked: a record without an entry, or a position past the last line,
    // throws std::out_of_range.
    return lines_.at(static_cast<std::size_t>(first_.at(record) + offset));
  }
  const std::vector<std::string>& lines_;
  std::map<int, int> first_;
};

TEST_F(ReadDesignConditions, EveryFieldComesFromItsOwnCellOfTheSnapshot) {
  write_snapshot(folder_ / "CAL_PMV.DAT");
  const auto lines = platform::read_lines(folder_ / "CAL_PMV.DAT");
  // The result of read_lines can be empty, and the next statement dereferences it, so the test has
  // to stop here if the file was not read.
  ASSERT_TRUE(lines);
  const Snapshot file(*lines);
  // Compares the 296 lines that record_lines expects with the lines written. The test stops on a
  // difference, because a table of another length shifts the records after it, and the many
  // failures that follow would hide the cause.
  ASSERT_EQ(static_cast<int>(file.line_count()), file.end_line());

  listing::DesignConditions dc;
  listing::read_design_conditions(dc);

  // `record`, line `offset` of the record, numeric cell `cell`.
  auto at = [&](int record, int offset, int cell, double value, const char* field) {
    // Integer fields arrive widened to double, which is exact for their sizes, so one check serves
    // all the types used. It can compare for equality because both sides come from the same
    // decimal text, one read by ItemReader and the other by stod.
    EXPECT_EQ(value, file.number(record, offset, cell)) << field;
  };
  // Record 1 is the version tag and record 2 the title; the reader takes both before the layout
  // starts.
  EXPECT_EQ(dc.project.job_title, file.text(2, 0, 0));
  at(3, 0, 0, dc.project.cal_mode, "cal_mode");
  // Record 4.
  at(4, 0, 0, dc.project.basic_conditions.design_standard, "design_standard");
  at(4, 0, 1, dc.project.basic_conditions.embedment_method, "embedment_method");
  // The order of the file is not that of the project's structs: this cell, among those of the
  // basic conditions, fills a field of the anchorage. That is why the checks name record and cell
  // for a field instead of going through the structs member by member.
  at(4, 0, 2, dc.project.anchorage.anchorage_embedment_method, "anchor_pile_method");
  at(4, 0, 3, dc.project.basic_conditions.case_normal, "case_normal");
  at(4, 0, 4, dc.project.basic_conditions.case_seismic, "case_seismic");
  at(4, 0, 5, dc.project.basic_conditions.water_unit_weight, "water_unit_weight");
  at(4, 0, 6, dc.project.basic_conditions.surcharge_active[0], "surcharge_active_normal");
  at(4, 0, 7, dc.project.basic_conditions.surcharge_active[1], "surcharge_active_seismic");
  at(4, 0, 8, dc.project.basic_conditions.clay_collapse_angle_normal[0], "clay_angle_active_normal");
  at(4, 0, 9, dc.project.basic_conditions.clay_collapse_angle_normal[1], "clay_angle_passive_normal");
  at(4, 0, 10, dc.project.basic_conditions.clay_collapse_angle_seismic[0], "clay_angle_active_seismic");
  at(4, 0, 11, dc.project.basic_conditions.clay_collapse_angle_seismic[1], "clay_angle_passive_seismic");
  // Record 5.
  at(5, 0, 0, dc.project.basic_conditions.design_water_level[0], "hwl");
  at(5, 0, 1, dc.project.basic_conditions.design_water_level[1], "lwl");
  at(5, 0, 2, dc.project.basic_conditions.design_water_level[2], "residual_water_level");
  at(5, 0, 3, dc.project.basic_conditions.residual_water_method, "residual_water_rule");
  at(5, 0, 4, dc.project.basic_conditions.superstructure_top_level, "cap_top_level");
  at(5, 0, 5, dc.project.basic_conditions.sheet_pile_top_level, "pile_top_level");
  at(5, 0, 6, dc.project.basic_conditions.tie_level, "tie_level");
  at(5, 0, 7, dc.project.basic_conditions.anchorage_top_offset, "anchor_to_tie_length");
  at(5, 0, 8, dc.project.basic_conditions.design_seabed_level[0], "seabed_level_normal");
  at(5, 0, 9, dc.project.basic_conditions.design_seabed_level[1], "seabed_level_seismic");
  at(5, 0, 10, dc.project.basic_conditions.seabed_slope_angle, "seabed_slope");
  at(5, 0, 11, dc.project.basic_conditions.cohesion_reference_level, "cohesion_reference_level");
  at(5, 0, 12, dc.project.basic_conditions.last_layer_bottom_level, "calc_range_bottom");
  // Record 6.
  at(6, 0, 0, dc.project.seismic_conditions.seismic_kh_method, "kh_method");
  at(6, 0, 1, dc.project.seismic_conditions.design_kh, "kh_design");
  at(6, 0, 2, dc.project.seismic_conditions.regional_kh_factors[0], "kh_regional");
  at(6, 0, 3, dc.project.seismic_conditions.regional_kh_factors[1], "kh_ground_factor");
  at(6, 0, 4, dc.project.seismic_conditions.regional_kh_factors[2], "kh_importance_factor");
  at(6, 0, 5, dc.project.seismic_conditions.apparent_kh_method, "apparent_kh_method");
  at(6, 0, 6, dc.project.seismic_conditions.apparent_kh, "apparent_kh");
  at(6, 0, 7, dc.project.seismic_conditions.apparent_kh_rounding, "apparent_kh_rounding");
  at(6, 0, 8, dc.project.seismic_conditions.kh_at_rwl, "rwl_kh_rule");
  at(6, 0, 9, dc.project.seismic_conditions.kh_at_lwl, "lwl_kh_rule");
  at(6, 0, 10, dc.project.seismic_conditions.clay_seismic_formula, "clay_seismic_formula");
  at(6, 0, 11, dc.project.seismic_conditions.clay_seismic_method, "pressure_interpolation");
  // Record 7.
  at(7, 0, 0, dc.project.front_sheet_pile.front_pile_designation, "wall_form");
  at(7, 0, 1, dc.project.front_sheet_pile.front_u_pile_type, "wall_u_type");
  at(7, 0, 2, dc.project.front_sheet_pile.front_material, "wall_grade");
  at(7, 0, 3, dc.project.front_sheet_pile.front_young_modulus, "wall_young_modulus");
  // Cell 4 is passed over without a comparison but still counts in the numbering, so the stresses
  // begin at cell 5. Gaps of the same kind follow in other records, such as cells 4 and 10 of
  // record 14 and cell 5 of record 50.
  at(7, 0, 5, dc.project.front_sheet_pile.front_allowable_stress[0], "wall_allowable_normal");
  at(7, 0, 6, dc.project.front_sheet_pile.front_allowable_stress[1], "wall_allowable_seismic");
  at(7, 0, 7, dc.project.front_sheet_pile.front_safety_factor_switch, "fes_soil_kind");
  at(7, 0, 8, dc.project.front_sheet_pile.moment_range_end, "moment_range_bottom");
  // The tables of chosen sections, ten entries to a line.
  const std::pair<int, const app::SectionSelectionTable*> tables[] = {
      {8, &dc.project.front_sheet_pile.front_steel_selection},
      {9, &dc.project.front_sheet_pile.front_added_steel_selection},
      {11, &dc.project.front_sheet_pile.front_pc_selection},
      {12, &dc.project.front_sheet_pile.front_added_pc_selection},
      {16, &dc.project.anchorage.anchorage_steel_selection},
      {17, &dc.project.anchorage.anchorage_added_steel_selection},
      {19, &dc.project.anchorage.anchorage_pc_selection},
      {20, &dc.project.anchorage.anchorage_added_pc_selection}};
  for (const auto& [record, table] : tables) {
    for (int i = 0; i < 10; ++i) {
      for (int j = 0; j < 10; ++j) at(record, i, j, table->entries[10 * i + j], "section table");
    }
  }
  // Record 10: the steel-pipe sheet piles.
  for (int r = 0; r < 6; ++r) {
    const auto& row = dc.project.front_sheet_pile.pipe_sheet_piles[r];
    // The values stand in the order of the cells, so the index of the array is the cell number.
    // The joint code needs its cast because a braced list does not accept a variable integer as a
    // double without one.
    const double values[] = {row.outer_diameter, row.thickness,     static_cast<double>(row.joint_code),
                             row.joint_spacing,  row.second_moment, row.section_modulus,
                             row.section_area};
    for (int c = 0; c < 7; ++c) at(10, r, c, values[c], "wall_pipe_rows");
  }
  // Record 13.
  at(13, 0, 0, dc.project.tie_and_wale.tie_kind, "tie_kind");
  at(13, 0, 1, dc.project.tie_and_wale.tie_material, "tie_rod_grade");
  at(13, 0, 2, dc.project.tie_and_wale.tie_load_width, "tie_load_width");
  at(13, 0, 3, dc.project.tie_and_wale.tie_angle_section, "tie_angle_section");
  // Record 14.
  at(14, 0, 0, dc.project.anchorage.anchorage_designation, "anchor_form");
  at(14, 0, 1, dc.project.anchorage.anchorage_u_pile_type, "anchor_u_type");
  at(14, 0, 2, dc.project.anchorage.anchorage_material, "anchor_grade");
  at(14, 0, 3, dc.project.anchorage.anchorage_young_modulus, "anchor_young_modulus");
  at(14, 0, 5, dc.project.anchorage.anchorage_allowable_stress[0], "anchor_allowable_normal");
  at(14, 0, 6, dc.project.anchorage.anchorage_allowable_stress[1], "anchor_allowable_seismic");
  at(14, 0, 7, dc.project.anchorage.anchorage_allowable_stress[2], "anchor_allowable_towing");
  at(14, 0, 8, dc.project.anchorage.effective_width[0], "effective_width_ground");
  at(14, 0, 9, dc.project.anchorage.effective_width[1], "effective_width_anchor");
  at(14, 0, 11, dc.project.anchorage.anchorage_rise_position, "anchor_rise_position");
  at(14, 0, 12, dc.project.anchorage.anchorage_kh_method, "anchor_subgrade_method");
  // Record 15.
  at(15, 0, 0, dc.project.anchorage.kh_direct, "anchor_subgrade_value");
  at(15, 0, 1, dc.project.anchorage.kh_n_yokoyama, "anchor_n_yokoyama");
  at(15, 0, 2, dc.project.anchorage.kh_n_1500, "anchor_n_1500");
  at(15, 0, 3, dc.project.anchorage.lateral_constant_method, "lateral_constant_method");
  at(15, 0, 4, dc.project.anchorage.lateral_constant, "lateral_constant_value");
  at(15, 0, 5, dc.project.anchorage.lateral_mean_n, "lateral_mean_n");
  at(15, 0, 6, dc.project.anchorage.lateral_n_increase, "lateral_n_rate");
  at(15, 0, 7, dc.project.soil_layers.replacement_soil, "replacement_soil");
  // Records 18 and 21: the given piles of the anchorage.
  for (int r = 0; r < 6; ++r) {
    // Records 18 and 21 belong to different kinds of pile, but both have six lines, so r can serve
    // as the row of either.
    const auto& pipe = dc.project.anchorage.anchor_pipe_piles[r];
    const double pipe_values[] = {pipe.outer_diameter, pipe.thickness, pipe.second_moment, pipe.section_modulus};
    for (int c = 0; c < 4; ++c) at(18, r, c, pipe_values[c], "anchor_pipe_rows");
    const auto& h = dc.project.anchorage.anchor_h_piles[r];
    const double h_values[] = {h.height,
                               h.width,
                               h.web_thickness,
                               h.flange_thickness,
                               static_cast<double>(h.second_moment),
                               static_cast<double>(h.section_modulus)};
    for (int c = 0; c < 6; ++c) at(21, r, c, h_values[c], "anchor_h_rows");
  }
  // Record 22.
  at(22, 0, 0, dc.project.corrosion.cathodic_protection, "cathodic_protection");
  at(22, 0, 1, dc.project.corrosion.cathodic_protection_rate, "cathodic_rate");
  at(22, 0, 2, dc.project.corrosion.cathodic_protection_years, "cathodic_years");
  at(22, 0, 3, dc.project.corrosion.front_corrosion_speed[0], "wall_corrosion_sea");
  at(22, 0, 4, dc.project.corrosion.front_corrosion_speed[1], "wall_corrosion_land");
  at(22, 0, 5, dc.project.corrosion.front_service_life, "wall_service_life");
  at(22, 0, 6, dc.project.corrosion.front_reduction_rate, "wall_reduction_rate");
  at(22, 0, 7, dc.project.corrosion.member_corrosion_speed[0], "tie_corrosion_rate");
  at(22, 0, 8, dc.project.corrosion.member_corrosion_speed[1], "anchor_corrosion_rate");
  at(22, 0, 9, dc.project.corrosion.member_service_life[1], "anchor_service_life");
  at(22, 0, 10, dc.project.corrosion.anchorage_reduction_rate, "anchor_reduction_rate");
  at(22, 0, 11, dc.project.corrosion.corroded_section_method, "corroded_section_rule");
  at(22, 0, 12, dc.project.corrosion.significant_digits, "steel_pile_digits");
  // Records 23, 24 and 56: the soil tables.
  const std::pair<int, const std::array<app::SoilLayerRow, 16>*> soils[] = {
      {23, &dc.project.soil_layers.active_layers},
      {24, &dc.project.soil_layers.passive_layers},
      {56, &dc.project.soil_layers.replacement_layers}};
  for (const auto& [record, rows] : soils) {
    // The array holds 16 rows and the record has 15 lines, so the last element has no line to be
    // compared with. The other forces below are alike, with 3 lines for 4 elements.
    for (int r = 0; r < 15; ++r) {
      const auto& row = (*rows)[r];
      const double values[] = {
          row.top_level,   row.unit_weight[0], row.unit_weight[1], static_cast<double>(row.soil_kind),
          row.strength[0], row.strength[1],    row.strength[2]};
      for (int c = 0; c < 7; ++c) at(record, r, c, values[c], "soil row");
    }
  }
  // Records 25 and 26: the other loads.
  const std::pair<int, const std::array<app::OtherForceRow, 4>*> loads[] = {
      {25, &dc.project.other_forces.normal_forces}, {26, &dc.project.other_forces.seismic_forces}};
  for (const auto& [record, rows] : loads) {
    for (int r = 0; r < 3; ++r) {
      const auto& row = (*rows)[r];
      // The name is quoted and is found as text cell 0, so the numbering of flag, force and level
      // starts at numeric cell 0 and not at 1.
      EXPECT_EQ(row.force_name, file.text(record, r, 0));
      at(record, r, 0, row.row_flag, "flag");
      at(record, r, 1, row.horizontal_force, "force");
      at(record, r, 2, row.acting_level, "height");
    }
  }
  // Records 27 to 32.
  at(27, 0, 0, dc.project.corrosion.member_corrosion_speed[2], "anchor_wale_corrosion_rate");
  // The members' arrays are spread over several records. Service life [1] stands in record 22, [0]
  // and [2] stand here and [3] in record 29; the corrosion rates [0] to [3] are divided among the
  // same three records.
  at(27, 0, 1, dc.project.corrosion.member_service_life[0], "tie_service_life");
  at(27, 0, 2, dc.project.corrosion.member_service_life[2], "anchor_wale_service_life");
  at(28, 0, 0, dc.project.tie_and_wale.pile_distance_rounding, "distance_rounding");
  at(29, 0, 0, dc.project.corrosion.member_corrosion_speed[3], "front_wale_corrosion_rate");
  at(29, 0, 1, dc.project.corrosion.member_service_life[3], "front_wale_service_life");
  at(30, 0, 0, dc.project.anchorage.anchorage_embedment_factor, "anchor_embedment_factor");
  at(31, 0, 0, dc.project.front_sheet_pile.front_embedment_rounding, "wall_embedment_rounding");
  at(31, 0, 1, dc.project.anchorage.anchorage_embedment_rounding, "anchor_embedment_rounding");
  at(31, 0, 2, dc.project.anchorage.displacement_check, "displacement_check");
  at(31, 0, 3, dc.project.anchorage.allowable_displacement[0], "anchor_displacement_normal");
  at(31, 0, 4, dc.project.anchorage.allowable_displacement[1], "anchor_displacement_seismic");
  at(31, 0, 5, dc.project.anchorage.allowable_displacement[2], "anchor_displacement_towing");
  at(32, 0, 0, dc.project.seismic_conditions.hydrodynamic_pressure, "dynamic_water_pressure");
  at(32, 0, 1, dc.project.front_sheet_pile.rowe_subgrade_coefficient, "rowe_subgrade");
  at(32, 0, 2, dc.project.front_sheet_pile.front_embedment_input, "wall_depth_given");
  at(32, 0, 3, dc.project.front_sheet_pile.front_embedment_depth, "wall_depth");
  at(32, 0, 4, dc.project.front_sheet_pile.correction_section_state, "rowe_section");
  at(32, 0, 5, dc.project.seismic_conditions.kh_rounding, "kh_rounding");
  // Records 33 to 36: every row (-1), none, three rows, one row; three wales.
  // The flags chosen, slot 0 for every row.
  const auto flagged = [](auto flag_at) {
    std::vector<int> slots;
    // Runs up to and including kCatalogRowsMax, because slot 0 is the mark for every row and the
    // rows count from 1. Going through all the slots also shows a flag that was set where no row
    // was chosen.
    for (int slot = 0; slot <= app::kCatalogRowsMax; ++slot) {
      if (flag_at(slot) == 1) slots.push_back(slot);
    }
    return slots;
  };
  // The selection {-1} comes back as slot 0 and the empty one as no slot at all. A look at the
  // rows from 1 on could not tell these two apart.
  const std::vector<int> tie_slots[] = {{0}, {}, {2, 5, 7}, {4}};
  for (int kind = 0; kind < formats::kTieKindCount; ++kind) {
    EXPECT_EQ(flagged([&](int slot) { return dc.ties.kinds[kind].selected[slot]; }), tie_slots[kind]) << kind;
  }
  // The wales keep the flag in the row itself and the ties in an array of their kind, which is why
  // flagged takes a function that finds the flag for a slot.
  EXPECT_EQ(flagged([&](int slot) { return dc.wales.rows[slot].selected; }), (std::vector<int>{1, 3, 9}));
  // Records 37 to 47.
  at(37, 0, 0, dc.project.basic_conditions.clay_active_method_normal, "clay_active_formula");
  at(38, 0, 0, dc.project.seismic_conditions.negative_root_method, "negative_root_rule");
  at(38, 0, 1, dc.project.seismic_conditions.okabe_passive_angle, "passive_angle_okabe");
  at(39, 0, 0, dc.project.tie_and_wale.pile_distance_input, "distance_given");
  at(39, 0, 1, dc.project.tie_and_wale.pile_distance, "wall_anchor_distance");
  at(39, 0, 2, dc.project.anchorage.anchorage_embedment_input, "anchor_depth_given");
  at(39, 0, 3, dc.project.anchorage.anchorage_embedment_depth, "anchor_depth");
  at(40, 0, 0, dc.project.front_sheet_pile.moment_range_start, "moment_range_top");
  // The first index is the load case and the second one of two stress values. The file goes
  // through the three cases for value 0 and then again for value 1, so cell 4 is [1][1]: 4 % 3 = 1
  // is the case and 4 / 3 = 1 the value.
  at(41, 0, 0, dc.project.tie_and_wale.tie_rod_allowable_stress[0][0], "tie_allowable");
  at(41, 0, 1, dc.project.tie_and_wale.tie_rod_allowable_stress[1][0], "tie_allowable");
  at(41, 0, 2, dc.project.tie_and_wale.tie_rod_allowable_stress[2][0], "tie_allowable");
  at(41, 0, 3, dc.project.tie_and_wale.tie_rod_allowable_stress[0][1], "tie_allowable");
  at(41, 0, 4, dc.project.tie_and_wale.tie_rod_allowable_stress[1][1], "tie_allowable");
  at(41, 0, 5, dc.project.tie_and_wale.tie_rod_allowable_stress[2][1], "tie_allowable");
  at(42, 0, 0, dc.project.tie_and_wale.wale_allowable_stress[0], "wale_allowable_normal");
  at(42, 0, 1, dc.project.tie_and_wale.wale_allowable_stress[1], "wale_allowable_seismic");
  at(42, 0, 2, dc.project.tie_and_wale.wale_allowable_stress[2], "wale_allowable_towing");
  at(43, 0, 0, dc.project.tie_and_wale.tie_tension_handling[0], "tie_tension_rule_normal");
  at(43, 0, 1, dc.project.tie_and_wale.tie_tension_handling[1], "tie_tension_rule_seismic");
  at(43, 0, 2, dc.project.tie_and_wale.tie_tension_handling[2], "tie_tension_rule_towing");
  at(44, 0, 0, dc.project.basic_conditions.wall_friction_normal[0], "wall_friction_active_normal");
  at(44, 0, 1, dc.project.basic_conditions.wall_friction_normal[1], "wall_friction_passive_normal");
  at(44, 0, 2, dc.project.basic_conditions.wall_friction_seismic[0], "wall_friction_active_seismic");
  at(44, 0, 3, dc.project.basic_conditions.wall_friction_seismic[1], "wall_friction_passive_seismic");
  at(45, 0, 0, dc.project.front_sheet_pile.virtual_seabed_method, "virtual_bottom_rule");
  at(45, 0, 1, dc.project.front_sheet_pile.virtual_seabed_level[0], "virtual_bottom_normal");
  at(45, 0, 2, dc.project.front_sheet_pile.virtual_seabed_level[1], "virtual_bottom_seismic");
  at(45, 0, 3, dc.project.basic_conditions.consolidation_coefficient, "consolidation_factor");
  at(46, 0, 0, dc.project.tie_and_wale.wale_moment_divisor, "wale_moment_denominator");
  at(46, 0, 1, dc.project.anchorage.kh_reduction, "k_three_quarters");
  at(46, 0, 2, dc.project.anchorage.kh_n_road_bridge, "anchor_n_road_bridge");
  at(46, 0, 3, dc.project.anchorage.kh_cohesion, "anchor_c");
  at(46, 0, 4, dc.project.anchorage.kh_e0, "anchor_e0");
  at(46, 0, 5, dc.project.tie_and_wale.tie_load_width_mode, "tie_width_rule");
  at(46, 0, 6, dc.project.tie_and_wale.tie_load_width_piles, "tie_pile_count");
  at(47, 0, 0, dc.project.basic_conditions.anchorage_type, "anchorage_type");
  // Records 48 to 58.
  at(48, 0, 0, dc.project.anchor_plate.plate_top_level, "plate_top_level");
  at(48, 0, 1, dc.project.anchor_plate.plate_bottom_level, "plate_bottom_level");
  at(48, 0, 2, dc.project.anchor_plate.plate_tie_level, "plate_tie_level");
  at(48, 0, 3, dc.project.anchor_plate.plate_safety_factor[0], "plate_safety_normal");
  at(48, 0, 4, dc.project.anchor_plate.plate_safety_factor[1], "plate_safety_seismic");
  at(48, 0, 5, dc.project.anchor_plate.plate_safety_factor[2], "plate_safety_towing");
  at(48, 0, 6, dc.project.anchor_plate.plate_rise_position, "plate_rise_position");
  at(49, 0, 0, dc.project.anchor_pile_group.cap_top_level, "group_cap_top_level");
  at(49, 0, 1, dc.project.anchor_pile_group.cap_bottom_level, "group_cap_bottom_level");
  at(49, 0, 2, dc.project.anchor_pile_group.cap_width, "group_cap_width");
  at(49, 0, 3, dc.project.anchor_pile_group.group_tie_level, "group_tie_level");
  at(49, 0, 4, dc.project.anchor_pile_group.cap_tie_offset, "group_anchor_to_tie_length");
  at(50, 0, 0, dc.project.anchor_pile_group.group_method, "group_method");
  at(50, 0, 1, dc.project.anchor_pile_group.group_rise_position, "group_rise_position");
  at(50, 0, 2, dc.project.anchor_pile_group.concrete_unit_weight, "concrete_unit_weight");
  at(50, 0, 3, dc.project.anchor_pile_group.group_young_modulus, "group_young_modulus");
  at(50, 0, 4, dc.project.anchor_pile_group.group_failure_plane_crossing, "group_crossing_position");
  at(50, 0, 6, dc.project.anchor_pile_group.pile_head_spring, "pile_head_spring");
  at(51, 0, 0, dc.project.anchor_pile_group.group_kh_method, "group_subgrade_method");
  at(51, 0, 1, dc.project.anchor_pile_group.group_kh_direct, "group_subgrade_value");
  at(51, 0, 2, dc.project.anchor_pile_group.group_kh_n_yokoyama, "group_n_yokoyama");
  at(51, 0, 3, dc.project.anchor_pile_group.group_kh_n_1500, "group_n_1500");
  at(51, 0, 4, dc.project.anchor_pile_group.group_kh_n_road_bridge, "group_n_road_bridge");
  at(51, 0, 5, dc.project.anchor_pile_group.group_kh_cohesion, "group_c");
  at(51, 0, 6, dc.project.anchor_pile_group.group_kh_e0, "group_e0");
  // Record 52 is pile 0 and record 53 pile 1. The H sections further on are arranged differently:
  // record 102 holds both piles, a line for each.
  for (int p = 0; p < 2; ++p) {
    at(52 + p, 0, 0, dc.project.anchor_pile_group.group_pipe_bottom_level[p], "group_pipe_bottom");
    at(52 + p, 0, 1, dc.project.anchor_pile_group.group_pipe_diameter[p], "group_pipe_diameter");
    at(52 + p, 0, 2, dc.project.anchor_pile_group.group_pipe_thickness[p], "group_pipe_thickness");
    at(52 + p, 0, 3, dc.project.anchor_pile_group.group_pipe_material[p], "group_pipe_grade");
    at(52 + p, 0, 4, dc.project.anchor_pile_group.group_pipe_batter[p], "group_pipe_angle");
    at(52 + p, 0, 5, dc.project.anchor_pile_group.group_pipe_second_moment[p], "group_pipe_i");
    at(52 + p, 0, 6, dc.project.anchor_pile_group.group_pipe_modulus[p], "group_pipe_z");
  }
  at(54, 0, 0, dc.project.anchor_pile_group.qu_divisor, "clay_qu_denominator");
  at(55, 0, 0, dc.project.soil_layers.backfill_top_level, "backfill_top_level");
  at(55, 0, 1, dc.project.soil_layers.backfill_bottom_level, "backfill_bottom_level");
  at(55, 0, 2, dc.project.soil_layers.backfill_top_width, "backfill_top_width");
  at(55, 0, 3, dc.project.soil_layers.backfill_slope, "backfill_slope");
  at(57, 0, 0, dc.project.basic_conditions.anchorage_wall_friction_normal[0], "anchor_friction_active_normal");
  at(57, 0, 1, dc.project.basic_conditions.anchorage_wall_friction_normal[1], "anchor_friction_passive_normal");
  at(57, 0, 2, dc.project.basic_conditions.anchorage_wall_friction_seismic[0], "anchor_friction_active_seismic");
  at(57, 0, 3, dc.project.basic_conditions.anchorage_wall_friction_seismic[1], "anchor_friction_passive_seismic");
  at(58, 0, 0, dc.project.anchorage.failure_plane_crossing, "crossing_position");
  // Records 61 to 67: bearing capacity.
  at(61, 0, 0, dc.project.anchor_pile_group.driving_method, "install_method");
  at(61, 0, 1, dc.project.anchor_pile_group.bored_tip_method, "bored_tip_method");
  at(61, 0, 2, dc.project.anchor_pile_group.bearing_third_switch, "cast_tip_layer");
  at(61, 0, 3, dc.project.anchor_pile_group.bored_ratio[0], "bored_embedment_ratio");
  at(61, 0, 5, dc.project.anchor_pile_group.embedded_eta[0], "closure_efficiency");
  // The first index is the value and the second the pile. The ten N values of a pile fill two
  // records of five: 62 has values 0 to 4 of pile 0 and 63 has 5 to 9, and 64 and 65 do the same
  // for pile 1. Cell 2 of record 65 is thus bearing_n_values[7][1].
  for (int k = 0; k < 5; ++k) {
    at(62, 0, k, dc.project.anchor_pile_group.bearing_n_values[k][0], "bearing_n");
    at(63, 0, k, dc.project.anchor_pile_group.bearing_n_values[5 + k][0], "bearing_n_values");
    at(64, 0, k, dc.project.anchor_pile_group.bearing_n_values[k][1], "bearing_n");
    at(65, 0, k, dc.project.anchor_pile_group.bearing_n_values[5 + k][1], "bearing_n_values");
    at(66, 0, k, dc.project.anchor_pile_group.bearing_qu[k][0], "bearing_qu");
    at(67, 0, k, dc.project.anchor_pile_group.bearing_qu[k][1], "bearing_qu");
  }
  // Records 68 to 78: the anchor-plate section.
  at(68, 0, 0, dc.project.anchor_plate.plate_check_method, "plate_design_method");
  at(68, 0, 1, dc.project.anchor_plate.plate_thickness, "plate_thickness");
  at(69, 0, 0, dc.project.anchor_plate.bar_cover[0], "cover_horizontal");
  at(69, 0, 1, dc.project.anchor_plate.bar_cover[1], "cover_vertical");
  at(69, 0, 2, dc.project.anchor_plate.bar_pitch[0], "pitch_horizontal");
  at(69, 0, 3, dc.project.anchor_plate.bar_pitch[1], "pitch_vertical");
  at(70, 0, 0, dc.project.anchor_plate.bar_grade, "rebar_grade");
  at(70, 0, 1, dc.project.anchor_plate.bar_yield_strength, "rebar_yield_strength");
  at(70, 0, 2, dc.project.anchor_plate.bar_allowable_tension[0], "rebar_allowable_normal");
  at(70, 0, 3, dc.project.anchor_plate.bar_allowable_tension[1], "rebar_allowable_seismic");
  at(70, 0, 4, dc.project.anchor_plate.bar_allowable_tension[2], "rebar_allowable_towing");
  at(70, 0, 5, dc.project.anchor_plate.bar_size[0], "rebar_size_horizontal");
  at(70, 0, 6, dc.project.anchor_plate.bar_size[1], "rebar_size_vertical");
  at(71, 0, 0, dc.project.anchor_plate.concrete_strength, "concrete_strength");
  at(71, 0, 1, dc.project.anchor_plate.concrete_allowable_compression[0], "concrete_compression_normal");
  at(71, 0, 2, dc.project.anchor_plate.concrete_allowable_compression[1], "concrete_compression_seismic");
  at(71, 0, 3, dc.project.anchor_plate.concrete_allowable_compression[2], "concrete_compression_towing");
  at(71, 0, 4, dc.project.anchor_plate.concrete_allowable_shear[0], "concrete_shear_normal");
  at(71, 0, 5, dc.project.anchor_plate.concrete_allowable_shear[1], "concrete_shear_seismic");
  at(71, 0, 6, dc.project.anchor_plate.concrete_allowable_shear[2], "concrete_shear_towing");
  at(71, 0, 7, dc.project.anchor_plate.concrete_allowable_bond[0], "concrete_bond_normal");
  at(71, 0, 8, dc.project.anchor_plate.concrete_allowable_bond[1], "concrete_bond_seismic");
  at(71, 0, 9, dc.project.anchor_plate.concrete_allowable_bond[2], "concrete_bond_towing");
  at(72, 0, 0, dc.project.anchor_plate.concrete_young_modulus, "concrete_young_modulus");
  at(72, 0, 1, dc.project.anchor_plate.bar_young_modulus, "rebar_young_modulus");
  at(72, 0, 2, dc.project.anchor_plate.crack_width_coefficient, "crack_width_factor");
  at(73, 0, 0, dc.project.anchor_plate.gamma_c[0], "material_factor_concrete_ultimate");
  at(73, 0, 1, dc.project.anchor_plate.gamma_c[1], "material_factor_concrete_service");
  at(73, 0, 2, dc.project.anchor_plate.gamma_s[0], "material_factor_rebar_ultimate");
  at(73, 0, 3, dc.project.anchor_plate.gamma_s[1], "material_factor_rebar_service");
  at(74, 0, 0, dc.project.anchor_plate.gamma_f[0][0], "load_factor_normal");
  at(74, 0, 1, dc.project.anchor_plate.gamma_f[0][1], "load_factor_seismic");
  at(74, 0, 2, dc.project.anchor_plate.gamma_f[0][2], "load_factor_service");
  at(74, 0, 3, dc.project.anchor_plate.gamma_f[1][0], "towing_load_factor_normal");
  // Cell 4 is not compared. Of the three towing load factors, gamma_f[1][1] is the one that
  // plate_values_not_in_use leaves as held under both check methods.
  at(74, 0, 5, dc.project.anchor_plate.gamma_f[1][2], "towing_load_factor_service");
  at(75, 0, 0, dc.project.anchor_plate.gamma_b_bending[0], "member_factor_bending_normal");
  at(75, 0, 1, dc.project.anchor_plate.gamma_b_bending[1], "member_factor_bending_seismic");
  at(75, 0, 2, dc.project.anchor_plate.gamma_b_bending[2], "member_factor_bending_service");
  at(76, 0, 0, dc.project.anchor_plate.gamma_b_shear[0], "member_factor_shear_normal");
  at(76, 0, 1, dc.project.anchor_plate.gamma_b_shear[1], "member_factor_shear_seismic");
  at(76, 0, 2, dc.project.anchor_plate.gamma_b_shear[2], "member_factor_shear_service");
  at(77, 0, 0, dc.project.anchor_plate.gamma_i[0], "structure_factor_normal");
  at(77, 0, 1, dc.project.anchor_plate.gamma_i[1], "structure_factor_seismic");
  at(78, 0, 0, dc.project.tie_and_wale.tie_angle_plan, "tie_angle_plan");
  // Records 79 to 100: passive surcharges and the arbitrary tables.
  at(79, 0, 0, dc.project.basic_conditions.surcharge_passive[0], "surcharge_passive_normal");
  at(79, 0, 1, dc.project.basic_conditions.surcharge_passive[1], "surcharge_passive_seismic");
  at(80, 0, 0, dc.project.basic_conditions.arbitrary_pressure_flag, "arbitrary_pressure_flag");
  for (int t = 0; t < 10; ++t) {
    SCOPED_TRACE(t);
    // The tables come in file order, two for each place: t = 5 is [2][1] and t = 9 is [4][1]. The
    // count stands in record 81 + 2t and the rows in the record after it, which is 91 and 92 for t
    // = 5.
    const app::ArbitraryPressureTable& table = dc.project.arbitrary_pressure.arbitrary_tables[t / 2][t % 2];
    EXPECT_EQ(table.row_count, kCounts[t]);
    // The count is checked against the number given to the model and here against the cell. A
    // writer and a reader that both turned -1 into 0 would agree with each other, but the first of
    // the two checks would still fail.
    at(81 + 2 * t, 0, 0, table.row_count, "count");
    // A count of -1 is kept as read, and the loop then does not run; the reader takes no row for
    // such a table either.
    for (int r = 0; r < table.row_count; ++r) {
      const double values[] = {table.levels[r][0],    table.levels[r][1],     table.pressures[r][0],
                               table.pressures[r][1], table.active_angles[r], table.passive_angles[r]};
      for (int c = 0; c < 6; ++c) at(82 + 2 * t, r, c, values[c], "arbitrary row");
    }
  }
  // Records 101 to 127.
  at(101, 0, 0, dc.project.anchor_pile_group.group_pile_kind, "group_pile_kind");
  for (int p = 0; p < 2; ++p) {
    const app::AnchorPileGroup& g = dc.project.anchor_pile_group;
    const double h_values[] = {g.group_h_bottom_level[p], g.group_h_height[p], g.group_h_width[p],
                               g.group_h_web[p],          g.group_h_flange[p], g.group_h_second_moment[p],
                               g.group_h_modulus[p]};
    for (int k = 0; k < 7; ++k) at(102, p, k, h_values[k], "group_h");
    at(102, p, 7, dc.project.anchor_pile_group.group_h_material[p], "group_h_grade");
    at(102, p, 8, dc.project.anchor_pile_group.group_h_batter[p], "group_h_angle");
  }
  at(103, 0, 0, dc.project.tie_and_wale.wale_present[0], "front_wale");
  at(103, 0, 1, dc.project.tie_and_wale.wale_present[1], "anchor_wale");
  at(104, 0, 0, dc.project.front_sheet_pile.free_support_safety_factor[0], "fes_safety_normal");
  at(104, 0, 1, dc.project.front_sheet_pile.free_support_safety_factor[1], "fes_safety_seismic");
  at(104, 0, 2, dc.project.front_sheet_pile.deflection_safety_factor[0], "deflection_safety_normal");
  at(104, 0, 3, dc.project.front_sheet_pile.deflection_safety_factor[1], "deflection_safety_seismic");
  at(105, 0, 0, dc.project.anchorage.road_bridge_loading_width, "converted_load_width");
  at(106, 0, 0, dc.project.anchorage.anchorage_rise_deeper, "anchor_moment_zero_rule");
  at(106, 0, 1, dc.project.anchor_plate.plate_rise_deeper, "plate_moment_zero_rule");
  at(106, 0, 2, dc.project.anchor_pile_group.group_rise_deeper, "group_moment_zero_rule");
  at(107, 0, 0, dc.project.anchor_pile_group.skin_friction_code, "skin_friction_rule");
  at(108, 0, 0, dc.project.basic_conditions.rounding_rule, "rounding_rule");
  at(109, 0, 0, dc.project.seismic_conditions.clay_compare_upper, "compare_near_seabed");
  at(109, 0, 1, dc.project.seismic_conditions.clay_compare_deep, "compare_below_seabed");
  at(110, 0, 0, dc.project.anchor_plate.crack_check_code, "crack_check_code");
  at(111, 0, 0, dc.project.basic_conditions.anchorage_position_mode, "tie_fix_rule");
  at(111, 0, 1, dc.project.basic_conditions.anchorage_tie_level, "anchor_tie_level");
  at(112, 0, 0, dc.project.seismic_conditions.kh_digits, "kh_digits");
  at(113, 0, 0, dc.project.anchorage.virtual_projection[0], "pile_projection_normal");
  at(113, 0, 1, dc.project.anchorage.virtual_projection[1], "pile_projection_seismic");
  at(113, 0, 2, dc.project.anchorage.virtual_projection[2], "pile_projection_towing");
  at(115, 0, 0, dc.project.soil_layers.slip_circle_kh, "sea_subgrade_value");
  at(116, 0, 0, dc.project.basic_conditions.case_towing, "case_towing");
  at(116, 0, 1, dc.project.basic_conditions.towing_force, "towing_force");
  at(116, 0, 2, dc.project.basic_conditions.towing_tie_count, "towing_pile_count");
  at(121, 0, 0, dc.project.anchorage.road_bridge_alpha[0], "anchor_alpha_normal");
  at(121, 0, 1, dc.project.anchorage.road_bridge_alpha[1], "anchor_alpha_seismic");
  at(121, 0, 2, dc.project.anchor_pile_group.group_alpha[0], "group_alpha_normal");
  at(121, 0, 3, dc.project.anchor_pile_group.group_alpha[1], "group_alpha_seismic");
  at(122, 0, 0, dc.project.anchorage.joint_efficiency_flag, "joint_efficiency_on");
  at(122, 0, 1, dc.project.anchorage.joint_efficiency_embedment, "joint_efficiency_embedment_i");
  at(122, 0, 2, dc.project.anchorage.joint_efficiency_section_i, "joint_efficiency_section_i");
  at(122, 0, 3, dc.project.anchorage.joint_efficiency_section_z, "joint_efficiency_section_z");
  at(123, 0, 0, dc.project.corrosion.front_corrosion_allowance[0], "wall_allowance_water");
  at(123, 0, 1, dc.project.corrosion.front_corrosion_allowance[1], "wall_allowance_land");
  at(124, 0, 0, dc.project.corrosion.member_corrosion_allowance[0], "tie_allowance");
  at(124, 0, 1, dc.project.corrosion.member_corrosion_allowance[1], "anchor_allowance");
  at(124, 0, 2, dc.project.corrosion.member_corrosion_allowance[2], "anchor_wale_allowance");
  at(124, 0, 3, dc.project.corrosion.member_corrosion_allowance[3], "front_wale_allowance");
  at(125, 0, 0, dc.project.anchorage.kh_n_fukuoka, "anchor_n_fukuoka");
  at(125, 0, 1, dc.project.anchor_pile_group.group_kh_n_fukuoka, "group_n_fukuoka");
  at(126, 0, 0, dc.project.anchor_plate.plate_surcharge_pressure[0], "plate_surcharge_pressure_active");
  at(126, 0, 1, dc.project.anchor_plate.plate_surcharge_pressure[1], "plate_surcharge_pressure_passive");
  at(126, 0, 2, dc.project.anchor_plate.plate_surcharge_angle[0], "plate_surcharge_angle_active");
  at(126, 0, 3, dc.project.anchor_plate.plate_surcharge_angle[1], "plate_surcharge_angle_passive");
  at(127, 0, 0, dc.project.anchorage.projection_reference, "lm_reference");
}

TEST_F(ReadDesignConditions, AMissingSnapshotEndsTheProgramWithItsErrorBox) {
  listing::DesignConditions dc;
  // No snapshot has been written to the folder in this test, so the reader cannot open one and
  // ends the program through fatal_error. exit_code_of gives that end as a number to compare; the
  // later tests expect 0 from it where the call returns normally.
  EXPECT_EQ(exit_code_of([&dc] { listing::read_design_conditions(dc); }), 1);
  // The whole list is compared, so a second box after the first would fail the test as well.
  EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{"(ERROR)-設計条件ﾌｧｲﾙ(CAL_PMV.DAT)がｵｰﾌﾟﾝできません."}));
}

// The main program opens a project whose last record has no line end; the
// listings read the same snapshot alike, with every value in its place.
TEST_F(ReadDesignConditions, ASnapshotWithoutItsLastLineEndReadsAsTheWholeOne) {
  write_snapshot(folder_ / "CAL_PMV.DAT");
  listing::DesignConditions whole;
  listing::read_design_conditions(whole);
  std::string bytes = *platform::read_whole_file(folder_ / "CAL_PMV.DAT");
  // Makes sure that the two bytes cut next are a line end. Otherwise resize would take characters
  // off the last record and the test would be reading a different kind of file.
  ASSERT_TRUE(bytes.ends_with("\r\n"));
  bytes.resize(bytes.size() - 2);
  test_support::write_file(folder_ / "CAL_PMV.DAT", bytes);
  listing::DesignConditions cut;
  // Relies on the special case in the reader's end_line: after its last item the reader is still
  // on the line of the record, but at_end holds, and that is accepted in place of a step to the
  // next line.
  EXPECT_EQ(exit_code_of([&cut] { listing::read_design_conditions(cut); }), 0);
  EXPECT_TRUE(boxes_.texts().empty());
  // These values stand in records 127, 124 and 108: the last record, whose line end was cut off,
  // and two records before it.
  EXPECT_EQ(cut.project.anchorage.projection_reference, whole.project.anchorage.projection_reference);
  EXPECT_EQ(cut.project.corrosion.member_corrosion_allowance[3], whole.project.corrosion.member_corrosion_allowance[3]);
  EXPECT_EQ(cut.project.basic_conditions.rounding_rule, whole.project.basic_conditions.rounding_rule);
}

// A damaged snapshot never lets a count run past its table or the file.
TEST_F(ReadDesignConditions, ADamagedSnapshotEndsTheProgramNamingTheLine) {
  write_snapshot(folder_ / "CAL_PMV.DAT");
  // Read once and left whole. Each case damages a copy, so the damage of one case does not carry
  // over to the next.
  auto lines = *platform::read_lines(folder_ / "CAL_PMV.DAT");
  const std::map<int, int> first = record_lines();
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    // Text that the box has to contain. The default only asks for the words that follow a line
    // number; a case with a known wording gives its own.
    std::string reason = "行目";
  };
  // Cell `cell` of the first line of `record` set to `value`, and the reason
  // the reader gives for a switch outside its range [low, high].
  const auto code_case = [&first](const char* what, int record, std::size_t cell, int value, int low, int high) {
    const int at = first.at(record);
    // The lambda runs after code_case has returned, so it copies at, cell and value. The expected
    // text counts lines from 1: tie kind 4 in record 13, at index 53, is reported for 54 行目 with
    // the range 0～3.
    return Case{what,
                [at, cell, value](std::vector<std::string>& l) {
                  std::string& line = l[static_cast<std::size_t>(at)];
                  std::size_t start = 0;
                  for (std::size_t c = 0; c < cell; ++c) start = line.find(',', start) + 1;
                  // The last cell has no comma after it. find then gives npos, and min takes the
                  // end of the line instead.
                  const std::size_t end = std::min(line.find(',', start), line.size());
                  line.replace(start, end - start, std::to_string(value));
                },
                std::to_string(at + 1) + " 行目: 区分値 " + std::to_string(value) + " が範囲（" +
                    std::to_string(low) + "～" + std::to_string(high) + "）にありません。"};
  };
  // The refusals come from different stages: a code, a count or a word at its own item, a record
  // of the wrong length in end_line, a line after the last record in the at_end check, and the far
  // level once the whole file is read. The file cut short keeps the count 3 of record 81 and one
  // of its three rows. Erasing index 27 removes the first line of record 10, so the items after it
  // move up by a line.
  const std::vector<Case> cases = {
      code_case("structure mode 2", 3, 0, 2, 0, 1),
      code_case("tie kind 4", 13, 0, 4, 0, 3),
      code_case("tie-rod steel -1", 13, 1, -1, 0, 5),
      code_case("installation method 5", 61, 0, 5, 1, 4),
      code_case("tip treatment 0", 61, 1, 0, 1, 6),
      code_case("seismic decimals 9", 112, 0, 9, 2, 3),
      {"an arbitrary table of 17 rows",
       [&](std::vector<std::string>& l) { l[static_cast<std::size_t>(first.at(81))] = "17"; }},
      {"a file that ends inside a table",
       [&](std::vector<std::string>& l) { l.resize(static_cast<std::size_t>(first.at(82)) + 1); }},
      {"a word where a number belongs",
       [&](std::vector<std::string>& l) { l[static_cast<std::size_t>(first.at(47))] = "x"; }},
      // Every later value would be read into the wrong field.
      {"69 lines of zeros inserted after line 27",
       [&](std::vector<std::string>& l) { l.insert(l.begin() + 27, 69, "0"); }},
      {"a line dropped", [&](std::vector<std::string>& l) { l.erase(l.begin() + 27); }},
      {"a line added at the end", [&](std::vector<std::string>& l) { l.push_back("0"); }},
      {"a record with a value too many",
       [&](std::vector<std::string>& l) { l[static_cast<std::size_t>(first.at(47))] += ",0"; }},
      // The reader would take these in its stride: only the structure shows
      // them (a record running over its line, values left after the last).
      {"a record-shaped line of zeros inserted before the last records",
       [&](std::vector<std::string>& l) { l.insert(l.begin() + first.at(124), "0,0,0,0"); }},
      {"a value too many on the last record", [&](std::vector<std::string>& l) { l.back() += ",0"; }},
      {"a level beyond any quay wall",
       [&](std::vector<std::string>& l) {
         std::string& line = l[static_cast<std::size_t>(first.at(5))];
         // Replaces the first water level and keeps the rest from the first comma on. 1e308 is
         // still a finite double, so it is read and noted like other values, and it is refused
         // afterwards because no rule of left_as_held covers this field.
         line = "1e308" + line.substr(line.find(','));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> damaged = lines;
    c.damage(damaged);
    ASSERT_TRUE(platform::write_lines(folder_ / "CAL_PMV.DAT", damaged, platform::LineEnd::CrLf));
    // Without this, the boxes of the case before would count in the check for exactly one box.
    boxes_.boxes.clear();
    listing::DesignConditions dc;
    EXPECT_EQ(exit_code_of([&dc] { listing::read_design_conditions(dc); }), 1);
    // Has to stop the test on a failure, because the checks after it take element 0 of the list.
    ASSERT_EQ(boxes_.texts().size(), 1U);
    // rfind with position 0 looks only at the very start, so a result of 0 means that the box
    // begins with this wording. The reason follows it after a line break and is checked
    // separately.
    EXPECT_EQ(boxes_.texts()[0].rfind("(ERROR)-設計条件ﾌｧｲﾙ(CAL_PMV.DAT)が読み込めません.", 0), 0U) << boxes_.texts()[0];
    EXPECT_NE(boxes_.texts()[0].find(c.reason), std::string::npos) << boxes_.texts()[0];
  }
}

// The values that a design's pages hide, or hold for an anchorage of another
// type, are left as the pages hold them, whatever they are (an older file's,
// another mode's or another type's), and read back as held; the design's own
// values beyond any quay wall are refused.
TEST_F(ReadDesignConditions, ValuesTheDesignLeavesAsHeldAreReadAsHeld) {
  constexpr std::int16_t kPort = formats::kPortMode;
  constexpr std::int16_t kRiver = formats::kRiverMode;
  // Ten thousand times the reader's limit of 1e9, yet exact as a double, so a value left as held
  // can be compared for equality. The cases use it with both signs, as the reader judges the
  // absolute value.
  constexpr double kFar = 1e13;
  struct Case {
    const char* what;
    std::int16_t mode;
    std::int16_t protection;
    formats::AnchorageType type;
    std::function<void(app::ProjectData&)> hold;
    bool read;
  };
  // Every value the project file holds: both faces of the wall, the tie, the
  // anchorage and both wales.
  const auto all_rates = [](app::ProjectData& p) {
    // Whole records are compared at the end, so the slots for which the first test finds no cell
    // are set to 0: records 22, 27 and 29 hold two rates of the front wall and four of the
    // members.
    p.corrosion.front_corrosion_speed = {kFar, -kFar, 0.0};
    p.corrosion.member_corrosion_speed = {kFar, -kFar, kFar, -kFar, 0.0, 0.0};
    p.corrosion.cathodic_protection_rate = 1e300;
  };
  const auto all_losses = [](app::ProjectData& p) {
    p.corrosion.front_corrosion_allowance = {kFar, -kFar, 0.0};
    p.corrosion.member_corrosion_allowance = {kFar, -kFar, kFar, -kFar, 0.0, 0.0};
  };
  const auto far_anchorages = [](app::ProjectData& p) {
    // Puts values beyond the limit into the records of the three anchorage types at once. The
    // cases that use it put the design's own record back afterwards, which leaves them in the two
    // records that the design does not work with.
    p.anchorage.lateral_constant = kFar;
    p.anchorage.anchor_h_piles[5].height = -kFar;
    p.anchor_plate.plate_top_level = -kFar;
    p.anchor_plate.gamma_i[1] = 1e300;
    p.anchor_pile_group.cap_width = kFar;
    p.anchor_pile_group.bearing_qu[4][1] = -kFar;
  };
  const auto far_plate_level = [](app::ProjectData& p) { p.anchor_plate.plate_top_level = -kFar; };
  // The corrosion cases come in pairs for the rules of corrosion_values_not_in_use: a value that
  // is read because the design hides it, and a like value that is refused because the design uses
  // it. A port design works from rates and a river design from losses. The protection's rate
  // counts only in a port design whose protection switch is not 0.
  const Case cases[] = {
      {"a river design's rates and protection", kRiver, 1, formats::kAnchorPile, all_rates, true},
      {"a port design's given losses", kPort, 1, formats::kAnchorPile, all_losses, true},
      {"an unprotected port wall's protection", kPort, 0, formats::kAnchorPile,
       [](app::ProjectData& p) { p.corrosion.cathodic_protection_rate = -kFar; }, true},
      {"a river design's given loss", kRiver, 1, formats::kAnchorPile,
       [](app::ProjectData& p) { p.corrosion.member_corrosion_allowance[3] = kFar; }, false},
      {"a port design's rate", kPort, 0, formats::kAnchorPile,
       [](app::ProjectData& p) { p.corrosion.front_corrosion_speed[1] = -kFar; }, false},
      {"a protected port wall's protection", kPort, 1, formats::kAnchorPile,
       [](app::ProjectData& p) { p.corrosion.cathodic_protection_rate = kFar; }, false},
      {"the pages of the other anchorages of an anchor pile", kPort, 1, formats::kAnchorPile,
       [&](app::ProjectData& p) {
         // Saves the anchor pile's record, sets the far values and puts the record back, so only
         // the plate and the coupled piles keep them. A far lateral constant left in the pile's
         // own record would have the file refused, as the last case shows.
         const auto own = p.anchorage;
         far_anchorages(p);
         p.anchorage = own;
       },
       true},
      {"the pages of the other anchorages of an anchor plate", kPort, 1, formats::kAnchorPlate,
       [&](app::ProjectData& p) {
         const auto own = p.anchor_plate;
         far_anchorages(p);
         p.anchor_plate = own;
       },
       true},
      {"the pages of the other anchorages of coupled piles", kPort, 1, formats::kAnchorPileGroup,
       [&](app::ProjectData& p) {
         const auto own = p.anchor_pile_group;
         far_anchorages(p);
         p.anchor_pile_group = own;
       },
       true},
      {"an anchor plate's own level", kPort, 1, formats::kAnchorPlate, far_plate_level, false},
      {"an anchor pile's own lateral constant", kRiver, 1, formats::kAnchorPile,
       [](app::ProjectData& p) { p.anchorage.lateral_constant = kFar; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::ProjectData written;
    write_snapshot(folder_ / "CAL_PMV.DAT", [&](app::ProjectData& p) {
      // The fill gives the switches some value of their range, which need not suit the case, so
      // the ones that decide about corrosion and anchorage are set here. The far values follow,
      // and the copy is taken last, so that it equals the model that is saved.
      p.cal_mode = c.mode;
      p.corrosion.cathodic_protection = c.protection;
      p.basic_conditions.anchorage_type = static_cast<std::int16_t>(formats::anchorage_code(c.type));
      c.hold(p);
      written = p;
    });
    boxes_.boxes.clear();
    listing::DesignConditions dc;
    EXPECT_EQ(exit_code_of([&dc] { listing::read_design_conditions(dc); }), c.read ? 0 : 1);
    if (c.read) {
      EXPECT_TRUE(boxes_.texts().empty());
      // Comparing whole records shows two things at once: the far values came back as they were,
      // and reading them shifted no other field of these records.
      EXPECT_EQ(dc.project.corrosion, written.corrosion);
      EXPECT_EQ(dc.project.anchorage, written.anchorage);
      EXPECT_EQ(dc.project.anchor_plate, written.anchor_plate);
      EXPECT_EQ(dc.project.anchor_pile_group, written.anchor_pile_group);
    } else {
      ASSERT_EQ(boxes_.texts().size(), 1U);
      // This wording belongs to refuse_far_values_in_use. A refusal for another cause, such as a
      // code out of range or a record of the wrong length, would also name a line but would not
      // contain it.
      EXPECT_NE(boxes_.texts()[0].find("行目: 数値が範囲を超えています。"), std::string::npos) << boxes_.texts()[0];
    }
  }
}

// The section data of an anchor plate's check by the method not chosen, or of
// a case not computed, and the coupled piles' section of the kind not driven
// are left as the pages hold them and read back as held, beyond any quay
// wall's values as an older or damaged file may hold them; the same fields in
// use are refused.
TEST_F(ReadDesignConditions, SectionDataTheDesignDoesNotUseAreReadAsHeld) {
  constexpr double kFar = 1e13;
  // The two values of plate_check_method, matching the reader's branch: 0 leaves the limit-state
  // data unused, and 1 leaves the allowable stresses unused.
  constexpr std::int16_t kAllowableStresses = 0;
  constexpr std::int16_t kLimitStates = 1;
  struct Case {
    const char* what;
    formats::AnchorageType type;
    std::int16_t method_or_kind;  // the plate's check method or the coupled piles' kind
    std::int16_t seismic;
    std::int16_t towing;
    // Returns a reference so that one function can serve twice: it sets the far value in the model
    // before the save and finds the same field in the project read back. The lambdas below have to
    // name double& as their result, because a deduced result would be a plain double.
    std::function<double&(app::ProjectData&)> field;
    bool read;
  };
  // The soil and the given pressures: the design has a replacement zone or
  // not, takes given pressures or not.
  struct SoilCase {
    const char* what;
    formats::AnchorageType type;
    std::int16_t replacement;
    std::int16_t given_pressures;
    std::function<double&(app::ProjectData&)> field;
    bool read;
  };
  using P = app::ProjectData;
  const auto plate = formats::kAnchorPlate;
  const auto group = formats::kAnchorPileGroup;
  const auto pipes = static_cast<std::int16_t>(formats::kGroupPipePiles);
  const auto h_piles = static_cast<std::int16_t>(formats::kGroupHPiles);
  // The columns hold the switches that plate_values_not_in_use and group_values_not_in_use look
  // at. A normal allowable stress is in use with both other cases off, while a towing one needs
  // towing at 1. Under limit states gamma_f[1][1] is left as held even with both cases on, and
  // gamma_i[2] is in use with both off, because slot 2 is there the factor of serviceability and
  // not the towing case's.
  const Case cases[] = {
      // Allowable stresses leave the limit-state data.
      {"the yield strength", plate, kAllowableStresses, 1, 1,
       [](P& p) -> double& { return p.anchor_plate.bar_yield_strength; }, true},
      {"the bars' modulus", plate, kAllowableStresses, 1, 1,
       [](P& p) -> double& { return p.anchor_plate.bar_young_modulus; }, true},
      {"the concrete's modulus", plate, kAllowableStresses, 1, 1,
       [](P& p) -> double& { return p.anchor_plate.concrete_young_modulus; }, true},
      {"a material factor", plate, kAllowableStresses, 1, 1, [](P& p) -> double& { return p.anchor_plate.gamma_s[1]; },
       true},
      {"a load factor", plate, kAllowableStresses, 1, 1, [](P& p) -> double& { return p.anchor_plate.gamma_f[1][0]; },
       true},
      {"a member factor", plate, kAllowableStresses, 1, 1,
       [](P& p) -> double& { return p.anchor_plate.gamma_b_shear[2]; }, true},
      {"a structure factor", plate, kAllowableStresses, 1, 1, [](P& p) -> double& { return p.anchor_plate.gamma_i[2]; },
       true},
      {"the crack width's coefficient", plate, kAllowableStresses, 1, 1,
       [](P& p) -> double& { return p.anchor_plate.crack_width_coefficient; }, true},
      // ... and the stresses of the cases not computed.
      {"a seismic allowable stress without the seismic case", plate, kAllowableStresses, 0, 1,
       [](P& p) -> double& { return p.anchor_plate.bar_allowable_tension[1]; }, true},
      {"a towing allowable stress without the towing case", plate, kAllowableStresses, 1, 0,
       [](P& p) -> double& { return p.anchor_plate.concrete_allowable_bond[2]; }, true},
      {"its own normal allowable stress", plate, kAllowableStresses, 0, 0,
       [](P& p) -> double& { return p.anchor_plate.bar_allowable_tension[0]; }, false},
      {"its own seismic allowable stress", plate, kAllowableStresses, 1, 0,
       [](P& p) -> double& { return p.anchor_plate.concrete_allowable_shear[1]; }, false},
      {"its own towing allowable stress", plate, kAllowableStresses, 0, 1,
       [](P& p) -> double& { return p.anchor_plate.concrete_allowable_compression[2]; }, false},
      {"the cover, by either method", plate, kAllowableStresses, 0, 0,
       [](P& p) -> double& { return p.anchor_plate.bar_cover[0]; }, false},
      // Limit states leave the allowable stresses.
      {"an allowable stress", plate, kLimitStates, 1, 1,
       [](P& p) -> double& { return p.anchor_plate.concrete_allowable_compression[0]; }, true},
      {"the towing load's seismic factor", plate, kLimitStates, 1, 1,
       [](P& p) -> double& { return p.anchor_plate.gamma_f[1][1]; }, true},
      {"a seismic factor without the seismic case", plate, kLimitStates, 0, 1,
       [](P& p) -> double& { return p.anchor_plate.gamma_i[1]; }, true},
      {"a towing load factor without the towing case", plate, kLimitStates, 1, 0,
       [](P& p) -> double& { return p.anchor_plate.gamma_f[1][2]; }, true},
      {"its own yield strength", plate, kLimitStates, 0, 0,
       [](P& p) -> double& { return p.anchor_plate.bar_yield_strength; }, false},
      {"its own bars' modulus", plate, kLimitStates, 0, 0,
       [](P& p) -> double& { return p.anchor_plate.bar_young_modulus; }, false},
      {"its own structure factor of serviceability", plate, kLimitStates, 0, 0,
       [](P& p) -> double& { return p.anchor_plate.gamma_i[2]; }, false},
      {"its own seismic member factor", plate, kLimitStates, 1, 0,
       [](P& p) -> double& { return p.anchor_plate.gamma_b_bending[1]; }, false},
      {"its own towing load factor", plate, kLimitStates, 0, 1,
       [](P& p) -> double& { return p.anchor_plate.gamma_f[1][0]; }, false},
      {"its own crack width's coefficient", plate, kLimitStates, 0, 0,
       [](P& p) -> double& { return p.anchor_plate.crack_width_coefficient; }, false},
      // Coupled piles of one kind leave the other kind's section.
      {"an H pile's I under pipes", group, pipes, 1, 1,
       [](P& p) -> double& { return p.anchor_pile_group.group_h_second_moment[0]; }, true},
      {"an H pile's batter under pipes", group, pipes, 1, 1,
       [](P& p) -> double& { return p.anchor_pile_group.group_h_batter[1]; }, true},
      {"a pipe's I under H piles", group, h_piles, 1, 1,
       [](P& p) -> double& { return p.anchor_pile_group.group_pipe_second_moment[0]; }, true},
      {"a pipe's diameter under H piles", group, h_piles, 1, 1,
       [](P& p) -> double& { return p.anchor_pile_group.group_pipe_diameter[1]; }, true},
      {"a pipe's own I", group, pipes, 1, 1,
       [](P& p) -> double& { return p.anchor_pile_group.group_pipe_second_moment[0]; }, false},
      {"an H pile's own Z", group, h_piles, 1, 1,
       [](P& p) -> double& { return p.anchor_pile_group.group_h_modulus[1]; }, false},
  };
  const auto reads_as = [&](const char* what, const std::function<double&(P&)>& field,
                            const std::function<void(P&)>& design, bool read) {
    // Adds the case and its expected outcome to the messages of failures until the lambda returns.
    // The ASSERT_EQ below also leaves only the lambda, so the cases after a failed one still run.
    SCOPED_TRACE(std::string(what) + (read ? ", read" : ", refused"));
    write_snapshot(folder_ / "CAL_PMV.DAT", [&](P& p) {
      // The switches come first and the far value last, so the field under test holds kFar
      // whatever the design function has set.
      design(p);
      field(p) = kFar;
    });
    boxes_.boxes.clear();
    listing::DesignConditions dc;
    EXPECT_EQ(exit_code_of([&dc] { listing::read_design_conditions(dc); }), read ? 0 : 1);
    if (read) {
      // The value has to come back unchanged: the reader neither clears nor limits what the design
      // does not use.
      EXPECT_EQ(field(dc.project), kFar);
    } else {
      ASSERT_EQ(boxes_.texts().size(), 1U);
      EXPECT_NE(boxes_.texts()[0].find("行目: 数値が範囲を超えています。"), std::string::npos) << boxes_.texts()[0];
    }
  };
  const auto of_type = [](P& p, formats::AnchorageType type) {
    // The project holds the type as the code used in the file and not as the number of the enum,
    // so it is converted here; anchorage_type_of in the reader goes the other way.
    p.basic_conditions.anchorage_type = static_cast<std::int16_t>(formats::anchorage_code(type));
  };
  for (const Case& c : cases) {
    reads_as(
        c.what, c.field,
        [&](P& p) {
          of_type(p, c.type);
          p.basic_conditions.case_seismic = c.seismic;
          p.basic_conditions.case_towing = c.towing;
          // One number goes into both switches. Only the one on the page of the case's own type
          // has an effect, because left_as_held leaves the whole page of another anchorage type
          // out of the check.
          p.anchor_plate.plate_check_method = c.method_or_kind;
          p.anchor_pile_group.group_pile_kind = c.method_or_kind;
        },
        c.read);
  }
  const auto pile = formats::kAnchorPile;
  // The first index of arbitrary_tables is the place: 0 is behind the wall, 1 in front of it, 2
  // the replacement zone, and 3 and 4 belong to the anchor plate. With the option at 0 the tables
  // are left as held altogether, so even a pressure behind the wall is read. With it at 1 the
  // pressure in front of the wall is in use and refused, although there is no replacement zone.
  const SoilCase soil_cases[] = {
      {"a replacement layer's unit weight", pile, 0, 1,
       [](P& p) -> double& { return p.soil_layers.replacement_layers[0].unit_weight[1]; }, true},
      {"a replacement layer's N along the coupled piles", group, 0, 1,
       [](P& p) -> double& { return p.soil_layers.replacement_pile_soil[2].mean_n; }, true},
      {"the backfill zone's top width", pile, 0, 1, [](P& p) -> double& { return p.soil_layers.backfill_top_width; },
       true},
      {"the replacement zone's given pressure", pile, 0, 1,
       [](P& p) -> double& { return p.arbitrary_pressure.arbitrary_tables[2][1].pressures[0][1]; }, true},
      {"a given pressure behind the wall without the option", pile, 1, 0,
       [](P& p) -> double& { return p.arbitrary_pressure.arbitrary_tables[0][0].pressures[0][0]; }, true},
      {"a plate's given pressure under an anchor pile", pile, 1, 1,
       [](P& p) -> double& { return p.arbitrary_pressure.arbitrary_tables[4][0].levels[1][0]; }, true},
      {"the replacement zone's saturated unit weight", pile, 0, 1,
       [](P& p) -> double& { return p.soil_layers.replacement_soil_properties[0]; }, true},
      {"the replacement zone's seismic surcharge", pile, 0, 1,
       [](P& p) -> double& { return p.soil_layers.replacement_surcharge[1]; }, true},
      {"its own replacement zone's φ", pile, 1, 1,
       [](P& p) -> double& { return p.soil_layers.replacement_soil_properties[2]; }, false},
      {"its own replacement layer's level", pile, 1, 1,
       [](P& p) -> double& { return p.soil_layers.replacement_layers[0].top_level; }, false},
      {"its own backfill zone's slope", pile, 1, 0, [](P& p) -> double& { return p.soil_layers.backfill_slope; },
       false},
      {"its own given pressure in front of the wall", pile, 0, 1,
       [](P& p) -> double& { return p.arbitrary_pressure.arbitrary_tables[1][0].pressures[0][0]; }, false},
      {"its own plate's given pressure", plate, 0, 1,
       [](P& p) -> double& { return p.arbitrary_pressure.arbitrary_tables[3][1].levels[0][1]; }, false},
  };
  for (const SoilCase& c : soil_cases) {
    reads_as(
        c.what, c.field,
        [&](P& p) {
          of_type(p, c.type);
          p.soil_layers.replacement_soil = c.replacement;
          p.basic_conditions.arbitrary_pressure_flag = c.given_pressures;
          // By kCounts several of the tables used here have no rows; [2][1], for example, is table
          // 5 with a count of 0. The reader takes only as many rows as the count says, so a far
          // value past it would not come back. Two rows cover the row indexes 0 and 1 that the
          // cases use.
          for (auto& by_case : p.arbitrary_pressure.arbitrary_tables) {
            for (app::ArbitraryPressureTable& table : by_case) table.row_count = 2;
          }
        },
        c.read);
  }
}

// Values of the front wall's, the seismic, the tie, the other forces' and the
// anchorages' pages that the design does not work with (another kind's, a
// load case's not computed, a method's not chosen) are read back as held, beyond
// any quay wall's values as a damaged file may hold them; the same fields in
// use are refused.
TEST_F(ReadDesignConditions, PageValuesTheDesignDoesNotUseAreReadAsHeld) {
  constexpr double kFar = 1e13;
  using P = app::ProjectData;
  // Being static, it can be used inside the lambdas of the table without a capture.
  static constexpr auto of_type = [](P& p, formats::AnchorageType type) {
    p.basic_conditions.anchorage_type = static_cast<std::int16_t>(formats::anchorage_code(type));
  };
  // The fill gives a switch some value of its range, so a case sets the switches on which its
  // outcome depends. For a refusal, the rules that could leave the field as held all have to be
  // kept from applying, which is why such cases often set a load case besides the choice they are
  // about.
  const struct {
    const char* what;
    std::function<void(P&)> design;
    std::function<double&(P&)> field;
    bool read;
  } cases[] = {
      {"a pipe sheet pile's I under a U wall", [](P& p) { p.front_sheet_pile.front_pile_designation = 0; },
       [](P& p) -> double& { return p.front_sheet_pile.pipe_sheet_piles[0].second_moment; }, true},
      {"a pipe sheet pile's I under a pipe wall", [](P& p) { p.front_sheet_pile.front_pile_designation = 3; },
       [](P& p) -> double& { return p.front_sheet_pile.pipe_sheet_piles[0].second_moment; }, false},
      {"the ground factor of a coefficient given directly",
       [](P& p) {
         // The factors are in use only when the seismic case is computed and the method is 1. Here
         // the case is on, so method 0 alone puts them out of use. The next case has the method at
         // 1 but the seismic case off, and the third meets both conditions.
         p.basic_conditions.case_seismic = 1;
         p.seismic_conditions.seismic_kh_method = 0;
       },
       [](P& p) -> double& { return p.seismic_conditions.regional_kh_factors[1]; }, true},
      {"the importance factor without the seismic case",
       [](P& p) {
         p.basic_conditions.case_seismic = 0;
         p.seismic_conditions.seismic_kh_method = 1;
       },
       [](P& p) -> double& { return p.seismic_conditions.regional_kh_factors[2]; }, true},
      {"the importance factor of a coefficient found from the factors",
       [](P& p) {
         p.basic_conditions.case_seismic = 1;
         p.seismic_conditions.seismic_kh_method = 1;
       },
       [](P& p) -> double& { return p.seismic_conditions.regional_kh_factors[2]; }, false},
      {"a tie rod's allowable stress under a tie cable", [](P& p) { p.tie_and_wale.tie_kind = 2; },
       [](P& p) -> double& { return p.tie_and_wale.tie_rod_allowable_stress[0][0]; }, true},
      {"a tie rod's allowable stress under a tie rod",
       [](P& p) {
         p.tie_and_wale.tie_kind = 0;
         // The stress [0][0] belongs to the normal case. If the fill had left that case at 0, the
         // value would be left as held and the expected refusal would not come.
         p.basic_conditions.case_normal = 1;
       },
       [](P& p) -> double& { return p.tie_and_wale.tie_rod_allowable_stress[0][0]; }, false},
      {"the level of a row of other forces without a force",
       [](P& p) { p.other_forces.seismic_forces[1].horizontal_force = 0.0; },
       [](P& p) -> double& { return p.other_forces.seismic_forces[1].acting_level; }, true},
      {"the level of a force acting away from the wall",
       [](P& p) { p.other_forces.normal_forces[0].horizontal_force = -5.0; },
       [](P& p) -> double& { return p.other_forces.normal_forces[0].acting_level; }, true},
      {"the level of an acting force", [](P& p) { p.other_forces.normal_forces[0].horizontal_force = 5.0; },
       [](P& p) -> double& { return p.other_forces.normal_forces[0].acting_level; }, false},
      // Values of a load case the design does not compute.
      {"the towing force without the towing case", [](P& p) { p.basic_conditions.case_towing = 0; },
       [](P& p) -> double& { return p.basic_conditions.towing_force; }, true},
      {"the towing force of the towing case", [](P& p) { p.basic_conditions.case_towing = 1; },
       [](P& p) -> double& { return p.basic_conditions.towing_force; }, false},
      {"a tie rod's towing allowable stress without the towing case",
       [](P& p) {
         // Tie kind 0 is the tie rod, whose allowable stresses are in use. The value is therefore
         // left as held because of the towing switch and not because of the tie's kind.
         p.tie_and_wale.tie_kind = 0;
         p.basic_conditions.case_towing = 0;
       },
       [](P& p) -> double& { return p.tie_and_wale.tie_rod_allowable_stress[2][0]; }, true},
      {"a tie rod's seismic allowable stress of the seismic case",
       [](P& p) {
         p.tie_and_wale.tie_kind = 0;
         p.basic_conditions.case_seismic = 1;
       },
       [](P& p) -> double& { return p.tie_and_wale.tie_rod_allowable_stress[1][1]; }, false},
      {"the wale's towing allowable stress without the towing case", [](P& p) { p.basic_conditions.case_towing = 0; },
       [](P& p) -> double& { return p.tie_and_wale.wale_allowable_stress[2]; }, true},
      {"the wale's normal allowable stress", [](P& p) { p.basic_conditions.case_normal = 1; },
       [](P& p) -> double& { return p.tie_and_wale.wale_allowable_stress[0]; }, false},
      {"the seismic virtual sea bottom without the seismic case",
       [](P& p) {
         // With method 1 the levels are given, so the rule about choices not made does not apply.
         // The seismic level is left as held only because its load case is not computed.
         p.front_sheet_pile.virtual_seabed_method = 1;
         p.basic_conditions.case_seismic = 0;
       },
       [](P& p) -> double& { return p.front_sheet_pile.virtual_seabed_level[1]; }, true},
      // Values whose box opens by a choice the design did not make.
      {"the virtual sea bottom found at the balance point", [](P& p) { p.front_sheet_pile.virtual_seabed_method = 0; },
       [](P& p) -> double& { return p.front_sheet_pile.virtual_seabed_level[0]; }, true},
      {"the virtual sea bottom given",
       [](P& p) {
         p.front_sheet_pile.virtual_seabed_method = 1;
         // A given level counts as in use only together with its load case, so both method and
         // case are set for the refusal.
         p.basic_conditions.case_normal = 1;
       },
       [](P& p) -> double& { return p.front_sheet_pile.virtual_seabed_level[0]; }, false},
      {"the residual water level found from H.W.L. and L.W.L.",
       [](P& p) { p.basic_conditions.residual_water_method = 0; },
       [](P& p) -> double& { return p.basic_conditions.design_water_level[2]; }, true},
      {"the residual water level given", [](P& p) { p.basic_conditions.residual_water_method = 2; },
       [](P& p) -> double& { return p.basic_conditions.design_water_level[2]; }, false},
      {"the distance to the anchorage computed", [](P& p) { p.tie_and_wale.pile_distance_input = 0; },
       [](P& p) -> double& { return p.tie_and_wale.pile_distance; }, true},
      {"the distance to the anchorage given", [](P& p) { p.tie_and_wale.pile_distance_input = 1; },
       [](P& p) -> double& { return p.tie_and_wale.pile_distance; }, false},
      {"an anchor pile's allowable displacement not checked",
       [](P& p) {
         // Under another anchorage type the whole anchorage record would be left as held, and the
         // case would pass without showing anything about the displacement check.
         of_type(p, formats::kAnchorPile);
         p.anchorage.displacement_check = 0;
       },
       [](P& p) -> double& { return p.anchorage.allowable_displacement[0]; }, true},
      {"an anchor pile's allowable displacement checked",
       [](P& p) {
         of_type(p, formats::kAnchorPile);
         p.anchorage.displacement_check = 1;
         // Three rules could leave this displacement as held: another anchorage type, a check that
         // is switched off, or a normal case that is not computed. The three settings keep each of
         // them from applying.
         p.basic_conditions.case_normal = 1;
       },
       [](P& p) -> double& { return p.anchorage.allowable_displacement[0]; }, false},
      {"an anchor pile's towing allowable stress without the towing case",
       [](P& p) {
         of_type(p, formats::kAnchorPile);
         p.basic_conditions.case_towing = 0;
       },
       [](P& p) -> double& { return p.anchorage.anchorage_allowable_stress[2]; }, true},
      // The ground constant and the bearing values of methods not chosen.
      {"an anchor pile's kh given under kh from N",
       [](P& p) {
         of_type(p, formats::kAnchorPile);
         // Embedment method 2 is Chang's, the one under which an anchor pile takes a ground
         // constant. Its kh method 1 takes kh_n_yokoyama, as the next case shows by a refusal, so
         // the constant given directly is among the inputs not taken.
         p.anchorage.anchorage_embedment_method = 2;
         p.anchorage.anchorage_kh_method = 1;
       },
       [](P& p) -> double& { return p.anchorage.kh_direct; }, true},
      {"an anchor pile's N of its kh method",
       [](P& p) {
         of_type(p, formats::kAnchorPile);
         p.anchorage.anchorage_embedment_method = 2;
         p.anchorage.anchorage_kh_method = 1;
       },
       [](P& p) -> double& { return p.anchorage.kh_n_yokoyama; }, false},
      {"an anchor pile's kh cohesion outside Chang's method",
       [](P& p) {
         of_type(p, formats::kAnchorPile);
         // Outside Chang's method kh_inputs_not_taken is called with taken_at_all false. No input
         // then counts as taken, and the cohesion is left as held whatever the kh method says.
         p.anchorage.anchorage_embedment_method = 0;
         p.anchorage.anchorage_kh_method = 4;
       },
       [](P& p) -> double& { return p.anchorage.kh_cohesion; }, true},
      {"the coupled piles' E0 under kh given",
       [](P& p) {
         of_type(p, formats::kAnchorPileGroup);
         // For the coupled piles group_values_not_in_use passes true, so one input is looked up in
         // any case and the method alone decides which. With method 0 the constant is given, and
         // E0 is left as held.
         p.anchor_pile_group.group_kh_method = 0;
       },
       [](P& p) -> double& { return p.anchor_pile_group.group_kh_e0; }, true},
      {"a bored pile's tip N under driven piles",
       [](P& p) {
         of_type(p, formats::kAnchorPileGroup);
         // The bearing values that bearing_inputs names for the two piles are in use, and the
         // remaining ones are left as held. With installation method 1 the value [4] of pile 1 is
         // not among those named, while [1] of the same pile is, which the next case checks.
         p.anchor_pile_group.driving_method = 1;
       },
       [](P& p) -> double& { return p.anchor_pile_group.bearing_n_values[4][1]; }, true},
      {"a driven pull-out pile's N",
       [](P& p) {
         of_type(p, formats::kAnchorPileGroup);
         p.anchor_pile_group.driving_method = 1;
       },
       [](P& p) -> double& { return p.anchor_pile_group.bearing_n_values[1][1]; }, false},
      {"a bored pile's tip N of its tip treatment",
       [](P& p) {
         of_type(p, formats::kAnchorPileGroup);
         // For this installation method the tip treatment also bears on which values are taken, so
         // both are set. The same N index that was left as held under driven piles is now in use
         // and refused.
         p.anchor_pile_group.driving_method = 2;
         p.anchor_pile_group.bored_tip_method = 3;
       },
       [](P& p) -> double& { return p.anchor_pile_group.bearing_n_values[4][0]; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.read ? ", read" : ", refused"));
    // Follows the same steps as reads_as in the test before. The switches are set by a function in
    // each case and not by fixed columns, because the rules of these pages look at different
    // fields.
    write_snapshot(folder_ / "CAL_PMV.DAT", [&](P& p) {
      c.design(p);
      c.field(p) = kFar;
    });
    boxes_.boxes.clear();
    listing::DesignConditions dc;
    EXPECT_EQ(exit_code_of([&dc] { listing::read_design_conditions(dc); }), c.read ? 0 : 1);
    if (c.read) {
      // The function that set the far value in the model now finds the same field in the project
      // read back, so the field compared cannot differ from the field changed.
      EXPECT_EQ(c.field(dc.project), kFar);
    } else {
      ASSERT_EQ(boxes_.texts().size(), 1U);
      EXPECT_NE(boxes_.texts()[0].find("行目: 数値が範囲を超えています。"), std::string::npos) << boxes_.texts()[0];
    }
  }
}

}  // namespace
