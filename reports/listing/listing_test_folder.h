#pragma once
// Test support of the listing programs: each test runs in a fresh folder of
// its own, which is the current folder as a batch program's program folder
// is; message boxes are recorded instead of shown. Literals are code page 932.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/shell.h"
#include "platform/boxes.h"

namespace listing::testing {

class ListingFolder : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("pmv_listing_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
               info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    platform::boxes::set_handler([this](const platform::boxes::Box& box) {
      boxes_.push_back(box.text);
      return platform::boxes::Answer::Ok;
    });
  }
  void TearDown() override {
    platform::boxes::set_handler({});
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(folder_);
  }

  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream(std::string(name), std::ios::binary) << bytes;
  }

  std::string read(std::string_view name) const {
    std::ifstream in{std::string(name), std::ios::binary};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool exists(std::string_view name) const { return std::filesystem::exists(folder_ / name); }

  // The exit code of `routine` run as a batch program's main routine.
  int exit_code_of(const std::function<void()>& routine) {
    return engine::run_program("test", routine);
  }

  std::filesystem::path folder_;
  std::filesystem::path old_;
  std::vector<std::string> boxes_;  // the texts of the boxes shown
};

}  // namespace listing::testing
