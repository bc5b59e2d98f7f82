#pragma once
// Message boxes of the batch programs: the error box, the "waring" Yes/No
// question, notices with OK and the one OK/Cancel box.
//
// Texts and captions are CP932 bytes. Without a display each box is written as
// one line to standard error (in UTF-8) and answered from the scripted source
// (platform/script.h); with nothing to answer, the answer that stops safely is
// taken: No for a question, OK for the OK/Cancel box (which ends the run).
// With a display and no script, a real dialog is shown when zenity is at hand.

#include <functional>
#include <string>
#include <string_view>

namespace platform::boxes {

enum class Kind {
  Error,     // caption "error", OK
  Question,  // caption "waring", Yes/No
  Notice,    // its own caption, OK
  OkCancel,  // its own caption, OK/Cancel
};

enum class Answer { Ok, Cancel, Yes, No };

struct Box {
  Kind kind;
  std::string caption;  // CP932
  std::string text;     // CP932
};

// Shows a box and returns the user's answer.
Answer show(Kind kind, std::string_view caption, std::string_view text);

// Replaces the way boxes are answered (tests); an empty function restores the
// default. The handler sees each box and returns its answer.
using Handler = std::function<Answer(const Box&)>;
void set_handler(Handler handler);

}  // namespace platform::boxes
