#pragma once
// Page 11 "任意土圧": the earth pressures (or collapse angles) the user gives
// instead of calculated ones, five tables of layers: the land side, the sea
// side, the replacement soil and both sides of an anchor plate. Each sub-tab
// has its grid and a button that takes the layer levels from the soil-layer
// page.

#include "app/pages/page.h"

namespace pages {

class ArbitraryPressurePage : public Page {
public:
  ArbitraryPressurePage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_ndats_jk
  void put() override;  // put_ndats_jk

private:
  // The handler (cmd_ndat Click): the levels of the soil layers into table
  // pair k, and the grid shown again.
  void heights_clicked(int k);
};

}  // namespace pages
