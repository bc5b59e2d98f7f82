// The project data read by member path, as page scripts print it.
#include "tools/field_paths.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace tools {
namespace {

// Members the test never sets are expected to read as zero: `unit_weight[0]` gives "0" although
// only `unit_weight[1]` was assigned.
TEST(FieldPaths, NumbersTextsAndNestedRows) {
  app::ProjectData data;
  data.basic_conditions.case_seismic = 1;
  data.soil_layers.soil_layer_count[0] = 3;
  data.soil_layers.active_layers[2].unit_weight[1] = 32.3;
  data.basic_conditions.design_seabed_level[0] = -20.0;
  data.anchorage.anchor_h_piles[1].second_moment = 12345;
  // The title is held in CP932 but expected back in UTF-8, so this row covers conversion as well
  // as escaping. The second byte of a CP932 character can equal a backslash, so quoting has to
  // work on the converted text.
  data.job_title = platform::utf8_to_cp932("岸壁 \"A\\B\"");
  const std::pair<const char*, const char*> cases[] = {
      {"basic_conditions.case_seismic", "1"},
      {"soil_layers.soil_layer_count[0]", "3"},
      {"soil_layers.active_layers[2].unit_weight[1]", "32.3"},
      {"soil_layers.active_layers[2].unit_weight[0]", "0"},
      {"basic_conditions.design_seabed_level[0]", "-20"},
      {"anchorage.anchor_h_piles[1].second_moment", "12345"},
      {"job_title", "\"岸壁 \\\"A\\\\B\\\"\""},
  };
  for (const auto& [path, text] : cases) EXPECT_EQ(field_text(data, path), text) << path;
}

TEST(FieldPaths, PathsThatNameNoSingleValue) {
  const app::ProjectData data;
  // Three kinds of path must give nullopt: those that stop at a struct or array, those with an
  // unknown member or unusable index, and those that go on past a plain number.
  for (const char* path : {"", "basic_conditions", "basic_conditions.nothing", "soil_layers.soil_layer_count",
                           "soil_layers.soil_layer_count[4]", "soil_layers.soil_layer_count[x]",
                           "basic_conditions.case_seismic[0]", "basic_conditions.case_seismic.x",
                           "soil_layers.active_layers[1]"}) {
    EXPECT_EQ(field_text(data, path), std::nullopt) << path;
  }
}

TEST(FieldPaths, RealsInTheShortestDecimalThatReadsBack) {
  // Negative zero loses its sign, 0.1 + 0.2 needs all 17 digits to read back, and the last two
  // values would normally be printed with an exponent.
  const std::pair<double, const char*> cases[] = {
      {32.3, "32.3"}, {0.0, "0"}, {-0.0, "0"}, {-20.0, "-20"}, {0.1 + 0.2, "0.30000000000000004"}, {1e-7, "0.0000001"},
      {1.5e20, "150000000000000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(shortest_decimal(value), text) << text;
}

}  // namespace
}  // namespace tools
