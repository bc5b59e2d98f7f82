#pragma once
// The data of the anchorage's first chapter that its later pages take: the
// anchor pile's conditions, section, corrosion and lateral constants, and the
// anchor plate's conditions and given pressures, each recomputed from the
// values the chapter prints, from the run's anchorage input (CAL_HKE.DAT)
// and from the shipped catalogs of the program folder.

#include <filesystem>
#include <vector>

#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/member_rows.h"

namespace sweep {

// The anchor pile: the top level the tie level plus the input's length
// above the tie, the tie level the input's, the projections the input's;
// I and Z of the section named (a pipe's and an H pile's from their
// dimensions or the input's values, a sheet pile's from its catalog), each
// copy of them and of E the same; the corrosion loss from the input's rate
// and life (or allowance), the corroded I' and Z' by the corroded pipe's
// ring, the sheet pile's chart (Z' = Z − α·t1, I' = (h − (t1 + t2)/2)·Z'/10,
// α read between the catalog's coefficients at t2/t1) or the reduction
// ratio, cut to the input's significant digits; the widths and the joint
// efficiencies' reduced values; the lateral constant from N by its chart
// (or the input's), the kh of the road-bridge formula from E0 and α, its
// 3/4 and each copy of the constant used. The anchor plate: its levels and
// the pressures the design gives.
void check_anchor_pile_data_rows(const std::filesystem::path& program_folder, const std::vector<Item>& items,
                                 MemberFindings out);

}  // namespace sweep
