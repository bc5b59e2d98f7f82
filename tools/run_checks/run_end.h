#pragma once
// How a finished run ended: it completed, or it stopped for a reason a
// design can have. Findings are texts (code page 932), empty when sound.

#include <string>
#include <vector>

namespace sweep {

// A stop a design may meet: the message its box shows (code page 932) and
// why a design can reach it.
struct KnownStop {
  const char* message;
  const char* reason;
};
const std::vector<KnownStop>& known_stops();

// How the driver's log of a finished run (standard output and error) says
// it ended: 0 completed, 1 stopped, -1 neither.
int exit_code_of_log(const std::string& output);

// A run that did not complete must have stopped for a reason a design can
// have: a question answered No, the collapse-angle prompt left without
// angles, or a box of `known_stops()` just before the run's own box of the
// stop. Any other stop names the message that stopped it. A program that
// refuses a file another program wrote (a message naming a line of a file),
// a crash, a run that did not end, and a refusal for a given collapse angle
// of 0 when the design's given seismic angle of clay (`given_seismic_angle`,
// degrees) is not 0 are faults too. `output` is what the run printed,
// standard output and error together.
//
// `reasons` says whether the reason of a stop is judged: the edge sweep types
// the far ends of the fields' domains, where Run's own checks and the
// engines' refusals of a value are stops of their own, and judges only the
// faults.
enum class StopReasons { Judged, NotJudged };
std::vector<std::string> check_run_end(int exit_code, const std::string& output, double given_seismic_angle,
                                       StopReasons reasons = StopReasons::Judged);

}  // namespace sweep
