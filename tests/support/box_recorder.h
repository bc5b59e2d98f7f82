#pragma once
// Message boxes recorded instead of shown: each is answered with one answer
// and kept (texts in code page 932, so they compare with the tests' literals).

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

}  // namespace test_support
