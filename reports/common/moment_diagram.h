#pragma once
// The bending-moment diagrams: the embedment chapters' (ZM_ZMT<case>.PZK), the
// moment of the front wall against its level, and the anchor pile's by
// Chang's method (ZM_CMT<case>.PZK) against its depth; a fixed frame with a moment
// axis, a level axis labelled every 0.5 m (more coarsely where a long wall or
// pile leaves the labels no room), the curve drawn as short chords
// through four-point Lagrange interpolation, and a leader with the maximum
// moment.
//
// The curve is interpolated separately between given boundary levels so that
// its kinks there stay sharp; a stretch with fewer than four table points is
// recomputed from the load table.

#include <span>
#include <string_view>

#include "engines/common/load_integration.h"
#include "formats/result_sections.h"
#include "reports/common/chapter_file.h"
#include "reports/common/moment_scale.h"

namespace report {

// The load table a stretch of the curve is recomputed from.
struct moment_diagram_loads {
  double reference_level = 0;  // the level of depth 0 (the tie)
  int strip_count = 0;
  engine::LoadColumns columns;  // depths below reference_level
  double tie_reaction = 0;
  double origin_offset = 0;
};

// Writes "$1" and the figure name into `chapter`, then the figure
// ZM_ZMT<case>.PZK of `table` (positions are levels, from the top down).
// `boundaries` are levels in descending order; a stretch between two of them
// that holds no interval of the table is skipped. The triangle columns of the
// load table are rewritten by the integration.
void write_moment_diagram(ChapterFile& chapter, int case_index, const formats::MomentTable& table,
                          std::span<const double> boundaries, const moment_diagram_loads& loads);

// Writes "$1" and the figure name into `chapter`, then the figure
// ZM_CMT<case>.PZK of `table`, whose positions are depths (from the top down),
// drawn through the table's own points; the maximum moment is labelled with
// `moment_unit` ("kN･m/m" per metre of wall, "kN･m/本" per tie).
void write_moment_diagram_chang(ChapterFile& chapter, int case_index, const formats::MomentTable& table,
                                std::string_view moment_unit);

// The cubic through four points with distinct abscissas, at t.
double interpolate_lagrange4(const double (&x)[4], const double (&y)[4], double t);

}  // namespace report
