/*
 * Picks the answer a box falls back on for its set of buttons, and checks whether a given answer
 * belongs to that set.
 */
#include "app/ui/message_box.h"

namespace ui {

Answer safe_answer(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
      return Answer::Cancel;
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::Ok:
      return Answer::Ok;
  }
  return Answer::Ok;
}

bool answer_fits(Buttons buttons, Answer answer) {
  switch (buttons) {
    case Buttons::Ok:
      return answer == Answer::Ok;
    case Buttons::OkCancel:
      return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo:
      return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel:
      // Yes, No and Cancel all fit here, so only Ok is ruled out.
      return answer != Answer::Ok;
  }
  return false;
}

}  // namespace ui
