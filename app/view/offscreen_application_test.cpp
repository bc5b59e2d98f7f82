#include "app/view/offscreen_application_test.h"

#include <cstdlib>

#include "app/view/application.h"

// Fontconfig keeps its caches until the process ends; the leak checker of the
// sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace view {

std::unique_ptr<QApplication> OffscreenApplicationTest::application_;

void OffscreenApplicationTest::SetUpTestSuite() {
  static int argc = 1;
  static char name[] = "offscreen_view_test";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  application_ = start_application(argc, argv);
}

void OffscreenApplicationTest::TearDownTestSuite() { application_.reset(); }

}  // namespace view
