#pragma once
// EPRESS writes its files through the engine base library's output file.

#include "formats/output_file.h"

namespace epress {

using formats::lower_case_name;
using formats::OutputFile;

}  // namespace epress
