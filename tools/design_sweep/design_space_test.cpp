// The designs of the whole sweep draw every choice the pages offer, and the
// slice that CI runs holds every anchorage type and method, every embedment
// method, the plate's clay family and a failing embedment.
#include <gtest/gtest.h>

#include <set>

#include "platform/text.h"
#include "tests/support/test_paths.h"
#include "tools/design_sweep/design_space.h"

namespace sweep {
namespace {

const std::filesystem::path kShippedData = test_support::source_folder() / "data";

// Each call generates the designs afresh and returns them by value, so a test may pass them to
// slice_of or change them without affecting another test.
std::vector<Design> whole_sweep() { return generate_designs(kShippedData, kSweepSeed, kSweepDesigns); }

TEST(DesignSpace, EveryChoiceOfEveryCodedFieldIsDrawnByADesignOfTheWholeSweep) {
  std::vector<Design> designs = whole_sweep();
  ASSERT_EQ(designs.size(), static_cast<std::size_t>(kSweepDesigns));
  // With an empty `reached`, only the draws are counted, so the loop expects zero reached for each
  // choice.
  const std::vector<ChoiceCount> counts = count_choices(designs, {});
  ASSERT_FALSE(counts.empty());
  for (const ChoiceCount& count : counts) {
    EXPECT_GT(count.drawn, 0) << platform::cp932_to_utf8(count.field) << ": " << platform::cp932_to_utf8(count.choice);
    EXPECT_EQ(count.reached, 0) << "no design was run";
  }
}

TEST(DesignSpace, TheSliceHoldsEveryAnchorageTypeAndMethodEmbedmentMethodClayFamilyAndAShortEmbedment) {
  // A design has one anchorage type, so three pile, two plate and two group methods need at least
  // seven designs. That leaves one spare of the eight, and the embedment methods, the clay plate
  // and the short embedment must mostly share those designs.
  std::vector<Design> slice = slice_of(whole_sweep(), 8);
  EXPECT_LE(slice.size(), 8u);
  std::set<int> types, embedment_methods, pile_methods, plate_methods, group_methods;
  bool band_clay_plate = false, short_embedment = false;
  for (const Design& design : slice) {
    const app::ProjectData& p = design.project;
    EXPECT_FALSE(design.safe_answers) << design.number;
    const formats::AnchorageType type = app::anchorage_type_of(p.basic_conditions);
    types.insert(p.basic_conditions.anchorage_type);
    embedment_methods.insert(p.basic_conditions.embedment_method);
    if (type == formats::kAnchorPile) pile_methods.insert(p.anchorage.anchorage_embedment_method);
    // A plate design without the section check does not count towards the plate methods.
    if (type == formats::kAnchorPlate && design.plate_section_check) {
      plate_methods.insert(p.anchor_plate.plate_check_method);
    }
    if (type == formats::kAnchorPileGroup) group_methods.insert(p.anchor_pile_group.group_method);
    // The clay family is recognised by the design number, not by its soil: a plate design numbered
    // 16 counts, 17 does not. This must stay in step with how the generator numbers designs.
    band_clay_plate = band_clay_plate || (type == formats::kAnchorPlate && design.number % 8 == 0);
    // The depth counts only when the input flag is set; 4.9 is short, 5.0 is not.
    short_embedment = short_embedment ||
                      (p.front_sheet_pile.front_embedment_input != 0 && p.front_sheet_pile.front_embedment_depth < 5.0);
  }
  EXPECT_EQ(types.size(), 3u);
  EXPECT_EQ(embedment_methods.size(), 3u);
  EXPECT_EQ(pile_methods.size(), 3u);
  EXPECT_EQ(plate_methods.size(), 2u);
  EXPECT_EQ(group_methods.size(), 2u);
  EXPECT_TRUE(band_clay_plate);
  EXPECT_TRUE(short_embedment);
}

TEST(DesignSpace, TheSameSeedGivesTheSameDesigns) {
  const std::vector<Design> first = generate_designs(kShippedData, kSweepSeed, 20);
  const std::vector<Design> again = generate_designs(kShippedData, kSweepSeed, 20);
  // Stops here on unequal sizes, since the loop indexes both vectors by the first one's size.
  ASSERT_EQ(first.size(), again.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].summary, again[i].summary);
    EXPECT_TRUE(first[i].project == again[i].project) << i;
  }
}

}  // namespace
}  // namespace sweep
