#pragma once
// CGATA.MST and SGATA.MST: the standard curves of the port-research-institute
// method for C-type and S-type ground. They ship with the system (written by
// tools/phri_curves) and the anchorage engine reads them. Comment lines that
// begin with '#', then one comma-separated row of kCurveColumns values per
// line, ordered by log Ts (column 1), largest first; CR LF line ends.

#include <filesystem>
#include <string>
#include <vector>

namespace formats {

inline constexpr int kCurveColumns = 7;

enum class CurveGround { CType, SType };

// The anchorage engine's ground type: 1 is C-type ground, anything else S-type.
CurveGround curve_ground_of(int ground_type);

const char* standard_curve_file_name(CurveGround ground);

// One row of the curves: column[0] is log Ts.
struct CurveRow {
  double column[kCurveColumns] = {};
};

// The two rows that bracket a key: the upper row has the larger log Ts.
struct CurveBracket {
  CurveRow upper;
  CurveRow lower;
};

// The file as shipped: its comment lines, then the rows.
std::string format_standard_curve_file(CurveGround ground, const std::vector<CurveRow>& rows);

// Writes the file of the ground type into `folder`. False when it cannot be written.
[[nodiscard]] bool write_standard_curve_file(const std::filesystem::path& folder, CurveGround ground,
                                             const std::vector<CurveRow>& rows);

// Looks `key` up in the curve file at `path`. Returns 0 when two rows bracket
// the key (upper: the last row whose log Ts is at least the key; lower: the
// first row below it), 1 when the key lies above the first row or below the
// last one. A file that cannot be opened is fatal.
int read_standard_curve_bracket(const std::filesystem::path& path, double key, CurveBracket& out);

}  // namespace formats
