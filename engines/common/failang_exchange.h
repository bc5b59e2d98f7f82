#pragma once
// The exchange with the outside collapse-angle program FAILANG through
// FAILANG.DAT in the current (program) folder:
//   line 1  "<side> <case> 1 1"
//   line 2  "<top level> <bottom level> <angle at top> <angle at bottom>"
// FAILANG rewrites the file in place; the third and fourth values of its
// second data line are read back as the angles in degrees, a negative value
// meaning that no angle was given.

namespace engine {

// Side codes of the first line.
inline constexpr int kFrontWallPassiveSide = 0;
inline constexpr int kAnchoragePassiveSide = 1;

// The end-or-retry box is shown at most this often; the next failure ends the
// run as if OK had been pressed.
inline constexpr int kMaxCollapseAngleRetries = 20;

// Runs FAILANG until it leaves both angles 0 or more, and returns them in
// angle_top_deg and angle_bottom_deg (degrees in and out; the values passed in
// are the ones written first). When an angle is still negative the box
// "計算を終了します." offers OK (end, exit code 1) or Cancel (run FAILANG
// again). A file that cannot be written or read back is fatal.
void exchange_collapse_angles(int side_code, int case_code, double top_level,
                              double bottom_level, double& angle_top_deg,
                              double& angle_bottom_deg);

}  // namespace engine
