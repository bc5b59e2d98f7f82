#include "tools/result_table.h"

#include <gtest/gtest.h>

#include "app/results/result_window.h"

namespace {

using ui::Kind;

// A window with two tabs; the second holds a frame with a table of one case:
// a row caption, a right-aligned value and its mark.
class ResultTableTest : public ::testing::Test {
protected:
  ResultTableTest() : window_("frmTest") {
    ui::Control& tabs = window_.add(Kind::TabControl, "tabs");
    tabs.set_geometry({0, 0, 8000, 4000});
    tabs.add_tab("前面矢板");
    tabs.add_tab("支持力");
    label(tabs, 0, "lblA", {200, 300, 2500, 300}, ui::Align::Left, "ＳＰ－Ⅲ");
    ui::Control& frame = window_.add(Kind::Frame, "Frame1", ui::kNoIndex, &tabs);
    frame.set_tab_slot(1);
    frame.set_geometry({200, 300, 7000, 1500});
    frame.set_caption("支持力(kN/本)");
    label(frame, -1, "lblHead", {2500, 300, 1400, 300}, ui::Align::Centre, "常時");
    label(frame, -1, "lblRow", {0, 600, 2500, 300}, ui::Align::Left, "押込み杭");
    value_ = &label(frame, -1, "lblValue", {2500, 600, 1100, 300}, ui::Align::Right, "2030.5");
    mark_ = &label(frame, -1, "lblMark", {3600, 600, 300, 300}, ui::Align::Left, "○");
    note_ = &label(frame, -1, results::kNotCheckedNote, {0, 900, 7000, 300}, ui::Align::Left,
                   "支持層が指定されていないため、支持力を検討していない杭：引抜き杭");
    note_->set_visible(false);
  }

  ui::Control& label(ui::Control& parent, int tab, const char* name, ui::Rect where, ui::Align align,
                     const char* caption) {
    ui::Control& l = window_.add(Kind::Label, name, ui::kNoIndex, &parent);
    if (tab >= 0) l.set_tab_slot(tab);
    l.set_geometry(where);
    l.set_caption(caption);
    ui::Style style;
    style.align = align;
    l.set_style(style);
    return l;
  }

  ui::Form window_;
  ui::Control* value_ = nullptr;
  ui::Control* mark_ = nullptr;
  ui::Control* note_ = nullptr;
};

TEST_F(ResultTableTest, EveryTabIsLaidOutInRowsWithItsCaptionsValuesAndMarks) {
  const std::vector<std::string> expected = {
      "== 前面矢板",
      "  ＳＰ－Ⅲ",
      "== 支持力",
      "  [支持力(kN/本)]",
      "                                常時",
      "  押込み杭                      2030.5 ○",
  };
  EXPECT_EQ(tools::result_table(window_), expected);
  EXPECT_EQ(window_.get("tabs").current_tab(), 0) << "the tab shown before is shown again";
}

TEST_F(ResultTableTest, AValueWiderThanItsCellIsPrintedWholeAndPushesTheNextCellRight) {
  value_->set_caption("1234567890123.5");
  const std::vector<std::string> lines = tools::result_table(window_);
  EXPECT_EQ(lines.back(), "  押込み杭                 1234567890123.5 ○");
}

// A caption whose ideographic blanks push its unit onto the second line of
// its label is printed on one line, and its row's values stay in their
// columns; a single blank is part of the caption.
TEST_F(ResultTableTest, ACaptionWrappedByItsBlanksIsPrintedOnOneLine) {
  struct Case {
    const char* caption;
    const char* row;
  };
  const Case cases[] = {
      {"押込み杭　　　　　　　　　　　　(kN)", "  押込み杭(kN)                  2030.5 ○"},
      {"押込み杭　(kN)", "  押込み杭　(kN)                2030.5 ○"},
  };
  for (const Case& c : cases) {
    window_.get("lblRow").set_caption(c.caption);
    EXPECT_EQ(tools::result_table(window_).back(), c.row) << c.caption;
  }
}

TEST_F(ResultTableTest, TheVerdictNamesFailedMarksAndChecksNotMade) {
  struct Case {
    const char* mark;
    bool mark_shown;
    bool note_shown;
    const char* verdict;
  };
  const Case cases[] = {
      {"○", true, false, "判定: すべての照査を満足しています。"},
      {"×", true, false, "判定: 満足しない照査があります (×)。"},
      {"×", false, false, "判定: すべての照査を満足しています。"},  // a hidden cell is no judgement
      // A check that was not made is no check that holds: the window's note is the verdict's.
      {"○", true, true,
       "判定: 満足しない照査はありませんが、検討していない照査があります。"
       "支持層が指定されていないため、支持力を検討していない杭：引抜き杭。"},
      {"×", true, true,
       "判定: 満足しない照査があります (×)。支持層が指定されていないため、支持力を検討していない杭：引抜き杭。"},
  };
  for (const Case& c : cases) {
    mark_->set_caption(c.mark);
    mark_->set_visible(c.mark_shown);
    note_->set_visible(c.note_shown);
    EXPECT_EQ(tools::verdict(window_), c.verdict) << c.mark << c.mark_shown << c.note_shown;
  }
}

}  // namespace
