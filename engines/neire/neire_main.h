#pragma once
// The main routine of NEIRE, the embedment engine.

#include "engines/common/sections.h"
#include "formats/cal_nir.h"

namespace neire {

// The sections the input chooses for the front wall: its member kind, the
// chosen catalog and user-added numbers and the given steel-pipe sheet piles.
engine::SectionRequest section_request(const formats::CalNir& settings);

// The whole run in the current (program) folder. Fatal failures end it through
// platform::ProgramExit (run by engine::run_program).
void neire_main();

}  // namespace neire
