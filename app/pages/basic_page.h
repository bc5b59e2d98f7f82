#pragma once
// Page 0 "基本条件": the job title, the design standard, the embedment method,
// the anchorage type, the cases, the source of the earth pressures, the
// rounding rule, unit weights, surcharges, clay settings, wall friction
// angles, and the levels of the front wall and of each kind of anchorage,
// with the sketch of the chosen anchorage.

#include "app/pages/page.h"
#include "formats/anchorage_types.h"

namespace pages {

class BasicPage : public Page {
public:
  BasicPage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_sekkei_jk
  void put() override;  // put_sekkei_jk

private:
  // The handlers (opt_gm1, chk_gm1 and opt_gm2 Click).
  void option_clicked(int index);
  void case_clicked(int index);
  void water_or_tie_clicked();
  void show_anchorage(formats::AnchorageType shown);
  void enable_seismic_inputs_by_case();
};

}  // namespace pages
