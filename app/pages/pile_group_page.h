#pragma once
// Page 10 "控え組杭": a group of two coupled batter piles, the push-in pile
// and the pull-out pile. "条件" holds the pile kind, the calculation method,
// the rise and crossing of the failure planes, the coefficient of subgrade
// reaction with its α, the pile-head spring and some constants; "杭条件" the
// grid of the two piles (steel pipe or H section); "支持力条件" the
// installation method and the inputs of the bearing capacity.

#include "app/pages/page.h"

namespace pages {

class PileGroupPage : public Page {
public:
  PileGroupPage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_hikaekumi_jk
  void put() override;  // put_hikaekumi_jk

private:
  // The handlers (opt_gm21 Click and opt_gm22 Click).
  void condition_clicked(int index);
  void bearing_clicked(int index);

  void method_clicked(int index);
  void crossing_clicked(int index);
  void kh_clicked(int index);
  void pile_kind_clicked(int index);
  void enable_projection();
  void enable_alpha();
  void enable_kh_box_of_selection();
  void install_method_clicked(int index);
  void tip_method_clicked(int index);
  void tell_batters_beyond_method();

  bool selected21(int index) const;
  bool selected22(int index) const;

  // While the page shows the project, its options are selected by code, not
  // by the user.
  bool showing_project_ = false;
};

}  // namespace pages
