// The log line of a batch program's box answered from the script: the answer
// taken beside the box, and an answer the box refused named as refused.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/boxes.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
using platform::boxes::BoxKind;

struct LoggedBox {
  BoxKind kind;
  const char* script;
  const char* logged;  // what follows the box on its log line
};

TEST(ScriptedBoxLog, EachBoxIsLoggedWithTheAnswerItTook) {
  const fs::path script = fs::temp_directory_path() / ("pmv_box_log_" + std::to_string(::getpid()));
  ::setenv("PMV_SCRIPT", script.c_str(), 1);
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  const LoggedBox cases[] = {
      {BoxKind::Question, "yes\n", " -> Yes\n"},
      {BoxKind::Question, "", " -> No\n"},
      {BoxKind::Question, "30.5\n", " -> No (「30.5」はこの確認のボタンにないため断りました)\n"},
      {BoxKind::OkCancel, "cancel\n", " -> Cancel\n"},
      {BoxKind::Notice, "yes\n", " -> OK (「yes」はこの確認のボタンにないため断りました)\n"},
  };
  for (const LoggedBox& box : cases) {
    std::ofstream(script, std::ios::binary) << box.script;
    ::testing::internal::CaptureStderr();
    static_cast<void>(platform::boxes::show(box.kind, "waring", "go on?"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[waring] go on?" + platform::cp932_to_utf8(box.logged))
        << box.script;
  }
  ::unsetenv("PMV_SCRIPT");
  fs::remove(script);
}

}  // namespace
