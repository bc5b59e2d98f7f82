#pragma once
// FAILANG.DAT: the collapse angles of one layer between an engine and the
// outside collapse-angle program FAILANG, in the program folder. The engine
// writes the request, each line ended by a line feed:
//
//   line 1  "<side> <case> 1 1"
//   line 2  "%f %f %f %f": the top and bottom level of the layer, the collapse
//           angles at its top and bottom in degrees (negative: not found)
//
// FAILANG answers in place, putting the angles it was given into the second
// data line; '$' label lines may stand before each data line. The engine
// reads the third and fourth values of the second data line back.

#include <filesystem>
#include <optional>
#include <string>

namespace formats {

inline constexpr char kCollapseAngleFile[] = "FAILANG.DAT";

// Side codes of the first line: whose passive wedge the layer belongs to.
// The front wall and the anchor plate give the layer by its levels and their
// case code is the seismic switch; the other anchorages give it by its depths
// below the tie member and their case code is the case.
inline constexpr int kFrontWallPassiveSide = 0;
inline constexpr int kAnchoragePassiveSide = 1;
inline constexpr int kAnchorPlatePassiveSide = 2;

struct CollapseAngleRequest {
  int side = kFrontWallPassiveSide;
  int case_number =
      0;  // the front wall and the plate: the seismic switch; the anchorage: 0 ordinary, 1 seismic, 2 towing
  double top_level = 0, bottom_level = 0;  // m
  double angle_top = 0, angle_bottom = 0;  // degrees; negative when no angle was found

  bool operator==(const CollapseAngleRequest&) const = default;
};

// Writes the request to the file in `folder`, replacing what was there.
// False when the file cannot be written.
[[nodiscard]] bool write_collapse_angle_request(const std::filesystem::path& folder,
                                                const CollapseAngleRequest& request);

// The request in the file of `folder` ('$' label lines skipped); nullopt when
// the file cannot be read or has not two data lines of the expected values.
std::optional<CollapseAngleRequest> read_collapse_angle_request(const std::filesystem::path& folder);

// Answers the request in the file of `folder` in place: its second data line
// takes the levels and angles of `answered`, every other line stays as it
// was. False when the file cannot be read, lacks its second data line or
// cannot be written.
[[nodiscard]] bool write_collapse_angle_answer(const std::filesystem::path& folder,
                                               const CollapseAngleRequest& answered);

// The angles read back from the file, in degrees.
struct CollapseAngleAnswer {
  enum class Status {
    Read,        // both angles are numbers below 90 degrees (negative: still none given)
    Unreadable,  // no file, no second data line, or fewer than four values on it
    BadAngle,    // an angle is no number or 90 degrees or more: bad_angle holds it as written
  };
  Status status = Status::Unreadable;
  double angle_top = 0, angle_bottom = 0;
  std::string bad_angle;
};

// Reads the angles back as the engines read them: the second data line's
// third and fourth values, the top first.
CollapseAngleAnswer read_collapse_angle_answer(const std::filesystem::path& folder);

}  // namespace formats
