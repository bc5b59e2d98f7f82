#pragma once
// Page 3 "ﾀｲ・腹材": the tie member (its kind and steel, the width of wall
// one tie carries, the candidate members of the kind, the allowable stresses
// of a tie rod or the handling of the allowable tension of the other kinds,
// a given distance to the anchorage and its rounding unit, the angle in
// plan) and the wales (where they are fitted, their allowable stresses, the
// divisor of the moment formula and the candidate wales).
//
// Tie-member kinds are numbered 0 tie rod, 1 tie bar, 2 tie cable, 3 tie
// rope everywhere: the project's kind k lists its members in lst_gm8(k) and
// keeps its choices in kind k of the tie-member table.

#include "app/pages/page.h"
#include "app/pages/section_lists.h"

namespace pages {

class TieWalePage : public Page {
public:
  TieWalePage(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables);

  void set() override;  // set_tai_jk
  void put() override;  // put_tai_jk

private:
  // The handlers (cbo_gm8, chk_gm8, opt_gm8 and lst_gm8 Click).
  void kind_chosen(int index);
  void check_clicked();
  void width_option_clicked(int index);
  void list_clicked(int index);

  void show_kind_list(int item);
  void enable_stress_inputs(int item);
  void place_tie_rod_stresses(bool two_columns);
  void enable_wale_stresses_by_case();
  void show_tie_lists();
  void show_wale_list();

  app::TaiZaiTable& ties_;
  app::HroksTable& wales_;
};

}  // namespace pages
