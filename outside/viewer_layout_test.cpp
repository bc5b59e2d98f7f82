// Laying chapters out on pages: templates of the three kinds, tables, block
// sizes, repeated table headers, headings and figures; and damaged files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "outside/viewer_layout.h"
#include "formats/text_markup.h"
#include "platform/text.h"
#include "tests/support/laid_out_lines.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using viewer::ItemKind;
using viewer::kBodyLines;
using Lines = std::vector<std::string>;

// The items of one page as grid texts ("[figure]" for a figure).
Lines page_texts(const viewer::PrintedPage& page) {
  Lines texts;
  for (const auto& placed : page.items) {
    texts.push_back(placed.item.kind == ItemKind::Figure ? "[figure]" : test_support::grid_text(placed.item.runs));
  }
  return texts;
}

Lines generated_template(const std::string& name, int lines) {
  Lines text = {name, std::to_string(lines)};
  for (int i = 0; i < lines; ++i) text.push_back("line " + std::to_string(i));
  return text;
}

class ViewerLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_viewer_layout_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    write(platform::cp932_to_utf8("1行.PFM"), {viewer::kLayoutSignature, ""});
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const Lines& lines) {
    ASSERT_TRUE(platform::write_lines(folder_ / name, lines, platform::LineEnd::CrLf));
  }

  // One chapter of the given body lines under a fixed title and header.
  viewer::Report lay_out(const Lines& body) { return lay_out_chapters({body}); }

  viewer::Report lay_out_chapters(const std::vector<Lines>& bodies) {
    std::vector<viewer::Chapter> chapters;
    for (const auto& body : bodies) {
      Lines lines = {"表題", "   7   4   2  10  15   3        JOB"};
      lines.insert(lines.end(), body.begin(), body.end());
      chapters.push_back(viewer::parse_chapter(lines, "RQDX0000.PDT"));
    }
    return viewer::lay_out(std::move(chapters), folder_);
  }

  fs::path folder_;
};

TEST_F(ViewerLayoutTest, ChaptersBeginOnNewPagesInTheirOrder) {
  write("LONG.PFM", generated_template("LONG.PFM", kBodyLines + 10));
  const auto report = lay_out_chapters({{"$M0 一"}, {"$M0 二", "$0  LONG.PFM"}, {"$M0 三"}});
  ASSERT_EQ(report.pages.size(), 4u);
  EXPECT_THAT(report.chapter_pages(), ElementsAre(0, 1, 3));
  EXPECT_EQ(report.pages[2].chapter, 1);
  EXPECT_EQ(page_texts(report.pages[2]).front(), "line 63");
  EXPECT_EQ(page_texts(report.pages[3]), Lines{"三"});
}

// A chapter that goes on with the subject of the one before it (its first
// line a "$M1" or "$M2" heading) follows on that chapter's last page under its
// own title when the title and the lines kept with its heading fit there; a
// chapter that opens a subject, or whose first block does not fit, begins a
// new page. (The port-research-institute case chapters are a third of a page
// each.)
TEST_F(ViewerLayoutTest, AChapterThatGoesOnFollowsOnThePageBeforeWhenItsFirstBlockFits) {
  write("FILL.PFM", generated_template("FILL.PFM", 20));
  write("FULL.PFM", generated_template("FULL.PFM", kBodyLines - 4));
  const Lines opens = {"$M0 一", "$0  FILL.PFM"};
  const Lines full = {"$M0 一", "$0  FULL.PFM"};
  struct Case {
    const char* what;
    std::vector<Lines> chapters;
    std::vector<int> first_pages;
    std::size_t pages;
  };
  const Case cases[] = {
      {"level 1 follows on", {opens, {"$M1 二", "$0  FILL.PFM"}}, {0, 0}, 1},
      {"level 2 follows on", {opens, {"$M2 二", "$0  FILL.PFM"}}, {0, 0}, 1},
      {"the third begins low on the page and runs onto the next",
       {opens, {"$M1 二", "$0  FILL.PFM"}, {"$M2 三", "$0  FILL.PFM"}},
       {0, 0, 0},
       2},
      {"level 0 opens a subject", {opens, {"$M0 二", "$0  FILL.PFM"}}, {0, 1}, 2},
      {"a summary opens a subject", {opens, {"$N0 二"}}, {0, 1}, 2},
      {"no heading first", {opens, {"$0  FILL.PFM", "$M1 二"}}, {0, 1}, 2},
      {"its heading does not fit", {full, {"$M1 二", "$0  FILL.PFM"}}, {0, 1}, 2},
      {"its first block does not fit", {opens, {"$M1 二", "$R  41", "$0  FILL.PFM"}}, {0, 1}, 2},
      {"its first block fits", {opens, {"$M1 二", "$R  39", "$0  FILL.PFM"}}, {0, 0}, 1},
      {"the size of the block its heading opens", {opens, {"$R  40", "$M2 二", "$0  FILL.PFM"}}, {0, 0}, 1},
      {"the block its heading opens does not fit", {opens, {"$R  41", "$M2 二", "$0  FILL.PFM"}}, {0, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto report = lay_out_chapters(c.chapters);
    EXPECT_EQ(report.pages.size(), c.pages);
    EXPECT_EQ(report.chapter_pages(), c.first_pages);
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
      // A chapter that begins on a page's top line is named by the header alone.
      const auto& items = report.pages[p].items;
      const auto titles = std::count_if(items.begin(), items.end(),
                                        [](const auto& placed) { return placed.item.kind == ItemKind::ChapterTitle; });
      EXPECT_EQ(titles, report.pages[p].last_chapter - report.pages[p].chapter) << "page " << p;
    }
  }
  // The chapter that follows on stands under a blank line and its title; the
  // page header names the chapter the page opens with.
  const auto report = lay_out_chapters({opens, {"$M1 二", "$0  FILL.PFM"}});
  ASSERT_EQ(report.pages.size(), 1u);
  EXPECT_EQ(report.pages[0].chapter, 0);
  EXPECT_EQ(report.pages[0].last_chapter, 1);
  const auto texts = page_texts(report.pages[0]);
  ASSERT_EQ(texts.size(), 1u + 20 + 3 + 20);
  EXPECT_THAT(Lines(texts.begin() + 20, texts.begin() + 25), ElementsAre("line 19", "", "表題", "  二", "line 0"));
  EXPECT_EQ(report.pages[0].items[22].line, 22);
  EXPECT_EQ(report.pages[0].items[23].line, 24);  // the title takes its line and the rule's
  EXPECT_EQ(report.first_page_of(1), 0);
  EXPECT_EQ(report.last_page_of(1), 0);
}

TEST_F(ViewerLayoutTest, ChapterFilesOfTheFolderAreReadInOrder) {
  write("RQDX3000.PDT", {"矢板の決定", "", "$M1 矢板の決定"});
  write("VERILIST.PDT", {"入力データチェックリスト", ""});
  write("RQDX0000.PDT", {"計算結果", ""});
  const auto report = viewer::lay_out_folder(folder_);
  ASSERT_EQ(report.chapters.size(), 3u);
  EXPECT_EQ(report.chapters[0].title, "入力データチェックリスト");
  EXPECT_EQ(report.chapters[1].title, "計算結果");
  EXPECT_EQ(report.chapters[2].title, "矢板の決定");
  EXPECT_EQ(report.pages.size(), 3u);
}

TEST_F(ViewerLayoutTest, AuthoredTemplateSetsEachValueWhereItsSlotBegins) {
  write("ZTEST.PFM", {viewer::kLayoutSignature, "# 98 case, 00 stress, 21 verdict", "  {98}      {00}     N/mm {21}",
                      "  ────"});
  const auto report = lay_out({"$0  ztest.pfm", "98  常    時", "00   123.4", "21  OUT", "$0  ZTEST.PFM"});
  ASSERT_EQ(report.pages.size(), 1u);
  EXPECT_EQ(page_texts(report.pages[0]),
            (Lines{"  常    時   123.4   N/mm OUT ", "  ────", "                     N/mm     ", "  ────"}));
  const auto& first = report.pages[0].items[0].item;
  ASSERT_EQ(first.runs.size(), 4u);
  EXPECT_FALSE(first.runs[0].field);
  EXPECT_TRUE(first.runs[3].field);
  EXPECT_EQ(first.runs[3].column, 26);
  EXPECT_EQ(first.runs[3].text, "OUT");
}

TEST_F(ViewerLayoutTest, GeneratedTemplateIsShownAsItStands) {
  write("VERLST0.PFM", {"VERLST0.PFM", "3", "【設計条件】", "", " ◎ 上載荷重 (kN/m$U2$Z)       10.000"});
  const auto report = lay_out({"$N0 入力データチェックリスト", "$0  VERLST0.PFM"});
  EXPECT_EQ(page_texts(report.pages[0]),
            (Lines{"入力データチェックリスト", "【設計条件】", "", " ◎ 上載荷重 (kN/m$U2$Z)       10.000"}));
}

TEST_F(ViewerLayoutTest, OtherTemplatesFormTablesFromTheirFields) {
  const auto report = lay_out({"$0  ROW.PFM", "99  SP-III", "00     1.5", "01  OK ", "$0  ROW.PFM", "99  SP-IIIw",
                               "00   123.25", "01  OUT", "$0  ROW.PFM", "00  ─", "98  常時", "$0  1行.PFM",
                               "$0  ROW.PFM", "00  9"});
  // Captions first, highest first, then the values; one column per field.
  EXPECT_EQ(page_texts(report.pages[0]), (Lines{"  SP-III            1.5   OK ",
                                                "  SP-IIIw         123.25  OUT",
                                                "           常時  ─",
                                                "",
                                                "  9"}));
}

TEST_F(ViewerLayoutTest, AGenericRowWiderThanThePageGoesOnOnTheNextLine) {
  const std::string wide(60, 'x');
  const auto report = lay_out({"$0  NONE.PFM", "00  " + wide, "01  " + wide, "$0  NONE.PFM", "00  a", "01  b"});
  EXPECT_EQ(page_texts(report.pages[0]), (Lines{"  " + wide, "  " + wide, "  a", "  b"}));
}

TEST_F(ViewerLayoutTest, BlockSizeStartsABlockOnTheNextPageWhenTooFewLinesAreLeft) {
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 4));
  write("BLOCK.PFM", {viewer::kLayoutSignature, "{00}", "{01}"});
  for (const int block : {3, 6}) {
    const auto report = lay_out({"$0  FILL.PFM", "$R  " + std::to_string(block), "$0  BLOCK.PFM", "00  a", "01  b"});
    const std::size_t pages = block <= 4 ? 1 : 2;
    ASSERT_EQ(report.pages.size(), pages) << block;
    EXPECT_EQ(page_texts(report.pages.back()).back(), "b");
    if (pages == 2) {
      EXPECT_EQ(report.pages[1].items.front().line, 0);
    }
  }
}

TEST_F(ViewerLayoutTest, TableHeaderIsRepeatedOnEveryPageTheTableRunsOnto) {
  write("HEAD.PFM", {viewer::kLayoutSignature, "  {99}", "  ----"});
  write("ROW.PFM", {viewer::kLayoutSignature, "  {00}"});
  Lines body = {"$R  10", "$0  HEAD.PFM", "99  標高", "$H  HEAD.PFM", "99  標高"};
  for (int row = 0; row < kBodyLines + 10; ++row) body.insert(body.end(), {"$0  ROW.PFM", "00  r" + std::to_string(row)});
  body.insert(body.end(), {"$0  1行.PFM", "$H", "$F"});
  for (int row = 0; row < kBodyLines; ++row) body.insert(body.end(), {"$0  ROW.PFM", "00  after" + std::to_string(row)});
  const auto report = lay_out(body);
  ASSERT_EQ(report.pages.size(), 3u);
  const auto second = page_texts(report.pages[1]);
  EXPECT_THAT(Lines(second.begin(), second.begin() + 3), ElementsAre("  標高", "  ----", "  r62"));
  // Rows after the table's end get no header.
  EXPECT_EQ(page_texts(report.pages[2]).front(), "  after49");
}

TEST_F(ViewerLayoutTest, ABlankLineDoesNotOpenAContinuedPage) {
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines));
  const auto report = lay_out({"$0  FILL.PFM", "$0  1行.PFM", "$0  NONE.PFM", "00  next"});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[1]), Lines{"  next"});
}

TEST_F(ViewerLayoutTest, AHeadingStaysWithTheFullPageFigureUnderIt) {
  write("FULL.PZK", {"FULL.PZK    モーメント図", "46  64", "L 100 300 4000 6200 0 3"});
  const auto report = lay_out({"$M1 矢板の決定", "$M2 モーメント図", "$1                  FULL.PZK"});
  ASSERT_EQ(report.pages.size(), 1u);
  EXPECT_EQ(page_texts(report.pages[0]), (Lines{"  矢板の決定", "    モーメント図", "[figure]"}));
}

TEST_F(ViewerLayoutTest, HeadingsAndOpeningPlacementsStayWithWhatFollows) {
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 2));
  write("TITLE.PFM", {viewer::kLayoutSignature, "{99}"});
  const auto report = lay_out({"$0  FILL.PFM", "$M1 見出し", "$1  TITLE.PFM", "99  表の題", "$0  1行.PFM"});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[1]), (Lines{"  見出し", "表の題", ""}));
  EXPECT_EQ(report.pages[1].items[0].item.kind, ItemKind::Heading);
  EXPECT_EQ(report.pages[1].items[0].item.heading_level, 1);
}

// The last line of a page that is not blank.
const viewer::Item* last_shown(const viewer::PrintedPage& page) {
  for (auto placed = page.items.rbegin(); placed != page.items.rend(); ++placed) {
    if (!placed->item.blank()) return &placed->item;
  }
  return nullptr;
}

// Each kind of heading, one line short of the page's foot: it moves to the
// next page with the blank line under it and the first line of what it heads.
TEST_F(ViewerLayoutTest, AHeadingNeverEndsAPage) {
  write("CAPTION.PFM", {viewer::kLayoutSignature, "# 99 a numbered caption", "  {99}"});
  write("ROW.PFM", {viewer::kLayoutSignature, "  {00}   {01}"});
  write("RESULT.PFM", {viewer::kLayoutSignature, "  {00}", "  ──"});
  write("LIST.PFM", {"LIST.PFM", "4", "【土質定数(陸側)】", "", " NO    層上限", "  1      3.00"});
  struct Case {
    const char* what;
    Lines heading;
    Lines next_page;
  };
  const Case cases[] = {
      {"chapter heading", {"$M2 根入れの計算", "$0  1行.PFM", "$0  ROW.PFM", "00  a"}, {"    根入れの計算", "", "  a"}},
      {"numbered caption",
       {"$0  CAPTION.PFM", "99  5) せん断力0点の算出", "$0  1行.PFM", "$0  ROW.PFM", "00  a"},
       {"  5) せん断力0点の算出", "", "  a"}},
      {"member over its results", {"$0  CAPTION.PFM", "99  前面矢板：SP-III", "$0  RESULT.PFM", "00  a"},
       {"  前面矢板：SP-III", "  a", "  ──"}},
      {"listing section", {"$0  LIST.PFM"}, {"【土質定数(陸側)】", "", " NO    層上限", "  1      3.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 2));
    Lines body = {"$0  FILL.PFM"};
    body.insert(body.end(), c.heading.begin(), c.heading.end());
    const auto report = lay_out(body);
    ASSERT_EQ(report.pages.size(), 2u);
    EXPECT_EQ(page_texts(report.pages[0]).back(), "line 61");
    const auto second = page_texts(report.pages[1]);
    EXPECT_EQ(Lines(second.begin(), second.begin() + std::min(second.size(), c.next_page.size())), c.next_page);
    EXPECT_TRUE(report.pages[1].items.front().item.opens);
    EXPECT_FALSE(last_shown(report.pages[0])->opens);
  }
  // A caption field among other text, or a spacer without its label, heads nothing.
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 1));
  const auto report = lay_out({"$0  FILL.PFM", "$0  ROW.PFM", "00  a", "01  b", "$0  1行.PFM", "$0  ROW.PFM", "00  c"});
  EXPECT_EQ(page_texts(report.pages[0]).back(), "  a      b");
  EXPECT_FALSE(report.pages[0].items.back().item.opens);
}

// The check list as the listing programs write it: a caption whose values or
// sub-items stand indented deeper under it never ends a page, and a table
// that runs over a page repeats its head (the "NO" line with the column
// captions above it and the unit line under it) above the rows it goes on
// with.
TEST_F(ViewerLayoutTest, GeneratedCaptionsStayWithTheirLinesAndTablesRepeatTheirHead) {
  const Lines head = {"                          常時崩壊角", " NO    層上限    層下限", "         (m)       (m)"};
  struct Case {
    const char* what;
    int room;     // lines left on the first page
    Lines lines;  // the template's text after the filler
    Lines next_page;
  };
  const Case cases[] = {
      {"caption over its values",
       1,
       {" ◎ 腹おこし材選択     H         B", "                     380.0     100.0", " ◎ 次"},
       {" ◎ 腹おこし材選択     H         B", "                     380.0     100.0", " ◎ 次"}},
      {"caption over its sub-items",
       1,
       {" ◎ 腹おこし材の許容応力度(N/mm$U2$Z)", "  ◇ 常　時          0.0", "  ◇ 地震時          0.0"},
       {" ◎ 腹おこし材の許容応力度(N/mm$U2$Z)", "  ◇ 常　時          0.0", "  ◇ 地震時          0.0"}},
      {"table head",
       3,
       {head[0], head[1], head[2], "  1      3.00      -4.00"},
       {head[0], head[1], head[2], "  1      3.00      -4.00"}},
      {"table rows",
       4,
       {head[0], head[1], head[2], "  1      3.00      -4.00", "  2     -4.00     -12.00", "", " ◎ 置換え土"},
       {head[0], head[1], head[2], "  2     -4.00     -12.00", "", " ◎ 置換え土"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines text = {"LIST.PFM", ""};
    for (int i = 0; i < kBodyLines - c.room; ++i) text.push_back("  ◇ 行" + std::to_string(i) + "        1.0");
    text.insert(text.end(), c.lines.begin(), c.lines.end());
    text[1] = std::to_string(text.size() - 2);
    write("LIST.PFM", text);
    const auto report = lay_out({"$0  LIST.PFM"});
    ASSERT_EQ(report.pages.size(), 2u);
    EXPECT_FALSE(last_shown(report.pages[0])->opens);
    EXPECT_EQ(page_texts(report.pages[1]), c.next_page);
  }
}

// A table's header is repeated only above its rows: what closes the table
// (its sums, notes, the spacer) never opens a page alone, but goes on with the
// last row under the repeated header; and the header placed before the table
// never ends a page.
TEST_F(ViewerLayoutTest, ATableHeaderIsRepeatedOnlyAboveRowsAndStaysWithTheFirst) {
  write("HEAD.PFM", {viewer::kLayoutSignature, "  No.  荷重", "  ----"});
  write("ROW.PFM", {viewer::kLayoutSignature, "  {00}"});
  write("SUM.PFM", {viewer::kLayoutSignature, "  ----", "  合計 {00}", ""});
  write("NOTE.PFM", {viewer::kLayoutSignature, "  ｐ：荷重強度"});
  const auto table = [](int rows) {
    Lines body = {"$0  HEAD.PFM", "$H  HEAD.PFM"};
    for (int row = 0; row < rows; ++row) body.insert(body.end(), {"$0  ROW.PFM", "00  r" + std::to_string(row)});
    body.insert(body.end(), {"$0  SUM.PFM", "00  9.0", "$0  NOTE.PFM", "$0  1行.PFM", "$H", "$F"});
    return body;
  };
  // The rows fill the first page up to its foot: the sums and the note go
  // on with the last row, under the header.
  auto report = lay_out(table(kBodyLines - 2));
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[1]),
            (Lines{"  No.  荷重", "  ----", "  r61", "  ----", "  合計 9.0 ", "", "  ｐ：荷重強度", ""}));
  // The header one line above the foot goes on with the first row.
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 2));
  Lines body = {"$0  FILL.PFM"};
  const Lines rows = table(3);
  body.insert(body.end(), rows.begin(), rows.end());
  report = lay_out(body);
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[0]).back(), "line 61");
  const auto second = page_texts(report.pages[1]);
  EXPECT_THAT(Lines(second.begin(), second.begin() + 3), ElementsAre("  No.  荷重", "  ----", "  r0"));
}

// A note under a table ("※ …", filled into a caption's field) explains the
// rows above it and heads nothing: it stays on the page of the last row
// rather than go on with a full-page figure after it.
TEST_F(ViewerLayoutTest, ANoteUnderATableStaysWithItsRowsNotWithTheFigureAfterIt) {
  write("FULL.PZK", {"FULL.PZK    荷重図", "46  62", "L 100 300 4000 6200 0 3"});
  write("HEAD.PFM", {viewer::kLayoutSignature, "  No.  荷重"});
  write("ROW.PFM", {viewer::kLayoutSignature, "  {00}"});
  write("NOTE.PFM", {viewer::kLayoutSignature, "  {99}"});
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 6));
  const auto report = lay_out({"$0  FILL.PFM", "$0  HEAD.PFM", "$H  HEAD.PFM", "$0  ROW.PFM", "00  r0", "$0  1行.PFM",
                               "$H", "$F", "$0  NOTE.PFM", "99  ※ ⑥印は、粘性土の崩壊角を既定値とした点", "$0  1行.PFM",
                               "$1                  FULL.PZK"});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[1]), Lines{"[figure]"});
}

// A full-page figure that opens what follows it cannot share its page with
// the caption under it: the caption goes on with its block.
TEST_F(ViewerLayoutTest, ACaptionUnderAFullPageFigureGoesOnWithItsBlock) {
  write("FULL.PZK", {"FULL.PZK    荷重図", "46  62", "L 100 300 4000 6200 0 3"});
  write("CAPTION.PFM", {viewer::kLayoutSignature, "  {99}"});
  write("ROW.PFM", {viewer::kLayoutSignature, "  {00}"});
  const auto report = lay_out({"$1                  FULL.PZK", "$R  10", "$0  CAPTION.PFM", "99  5) せん断力０点の算出",
                               "$0  1行.PFM", "$0  ROW.PFM", "00  a"});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[0]), Lines{"[figure]"});
  EXPECT_EQ(page_texts(report.pages[1]), (Lines{"  5) せん断力０点の算出", "", "  a"}));
}

// A trial row group whose head takes more lines than its writer counted in
// "$R": the group stays whole up to the blank line that closes it, under its
// title, with its column heads.
TEST_F(ViewerLayoutTest, ABlockKeepsEveryLineUpToItsClosingBlankLine) {
  write("TITLE.PFM", {viewer::kLayoutSignature, "{99}"});
  write("HEAD.PFM", {viewer::kLayoutSignature, "  {99}", "  ケース    応力度", "  ──────"});
  write("ROW.PFM", {viewer::kLayoutSignature, "  {98}    {00}"});
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 11));
  Lines body = {"$0  FILL.PFM", "$1  TITLE.PFM", "99  ＜トライアル結果表＞"};
  for (const char* name : {"SP-II", "SP-III"}) {
    body.insert(body.end(), {"$R  3", "$0  HEAD.PFM", std::string("99  ") + name, "$0  ROW.PFM", "98  常  時",
                             "00  100.0", "$0  ROW.PFM", "98  地震時", "00  150.0", "$0  1行.PFM"});
  }
  const auto report = lay_out(body);
  ASSERT_EQ(report.pages.size(), 2u);
  // The title and the first group take 7 of the 11 lines left; the second
  // group counted as 3 lines takes 5, more than the 4 left.
  EXPECT_EQ(page_texts(report.pages[0]).back(), "");
  EXPECT_EQ(page_texts(report.pages[1]),
            (Lines{"  SP-III", "  ケース    応力度", "  ──────", "  常  時  100.0", "  地震時  150.0", ""}));
}

// A formula set as a figure (its template prints no line of its own) stays
// with the line of text that introduces it: the introduction goes on to the
// next page rather than end the page before the formula. A formula under a
// figure has no introduction to keep.
TEST_F(ViewerLayoutTest, AFormulaStaysWithTheLineThatIntroducesIt) {
  write("FORMULA.PZK", {"FORMULA.PZK  式", "46 3", "L 0 0 100 100 0 2"});
  write("INTRO.PFM", {viewer::kLayoutSignature, "    照査は次式による。"});
  write("FORMULA.PFM", {viewer::kLayoutSignature, "# the formula follows as a figure"});
  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 2));
  auto report = lay_out({"$0  FILL.PFM", "$0  INTRO.PFM", "$0  FORMULA.PFM     FORMULA.PZK"});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[0]).back(), "line 61");
  EXPECT_EQ(page_texts(report.pages[1]), (Lines{"    照査は次式による。", "[figure]"}));

  write("FILL.PFM", generated_template("FILL.PFM", kBodyLines - 4));
  report = lay_out({"$0  FILL.PFM", "$0  FORMULA.PFM     FORMULA.PZK", "$0  FORMULA.PFM     FORMULA.PZK"});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(page_texts(report.pages[0]).back(), "[figure]");
}

TEST_F(ViewerLayoutTest, FiguresTakeThePlaceTheirSizeLineReserves) {
  write("SMALL.PZK", {"SMALL.PZK  小さい図", "20 23", "L 0 0 100 100 0 2"});
  write("TALL.PZK", {"TALL.PZK  高い図", "46 200", "L 0 0 100 100 0 2"});
  write("BROKEN.PZK", {"BROKEN.PZK  壊れた図", "forty-six"});
  write("CAPTION.PFM", {viewer::kLayoutSignature, "{99}"});
  const auto report = lay_out({"$0  CAPTION.PFM     SMALL.PZK", "99  図の題", "$1                  TALL.PZK",
                               "$0                  MISSING.PZK", "$0                  BROKEN.PZK"});
  ASSERT_EQ(report.pages.size(), 3u);
  EXPECT_EQ(page_texts(report.pages[0]), (Lines{"図の題", "[figure]"}));
  const auto& small = report.pages[0].items[1].item;
  EXPECT_EQ(small.height, 23);
  EXPECT_EQ(small.figure_columns, 40);
  ASSERT_TRUE(small.figure);
  EXPECT_EQ(report.pages[1].items[0].item.height, viewer::kMaxFigureLines);
  const auto& missing = report.pages[2].items[0].item;
  const auto& broken = report.pages[2].items[1].item;
  EXPECT_FALSE(missing.figure);
  EXPECT_EQ(missing.figure_name, "MISSING.PZK");
  EXPECT_FALSE(broken.figure);
  EXPECT_EQ(broken.height, missing.height);
}

TEST(ViewerShippedTemplatesTest, AreOurLayoutsAndFitThePage) {
  constexpr int kNarrowestValue = 3;  // "OK " and "OUT"
  int templates = 0;
  for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "data" / "templates")) {
    const auto lines = platform::read_lines(entry.path());
    ASSERT_TRUE(lines);
    const auto layout = viewer::parse_template(*lines);
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(layout.kind, viewer::TemplateKind::Authored) << name;
    for (const auto& line : layout.lines) {
      EXPECT_LE(formats::display_columns(line.text), viewer::kColumns) << name;
      for (const auto& slot : line.field_slots) EXPECT_LE(slot.column + kNarrowestValue, viewer::kColumns) << name;
    }
    ++templates;
  }
  EXPECT_GT(templates, 0);
}

TEST_F(ViewerLayoutTest, TheShippedSpacerShowsALabelWhenGivenOne) {
  fs::copy_file(test_support::source_folder() / "data" / "templates" / platform::cp932_to_utf8("1行.PFM"),
                folder_ / platform::cp932_to_utf8("1行.PFM"), fs::copy_options::overwrite_existing);
  const auto report = lay_out({"$0  1行.PFM", "99  前面矢板：SP-III", "$0  1行.PFM"});
  EXPECT_EQ(page_texts(report.pages[0]), (Lines{"  前面矢板：SP-III", ""}));
}

// Damaged input of every kind: the layout ends, whatever it shows.
TEST_F(ViewerLayoutTest, SurvivesDamagedAndHugeFiles) {
  const Lines chapter = {"計算結果", "   7   4   2  10  15   3        SAMPLE", "$N0 計算結果", "$R  8",
                         "$0  ROW.PFM     FIG.PZK", "99  前面矢板：SP-III", "00   123.456", "01  OUT",
                         "$H  ROW.PFM", "$0  GEN.PFM", "$M1 kN/m$U2", "$H", "$F"};
  const Lines figure = {"FIG.PZK  図", "46 30", "L 0 0 3900 5900 0 3", "K 100 200 60 60 90 2", "kN/m\\U2",
                        "P 1 2 3 4 5 6 1", "Y 1 2 3 4 30 20 2", "#   ﾓｰﾒﾝﾄ", "Q 0 0 10 10 0 3"};
  write("ROW.PFM", {viewer::kLayoutSignature, "{99} {00} {01}"});
  write("GEN.PFM", generated_template("GEN.PFM", 3));
  std::mt19937 random(20);
  const auto mutate = [&](Lines lines) {
    std::uniform_int_distribution<int> kind(0, 5);
    for (int step = 0; step < 4 && !lines.empty(); ++step) {
      auto& line = lines[random() % lines.size()];
      switch (kind(random)) {
        case 0: lines.resize(random() % lines.size()); break;                      // truncated
        case 1: line = "$R  2147483647"; break;                                      // huge count
        case 2: line = "46 " + std::to_string(random()); break;                      // huge size
        case 3: if (!line.empty()) line[random() % line.size()] = static_cast<char>(random()); break;  // any byte
        case 4: line = platform::cp932_to_utf8(line); break;                         // wrong encoding
        default: line += " 1e999 -x $U\\U"; break;                                   // bad numbers
      }
    }
    return lines;
  };
  for (int round = 0; round < 300; ++round) {
    write("RQDX0000.PDT", mutate(chapter));
    write("FIG.PZK", mutate(figure));
    write("GEN.PFM", mutate(generated_template("GEN.PFM", 1 + round % 5)));
    const auto report = viewer::lay_out_folder(folder_);
    for (const auto& page : report.pages) {
      for (const auto& placed : page.items) EXPECT_LE(placed.line + placed.item.height, kBodyLines);
    }
  }
}

}  // namespace
