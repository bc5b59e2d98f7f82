#include "formats/anchorage_types.h"
#include "reports/verilist/chapters.h"
#include "reports/verilist/verilist_test_folder.h"

namespace {

class CoupledPileConditions : public verilist::testing::VerilistFolder {
protected:
  std::vector<std::string> pile_lines(const listing::design_conditions& dc) {
    listing::WorkFile out;
    verilist::list_pile_conditions(out, dc);
    out.close();
    return lines_of("PFMTEMP.TMP");
  }
};

// The coupled piles whose I and Z are left to the programs say so instead of
// listing zeros; given values are listed.
TEST_F(CoupledPileConditions, PropertiesTheProgramsComputeSayComputed) {
  listing::design_conditions pipes;
  pipes.group_pile_kind = formats::kGroupPipePiles;
  pipes.group_pipe_bottom[0] = pipes.group_pipe_bottom[1] = -20.0;
  pipes.group_pipe_diameter[0] = pipes.group_pipe_diameter[1] = 600.0;
  pipes.group_pipe_thickness[0] = pipes.group_pipe_thickness[1] = 12.0;
  pipes.group_pipe_i[1] = 98000.0;
  pipes.group_pipe_z[1] = 3270.0;
  const auto pipe_lines = pile_lines(pipes);
  EXPECT_EQ(pipe_lines.at(4), " 押込み杭    -20.00      600.0       12.0      計算値      計算値   SKK400        0.0");
  EXPECT_EQ(pipe_lines.at(5), " 引抜き杭    -20.00      600.0       12.0       98000        3270   SKK400        0.0");

  listing::design_conditions h_piles;
  h_piles.group_pile_kind = formats::kGroupHPiles;
  for (int p = 0; p < 2; ++p) {
    h_piles.group_h[0][p] = -18.0;
    h_piles.group_h[1][p] = h_piles.group_h[2][p] = 300.0;
    h_piles.group_h[3][p] = 10.0;
    h_piles.group_h[4][p] = 15.0;
  }
  h_piles.group_h[5][1] = 20200.0;
  h_piles.group_h[6][1] = 1350.0;
  const auto h_lines = pile_lines(h_piles);
  EXPECT_NE(h_lines.at(4).find("    計算値     計算値   SHK400"), std::string::npos) << h_lines.at(4);
  EXPECT_NE(h_lines.at(5).find("    20200.0     1350.0   SHK400"), std::string::npos) << h_lines.at(5);
}

}  // namespace
