/*
 * Builds the results window from labels on six tabs and, when the window loads, reads the trial
 * files and writes the results into those labels. The build functions and Filler share no
 * pointers: they meet only in control names and indexes, so the index formulas on both sides have
 * to change together. Each value cell has its case column worked into its index, and cells without
 * a result get kNone. The kind of anchorage decides which tabs are visible and which Filler method
 * fills them. Problems found in reading are told in a message box after the values that could be
 * read are in place.
 */
#include "app/results/result_window.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/format.h"
#include "app/ui/marks.h"
#include "formats/anchorage_types.h"
#include "formats/load_cases.h"
#include "formats/trial_files.h"

namespace results {

namespace {

using ui::Control;
using ui::Form;
using ui::Kind;

constexpr const char* kCaption = "計算結果";
constexpr int kWidth = 8160;  // twips
constexpr int kHeight = 5325;
constexpr std::uint32_t kInfoTipBack = 0xFFFFE1;

constexpr const char* kNone = ui::kNoValue;

// Tab slots, numbered in the order in which build() adds the tabs. The anchor and pile-group tabs
// stand for the same member, and Filler::all shows one of the two.
constexpr int kWallTab = 0;
constexpr int kTieTab = 1;
constexpr int kWaleTab = 2;
constexpr int kAnchorTab = 3;
constexpr int kPileGroupTab = 4;
constexpr int kBearingTab = 5;

using formats::kAnchorPile;
using formats::kAnchorPileGroup;
using formats::kAnchorPlate;
using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kTowingCase;

using formats::AnchorTrial;
using formats::kTieRodCode;
using namespace formats::trial_value;
using namespace formats::negative_friction_value;
namespace bearing_check = formats::bearing_check;
using formats::PileBearing;
using formats::TieTrial;
using formats::TrialResults;
using formats::WaleSide;
using formats::WaleTrial;
using formats::WallTrial;

// Table geometry in twips. A number cell holds the widest text of its
// pattern (every digit place of the pattern and a minus sign) in the windows'
// fixed-pitch font, inside the cell's box and margins.
constexpr int kRowHeight = 300;
constexpr int kCellPaddingPixels = 6;
// Adds one character for the sign: "######0.0" has 9 characters, so the cell is (10 * kCharPixels
// + 6) pixels wide, turned into twips.
constexpr int number_cell_width(std::string_view pattern) {
  return (static_cast<int>(pattern.size() + 1) * ui::kCharPixels + kCellPaddingPixels) * ui::kTwipsPerPixel;
}
constexpr int kCaptionWidth = 2500;
constexpr std::string_view kWidestValuePattern = "######0.0";  // the widest pattern of the pages
constexpr int kValueWidth = number_cell_width(kWidestValuePattern);
// The characters a value cell shows whole: every digit place of the widest
// pattern and a minus sign.
constexpr std::size_t kValueCharacters = kWidestValuePattern.size() + 1;
constexpr int kMarkWidth = 330;
constexpr int kCaseWidth = kValueWidth + kMarkWidth;
// The bearing table holds three cells in each case column: the allowable
// value, the acting force and the mark.
constexpr int kAllowableWidth = number_cell_width("#####0.0");
constexpr int kActingWidth = number_cell_width("###0.000");
constexpr int kBearingCaseWidth = kAllowableWidth + kActingWidth + kMarkWidth;
constexpr int kBearingCaptionWidth = 900;
// The heads of the allowable value and the acting force under each case
// column: case c at kBearingHeadTitle + 2c and + 2c + 1.
constexpr int kBearingHeadTitle = 50;

// The negative-friction checks are captioned by their names and relations.
constexpr int kFrictionCaptionWidth = 4200;

// The safety factor of the embedment at the decided tip: its row caption and
// per case its value and mark cells (case c at kWallSafetyCell + 2c).
constexpr int kWallSafetyTitle = 49;
// Cells 8 to 11. The name, the two cases' values and the construction tip take up 0 to 7 before
// them, and Rowe's cells start at 12.
constexpr int kWallSafetyCell = 8;
// With Rowe's method, the embedment ratio D/H at the decided tip: its row
// caption and per case its value and mark cells (case c at kWallRoweCell +
// 2c); the row is hidden under the other methods.
constexpr int kWallRoweTitle = 56;
constexpr int kWallRoweCell = 12;
// Below it, the required ratio each case is judged against (case c at
// kWallRoweRequiredCell + c), hidden with the row above.
constexpr int kWallRoweRequiredTitle = 57;
constexpr int kWallRoweRequiredCell = 16;
// The required tip levels are those of free earth support; with Rowe's
// method, which may deepen the decided tip, their caption names the method.
// The front-wall page's captions have the room for it.
constexpr int kWallRequiredTipTitle = 3;
constexpr const char* kRequiredTipCaption = "所要根入れ下端高(m)";
constexpr const char* kFreeEarthRequiredTipCaption = "ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法の所要根入れ下端高(m)";
constexpr int kWallCaptionWidth = 3150;

std::string number(double value, const char* pattern) { return ui::format_number(value, pattern); }

// A stress of a section far too weak for its load (a user-added section of a
// tiny Z) has no bound: one wider than its cell is shown without its decimal,
// or in exponent form, never cut by the cell.
std::string stress_text(double value) {
  // The limit is kValueCharacters, 9 + 1 = 10: a text of 11 characters such as "123456789.0" goes
  // on to the shorter forms.
  std::string text = number(value, "#####0.0");
  if (text.size() <= kValueCharacters) return text;
  text = number(value, "#####0");
  // Gives up one decimal of the exponent form at a time until the text fits. 1E12 needs 13 digits
  // written out; "1.0000E+12", with 4 decimals, is the first form of 10 characters. A minus sign
  // costs one more decimal. The longest try, 10 decimals with a sign and a three-digit exponent,
  // is 18 characters and fits the buffer.
  for (int digits = static_cast<int>(kValueCharacters); text.size() > kValueCharacters && digits >= 0; --digits) {
    std::array<char, 32> exponent_form{};
    std::snprintf(exponent_form.data(), exponent_form.size(), "%.*E", digits, value);
    text = exponent_form.data();
  }
  return text;
}

// ---- Building --------------------------------------------------------------

class Builder {
public:
  explicit Builder(Form& form) : form_(form) {}

  // Makes one boxed cell; titles and values alike come from here. A negative tab means that the
  // parent is a frame, which has the tab slot itself, so the label gets none.
  Control& label(Control& parent, int tab, const char* name, int index, ui::Rect where, ui::Align align,
                 const char* caption = "") {
    Control& l = form_.add(Kind::Label, name, index, &parent);
    if (tab >= 0) l.set_tab_slot(tab);
    l.set_geometry(where);
    l.set_caption(caption);
    ui::Style style;
    style.align = align;
    style.boxed = true;
    style.back_colour = kInfoTipBack;
    style.has_back_colour = true;
    l.set_style(style);
    return l;
  }

  // Titles on all tabs share the name "lblTitle", so their indexes must be unique over the whole
  // window and not just on one tab.
  Control& title(Control& parent, int tab, int index, ui::Rect where, const char* caption) {
    return label(parent, tab, "lblTitle", index, where, ui::Align::Centre, caption);
  }

  // A table of cases: the column heads, then rows of cells below them.
  struct Table {
    Control* parent;
    int tab;
    int left;
    int top;
    int caption_width = kCaptionWidth;
    int case_width = kCaseWidth;
  };

  // The heads are title indexes in column order: normal, seismic, towing. Two of them give a table
  // without the towing column; more than three would run past kHeads.
  void case_heads(const Table& t, const std::vector<int>& heads) {
    static const char* const kHeads[] = {"常時", "地震時", "けん引時"};
    for (std::size_t c = 0; c < heads.size(); ++c) {
      title(*t.parent, t.tab, heads[c],
            {case_left(t, static_cast<int>(c)), t.top, t.case_width, kRowHeight}, kHeads[c]);
    }
  }

  Control& row_caption(const Table& t, int row, int index, const char* caption) {
    return title(*t.parent, t.tab, index, {t.left, row_top(t, row), t.caption_width, kRowHeight}, caption);
  }

  // A value and its mark in case column c.
  void value_and_mark(const Table& t, int row, int c, const char* name, int value, int mark_index) {
    const int left = case_left(t, c);
    label(*t.parent, t.tab, name, value, {left, row_top(t, row), kValueWidth, kRowHeight}, ui::Align::Right);
    label(*t.parent, t.tab, name, mark_index, {left + kValueWidth, row_top(t, row), kMarkWidth, kRowHeight},
          ui::Align::Left);
  }

  // A value across `columns` case columns from column c.
  void value_across(const Table& t, int row, int c, int columns, const char* name, int index) {
    label(*t.parent, t.tab, name, index,
          {case_left(t, c), row_top(t, row), columns * t.case_width, kRowHeight}, ui::Align::Right);
  }

  // Columns count from 0 to the right of the row captions.
  static int case_left(const Table& t, int c) { return t.left + t.caption_width + c * t.case_width; }
  // Row 0 lies one row below top, as the case heads take the first strip: with top 1140, row 0 is
  // at 1440 and row 3 at 2340.
  static int row_top(const Table& t, int row) { return t.top + (row + 1) * kRowHeight; }

private:
  Form& form_;
};

// Case c has its value at lblZen 3c + 1, its mark at 3c + 2 and its required tip level at 3c + 3,
// so the seismic case uses 4 to 6. Cell 0 is the section name and 7 the construction tip level,
// which holds for both cases. The safety and Rowe cells follow from 8.
void build_wall_tab(Builder& b, Control& tabs) {
  b.label(tabs, kWallTab, "lblZen", 0, {360, 600, 5000, kRowHeight}, ui::Align::Left);
  const Builder::Table t{&tabs, kWallTab, 360, 1140, kWallCaptionWidth};
  b.case_heads(t, {0, 1});
  // Left empty because Filler::wall decides whether the row shows a stress or a moment.
  b.row_caption(t, 0, 2, "");
  b.row_caption(t, 1, kWallRequiredTipTitle, kRequiredTipCaption);
  b.row_caption(t, 2, 4, "施工根入れ下端高(m)");
  b.row_caption(t, 3, kWallSafetyTitle, "根入れ安全率");
  b.row_caption(t, 4, kWallRoweTitle, "ロウの方法の根入れ比 D/H");
  b.row_caption(t, 5, kWallRoweRequiredTitle, "ロウの方法の所要根入れ比 D/H");
  for (int c = 0; c < 2; ++c) {
    b.value_and_mark(t, 0, c, "lblZen", 3 * c + 1, 3 * c + 2);
    b.value_across(t, 1, c, 1, "lblZen", 3 * c + 3);
    b.value_and_mark(t, 3, c, "lblZen", kWallSafetyCell + 2 * c, kWallSafetyCell + 2 * c + 1);
    b.value_and_mark(t, 4, c, "lblZen", kWallRoweCell + 2 * c, kWallRoweCell + 2 * c + 1);
    b.value_across(t, 5, c, 1, "lblZen", kWallRoweRequiredCell + c);
  }
  b.value_across(t, 2, 0, 2, "lblZen", 7);
}

// Laid out as the wall page but with three cases: lblTai 0 is the member's name, 3c + 1 to 3c + 3
// are value, mark and length of case c, and 10 is the one construction length. The caption of row
// 0 is set in Filler::tie.
void build_tie_tab(Builder& b, Control& tabs) {
  b.label(tabs, kTieTab, "lblTai", 0, {360, 600, 6000, kRowHeight}, ui::Align::Left);
  const Builder::Table t{&tabs, kTieTab, 360, 1140};
  b.case_heads(t, {9, 8, 36});
  b.row_caption(t, 0, 7, "");
  b.row_caption(t, 1, 6, "タイ材長さ(m)");
  b.row_caption(t, 2, 5, "施工タイ材長さ(m)");
  for (int c = 0; c < 3; ++c) {
    b.value_and_mark(t, 0, c, "lblTai", 3 * c + 1, 3 * c + 2);
    b.value_across(t, 1, c, 1, "lblTai", 3 * c + 3);
  }
  b.value_across(t, 2, 0, 3, "lblTai", 10);
}

// Both sides use the same table in a frame of their own. Each side takes seven lblHra cells, the
// name and three pairs of value and mark: 0 to 6 for the front wall, 7 to 13 for the anchorage
// side.
void build_wale_tab(Form& form, Builder& b, Control& tabs) {
  struct Side {
    const char* frame;
    const char* caption;
    std::vector<int> heads;
    int row_caption;
  };
  const Side sides[] = {{"Frame1", "前面矢板側", {10, 11, 41}, 12}, {"Frame2", "控え工側", {13, 14, 44}, 15}};
  for (int s = 0; s < 2; ++s) {
    Control& frame = form.add(Kind::Frame, sides[s].frame, ui::kNoIndex, &tabs);
    frame.set_tab_slot(kWaleTab);
    // A step of 1800 for frames 1680 high leaves a gap of 120 between them.
    frame.set_geometry({240, 480 + s * 1800, 7440, 1680});
    frame.set_caption(sides[s].caption);
    const int base = 7 * s;
    b.label(frame, -1, "lblHra", base, {120, 300, 6000, kRowHeight}, ui::Align::Left);
    // Placed the same in both frames, so its coordinates count from the frame and not from the
    // page.
    const Builder::Table t{&frame, -1, 120, 780};
    b.case_heads(t, sides[s].heads);
    b.row_caption(t, 0, sides[s].row_caption, "発生応力(N/mm2)");
    for (int c = 0; c < 3; ++c) b.value_and_mark(t, 0, c, "lblHra", base + 2 * c + 1, base + 2 * c + 2);
  }
}

// Five lblHke cells per case: value, mark, displacement, its mark and required tip level at 5c + 1
// to 5c + 5. Cell 16 is the construction tip level. Filler::anchor_plate uses this page too and
// hides the rows it has no values for.
void build_anchor_tab(Builder& b, Control& tabs) {
  b.label(tabs, kAnchorTab, "lblHke", 0, {360, 600, 6000, kRowHeight}, ui::Align::Left);
  const Builder::Table t{&tabs, kAnchorTab, 360, 1140};
  b.case_heads(t, {20, 19, 45});
  b.row_caption(t, 0, 18, "");
  b.row_caption(t, 1, 21, "変位量(cm)");
  b.row_caption(t, 2, 17, "所要根入れ下端高(m)");
  b.row_caption(t, 3, 16, "施工根入れ下端高(m)");
  for (int c = 0; c < 3; ++c) {
    b.value_and_mark(t, 0, c, "lblHke", 5 * c + 1, 5 * c + 2);
    b.value_and_mark(t, 1, c, "lblHke", 5 * c + 3, 5 * c + 4);
    b.value_across(t, 2, c, 1, "lblHke", 5 * c + 5);
  }
  b.value_across(t, 3, 0, 3, "lblHke", 16);
}

// Fourteen lblHkm cells per pile, 0 to 13 for the push-in and 14 to 27 for the pull-out pile: the
// name, four cells for each case and the construction tip level. Only the stress has a mark; the
// two displacement rows are plain values.
void build_pile_group_tab(Builder& b, Control& tabs) {
  struct Pile {
    int name_title;
    const char* name_caption;
    std::vector<int> heads;
    int rows[4];
  };
  const Pile piles[] = {{34, "押込み杭：", {23, 24, 46}, {25, 22, 26, 27}},
                        {35, "引抜き杭：", {29, 30, 47}, {31, 28, 32, 33}}};
  static const char* const kRows[] = {"発生応力(N/mm2)", "鉛直変位量(cm)", "水平変位量(cm)", "施工根入れ下端高(m)"};
  // Both piles' tables, one above the other, inside the page.
  for (int p = 0; p < 2; ++p) {
    // The second table starts at 480 + 1950 + 330 = 2760, and its row 3 ends at 4260, just inside
    // the tab control's height of 4440.
    const int top = 480 + p * 1950;
    const int base = 14 * p;
    b.title(tabs, kPileGroupTab, piles[p].name_title, {360, top, 1200, kRowHeight}, piles[p].name_caption);
    b.label(tabs, kPileGroupTab, "lblHkm", base, {1560, top, 5000, kRowHeight}, ui::Align::Left);
    const Builder::Table t{&tabs, kPileGroupTab, 360, top + 330};
    b.case_heads(t, piles[p].heads);
    for (int r = 0; r < 4; ++r) b.row_caption(t, r, piles[p].rows[r], kRows[r]);
    for (int c = 0; c < 3; ++c) {
      b.value_and_mark(t, 0, c, "lblHkm", base + 4 * c + 1, base + 4 * c + 2);
      b.value_across(t, 1, c, 1, "lblHkm", base + 4 * c + 3);
      b.value_across(t, 2, c, 1, "lblHkm", base + 4 * c + 4);
    }
    b.value_across(t, 3, 0, 3, "lblHkm", base + 13);
  }
}

// Case c and pile p (0 push-in, 1 pull-out) start at lblSiji 6c + 3p with the allowable value, the
// acting force and the mark, which takes up 0 to 17. The negative-friction rows continue at 18 to
// 21 in the frame below.
void build_bearing_tab(Form& form, Builder& b, Control& tabs) {
  Control& bearing = form.add(Kind::Frame, "Frame3", ui::kNoIndex, &tabs);
  bearing.set_tab_slot(kBearingTab);
  bearing.set_geometry({180, 480, 7560, 2220});
  bearing.set_caption("支持力(kN/本)");
  const Builder::Table t{&bearing, -1, 120, 300, kBearingCaptionWidth, kBearingCaseWidth};
  b.case_heads(t, {40, 39, 48});
  // Under each case head, the names of its two numbers.
  for (int c = 0; c < 3; ++c) {
    const int left = Builder::case_left(t, c);
    // The names of the two numbers take row 0, so the piles stand in rows 1 and 2.
    const int top = Builder::row_top(t, 0);
    b.title(bearing, -1, kBearingHeadTitle + 2 * c, {left, top, kAllowableWidth, kRowHeight}, "許容値");
    b.title(bearing, -1, kBearingHeadTitle + 2 * c + 1, {left + kAllowableWidth, top, kActingWidth, kRowHeight},
            "P+W, P");
  }
  b.row_caption(t, 1, 38, "押込み杭");
  b.row_caption(t, 2, 37, "引抜き杭");
  for (int c = 0; c < 3; ++c) {
    for (int pile = 0; pile < 2; ++pile) {
      const int left = Builder::case_left(t, c);
      const int top = Builder::row_top(t, pile + 1);
      const int first = 6 * c + 3 * pile;
      b.label(bearing, -1, "lblSiji", first, {left, top, kAllowableWidth, kRowHeight}, ui::Align::Right);
      b.label(bearing, -1, "lblSiji", first + 1, {left + kAllowableWidth, top, kActingWidth, kRowHeight},
              ui::Align::Right);
      b.label(bearing, -1, "lblSiji", first + 2, {left + kAllowableWidth + kActingWidth, top, kMarkWidth, kRowHeight},
              ui::Align::Left);
    }
  }
  // Under the rows: what the acting forces are, as the bearing chapter names
  // them, then the piles whose bearing capacity was not checked, and why.
  Control& legend = form.add(Kind::Label, "lblSijiLegend", ui::kNoIndex, &bearing);
  legend.set_geometry({t.left, Builder::row_top(t, 3), 7200, kRowHeight});
  legend.set_caption("P+W：押込み杭の軸方向力と自重（埋込み杭はP）　P：引抜き杭の軸方向力の絶対値");
  Control& note = form.add(Kind::Label, kNotCheckedNote, ui::kNoIndex, &bearing);
  note.set_geometry({t.left, Builder::row_top(t, 4), 7200, kRowHeight});
  // Hidden until Filler::unchecked_bearing has a pile to name.
  note.set_visible(false);
  Control& friction = form.add(Kind::Frame, "Frame4", ui::kNoIndex, &tabs);
  friction.set_tab_slot(kBearingTab);
  friction.set_geometry({180, 2820, 7560, 1200});
  friction.set_caption("負の周面摩擦力(kN/本)");
  // The two checks as the negative-friction chapter names them; each row
  // shows the limit the allowable bearing force Ra is held to.
  const Builder::Table f{&friction, -1, 120, 0, kFrictionCaptionWidth};
  // Row captions are made centred. The style is read, changed and set again, so that the box and
  // background colour given by label() are kept.
  for (Control* caption : {&b.row_caption(f, 0, 42, "照査(1) 支持層の支持力  Ra≦Ru'/1.2-Pnf"),
                           &b.row_caption(f, 1, 43, "照査(2) 杭体の強度      Ra≦1.5･σa･A-Pnf")}) {
    ui::Style style = caption->style();
    style.align = ui::Align::Left;
    caption->set_style(style);
  }
  b.value_and_mark(f, 0, 0, "lblSiji", 18, 19);
  b.value_and_mark(f, 1, 0, "lblSiji", 20, 21);
}

// Creates the controls with their fixed captions and no results. It has to run before a Filler
// touches the form, since Filler finds controls by name and index and adds none.
void build(Form& form) {
  form.set_size(kWidth, kHeight);
  form.set_centred(true);
  Control& tabs = form.add(Kind::TabControl, "tabKekka");
  tabs.set_geometry({120, 120, 7920, 4440});
  // The order gives the slots kWallTab to kBearingTab. Two tabs have the same caption, as one of
  // them is hidden at a time.
  for (const char* caption : {"前面矢板", "タイ材", "腹おこし材", "控え工", "控え工", "支持力"}) tabs.add_tab(caption);
  Builder b(form);
  build_wall_tab(b, tabs);
  build_tie_tab(b, tabs);
  build_wale_tab(form, b, tabs);
  build_anchor_tab(b, tabs);
  build_pile_group_tab(b, tabs);
  build_bearing_tab(form, b, tabs);
  Control& ok = form.add(Kind::CommandButton, "cmdOK");
  ok.set_caption("OK");
  ok.set_geometry({(kWidth - 1095) / 2, 4680, 1095, 375});
  ui::Style ok_style;
  ok_style.default_button = true;
  ok.set_style(ok_style);
}

// ---- Filling ---------------------------------------------------------------

class Filler {
public:
  Filler(Form& form, const TrialResults& s) : form_(form), s_(s) {}

  void all() {
    wall();
    tie();
    wales();
    Control& tabs = form_("tabKekka");
    // Bearing and negative friction are shown for a pile group alone; the other kinds use the
    // single anchor page.
    const bool pile_group = s_.anchorage_kind == kAnchorPileGroup;
    tabs.set_tab_visible(kAnchorTab, !pile_group);
    tabs.set_tab_visible(kPileGroupTab, pile_group);
    tabs.set_tab_visible(kBearingTab, pile_group);
    switch (s_.anchorage_kind) {
      case kAnchorPile:
        anchor_pile();
        break;
      case kAnchorPlate:
        anchor_plate();
        break;
      case kAnchorPileGroup:
        pile_group_piles();
        bearing();
        negative_friction();
        break;
    }
  }

private:
  void set(const char* name, int index, const std::string& text) { form_(name, index).set_caption(text); }
  void judge(const char* name, int index, bool holds) { ui::show_judgement(form_(name, index), holds); }
  void none(const char* name, std::initializer_list<int> indexes) {
    for (int i : indexes) set(name, i, kNone);
  }
  // Short form for the cells of the anchor page.
  void none(std::initializer_list<int> anchor_cells) { none("lblHke", anchor_cells); }
  void none_range(const char* name, int first, int last) {
    for (int i = first; i <= last; ++i) set(name, i, kNone);
  }

  // Both switches are compared with one exact value, so any other number leaves that case's cells
  // without a result.
  bool seismic() const { return s_.cases_computed == 2; }
  bool towing() const { return s_.towing_computed == 1; }
  // The cases of the tie member, the wales and the anchorage.
  std::vector<int> member_cases() const {
    std::vector<int> cases = {kOrdinaryCase};
    if (seismic()) cases.push_back(kSeismicCase);
    if (towing()) cases.push_back(kTowingCase);
    return cases;
  }

  // A member with no trial shows "─" in its name cell and keeps its values
  // empty of numbers.
  template <class Trial>
  const Trial* last(const std::vector<Trial>& trials) const {
    return trials.empty() ? nullptr : &trials.back();
  }

  // For these kinds the trial's limit is compared with the bending moment, for the others with the
  // stress. The front wall and the anchor pile share the rule.
  static bool judged_by_moment(int kind) { return kind == 2 || kind == 4; }

  void wall() {
    const WallTrial* t = last(s_.wall_trials);
    const bool moment = t != nullptr && judged_by_moment(t->kind);
    set("lblTitle", 2, moment ? "最大曲げモーメント(kN･m/m)" : "発生応力(N/mm2)");
    // Comes before the early return, because Rowe's rows do not depend on a trial; the range below
    // stops at cell 11 and leaves 12 to 17 to this call.
    wall_rowe();
    if (t == nullptr) return none_range("lblZen", 0, kWallSafetyCell + 3);
    set("lblZen", 0, t->name);
    if (!seismic()) none("lblZen", {4, 5, 6});
    for (int i = 0; i < (seismic() ? 2 : 1); ++i) {
      const auto& c = t->cases[static_cast<std::size_t>(i)];
      // Value and limit must be of the same quantity, so one choice governs the caption, the
      // pattern and the comparison.
      const double v = moment ? c[kMoment] : c[kStress];
      set("lblZen", 3 * i + 1, moment ? number(v, "###0.000") : stress_text(v));
      set("lblZen", 3 * i + 3, number(s_.wall_depths[static_cast<std::size_t>(i)], "###0.000"));
      // A value equal to its limit holds: a stress of 160.0 against 270.0 passes, 190.5 against
      // 180.0 fails.
      judge("lblZen", 3 * i + 2, v <= c[kLimit]);
    }
    set("lblZen", 7, number(s_.wall_depths[2], "###0.000"));
    wall_safety();
  }

  // A factor below the required one fails; "─" where it was not checked (the
  // deflection-curve method, a case not computed).
  void wall_safety() {
    for (int i = 0; i < 2; ++i) {
      const formats::SafetyFactorCheck& check = s_.wall_safety[static_cast<std::size_t>(i)];
      const int cell = kWallSafetyCell + 2 * i;
      // The seismic case is tested separately, so that a factor present for a case not computed is
      // not shown.
      if (!check.checked || (i == 1 && !seismic())) {
        none("lblZen", {cell, cell + 1});
        continue;
      }
      set("lblZen", cell, number(check.factor, "####0.00"));
      judge("lblZen", cell + 1, check.factor >= check.required);
    }
  }

  // A ratio below the required one, shown in the row below, fails; the rows
  // show only with Rowe's method, "─" in a case not computed.
  void wall_rowe() {
    // The normal case's flag stands for the method as a whole: it decides the caption of the
    // required tip and the visibility of both rows for both cases.
    const bool checked = s_.wall_rowe[0].checked;
    set("lblTitle", kWallRequiredTipTitle, checked ? kFreeEarthRequiredTipCaption : kRequiredTipCaption);
    form_("lblTitle", kWallRoweTitle).set_visible(checked);
    form_("lblTitle", kWallRoweRequiredTitle).set_visible(checked);
    for (int i = 0; i < 2; ++i) {
      const formats::DepthRatioCheck& check = s_.wall_rowe[static_cast<std::size_t>(i)];
      const int cell = kWallRoweCell + 2 * i;
      const int required = kWallRoweRequiredCell + i;
      // Visibility is set before the test below, so a seismic case not computed still shows its
      // dashes when the method is in use.
      for (int shown : {cell, cell + 1, required}) form_("lblZen", shown).set_visible(checked);
      if (!check.checked || (i == 1 && !seismic())) {
        none("lblZen", {cell, cell + 1, required});
        continue;
      }
      set("lblZen", cell, number(check.ratio, "##0.0000"));
      set("lblZen", required, number(check.required, "##0.0000"));
      judge("lblZen", cell + 1, check.ratio >= check.required);
    }
  }

  void tie() {
    const TieTrial* t = last(s_.tie_trials);
    // A tie rod is judged by its stress, another tie member by its tensile force; the caption, the
    // name cell and the value all follow this choice.
    const bool rod = s_.tie_member_kind == kTieRodCode;
    set("lblTitle", 7, rod ? "発生応力(N/mm2)" : "引張荷重(kN)");
    if (t == nullptr) return none_range("lblTai", 0, 10);
    const std::string steel{trimmed(s_.tie_steel_text)};
    set("lblTai", 0, rod ? "タイロッド：" + steel + " 径：" + number(t->diameter, "##0") + " mm" : steel + "：" + t->name);
    if (!seismic()) none("lblTai", {4, 5, 6});
    if (!towing()) none("lblTai", {7, 8, 9});
    for (int i : member_cases()) {
      const auto& c = t->cases[static_cast<std::size_t>(i)];
      const double v = rod ? c[kStress] : c[kForce];
      set("lblTai", 3 * i + 1, rod ? stress_text(v) : number(v, "###0.000"));
      set("lblTai", 3 * i + 3, number(s_.tie_lengths[static_cast<std::size_t>(i)], "###0.000"));
      judge("lblTai", 3 * i + 2, v <= c[kLimit]);
    }
    set("lblTai", 10, number(s_.tie_lengths[3], "###0.000"));
  }

  void wales() {
    for (int side = 0; side < 2; ++side) {
      const WaleSide& w = s_.wale_sides[static_cast<std::size_t>(side)];
      const int b = 7 * side;
      const WaleTrial* t = last(w.trials);
      // A side without a wale is treated like one without trials, even if trials were read for it.
      if (w.wale_used != 1 || t == nullptr) {
        none_range("lblHra", b, b + 6);
        continue;
      }
      set("lblHra", b, t->name);
      if (!seismic()) none("lblHra", {b + 3, b + 4});
      if (!towing()) none("lblHra", {b + 5, b + 6});
      for (int i : member_cases()) {
        const auto& c = t->cases[static_cast<std::size_t>(i)];
        set("lblHra", b + 2 * i + 1, stress_text(c[kStress]));
        // Wales are judged by stress for each case; cell b + 2i + 2 is the mark beside the value.
        judge("lblHra", b + 2 * i + 2, c[kStress] <= c[kLimit]);
      }
    }
  }

  void anchor_pile() {
    const AnchorTrial* t = last(s_.anchor_trials);
    const bool moment = t != nullptr && judged_by_moment(t->kind);
    set("lblTitle", 18, moment ? "最大曲げモーメント(kN･m)" : "発生応力(N/mm2)");
    if (t == nullptr) return none_range("lblHke", 0, 16);
    set("lblHke", 0, t->name);
    // Each case has five cells in a row, so the seismic case is 6 to 10 and towing 11 to 15.
    if (!seismic()) none_range("lblHke", 6, 10);
    if (!towing()) none_range("lblHke", 11, 15);
    for (int i : member_cases()) {
      const auto& c = t->cases[static_cast<std::size_t>(i)];
      const double v = moment ? c[kMoment] : c[kStress];
      set("lblHke", 5 * i + 1, moment ? number(v, "###0.000") : stress_text(v));
      judge("lblHke", 5 * i + 2, v <= c[kLimit]);
      // Without the displacement check, the value is not shown either, only dashes in both cells.
      if (s_.displacement_checked == 1) {
        set("lblHke", 5 * i + 3, number(c[kDisplacement], "###0.000"));
        judge("lblHke", 5 * i + 4, c[kDisplacement] <= c[kDisplacementLimit]);
      } else {
        none("lblHke", {5 * i + 3, 5 * i + 4});
      }
      set("lblHke", 5 * i + 5, number(s_.anchor_depths[static_cast<std::size_t>(i)], "###0.000"));
    }
    set("lblHke", 16, number(s_.anchor_depths[3], "###0.000"));
  }

  // Only the safety-factor row stays; a factor below the required one fails.
  void anchor_plate() {
    // Titles 21, 17 and 16 caption the displacement and the two tip-level rows; the cells hidden
    // below are those of the same rows.
    for (int i : {21, 17, 16}) form_("lblTitle", i).set_visible(false);
    for (int i : {3, 4, 5, 8, 9, 10, 13, 14, 15, 16}) form_("lblHke", i).set_visible(false);
    set("lblHke", 0, "控え版");
    set("lblTitle", 18, "安全率");
    if (!seismic()) none("lblHke", {6, 7});
    if (!towing()) none("lblHke", {11, 12});
    const AnchorTrial* t = last(s_.anchor_trials);
    // The fixed name and the row caption were set before this test, so they stay even when no
    // factors were read; only the value and mark cells get dashes.
    if (t == nullptr) return none({1, 2, 6, 7, 11, 12});
    for (int i : member_cases()) {
      const auto& c = t->cases[static_cast<std::size_t>(i)];
      set("lblHke", 5 * i + 1, number(c[kSafetyFactor], "####0.00"));
      // The comparison runs the other way than for a stress, since here the limit is a minimum:
      // 1.80 against 1.50 holds, 1.10 against 1.20 fails.
      judge("lblHke", 5 * i + 2, c[kSafetyFactor] >= c[kRequiredFactor]);
    }
  }

  void pile_group_piles() {
    if (!seismic()) {
      // Cells 5 to 8 are the seismic case of the first pile and 19 to 22, 14 further on, that of
      // the second.
      none_range("lblHkm", 5, 8);
      none_range("lblHkm", 19, 22);
    }
    if (!towing()) {
      none_range("lblHkm", 9, 12);
      none_range("lblHkm", 23, 26);
    }
    for (int p = 0; p < 2; ++p) {
      const int b = 14 * p;
      // Here trials 0 and 1 are the push-in and the pull-out pile and not two attempts at one
      // section, so last() is not used and each pile may be missing by itself.
      if (static_cast<std::size_t>(p) >= s_.anchor_trials.size()) {
        none_range("lblHkm", b, b + 13);
        continue;
      }
      const AnchorTrial& t = s_.anchor_trials[static_cast<std::size_t>(p)];
      set("lblHkm", b, t.name);
      for (int i : member_cases()) {
        const auto& c = t.cases[static_cast<std::size_t>(i)];
        set("lblHkm", b + 4 * i + 1, stress_text(c[kStress]));
        judge("lblHkm", b + 4 * i + 2, c[kStress] <= c[kLimit]);
        if (s_.displacement_checked == 1) {
          set("lblHkm", b + 4 * i + 3, number(c[kDisplacement], "###0.000"));
          set("lblHkm", b + 4 * i + 4, number(c[kDisplacementLimit], "###0.000"));
        } else {
          none("lblHkm", {b + 4 * i + 3, b + 4 * i + 4});
        }
      }
      set("lblHkm", b + 13, number(s_.anchor_depths[static_cast<std::size_t>(p)], "###0.000"));
    }
  }

  void bearing() {
    const bool push_in = s_.bearing_checks[bearing_check::kPushIn] == 1;
    const bool pull_out = s_.bearing_checks[bearing_check::kPullOut] == 1;
    // Called before the early return, so that the note names both piles when neither was checked.
    unchecked_bearing(push_in, pull_out);
    if (!push_in && !pull_out) return none_range("lblSiji", 0, 17);
    if (!seismic()) none_range("lblSiji", 6, 11);
    if (!towing()) none_range("lblSiji", 12, 17);
    for (int i : member_cases()) {
      for (int pile = 0; pile < 2; ++pile) {
        // The same formula as in build_bearing_tab: the pull-out pile in the towing case starts at
        // 6 * 2 + 3 = 15.
        const int first = 6 * i + 3 * pile;
        if (!(pile == 0 ? push_in : pull_out)) {
          none("lblSiji", {first, first + 1, first + 2});
          continue;
        }
        const PileBearing& v = s_.bearing_values[static_cast<std::size_t>(i)][static_cast<std::size_t>(pile)];
        set("lblSiji", first, number(v.allowable, "#####0.0"));
        set("lblSiji", first + 1, number(v.acting, "###0.000"));
        judge("lblSiji", first + 2, v.acting <= v.allowable);
      }
    }
  }

  // A pile none of whose soil layers is marked as the supporting layer has no
  // bearing check: the note names it, so that its dashes do not pass for a
  // check that holds.
  void unchecked_bearing(bool push_in, bool pull_out) {
    std::string piles;
    if (!push_in) piles = "押込み杭";
    // The separator is needed only when the push-in pile is already named; both together give
    // "押込み杭、引抜き杭".
    if (!pull_out) piles += piles.empty() ? "引抜き杭" : "、引抜き杭";
    Control& note = form_(kNotCheckedNote);
    note.set_caption(piles.empty() ? "" : "支持層が指定されていないため、支持力を検討していない杭：" + piles);
    note.set_visible(!piles.empty());
  }

  void negative_friction() {
    if (s_.bearing_checks[bearing_check::kNegativeFriction] != 1) return none_range("lblSiji", 18, 21);
    const auto& n = s_.negative_friction;
    set("lblSiji", 18, number(n[kBearingLimit], "######0.0"));
    // Only the limits are shown; the forces appear through their marks alone, since the row has no
    // cell for them.
    judge("lblSiji", 19, n[kBearingForce] <= n[kBearingLimit]);
    set("lblSiji", 20, number(n[kBodyLimit], "######0.0"));
    judge("lblSiji", 21, n[kBodyForce] <= n[kBodyLimit]);
  }

  // Removes plain spaces at both ends: " SS400 " gives "SS400", and a text of spaces only gives an
  // empty view. The result points into the argument, so the caller has to copy it or keep the text
  // alive, as tie() does by making a string of it.
  static std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  Form& form_;
  const TrialResults& s_;
};

// One introductory sentence, then each problem on a line of its own, in the order they were found.
std::string problems_text(const std::vector<std::string>& problems) {
  std::string text = "計算結果ファイルを読み込めませんでした。読み込めた値だけを表示します。";
  for (const std::string& p : problems) text += "\n" + p;
  return text;
}

}  // namespace

// Fills from results already in memory, without reading a file; the window has to come from
// make_result_window, which builds its controls.
void fill_result_window(Form& window, const TrialResults& summary) { Filler(window, summary).all(); }

// The files are read when the window loads and not when it is made, so it shows their state at
// that time. The load handler keeps its own copy of the folder path but only a reference to the
// desktop, which therefore has to outlive the window.
std::unique_ptr<Form> make_result_window(const std::filesystem::path& program_folder, ui::Desktop& desktop) {
  auto window = std::make_unique<Form>("frmKekka");
  // The handlers capture this reference. It stays valid when the unique_ptr is moved to the
  // caller, because the Form itself stays where it is on the heap.
  Form& form = *window;
  build(form);
  form.on_load([&form, program_folder, &desktop] {
    form.set_caption(kCaption);
    // Tolerant reading goes on past problems, so the window is filled first and the message box
    // then tells what is lacking.
    const formats::TrialRead read = formats::read_trial_results(program_folder, formats::TrialReading::Tolerant);
    fill_result_window(form, read.results);
    if (!read.problems.empty()) {
      desktop.show_box({problems_text(read.problems), kCaption, ui::Buttons::Ok, ui::Icon::Exclamation});
    }
  });
  form.on(ui::Event::Click, "cmdOK", [&form](Control&) { form.close(); });
  return window;
}

}  // namespace results
