#pragma once
// The stand-in for the outside collapse-angle program FAILANG: it reads the
// layer that an engine left in its file (formats/failang_dat.h; angles in
// degrees, negative when the formulas gave none) and answers in place with
// the angles the user enters.
//
// The angles come from the scripted answer source (platform/script.h) as one
// answer "top bottom" (a single value serves both); with a display and no
// script the user is asked on the desktop. An answer that is not one or two
// angles a soil can have (more than 0 and less than 90 degrees) is refused:
// the dialog asks again and says why, a script's next answer is taken. Only
// the negative angles are replaced. When the user cancels, or the script says
// "cancel" or has no answer left, the file is left as it was, so the engine
// takes its own end-or-retry path.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace outside {

// The two angles of a user's answer ("35", "35 40" or "35,40"), each more
// than 0 and less than 90 degrees; nullopt for anything else.
std::optional<std::pair<double, double>> parse_collapse_angle_answer(const std::string& answer);

// Answers the request in `folder`. Returns the program's exit code: 0 after
// answering or leaving the file for want of an answer, 1 when the file cannot
// be read or rewritten.
int answer_collapse_angle_request(const std::filesystem::path& folder);

}  // namespace outside
