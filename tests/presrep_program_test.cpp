// PRESREP after EPRESS on the shipped sample project, as the chain runs them:
// both built programs in a temporary program folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "formats/doatsu_sik.h"
#include "formats/result_sections.h"
#include "platform/process.h"
#include "reports/common/chapter_file.h"
#include "reports/common/zero_fill.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using Lines = std::vector<std::string>;

using test_support::field_values;

// Builds the column a chapter should show for one side of the layers. Layers above
// ground_top_layer are skipped: with ground_top_layer 2 and layer_count 5 it gives three values,
// for indexes 2, 3 and 4. If the two are equal the list is empty.
Lines printed(const formats::EarthPressureBlock& b, bool top) {
  Lines values;
  for (int i = b.ground_top_layer; i < b.layer_count; ++i) {
    values.push_back(report::format_number("%8.3lf", top ? b.pressure_top[i] : b.pressure_bottom[i]));
  }
  return values;
}

// Runs the programs unattended in a scratch folder, with an empty answers file.
class SamplePressureReport : public ::testing::Test {
protected:
  void SetUp() override {
    // Every entry of the sample folder is copied by copy_file, which does not take directories, so
    // that folder must stay flat.
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "tests" / "fixtures" / "sample")) {
      fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
    }
    for (const char* program : {"EPRESS", "CANDPICK", "FAILANG", "PRESREP"}) {
      test_support::lay_out_program(test_support::program_folder(), folder_.path(), program);
    }
    // Unattended: every question takes the answer that stops safely.
    test_support::write_file(folder_.path() / "ANSWERS.TXT", "");
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
  }
  // Later tests in this process would otherwise inherit the path of this test's answers file.
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  bool run(const char* program) {
    return platform::process::run(folder_.path() / program, {}, folder_.path()).succeeded();
  }

  ScratchFolder folder_;
};

TEST_F(SamplePressureReport, EveryChapterIsSoundAndPrintsThePressuresOfTheResultFile) {
  // EPRESS comes first because it supplies the results PRESREP reports on.
  ASSERT_TRUE(run("EPRESS"));
  ASSERT_TRUE(run("PRESREP"));
  for (const char* chapter : {"RQDX1001.PDT", "RQDX1002.PDT", "RQDX2001.PDT", "RQDX2002.PDT"}) {
    EXPECT_TRUE(test_support::follows_chapter_grammar(chapter));
  }
  EXPECT_TRUE(fs::exists("DOATU_Z0.PZK"));
  EXPECT_TRUE(fs::exists("DOATU_Z1.PZK"));

  // The earth-pressure blocks of both cases as DOATSU.SIK holds them.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen("DOATSU.SIK", "rb"), &std::fclose);
  // The stream closes itself when the test returns, also from a failed ASSERT; for a null pointer
  // fclose is not called.
  ASSERT_TRUE(stream);
  formats::ResultFile file(stream.get(), "DOATSU.SIK");
  auto header = report::allocate_record<formats::DoatsuSikHeader>("x");
  // The file is read strictly forward, so the header and every record after it must be taken in
  // the order they are stored.
  formats::read_doatsu_sik_header(file, *header);
  // Two cases with two blocks each account for the four blocks allocated below.
  ASSERT_EQ(header->case_count, 2);
  auto blocks = std::vector<std::unique_ptr<formats::EarthPressureBlock>>();
  for (int i = 0; i < 4; ++i) blocks.push_back(report::allocate_record<formats::EarthPressureBlock>("x"));
  formats::read_earth_pressure_block(file, *blocks[0]);
  formats::read_earth_pressure_block(file, *blocks[1]);
  // These two tables lie between the blocks of the first and the second case. Their contents are
  // not compared; reading them moves the stream on to blocks[2].
  for (int side = 0; side < 2; ++side) {
    auto table = report::allocate_record<formats::ApparentSeismicTable>("x");
    formats::read_apparent_seismic(file, *table);
  }
  formats::read_earth_pressure_block(file, *blocks[2]);
  formats::read_earth_pressure_block(file, *blocks[3]);

  const Lines normal = read_crlf_lines("RQDX1001.PDT");
  // blocks[0] and blocks[1] belong to the normal chapter, blocks[2] and blocks[3] to the seismic
  // one. Within a pair, the lower field number holds the pressures at the layer tops and the next
  // one those at the bottoms.
  EXPECT_EQ(field_values(normal, "JO_DTK2.PFM", "12"), printed(*blocks[0], true));
  EXPECT_EQ(field_values(normal, "JO_DTK2.PFM", "13"), printed(*blocks[0], false));
  EXPECT_EQ(field_values(normal, "JU_DTP2.PFM", "06"), printed(*blocks[1], true));
  EXPECT_EQ(field_values(normal, "JU_DTP2.PFM", "07"), printed(*blocks[1], false));
  const Lines seismic = read_crlf_lines("RQDX2001.PDT");
  EXPECT_EQ(field_values(seismic, "JS_DTK2.PFM", "14"), printed(*blocks[2], true));
  EXPECT_EQ(field_values(seismic, "JS_DTK2.PFM", "15"), printed(*blocks[2], false));
  EXPECT_EQ(field_values(seismic, "JU_DTP2.PFM", "06"), printed(*blocks[3], true));
  // Guards the comparisons against passing with an empty list on both sides, as a misspelt record
  // name or a block without layers might give.
  EXPECT_FALSE(field_values(normal, "JO_DTK2.PFM", "12").empty());
}

}  // namespace
