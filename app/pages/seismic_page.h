#pragma once
// Page 1 "地震時": how the design and the apparent seismic coefficients are
// obtained, their rounding and decimals, the coefficient at the residual and
// low water levels, the treatment of clay in the seismic case and the
// hydrodynamic pressure, with the explanatory pictures of sub-tab "地震時２".

#include "app/pages/page.h"

namespace pages {

// The pictures of img_gm3: none until the pointer first passes one of the
// frames that explain themselves.
enum class SeismicPicture { None = 0, ResidualWater = 1, LowWater = 2, ClayFormulas = 3 };

class SeismicPage : public Page {
public:
  SeismicPage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_jisin_jk
  void put() override;  // put_jisin_jk

private:
  // The handlers (opt_gm3 Click, cbo_gm3 Click, fra_gm3 MouseMove).
  void option_clicked(int index);
  void combo_clicked(int index);
  void frame_entered(int index);
  void show_coefficients();
  void enable_by_stored_methods();

  SeismicPicture picture_ = SeismicPicture::None;
};

}  // namespace pages
