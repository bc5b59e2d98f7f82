#pragma once
// Test support of the listing programs: each test runs in a fresh scratch
// folder, the current folder as a batch program's program folder is; message
// boxes are recorded instead of shown. Literals are code page 932.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace listing::testing {

class ListingFolder : public ::testing::Test {
protected:
  void write(std::string_view name, std::string_view bytes) const {
    test_support::write_file(folder_ / name, std::string(bytes));
  }
  std::string read(std::string_view name) const { return test_support::read_file(folder_ / name); }
  bool exists(std::string_view name) const { return std::filesystem::exists(folder_ / name); }

  static int exit_code_of(const std::function<void()>& routine) { return test_support::exit_code_of(routine); }

  test_support::ScratchFolder scratch_;
  const std::filesystem::path folder_ = scratch_.path();
  test_support::BoxRecorder boxes_;
};

}  // namespace listing::testing
