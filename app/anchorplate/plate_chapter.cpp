/*
 * Writes the report chapter on the plate's section as a run of templates, each followed by the
 * values of its numbered fields. write_plate_chapter picks the branch by design method; each
 * branch writes its introduction, then the section and the load cases of each bar direction.
 * Stresses and capacities are read from finished check objects; only plate dimensions and verdicts
 * are worked out here. Field numbers start again from template to template, so field lines must
 * follow their own place call and precede the next. The helpers share one ChapterFile by
 * reference, and commit ends the chapter.
 */
#include "app/anchorplate/plate_chapter.h"

#include "project/byte_text.h"
#include "formats/number_text.h"
#include "reports/common/chapter_file.h"

namespace anchorplate {

namespace {

using report::ChapterFile;
using report::Placement;

constexpr const char* kTitle = "控え版断面検討";
constexpr const char* kHeading = "控え版の断面検討";
// The arrays sized by kDirectionCount are indexed by direction, horizontal bars first, so entries
// at one position belong together.
constexpr std::array<const char*, kDirectionCount> kDirectionHeadings = {"水平方向の断面検討", "鉛直方向の断面検討"};
constexpr std::array<const char*, kDirectionCount> kSectionTemplates = {"BANSGM01.PFM", "BANSGM03.PFM"};
constexpr std::array<const char*, kDirectionCount> kSectionFigures = {"BANSGM01.PZK", "BANSGM03.PZK"};
constexpr std::int16_t kRightAligned = 2;
// The modular ratio of the allowable-stress method.
constexpr double kModularRatio = 15.0;
// The strain term of the crack-width formula: shrinkage and creep.
constexpr double kShrinkageStrain = 0.00015;
constexpr int kNewCrackFormula = 1;
// The field of the relation of a limit-state check to its limit.
constexpr int kLimitRelationField = 15;

// The field lines of one chapter: numbers in their patterns and widths,
// texts as they stand, and the two lines of a stress check.
class Fields {
public:
  explicit Fields(ChapterFile& chapter) : chapter_(chapter) {}

  void number(int field, double value, std::string_view pattern, int width) {
    chapter_.field(field, field_text(value, pattern, width));
  }
  void text(int field, std::string_view text) { chapter_.field(field, text); }
  // " ≦ " or " ＞ " in the relation's field and "OK" or "OUT" in the verdict's:
  // a value equal to its limit passes.
  void judgement(int relation_field, int verdict_field, double value, double limit) {
    // Compares the value as handed in, not its printed text, so two numbers that print alike can
    // still give OUT.
    const bool ok = value <= limit;
    chapter_.field(relation_field, ok ? " ≦ " : " ＞ ");
    chapter_.field(verdict_field, ok ? "OK" : "OUT");
  }
  // The verdict takes the field right after the relation, so a call with 10 also fills 11.
  void stress_check(int relation_field, double value, double limit) {
    judgement(relation_field, relation_field + 1, value, limit);
  }

private:
  // Held by reference, so a Fields must not outlive its chapter.
  ChapterFile& chapter_;
};

// The plate's dimensions as the chapter prints them, per direction.
struct PlateFigures {
  const app::AnchorPlate& plate;
  int direction;

  double thickness() const { return plate.plate_thickness; }
  double cover() const { return plate.bar_cover[static_cast<std::size_t>(direction)]; }
  double pitch() const { return plate.bar_pitch[static_cast<std::size_t>(direction)]; }
  // Thickness is in m and cover in cm: 0.50 m with 10 cm of cover gives 40 cm. The depth comes
  // from the plate, not from the check, so both must have been given the same dimensions for the
  // printed steps to agree.
  double effective_depth() const { return thickness() * 100.0 - cover(); }  // cm
  double height() const { return plate.plate_top_level - plate.plate_bottom_level; }
};

// The bar layer of one direction, as both methods report it.
struct SectionData {
  // Filled by position from brace lists. Six doubles in a row accept any order without an error,
  // so a reordering here has to be repeated at both calls of write_section.
  std::string bar;
  double TAs, U, p, k, j, modular_ratio;
};

// The direction's heading, its section template with the figure, and the
// section fields: the thickness twice (horizontal bars only), the section,
// the bars and the modular ratio in field 99.
void write_section(ChapterFile& chapter, const PlateFigures& f, const SectionData& s) {
  const auto d = static_cast<std::size_t>(f.direction);
  chapter.heading(2, kDirectionHeadings[d]);
  chapter.place_with_figure(Placement::Code0, kSectionTemplates[d], kSectionFigures[d]);
  Fields out(chapter);
  // Vertical bars leave fields 0 and 1 unwritten; the numbers from 2 on mean the same in both
  // directions.
  if (f.direction == kHorizontalBars) {
    out.number(0, f.thickness(), "##0.00", 6);
    out.number(1, f.thickness() * 2.0, "##0.00", 6);
  }
  out.number(2, f.thickness() * 100.0, "###0.0", 6);
  out.number(3, f.cover(), "###0.0", 6);
  out.number(4, f.effective_depth(), "###0.0", 6);
  out.text(5, s.bar);
  out.number(6, f.pitch(), "###0", 4);
  out.number(7, s.TAs, "###0.00", 7);
  out.number(8, s.U, "####0.0", 7);
  out.number(9, s.p, "#0.000000", 9);
  out.number(10, s.k, "###0.000", 8);
  out.number(11, s.j, "###0.000", 8);
  out.number(99, s.modular_ratio, "#0.00", 5);
}

// Fields 01 and 02 of a load block: the span and the width the moment acts
// on (horizontal bars), or the plate's height and the tie spacing (vertical).
void write_span(Fields& out, const PlateFigures& f, double tlen, double Be) {
  // The tie spacing is field 1 for horizontal bars and field 2 for vertical ones, so the direction
  // must be that of the template placed before.
  if (f.direction == kHorizontalBars) {
    out.number(1, tlen, "###0.000", 8);
    out.number(2, Be, "##0.00", 6);
  } else {
    out.number(1, f.height(), "####0.00", 8);
    out.number(2, tlen, "###0.000", 8);
  }
}

// ---- Allowable stresses ------------------------------------------------------

constexpr std::array<const char*, kDirectionCount> kSigmaCaseTemplates = {"BANSGM02.PFM", "BANSGM04.PFM"};
// Indexed by load case, so the order must be that of the cases in sigma_checks.
constexpr std::array<const char*, kCaseCount> kSigmaCaseCaptions = {"(常  時)", "(地震時)", "(けん引力作用時)"};

// Four stresses share one pattern: the value, its allowable value, then the relation and the
// verdict. stress_check writes the last two, which is why 11, 16, 20 and 25 do not appear below.
void write_sigma_case(ChapterFile& chapter, const PlateFigures& f, int load_case, const CCalBanSigma& check) {
  const auto& r = check.results();
  chapter.place(Placement::Code0, kSigmaCaseTemplates[static_cast<std::size_t>(f.direction)]);
  Fields out(chapter);
  out.text(99, kSigmaCaseCaptions[static_cast<std::size_t>(load_case)]);
  out.number(0, check.Ten, "#####0.000", 10);
  write_span(out, f, check.tlen, r.Be);
  out.number(3, r.M, "#####0.000", 10);
  out.number(4, r.S, "#####0.000", 10);
  out.number(5, r.TAs, "###0.00", 7);
  out.number(6, r.j, "###0.000", 8);
  out.number(7, f.effective_depth(), "###0.0", 6);
  out.number(8, r.Sigmas, "####0.00", 8);
  out.number(9, check.Sigmasa, "###0.00", 7);
  out.stress_check(10, r.Sigmas, check.Sigmasa);
  out.number(12, r.k, "###0.000", 8);
  out.number(13, r.Sigmac, "####0.00", 8);
  out.number(14, check.Sigmaca, "###0.00", 7);
  out.stress_check(15, r.Sigmac, check.Sigmaca);
  out.number(17, r.Tau, "####0.00", 8);
  out.number(18, check.Taua, "###0.00", 7);
  out.stress_check(19, r.Tau, check.Taua);
  out.number(21, r.U, "####0.0", 7);
  out.number(22, r.Tauzero, "####0.00", 8);
  out.number(23, check.Tauzeroa, "###0.00", 7);
  out.stress_check(24, r.Tauzero, check.Tauzeroa);
}

void write_allowable_stress_sections(ChapterFile& chapter, const PlateChecks& checks, const app::AnchorPlate& plate) {
  chapter.heading(1, kHeading);
  chapter.place(Placement::Code0, "BANSGM.PFM");
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const auto& cases = checks.sigma_checks[static_cast<std::size_t>(direction)];
    const PlateFigures f{plate, direction};
    // Case 0 supplies the section for the whole direction and is read without a test, so it must
    // hold a check. The loop below skips a case that is empty.
    const auto& r = cases[0]->results();
    write_section(chapter, f, {r.TekKei, r.TAs, r.U, r.p, r.k, r.j, kModularRatio});
    for (int load_case = 0; load_case < kCaseCount; ++load_case) {
      if (const auto& check = cases[static_cast<std::size_t>(load_case)]) write_sigma_case(chapter, f, load_case, *check);
    }
  }
}

// ---- Limit states ------------------------------------------------------------

struct LimitStateSwitches {
  bool towing;     // the towing load enters the normal case
  bool new_crack;  // the 2002 crack-width formula
};

// The crack-width formula of a rule, set as a figure, and the legend of its
// symbols: the 1996 formula has no k2 and k3, so its legend names neither.
struct CrackFormula {
  // Layout, figure and legend of one rule travel together, so the choice between the rules is made
  // once, in write_introduction.
  const char* layout;
  const char* figure;
  const char* legend;
};
constexpr CrackFormula kCrackFormula1996{"BANGNM4.PFM", "BANGNM4.PZK", "BANGNM5.PFM"};
constexpr CrackFormula kCrackFormula2002{"BANGNM4A.PFM", "BANGNM4A.PZK", "BANGNM5A.PFM"};

void write_introduction(ChapterFile& chapter, const LimitStateSwitches& s) {
  chapter.heading(1, kHeading);
  chapter.place(Placement::Code0, "BANGNM1.PFM");
  chapter.place_with_figure(Placement::Code1, "BANGNM2.PFM", "BANGNM2.PZK");
  chapter.place(Placement::Code0, "BANGNM3.PFM");
  const CrackFormula& crack = s.new_crack ? kCrackFormula2002 : kCrackFormula1996;
  chapter.place_with_figure(Placement::Code0, crack.layout, crack.figure);
  chapter.place(Placement::Code0, crack.legend);
}

// The factored tie force with its parts, the span, the design moment and
// shear of one limit state.
void write_loads(Fields& out, const PlateFigures& f, const CCalBanGanma& g, int state, bool with_towing) {
  const auto s = static_cast<std::size_t>(state);
  const auto& r = g.results();
  // The factors and forces use fields 98 down to 95, apart from the running numbers that start at
  // 0.
  out.number(98, g.Gnmf[kOtherLoads][s], "##0.00", 6);
  out.number(97, g.Ten[kOtherLoads][s], "#####0.000", 10);
  // Field 0 below holds the sum of both load kinds whatever this flag says, so the printed parts
  // add up only if the towing term is zero when it is left out.
  if (with_towing) {
    out.number(96, g.Gnmf[kTowingLoad][s], "##0.00", 6);
    out.number(95, g.Ten[kTowingLoad][s], "#####0.000", 10);
  }
  out.number(0, r.TGnmf[s], "#####0.000", 10);
  write_span(out, f, g.tlen, r.Be);
  out.number(3, r.Md[s], "#####0.000", 10);
  out.number(4, r.Vd[s], "#####0.000", 10);
}

void write_ultimate_bending(Fields& out, const PlateFigures& f, const CCalBanGanma& g) {
  const auto& r = g.results();
  const auto& m = g.materials();
  out.number(0, r.Md[kUltimate], "####0.000", 9);
  out.number(1, f.effective_depth(), "######0.0", 9);
  out.number(2, r.TAs, "#####0.00", 9);
  out.number(3, r.p, "#0.000000", 9);
  out.number(4, m.fyk, "######0.0", 9);
  out.number(5, g.Gnms[kUltimate], "#####0.00", 9);
  out.number(6, m.fyd[kUltimate], "#####0.00", 9);
  out.number(7, m.fdck, "######0.0", 9);
  out.number(8, g.Gnmc[kUltimate], "#####0.00", 9);
  out.number(9, m.fdcd[kUltimate], "#####0.00", 9);
  out.number(10, g.Gnmb[kBendingCapacity][kUltimate], "#####0.00", 9);
  out.number(11, r.Mud, "####0.000", 9);
  out.number(12, g.Gnmi[kUltimate], "#####0.00", 9);
  out.number(13, r.ans[0], "#####0.00", 9);
  // The limit 1.0 restates the one in checks_hold. The two have to change together, or the page
  // and the bar search would disagree.
  out.judgement(kLimitRelationField, 14, r.ans[0], 1.0);
}

// The shear capacity of one limit state, with the structure factor of that
// limit state that the check multiplies by in field 12.
void write_shear(Fields& out, const PlateFigures& f, const CCalBanGanma& g, int state) {
  const auto s = static_cast<std::size_t>(state);
  const auto& r = g.results();
  const auto& m = g.materials();
  const bool ultimate = state == kUltimate;
  // ans[3] is already divided by the 0.7 share of Vcd, so both states are judged against 1.0. For
  // D29, 150 / 250.036 / 0.7 gives 0.86.
  const double ratio = r.ans[ultimate ? 1 : 3];
  out.number(0, r.Vd[s], "####0.000", 9);
  out.number(1, f.effective_depth(), "######0.0", 9);
  out.number(2, r.p, "#0.000000", 9);
  out.number(3, r.Betad, "####0.000", 9);
  out.number(4, r.Betap, "####0.000", 9);
  out.number(5, r.Betan, "####0.000", 9);
  out.number(6, m.fdck, "######0.0", 9);
  out.number(7, g.Gnmc[s], "#####0.00", 9);
  out.number(8, m.fdcd[s], "#####0.00", 9);
  // The serviceability strength is stored unrounded and shortened only by this pattern: 0.5769
  // prints as 0.58, while Vcd rests on the longer value.
  out.number(9, r.fvcd[s], "#####0.00", 9);
  out.number(10, g.Gnmb[kShearCapacity][s], "#####0.00", 9);
  out.number(11, ultimate ? r.Vyd : r.Vcd, "####0.000", 9);
  out.number(12, g.Gnmi[s], "#####0.00", 9);
  out.number(13, ratio, "#####0.00", 9);
  out.judgement(kLimitRelationField, 14, ratio, 1.0);
}

void write_crack_width(Fields& out, const PlateFigures& f, const CCalBanGanma& g, bool new_crack) {
  const auto& r = g.results();
  const auto& m = g.materials();
  out.number(0, g.Wlimk, "###0.0000", 9);
  out.number(1, r.Wlim, "#0.000000", 9);
  out.number(2, r.Md[kServiceability], "####0.000", 9);
  out.number(3, m.k1, "######0.0", 9);
  // SetGanma fills k2 and k3 under either formula, so the flag, not the values, decides whether
  // they are printed. It must be the flag that chose the template.
  if (new_crack) {
    out.number(12, m.k2, "####0.000", 9);
    out.number(13, m.k3, "####0.000", 9);
  }
  out.number(4, f.cover(), "######0.0", 9);
  out.number(5, f.pitch(), "########0", 9);
  // This pattern has no 0 before the point, so a value below 1 would lose its leading zero; 28.6
  // prints as 28.60.
  out.number(6, r.TekD, "######.00", 9);
  out.number(7, r.Sigmas, "#####0.00", 9);
  out.number(8, m.Es, "######0.0", 9);
  // Repeats the strain term written as a literal in CCalBanGanma::crack_width, so a change there
  // needs the same change here.
  out.number(9, kShrinkageStrain, "##0.00000", 9);
  out.number(10, r.ans[2], "#0.000000", 9);
  // The verdict sits in field 11 here and in 14 in the other limit-state blocks, while the
  // relation stays in 15; judgement therefore takes the two numbers separately.
  out.judgement(kLimitRelationField, 11, r.ans[2], r.Wlim);
}

constexpr std::array<const char*, kDirectionCount> kUltimateTemplates = {"BANGNM6.PFM", "BANGNM7.PFM"};
constexpr std::array<const char*, kDirectionCount> kUltimateTowingTemplates = {"BANGNM6A.PFM", "BANGNM7A.PFM"};
// Two captions, so the limit-state method can print at most two load cases; the index is not
// checked.
constexpr std::array<const char*, 2> kUltimateCaseCaptions = {"常  時", "地震時"};
constexpr std::array<const char*, kDirectionCount> kServiceTemplates = {"BANGNM12.PFM", "BANGNM13.PFM"};
constexpr std::array<const char*, kDirectionCount> kServiceTowingTemplates = {"BANGNM15.PFM", "BANGNM16.PFM"};

// Keep-together heights of the blocks that follow them.
constexpr int kFirstUltimateBlock = 30;
// Smaller than the first block, which also carries the heading of the limit state.
constexpr int kLaterUltimateBlock = 28;
constexpr int kShearBlock = 16;
constexpr int kServiceBlock = 31;
constexpr int kServiceBlockNewCrack = 33;
constexpr int kServiceShearBlock = 15;

void write_ultimate_case(ChapterFile& chapter, const PlateFigures& f, int load_case, const CCalBanGanma& g,
                         const LimitStateSwitches& s) {
  const auto d = static_cast<std::size_t>(f.direction);
  Fields out(chapter);
  if (load_case == 0) {
    chapter.block_size(kFirstUltimateBlock);
    chapter.place(Placement::Code0, "ETCMDS.PFM");
    out.text(99, "  1) 終局限界状態");
  } else {
    chapter.block_size(kLaterUltimateBlock);
  }
  // Towing is itemised in the first load case alone. The same flag picks the template and goes to
  // write_loads, so fields 95 and 96 are written just when the towing template is in place.
  const bool with_towing = s.towing && load_case == 0;
  chapter.place(Placement::Code0, with_towing ? kUltimateTowingTemplates[d] : kUltimateTemplates[d]);
  out.text(99, kUltimateCaseCaptions[static_cast<std::size_t>(load_case)]);
  write_loads(out, f, g, kUltimate, with_towing);
  chapter.place(Placement::Code0, "BANGNM8.PFM");
  write_ultimate_bending(out, f, g);
  chapter.spacer();
  chapter.block_size(kShearBlock);
  chapter.place(Placement::Code0, "BANGNM9.PFM");
  write_shear(out, f, g, kUltimate);
  chapter.spacer();
}

void write_serviceability(ChapterFile& chapter, const PlateFigures& f, const CCalBanGanma& g,
                          const LimitStateSwitches& s) {
  const auto d = static_cast<std::size_t>(f.direction);
  Fields out(chapter);
  // The height is set before the heading is placed, so that heading, loads and crack width count
  // as one block.
  chapter.block_size(s.new_crack ? kServiceBlockNewCrack : kServiceBlock);
  chapter.place(Placement::Code1, "ETCMDS.PFM");
  out.text(99, "  2) 使用限界状態");
  chapter.place(Placement::Code0, s.towing ? kServiceTowingTemplates[d] : kServiceTemplates[d]);
  write_loads(out, f, g, kServiceability, s.towing);
  // Fields 5 to 8 continue the numbers of write_loads on the same template, so they must come
  // before the next place call, after which the numbering restarts at 0.
  const auto& r = g.results();
  out.number(5, r.TAs, "###0.00", 7);
  out.number(6, r.j, "###0.000", 8);
  out.number(7, f.effective_depth(), "###0.0", 6);
  out.number(8, r.Sigmas, "####0.00", 8);
  chapter.place(Placement::Code0, s.new_crack ? "BANGNM14.PFM" : "BANGNM10.PFM");
  write_crack_width(out, f, g, s.new_crack);
  chapter.spacer();
  chapter.block_size(kServiceShearBlock);
  chapter.place(Placement::Code0, "BANGNM11.PFM");
  write_shear(out, f, g, kServiceability);
  chapter.spacer();
}

void write_limit_state_sections(ChapterFile& chapter, const PlateChecks& checks, const PlateLoads& loads,
                                const app::AnchorPlate& plate) {
  // Both switches are fixed once for the chapter, so the introduction and the later blocks follow
  // the same crack formula.
  const LimitStateSwitches s{loads.towing(), plate.crack_check_code == kNewCrackFormula};
  write_introduction(chapter, s);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const auto& cases = checks.gamma_checks[static_cast<std::size_t>(direction)];
    const PlateFigures f{plate, direction};
    // Each case below case_count is dereferenced without a test and has to hold a check. Case 0
    // also supplies the section and the serviceability state, which is printed once per direction.
    const CCalBanGanma& normal = *cases[0];
    const auto& r = normal.results();
    write_section(chapter, f, {r.TekKei, r.TAs, r.U, r.p, r.k, r.j, r.Nn});
    for (int load_case = 0; load_case < checks.case_count; ++load_case)
      write_ultimate_case(chapter, f, load_case, *cases[static_cast<std::size_t>(load_case)], s);
    write_serviceability(chapter, f, normal, s);
  }
}

}  // namespace

// Reads two things from the pattern: how many characters follow the point and whether a 0 stands
// before it. The number of # signs has no effect. "##0.00" is 6 long with its point at index 3, so
// it asks for 6 - 3 - 1 = 2 decimals.
std::string pattern_text(double value, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  std::string text = formats::fixed_decimals(value, decimals);
  // Without a point, substr returns the whole pattern, so "###0" counts as having its zero.
  const bool digit_before_point = pattern.substr(0, point).find('0') != std::string_view::npos;
  if (!digit_before_point) {
    // Stepping over a minus sign lets -0.50 become -.50 just as 0.50 becomes .50. 10.50 stays
    // whole because its first two characters are not "0.".
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    if (text.compare(start, 2, "0.") == 0) text.erase(start, 1);
  }
  return text;
}

// The width is not derived from the pattern. In the calls above it equals the pattern's length, so
// a longer pattern needs its width raised too.
std::string field_text(double value, std::string_view pattern, int width) {
  return app::AddSpace(pattern_text(value, pattern), static_cast<std::int16_t>(width), kRightAligned);
}

bool write_plate_chapter(const formats::JobHeader& header, const PlateChecks& checks, const PlateLoads& loads,
                         const app::AnchorPlate& plate) {
  ChapterFile chapter(kPlateChapterName, kTitle, header);
  // Any method other than kAllowableStresses takes the limit-state branch. The branches read
  // different arrays, sigma_checks or gamma_checks, so the one for the chosen method must be
  // filled.
  if (checks.method == kAllowableStresses) {
    write_allowable_stress_sections(chapter, checks, plate);
  } else {
    write_limit_state_sections(chapter, checks, loads, plate);
  }
  // The result of commit is the only sign of failure the caller gets from this function.
  return chapter.commit();
}

}  // namespace anchorplate
