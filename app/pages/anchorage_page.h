#pragma once
// Page 4 "控え工" for an anchor sheet pile or vertical pile: the member and
// its U-type family and steel grade, allowable stresses and displacements,
// Young's modulus, effective widths, the calculation method of the embedded
// part (the port-research-institute method for C-type or S-type ground, or
// Chang's method), virtual projection lengths, the depths of the reference
// moments; the failure planes, the subgrade reaction kh and the lateral
// resistance kc/ks, the embedment length and the joint efficiencies; and on
// the other sub-tabs the candidate steel and PC sheet piles, steel pipe piles
// and H-section piles.

#include "app/pages/page.h"
#include "app/pages/section_lists.h"

namespace pages {

class AnchoragePage : public Page {
public:
  AnchoragePage(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables);

  void set() override;  // set_hikae_jk
  void put() override;  // put_hikae_jk

private:
  // The handlers (opt_gm9 and chk_gm9 Click).
  void option_clicked(int index);
  void check_clicked();

  // Rules by member: `member` is the stored designation code; the handler
  // also switches the converted loading width BH.
  void apply_member_rules(int member, bool from_handler);
  void apply_method_rules(int index);
  void apply_kh_rules(int index);
  void apply_lateral_rules(int index);
  void apply_crossing_rules(int index);
  void enable_bh();
  void enable_alpha(bool road_bridge);
  void enable_section_tabs();
  void rewrite_stored_codes();

  bool selected(int option) const;
  bool chang() const;
  bool road_bridge_kh() const;
  bool sheet_pile_member() const;

  SectionTables tables_;
  SectionList steel_list_;
  SectionList pc_list_;
};

}  // namespace pages
