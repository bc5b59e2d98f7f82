/*
 * Pins down the bar search, the filling of the allowables and the stresses of two sample slabs.
 * The search is first tested alone with a made-up pass condition, then through CalSigma with real
 * sections. The slab builders call SetSigma before returning, so a test can run CalSigma at once
 * or first change one input to move a single check.
 */
#include "app/anchorplate/sigma_check.h"

#include <gtest/gtest.h>

namespace anchorplate {
namespace {

// An index into the table of bar allowables, where it selects 196.
constexpr int kSD345 = 4;

// Both section checks search the bars alike: smallest first until one
// passes, the last one tried when none does, the one bar asked for.
TEST(SearchBars, TriesBarsSmallestFirstUntilOnePasses) {
  struct Case {
    const char* what;
    int bar_index;
    // Compared with the bar index by the lambda below, so kBarCount, one past the last index, can
    // never be reached.
    int first_passing;  // beyond the table: none passes
    int bar;
    int tries;
  };
  const Case cases[] = {
      {"a search stops at the first bar that passes", kSearchBars, 4, 4, 5},
      {"a search that finds none ends on the largest bar", kSearchBars, kBarCount, kBarCount - 1, kBarCount},
      {"a bar asked for is the only one tried", 2, kBarCount, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int tries = 0;
    // The lambda stands in for a section check and counts its calls. With first_passing 4 it is
    // called for bars 0 to 4, which makes 5 tries.
    const int bar = search_bars(c.bar_index, [&](int tried) {
      ++tries;
      return tried >= c.first_passing;
    });
    EXPECT_EQ(bar, c.bar);
    EXPECT_EQ(tries, c.tries);
  }
}

// The table values SetSigma fills in, and what it keeps.
TEST(SetSigma, FillsOnlyTheAllowablesNotGiven) {
  struct Case {
    const char* what;
    int load_case;
    int grade;
    double fdck;
    // 0 means not given, so the table value times the factor is expected in Sigmasa.
    double given_sigmasa;
    double Sigmasa, Sigmaca, Taua, Tauzeroa;
  };
  // The last two rows differ in the grade alone: grades 1 and 2 share the bar allowable 176, but
  // the round bar gets bond 0.80 and the deformed one 1.6.
  const Case cases[] = {
      {"SD345, seismic: 1.5 times the tables", 1, kSD345, 24, 0, 294, 13.5, 0.675, 2.4},
      {"a given value stays, without the factor", 1, kSD345, 24, 150, 150, 13.5, 0.675, 2.4},
      {"strengths above 40 take the 40 row", 0, kSD345, 45, 0, 196, 14, 0.55, 2.0},
      {"a strength within 0.0001 of 24", 0, kSD345, 24.00005, 0, 196, 9, 0.45, 1.6},
      {"round bars bond less", 0, 1, 24, 0, 176, 9, 0.45, 0.80},
      {"deformed bars", 0, 2, 24, 0, 176, 9, 0.45, 1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCalBanSigma check(0);
    check.Sigmasa = c.given_sigmasa;
    ASSERT_TRUE(check.SetSigma(c.load_case, c.grade, c.fdck));
    EXPECT_DOUBLE_EQ(check.Sigmasa, c.Sigmasa);
    EXPECT_DOUBLE_EQ(check.Sigmaca, c.Sigmaca);
    EXPECT_DOUBLE_EQ(check.Taua, c.Taua);
    EXPECT_DOUBLE_EQ(check.Tauzeroa, c.Tauzeroa);
  }
}

TEST(SetSigma, AStrengthOutsideTheTableFailsEvenWithEveryAllowableGiven) {
  // 27 lies between the rows 24 and 30, and 0 lies below the lowest row; just strengths above 40
  // may borrow a row.
  for (double fdck : {27.0, 0.0}) {
    CCalBanSigma bare(0);
    EXPECT_FALSE(bare.SetSigma(0, kSD345, fdck)) << fdck;
    EXPECT_DOUBLE_EQ(bare.Sigmasa, 196) << "the bars' allowable comes first";
    EXPECT_DOUBLE_EQ(bare.Sigmaca, 0.0);

    CCalBanSigma given(0);
    // Nothing is left to fill here, yet the strength must still be found in the table.
    given.Sigmasa = given.Sigmaca = given.Taua = given.Tauzeroa = 1.0;
    EXPECT_FALSE(given.SetSigma(0, kSD345, fdck)) << fdck;
  }
}

// The slab of a worked example: 0.50 m thick, 10 cm cover, bars at 250 mm,
// 300 kN per tie 2.50 m apart; allowables 196 / 9 / 0.45 / 1.6.
CCalBanSigma worked_slab() {
  // These inputs give an effective width of 2 * 0.50 = 1.0 m, a depth of 50 - 10 = 40 cm and a
  // height of 1.0 + 1.5 = 2.5 m. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a
  // function that returns a value.
  CCalBanSigma check(0);
  EXPECT_TRUE(check.SetSigma(0, kSD345, 24));
  check.Tenba = 1.0;
  check.Katan = -1.5;
  check.BanAtsu = 0.50;
  check.Kaburi = 10.0;
  check.Pit = 250;
  check.Ten = 300.0;
  check.tlen = 2.50;
  return check;
}

TEST(CalSigma, TheWorkedSearchOfTheHorizontalBarsEndsAtD22) {
  // Bars 0 to 4 must each fail when asked for singly; otherwise the search further down would have
  // to stop before D22.
  for (int bar = 0; bar <= 4; ++bar) {
    CCalBanSigma check = worked_slab();
    EXPECT_EQ(check.CalSigma(kHorizontalBars, bar), bar) << "a given bar is computed, passed or not";
    EXPECT_FALSE(check.passes()) << kDeformedBars[static_cast<std::size_t>(bar)].name;
  }
  CCalBanSigma d19 = worked_slab();
  d19.CalSigma(kHorizontalBars, 4);
  const auto& r19 = d19.results();
  EXPECT_DOUBLE_EQ(r19.Be, 1.0);
  // M is 300 * 2.5 / 12 / 1.0 = 62.5 and S is 300 / 2 / 1.0 = 150. Bond then is 150000 / 240 /
  // 0.916 / 400 = 1.71, above the allowed 1.6, while the other three stresses stay within their
  // limits.
  EXPECT_DOUBLE_EQ(r19.M, 62.5);
  EXPECT_DOUBLE_EQ(r19.S, 150.0);
  EXPECT_DOUBLE_EQ(r19.Sigmas, 148.85);
  EXPECT_DOUBLE_EQ(r19.Sigmac, 3.37);
  EXPECT_DOUBLE_EQ(r19.Tau, 0.41);
  EXPECT_DOUBLE_EQ(r19.Tauzero, 1.71);
  EXPECT_DOUBLE_EQ(r19.U, 24.0);
  EXPECT_DOUBLE_EQ(r19.j, 0.916);
  EXPECT_EQ(d19.within_allowables(), (std::array<bool, 4>{true, true, true, false})) << "bond only";

  CCalBanSigma search = worked_slab();
  EXPECT_EQ(search.CalSigma(kHorizontalBars, kSearchBars), 5);
  const auto& r = search.results();
  EXPECT_EQ(r.TekKei, "D22");
  // The larger perimeter settles it: U rises from 24 to 28 cm and bond falls from 1.71 to 1.48.
  // Shear stays at 0.41 because the bar affects it through j alone.
  EXPECT_DOUBLE_EQ(r.TAs, 15.48);
  EXPECT_DOUBLE_EQ(r.U, 28.0);
  EXPECT_DOUBLE_EQ(r.k, 0.288);
  EXPECT_DOUBLE_EQ(r.j, 0.904);
  EXPECT_DOUBLE_EQ(r.Sigmas, 111.66);
  EXPECT_DOUBLE_EQ(r.Sigmac, 3.0);
  EXPECT_DOUBLE_EQ(r.Tau, 0.41);
  EXPECT_DOUBLE_EQ(r.Tauzero, 1.48);
  EXPECT_TRUE(search.passes());
}

TEST(CalSigma, TheVerticalBarsSpanThePlatesHeight) {
  CCalBanSigma check = worked_slab();
  EXPECT_EQ(check.CalSigma(kVerticalBars, kSearchBars), 3);
  const auto& r = check.results();
  // With height and tie spacing both 2.5 m, M is 300 * 2.5 / 8 / 2.5 = 37.5 and S is 300 / 2 / 2.5
  // = 60. The lower forces let a smaller bar pass than in the horizontal direction.
  EXPECT_DOUBLE_EQ(r.M, 37.5);
  EXPECT_DOUBLE_EQ(r.S, 60.0);
  EXPECT_EQ(r.TekKei, "D16");
  EXPECT_DOUBLE_EQ(r.Sigmas, 127.23);
  EXPECT_DOUBLE_EQ(r.Tauzero, 0.81);
}

// By hand: SD345, f'ck 24, a 0.40 m plate with 8 cm cover and bars at
// 200 mm, 200 kN per tie over 2.0 m.
CCalBanSigma hand_slab() {
  // The depth is 40 - 8 = 32 cm and the effective width 0.8 m, so M is 200 * 2.0 / 12 / 0.8 =
  // 41.667 and S is 200 / 2 / 0.8 = 125.
  CCalBanSigma check(0);
  EXPECT_TRUE(check.SetSigma(0, kSD345, 24));
  check.Tenba = 1.0;
  check.Katan = -1.0;
  check.BanAtsu = 0.40;
  check.Kaburi = 8.0;
  check.Pit = 200;
  check.Ten = 200.0;
  check.tlen = 2.0;
  return check;
}

TEST(CalSigma, AHandCheckedSlabNeedsD19ForBond) {
  CCalBanSigma d16 = hand_slab();
  d16.CalSigma(kHorizontalBars, 3);
  EXPECT_EQ(d16.within_allowables(), (std::array<bool, 4>{true, true, true, false})) << "D16 fails on bond";

  CCalBanSigma search = hand_slab();
  EXPECT_EQ(search.CalSigma(kHorizontalBars, kSearchBars), 4);
  EXPECT_EQ(search.results().TekKei, "D19");
  EXPECT_DOUBLE_EQ(search.results().Sigmas, 101.19);
  EXPECT_DOUBLE_EQ(search.results().Sigmac, 2.97);
}

TEST(CalSigma, AStressEqualToItsAllowablePasses) {
  // D19 gives a bar stress of 101.19 and meets its other three limits, so the bar allowable alone
  // decides the outcome. It is set after SetSigma has run and replaces the table's 196.
  for (const auto& [allowable, passes] : {std::pair{101.19, true}, std::pair{101.18, false}}) {
    CCalBanSigma check = hand_slab();
    check.Sigmasa = allowable;
    check.CalSigma(kHorizontalBars, 4);
    EXPECT_EQ(check.passes(), passes) << allowable;
  }
}

TEST(CalSigma, ASearchThatFindsNoBarKeepsD51) {
  CCalBanSigma check = hand_slab();
  // S becomes 5000 / 2 / 0.8 = 3125 kN, a shear of more than 9 N/mm2 against 0.45. No bar can cure
  // that, so the search runs to the end of the table.
  check.Ten = 5000.0;
  EXPECT_EQ(check.CalSigma(kHorizontalBars, kSearchBars), 12);
  EXPECT_EQ(check.results().TekKei, "D51");
  EXPECT_FALSE(check.passes());
}

}  // namespace
}  // namespace anchorplate
