#pragma once
// Test fixtures of the earth-pressure engine: the input of a run as the
// record of CAL_DAT.DAT (formats/cal_dat_samples_for_test.h), written by the
// file's own writer where a test needs the file; tests change the fields they
// need.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <functional>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/epress_main.h"
#include "engines/epress/run_settings.h"
#include "formats/cal_dat_samples_for_test.h"
#include "platform/boxes.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/scratch_folder.h"

namespace epress::testing {

// The sound port quay and its layer builders, shared with the tests of the
// file itself.
using formats::testing::add_layer;
using formats::testing::c_phi_layer;
using formats::testing::clay_layer;
using formats::testing::port_fixture;
using formats::testing::sand_layer;

// --- running engine code in a test ---

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

// A run state holding the fixture's input as if read from the file, with the
// run's rounding rule set.
inline std::unique_ptr<EpressState> state_from(const formats::CalDat& f) {
  auto state = std::make_unique<EpressState>();
  allocate_run_records(*state);
  state->settings = f.settings;
  *state->land_input = f.land;
  *state->sea_input = f.sea;
  return state;
}

}  // namespace epress::testing
