// The closed form of the anchor pile's maximum moment by the
// port-research-institute method: a line whose moment follows from the
// constants it prints is sound only where those are the constants of the
// ground type its lines name.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tools/run_checks/member_rows.h"

namespace sweep {
namespace {

// The lines of the maximum moment on the ground type named, with the
// constants a, d and c and the moment they give for T 120.666 kN/m, EI
// 11.720x10^4 kN·m2 and Bk 831.900.
std::vector<std::string> moment_lines(const char* ground, const char* a, const char* d, const char* c,
                                      const char* moment) {
  return {"$0  HKKKNMO1.PFM",
          std::string("95  k$Ss$Z：") + ground + "の横抵抗定数(kN/m$U3.5$Z)",
          "$2  HKKKNMO2.PFM",
          std::string("99  ") + c,
          std::string("98  ") + d,
          std::string("97  ") + a,
          "00   120.666",
          "01    11.720",
          "02     831.900",
          std::string("04  ") + moment};
}

std::string findings_of(const std::vector<std::string>& lines) {
  std::vector<std::string> findings;
  std::map<std::string, int> rows;
  check_phri_rows(read_items(lines), PhriPile{}, MemberFindings{findings, rows});
  std::string text;
  for (const std::string& finding : findings) text += finding + "\n";
  return text;
}

TEST(PhriRowsTest, TheClosedFormTakesTheConstantsOfItsGroundType) {
  EXPECT_EQ(findings_of(moment_lines("Ｓ型地盤", " 8 ", " 7 ", "0.05825", "162.379")), "");
  EXPECT_EQ(findings_of(moment_lines("Ｃ型地盤", " 6 ", " 5 ", "0.28846", "113.553")), "");
  // The C-type constants on S-type ground: the moment follows from them,
  // the constants are the other ground's.
  const std::string wrong = findings_of(moment_lines("Ｓ型地盤", " 6 ", " 5 ", "0.28846", "113.553"));
  EXPECT_NE(wrong.find("Mmax の定数 (97)"), std::string::npos) << platform::cp932_to_utf8(wrong);
  EXPECT_NE(wrong.find("Mmax の定数 (99)"), std::string::npos) << platform::cp932_to_utf8(wrong);
  EXPECT_NE(findings_of(moment_lines("Ｓ型地盤", " 8 ", " 7 ", "0.05825", "165.627")), "");
}

}  // namespace
}  // namespace sweep
