#pragma once
// The engine's working records as the records of its result files: the run
// settings as the header of NEIRE.SIK, and the moment diagrams and other loads
// as the shared sections hold them, at levels (tie level - depth) where the
// engine works in depths below the tie.

#include <cstdio>
#include <string_view>

#include "engines/common/rounding.h"
#include "engines/neire/neire_records.h"
#include "formats/cal_nir.h"
#include "formats/neire_sik.h"
#include "formats/result_sections.h"

namespace neire {

formats::NeireSikHeader sik_header_of(const formats::CalNir& settings);
formats::MomentTable moment_table_of(const engine::DepthDatum& tie, const MomentDiagram& diagram);
formats::OtherLoadsTable other_loads_table_of(const engine::DepthDatum& tie, const OtherLoads& loads);

// The section of NEIRE.SIK or NEIRE.DAT under `heading`.
void write_moment_table(const engine::DepthDatum& tie, std::FILE* file, const MomentDiagram& diagram,
                        std::string_view heading);
void write_other_loads(const engine::DepthDatum& tie, std::FILE* file, const OtherLoads& loads,
                       std::string_view heading);

}  // namespace neire
