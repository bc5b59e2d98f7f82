/*
 * Installs a message-box handler that keeps each box and answers it, with one fixed answer or from
 * a queue.
 */
#include "tests/support/box_recorder.h"

namespace test_support {

BoxRecorder::BoxRecorder(platform::boxes::Answer answer) {
  platform::boxes::set_handler([this, answer](const platform::boxes::Box& box) {
    boxes.push_back(box);
    return answer;
  });
}

// The handler points to this object and must go with it. Lifetimes of two such objects may not
// overlap: the first to end would clear the other's handler.
BoxRecorder::~BoxRecorder() { platform::boxes::set_handler({}); }

std::vector<std::string> BoxRecorder::texts() const {
  std::vector<std::string> texts;
  for (const platform::boxes::Box& box : boxes) texts.push_back(box.text);
  return texts;
}

std::string BoxRecorder::last_text() const { return boxes.empty() ? std::string() : boxes.back().text; }

QueuedAnswers::QueuedAnswers() {
  platform::boxes::set_handler([this](const platform::boxes::Box& box) {
    shown.push_back(box);
    if (answers.empty()) {
      return box.kind == platform::boxes::BoxKind::Question ? platform::boxes::Answer::No : platform::boxes::Answer::Ok;
    }
    const platform::boxes::Answer next = answers.front();
    answers.pop_front();
    return next;
  });
}

QueuedAnswers::~QueuedAnswers() { platform::boxes::set_handler({}); }

}  // namespace test_support
