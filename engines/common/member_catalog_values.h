#pragma once
// The tie-member and wale catalogs as the batch programs read them: their
// value lines (every line that begins with '$' is a label) read in order, with
// the messages of the labelled data files for a value that is missing or not a
// number.

#include <string_view>

#include "formats/catalog_files.h"
#include "formats/readers.h"

namespace engine {

// The values of `file` in the current (program) folder; a catalog that cannot
// be read ends the program with the error box `missing`.
ValueReader member_catalog_values(const formats::MemberCatalogFile& file, std::string_view missing);

}  // namespace engine
