/*
 * Checks each pass of the pipeline by the exact bytes it leaves in a scratch folder. Most tests
 * write the input files by hand, so a pass is tested without the one before it. The last test
 * blocks one output after another and expects the program to end with a single error box.
 */
#include "reports/listing/pipeline.h"

#include "reports/listing/listing_test_folder.h"

namespace {

using Pipeline = listing::testing::ListingFolder;

// Three chapters: empty lines and markup are lines of their chapter, and the
// last chapter ends with the file (its last line has no line end).
constexpr char kWorkFile[] =
    "@-1\r\n【設計条件】\r\n\r\n ◎ 水の単位体積重量(kN/m$U3$Z)    10.10\r\n\r\n"
    "@-2\r\n【高さ条件1】\r\n\r\n"
    "@-20A\r\n【任意土圧(陸側土層)】\r\n\r\n last";

TEST_F(Pipeline, CountsAndSplitsAHandMadeWorkFileChapterByChapter) {
  write(listing::kWorkFileName, kWorkFile);
  listing::count_chapters();
  // The first chapter has two text lines and two empty ones, which makes 4; marker lines are not
  // counted.
  EXPECT_EQ(read(listing::kCountFileName), "4\r\n2\r\n3\r\n");

  const auto names = listing::split_chapters("VERLST");
  EXPECT_EQ(names, (std::vector<std::string>{"VERLST0.PFM", "VERLST1.PFM", "VERLST2.PFM"}));
  EXPECT_EQ(read("VERLST0.PFM"),
            "VERLST0.PFM\r\n4\r\n【設計条件】\r\n\r\n ◎ 水の単位体積重量(kN/m$U3$Z)    10.10\r\n\r\n");
  EXPECT_EQ(read("VERLST1.PFM"), "VERLST1.PFM\r\n2\r\n【高さ条件1】\r\n\r\n");
  // The last line had no line end in the work file but gets one in the template.
  EXPECT_EQ(read("VERLST2.PFM"), "VERLST2.PFM\r\n3\r\n【任意土圧(陸側土層)】\r\n\r\n last\r\n");
}

TEST_F(Pipeline, AChapterWithoutTextLinesGetsAnEmptyTemplate) {
  write(listing::kWorkFileName, "@-1\r\n@-2\r\nA\r\n");
  listing::count_chapters();
  EXPECT_EQ(read(listing::kCountFileName), "0\r\n1\r\n");
  listing::split_chapters("SEKLST");
  // A chapter with count 0 still takes a number, so later templates keep their place.
  EXPECT_EQ(read("SEKLST0.PFM"), "SEKLST0.PFM\r\n0\r\n");
  EXPECT_EQ(read("SEKLST1.PFM"), "SEKLST1.PFM\r\n1\r\nA\r\n");
}

TEST_F(Pipeline, TheWorkFileEndsEveryLineWithCrLf) {
  {
    listing::WorkFile out;
    // %6.2lf pads the five characters of -7.50 to six, which gives the blank before the minus
    // sign.
    out.printf("@-1\n%s%6.2lf\n", " ◎ 標高", -7.5);
    out.text("\n");
    out.close();
  }
  EXPECT_EQ(read(listing::kWorkFileName), "@-1\r\n ◎ 標高 -7.50\r\n\r\n");
}

TEST_F(Pipeline, TheChapterFileHoldsTitleHeaderHeadingAndOnePlacementPerTemplate) {
  formats::JobHeader header;
  header.name = "KAI.A";
  header.year = 7;
  header.month = 3;
  header.day = 1;
  header.hour = 9;
  header.minute = 5;
  header.second = 3;
  listing::write_list_chapter("VERILIST.PDT", "入力データチェックリスト", header,
                              {"VERLST0.PFM", "VERLST1.PFM"});
  EXPECT_EQ(read("VERILIST.PDT"),
            "入力データチェックリスト\r\n"
            "   7   3   1   9   5   3        KAI.A\r\n"
            "$N0 入力データチェックリスト\r\n"
            "$0  VERLST0.PFM\r\n"
            "$0  VERLST1.PFM\r\n");
}

// A file of the pipeline that cannot be created ends the program with the
// error box naming it; a folder of the file's name stands in the way.
TEST_F(Pipeline, AFileThatCannotBeCreatedEndsTheProgramWithExitCode1) {
  struct Case {
    const char* blocked;
    std::function<void()> step;
  };
  const std::vector<Case> cases = {
      {listing::kWorkFileName, [] { listing::WorkFile().close(); }},
      {listing::kCountFileName, [] { listing::count_chapters(); }},
      {"VERLST1.PFM", [] { listing::split_chapters("VERLST"); }},
      {"VERILIST.PDT", [] { listing::write_list_chapter("VERILIST.PDT", "T", {}, {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    // The folder is emptied because the previous case leaves a blocking folder and perhaps output
    // files behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      std::filesystem::remove_all(entry.path());
    }
    std::filesystem::create_directory(c.blocked);
    // A blocked name already exists as a folder, so the input is written only where it is not
    // itself the blocked file.
    if (!exists(listing::kWorkFileName)) write(listing::kWorkFileName, "@-1\r\nA\r\n@-2\r\nB\r\n");
    // Two chapters of one line each let the split write VERLST0.PFM and then fail on VERLST1.PFM.
    if (!exists(listing::kCountFileName)) write(listing::kCountFileName, "1\r\n1\r\n");
    // Boxes of the previous case would spoil the count of exactly one.
    boxes_.boxes.clear();
    EXPECT_EQ(exit_code_of(c.step), 1);
    ASSERT_EQ(boxes_.texts().size(), 1U);
    EXPECT_NE(boxes_.texts()[0].find(c.blocked), std::string::npos) << boxes_.texts()[0];
  }
}

}  // namespace
