// Our print templates: slots and their room, lines shown with a field, values
// cut at their slot; and the check of templates against the chapters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "formats/text_markup.h"
#include "outside/viewer_template.h"
#include "outside/viewer_template_check.h"
#include "platform/text.h"
#include "tests/support/laid_out_lines.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

viewer::PrintTemplate layout(const Lines& body) {
  // The signature has to be the first line, since it is what marks an authored template. Without
  // it the slots and "#" notes of the body would not be read as such.
  Lines lines = {viewer::kLayoutSignature};
  lines.insert(lines.end(), body.begin(), body.end());
  return viewer::parse_template(lines);
}

// The filled lines as they stand on the grid.
Lines grid(const viewer::PrintTemplate& tmpl, const viewer::FieldValues& fields) {
  Lines texts;
  // A line whose condition fails is missing from the result, not blank, so the texts can be fewer
  // than the template's lines.
  for (const auto& runs : viewer::fill_template(tmpl, fields)) {
    texts.push_back(test_support::grid_text(runs));
  }
  return texts;
}

TEST(ViewerTemplateTest, ASlotsRoomRunsToTheNextSlotOrText) {
  struct Case {
    const char* line;
    std::vector<std::pair<int, int>> columns_and_rooms;
  };
  // A slot takes the four columns of its own mark plus the blanks after it. In "  {00}   m" the
  // slot begins at 2 and "m" stands at 9, so the room is 7. With nothing behind it the room is
  // unbounded. A full-width character counts as two columns, which puts the slot after "ａ" at 2.
  const Case cases[] = {
      {"  {00}", {{2, viewer::kUnboundedRoom}}},
      {"  {00}   m", {{2, 7}}},
      {"{00}{01}  {02}  ＝ ", {{0, 4}, {4, 6}, {10, 6}}},
      // Markup takes no column: the slot after "m$U2$Z" lies in column 5.
      {"kN/m$U2$Z{98}  )", {{5, 6}}},
      {"ａ{00}ｂ", {{2, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto tmpl = layout({c.line});
    ASSERT_EQ(tmpl.lines.size(), 1u);
    std::vector<std::pair<int, int>> found;
    for (const auto& slot : tmpl.lines[0].field_slots) found.emplace_back(slot.column, slot.room);
    EXPECT_EQ(found, c.columns_and_rooms);
  }
}

TEST(ViewerTemplateTest, ConditionalLinesShowOnlyWithTheirField) {
  // The second "#IF" has no "#END", so its condition holds to the end of the template.
  const auto tmpl = layout({"  always {00}", "#IF 98", "  Ｋ = {98}", "  (Ｋ')", "#END", "  last", "#IF 97",
                            "  {96} {97}"});
  // The slot mark leaves four blanks in the text and the value covers the first, hence the three
  // blanks after "1".
  EXPECT_EQ(grid(tmpl, {{0, "1"}}), (Lines{"  always 1   ", "  last"}));
  // Field 96 is written but stays unseen, because its line depends on 97. The line "(Ｋ')" has no
  // slot of its own and still comes and goes with 98.
  EXPECT_EQ(grid(tmpl, {{0, "1"}, {98, "0.5"}, {96, "x"}}),
            (Lines{"  always 1   ", "  Ｋ = 0.5 ", "  (Ｋ')", "  last"}));
  // An unconditional line stays when its field is not written, with the slot left blank.
  EXPECT_EQ(grid(tmpl, {{97, "y"}, {96, "x"}}), (Lines{"  always     ", "  last", "  x    y"}));
  EXPECT_EQ(tmpl.named_fields(), (std::set<int>{0, 96, 97, 98}));
}

TEST(ViewerTemplateTest, TextValuesAreCutAtTheirSlotNumbersNever) {
  // Room of six columns before "|".
  const auto tmpl = layout({"{00}  |"});
  struct Case {
    std::string value;
    std::string shown;
  };
  // Six columns hold three full-width characters. For "abc矢板" the first four characters take five
  // columns and the next would need seven, so the cut comes one column short of the room. In
  // "a$U2$Zbcdefg" the columns counted are a, 2, b, c, d and e.
  const Case cases[] = {
      {"abcdefgh", "abcdef"},
      {"あいう", "あいう"},
      {"あいうえ", "あいう"},
      {"ab矢板cd", "ab矢板"},
      {"abc矢板", "abc矢"},              // a two-byte character is never split
      {"a$U2$Zbcdefg", "a$U2$Zbcde"},  // markup takes no column and stays
      {"1234567.5", "1234567.5"},      // a number overruns rather than lose digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const auto filled = viewer::fill_template(tmpl, {{0, c.value}});
    ASSERT_EQ(filled.size(), 1u);
    // The template's text comes first and the values after it, so run 0 is the bar and run 1 the
    // value.
    ASSERT_EQ(filled[0].size(), 2u);
    EXPECT_EQ(filled[0][1].text, c.shown);
    EXPECT_TRUE(filled[0][1].field);
  }
  // The column that the cut leaves unused shows as a blank, and the bar keeps its place.
  EXPECT_EQ(grid(tmpl, {{0, "abc矢板"}}), Lines{"abc矢 |"});
}

TEST(ViewerTemplateTest, NumbersAreTheValuesThatLookLikeOne) {
  for (const char* number : {"  12.345", "-3", "   0.000", "1e-8"}) EXPECT_TRUE(viewer::is_number_value(number)) << number;
  // A single character that does not belong to a number makes the whole value text, which may then
  // be cut at its slot. Blanks alone are no number either.
  for (const char* text : {"", "   ", "OK ", " ≦ ", "12.3x", "1/2x", "────"}) {
    EXPECT_FALSE(viewer::is_number_value(text)) << text;
  }
}

TEST(ViewerMarkupTest, CutToColumnsKeepsWholeCharactersAndMarkup) {
  EXPECT_EQ(formats::cut_to_columns("abc", 5), "abc");
  EXPECT_EQ(formats::cut_to_columns("矢板です", 5), "矢板");
  // The closing "$Z" is kept although the three columns are already used up by "Ｍ" and "a". The
  // template check relies on this when it looks at the end of a cut text to see whether a script
  // ends there.
  EXPECT_EQ(formats::cut_to_columns("Ｍ$Sa$Zです", 3), "Ｍ$Sa$Z");
  EXPECT_EQ(formats::cut_to_columns("abc", 0), "");
}

class TemplateCheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The test's name and the process id keep tests that run at the same time out of each other's
    // folder.
    folder_ = fs::temp_directory_path() /
              ("pmv_template_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // 00 a value of eight columns, 01 a name of up to 10, 98 a line shown with it.
    write("ROW.PFM", {viewer::kLayoutSignature, "# 00 value, 01 name, 98 note", "  値 {00}     {01}      |",
                      "#IF 98", "  {98}"});
    // A figure that can be read, as the counterpart to GONE.PZK, which is never written to the
    // folder.
    write("FIG.PZK", {"FIG.PZK  図", "46 5", "L 0 0 100 100 0 2"});
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const Lines& lines) {
    // A failed assertion here leaves only this helper; the calling function goes on.
    ASSERT_TRUE(platform::write_lines(folder_ / name, lines, platform::LineEnd::CrLf));
  }

  // Adds one chapter as a run of its own. The check gathers over repeated calls, so a test can
  // spread placements over several chapters. In the body a value begins after the field number and
  // two blanks: "00    1130" gives "  1130", and further blanks belong to the value.
  void add(viewer::TemplateCheck& check, const std::string& name, const Lines& body) {
    Lines lines = {"表題", "   7   4   2  10  15   3        JOB"};
    lines.insert(lines.end(), body.begin(), body.end());
    check.add_run("RUN", {viewer::parse_chapter(lines, name)}, folder_);
  }

  fs::path folder_;
};

TEST_F(TemplateCheckTest, PlacementsThatFitPass) {
  viewer::TemplateCheck check;
  // Neither placement writes all three fields; together they do, which is enough. "row.pfm" counts
  // towards the same template because names are compared in upper case.
  add(check, "RQDX1001.PDT", {"$0  ROW.PFM", "00    12.345", "01  SP-III", "$0  row.pfm", "00   1.000", "98  注"});
  EXPECT_THAT(check.faults(), ElementsAre());
  EXPECT_EQ(check.generic_placements(), 0);
  EXPECT_EQ(check.missing_figures(), 0);
}

TEST_F(TemplateCheckTest, EachFaultNamesItsTemplateAndField) {
  viewer::TemplateCheck check;
  const std::string long_line(95, 'x');
  // Field 98 stands last in its line, so its slot has no limit and only the page width catches it:
  // 2 columns of indent and 95 of text make 97. The overlong field 01 does not widen its line,
  // since text is cut to the slot before the line is measured. The "$H" table header is checked
  // like any placement.
  add(check, "RQDX1001.PDT",
      {"$0  ROW.PFM", "00    12.345", "01  ABCDEFGHIJKLM", "02  1", "$H  ROW.PFM", "00  1", "98  " + long_line});
  const auto faults = check.faults();
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_THAT(faults, ::testing::Contains(HasSubstr("ROW.PFM: field 02 is written but has no slot (RUN RQDX1001.PDT)")));
  EXPECT_THAT(faults, ::testing::Contains(HasSubstr("ROW.PFM: field 01 value \"ABCDEFGHIJKLM\" takes 13 columns, its slot 10")));
  EXPECT_THAT(faults, ::testing::Contains(HasSubstr("ROW.PFM: line 2 is 97 columns wide, the page 92")));
}

// A number that fills its slot up to a unit or an equals sign runs into it
// ("1130＝ 103.6", "8740cm"); one that leaves a blank, or stands before an
// operator or another slot, does not.
TEST_F(TemplateCheckTest, ANumberRunningIntoTheTextAfterItIsAFault) {
  write("RUN.PFM", {viewer::kLayoutSignature, "# 00 Z, 01 sigma, 02 I, 03 a factor, 04 and 05 side by side",
                    "  Ｚ ＝{00}  ＝{01}    N/mm$U2$Z", "  I ＝{02}  cm$U4$Z  {03}  ×2", "  {04}{05}  |"});
  viewer::TemplateCheck check;
  add(check, "RQDX3030.PDT",
      {"$0  RUN.PFM", "00    1130", "01   103.6", "02    8740", "03  1.2500", "04  1234", "05  5678"});
  // Both slots have a room of six, which "  1130" and "  8740" fill exactly. "1.2500" fills its
  // six as well but is followed by "×", which is not among the characters a number may not run
  // into. After field 04 comes the blanked slot of 05, which reads as a blank. Faults are sorted
  // by template and field, so their order is fixed.
  EXPECT_THAT(check.faults(),
              ElementsAre(HasSubstr("RUN.PFM: field 00 value \"  1130\" runs into the text after its slot"),
                          HasSubstr("RUN.PFM: field 02 value \"  8740\" runs into the text after its slot")));
  viewer::TemplateCheck spaced;
  // One column less is enough: " 1130" takes five of six and leaves a blank before the equals
  // sign.
  add(spaced, "RQDX3030.PDT",
      {"$0  RUN.PFM", "00   1130", "01   103.6", "02   874", "03   1.25", "04  1234", "05  5678"});
  EXPECT_THAT(spaced.faults(), ElementsAre());
}

// A number that fills its slot from its first column touches the sign or the
// word before it ("Ｔ＝1103.796", "×2950.404", "Ｎ245.0"), in the last slot
// of a line as well ("Ｅ＝200.0"); one that leaves a blank, or one after a
// bracket or at the line's start does not.
TEST_F(TemplateCheckTest, ANumberTouchingTheTextBeforeItIsAFault) {
  write("SIGN.PFM",
        {viewer::kLayoutSignature,
         "# 00 T, 01 and 02 a product, 03 N, 04 a bracket, 05 a number at the line's start, 06 E the line's last",
         "  Ｔ＝{00}     kN/本", "  {01}   ×{02}     ／ 0.605", "  Ｎ2{03}    ({04}  )", "{05}     Ｅ＝{06}"});
  viewer::TemplateCheck check;
  add(check, "RQDX3010.PDT",
      {"$0  SIGN.PFM", "00  1103.796", "01  0.3224", "02  2950.404", "03  45.0", "04  1.5", "05  12.5", "06  200.0"});
  // Only a value whose first character is not a blank can touch what precedes it. Field 01 has a
  // blank before its slot, 04 a bracket, which is not counted as a sign, and 05 begins at column 0
  // with nothing before it. Field 06 has unlimited room, so this test must come before such slots
  // are skipped.
  EXPECT_THAT(check.faults(),
              ElementsAre(HasSubstr("SIGN.PFM: field 00 value \"1103.796\" touches the text before its slot"),
                          HasSubstr("SIGN.PFM: field 02 value \"2950.404\" touches the text before its slot"),
                          HasSubstr("SIGN.PFM: field 03 value \"45.0\" touches the text before its slot"),
                          HasSubstr("SIGN.PFM: field 06 value \"200.0\" touches the text before its slot")));
  viewer::TemplateCheck spaced;
  add(spaced, "RQDX3010.PDT",
      {"$0  SIGN.PFM", "00   490.110", "01  0.3224", "02   950.404", "03   45.0", "04  1.5", "05  12.5", "06   200.0"});
  EXPECT_THAT(spaced.faults(), ElementsAre());
}

TEST_F(TemplateCheckTest, AFieldThatNoRunWritesIsAFaultOnceAllRunsAreIn) {
  viewer::TemplateCheck check;
  add(check, "RQDX1001.PDT", {"$0  ROW.PFM", "00  1"});
  EXPECT_THAT(check.faults(), ElementsAre("ROW.PFM: field 01 is named in the template but no chapter writes it",
                                          "ROW.PFM: field 98 is named in the template but no chapter writes it"));
  // Unwritten fields are worked out anew at each call of faults(), so a later run can clear them.
  // Faults found in a placement are stored and stay.
  add(check, "RQDX2001.PDT", {"$0  ROW.PFM", "01  a", "98  b"});
  EXPECT_THAT(check.faults(), ElementsAre());
}

TEST_F(TemplateCheckTest, AFieldFilledOnlyInCasesNoSampleRunsIsNamedSo) {
  write("NOTE.PFM", {viewer::kLayoutSignature, "#WHEN 99 the fourth seismic clay method", "#WHEN 9 not a note",
                     "  {00}  {99}  {98}"});
  viewer::TemplateCheck check;
  add(check, "RQDX2001.PDT", {"$0  NOTE.PFM", "00  1"});
  // Field 99 is not written either, but its "#WHEN" note excuses it; 98 has no such note.
  EXPECT_THAT(check.faults(), ElementsAre("NOTE.PFM: field 98 is named in the template but no chapter writes it"));
}

TEST_F(TemplateCheckTest, ListsGenericPlacementsAndFiguresThatCannotBeShown) {
  viewer::TemplateCheck check;
  // NONE.PFM is not in the folder and so becomes generic: its fields are gathered over both
  // placements and not checked for slots. A placement may name a template and a figure, or a
  // figure alone, and GONE.PZK is counted in both forms.
  add(check, "RQDX1003.PDT", {"$0  NONE.PFM", "00  1", "99  a", "$0  NONE.PFM", "01  2", "$1  ROW.PFM       GONE.PZK",
                              "00  1", "01  a", "98  b", "$1                  FIG.PZK", "$2                  GONE.PZK"});
  EXPECT_THAT(check.faults(), ElementsAre());
  EXPECT_EQ(check.generic_placements(), 2);
  EXPECT_EQ(check.missing_figures(), 2);
  // The first number counts placements and the second distinct names. A chapter is listed once
  // however often it places the name.
  EXPECT_EQ(check.unfinished(),
            "Placements laid out generically: 2 of 1 templates\n"
            "  NONE.PFM  2x in RQDX1003.PDT; fields 00 01 99\n"
            "Figures that cannot be shown: 2 placements of 1 figures\n"
            "  GONE.PZK  2x in RQDX1003.PDT\n");
}

}  // namespace
