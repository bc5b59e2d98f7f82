#pragma once
// The apparent-seismic section of DOATSU.SIK: written by the earth-pressure
// engine, read back by the earth-pressure report.

#include <cstdio>
#include <string_view>

#include "engines/epress/apparent_seismic_table.h"

namespace epress {

// Writes the section of `table` (heading, two header lines, five lines per
// layer) at the current position of `file`.
void write_apparent_seismic(std::FILE* file, const apparent_seismic_table& table);

// Reads one section from the current position of `file` (the heading and other
// '$' lines are skipped). Returns 0. Layers beyond the table's capacity are
// read past and dropped, so the file stays at the section's end; a negative
// count reads no layers. A value that is not a finite number, or decimals
// beyond any a coefficient can carry, end the program naming `file_name`.
int read_apparent_seismic(std::FILE* file, std::string_view file_name, apparent_seismic_table& table);

}  // namespace epress
