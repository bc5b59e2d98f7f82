#pragma once
// The fixture of the view tests: one QApplication for the whole test suite,
// drawn by Qt's offscreen platform (no screen in a test run), started as the
// program starts it. A suite that needs more in its environment sets it in
// its own SetUpTestSuite before calling this one.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace view {

class OffscreenApplicationTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

private:
  static std::unique_ptr<QApplication> application_;
};

}  // namespace view
