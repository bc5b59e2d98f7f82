/*
 * Reads the tie-member and wale catalogs into typed rows and writes rows back as catalog lines.
 * The three public readers differ only in file, cells per row and a small function that fills one
 * row; read_catalog_rows does the rest: it gets the lines, checks the count line, then passes each
 * counted line through a RowCells. RowCells keeps the first fault of its row, so the row functions
 * read straight on without checking, and the fault is asked for once the row is done. One fault
 * drops all the rows.
 */
#include "formats/member_catalogs.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "formats/item_file.h"
#include "formats/readers.h"
#include "formats/value_domains.h"

namespace formats {

namespace {

using Fault = MemberCatalogFault;

// The blank-separated cells of a line.
std::vector<std::string> cells_of(std::string_view line) {
  // Only the blank separates cells. A tab stays inside its cell, so "150\t75" is one cell and is
  // then refused as a number.
  std::vector<std::string> cells;
  std::size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) return cells;
    // For the last cell find() gives npos, the largest size, and min() brings it back to the end
    // of the line.
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    cells.emplace_back(line.substr(pos, end - pos));
    pos = end;
  }
}

// A lone "-" is refused here whatever is_number_token() says of it.
bool is_number(const std::string& cell) { return cell != "-" && formats::is_number_token(cell); }

// The cells of one row, taken from the front; the first fault is kept and
// every later cell reads empty.
class RowCells {
public:
  // Surplus cells are found before any cell is read, so they win over a bad value in the same row.
  // Missing cells are no fault yet: next() gives an empty cell for them, which the number check
  // refuses as BadValue.
  RowCells(const CatalogLine& line, std::size_t expected) : cells_(cells_of(line.text)), line_(line.number) {
    if (cells_.empty()) {
      fault_ = Fault{Fault::Kind::BlankRow, line_, {}, 0};
    } else if (cells_.size() > expected) {
      fault_ = Fault{Fault::Kind::ExtraCells, line_, cells_[expected], 0};
    }
  }

  std::string text(std::size_t longest) {
    std::string cell = next();
    if (cell.size() > longest) refuse(Fault::Kind::BadName, cell);
    return cell;
  }

  // A number within `domain` as written, within `longest` bytes.
  std::string number_text(std::size_t longest, const ValueDomain& domain) {
    std::string cell = next();
    // The domain is checked before the length, and the first fault stays: a diameter of 33 ones is
    // refused naming its domain, not for its length.
    refuse_unless_within(cell, domain);
    if (cell.size() > longest) refuse(Fault::Kind::BadValue, cell);
    return cell;
  }

  double number(const ValueDomain& domain) {
    const std::string cell = next();
    refuse_unless_within(cell, domain);
    // After a fault the cell may be empty or no number, so it isn't converted. The 0.0 never
    // reaches a caller, as the whole row is refused.
    return fault_ ? 0.0 : formats::to_real(cell);
  }

  // Moves the fault out, so it is called once, on std::move(cells), after the row's last cell has
  // been read.
  std::optional<Fault> fault() && { return std::move(fault_); }

private:
  std::string next() {
    if (fault_) return {};
    return next_ < cells_.size() ? cells_[next_++] : std::string();
  }
  void refuse(Fault::Kind kind, const std::string& cell, const ValueDomain* domain = nullptr) {
    if (!fault_) fault_ = Fault{kind, line_, cell, 0, domain};
  }
  // A number outside `domain` is refused naming it.
  void refuse_unless_within(const std::string& cell, const ValueDomain& domain) {
    if (!is_number(cell)) {
      refuse(Fault::Kind::BadValue, cell);
    } else if (!holds(domain, formats::to_real(cell))) {
      // The fault keeps a pointer to `domain`, which must therefore outlive it. The readers below
      // pass namespace constants; a temporary would leave the pointer dangling.
      refuse(Fault::Kind::BadValue, cell, &domain);
    }
  }

  std::vector<std::string> cells_;
  std::size_t next_ = 0;
  std::size_t line_;
  std::optional<Fault> fault_;
};

// The number of rows from the count line, or its fault.
std::optional<Fault> count_fault(const CatalogLine& line, std::size_t& count) {
  const std::vector<std::string> cells = cells_of(line.text);
  // A blank count line gives an empty cell, which is refused as CountNotANumber.
  const std::string cell = cells.empty() ? std::string() : cells.front();
  if (cell == "-" || !formats::is_number_token(cell)) return Fault{Fault::Kind::CountNotANumber, line.number, cell, 0};
  const std::optional<int> whole = formats::whole_number(cell);
  if (!whole) return Fault{Fault::Kind::CountNotWhole, line.number, cell, 0};
  // This range check must come before the cast below, which would turn a negative count into a
  // huge one.
  if (*whole < 0 || *whole > kMemberCatalogRowsMax) {
    return Fault{Fault::Kind::CountOutOfRange, line.number, cell, *whole};
  }
  count = static_cast<std::size_t>(*whole);
  return std::nullopt;
}

// Reads the catalog `file` with `read_row`, which takes the row's cells.
template <typename Row, typename ReadRow>
MemberCatalogRows<Row> read_catalog_rows(const std::filesystem::path& folder, const MemberCatalogFile& file,
                                         std::size_t cells_per_row, ReadRow read_row) {
  const MemberCatalog catalog = read_member_catalog(folder, file);
  MemberCatalogRows<Row> read;
  read.status = catalog.status;
  read.path = catalog.path;
  // A catalog that wasn't read is told by its status alone, without a fault.
  if (catalog.status != MemberCatalog::Status::Read) return read;
  // Moves `read` into the result, so each call has to be returned at once.
  const auto refuse = [&read](Fault fault) {
    read.rows.clear();
    read.fault = std::move(fault);
    return std::move(read);
  };
  if (catalog.lines.empty()) return refuse({Fault::Kind::NoCountLine, catalog.line_count, {}, 0});
  std::size_t count = 0;
  if (auto fault = count_fault(catalog.lines.front(), count)) return refuse(std::move(*fault));
  // The lines include the count line: a count of 2 needs 3 lines, so 2 lines are already too few.
  if (catalog.lines.size() <= count) return refuse({Fault::Kind::TooFewRows, catalog.line_count, {}, 0});
  for (std::size_t i = 1; i <= count; ++i) {
    RowCells cells(catalog.lines[i], cells_per_row);
    Row row = read_row(cells);
    if (auto fault = std::move(cells).fault()) return refuse(std::move(*fault));
    read.rows.push_back(std::move(row));
  }
  return read;
}

// format_double() gives no text for NaN or infinity; "0" then fills the cell so that the later
// ones keep their places.
std::string number_cell(double value) { return format_double(value).value_or("0"); }

}  // namespace

MemberCatalogRows<TieRodRow> read_tie_rod_catalog(const std::filesystem::path& folder) {
  // The cell count given here must match the cells the function takes. A larger one would let a
  // surplus cell through, a smaller one would refuse good rows.
  return read_catalog_rows<TieRodRow>(folder, kTieRodCatalog, 2, [](RowCells& cells) {
    TieRodRow row;
    row.designation = cells.text(std::string::npos);
    row.diameter = cells.number_text(kTieRodDiameterBytes, kTieRodDiameterDomain);
    return row;
  });
}

MemberCatalogRows<TieMemberRow> read_tie_member_catalog(const std::filesystem::path& folder,
                                                        const MemberCatalogFile& file) {
  return read_catalog_rows<TieMemberRow>(folder, file, 3, [](RowCells& cells) {
    TieMemberRow row;
    row.name = cells.text(kTieMemberNameBytes);
    row.ordinary_tension = cells.number(kTieTensionDomain);
    row.extraordinary_tension = cells.number(kTieTensionDomain);
    return row;
  });
}

MemberCatalogRows<WaleRow> read_wale_catalog(const std::filesystem::path& folder) {
  return read_catalog_rows<WaleRow>(folder, kWaleCatalog, 6, [](RowCells& cells) {
    WaleRow row;
    // The order of the pointers is the order of the cells in the file: H, B, t1, t2.
    for (double* size : {&row.depth_h, &row.width_b, &row.thickness_t1, &row.thickness_t2}) {
      *size = cells.number(kChannelSizeDomain);
    }
    row.second_moment = cells.number(kSectionPropertyDomain);
    row.section_modulus = cells.number(kSectionPropertyDomain);
    return row;
  });
}

// Cells are told apart by blanks alone, so the row reads back the same only if its designation
// holds none.
std::string catalog_line(const TieRodRow& row) { return row.designation + "  " + row.diameter; }

std::string catalog_line(const TieMemberRow& row) {
  return row.name + "  " + number_cell(row.ordinary_tension) + "  " + number_cell(row.extraordinary_tension);
}

std::string catalog_line(const WaleRow& row) {
  std::string line;
  for (double value :
       {row.depth_h, row.width_b, row.thickness_t1, row.thickness_t2, row.second_moment, row.section_modulus}) {
    line += (line.empty() ? "" : "  ") + number_cell(value);
  }
  return line;
}

}  // namespace formats
