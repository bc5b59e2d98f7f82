#pragma once
// Message boxes of the batch programs: the error box, the "waring" Yes/No
// question, notices with OK and the one OK/Cancel box.
//
// Texts and captions are CP932 bytes. Without a display each box is written as
// one line to standard error (in UTF-8) and answered from the scripted source
// (platform/script.h); with nothing to answer, the answer that stops safely is
// taken: No for a question, OK for the OK/Cancel box (which ends the run).
// With a display and no script, the box is shown by the dialog program
// (platform/dialog_program.h), on top of every window, until the user answers;
// when it cannot be shown there, the program ends with exit code 1 rather than
// answer for the user.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::boxes {

enum class BoxKind {
  Error,     // caption "error", OK
  Question,  // caption "waring", Yes/No
  Notice,    // its own caption, OK
  OkCancel,  // its own caption, OK/Cancel
};

enum class Answer { Ok, Cancel, Yes, No };

enum class BoxIcon { Error, Warning, Question, Information };

// The icon a box of `kind` shows unless its caller names another: the error
// icon for errors, the warning icon for the "waring" question and the
// OK/Cancel box, the information icon for notices.
BoxIcon default_icon(BoxKind kind);

struct Box {
  BoxKind kind;
  BoxIcon icon;
  std::string caption;  // CP932
  std::string text;     // CP932
};

// Shows a box and returns the user's answer.
Answer show(BoxKind kind, std::string_view caption, std::string_view text);
Answer show(BoxKind kind, BoxIcon icon, std::string_view caption, std::string_view text);

// The dialog program's arguments for a box: "box", the buttons ("ok", "yesno"
// or "okcancel"), the icon ("error", "warning", "question" or
// "information"), the caption and the text.
std::vector<std::string> dialog_arguments(const Box& box);

// Replaces the way boxes are answered (tests); an empty function restores the
// default. The handler sees each box and returns its answer.
using Handler = std::function<Answer(const Box&)>;
void set_handler(Handler handler);

}  // namespace platform::boxes
