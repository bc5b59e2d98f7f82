// plate_check_run: the main program's anchor-plate section check alone, for
// the tests that run it on damaged loads. Works in the current folder: reads
// HIKAEBAN.DAT, checks the hand-checked plate of the tests by the design
// method given as the one argument (0 allowable stresses, 1 limit states) and
// writes the plate's chapter. A refusal, which the main program shows in a
// box, is printed and ends the run with exit code 1.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/anchorplate/plate_fixture.h"
#include "app/anchorplate/plate_section_check.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  app::ProjectData data;
  data.anchor_plate = anchorplate::fixture::plate(static_cast<std::int16_t>(std::atoi(argv[1])));
  const anchorplate::PlateCheckOutcome outcome = anchorplate::check_anchor_plate(data);
  for (const auto& refusal : {outcome.refusal, outcome.chapter_problem}) {
    if (refusal) {
      std::printf("%s\n", platform::cp932_to_utf8(refusal->text).c_str());
      return 1;
    }
  }
  return 0;
}
