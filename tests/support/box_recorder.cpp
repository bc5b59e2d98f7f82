#include "tests/support/box_recorder.h"

namespace test_support {

BoxRecorder::BoxRecorder(platform::boxes::Answer answer) {
  platform::boxes::set_handler([this, answer](const platform::boxes::Box& box) {
    boxes.push_back(box);
    return answer;
  });
}

BoxRecorder::~BoxRecorder() { platform::boxes::set_handler({}); }

std::vector<std::string> BoxRecorder::texts() const {
  std::vector<std::string> texts;
  for (const platform::boxes::Box& box : boxes) texts.push_back(box.text);
  return texts;
}

std::string BoxRecorder::last_text() const { return boxes.empty() ? std::string() : boxes.back().text; }

}  // namespace test_support
