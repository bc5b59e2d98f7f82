#pragma once
// Test support of VERILIST: a fresh program folder holding the shipped
// catalogs, a design read from the shipped sample project, written as the
// calculation snapshot, and the check list's work file and templates read
// back.

#include <array>

#include "platform/text.h"
#include "project/project_file.h"
#include "reports/listing/listing_test_folder.h"
#include "reports/verilist/check_list.h"
#include "tests/support/test_paths.h"

namespace verilist::testing {

inline const formats::LocalTime kRunTime{2007, 3, 1, 9, 5, 3};

class VerilistFolder : public listing::testing::ListingFolder {
protected:
  void SetUp() override {
    ListingFolder::SetUp();
    const std::filesystem::path data = test_support::source_folder() / "data";
    for (const char* name : {"TIRDD.DAT", "TIBL.DAT", "TIKBL.DAT", "TIROP.DAT", "HROKS.DAT",
                             "YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05",
                             "YAITA.C01", "YAITA.C02"}) {
      std::filesystem::copy_file(data / name, folder_ / name);
    }
    for (auto& kind : ties_.kinds) kind.row_count = app::kCatalogRowsMax;
    wales_.row_count = app::kCatalogRowsMax;
    ASSERT_TRUE(app::openfile(data / "SAMPLE.zd2", project_, ties_, wales_));
  }

  // Writes the design as the calculation snapshot and runs the check list.
  int run_check_list() {
    EXPECT_TRUE(app::savefile(folder_ / "CAL_PMV.DAT", project_, ties_, wales_));
    return exit_code_of([] { check_list_main(kRunTime); });
  }

  // The markers of the work file, in order.
  std::vector<std::string> markers() const {
    std::vector<std::string> found;
    for (const std::string& line : lines_of("PFMTEMP.TMP")) {
      if (!line.empty() && line.front() == '@') found.push_back(line);
    }
    return found;
  }

  std::vector<std::string> lines_of(std::string_view name) const {
    return platform::read_lines(folder_ / name).value_or(std::vector<std::string>{});
  }

  // The text lines of the work file's chapter that `marker` opens.
  std::vector<std::string> chapter(std::string_view marker) const {
    std::vector<std::string> text;
    bool inside = false;
    for (const std::string& line : lines_of("PFMTEMP.TMP")) {
      if (!line.empty() && line.front() == '@') {
        if (inside) break;
        inside = line == marker;
        continue;
      }
      if (inside) text.push_back(line);
    }
    return text;
  }

  app::ProjectData project_;
  app::TaiZaiTable ties_;
  app::HroksTable wales_;
};

}  // namespace verilist::testing
