#pragma once
// Page 6 "土層": the soil layers of the land side and the sea side, the
// replacement soil behind the wall (its layers, the surcharge on it and the
// shape of the backfill), and the subgrade reaction coefficient of the sea
// side that the circular-arc data uses.

#include "app/pages/page.h"

namespace pages {

class SoilLayerPage : public Page {
public:
  SoilLayerPage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_dosou_jk
  void put() override;  // put_dosou_jk

private:
  // The handler (opt_gm15 Click).
  void option_clicked(int index);
};

}  // namespace pages
