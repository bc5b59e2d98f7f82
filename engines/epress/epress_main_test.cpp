/*
 * Checks the run-level steps of the engine at three depths: single functions called directly, the
 * whole epress_main under engine::run_program, and the built program as a separate process. The
 * runs that should fail work in a scratch folder, with the input either absent or made from the
 * port fixture with one setting spoiled. BoxRecorder captures the message shown, so that each
 * failure is recognised by its text and not just by exit code 1.
 */
#include "engines/epress/epress_main.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engines/common/shell.h"
#include "engines/epress/test_fixtures.h"
#include "platform/process.h"
#include "tests/support/test_paths.h"

namespace epress {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;
using testing::ScratchFolder;

TEST(CaseRange, CaseModeChoosesTheCases) {
  struct Case {
    int mode, first, end;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 2}, Case{3, 0, 2}, Case{0, 0, 2}}) {
    // Starting at -1, a value no mode yields, exposes a branch that leaves an output unset.
    int first = -1;
    int end = -1;
    case_range(c.mode, first, end);
    EXPECT_EQ(first, c.first) << c.mode;
    EXPECT_EQ(end, c.end) << c.mode;
  }
}

TEST(EpressDefaults, SwitchesTheInputOverwrites) {
  EpressState state;
  // Values that differ from the defaults are planted first, so the zero checks below prove that
  // the old contents were cleared.
  state.settings.design_kh = 0.2;
  state.settings.other_loads[1].count = 2;
  state.job_header.name = "X";
  reset_input_counts(state);
  set_epress_defaults(state);
  const formats::CalDatSettings& s = state.settings;
  EXPECT_EQ(s.embedment_method_code, 1);
  EXPECT_EQ(s.case_mode, 3);
  EXPECT_EQ(s.ground_surface_shape, 1);
  EXPECT_EQ(s.load_switch, 1);
  EXPECT_EQ(s.rwl_seismic_handling, 1);
  EXPECT_EQ(s.lwl_seismic_handling, 1);
  EXPECT_EQ(s.seismic_clay_formula, 1);
  EXPECT_EQ(s.seismic_clay_method, 2);
  EXPECT_EQ(s.design_kh, 0.0);
  EXPECT_EQ(s.other_loads[1].count, 0);
  EXPECT_EQ(state.job_header.name, "");
}

TEST(EpressMain, MissingInputFileEndsTheRun) {
  ScratchFolder folder;
  BoxRecorder boxes;
  EXPECT_EQ(engine::run_program("土圧強度計算", epress_main), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-入力データファイル(CAL_DAT.DAT)がオープンできません.");
}

TEST(EpressMain, SeismicOnlyCaseModeIsRefused) {
  ScratchFolder folder;
  // case_range would map mode 2 to [1, 2), but check_run_settings stops the run before the range
  // is asked for.
  formats::CalDat f = testing::port_fixture();
  f.settings.case_mode = 2;
  // An assertion, because without the file the run would also end with code 1, only for another
  // reason.
  ASSERT_TRUE(formats::write_cal_dat("CAL_DAT.DAT", f));
  BoxRecorder boxes;
  EXPECT_EQ(engine::run_program("土圧強度計算", epress_main), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-検討SWの値(2)には対応していません.");
}

TEST(EpressMain, LayerErrorOfTheSeismicCaseStopsTheRun) {
  ScratchFolder folder;
  formats::CalDat f = testing::port_fixture();
  // Only index 1 is changed, so the ordinary case runs through first and the error arises in the
  // second pass of the loop.
  f.settings.design_sea_bottom[1] = -30.0;  // below the sea layers in the seismic case
  ASSERT_TRUE(formats::write_cal_dat("CAL_DAT.DAT", f));
  BoxRecorder boxes;
  EXPECT_EQ(engine::run_program("土圧強度計算", epress_main), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-海側の土層内に海底面がありません.");
  // The ordinary case's pieces of DOATSU.SIK were kept in memory: nothing of
  // them is left in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_NE(entry.path().extension(), ".TMP") << entry.path();
  }
}

TEST(EpressProgram, EndsWithCodeOneWithoutItsInput) {
  ScratchFolder folder;
  const platform::process::Outcome outcome =
      platform::process::run(test_support::program_folder() / "EPRESS", {}, folder.path());
  // Without a started process the outcome's other fields would say nothing about the program.
  ASSERT_TRUE(outcome.started);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exit_code, 1);
}

TEST(CheckRunSettings, RefusesCaseModesAndDigitsTheEngineCannotServe) {
  struct Case {
    int case_mode, digits;
    int exit_code;
    std::string message;
  };
  const Case cases[] = {
      {1, 2, 0, ""},
      {3, 3, 0, ""},
      {1, 0, 0, ""},  // the digits matter only with the seismic case
      {2, 2, 1, "(ERROR)-検討SWの値(2)には対応していません."},
      {0, 2, 1, "(ERROR)-検討SWの値(0)には対応していません."},
      {3, 0, 1, "(ERROR)-震度の桁数(0)が正しくありません."},
  };
  for (const Case& c : cases) {
    // Labels a failure with both inputs in one number: mode 3 with 0 digits shows as 30.
    SCOPED_TRACE(c.case_mode * 10 + c.digits);
    // A new recorder for each row keeps the message of a refused row from being taken for the next
    // row's.
    BoxRecorder boxes;
    formats::CalDatSettings s;
    s.case_mode = c.case_mode;
    s.seismic_digits = c.digits;
    EXPECT_EQ(exit_code_of([&] { check_run_settings(s); }), c.exit_code);
    EXPECT_EQ(boxes.last_text(), c.message);
  }
}

}  // namespace
}  // namespace epress
