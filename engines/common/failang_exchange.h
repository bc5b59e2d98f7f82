#pragma once
// The exchange with the outside collapse-angle program FAILANG through its
// file in the current (program) folder (formats/failang_dat.h): the engine
// writes the layer and the angles it found, starts FAILANG and reads the
// angles back.

namespace engine {

// The end-or-retry box is shown at most this often; the next failure ends the
// run as if OK had been pressed.
inline constexpr int kMaxCollapseAngleRetries = 20;

// Runs FAILANG until it leaves both angles 0 or more, and returns them in
// angle_top_deg and angle_bottom_deg (degrees in and out; the values passed in
// are the ones written first). `side_code` is formats::kFrontWallPassiveSide,
// kAnchoragePassiveSide or kAnchorPlatePassiveSide. When an angle is still negative the box
// "計算を終了します." offers OK (end, exit code 1) or Cancel (run FAILANG
// again). A file that cannot be written or read back is fatal.
void exchange_collapse_angles(int side_code, int case_code, double top_level,
                              double bottom_level, double& angle_top_deg,
                              double& angle_bottom_deg);

}  // namespace engine
