/*
 * Runs the whole check list in a fresh folder and compares the files it leaves: the stamped
 * header, the chapter file, the templates and the work file. A test changes project_ or ties_, and
 * run_check_list saves them as the snapshot before it starts the program, so changes must come
 * before that call. The markers left in PFMTEMP.TMP tell which sections were written and in what
 * order. The failure tests check the exit code, the error box and that no chapter file is left.
 */
#include "reports/verilist/check_list.h"

#include "formats/anchorage_types.h"
#include "reports/verilist/verilist_test_folder.h"

namespace {

using CheckList = verilist::testing::VerilistFolder;

constexpr char kRunHeader[] = "SAMPLE\r\n控え矢板式岸壁\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

TEST_F(CheckList, StampsTheHeaderAndPlacesOneTemplatePerChapter) {
  write("CAL_FILE.INF", kRunHeader);
  ASSERT_EQ(run_check_list(), 0);

  // The run time 2007-03-01 09:05:03 replaces the six zeros as 7, 3, 1, 9, 5, 3; name and title
  // stay as they were.
  EXPECT_EQ(lines_of("CAL_FILE.INF"),
            (std::vector<std::string>{"SAMPLE", "控え矢板式岸壁", "7", "3", "1", "9", "5", "3"}));
  const auto chapter_file = lines_of("VERILIST.PDT");
  const auto found = markers();
  // Three fixed lines (title, header line, $N0 line), then one $0 line for each marker.
  ASSERT_EQ(chapter_file.size(), 3 + found.size());
  EXPECT_EQ(chapter_file[0], "入力データチェックリスト");
  EXPECT_EQ(chapter_file[1], "   7   3   1   9   5   3        SAMPLE");
  EXPECT_EQ(chapter_file[2], "$N0 入力データチェックリスト");
  // Each template: its name, its count, then the chapter's title, an empty
  // line, the items and a closing empty line.
  for (std::size_t j = 0; j < found.size(); ++j) {
    SCOPED_TRACE(found[j]);
    const std::string name = "VERLST" + std::to_string(j) + ".PFM";
    EXPECT_EQ(chapter_file[3 + j], "$0  " + name);
    const auto lines = lines_of(name);
    // The smallest template has five lines: name, count, title, empty line and closing empty line.
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0], name);
    // The count leaves out the name line and itself, so a template of five lines says 3.
    EXPECT_EQ(lines[1], std::to_string(lines.size() - 2));
    EXPECT_EQ(lines[2].rfind("【", 0), 0U);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), chapter(found[j]));
  }
}

TEST_F(CheckList, ChaptersFollowTheAnchorageAndTheOptionsInWorkFileOrder) {
  app::BasicConditions& basic = project_.basic_conditions;
  struct Case {
    const char* what;
    std::function<void()> design;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"the sample: anchor sheet piles chosen one by one",
       [] {},
       {"@-1", "@-2", "@-2A", "@-3", "@-4", "@-5", "@-8", "@-9", "@-9A", "@-11", "@-14", "@-15", "@-16"}},
      {"no seismic case",
       [&] { basic.case_seismic = 0; },
       {"@-1", "@-2", "@-2A", "@-4", "@-5", "@-8", "@-9", "@-9A", "@-11", "@-14", "@-15", "@-16"}},
      {"anchor plate by limit states, given pressures, replacement soil, other loads",
       [&] {
         // The plate with limit states, the pressures and the replacement soil together bring all
         // five -20 tables. @-19 stands after them because write_chapters lists the other loads
         // last.
         basic.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
         project_.anchor_plate.plate_check_method = 1;
         basic.arbitrary_pressure_flag = 1;
         project_.soil_layers.replacement_soil = 1;
         project_.other_forces.seismic_forces[0].horizontal_force = 5.0;
       },
       {"@-1",  "@-2",  "@-2B", "@-3",  "@-4",   "@-5",   "@-8",   "@-9",   "@-9A",  "@-14",
        "@-15", "@-16", "@-17", "@-18", "@-20A", "@-20B", "@-20C", "@-20D", "@-20E", "@-19"}},
      {"anchor pile group, front wall of steel-pipe sheet piles",
       [&] {
         basic.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
         project_.front_sheet_pile.front_pile_designation = 3;
       },
       {"@-1", "@-2", "@-2C", "@-3", "@-4", "@-5", "@-8", "@-9", "@-9A", "@-9B", "@-14", "@-15", "@-16"}},
  };
  const app::ProjectData sample = project_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the sample so that no case inherits the changes of the one before. The reference
    // `basic` stays valid, since the assignment overwrites project_ in place.
    project_ = sample;
    c.design();
    ASSERT_EQ(run_check_list(), 0);
    EXPECT_EQ(markers(), c.expected);
    // The first case has 13 markers and so 16 lines; a longer or shorter list must fully replace
    // the file of the case before.
    EXPECT_EQ(lines_of("VERILIST.PDT").size(), 3 + c.expected.size());
  }
}

TEST_F(CheckList, WithoutTheSeismicCaseTheTemplatesStayNumberedWithoutGaps) {
  project_.basic_conditions.case_seismic = 0;
  ASSERT_EQ(run_check_list(), 0);
  // With @-3 gone the markers begin @-1, @-2, @-2A, @-4. Numbering starts at 0, so VERLST2 holds
  // @-2A and VERLST3 holds @-4. Index 2 skips the name and the count.
  EXPECT_EQ(lines_of("VERLST2.PFM").at(2), "【高さ条件2】");
  EXPECT_EQ(lines_of("VERLST3.PFM").at(2), "【前面矢板条件】");
}

TEST_F(CheckList, AMissingSnapshotEndsTheRunAfterTheStamp) {
  write("CAL_FILE.INF", kRunHeader);
  // Called directly, because run_check_list would write the snapshot that has to be missing here.
  EXPECT_EQ(exit_code_of([] { verilist::check_list_main(verilist::testing::kRunTime); }), 1);
  EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{"(ERROR)-設計条件ﾌｧｲﾙ(CAL_PMV.DAT)がｵｰﾌﾟﾝできません."}));
  EXPECT_EQ(lines_of("CAL_FILE.INF").at(2), "7");
  EXPECT_FALSE(exists("PFMTEMP.TMP"));
  EXPECT_FALSE(exists("VERILIST.PDT"));
}

TEST_F(CheckList, AMissingHeaderIsCreatedAndTheListWritten) {
  ASSERT_EQ(run_check_list(), 0);
  EXPECT_EQ(lines_of("CAL_FILE.INF"),
            (std::vector<std::string>{"", "", "7", "3", "1", "9", "5", "3"}));
  EXPECT_EQ(lines_of("VERILIST.PDT").at(1), "   7   3   1   9   5   3        ");
}

// A run never ends normally with a chapter file that names a missing template.
TEST_F(CheckList, ATemplateThatCannotBeCreatedEndsTheRunWithoutAChapterFile) {
  // A folder of that name keeps the third template from being created as a file.
  std::filesystem::create_directory("VERLST2.PFM");
  EXPECT_EQ(run_check_list(), 1);
  ASSERT_EQ(boxes_.texts().size(), 1U);
  EXPECT_NE(boxes_.texts()[0].find("VERLST2.PFM"), std::string::npos) << boxes_.texts()[0];
  EXPECT_FALSE(exists("VERILIST.PDT"));
}

// A tie catalog is needed only when rows of it are chosen.
TEST_F(CheckList, AMissingTieCatalogEndsTheRunOnlyWhenRowsAreChosen) {
  std::filesystem::remove("TIRDD.DAT");
  project_.tie_and_wale.tie_kind = 0;
  ties_.kinds[0].selected = {};
  // Entry 0 set to 1 takes every row, so the run succeeds without the catalog.
  ties_.kinds[0].selected[0] = 1;  // every row
  EXPECT_EQ(run_check_list(), 0);

  ties_.kinds[0].selected[0] = 0;
  ties_.kinds[0].selected[3] = 1;
  // The first run wrote this file; left in place, it would make the last check fail.
  std::filesystem::remove("VERILIST.PDT");
  EXPECT_EQ(run_check_list(), 1);
  EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{
                        "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません."}));
  EXPECT_FALSE(exists("VERILIST.PDT"));
}

// A damaged tie catalog ends the run, told as the anchorage engine tells it
// but for a count beyond the catalog's rows.
TEST_F(CheckList, ADamagedTieCatalogEndsTheRun) {
  // The first catalog announces two rows, but its fifth line has a name and no diameter. The
  // second announces 101 rows, one more than the 100 allowed.
  struct Case {
    const char* bytes;
    const char* box;
  };
  const Case cases[] = {
      {"$\r\n2\r\n$\r\nTR-25  25\r\nTR-28\r\n",
       "(ERROR)-入力データファイル(TIRDD.DAT)の5行目のタイ材データが正しくありません."},
      {"$\r\n101\r\n$\r\n", "(ERROR)-TIRDD.DATが正しくありません(0～100)."},
  };
  project_.tie_and_wale.tie_kind = 0;
  ties_.kinds[0].selected = {};
  // One chosen row makes the run read the catalog.
  ties_.kinds[0].selected[1] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    test_support::write_file("TIRDD.DAT", c.bytes);
    boxes_.boxes.clear();
    EXPECT_EQ(run_check_list(), 1);
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{c.box});
    EXPECT_FALSE(exists("VERILIST.PDT"));
  }
}

}  // namespace
