/*
 * Checks the sections of the result file from three sides: a record written and read back must
 * compare equal, the written text must match a literal layout, and damaged input must end the
 * program with an expected error box. The round trips write a sample record to a temporary stream,
 * rewind it and read it into a zeroed record. The damage tests take the same path, but run the
 * reader under exit_code_of while a BoxRecorder is alive, then compare the exit code and the text.
 * Sample builders supply legal switches and distinct quantities, which single tests then alter.
 * Expected messages name the line within the stream, so a line added to a writer shifts the
 * numbers in them.
 */
#include "formats/hikae_sik.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "formats/anchorage_types.h"
#include "formats/switch_domains.h"
#include "formats/value_domains.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;

// The header of a design in `calculation_mode` that computes every case.
HikaeSikHeader every_case_header(int calculation_mode) {
  HikaeSikHeader header{};
  header.cal_mode = calculation_mode;
  // The seismic case is switched by this count and towing by its own flag, so both are needed
  // before the reader checks the kh values of the seismic and the towing case.
  header.case_count = 2;
  header.towing_flag = 1;
  return header;
}

// The section readers as they read a port design's results, every value
// checked.
void read_port_chang_section(ResultFile& file, ChangSection& r) { read_chang_section(file, r, every_case_header(0)); }
// Called without a mode, this reader applies a port design's limits: a corrosion rate of -2000000
// is refused through this wrapper but read back when kRiverMode is passed. The wrapper also gives
// the plain (file, record) signature that `reading` takes as a function pointer.
void read_port_phri_section(ResultFile& file, PhriSection& r) { read_phri_section(file, r); }
void read_port_pile_group_section(ResultFile& file, PileGroupSection& r) { read_pile_group_section(file, r); }

// Distinct values that six decimals hold exactly: 0.25, 0.5, 0.75, ...
struct Values {
  // The running state of the sequence. Passing one Values object on by reference keeps numbers
  // distinct across several fields, helpers and records.
  double last = 0;
  // Adds before it returns, so the first value is 0.25 and zero does not come out: a field the
  // reader leaves untouched stays 0 and shows as a difference. Quarters are exact in binary too,
  // so their text converts back to the same double and records can be compared with ==.
  double operator()() { return last += 0.25; }
};

// Takes the array by reference so that its length is deduced and a field that changes size is
// still filled to its end. Successive calls carry the sequence on: after an array of three values
// the next number is 1.0.
template <std::size_t N>
void fill(double (&values)[N], Values& v) {
  for (double& value : values) value = v();
}
// A table is filled row by row through the one-level overload, so the last value of one row is
// followed by the first of the next.
template <std::size_t N, std::size_t M>
void fill(double (&values)[N][M], Values& v) {
  for (auto& row : values) fill(row, v);
}
// Strips the two outer dimensions and hands each remaining table to the two-level overload. There
// is no overload for three dimensions, so a field of that shape would not compile here.
template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
void fill(double (&values)[N][M][K][L], Values& v) {
  for (auto& block : values) {
    for (auto& table : block) fill(table, v);
  }
}

// The loads of a tie design with towing, every value of them distinct:
// `case_count` cases, the tie force shared among `sharing_count` members.
TieLoads tie_loads(int case_count, int sharing_count, Values& v) {
  TieLoads loads{};
  loads.case_count = case_count;
  // With towing on, the tie rod reader demands a sharing count of 1 to 32767, so callers have to
  // pass a count in that range or clear this flag afterwards.
  loads.towing_flag = 1;
  fill(loads.reaction, v);
  loads.load_width = v();
  loads.angle_cross = v();
  loads.angle_plan = v();
  loads.towing_force = v();
  loads.sharing_count = sharing_count;
  fill(loads.tie_force, v);
  return loads;
}

// The exit code and the error box's text of `read` reading what `write`
// wrote.
struct Refusal {
  // Zero when the reader returned normally; tables that mix accepted and refused records rely on
  // this.
  int exit_code;
  // Holds the last box only, and is empty when the reader showed none.
  std::string box;
};
Refusal refusal_of(const std::function<void(std::FILE*)>& write,
                   const std::function<void(formats::ResultFile&)>& read) {
  std::FILE* stream = std::tmpfile();
  write(stream);
  // After writing, the stream stands at its end and the reader would meet end of file at once. C
  // also requires a repositioning call between output and input on the same update stream.
  std::rewind(stream);
  // The data comes from the temporary stream; the name passed along is what the error messages
  // quote as HIKAE.SIK.
  formats::ResultFile file(stream, kHikaeSikFileName);
  // Has to be alive while the reader runs, because the text of the box is asked of it afterwards.
  BoxRecorder boxes;
  // Turns the reader's exit into a plain number, so the stream can still be closed and the test
  // can go on to its next case.
  const int exit_code = exit_code_of([&] { read(file); });
  std::fclose(stream);
  return {exit_code, boxes.last_text()};
}

// The text `text` as a writer of the file.
std::function<void(std::FILE*)> writing(const std::string& text) {
  // The lambda keeps its own copy of the text, so a temporary string may be passed in. fputs adds
  // no line end, so the text has to bring its own.
  return [text](std::FILE* stream) { std::fputs(text.c_str(), stream); };
}

// A text file holding what `write` wrote, read back by `read`.
template <typename Record>
Record round_trip(const std::function<void(std::FILE*)>& write,
                  const std::function<void(formats::ResultFile&, Record&)>& read) {
  // The read below runs without exit_code_of, so this helper suits records the reader must accept;
  // refusal_of is the one for records it must refuse.
  std::FILE* stream = std::tmpfile();
  write(stream);
  std::rewind(stream);
  formats::ResultFile file(stream, kHikaeSikFileName);
  // Starts from zeros and not from the written record, so a value the reader fails to store is
  // noticed. Record may also be a plain int, as in the test of the negative-friction switch.
  Record record{};
  read(file, record);
  std::fclose(stream);
  return record;
}

// Reads one record with `read`, for the tables of damaged sections.
template <typename Record>
std::function<void(formats::ResultFile&)> reading(void (*read)(formats::ResultFile&, Record&)) {
  // Makes a new record for each call and drops it, since a refusal test looks at the message and
  // not at the values. The record type is deduced from the reader's signature, so a reader with
  // further parameters needs a wrapper such as read_port_chang_section.
  return [read](formats::ResultFile& f) {
    Record record{};
    read(f, record);
  };
}

// Sample header with switches and counts chosen by hand and quantities taken from the sequence.
// The switches cannot come from the sequence, because the reader holds them to ranges of whole
// numbers.
HikaeSikHeader header() {
  Values v;
  HikaeSikHeader h{};
  // Must equal kRiverMode: the test of the anchor pile width asserts this, as one of its piles is
  // acceptable in a river design only.
  h.cal_mode = 1;
  h.rounding_switch = 1;
  h.case_count = 2;
  h.towing_flag = 1;
  h.arbitrary_pressure_flag = 1;
  h.anchorage_type = formats::kAnchorPileGroup;
  h.corrosion_switch = 1;
  h.tie_kind = 3;
  // The reader accepts 1 to 6 for the material; 0 and 7 are both refused further down.
  h.tie_material = 4;
  h.apparent_seismic_method = 2;
  h.seismic_clay_formula = 1;
  h.seismic_clay_method = 2;
  h.rwl_seismic_handling = 1;
  h.clay_active_method = 2;
  h.negative_root_method = 1;
  h.seismic_passive_angle_method = 1;
  h.seismic_clay_compare_upper = 1;
  h.seismic_clay_compare_lower = 2;
  h.anchorage_method = 3;
  h.ground_n_value = v();
  h.embedment_coefficient = v();
  h.tie_level = v();
  h.tie_angle = v();
  // The collapse angles have to lie from 0 to below 90. They come early enough for that: the four
  // values before them end at 1.0, so they start at 1.25. Placing many more values ahead of them
  // would push them towards the limit.
  fill(h.default_collapse_angles, v);
  h.residual_water_level = v();
  h.design_seismic_coefficient = v();
  h.apparent_seismic_coefficient = v();
  h.consolidation_coefficient = v();
  h.reserved_value = v();
  fill(h.seabed_level, v);
  fill(h.seabed_level_minus10, v);
  // Turns on the check of the allowable displacements. With 0 here they are carried unchecked,
  // which a later test uses to pass a huge value through.
  h.allowable_displacement_switch = 1;
  fill(h.allowable_displacement, v);
  h.superstructure_top_level = v();
  h.anchorage_top_length = v();
  h.anchorage_position_flag = 1;
  h.anchor_tie_level = v();
  h.group_tie_level = v();
  h.equivalent_load_width = v();
  fill(h.alpha_factor, v);
  h.k_reduction_switch = 1;
  h.standard_code = 2;
  h.pile_bearing_method = 1;
  h.group_pile_kind = formats::kHeaderGroupHPiles;
  h.bearing_option_flag = 1;
  h.seismic_digits = 3;
  h.ground_below_tie_flag = 1;
  h.towing_force = v();
  // Towing is on, so a count of 0 would be refused; the accepted range is 1 to 32767.
  h.sharing_count = 4;
  h.joint_efficiency_embedment_i = v();
  h.joint_efficiency_section_i = v();
  h.joint_efficiency_section_z = v();
  h.tie_corrosion_allowance = v();
  fill(h.wale_corrosion_allowance, v);
  h.anchor_pile_corrosion_allowance = v();
  h.virtual_projection_flag = 1;
  return h;
}

TEST(HikaeSikRoundTrip, Header) {
  const HikaeSikHeader written = header();
  // The record type is written out because it cannot be deduced: a lambda and a function name both
  // have to be converted to std::function first.
  EXPECT_EQ(round_trip<HikaeSikHeader>([&](std::FILE* f) { write_header(f, written); }, read_anchorage_report_header),
            written);
  // Two cases and the towing flag in the sample make both of these cases count as computed.
  EXPECT_TRUE(case_computed(written, kSeismicCase));
  EXPECT_TRUE(case_computed(written, kTowingCase));
}

TEST(HikaeSikRoundTrip, TieMemberAndWales) {
  Values v;
  TieRodSection rod{};
  rod.service_years = 50;
  rod.corrosion_rate = v();
  rod.corrosion_allowance = v();
  rod.loads = tie_loads(2, 3, v);
  fill(rod.allowable_stress, v);
  fill(rod.required_diameter, v);
  rod.diameter = v();
  rod.section_area = v();
  fill(rod.stress, v);
  EXPECT_EQ(round_trip<TieRodSection>([&](std::FILE* f) { write_tie_rod_section(f, rod); }, read_tie_rod_section), rod);

  TieMemberSection member{};
  // One case plus towing, so the seismic case is left out. Its reaction, tie force and capacity
  // are filled all the same and have to come back with the rest.
  member.loads = tie_loads(1, 2, v);
  member.reserved_value = v();
  fill(member.capacity, v);
  member.member_name.assign("HB-35");
  EXPECT_EQ(
      round_trip<TieMemberSection>([&](std::FILE* f) { write_tie_member_section(f, member); }, read_tie_member_section),
      member);

  WaleSection wale{};
  // The loads are set field by field and not through tie_loads, because a wale's lines hold no
  // reactions, width or angles. Values put there would not be written, would read back as 0 and
  // would make the comparison fail.
  wale.loads.case_count = 2;
  wale.loads.towing_flag = 1;
  wale.service_years = 50;
  wale.tie_spacing = v();
  wale.corrosion_rate = v();
  wale.corrosion_allowance = v();
  wale.loads.towing_force = v();
  wale.loads.sharing_count = 2;
  fill(wale.loads.tie_force, v);
  fill(wale.moment, v);
  wale.governing_moment = v();
  fill(wale.allowable_stress, v);
  wale.governing_allowable = v();
  wale.height = v();
  wale.width = v();
  wale.web = v();
  wale.flange = v();
  wale.listed_modulus = v();
  wale.section_modulus = v();
  fill(wale.stress, v);
  wale.moment_denominator = v();
  wale.check_flag = 1;
  // Despite the name, this is the flag of a user-added section in the reader's messages, which
  // accept 0 or 1 for it.
  wale.wale_kind = 1;
  wale.section_name.assign("[-300x90x9x13 2本");  // the whole line, blanks and all
  // Both headings go through the same reader. The side is not kept in the record, so the result
  // has to equal the same wale each time.
  for (const int side : {kFrontWallSide, kAnchorageSide}) {
    EXPECT_EQ(round_trip<WaleSection>([&](std::FILE* f) { write_wale_section(f, wale, wale_heading(side)); },
                                      read_wale_section),
              wale);
  }
}

// The allowable values of a load case the anchorage does not compute, the
// towing force without the towing case and the allowable displacements it
// does not check are carried as the input held them; of a case computed and
// checked, the same values are refused naming the line.
TEST(HikaeSikRoundTrip, ValuesOfACaseNotComputedOrNotCheckedReadBackAsHeld) {
  // The last part of this test shows the value refused as the allowable stress of a computed case.
  // The earlier reads therefore pass because the case or check is off, not because the number is
  // small enough.
  constexpr double kHeld = 1e11;
  Values v;
  TieRodSection rod{};
  rod.service_years = 50;
  rod.loads = tie_loads(2, 3, v);
  fill(rod.allowable_stress, v);
  fill(rod.stress, v);
  // tie_loads has set the flag, so it is cleared here. That is also what lets the sharing count be
  // 0 on the next line.
  rod.loads.towing_flag = 0;
  rod.loads.sharing_count = 0;
  rod.loads.towing_force = kHeld;
  // Index 2 is the towing case: this value is carried while the towing flag is 0 and refused once
  // the flag is set again below.
  rod.allowable_stress[2] = kHeld;
  // Captures the rod by reference, so the changes made to it further down are written by this same
  // lambda.
  const auto write_rod = [&rod](std::FILE* f) { write_tie_rod_section(f, rod); };
  EXPECT_EQ(round_trip<TieRodSection>(write_rod, read_tie_rod_section), rod);

  HikaeSikHeader h = header();
  h.towing_flag = 0;
  h.sharing_count = 0;
  h.towing_force = kHeld;
  h.allowable_displacement[2] = kHeld;
  EXPECT_EQ(round_trip<HikaeSikHeader>([&](std::FILE* f) { write_header(f, h); }, read_anchorage_report_header), h);
  h = header();
  // Here the cases stay computed and the displacement check is what is off, so the value may be
  // out of range even for the ordinary case.
  h.allowable_displacement_switch = 0;
  h.allowable_displacement[0] = kHeld;
  EXPECT_EQ(round_trip<HikaeSikHeader>([&](std::FILE* f) { write_header(f, h); }, read_anchorage_report_header), h);

  // Towing is switched back on with a legal force and count, which leaves the allowable stress of
  // that case as the value to be refused. It stands on the fifth line of the section: heading,
  // switches and corrosion, reactions, angles and towing, then tie forces with allowable stresses.
  rod.loads.towing_flag = 1;
  rod.loads.sharing_count = 1;
  rod.loads.towing_force = 10.0;
  const Refusal refusal = refusal_of(write_rod, reading(read_tie_rod_section));
  EXPECT_EQ(refusal.exit_code, 1);
  // Searches for the middle of the message and leaves out the limits printed after it, so this
  // test does not depend on them.
  EXPECT_NE(refusal.box.find("5行目の許容値(100000000000)"), std::string::npos) << refusal.box;
}

// A wale or tie rod far too weak for its load (a user-added wale of a tiny
// Z), adopted when no candidate holds, has a stress of any size: it reads
// back as written.
TEST(HikaeSikRoundTrip, TheStressOfAMemberFarTooWeakReadsBackWhateverItsSize) {
  Values v;
  TieRodSection rod{};
  rod.service_years = 50;
  rod.loads = tie_loads(2, 1, v);
  rod.diameter = 25.0;
  // The area of a round bar of the diameter above: 3.1416 / 4 x 25 x 25 = 490.9.
  rod.section_area = 490.9;
  rod.stress[kOrdinaryCase] = 35000000.0;
  // Ten times the value that is refused as an allowable stress in the test above, so a size limit
  // shared by the two quantities would show up here.
  rod.stress[kSeismicCase] = 1e12;
  EXPECT_EQ(round_trip<TieRodSection>([&](std::FILE* f) { write_tie_rod_section(f, rod); }, read_tie_rod_section), rod);

  WaleSection wale{};
  // The towing flag stays 0, which is why the sharing count and the towing force can stay 0 as
  // well.
  wale.loads.case_count = 2;
  wale.service_years = 50;
  wale.tie_spacing = 1.8;
  fill(wale.loads.tie_force, v);
  fill(wale.moment, v);
  fill(wale.allowable_stress, v);
  wale.section_modulus = 0.01;
  wale.stress[kOrdinaryCase] = 5110300.0;
  wale.stress[kSeismicCase] = 7565600.0;
  wale.check_flag = 1;
  wale.wale_kind = 1;
  wale.section_name.assign("極小腹起し");
  EXPECT_EQ(round_trip<WaleSection>([&](std::FILE* f) { write_wale_section(f, wale, wale_heading(kFrontWallSide)); },
                                    read_wale_section),
            wale);
}

// A stress is |M|/Z or |N|/A: one below 0, which would pass any allowable
// stress, is refused naming the file and the line.
TEST(HikaeSikDamaged, RefusesANegativeStress) {
  Values v;
  TieRodSection rod{};
  rod.service_years = 50;
  rod.loads = tie_loads(2, 1, v);
  rod.diameter = 25.0;
  rod.section_area = 490.9;
  // A legal stress in the ordinary case, so the refusal has to come from the seismic one that
  // follows it on the same line.
  rod.stress[kOrdinaryCase] = 120.0;
  rod.stress[kSeismicCase] = -132.3;
  WaleSection wale{};
  wale.loads.case_count = 2;
  wale.service_years = 50;
  wale.tie_spacing = 1.8;
  fill(wale.moment, v);
  fill(wale.allowable_stress, v);
  wale.section_modulus = 150.0;
  wale.stress[kOrdinaryCase] = -166.7;
  wale.check_flag = 1;
  wale.wale_kind = 1;
  wale.section_name.assign("W");
  struct Case {
    const char* member;
    std::function<void(std::FILE*)> write;
    std::function<void(formats::ResultFile&)> read;
    std::string message;
  };
  // In both sections the stresses stand on the sixth line, counting the heading as the first. The
  // box prints the number in short form, -132.3, although the file holds six decimals.
  const Case cases[] = {
      {"tie rod", [&](std::FILE* f) { write_tie_rod_section(f, rod); }, reading(read_tie_rod_section),
       "(ERROR)-結果ファイル(HIKAE.SIK)の6行目の応力度(-132.3)が負です."},
      {"wale", [&](std::FILE* f) { write_wale_section(f, wale, wale_heading(kFrontWallSide)); },
       reading(read_wale_section), "(ERROR)-結果ファイル(HIKAE.SIK)の6行目の応力度(-166.7)が負です."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    const Refusal refusal = refusal_of(c.write, c.read);
    EXPECT_EQ(refusal.exit_code, 1);
    EXPECT_EQ(refusal.box, c.message);
  }
}

// A user-added wale's Z is a section property: one of any size within its
// domain reads back as written, listed and corroded alike.
TEST(HikaeSikRoundTrip, TheZOfAUserAddedWaleReadsBackWithinItsDomain) {
  Values v;
  WaleSection wale{};
  wale.loads.case_count = 2;
  wale.service_years = 50;
  wale.tie_spacing = 1.8;
  fill(wale.loads.tie_force, v);
  fill(wale.moment, v);
  fill(wale.allowable_stress, v);
  // Five times the 1000000 that the readers allow for widths, lengths and section dimensions, so a
  // modulus held to that limit would be refused here.
  wale.listed_modulus = wale.section_modulus = 5e6;
  wale.check_flag = 1;
  wale.wale_kind = 1;
  wale.section_name.assign("大型腹起し");
  EXPECT_EQ(round_trip<WaleSection>([&](std::FILE* f) { write_wale_section(f, wale, wale_heading(kFrontWallSide)); },
                                    read_wale_section),
            wale);
}

// The loads of a tie design with towing; the tie member's width, angles and
// forces are set by each case.
TieLoads towing_loads(double width, double angle_cross, double angle_plan, const double (&tie_forces)[kCaseCount]) {
  // The array parameter binds to a braced list at the call. More values than there are cases do
  // not compile, while fewer would leave zeros at the end.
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
  for (int c = 0; c < kCaseCount; ++c) l.tie_force[c] = tie_forces[c];
  return l;
}

TEST(HikaeSikLayout, TieRodSection) {
  TieRodSection r{};
  // The numbers form a worked example with the reactions and the towing force of the helper: 150 x
  // 1.6 = 240, 200 x 1.6 = 320, and towing adds its share to the ordinary force, 240 + 350 / 4 =
  // 327.5. The test passes them in as constants and computes none of them.
  r.loads = towing_loads(1.6, 5.0, 2.5, {240.0, 320.0, 327.5});
  r.service_years = 50;
  r.corrosion_rate = 0.03;
  r.corrosion_allowance = 3.0;
  // The stresses are the tie forces over the corroded area below: 240 x 1000 / 3019.07 = 79.5, and
  // 320 gives 106.0. The seismic and towing allowables are 1.5 times the ordinary one, 86 x 1.5 =
  // 129.
  const double allowables[] = {86.0, 129.0, 129.0}, diameters[] = {62.61, 59.2, 60.5},
               stresses[] = {79.5, 106.0, 108.5};
  for (int c = 0; c < kCaseCount; ++c) {
    r.allowable_stress[c] = allowables[c];
    r.required_diameter[c] = diameters[c];
    r.stress[c] = stresses[c];
  }
  r.diameter = 65.0;
  // The area left after corrosion: the diameter 65 less the allowance 3 is 62, and 3.1416 / 4 x 62
  // x 62 = 3019.07.
  r.section_area = 3019.07;
  // Compares the whole text, which ties down field order, line breaks, blanks and the six
  // decimals. A round trip alone would still pass if writer and reader were changed in the same
  // way, although files already written would then no longer be read correctly.
  EXPECT_EQ(test_support::written_by([&](std::FILE* f) { write_tie_rod_section(f, r); }),
            "$ タイロッド許容応力データ\n"
            "2 1 50 0.030000 3.000000\n"
            "150.000000 200.000000 150.000000 1.600000\n"
            "5.000000 2.500000 350.000000 4\n"
            "240.000000 320.000000 327.500000 86.000000 129.000000 129.000000\n"
            "62.610000 59.200000 60.500000 65.000000 3019.070000 79.500000 106.000000 108.500000\n");
}

TEST(HikaeSikLayout, OtherTieMemberSection) {
  TieMemberSection r{};
  r.loads = towing_loads(1.5, 0.0, 0.0, {300.0, 375.0, 312.5});
  r.capacity[kOrdinaryCase] = 344.0;
  // The two short-term cases share one capacity here, so this literal does not tell them apart;
  // the round trip with distinct values does.
  r.capacity[kSeismicCase] = r.capacity[kTowingCase] = 401.4;
  r.member_name.assign("TB26");
  // The last line opens with the reserved value, left at 0 here, followed by the capacities and
  // the name, set apart by two blanks each. The other lines use a single blank.
  EXPECT_EQ(test_support::written_by([&](std::FILE* f) { write_tie_member_section(f, r); }),
            "$ タイロッド以外許容応力データ\n"
            "2 1 150.000000 200.000000 150.000000 1.500000\n"
            "0.000000 0.000000 350.000000 4 300.000000 375.000000 312.500000\n"
            "0.000000  344.000000  401.400000  401.400000  TB26\n");
}

TEST(HikaeSikLayout, WaleSectionOfEachSide) {
  WaleSection r{};
  // A wale's lines carry neither the width nor the angles of its loads.
  r.loads = towing_loads(9.9, 9.9, 9.9, {240.0, 320.0, 327.5});
  r.service_years = 50;
  // The spacing a wale is designed with is its own field. The text below shows 1.6 on the first
  // line after the heading, while the 9.9 given to the loads appears nowhere.
  r.tie_spacing = 1.6;
  r.corrosion_rate = 0.02;
  r.corrosion_allowance = 2.0;
  // Each moment is tie force x spacing / denominator: 240 x 1.6 / 10 = 38.4 and 320 x 1.6 / 10 =
  // 51.2. The stresses follow for a pair of channels of modulus 153.7 each: 38.4 x 1000 / (2 x
  // 153.7) = 124.9.
  const double moments[] = {38.4, 51.2, 52.4}, allowables[] = {140.0, 210.0, 210.0}, stresses[] = {124.9, 166.6, 170.5};
  for (int c = 0; c < kCaseCount; ++c) {
    r.moment[c] = moments[c];
    r.allowable_stress[c] = allowables[c];
    r.stress[c] = stresses[c];
  }
  // The ordinary case governs because it asks for the largest modulus: 38.4 / 140 = 0.274, against
  // 51.2 / 210 = 0.244 and 52.4 / 210 = 0.250.
  r.governing_moment = 38.4;
  r.governing_allowable = 140.0;
  r.height = 200.0;
  r.width = 80.0;
  r.web = 7.5;
  r.flange = 11.0;
  r.listed_modulus = 195.0;
  r.section_modulus = 153.7;
  r.moment_denominator = 10.0;
  r.check_flag = 1;
  r.section_name.assign("2[200×80×7.5×11.0");
  // Shared by both sides, since their texts differ in the heading alone. wale_kind is not set, so
  // its line holds 0. The section name has the last line to itself, which lets a name contain
  // blanks.
  const std::string body =
      "2 1 50 1.600000 0.020000 2.000000\n"
      "350.000000 4 240.000000 320.000000 327.500000\n"
      "38.400000 51.200000 52.400000 38.400000\n"
      "140.000000 210.000000 210.000000 140.000000\n"
      "200.000000 80.000000 7.500000 11.000000 195.000000 153.700000 124.900000 166.600000 170.500000\n"
      "10.000000 1\n"
      "0\n"
      "2[200×80×7.5×11.0\n";
  EXPECT_EQ(test_support::written_by([&](std::FILE* f) { write_wale_section(f, r, wale_heading(kFrontWallSide)); }),
            "$ 腹起こし許容応力データ[前面矢板側]\n" + body);
  EXPECT_EQ(test_support::written_by([&](std::FILE* f) { write_wale_section(f, r, wale_heading(kAnchorageSide)); }),
            "$ 腹起こし許容応力データ[控え矢板側]\n" + body);
}

TEST(HikaeSikRoundTrip, DistanceSections) {
  Values v;
  TieLengthSection length{};
  length.row_count = 3;
  // The first active row may not lie beyond the first passive one. Here 1 and 2 satisfy that,
  // while the text "3 2 1" is refused further down with an upper limit of 1.
  length.first_active_row = 1;
  length.first_passive_row = 2;
  length.active_length = v();
  length.passive_length = v();
  length.required_distance = v();
  length.front_start_level = v();
  length.anchor_start_length = v();
  // Only the counted rows are filled. The others stay 0 in the written record and in the one read
  // back, so they do not disturb the comparison.
  for (int k = 0; k < length.row_count; ++k) {
    length.row_level[k] = v();
    length.row_thickness[k] = v();
    length.row_angle[k] = v();
    length.row_length[k] = v();
  }
  length.replacement_switch = 2;
  fill(length.figure_values, v);
  length.plate_top_level = v();
  length.plate_bottom_level = v();
  length.plate_tie_level = v();
  length.plate_layout_flag = 1;
  length.plate_value_b = v();
  length.plate_value_a = v();
  length.group_length = v();
  EXPECT_EQ(
      round_trip<TieLengthSection>([&](std::FILE* f) { write_tie_length_section(f, length); }, read_tie_length_section),
      length);

  LayerSeismicSection seismic{};
  seismic.layer_count = 2;
  seismic.first_layer = 1;
  for (int i = 0; i < seismic.layer_count; ++i) {
    // The pointers let one loop give each listed field a number of its own. The order in the list
    // decides only which number a field gets, not where it stands in the file. A new field has to
    // be added here, or it stays 0 and its loss would go unnoticed.
    for (double* value :
         {&seismic.apparent_coef_top[i], &seismic.apparent_coef_bottom[i], &seismic.level_top[i],
          &seismic.level_bottom[i], &seismic.thickness[i], &seismic.factor_d_top[i], &seismic.factor_d_bottom[i],
          &seismic.factor_e_top[i], &seismic.factor_e_bottom[i], &seismic.factor_f_top[i], &seismic.factor_f_bottom[i],
          &seismic.value_g[i], &seismic.value_h[i], &seismic.seismic_angle_top[i], &seismic.seismic_angle_bottom[i],
          &seismic.value_j[i], &seismic.value_k[i], &seismic.value_l[i]}) {
      *value = v();
    }
  }
  // The layers run down from the top, each from its top to its bottom.
  seismic.level_top[0] = 2.5;
  // The same -1.5 closes the first layer and opens the second, so the two join without a gap. The
  // loop had given each bottom a larger number than its top, which the order of the levels does
  // not allow for.
  seismic.level_bottom[0] = -1.5;
  seismic.level_top[1] = -1.5;
  seismic.level_bottom[1] = -8.25;
  // The heading comes from the caller and is a text of the test's own here, so the reader must not
  // depend on its wording.
  EXPECT_EQ(round_trip<LayerSeismicSection>([&](std::FILE* f) { write_layer_seismic_section(f, seismic, "$ 震度"); },
                                            read_layer_seismic_section),
            seismic);

  DecidedDistances decided{};
  fill(decided.values, v);
  EXPECT_EQ(
      round_trip<DecidedDistances>([&](std::FILE* f) { write_decided_distances(f, decided); }, read_decided_distances),
      decided);
}

TEST(HikaeSikRoundTrip, AnchorPlate) {
  Values v;
  HorizontalForceSection forces{};
  forces.layer_count = 2;
  forces.side_code = 1;
  forces.reduction_coefficient = v();
  forces.reduction_unit_weight = v();
  forces.reduction_depth = v();
  forces.reduction_force = v();
  forces.reduction_flag = 1;
  for (int i = 0; i < forces.layer_count; ++i) {
    fill(forces.layer_levels[i], v);
    fill(forces.layer_pressures[i], v);
  }
  forces.part_count = 3;
  forces.total_force = v();
  for (int i = 0; i < forces.part_count; ++i) {
    // The reader accepts shapes 0 and 1. Over the three parts this gives 0, 1, 0, so both occur.
    forces.part_shape[i] = i % 2;
    forces.part_pressure[i] = v();
    forces.part_height[i] = v();
    forces.part_force[i] = v();
  }
  EXPECT_EQ(
      round_trip<HorizontalForceSection>(
          [&](std::FILE* f) { write_horizontal_forces(f, forces, kPlatePassiveForceHeading); }, read_horizontal_forces),
      forces);

  PlateSafetySection safety{};
  safety.plate_top_level = v();
  safety.plate_bottom_level = v();
  safety.plate_tie_level = v();
  fill(safety.active_resultant, v);
  fill(safety.passive_resultant, v);
  fill(safety.plate_tie_force, v);
  fill(safety.plate_safety_factor, v);
  fill(safety.required_safety_factor, v);
  safety.tie_spacing = v();
  EXPECT_EQ(round_trip<PlateSafetySection>([&](std::FILE* f) { write_plate_safety_factors(f, safety); },
                                           read_plate_safety_factors),
            safety);
}

// Fills the part that the sections of both methods share; each caller then adds what its own
// method needs. The sequence is taken by reference, so two piles filled in one test hold different
// values and a mix-up between them would show.
void fill_anchor_pile(AnchorPileSection& s, Values& v) {
  s.corrosion_index = 1;
  // Neither a steel sheet pile nor a pipe, so the line of corrosion and loads ends after its seven
  // values. Tests of the longer lines change the kind after this call.
  s.pile_kind = formats::kPortPcKind;
  s.user_added_section = 1;
  s.top_level = v();
  s.tie_level = v();
  fill(s.projection_length, v);
  s.corrosion_rate = v();
  s.service_years = 50;
  s.corrosion_total = v();
  s.anchor_spacing = v();
  fill(s.tie_force, v);
  s.section_number = 12;
  s.section_name.assign("SP-III");
  // One braced list can hold these pointers because the members all have the same array type; an
  // array of another shape needs a fill call of its own.
  for (auto* values : {&s.z, &s.z_width, &s.i, &s.i_width, &s.z_reduced, &s.i_reduced_section, &s.i_reduced_embedment,
                       &s.figure_value, &s.ground_width, &s.anchor_width}) {
    fill(*values, v);
  }
  s.reduction_ratio = v();
  fill(s.max_moment, v);
  fill(s.stress, v);
  fill(s.resisting, v);
  s.corrosion_factor = v();
  fill(s.corrosion_table, v);
  fill(s.first_zero_depth, v);
  fill(s.embedment_length, v);
  fill(s.required_length, v);
  s.decided_length = v();
  fill(s.embedment_summary, v);
  fill(s.embedment_levels, v);
  fill(s.head_displacement, v);
  s.young_modulus = v();
  // The reserved values are filled too, so a reader that skipped over them would fail the
  // comparison.
  fill(s.reserved, v);
  s.crack_moment = v();
  fill(s.design_resistance, v);
}

TEST(HikaeSikRoundTrip, AnchorPileMethods) {
  Values v;
  ChangSection chang{};
  fill_anchor_pile(chang, v);
  fill(chang.kh, v);
  fill(chang.kh_used, v);
  chang.kh_method = 4;
  chang.kh_source = v();
  fill(chang.e0, v);
  fill(chang.pile_width, v);
  fill(chang.beta, v);
  fill(chang.head_rotation, v);
  EXPECT_EQ(round_trip<ChangSection>([&](std::FILE* f) { write_chang_section(f, chang); }, read_port_chang_section), chang);

  PhriSection phri{};
  fill_anchor_pile(phri, v);
  phri.k_value = v();
  phri.k_used = v();
  fill(phri.ei, v);
  fill(phri.bk, v);
  fill(phri.kept_values, v);
  EXPECT_EQ(round_trip<PhriSection>([&](std::FILE* f) { write_phri_section(f, phri); }, read_port_phri_section), phri);

  // Of the seismic case only. The single values of the scaling block are the
  // same for both efficiency sets, as the engine computes them.
  PhriProjectionSection projection{};
  // Tells the writer to put out the blocks of this case; the flags of the other cases stay false.
  projection.computed[kSeismicCase] = true;
  fill(projection.curves[kSeismicCase].log_ts, v);
  fill(projection.curves[kSeismicCase].curve_rows, v);
  fill(projection.scalings[kSeismicCase].v, v);
  const PhriProjectionSection read =
      round_trip<PhriProjectionSection>([&](std::FILE* f) { write_phri_projection_section(f, projection); },
                                        [](formats::ResultFile& file, PhriProjectionSection& section) {
                                          // The lambda sets the flag itself, because the block
                                          // readers it calls are handed only the curves and
                                          // scalings. Without it the records would differ in this
                                          // flag even with equal values.
                                          section.computed[kSeismicCase] = true;
                                          // For each efficiency set a curve block comes first and
                                          // its scaling block follows. Reading the curve blocks of
                                          // both sets first would take a scaling block for a curve
                                          // block.
                                          for (int e = 0; e < kEfficiencySets; ++e) {
                                            read_curve_block(file, section.curves[kSeismicCase], e);
                                            // Both passes store into the same scaling record, so
                                            // single values are stored twice. They agree between
                                            // the sets, and the second pass leaves what the first
                                            // one had.
                                            read_scaling_block(file, section.scalings[kSeismicCase], e);
                                          }
                                        });
  EXPECT_EQ(read, projection);
}

// RQDX1TRL finds the width the anchor pile's trials are taken over by the
// heading of its section, wherever the sections before it end, and reads the
// section as the design's mode holds it: a river design's pile keeps a
// service life and a rate no engine uses.
TEST(HikaeSikAnchorPileWidth, IsTheAnchorageWidthOfTheAnchorPilesSection) {
  // Created first, so that "." stands for an empty folder: the next line expects to find no result
  // file there, and the loop below writes one under its bare name.
  test_support::ScratchFolder folder;
  EXPECT_EQ(read_anchor_pile_width("."), std::nullopt) << "no HIKAE.SIK";
  Values v;
  ChangSection chang{};
  fill_anchor_pile(chang, v);
  chang.kh_method = 4;
  // Both entries get the same width, so the test does not settle which of them is returned. The
  // other method gets 2.25, which shows whose section was read.
  chang.anchor_width[0] = chang.anchor_width[1] = 1.5;
  PhriSection phri{};
  fill_anchor_pile(phri, v);
  phri.anchor_width[0] = phri.anchor_width[1] = 2.25;
  ChangSection river_chang = chang;
  river_chang.service_years = 1000;
  // Far above the limit of 100 that a port design's rate has to stay below. This pile can be read
  // only if the mode found in the file's header reaches the reader of the section.
  river_chang.corrosion_rate = 2 * kLargestResultQuantity;
  // The river pile in the table depends on the mode of the sample header. If the sample is
  // changed, the test stops here and names the cause.
  ASSERT_EQ(header().cal_mode, formats::kRiverMode);
  const struct {
    std::function<void(std::FILE*)> write;
    std::optional<double> width;
  } cases[] = {
      {[&](std::FILE* f) { write_chang_section(f, chang); }, 1.5},
      {[&](std::FILE* f) { write_phri_section(f, phri); }, 2.25},
      {[&](std::FILE* f) { write_chang_section(f, river_chang); }, 1.5},
      {[](std::FILE*) {}, std::nullopt},
  };
  for (const auto& c : cases) {
    // Opening with "w" empties the file, so a section left by the case before cannot be found by
    // mistake. That matters for the last case, which writes no pile section and expects no width.
    std::FILE* f = std::fopen(kHikaeSikFileName, "w");
    ASSERT_NE(f, nullptr);
    write_header(f, header());
    // A section with a different heading and a few numbers, which the search has to pass over
    // before it reaches the pile.
    std::fputs("$ 前の節\n1 2 3\n", f);
    c.write(f);
    // Closed before the width is read, so the buffered text has reached the file that
    // read_anchor_pile_width opens for itself.
    std::fclose(f);
    EXPECT_EQ(read_anchor_pile_width("."), c.width);
  }
}

// The line of corrosion and loads of a record, up to its seven values.
std::string loads_line_start(const AnchorPileSection& s) {
  // The text begins with a line break so that a search matches at the start of a line only. It
  // ends without one, so the caller can add either the line end or further values.
  char loads[160];
  // Repeats the number format of the writer and has to follow it if that changes. snprintf cuts an
  // overlong line at 159 characters and does not run past the buffer.
  std::snprintf(loads, sizeof loads, "\n%f %d %f %f %f %f %f", s.corrosion_rate, s.service_years, s.corrosion_total,
                s.anchor_spacing, s.tie_force[0], s.tie_force[1], s.tie_force[2]);
  return loads;
}

// A corroded catalog steel sheet pile of Chang's method, its step given.
ChangSection sheet_pile_with_step() {
  Values v;
  ChangSection s{};
  fill_anchor_pile(s, v);
  s.kh_method = 4;
  s.pile_kind = formats::kSteelKind;
  // Makes it a catalog section, of which the reader demands a depth value above 0.
  // fill_anchor_pile had marked the pile as user-added.
  s.user_added_section = 0;
  // The flag has no number of its own in the file: the four values at the end of the line are
  // there or not, and the reader sets the flag from that.
  s.sheet_pile_step_given = true;
  // The reader demands t1 >= t2 >= 0, which 1.5 and 0.5 satisfy. The damage test swaps them and
  // also tries a negative t2.
  s.sheet_pile_t1 = 1.5;
  s.sheet_pile_t2 = 0.5;
  s.sheet_pile_depth = 100.0;
  s.significant_digits = 3;
  return s;
}

// The line of corrosion and loads carries a steel pipe pile's dimensions and
// the loss of each half after its seven values; any other pile's line holds
// the seven values alone, as it always has, and reads its dimensions as 0.
TEST(HikaeSikRoundTrip, PipeDimensionsOnlyOnAPipePilesLine) {
  Values v;
  ChangSection pipe{};
  fill_anchor_pile(pipe, v);
  pipe.kh_method = 4;
  pipe.pile_kind = formats::kPipeKind;
  pipe.pipe_diameter = 812.8;
  pipe.pipe_thickness = 12.25;
  pipe.pipe_half_loss[0] = 1.5;
  pipe.pipe_half_loss[1] = 1.25;
  // A pipe pile's width has to be above 0 or the reader refuses it, unlike a sheet pile's. The
  // value is the diameter over a thousand: 812.8 / 1000 = 0.8128.
  pipe.pile_width[0] = 0.8128;
  pipe.pile_width[1] = 0.81;
  EXPECT_EQ(round_trip<ChangSection>([&](std::FILE* f) { write_chang_section(f, pipe); }, read_port_chang_section), pipe);
  PhriSection phri_pipe{};
  // Assigns the shared base part alone, so the fields of the other method stay 0 and both methods
  // write the same pile.
  static_cast<AnchorPileSection&>(phri_pipe) = pipe;
  EXPECT_EQ(round_trip<PhriSection>([&](std::FILE* f) { write_phri_section(f, phri_pipe); }, read_port_phri_section),
            phri_pipe);

  ChangSection sheet_pile = pipe;
  sheet_pile.pile_kind = formats::kSteelKind;
  // Cleared because a sheet pile's line does not carry them. If they were left in place, they
  // would read back as 0 and the record would not compare equal.
  sheet_pile.pipe_diameter = sheet_pile.pipe_thickness = 0;
  sheet_pile.pipe_half_loss[0] = sheet_pile.pipe_half_loss[1] = 0;
  const std::string text = test_support::written_by([&](std::FILE* f) { write_chang_section(f, sheet_pile); });
  // The line break directly after the seven values is the point of this search: it shows that
  // nothing further was written on that line.
  EXPECT_NE(text.find(loads_line_start(sheet_pile) + "\n"), std::string::npos) << text;
  EXPECT_EQ(round_trip<ChangSection>([&](std::FILE* f) { write_chang_section(f, sheet_pile); }, read_port_chang_section),
            sheet_pile);
}

// A steel sheet pile's line carries t1, t2, the depth value h and the
// significant digits of its corroded step after its seven values, in both
// methods; a line of an older run without them reads as not giving the step.
TEST(HikaeSikRoundTrip, SheetPileStepOnASheetPilesLine) {
  const ChangSection chang = sheet_pile_with_step();
  const std::string text = test_support::written_by([&](std::FILE* f) { write_chang_section(f, chang); });
  EXPECT_NE(text.find(loads_line_start(chang) + " 1.500000 0.500000 100.000000 3\n"), std::string::npos) << text;
  EXPECT_EQ(round_trip<ChangSection>([&](std::FILE* f) { write_chang_section(f, chang); }, read_port_chang_section), chang);
  PhriSection phri{};
  static_cast<AnchorPileSection&>(phri) = chang;
  EXPECT_EQ(round_trip<PhriSection>([&](std::FILE* f) { write_phri_section(f, phri); }, read_port_phri_section), phri);

  // A user-added section carries no depth value: its line holds 0 there,
  // which a catalog section's line may not.
  ChangSection added = chang;
  // The flag is what permits the zeros on the next line; the same zero depth in a catalog section
  // is refused in the damage test. The significant digits stay 3, so the step still counts as
  // given.
  added.user_added_section = 1;
  added.sheet_pile_t1 = added.sheet_pile_t2 = added.sheet_pile_depth = 0;
  EXPECT_EQ(round_trip<ChangSection>([&](std::FILE* f) { write_chang_section(f, added); }, read_port_chang_section), added);
  static_cast<AnchorPileSection&>(phri) = added;
  EXPECT_EQ(round_trip<PhriSection>([&](std::FILE* f) { write_phri_section(f, phri); }, read_port_phri_section), phri);

  ChangSection older = chang;
  // Clearing the flag makes the writer leave the four values out. The fields below have to be
  // cleared as well, since the reader can only return them as 0.
  older.sheet_pile_step_given = false;
  older.sheet_pile_t1 = older.sheet_pile_t2 = older.sheet_pile_depth = 0;
  older.significant_digits = 0;
  EXPECT_EQ(round_trip<ChangSection>([&](std::FILE* f) { write_chang_section(f, older); }, read_port_chang_section), older);
}

// A sheet pile's step that is cut short or whose allowances no chart can
// take ends the program with the error box naming the line.
TEST(HikaeSikDamaged, RefusesADamagedSheetPileStep) {
  const ChangSection chang = sheet_pile_with_step();
  const std::string text = test_support::written_by([&](std::FILE* f) { write_chang_section(f, chang); });
  // The exact piece of text to be replaced, from the line break before the corrosion line to its
  // own line end. Each tail in the table has to bring a line end too.
  const std::string step = loads_line_start(chang) + " 1.500000 0.500000 100.000000 3\n";
  const std::string prefix = "(ERROR)-結果ファイル(HIKAE.SIK)の";
  // Every tail changes the step values alone, so the seven values before it stay legal and cannot
  // be what is refused. The line is the seventh of a Chang section.
  const struct {
    const char* name;
    const char* tail;
    std::string message;
  } cases[] = {
      {"digits missing", " 1.5 0.5 100.0\n", prefix + "7行目の値が足りません."},
      {"a catalog section of no depth", " 0.0 0.0 0.0 3\n",
       prefix + "7行目の断面寸法(0)が範囲(0を超え1000000以下)を超えています."},
      {"t2 above t1", " 0.5 1.5 100.0 3\n", prefix + "7行目の腐食しろ t1、t2 の値が t1 ≧ t2 ≧ 0 になっていません."},
      {"negative t2", " 1.5 -0.5 100.0 3\n", prefix + "7行目の腐食しろ t1、t2 の値が t1 ≧ t2 ≧ 0 になっていません."},
      {"digits that are no whole number", " 1.5 0.5 100.0 3.5\n", prefix + "7行目の値(3.5)が整数ではありません."},
  };
  // Makes sure the piece is there. Otherwise find would return npos in the loop and replace would
  // throw instead of giving a readable failure.
  ASSERT_NE(text.find(step), std::string::npos);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts again from the undamaged text, so the cases do not add up.
    std::string damaged = text;
    damaged.replace(damaged.find(step), step.size(), loads_line_start(chang) + c.tail);
    std::FILE* stream = std::tmpfile();
    std::fputs(damaged.c_str(), stream);
    std::rewind(stream);
    formats::ResultFile file(stream, kHikaeSikFileName);
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] {
                ChangSection r{};
                read_chang_section(file, r);
              }),
              1);
    EXPECT_EQ(boxes.last_text(), c.message);
    std::fclose(stream);
  }
}

// A group of H piles, each value distinct.
PileGroupSection pile_group() {
  // Uses a sequence of its own, so each call returns the same group and a test can build one
  // record to write and another to alter.
  Values v;
  PileGroupSection group{};
  group.case_count = 2;
  group.towing_flag = 1;
  group.towing_force = v();
  group.sharing_count = 3;
  // Marks the lateral method, under which the reader demands positive determinants. The values
  // filled into group_axial_value near the end meet that; a test that sets them by hand has to
  // keep to it.
  group.lateral_flag = 1;
  group.spring_method = 1;
  group.installation_method = 2;
  fill(group.group_conditions, v);
  group.seismic_coefficient = v();
  group.concrete_unit_weight = v();
  group.water_unit_weight = v();
  group.cover_count = 2;
  fill(group.vertical_extra, v);
  for (int i = 0; i < group.cover_count; ++i) {
    fill(group.cover_levels[i], v);
    group.cover_unit_weight[i] = v();
    group.cover_weight[i] = v();
    group.cover_unit_weight_seismic[i] = v();
    group.cover_weight_seismic[i] = v();
  }
  group.second_super_flag = 1;
  fill(group.super_unit_weight, v);
  fill(group.super_height, v);
  fill(group.super_weight, v);
  group.kh_method = 3;
  group.kh_source = v();
  group.corrosion_index = 0;
  // A port design's rate has to stay below 100. The sequence reaches 100 at its 400th value, so
  // fields added ahead of this one must not use up that many.
  group.corrosion_rate = v();
  group.service_years = 30;
  group.corrosion_total = v();
  group.tie_spacing = v();
  group.tie_plan_angle = v();
  fill(group.horizontal_component, v);
  fill(group.horizontal_force, v);
  fill(group.vertical_force, v);
  group.young_modulus = v();
  group.modulus_mantissa = v();
  group.modulus_exponent = v();
  // For H piles the reader carries the pipe dimensions without checking them. That is needed here:
  // the sequence gives the thickness larger numbers than the diameter, which would be refused as a
  // pipe without a bore.
  group.pile_kind = formats::kGroupHPiles;
  for (GroupPileValues& g : group.piles) {
    fill(g.kh, v);
    fill(g.kh_used, v);
    fill(g.e0, v);
    fill(g.pile_width, v);
    // The name contains a blank, so the reader has to take it whole and not stop at the first
    // word.
    g.pile_name.assign("押込み杭 SKK400");
    g.tip_depth = v();
    for (auto* values : {&g.pipe_diameter, &g.pipe_thickness, &g.h_height, &g.h_width, &g.h_web, &g.h_flange, &g.pile_z,
                         &g.pile_i, &g.pile_ei, &g.effective_width, &g.ground_width, &g.pile_area}) {
      fill(*values, v);
    }
    g.steel_grade = 1;
    g.inclination = v();
    fill(g.pile_stress, v);
    fill(g.pile_allowable, v);
    g.spring_length = v();
    fill(g.beta, v);
    g.axial_spring = v();
    fill(g.lateral_spring, v);
    fill(g.axial_force, v);
    fill(g.transverse_force, v);
    g.pile_flag = 1;
  }
  fill(group.group_axial_value, v);
  fill(group.vertical_displacement, v);
  fill(group.horizontal_displacement, v);
  group.bearing_case_count = 2;
  group.bearing_pile_count = 2;
  return group;
}

// A group of steel pipe piles 800 mm across with a 12 mm wall, 1 mm of which
// corrodes away.
PileGroupSection pipe_pile_group() {
  PileGroupSection group = pile_group();
  group.pile_kind = formats::kGroupPipePiles;
  for (GroupPileValues& g : group.piles) {
    // Replaces the numbers of the sequence, which do not describe a possible pipe. A loss of 1 all
    // round takes 2 off the diameter, 800 - 2 = 798, and 1 off the wall, 12 - 1 = 11.
    g.pipe_diameter[0] = 800.0, g.pipe_diameter[1] = 798.0;
    g.pipe_thickness[0] = 12.0, g.pipe_thickness[1] = 11.0;
  }
  return group;
}

// A group computed by the lateral method: the springs of real piles (Kv about
// 4e5, KH about 4e4 kN/m) give a determinant of the order of 1e10 to 1e11.
PileGroupSection lateral_method_group() {
  PileGroupSection group = pipe_pile_group();
  group.lateral_flag = 1;
  for (GroupPileValues& g : group.piles) {
    g.axial_spring = 412345.678;
    for (double& spring : g.lateral_spring) spring = 41234.567;
  }
  group.group_axial_value[0] = 75854933472.741;
  // Well above the range real piles give, to show that the size of a determinant is not limited.
  // The half is exact in a double of this size, so the value survives being written as text.
  group.group_axial_value[1] = 123456789012345.5;
  return group;
}

TEST(HikaeSikRoundTrip, PileGroup) {
  for (const PileGroupSection& group : {pile_group(), pipe_pile_group(), lateral_method_group()}) {
    EXPECT_EQ(round_trip<PileGroupSection>([&](std::FILE* f) { write_pile_group_section(f, group); },
                                           read_port_pile_group_section),
              group);
  }
}

// A river design computes with no corrosion rate or service life of its
// anchor piles or coupled piles: their sections carry them as its page holds
// them, beyond any quantity of the results (an older or edited project file),
// and read back as held, where a port design's are refused naming the line.
TEST(HikaeSikRoundTrip, RatesAndLivesOnlyAPortDesignComputesWith) {
  constexpr double kBeyondResults = 2 * kLargestResultQuantity;
  // 32767, the largest 16-bit value. It is accepted as a service life in the river reads below,
  // together with a rate far outside a port design's range.
  constexpr int kLongestHeldLife = std::numeric_limits<std::int16_t>::max();
  Values v;
  ChangSection chang{};
  fill_anchor_pile(chang, v);
  chang.kh_method = 4;
  chang.corrosion_rate = kBeyondResults;
  chang.service_years = kLongestHeldLife;
  PhriSection phri{};
  static_cast<AnchorPileSection&>(phri) = chang;
  // The opposite sign to Chang's pile, so the lower end of the range is tried as well as the upper
  // one.
  phri.corrosion_rate = -kBeyondResults;
  PileGroupSection group = pile_group();
  group.corrosion_rate = kBeyondResults;
  group.service_years = kLongestHeldLife;
  // Declared as std::function and not as plain lambdas because the table of port cases keeps
  // references to these objects.
  const std::function<void(std::FILE*)> write_chang = [&](std::FILE* f) { write_chang_section(f, chang); };
  const std::function<void(std::FILE*)> write_phri = [&](std::FILE* f) { write_phri_section(f, phri); };
  const std::function<void(std::FILE*)> write_group = [&](std::FILE* f) { write_pile_group_section(f, group); };

  // The Chang reader takes the mode from a header, as it also needs to know which cases are
  // computed. The PHRI and group readers take the mode itself.
  EXPECT_EQ(round_trip<ChangSection>(
                write_chang,
                [](ResultFile& file, ChangSection& r) { read_chang_section(file, r, every_case_header(kRiverMode)); }),
            chang);
  EXPECT_EQ(round_trip<PhriSection>(write_phri,
                                    [](ResultFile& file, PhriSection& r) { read_phri_section(file, r, kRiverMode); }),
            phri);
  EXPECT_EQ(round_trip<PileGroupSection>(
                write_group, [](ResultFile& file, PileGroupSection& r) { read_pile_group_section(file, r, kRiverMode); }),
            group);

  // The same pile's corrosion line is the seventh in a Chang section but the fourth in a PHRI one,
  // because Chang's lines of kh, kh used and pile widths come before it. The life of 32767 stands
  // behind the rate on that line, and the box names the rate.
  const struct {
    const char* name;
    const std::function<void(std::FILE*)>& write;
    std::function<void(formats::ResultFile&)> read;
    std::string message;
  } port_cases[] = {
      {"Chang's anchor pile", write_chang, reading(read_port_chang_section), "7行目の腐食速度(2000000)"},
      {"a PHRI anchor pile", write_phri, reading(read_port_phri_section), "4行目の腐食速度(-2000000)"},
      {"coupled piles", write_group, reading(read_port_pile_group_section), "16行目の腐食速度(2000000)"},
  };
  for (const auto& c : port_cases) {
    SCOPED_TRACE(c.name);
    const Refusal refusal = refusal_of(c.write, c.read);
    EXPECT_EQ(refusal.exit_code, 1);
    EXPECT_NE(refusal.box.find(c.message + "が範囲(0以上100未満)を超えています."), std::string::npos) << refusal.box;
  }
}

TEST(HikaeSikRoundTrip, SoilLayerSection) {
  Values v;
  EarthPressureBlock block{};
  block.layer_count = 2;
  block.ground_top_layer = 1;
  block.superstructure_top_layer = 0;
  block.wall_friction_angle = v();
  block.surface_slope_angle = v();
  for (int i = 0; i < block.layer_count; ++i) {
    block.soil_kind[i] = i + 1;
    // The first layer runs from 0 to -1.5 and the second from -2 to -3.5, so each top lies above
    // its bottom. For the first layer the product is minus zero, which compares equal to 0 after
    // reading.
    block.level_top[i] = -2.0 * i;
    block.level_bottom[i] = -2.0 * i - 1.5;
    for (double* value : {&block.seismic_coef_top[i], &block.seismic_coef_bottom[i], &block.thickness[i],
                          &block.surcharge_top[i], &block.surcharge_bottom[i], &block.overburden_top[i],
                          &block.overburden_bottom[i], &block.saturated_unit_weight[i], &block.reserved_c4[i],
                          &block.reserved_c5[i], &block.unit_weight[i], &block.friction_angle[i],
                          &block.wall_angle[i], &block.reserved_d3[i], &block.reserved_d4[i], &block.cohesion_top[i],
                          &block.cohesion_bottom[i], &block.pressure_coef_top[i], &block.pressure_coef_bottom[i],
                          &block.seismic_angle_top[i], &block.seismic_angle_bottom[i], &block.clay_strength_a_top[i],
                          &block.clay_strength_a_bottom[i], &block.clay_strength_b_top[i],
                          &block.clay_strength_b_bottom[i], &block.pressure_top[i], &block.pressure_bottom[i],
                          &block.collapse_angle_top[i], &block.collapse_angle_bottom[i]}) {
      *value = v();
    }
    set_soil_layer_fillers(block, i);
  }
  EXPECT_EQ(round_trip<EarthPressureBlock>(
                [&](std::FILE* f) { write_earth_pressure_block(f, block, kPlatePassiveSoilHeading); },
                read_earth_pressure_block),
            block);
}

TEST(HikaeSikRoundTrip, ChangMomentTable) {
  Values v;
  MomentTable table{};
  table.point_count = 3;
  table.max_row = 3;
  table.second_row = 4;
  // The table ends with closing rows that the point count does not include, so the loop has to run
  // past the count to fill them.
  for (int k = 0; k < table.point_count + kClosingMomentRows; ++k) {
    // The reader is called with MomentLevels::Rising, so the positions have to grow from row to
    // row: 0, 0.5, 1.0 and so on.
    table.position[k] = 0.5 * k;  // depths below the pile head
    table.shear[k] = v();
    table.moment[k] = v();
  }
  EXPECT_EQ(round_trip<MomentTable>(
                [&](std::FILE* f) { write_chang_moment_table(f, table); },
                [](formats::ResultFile& file, MomentTable& t) { read_moment_section(file, t, MomentLevels::Rising); }),
            table);
}

// A bearing section and a negative-friction section of each listing form:
// the lines an installation method and a tip treatment give carry the values
// the record holds, and the reader takes them back.
TEST(HikaeSikRoundTrip, BearingAndNegativeFriction) {
  struct Form {
    const char* name;
    int installation_method;
    int tip_treatment;
    int tip_values;           // of the bearing section's tip line
    int negative_tip_values;  // of the negative-friction section's
    // How many values the result line of the bearing section holds: 8 for driven piles and 6 for
    // the other forms.
    int result_values;
  };
  // In each form the tip line of the negative-friction section holds one value fewer than that of
  // the bearing section, 4 against 5 for driven piles and 1 against 2 for concrete.
  const Form forms[] = {
      {"driven", kDrivenPiles, 1, 5, 4, 8},          {"inner excavation, final blow", kInnerExcavatedPiles, 1, 4, 3, 6},
      {"inner excavation, cement milk", kInnerExcavatedPiles, 3, 3, 2, 6},
      {"inner excavation, concrete", kInnerExcavatedPiles, 4, 2, 1, 6},
      {"embedded", kEmbeddedPiles, 0, 3, 2, 6},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    Values v;
    BearingSection bearing{};
    bearing.pile_direction = 1;
    bearing.support_code = form.installation_method == kDrivenPiles ? 1 : form.tip_treatment;
    bearing.layer_count = 2;
    for (int i = 0; i < bearing.layer_count; ++i) {
      for (double* value : {&bearing.layer_length[i], &bearing.layer_n_value[i], &bearing.layer_sand_friction[i],
                            &bearing.layer_clay_strength[i], &bearing.layer_clay_friction[i]}) {
        *value = v();
      }
    }
    fill(bearing.totals_line, v);
    // Sets just as many values as the form writes. A value beyond them would not reach the file,
    // would read back as 0 and would make the records differ.
    for (int j = 0; j < form.tip_values; ++j) bearing.tip_line[j] = v();
    fill(bearing.section_line, v);
    // The weight repeats the sixth value of the section line and takes no number of its own, so
    // the two have to agree in a record.
    bearing.pile_weight = bearing.section_line[5];
    for (int j = 0; j < form.result_values; ++j) bearing.result_line[j] = v();
    // The writer is told the installation method and the reader is not, so the reader has to
    // recognise the form of the listing from the text itself.
    EXPECT_EQ(round_trip<BearingSection>(
                  [&](std::FILE* f) { write_bearing_section(f, bearing, form.installation_method); },
                  read_bearing_section),
              bearing);

    NegativeFrictionSection negative{};
    negative.pile_number = 2;
    negative.tip_soil_flag = 1;
    // A driven pile holds 0 here although its bearing record holds 1; the other forms put their
    // tip treatment in both records.
    negative.tip_method = form.installation_method == kDrivenPiles ? 0 : form.tip_treatment;
    negative.layer_count = 1;
    // One counted layer, plus the tip, which has a row of its own at a set index and is not part
    // of the layer count.
    for (int row : {0, kTipRow}) {
      for (double* value : {&negative.layer_length[row], &negative.layer_n_value[row],
                            &negative.layer_sand_friction[row], &negative.layer_clay_strength[row],
                            &negative.layer_clay_friction[row]}) {
        *value = v();
      }
    }
    fill(negative.totals_line, v);
    fill(negative.section_line, v);
    for (int j = 0; j < form.negative_tip_values; ++j) negative.tip_line[j] = v();
    fill(negative.force_line, v);
    fill(negative.check_line, v);
    fill(negative.limit_line, v);
    // Filled for driven piles alone. In the other forms the line stays 0 in the record written and
    // has to be 0 in the one read back.
    if (form.installation_method == kDrivenPiles) fill(negative.h_pile_line, v);
    negative.qu_divisor = 40.0;
    // Uses all six decimals, so a cohesion written with fewer would not compare equal. The
    // quarters used elsewhere need two decimals and would not show that.
    negative.layer_cohesion[0] = 91.987654;
    negative.layer_cohesion[kTipRow] = 12.5;
    EXPECT_EQ(round_trip<NegativeFrictionSection>(
                  [&](std::FILE* f) { write_negative_friction(f, negative, form.installation_method); },
                  read_negative_friction),
              negative);
  }
}

TEST(HikaeSikRoundTrip, NegativeFrictionSwitch) {
  for (int value : {0, 1}) {
    // This reader returns the switch instead of filling a record, so a lambda adapts it to the
    // shape round_trip expects, with int as the record type.
    EXPECT_EQ(round_trip<int>([&](std::FILE* f) { write_negative_friction_switch(f, value); },
                              [](formats::ResultFile& file, int& read) { read = read_negative_friction_switch(file); }),
              value);
  }
}

// A damaged section ends the program with the error box naming the file and
// the line.
TEST(HikaeSikDamaged, IsRefusedWithTheLineNamed) {
  struct Case {
    const char* name;
    std::function<void(formats::ResultFile&)> read;
    std::string text;
    std::string message;
  };
  // The texts hold just enough lines to reach the damage. Most of the counts are one above their
  // limit, such as 19 for 18, 26 for 25 and 21 for 20. A count has to be refused before its rows
  // are read, because the rows go into arrays of a set size.
  const Case cases[] = {
      {"header cut short",
       reading(read_anchorage_report_header),
       "0 0 1 0 0 0 0 1 1 0\n$ cut short\n", "(ERROR)-結果ファイル(HIKAE.SIK)のデータが途中で終わっています."},
      {"header with an unknown anchorage type",
       reading(read_anchorage_report_header),
       "0 0 1 0 0 3 0 1 1 0\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目の控え工の種類(3)が範囲(0～2)を超えています."},
      {"tie rod value that is no number",
       reading(read_tie_rod_section),
       "$ タイロッド許容応力データ\n1 0 x 0.0 0.0\n", "(ERROR)-結果ファイル(HIKAE.SIK)の2行目の"},
      {"more plane rows than the section holds",
       reading(read_tie_length_section),
       "19 0 1\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目のタイ材長さの行数(19)が範囲(0～18)を超えています."},
      {"active rows beyond the passive ones",
       reading(read_tie_length_section),
       "3 2 1\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目の主働側の最初の行(2)が範囲(0～1)を超えています."},
      {"more seismic layers than the section holds",
       reading(read_layer_seismic_section),
       "19 0\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目の震度の層数(19)が範囲(0～18)を超えています."},
      {"more force layers than the section holds",
       reading(read_horizontal_forces),
       "26\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目の水平力の層数(26)が範囲(0～25)を超えています."},
      {"more force parts than the section holds",
       reading(read_horizontal_forces),
       "0\n0 0.0 0.0 0.0 0.0 0\n21 0.0\n",
       "(ERROR)-結果ファイル(HIKAE.SIK)の3行目の水平力の分割数(21)が範囲(0～20)を超えています."},
      {"pile group of three cases",
       reading(read_port_pile_group_section),
       "3 0 0.0 1 0 0 1\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目の控え組杭のケース数(3)が範囲(0～2)を超えています."},
      {"more bearing layers than the section holds",
       reading(read_bearing_section),
       "0 0 21 0\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目の支持力の層数(21)が範囲(0～20)を超えています."},
      {"more negative-friction layers than the section holds",
       reading(read_negative_friction),
       "1 0 0 21\n", "(ERROR)-結果ファイル(HIKAE.SIK)の1行目の負の周面摩擦の層数(21)が範囲(0～20)を超えています."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Refusal refusal = refusal_of(writing(c.text), c.read);
    EXPECT_EQ(refusal.exit_code, 1);
    // Compares as much of the box as the expected text covers, so an entry may stop early, as the
    // one for the value that is no number does. The exit code alone would not tell which check
    // refused the text.
    EXPECT_EQ(refusal.box.substr(0, c.message.size()), c.message);
  }
}

// The text of the sample header with line `number` (from 1) replaced.
std::string header_text_with(int number, const std::string& replacement) {
  std::FILE* stream = std::tmpfile();
  write_header(stream, header());
  std::rewind(stream);
  std::string text;
  char buffer[512];
  // Counts from 1 like the error messages. fgets keeps the line end of a line it copies, which is
  // why the replacement gets one added. A number past the last line would return the header
  // unchanged.
  for (int line = 1; std::fgets(buffer, sizeof buffer, stream) != nullptr; ++line) {
    text += line == number ? replacement + "\n" : std::string(buffer);
  }
  std::fclose(stream);
  return text;
}

// A switch, flag or kind outside the values the engine writes ends the
// program with the error box naming the file, the line and the value.
TEST(HikaeSikDamaged, RefusesSwitchesOutsideTheirValues) {
  struct Case {
    const char* name;
    std::function<void(formats::ResultFile&)> read;
    std::string text;
    std::string message;
  };
  const auto read_header = reading(read_anchorage_report_header);
  const auto read_bearing = reading(read_bearing_section);
  const auto read_negative = reading(read_negative_friction);
  const auto read_group = reading(read_port_pile_group_section);
  const auto read_chang = reading(read_port_chang_section);
  const auto read_forces = reading(read_horizontal_forces);
  const auto read_wale = reading(read_wale_section);
  // Five legal lines of a wale, so the text appended to them is damaged on the sixth or seventh
  // line. They start without a heading, which the reader accepts; with a heading each number would
  // be one higher.
  const std::string wale_lines = "1 0 0 1.6 0.0 0.0\n0.0 1 0.0 0.0 0.0\n0 0 0 0\n0 0 0 0\n0 0 0 0 0 0 0 0 0\n";
  const std::string prefix = "(ERROR)-結果ファイル(HIKAE.SIK)の";
  // The entries on sharing counts have the towing flag set to 1, since the count is demanded only
  // then. Values ahead of the damaged one are legal, so the first refusal is the expected one.
  // Some ranges are tried at both ends, such as the material with 0 and 7 around 1 to 6.
  const Case cases[] = {
      {"tie-rod steel 0", read_header, "0 0 1 0 0 0 0 1 0 0\n",
       prefix + "1行目のタイ材材質(0)が範囲(1～6)を超えています."},
      {"tie-rod steel 7", read_header, "0 0 1 0 0 0 0 1 7 0\n",
       prefix + "1行目のタイ材材質(7)が範囲(1～6)を超えています."},
      {"installation method 5", read_header, header_text_with(11, "2 5 2 1"),
       prefix + "11行目の杭の打ち込み方法SW(5)が範囲(1～4)を超えています."},
      {"installation method 0", read_header, header_text_with(11, "2 0 2 1"),
       prefix + "11行目の杭の打ち込み方法SW(0)が範囲(1～4)を超えています."},
      {"skin-friction option 2", read_header, header_text_with(11, "2 2 2 2"),
       prefix + "11行目の周面摩擦の取り扱い(2)が範囲(0～1)を超えています."},
      {"no tie sharing the towing force", read_header, header_text_with(14, "100.000000 0"),
       prefix + "14行目の分担本数(0)が範囲(1～32767)を超えています."},
      {"more sharing ties than the main program keeps", read_header, header_text_with(14, "100.000000 32768"),
       prefix + "14行目の分担本数(32768)が範囲(1～32767)を超えています."},
      {"tie rod of no sharing tie", reading(read_tie_rod_section), "1 1 0 0.0 0.0\n0.0 0.0 0.0 0.0\n0.0 0.0 0.0 -2\n",
       prefix + "3行目の分担本数(-2)が範囲(1～32767)を超えています."},
      {"pile group of no sharing tie", read_group, "2 1 0.0 0 0 0 1\n",
       prefix + "1行目の分担本数(0)が範囲(1～32767)を超えています."},
      {"pile pulled out 2", read_bearing, "2 0 0 0\n", prefix + "1行目の引抜きフラグ(2)が範囲(0～1)を超えています."},
      {"tip treatment 7", read_bearing, "0 7 0 0\n", prefix + "1行目の先端処理方法(7)が範囲(0～6)を超えています."},
      {"second section flag 2", read_bearing, "0 1 0 2\n",
       prefix + "1行目の第二断面フラグ(2)が範囲(0～1)を超えています."},
      {"negative friction of pile 0", read_negative, "0 0 0 0\n",
       prefix + "1行目の負の周面摩擦の杭番号(0)が範囲(1～2)を超えています."},
      {"cohesive tip 2", read_negative, "1 2 0 0\n", prefix + "1行目の先端粘性土フラグ(2)が範囲(0～1)を超えています."},
      {"negative-friction tip treatment -1", read_negative, "1 0 -1 0\n",
       prefix + "1行目の先端処理方法(-1)が範囲(0～6)を超えています."},
      {"negative-friction switch 2", [](formats::ResultFile& f) { read_negative_friction_switch(f); }, "2\n",
       prefix + "1行目の負の周面摩擦の検討SW(2)が範囲(0～1)を超えています."},
      {"pile group towing flag 2", read_group, "2 2 0.0 1 0 0 1\n",
       prefix + "1行目のけん引時フラグ(2)が範囲(0～1)を超えています."},
      {"pile group method 2", read_group, "2 0 0.0 1 2 0 1\n",
       prefix + "1行目の控え組杭計算方法(2)が範囲(0～1)を超えています."},
      {"pile head spring 3", read_group, "2 0 0.0 1 0 3 1\n",
       prefix + "1行目の杭頭軸方向ばね係数フラグ(3)が範囲(0～2)を超えています."},
      {"pile group installation 0", read_group, "2 0 0.0 1 0 0 0\n",
       prefix + "1行目の杭の打ち込み方法SW(0)が範囲(1～4)を超えています."},
      {"corrosion zones -2", read_chang, "-2 1 0 0\n",
       prefix + "1行目の腐食しろの判定(-2)が範囲(-1～1)を超えています."},
      {"member category 5", read_chang, "0 1 5 0\n", prefix + "1行目の部材の種類(5)が範囲(0～4)を超えています."},
      {"user-added flag 2", read_chang, "0 1 0 2\n",
       prefix + "1行目の任意追加断面フラグ(2)が範囲(0～1)を超えています."},
      {"top layer kind 4", read_forces, "0\n4 0.0 0.0 0.0 0.0 0\n",
       prefix + "2行目の最上層の土質(4)が範囲(0～3)を超えています."},
      {"strip shape 2", read_forces, "0\n0 0.0 0.0 0.0 0.0 0\n1 0.0\n2 0.0 0.0 0.0\n",
       prefix + "4行目の分割形状(2)が範囲(0～1)を超えています."},
      {"wale case switch 3", read_wale, "3 0 0 0.0 0.0 0.0\n", prefix + "1行目の検討SW(3)が範囲(1～2)を超えています."},
      {"wale presence 3", read_wale, wale_lines + "0.0 3\n",
       prefix + "6行目の腹おこし材の有無(3)が範囲(0～2)を超えています."},
      {"wale user-added flag -1", read_wale, wale_lines + "0.0 1\n-1\n",
       prefix + "7行目の任意追加断面フラグ(-1)が範囲(0～1)を超えています."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Refusal refusal = refusal_of(writing(c.text), c.read);
    EXPECT_EQ(refusal.exit_code, 1);
    EXPECT_EQ(refusal.box, c.message);
  }
}

// A level, an angle or a life that no design holds in the header ends the
// program with the error box naming the file, the line and the value.
TEST(HikaeSikDamaged, RefusesHeaderValuesNoDesignHolds) {
  const std::string prefix = "(ERROR)-結果ファイル(HIKAE.SIK)の";
  // `line` chooses the header line to replace, and the message has to name the same one. A
  // replacement needs the full set of values of that line with the others in range, so that the
  // damaged value is the one refused.
  const struct {
    int line;
    const char* replacement;
    std::string message;
  } cases[] = {
      {4, "-2147483648 2.5", prefix + "4行目の標高(-2147483648)が範囲(-10000以上10000以下)を超えています."},
      {4, "1.5 95.0", prefix + "4行目の傾斜角(95)が範囲(-90を超え90未満)を超えています."},
      {5, "30.0 -5.0 30.0 30.0", prefix + "5行目の崩壊角(-5)が範囲(0以上90未満)を超えています."},
      {6, "1.0 0.15 0.2 0.5 0.0 -10.0 -2147483648 -20.0 -20.0",
       prefix + "6行目の標高(-2147483648)が範囲(-10000以上10000以下)を超えています."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replacement);
    const Refusal refusal =
        refusal_of(writing(header_text_with(c.line, c.replacement)), reading(read_anchorage_report_header));
    EXPECT_EQ(refusal.exit_code, 1);
    EXPECT_EQ(refusal.box, c.message);
  }
}

// A width, a spacing or a pipe that no design leaves ends the program with
// the error box naming the file, the line and the value; the widths the
// engine leaves 0 where they mean nothing are read as they stand.
TEST(HikaeSikDamaged, RefusesWidthsAndPipesNoDesignLeaves) {
  const std::string prefix = "(ERROR)-結果ファイル(HIKAE.SIK)の";
  const std::string outside = "が範囲(0を超え1000000以下)を超えています.";
  // A tie spacing has a range of its own that ends at 177, while widths and section dimensions may
  // go up to 1000000. Zero is outside both.
  const std::string tie_outside = "が範囲(0を超え177以下)を超えています.";
  Values v;
  ChangSection pipe_pile{};
  fill_anchor_pile(pipe_pile, v);
  pipe_pile.kh_method = 4;
  pipe_pile.pile_kind = formats::kPipeKind;
  pipe_pile.pipe_diameter = 800.0;
  pipe_pile.pipe_thickness = 12.0;
  // The pile is a pipe, so its widths have to be above 0. The base record must be legal as it
  // stands, or each case would be refused for the same reason.
  fill(pipe_pile.pile_width, v);
  WaleSection wale{};
  wale.loads.case_count = 2;
  wale.service_years = 50;
  wale.tie_spacing = 1.6;
  wale.wale_kind = 1;
  // Damages a copy, so the base record stays legal for the next row. The returned writer holds
  // that copy by value because the local record is gone by the time the writer runs.
  const auto chang = [&](const std::function<void(ChangSection&)>& damage) {
    ChangSection r = pipe_pile;
    damage(r);
    return [r](std::FILE* f) { write_chang_section(f, r); };
  };
  const auto group = [](const std::function<void(PileGroupSection&)>& damage) {
    PileGroupSection r = pipe_pile_group();
    damage(r);
    return [r](std::FILE* f) { write_pile_group_section(f, r); };
  };
  struct Case {
    const char* name;
    std::function<void(std::FILE*)> write;
    std::function<void(formats::ResultFile&)> read;
    std::string message;  // empty when the record is read as written
  };
  const auto read_chang = reading(read_port_chang_section);
  const auto read_group = reading(read_port_pile_group_section);
  const Case cases[] = {
      {"wale of no tie spacing",
       [&](std::FILE* f) {
         WaleSection r = wale;
         r.tie_spacing = 0;
         write_wale_section(f, r, wale_heading(kFrontWallSide));
       },
       reading(read_wale_section), prefix + "2行目のタイ材負担幅(0)" + tie_outside},
      {"anchor pile of a negative tie spacing", chang([](ChangSection& r) { r.anchor_spacing = -1.6; }), read_chang,
       prefix + "7行目のタイ材負担幅(-1.6)" + tie_outside},
      {"anchor pile of no ground width", chang([](ChangSection& r) { r.ground_width[1] = 0; }), read_chang,
       prefix + "20行目の有効幅(0)" + outside},
      {"anchor pile of a negative anchorage width", chang([](ChangSection& r) { r.anchor_width[0] = -1; }), read_chang,
       prefix + "20行目の有効幅(-1)" + outside},
      {"pipe pile of no width", chang([](ChangSection& r) { r.pile_width[0] = 0; }), read_chang,
       prefix + "6行目の有効幅(0)" + outside},
      {"sheet pile whose pile width is not used", chang([](ChangSection& r) {
         r.pile_kind = formats::kSteelKind;
         r.pipe_diameter = r.pipe_thickness = 0;
         r.pile_width[0] = r.pile_width[1] = 0;
       }),
       read_chang, ""},
      {"group pipe of no diameter", group([](PileGroupSection& r) { r.piles[0].pipe_diameter[1] = 0; }), read_group,
       prefix + "23行目の断面寸法(0)" + outside},
      {"group pipe of a negative wall", group([](PileGroupSection& r) { r.piles[1].pipe_thickness[0] = -12; }),
       read_group, prefix + "36行目の断面寸法(-12)" + outside},
      {"group pipe without a bore", group([](PileGroupSection& r) { r.piles[0].pipe_thickness[0] = 400; }), read_group,
       prefix + "23行目の鋼管の板厚(400)が外径(800)の半分以上です."},
      {"group pile of no effective width", group([](PileGroupSection& r) { r.piles[1].effective_width[1] = 0; }),
       read_group, prefix + "41行目の有効幅(0)" + outside},
      {"group pile of no ground width", group([](PileGroupSection& r) { r.piles[0].ground_width[0] = -1; }), read_group,
       prefix + "28行目の有効幅(-1)" + outside},
      {"group pile of no pile width", group([](PileGroupSection& r) { r.piles[1].pile_width[0] = 0; }), read_group,
       prefix + "15行目の有効幅(0)" + outside},
      {"H piles carry no pipe", group([](PileGroupSection& r) {
         r.pile_kind = formats::kGroupHPiles;
         for (GroupPileValues& g : r.piles) g.pipe_diameter[0] = g.pipe_diameter[1] = g.pipe_thickness[0] = 0;
       }),
       read_group, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::FILE* stream = std::tmpfile();
    c.write(stream);
    std::rewind(stream);
    formats::ResultFile file(stream, kHikaeSikFileName);
    BoxRecorder boxes;
    // An empty message means that the reader must accept the record, so it is called directly and
    // no box is expected.
    if (c.message.empty()) {
      c.read(file);
    } else {
      EXPECT_EQ(exit_code_of([&] { c.read(file); }), 1);
      EXPECT_EQ(boxes.last_text(), c.message);
    }
    std::fclose(stream);
  }
}

// A value a design works with lies within the domain of its quantity as the
// engine writes it: a kh of a computed case within what the anchorage chapter
// prints (the engine stops beyond), a corrosion rate the design gave, a
// layer's thickness none or more. Beyond, the reader ends the program naming
// the line; a kh of a case not computed, and a river design's rates, which no
// engine computes with, are read as held.
TEST(HikaeSikDamaged, RefusesValuesADesignWorksWithBeyondTheirQuantity) {
  const std::string prefix = "(ERROR)-結果ファイル(HIKAE.SIK)の";
  // 99999999.9 is still read in the table below and 1e8 is refused. The bound between them is
  // where a value rounded to one decimal would become 100000000.0.
  const std::string kh_outside = "が範囲(0以上99999999.95未満)を超えています.";
  const std::string rate_outside = "が範囲(0以上100未満)を超えています.";
  const std::string length_outside = "が範囲(0以上1000000以下)を超えています.";
  Values v;
  ChangSection chang{};
  fill_anchor_pile(chang, v);
  // As a sheet pile it may leave its pile widths at 0. A pipe's widths would be refused on the
  // line before the rates, ahead of the damage meant here.
  chang.pile_kind = formats::kSteelKind;
  fill(chang.kh, v);
  fill(chang.kh_used, v);
  chang.kh_method = 4;
  TieRodSection rod{};
  rod.service_years = 50;
  rod.loads = tie_loads(2, 1, v);
  rod.corrosion_rate = -1;
  WaleSection wale{};
  wale.loads.case_count = 2;
  wale.service_years = 50;
  wale.tie_spacing = 1.8;
  wale.corrosion_rate = -1;
  wale.wale_kind = 1;
  wale.section_name.assign("W");
  LayerSeismicSection seismic{};
  seismic.layer_count = 1;
  seismic.level_top[0] = 2.5;
  seismic.level_bottom[0] = -1.5;
  seismic.thickness[0] = -5;
  EarthPressureBlock block{};
  block.layer_count = 1;
  block.soil_kind[0] = 1;
  block.level_top[0] = -3;
  block.level_bottom[0] = -8;
  // The difference of the levels taken the wrong way round, -8 - (-3) = -5, where the thickness of
  // this layer is 5.
  block.thickness[0] = -5;
  set_soil_layer_fillers(block, 0);
  PileGroupSection group = pile_group();
  group.corrosion_rate = -1;

  const auto chang_with = [&](const std::function<void(ChangSection&)>& damage) {
    ChangSection r = chang;
    damage(r);
    return [r](std::FILE* f) { write_chang_section(f, r); };
  };
  // Builds a reader for one mode and case count. The mode decides whether the rate is checked and
  // the count whether the seismic kh is, so the same damaged record can be refused by one reader
  // and accepted by another.
  const auto read_chang_as = [](int calculation_mode, int case_count) {
    return [calculation_mode, case_count](formats::ResultFile& f) {
      HikaeSikHeader header = every_case_header(calculation_mode);
      // With 1 the seismic case counts as not computed, while the towing flag from
      // every_case_header stays set.
      header.case_count = case_count;
      ChangSection r{};
      read_chang_section(f, r, header);
    };
  };
  const auto read_port_chang = read_chang_as(0, 2);
  struct Case {
    const char* name;
    std::function<void(std::FILE*)> write;
    std::function<void(formats::ResultFile&)> read;
    std::string message;  // empty when the record is read as written
  };
  // In a Chang section the kh values are on the fourth line and the kh used on the fifth. Accepted
  // entries stand beside refused ones on purpose: 1e11 in a seismic case that is not computed and
  // a river pile's rate of -1 are both carried as they are.
  const Case cases[] = {
      {"Chang's kh of the ordinary case beyond its print",
       chang_with([](ChangSection& r) { r.kh[kOrdinaryCase][0] = 1e11; }), read_port_chang,
       prefix + "4行目の横方向地盤反力係数(100000000000)" + kh_outside},
      {"Chang's kh used in the seismic case beyond its print",
       chang_with([](ChangSection& r) { r.kh_used[kSeismicCase][1] = 1e8; }), read_port_chang,
       prefix + "5行目の横方向地盤反力係数(100000000)" + kh_outside},
      {"a negative kh", chang_with([](ChangSection& r) { r.kh[kTowingCase][0] = -1; }), read_port_chang,
       prefix + "4行目の横方向地盤反力係数(-1)" + kh_outside},
      {"the widest kh the chapter prints", chang_with([](ChangSection& r) { r.kh[kSeismicCase][0] = 99999999.9; }),
       read_port_chang, ""},
      {"a kh of the seismic case a design without it leaves",
       chang_with([](ChangSection& r) { r.kh[kSeismicCase][0] = r.kh_used[kSeismicCase][1] = 1e11; }),
       read_chang_as(0, 1), ""},
      {"a port anchor pile's negative corrosion rate", chang_with([](ChangSection& r) { r.corrosion_rate = -1; }),
       read_port_chang, prefix + "7行目の腐食速度(-1)" + rate_outside},
      {"a river anchor pile's rate held", chang_with([](ChangSection& r) { r.corrosion_rate = -1; }),
       read_chang_as(kRiverMode, 2), ""},
      {"a tie rod's negative corrosion rate", [&](std::FILE* f) { write_tie_rod_section(f, rod); },
       reading(read_tie_rod_section), prefix + "2行目の腐食速度(-1)" + rate_outside},
      {"a wale's negative corrosion rate", [&](std::FILE* f) { write_wale_section(f, wale, wale_heading(0)); },
       reading(read_wale_section), prefix + "2行目の腐食速度(-1)" + rate_outside},
      {"coupled piles' negative corrosion rate", [&](std::FILE* f) { write_pile_group_section(f, group); },
       reading(read_port_pile_group_section), prefix + "16行目の腐食速度(-1)" + rate_outside},
      {"a coupled pile's kh used beyond its print",
       [&](std::FILE* f) {
         PileGroupSection r = pile_group();
         r.piles[1].kh_used[kSeismicCase][0] = 1e8;
         write_pile_group_section(f, r);
       },
       reading(read_port_pile_group_section), prefix + "14行目の横方向地盤反力係数(100000000)" + kh_outside},
      {"a coupled pile's corroded kh, which the engine leaves",
       [&](std::FILE* f) {
         PileGroupSection r = pile_group();
         // The second index 1 is the corroded state. It is carried unchecked for coupled piles,
         // while the entry above shows that the kh used for the uncorroded state is held to the
         // range.
         r.piles[0].kh[kSeismicCase][1] = 1e11;
         write_pile_group_section(f, r);
       },
       reading(read_port_pile_group_section), ""},
      {"a negative layer thickness of the seismic table",
       [&](std::FILE* f) { write_layer_seismic_section(f, seismic, "$ 震度"); }, reading(read_layer_seismic_section),
       prefix + "4行目の長さ(-5)" + length_outside},
      {"a negative layer thickness of a soil table",
       [&](std::FILE* f) { write_earth_pressure_block(f, block, kPlatePassiveSoilHeading); },
       reading(read_earth_pressure_block), prefix + "4行目の長さ(-5)" + length_outside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Refusal refusal = refusal_of(c.write, c.read);
    // Accepted and refused records go through the same helper, since exit_code_of gives 0 when the
    // reader returns. The box has to be empty for the accepted ones.
    EXPECT_EQ(refusal.exit_code, c.message.empty() ? 0 : 1) << refusal.box;
    EXPECT_EQ(refusal.box, c.message);
  }
}

// The determinant of a real group's spring matrix is positive, of any size:
// one of a case the lateral method computes that is not ends the program
// naming its line; the cases not computed, and the force polygon's group,
// leave it 0. Line 47 holds the determinants of the three cases.
TEST(HikaeSikDamaged, RefusesADeterminantOfTheSpringsThatIsNotPositive) {
  const struct {
    const char* name;
    // Alters the record before it is written, to turn the method or one case off. The damaged
    // determinants are put into the text afterwards.
    std::function<void(PileGroupSection&)> change;
    const char* determinants;  // line 47 as the damage leaves it; nullptr: as written
    bool refused;
  } cases[] = {
      {"ordinary case of 0", [](PileGroupSection&) {}, "0.000 1.0 2.0", true},
      {"seismic case below 0", [](PileGroupSection&) {}, "1.0 -5.0 2.0", true},
      {"towing case far below 0", [](PileGroupSection&) {}, "1.0 2.0 -1e300", true},
      {"ordinary case near the end of a double", [](PileGroupSection&) {}, "1e300 1.0 2.0", false},
      {"force polygon", [](PileGroupSection& r) { r.lateral_flag = 0; }, "0.000 0.000 0.000", false},
      {"seismic case not computed", [](PileGroupSection& r) { r.case_count = 1; }, "1.0 0.000 2.0", false},
      {"towing case not computed", [](PileGroupSection& r) { r.towing_flag = 0; }, "1.0 2.0 0.000", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so a flag cleared by one case is set again for the next.
    PileGroupSection group = lateral_method_group();
    c.change(group);
    std::FILE* written = std::tmpfile();
    write_pile_group_section(written, group);
    std::rewind(written);
    // A second stream takes the altered copy. Editing the text and not the record lets the table
    // give numbers as 1e300 or -5.0, whatever form the writer would have printed them in.
    std::FILE* stream = std::tmpfile();
    char line[4096];
    for (int number = 1; std::fgets(line, sizeof line, written) != nullptr; ++number) {
      // The temporary string lives until the end of this statement, so the pointer from c_str is
      // still valid while fputs uses it. The replacement adds its own line end, which the copied
      // lines already have.
      std::fputs(number == 47 ? (std::string(c.determinants) + "\n").c_str() : line, stream);
    }
    std::fclose(written);
    std::rewind(stream);
    formats::ResultFile file(stream, kHikaeSikFileName);
    BoxRecorder boxes;
    PileGroupSection read{};
    // The result is dropped: the point is whether the reader accepts the determinants. The box
    // text is added to the failure output, so an unexpected refusal names its reason.
    EXPECT_EQ(exit_code_of([&] { read_pile_group_section(file, read); }), c.refused ? 1 : 0) << boxes.last_text();
    if (c.refused) {
      EXPECT_EQ(boxes.last_text(), "(ERROR)-結果ファイル(HIKAE.SIK)の47行目のばね定数による行列式が正の値ではありません.");
    }
    std::fclose(stream);
  }
}

}  // namespace
}  // namespace formats
