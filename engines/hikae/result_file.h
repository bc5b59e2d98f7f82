#pragma once
// A result file the anchorage engine writes in the program folder: an
// engine::OutputFile whose messages name the file as the engine spells it.
// Printed into memory, it is put in place at close() through a temporary file
// and a rename; a file that cannot be created or written, or that would hold
// a number that could not be computed, ends the run with an error box naming
// it (exit code 1) and leaves the file that was there before untouched.

#include <string>
#include <string_view>

#include "engines/common/output_file.h"

namespace hikae {

class ResultFile : public engine::OutputFile {
public:
  explicit ResultFile(std::string_view name) : engine::OutputFile(name, std::string(name)) {}

  // Drops what was written so far and starts the file again, empty.
  void recreate() { discard(); }
};

}  // namespace hikae
