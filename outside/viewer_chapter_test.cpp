// Reading chapters, templates and markup as the viewer takes them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "outside/viewer_chapter.h"
#include "formats/text_markup.h"
#include "outside/viewer_template.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Pair;
using viewer::ElementKind;
using formats::Shift;

// Covers each element kind once or more, with "garbage line" and "$X  unknown" at the end to show
// that neither leaves a trace.
TEST(ViewerChapterTest, ReadsTitleStampAndEveryKindOfLine) {
  const auto chapter = viewer::parse_chapter(
      {"トライアル結果", "   7   4   2  10  15   3        SAMPLE", "$N0 トライアル結果", "$M2 根入れの計算",
       "$1  CH_SYM00.PFM    CH_SYM00.PZK", "99  ＜前面矢板＞", "20   ≦ ", "21  OK ", "$0                  FHKE.PZK",
       "$R  7", "$H  JO_DTT1.PFM", "98  30.0", "$H", "$F", "garbage line", "$X  unknown"},
      "RQDX0001.PDT");
  EXPECT_EQ(chapter.title, "トライアル結果");
  // The stamp is cut into fields of four columns, so "   7" is the year and "   3", the sixth
  // field, the second.
  EXPECT_EQ(chapter.stamp.year, 7);
  EXPECT_EQ(chapter.stamp.second, 3);
  EXPECT_EQ(chapter.stamp.job_name, "SAMPLE");
  EXPECT_TRUE(chapter.stamp.stamped());
  // Two headings, two placements, a block size, a table header and two table ends. ASSERT stops
  // the test here, as the checks below index into the list.
  ASSERT_EQ(chapter.elements.size(), 8u);
  EXPECT_EQ(chapter.elements[0].kind, ElementKind::Heading);
  EXPECT_EQ(chapter.elements[0].level, 0);
  EXPECT_EQ(chapter.elements[1].level, 2);
  EXPECT_EQ(chapter.elements[1].text, "根入れの計算");

  const auto& placement = chapter.elements[2];
  // The level of a placement is the digit after the dollar sign, 1 for "$1".
  EXPECT_EQ(placement.kind, ElementKind::Placement);
  EXPECT_EQ(placement.level, 1);
  EXPECT_EQ(placement.template_name, "CH_SYM00.PFM");
  EXPECT_EQ(placement.figure_name, "CH_SYM00.PZK");
  // The relation keeps its blanks: the verdicts line up.
  EXPECT_THAT(placement.fields, ElementsAre(Pair(20, " ≦ "), Pair(21, "OK "), Pair(99, "＜前面矢板＞")));

  // The only name on this line ends in .PZK, so it is the figure although it stands first.
  EXPECT_EQ(chapter.elements[3].template_name, "");
  EXPECT_EQ(chapter.elements[3].figure_name, "FHKE.PZK");
  EXPECT_EQ(chapter.elements[4].kind, ElementKind::BlockSize);
  EXPECT_EQ(chapter.elements[4].block_lines, 7);
  EXPECT_EQ(chapter.elements[5].kind, ElementKind::TableHeader);
  // Field 98 follows "$H  JO_DTT1.PFM" and so belongs to the table header, not to the block size
  // or the placement before it.
  EXPECT_THAT(chapter.elements[5].fields, ElementsAre(Pair(98, "30.0")));
  // A bare "$H" closes a table just as "$F" does, so the two lines give two table ends in a row.
  EXPECT_EQ(chapter.elements[6].kind, ElementKind::TableEnd);
  EXPECT_EQ(chapter.elements[7].kind, ElementKind::TableEnd);
}

// Each line is damaged in its own way; the checks show which ones still yield an element and which
// vanish.
TEST(ViewerChapterTest, ToleratesDamagedLines) {
  const auto chapter = viewer::parse_chapter(
      {"表題", "garbage", "01  before any placement", "$R  many", "$R  -5", "$0", "7", "12"}, "X.PDT");
  // The second line, "garbage", holds no number in its first two fields and ends before column 24,
  // so the date stays zero and the name empty.
  EXPECT_FALSE(chapter.stamp.stamped());
  EXPECT_EQ(chapter.stamp.job_name, "");
  // Only "$R  -5" and "$0" give elements. "01" comes before any owner, "$R  many" has no count,
  // and "7" is one digit where a field line needs two.
  ASSERT_EQ(chapter.elements.size(), 2u);
  EXPECT_EQ(chapter.elements[0].block_lines, 0);  // a negative size keeps nothing together
  EXPECT_EQ(chapter.elements[1].kind, ElementKind::Placement);
  // A field line of just its number is kept with an empty value, so the key is present in the map.
  EXPECT_THAT(chapter.elements[1].fields, ElementsAre(Pair(12, "")));
  // No lines at all must not lead to an access of lines[0] or lines[1].
  EXPECT_EQ(viewer::parse_chapter({}, "EMPTY.PDT").title, "");
}

// The name is read by its column, whatever the numbers before it say, so a header of zeros still
// gives it.
TEST(ViewerChapterTest, UnstampedHeaderCarriesOnlyTheName) {
  const auto stamp = viewer::parse_job_stamp("   0   0   0   0   0   0        無題");
  EXPECT_FALSE(stamp.stamped());
  EXPECT_EQ(stamp.job_name, "無題");
}

TEST(ViewerChapterTest, FindsTheCheckListFirstThenChaptersByNumber) {
  // The process id keeps test runs going on at the same time out of each other's folder;
  // remove_all clears what an earlier run with the same id left.
  const fs::path folder = fs::temp_directory_path() / ("pmv_viewer_find_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Mixed case and shuffled order: names are matched without regard to case, and RQDX1000.PFM must
  // be passed over for its suffix.
  for (const char* name : {"RQDX3000.PDT", "rqdx0001.pdt", "OTHER.PDT", "RQDX1001.PDT", "verilist.PDT",
                           "RQDX0000.PDT", "RQDX1000.PFM"}) {
    EXPECT_TRUE(platform::write_lines(folder / name, {"t"}, platform::LineEnd::CrLf));
  }
  fs::create_directory(folder / "RQDX2000.PDT");  // a folder is no chapter
  std::vector<std::string> names;
  for (const auto& path : viewer::find_chapters(folder)) names.push_back(path.filename().string());
  // The names come back in their own spelling. OTHER.PDT is last although it sorts before RQDX by
  // letter, because the group is compared before the name.
  EXPECT_THAT(names, ElementsAre("verilist.PDT", "RQDX0000.PDT", "rqdx0001.pdt", "RQDX1001.PDT", "RQDX3000.PDT",
                                 "OTHER.PDT"));
  fs::remove_all(folder);
}

// One text with the segments it must split into. The figure flag picks the figure splitter, whose
// marks start with a backslash, over the chapter splitter with its dollar marks.
struct MarkupCase {
  const char* label;
  const char* text;
  bool figure;
  std::vector<formats::Segment> segments;
  int columns;
};

// Names the case in test lists by its label.
void PrintTo(const MarkupCase& c, std::ostream* out) { *out << c.label; }

class ViewerMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(ViewerMarkupTest, SplitsIntoScriptsThatTakeTheirVisibleColumns) {
  const auto& c = GetParam();
  const auto segments = c.figure ? formats::split_figure_markup(c.text) : formats::split_chapter_markup(c.text);
  // The loop below indexes both lists by the same counter, so a difference in length has to end
  // the test first.
  ASSERT_EQ(segments.size(), c.segments.size()) << c.text;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].text, c.segments[i].text) << c.text;
    EXPECT_EQ(segments[i].shift, c.segments[i].shift) << c.text;
  }
  // Full-width characters count two columns and marks none: "Ｍ$Sa$Z(kN)" gives 2 + 1 + 4 = 7.
  EXPECT_EQ(formats::display_columns(segments), c.columns) << c.text;
}

// In chapter text a script runs up to "$Z" or the end of the text; in figure text each mark shifts
// one character, and neighbours with the same shift join, as "3.5" shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerMarkupTest,
    ::testing::Values(
        MarkupCase{"superscript", "kN/m$U2$Z", false, {{"kN/m", Shift::None}, {"2", Shift::Super}}, 5},
        MarkupCase{"subscript after a full-width character", "Ｍ$Sa$Z(kN)", false, {{"Ｍ", Shift::None}, {"a", Shift::Sub}, {"(kN)", Shift::None}}, 7},
        MarkupCase{"power of ten", "10$U-8$Z", false, {{"10", Shift::None}, {"-8", Shift::Super}}, 4},
        MarkupCase{"lone dollar", "$ 5", false, {{"$ 5", Shift::None}}, 3},
        MarkupCase{"script left open", "x$U2", false, {{"x", Shift::None}, {"2", Shift::Super}}, 2},
        MarkupCase{"figure superscripts", "kN/m\\U3\\U.\\U5", true, {{"kN/m", Shift::None}, {"3.5", Shift::Super}}, 7},
        MarkupCase{"figure subscript", "ｔ\\D1( mm )", true, {{"ｔ", Shift::None}, {"1", Shift::Sub}, {"( mm )", Shift::None}}, 9},
        MarkupCase{"figure full-width subscript", "\\Dα", true, {{"α", Shift::Sub}}, 2},
        MarkupCase{"figure mark at the end", "end\\U", true, {{"end\\U", Shift::None}}, 5}));

TEST(ViewerTemplateTest, AuthoredTemplatesMarkWhereEachFieldBegins) {
  const auto layout = viewer::parse_template({viewer::kLayoutSignature, "# a note", "  {99}  断面 {00} m$U2$Z", ""});
  ASSERT_EQ(layout.kind, viewer::TemplateKind::Authored);
  // The note leaves no line behind, while the empty line at the end counts as one.
  ASSERT_EQ(layout.lines.size(), 2u);
  // Each mark is replaced by four blanks, its own length, so what follows keeps its column: 2 + 4
  // + 2 = 8 blanks stand before the first character.
  EXPECT_EQ(layout.lines[0].text, "        断面      m$U2$Z");
  ASSERT_EQ(layout.lines[0].field_slots.size(), 2u);
  EXPECT_EQ(layout.lines[0].field_slots[0].field, 99);
  EXPECT_EQ(layout.lines[0].field_slots[0].column, 2);
  EXPECT_EQ(layout.lines[0].field_slots[1].field, 0);
  EXPECT_EQ(layout.lines[0].field_slots[1].column, 13);  // the full-width characters take two columns each
  EXPECT_TRUE(layout.lines[1].field_slots.empty());
  // Markup takes no column: the slot after it lies where it is seen.
  const auto after_markup = viewer::parse_template({viewer::kLayoutSignature, "m$U2$Z {00}"});
  ASSERT_EQ(after_markup.lines[0].field_slots.size(), 1u);
  // The "m", the raised "2" and the blank take one column each, which puts the slot at column 3.
  EXPECT_EQ(after_markup.lines[0].field_slots[0].column, 3);
}

TEST(ViewerTemplateTest, GeneratedTemplatesKeepTheirLinesAsTheyStand) {
  const auto generated = viewer::parse_template({"VERLST0.PFM", "3", "【設計条件】", "", " {00} stays"});
  // The second line is the number of lines that follow. The text in braces in the last one must
  // come through unchanged, with no slot made of it.
  ASSERT_EQ(generated.kind, viewer::TemplateKind::Generated);
  ASSERT_EQ(generated.lines.size(), 3u);
  EXPECT_EQ(generated.lines[2].text, " {00} stays");
  EXPECT_TRUE(generated.lines[2].field_slots.empty());
  // A count beyond the file takes the lines that are there.
  EXPECT_EQ(viewer::parse_template({"VERLST1.PFM", "99999999", "a"}).lines.size(), 1u);
}

TEST(ViewerTemplateTest, AnyOtherTemplateIsGeneric) {
  // No lines, a name without a count, a count that is no number, and free text all fall back to
  // the same kind.
  for (const auto& lines : std::vector<std::vector<std::string>>{{}, {"NAME.PFM"}, {"NAME.PFM", "x3"}, {"free text", ""}}) {
    EXPECT_EQ(viewer::parse_template(lines).kind, viewer::TemplateKind::Generic);
  }
}

}  // namespace
