#pragma once
// The stand-in for the outside collapse-angle program FAILANG: it reads the
// layer that an engine left in its file (formats/failang_dat.h; angles in
// degrees, negative when the formulas gave none) and answers in place with
// the angles the user enters. Each question is written to standard error
// with its answer, naming the case, the side and the layer as the dialog does.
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

// The angles of a user's answer, or why it gives none.
struct EnteredAngles {
  std::optional<std::pair<double, double>> angles;
  std::string refusal;  // code page 932, for the user; empty when angles were read
};

// Reads a user's answer (code page 932): one angle for both ends or the top's
// and the bottom's, each more than 0 and less than 90 degrees, read as the
// main window reads a typed number (formats/typed_number.h) and separated by
// blanks or by a comma, half-width or full-width, or an ideographic comma
// ("35", "35 40", "35,40", "３５，４０", "35、40"). Anything else is refused,
// the refusal naming what is wrong: a separator that is none of these, a word
// that is no number, an angle out of range, too many angles.
EnteredAngles read_entered_angles(const std::string& answer);

// What the log line says when the user gave no angle (code page 932).
extern const char* const kNoAnglesLogged;

// Answers the request in `folder`, or leaves the file for want of an answer.
// A file that cannot be read (a level beyond any wall's among them) or
// rewritten ends the program with the error box naming it (exit code 1,
// platform::fatal_error).
void answer_collapse_angle_request(const std::filesystem::path& folder);

}  // namespace outside
