#pragma once
// The load diagrams of the free-earth-support chapters and the sketch of the
// method:
// - FRE_NMZ<case>.PZK, laid on its side: the active and passive loads of the
//   balance about the tie, every load triangle numbered;
// - FRE_HNR<case>.PZK and FRE_MO<case>.PZK: the earth-pressure polygons cut at
//   the bottom of the reaction loads or of the maximum-moment loads, drawn
//   dashed where they differ from that table's own polygon, which is drawn
//   with numbered triangles, its levels and its intensities;
// - FRE_NEI.PZK, the fixed sketch of the balance.
// Each diagram appends its placement line to the chapter after it is written.

#include "engines/neire/neire_records.h"
#include "reports/common/chapter_file.h"
#include "reports/common/figure_file.h"
#include "reports/embrep/free_earth_support.h"

namespace embrep {

void write_free_earth_sketch(report::figure_setup& figure);

void write_embedment_load_diagram(report::ChapterFile& chapter, report::figure_setup& figure,
                                  const free_earth_settings& settings, const free_earth_case& c,
                                  const formats::LoadStripTable& active, const formats::LoadStripTable& passive);

void write_reaction_load_diagram(report::ChapterFile& chapter, report::figure_setup& figure,
                                 const free_earth_settings& settings, const free_earth_case& c,
                                 const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                 const formats::LoadStripTable& reaction);

void write_moment_load_diagram(report::ChapterFile& chapter, report::figure_setup& figure,
                               const free_earth_settings& settings, const free_earth_case& c,
                               const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                               const formats::LoadStripTable& max_moment);

// The intensity of `table` at `level`: at a strip boundary the value just
// above it, inside a strip the interpolation rounded to 3 decimals, outside
// the table 0.
double value_at_level(const free_earth_settings& s, const formats::LoadStripTable& table, double level);

}  // namespace embrep
