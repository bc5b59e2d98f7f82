#pragma once
// Test support: a fresh folder per test, and files written and read as raw
// bytes (the literals of the tests are already code page 932).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace test_support {

class SectionFolder : public ::testing::Test {
protected:
  std::filesystem::path path(std::string_view name) const { return folder_ / std::string(name); }

  void write(std::string_view name, std::string_view bytes) const {
    test_support::write_file(path(name), std::string(bytes));
  }

  std::string read(std::string_view name) const { return test_support::read_file(path(name)); }

  test_support::ScratchFolder scratch_;
  const std::filesystem::path folder_ = scratch_.path();
};

}  // namespace test_support
