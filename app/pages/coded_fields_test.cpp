// The table of the pages' coded fields: each choice it lists is a code the
// pages show and store back, under the words and the caption the page shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/pages/coded_fields.h"
#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

// The shipped sample whose anchorage type the field's page belongs to.
app::ProjectData sample_for(const CodedField& field) {
  if (field.anchorage == formats::kAnchorPlate) return testing::shipped_project("SAMPLE_PLATE.zd2");
  if (field.anchorage == formats::kAnchorPileGroup) return testing::shipped_project("SAMPLE_GROUP.zd2");
  return testing::sample_project();
}

// Whether the pages, loaded with the choice and committed, keep its code.
bool pages_keep(const CodedField& field, int code, app::ProjectData project) {
  field.field(project) = static_cast<std::int16_t>(code);
  PageWindow w(project);
  w.load();
  w.commit_all_pages();
  return field.field(w.data) == code;
}

TEST(CodedFields, EveryChoiceIsACodeThePagesKeepUnderSomeEmbedmentMethod) {
  for (const CodedField& field : coded_fields()) {
    ASSERT_GE(field.choices.size(), 2u) << field.caption;
    EXPECT_FALSE(field.caption.empty());
    for (const CodedChoice& choice : field.choices) {
      EXPECT_FALSE(choice.words.empty()) << field.caption;
      // The rise of the failure plane depends on the front wall's method.
      bool kept = false;
      for (std::int16_t method : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}}) {
        app::ProjectData project = sample_for(field);
        project.basic_conditions.embedment_method = method;
        // A steel-pipe row the grid shows, for its joint.
        project.front_sheet_pile.pipe_sheet_piles[0].outer_diameter = 1000.0;
        project.front_sheet_pile.pipe_sheet_piles[0].thickness = 14.0;
        kept = kept || pages_keep(field, choice.code, project);
      }
      EXPECT_TRUE(kept) << field.caption << " " << choice.words << " (" << choice.code << ")";
    }
  }
}

const CodedField& field_named(const std::string& caption) {
  const auto& fields = coded_fields();
  const auto found = std::ranges::find(fields, caption, &CodedField::caption);
  EXPECT_NE(found, fields.end()) << caption;
  return found == fields.end() ? fields.front() : *found;
}

TEST(CodedFields, NameTheChoicesAsThePagesShowThem) {
  const struct {
    const char* caption;
    std::vector<std::string> words;
  } cases[] = {
      {"前面矢板根入れ部の計算方法", {"ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法", "たわみ曲線法", "ロウの方法"}},
      {"控え工の形式", {"控え矢板・直杭", "控え版", "控え組杭"}},
      {"組杭の計算方法", {"各杭の軸方向支持力のみで計算", "杭の軸方向・軸直角方向抵抗を考慮して計算"}},
      {"タイ材の種類", {"タイロッド", "タイブル", "タイケーブル", "タイロープ"}},
      {"震度の桁数", {"小数点以下2桁", "小数点以下3桁"}},
      {"地震時の検討", {"なし", "あり"}},
      // The page never shows the cast-in-place piles.
      {"打設工法", {"打ち込み杭", "中掘り杭(道路橋)", "埋込み杭"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    for (const CodedChoice& choice : field_named(c.caption).choices) words.push_back(choice.words);
    EXPECT_EQ(words, c.words) << c.caption;
  }
  EXPECT_EQ(words_of(field_named("震度の桁数"), 3), "小数点以下3桁") << "the code the page stores, not the item";
  EXPECT_EQ(words_of(field_named("震度の桁数"), 1), "");
}

}  // namespace
}  // namespace pages
