#pragma once
// The stand-in for the outside candidate chooser CANDPICK: it reads the
// candidates that an engine left in its file (formats/candpick_dat.h) and
// answers in place with the chosen index (from 0).
//
// The choice comes from the scripted answer source (platform/script.h), as a
// user picks from the list: an answer that is not the index of a candidate is
// refused (written to standard error with the reason) and the next one taken,
// and "cancel" plays the user's Cancel. Without a script the user picks from a
// list on the desktop; a user who cancels gets the answer
// formats::kCandidateChoiceCancelled, on which the engine ends the run. With no
// scripted answer left, or with neither a script nor a desktop, the first
// candidate (0) is chosen. Every choice is written to standard error.

#include <filesystem>
#include <string>
#include <vector>

#include "formats/candpick_dat.h"

namespace outside {

// The dialog program's arguments (platform/dialog_program.h, CP932) of the
// list the user picks from: what the candidates are for and in which case,
// then one row per candidate with its number and its level in m (and its
// bending moment for the maximum-moment candidates).
std::vector<std::string> candidate_list_arguments(const formats::CandidateRequest& request);

// Answers the request in `folder`. Returns the program's exit code: 0 after
// answering, 1 when the list on the desktop gives no index of a candidate
// (the file is then left as it was, and the engine sees no answer). A file
// that cannot be read or rewritten ends the program with the error box naming
// it (exit code 1, platform::fatal_error). A list that cannot be shown to the user at
// the display ends the program with 1 and leaves the file unanswered.
int answer_candidate_request(const std::filesystem::path& folder);

}  // namespace outside
