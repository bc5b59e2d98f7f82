#pragma once
// Reads the calculation snapshot CAL_PMV.DAT into the project's records. The
// snapshot is a project file, so it is read through the project file's own
// record layout (project/project_layout.h); only the counts are taken as the
// listings need them: a negative count of an arbitrary table lists no row,
// and a tie or wale selection of -1 chooses every row.

#include "project/project_file.h"
#include "reports/listing/design_conditions.h"

namespace listing {

inline constexpr const char* kSnapshotName = app::kCalculationSnapshotFile;

// Fills `dc` from CAL_PMV.DAT in the current folder. A snapshot that cannot be
// opened, ends early, holds a non-number where a number belongs, a count
// beyond its table or a real beyond any quay wall's range that the design
// works with shows the error box and ends the program with exit code 1. A
// value of another anchorage type's page, a corrosion value that the
// design's page hides, the anchor plate's section data of the check method
// not chosen or of a case not computed, the coupled piles' section of the
// kind not driven, and the soil and given pressures of a replacement zone or
// of a table the design does not have are read as held.
void read_design_conditions(DesignConditions& dc);

}  // namespace listing
