#include "engines/common/member_catalog_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/common/shell.h"
#include "platform/file.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace engine {
namespace {

// Reads a catalog as the tie-member and wale readers do: the count, then the
// first value of each row (a number here).
void read_rows(ValueReader& in) {
  const int count = in.count(5, "件数");
  for (int row = 0; row < count; ++row) in.real();
}

// What reading `bytes` as TIBL.DAT ends with: the box of the program's end,
// or "" when the whole catalog reads.
std::string box_of(const std::function<void()>& read) {
  test_support::BoxRecorder boxes;
  const int code = test_support::exit_code_of(read);
  return code == 0 ? std::string() : boxes.last_text();
}

// Damaged catalogs end the program with the messages of the labelled data
// files, naming the same lines as a reader that reads the file itself.
TEST(MemberCatalogValues, DamagedCatalogsEndWithTheMessagesOfTheDataFiles) {
  struct Case {
    const char* bytes;
    const char* box;
  };
  const Case cases[] = {
      {"$title\r\n2\r\n$head\r\n23 269.2\r\n26 344.0\r\n", ""},
      {"$title\r\n$head\r\n", "(ERROR)-入力データファイル(TIBL.DAT)のデータが不足しています(2行目で終わっています)."},
      {"$title\r\nmany\r\n", "(ERROR)-入力データファイル(TIBL.DAT)の2行目の値(many)が数値ではありません."},
      {"$title\r\n6\r\n", "(ERROR)-件数が正しくありません(0～5)."},
      {"$title\r\n3\r\n$head\r\n1\r\n$note\r\n2", "(ERROR)-入力データファイル(TIBL.DAT)のデータが不足しています(6行目で終わっています)."},
      {"$title\r\n1\r\n$head\r\n1e999 269.2\r\n", "(ERROR)-入力データファイル(TIBL.DAT)の4行目の値(1e999)が数値ではありません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    test_support::ScratchFolder folder;
    test_support::write_file(folder.path() / "TIBL.DAT", c.bytes);
    const std::string from_catalog = box_of([] {
      ValueReader in = member_catalog_values(formats::kTieBarCatalog, "missing");
      read_rows(in);
    });
    const std::string from_file = box_of([] {
      const platform::File file = open_or_fail("TIBL.DAT", "rb", "missing");
      ValueReader in(file.get(), "TIBL.DAT");
      read_rows(in);
    });
    EXPECT_EQ(from_catalog, c.box);
    EXPECT_EQ(from_file, c.box);
  }
}

TEST(MemberCatalogValues, AMissingCatalogEndsTheProgramWithTheCallersMessage) {
  test_support::ScratchFolder folder;
  EXPECT_EQ(box_of([] {
              member_catalog_values(formats::kWaleCatalog,
                                    "(ERROR)-腹起こしデータファイル(HROKS.DAT)が見つかりません.");
            }),
            "(ERROR)-腹起こしデータファイル(HROKS.DAT)が見つかりません.");
}

}  // namespace
}  // namespace engine
