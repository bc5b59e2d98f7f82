#pragma once
// Support for the anchorage engine's tests: the shared scratch folder, box
// recorder, exit code and CR LF files, and hand-written inputs.

#include "engines/hikae/hikae_input.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace hikae::testing {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::read_crlf_lines;
using test_support::read_file;
using test_support::ScratchFolder;
using test_support::write_crlf_lines;

// The anchor-pile values of an input as the main program writes them when no
// option is set: embedment-length factor 3, reduction rates 1, the ordinary
// case only.
inline hikae_input anchor_pile_input() {
  hikae_input in;
  in.rounding_switch = 1;  // rule B: a half rounds away from zero
  in.case_switch = 1;
  in.embedment_factor = 3.0;
  in.joint_reduction = {1.0, 1.0, 1.0};
  return in;
}

}  // namespace hikae::testing
