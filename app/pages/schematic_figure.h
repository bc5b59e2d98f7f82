#pragma once
// The schematic cross-section of the design on the figure page, built from
// the project data for one case as two display lists: line segments and text
// labels in figure co-ordinates (metres; x from the face of the wall, the
// land side positive; y a level). x = +999.9 and -999.9 mark the right and
// the left edge of whatever the view shows.

#include <string>
#include <vector>

#include "project/project_data.h"

namespace pages {

inline constexpr double kRightEdge = 999.9;
inline constexpr double kLeftEdge = -999.9;
inline constexpr std::size_t kFigureListCapacity = 501;

// Palette colours of the figure.
inline constexpr int kFigureGreen = 10;
inline constexpr int kFigureCyan = 11;
inline constexpr int kFigureRed = 12;
inline constexpr int kFigureMagenta = 13;
inline constexpr int kFigureYellow = 14;
inline constexpr int kFigureWhite = 15;

inline constexpr int kSolidLine = 0;
inline constexpr int kDottedLine = 2;

struct FigureLine {
  double x1, y1, x2, y2;
  int colour;
  int style;  // kSolidLine or kDottedLine
  bool operator==(const FigureLine&) const = default;
};

// Placement codes of a label: 999 the right edge, -999 the left edge, 0 the
// top of the wall, 6 the tie, 1 to 5 the lines of a land-side layer's
// properties, -1 to -4 those of a sea-side layer.
inline constexpr int kRightEdgeLabel = 999;
inline constexpr int kLeftEdgeLabel = -999;
inline constexpr int kWallTopLabel = 0;
inline constexpr int kTieLabel = 6;

struct FigureLabel {
  int code;
  double y;
  int colour;
  std::string text;
  bool operator==(const FigureLabel&) const = default;
};

// The two lists, each holding at most kFigureListCapacity entries (what comes
// after is dropped).
class SchematicFigure {
public:
  void add(const FigureLine& line);    // set_Mse
  void add(const FigureLabel& label);  // set_Mmo
  const std::vector<FigureLine>& lines() const { return lines_; }
  const std::vector<FigureLabel>& labels() const { return labels_; }

private:
  std::vector<FigureLine> lines_;
  std::vector<FigureLabel> labels_;
};

// The figure of case 0 (normal) or 1 (seismic).
SchematicFigure build_schematic_figure(const app::ProjectData& project, int case_index);

}  // namespace pages
