/*
 * Checks the result-file writers by their exact output: every call feeds chosen values into an
 * OutputFile, and the finished file is compared as a whole string, so a changed decimal, key or
 * line order fails. Numbers are picked so that rounding and padding show. One test takes the
 * opposite path and reads a written line back through the CSV reader. The last one covers a file
 * that cannot be put in place, which ends the run with a message.
 */
#include "formats/trial_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "formats/load_cases.h"
#include "formats/output_file.h"
#include "formats/readers.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kTowingCase;
using test_support::read_file;
using test_support::ScratchFolder;

TEST(TrialLines, NeireTrlLinesFollowTheirFormats) {
  ScratchFolder folder;
  {
    formats::OutputFile trl("NEIRE.TRL");
    write_zdnmn(trl.get(), 2, 1340.6, "SP-III");
    // The closing flag sets the decimals of the last number: false gives 180.0, true gives three,
    // so 431.25 becomes 431.250. The load case goes into the key, ZSGM1 for ordinary and ZSGM2 for
    // seismic.
    write_zsgm(trl.get(), kOrdinaryCase, 512.34567, 150.26, 180.0, false);
    write_zsgm(trl.get(), kSeismicCase, 512.3, 0.0, 431.25, true);
    write_znef(trl.get(), kSeismicCase, 2.456, 1.2);
    write_zkeka(trl.get(), 1);
    write_zneir(trl.get(), -12.3456, 999.9, -15.0);
    // close() must come before the read below, since the file only gets its final name there.
    trl.close();
  }
  EXPECT_EQ(read_file("NEIRE.TRL"),
            "ZDNMN,2,1341,\"SP-III\"\n"
            "ZSGM1,512.346,150.3,180.0\n"
            "ZSGM2,512.300,0.0,431.250\n"
            "ZNEF2,2.46,1.20\n"
            "ZKEKA,1\n"
            "ZNEIR,-12.346,999.900,-15.000\n");
}

TEST(TrialLines, HikaeTrlLinesFollowTheirFormats) {
  ScratchFolder folder;
  {
    formats::OutputFile trl("HIKAE.TRL");
    write_hkesw(trl.get(), formats::kAnchorPile);
    write_httrl(trl.get(), 1);
    write_hdnmn_anchor_pile(trl.get(), 3, 1340.6, "SP-III");
    write_hsgm(trl.get(), kOrdinaryCase, {512.34567, 150.26, 180.0, 2.5, 5.0}, false);
    write_hsgm(trl.get(), kTowingCase, {512.3, 150.2, 431.25, 0.0, 0.0}, true);
    // A group pile keeps one decimal, 238.75 giving 238.8, while the anchor pile above is rounded
    // to a whole number, 1340.6 giving 1341.
    write_hdnmn_group_pile(trl.get(), 238.75, "pipe 600");
    write_hbnf(trl.get(), kSeismicCase, 2.456, 2.0);
    write_t_len(trl.get(), 21.3, 0.0, 0.0, 22.0);
    write_hneir_anchor_pile(trl.get(), -5.25, -6.5, 0.0, -7.0);
    // Takes two depths only; the line still has four, the missing ones filled as 0.0 rather than
    // 0.000.
    write_hneir_group(trl.get(), -20.0, -22.5);
    write_hsjsw(trl.get(), 1, 0, 1);
    write_hsij(trl.get(), 1, {true, true, 100.5, 200.25, 50.0, 60.0});
    // The two flags each switch on one pair of values, and a pair switched off is written as
    // 0.0,0.0.
    write_hsij(trl.get(), 2, {true, false, 100.5, 200.25, 0, 0});
    write_hsij(trl.get(), 3, {false, true, 0, 0, 50.0, 60.0});
    // With both flags off no line is written at all, whatever the values: the expected text holds
    // a single HSIJ3 line, from the call above.
    write_hsij(trl.get(), 3, {false, false, 1, 2, 3, 4});
    write_hnega(trl.get(), 1.0, 2.0, 1.0, 3.0);
    trl.close();
  }
  EXPECT_EQ(read_file("HIKAE.TRL"),
            "HKESW,0\n"
            "HTTRL,1\n"
            "HDNMN,3,1341,\"SP-III\"\n"
            "HSGM1,512.346,150.3,180.0,2.500,5.000\n"
            "HSGM3,512.300,150.2,431.250,0.000,0.000\n"
            "HDNMN,1,238.8,\"pipe 600\"\n"
            "HBNF2,2.46,2.00\n"
            "T_LEN,21.300,0.000,0.000,22.000\n"
            "HNEIR,-5.250,-6.500,0.000,-7.000\n"
            "HNEIR,-20.000,-22.500,0.0,0.0\n"
            "HSJSW,1,0,1\n"
            "HSIJ1,100.500000,200.250000,50.000000,60.000000\n"
            "HSIJ2,100.500000,200.250000,0.0,0.0\n"
            "HSIJ3,0.0,0.0,50.000000,60.000000\n"
            "HNEGA,1.000000,2.000000,1.000000,3.000000\n");
}

TEST(TrialLines, TaiharaTrlLinesFollowTheirFormats) {
  ScratchFolder folder;
  {
    formats::OutputFile trl("TAIHARA.TRL");
    write_tizai(trl.get(), 1, 1, 0, "SS400");
    write_t_elm_rod(trl.get(), 65.0, 3019.0705);
    write_t_ta_rod(trl.get(), kOrdinaryCase, 240.0, 79.5, 86.0, 94.0, 86.0);
    write_tizai(trl.get(), 2, 5, 1, "タイブル");
    write_t_elm_member(trl.get(), "TB26");
    // A member passes two stresses where a rod passes five; the other places are filled with 0.0,
    // and the second value gets three decimals.
    write_t_ta_member(trl.get(), kTowingCase, 300.0, 344.0);
    write_hroks(trl.get(), 1, 89.08, "2[150×75×6.5×10.0", 0);
    write_rsgm(trl.get(), kSeismicCase, 1, 51.2, 222.6, 210.0);
    trl.close();
  }
  EXPECT_EQ(read_file("TAIHARA.TRL"),
            "TIZAI,1,1,0,\"SS400\"\n"
            "T_ELM,65,3019.07\n"
            "T_TA1,240.000,79.5,86.0,94.0,86.0\n"
            "TIZAI,2,5,1,\"タイブル\"\n"
            "T_ELM,\"TB26\"\n"
            "T_TA3,300.000,0.0,344.000,0.0,0.0\n"
            "HROKS,1,89.1,\"2[150×75×6.5×10.0\",0\n"
            "RSGM2,1,51.200,222.6,210.0\n");
}

TEST(TrialLines, ANameHoldingADoubleQuoteStaysOneTextOfItsLine) {
  ScratchFolder folder;
  {
    formats::OutputFile trl("TAIHARA.TRL");
    // The name holds both quotes and a comma, so bad quoting would split it into more fields.
    write_hroks(trl.get(), 0, 280.0, "H-400 \"special\", site", 1);
    trl.close();
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen("TAIHARA.TRL", "rb"), &std::fclose);
  formats::CsvRow row(4, 2);
  ASSERT_EQ(formats::read_csv_row(file.get(), row), formats::CsvRead::Data);
  EXPECT_EQ(row.text[0], "H-400 \"special\", site");
  EXPECT_EQ(row.text_count, 1u);
  // Text and numeric fields are counted apart: the name is the fourth field of the line but
  // text[0], so the 1 after it is numeric field 3.
  EXPECT_EQ(row.numeric[0], "HROKS");
  EXPECT_EQ(row.numeric[2], "280.0");
  EXPECT_EQ(row.integer(3), 1);
}

// The file is written beside its place and renamed over it at close: a
// folder of that name stops the rename, and the run with it.
TEST(ResultFiles, AFileThatCannotTakeItsPlaceIsFatal) {
  ScratchFolder folder;
  std::filesystem::create_directory("HIKAE.TRL");
  // Has to exist before the failing close so that it can catch the message checked below.
  test_support::BoxRecorder boxes;
  EXPECT_EQ(test_support::exit_code_of([] {
              formats::OutputFile trl("HIKAE.TRL", formats::MessageName::AsGiven);
              trl.close();
            }),
            1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-ファイル(HIKAE.TRL)に書き込めません.");
  // The failed rename must leave what already stood under that name.
  EXPECT_TRUE(std::filesystem::is_directory("HIKAE.TRL"));
}

}  // namespace
}  // namespace formats
