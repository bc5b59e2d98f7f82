// The chapter RQDX3031.PDT of both methods, written into a scratch program
// folder and read back line by line.
#include "app/anchorplate/plate_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "app/anchorplate/plate_fixture.h"
#include "outside/viewer_layout.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/laid_out_lines.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"

namespace anchorplate {
namespace {

using test_support::read_crlf_lines;
using Lines = std::vector<std::string>;

TEST(PlateChapter, NumbersAreWrittenInTheirPatternsAndRightAlignedToTheirFields) {
  struct Case {
    double value;
    const char* pattern;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {0.45, "##0.00", 6, "  0.45"},
      {40.0, "###0.0", 6, "  40.0"},
      {250.0, "###0", 4, " 250"},
      {0.0021375, "#0.000000", 9, " 0.002138"},
      {15.9, "######.00", 9, "    15.90"},
      {0.5, "######.00", 9, "      .50"},  // no "0" before the point: no digit there
      {-0.5, "######.00", 9, "     -.50"},
      {-3.25, "#####0.000", 10, "    -3.250"},
      {999999.9994, "#####0.000", 10, "999999.999"},
      {1000000.0, "#####0.000", 10, "          "},  // 11 characters: the field stays blank
      {0.00015, "##0.00000", 9, "  0.00015"},
  };
  for (const Case& c : cases) {
    // Both the value and the pattern go into the failure message, because several rows share a
    // pattern and differ only in their value.
    EXPECT_EQ(field_text(c.value, c.pattern, c.width), c.expected) << c.value << " " << c.pattern;
  }
}

// Runs the checks with rounding rule 0. A refusal is recorded with ADD_FAILURE rather than a fatal
// assertion, because those cannot be used in a function that returns a value.
PlateChecks checked(const PlateLoads& loads, const app::AnchorPlate& plate) {
  auto result = check_plate_sections(loads, plate, 0);
  if (const auto* refusal = std::get_if<PlateRefusal>(&result)) ADD_FAILURE() << refusal->text;
  // std::get would throw on a refusal, so the held type is tested first and empty checks are
  // returned instead.
  return std::get_if<PlateChecks>(&result) ? std::get<PlateChecks>(result) : PlateChecks{};
}

// Writes chapters with one fixed run header and returns their lines. The chapter goes to the
// current folder but is read from folder_.path(), so the tests depend on the scratch folder being
// the current folder while they run.
class Chapter : public ::testing::Test {
protected:
  // Takes finished checks, so a test can alter them before they are printed; the other overload
  // computes them from the loads and the plate. Each call replaces the chapter of the one before,
  // which lets a test loop over its cases in one folder.
  Lines write(const PlateChecks& checks, const PlateLoads& loads, const app::AnchorPlate& plate) {
    formats::JobHeader header;
    header.name = "KAIGAN";
    header.year = 26;
    header.month = 12;
    header.day = 12;
    header.hour = 21;
    header.minute = 49;
    // A one-digit second shows that the header line pads with blanks and not with zeros.
    header.second = 7;
    EXPECT_TRUE(write_plate_chapter(header, checks, loads, plate));
    EXPECT_TRUE(test_support::follows_chapter_grammar(folder_.path() / kPlateChapterName));
    return read_crlf_lines(folder_.path() / kPlateChapterName);
  }
  Lines write(const PlateLoads& loads, const app::AnchorPlate& plate) {
    return write(checked(loads, plate), loads, plate);
  }

  test_support::ScratchFolder folder_;
};

// The lines with each field line cut to its field number: the order of the
// chapter without its values.
Lines skeleton(const Lines& lines) {
  Lines out;
  // Starts at 2 to leave out the title and the run header, which are compared on their own.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Control lines stay whole, so template names and captions are compared as well as their
    // order; a field line such as "04    32.0" becomes "04".
    out.push_back(line.starts_with("$") ? line : line.substr(0, 2));
  }
  return out;
}

void add_fields(Lines& out, std::initializer_list<int> numbers) {
  for (int n : numbers) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", n);
    out.push_back(text);
  }
}
void add_range(Lines& out, int first, int last) {
  for (int n = first; n <= last; ++n) add_fields(out, {n});
}

// The allowable-stress chapter as the report layout lays it down.
Lines sigma_skeleton(const std::vector<int>& cases) {
  Lines out = {"$M1 控え版の断面検討", "$0  BANSGM.PFM"};
  for (int d = 0; d < 2; ++d) {
    out.push_back(d == 0 ? "$M2 水平方向の断面検討" : "$M2 鉛直方向の断面検討");
    out.push_back(d == 0 ? "$0  BANSGM01.PFM    BANSGM01.PZK" : "$0  BANSGM03.PFM    BANSGM03.PZK");
    // Fields 00 and 01 appear in the horizontal section block only; the vertical block starts at
    // 02.
    if (d == 0) add_fields(out, {0, 1});
    add_range(out, 2, 11);
    add_fields(out, {99});
    for (std::size_t c = 0; c < cases.size(); ++c) {
      out.push_back(d == 0 ? "$0  BANSGM02.PFM" : "$0  BANSGM04.PFM");
      // The caption field 99 comes before the numbered fields, so in a block found by its template
      // line field n stands at index n + 2.
      add_fields(out, {99});
      add_range(out, 0, 25);
    }
  }
  return out;
}

Lines gamma_skeleton(int case_count, bool towing, bool new_crack) {
  // The crack formula changes the last two templates of this opening block; the case set and the
  // towing load do not affect it.
  Lines out = {"$M1 控え版の断面検討",
               "$0  BANGNM1.PFM",
               "$1  BANGNM2.PFM     BANGNM2.PZK",
               "$0  BANGNM3.PFM",
               new_crack ? "$0  BANGNM4A.PFM    BANGNM4A.PZK" : "$0  BANGNM4.PFM     BANGNM4.PZK",
               new_crack ? "$0  BANGNM5A.PFM" : "$0  BANGNM5.PFM"};
  for (int d = 0; d < 2; ++d) {
    out.push_back(d == 0 ? "$M2 水平方向の断面検討" : "$M2 鉛直方向の断面検討");
    out.push_back(d == 0 ? "$0  BANSGM01.PFM    BANSGM01.PZK" : "$0  BANSGM03.PFM    BANSGM03.PZK");
    if (d == 0) add_fields(out, {0, 1});
    add_range(out, 2, 11);
    add_fields(out, {99});
    for (int c = 0; c < case_count; ++c) {
      // The first case of a direction also brings the caption of the ultimate limit state; a later
      // case follows under the same caption.
      if (c == 0) {
        out.insert(out.end(), {"$R  30", "$0  ETCMDS.PFM", "99"});
      } else {
        out.push_back("$R  28");
      }
      // The towing share enters the normal case alone, so only that block uses the A template and
      // has the extra fields 96 and 95.
      const bool with_towing = towing && c == 0;
      const std::string load = std::string(d == 0 ? "BANGNM6" : "BANGNM7") + (with_towing ? "A" : "") + ".PFM";
      out.push_back("$0  " + load);
      add_fields(out, {99, 98, 97});
      if (with_towing) add_fields(out, {96, 95});
      add_range(out, 0, 4);
      out.push_back("$0  BANGNM8.PFM");
      add_range(out, 0, 13);
      // Field 15 holds the relation sign and 14 the verdict, and the sign is printed first. The
      // last test relies on this order when it reads the verdict from the line after field 15.
      add_fields(out, {15, 14});
      out.insert(out.end(), {"$0  1行.PFM", "$R  16", "$0  BANGNM9.PFM"});
      add_range(out, 0, 13);
      add_fields(out, {15, 14});
      out.push_back("$0  1行.PFM");
    }
    // The serviceability block comes once per direction, after the cases, however many there are;
    // the towing load and the crack formula choose its templates.
    out.insert(out.end(), {new_crack ? "$R  33" : "$R  31", "$1  ETCMDS.PFM", "99"});
    const char* service = d == 0 ? (towing ? "$0  BANGNM15.PFM" : "$0  BANGNM12.PFM")
                                 : (towing ? "$0  BANGNM16.PFM" : "$0  BANGNM13.PFM");
    out.push_back(service);
    add_fields(out, {98, 97});
    if (towing) add_fields(out, {96, 95});
    add_range(out, 0, 8);
    out.push_back(new_crack ? "$0  BANGNM14.PFM" : "$0  BANGNM10.PFM");
    add_range(out, 0, 3);
    // With this formula the fields 12 and 13 are printed between 03 and 04, which moves the later
    // fields two lines down: field 06 is at index 9 of the block instead of 7.
    if (new_crack) add_fields(out, {12, 13});
    add_range(out, 4, 10);
    add_fields(out, {15, 11});
    out.insert(out.end(), {"$0  1行.PFM", "$R  15", "$0  BANGNM11.PFM"});
    add_range(out, 0, 13);
    add_fields(out, {15, 14});
    out.push_back("$0  1行.PFM");
  }
  return out;
}

Lines lines_starting(const Lines& lines, std::string_view head) {
  Lines out;
  for (const auto& line : lines) {
    if (line.starts_with(head)) out.push_back(line);
  }
  return out;
}

TEST_F(Chapter, AllowableStressesHaveOneCaseBlockPerPresentCase) {
  struct Case {
    std::int16_t case_set;
    std::int16_t towing;
    Lines captions;
  };
  // The last row has a towing case without a seismic one: its block must follow the normal block
  // directly, with no gap for the absent case.
  const Case cases[] = {
      {1, 0, {"99  (常  時)"}},
      {2, 1, {"99  (常  時)", "99  (地震時)", "99  (けん引力作用時)"}},
      {1, 1, {"99  (常  時)", "99  (けん引力作用時)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.case_set << "/" << c.towing);
    const Lines lines = write(fixture::loads(c.case_set, c.towing), fixture::plate(kAllowableStresses));
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], "控え版断面検討");
    EXPECT_EQ(lines[1], "  26  12  12  21  49   7        KAIGAN");
    EXPECT_EQ(skeleton(lines), sigma_skeleton(std::vector<int>(c.captions.size())));
    Lines both_directions = c.captions;
    both_directions.insert(both_directions.end(), c.captions.begin(), c.captions.end());
    // The bracket in the search text keeps out the section block's own field 99, such as "99
    // 15.00".
    EXPECT_EQ(lines_starting(lines, "99  ("), both_directions);
  }
}

TEST_F(Chapter, AllowableStressFieldsCarryThePlateAndTheCheckObjects) {
  const PlateLoads loads = fixture::loads(1, 1);
  const PlateChecks checks = checked(loads, fixture::plate(kAllowableStresses));
  const Lines lines = write(checks, loads, fixture::plate(kAllowableStresses));
  // Values the check works out are read from the object, so the test covers which member goes into
  // which field and in what pattern, not the formulas.
  const auto& r = checks.sigma_checks[0][0]->results();
  // The horizontal bars' section block, then its normal-case block.
  const Lines expected_section = {"00    0.40", "01    0.80", "02    40.0", "03     8.0", "04    32.0",
                                  "05  " + r.TekKei, "06   200", "07  " + field_text(r.TAs, "###0.00", 7),
                                  "08  " + field_text(r.U, "####0.0", 7), "09  " + field_text(r.p, "#0.000000", 9),
                                  "10  " + field_text(r.k, "###0.000", 8), "11  " + field_text(r.j, "###0.000", 8),
                                  "99  15.00"};
  // Index 6 is the first section field: the title, the header, $M1, its template, $M2 and its
  // template come before it. The 13 lines are the fields 00 to 11 and then 99.
  EXPECT_EQ(Lines(lines.begin() + 6, lines.begin() + 19), expected_section);
  EXPECT_EQ(lines[20], "99  (常  時)");
  EXPECT_EQ(lines[21], "00     200.000");
  EXPECT_EQ(lines[22], "01     2.000");
  EXPECT_EQ(lines[23], "02    0.80");
  EXPECT_EQ(lines[28], "07    32.0");
  // The towing block takes the share of one tie: 100 / 3 = 33.333 on top of 200.
  const auto towing_block = std::find(lines.begin(), lines.end(), "99  (けん引力作用時)");
  ASSERT_NE(towing_block, lines.end());
  EXPECT_EQ(towing_block[1], "00     233.333");
  // The vertical bars span the plate's height, with the spacing in field 02.
  const auto vertical = std::find(lines.begin(), lines.end(), "$0  BANSGM04.PFM");
  ASSERT_NE(vertical, lines.end());
  EXPECT_EQ(vertical[3], "01      2.00");
  EXPECT_EQ(vertical[4], "02     2.000");
}

TEST_F(Chapter, AStressEqualToItsAllowableValuePassesAndAHigherOneFails) {
  const PlateLoads loads = fixture::loads(1, 0);
  const app::AnchorPlate plate = fixture::plate(kAllowableStresses);
  PlateChecks checks = checked(loads, plate);
  CCalBanSigma& normal = *checks.sigma_checks[0][0];
  // The limits are changed after the calculation, so the verdicts have to come from a comparison
  // made while writing. A limit equal to the stress tests ≦ at its edge; one lower by 0.01 tests
  // the failure.
  normal.Sigmasa = normal.results().Sigmas;
  normal.Taua = normal.results().Tau - 0.01;
  const Lines lines = write(checks, loads, plate);
  const auto block = std::find(lines.begin(), lines.end(), "99  (常  時)");
  ASSERT_NE(block, lines.end());
  // The search found the caption line, not the template line, so field n is at index n + 1 here:
  // field 10 at 11, field 20 at 21.
  EXPECT_EQ(block[11], "10   ≦ ");
  EXPECT_EQ(block[12], "11  OK");
  EXPECT_EQ(block[20], "19   ＞ ");
  EXPECT_EQ(block[21], "20  OUT");
}

TEST_F(Chapter, AnOverWideValueLeavesItsFieldBlank) {
  PlateLoads loads = fixture::loads(1, 0);
  // 2000000.000 is 11 characters in a field of 10, yet far below the 1.0e9 beyond which
  // check_plate_sections refuses a force, so the chapter is still written.
  loads.tie_force = {2000000.0, 0.0, 2000000.0};
  for (std::int16_t method : {kAllowableStresses, kLimitStates}) {
    SCOPED_TRACE(method);
    const Lines lines = write(loads, fixture::plate(method));
    const std::string force_line = std::string(method == kAllowableStresses ? "00  " : "97  ") + std::string(10, ' ');
    EXPECT_NE(std::find(lines.begin(), lines.end(), force_line), lines.end());
  }
}

TEST_F(Chapter, LimitStatesFollowTheCasesTheTowingLoadAndTheCrackFormula) {
  struct Case {
    std::int16_t case_set;
    std::int16_t towing;
    std::int16_t crack_code;
  };
  const Case cases[] = {{1, 0, 0}, {1, 0, 1}, {2, 1, 1}, {2, 0, 0}, {1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.case_set << "/" << c.towing << "/" << c.crack_code);
    app::AnchorPlate plate = fixture::plate(kLimitStates);
    plate.crack_check_code = c.crack_code;
    const Lines lines = write(fixture::loads(c.case_set, c.towing), plate);
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], "控え版断面検討");
    EXPECT_EQ(skeleton(lines), gamma_skeleton(c.case_set, c.towing == 1, c.crack_code == 1));
    const std::string ultimate = "99    1) 終局限界状態";
    const std::string service = "99    2) 使用限界状態";
    EXPECT_EQ(lines_starting(lines, "99    "), Lines({ultimate, service, ultimate, service}));
    Lines case_captions = lines_starting(lines, "99  常  時");
    const Lines seismic = lines_starting(lines, "99  地震時");
    case_captions.insert(case_captions.end(), seismic.begin(), seismic.end());
    EXPECT_EQ(case_captions.size(), 2U * static_cast<std::size_t>(c.case_set));
  }
}

TEST_F(Chapter, LimitStateFieldsCarryTheCheckObjects) {
  const PlateLoads loads = fixture::loads(2, 1);
  const app::AnchorPlate plate = fixture::plate(kLimitStates);
  const PlateChecks checks = checked(loads, plate);
  const Lines lines = write(checks, loads, plate);
  const auto& g = *checks.gamma_checks[0][0];
  const auto& r = g.results();
  // The opening takes six lines here against two for allowable stresses, so the first section
  // field is at index 10 rather than 6.
  EXPECT_EQ(lines[10], "00    0.40");
  EXPECT_EQ(lines[14], "04    32.0");
  EXPECT_EQ(lines[15], "05  " + r.TekKei);
  EXPECT_EQ(lines[22], "99  " + field_text(r.Nn, "#0.00", 5));
  // The normal case's loads, with the towing share of one tie.
  const auto loads_block = std::find(lines.begin(), lines.end(), "$0  BANGNM6A.PFM");
  ASSERT_NE(loads_block, lines.end());
  EXPECT_EQ(loads_block[2], "98    1.10");
  EXPECT_EQ(loads_block[3], "97     200.000");
  EXPECT_EQ(loads_block[4], "96    1.20");
  EXPECT_EQ(loads_block[5], "95      33.333");
  EXPECT_EQ(loads_block[6], "00  " + field_text(r.TGnmf[kUltimate], "#####0.000", 10));
  // The verdicts follow the check ratios and the crack width.
  const auto bending = std::find(lines.begin(), lines.end(), "$0  BANGNM8.PFM");
  ASSERT_NE(bending, lines.end());
  EXPECT_EQ(bending[14], "13  " + field_text(r.ans[0], "#####0.00", 9));
  EXPECT_EQ(bending[16], r.ans[0] <= 1.0 ? "14  OK" : "14  OUT");
  // The search needs the fixture's plate to use crack code 1; with code 0 the template would be
  // BANGNM10.
  const auto crack = std::find(lines.begin(), lines.end(), "$0  BANGNM14.PFM");
  ASSERT_NE(crack, lines.end());
  EXPECT_EQ(crack[1], "00     0.0050");
  EXPECT_EQ(crack[9], "06  " + field_text(r.TekD, "######.00", 9));
  EXPECT_EQ(crack[12], "09    0.00015");
  // The crack width is judged against its own limit, unlike the ratio above, whose limit is 1.0.
  EXPECT_EQ(crack[15], r.ans[2] <= r.Wlim ? "11  OK" : "11  OUT");
}

// The allowable crack width as the page shows it: k times the cover c, whose
// value the line prints between k and the product, so that the product can
// be followed (k 0.0050, c 8.0 cm, wa 0.040000 cm).
TEST_F(Chapter, TheAllowableCrackWidthPrintsTheCoverItIsWorkedFrom) {
  // The viewer's data has to be in the folder before lay_out_folder runs there.
  test_support::copy_viewer_data(folder_.path());
  for (std::int16_t crack_code : {std::int16_t{0}, std::int16_t{1}}) {
    app::AnchorPlate plate = fixture::plate(kLimitStates);
    plate.crack_check_code = crack_code;
    write(fixture::loads(1, 0), plate);
    const Lines page = test_support::laid_out_lines(viewer::lay_out_folder(folder_.path()));
    const auto limit = std::find_if(page.begin(), page.end(), [](const std::string& line) {
      return line.find("0.0050") != std::string::npos && line.find("0.040000") != std::string::npos;
    });
    ASSERT_NE(limit, page.end()) << crack_code;
    const std::size_t k = limit->find("0.0050");
    const std::string between = limit->substr(k, limit->find("0.040000") - k);
    // The blanks around 8.0 keep a longer number, such as 18.0, from matching.
    EXPECT_NE(between.find(" 8.0 "), std::string::npos) << crack_code << ": " << between;
  }
}

// The page of the limit-state chapter, laid out by the viewer.
Lines limit_state_page(const std::filesystem::path& folder, const PlateLoads& loads, const app::AnchorPlate& plate) {
  const PlateChecks checks = checked(loads, plate);
  formats::JobHeader header;
  EXPECT_TRUE(write_plate_chapter(header, checks, loads, plate));
  return test_support::laid_out_lines(viewer::lay_out_folder(folder));
}

bool shows(const Lines& page, std::string_view text) {
  return std::any_of(page.begin(), page.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The legend under the crack-width formula names the symbols of the formula
// of the rule chosen: k2 and k3 only with the 2002 formula, which multiplies
// by them.
TEST_F(Chapter, TheCrackFormulasLegendNamesOnlyTheFactorsItsFormulaUses) {
  test_support::copy_viewer_data(folder_.path());
  for (std::int16_t crack_code : {std::int16_t{0}, std::int16_t{1}}) {
    SCOPED_TRACE(crack_code);
    app::AnchorPlate plate = fixture::plate(kLimitStates);
    plate.crack_check_code = crack_code;
    const Lines page = limit_state_page(folder_.path(), fixture::loads(1, 0), plate);
    EXPECT_TRUE(shows(page, "鉄筋の付着性状の影響を表す係数"));
    // Comparing with crack_code == 1 tests both ways: the text has to be there with code 1 and
    // absent with code 0.
    EXPECT_EQ(shows(page, "コンクリートの品質の影響を表す係数"), crack_code == 1);
    EXPECT_EQ(shows(page, "引張鋼材の段数"), crack_code == 1);
  }
}

// The shear-crack check multiplies by the structure factor of the
// serviceability limit state: its line prints that factor, then the shear
// force and the capacity it is worked from (1.02 x Vd / (0.7 x Vcd)).
TEST_F(Chapter, TheShearCrackCheckPrintsTheStructureFactorItMultipliesBy) {
  test_support::copy_viewer_data(folder_.path());
  app::AnchorPlate plate = fixture::plate(kLimitStates);
  // Index 2 is the serviceability column of the factor table; a value as unusual as 1.02 can be
  // told apart on the page.
  plate.gamma_i[2] = 1.02;
  const PlateLoads loads = fixture::loads(1, 0);
  const PlateChecks checks = checked(loads, plate);
  const Lines page = limit_state_page(folder_.path(), loads, plate);
  for (const auto& direction : checks.gamma_checks) {
    const auto& r = direction[0]->results();
    const std::string factors[] = {" 1.02 ", field_text(r.Vd[kServiceability], "####0.000", 9),
                                   field_text(r.Vcd, "####0.000", 9)};
    const bool printed = std::any_of(page.begin(), page.end(), [&](const std::string& line) {
      std::size_t at = 0;
      for (const std::string& factor : factors) {
        // Each search starts where the last match began, so the three texts have to stand on one
        // line in this order.
        at = line.find(factor, at);
        if (at == std::string::npos) return false;
      }
      return true;
    });
    EXPECT_TRUE(printed) << factors[1] << " " << factors[2];
  }
}

// Each limit-state check prints its ratio or crack width with its relation to
// the limit beside its verdict: ≦ where it holds, ＞ where it fails.
TEST_F(Chapter, LimitStateChecksStateTheRelationOfTheirVerdicts) {
  struct Case {
    double tie_force;
    bool some_fail;
  };
  for (const Case& c : {Case{20.0, false}, Case{2000.0, true}}) {
    PlateLoads loads = fixture::loads(1, 0);
    // The normal case's force also feeds the serviceability state, so this one value acts on all
    // the checks counted below.
    loads.tie_force[0] = c.tie_force;
    const Lines lines = write(loads, fixture::plate(kLimitStates));
    int checks = 0;
    int failed = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (!lines[i].starts_with("15  ")) continue;
      ++checks;
      const bool out = lines[i + 1].ends_with("  OUT");
      failed += out ? 1 : 0;
      EXPECT_EQ(lines[i], out ? "15   ＞ " : "15   ≦ ") << c.tie_force << ": " << lines[i + 1];
    }
    // Both directions: the bending and shear capacities, the crack width and
    // the shear crack.
    EXPECT_EQ(checks, 8) << c.tie_force;
    // With 20 kN none may fail; with 2000 kN one failure is enough, since the test does not say
    // which check gives way first.
    EXPECT_EQ(failed > 0, c.some_fail) << c.tie_force;
  }
}

}  // namespace
}  // namespace anchorplate
