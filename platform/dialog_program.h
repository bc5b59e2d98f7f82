#pragma once
// The dialogs of the batch programs and the outside stand-ins on the user's
// desktop, shown by the system's own dialog program PMVDLG of the program
// folder (the current folder of every batch program).
//
// A dialog is shown when someone can answer it: no scripted answer source
// (platform/script.h) and a display that a person sees (not Qt's offscreen
// platform). Then the question must reach that person: a dialog that cannot
// be shown there (PMVDLG missing, not starting, or giving no answer) ends the
// asking program with exit code 1 (cannot_ask) instead of answering for the
// user. The main program checks before a run that PMVDLG starts.
//
// PMVDLG writes its answer as one line to a file named by its first
// argument: "ok", "cancel", "yes" or "no" for a message box, the row index
// for a list, the text for an entry, nothing when the user cancelled a list
// or an entry. Texts are passed in UTF-8; callers give them in CP932.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dialogs {

inline constexpr const char* kDialogProgram = "PMVDLG";

// True when no script answers and a person sees the display: every question
// is then the user's to answer, on the display.
bool user_at_display();

// Runs PMVDLG of the current folder with `arguments` (CP932) when the user is
// at the display. The answer line in CP932 ("" when the user cancelled);
// nullopt when no dialog could be shown.
std::optional<std::string> ask(const std::vector<std::string>& arguments);

// Ends the program with exit code 1 because the question `what` (CP932)
// could not be shown to the user at the display; says so on standard error
// and leaves the question in kUnshownQuestionFile of the current folder, so
// that the main program can tell the user what happened: nobody saw a box.
// A question that a program started earlier in the run left there stays: the
// file holds the first question that could not be shown.
[[noreturn]] void cannot_ask(std::string_view what);

// The file of the program folder holding the question that a program could
// not show (CP932 lines).
inline constexpr const char* kUnshownQuestionFile = "PMVDLG.ERR";

// The question that a program of `program_folder` could not show, taken out
// of the folder (the file is removed); nullopt when none was left.
std::optional<std::string> take_unshown_question(const std::filesystem::path& program_folder);

// Whether the questions of the programs started in `program_folder` will
// reach the user.
enum class Readiness {
  NotNeeded,       // nobody at a display: questions take scripted or safe answers
  Ready,           // PMVDLG is there and starts on the display
  ProgramMissing,  // a person sees the display, but the folder has no PMVDLG
  ProgramFails,    // PMVDLG is there but cannot show a dialog on the display
};
Readiness check_dialog_program(const std::filesystem::path& program_folder);

}  // namespace platform::dialogs
