/*
 * Writes damaged catalogs into a scratch folder, reads them through member_catalog_rows() and
 * compares the text of the error box with the expected one. The readers look in ".", so the
 * scratch folder has to be the current one while they run. Each test sets up its folder first,
 * then the file if there is one, then reads.
 */
#include "engines/common/member_catalogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/common/shell.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace engine {
namespace {

// "missing" stands in for the caller's box text, so a test can tell that it is passed on
// unchanged.
constexpr MemberCatalogWords kBarWords{"missing", "タイ材データ", "タイ材の名称"};

// What reading TIBL.DAT ends with: the box of the program's end, or "" when
// the whole catalog reads.
std::string box_of_reading() {
  // Must exist before the read, so that the box shown on the way out is recorded.
  test_support::BoxRecorder boxes;
  const int code = test_support::exit_code_of([] {
    // The rows are dropped; these tests look at how the read ends.
    member_catalog_rows(formats::read_tie_member_catalog(".", formats::kTieBarCatalog), formats::kTieBarCatalog,
                        kBarWords);
  });
  return code == 0 ? std::string() : boxes.last_text();
}

// Damaged catalogs end the program with the messages of the labelled data
// files, naming the file and the line.
TEST(MemberCatalogRows, DamagedCatalogsEndWithTheMessagesOfTheDataFiles) {
  struct Case {
    const char* bytes;
    const char* box;
  };
  const Case cases[] = {
      {"$title\r\n2\r\n$head\r\nTB23 269.2 314.1\r\nTB26 344.0 401.4\r\n", ""},
      {"$title\r\n$head\r\n", "(ERROR)-入力データファイル(TIBL.DAT)のデータが不足しています(2行目で終わっています)."},
      {"$title\r\nmany\r\n", "(ERROR)-入力データファイル(TIBL.DAT)の2行目の値(many)が数値ではありません."},
      {"$title\r\n2.5\r\n", "(ERROR)-入力データファイル(TIBL.DAT)の2行目の値(2.5)が整数ではありません."},
      {"$title\r\n101\r\n", "(ERROR)-入力データファイル(TIBL.DAT)の2行目の件数(101)が正しくありません."},
      {"$title\r\n3\r\n$head\r\nTB23 1 2\r\n$note\r\nTB26 1 2",
       "(ERROR)-入力データファイル(TIBL.DAT)のデータが不足しています(6行目で終わっています)."},
      {"$title\r\n1\r\n$head\r\nTB23 1e999 269.2\r\n",
       "(ERROR)-入力データファイル(TIBL.DAT)の4行目のタイ材データが正しくありません."},
      {"$title\r\n1\r\n$head\r\nTB23 -269.2 314.1\r\n",
       "(ERROR)-入力データファイル(TIBL.DAT)の4行目の許容引張荷重(-269.2)が範囲(0を超え1000000以下)を超えています."},
      {"$title\r\n1\r\n$head\r\nTB23 269.2 314.1 9\r\n",
       "(ERROR)-入力データファイル(TIBL.DAT)の4行目のタイ材データが正しくありません."},
      {"$title\r\n1\r\n$head\r\n\r\n", "(ERROR)-入力データファイル(TIBL.DAT)の4行目のタイ材の名称が正しくありません."},
      {"$title\r\n1\r\n$head\r\nTB-NAME-LONGER-THAN-23-BYTES 1 2\r\n",
       "(ERROR)-入力データファイル(TIBL.DAT)の4行目のタイ材の名称が正しくありません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // A new folder for each case, so no catalog of an earlier case is left to be read.
    test_support::ScratchFolder folder;
    test_support::write_file(folder.path() / "TIBL.DAT", c.bytes);
    EXPECT_EQ(box_of_reading(), c.box);
  }
}

// A catalog without a name cell says so in the words of its values.
TEST(MemberCatalogRows, ABlankRowOfACatalogWithoutNamesIsAFaultOfItsValues) {
  test_support::ScratchFolder folder;
  test_support::write_file(folder.path() / "HROKS.DAT", "$\r\n1\r\n$\r\n \r\n");
  test_support::BoxRecorder boxes;
  EXPECT_EQ(test_support::exit_code_of([] {
              // The name is left out and so empty, which makes the message use the word for the
              // values.
              member_catalog_rows(formats::read_wale_catalog("."), formats::kWaleCatalog,
                                  MemberCatalogWords{"missing", "腹おこし材データ"});
            }),
            1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-入力データファイル(HROKS.DAT)の4行目の腹おこし材データが正しくありません.");
}

TEST(MemberCatalogRows, AMissingCatalogEndsTheProgramWithTheCallersMessage) {
  // Nothing is written into the folder, so TIBL.DAT cannot be read.
  test_support::ScratchFolder folder;
  EXPECT_EQ(box_of_reading(), "missing");
}

}  // namespace
}  // namespace engine
