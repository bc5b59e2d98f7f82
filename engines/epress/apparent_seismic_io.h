#pragma once
// The apparent-seismic section of DOATSU.SIK: written by the earth-pressure
// engine, read back by the earth-pressure report.

#include <cstdio>
#include <string_view>

#include "formats/result_reader.h"

#include "engines/epress/apparent_seismic_table.h"

namespace epress {

// Writes the section of `table` (heading, two header lines, five lines per
// layer) at the current position of `file`.
void write_apparent_seismic(std::FILE* file, const apparent_seismic_table& table);

// Reads one section from the current position of `file` (the heading and other
// '$' lines are skipped). A count beyond the table, a switch or kind outside
// its values, layers that do not run down from the top, and anything else the
// result readers refuse end the program naming the file and the line.
void read_apparent_seismic(engine::ResultFile& file, apparent_seismic_table& table);

}  // namespace epress
