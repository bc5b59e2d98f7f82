#pragma once
// The apparent-seismic section of DOATSU.SIK: written by the earth-pressure
// engine, read back by the earth-pressure report.

#include <cstdio>

#include "engines/epress/apparent_seismic_table.h"

namespace epress {

// Writes the section of `table` (heading, two header lines, five lines per
// layer) at the current position of `file`.
void write_apparent_seismic(std::FILE* file, const apparent_seismic_table& table);

// Reads one section from the current position of `file` (the heading and other
// '$' lines are skipped). Returns 0. Layers beyond the table's capacity are
// read past and dropped, so the file stays at the section's end; a negative
// count reads no layers.
int read_apparent_seismic(std::FILE* file, apparent_seismic_table& table);

}  // namespace epress
