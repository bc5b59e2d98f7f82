/*
 * Fills designs by hand, converts them to sections and compares the text the section writers
 * produce with the expected lines, character for character. This pins the order of the fields, the
 * six decimals and the headings, so two fields swapped in the conversion show up as long as their
 * values differ. No design is run; the numbers are plain inputs.
 */
#include "engines/hikae/tie_wale_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engines/hikae/test_support.h"

namespace hikae {
namespace {

// What the section writer writes of the section the engine fills.
std::string written(const std::function<void(std::FILE*)>& write) {
  // The folder has to outlive the read at the end, and the file is closed before that so that
  // buffered text has reached it.
  testing::ScratchFolder folder;
  {
    engine::OutputFile sik(formats::kHikaeSikFileName);
    write(sik.get());
    sik.close();
  }
  return test_support::read_file(formats::kHikaeSikFileName);
}

// The loads of a design with towing; the tie member's width, angles and
// forces are set by each case.
TieLoads loads(double width, double angle_cross, double angle_plan, std::array<double, kCaseCount> tie_forces) {
  TieLoads l{};
  l.case_count = 2;
  l.towing_flag = 1;
  l.reaction[kOrdinaryCase] = 150.0;
  l.reaction[kSeismicCase] = 200.0;
  l.reaction[kTowingCase] = 150.0;
  l.load_width = width;
  l.angle_cross = angle_cross;
  l.angle_plan = angle_plan;
  l.towing_force = 350.0;
  l.sharing_count = 4;
  std::copy(tie_forces.begin(), tie_forces.end(), l.tie_force);
  return l;
}

TEST(TieWaleSections, TieRodSection) {
  tie_rod_design r;
  // The forces are given, not derived: 240 is 1.6 x 150 without the cosines of the two angles, and
  // it must come out unchanged.
  r.loads = loads(1.6, 5.0, 2.5, {240.0, 320.0, 327.5});
  r.life = 50;
  r.corrosion_rate = 0.03;
  r.corrosion_loss = 3.0;
  r.allowable = {86.0, 129.0, 129.0};
  r.required_diameter = {62.61, 59.2, 60.5};
  r.diameter = 65.0;
  r.area = 3019.07;
  r.stress = {79.5, 106.0, 108.5};
  // Corrosion values share the first line with the case count and towing flag; the chosen diameter
  // and its area stand between the required diameters and the stresses.
  EXPECT_EQ(written([&](std::FILE* sik) { formats::write_tie_rod_section(sik, tie_rod_section(r)); }),
            "$ タイロッド許容応力データ\n"
            "2 1 50 0.030000 3.000000\n"
            "150.000000 200.000000 150.000000 1.600000\n"
            "5.000000 2.500000 350.000000 4\n"
            "240.000000 320.000000 327.500000 86.000000 129.000000 129.000000\n"
            "62.610000 59.200000 60.500000 65.000000 3019.070000 79.500000 106.000000 108.500000\n");
}

// The reserved value is not set here and is expected as the 0.000000 that opens the last line,
// ahead of the three capacities and the name.
TEST(TieWaleSections, OtherTieMemberSection) {
  tie_member_design r;
  r.loads = loads(1.5, 0.0, 0.0, {300.0, 375.0, 312.5});
  r.allowable_tension = {344.0, 401.4, 401.4};
  r.name = "TB26";
  EXPECT_EQ(written([&](std::FILE* sik) { formats::write_tie_member_section(sik, tie_member_section(r)); }),
            "$ タイロッド以外許容応力データ\n"
            "2 1 150.000000 200.000000 150.000000 1.500000\n"
            "0.000000 0.000000 350.000000 4 300.000000 375.000000 312.500000\n"
            "0.000000  344.000000  401.400000  401.400000  TB26\n");
}

TEST(TieWaleSections, WaleSectionOfEachSide) {
  wale_design r;
  // A wale's lines carry neither the width nor the angles of its loads.
  r.loads = loads(9.9, 9.9, 9.9, {240.0, 320.0, 327.5});
  r.life = 50;
  r.spacing = 1.6;
  r.corrosion_rate = 0.02;
  r.corrosion_loss = 2.0;
  // Each moment equals force x spacing / divisor, for example 240 x 1.6 / 10 = 38.4.
  r.moment = {38.4, 51.2, 52.4};
  // The governing moment is not the largest one: 38.4 / 140 = 0.274 exceeds 52.4 / 210 = 0.250, so
  // the ordinary case governs together with its allowable.
  r.governing_moment = 38.4;
  r.allowable = {140.0, 210.0, 210.0};
  r.governing_allowable = 140.0;
  r.h = 200.0;
  r.b = 80.0;
  r.t1 = 7.5;
  r.t2 = 11.0;
  r.section_modulus = 195.0;
  r.corroded_modulus = 153.7;
  r.stress = {124.9, 166.6, 170.5};
  r.moment_divisor = 10.0;
  // Written after the divisor as the 1 in "10.000000 1"; the 0 on the next line is the wale kind,
  // left unset here.
  r.present = 1;
  r.name = "2[200×80×7.5×11.0";
  const std::string expected_body =
      "2 1 50 1.600000 0.020000 2.000000\n"
      "350.000000 4 240.000000 320.000000 327.500000\n"
      "38.400000 51.200000 52.400000 38.400000\n"
      "140.000000 210.000000 210.000000 140.000000\n"
      "200.000000 80.000000 7.500000 11.000000 195.000000 153.700000 124.900000 166.600000 170.500000\n"
      "10.000000 1\n"
      "0\n"
      "2[200×80×7.5×11.0\n";
  // Both sides share one body and differ only in the heading, which the caller passes to the
  // writer.
  EXPECT_EQ(written([&](std::FILE* sik) {
              formats::write_wale_section(sik, wale_section(r), formats::wale_heading(kFrontWallSide));
            }),
            "$ 腹起こし許容応力データ[前面矢板側]\n" + expected_body);
  EXPECT_EQ(written([&](std::FILE* sik) {
              formats::write_wale_section(sik, wale_section(r), formats::wale_heading(kAnchorageSide));
            }),
            "$ 腹起こし許容応力データ[控え矢板側]\n" + expected_body);
}

}  // namespace
}  // namespace hikae
