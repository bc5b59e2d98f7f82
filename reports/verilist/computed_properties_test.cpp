#include "formats/anchorage_types.h"
#include "reports/verilist/chapters.h"
#include "reports/verilist/verilist_test_folder.h"

namespace {

class CoupledPileConditions : public verilist::testing::VerilistFolder {
protected:
  std::vector<std::string> pile_lines(const listing::DesignConditions& dc) {
    listing::WorkFile out;
    verilist::list_pile_conditions(out, dc);
    out.close();
    return lines_of("PFMTEMP.TMP");
  }
};

// The coupled piles whose I and Z are left to the programs say so instead of
// listing zeros; given values are listed.
TEST_F(CoupledPileConditions, PropertiesTheProgramsComputeSayComputed) {
  listing::DesignConditions pipes;
  app::AnchorPileGroup& pipe_group = pipes.project.anchor_pile_group;
  pipe_group.group_pile_kind = formats::kGroupPipePiles;
  pipe_group.group_pipe_bottom_level[0] = pipe_group.group_pipe_bottom_level[1] = -20.0;
  pipe_group.group_pipe_diameter[0] = pipe_group.group_pipe_diameter[1] = 600.0;
  pipe_group.group_pipe_thickness[0] = pipe_group.group_pipe_thickness[1] = 12.0;
  pipe_group.group_pipe_second_moment[1] = 98000.0;
  pipe_group.group_pipe_modulus[1] = 3270.0;
  const auto pipe_lines = pile_lines(pipes);
  EXPECT_EQ(pipe_lines.at(4), " 押込み杭    -20.00      600.0       12.0      計算値      計算値   SKK400        0.0");
  EXPECT_EQ(pipe_lines.at(5), " 引抜き杭    -20.00      600.0       12.0       98000        3270   SKK400        0.0");

  listing::DesignConditions h_piles;
  app::AnchorPileGroup& h_group = h_piles.project.anchor_pile_group;
  h_group.group_pile_kind = formats::kGroupHPiles;
  for (int p = 0; p < 2; ++p) {
    h_group.group_h_bottom_level[p] = -18.0;
    h_group.group_h_height[p] = h_group.group_h_width[p] = 300.0;
    h_group.group_h_web[p] = 10.0;
    h_group.group_h_flange[p] = 15.0;
  }
  h_group.group_h_second_moment[1] = 20200.0;
  h_group.group_h_modulus[1] = 1350.0;
  const auto h_lines = pile_lines(h_piles);
  EXPECT_NE(h_lines.at(4).find("    計算値     計算値   SHK400"), std::string::npos) << h_lines.at(4);
  EXPECT_NE(h_lines.at(5).find("    20200.0     1350.0   SHK400"), std::string::npos) << h_lines.at(5);
}

}  // namespace
