// The per-layer seismic coefficients of the seismic case: the explanation of
// the method and the tables of the three methods (the general formula, the
// NIKEN and the ARAYOKO formulas), one table per side and soil part.
#include <algorithm>

#include "reports/ancrep/distance.h"

namespace ancrep {

namespace {

using report::ChapterFile;
using report::Placement;

// Values of header.apparent_seismic_method. They choose both the explanation and the table layout,
// so a new value has to be handled in table_kind and in print_layer_seismic_method.
constexpr int kGivenDirectly = 0;
constexpr int kGeneralFormula = 1;
constexpr int kNikenFormula = 2;
constexpr int kArayokoFormula = 3;
constexpr int kDashedAtWaterLevel = 2;  // rwl_seismic_handling: no coefficient at the water level
constexpr const char* kValue = "%8.3lf";
constexpr const char* kLevel = "%6.2lf";
constexpr const char* kAngle = "%6.1lf";
// The asterisk takes its precision from an int argument ahead of the value: with seismic_digits 2,
// 0.156 prints as 0.16 in a field six wide.
constexpr const char* kCoefficient = "%6.*lf";

enum class TableKind { Standard, Niken, Arayoko };

// A coefficient given directly has no layout of its own: it falls to Standard together with the
// general formula and any other number.
TableKind table_kind(const formats::HikaeSikHeader& header) {
  if (header.apparent_seismic_method == kArayokoFormula) return TableKind::Arayoko;
  if (header.apparent_seismic_method == kNikenFormula) return TableKind::Niken;
  return TableKind::Standard;
}

// Head and row templates come in pairs, so this switch and row_template must map a kind to the
// same family; the row functions rely on that family's field numbers.
const char* head_template(TableKind kind) {
  switch (kind) {
    case TableKind::Arayoko: return "ARAYOKO1.PFM";
    case TableKind::Niken: return "NIKEN1.PFM";
    default: return "HYOJN1.PFM";
  }
}

const char* row_template(TableKind kind) {
  switch (kind) {
    case TableKind::Arayoko: return "ARAYOKO2.PFM";
    case TableKind::Niken: return "NIKEN2.PFM";
    default: return "HYOJN2.PFM";
  }
}

// Size handed to block_size: three per layer plus an allowance for head and foot. The replacement
// soil takes 4, as table_head gives it no side caption; the active side in the plate chapter takes
// 10, as two headings and two spacers come first. There, first_layer 1 and layer_count 5 give 3 *
// 4 + 10 = 22, or 23 with the ARAYOKO formula. Calls added to table_head have to be counted here.
int table_height(const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r, int side, int part) {
  int extra = 6;
  if (part == kReplacementSoilPart) extra = 4;
  if (part == kPlateChapterPart) extra = side == kActiveSide ? 10 : 6;
  if (header.apparent_seismic_method == kArayokoFormula) ++extra;
  return 3 * (r.layer_count - r.first_layer) + extra;
}

void coefficient(ChapterFile& file, const formats::HikaeSikHeader& header, int number, double value) {
  file.fieldf(number, kCoefficient, header.seismic_digits, value);
}

// The captions of the head and of the repeated page head: the design seismic
// coefficient and, for the ARAYOKO formula, the value j of the last layer.
void head_values(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r,
                 TableKind kind) {
  coefficient(file, header, 98, header.design_seismic_coefficient);
  // For an empty section layer_count - 1 is -1; the max turns that into index 0.
  if (kind == TableKind::Arayoko) file.number(97, kValue, r.value_j[std::max(0, r.layer_count - 1)]);
}

// Levels grow upwards, and the comparison is strict: a top exactly at the water level does not
// count as above it.
bool above_water(const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r, int i) {
  return r.level_top[i] > header.residual_water_level;
}

bool bottom_below_water(const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r, int i) {
  return r.level_bottom[i] < header.residual_water_level;
}

// The coefficient at the layer's top: none above the water, nor at the water
// level when the run takes none there.
void top_coefficient(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r,
                     int i, int number) {
  // With the water at 1.00, a layer from 2.00 to 1.00 gets the filler at both ends. The next one,
  // from 1.00 down, gets a top coefficient unless rwl_seismic_handling is 2.
  const bool at_water_level = !formats::differs(r.level_top[i], header.residual_water_level);
  if (above_water(header, r, i) || (at_water_level && header.rwl_seismic_handling == kDashedAtWaterLevel)) {
    file.filler(number, kCoefficient);
  } else {
    coefficient(file, header, number, r.apparent_coef_top[i]);
  }
}

// The coefficient at the layer's bottom: only below the water.
void bottom_coefficient(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r,
                        int i, int number) {
  if (bottom_below_water(header, r, i)) {
    coefficient(file, header, number, r.apparent_coef_bottom[i]);
  } else {
    file.filler(number, kCoefficient);
  }
}

void standard_row(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r,
                  int i) {
  file.number(3, kValue, r.value_g[i]);
  top_coefficient(file, header, r, i, 4);
  bottom_coefficient(file, header, r, i, 5);
  file.number(6, kAngle, r.seismic_angle_top[i]);
  file.number(7, kAngle, r.seismic_angle_bottom[i]);
}

// The e factors follow the water as the coefficients do: the top one is left out above the water,
// the bottom one unless the bottom is below it. The other factors and the angles are printed for
// every layer.
void niken_row(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r, int i) {
  const bool above = above_water(header, r, i);
  const bool bottom_below = bottom_below_water(header, r, i);
  file.number(3, kValue, r.value_h[i]);
  file.number(4, kValue, r.factor_f_top[i]);
  file.number(5, kValue, r.factor_f_bottom[i]);
  file.number(6, kValue, r.factor_d_top[i]);
  file.number(7, kValue, r.factor_d_bottom[i]);
  if (above) {
    file.filler(8, kValue);
  } else {
    file.number(8, kValue, r.factor_e_top[i]);
  }
  if (bottom_below) {
    file.number(9, kValue, r.factor_e_bottom[i]);
  } else {
    file.filler(9, kValue);
  }
  // Only a top above the water is left out here. A top at the water level prints its coefficient
  // even with rwl_seismic_handling at 2, where top_coefficient would print the filler.
  if (above) {
    file.filler(10, kCoefficient);
  } else {
    coefficient(file, header, 10, r.apparent_coef_top[i]);
  }
  bottom_coefficient(file, header, r, i, 11);
  file.number(12, kAngle, r.seismic_angle_top[i]);
  file.number(13, kAngle, r.seismic_angle_bottom[i]);
}

// value_k and value_l depend on the layer's top alone: they are left out when it is above the
// water, even if the bottom is below.
void arayoko_row(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r,
                 int i) {
  const bool above = above_water(header, r, i);
  file.number(3, kValue, r.value_g[i]);
  file.number(4, kValue, r.value_h[i]);
  if (above) {
    file.filler(5, kValue);
    file.filler(6, kValue);
  } else {
    file.number(5, kValue, r.value_k[i]);
    file.number(6, kValue, r.value_l[i]);
  }
  file.number(7, kValue, r.factor_d_bottom[i]);
  top_coefficient(file, header, r, i, 8);
  bottom_coefficient(file, header, r, i, 9);
  file.number(10, kAngle, r.seismic_angle_top[i]);
  file.number(11, kAngle, r.seismic_angle_bottom[i]);
}

void table_head(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::LayerSeismicSection& r,
                int side, int part, TableKind kind) {
  if (part == kPlateChapterPart && side == kActiveSide) {
    file.heading(1, "地震時");
    file.spacer();
    file.heading(2, "各土層毎の震度及び、地震合成角");
    file.spacer();
  }
  if (part != kReplacementSoilPart) {
    file.place(Placement::Code0, "ETCMDS.PFM");
    file.field(99, side == kActiveSide ? "  1) 主働側" : "  2) 受働側");
  }
  // The head is set twice: placed here, then given to table_header for the repeated page head.
  // Each copy has its own fields to fill, so head_values has to follow each call.
  file.place(Placement::Code0, head_template(kind));
  head_values(file, header, r, kind);
  file.table_header(head_template(kind));
  head_values(file, header, r, kind);
}

}  // namespace

void print_layer_seismic_method(ChapterFile& file, const formats::HikaeSikHeader& header) {
  file.heading(2, "各層毎の震度及び、地震合成角");
  file.spacer();
  switch (header.apparent_seismic_method) {
    case kGivenDirectly:
      file.place(Placement::Code2, "SHINDO6.PFM");
      coefficient(file, header, 98, header.apparent_seismic_coefficient);
      break;
    case kGeneralFormula: file.place(Placement::Code2, "SHINDO5.PFM"); break;
    case kNikenFormula: file.place(Placement::Code2, "SHINDO4.PFM"); break;
    default: file.place(Placement::Code2, "SHINDO8.PFM"); break;
  }
}

// Rows run from first_layer up to, but not including, layer_count, the same span table_height
// counts. With no layer in that span the head and the closing lines are still printed.
void print_layer_seismic_table(ChapterFile& file, const formats::HikaeSikHeader& header,
                               const formats::LayerSeismicSection& r, int side, int part) {
  const TableKind kind = table_kind(header);
  file.block_size(table_height(header, r, side, part));
  table_head(file, header, r, side, part, kind);
  for (int i = r.first_layer; i < r.layer_count; ++i) {
    file.place(Placement::Code0, row_template(kind));
    file.number(0, kLevel, r.level_top[i]);
    file.number(1, kLevel, r.level_bottom[i]);
    file.number(2, kLevel, r.thickness[i]);
    switch (kind) {
      case TableKind::Arayoko: arayoko_row(file, header, r, i); break;
      case TableKind::Niken: niken_row(file, header, r, i); break;
      case TableKind::Standard: standard_row(file, header, r, i); break;
    }
  }
  if (kind == TableKind::Arayoko) {
    file.place(Placement::Code0, "ARAYOKO3.PFM");
  } else {
    file.spacer();
  }
  file.end_table();
}

}  // namespace ancrep
