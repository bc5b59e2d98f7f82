#include "tools/run_checks/summary_rows_check.h"

#include <gtest/gtest.h>

namespace sweep {
namespace {

// The numbers a caption or a formula prints, as the summary check and the
// formula checks compare them: apart from letters and digits, a minus that
// stands alone taken with its number.
TEST(SummaryRowsCheckTest, TheNumbersOfAPrintedTextStandApartFromLettersAndDigits) {
  struct Case {
    const char* text;
    std::vector<std::string> numbers;
  } cases[] = {
      {"腹起こし（前面矢板側）:2[380×100×10.5×16.0", {"2", "380", "100", "10.5", "16.0"}},
      {"タイロープ:TW52", {}},
      {"前面矢板：φ1000.0 x t16.0 (L-T)型[L-100x75x10]", {"1000.0"}},
      {"0.500 － (-4.000) ＝ 4.500 m", {"0.500", "-4.000", "4.500"}},
      {"{9.200×37.200$U3$Z － 8.950}", {"9.200", "8.950"}},
      {"タイロッド:SS400 径：70 mm", {"70"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers_in(c.text), c.numbers);
  }
}

}  // namespace
}  // namespace sweep
