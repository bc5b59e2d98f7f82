// The anchorage chapter's pile and plate data, recomputed from what the
// chapter prints, the run's anchorage input and the catalogs beside it, on
// stored chapters of seven designs: a steel sheet pile by the
// port-research-institute method (its corrosion read from the chart), a
// pipe pile by Chang's method (kh by the road-bridge formula, the corroded
// ring), an anchor plate under pressures the design gives with a towing
// case, coupled H piles and pipe piles, and coupled pipe piles with their
// lateral resistance (kh from N by the chart, or by the road-bridge
// formula). As stored nothing is found; with one printed value changed by
// about 2 %, or a text of a formula changed, the change is a finding.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/test_paths.h"
#include "tools/run_checks/anchor_pile_data_rows.h"
#include "tools/run_checks/run_files.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

// Gives a stored run's folder. The checks take it as the program folder, so the anchorage input
// and the catalogs come from the same place as the chapter.
fs::path fixture(const std::string& name) { return test_support::source_folder() / "tests/fixtures" / name; }

// Reads the chapter from disk again at each call, so a case may alter its items without touching
// the next case's.
std::vector<Item> chapter_of(const std::string& name) {
  return read_items(lines_of(fixture(name) / kAnchorageChapter));
}

// What one run of the checks gave: the findings in UTF-8, one to a line and empty when there were
// none, and the count of rows summed over the checks' names.
struct Checked {
  std::string findings;
  int rows = 0;
};

// Takes the items apart from the folder: they may have been changed in memory while the input and
// the catalogs are read as stored, which is what makes a changed value disagree. The call fills
// the two local containers through MemberFindings, and they are read after it.
Checked check(const std::string& name, const std::vector<Item>& items) {
  std::vector<std::string> findings;
  std::map<std::string, int> rows;
  check_anchor_pile_data_rows(fixture(name), items, MemberFindings{findings, rows});
  Checked checked;
  // Findings come out in code page 932 and are converted so that a failed expectation prints them
  // as UTF-8.
  for (const std::string& finding : findings) checked.findings += platform::cp932_to_utf8(finding) + "\n";
  for (const auto& [check, count] : rows) checked.rows += count;
  return checked;
}

constexpr const char* kSheetPile = "anchorage_data_sheet_pile";
constexpr const char* kPipe = "anchorage_data_pipe";
constexpr const char* kPlate = "anchorage_data_plate";
constexpr const char* kHPileGroup = "anchorage_data_h_pile_group";
constexpr const char* kPipeGroup = "anchorage_data_pipe_group";
// The two groups reach the lateral constant by different lines: the cases below change KHKSKC3 and
// KHKSKC4 in the first, where kh comes from N, and CYANKH4B in the second, where it comes from E0.
constexpr const char* kLateralGroup = "anchorage_data_lateral_group";
constexpr const char* kFormulaGroup = "anchorage_data_formula_group";

TEST(AnchorPileDataRowsTest, StoredChaptersHaveNoFinding) {
  // A new fixture belongs in this list as well as in the cases below; otherwise nothing shows that
  // its unchanged chapter is free of findings, on which the second test rests.
  for (const char* name : {kSheetPile, kPipe, kPlate, kHPileGroup, kPipeGroup, kLateralGroup, kFormulaGroup}) {
    SCOPED_TRACE(name);
    const Checked checked = check(name, chapter_of(name));
    EXPECT_EQ(checked.findings, "");
    // An empty result also comes from a chapter in which no row was recognised, so the count must
    // show that something was compared.
    EXPECT_GT(checked.rows, 0);
  }
}

TEST(AnchorPileDataRowsTest, AValueOrItsInputChangedIsAFinding) {
  struct Case {
    const char* what;
    const char* fixture;
    const char* template_name;
    // Counted from 0 in chapter order over the items of that name which are not headers; 1 picks
    // the second CYANKH3, the one that prints E0 for α = 2.
    int nth;  // placement of the template
    int field;
    // Replaces the whole field, so where the field holds a sentence the case spells the sentence
    // out and alters a number in it.
    std::string text;  // in place of the field's
  };
  // Many texts are a correct value times 1.02: 210 × 50.000/2 = 5250, so E0 is given as 5355.0.
  // Others change a constant and leave the result, as 214･50.000/1 printed with 10500.0, where 214
  // × 50 would be 10700. The batter text 0.97 ＋ 0.039 × 15.0 ＝ 1.5550 adds up correctly (0.97 +
  // 0.585), so a check of its arithmetic alone would pass it; the constant itself has to be
  // compared.
  const std::vector<Case> cases = {
      {"the anchor's top level", kSheetPile, "HKEJKN", 0, 0, "   2.040"},
      {"the anchor's tie level", kSheetPile, "HKEJKN", 0, 1, "   1.530"},
      {"a projection", kPipe, "HKEJKN", 0, 3, "突出長[地震時]         h =   0.500 m"},
      {"a sheet pile's I from its catalog", kSheetPile, "HKEKOU", 0, 1, "      8915"},
      {"a sheet pile's Z from its catalog", kSheetPile, "HKEKOU", 0, 2, "       891"},
      {"E", kSheetPile, "HKEKOU", 0, 4, "     204.0"},
      {"the service life", kSheetPile, "HKE_FS", 0, 0, " 51"},
      {"the corrosion rate", kSheetPile, "HKE_FS", 0, 1, "0.0204"},
      {"the corrosion loss", kSheetPile, "HKE_FS", 0, 2, "2.040"},
      {"the corroded I cut to the digits", kSheetPile, "HKE_FS", 0, 3, "      7140"},
      {"the corroded Z cut to the digits", kSheetPile, "HKE_FS", 0, 4, "       722"},
      {"alpha of the chart", kSheetPile, "HKE_FS", 0, 13, "169.83"},
      {"Z0 - alpha t1", kSheetPile, "HKE_FS", 0, 15, "   721.6"},
      {"the chart's depth h", kSheetPile, "HKE_FS", 0, 18, "102.0"},
      {"I' = (h - t)Z'/10", kSheetPile, "HKE_FS", 0, 21, "   7149.4"},
      {"N of the chart", kSheetPile, "KHKSKC", 0, 2, "          10.2"},
      {"kc from N", kSheetPile, "KHKSKC", 0, 3, "          2131.8"},
      {"the pile data's I", kSheetPile, "HKEJYO1", 0, 0, "      8915"},
      {"the pile data's k", kSheetPile, "HKEJYO1", 0, 4, "    2131.8"},
      {"a pipe's I from its dimensions", kPipe, "HKEKOU", 0, 1, "     97759"},
      {"a pipe's Z", kPipe, "HKEKOU", 0, 2, "      3259"},
      {"the pipe's corroded I from its ring", kPipe, "HKE_FS", 0, 3, "       89150"},
      {"the pipe's corroded Z", kPipe, "HKE_FS", 0, 4, "        2981"},
      {"a half ring's diameter", kPipe, "HKE_KP", 0, 24, "   61.000"},
      {"the ring's area", kPipe, "HKE_KP", 0, 27, "   206.910"},
      {"the ring's extreme fibre", kPipe, "HKE_KP", 0, 29, "   30.498"},
      {"the constant of the E0 formula", kPipe, "CYANKH3", 0, 99, "214･c/α = 214･    50.000/1 =    10500.0 kN/m$U2$Z"},
      {"E0 of the E0 formula", kPipe, "CYANKH3", 1, 99, "210･c/α = 210･    50.000/2 =     5355.0 kN/m$U2$Z"},
      {"the cohesion of the kh table", kPipe, "CYANKH4A", 0, 0, "      51.000"},
      {"E0 of the kh table", kPipe, "CYANKH4A", 1, 1, "      5355.0"},
      {"the pile's width", kPipe, "CYANKH4A", 0, 3, "     612.000"},
      {"kh by the road-bridge formula", kPipe, "CYANKH4A", 0, 4, "     11223.1"},
      {"the seismic kh", kPipe, "CYANKH4A", 1, 4, "     11223.1"},
      {"kh 3/4", kPipe, "CYANKH4A", 0, 5, "      8417.2"},
      {"the corroded kh", kPipe, "CYANKH4A", 0, 7, "     11342.3"},
      {"the kh of beta", kPipe, "CYAN2", 1, 0, "    8506.7"},
      {"the I of beta", kPipe, "CYAN2", 1, 1, "       89150"},
      {"the E of beta", kPipe, "CYAN2", 0, 98, " 204.0"},
      {"the plate's top", kPlate, "HBNJKN", 0, 0, "    2.55"},
      {"a given pressure's level", kPlate, "NDATS2", 1, 1, "   -6.12"},
      {"a given pressure at a row's top", kPlate, "NDATS2", 2, 3, "    48.960"},
      {"a given passive pressure at a row's bottom", kPlate, "NDATS2", 7, 4, "   606.900"},
      {"a given pressure's thickness", kPlate, "NDATS2", 0, 2, "    1.84"},
      {"the cap's top", kHPileGroup, "HKMJKN1", 0, 1, "    3.06"},
      {"the surcharge of the group", kHPileGroup, "HKMJKN1", 0, 8, "     9.80"},
      {"the group's E", kHPileGroup, "HKMJKN1", 0, 6, "    196.0"},
      {"the group's corrosion loss", kHPileGroup, "KU_FSK", 0, 2, "  1.22"},
      {"an H pile's dimension", kHPileGroup, "KU_DMN5", 0, 1, " 408.0× 400.0×13.0×21.0"},
      {"a corroded H pile's dimension", kHPileGroup, "KU_DMN5", 2, 1, " 398.8× 398.8×12.0×19.8"},
      {"an H pile's area", kHPileGroup, "KU_DMN5", 1, 3, "    218.8"},
      {"an H pile's I", kHPileGroup, "KU_DMN5", 2, 4, "      62546"},
      {"an H pile's Z", kHPileGroup, "KU_DMN5", 3, 5, "     3137"},
      {"a pile's batter", kHPileGroup, "KU_DMN5", 3, 7, "   14.7"},
      {"a cap weight", kHPileGroup, "HKMV3", 0, 3, "    29.238"},
      {"a cap's unit weight", kHPileGroup, "HKMV3", 1, 1, "        14.688"},
      {"a pipe pile's area", kPipeGroup, "KU_DMN2", 0, 3, "    226.1"},
      {"a corroded pipe's diameter", kPipeGroup, "KU_DMN2", 2, 1, "   610.0"},
      {"the vertical force", kPipeGroup, "HKMV5", 0, 4, "  324.972"},
      {"the cap's weight of the vertical force", kPipeGroup, "HKMV5", 1, 2, "   49.980"},
      {"the horizontal force", kPipeGroup, "HKMH2", 0, 2, "  289.583"},
      {"the seismic horizontal force", kPipeGroup, "HKMH3", 0, 6, "  614.326"},
      {"the seismic coefficient of the horizontal force", kPipeGroup, "HKMH3", 0, 5, "  0.153"},
      {"a pile's axial force", kPipeGroup, "HKMVC2", 0, 4, "    727.650"},
      {"the batter of the axial forces", kPipeGroup, "HKMVC2", 1, 2, "   15.3"},
      {"the axial force of a stress", kPipeGroup, "HKMORYK1", 0, 0, "   727.650"},
      {"a pile's stress", kPipeGroup, "HKMORYK1", 1, 2, "   19.3"},
      {"a pile's allowable stress", kPipeGroup, "HKMORYK1", 2, 3, " 214.2"},
      {"a coupled pile's kh from N", kLateralGroup, "KHKSKC3", 0, 1, "       15300.0"},
      {"a coupled pile's kh after its batter", kLateralGroup, "KHKSKC3", 0, 5, "       23485.5"},
      {"a batter correction", kLateralGroup, "KHKSKC4", 0, 99,
       "θ ＝ 15.0°   補正係数 ＝ 0.98 － 0.024 × 15.0 ＝ 0.6324"},
      {"a constant of the batter correction", kLateralGroup, "KHKSKC4", 0, 98,
       "θ ＝ 15.0°   補正係数 ＝ 0.97 ＋ 0.039 × 15.0 ＝ 1.5550"},
      {"the kh of a coupled pile's beta", kLateralGroup, "CYAN2", 1, 0, "   23485.5"},
      {"an axial spring", kLateralGroup, "HKMHVC6", 0, 2, "    148085.525"},
      {"the length of an axial spring", kLateralGroup, "HKMHVC6", 0, 4, "    31.152"},
      {"a lateral spring", kLateralGroup, "HKMHVC9", 0, 5, "     19250.410"},
      {"a coupled pile's kh by the road-bridge formula", kFormulaGroup, "CYANKH4B", 0, 4, "     11223.1"},
      {"the seismic kh of a coupled pile", kFormulaGroup, "CYANKH4B", 1, 7, "     11223.1"},
      {"E0 of a coupled pile's kh", kFormulaGroup, "CYANKH4B", 0, 1, "     10710.0"},
      {"a coupled pile's kh after its batter", kFormulaGroup, "CYANKH4B", 0, 8, "     17227.4"},
      {"the plate's towing tie force", kPlate, "HBNF3", 0, 4, "  295.546"},
      {"the towing force", kPlate, "HBNF3", 0, 0, "  510.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Item> items = chapter_of(c.fixture);
    int seen = 0;
    Item* changed = nullptr;
    for (Item& item : items) {
      // The order of the conditions matters: seen goes up when the first two hold, so headers and
      // other templates do not use up a place, and it equals nth once, so one item is chosen.
      if (!item.header && item.name == c.template_name && seen++ == c.nth) changed = &item;
    }
    // A failed ASSERT leaves the test and the cases after it do not run, so a wrong name or nth in
    // one row hides the results of the rows below it.
    ASSERT_NE(changed, nullptr);
    // Indexing with a key that is absent would add an empty field, and a mistyped number would
    // then look like a successful change.
    ASSERT_TRUE(changed->fields.contains(c.field));
    const std::string before = changed->fields[c.field];
    changed->fields[c.field] = c.text;
    // A text equal to the stored one would change nothing, and the lack of a finding would be
    // blamed on the checker.
    ASSERT_NE(changed->fields[c.field], before);
    // Any finding will do, whichever row reports it: the first test shows that the unchanged
    // chapter gives none, so it must come from this change. The message adds the stored text to
    // show what was replaced.
    EXPECT_NE(check(c.fixture, items).findings, "") << platform::cp932_to_utf8(before);
  }
}

}  // namespace
}  // namespace sweep
