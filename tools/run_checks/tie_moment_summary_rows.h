#pragma once
// The summary of the moments about the tie point that the free-earth-support
// embedment chapter prints where the case has other loads: each strip's
// levels and triangle moments as its side's table prints them, the other
// loads' moments (each load's force times its arm, set on the first strip
// reaching its level), the running totals (the active side's times the
// required safety factor) and the totals at the balance strip's bounds; and
// the numbers of the triangles of both sides' tables, with or without other
// loads.

#include <optional>
#include <vector>

#include "formats/cal_dat.h"
#include "tools/run_checks/chapter_fields.h"

namespace sweep {

// The strips of the embedment chapter's two tables of load triangles about
// the tie point, the active side's and the passive side's (FRE_TMG2 where the
// case has other loads, else FRE_TMO2 with their running totals).
struct TriangleTables {
  std::vector<const PlacedTemplate*> active, passive;
};

TriangleTables triangle_tables(const std::vector<PlacedTemplate>& chapter);

// `factor` is the case's required safety factor, `tie_level` the level of
// the tie and `loads` the case's other loads of the input, each where the
// run tells it.
void check_tie_moment_summary(const std::vector<PlacedTemplate>& chapter, std::optional<double> factor,
                              std::optional<double> tie_level, const formats::CalDatOtherLoads* loads,
                              Recomputation& check);

}  // namespace sweep
