#include "tools/design_sweep/run_checks.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/scratch_folder.h"

namespace sweep {
namespace {

TEST(RunChecksTest, ARunStopsOnlyWithAMessageADesignCanHave) {
  // The driver's lines are UTF-8, the boxes of the batch programs code page
  // 932.
  const auto driver = [](const char* line) { return platform::cp932_to_utf8(line) + "\n"; };
  struct Case {
    int exit_code;
    std::string output;
    bool sound;
  } cases[] = {
      {0, "", true},
      {1,
       driver("計算は NEIRE (9 段階の 5 番目) で中止しました: 終了コード 1 で終了しました "
              "(理由はそのプログラムのメッセージのとおり)"),
       true},
      {1, "[ANCREP] (ERROR)-結果ファイル(HIKAE.SIK)の24行目の断面寸法(0)が範囲を超えています.\n", false},
      {1, driver("計算は HIKAE (9 段階の 7 番目) で中止しました: シグナル 11 で終了しました"), false},
      {1, "==123==ERROR: AddressSanitizer: heap-buffer-overflow\n", false},
      {134, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    EXPECT_EQ(check_run_end(c.exit_code, c.output).empty(), c.sound);
  }
}

TEST(RunChecksTest, ResultFilesHoldOnlyFiniteComputedValues) {
  struct Case {
    const char* file;
    const char* line;
    bool sound;
  } cases[] = {
      {"HIKAE.TRL", "  1.500  -nan  2.000", false},
      {"NEIRE.SIK", "inf 3.0", false},
      {"RQDX3030.PDT", "11  -99999.900", false},
      {"RQDX1003.PDT", "99  information 1.0", true},
      // Shipped data is not a result of the run.
      {"TIBL.DAT", "nan", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test_support::ScratchFolder folder;
    std::ofstream(folder.path() / c.file) << c.line << "\r\n";
    EXPECT_EQ(check_result_values(folder.path()).empty(), c.sound);
  }
}

}  // namespace
}  // namespace sweep
