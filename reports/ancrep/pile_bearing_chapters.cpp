/*
 * Writes two report chapters, one on pile bearing capacity and one on negative friction, by
 * placing named print templates and filling their numbered fields from result records. The two
 * writers at the end open a chapter file, wrap it with the settings and the item counter in a
 * context, and branch on the installation style derived from the job header. The capacities and
 * forces arrive already computed; what happens here is choosing templates and formats, a few
 * comparisons for the verdicts, and the sum of force and pile weight. Field numbers start afresh
 * with a new template, so the values for a template have to be written before the next one is
 * placed. The item counter goes in as an argument and comes back as the return value, which lets
 * the caller number the chapters in sequence.
 */
#include "reports/ancrep/pile_bearing_chapters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/report_chapters.h"
#include "reports/common/chapter_file.h"

namespace ancrep {

namespace {

using formats::ResultLine;
using report::ChapterFile;
using report::Placement;

// The installation methods as the bearing styles group them.
enum class Style { Driven, InnerExcavation, Embedded, CastInPlace };

// Methods 1 to 3 have their own style; any other number, 0 included, is treated as cast-in-place,
// so a new method number would silently print with the cast-in-place templates.
Style style_of(int pile_bearing_method) {
  switch (pile_bearing_method) {
    case 1: return Style::Driven;
    case 2: return Style::InnerExcavation;
    case 3: return Style::Embedded;
    default: return Style::CastInPlace;
  }
}

constexpr int kThirdPileKind = 3;  // known to the negative-friction check only
constexpr double kPresence = 0.0001;  // an N value or a strength below this is not shown
// The two constants the formula templates print, each in its own format.
constexpr double kFormula300 = 300.0;
constexpr double kFormula2 = 2.0;

void formula_300(ChapterFile& file, int number) { file.number(number, "%3.0lf", kFormula300); }
// The width matters as well as the value: "%4.0lf" gives the digit 2 after three blanks, while
// formula_300 fills its three columns exactly.
void formula_2(ChapterFile& file, int number) { file.number(number, "%4.0lf", kFormula2); }

// The settings a chapter reads, and its own item counter.
struct chapter_context {
  // The file and the settings are borrowed and must outlive the context. The counter is a copy, so
  // an increment reaches the caller only through the writer's return value.
  ChapterFile& file;
  const bearing_chapter_settings& s;
  int item_counter;

  const formats::HikaeSikHeader& h() const { return s.header; }
  Style style() const { return style_of(h().pile_bearing_method); }
  bool h_pile() const { return h().group_pile_kind == formats::kHeaderGroupHPiles; }
  bool option() const { return h().bearing_option_flag != 0; }
  // The header's code is compared with the one looked up for kPortStandard, not with the constant
  // itself.
  bool port_standard() const { return h().standard_code == formats::standard_code(formats::kPortStandard); }
};

// --- layer rows -----------------------------------------------------------

// The five layer columns of either record.
struct layer_columns {
  // These pointers refer into the record's own arrays, so the struct is usable only while that
  // record lives.
  const double* length;
  const double* n_value;
  const double* sand_friction;
  const double* clay_strength;
  const double* clay_friction;
};

// A template because the bearing and negative-friction records are separate types with the same
// column names. The initializers are matched by position and share one pointer type, so swapping
// two of them would compile and print values in the wrong columns.
template <typename Record>
layer_columns columns_of(const Record& r) {
  return {r.layer_length, r.layer_n_value, r.layer_sand_friction, r.layer_clay_strength, r.layer_clay_friction};
}

// Fills fields 0 to 5 of the row template the caller has just placed. The array index i and the
// printed number are separate arguments because the tip row sits at a fixed index but is numbered
// after the last layer.
void layer_fields(const chapter_context& ctx, const layer_columns& l, int i, int number) {
  ChapterFile& file = ctx.file;
  const bool cast = ctx.style() == Style::CastInPlace;
  file.fieldf(0, "%3d", number);
  file.number(1, "%7.3f", l.length[i]);
  // The N value decides the sand columns 2 and 3, and the strength test further down decides the
  // clay columns 4 and 5. The tests are independent, so a row can show both pairs, one or neither.
  if (l.n_value[i] >= kPresence) {
    // Cast-in-place piles show N as a whole number: 12.6 prints as 13 there and as 12.6 for the
    // other styles.
    file.number(2, cast ? "%6.0f" : "%6.1f", l.n_value[i]);
    file.number(3, "%8.1f", l.sand_friction[i]);
  } else {
    file.filler_run(2, 3);
    file.filler_run(3, 4);
  }
  if (l.clay_strength[i] >= kPresence) {
    // The strength loses its decimals only for a cast-in-place pile outside the port standard:
    // 50.25 prints as 50 there and as 50.250 otherwise.
    file.number(4, cast && !ctx.port_standard() ? "%7.0f" : "%7.3f", l.clay_strength[i]);
    file.number(5, "%8.1f", l.clay_friction[i]);
  } else {
    file.field(4, " ───");
    file.filler_run(5, 4);
  }
}

// Places one row template per layer and then the totals template, which appears even when count is
// 0. Taking the totals as a reference to an array of exactly two makes the compiler reject an
// array of another size.
void layer_rows(const chapter_context& ctx, const layer_columns& l, int count, const char* row_template,
                const char* totals_template, const double (&totals)[2]) {
  for (int i = 0; i < count; ++i) {
    ctx.file.place(Placement::Code0, row_template);
    layer_fields(ctx, l, i, i + 1);
  }
  ctx.file.place(Placement::Code0, totals_template);
  ctx.file.number(0, "%8.1f", totals[0]);
  ctx.file.number(1, "%8.1f", totals[1]);
}

// --- the bearing chapter ----------------------------------------------------

constexpr std::array<std::string_view, 2> kPileNames{"押込み杭", "引抜き杭"};

// A direction of 0 is a pushed pile and any other value a pulled one. The templates, captions and
// verdict layouts of the bearing chapter depend on this test.
bool pulled(const formats::BearingSection& r) { return r.pile_direction != 0; }

// The caption of the c-th case of the file. The engine lists the cases it
// computed, in their order, so the c-th listed case is the c-th computed one;
// a count beyond them is captioned by position.
std::string_view bearing_caption(const formats::HikaeSikHeader& h, int c) {
  constexpr std::array<std::string_view, kCaseCount> kCaptions{"常  時", "地震時", "けん引力作用時"};
  // Starts at -1 so that the first computed case counts as 0. With cases 0 and 2 computed, c = 1
  // skips case 1 without counting it and returns the caption of case 2. The increment sits behind
  // the && for that reason.
  int listed = -1;
  for (int k = 0; k < kCaseCount; ++k) {
    if (formats::case_computed(h, k) && ++listed == c) return kCaptions[k];
  }
  // Reached when fewer than c + 1 cases are marked as computed. The minimum keeps a large c from
  // indexing beyond kTowingCase. The returned view refers to a string literal, so it outlives the
  // local array.
  return kCaptions[std::min(c, kTowingCase)];
}

// Field 01 with the support layer of a driven or port cast-in-place pile.
std::string_view bearing_title_with_support(const formats::BearingSection& r) {
  if (pulled(r)) return "軸方向引き抜き支持力";
  // Here code 0 means a sandy support layer and any other code a cohesive one. That reading does
  // not hold for inner excavation, where the same member carries the tip treatment number.
  return r.support_code == 0 ? "軸方向押し込み支持力 （支持層：砂質土）" : "軸方向押し込み支持力 （支持層：粘性土）";
}

// Used for the styles whose title must not name a support layer. For inner excavation support_code
// selects a tip treatment, so bearing_title_with_support would print a wrong soil for it.
std::string_view bearing_title(const formats::BearingSection& r) {
  return pulled(r) ? "軸方向引き抜き支持力" : "軸方向押し込み支持力";
}

// Prints the general part of the chapter: the method's templates for pushed and pulled piles,
// before any single pile. It advances the item counter, so it must run once per chapter and before
// print_bearing_pile_cast reads the counter.
void bearing_chapter_head(chapter_context& ctx) {
  ChapterFile& file = ctx.file;
  ++ctx.item_counter;
  const int n = ctx.item_counter;
  file.heading(0, "支持力の検討");
  if (ctx.style() == Style::CastInPlace) {
    // The numbered template under the heading carries the item numbers of
    // this chapter's sections.
    if (ctx.port_standard()) {
      file.place(Placement::Code1, "CW_SIJ30.PFM");
    } else {
      file.place_with_figure(Placement::Code1, "CW_SIJ40.PFM", "CW_SIJ40.PZK");
    }
    // With an incoming counter of 4 these fields read 5, 5-1 and 5-2; print_bearing_pile_cast
    // continues with 5-3. The other styles use plain headings and do not print the number, though
    // the counter still advances for them.
    file.fieldf(99, "%d.支持力の検討", n);
    file.fieldf(98, "%d-1.軸方向押し込み支持力", n);
    file.fieldf(97, "%d-2.軸方向引き抜き支持力", n);
    return;
  }
  file.spacer(Placement::Code1);
  file.heading(1, "軸方向押し込み支持力");
  switch (ctx.style()) {
    case Style::Driven:
      if (ctx.h_pile()) {
        file.place_with_figure(Placement::Code0, "CH_SIJ00.PFM", "CH_SIJ00.PZK");
      } else {
        file.place_with_figure(Placement::Code0, "CW_SIJ00.PFM", "CW_SIJ00.PZK");
      }
      // Both constants belong to the template placed just above, so they have to be written before
      // the next heading and template. The pulled template below takes only the 2.
      formula_300(file, 97);
      formula_2(file, 96);
      file.heading(1, "軸方向引き抜き支持力");
      file.place(Placement::Code0, ctx.h_pile() ? "CH_SIJ01.PFM" : "CW_SIJ01.PFM");
      formula_2(file, 96);
      break;
    case Style::InnerExcavation:
      file.place(Placement::Code0, ctx.option() ? "CW_SIJ70.PFM" : "CW_SIJ11.PFM");
      file.heading(1, "軸方向引き抜き支持力");
      file.place(Placement::Code0, ctx.option() ? "CW_SIJ7a.PFM" : "CW_SIJ1a.PFM");
      break;
    // Only embedded piles arrive here, since cast-in-place has already returned.
    default:
      file.place_with_figure(Placement::Code0, "CW_SIJ20.PFM", "CW_SIJ20.PZK");
      file.heading(1, "軸方向引き抜き支持力");
      file.place(Placement::Code0, "CW_SIJ2a.PFM");
      break;
  }
}

// The lines of the formula block, by style and direction, without the tip
// treatment; used for the keep-together count.
int style_amount(const chapter_context& ctx, const formats::BearingSection& r) {
  // These counts must be kept in step with the templates that the formula functions place.
  // print_bearing_pile adds them to the other parts of the block, so a changed template height
  // needs a changed number here.
  switch (ctx.style()) {
    case Style::Driven:
      if (pulled(r)) return 17;
      // For a pushed pile the H-pile templates count two lines less than those for steel pipes,
      // with either kind of support layer.
      if (r.support_code == 0) return ctx.h_pile() ? 19 : 21;
      return ctx.h_pile() ? 15 : 17;
    case Style::InnerExcavation:
      if (pulled(r)) return 17;
      // For this style support_code is the tip treatment that print_tip_treatment switches on, and
      // the second term varies with it: treatment 1 gives 23 lines, treatments 2, 3 and 5 give 21,
      // and the rest 19.
      if (r.support_code == 1) return 17 + 6;
      if (r.support_code == 2 || r.support_code == 3 || r.support_code == 5) return 17 + 4;
      return 17 + 2;
    // Serves the embedded style; print_bearing_pile_cast reserves no block and does not ask for a
    // count.
    default: return pulled(r) ? 11 : 16;
  }
}

// The submerged length Lw of the pile's weight: the engine measures the
// residual water level from the front wall's tie level, so Lw is the pile's
// length less the height of that tie level above the water, or the whole
// length when the water stands at or above the tie level.
void submerged_length_fields(ChapterFile& file, const formats::HikaeSikHeader& h, const formats::BearingSection& r) {
  // Exactly one of two field groups is filled, 24 to 26 or 27 and 28. A tie level of 2.00 over
  // water at 0.50 takes the first group; equal levels take the second, because the test is strict.
  // The second group prints the water level first.
  if (h.tie_level - h.residual_water_level > 0) {
    file.number(24, "%7.3f", r.section_line[2]);
    file.number(25, "%6.2f", h.tie_level);
    file.number(26, "%6.2f", h.residual_water_level);
  } else {
    file.number(27, "%6.2f", h.residual_water_level);
    file.number(28, "%6.2f", h.tie_level);
  }
}

// Prints the pile's section values, for one section or two. Fields 11 to 16 hold the first
// section, 17 to 22 the second, 23 the pile weight, and 24 to 28 belong to
// submerged_length_fields.
void section_block(const chapter_context& ctx, const formats::BearingSection& r) {
  ChapterFile& file = ctx.file;
  file.place(Placement::Code0, r.second_section_flag == 0 ? "CW_SIJ50.PFM" : "CW_SIJ51.PFM");
  constexpr std::array<const char*, 6> kFormats{"%6.3f", "%6.3f", "%7.3f", "%6.3f", "%7.3f", "%7.3f"};
  for (int k = 0; k < 6; ++k) file.number(11 + k, kFormats[k], r.section_line[k]);
  // Has to come before the return below, because the one-section layout shows the submerged length
  // too.
  submerged_length_fields(file, ctx.h(), r);
  if (r.second_section_flag != 1) return;
  for (int k = 0; k < 6; ++k) file.number(17 + k, kFormats[k], r.second_section_line[k]);
  file.number(23, "%7.3f", r.pile_weight);
}

// Compares the force with the allowable capacity in one of two layouts. The first takes the force
// alone, the second adds the pile's weight to it. With a force of 900, a weight of 50 and a
// capacity of 940, the first gives OK and the second, at 950, gives OUT. The flag is not the same
// as pulled(): embedded piles and cast-in-place piles outside the port standard pass true for
// pushed piles as well.
void bearing_judgement(ChapterFile& file, const formats::BearingSection& r, bool pull_out_layout) {
  // The sign is dropped, so the comparison rests on the size of the force alone.
  const double p = std::abs(r.result_line[5]);
  const double ra = r.result_line[4];
  if (pull_out_layout) {
    file.place(Placement::Code0, "CW_SIJ10.PFM");
    file.number(0, "%7.1f", ra);
    file.number(1, "%8.3f", p);
    const bool ok = p <= ra;
    // The capacity stands to the left of the force in this layout, hence ≧ for a passing pile;
    // equality passes. The blanks after ＯＫ bring it to the width of the three full-width letters
    // of ＯＵＴ.
    file.field(2, ok ? "≧ " : "＜ ");
    file.field(3, ok ? "ＯＫ  " : "ＯＵＴ");
    return;
  }
  file.place(Placement::Code0, "CW_SIJ24.PFM");
  file.number(0, "%7.1f", ra);
  file.number(1, "%8.3f", p);
  file.number(2, "%8.3f", r.pile_weight);
  file.number(3, "%8.3f", p + r.pile_weight);
  const bool ok = p + r.pile_weight <= ra;
  file.field(4, ok ? "≧ " : "＜ ");
  file.field(5, ok ? "ＯＫ  " : "ＯＵＴ");
}

// The tail of a pulled pile: its weight against the pull-out capacity.
void pull_out_tail(ChapterFile& file, const formats::BearingSection& r, const char* capacity_format,
                   const char* ra_format) {
  // The caller supplies the two capacity formats because cast-in-place piles under the port
  // standard print these values in narrower columns than driven and excavated piles.
  const double* R = r.result_line;
  file.place(Placement::Code0, "CW_SIJ52.PFM");
  file.number(4, capacity_format, R[3]);
  file.number(10, "%7.3f", r.pile_weight);
  file.number(11, "%3.1f", R[2]);
  file.number(12, ra_format, R[4]);
}

// The head of a driven pile's formula template: H piles show their height
// and width, steel pipes their diameter.
void driven_formula_head(const chapter_context& ctx, const formats::BearingSection& r, const char* h_template,
                         const char* w_template, const char* h_figure, const char* w_figure) {
  ChapterFile& file = ctx.file;
  const bool h = ctx.h_pile();
  const char* figure = h ? h_figure : w_figure;
  // The figure also stands for the constant 300: the templates without a figure, for pulled piles
  // and for cohesive support, have no field for it.
  if (figure != nullptr) {
    file.place_with_figure(Placement::Code0, h ? h_template : w_template, figure);
    formula_300(file, 99);
  } else {
    file.place(Placement::Code0, h ? h_template : w_template);
  }
  formula_2(file, 98);
  // The dimensions go to fields 97 and 96 for H piles and to field 0 for pipes. Fields from 1
  // upward therefore mean the same in both templates, and driven_formula can fill them without
  // asking for the pile kind.
  if (h) {
    file.number(97, "%6.3f", r.result_line[6]);
    file.number(96, "%6.3f", r.result_line[7]);
  } else {
    file.number(0, "%6.3f", r.result_line[0]);
  }
}

// Chooses between three formula layouts: pulled, pushed on sand and pushed on cohesive soil. For a
// pulled pile R[2] and R[4] are left out here, since pull_out_tail prints them after the section
// block.
void driven_formula(const chapter_context& ctx, const formats::BearingSection& r) {
  ChapterFile& file = ctx.file;
  const double* R = r.result_line;
  const double* T = r.tip_line;
  const double* S = r.totals_line;
  if (pulled(r)) {
    driven_formula_head(ctx, r, "CH_SIJ09.PFM", "CW_SIJ09.PFM", nullptr, nullptr);
    file.number(1, "%7.3f", R[1]);
    file.number(2, "%6.1f", S[0]);
    file.number(3, "%6.1f", S[1]);
    file.number(4, "%7.1f", R[3]);
    return;
  }
  if (r.support_code == 0) {
    driven_formula_head(ctx, r, "CH_SIJ07.PFM", "CW_SIJ07.PFM", "CH_SIJ07.PZK", "CW_SIJ07.PZK");
    file.number(1, "%7.3f", T[2]);
    file.number(2, "%4.1f", T[0]);
    file.number(3, "%4.1f", T[1]);
    file.number(4, "%4.1f", T[3]);
    file.number(5, "%7.3f", R[1]);
    file.number(6, "%6.1f", S[0]);
    file.number(7, "%6.1f", S[1]);
    file.number(8, "%7.1f", R[3]);
    file.number(9, "%3.1f", R[2]);
    file.number(10, "%6.1f", R[4]);
    return;
  }
  // With cohesive support a single tip value, T[4], takes the place of the three values T[0], T[1]
  // and T[3] of the sand layout, so the fields after it move up by two.
  driven_formula_head(ctx, r, "CH_SIJ08.PFM", "CW_SIJ08.PFM", nullptr, nullptr);
  file.number(1, "%7.3f", T[2]);
  file.number(2, "%7.3f", R[1]);
  file.number(3, "%7.3f", T[4]);
  file.number(4, "%6.1f", S[0]);
  file.number(5, "%6.1f", S[1]);
  file.number(6, "%7.1f", R[3]);
  file.number(7, "%3.1f", R[2]);
  file.number(8, "%6.1f", R[4]);
}

// The templates of the tip treatments 1 to 5 and of any other.
struct TipTreatmentTemplates {
  // The two tables below fill these names by position, so reordering the members would exchange
  // templates without a compile error.
  const char* both_values;
  const char* sand_or_gravel;
  const char* fixed_resistance;
  const char* first_value;
  const char* other;
};

constexpr TipTreatmentTemplates kBearingTipTemplates{"CW_SIJ14.PFM", "CW_SIJ15.PFM", "CW_SIJ16.PFM", "CW_SIJ17.PFM",
                                                     "CW_SIJ72.PFM"};
// The counterpart for the negative-friction chapter. Each template must number its fields like the
// one in the same place of the bearing table, because print_tip_treatment fills both sets with the
// same code.
constexpr TipTreatmentTemplates kNegativeTipTemplates{"CW_SYM16.PFM", "CW_SYM17.PFM", "CW_SYM18.PFM", "CW_SYM19.PFM",
                                                      "CW_SYM63.PFM"};

// Shared by both chapters: the bearing chapter passes support_code as the treatment and the
// negative-friction chapter passes tip_method. The values have already been extracted by
// tip_treatment_values.
void print_tip_treatment(ChapterFile& file, int treatment, const formats::TipTreatmentValues& v,
                         const TipTreatmentTemplates& templates) {
  switch (treatment) {
    case 1:
      file.place(Placement::Code0, templates.both_values);
      // The second value comes first in this template, so fields 0 and 1 are crossed on purpose
      // relative to the member names.
      file.number(0, "%4.1f", v.second);
      file.number(1, "%6.2f", v.first);
      file.number(2, "%7.1f", v.tip_resistance);
      break;
    case 2:
    case 3:
      file.place(Placement::Code0, templates.sand_or_gravel);
      file.field(0, treatment == 2 ? "（先端砂層）" : "（先端砂礫層）");
      // A fixed text that goes with the soil label, 150 for sand and 200 for gravel. It is not
      // read from the record, and nothing here calculates with it.
      file.field(1, treatment == 2 ? "150" : "200");
      file.number(2, "%4.1f", v.first);
      file.number(3, "%7.1f", v.tip_resistance);
      break;
    case 4:
      file.place(Placement::Code0, templates.fixed_resistance);
      file.number(0, "%7.1f", v.tip_resistance);
      break;
    case 5:
      file.place(Placement::Code0, templates.first_value);
      file.number(0, "%6.1f", v.first);
      file.number(1, "%7.1f", v.tip_resistance);
      break;
    // A treatment outside 1 to 5, such as 0, still prints a block, with the resistance alone.
    default:
      file.place(Placement::Code0, templates.other);
      file.number(0, "%7.1f", v.tip_resistance);
      break;
  }
}

// A pulled pile gets one template and leaves its allowable capacity to pull_out_tail. A pushed
// pile gets the tip treatment block first and then the capacity formula, which already includes
// R[2] and R[4].
void excavation_formula(const chapter_context& ctx, const formats::BearingSection& r) {
  ChapterFile& file = ctx.file;
  const double* R = r.result_line;
  const double* S = r.totals_line;
  if (pulled(r)) {
    file.place(Placement::Code0, ctx.option() ? "CW_SIJ74.PFM" : "CW_SIJ18.PFM");
    file.number(0, "%6.3f", R[0]);
    file.number(1, "%7.3f", R[1]);
    file.number(2, "%6.1f", S[0]);
    file.number(3, "%6.1f", S[1]);
    file.number(4, "%7.1f", R[3]);
    return;
  }
  print_tip_treatment(file, r.support_code, formats::tip_treatment_values(r), kBearingTipTemplates);
  // cast_port_formula places this same template and fills the same nine fields with other widths
  // and other tip_line entries, so a change to its layout affects both.
  file.place(Placement::Code0, "CW_SIJ13.PFM");
  file.number(0, "%6.3f", R[0]);
  file.number(1, "%7.3f", r.tip_line[0]);
  file.number(2, "%7.3f", R[1]);
  file.number(3, "%7.1f", r.tip_line[1]);
  file.number(4, "%6.1f", S[0]);
  file.number(5, "%6.1f", S[1]);
  file.number(6, "%7.1f", R[3]);
  file.number(7, "%3.1f", R[2]);
  file.number(8, "%6.1f", R[4]);
}

// Prints the formula and its dimensions only. The friction sums and the capacity follow in
// embedded_tail, after the section block.
void embedded_formula(ChapterFile& file, const formats::BearingSection& r) {
  const double* R = r.result_line;
  if (pulled(r)) {
    file.place(Placement::Code0, "CW_SIJ22.PFM");
  } else {
    file.place_with_figure(Placement::Code0, "CW_SIJ21.PFM", "CW_SIJ21.PZK");
  }
  file.number(0, "%6.3f", R[0]);
  if (pulled(r)) {
    file.number(1, "%7.3f", R[1]);
  } else {
    // The pushed layout has an extra tip value in field 1, which moves R[1] from field 1 to field
    // 2.
    file.number(1, "%7.3f", r.tip_line[2]);
    file.number(2, "%7.3f", R[1]);
  }
}

// The tail of an embedded or other cast-in-place pile: the capacity and the
// pile's weight. The embedded pile shows its tip area too.
struct embedded_tail_layout {
  // Holds what differs between the two styles that share embedded_tail. Pulled piles of both use
  // one common template, so only the pushed template is named here.
  const char* push_template;
  const char* totals;   // the friction sums
  const char* pull_ra;  // the allowable capacity of a pulled pile
  const char* push_ra;  // and of a pushed pile
  bool tip_area;
};

constexpr embedded_tail_layout kEmbeddedTail{"CW_SIJ53.PFM", "%8.1f", "%7.1f", "%7.1f", true};
// The allowable capacity has three decimals for a pushed cast-in-place pile and one for a pulled
// one. The entries are matched by position and four of them are strings, so a swap would compile.
constexpr embedded_tail_layout kCastTail{"CW_SIJ55.PFM", "%7.1f", "%5.1f", "%7.3f", false};

void embedded_tail(ChapterFile& file, const formats::BearingSection& r, const embedded_tail_layout& f) {
  const double* R = r.result_line;
  const double* T = r.tip_line;
  const double* S = r.totals_line;
  if (pulled(r)) {
    file.place(Placement::Code0, "CW_SIJ54.PFM");
    file.number(1, "%7.3f", R[1]);
    file.number(7, "%7.3f", r.pile_weight);
    file.number(8, f.totals, S[0]);
    file.number(9, f.totals, S[1]);
    file.number(10, f.pull_ra, R[4]);
    file.number(11, "%3.1f", R[2]);
    return;
  }
  file.place(Placement::Code0, f.push_template);
  file.number(1, "%7.3f", T[2]);
  file.number(2, "%7.3f", R[1]);
  file.number(8, "%7.3f", r.pile_weight);
  // Field 9 is filled only for the embedded style; the fields after it keep their numbers either
  // way.
  if (f.tip_area) file.number(9, "%5.3f", T[0]);
  file.number(10, "%5.1f", T[1]);
  file.number(11, f.totals, S[0]);
  file.number(12, f.totals, S[1]);
  file.number(13, f.push_ra, R[4]);
  file.number(14, "%3.1f", R[2]);
}

// A pushed pile takes three templates in sequence: a common lead, the tip formula for sand or
// cohesive soil, and the capacity formula. T[1] is printed twice, as the last value of the tip
// formula and again as field 3 of the capacity formula.
void cast_port_formula(ChapterFile& file, const formats::BearingSection& r) {
  const double* R = r.result_line;
  const double* T = r.tip_line;
  const double* S = r.totals_line;
  if (pulled(r)) {
    file.place(Placement::Code0, "CW_SIJ35.PFM");
    file.number(0, "%6.3f", R[0]);
    file.number(1, "%7.3f", R[1]);
    file.number(2, "%7.1f", S[0]);
    file.number(3, "%7.1f", S[1]);
    file.number(4, "%5.1f", R[3]);
    return;
  }
  file.place(Placement::Code0, "CW_SIJ32.PFM");
  if (r.support_code == 0) {
    file.place(Placement::Code0, "CW_SIJ33.PFM");
    file.number(0, "%5.1f", T[1]);
  } else {
    file.place(Placement::Code0, "CW_SIJ34.PFM");
    // Cohesive soil prints T[2] ahead of T[1], where sand needs T[1] alone.
    file.number(0, "%5.1f", T[2]);
    file.number(1, "%5.1f", T[1]);
  }
  file.place(Placement::Code0, "CW_SIJ13.PFM");
  file.number(0, "%6.3f", R[0]);
  file.number(1, "%7.3f", T[0]);
  file.number(2, "%7.3f", R[1]);
  file.number(3, "%5.1f", T[1]);
  file.number(4, "%5.1f", S[0]);
  file.number(5, "%5.1f", S[1]);
  file.number(6, "%5.1f", R[3]);
  file.number(7, "%3.1f", R[2]);
  file.number(8, "%5.1f", R[4]);
}

// Shows the formula and dimensions only; embedded_tail with kCastTail adds the sums, the factor
// R[2] and the allowable capacity.
void cast_other_formula(ChapterFile& file, const formats::BearingSection& r) {
  const double* R = r.result_line;
  if (pulled(r)) {
    file.place_with_figure(Placement::Code0, "CW_SIJ43.PFM", "CW_SIJ43.PZK");
    file.number(0, "%6.3f", R[0]);
    file.number(1, "%7.3f", R[1]);
    return;
  }
  file.place_with_figure(Placement::Code0, "CW_SIJ42.PFM", "CW_SIJ42.PZK");
  file.number(0, "%6.3f", R[0]);
  file.number(1, "%7.3f", r.tip_line[2]);
  file.number(2, "%7.3f", R[1]);
}

void bearing_layers(const chapter_context& ctx, const formats::BearingSection& r) {
  layer_rows(ctx, columns_of(r), r.layer_count, "CW_SIJ05.PFM", "CW_SIJ06.PFM", r.totals_line);
}

// One pile of the driven, inner-excavation or embedded style.
void print_bearing_pile(const chapter_context& ctx, const formats::BearingSection& r, int c, int p,
                        std::string_view caption) {
  // The sequence fixes the page: opening heading on the very first pile, block size, case caption,
  // layer table, formula, section values, tail and verdict.
  ChapterFile& file = ctx.file;
  if (c == 0 && p == 0) {
    file.heading(1, "各杭毎の支持力の検討");
    file.spacer(Placement::Code1);
  }
  // The line count must be announced before the block it covers. A pushed steel-pipe pile on sand,
  // first of its case, with five layers and one section needs 5 + 4 + 2 + 21 + 3 + 6 = 41 lines.
  // The 2 stands for the caption and spacer that only the first pile of a case prints.
  file.block_size(r.layer_count + 4 + (p == 0 ? 2 : 0) + style_amount(ctx, r) +
                  (r.second_section_flag == 0 ? 3 : 9) + 6);
  if (p == 0) {
    file.heading(2, caption);
    file.spacer();
  }
  const Style style = ctx.style();
  switch (style) {
    case Style::Driven: file.place(Placement::Code0, "CW_SIJ04.PFM"); break;
    case Style::InnerExcavation: file.place(Placement::Code0, ctx.option() ? "CW_SIJ71.PFM" : "CW_SIJ19.PFM"); break;
    default: file.place(Placement::Code0, "CW_SIJ23.PFM"); break;
  }
  file.field(0, kPileNames[pulled(r) ? 1 : 0]);
  if (style == Style::Driven) {
    file.field(1, bearing_title_with_support(r));
    formula_2(file, 99);
  } else {
    file.field(1, bearing_title(r));
  }
  bearing_layers(ctx, r);
  switch (style) {
    case Style::Driven: driven_formula(ctx, r); break;
    case Style::InnerExcavation: excavation_formula(ctx, r); break;
    default: embedded_formula(file, r); break;
  }
  section_block(ctx, r);
  // Embedded piles print their capacity in the tail for both directions, and their verdict leaves
  // the weight out for both, hence the fixed true.
  if (style == Style::Embedded) {
    embedded_tail(file, r, kEmbeddedTail);
    bearing_judgement(file, r, true);
    return;
  }
  // A pushed pile has no tail here because its formula block has already shown the allowable
  // capacity.
  if (pulled(r)) pull_out_tail(file, r, "%7.1f", "%6.1f");
  bearing_judgement(file, r, pulled(r));
}

// One pile of the cast-in-place style.
void print_bearing_pile_cast(const chapter_context& ctx, const formats::BearingSection& r, int c, int p,
                             std::string_view caption) {
  ChapterFile& file = ctx.file;
  const bool port = ctx.port_standard();
  if (c == 0 && p == 0) {
    file.place(Placement::Code1, "CW_SIJ02.PFM");
    // Third numbered item of the chapter, after the two that bearing_chapter_head printed with the
    // same counter.
    file.fieldf(99, "%d-3.各杭毎の支持力の検討", ctx.item_counter);
  }
  // The first pile of a case follows its caption with Code0, and later piles start with Code1. The
  // captions use the same scheme: Code0 right after the section title, Code1 from the second case
  // on.
  const Placement pile_code = p == 0 ? Placement::Code0 : Placement::Code1;
  if (p == 0) {
    file.place(c == 0 ? Placement::Code0 : Placement::Code1, "CW_SIJ03.PFM");
    // The %s needs a terminated string, which a string_view does not promise, so the caption is
    // copied. The temporary lives until the call has finished.
    file.fieldf(99, "(%d) %s", c + 1, std::string(caption).c_str());
  }
  if (port) {
    file.place(pile_code, "CW_SIJ31.PFM");
  } else {
    file.place_with_figure(pile_code, "CW_SIJ41.PFM", "CW_SIJ04.PZK");
  }
  file.field(0, kPileNames[pulled(r) ? 1 : 0]);
  file.field(1, port ? bearing_title_with_support(r) : bearing_title(r));
  bearing_layers(ctx, r);
  if (port) {
    cast_port_formula(file, r);
  } else {
    cast_other_formula(file, r);
  }
  section_block(ctx, r);
  if (port) {
    if (pulled(r)) pull_out_tail(file, r, "%5.1f", "%5.1f");
    bearing_judgement(file, r, pulled(r));
  } else {
    embedded_tail(file, r, kCastTail);
    // True for both directions: outside the port standard the verdict compares the force without
    // the pile's weight, as for embedded piles.
    bearing_judgement(file, r, true);
  }
}

// --- the negative-friction chapter -----------------------------------------

std::string_view friction_symbol(const chapter_context& ctx) { return ctx.port_standard() ? "ψ" : "Ｕ"; }

// The layer rows, the totals and the tip row under its own template.
void negative_layers(const chapter_context& ctx, const formats::NegativeFrictionSection& r, const char* tip_template,
                     const char* tip_figure = nullptr) {
  // Prints the layers as rows 1 to layer_count, the totals, and then the tip row as number
  // layer_count + 1; with four layers the tip is row 5. The tip template stays current on return,
  // which negative_friction_cast_in_place relies on.
  const layer_columns l = columns_of(r);
  layer_rows(ctx, l, r.layer_count, "CW_SYM08.PFM", "CW_SYM09.PFM", r.totals_line);
  if (tip_figure != nullptr) {
    ctx.file.place_with_figure(Placement::Code0, tip_template, tip_figure);
  } else {
    ctx.file.place(Placement::Code0, tip_template);
  }
  if (ctx.style() == Style::Driven) formula_2(ctx.file, 97);
  layer_fields(ctx, l, formats::kTipRow, r.layer_count + 1);
}

// The tip row carries a friction value for sand and one for clay; the soil flag decides which
// applies, 0 being sand.
double tip_friction(const formats::NegativeFrictionSection& r) {
  return r.tip_soil_flag == 0 ? r.layer_sand_friction[formats::kTipRow] : r.layer_clay_friction[formats::kTipRow];
}

void h_pile_dimensions(ChapterFile& file, const formats::NegativeFrictionSection& r) {
  file.number(96, "%6.3f", r.h_pile_line[0]);
  file.number(95, "%6.3f", r.h_pile_line[1]);
}

// Prints the method's explanation, the layer table, the friction force of the layers and then the
// tip resistance. The friction symbol depends on the standard, so it is written into the templates
// as a field.
void negative_friction_driven(const chapter_context& ctx, const formats::NegativeFrictionSection& r) {
  ChapterFile& file = ctx.file;
  const std::string_view symbol = friction_symbol(ctx);
  const bool h = ctx.h_pile();
  file.heading(0, "負の周面摩擦の検討");
  if (h) {
    file.place_with_figure(Placement::Code1, "CH_SYM00.PFM", "CH_SYM00.PZK");
  } else {
    file.place_with_figure(Placement::Code1, "CW_SYM00.PFM", "CW_SYM00.PZK");
  }
  formula_300(file, 98);
  formula_2(file, 97);
  file.field(0, symbol);
  file.place(Placement::Code2, "CW_SYM01.PFM");
  file.place_with_figure(Placement::Code1, "CW_SYM05.PFM", "CW_SYM05.PZK");
  file.field(0, symbol);
  file.field(1, "押込み杭");
  formula_2(file, 97);
  file.place(Placement::Code0, "CW_SYM0A.PFM");
  formula_2(file, 97);
  negative_layers(ctx, r, "CW_SYM0B.PFM");

  // Only the dimension fields differ between H piles and pipes. Fields 7 to 11 have the same
  // numbers in both templates and are filled once below.
  if (h) {
    file.place(Placement::Code0, "CH_SYM10.PFM");
    h_pile_dimensions(file, r);
  } else {
    file.place(Placement::Code0, "CW_SYM10.PFM");
    file.number(6, "%6.3f", r.section_line[0]);
  }
  file.number(7, "%7.3f", r.section_line[2]);
  file.number(8, "%6.1f", r.totals_line[0]);
  file.number(9, "%6.1f", r.totals_line[1]);
  file.number(10, "%6.1f", r.force_line[0]);
  file.field(11, symbol);

  const bool sandy = r.tip_soil_flag == 0;
  file.place(Placement::Code0, sandy ? (h ? "CH_SYM13.PFM" : "CW_SYM13.PFM") : (h ? "CH_SYM14.PFM" : "CW_SYM14.PFM"));
  if (h) {
    h_pile_dimensions(file, r);
  } else {
    // The pipe's dimension sits in field 4 of the sand template, after the three tip_line values,
    // and in field 1 of the cohesive one.
    file.number(sandy ? 4 : 1, "%6.3f", r.section_line[0]);
  }
  if (sandy) {
    formula_300(file, 98);
    formula_2(file, 97);
    file.field(0, symbol);
    file.number(1, "%4.1f", r.tip_line[0]);
    file.number(2, "%4.1f", r.tip_line[1]);
    file.number(3, "%4.1f", r.tip_line[2]);
    file.number(5, "%7.3f", r.section_line[3]);
    file.number(6, "%6.1f", r.layer_sand_friction[formats::kTipRow]);
    file.number(7, "%7.3f", r.section_line[2]);
    file.number(8, "%6.1f", r.force_line[1]);
  } else {
    file.field(0, symbol);
    file.number(2, "%7.3f", r.section_line[3]);
    file.number(3, "%7.3f", r.tip_line[3]);
    file.number(4, "%6.1f", r.layer_clay_friction[formats::kTipRow]);
    file.number(5, "%7.3f", r.section_line[2]);
    file.number(6, "%6.1f", r.force_line[1]);
  }
}

// Embedded piles: the N of each cohesive row of the table above, the given
// mean N or the N worked out from the row's cohesion.
void cohesive_n_values(ChapterFile& file, const formats::NegativeFrictionSection& r) {
  // The tip row is not stored next to the last layer, so the indices are collected first: three
  // layers give 0, 1, 2 and kTipRow.
  std::vector<int> rows;
  for (int i = 0; i < r.layer_count; ++i) rows.push_back(i);
  rows.push_back(formats::kTipRow);
  // The same threshold as in layer_fields, so the rows explained here are exactly those whose
  // strength the table shows.
  const auto cohesive = [&r](int i) { return r.layer_clay_strength[i] >= kPresence; };
  // Without a cohesive row the whole block is dropped, its opening template included.
  if (std::none_of(rows.begin(), rows.end(), cohesive)) return;
  file.place(Placement::Code0, "CW_SYM0E.PFM");
  file.number(0, "%5.1f", r.qu_divisor);
  for (int i : rows) {
    if (!cohesive(i)) continue;
    // Must agree with the numbering in negative_layers, as the printed number refers the reader
    // back to that table.
    const int number = i == formats::kTipRow ? r.layer_count + 1 : i + 1;
    // A stored cohesion means the N was worked out, and the divisor and cohesion are shown with
    // the result. Otherwise the N is the given mean and stands alone.
    const bool from_cohesion = r.layer_cohesion[i] >= kPresence;
    file.place(Placement::Code0, from_cohesion ? "CW_SYM0F.PFM" : "CW_SYM0G.PFM");
    file.fieldf(0, "番号%3d", number);
    if (from_cohesion) {
      file.number(1, "%5.1f", r.qu_divisor);
      file.number(2, "%8.3f", r.layer_cohesion[i]);
      file.number(3, "%7.3f", r.layer_clay_strength[i]);
    } else {
      file.number(1, "%7.3f", r.layer_clay_strength[i]);
    }
  }
}

// Serves both inner excavation and embedded piles. The option flag matters only for inner
// excavation, so the template choices test inner first.
void negative_friction_excavated(const chapter_context& ctx, const formats::NegativeFrictionSection& r) {
  ChapterFile& file = ctx.file;
  const bool inner = ctx.style() == Style::InnerExcavation;
  const bool o = ctx.option();
  file.heading(0, "負の周面摩擦の検討");
  if (inner) {
    file.place(Placement::Code1, o ? "CW_SYM60.PFM" : "CW_SYM03.PFM");
  } else {
    file.place_with_figure(Placement::Code1, "CW_SYM04.PFM", "CW_SYM04.PZK");
  }
  file.place(Placement::Code2, "CW_SYM01.PFM");
  file.place(Placement::Code1, inner ? (o ? "CW_SYM61.PFM" : "CW_SYM06.PFM") : "CW_SYM07.PFM");
  file.field(0, "押込み杭");
  file.place(Placement::Code0, inner ? (o ? "CW_SYM6A.PFM" : "CW_SYM0C.PFM") : "CW_SYM0D.PFM");
  negative_layers(ctx, r, inner ? (o ? "CW_SYM6B.PFM" : "CW_SYM1A.PFM") : "CW_SYM1B.PFM");
  if (!inner) cohesive_n_values(file, r);

  file.place(Placement::Code0, inner ? (o ? "CW_SYM62.PFM" : "CW_SYM11.PFM") : "CW_SYM12.PFM");
  file.number(6, "%6.3f", r.section_line[0]);
  file.number(7, "%7.3f", r.section_line[2]);
  file.number(8, "%6.1f", r.totals_line[0]);
  file.number(9, "%6.1f", r.totals_line[1]);
  file.number(10, "%6.1f", r.force_line[0]);

  const bool sandy = r.tip_soil_flag == 0;
  if (inner) {
    file.place(Placement::Code0, sandy ? (o ? "CW_SYM64.PFM" : "CW_SYM15.PFM") : (o ? "CW_SYM65.PFM" : "CW_SYM21.PFM"));
    // The treatment number comes from tip_method here, not from support_code as in the bearing
    // chapter. Its block must stand between the soil's lead template and the resistance formula.
    print_tip_treatment(file, r.tip_method, formats::tip_treatment_values(r), kNegativeTipTemplates);
    file.place(Placement::Code0, "CW_SYM20.PFM");
    file.number(0, "%6.3f", r.section_line[0]);
    file.number(1, "%7.3f", r.section_line[3]);
    file.number(2, "%7.1f", r.tip_line[0]);
    file.number(3, "%6.1f", tip_friction(r));
    file.number(4, "%7.3f", r.section_line[2]);
    file.number(5, "%7.1f", r.force_line[1]);
    return;
  }
  if (sandy) {
    file.place_with_figure(Placement::Code0, "CW_SYM22.PFM", "CW_SYM22.PZK");
  } else {
    file.place_with_figure(Placement::Code0, "CW_SYM23.PFM", "CW_SYM23.PZK");
  }
  // The sand and cohesive templates number their fields alike, so one set of calls serves both;
  // tip_friction picks the value that suits the soil.
  file.number(0, "%6.3f", r.section_line[0]);
  file.number(1, "%7.3f", r.section_line[3]);
  file.number(2, "%5.3f", r.tip_line[0]);
  file.number(3, "%5.1f", r.tip_line[1]);
  file.number(4, "%5.1f", tip_friction(r));
  file.number(5, "%7.3f", r.section_line[2]);
  file.number(6, "%6.1f", r.force_line[1]);
}

void negative_friction_cast_in_place(const chapter_context& ctx, const formats::NegativeFrictionSection& r) {
  ChapterFile& file = ctx.file;
  const bool port = ctx.port_standard();
  file.heading(0, "負の周面摩擦の検討");
  if (port) {
    file.place(Placement::Code1, "CW_SYM30.PFM");
  } else {
    file.place_with_figure(Placement::Code1, "CW_SYM40.PFM", "CW_SYM40.PZK");
  }
  // The writer has already advanced the counter. Of the negative-friction layouts this is the only
  // one that prints the number.
  file.fieldf(99, "%d.負の周面摩擦の検討", ctx.item_counter);
  file.place(Placement::Code0, port ? "CW_SYM01.PFM" : "CW_SYM02.PFM");
  if (port) {
    file.place(Placement::Code1, "CW_SYM31.PFM");
  } else {
    file.place_with_figure(Placement::Code1, "CW_SYM41.PFM", "CW_SYM41.PZK");
  }
  file.field(0, "押込み杭");
  if (port) {
    negative_layers(ctx, r, "CW_SYM32.PFM");
  } else {
    negative_layers(ctx, r, "CW_SYM42.PFM", "CW_SYM10.PZK");
  }
  // Fields 6 to 10 belong to the tip template placed inside negative_layers, whose fields 0 to 5
  // already hold the tip row. Placing another template before these lines would send the values to
  // the wrong one.
  file.number(6, "%6.3f", r.section_line[0]);
  file.number(7, "%7.3f", r.section_line[2]);
  file.number(8, "%7.1f", r.totals_line[0]);
  file.number(9, "%7.1f", r.totals_line[1]);
  file.number(10, "%5.1f", r.force_line[0]);

  const bool sandy = r.tip_soil_flag == 0;
  if (port) {
    if (sandy) {
      file.place(Placement::Code0, "CW_SYM33.PFM");
      file.place(Placement::Code0, "CW_SYM35.PFM");
      file.number(0, "%5.1f", r.tip_line[0]);
    } else {
      file.place(Placement::Code0, "CW_SYM34.PFM");
      file.place(Placement::Code0, "CW_SYM36.PFM");
      file.number(0, "%5.1f", r.tip_line[1]);
      file.number(1, "%5.1f", r.tip_line[0]);
    }
    // The inner-excavation style uses this template too, with the same field order but wider
    // formats for the tip value, the friction and the force.
    file.place(Placement::Code0, "CW_SYM20.PFM");
    file.number(0, "%6.3f", r.section_line[0]);
    file.number(1, "%7.3f", r.section_line[3]);
    file.number(2, "%5.1f", r.tip_line[0]);
    file.number(3, "%5.1f", tip_friction(r));
    file.number(4, "%7.3f", r.section_line[2]);
    file.number(5, "%5.1f", r.force_line[1]);
    return;
  }
  if (sandy) {
    file.place_with_figure(Placement::Code0, "CW_SYM43.PFM", "CW_SYM43.PZK");
  } else {
    file.place_with_figure(Placement::Code0, "CW_SYM44.PFM", "CW_SYM44.PZK");
  }
  file.number(0, "%6.3f", r.section_line[0]);
  file.number(1, "%7.3f", r.section_line[3]);
  file.number(3, "%5.1f", r.tip_line[1]);
  file.number(4, "%8.1f", tip_friction(r));
  file.number(5, "%7.3f", r.section_line[2]);
  file.number(6, "%5.1f", r.force_line[1]);
}

// The negative-friction check: the force against both limits, half-width
// verdicts.
void negative_friction_judgement(const chapter_context& ctx, const formats::NegativeFrictionSection& r) {
  ChapterFile& file = ctx.file;
  // The kind is read directly because h_pile() separates only two cases, while this check has a
  // third kind with its own template.
  const int kind = ctx.h().group_pile_kind;
  file.place(Placement::Code0, kind == formats::kHeaderGroupPipePiles ? "CW_SYM24.PFM"
                               : kind == formats::kHeaderGroupHPiles  ? "CH_SYM24.PFM"
                                                                      : "CC_SYM24.PFM");
  file.number(0, "%6.1f", r.force_line[2]);
  file.number(1, "%6.1f", r.force_line[1]);
  file.number(2, "%6.1f", r.force_line[0]);
  file.number(3, "%7.1f", r.limit_line[0]);
  file.number(4, "%4.0f", r.check_line[0]);
  file.number(5, "%6.1f", r.check_line[1]);
  file.number(6, "%7.0f", r.check_line[2]);
  // The third kind shares the first dimension field with pipes but has no second one. Remaining
  // kinds fall through to the H-pile dimensions.
  if (kind == formats::kHeaderGroupPipePiles || kind == kThirdPileKind) {
    file.number(7, "%6.3f", r.section_line[0]);
    if (kind == formats::kHeaderGroupPipePiles) file.number(8, "%6.3f", r.section_line[1]);
  } else {
    file.number(99, "%6.3f", r.h_pile_line[2]);
    file.number(98, "%6.3f", r.h_pile_line[0]);
    file.number(97, "%6.3f", r.h_pile_line[3]);
    file.number(96, "%6.3f", r.h_pile_line[1]);
    // The same value as field 97; the template shows it in two places.
    file.number(95, "%6.3f", r.h_pile_line[3]);
  }
  file.number(9, "%7.3f", r.check_line[3]);
  file.number(10, "%7.1f", r.limit_line[1]);
  // One force is tested against two limits, with equality passing. The first limit fills fields 11
  // and 12, the second 13 and 14. A force of 800 against limits of 900 and 750 prints OK and then
  // OUT. The force stands on the left, so the sign is ≦ where the bearing verdict has ≧.
  for (int k = 0; k < 2; ++k) {
    const bool ok = r.force_line[2] <= r.limit_line[k];
    file.field(11 + 2 * k, ok ? "≦ " : "＞ ");
    file.field(12 + 2 * k, ok ? "OK " : "OUT");
  }
}

}  // namespace

int write_bearing_capacity_chapter(const formats::JobHeader& job, const bearing_chapter_settings& settings,
                                   const std::vector<std::unique_ptr<formats::BearingSection>>& records,
                                   int item_counter) {
  ChapterFile file(formats::kAnchorageCaseChapters[0], "支持力の検討", job);
  // The counter goes in unchanged, since bearing_chapter_head advances it once there is a record
  // to print.
  chapter_context ctx{file, settings, item_counter};
  // Runs on across the cases: the records are expected case by case, with the piles in order
  // within each. With two cases of two piles, records 0 and 1 belong to the first case, 2 and 3 to
  // the second.
  std::size_t next = 0;
  for (int c = 0; c < settings.bearing_case_count; ++c) {
    const std::string_view caption = bearing_caption(settings.header, c);
    // A short record list ends the output early instead of reading past its end; three records for
    // two cases of two piles leave the second case with one pile.
    for (int p = 0; p < settings.bearing_pile_count && next < records.size(); ++p) {
      // The pointer is dereferenced without a test, so the list must not contain null entries.
      const formats::BearingSection& r = *records[next++];
      // Printed from inside the loop so that an empty list yields no heading and returns the
      // counter unchanged, leaving no gap in the numbering.
      if (c == 0 && p == 0) bearing_chapter_head(ctx);
      if (ctx.style() == Style::CastInPlace) {
        print_bearing_pile_cast(ctx, r, c, p, caption);
      } else {
        print_bearing_pile(ctx, r, c, p, caption);
      }
    }
  }
  file.close();
  return ctx.item_counter;
}

int write_negative_friction_chapter(const formats::JobHeader& job, const bearing_chapter_settings& settings,
                                    const formats::NegativeFrictionSection& record, int item_counter) {
  ChapterFile file(formats::kAnchorageCaseChapters[1], "負の周面摩擦の検討", job);
  // Advanced at once, unlike in the bearing chapter, because the record is passed by reference and
  // the chapter is therefore printed on every call.
  chapter_context ctx{file, settings, item_counter + 1};
  switch (ctx.style()) {
    case Style::Driven: negative_friction_driven(ctx, record); break;
    case Style::InnerExcavation:
    case Style::Embedded: negative_friction_excavated(ctx, record); break;
    default: negative_friction_cast_in_place(ctx, record); break;
  }
  // Common to all styles and placed last, since it sets the forces derived above against the two
  // limits.
  negative_friction_judgement(ctx, record);
  file.close();
  return ctx.item_counter;
}

}  // namespace ancrep
