#pragma once
// Page 9 "控え版": the anchor plate's safety factors, the rise point of the
// active failure plane, the surcharges that count, and the reinforced-concrete
// data of the plate's section check: the design method, thickness, bars,
// concrete, allowable stresses and, for the limit-state method, the partial
// factors on the sub-tab "安全係数".

#include "app/pages/page.h"

namespace pages {

class AnchorPlatePage : public Page {
public:
  AnchorPlatePage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_hikaeban_jk
  void put() override;  // put_hikaeban_jk

private:
  // The handler (opt_gm20 Click).
  void option_clicked(int index);
  void enable_by_cases();
};

}  // namespace pages
