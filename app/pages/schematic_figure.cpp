/*
 * Turns the levels, water, surcharges and soil layers of a project into an ordered list of lines
 * and one of labels for a single case. The constructor derives the levels that the drawing steps
 * share; build() then runs the fixed elements, the land layers, the sea layers and the wall, each
 * adding to the same figure. That sequence is the order of the lists, so moving a step moves the
 * entries. No view is involved: edges are marker values of x, and a label carries a placement code
 * in place of an x.
 */
#include "app/pages/schematic_figure.h"

#include <cmath>

#include "app/run/engine_values.h"
#include "app/ui/format.h"
#include "formats/design_modes.h"

namespace pages {

namespace {

constexpr double kPi = 3.14159265358979;
// A surcharge of 10 kN/m2 is drawn 1 m high.
constexpr double kSurchargeScale = 0.1;          // m of figure per kN/m2
constexpr const char* kLevelIndent = "       ";  // before a level at the right edge

std::string f1(double v) { return ui::format_number(v, "###0.0"); }
std::string f2(double v) { return ui::format_number(v, "###0.00"); }
std::string f3(double v) { return ui::format_number(v, "###0.000"); }

using Layers = std::array<app::SoilLayerRow, 16>;

// Serves one figure: build() adds to figure_ and returns a copy, so a second call would repeat
// every entry. The project is held by reference and must outlive the builder.
class Builder {
public:
  // The case c is used unchecked as an index into the seabed levels and surcharges, so it must be
  // one that those arrays hold.
  Builder(const app::ProjectData& p, int c) : p_(p), c_(c) {
    const auto& b = p.basic_conditions;
    ground_ = p.soil_layers.active_layers[0].top_level;
    bottom_ = b.last_layer_bottom_level;
    crown_ = b.superstructure_top_level;
    seabed_ = b.design_seabed_level[static_cast<std::size_t>(c)];
    slope_ = std::tan(b.seabed_slope_angle * kPi / 180.0);
    // The height of the wall, reused as the length of the seabed line in front of it: crown 3 and
    // bottom -27 give 30 m.
    width_ = crown_ - bottom_;
  }

  SchematicFigure build() {
    fixed_elements();
    land_layers();
    sea_layers();
    wall();
    return figure_;
  }

private:
  void line(double x1, double y1, double x2, double y2, int colour, int style) {
    figure_.add(FigureLine{x1, y1, x2, y2, colour, style});
  }
  void label(int code, double y, int colour, std::string text) { figure_.add(FigureLabel{code, y, colour, text}); }

  void fixed_elements() {
    const auto& b = p_.basic_conditions;
    const double qa = b.surcharge_active[static_cast<std::size_t>(c_)];
    const double qp = b.surcharge_passive[static_cast<std::size_t>(c_)];
    const double high = b.design_water_level[0];
    const double low = b.design_water_level[1];
    const double residual = run::residual_water_level(p_);
    // The ground line runs as far inland as the ground stands above the bottom level, 30 m for
    // ground 3 and bottom -27.
    const double reach = ground_ - bottom_;
    line(0, ground_, reach, ground_, kFigureGreen, kSolidLine);
    label(kRightEdgeLabel, ground_, kFigureGreen, kLevelIndent + f2(ground_));
    // Three dotted sides stand on the ground line, which closes the box. Without a surcharge
    // nothing is added, so the positions of later lines in the list depend on it.
    if (qa > 0) {
      const double top = ground_ + kSurchargeScale * qa;
      line(0, top, reach, top, kFigureWhite, kDottedLine);
      line(0, ground_, 0, top, kFigureWhite, kDottedLine);
      line(reach, ground_, reach, top, kFigureWhite, kDottedLine);
    }
    line(kLeftEdge, high, 0, high, kFigureCyan, kDottedLine);
    label(kLeftEdgeLabel, high, kFigureYellow, "H.W.L. " + f2(high));
    line(kLeftEdge, low, 0, low, kFigureCyan, kDottedLine);
    label(kLeftEdgeLabel, low, kFigureYellow, "L.W.L. " + f2(low));
    line(kRightEdge, residual, 0, residual, kFigureCyan, kDottedLine);
    label(kRightEdgeLabel, residual, kFigureYellow, "R.W.L. " + f2(residual));
    // The seabed falls away from the wall for a positive slope: at 45 degrees and a width of 30 m,
    // a level of -8 at the wall becomes -38 at the far end.
    const double far_seabed = seabed_ - width_ * slope_;
    line(0, seabed_, -width_, far_seabed, kFigureGreen, kSolidLine);
    label(kLeftEdgeLabel, seabed_, kFigureYellow, "D.L. " + f2(seabed_));
    // The same rise is added at both ends, so the top of the surcharge stays parallel to a sloping
    // seabed.
    if (qp > 0) {
      const double rise = kSurchargeScale * qp;
      line(0, seabed_ + rise, -width_, far_seabed + rise, kFigureWhite, kDottedLine);
      line(0, seabed_, 0, seabed_ + rise, kFigureWhite, kDottedLine);
      line(-width_, far_seabed, -width_, far_seabed + rise, kFigureWhite, kDottedLine);
    }
    line(kLeftEdge, bottom_, kRightEdge, bottom_, kFigureRed, kSolidLine);
    label(kLeftEdgeLabel, bottom_, kFigureGreen, f2(bottom_));
    label(kRightEdgeLabel, bottom_, kFigureGreen, kLevelIndent + f2(bottom_));
  }

  double submerged_weight(const app::SoilLayerRow& row) const {
    // River mode works from the wet weight, the others from the second weight: a row of 18 and 20
    // gives 9 in river mode and 10 otherwise.
    return p_.cal_mode == formats::kRiverMode ? row.unit_weight[0] - 9.0 : row.unit_weight[1] - 10.0;
  }

  // Accepting r = 16 lets the layer loops ask about the row after the last one; the answer is then
  // no, and the layer reaches down to the bottom level.
  static bool wet_weight(const Layers& layers, std::size_t r) { return r < 16 && layers[r].unit_weight[0] > 0; }

  // The lines of a layer's properties: code 1 up (land side) or -1 down
  // (sea side). The sea side shows no friction angle beside a cohesion.
  void properties(const app::SoilLayerRow& row, double y, int step, bool land) {
    int code = step;
    const auto add = [&](std::string text) {
      label(code, y, kFigureMagenta, std::move(text));
      code += step;
    };
    add("γ =" + f3(row.unit_weight[0]));
    add("γ'=" + f3(submerged_weight(row)));
    // A sandy layer shows friction only and a cohesive one cohesion only. The remaining kinds show
    // both on the land side, but just the cohesion on the sea side, which is why that side needs
    // no fifth code.
    const bool friction = row.kind() == formats::kSandySoil || (land && row.kind() != formats::kCohesiveSoil);
    const bool cohesion = row.kind() != formats::kSandySoil;
    if (friction) add("Φ =" + f1(row.strength[0]));
    if (cohesion) {
      // The cohesion takes two lines, the part that grows with Z and the constant: 1.5 and 20 give
      // "Ｃ =1.500Ｚ" and "   +20.000".
      add("Ｃ =" + f3(row.strength[2]) + "Ｚ");
      add("   +" + f3(row.strength[1]));
    }
  }

  void land_layers() {
    const Layers& layers = p_.soil_layers.active_layers;
    bool first = true;
    for (std::size_t r = 0; r < 16; ++r) {
      if (!wet_weight(layers, r)) continue;
      const double top = layers[r].top_level;
      // The first layer drawn gets no boundary at its top, since the ground line and its level are
      // already in the lists.
      if (!first) {
        line(0, top, kRightEdge, top, kFigureRed, kDottedLine);
        label(kRightEdgeLabel, top, kFigureGreen, kLevelIndent + f2(top));
      }
      const double below = wet_weight(layers, r + 1) ? layers[r + 1].top_level : bottom_;
      // The block is centred on the layer's height: between 3 and -4 it sits at -0.5.
      properties(layers[r], (top + below) / 2, 1, true);
      first = false;
    }
  }

  void sea_layers() {
    const Layers& layers = p_.soil_layers.passive_layers;
    bool first = true;
    for (std::size_t r = 0; r < 16; ++r) {
      if (!wet_weight(layers, r)) continue;
      const double top = layers[r].top_level;
      const bool next_has_weight =
          r + 1 < 16 && (layers[r + 1].unit_weight[0] > 0 || layers[r + 1].unit_weight[1] > 0);
      const double layer_bottom = next_has_weight ? layers[r + 1].top_level : bottom_;
      // Leaving before first is reset makes the next layer the topmost one. With the seabed at
      // -7.5, a row from -6 down to -7.5 is passed over in this way.
      if (layer_bottom >= seabed_) continue;  // wholly above the design seabed
      if (!first) {
        line(0, top, kLeftEdge, top, kFigureRed, kDottedLine);
        label(kLeftEdgeLabel, top, kFigureGreen, f2(top));
      }
      // The topmost visible layer counts from the seabed, not from its own top, so its text is
      // centred in the part that shows: -7.5 and -27 give -17.25.
      const double upper = first ? seabed_ : top;
      const double below = wet_weight(layers, r + 1) ? layers[r + 1].top_level : bottom_;
      properties(layers[r], (upper + below) / 2, -1, false);
      first = false;
    }
  }

  void wall() {
    const double tie = p_.basic_conditions.tie_level;
    line(0, crown_, 0, bottom_, kFigureWhite, kSolidLine);
    label(kWallTopLabel, crown_, kFigureWhite, f2(crown_));
    label(kTieLabel, tie, kFigureWhite, f2(tie) + " ﾀｲ材");
  }

  const app::ProjectData& p_;
  int c_;
  double ground_, bottom_, crown_, seabed_, slope_, width_;
  SchematicFigure figure_;
};

}  // namespace

// The two lists fill independently, so a full list of lines does not keep labels out.
void SchematicFigure::add(const FigureLine& line) {
  if (lines_.size() < kFigureListCapacity) lines_.push_back(line);
}

void SchematicFigure::add(const FigureLabel& label) {
  if (labels_.size() < kFigureListCapacity) labels_.push_back(label);
}

// A new builder for each call starts from empty lists, and the result holds copies, so the project
// may change afterwards without affecting it.
SchematicFigure build_schematic_figure(const app::ProjectData& project, int case_index) {
  return Builder(project, case_index).build();
}

}  // namespace pages
