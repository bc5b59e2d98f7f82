#pragma once
// The earth-pressure rows of the report chapters, each recomputed from the
// values its own row and its table print, by the rule the chapter prints for
// it: the soil constants (phi, cohesion, unit weight, seismic coefficient of
// the layer) and the coefficients and strengths (overburden, surcharge,
// collapse angle, coefficient, the strengths of clay, the pressure).
//
// These are independent of the engines on purpose: the formulas are written
// out here again, from the printed numbers, so that a row the engines
// computed wrong, or did not compute, does not agree with them.

#include <map>
#include <string>
#include <vector>

#include "tools/run_checks/chapter_context.h"

namespace sweep {

// The methods printed in the chapter lines (code page 932); `methods` keeps
// what it held for what the lines do not print.
void read_printed_methods(const std::vector<std::string>& lines, PrintedMethods& methods);

// Every row of the chapter lines that does not follow from its printed
// inputs, one text (code page 932) per finding, naming the table, the row's
// levels, the field, what is printed and what the inputs give.
// `rows_checked`, when given, counts per check the rows recomputed.
std::vector<std::string> check_pressure_rows(const std::vector<std::string>& lines, const ChapterContext& context,
                                             std::map<std::string, int>* rows_checked = nullptr);

}  // namespace sweep
