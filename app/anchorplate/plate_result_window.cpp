/*
 * Builds and fills the window that shows the results of the anchor-plate check. build() lays out
 * all four tabs with placeholder texts, whatever the design method; when the form loads, Filler
 * hides the two tabs of the other method and writes values and marks into the labels. The two
 * halves meet only in the control names and the numbering of the lblKekka cells, so a change of
 * numbering in one must be made in the other. window_inputs() turns the check's results into the
 * fields that Filler reads.
 */
#include "app/anchorplate/plate_result_window.h"

#include <charconv>
#include <iterator>
#include <string>

#include "app/ui/format.h"
#include "app/ui/marks.h"
#include "formats/load_cases.h"

namespace anchorplate {

namespace {

using ui::Control;
using ui::Form;
using ui::Kind;

constexpr const char* kCaption = "控え版断面計算結果";
constexpr int kWidth = 8160;  // twips
constexpr int kHeight = 5325;
constexpr std::uint32_t kInfoTipBack = 0xFFFFE1;

constexpr const char* kNone = ui::kNoValue;

constexpr int kSigmaTab = 0;  // tabs 0 and 1, by direction
constexpr int kGammaTab = 2;  // tabs 2 and 3, by direction
// Two cells for the bar and its pitch, then ten for each of three cases: 2 + 3 * 10 = 32. The ten
// are moment, shear and four stresses with a mark each.
constexpr int kSigmaCells = 32;  // lblKekka per allowable-stress tab
// Two cells for the bar and its pitch, six for each of two ultimate cases and six for
// serviceability: 2 + 2 * 6 + 6 = 20.
constexpr int kGammaCells = 20;  // lblKekka per limit-state tab
constexpr int kGammaFirstCell = kSigmaCells * kDirectionCount;
// Three case heads and six row captions; a limit-state tab has four heads and six rows.
constexpr int kSigmaTitles = 9;  // lblTitle per allowable-stress tab
constexpr int kGammaTitles = 10;
constexpr int kGammaFirstTitle = kSigmaTitles * kDirectionCount;
using formats::kSeismicCase;
constexpr int kSeismicCaseSet = 2;

// Geometry in twips, inside the tab control.
constexpr int kRowHeight = 330;
constexpr int kLeft = 180;
constexpr int kBarTop = 540;
constexpr int kTableTop = 1080;
constexpr int kCaptionWidth = 2400;
constexpr int kColumnWidth = 1640;
constexpr int kMarkWidth = 330;
// A value and its mark together fill a column: 1310 + 330 = 1640.
constexpr int kValueWidth = kColumnWidth - kMarkWidth;

// First lblKekka index of a tab: 0, 32, 64 and 84 for tabs 0 to 3. Builder and Filler both count
// from here, which keeps them on the same cells.
int cell_base(int tab) { return tab < kGammaTab ? kSigmaCells * tab : kGammaFirstCell + kGammaCells * (tab - kGammaTab); }

std::string number(double value, const char* pattern) { return ui::format_number(value, pattern); }

// The number as its shortest text: 250 gives "250", 125.5 "125.5".
std::string plain_number(double value) {
  // The shortest text of a double fits in 32 characters. to_chars writes no terminating zero, so
  // the string is made from the two ends.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

// ---- Building --------------------------------------------------------------

class Builder {
public:
  // Keeps references only, so the form and the tab control must outlive the builder.
  Builder(Form& form, Control& tabs) : form_(form), tabs_(tabs) {}

  // Adds one label to a tab. Cells are looked up by name and index, so lblTitle and lblKekka are
  // numbered through all four tabs and do not restart on each. The back colour goes with the box:
  // a label without one has neither.
  Control& label(int tab, const char* name, int index, ui::Rect where, ui::Align align, const char* caption,
                 bool boxed = true) {
    Control& l = form_.add(Kind::Label, name, index, &tabs_);
    l.set_tab_slot(tab);
    l.set_geometry(where);
    l.set_caption(caption);
    ui::Style style;
    style.align = align;
    style.boxed = boxed;
    style.back_colour = kInfoTipBack;
    style.has_back_colour = boxed;
    l.set_style(style);
    return l;
  }
  void title(int tab, int index, ui::Rect where, const char* caption) {
    label(tab, "lblTitle", index, where, ui::Align::Centre, caption);
  }
  void cell(int tab, int index, ui::Rect where, const char* placeholder = "9999999999") {
    label(tab, "lblKekka", index, where, ui::Align::Right, placeholder);
  }
  void mark_cell(int tab, int index, ui::Rect where) {
    label(tab, "lblKekka", index, where, ui::Align::Centre, ui::kPassMark);
  }

  // The bar and its pitch, "ctc" between them.
  void bar_boxes(int tab) {
    const int b = cell_base(tab);
    label(tab, "lblKekka", b, {kLeft, kBarTop, 1000, kRowHeight}, ui::Align::Centre, "D16");
    label(tab, "Label1", tab, {kLeft + 1000, kBarTop, 480, kRowHeight}, ui::Align::Centre, "ctc", false);
    cell(tab, b + 1, {kLeft + 1480, kBarTop, 800, kRowHeight}, "250");
  }

  static int column_left(int column) { return kLeft + kCaptionWidth + column * kColumnWidth; }
  // A value filling its column, or a value with its mark to the right.
  void value_row(int tab, int top, int column, int index, int height = kRowHeight) {
    cell(tab, index, {column_left(column), top, kColumnWidth, height});
  }
  // A check takes two neighbouring indices, the value at index and its mark at index + 1. The
  // filler relies on this pairing.
  void check_row(int tab, int top, int column, int index) {
    cell(tab, index, {column_left(column), top, kValueWidth, kRowHeight});
    mark_cell(tab, index + 1, {column_left(column) + kValueWidth, top, kMarkWidth, kRowHeight});
  }

private:
  Form& form_;
  Control& tabs_;
};

// Lays out the load cases as columns and the quantities as rows. On tab 1, the vertical bars, the
// cells start at 32 and the titles at 9.
void build_sigma_tab(Builder& b, int direction) {
  const int tab = kSigmaTab + direction;
  const int cells = cell_base(tab);
  const int titles = kSigmaTitles * direction;
  b.bar_boxes(tab);
  static const char* const kHeads[] = {"常時", "地震時", "けん引時"};
  for (int c = 0; c < kCaseCount; ++c)
    b.title(tab, titles + c, {Builder::column_left(c), kTableTop, kColumnWidth, kRowHeight}, kHeads[c]);
  // The moment and shear act on a strip 1 m wide, as the chapter gives them.
  // The stress rows show the stress that acts, its mark the check against
  // the allowable stress.
  static const char* const kRows[] = {"曲げモーメント(kN･m/m)", "せん断力(kN/m)",      "引張応力度(N/mm2)",
                                      "圧縮応力度(N/mm2)",      "せん断応力度(N/mm2)", "付着応力度(N/mm2)"};
  for (int r = 0; r < 6; ++r) {
    // The case heads take the first line of the table, so the moment row stands one below it, at
    // 1080 + 330 = 1410.
    const int top = kTableTop + (r + 1) * kRowHeight;
    b.title(tab, titles + 3 + r, {kLeft, top, kCaptionWidth, kRowHeight}, kRows[r]);
    for (int c = 0; c < kCaseCount; ++c) {
      const int x = cells + 10 * c;
      if (r < 2) {
        b.value_row(tab, top, c, x + 2 + r);
      } else {
        // A stress uses two cells, so the index moves by 2 per row: the last stress, r = 5, has
        // its value at x + 10 and its mark at x + 11. In the towing column that mark is cells +
        // 31, the last cell of the tab.
        b.check_row(tab, top, c, x + 4 + 2 * (r - 2));
      }
    }
  }
}

// The moment row's caption takes two lines: the blanks push the unit onto
// the second. The design values act on a strip 1 m wide.
constexpr const char* kDesignMomentCaption = "曲げﾓｰﾒﾝﾄの設計用値　　　　　　　　　　　　　　　　　(kN･m/m)";

// The cell of the allowable crack width of each limit-state tab, after the
// tabs' own cells.
constexpr int kAllowableCrackWidthCell = kGammaFirstCell + kGammaCells * kDirectionCount;

// Lays out two ultimate columns and one serviceability column from a table of rows. The titles run
// from 18 to 27 on tab 2 and from 28 to 37 on tab 3.
void build_gamma_tab(Builder& b, int direction) {
  const int tab = kGammaTab + direction;
  const int cells = cell_base(tab);
  const int titles = kGammaFirstTitle + kGammaTitles * direction;
  b.bar_boxes(tab);
  constexpr int kServiceColumn = 2;
  // The heads take two lines: the ultimate head spans both case columns with the cases named
  // beneath it, and the serviceability head fills both lines. The rows therefore begin two row
  // heights below the table's top.
  b.title(tab, titles, {Builder::column_left(0), kTableTop, 2 * kColumnWidth, kRowHeight}, "終局限界状態");
  b.title(tab, titles + 1, {Builder::column_left(0), kTableTop + kRowHeight, kColumnWidth, kRowHeight}, "常時");
  b.title(tab, titles + 2, {Builder::column_left(1), kTableTop + kRowHeight, kColumnWidth, kRowHeight}, "地震時");
  b.title(tab, titles + 3, {Builder::column_left(kServiceColumn), kTableTop, kColumnWidth, 2 * kRowHeight},
          "使用限界状態");
  // A row's cells in a column: none, a value, a value with its mark, or the
  // limit of the check above it, under that check's value.
  enum class Cells { None, Value, Check, Limit };
  // ultimate_offset is moved on by 6 for the seismic column, while service_cell is a finished
  // lblKekka index, since serviceability has one column.
  struct Row {
    const char* caption;
    int height;
    Cells ultimate;
    int ultimate_offset;  // from the case column's first cell
    Cells service;
    int service_cell;
  };
  // The ratios of the checks, then the crack width against the allowable
  // width, which the serviceability state alone checks.
  const Row rows[] = {
      {kDesignMomentCaption, 2 * kRowHeight, Cells::Value, 2, Cells::Value, cells + 14},
      {"せん断力の設計用値(kN/m)", kRowHeight, Cells::Value, 3, Cells::Value, cells + 15},
      {"曲げに対する照査", kRowHeight, Cells::Check, 4, Cells::None, 0},
      {"せん断に対する照査", kRowHeight, Cells::Check, 6, Cells::Check, cells + 18},
      {"曲げひび割れ幅 ｗ(cm)", kRowHeight, Cells::None, 0, Cells::Check, cells + 16},
      {"許容ひび割れ幅 ｗa(cm)", kRowHeight, Cells::None, 0, Cells::Limit, kAllowableCrackWidthCell + direction},
  };
  // Cells::None matches no branch, so that place gets no label. A limit is only as wide as a
  // check's value, which lines it up with the crack width above it.
  const auto add_cells = [&](Cells kind, int top, int column, int index, int height) {
    if (kind == Cells::Check) b.check_row(tab, top, column, index);
    if (kind == Cells::Value) b.value_row(tab, top, column, index, height);
    if (kind == Cells::Limit) b.cell(tab, index, {Builder::column_left(column), top, kValueWidth, height});
  };
  int top = kTableTop + 2 * kRowHeight;
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
    const Row& row = rows[r];
    b.title(tab, titles + 4 + r, {kLeft, top, kCaptionWidth, row.height}, row.caption);
    // The bending check of the seismic column, for example, is cells + 6 * 1 + 4 = cells + 10,
    // with its mark at cells + 11.
    for (int column = 0; column < kServiceColumn; ++column)
      add_cells(row.ultimate, top, column, cells + 6 * column + row.ultimate_offset, row.height);
    add_cells(row.service, top, kServiceColumn, row.service_cell, row.height);
    // The position is carried along because the heights differ: the moment row takes 660, the
    // others 330.
    top += row.height;
  }
}

void build(Form& form) {
  form.set_size(kWidth, kHeight);
  form.set_centred(true);
  form.set_caption(kCaption);
  Control& tabs = form.add(Kind::TabControl, "tabHkeBanKekka");
  tabs.set_geometry({90, 60, 7965, 4455});
  // The order fixes the tab numbers used everywhere else: the allowable-stress pair first, then
  // the limit-state pair, horizontal bars before vertical in each.
  for (const char* caption : {"水平筋", "鉛直筋", "水平筋", "鉛直筋"}) tabs.add_tab(caption);
  Builder b(form, tabs);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    build_sigma_tab(b, direction);
    build_gamma_tab(b, direction);
  }
  Control& ok = form.add(Kind::CommandButton, "cmdOK");
  ok.set_caption("OK");
  ok.set_geometry({3090, 4654, 1995, 495});
  ui::Style ok_style;
  ok_style.default_button = true;
  ok.set_style(ok_style);
}

// ---- Filling ---------------------------------------------------------------

class Filler {
public:
  Filler(Form& form, const PlateWindowInputs& in) : form_(form), in_(in) {}

  // Picks the tabs of the design method and then fills them. A method other than
  // kAllowableStresses counts as limit states, as the inputs define it.
  void all() {
    const bool limit_states = in_.KentoKijyun != kAllowableStresses;
    Control& tabs = form_("tabHkeBanKekka");
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      tabs.set_tab_visible(kSigmaTab + direction, !limit_states);
      tabs.set_tab_visible(kGammaTab + direction, limit_states);
    }
    tabs.set_current_tab(limit_states ? kGammaTab : kSigmaTab);
    // The direction indexes the tables and the cells, so a larger PatternCount is cut to what they
    // hold.
    const int directions = std::min(in_.PatternCount, kDirectionCount);
    for (int direction = 0; direction < directions; ++direction) {
      if (limit_states) {
        gamma_tab(direction);
      } else {
        sigma_tab(direction);
      }
    }
  }

private:
  void set(int index, const std::string& text) { form_("lblKekka", index).set_caption(text); }
  void judge(int index, bool holds) { ui::show_judgement(form_("lblKekka", index), holds); }
  void none(int first, int last) {
    for (int i = first; i <= last; ++i) set(i, kNone);
  }

  // Looks up one check and gives null for an empty slot or a case outside the table. The pointer
  // refers into the shared PlateChecks and owns nothing.
  template <typename Check>
  static const Check* object(const std::array<std::array<std::optional<Check>, kCaseCount>, kDirectionCount>& table,
                             int direction, int load_case) {
    if (load_case < 0 || load_case >= kCaseCount) return nullptr;
    const auto& slot = table[static_cast<std::size_t>(direction)][static_cast<std::size_t>(load_case)];
    return slot ? &*slot : nullptr;
  }

  // Goes by the flags of the run, not by whether a check object exists. The normal case has no
  // flag and is always shown.
  bool sigma_case_shown(int load_case) const {
    if (load_case == kSeismicCase) return in_.Jyo_Jsn_Flag == kSeismicCaseSet;
    if (load_case == kTowingCase) return in_.KenFlag == 1;
    return true;
  }

  void sigma_tab(int direction) {
    const int b = cell_base(kSigmaTab + direction);
    for (int c = 0; c < kCaseCount; ++c) {
      // Dashes all ten cells of an absent case, marks included: b + 12 to b + 21 for the seismic
      // case, b + 22 to b + 31 for towing.
      if (!sigma_case_shown(c)) none(b + 10 * c + 2, b + 10 * c + 11);
    }
    const CCalBanSigma* normal = object(in_.checks->sigma_checks, direction, 0);
    // The bar and pitch are read from the normal case, so without it the whole tab is dashed.
    if (normal == nullptr) return none(b, b + kSigmaCells - 1);
    set(b, normal->results().TekKei);
    set(b + 1, plain_number(normal->Pit));
    for (int c = 0; c < std::min(in_.CaseCount, kCaseCount); ++c) {
      const CCalBanSigma* o = object(in_.checks->sigma_checks, direction, c);
      if (!sigma_case_shown(c)) continue;
      const int x = b + 10 * c;
      // A case can be flagged and still have no check; its cells are then dashed like those of an
      // absent one.
      if (o == nullptr) {
        none(x + 2, x + 11);
        continue;
      }
      const auto& r = o->results();
      set(x + 2, number(r.M, "#####0.000"));
      set(x + 3, number(r.S, "#####0.000"));
      set(x + 4, number(r.Sigmas, "######0.00"));
      // A stress equal to its allowable value holds. The comparison takes the stored numbers, not
      // the two decimals shown.
      judge(x + 5, r.Sigmas <= o->Sigmasa);
      set(x + 6, number(r.Sigmac, "######0.00"));
      judge(x + 7, r.Sigmac <= o->Sigmaca);
      set(x + 8, number(r.Tau, "######0.00"));
      judge(x + 9, r.Tau <= o->Taua);
      set(x + 10, number(r.Tauzero, "######0.00"));
      judge(x + 11, r.Tauzero <= o->Tauzeroa);
    }
  }

  void gamma_tab(int direction) {
    const int b = cell_base(kGammaTab + direction);
    // With one case there is no seismic column to fill: its six cells are b + 8 to b + 13.
    if (in_.CaseCount == 1) none(b + 8, b + 13);
    const CCalBanGanma* normal = object(in_.checks->gamma_checks, direction, 0);
    // The allowable crack width is numbered after the cells of both limit-state tabs (104 and
    // 105), so dashing the tab's own 20 cells would miss it.
    if (normal == nullptr) {
      set(kAllowableCrackWidthCell + direction, kNone);
      return none(b, b + kGammaCells - 1);
    }
    set(b, normal->results().TekKei);
    set(b + 1, plain_number(normal->Pit));
    // The tab has two ultimate columns, although the table has room for three cases.
    for (int c = 0; c < std::min(in_.CaseCount, 2); ++c) {
      const CCalBanGanma* g = object(in_.checks->gamma_checks, direction, c);
      const int x = b + 6 * c;
      if (g == nullptr) {
        none(x + 2, x + 7);
        continue;
      }
      const auto& r = g->results();
      set(x + 2, number(r.Md[kUltimate], "#####0.000"));
      set(x + 3, number(r.Vd[kUltimate], "#####0.000"));
      set(x + 4, number(r.ans[0], "######0.00"));
      judge(x + 5, r.ans[0] <= 1.0);
      set(x + 6, number(r.ans[1], "######0.00"));
      judge(x + 7, r.ans[1] <= 1.0);
    }
    // Serviceability is shown for the normal case alone, so its cells are filled once, outside the
    // loop over the cases.
    const auto& r = normal->results();
    set(b + 14, number(r.Md[kServiceability], "#####0.000"));
    set(b + 15, number(r.Vd[kServiceability], "#####0.000"));
    set(b + 16, number(r.ans[2], "##0.000000"));
    // ans[2] is a width in cm and is held against Wlim; the other entries of ans are ratios and
    // are held against 1.0.
    judge(b + 17, r.ans[2] <= r.Wlim);
    set(kAllowableCrackWidthCell + direction, number(r.Wlim, "##0.000000"));
    set(b + 18, number(r.ans[3], "######0.00"));
    judge(b + 19, r.ans[3] <= 1.0);
  }

  Form& form_;
  const PlateWindowInputs& in_;
};

}  // namespace

// Reads through results.checks at once, so it must not be null. The pointer is then shared with
// the window, not copied in depth.
PlateWindowInputs window_inputs(const PlateResults& results) {
  PlateWindowInputs in;
  in.CaseCount = results.checks->case_count;
  in.PatternCount = kDirectionCount;
  in.KentoKijyun = results.checks->method;
  // Limit states leave both flags at 0, because gamma_tab() goes by CaseCount alone.
  if (results.checks->method == kAllowableStresses) {
    in.Jyo_Jsn_Flag = results.case_set;
    in.KenFlag = results.towing_flag;
  }
  in.checks = results.checks;
  return in;
}

std::unique_ptr<Form> make_plate_result_window(PlateWindowInputs inputs) {
  auto window = std::make_unique<Form>(kPlateResultWindowName);
  Form& form = *window;
  build(form);
  // The handler owns the inputs, and through them a share of the checks, for as long as it exists.
  // The reference to the form stays valid after the return, since the Form is on the heap and only
  // its unique_ptr moves.
  form.on_load([&form, in = std::move(inputs)] {
    if (in.checks) Filler(form, in).all();
  });
  form.on(ui::Event::Click, "cmdOK", [&form](Control&) { form.close(); });
  return window;
}

}  // namespace anchorplate
