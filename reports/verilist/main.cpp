// VERILIST: the input-data check list.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "reports/verilist/check_list.h"

// The clock is read once, so header and list carry the same time.
int main() {
  return engine::run_program(engine::kVerilistCaption, [] { verilist::check_list_main(formats::local_time_now()); });
}
