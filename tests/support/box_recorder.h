#pragma once
// Message boxes recorded instead of shown: each is answered with one answer
// and kept (texts in code page 932, so they compare with the tests' literals).

#include <deque>
#include <string>
#include <vector>

#include "platform/boxes.h"

namespace test_support {

class BoxRecorder {
public:
  explicit BoxRecorder(platform::boxes::Answer answer = platform::boxes::Answer::Ok);
  ~BoxRecorder();
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  // The texts of the boxes shown, in order.
  std::vector<std::string> texts() const;
  // The text of the last box shown ("" when none was).
  std::string last_text() const;

  std::vector<platform::boxes::Box> boxes;
};

// Message boxes answered in order from `answers` and kept in `shown`; once
// the queue is empty a box takes the answer that stops safely, as in a run
// nobody answers: No for a question, OK for any other box.
class QueuedAnswers {
public:
  QueuedAnswers();
  ~QueuedAnswers();
  QueuedAnswers(const QueuedAnswers&) = delete;
  QueuedAnswers& operator=(const QueuedAnswers&) = delete;

  std::deque<platform::boxes::Answer> answers;
  std::vector<platform::boxes::Box> shown;
};

}  // namespace test_support
