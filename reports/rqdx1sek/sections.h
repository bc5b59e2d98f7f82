#pragma once
// The section writers of the design-conditions list. Each appends at most one
// section (its marker line, "@-" with the section number, a blank and the
// title, then its text lines) to the work file and returns 0; a writer whose
// condition is not met appends nothing.

#include "reports/listing/design_conditions.h"
#include "reports/listing/pipeline.h"

namespace rqdx1sek {

using listing::DesignConditions;
using listing::WorkFile;

int list_dimensions(WorkFile& out, const DesignConditions& dc);
int list_design_water_levels(WorkFile& out, const DesignConditions& dc);
// Also stores the worked-out residual water level into `dc`, which the
// figures draw.
int list_residual_water_level(WorkFile& out, const DesignConditions& dc);
int list_cohesion_reference(WorkFile& out, const DesignConditions& dc);
int list_surcharges(WorkFile& out, const DesignConditions& dc);
int list_water_unit_weight(WorkFile& out, const DesignConditions& dc);
int list_design_seismic_coefficient(WorkFile& out, const DesignConditions& dc);
int list_allowable_stresses(WorkFile& out, const DesignConditions& dc);
int list_allowable_head_displacement(WorkFile& out, const DesignConditions& dc, int displacement_check);
int list_corrosion_allowances(WorkFile& out, const DesignConditions& dc);
int list_embedment_factor(WorkFile& out, const DesignConditions& dc);

}  // namespace rqdx1sek
