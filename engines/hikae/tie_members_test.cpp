/*
 * Runs the tie rod and strand designs against real catalog copies in a scratch folder and checks
 * the filled record, the lines left in TAIHARA.TRL, and the message and exit code when a design
 * stops. A shared input is adjusted by each test, tie_loads_of turns it and two reactions into
 * loads, and the design then adds the tie forces and picks a catalog row. The trial file has to be
 * closed before it is read back. Questions and errors go to a BoxRecorder, which supplies the Yes
 * or No and keeps the last text.
 */
#include "engines/hikae/tie_members.h"

#include <gtest/gtest.h>


#include "engines/hikae/test_support.h"
#include "tests/support/test_paths.h"

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;
using testing::ScratchFolder;
using test_support::read_file;

const std::filesystem::path kDataFolder = test_support::source_folder() / "data";

// The search resumes one character after each hit, so overlapping matches would count too.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A scratch program folder holding the shipped tie catalogs, the catalog
// files named in lower case as the engine has always asked for them.
class TieFolder : public ScratchFolder {
public:
  // The designs look for catalogs in ".", and tests rename, overwrite or remove them by bare name,
  // so each test works on its own copies and the source data stays as it is.
  TieFolder() {
    for (const char* name : {"TIRDD.DAT", "TIBL.DAT", "TIKBL.DAT", "TIROP.DAT"}) {
      std::filesystem::copy_file(kDataFolder / name, path() / name);
    }
  }
};

// SS400 rods in port mode, 50 years at 0.03 mm/year, ties 1.6 m apart and
// horizontal; reactions 150 and 200 kN/m.
hikae_input port_rod_input() {
  hikae_input input;
  // With 2 the seismic reaction is used; any other value makes tie_loads_of set it to 0.
  input.case_switch = 2;
  input.tie_kind = kTieRodCode;
  input.tie_steel = 1;
  input.tie_life = 50;
  input.tie_corrosion_rate = 0.03;
  input.tie_spacing = 1.6;
  input.ties.all = true;
  // Read by the strand design only: 0 takes a row's ordinary tension for the ordinary case, 1 its
  // extraordinary tension for the seismic and towing cases.
  input.tie_tension_handling = {0, 1, 1};
  return input;
}

struct RodRun {
  tie_rod_design record;
  std::string trial_lines;
};

// Loads must be in the record before the design runs, because design_tie_rod adds only the width,
// angles and forces to them. Closing the file first makes sure the lines read back are complete.
RodRun design_rod(const hikae_input& input, double ordinary, double seismic) {
  RodRun run;
  run.record.loads = tie_loads_of(input, ordinary, seismic);
  formats::OutputFile trl("TAIHARA.TRL");
  design_tie_rod(trl, run.record, input);
  trl.close();
  run.trial_lines = read_file("TAIHARA.TRL");
  return run;
}

// The loss is 2 x 50 x 0.03 = 3 mm and the forces are 1.6 x 150 = 240 and 1.6 x 200 = 320 kN. With
// 94 N/mm2 the first series needs about 60 mm, which leads to a rod over 40 mm and so to a second
// series with 86 N/mm2. That one needs 62.61 mm, and 65 mm is the first rod above it.
TEST(TieRod, SS400Over40mmIsDecidedByTheSecondSeries) {
  TieFolder folder;
  const RodRun run = design_rod(port_rod_input(), 150.0, 200.0);
  const tie_rod_design& r = run.record;
  EXPECT_DOUBLE_EQ(r.corrosion_allowance, 3.0);
  EXPECT_DOUBLE_EQ(r.loads.tie_force[kOrdinaryCase], 240.0);
  EXPECT_DOUBLE_EQ(r.loads.tie_force[kSeismicCase], 320.0);
  EXPECT_DOUBLE_EQ(r.loads.tie_force[kTowingCase], 0.0);
  EXPECT_DOUBLE_EQ(r.diameter, 65.0);
  // The area is that of the corroded rod: pi/4 x (65 - 3)^2 = 3019.07, and 240000 / 3019.07 gives
  // the 79.5 below.
  EXPECT_DOUBLE_EQ(r.section_area, 3019.07);
  EXPECT_DOUBLE_EQ(r.stress[kOrdinaryCase], 79.5);
  EXPECT_DOUBLE_EQ(r.stress[kSeismicCase], 106.0);
  EXPECT_EQ(std::to_array(r.allowable_stress), (std::array<double, 3>{86.0, 129.0, 129.0}));
  // The set for rods up to 40 mm stays in the record after the second series, since the trial
  // lines list both sets beside the allowable in use.
  EXPECT_EQ(r.allowable_up_to_40, (std::array<double, 3>{94.0, 141.0, 141.0}));
  // 2 root(1000 T / (pi sigma)) + c with the allowables over 40 mm.
  EXPECT_DOUBLE_EQ(r.required_diameter[kOrdinaryCase], 62.61);
  EXPECT_DOUBLE_EQ(r.required_diameter[kTowingCase], 0.0);
  // Only the second series stays in the file, from the thinnest rod to 65 mm.
  const std::string& lines = run.trial_lines;
  // rfind with position 0 matches only at the start of the text, so this is a prefix check. The 25
  // mm rod has pi/4 x 22^2 = 380.13 mm2 left.
  EXPECT_EQ(lines.rfind("TIZAI,1,1,0,\"SS400\"\nT_ELM,25,380.13\n", 0), 0u) << lines;
  EXPECT_EQ(occurrences(lines, "TIZAI"), 1u);
  EXPECT_EQ(occurrences(lines, "T_ELM"), 13u);
  EXPECT_EQ(occurrences(lines, ",94.0,94.0,0.0"), 0u);  // no line of the first series
  EXPECT_NE(lines.find("T_ELM,65,3019.07\nT_TA1,240.000,79.5,86.0,94.0,86.0\nT_TA2,320.000,106.0,129.0,141.0,129.0\n"),
            std::string::npos)
      << lines;
  // Without the towing flag the third case is not computed, so it gets no trial line and its
  // required diameter stays 0.
  EXPECT_EQ(lines.find("T_TA3"), std::string::npos);
}

// River mode takes 2 x 1.5 = 3 mm and ignores the life and rate still set in the input, which the
// record shows as 0.
TEST(TieRod, HighTensileSteelHasOneSeriesAndRiverModeDoublesTheGivenAllowance) {
  TieFolder folder;
  hikae_input input = port_rod_input();
  input.tie_steel = 5;
  input.calculation_mode = 1;
  input.tie_corrosion_allowance = 1.5;
  const RodRun run = design_rod(input, 400.0, 500.0);
  EXPECT_EQ(run.record.service_years, 0);
  EXPECT_DOUBLE_EQ(run.record.corrosion_rate, 0.0);
  EXPECT_DOUBLE_EQ(run.record.corrosion_allowance, 3.0);
  // The rod passes 40 mm, yet no second series follows because this steel has no diameter classes;
  // for the same reason its up-to-40 set stays zero.
  EXPECT_GT(run.record.diameter, 40.0);
  EXPECT_EQ(std::to_array(run.record.allowable_stress), (std::array<double, 3>{176.0, 264.0, 264.0}));
  EXPECT_EQ(run.record.allowable_up_to_40, (std::array<double, 3>{}));
  EXPECT_EQ(run.trial_lines.rfind("TIZAI,1,5,0,\"高張力鋼690\"\n", 0), 0u);
}

// The comparison in try_rods is strict: the 36 mm rod equals the requirement and is passed over
// for the 38 mm one. Zero life removes the corrosion loss, so the required diameter comes out as a
// round number.
TEST(TieRod, ARodOfExactlyTheRequiredDiameterIsNotEnough) {
  TieFolder folder;
  test_support::write_crlf_lines("TIRDD.DAT", {"$count", "3", "A 32", "B 36", "C 38"});
  hikae_input input = port_rod_input();
  input.tie_steel = 3;
  input.tie_life = 0;
  input.case_switch = 1;
  input.tie_spacing = 1.0;
  // pi sigma = 1000: the requirement is 2 root(T) = 36 mm for T = 324 kN.
  for (auto& by_class : input.tie_rod_allowable) by_class[0] = 1000.0 / 3.141592653589793;
  const RodRun run = design_rod(input, 324.0, 0.0);
  EXPECT_DOUBLE_EQ(run.record.required_diameter[kOrdinaryCase], 36.0);
  EXPECT_DOUBLE_EQ(run.record.diameter, 38.0);
  // A user allowable above 0 replaces the steel's value both in the stress check and in the listed
  // set.
  EXPECT_DOUBLE_EQ(run.record.allowable_up_to_40[kOrdinaryCase], 1000.0 / 3.141592653589793);
}

// The section angle of 60 degrees has a cosine of 0.5, which doubles the forces: 1.6 x 150 / 0.5 =
// 480 kN. Towing adds 350 / 4 = 87.5 to the 240 kN before the division, giving 655 kN.
TEST(TieRod, TowingAddsItsShareAndAnInclinedTieCarriesMore) {
  TieFolder folder;
  hikae_input input = port_rod_input();
  input.towing_flag = 1;
  input.towing_force = 350.0;
  input.towing_tie_count = 4;
  input.tie_angle_section = 60.0;
  const RodRun run = design_rod(input, 150.0, 200.0);
  EXPECT_DOUBLE_EQ(run.record.loads.tie_force[kOrdinaryCase], 480.0);
  EXPECT_DOUBLE_EQ(run.record.loads.tie_force[kTowingCase], (350.0 / 4 + 240.0) * 2);
  EXPECT_NE(run.trial_lines.find("T_TA3,655.000,"), std::string::npos);
}

// Both rods are far below the roughly 60 mm required, so the question comes up. No ends the
// program with code 1; Yes keeps the last rod tried, 28 mm, and as that is not over 40 mm no
// second series starts.
TEST(TieRod, NoRodBigEnoughAsksWhetherToGoOn) {
  TieFolder folder;
  hikae_input input = port_rod_input();
  input.ties.all = false;
  input.ties.rows = {0, 1};  // 25 and 28 mm
  {
    BoxRecorder boxes(platform::boxes::Answer::No);
    EXPECT_EQ(exit_code_of([&] { design_rod(input, 150.0, 200.0); }), 1);
    EXPECT_EQ(boxes.last_text(), "計算したタイロッド径が指定したタイロッド径を超えました.\n計算を続行しますか？");
  }
  BoxRecorder boxes(platform::boxes::Answer::Yes);
  const RodRun run = design_rod(input, 150.0, 200.0);
  EXPECT_DOUBLE_EQ(run.record.diameter, 28.0);
  EXPECT_DOUBLE_EQ(run.record.section_area, 490.87);
}

// One refused design. Empty rows select the whole catalog, and a null removed_catalog leaves the
// folder complete.
struct RefusedTie {
  const char* name;
  int kind;
  int steel;
  std::vector<int> rows;
  const char* removed_catalog;
  std::string message;
};

class TieDesignRefuses : public ::testing::TestWithParam<RefusedTie> {};

TEST_P(TieDesignRefuses, WithAClearError) {
  TieFolder folder;
  const RefusedTie& p = GetParam();
  if (p.removed_catalog != nullptr) std::filesystem::remove(p.removed_catalog);
  hikae_input input = port_rod_input();
  input.tie_kind = p.kind;
  input.tie_steel = p.steel;
  input.ties.all = p.rows.empty();
  input.ties.rows = p.rows;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              formats::OutputFile trl("TAIHARA.TRL");
              if (p.kind == kTieRodCode) {
                tie_rod_design record;
                design_tie_rod(trl, record, input);
              } else {
                // Loads stay zero here: the forces are then 0, and with the towing flag off
                // nothing is divided by the zero sharing count, so the design gets as far as the
                // error under test.
                tie_member_design record;
                design_tie_member(trl, record, input);
              }
            }),
            1);
  EXPECT_EQ(boxes.last_text(), p.message);
}

// Row 40 lies beyond the rope catalog, so it flags nothing and the selection is refused. The last
// argument names each case by its name field, which googletest requires to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TieDesignRefuses,
    ::testing::Values(
        RefusedTie{"UnknownKind", 5, 1, {}, nullptr, "(ERROR)-指定したタイ材の種類は、システムに定義されていません."},
        RefusedTie{"UnknownSteel", kTieRodCode, 7, {}, nullptr, "(ERROR)-タイロッドの材質の指定が間違っています."},
        RefusedTie{"NoRodCatalog",
                   kTieRodCode,
                   1,
                   {},
                   "TIRDD.DAT",
                   "(ERROR)-タイロッド標準寸法ファイル(TIRDD.DAT)が見つかりません."},
        RefusedTie{"NoCableCatalog",
                   kTieCableCode,
                   1,
                   {},
                   "TIKBL.DAT",
                   "(ERROR)-タイケーブル寸法ファイル[TIKBL.DAT]が開けません."},
        RefusedTie{"NothingFlagged",
                   kTieRopeCode,
                   1,
                   {40},
                   nullptr,
                   "(ERROR)-選択されたタイ材がタイ材テーブル(TIROP.DAT)にありません."}),
    [](const auto& test) { return std::string(test.param.name); });

// The forces are 1.5 x 200 = 300 and 1.5 x 250 = 375 kN. TB23 holds only 269.2 and 314.1, so it is
// written as a trial and the search moves on to TB26, with 344.0 and 401.4, and stops there.
TEST(TieMember, TheFirstEntryStrongerInEveryCaseIsChosen) {
  TieFolder folder;
  // The catalog is found whatever the case of its name.
  std::filesystem::rename("TIBL.DAT", "tibl.dat");
  hikae_input input = port_rod_input();
  input.tie_kind = kTieBarCode;
  input.tie_spacing = 1.5;
  tie_member_design record;
  record.loads = tie_loads_of(input, 200.0, 250.0);
  {
    // The inner scope ends the output file's life before the text is compared.
    formats::OutputFile trl("TAIHARA.TRL");
    design_tie_member(trl, record, input);
    trl.close();
  }
  EXPECT_EQ(record.name, "TB26");
  EXPECT_EQ(record.member_name.view(), "TB26");
  EXPECT_EQ(std::to_array(record.capacity), (std::array<double, 3>{344.0, 401.4, 401.4}));
  EXPECT_EQ(read_file("TAIHARA.TRL"),
            "TIZAI,2,1,0,\"タイブル\"\n"
            "T_ELM,\"TB23\"\n"
            "T_TA1,300.000,0.0,269.200,0.0,0.0\n"
            "T_TA2,375.000,0.0,314.100,0.0,0.0\n"
            "T_ELM,\"TB26\"\n"
            "T_TA1,300.000,0.0,344.000,0.0,0.0\n"
            "T_TA2,375.000,0.0,401.400,0.0,0.0\n");
}

// Rows 0 and 2 are tried and row 1 is skipped. The design writes each tried row into the record,
// so after Yes the last one, TW24, remains although its 181.5 kN is below the seismic 375 kN.
TEST(TieMember, NoEntryStrongEnoughKeepsTheLastAfterYes) {
  TieFolder folder;
  hikae_input input = port_rod_input();
  input.tie_kind = kTieRopeCode;
  input.ties.all = false;
  input.ties.rows = {0, 2};
  tie_member_design record;
  record.loads = tie_loads_of(input, 200.0, 250.0);
  formats::OutputFile trl("TAIHARA.TRL");
  BoxRecorder boxes(platform::boxes::Answer::Yes);
  design_tie_member(trl, record, input);
  EXPECT_EQ(boxes.last_text(), "指定した最大のタイロープでも応力が入りません.\n計算を続行しますか？");
  EXPECT_EQ(record.name, "TW24");
  EXPECT_DOUBLE_EQ(record.capacity[kSeismicCase], 181.5);
}

}  // namespace
}  // namespace hikae
