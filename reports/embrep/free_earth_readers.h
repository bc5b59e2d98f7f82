#pragma once
// Readers of the NEIRE.SIK sections that the free-earth-support chapters
// print, into the records of the embedment engine that writes them. The file
// carries depths as levels; the readers turn them back into depths below the
// tie (`tie_level` - level).

#include "engines/neire/neire_records.h"
#include "reports/common/result_readers.h"

namespace embrep {

// A load-strip section: its strips and the rows after them (at most one, the
// extra row with its strip line and its top line only). Returns the number of
// those rows.
int read_load_strips(report::ResultFile& file, neire::load_strip_table& table, double tie_level);

void read_embedment_length(report::ResultFile& file, neire::embedment_length_record& record, double tie_level);
void read_virtual_bottom(report::ResultFile& file, neire::virtual_bottom_record& record, double tie_level);
void read_shear_zero(report::ResultFile& file, neire::shear_zero_record& record, double tie_level);

}  // namespace embrep
