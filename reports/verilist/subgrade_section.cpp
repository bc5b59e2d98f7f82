/*
 * Writes the name of the chosen method, then the one value it starts from, and for some methods
 * the loading width and the alpha factors. In the switch a return ends the section after the
 * value, while a break goes on to the shared lines at the end, so a new method needs the right one
 * of the two.
 */
#include "reports/verilist/subgrade_section.h"

#include "reports/listing/line_layout.h"

namespace verilist {

void subgrade_reaction(listing::WorkFile& out, const listing::DesignConditions& dc, const SubgradeInputs& in) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  out.text(" ◎ 地盤反力係数\n");
  out.printf("  ◇ 計算SW                   %s\n",
             listing::word_for(in.method,
                               {"直接入力", "Ｎ値より計算(横山の図)", "Ｎ値より計算(kh=1500N)", "Ｎ値より計算(道路橋)",
                                "Ｃより計算(道路土工[仮設])", "E$S0$Zより計算", "Ｎ値より計算(福岡・宇都の図)"}));
  switch (in.method) {
    case 0:
      out.printf("  ◇ 地盤反力係数             %16.1lf\n", in.coefficient);
      return;
    case 1:
      out.printf("  ◇ Ｎ値                     %16.1lf\n", in.n_yokoyama);
      return;
    case 2:
      out.printf("  ◇ Ｎ値                     %16.1lf\n", in.n_1500);
      return;
    case 3:
      out.printf("  ◇ Ｎ値                     %16.1lf\n", in.n_road_bridge);
      break;
    case 4:
      out.printf("  ◇ Ｃ(kN/m$U2$Z)                %16.3lf\n", in.c);
      break;
    case 5:
      out.printf("  ◇ E$S0$Z(kN/m$U2$Z)                %16.1lf\n", in.e0);
      break;
    // Takes method 6 and values outside 0 to 6.
    default:
      out.printf("  ◇ Ｎ値                     %16.1lf\n", in.n_fukuoka);
      return;
  }
  // Methods 3 to 5 estimate kh from a loading width and a factor alpha.
  if (in.loading_width) out.printf("  ◇ BH:矢板壁の場合の換算載荷幅(m) %10.1lf\n", *in.loading_width);
  // The cases are tested separately: with both on, two alpha lines appear, with neither, none.
  if (basic.case_normal == 1) {
    out.printf("  ◇ α:khの推定に用いる係数[常  時]%10.0lf\n", in.alpha_normal);
  }
  if (basic.case_seismic == 1) {
    out.printf("  ◇ α:khの推定に用いる係数[地震時]%10.0lf\n", in.alpha_seismic);
  }
}

}  // namespace verilist
