#pragma once
// The tie-member and wale catalogs as the batch programs use them: the rows,
// or for a catalog that cannot be read or is damaged the error box in the
// words of the labelled data files, then exit code 1.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/member_catalogs.h"
#include "platform/program_exit.h"

namespace engine {

// What a program calls the parts of a catalog in its messages.
struct MemberCatalogWords {
  std::string_view missing;  // the error box of a catalog that cannot be read
  std::string_view values;   // a row's values: "タイ材データ"
  std::string_view name{};   // a row's name, also for a blank row; empty: `values`
};

// The error box of `fault` in the catalog `file_name`, then exit code 1.
[[noreturn]] void refuse_member_catalog(std::string_view file_name, const formats::MemberCatalogFault& fault,
                                        const MemberCatalogWords& words);

// The rows of the catalog `read` from `file`.
template <typename Row>
std::vector<Row> member_catalog_rows(formats::MemberCatalogRows<Row> read, const formats::MemberCatalogFile& file,
                                     const MemberCatalogWords& words) {
  if (read.status != formats::MemberCatalog::Status::Read) platform::fatal_error(words.missing);
  if (read.fault) refuse_member_catalog(file.name, *read.fault, words);
  return std::move(read.rows);
}

}  // namespace engine
