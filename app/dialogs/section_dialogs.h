#pragma once
// The section-table dialogs of the Options menu: the user's own steel sheet
// piles (frmAPDKouYaita), PC sheet piles (frmAPDPCYaita) and wales
// (frmAPDHroks), kept as the user rows that follow the catalog rows of the
// candidate tables.
//
// Each dialog shows the table's user rows in a grid. An import replaces the
// user rows by those of a chosen file at once; OK checks the names for
// duplicates, keeps the section number of every row whose name is unchanged,
// numbers the others afresh and rebuilds the table from the catalogs and the
// grid. Cancel and the close box write nothing back. A number is shown as the
// table holds it, one held finer than its column's pattern marked, and OK
// keeps it until the user types another in its cell.
//
// The dialogs keep the tables safe: a file that cannot be read or a catalog
// that cannot be reloaded is reported in a box and leaves the table as it
// was, and rows that do not fit the table are refused with a box, the dialog
// staying open.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ui/desktop.h"
#include "project/catalog_tables.h"

namespace dialogs {

class SectionDialog {
public:
  virtual ~SectionDialog() = default;

  // The folder of the catalogs, which is also where the import's file
  // dialog starts.
  virtual void SetPath(const std::filesystem::path& folder) = 0;
  // Builds the dialog, shows it modal and returns when it is closed.
  virtual void show() = 0;
  // The message that refuses to run with a number a user row of the table
  // holds outside its column's domain or finer than its column's pattern, as
  // only a file brings it, naming the dialog by `opener` (the menu command
  // that opens it), the cell as the dialog shows it and the value; nullopt
  // when Run takes every row.
  virtual std::optional<std::string> held_value_refusal(const std::string& opener) const = 0;
};

std::unique_ptr<SectionDialog> make_steel_sheet_pile_dialog(ui::Desktop& desktop, app::KouYaitaTable& table);
std::unique_ptr<SectionDialog> make_pc_sheet_pile_dialog(ui::Desktop& desktop, app::PcYaitaTable& table);
std::unique_ptr<SectionDialog> make_wale_dialog(ui::Desktop& desktop, app::HroksTable& table);

}  // namespace dialogs
