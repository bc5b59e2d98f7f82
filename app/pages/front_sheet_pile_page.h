#pragma once
// Page 2 "前面矢板": how the front wall's section is designated, the U-type
// family, the steel grade, allowable stresses, Young's modulus, the embedment
// safety factors, the range of the moment calculation, Rowe's method, a given
// embedment depth and its rounding unit, the virtual sea bottom and the
// depths of the reference moments; and on the other sub-tabs the candidate
// steel sheet piles, steel-pipe sheet piles and PC sheet piles.

#include "app/pages/page.h"
#include "app/pages/section_lists.h"

namespace pages {

class FrontSheetPilePage : public Page {
public:
  FrontSheetPilePage(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables);

  void set() override;  // set_yaita_jk
  void put() override;  // put_yaita_jk

private:
  // The handlers (opt_gm4 Click, cbo_gm4 Click and LostFocus, chk_gm4 Click).
  void option_clicked(int index);
  void combo_clicked(int index);
  void combo_left(int index);
  void depth_given_clicked();

  void enable_by_type(int index);
  void enable_candidate_tabs();
  void enable_by_embedment_method();
  void enable_virtual_bottom_inputs();
  void show_range_end_items();
  void show_depth_reference(int range_start);

  SectionTables tables_;
  SectionList steel_list_;
  SectionList pc_list_;
};

}  // namespace pages
