#pragma once
// The anchor-plate result window frmHkBanKekka "控え版断面計算結果": for each
// reinforcement direction the chosen bar and its pitch, and per load case the
// design moment and shear with the checks of the plate's design method, each
// with its mark ("○" holds, "×" fails; "─" in the cells of an absent case).
// Tabs 0 and 1 hold the allowable-stress results of the horizontal and the
// vertical bars, tabs 2 and 3 the limit-state results; the tabs of the other
// method are hidden. The window only shows what it is given.

#include <memory>

#include "app/anchorplate/plate_section_check.h"
#include "app/ui/form.h"

namespace anchorplate {

inline constexpr const char* kPlateResultWindowName = "frmHkBanKekka";

// What the window is handed before it is shown.
struct PlateWindowInputs {
  int CaseCount = 0;     // allowable stresses 3; limit states the case set
  int PatternCount = 0;  // the reinforcement directions shown, 2
  int KentoKijyun = 0;   // 0 allowable stresses, other limit states
  int Jyo_Jsn_Flag = 0;  // 2 with the seismic case (allowable stresses)
  int KenFlag = 0;       // 1 with the towing case (allowable stresses)
  // The check objects by direction and case (Cs and Cg), kept alive by the
  // window while it is open.
  std::shared_ptr<const PlateChecks> checks;
};

// The hand-over of the check's results to the window.
PlateWindowInputs window_inputs(const PlateResults& results);

// The window; its cells are filled when it loads. OK closes it.
std::unique_ptr<ui::Form> make_plate_result_window(PlateWindowInputs inputs);

}  // namespace anchorplate
