/*
 * Moves the steel-pipe sheet-pile records between the project and a grid of six data rows. Showing
 * them sets the grid up afresh and writes the records that are sections, closed up from the top;
 * storing reads the rows back and packs the sections to the front, leaving cleared records behind
 * them. Both directions share one test of what a section is and one table of joint texts, in which
 * the position is the stored code.
 */
#include "app/pages/pipe_pile_grid.h"

#include <string>
#include <vector>

#include "app/pages/grid_setup.h"
#include "app/ui/format.h"

namespace pages {

namespace {

constexpr int kGridRows = 7;  // the header row and six sections
constexpr int kDataRows = 6;
constexpr int kHeaderHeight = 800;  // twips
constexpr double kLeastSize = 0.001;  // mm; a smaller diameter or thickness is no section

enum Col { kNumber, kDiameter, kThickness, kJoint, kSpacing, kInertia, kModulus, kArea, kColCount };
// Code outside this file uses the header's two column numbers; a column inserted ahead of them in
// the enum stops the build here instead of shifting what that code reads.
static_assert(kDiameter == kKokanYaitaDiameterCol && kThickness == kKokanYaitaThicknessCol);

// Indexed by Col, so each entry must stand at its enumerator's position. The columns without a
// pattern are filled with plain text and must not go through cell().
const std::vector<GridColumn> kColumns = {
    {"No", 500, nullptr},
    {"外径 (mm)", 900, "#0.0"},
    {"厚さ (mm)", 900, "#0.0"},
    {"矢板の継手", 3000, nullptr},
    {"継手の有効間隔 (mm)", 900, "#0.0"},
    {"断面二次ﾓｰﾒﾝﾄ(cm4/m)", 1400, "#0"},
    {"断面係数(cm3/m)", 1400, "#0"},
    {"断面積(cm2/m)", 1400, "#0.0"},
};

constexpr std::int16_t kGivenSpacing = 0;
// Also the code of the first L-T joint, so a stored 1 does not tell a cleared joint from a chosen
// one.
constexpr std::int16_t kClearedJoint = 1;

// The joint of each code, code i at position i.
const std::array<const char*, 6> kJointTexts = {
    "継手有効間隔入力",
    "二港湾型(L-T型) [L-65×65×8]",
    "パイプ型(P-T型) [φ165.2×t9.0]",
    "パイプ型(P-P型) [φ165.2×t11.0]",
    "二港湾型(L-T型) [L-75×75×9]",
    "二港湾型(L-T型) [L-100×75×10]",
};

// The drop-down lists the joints by kind, the given spacing last.
constexpr std::array<std::int16_t, 6> kChoiceOrder = {1, 4, 5, 2, 3, kGivenSpacing};

// The bar separates the items of the list, so no joint text may contain one.
std::string joint_choices() {
  std::string joined;
  for (std::int16_t code : kChoiceOrder) {
    if (!joined.empty()) joined += '|';
    joined += kJointTexts[static_cast<std::size_t>(code)];
  }
  return joined;
}

// A code outside the table shows an empty joint (read back as the code of
// a cleared record).
std::string joint_text(std::int16_t code) {
  // The range is tested on the signed value: cast first, a code of -1 would become a huge index.
  if (code < 0 || code >= static_cast<int>(kJointTexts.size())) return {};
  return kJointTexts[static_cast<std::size_t>(code)];
}

std::int16_t joint_code(const std::string& text) {
  for (std::size_t code = 0; code < kJointTexts.size(); ++code) {
    if (text == kJointTexts[code]) return static_cast<std::int16_t>(code);
  }
  return kClearedJoint;
}

// Both limits are inclusive, and a NaN fails the comparison, so it counts as no section.
bool is_section(double diameter, double thickness) { return diameter >= kLeastSize && thickness >= kLeastSize; }

void build(ui::GridModel& grid) {
  set_up_grid(grid, kGridRows, kColumns, kHeaderHeight, "KokanYaita");
  grid.set_col_align(kJoint, kGridCentred);
  grid.set_col_kind(kJoint, kGridChoiceKind);
  grid.set_col_choices(kJoint, joint_choices());
  for (std::int16_t code : kChoiceOrder) {
    // One rule per joint that fixes its own spacing. An empty joint matches none of them, so its
    // spacing stays open to typing.
    if (code != kGivenSpacing) grid.add_lock_rule(kSpacing, kJoint, kJointTexts[static_cast<std::size_t>(code)]);
  }
}

// Digits finer than the pattern are kept: 318.57 under "#0.0" shows as 318.57, not 318.6, so
// storing the grid does not round the project's values.
std::string cell(double value, Col col) { return ui::held_number_text(value, kColumns[col].pattern); }

std::string row_text(int number, const app::PipeSheetPileRow& row) {
  const std::vector<std::string> cells = {
      std::to_string(number),           cell(row.outer_diameter, kDiameter), cell(row.thickness, kThickness),
      joint_text(row.joint_code),       cell(row.joint_spacing, kSpacing),   cell(row.second_moment, kInertia),
      cell(row.section_modulus, kModulus), cell(row.section_area, kArea),
  };
  return tab_joined(cells);
}

app::PipeSheetPileRow cleared_row() {
  app::PipeSheetPileRow row;
  row.joint_code = kClearedJoint;
  return row;
}

}  // namespace

void set_kokanyaita_grid(ui::GridModel& grid, const PipeSheetPileRows& rows) {
  build(grid);
  int shown = 0;
  for (int k = 0; k < kDataRows; ++k) {
    const app::PipeSheetPileRow& row = rows[static_cast<std::size_t>(k)];
    if (!is_section(row.outer_diameter, row.thickness)) continue;
    // The row follows the count of sections, not the record: with records 0 and 1 empty, record 2
    // appears in the first data row as number 1.
    grid.set_row_text(grid.fixed_rows() + shown, row_text(shown + 1, row));
    ++shown;
  }
  grid.set_redraw(true);
}

void put_kokanyaita_grid(ui::GridModel& grid, PipeSheetPileRows& rows) {
  // Must come before the first cell is read, so that an edit still open is finished by then.
  grid.end_edit();
  std::size_t kept = 0;
  for (int j = 0; j < kDataRows; ++j) {
    // Clearing record j here cannot wipe a section already stored, because kept never exceeds j at
    // this point. With grid rows 1, 2 and 5 filled, the sections land in records 0, 1 and 2, and
    // the last pass clears only record 5.
    rows[static_cast<std::size_t>(j)] = cleared_row();
    const int r = grid.fixed_rows() + j;
    const auto number = [&grid, r](Col col) { return ui::val(grid.cell_text(r, col)); };
    const double diameter = number(kDiameter);
    const double thickness = number(kThickness);
    if (!is_section(diameter, thickness)) continue;
    app::PipeSheetPileRow& row = rows[kept++];
    row.outer_diameter = diameter;
    row.thickness = thickness;
    row.joint_code = joint_code(grid.cell_text(r, kJoint));
    row.joint_spacing = number(kSpacing);
    row.second_moment = number(kInertia);
    row.section_modulus = number(kModulus);
    row.section_area = number(kArea);
  }
}

CodedField first_pipe_joint_field() {
  // The accessor returns a reference into the project it is given, so the field reads and writes
  // record 0 in place.
  CodedField field{kColumns[kJoint].header, {}, [](app::ProjectData& p) -> std::int16_t& {
                     return p.front_sheet_pile.pipe_sheet_piles[0].joint_code;
                   }, std::nullopt};
  for (std::int16_t code : kChoiceOrder) field.choices.push_back({code, kJointTexts[static_cast<std::size_t>(code)]});
  return field;
}

}  // namespace pages
