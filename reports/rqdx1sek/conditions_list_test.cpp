/*
 * Runs the design-conditions list in a scratch folder and compares the files it leaves there. The
 * tests set up the project, run the list alone or after the check list, then read back the
 * markers, titles, templates and chapter. They tie these together by position: marker j, title j
 * and SEKLST<j>.PFM must describe the same section. Failure runs are judged by exit code, error
 * box and the files that must not exist.
 */
#include "reports/rqdx1sek/conditions_list.h"

#include <algorithm>

#include "reports/verilist/check_list.h"
#include "reports/verilist/verilist_test_folder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"

namespace {

class ConditionsList : public verilist::testing::VerilistFolder {
protected:
  int run_list() { return exit_code_of([] { rqdx1sek::design_conditions_list_main(); }); }
  // The check list, then the design-conditions list, as the chain runs them.
  void run_both() {
    write("CAL_FILE.INF", "SAMPLE\r\n控え矢板式岸壁\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    ASSERT_EQ(run_check_list(), 0);
    ASSERT_EQ(run_list(), 0);
  }
};

TEST_F(ConditionsList, AfterTheCheckListOnOneFolder) {
  project_.basic_conditions.case_normal = 1;
  project_.basic_conditions.case_seismic = 1;
  run_both();

  const auto titles = lines_of("PFMTITLE.TMP");
  const auto found = markers();
  ASSERT_EQ(titles.size(), found.size());
  ASSERT_GE(found.size(), 9U);
  EXPECT_EQ(found.front(), "@-2 形状寸法");
  EXPECT_EQ(found.back().rfind("@-11 ", 0), 0U);

  const auto pdt = lines_of("RQDX1000.PDT");
  // Four opening lines, two lines per section and one line for each of the two figures; nine
  // sections would give 4 + 18 + 2 = 24.
  ASSERT_EQ(pdt.size(), 4 + 2 * found.size() + 2);
  EXPECT_EQ(pdt[0], "設計条件");
  EXPECT_EQ(pdt[1], "   7   3   1   9   5   3        SAMPLE");
  EXPECT_EQ(pdt[2], "$M0 設計条件");
  EXPECT_EQ(pdt[3], "$0  1行.PFM");
  for (std::size_t j = 0; j < found.size(); ++j) {
    SCOPED_TRACE(found[j]);
    const std::string name = "SEKLST" + std::to_string(j) + ".PFM";
    // The title must be the marker line without its number: "@-2 形状寸法" gives "形状寸法".
    EXPECT_EQ(found[j], found[j].substr(0, found[j].find(' ')) + " " + titles[j]);
    EXPECT_EQ(pdt[4 + 2 * j], "$M1 " + titles[j]);
    EXPECT_EQ(pdt[5 + 2 * j], "$0  " + name);
    const auto lines = lines_of(name);
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], name);
    // The second line of a template holds the number of text lines after it, so a file of 7 lines
    // says 5.
    EXPECT_EQ(lines[1], std::to_string(lines.size() - 2));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), chapter(found[j]));
  }
  EXPECT_EQ(pdt[pdt.size() - 2], "$1                  SJOKEN0.PZK");
  EXPECT_EQ(pdt.back(), "$1                  SJOKEN1.PZK");
  EXPECT_TRUE(exists("SJOKEN0.PZK"));
  EXPECT_TRUE(exists("SJOKEN1.PZK"));

  EXPECT_TRUE(test_support::follows_chapter_grammar(folder_ / "RQDX1000.PDT"));
  EXPECT_TRUE(test_support::follows_chapter_grammar(folder_ / "VERILIST.PDT"));
}

TEST_F(ConditionsList, TheSeismicCaseAloneDrawsOnlyItsFigure) {
  project_.basic_conditions.case_normal = 0;
  project_.basic_conditions.case_seismic = 1;
  run_both();
  const auto pdt = lines_of("RQDX1000.PDT");
  ASSERT_FALSE(pdt.empty());
  EXPECT_EQ(pdt.back(), "$1                  SJOKEN1.PZK");
  EXPECT_EQ(std::count(pdt.begin(), pdt.end(), "$1                  SJOKEN0.PZK"), 0);
  EXPECT_FALSE(exists("SJOKEN0.PZK"));
  EXPECT_TRUE(exists("SJOKEN1.PZK"));
  // The normal rows are listed all the same.
  EXPECT_EQ(chapter("@-6 上載荷重").size(), 5U);
}

// Only the snapshot is saved here, so the list must get by without CAL_FILE.INF and still exit
// with 0.
TEST_F(ConditionsList, WithoutTheJobHeaderTheHeaderLineCarriesZeros) {
  EXPECT_TRUE(app::savefile(folder_ / "CAL_PMV.DAT", project_, ties_, wales_));
  ASSERT_EQ(run_list(), 0);
  const auto pdt = lines_of("RQDX1000.PDT");
  ASSERT_GT(pdt.size(), 1U);
  EXPECT_EQ(pdt[1], "   0   0   0   0   0   0        ");
}

TEST_F(ConditionsList, FailuresEndWithTheErrorBox) {
  // No snapshot: nothing of the list is written.
  EXPECT_EQ(run_list(), 1);
  EXPECT_EQ(boxes_.texts().size(), 1U);
  EXPECT_FALSE(exists("PFMTEMP.TMP"));
  EXPECT_FALSE(exists("RQDX1000.PDT"));

  // A chapter file that cannot be created.
  boxes_.boxes.clear();
  EXPECT_TRUE(app::savefile(folder_ / "CAL_PMV.DAT", project_, ties_, wales_));
  // A directory under the chapter's name makes creating the file fail, after the snapshot has been
  // read. Figures are written after the chapter, so none may appear.
  std::filesystem::create_directory(folder_ / "RQDX1000.PDT");
  EXPECT_EQ(run_list(), 1);
  ASSERT_EQ(boxes_.texts().size(), 1U);
  EXPECT_NE(boxes_.texts()[0].find("RQDX1000.PDT"), std::string::npos);
  EXPECT_FALSE(exists("SJOKEN0.PZK"));
}

}  // namespace
