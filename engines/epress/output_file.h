#pragma once
// EPRESS writes its files through the output file of the formats' writing
// kit, which puts each file in place whole.

#include "formats/output_file.h"

namespace epress {

using formats::lower_case_name;
using formats::OutputFile;

}  // namespace epress
