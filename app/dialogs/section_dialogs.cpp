/*
 * Shows the user rows of a section table in a grid and writes them back when OK accepts them.
 * TableDialog holds the one flow, and a traits struct per table supplies the layout, the
 * conversion between a row and its cells, the readers and the first slot. The form's load handler
 * fills the grid from the caller's table; import and OK work on a copy and assign it back once
 * nothing can fail any more. SetPath must come before either, because both reload the catalogs
 * from that folder.
 */
#include "app/dialogs/section_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ui/field_format.h"
#include "app/ui/form.h"
#include "app/ui/format.h"
#include "app/ui/grid.h"
#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "formats/value_domains.h"
#include "platform/text.h"
#include "project/added_section_tables.h"
#include "project/byte_text.h"
#include "project/section_catalogs.h"

namespace dialogs {
namespace {

namespace fs = std::filesystem;

constexpr int kFixedRows = 1;
constexpr int kFixedCols = 1;
constexpr int kGridDataRows = 30;
constexpr int kHeaderHeight = 800;
constexpr int kCentred = 4;
constexpr int kChoiceColumn = 1;
constexpr int kNumberColumn = 0;
constexpr int kFirstFreeNumber = 1;
constexpr int kLastFreeNumber = 100;
constexpr const char* kErrorTitle = "エラー";

// A column of the grid: its number pattern and the domain of its numbers
// (none for the number, the name and the PC kind).
struct Column {
  const char* header;
  int width;
  const char* format;
  const formats::ValueDomain* domain = nullptr;
};

constexpr const formats::ValueDomain* kProperty = &formats::kSectionPropertyDomain;
constexpr const formats::ValueDomain* kCrackingMoment = &formats::kCrackingMomentDomain;
constexpr const formats::ValueDomain* kMomentCapacity = &formats::kPcMomentCapacityDomain;

// What differs in looks and texts between the dialogs. An entry's position in `columns` is its
// grid column, and values() and read() of the traits use the same indexes, so a new column means
// changing all three.
struct Layout {
  const char* form_name;
  const char* caption;
  int width;
  int height;
  ui::Rect grid;
  ui::Rect import_button;
  ui::Rect ok_button;
  ui::Rect cancel_button;
  std::vector<Column> columns;  // column 0 first
  const char* grid_name;
  const char* filter;
  const char* default_extension;
  const char* duplicate_message;
};

std::string cell(const ui::GridModel& grid, int row, int col) { return grid.cell_text(row, col); }
double number(const ui::GridModel& grid, int row, int col) { return ui::val(grid.cell_text(row, col)); }

// A number as the table holds it, in the pattern of its column `col` where
// that shows it whole.
std::string held(const Layout& layout, double value, int col) {
  return ui::held_number_text(value, layout.columns[static_cast<std::size_t>(col)].format);
}

// ---- steel sheet piles ------------------------------------------------------

struct SteelSheetPiles {
  using Table = app::KouYaitaTable;
  using Row = app::KouYaitaRow;
  // Position i of the table stands in slot kFirstSlot + i, here simply slot i.
  static constexpr int kFirstSlot = 0;
  static constexpr int kSlots = app::kSheetPileRowsMax;

  static const Layout& layout() {
    static const Layout kLayout{"frmAPDKouYaita",
                                "鋼矢板データの追加",
                                7830,
                                4350,
                                {420, 240, 7035, 3135},
                                {180, 3720, 1395, 435},
                                {4620, 3720, 1395, 435},
                                {6240, 3720, 1395, 435},
                                {{"No", 500, ""},
                                 {"矢板名称", 2000, ""},
                                 {"断面二次ﾓｰﾒﾝﾄ(cm4/m)", 1400, "#0", kProperty},
                                 {"断面係数(cm3/m)", 1600, "#0", kProperty},
                                 {"矢板の幅(mm)", 1400, "#0", kProperty},
                                 {"断面積(cm2/m)", 1400, "#0.0", kProperty}},
                                "KouYaita",
                                "追加鋼矢板ﾃﾞｰﾀﾌｧｲﾙ (*.kyt)|*.kyt|旧追加鋼矢板ﾃﾞｰﾀﾌｧｲﾙ (kouyaita.apd)|kouyaita.apd",
                                "KYT",
                                "矢板名称が重複しています。"};
    return kLayout;
  }
  static void set_up_columns(ui::GridModel&) {}
  // Gives the texts of columns 2 to 5 in grid order. fill_grid puts the row position and the name
  // in front and joins them with tabs, so a missing entry would shift the rest.
  static std::vector<std::string> values(const Row& row) {
    const Layout& l = layout();
    return {held(l, row.second_moment, 2), held(l, row.section_modulus, 3), held(l, row.pile_width, 4),
            held(l, row.section_area, 5)};
  }
  static Row read(const ui::GridModel& grid, int r) {
    Row row;
    // The name goes through fixed_text before names are compared. That makes "SP" and "SP  " the
    // same name, and also two names that differ only after the 32nd character.
    row.section_name = app::fixed_text(cell(grid, r, 1), app::kSectionNameChars);
    row.second_moment = number(grid, r, 2);
    row.section_modulus = number(grid, r, 3);
    row.pile_width = number(grid, r, 4);
    row.section_area = number(grid, r, 5);
    return row;
  }
  static app::FileResult load_catalog(const fs::path& folder, Table& table) {
    return app::LoadKouYaitaCatalog(folder, table);
  }
  static app::FileResult read_file(const fs::path& file, Table& table) { return app::ReadAddedSteelFile(file, table); }
  static void keep_identity(const Row& before, Row& row) { row.section_number = before.section_number; }
};

// ---- PC sheet piles -----------------------------------------------------------

constexpr const char* kJisPileText = "JIS矢板";
constexpr const char* kPortPileText = "港湾矢板";
constexpr int kPcKindColumn = 4;

// The kind of a PC pile decides which of columns 5 to 7 belong to the row. The lock rules,
// kind_text and read must agree on this split.
struct PcSheetPiles {
  using Table = app::PcYaitaTable;
  using Row = app::PcYaitaRow;
  static constexpr int kFirstSlot = 0;
  static constexpr int kSlots = app::kSheetPileRowsMax;

  static const Layout& layout() {
    static const Layout kLayout{"frmAPDPCYaita",
                                "PC矢板データの追加",
                                9255,
                                4320,
                                {420, 300, 8415, 3135},
                                {240, 3720, 1395, 435},
                                {6060, 3720, 1395, 435},
                                {7680, 3720, 1395, 435},
                                {{"No", 500, ""},
                                 {"矢板名称", 2000, ""},
                                 {"断面二次ﾓｰﾒﾝﾄ(cm4/m)", 1400, "#0", kProperty},
                                 {"断面係数(cm3/m)", 1600, "#0", kProperty},
                                 {"種別", 1000, ""},
                                 {"ひび割れﾓｰﾒﾝﾄ(kN･m/m)", 1400, "#0.000", kCrackingMoment},
                                 {"断面耐力(曲げ)使用限界状態(kN･m/m)", 2100, "#0.0", kMomentCapacity},
                                 {"断面耐力(曲げ)終局限界状態(kN･m/m)", 2100, "#0.0", kMomentCapacity},
                                 {"矢板の幅(mm)", 1400, "#0", kProperty},
                                 {"断面積(cm2/m)", 1400, "#0.0", kProperty}},
                                "PCYaita",
                                "追加PC矢板ﾃﾞｰﾀﾌｧｲﾙ (*.pcy)|*.pcy|旧追加PC矢板ﾃﾞｰﾀﾌｧｲﾙ (pcyaita.apd)|pcyaita.apd",
                                "PCY",
                                "矢板名称が重複しています。"};
    return kLayout;
  }
  static void set_up_columns(ui::GridModel& grid) {
    grid.set_col_align(kPcKindColumn, kCentred);
    grid.set_col_kind(kPcKindColumn, kChoiceColumn);
    grid.set_col_choices(kPcKindColumn, std::string(kJisPileText) + "|" + kPortPileText);
    // The values of the other kind are not the row's: they cannot be edited.
    grid.add_lock_rule(5, kPcKindColumn, kPortPileText);
    grid.add_lock_rule(6, kPcKindColumn, kJisPileText);
    grid.add_lock_rule(7, kPcKindColumn, kJisPileText);
  }
  // A kind code other than the two (possible only from a file) shows an
  // empty kind cell, which OK reads as the JIS kind.
  static std::string kind_text(std::int16_t kind) {
    if (kind == formats::kPcJisPile) return kJisPileText;
    if (kind == formats::kPcPortPile) return kPortPileText;
    return {};
  }
  // Eight texts for columns 2 to 9, the kind at column 4. The values of the other kind are written
  // as well, into cells the user cannot edit.
  static std::vector<std::string> values(const Row& row) {
    const Layout& l = layout();
    return {held(l, row.second_moment, 2),   held(l, row.section_modulus, 3),  kind_text(row.pile_kind),
            held(l, row.cracking_moment, 5), held(l, row.capacity_service, 6), held(l, row.capacity_ultimate, 7),
            held(l, row.pile_width, 8),      held(l, row.section_area, 9)};
  }
  static Row read(const ui::GridModel& grid, int r) {
    Row row;
    row.section_name = app::fixed_text(cell(grid, r, 1), app::kSectionNameChars);
    row.second_moment = number(grid, r, 2);
    row.section_modulus = number(grid, r, 3);
    row.pile_kind = cell(grid, r, kPcKindColumn) == kPortPileText ? formats::kPcPortPile : formats::kPcJisPile;
    // Reads the values of the chosen kind; the others keep what a fresh Row holds. A JIS pile
    // changed to a port pile thus loses its cracking moment on OK.
    if (row.pile_kind == formats::kPcJisPile) {
      row.cracking_moment = number(grid, r, 5);
    } else {
      row.capacity_service = number(grid, r, 6);
      row.capacity_ultimate = number(grid, r, 7);
    }
    row.pile_width = number(grid, r, 8);
    row.section_area = number(grid, r, 9);
    return row;
  }
  static app::FileResult load_catalog(const fs::path& folder, Table& table) {
    return app::LoadPcYaitaCatalog(folder, table);
  }
  static app::FileResult read_file(const fs::path& file, Table& table) { return app::ReadAddedPcFile(file, table); }
  static void keep_identity(const Row& before, Row& row) { row.section_number = before.section_number; }
};

// ---- wales --------------------------------------------------------------------

struct Wales {
  using Table = app::HroksTable;
  using Row = app::HroksRow;
  // Wale rows begin at slot 1, so position 0 is slot 1 and the last row stands in the slot equal
  // to the row count.
  static constexpr int kFirstSlot = 1;
  static constexpr int kSlots = app::kCatalogRowsMax;

  static const Layout& layout() {
    static const Layout kLayout{
        "frmAPDHroks", "腹起しデータの追加", 7830, 4350,
        {420, 240, 7035, 3135}, {180, 3720, 1395, 435}, {4620, 3720, 1395, 435}, {6240, 3720, 1395, 435},
        {{"No", 500, ""},
         {"腹起し名称", 3400, ""},
         {"断面二次ﾓｰﾒﾝﾄ(cm4)", 1400, "#0.0", kProperty},
         {"断面係数(cm3)", 1400, "#0.0", kProperty}},
        "Hroks",
        "追加腹起しﾃﾞｰﾀﾌｧｲﾙ (*.hks)|*.hks",
        "",
        "腹起し名称が重複しています。"};
    return kLayout;
  }
  static void set_up_columns(ui::GridModel&) {}
  static std::vector<std::string> values(const Row& row) {
    const Layout& l = layout();
    return {held(l, row.second_moment, 2), held(l, row.section_modulus, 3)};
  }
  // A wale name is kept as typed, of any length.
  static Row read(const ui::GridModel& grid, int r) {
    Row row;
    // No fixed length here, so a trailing blank makes another name: "W" and "W " pass the
    // duplicate check together.
    row.section_name = cell(grid, r, 1);
    row.second_moment = number(grid, r, 2);
    row.section_modulus = number(grid, r, 3);
    return row;
  }
  static app::FileResult load_catalog(const fs::path& folder, Table& table) {
    return app::LoadHroksCatalog(folder, table);
  }
  static app::FileResult read_file(const fs::path& file, Table& table) { return app::ReadAddedWaleFile(file, table); }
  // A wale keeps its choice in the wale list together with its number.
  static void keep_identity(const Row& before, Row& row) {
    row.section_number = before.section_number;
    // The grid has no column for the choice, so without this line OK would lose it.
    row.selected = before.selected;
  }
};

// ---- the common flow ----------------------------------------------------------

template <class Traits>
class TableDialog : public SectionDialog {
public:
  using Table = typename Traits::Table;
  using Row = typename Traits::Row;

  // Both references are kept, so the desktop and the table must outlive the dialog.
  TableDialog(ui::Desktop& desktop, Table& table) : desktop_(desktop), table_(table) {}

  void SetPath(const fs::path& folder) override { folder_ = folder; }

  void show() override {
    // A new form for each showing, so edits dropped by Cancel do not come back. form_ must be set
    // before show_modal, because the load handler reaches the grid through it.
    form_ = build_form();
    desktop_.show_modal(*form_);
  }

  // The user rows as the dialog would show them. The values a PC sheet pile
  // holds of the other kind are not the row's: OK drops them.
  std::optional<std::string> held_value_refusal(const std::string& opener) const override {
    // A separate grid filled like the shown one, so the check needs no open form and names the
    // cells as the dialog would.
    ui::GridModel g;
    fill_grid(g, user_rows(table_));
    for (int row = g.fixed_rows(); row <= g.last_data_row(); ++row) {
      for (int col = g.fixed_cols(); col < g.cols(); ++col) {
        // A JIS pile that brings a capacity from a file does not stop Run for it.
        if (g.is_locked(row, col)) continue;
        const std::string where = opener + "の「" + ui::cell_caption(g, row, col) + "」";
        if (auto refusal = ui::held_cell_refusal(g, row, col, where)) return refusal;
      }
    }
    return std::nullopt;
  }

private:
  std::unique_ptr<ui::Form> build_form() {
    const Layout& layout = Traits::layout();
    auto form = std::make_unique<ui::Form>(layout.form_name);
    form->set_caption(layout.caption);
    form->set_size(layout.width, layout.height);
    form->set_centred(true);
    form->add(ui::Kind::Grid, "qveflg").set_geometry(layout.grid);
    ui::tell_refused_cells(*form, desktop_);
    button(*form, "cmdImport", "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄ", layout.import_button, false);
    button(*form, "cmdOk", "OK", layout.ok_button, false);
    button(*form, "cmdCancel", "ｷｬﾝｾﾙ", layout.cancel_button, true);
    // The local unique_ptr is moved out on return, so the Cancel handler takes a reference to the
    // form itself, whose address stays the same.
    ui::Form& built = *form;
    // Filled at load time and not here, since grid() goes through form_, which show() has not
    // assigned yet.
    form->on_load([this] { set_grid(user_rows(table_)); });
    form->on(ui::Event::Click, "cmdImport", [this](ui::Control&) { import(); });
    form->on(ui::Event::Click, "cmdOk", [this](ui::Control&) { confirm(); });
    form->on(ui::Event::Click, "cmdCancel", [&built](ui::Control&) { built.close(); });
    return form;
  }

  static void button(ui::Form& form, const char* name, const char* caption, ui::Rect where, bool cancel) {
    ui::Control& control = form.add(ui::Kind::CommandButton, name);
    control.set_caption(caption);
    control.set_geometry(where);
    ui::Style style;
    style.cancel_button = cancel;
    control.set_style(style);
  }

  ui::GridModel& grid() { return form_->get("qveflg").grid(); }

  // Copies the rows marked as the user's that have a positive number, in table order. A row
  // numbered 0 or below is not shown, and as OK rebuilds the table from the grid, the next OK
  // drops it.
  static std::vector<Row> user_rows(const Table& table) {
    std::vector<Row> rows;
    for (int i = 0; i < table.row_count; ++i) {
      const Row& row = table.rows[static_cast<std::size_t>(Traits::kFirstSlot + i)];
      if (row.user_added == 1 && row.section_number > 0) rows.push_back(row);
    }
    return rows;
  }

  void set_grid(const std::vector<Row>& rows) { fill_grid(grid(), rows); }

  // A table longer than the grid's thirty data rows makes the grid grow, so
  // that every row is shown and read back.
  static void fill_grid(ui::GridModel& g, const std::vector<Row>& rows) {
    const Layout& layout = Traits::layout();
    g.set_redraw(false);
    g.clear();
    // 2 rows still give 1 + 30 = 31 grid rows; 35 rows give 36.
    g.set_rows(kFixedRows + std::max(kGridDataRows, static_cast<int>(rows.size())));
    g.set_cols(static_cast<int>(layout.columns.size()));
    g.set_fixed_rows(kFixedRows);
    g.set_fixed_cols(kFixedCols);
    g.set_row_height(0, kHeaderHeight);
    for (std::size_t c = 0; c < layout.columns.size(); ++c) g.set_col_width(static_cast<int>(c), layout.columns[c].width);
    for (std::size_t c = 0; c < layout.columns.size(); ++c) g.set_cell_text(0, static_cast<int>(c), layout.columns[c].header);
    for (std::size_t c = 1; c < layout.columns.size(); ++c) {
      g.set_col_format(static_cast<int>(c), layout.columns[c].format);
      g.set_col_domain(static_cast<int>(c), layout.columns[c].domain);
    }
    g.set_header_align(kCentred);
    g.set_col_align(kNumberColumn, kCentred);
    g.set_number_col(true, kNumberColumn);
    Traits::set_up_columns(g);
    g.set_grid_name(layout.grid_name);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The first cell is the position in the grid, not the section number: a first row numbered 5
      // shows as 1. Blanks around the name are cut. A steel row becomes, for example, 1, SP-A,
      // 1234.5, 100, 400 and 12.34, joined by tabs.
      std::string text = std::to_string(i + 1) + "\t" + std::string(platform::trim_blanks(rows[i].section_name));
      for (const std::string& value : Traits::values(rows[i])) text += "\t" + value;
      g.set_row_text(kFixedRows + static_cast<int>(i), text);
    }
    g.set_redraw(true);
  }

  void error_box(const std::string& text) {
    desktop_.show_box({text, kErrorTitle, ui::Buttons::Ok, ui::Icon::Critical});
  }

  // The file's rows replace the user rows only when the whole file reads and
  // fits; otherwise the box says why and the table stays as it was.
  void import() {
    const Layout& layout = Traits::layout();
    ui::FileDialogRequest request;
    request.mode = ui::FileDialogRequest::Mode::Open;
    request.folder = folder_;
    request.filter = layout.filter;
    request.default_extension = layout.default_extension;
    request.file_must_exist = true;
    request.keep_current_folder = true;
    request.hide_read_only = true;
    const std::optional<fs::path> chosen = desktop_.choose_file(request);
    if (!chosen) return;
    // load_catalog puts the copy back to the catalog rows, which drops the old user rows, and
    // read_file then adds those of the file. The order of the two calls therefore matters.
    Table imported = table_;
    if (const app::FileResult result = Traits::load_catalog(folder_, imported); !result) {
      error_box(result.message);
      return;
    }
    if (const app::FileResult result = Traits::read_file(*chosen, imported); !result) {
      error_box(result.message);
      return;
    }
    // From here the import is final: a later Cancel does not bring the old rows back. Unconfirmed
    // edits go too, as the grid is filled anew.
    table_ = imported;
    set_grid(user_rows(table_));
  }

  void confirm() {
    ui::GridModel& g = grid();
    // Must come before the cells are read, or a value still being typed would be missed.
    g.end_edit();
    std::vector<Row> rows;
    // Reads up to the last filled row, gaps included. An empty row in between becomes a row with
    // an empty name, so one gap passes and two count as a duplicate.
    for (int r = g.fixed_rows(); r <= g.last_data_row(); ++r) rows.push_back(Traits::read(g, r));
    // Checked before numbering, because number_rows finds old rows by name and would give two rows
    // of one name the same number.
    if (has_duplicate_name(rows)) {
      error_box(Traits::layout().duplicate_message);
      return;
    }
    number_rows(rows);
    Table rebuilt = table_;
    if (const app::FileResult result = Traits::load_catalog(folder_, rebuilt); !result) {
      error_box(result.message);
      return;
    }
    // Taken after the reload, when row_count covers the catalog rows alone, so the old user rows
    // use up no room.
    const int room = Traits::kSlots - rebuilt.row_count;
    if (static_cast<int>(rows.size()) > room) {
      error_box("追加できるデータは " + std::to_string(room) + " 件までです。");
      return;
    }
    // The slot is computed from the count before it grows: behind 10 catalog rows the first user
    // row goes to slot 10 for piles and to slot 11 for wales.
    for (Row& row : rows) {
      row.user_added = 1;
      rebuilt.rows[static_cast<std::size_t>(Traits::kFirstSlot + rebuilt.row_count)] = std::move(row);
      ++rebuilt.row_count;
    }
    table_ = rebuilt;
    form_->close();
  }

  // Compares every pair of grid rows, and letter case counts: "sp" and "SP" are two names. Catalog
  // names are not looked at, so a user row may repeat one.
  static bool has_duplicate_name(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = i + 1; j < rows.size(); ++j) {
        if (rows[i].section_name == rows[j].section_name) return true;
      }
    }
    return false;
  }

  // A row whose name a user row of the table already has keeps that row's
  // number; every other row takes the smallest number no user row of the
  // table holds and no earlier row of this pass took, so a number freed in
  // this pass is not given away before the next one. No free number: 0, a
  // row that is neither listed nor kept.
  void number_rows(std::vector<Row>& rows) const {
    const std::vector<Row> before = user_rows(table_);
    std::set<int> taken;
    for (int i = 0; i < table_.row_count; ++i) {
      const Row& row = table_.rows[static_cast<std::size_t>(Traits::kFirstSlot + i)];
      // The sign is dropped, so a user row numbered -3 keeps 3 from being given away, although
      // user_rows does not list it.
      if (row.user_added == 1) taken.insert(std::abs(static_cast<int>(row.section_number)));
    }
    for (Row& row : rows) {
      const auto same = std::find_if(before.begin(), before.end(),
                                     [&row](const Row& old) { return old.section_name == row.section_name; });
      if (same != before.end()) {
        // The kept number is already in `taken`, so no new row can get it, wherever that row
        // stands in the grid.
        Traits::keep_identity(*same, row);
        continue;
      }
      row.section_number = 0;
      for (int m = kFirstFreeNumber; m <= kLastFreeNumber; ++m) {
        // insert reports true only for a number that was not in the set, so one call both tests
        // and reserves it. With A=1 and B=2 in the table and A renamed to A2, the set starts as 1
        // and 2, and A2 gets 3.
        if (taken.insert(m).second) {
          row.section_number = static_cast<std::int16_t>(m);
          break;
        }
      }
    }
  }

  ui::Desktop& desktop_;
  Table& table_;
  fs::path folder_;
  // Null until the first show(), so grid() and confirm() belong to the form's handlers.
  std::unique_ptr<ui::Form> form_;
};

}  // namespace

std::unique_ptr<SectionDialog> make_steel_sheet_pile_dialog(ui::Desktop& desktop, app::KouYaitaTable& table) {
  return std::make_unique<TableDialog<SteelSheetPiles>>(desktop, table);
}

std::unique_ptr<SectionDialog> make_pc_sheet_pile_dialog(ui::Desktop& desktop, app::PcYaitaTable& table) {
  return std::make_unique<TableDialog<PcSheetPiles>>(desktop, table);
}

std::unique_ptr<SectionDialog> make_wale_dialog(ui::Desktop& desktop, app::HroksTable& table) {
  return std::make_unique<TableDialog<Wales>>(desktop, table);
}

}  // namespace dialogs
