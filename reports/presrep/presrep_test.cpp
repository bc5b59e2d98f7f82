/*
 * Runs the pressure report's entry point on small input files in a scratch folder and compares the
 * chapters, the diagram file and PRT_NO.TMP it leaves there with known lines. The text builders
 * assemble a complete DOATSU.SIK from layer blocks, and the tests vary it by swapping or cutting
 * pieces of that text. A ScratchFolder has to exist before the inputs are written, because the
 * file names are relative. One test skips the entry point and hands two load tables straight to
 * print_load_summary.
 */
#include "reports/presrep/presrep.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "reports/common/zero_fill.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace presrep {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::follows_chapter_grammar;
using test_support::holds_run;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using test_support::write_file;
using Lines = std::vector<std::string>;

// One layer of an earth-pressure block in the engine's eight lines.
std::string layer(int kind, double top, double bottom, double p_top, double p_bottom, double w_top, double w_bottom) {
  char text[1024];
  // The arguments fill the text by position: kind, top and bottom level, thickness, then earth and
  // water pressures at top and bottom. A layer from 3.0 to -2.0 gets a thickness of 5.0. The
  // 18.000000 on the third line is the value the rounding test replaces.
  std::snprintf(text, sizeof text,
                "%d 0.000000 0.000000 %f %f\n%f 10.000000 10.000000\n0.000000 0.000000 19.000000 -9999.9 -9999.9 "
                "18.000000\n30.000000 0.000000 -9999.9 -9999.9 20.000000 30.000000\n0.297300 0.297300 0.000000 "
                "0.000000 0.000000 0.000000\n0.000000 0.000000 %f %f %f %f 60.000000 60.000000\n0 0 0 0 0 0 0 0\n0 "
                "0.000000\n",
                kind, top, bottom, top - bottom, p_top, p_bottom, w_top, w_bottom);
  return text;
}

// An ordinary-case DOATSU.SIK: sand over clay on the land side, sand on the
// sea side, R.W.L. +1.0, L.W.L. 0.0, one other load.
std::string doatsu_one_case(const std::string& other_loads = "1\n3.0 0.5 20.0 10.0\n係船柱ＡＢ\n20.0 10.0\n") {
  // The first number under a pressure heading is its layer count, here 2 active and 1 passive, so
  // adding a layer() means raising it too. Other tests search for pieces of this text, so
  // rewording it can break them.
  return "$ 土圧計算ヘッダー\n"
         "0 0 1 0 1 1 2 1 1 0 0 0 0 0\n"
         "15.0 15.0 15.0 15.0 0.15 0.15 0.5 0.0 -10.0 -10.0 -20.0 -20.0\n"
         "10.1 3.0 3.0 0.0 1.0 10.1 30.0\n"
         "2\n"
         "$ 主働側土圧強度[常  時]\n"
         "2 0 0 15.000000 0.000000\n" +
         layer(1, 3.0, -2.0, 5.0, 20.0, 0.0, 10.1) + layer(2, -2.0, -15.0, 20.0, 40.0, 10.1, 10.1) +
         "$ 受働側土圧強度[常  時]\n"
         "1 0 0 -15.000000 0.000000\n" +
         layer(1, -10.0, -15.0, 0.0, 200.0, 0.0, 0.0) +
         "$ 主働側荷重\n1\n3.0 -15.0 5.0 40.0 0.0 10.1 0.0 0.0\n"
         "$ 受働側荷重\n1\n-10.0 -15.0 0.0 200.0 -9999.9 -9999.9 -9999.9 -9999.9\n"
         "$ その他外力\n" +
         other_loads;
}

void write_inputs(const std::string& doatsu) {
  write_file("CAL_FILE.INF", "QUAY1\r\nT\r\n7\r\n4\r\n2\r\n10\r\n15\r\n3\r\n");
  write_file("DOATSU.SIK", doatsu);
}

TEST(Presrep, OrdinaryCaseChaptersDiagramAndItemNumbers) {
  ScratchFolder folder;
  write_inputs(doatsu_one_case());
  // These two files play the leftovers of an earlier seismic run; the ordinary-case run has to
  // delete them, not merely leave them unwritten.
  write_file("RQDX2001.PDT", "stale");
  write_file("DOATU_Z1.PZK", "stale");
  ASSERT_EQ(exit_code_of(earth_pressure_report_main), 0);
  for (const char* chapter : {"RQDX1001.PDT", "RQDX1002.PDT"}) EXPECT_TRUE(follows_chapter_grammar(chapter));
  // No seismic chapter or diagram of an earlier run is left.
  EXPECT_FALSE(std::filesystem::exists("RQDX2001.PDT"));
  EXPECT_FALSE(std::filesystem::exists("DOATU_Z1.PZK"));
  EXPECT_FALSE(std::filesystem::exists("RQDX2002.PDT"));
  // Active pressure 1, residual water 2, passive 3, load summary 4, other loads 5.
  EXPECT_EQ(read_crlf_lines("PRT_NO.TMP"), (Lines{"6", "0"}));

  const Lines pressures = read_crlf_lines("RQDX1001.PDT");
  EXPECT_EQ((Lines{pressures.begin(), pressures.begin() + 4}),
            (Lines{"[常  時]土圧及び残留水圧", "   7   4   2  10  15   3        QUAY1", "$M0 矢板の検討", "$0  1行.PFM"}));
  // The residual water formula stands under its own heading, without an item number.
  EXPECT_TRUE(holds_run(pressures, {"$M2 残留水圧強度", "$0  RWL_KYO1.PFM", "00   10.100", "01    1.000", "02   10.100"}));
  EXPECT_EQ(pressures.back(), "$1                  DOATU_Z0.PZK");

  // Fields 02 and 03 add water to earth pressure on the active side: 5.0 + 0.0 at the top and 40.0
  // + 10.1 = 50.1 at the bottom. Fields 04 and 05 hold the passive 0.0 and 200.0, without a trace
  // of that row's -9999.9 entries.
  EXPECT_EQ(read_crlf_lines("RQDX1002.PDT"),
            (Lines{"[常  時]荷重のまとめ", "   7   4   2  10  15   3        QUAY1",
                   "$R  12", "$M2 荷重のまとめ", "$0  KAJYUT.PFM", "$0  KAJYU1.PFM", "$H  KAJYU1.PFM",
                   "$0  KAJYU2.PFM", "00    3.00", "01  -15.00", "02     5.000+   0.000=   5.000",
                   "03    40.000+  10.100=  50.100", "04           0.000", "05         200.000",
                   "$0  1行.PFM", "$H", "$F",
                   // The name is padded to 20 bytes of code page 932.
                   "$R  8", "$M2 その他外力", "$0  GAI_MTMT.PFM", "$0  GAI_MTM1.PFM", "$0  GAI_MTM2.PFM",
                   "00     1", "01  係船柱ＡＢ          ", "02    20.000", "03     3.000", "$0  1行.PFM"}));

  const Lines figure = read_crlf_lines("DOATU_Z0.PZK");
  EXPECT_EQ((Lines{figure.begin(), figure.begin() + 6}),
            (Lines{"DOATU_Z0.PZK  土圧・残留水圧図[常  時]", "46 65", "Q    0 5900 3900    0 0 3",
                   "L  300 5900  300    0 0 3", "K  225 5800  150  150 90 3", "（土圧・残留水圧図）［常　時］"}));
  EXPECT_TRUE(std::find(figure.begin(), figure.end(), "（残留水圧図）") != figure.end());
  EXPECT_TRUE(std::find(figure.begin(), figure.end(), " pw=10.100kN/m\\U2 ") != figure.end());
}

TEST(Presrep, NoOtherLoadsLeaveTheLoadChapterAfterItsSummary) {
  ScratchFolder folder;
  write_inputs(doatsu_one_case("0\n"));
  ASSERT_EQ(exit_code_of(earth_pressure_report_main), 0);
  EXPECT_EQ(read_crlf_lines("RQDX1002.PDT").back(), "$F");
  // Without other loads the numbering stops after the load summary, item 4, so the ordinary
  // counter ends at 5 instead of 6.
  EXPECT_EQ(read_crlf_lines("PRT_NO.TMP"), (Lines{"5", "0"}));
}

TEST(LoadSummary, APassiveTableLongerThanTheActiveOneLosesNoRows) {
  ScratchFolder folder;
  auto active = report::allocate_record<formats::LoadDiagramTable>("x");
  auto passive = report::allocate_record<formats::LoadDiagramTable>("x");
  active->row_count = 1;
  active->level_top[0] = -10.0;
  active->level_bottom[0] = -15.0;
  passive->row_count = 2;
  // Neighbouring entries bound a layer, so two rows need three levels: -8 to -10 and -10 to -15.
  // The second row has the same levels as the active table's single row.
  const double levels[] = {-8.0, -10.0, -15.0};
  for (int i = 0; i < 2; ++i) {
    passive->level_top[i] = levels[i];
    passive->level_bottom[i] = levels[i + 1];
    passive->earth_top[i] = 100.0 * i;
    passive->earth_bottom[i] = 100.0 * i + 50.0;
  }
  PresrepRun run;
  {
    report::ChapterFile chapter("RQDX1002.PDT", "[常  時]荷重のまとめ", run.job_header);
    print_load_summary(chapter, run, 0, *active, *passive);
    chapter.close();
  }
  EXPECT_TRUE(follows_chapter_grammar("RQDX1002.PDT"));
  const Lines lines = read_crlf_lines("RQDX1002.PDT");
  EXPECT_EQ(lines[2], "$R  14");
  // The first row, -8 to -10, has no active counterpart, so its active fields are dashes while the
  // passive 0.0 and 50.0 still print.
  EXPECT_TRUE(holds_run(lines, {"$0  KAJYU2.PFM", "00   -8.00", "01  -10.00", "02  ─────────────",
                                "03  ─────────────", "04           0.000", "05          50.000", "$0  KAJYU2.PFM",
                                "00  -10.00", "01  -15.00"}));
  EXPECT_TRUE(holds_run(lines, {"04         100.000", "05         150.000", "$0  1行.PFM"}));
}

// The passive weight of a layer 0.25 m thick at 18.002 kN/m3 is 4.5005: the
// rounding rule of the result file's header decides its third decimal.
TEST(Presrep, TheRoundingRuleComesFromTheResultFileHeader) {
  struct Case {
    int rule;
    const char* weight;
  };
  const Case cases[] = {{0, "07     4.500"}, {1, "07     4.501"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    std::string doatsu = doatsu_one_case();
    // Replaces the leading "0 0" of the header flags, so the second flag becomes the rule: rule 1
    // gives "0 1 1 0 1".
    doatsu.replace(doatsu.find("0 0 1 0 1"), 3, "0 " + std::to_string(c.rule));
    std::string thin = layer(1, -10.0, -10.25, 0.0, 200.0, 0.0, 0.0);
    thin.replace(thin.find("18.000000"), 9, "18.002000");
    // This has to repeat the arguments used in doatsu_one_case exactly. If the text is not found,
    // find returns npos and replace throws std::out_of_range.
    const std::string passive = layer(1, -10.0, -15.0, 0.0, 200.0, 0.0, 0.0);
    doatsu.replace(doatsu.find(passive), passive.size(), thin);
    ScratchFolder folder;
    write_inputs(doatsu);
    ASSERT_EQ(exit_code_of(earth_pressure_report_main), 0);
    const Lines pressures = read_crlf_lines("RQDX1001.PDT");
    std::string weights;
    for (const std::string& line : pressures) {
      if (line.rfind("07", 0) == 0) weights += line + "|";
    }
    EXPECT_TRUE(std::find(pressures.begin(), pressures.end(), c.weight) != pressures.end()) << weights;
  }
}

TEST(Presrep, ABrokenResultFileEndsWithTheErrorBoxAndExitCode1) {
  const std::string whole = doatsu_one_case();
  struct Case {
    const char* what;
    std::string text;
  };
  std::string many_layers = whole;
  // Only the count changes, from 2 to 26; two layer blocks still follow.
  many_layers.replace(many_layers.find("2 0 0 15.000000"), 1, "26");
  // The 60 bytes kept from the passive heading on are, in UTF-8, the 34-byte heading line and the
  // 26-byte count line, so the file ends where the promised layer would begin. An empty text
  // stands for the missing file.
  const Case cases[] = {
      {"cut inside the passive block", whole.substr(0, whole.find("$ 受働側土圧強度") + 60)},
      {"cut before the other loads", whole.substr(0, whole.find("$ その他外力"))},
      {"26 layers", many_layers},
      {"a missing file", ""},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    BoxRecorder boxes;
    write_inputs(c.text);
    // write_inputs has just created an empty DOATSU.SIK, so it is removed to test absence rather
    // than emptiness.
    if (c.text.empty()) std::filesystem::remove("DOATSU.SIK");
    EXPECT_EQ(exit_code_of(earth_pressure_report_main), 1) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1U) << c.what;
    EXPECT_NE(boxes.boxes[0].text.find("DOATSU.SIK"), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace presrep
