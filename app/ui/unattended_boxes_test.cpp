// The main window's boxes in an unattended run: each is logged with the answer
// it took, and a scripted answer that is none of its buttons is logged as
// refused while the box takes the answer that stops safely.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ui/scripted_desktop.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

struct LoggedMainBox {
  ui::Buttons buttons;
  const char* script;
  ui::Answer taken;
  const char* logged;  // what follows the box on its log line
};

TEST(ScriptDesktopLog, EachBoxIsLoggedWithTheAnswerItTook) {
  // The process id in the name keeps test processes that run at the same time from overwriting
  // each other's script.
  const fs::path script = fs::temp_directory_path() / ("pmv_main_box_log_" + std::to_string(::getpid()));
  ::setenv("PMV_SCRIPT", script.c_str(), 1);
  // The same answer can be taken or refused: "ok" is a button of the Ok box, while a YesNo box
  // refuses it, takes No and quotes the word on its log line.
  const LoggedMainBox cases[] = {
      {ui::Buttons::YesNoCancel, "yes\n", ui::Answer::Yes, " -> Yes\n"},
      {ui::Buttons::YesNoCancel, "", ui::Answer::Cancel, " -> Cancel\n"},
      {ui::Buttons::YesNo, "0\n", ui::Answer::No, " -> No (「0」はこの確認のボタンにないため断りました)\n"},
      {ui::Buttons::YesNo, "ok\n", ui::Answer::No, " -> No (「ok」はこの確認のボタンにないため断りました)\n"},
      {ui::Buttons::Ok, "ok\n", ui::Answer::Ok, " -> OK\n"},
  };
  ui::ScriptDesktop desktop;
  for (const LoggedMainBox& box : cases) {
    // The temporary stream truncates the file and closes it at the end of the statement, so
    // show_box meets this round's script alone and complete. One desktop serves all rounds and
    // must notice the rewritten file.
    std::ofstream(script, std::ios::binary) << box.script;
    ui::MessageBox shown;
    shown.title = "保存確認";
    shown.text = "保存しますか？";
    shown.buttons = box.buttons;
    ::testing::internal::CaptureStderr();
    // EXPECT lets a wrong answer still reach GetCapturedStderr. googletest allows one capture of
    // stderr at a time, so each has to end before the next round begins.
    EXPECT_EQ(desktop.show_box(shown), box.taken) << box.script;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              platform::cp932_to_utf8("[保存確認] 保存しますか？") + platform::cp932_to_utf8(box.logged))
        << box.script;
  }
  ::unsetenv("PMV_SCRIPT");
  fs::remove(script);
}

TEST(ScriptDesktopLog, EachFileDialogIsLoggedWithTheFileItTook) {
  const fs::path script = fs::temp_directory_path() / ("pmv_main_file_log_" + std::to_string(::getpid()));
  ::setenv("PMV_SCRIPT", script.c_str(), 1);
  std::ofstream(script, std::ios::binary) << "/projects/QUAY.zd2\ncancel\n";
  ui::FileDialogRequest open;
  open.mode = ui::FileDialogRequest::Mode::Open;
  ui::FileDialogRequest save_as;
  save_as.mode = ui::FileDialogRequest::Mode::Save;
  ui::ScriptDesktop desktop;

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(desktop.choose_file(open), fs::path("/projects/QUAY.zd2"));
  EXPECT_EQ(desktop.choose_file(save_as), std::nullopt);
  // The first two requests use up the script's two lines. This third one finds none left and still
  // ends as a cancel, with a log line of its own.
  EXPECT_EQ(desktop.choose_file(save_as), std::nullopt);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            platform::cp932_to_utf8("[開く] -> /projects/QUAY.zd2\n[名前を付けて保存] -> Cancel\n"
                                    "[名前を付けて保存] -> Cancel\n"));
  ::unsetenv("PMV_SCRIPT");
  fs::remove(script);
}

}  // namespace
