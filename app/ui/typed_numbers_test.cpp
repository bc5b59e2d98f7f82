// How typed numbers reach the number fields and grid cells: the refusal of a
// number a field cannot show whole, full-width characters of the input method
// in a cell, and the box that names what was refused.
#include <gtest/gtest.h>

#include <string>

#include "app/ui/field_format.h"
#include "app/ui/form.h"
#include "app/ui/format.h"
#include "app/ui/grid.h"
#include "app/ui/scripted_desktop.h"

namespace ui {
namespace {

// Twips of a field or column that shows `chars` characters whole, and no more.
constexpr int room_for(int chars) { return chars * kDigitTwips + kTextMarginTwips; }

TEST(TypedNumber, ANumberThatItsFieldCannotShowWholeIsRefused) {
  const struct {
    const char* typed;
    const char* pattern;
    int chars;  // what the field shows whole
    std::optional<Refusal> refusal;
  } cases[] = {
      {"1234.5", "###0.00", 7, std::nullopt},    {"12345.6", "###0.00", 7, Refusal::TooWide},
      {"1e9", "###0.00", 7, Refusal::TooWide},   {"-999.99", "###0.00", 7, std::nullopt},
      {"-1000", "###0.00", 7, Refusal::TooWide}, {"12345.67", "###0.0", 7, std::nullopt},
      {"1e300", "#0.0", 12, Refusal::TooWide},   {"abc", "###0.00", 7, Refusal::NotANumber},
      {"", "###0.00", 1, std::nullopt},          {" 12345 ", "", 5, std::nullopt},
      {"123456", "", 5, Refusal::TooWide},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_refusal(c.typed, c.pattern, room_for(c.chars)), c.refusal) << c.typed << " " << c.pattern;
  }
  EXPECT_EQ(number_refusal("1e9", "###0.00", 0), std::nullopt) << "a control without a width takes any number";
}

// The surcharge fields of the basic page: a frame, a caption on the line and
// a head above each column.
class RefusalBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    Control& frame = form.add(Kind::Frame, "fra_gm1", 5);
    frame.set_caption("上載荷重（kN/m2）");
    frame.set_geometry({0, 0, 3090, 1290});
    add_label(17, "主働側", {900, 270, 960, 270}, frame);
    add_label(18, "受働側", {1950, 270, 960, 270}, frame);
    add_label(2, "常  時", {120, 615, 720, 270}, frame);
    form.add(Kind::TextBox, "txt_gm1", 2, &frame).set_geometry({900, 600, room_for(7), 300});
    form.add(Kind::TextBox, "txt_gm1", 17, &frame).set_geometry({1950, 600, room_for(7), 300});
    form.add(Kind::TextBox, "elsewhere");
    install_field_behaviour(form, status, desktop, {});
  }

  void add_label(int index, const char* caption, Rect where, Control& frame) {
    Control& label = form.add(Kind::Label, "lbl_gm1", index, &frame);
    label.set_caption(caption);
    label.set_geometry(where);
  }

  std::string type_and_leave(int index, const char* typed) {
    Control& field = form("txt_gm1", index);
    form.user_focus(field);
    form.user_type(field, typed);
    form.user_focus(form("elsewhere"));
    return field.text();
  }

  ScriptedDesktop desktop;
  Form form{"Form1"};
  Control& status = form.add(Kind::StatusBar, "stv_gm");
};

TEST_F(RefusalBoxTest, TheBoxNamesTheFieldAndTheTextTypedAndTheValueStays) {
  form("txt_gm1", 2).set_text("10.00");
  form("txt_gm1", 17).set_text("5.00");
  const struct {
    int index;
    const char* typed;
    const char* kept;
    const char* box;
  } cases[] = {
      {2, "abc", "10.00",
       "「上載荷重（kN/m2） 常  時 "
       "主働側」に入力された「abc」は数値ではありません。数値を入力してください。入力前の値に戻します。"},
      // A number beyond the domain is refused naming it, also when the
      // field could not show it.
      {17, "1e9", "5.00",
       "「上載荷重（kN/m2） 常  時 "
       "受働側」に入力された「1e9」は範囲外です。上載荷重の入力できる範囲は0以上9999.99以下です。"
       "入力前の値に戻します。"},
  };
  for (const auto& c : cases) {
    desktop.boxes_shown.clear();
    EXPECT_EQ(type_and_leave(c.index, c.typed), c.kept) << c.typed;
    ASSERT_EQ(desktop.boxes_shown.size(), 1u) << c.typed;
    EXPECT_EQ(desktop.boxes_shown[0].text, c.box);
    EXPECT_EQ(desktop.boxes_shown[0].title, "入力エラー");
  }
  // A value the program wrote is not the user's typing: passing through the
  // field leaves it alone, however wide.
  desktop.boxes_shown.clear();
  form("txt_gm1", 2).set_text("123456789.00");
  form.user_focus(form("txt_gm1", 2));
  form.user_focus(form("elsewhere"));
  EXPECT_EQ(form("txt_gm1", 2).text(), "123456789.00");
  EXPECT_EQ(type_and_leave(2, "１２．５"), "12.50") << "full-width digits are a number";
  EXPECT_EQ(type_and_leave(17, "９９９９．９９"), "9999.99") << "the widest surcharge the field takes";
  EXPECT_TRUE(desktop.boxes_shown.empty());
}

// The field keeps the focus while the program writes it anew (another project
// opened from the menu): a refusal brings back what the program wrote last,
// and a value the field took is the one a later refusal brings back.
TEST_F(RefusalBoxTest, ARefusalBringsBackTheValueTheProgramWroteLast) {
  Control& field = form("txt_gm1", 2);
  field.set_text("123.00");
  form.user_focus(field);
  field.set_text("10.00");
  form.user_type(field, "10000");
  form.user_focus(form("elsewhere"));
  EXPECT_EQ(field.text(), "10.00");
  EXPECT_EQ(type_and_leave(2, "20"), "20.00");
  EXPECT_EQ(type_and_leave(2, "abc"), "20.00");
  ASSERT_EQ(desktop.boxes_shown.size(), 2u);
}

// The grids take the same texts as the fields, and their box names the
// column head and the row.
TEST(GridRefusal, ACellTakesFullWidthNumbersAndItsBoxNamesTheColumnAndTheRow) {
  ScriptedDesktop desktop;
  Form form{"Form1"};
  GridModel& grid = form.add(Kind::Grid, "qveflg_gm15").grid();
  grid.set_rows(4);
  grid.set_cols(3);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(1);
  grid.set_number_col(true, 0);
  grid.set_col_format(1, "#0.0");
  grid.set_col_width(1, room_for(5));
  grid.set_row_text(0, "No\t内部摩擦角(度)\t土質");
  grid.set_row_text(1, "1\t30.0\t砂質土");
  grid.set_row_text(2, "2\t32.0\t砂質土");
  tell_refused_cells(form, desktop);

  EXPECT_TRUE(grid.user_edit(2, 1, "３３．５"));
  EXPECT_EQ(grid.cell_text(2, 1), "33.5");
  EXPECT_TRUE(grid.user_edit(1, 1, "　"));
  EXPECT_TRUE(desktop.boxes_shown.empty());

  EXPECT_FALSE(grid.user_edit(2, 1, "3O"));
  EXPECT_FALSE(grid.user_edit(2, 1, "123456"));
  EXPECT_EQ(grid.cell_text(2, 1), "33.5");
  // A cell left as the program wrote it is not judged, however wide.
  grid.set_cell_text(3, 1, "123456.0");
  ASSERT_TRUE(grid.begin_edit(3, 1));
  EXPECT_TRUE(grid.end_edit());
  EXPECT_EQ(grid.cell_text(3, 1), "123456.0");
  ASSERT_EQ(desktop.boxes_shown.size(), 2u);
  EXPECT_EQ(
      desktop.boxes_shown[0].text,
      "「内部摩擦角(度) 2行目」に入力された「3O」は数値ではありません。数値を入力してください。入力前の値に戻します。");
  EXPECT_EQ(
      desktop.boxes_shown[1].text,
      "「内部摩擦角(度) 2行目」に入力された「123456」は桁数が多く、欄に全体を表示できません。入力前の値に戻します。");
}

TEST(GridRefusal, ARowWithAHeadOfItsOwnIsNamedByIt) {
  GridModel grid;
  grid.set_rows(3);
  grid.set_cols(2);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(1);
  grid.set_row_text(0, "\t杭径(mm)");
  grid.set_row_text(1, "押込み杭\t");
  grid.set_row_text(2, "引抜き杭\t");
  EXPECT_EQ(cell_caption(grid, 2, 1), "杭径(mm) 引抜き杭");
}

// A head spaced out in its cell is named without the blanks that lay it out:
// none at its ends, one between words, none between full-width characters.
TEST(GridRefusal, AColumnIsNamedWithoutTheBlanksThatLayOutItsHead) {
  const struct {
    const char* head;
    const char* row_head;
    const char* caption;
  } cases[] = {
      {"  傾斜角  (度)", "押込み杭", "傾斜角 (度) 押込み杭"},
      {"   [常  時]   層上限の土圧強度(kN/m2)", "", "[常時] 層上限の土圧強度(kN/m2) 1行目"},
      {"粘着基準面での粘着力 C0(kN/m2)", "", "粘着基準面での粘着力 C0(kN/m2) 1行目"},
      {"粘着勾配　K", "", "粘着勾配　K 1行目"},
      {"断面二次ﾓｰﾒﾝﾄ I (cm4)", "", "断面二次ﾓｰﾒﾝﾄ I (cm4) 1行目"},
  };
  for (const auto& c : cases) {
    GridModel grid;
    grid.set_rows(2);
    grid.set_cols(2);
    grid.set_fixed_rows(1);
    grid.set_fixed_cols(1);
    grid.set_row_text(0, std::string("\t") + c.head);
    grid.set_row_text(1, std::string(c.row_head) + "\t");
    EXPECT_EQ(cell_caption(grid, 1, 1), c.caption) << c.head;
  }
}

}  // namespace
}  // namespace ui
