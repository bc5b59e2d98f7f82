#pragma once
// Page 5 "腐食": the corrosion of the front wall (cathodic protection, rates,
// service life, reduction rate and given allowances), of the anchorage, the
// wales and the tie member, and how the corroded section properties of steel
// sheet piles are obtained.

#include "app/pages/page.h"

namespace pages {

class CorrosionPage : public Page {
public:
  CorrosionPage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_fusyoku_jk
  void put() override;  // put_fusyoku_jk

private:
  // The handler (opt_gm14 Click).
  void option_clicked(int index);
  void enable_by_front_wall();
  void enable_by_anchorage();
};

}  // namespace pages
