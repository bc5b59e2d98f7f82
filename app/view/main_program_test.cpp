// XQW_WIN's window with the main program's commands attached, rendered by
// Qt's offscreen platform over a program folder of the shipped data files.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/attach.h"
#include "app/view/application.h"
#include "platform/settings.h"
#include "tests/support/shipped_data.h"

// Fontconfig keeps its caches until the process ends; the leak checker of the
// sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace view {
namespace {

namespace fs = std::filesystem;

TEST(MainProgramWindow, ComesUpWithTheTemplateAsAnUntitledProject) {
  const fs::path root = fs::temp_directory_path() / ("app_view_main_program_test_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path program_folder = root / "program";
  fs::create_directories(program_folder);
  test_support::copy_shipped_data(program_folder);
  // The user's settings live in the test's folder, and any box is answered
  // from an empty script rather than shown.
  ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  std::ofstream(root / "answers.txt").close();
  ::setenv("PMV_SCRIPT", (root / "answers.txt").c_str(), 1);
  const fs::path saved_folder = fs::current_path();

  int argc = 1;
  char name[] = "app_view_main_program_test";
  char* argv[] = {name, nullptr};
  const auto application = start_application(argc, argv);
  {
    MainProgramWindow program({shell::attach_main_program, {}}, ui::MainWindowOptions{program_folder});
    ASSERT_TRUE(program.open());
    QApplication::processEvents();
    EXPECT_TRUE(program.view().isVisible());
    EXPECT_EQ(program.view().windowTitle(), QString::fromUtf8("Velmora２ - 無題"));
    EXPECT_TRUE(program.view().form_view().widget_of(program.window().page(0))->isVisible());
    EXPECT_TRUE(program.view().close());
  }
  const platform::FileSettings settings(platform::FileSettings::default_file("Pmv_win2"));
  EXPECT_EQ(settings.get("Settings", "CalMode"), "0") << "the close stored the mode";

  fs::current_path(saved_folder);
  ::unsetenv("PMV_SCRIPT");
  fs::remove_all(root);
}

}  // namespace
}  // namespace view
