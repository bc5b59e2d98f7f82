/*
 * Drives the three section dialogs through a scripted desktop and checks what they leave in the
 * tables. The fixture loads the real catalogs before each test, a test adds user rows behind them,
 * and show() runs a script on the form while it is open. What the script did is then judged by the
 * user rows of the table, the boxes the desktop recorded and whether the form was closed. File
 * choices are answered from a list set before the dialog is shown.
 */
#include "app/dialogs/section_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/ui/field_format.h"
#include "app/ui/form.h"
#include "app/ui/grid.h"
#include "app/ui/scripted_desktop.h"
#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "formats/value_domains.h"
#include "platform/text.h"
#include "project/added_section_tables.h"
#include "project/byte_text.h"
#include "project/section_catalogs.h"
#include "tests/support/section_folder.h"
#include "tests/support/test_paths.h"

namespace dialogs {
namespace {

namespace fs = std::filesystem;

// The catalogs come from the source tree, so the number of catalog rows is read from the loaded
// tables and never written into a test as a figure.
const fs::path kCatalogFolder = test_support::source_folder() / "data";

// The largest section property the dialogs take, and one just beyond it.
constexpr const char* kLargestProperty = "1000000000";
// The first whole number past the limit, which shows that the limit itself still belongs to the
// domain.
constexpr const char* kBeyondTheLargestProperty = "1000000001";

// A user row as the dialog would store it, its name passed through the same fixed_text. The area
// of 12.34 is finer than the one decimal of its column on purpose, so that rounding on the way
// through would show.
app::KouYaitaRow steel(std::int16_t number, const std::string& name, double i = 1000.0) {
  app::KouYaitaRow row;
  row.section_number = number;
  row.section_name = app::fixed_text(name, app::kSectionNameChars);
  row.second_moment = i;
  row.section_modulus = 100.0;
  row.pile_width = 400.0;
  row.section_area = 12.34;
  row.user_added = 1;
  return row;
}

// The name stays as given, as in the wale dialog. The second moment of 1500.25 has one decimal
// more than its column's pattern.
app::HroksRow wale(std::int16_t number, const std::string& name, std::int16_t selected = 0) {
  app::HroksRow row;
  row.section_number = number;
  row.section_name = name;
  row.second_moment = 1500.25;
  row.section_modulus = 200.0;
  row.selected = selected;
  row.user_added = 1;
  return row;
}

// The user rows of a table as (number, trimmed name).
using Listed = std::vector<std::pair<int, std::string>>;

// Unlike the dialog's own list, this one keeps rows numbered 0, so a row that should have been
// dropped from the table shows up here. `first_slot` is 0 for the piles and 1 for the wales.
template <class Table>
Listed user_rows(const Table& table, int first_slot) {
  Listed listed;
  for (int i = 0; i < table.row_count; ++i) {
    const auto& row = table.rows[static_cast<std::size_t>(first_slot + i)];
    if (row.user_added == 1)
      listed.emplace_back(row.section_number, std::string(platform::trim_blanks(row.section_name)));
  }
  return listed;
}

class SectionDialogTest : public test_support::SectionFolder {
protected:
  void SetUp() override {
    SectionFolder::SetUp();
    load_catalogs();
  }

  // The tables with the catalog rows alone.
  void load_catalogs() {
    // Emptied first, because a test may call this again between its cases and must not meet the
    // user rows of the case before.
    steel_table_ = {};
    pc_table_ = {};
    wale_table_ = {};
    ASSERT_TRUE(app::LoadKouYaitaCatalog(kCatalogFolder, steel_table_));
    ASSERT_TRUE(app::LoadPcYaitaCatalog(kCatalogFolder, pc_table_));
    ASSERT_TRUE(app::LoadHroksCatalog(kCatalogFolder, wale_table_));
    // Also the slot of the first steel user row, as the piles start at slot 0.
    catalog_steel_rows_ = steel_table_.row_count;
  }

  // The piles use the count before it grows and the wales the count after, because a wale table
  // starts at slot 1. With 10 rows present, a pile goes to slot 10 and a wale to slot 11.
  void add(app::KouYaitaRow row) { steel_table_.rows[static_cast<std::size_t>(steel_table_.row_count++)] = row; }
  void add(app::HroksRow row) { wale_table_.rows[static_cast<std::size_t>(++wale_table_.row_count)] = row; }

  // Shows a dialog and runs `script` on its form while it is open.
  void show(SectionDialog& dialog, const std::function<void(ui::Form&)>& script) {
    // The desktop calls this from inside show(), so capturing `script` by reference is enough. It
    // is set again for each showing.
    desktop_.on_modal = [&](ui::Form& form) {
      shown_ = &form;
      script(form);
      // Read right after the script, so it tells whether a click in the script closed the form; a
      // script that clicks neither OK nor Cancel leaves it false.
      closed_by_dialog_ = form.closed();
    };
    dialog.SetPath(kCatalogFolder);
    dialog.show();
  }

  static ui::GridModel& grid(ui::Form& form) { return form("qveflg").grid(); }
  static void ok(ui::Form& form) { form.user_click(form("cmdOk")); }

  ui::ScriptedDesktop desktop_;
  app::KouYaitaTable steel_table_;
  app::PcYaitaTable pc_table_;
  app::HroksTable wale_table_;
  int catalog_steel_rows_ = 0;
  ui::Form* shown_ = nullptr;
  bool closed_by_dialog_ = false;
};

TEST_F(SectionDialogTest, OpensWithTheValidUserRowsAsHeldAndThirtyDataRows) {
  add(steel(5, "  SP-A  ", 1234.5));
  // Number 0 marks a row that is not listed, so SP-B moves up to the second grid row.
  add(steel(0, "HIDDEN"));
  add(steel(2, "SP-B"));
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  show(*dialog, [](ui::Form& form) {
    const ui::GridModel& g = grid(form);
    EXPECT_EQ(form.caption(), "鋼矢板データの追加");
    // One heading row and the thirty data rows, although two rows are filled.
    EXPECT_EQ(g.rows(), 31);
    EXPECT_EQ(g.cols(), 6);
    EXPECT_EQ(g.cell_text(0, 1), "矢板名称");
    EXPECT_EQ(g.grid_name(), "KouYaita");
    EXPECT_EQ(g.last_data_row(), 2);
    // The first cell is the position 1, not section number 5, and the name has lost its blanks.
    // 1234.5 and 12.34 appear as held, though their columns show no decimals and one decimal.
    const std::vector<std::string> first{"1", "SP-A", "1234.5", "100", "400", "12.34"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g.cell_text(1, c), first[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(g.cell_text(2, 0), "2");
    EXPECT_EQ(g.cell_text(2, 1), "SP-B");
  });
  EXPECT_EQ(desktop_.modal_forms, std::vector<std::string>{"frmAPDKouYaita"});
}

TEST_F(SectionDialogTest, OkKeepsNumbersByNameAndGivesNoFreedNumberAwayInTheSamePass) {
  add(steel(1, "A"));
  add(steel(2, "B"));
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  // Unchanged: every number and the order stay.
  show(*dialog, [](ui::Form& form) { ok(form); });
  EXPECT_TRUE(closed_by_dialog_);
  EXPECT_EQ(user_rows(steel_table_, 0), (Listed{{1, "A"}, {2, "B"}}));
  EXPECT_EQ(steel_table_.row_count, catalog_steel_rows_ + 2);

  // A renamed row counts as deleted and added: it takes 3, not the freed 1.
  show(*dialog, [](ui::Form& form) {
    // Both A and its number 1 are gone from the grid, but the table still holds them while the new
    // numbers are given out.
    ASSERT_TRUE(grid(form).user_edit(1, 1, "A2"));
    ok(form);
  });
  EXPECT_EQ(user_rows(steel_table_, 0), (Listed{{3, "A2"}, {2, "B"}}));

  // In the next pass number 1 is free again.
  show(*dialog, [](ui::Form& form) {
    // Row 3 is the first empty row. The table now holds 3 and 2, so the smallest number left is 1.
    ASSERT_TRUE(grid(form).user_edit(3, 1, "C"));
    ok(form);
  });
  EXPECT_EQ(user_rows(steel_table_, 0), (Listed{{3, "A2"}, {2, "B"}, {1, "C"}}));
}

TEST_F(SectionDialogTest, OkEndsTheEditInProgressBeforeItReadsTheCells) {
  add(steel(1, "A"));
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  show(*dialog, [](ui::Form& form) {
    ui::GridModel& g = grid(form);
    // The edit is opened and left open, so the text reaches the cell only if OK ends the edit
    // itself.
    ASSERT_TRUE(g.begin_edit(1, 2));
    ASSERT_TRUE(g.type_text("12"));
    ok(form);
  });
  ASSERT_EQ(user_rows(steel_table_, 0), (Listed{{1, "A"}}));
  // 12 and not the 1000 the row started with.
  EXPECT_DOUBLE_EQ(steel_table_.rows[static_cast<std::size_t>(catalog_steel_rows_)].second_moment, 12.0);
}

// Each number of a user-added section is refused as it is typed beyond its
// domain (the section properties, or a PC sheet pile's cracking moment and
// bending capacities), with the box that names the cell and the domain, and
// the cell keeps its value; the domain's largest value is taken.
TEST_F(SectionDialogTest, SectionPropertiesBeyondTheirDomainAreRefusedAsTheyAreTyped) {
  // One grid column under test, with the largest text it takes and a text just past that.
  struct Column {
    int col;
    const formats::ValueDomain& domain;
    const char* largest;
    const char* beyond;
  };
  const auto properties = [](std::initializer_list<int> cols) {
    std::vector<Column> columns;
    for (const int col : cols) columns.push_back({col, formats::kSectionPropertyDomain, kLargestProperty, kBeyondTheLargestProperty});
    return columns;
  };
  // Columns 2, 3, 8 and 9 are section properties. Column 4 is the kind and has no domain, and
  // columns 5 to 7 have domains of their own.
  std::vector<Column> pc_columns = properties({2, 3, 8, 9});
  // The value beyond exceeds the limit by 0.001, the last decimal the column shows; the capacities
  // below do the same with their 0.1.
  pc_columns.push_back({5, formats::kCrackingMomentDomain, "500000", "500000.001"});
  for (const int col : {6, 7}) pc_columns.push_back({col, formats::kPcMomentCapacityDomain, "1000000", "1000000.1"});
  // `make` is a function so that each dialog is created inside the loop, on the tables of this
  // test.
  const struct {
    const char* what;
    std::function<std::unique_ptr<SectionDialog>()> make;
    std::vector<Column> columns;
  } dialogs[] = {
      {"steel sheet piles", [this] { return make_steel_sheet_pile_dialog(desktop_, steel_table_); }, properties({2, 3, 4, 5})},
      {"PC sheet piles", [this] { return make_pc_sheet_pile_dialog(desktop_, pc_table_); }, pc_columns},
      {"wales", [this] { return make_wale_dialog(desktop_, wale_table_); }, properties({2, 3})},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.what);
    desktop_.boxes_shown.clear();
    auto dialog = d.make();
    show(*dialog, [&](ui::Form& form) {
      ui::GridModel& g = grid(form);
      for (const Column& c : d.columns) {
        SCOPED_TRACE(c.col);
        // One value above the domain and one below it.
        for (const char* typed : {c.beyond, "-1"}) {
          const std::size_t boxes = desktop_.boxes_shown.size();
          EXPECT_FALSE(g.user_edit(1, c.col, typed));
          // No user rows were added, so the cell was empty before the edit and must be empty after
          // it.
          EXPECT_EQ(g.cell_text(1, c.col), "");
          // Exactly one more box per refusal; back() on the next line would fail on an empty list.
          ASSERT_EQ(desktop_.boxes_shown.size(), boxes + 1);
          const std::string& box = desktop_.boxes_shown.back().text;
          EXPECT_NE(box.find("「" + ui::cell_caption(g, 1, c.col) + "」に入力された「" + typed + "」は"),
                    std::string::npos)
              << box;
          EXPECT_NE(box.find(ui::outside_domain_text(c.domain)), std::string::npos) << box;
        }
        // Typed after both refusals, which shows that they leave the cell open to a good value.
        EXPECT_TRUE(g.user_edit(1, c.col, c.largest));
      }
    });
  }
}

struct DuplicateCase {
  const char* label;
  std::vector<std::string> names;  // rows 1, 2, ... of the grid's name column
  bool refused;
};

// Runs one test body on the fixture for each list of names.
class SteelDuplicateNames : public SectionDialogTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(SteelDuplicateNames, AreRefusedWithTheBoxAndTheDialogStaysOpen) {
  add(steel(1, "KEEP"));
  // A full copy, so the comparison at the end covers the catalog rows and the count as well as the
  // user row.
  const app::KouYaitaTable before = steel_table_;
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  show(*dialog, [](ui::Form& form) {
    ui::GridModel& g = grid(form);
    const auto& names = GetParam().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Written past the edit checks. The first name replaces KEEP in row 1, so KEEP takes no part
      // in the comparison.
      g.set_cell_text(static_cast<int>(i) + 1, 1, names[i]);
      // An empty name gets an empty number too, so such a row is wholly blank and stands for a gap
      // in the list.
      g.set_cell_text(static_cast<int>(i) + 1, 2, names[i].empty() ? "" : "5");
    }
    ok(form);
  });
  if (GetParam().refused) {
    EXPECT_FALSE(closed_by_dialog_);
    ASSERT_EQ(desktop_.boxes_shown.size(), 1u);
    EXPECT_EQ(desktop_.boxes_shown[0].text, "矢板名称が重複しています。");
    EXPECT_EQ(desktop_.boxes_shown[0].title, "エラー");
    EXPECT_EQ(desktop_.boxes_shown[0].icon, ui::Icon::Critical);
    // The duplicate check comes before anything is written, so the table must be equal to the
    // copy.
    EXPECT_EQ(steel_table_, before);
  } else {
    EXPECT_TRUE(closed_by_dialog_);
    EXPECT_TRUE(desktop_.boxes_shown.empty());
  }
}

// The fixed-length names make a trailing blank and a difference after 32 characters vanish, while
// letter case still counts. A catalog name is free to use, because the grid rows are compared only
// with one another. A gap is read as a row with an empty name: one gap is unique, two are
// duplicates.
INSTANTIATE_TEST_SUITE_P(
    Names, SteelDuplicateNames,
    ::testing::Values(DuplicateCase{"TrailingBlank", {"SP", "SP  "}, true},
                      DuplicateCase{"LetterCase", {"sp", "SP"}, false},
                      DuplicateCase{"CatalogName", {"SP-IIw"}, false},
                      DuplicateCase{"TwoEmptyRowsBetween", {"A", "", "", "B"}, true},
                      DuplicateCase{"OneEmptyRowBetween", {"A", "", "B"}, false},
                      DuplicateCase{"SameFirst32Characters",
                                    {"0123456789012345678901234567890123", "01234567890123456789012345678901XY"},
                                    true}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

TEST_F(SectionDialogTest, ImportReplacesTheUserRowsAtOnceAndCancelKeepsThem) {
  app::KouYaitaTable file_table;
  // The numbers 7 and 8 differ from what numbering afresh would give, 1 and 2, so the result shows
  // that an import keeps the file's own numbers.
  file_table.rows[0] = steel(7, "FILE-1");
  file_table.rows[1] = steel(8, "FILE-2");
  file_table.row_count = 2;
  ASSERT_TRUE(app::WriteKytFile(path("USER.KYT"), file_table));
  add(steel(1, "OLD"));
  // The next file dialog gets this answer; the path is in the test's own folder and not in the
  // catalog folder.
  desktop_.file_answers = {path("USER.KYT")};
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  show(*dialog, [](ui::Form& form) {
    form.user_click(form("cmdImport"));
    EXPECT_EQ(grid(form).cell_text(1, 1), "FILE-1");
    EXPECT_EQ(grid(form).cell_text(2, 1), "FILE-2");
    // Cancel comes after the import, so the table must already hold the imported rows by then.
    form.user_click(form("cmdCancel"));
  });
  EXPECT_EQ(user_rows(steel_table_, 0), (Listed{{7, "FILE-1"}, {8, "FILE-2"}}));
  ASSERT_EQ(desktop_.file_requests.size(), 1u);
  EXPECT_EQ(desktop_.file_requests[0].folder, kCatalogFolder);
  EXPECT_TRUE(desktop_.file_requests[0].file_must_exist);
}

TEST_F(SectionDialogTest, ImportThatCannotBeReadSaysWhyAndLeavesRowsAndGridAsTheyWere) {
  // The row has a number, a name and just two values, fewer than the four a steel pile holds, so
  // the reader refuses the file.
  write("BROKEN.KYT", "\"<2.00>\"\r\n1\r\n1,\"X\",1,2\r\n");
  add(steel(1, "OLD"));
  const app::KouYaitaTable before = steel_table_;
  desktop_.file_answers = {path("BROKEN.KYT")};
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  show(*dialog, [](ui::Form& form) {
    // Edited but not confirmed: a grid filled again after the failed import would show OLD
    // instead.
    grid(form).user_edit(1, 1, "EDITED");
    form.user_click(form("cmdImport"));
    EXPECT_EQ(grid(form).cell_text(1, 1), "EDITED");
  });
  EXPECT_EQ(steel_table_, before);
  ASSERT_EQ(desktop_.boxes_shown.size(), 1u);
  // The message comes from the reader and is checked for the file name alone.
  EXPECT_NE(desktop_.boxes_shown[0].text.find("BROKEN.KYT"), std::string::npos);
  EXPECT_EQ(desktop_.boxes_shown[0].icon, ui::Icon::Critical);
}

TEST_F(SectionDialogTest, CancelledFileDialogChangesNothing) {
  add(steel(1, "OLD"));
  const app::KouYaitaTable before = steel_table_;
  // An empty answer stands for the file dialog being cancelled.
  desktop_.file_answers = {std::nullopt};
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  show(*dialog, [](ui::Form& form) {
    form.user_click(form("cmdImport"));
    EXPECT_EQ(grid(form).cell_text(1, 1), "OLD");
  });
  EXPECT_EQ(steel_table_, before);
}

TEST_F(SectionDialogTest, ImportLongerThanTheGridGrowsItAndOkReadsEveryRow) {
  // Five more than the grid's thirty data rows.
  constexpr int kRows = 35;
  app::KouYaitaTable file_table;
  for (int i = 0; i < kRows; ++i) file_table.rows[static_cast<std::size_t>(i)] = steel(static_cast<std::int16_t>(i + 1), "S" + std::to_string(i));
  file_table.row_count = kRows;
  ASSERT_TRUE(app::WriteKytFile(path("MANY.KYT"), file_table));
  desktop_.file_answers = {path("MANY.KYT")};
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  show(*dialog, [](ui::Form& form) {
    form.user_click(form("cmdImport"));
    // 35 data rows and the heading row make 36, and the last of them is S34, as the names count
    // from 0.
    EXPECT_EQ(grid(form).rows(), kRows + 1);
    EXPECT_EQ(grid(form).cell_text(kRows, 1), "S34");
    ok(form);
  });
  EXPECT_TRUE(closed_by_dialog_);
  EXPECT_EQ(static_cast<int>(user_rows(steel_table_, 0).size()), kRows);
}

TEST_F(SectionDialogTest, RowsThatDoNotFitTheTableAreRefusedAndTheDialogStaysOpen) {
  auto dialog = make_steel_sheet_pile_dialog(desktop_, steel_table_);
  // The slots the catalog rows leave free.
  const int room = app::kSheetPileRowsMax - catalog_steel_rows_;
  show(*dialog, [room](ui::Form& form) {
    ui::GridModel& g = grid(form);
    // One heading row and room + 1 data rows, which is one row too many for the table.
    g.set_rows(room + 2);
    // Different names, because OK checks for duplicates before it checks the room and would show
    // the other box.
    for (int r = 1; r <= room + 1; ++r) g.set_cell_text(r, 1, "N" + std::to_string(r));
    ok(form);
  });
  EXPECT_FALSE(closed_by_dialog_);
  EXPECT_TRUE(user_rows(steel_table_, 0).empty());
  ASSERT_EQ(desktop_.boxes_shown.size(), 1u);
}

TEST_F(SectionDialogTest, PcRowsStoreOnlyTheValuesOfTheirKind) {
  auto dialog = make_pc_sheet_pile_dialog(desktop_, pc_table_);
  const int catalog_rows = pc_table_.row_count;
  show(*dialog, [](ui::Form& form) {
    ui::GridModel& g = grid(form);
    EXPECT_EQ(g.cols(), 10);
    EXPECT_EQ(g.col_choices(4), (std::vector<std::string>{"JIS矢板", "港湾矢板"}));
    // The row texts start with a tab, leaving the number cell empty. Each row is given values for
    // both kinds, so the test can see which of them OK drops.
    g.set_row_text(1, "\tJIS\t100\t50\tJIS矢板\t1.2345\t7\t8\t500\t10.04");
    g.set_row_text(2, "\tPORT\t100\t50\t港湾矢板\t1.5\t7.25\t8.5\t500\t10");
    // An empty kind cell, as a file with an unknown kind code would show it.
    g.set_row_text(3, "\tNONE\t100\t50\t\t2.5\t7\t8\t500\t10");
    // The port pile has its cracking moment locked, the JIS pile its first capacity.
    EXPECT_TRUE(g.is_locked(2, 5));
    EXPECT_TRUE(g.is_locked(1, 6));
    ok(form);
  });
  ASSERT_TRUE(closed_by_dialog_);
  ASSERT_EQ(pc_table_.row_count, catalog_rows + 3);
  const auto& jis = pc_table_.rows[static_cast<std::size_t>(catalog_rows)];
  EXPECT_EQ(jis.pile_kind, formats::kPcJisPile);
  // Four decimals come back unrounded, although the column shows three.
  EXPECT_DOUBLE_EQ(jis.cracking_moment, 1.2345);
  // 7 and 8 were in the grid, but they belong to the other kind, so the fields stay at 0.
  EXPECT_EQ(jis.capacity_service, 0.0);
  EXPECT_EQ(jis.capacity_ultimate, 0.0);
  EXPECT_DOUBLE_EQ(jis.section_area, 10.04);
  const auto& port = pc_table_.rows[static_cast<std::size_t>(catalog_rows + 1)];
  EXPECT_EQ(port.pile_kind, formats::kPcPortPile);
  EXPECT_EQ(port.cracking_moment, 0.0);
  EXPECT_DOUBLE_EQ(port.capacity_service, 7.25);
  EXPECT_DOUBLE_EQ(port.capacity_ultimate, 8.5);
  const auto& none = pc_table_.rows[static_cast<std::size_t>(catalog_rows + 2)];
  // The empty kind is stored as JIS, and with it the cracking moment and not the capacities.
  EXPECT_EQ(none.pile_kind, formats::kPcJisPile);
  EXPECT_DOUBLE_EQ(none.cracking_moment, 2.5);
  EXPECT_EQ(user_rows(pc_table_, 0), (Listed{{1, "JIS"}, {2, "PORT"}, {3, "NONE"}}));
}

// A number a user-added section holds finer than its column's pattern, as
// only a file brings it, is shown as held and marked; passing through its
// cell, OK and Cancel keep it, and Run refuses it naming the dialog, the
// cell and the value. A number typed in its place is written in the pattern
// and runs. A number the column shows whole is neither marked nor refused.
TEST_F(SectionDialogTest, AValueHeldFinerThanItsColumnIsShownKeptAndRefusedByRun) {
  // Indexed by the Dialog values below, so the order must be steel, PC, wales.
  const std::string openers[] = {"「ｵﾌﾟｼｮﾝ」メニュー「鋼矢板データの追加」", "「ｵﾌﾟｼｮﾝ」メニュー「PC矢板データの追加」",
                                 "「ｵﾌﾟｼｮﾝ」メニュー「腹起しデータの追加」"};
  const std::string refused = "計算を実行できません。\r\n";
  // The message for a column without decimals; `finer` makes the one for a column that has some.
  const std::string whole = "は整数ではありません。この欄には整数を入力してください。";
  const auto finer = [](int decimals) {
    return "はこの欄の桁数(小数" + std::to_string(decimals) + "桁)より細かい値です。欄の桁数で入力してください。";
  };
  const auto held_steel = [this](double i, double area) {
    app::KouYaitaRow row = steel(1, "HELD", i);
    row.section_area = area;
    add(row);
  };
  // Fills the next free slot of the PC table in place. A JIS row gets a service capacity of 0, so
  // that OK, which drops the other kind's values, still leaves the table equal to what it was.
  const auto held_pc = [this](std::int16_t kind, double cracking, double ultimate) {
    app::PcYaitaRow& row = pc_table_.rows[static_cast<std::size_t>(pc_table_.row_count++)];
    row.section_number = 4;
    row.section_name = app::fixed_text("PC", app::kSectionNameChars);
    row.second_moment = 1000.0;
    row.section_modulus = 100.0;
    row.pile_kind = kind;
    row.cracking_moment = cracking;
    row.capacity_service = kind == formats::kPcPortPile ? 410.5 : 0.0;
    row.capacity_ultimate = ultimate;
    row.pile_width = 500.0;
    row.section_area = 3.0;
    row.user_added = 1;
  };
  const auto held_wale = [this](double i, double z) {
    // Selected, so the comparison after OK also covers the choice that the grid does not show.
    app::HroksRow row = wale(1, "HELD", 1);
    row.second_moment = i;
    row.section_modulus = z;
    add(row);
  };
  enum Dialog { kSteel, kPc, kWales };
  // Each case puts one row into a table, names the column that holds the odd value, and gives the
  // text it shows, a text to type over it and the refusal of Run. The last case holds 1500.5 in a
  // column with one decimal and expects no refusal.
  const struct {
    const char* what;
    Dialog dialog;
    std::function<void()> hold;
    int col;
    const char* shown;
    const char* typed;  // in the column's pattern
    std::optional<std::string> message;
  } cases[] = {
      {"a steel I of 2.4 shown 2", kSteel, [&] { held_steel(2.4, 153.0); }, 2, "2.4", "2",
       refused + openers[kSteel] + "の「断面二次ﾓｰﾒﾝﾄ(cm4/m) 1行目」の値「2.4」" + whole},
      {"a steel I of 0.4 shown 0", kSteel, [&] { held_steel(0.4, 153.0); }, 2, "0.4", "1",
       refused + openers[kSteel] + "の「断面二次ﾓｰﾒﾝﾄ(cm4/m) 1行目」の値「0.4」" + whole},
      {"a steel area of 153.05", kSteel, [&] { held_steel(1000.0, 153.05); }, 5, "153.05", "153.1",
       refused + openers[kSteel] + "の「断面積(cm2/m) 1行目」の値「153.05」" + finer(1)},
      {"a JIS PC cracking moment of 1.23456", kPc, [&] { held_pc(formats::kPcJisPile, 1.23456, 0.0); }, 5, "1.23456",
       "1.235", refused + openers[kPc] + "の「ひび割れﾓｰﾒﾝﾄ(kN･m/m) 1行目」の値「1.23456」" + finer(3)},
      {"a port PC ultimate capacity of 520.05", kPc, [&] { held_pc(formats::kPcPortPile, 0.0, 520.05); }, 7, "520.05",
       "520.1", refused + openers[kPc] + "の「断面耐力(曲げ)終局限界状態(kN･m/m) 1行目」の値「520.05」" + finer(1)},
      {"a wale Z of 0.04 shown 0.0", kWales, [&] { held_wale(1500.0, 0.04); }, 3, "0.04", "0.1",
       refused + openers[kWales] + "の「断面係数(cm3) 1行目」の値「0.04」" + finer(1)},
      {"a wale I of 1500.5 the column shows whole", kWales, [&] { held_wale(1500.5, 200.0); }, 2, "1500.5", "1500.5",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the row of the case before, so the held row is again the first user row and
    // stands in grid row 1.
    load_catalogs();
    desktop_.boxes_shown.clear();
    c.hold();
    const auto tables = [this] { return std::tuple{steel_table_, pc_table_, wale_table_}; };
    // All three tables are compared, so a dialog that wrote to the wrong one would be found too.
    const auto held = tables();
    const std::string& opener = openers[c.dialog];
    std::unique_ptr<SectionDialog> dialog = c.dialog == kSteel ? make_steel_sheet_pile_dialog(desktop_, steel_table_)
                                            : c.dialog == kPc  ? make_pc_sheet_pile_dialog(desktop_, pc_table_)
                                                               : make_wale_dialog(desktop_, wale_table_);
    // Asked before the first showing: the check reads the table and needs no open form.
    EXPECT_EQ(dialog->held_value_refusal(opener), c.message);
    // OK comes second because it rewrites the table from the grid, and it must arrive at the same
    // values as Cancel, which writes nothing.
    for (const char* close : {"cmdCancel", "cmdOk"}) {
      show(*dialog, [&](ui::Form& form) {
        ui::GridModel& g = grid(form);
        EXPECT_EQ(g.cell_text(1, c.col), c.shown);
        EXPECT_EQ(g.finer_than_col(1, c.col).has_value(), c.message.has_value());
        // Opens the cell and leaves it without typing, which must not round the value to the
        // column's pattern.
        ASSERT_TRUE(g.begin_edit(1, c.col));
        EXPECT_TRUE(g.end_edit());
        EXPECT_EQ(g.cell_text(1, c.col), c.shown) << "passed through";
        form.user_click(form(close));
      });
      EXPECT_TRUE(closed_by_dialog_) << close;
      EXPECT_TRUE(tables() == held) << close << ": the table is as it was";
      EXPECT_EQ(dialog->held_value_refusal(opener), c.message) << close;
    }
    EXPECT_TRUE(desktop_.boxes_shown.empty());
    show(*dialog, [&](ui::Form& form) {
      // 2.4 replaced by 2, for example, is a value the column shows whole, so the mark goes and,
      // after OK, the refusal too.
      ASSERT_TRUE(grid(form).user_edit(1, c.col, c.typed));
      EXPECT_FALSE(grid(form).finer_than_col(1, c.col));
      ok(form);
    });
    EXPECT_EQ(dialog->held_value_refusal(opener), std::nullopt);
  }
}

TEST_F(SectionDialogTest, WalesKeepNumberAndSelectionByNameAndReserveFreedNumbers) {
  add(wale(1, "A", 1));
  add(wale(2, "B", 1));
  add(wale(3, "C", 1));
  auto dialog = make_wale_dialog(desktop_, wale_table_);
  show(*dialog, [](ui::Form& form) {
    ui::GridModel& g = grid(form);
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.cell_text(1, 2), "1500.25");
    EXPECT_EQ(g.cell_text(1, 3), "200.0");
    // C moves up over B and D takes the third row, so B is deleted and its number 2 is freed.
    g.set_row_text(2, "\tC\t1\t2");
    g.set_row_text(3, "\tD\t1\t2");
    ok(form);
  });
  // C keeps 3 by its name although it moved. D gets 4, because 2 is still held by B in the table
  // while this pass runs.
  EXPECT_EQ(user_rows(wale_table_, 1), (Listed{{1, "A"}, {3, "C"}, {4, "D"}}));
  // Wales start at slot 1, so the count is also the slot of the last row.
  const int last = wale_table_.row_count;
  EXPECT_EQ(wale_table_.rows[static_cast<std::size_t>(last - 1)].selected, 1);  // C kept
  EXPECT_EQ(wale_table_.rows[static_cast<std::size_t>(last)].selected, 0);      // D new

  show(*dialog, [](ui::Form& form) {
    // In this pass no row of the table holds 2 any more, so E gets it.
    grid(form).user_edit(4, 1, "E");
    ok(form);
  });
  EXPECT_EQ(user_rows(wale_table_, 1), (Listed{{1, "A"}, {3, "C"}, {4, "D"}, {2, "E"}}));
}

TEST_F(SectionDialogTest, WaleNamesCountEveryBlankAndDuplicatesUseTheWaleMessage) {
  add(wale(1, "W"));
  auto dialog = make_wale_dialog(desktop_, wale_table_);
  show(*dialog, [](ui::Form& form) {
    // The name ends in a blank and is kept as typed, so it differs from W in row 1.
    grid(form).set_row_text(2, "\tW \t1\t2");
    ok(form);
  });
  EXPECT_TRUE(closed_by_dialog_);
  // Both read W here because this list trims the names.
  EXPECT_EQ(user_rows(wale_table_, 1), (Listed{{1, "W"}, {2, "W"}}));

  show(*dialog, [](ui::Form& form) {
    // Repeats the name without the blank, so OK refuses it with the text of the wale dialog.
    grid(form).set_row_text(3, "\tW\t1\t2");
    ok(form);
  });
  EXPECT_FALSE(closed_by_dialog_);
  ASSERT_EQ(desktop_.boxes_shown.size(), 1u);
  EXPECT_EQ(desktop_.boxes_shown[0].text, "腹起し名称が重複しています。");
}

TEST_F(SectionDialogTest, WaleImportTakesTheFileNumbersWithSelectionCleared) {
  app::HroksTable file_table;
  // The file table starts at slot 1 as well.
  file_table.rows[1] = wale(9, "IMPORTED", 1);
  // Has number 0, so it must not appear in the grid or in the table.
  file_table.rows[2] = wale(0, "INVALID");
  file_table.row_count = 2;
  ASSERT_TRUE(app::WriteHksFile(path("W.HKS"), file_table));
  // Selected and numbered 1, so a leftover of the old row would be seen in the list below.
  add(wale(1, "OLD", 1));
  desktop_.file_answers = {path("W.HKS")};
  auto dialog = make_wale_dialog(desktop_, wale_table_);
  show(*dialog, [](ui::Form& form) {
    form.user_click(form("cmdImport"));
    EXPECT_EQ(grid(form).last_data_row(), 1);
    EXPECT_EQ(grid(form).cell_text(1, 1), "IMPORTED");
  });
  EXPECT_EQ(user_rows(wale_table_, 1), (Listed{{9, "IMPORTED"}}));
  // The imported row was selected in the table that was written out, but it arrives unselected.
  EXPECT_EQ(wale_table_.rows[static_cast<std::size_t>(wale_table_.row_count)].selected, 0);
}

}  // namespace
}  // namespace dialogs
