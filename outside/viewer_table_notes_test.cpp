// Where a page breaks around a table and the note or legend that closes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "outside/viewer_layout.h"
#include "outside/viewer_template.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class NoteBreakTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_note_break_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    write("HEAD.PFM", {viewer::kLayoutSignature, "  {99}"});
    write("ROW.PFM", {viewer::kLayoutSignature, "  {00}"});
    write("SPACE.PFM", {viewer::kLayoutSignature, ""});
    write("NOTE.PFM", {viewer::kLayoutSignature, "    ※ 注記の一行目", "      注記の二行目", "      注記の三行目"});
    write("LEGEND.PFM", {viewer::kLayoutSignature, "    ｐ：荷重強度", "    Ｈ：層厚", "    Ｐ：荷重"});
    write("TEXT.PFM", {viewer::kLayoutSignature, "    本文の一行目", "      本文の二行目", "      本文の三行目"});
    write("FULL.PZK", {"FULL.PZK    荷重図", "46  62", "L 100 300 4000 6200 0 3"});
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const Lines& lines) {
    ASSERT_TRUE(platform::write_lines(folder_ / name, lines, platform::LineEnd::CrLf));
  }

  // A table whose rows and closing blank line fill the page to its last
  // line, then `after` (a placement of three lines, inside the table before
  // its end or after it), then a full-page figure that does not fit under it.
  viewer::Report table_then(const std::string& after, bool inside) {
    Lines body = {"$0  HEAD.PFM", "99  表頭", "$H  HEAD.PFM", "99  表頭"};
    for (int row = 0; row < viewer::kBodyLines - 2; ++row) {
      body.insert(body.end(), {"$0  ROW.PFM", "00  r" + std::to_string(row)});
    }
    if (inside) {
      body.insert(body.end(), {"$0  SPACE.PFM", "$0  " + after, "$H", "$F", "$1                  FULL.PZK"});
    } else {
      body.insert(body.end(), {"$0  SPACE.PFM", "$H", "$0  " + after, "$1                  FULL.PZK"});
    }
    Lines lines = {"表題", "   7   4   2  10  15   3        JOB"};
    lines.insert(lines.end(), body.begin(), body.end());
    std::vector<viewer::Chapter> chapters{viewer::parse_chapter(lines, "RQDX0000.PDT")};
    return viewer::lay_out(std::move(chapters), folder_);
  }

  fs::path folder_;
};

// The text of an item as the chapters hold it (code page 932, as the literals).
std::string shown(const viewer::Item& item) {
  std::string text;
  for (const auto& run : item.runs) text += run.text;
  return text;
}

TEST_F(NoteBreakTest, ANoteOrLegendOfATableGoesOnWithItsLastRow) {
  struct Case {
    const char* placement;
    bool inside;
    bool last_row_goes_on;
    const char* last_line;
  };
  // A note after a table and a legend inside it go on to the next page with
  // the last row (under the repeated head); other text after a table simply
  // flows.
  const Case cases[] = {{"NOTE.PFM", false, true, "      注記の三行目"},
                        {"LEGEND.PFM", true, true, "    Ｐ：荷重"},
                        {"TEXT.PFM", false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    const viewer::Report report = table_then(c.placement, c.inside);
    ASSERT_EQ(report.pages.size(), 3u);
    const auto& second = report.pages[1].items;
    ASSERT_FALSE(second.empty());
    if (c.last_row_goes_on) {
      ASSERT_GE(second.size(), 4u);
      EXPECT_EQ(shown(second[0].item), "表頭");
      EXPECT_EQ(shown(second[1].item), "r61");
      EXPECT_EQ(shown(second.back().item), c.last_line);
    } else {
      EXPECT_EQ(shown(second[0].item), "    本文の一行目");
    }
    EXPECT_EQ(report.pages[2].items.front().item.kind, viewer::ItemKind::Figure);
  }
}

}  // namespace
