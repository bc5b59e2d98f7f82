/*
 * Tests prepare_runtime_folder() against real folders and the process environment. The fixture
 * clears XDG_RUNTIME_DIR and points TMPDIR at a scratch folder, so that temp_directory_path()
 * leads there, and puts both variables back afterwards. The tests vary what stands at usual() or
 * in the variable, then check the returned path, the variable and the folder's mode.
 */
#include "platform/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The environment of a program started outside a desktop session: no
// runtime folder, and the scratch folder as the temporary folder.
class RuntimeFolder : public ::testing::Test {
protected:
  void SetUp() override {
    saved_runtime_ = saved("XDG_RUNTIME_DIR");
    saved_temp_ = saved("TMPDIR");
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", scratch_.path().c_str(), 1);
  }
  void TearDown() override {
    restore("XDG_RUNTIME_DIR", saved_runtime_);
    restore("TMPDIR", saved_temp_);
  }

  // An unset variable gives nullopt and an empty one an empty string, so restore() can tell them
  // apart. The text is copied because a later setenv may invalidate what getenv returned.
  static std::optional<std::string> saved(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  static mode_t mode_of(const fs::path& folder) {
    struct stat info {};
    // lstat does not follow a link, so the mode is that of the entry itself. The mask below drops
    // the file type: 040700 becomes 0700.
    EXPECT_EQ(::lstat(folder.c_str(), &info), 0) << folder;
    return info.st_mode & 07777;
  }
  static std::string runtime_variable() {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    return value == nullptr ? "" : value;
  }

  // Must match the name that prepare_runtime_folder() builds from the effective user id.
  fs::path usual() const { return scratch_.path() / ("runtime-" + std::to_string(::geteuid())); }

  test_support::ScratchFolder scratch_;
  std::optional<std::string> saved_runtime_;
  std::optional<std::string> saved_temp_;
};

TEST_F(RuntimeFolder, UnsetMakesAPrivateFolderAndSetsTheVariable) {
  const fs::path folder = platform::prepare_runtime_folder();
  EXPECT_EQ(folder, usual());
  EXPECT_EQ(runtime_variable(), usual().string());
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(mode_of(folder), 0700u);
  // A second program takes the same folder.
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(platform::prepare_runtime_folder(), usual());
}

TEST_F(RuntimeFolder, AnOwnFolderOpenToOthersIsNarrowed) {
  ASSERT_TRUE(fs::create_directory(usual()));
  // Set by chmod, since the umask could have narrowed the mode at creation.
  ASSERT_EQ(::chmod(usual().c_str(), 0755), 0);
  EXPECT_EQ(platform::prepare_runtime_folder(), usual());
  EXPECT_EQ(mode_of(usual()), 0700u);
}

// Someone may have put a link or a file where the folder belongs: neither is
// followed nor used; a fresh private folder is made beside it.
TEST_F(RuntimeFolder, ALinkOrFileInThePlaceOfTheFolderIsNotUsed) {
  const fs::path elsewhere = scratch_.path() / "elsewhere";
  ASSERT_TRUE(fs::create_directory(elsewhere));
  // A mode other than 0700 shows at the end whether a chmod went through the link to its target.
  ASSERT_EQ(::chmod(elsewhere.c_str(), 0755), 0);
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "link" : "file");
    // Removes the link of the round before, not its target; in the first round there is nothing to
    // remove.
    fs::remove(usual());
    ::unsetenv("XDG_RUNTIME_DIR");
    if (link)
      fs::create_directory_symlink(elsewhere, usual());
    else
      std::fclose(std::fopen(usual().c_str(), "w"));
    const fs::path folder = platform::prepare_runtime_folder();
    EXPECT_NE(folder, usual());
    EXPECT_EQ(folder.parent_path(), scratch_.path());
    EXPECT_EQ(runtime_variable(), folder.string());
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
    EXPECT_EQ(mode_of(folder), 0700u);
  }
  EXPECT_EQ(mode_of(elsewhere), 0755u);
}

TEST_F(RuntimeFolder, AFolderTheSessionGaveIsKept) {
  ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
  // The value is returned as it stands, so the folder need not exist on the machine.
  EXPECT_EQ(platform::prepare_runtime_folder(), fs::path("/run/user/1000"));
  EXPECT_EQ(runtime_variable(), "/run/user/1000");
  EXPECT_FALSE(fs::exists(usual()));
}

}  // namespace
