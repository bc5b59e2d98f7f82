#include "engines/hikae/wales.h"

#include <gtest/gtest.h>


#include "engines/hikae/test_support.h"
#include "formats/added_section_files.h"
#include "tests/support/test_paths.h"

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;
using testing::ScratchFolder;
using test_support::read_file;

// A scratch program folder with the shipped wale catalog.
class WaleFolder : public ScratchFolder {
public:
  WaleFolder() {
    std::filesystem::copy_file(test_support::source_folder() / "data/HROKS.DAT", path() / "HROKS.DAT");
  }
};

// Ties 1.6 m apart, reactions 150 / 200 kN/m: tie forces 240 / 320 kN and
// moments 38.4 / 51.2 kN.m with M = T L / 10. No corrosion.
hikae_input wale_input() {
  hikae_input input;
  input.case_switch = 2;
  input.tie_spacing = 1.6;
  input.wale_moment_divisor = 10.0;
  input.wale_present = {1, 1};
  input.wales.all = true;
  return input;
}

struct WaleRun {
  wale_design record;
  std::string trial_lines;
};

WaleRun choose(const hikae_input& input, int side, double ordinary = 150.0, double seismic = 200.0) {
  WaleRun run;
  run.record = wale_design_of(input, tie_loads_of(input, ordinary, seismic), side);
  formats::OutputFile trl("TAIHARA.TRL");
  select_wale(trl, run.record, side, input);
  trl.close();
  run.trial_lines = read_file("TAIHARA.TRL");
  return run;
}

TEST(Wale, TheFirstChannelPairBelowTheAllowableIsChosen) {
  WaleFolder folder;
  const WaleRun run = choose(wale_input(), kFrontWallSide);
  const wale_design& r = run.record;
  EXPECT_EQ(std::to_array(r.loads.tie_force), (std::array<double, 3>{240.0, 320.0, 0.0}));
  EXPECT_DOUBLE_EQ(r.moment[kSeismicCase], 51.2);
  // Required moduli 137.1 (normal) and 121.9 (seismic): the normal case governs.
  EXPECT_DOUBLE_EQ(r.governing_moment, 38.4);
  EXPECT_DOUBLE_EQ(r.governing_allowable, 140.0);
  EXPECT_EQ(r.chosen, 2);
  EXPECT_EQ(r.name, "2[150×75×9.0×12.5");
  EXPECT_EQ(r.section_name.view(), r.name);
  EXPECT_DOUBLE_EQ(r.section_modulus, 140.0);
  EXPECT_EQ(std::to_array(r.stress), (std::array<double, 3>{137.1, 182.9, 0.0}));
  EXPECT_EQ(run.trial_lines,
            "HROKS,0,115.0,\"2[150×75×6.5×10.0\",1\n"
            "RSGM1,0,38.400,167.0,140.0\n"
            "RSGM2,0,51.200,222.6,210.0\n"
            "HROKS,0,140.0,\"2[150×75×9.0×12.5\",1\n"
            "RSGM1,0,38.400,137.1,140.0\n"
            "RSGM2,0,51.200,182.9,210.0\n");
}

TEST(Wale, AStressEqualToTheAllowableIsNotEnough) {
  WaleFolder folder;
  hikae_input input = wale_input();
  input.wale_allowable = {137.1, 0.0, 0.0};
  const WaleRun run = choose(input, kFrontWallSide);
  EXPECT_EQ(run.record.chosen, 3);
  EXPECT_DOUBLE_EQ(run.record.allowable_stress[kSeismicCase], 210.0);
}

TEST(Wale, EqualRequiredModuliLetTheSeismicCaseGovern) {
  WaleFolder folder;
  // 140 / 140 and 210 / 210 kN.m per N/mm2.
  const WaleRun run = choose(wale_input(), kFrontWallSide, 87.5, 131.25);
  EXPECT_DOUBLE_EQ(run.record.governing_moment, run.record.moment[kSeismicCase]);
  EXPECT_DOUBLE_EQ(run.record.governing_allowable, 210.0);
}

TEST(Wale, CorrosionOfTheSideReducesTheChannelModulus) {
  WaleFolder folder;
  hikae_input input = wale_input();
  input.wale_life = {0, 50};
  input.wale_corrosion_rate = {0.0, 0.02};
  const WaleRun run = choose(input, kAnchorageSide);
  EXPECT_DOUBLE_EQ(run.record.corrosion_allowance, 2.0);
  // 2[150x75x6.5x10 less 0.2 cm on every face.
  EXPECT_EQ(run.trial_lines.rfind("HROKS,1,89.1,\"2[150×75×6.5×10.0\",1\nRSGM1,1,38.400,215.5,140.0\n", 0), 0u)
      << run.trial_lines;
  EXPECT_EQ(run.record.chosen, 5);  // 2[200x80x7.5x11, corroded to 153.7
  EXPECT_DOUBLE_EQ(run.record.listed_modulus, 195.0);
  EXPECT_DOUBLE_EQ(run.record.section_modulus, 153.7);
}

// A channel whose corroded web or flange is not thicker than zero is no
// section: it is named as passed over and never tried.
TEST(Wale, AChannelCorrodedThroughItsWebOrFlangeIsNoCandidate) {
  const struct {
    double allowance;  // mm on each face, river mode: the loss is twice it
    const char* first_lines;
  } cases[] = {
      // 6.5 mm off a 6.5 mm web leaves none; the 9.0 mm web keeps 2.5 mm.
      {3.25,
       "HRNOS,1,\"2[150×75×6.5×10.0\"\n"
       "HROKS,1,"},
      // 10 mm off: every web up to 9.0 mm is gone (the 9.0 mm one to -1 mm).
      {5.0,
       "HRNOS,1,\"2[150×75×6.5×10.0\"\nHRNOS,1,\"2[150×75×9.0×12.5\"\nHRNOS,1,\"2[180×75×7.0×10.5\"\n"
       "HRNOS,1,\"2[200×70×7.0×10.0\"\nHRNOS,1,\"2[200×80×7.5×11.0\"\nHRNOS,1,\"2[200×90×8.0×13.5\"\n"
       "HRNOS,1,\"2[250×90×9.0×13.0\"\n"
       "HROKS,1,"},
  };
  for (const auto& c : cases) {
    WaleFolder folder;
    hikae_input input = wale_input();
    input.calculation_mode = 1;
    input.wale_corrosion_allowance = {0.0, c.allowance};
    const WaleRun run = choose(input, kAnchorageSide, 15.0, 20.0);
    EXPECT_EQ(run.trial_lines.rfind(c.first_lines, 0), 0u) << run.trial_lines;
    EXPECT_EQ(run.trial_lines.find("HROKS,1,-"), std::string::npos) << run.trial_lines;
  }
}

TEST(Wale, TowingLinesAppearOnlyWhenTowingIsComputed) {
  WaleFolder folder;
  hikae_input input = wale_input();
  input.case_switch = 1;
  input.towing_flag = 1;
  input.towing_force = 100.0;
  input.towing_tie_count = 2;
  const WaleRun run = choose(input, kFrontWallSide);
  EXPECT_DOUBLE_EQ(run.record.loads.tie_force[kTowingCase], 290.0);
  EXPECT_EQ(run.trial_lines.find("RSGM2"), std::string::npos);
  EXPECT_NE(run.trial_lines.find("RSGM3,0,46.400,"), std::string::npos);
}

// HROKS.APD as the main program writes it.
void write_added_wales(const std::vector<formats::AddedWale>& wales) {
  ASSERT_TRUE(formats::write_added_wale_file(formats::kAddedWaleFile, wales));
}

TEST(Wale, AUserWaleTakesItsPlaceByModulusAndIsNotHalved) {
  WaleFolder folder;
  write_added_wales({{1, "USER-280", 5000, 280}, {2, "USER-0", 10, 0}});
  hikae_input input = wale_input();
  input.wales.all = false;
  input.wales.rows = {15, 14};  // both user wales, by their numbers after the 14 catalog rows
  const WaleRun run = choose(input, kFrontWallSide);
  // The wale of Z 0 goes first and is skipped; 280 stands after the channel
  // of 140 (2 x 140 is not larger).
  EXPECT_EQ(run.record.chosen, 4);
  EXPECT_EQ(run.record.wale_kind, 1);
  EXPECT_EQ(run.record.name, "USER-280");
  EXPECT_EQ(run.trial_lines, "HROKS,0,280.0,\"USER-280\",1\nRSGM1,0,38.400,137.1,140.0\nRSGM2,0,51.200,182.9,210.0\n");
}

// A user wale keeps every digit the main program wrote.
TEST(Wale, AUserWaleKeepsItsSectionValuesWhole) {
  WaleFolder folder;
  write_added_wales({{1, "USER-280", 5000, 280.06251234}});
  hikae_input input = wale_input();
  input.wales.all = false;
  input.wales.rows = {14};
  const WaleRun run = choose(input, kFrontWallSide);
  EXPECT_EQ(run.record.wale_kind, 1);
  EXPECT_EQ(run.record.listed_modulus, 280.06251234);
}

// A damaged user wale file ends the run, naming the line and what is wrong.
TEST(Wale, ADamagedUserWaleFileIsRefused) {
  WaleFolder folder;
  test_support::write_crlf_lines("HROKS.APD", {"\"<1.00>\"", "2", "# a note", "1,\"USER-280\",5000,280"});
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { choose(wale_input(), kFrontWallSide); }), 1);
  EXPECT_EQ(boxes.last_text(),
            "(ERROR)-追加腹起こしファイル(HROKS.APD)のデータが正しくありません(3 行目: "
            "数値として読めない項目があります。「# a note」).");
}

TEST(Wale, NoWaleStrongEnoughAsksOnlyOnASideWithAWale) {
  WaleFolder folder;
  hikae_input input = wale_input();
  input.wales.all = false;
  input.wales.rows = {0};
  {
    BoxRecorder boxes(platform::boxes::Answer::No);
    EXPECT_EQ(exit_code_of([&] { choose(input, kFrontWallSide); }), 1);
    EXPECT_EQ(boxes.last_text(), "指定した最大の腹起こし材でも応力が入りません.\n計算を続行しますか？");
  }
  input.wale_present = {1, 0};
  BoxRecorder boxes;
  const WaleRun run = choose(input, kAnchorageSide);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(run.record.chosen, 1);
  EXPECT_DOUBLE_EQ(run.record.stress[kOrdinaryCase], 167.0);
}

TEST(Wale, AMissingCatalogOrASelectionOfNothingIsRefused) {
  WaleFolder folder;
  hikae_input input = wale_input();
  input.wales.all = false;
  input.wales.rows = {60};
  {
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { choose(input, kFrontWallSide); }), 1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-選択された腹おこし材が腹おこし材テーブルにありません.");
  }
  std::filesystem::remove("HROKS.DAT");
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { choose(wale_input(), kFrontWallSide); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-腹起こしデータファイル(HROKS.DAT)が見つかりません.");
}

}  // namespace
}  // namespace hikae
