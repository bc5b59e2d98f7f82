/*
 * Pins down which drawn lines count as running through a text, using figures written record by
 * record. Most cases add one record to a fixed figure of four texts standing far apart, so the
 * result depends on that record alone. A second table measures one text both by its boxes and by
 * its glyphs as drawn, to show where the two answers differ. The last tests fix the wording of a
 * crossing and the answer for an unreadable figure.
 */
#include "tests/support/figure_text_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace test_support {
namespace {

// A figure of three texts: "12.5" from (1000, 1000), 120 units along its base
// line and 60 up, the box 1000..1120 across and 940..1000 down; the same
// turned upright, from (2000, 1000): 1940..2000 across, 880..1000 down; and
// "t\D2=0.5" from (3000, 1000), whose lowered "2" (3030..3060 across) the
// viewer sets from 12 units below the base line, 39 high; and "  7.5 " from
// (4000, 1000), padded to its column: its printed "7.5" stands 4060..4150
// across, 940..1000 down.
std::vector<std::string> crossings_with(const std::string& record) {
  ScratchFolder folder;
  // Each "K" record is followed by its text on a line of its own; the record under test comes
  // last.
  write_file("FIG.PZK",
             "FIG.PZK  figure\r\n46 30\r\nK 1000 1000 60 60 0 2\r\n12.5\r\n"
             "K 2000 1000 60 60 90 2\r\n12.5\r\nK 3000 1000 60 60 0 2\r\nt\\D2=0.5\r\n"
             "K 4000 1000 60 60 0 2\r\n  7.5 \r\n" +
                 record + "\r\n");
  return lines_through_texts("FIG.PZK");
}

// For the plain "12.5", 940 to 1000 down, a tenth of the height is 6 units: ink within 940..946 or
// 994..1000 does not count, so a line at 990 crosses and one at 997 crosses only when thick.
TEST(LinesThroughTexts, ALineCountsWhereItRunsThroughTheTextsInnerPart) {
  struct Case {
    const char* what;
    std::string record;
    bool crosses;
  };
  // The lowered "2" reaches from 973 to 1012 down, so a line at 1000 crosses it although the same
  // line merely underlines its neighbours; starting at 3070 it has passed the character's end at
  // 3060. The padded text fills six cells of 30 from 4000: 4030 and 4165 fall in its blanks, 4070
  // in the cell of the "7" and 4140 in that of the "5".
  const Case cases[] = {
      {"across the middle", "L  900  970 1200  970 0 2", true},
      {"down through the middle", "L 1060  800 1060 1100 0 2", true},
      {"slanting in over its left end", "L  980  930 1030  980 0 2", true},
      {"within the lower tenth no more", "L  900  990 1200  990 0 2", true},
      {"its underline on the base line", "L 1000 1000 1120 1000 0 2", false},
      {"its underline a little below", "L 1000 1015 1120 1015 0 2", false},
      {"a dimension line whose ink keeps in its lower tenth", "L  900  997 1200  997 0 2", false},
      {"a thick line whose ink reaches past its lower tenth", "L  900  997 1200  997 0 3", true},
      {"a line whose ink keeps in its upper tenth", "L  900  942 1200  942 0 2", false},
      {"a line beside it", "L 1150  800 1150 1100 0 2", false},
      {"a leader ending at its corner", "L  900 1100 1000 1000 0 2", false},
      {"a line that ends short of it", "L  800  970  990  970 0 2", false},
      {"an arrow through it", "Y  900  970 1200  970 30 20 1", true},
      {"a filled triangle's edge through it", "P  900  970 1200  970 1050 1200 1", true},
      {"a filled triangle beside it", "P 1200 1000 1300 1000 1250 900 1", false},
      {"down through the upright text", "L 1970  800 1970 1100 0 2", true},
      {"the upright text's underline", "L 2000  880 2000 1000 0 2", false},
      {"across the upright text", "L 1900  950 2100  950 0 2", true},
      {"along the base line under a lowered character", "L 2900 1000 3300 1000 0 2", true},
      {"below the lowered character", "L 2900 1020 3300 1020 0 2", false},
      {"a thin line whose ink keeps under the lowered character's foot", "L 2900 1016 3300 1016 0 2", false},
      {"a thin line whose ink touches the lowered character's foot", "L 2900 1013 3300 1013 0 2", true},
      {"a thick line whose ink reaches the lowered character's foot", "L 2900 1014 3300 1014 0 3", true},
      {"along the base line past the lowered character", "L 3070 1000 3300 1000 0 2", false},
      {"down through the blanks before a padded number", "L 4030  800 4030 1100 0 2", false},
      {"down through the blank after a padded number", "L 4165  800 4165 1100 0 2", false},
      {"down through a padded number's first printed character", "L 4070  800 4070 1100 0 2", true},
      {"down through a padded number's last printed character", "L 4140  800 4140 1100 0 2", true},
  };
  for (const Case& c : cases) {
    const auto crossings = crossings_with(c.record);
    // Any crossing in the figure counts, so a new record has to keep clear of the other three
    // texts for its answer to speak of the one it is aimed at.
    EXPECT_EQ(!crossings.empty(), c.crosses) << c.what << ": " << ::testing::PrintToString(crossings);
  }
}

// Taken as the viewer draws them, the glyphs stand on the base line and ζ
// and p reach below it: a line just above the base line or under it through
// the descenders runs through them, which their boxes of the text's height
// do not show.
TEST(LinesThroughTexts, AsDrawnALineThroughTheFeetOrTheDescendersOfTheGlyphsCounts) {
  struct Case {
    const char* what;
    std::string record;
    // The two expectations are separate because the same line may miss the boxes and still hit the
    // glyphs.
    bool through_boxes, through_glyphs;
  };
  // ζ takes two half-width cells and p one, 30 units each, so the descenders lie between 5000 and
  // 5090 across. That is why the line at 1008 counts when it starts at 4900 but not when it starts
  // at 5100.
  const Case cases[] = {
      {"along the base line under ζ and p, their underline", "L 4900 1000 5400 1000 0 2", false, false},
      {"below the base line through the descenders of ζ and p", "L 4900 1008 5400 1008 0 2", false, true},
      {"a thin line just above the base line through the glyphs' feet", "L 4900  997 5400  997 0 1", false, true},
      {"below the descenders", "L 4900 1018 5400 1018 0 2", false, false},
      {"below the base line under the characters that do not descend", "L 5100 1008 5400 1008 0 2", false, false},
      {"a leader ending at the text's first corner", "L 4900 1100 5000 1000 0 2", false, false},
      {"across the middle", "L 4900  970 5400  970 0 2", true, true},
  };
  for (const Case& c : cases) {
    // Made anew in each round, so every case has a folder object and a figure of its own.
    ScratchFolder folder;
    write_file("FIG.PZK", "FIG.PZK  figure\r\n46 30\r\nK 5000 1000 60 60 0 2\r\nζp=46.0°\r\n" + c.record + "\r\n");
    // Both ways of measuring read the same file, so a difference between them comes from the
    // glyphs alone.
    EXPECT_EQ(!lines_through_texts("FIG.PZK").empty(), c.through_boxes) << c.what;
    EXPECT_EQ(!lines_through_glyphs("FIG.PZK").empty(), c.through_glyphs)
        << c.what << ": " << ::testing::PrintToString(lines_through_glyphs("FIG.PZK"));
  }
}

TEST(LinesThroughTexts, ACrossingNamesTheLineAndTheText) {
  // Comparing the whole list also proves that none of the other texts is reported: the line ends
  // at 1200, well before the next text at 1940.
  EXPECT_EQ(crossings_with("L  900  970 1200  970 0 2"),
            std::vector<std::string>{"line (900, 970)-(1200, 970) runs through \"12.5\" at (1000, 1000)"});
  EXPECT_EQ(crossings_with("Y 1060 800 1060 1100 30 20 2"),
            std::vector<std::string>{"arrow (1060, 800)-(1060, 1100) runs through \"12.5\" at (1000, 1000)"});
}

TEST(LinesThroughTexts, AFigureThatCannotBeReadIsNamedSo) {
  ScratchFolder folder;
  // Only the title line is there, with neither the size line nor a record after it.
  write_file("BAD.PZK", "BAD.PZK  figure\r\n");
  EXPECT_EQ(lines_through_texts("BAD.PZK"), std::vector<std::string>{"the figure cannot be read"});
  // The assertion form has to fail as well, or a test of a broken figure would pass unnoticed.
  EXPECT_FALSE(no_line_runs_through_a_text("BAD.PZK"));
}

}  // namespace
}  // namespace test_support
