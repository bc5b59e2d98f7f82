// The file dialogs of an unattended run are logged with their answer, as its
// boxes are: the chosen file, or Cancel when the run has none to give.
#include <gtest/gtest.h>

#include "tools/headless_session.h"

namespace tools {
namespace {

TEST(HeadlessFileDialogLog, EachFileDialogIsLoggedWithItsAnswer) {
  HeadlessDesktop desktop;
  desktop.from_script = true;
  desktop.files.push_back("/projects/QUAY.zd2");
  ui::FileDialogRequest open;
  open.mode = ui::FileDialogRequest::Mode::Open;
  ui::FileDialogRequest save_as;
  save_as.mode = ui::FileDialogRequest::Mode::Save;

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(desktop.choose_file(open), std::filesystem::path("/projects/QUAY.zd2"));
  EXPECT_EQ(desktop.choose_file(save_as), std::nullopt);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[開く] -> /projects/QUAY.zd2\n"
            "[名前を付けて保存] -> Cancel\n");
}

}  // namespace
}  // namespace tools
