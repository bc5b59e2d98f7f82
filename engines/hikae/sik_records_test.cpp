/*
 * Checks that the HIKAE.SIK header survives the trip from the engine's writer to the report's
 * reader, and that a cut-off file ends the run. Both tests work on a real file inside a scratch
 * folder, so the folder must exist before anything is opened. The round trip covers fields that
 * are copied and fields the two sides express differently, such as depths that come back as
 * levels.
 */
#include "engines/hikae/sik_records.h"

#include <gtest/gtest.h>

#include "engines/common/output_file.h"
#include "engines/common/rounding.h"
#include "engines/hikae/sik_header.h"
#include "engines/hikae/test_support.h"
#include "platform/file.h"

namespace hikae::sik {
namespace {

using hikae::testing::BoxRecorder;
using hikae::testing::exit_code_of;
using hikae::testing::ScratchFolder;

// The header as the engine writes it, read back by the report's reader.
anchorage_report_header header_round_trip(const hikae_input& in, int ground_below_tie) {
  {
    // The inner block closes the written file and ends the writer before the same name is opened
    // for reading.
    engine::OutputFile sik(hikae::kHikaeSikFileName);
    write_hikae_sik_header(sik, in, ground_below_tie);
    sik.close();
  }
  const platform::File stream = platform::open_file(hikae::kHikaeSikFileName, "rb");
  engine::ResultFile file(stream.get(), hikae::kHikaeSikFileName);
  anchorage_report_header header{};
  read_anchorage_report_header(file, header);
  return header;
}

TEST(HikaeSikHeader, ReadsBackWhatTheEngineWrote) {
  ScratchFolder folder;
  // The same 3.0 as tie_level_datum below, from which the expected levels are counted.
  engine::reference_level = 3.0;
  hikae_input in;
  in.calculation_mode = 1;
  in.case_switch = 2;
  in.seismic_clay_formula = 1;
  in.rwl_seismic_handling = 1;
  in.towing_flag = 1;
  in.anchorage_type = 2;
  in.tie_kind = 3;
  in.anchor_pile_method = 2;
  in.kh_switch = 2;
  in.kh_n_value = 12.5;
  in.embedment_factor = 2.5;
  in.tie_level_datum = 3.0;
  in.residual_water = 1.25;  // a depth below the tie
  in.design_kh = 0.15;
  in.displacement_switch = 1;
  in.allowable_displacement = {5.0, 7.5, 10.0};
  in.anchor_tie_level = 0.5;
  in.road_alpha = {4.0, 8.0};
  in.design_standard = 1;
  in.group_pile_kind = 1;
  in.towing_force = 150.0;
  in.towing_tie_count = 4;
  in.joint_reduction = {0.8, 0.9, 1.0};
  in.anchor_corrosion_allowance = 2.0;
  in.virtual_projection_flag = 1;

  const anchorage_report_header h = header_round_trip(in, 1);
  EXPECT_EQ(h.cal_mode, 1);
  EXPECT_EQ(h.case_count, 2);
  EXPECT_EQ(h.towing_flag, 1);
  EXPECT_EQ(h.anchorage_type, 2);
  EXPECT_EQ(h.tie_kind, 3);
  EXPECT_EQ(h.anchorage_method, 2);
  EXPECT_DOUBLE_EQ(h.ground_n_value, 12.5);
  EXPECT_DOUBLE_EQ(h.embedment_coefficient, 2.5);
  // A depth of 1.25 below 3.0 reads back as the level 3.0 - 1.25 = 1.75.
  EXPECT_DOUBLE_EQ(h.residual_water_level, 1.75);
  EXPECT_DOUBLE_EQ(h.design_seismic_coefficient, 0.15);
  EXPECT_EQ(h.allowable_displacement_switch, 1);
  EXPECT_DOUBLE_EQ(h.allowable_displacement[2], 10.0);
  // Turned into a level the same way: 3.0 - 0.5 = 2.5.
  EXPECT_DOUBLE_EQ(h.anchor_tie_level, 2.5);
  EXPECT_DOUBLE_EQ(h.alpha_factor[1], 8.0);
  EXPECT_EQ(h.standard_code, 1);
  // The input's 1 reads back as 2: the report counts this kind one higher.
  EXPECT_EQ(h.group_pile_kind, 2);
  EXPECT_EQ(h.ground_below_tie_flag, 1);
  EXPECT_DOUBLE_EQ(h.towing_force, 150.0);
  EXPECT_EQ(h.sharing_count, 4);
  EXPECT_DOUBLE_EQ(h.joint_efficiency_embedment_i, 0.8);
  EXPECT_DOUBLE_EQ(h.joint_efficiency_section_z, 1.0);
  EXPECT_DOUBLE_EQ(h.anchor_pile_corrosion_allowance, 2.0);
  EXPECT_EQ(h.virtual_projection_flag, 1);
  // case_switch 2 and towing_flag 1 are expected to switch on both cases beyond the ordinary one.
  EXPECT_TRUE(case_computed(h, kSeismicCase));
  EXPECT_TRUE(case_computed(h, kTowingCase));
}

TEST(HikaeSikHeader, AFileThatEndsEarlyIsFatal) {
  ScratchFolder folder;
  {
    engine::OutputFile sik(hikae::kHikaeSikFileName);
    sik.write("0 0 1 0 0 0 0 1 1 0\n$ cut short\n");
    sik.close();
  }
  const platform::File stream = platform::open_file(hikae::kHikaeSikFileName, "rb");
  engine::ResultFile file(stream.get(), hikae::kHikaeSikFileName);
  // Must be in place before the read, so that it catches the box the fatal error shows.
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              anchorage_report_header header{};
              read_anchorage_report_header(file, header);
            }),
            1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-結果ファイル(HIKAE.SIK)のデータが途中で終わっています.");
}

}  // namespace
}  // namespace hikae::sik
