#pragma once
// The lateral-resistance-constant charts (KHKSKC.PZK): the published chart a
// lateral constant of the anchor pile is read from, on log-log axes with the
// N value across and the constant up, and the design point (N, k) marked when
// N lies within the chart.

#include "reports/common/figure_file.h"

namespace ancrep {

// kh of Chang's method: chart kind 0 Yokoyama's chart, 1 the Fukuoka-Uto
// chart.
void write_kh_chart(double k, double n_value, int chart_kind, report::figure_setup& setup);
// ks of S-type ground (N: the rate of increase of N).
void write_ks_chart(double k, double n_value, report::figure_setup& setup);
// kc of C-type ground.
void write_kc_chart(double k, double n_value, report::figure_setup& setup);

}  // namespace ancrep
