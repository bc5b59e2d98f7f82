#pragma once
// A message box of the main program: its text, buttons and icon, and the
// answer. The window's commands ask through these, the desktop shows them.
//
// Texts are CP932, as everywhere in the system.

#include <string>

#include "platform/boxes.h"

namespace ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
// The answer is the one every box of the system gives.
using Answer = platform::boxes::Answer;

struct MessageBox {
  std::string text;
  std::string title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int default_button = 0;  // 0 the first button, 1 the second, 2 the third
};

// The answer that stops safely when nobody can answer: Cancel where the box
// has it, else No, else OK.
Answer safe_answer(Buttons buttons);
// Whether `answer` is one of the box's buttons.
bool answer_fits(Buttons buttons, Answer answer);

}  // namespace ui
