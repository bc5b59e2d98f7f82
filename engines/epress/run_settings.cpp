/*
 * Checks the case mode first, then the digit count, and puts the refused value in the message; in
 * mode 1 the digit count is not looked at.
 */
#include "engines/epress/run_settings.h"

#include <string>

#include "platform/program_exit.h"

namespace epress {

void check_run_settings(const formats::CalDatSettings& settings) {
  if (settings.case_mode != 1 && settings.case_mode != 3) {
    platform::fatal_error("(ERROR)-検討SWの値(" + std::to_string(settings.case_mode) + ")には対応していません.");
  }
  if (settings.case_mode == 3 && settings.seismic_digits < 1) {
    platform::fatal_error("(ERROR)-震度の桁数(" + std::to_string(settings.seismic_digits) + ")が正しくありません.");
  }
}

}  // namespace epress
