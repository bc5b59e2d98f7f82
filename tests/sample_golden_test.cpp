// The sample quay (the design every shipped sample stands on), saved and
// opened with the shipped catalogs: the four files that Run writes for it
// must equal, byte for byte, the stored files of tests/fixtures/sample (code
// page 932, CR LF), which were written out by hand line by line from the file
// layouts and the quay's values.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/run/engine_inputs.h"
#include "app/run/job_header_file.h"
#include "formats/anchorage_types.h"
#include "formats/cal_file_inf.h"
#include "platform/text.h"
#include "project/project_file.h"
#include "project/section_catalogs.h"
#include "tests/support/test_paths.h"
#include "tools/shipped_projects/shipped_projects.h"

namespace fs = std::filesystem;

namespace {

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of `bytes`, each with its line end, so that a missing CR or a
// missing last line end shows as a difference of that line.
std::vector<std::string> lines_with_ends(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, next - start));
    start = next;
  }
  return lines;
}

// A line for the failure message: UTF-8, line end spelled out.
std::string shown(const std::optional<std::string>& line) {
  if (!line) return "(no line)";
  std::string text = *line;
  std::string end;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    end.insert(0, text.back() == '\n' ? "\\n" : "\\r");
    text.pop_back();
  }
  return "\"" + platform::cp932_to_utf8(text) + "\"" + end;
}

// Empty when both files are the same bytes; otherwise the first line that
// differs, with both versions.
std::string first_difference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  const auto want = lines_with_ends(expected);
  const auto got = lines_with_ends(actual);
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const auto line_of = [i](const std::vector<std::string>& lines) {
      return i < lines.size() ? std::optional<std::string>(lines[i]) : std::nullopt;
    };
    if (line_of(want) != line_of(got)) {
      return "line " + std::to_string(i + 1) + "\n  expected: " + shown(line_of(want)) +
             "\n  written:  " + shown(line_of(got));
    }
  }
  return "the files differ";
}

class ShippedSample : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_sample_golden_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);

    const fs::path data = test_support::source_folder() / "data";
    app::TaiZaiTable ties;
    app::HroksTable wales;
    std::vector<std::string> unused_list;
    for (std::int16_t kind = formats::kTieRodCode; kind <= formats::kTieRopeCode; ++kind) {
      ASSERT_TRUE(app::LoadTaiZaiCatalog(data, kind, ties, unused_list));
    }
    ASSERT_TRUE(app::LoadHroksCatalog(data, wales));
    // The sample quay through a project file, as File > Open reads it.
    const fs::path sample = folder_ / app::kSampleFileName;
    app::TaiZaiTable chosen_ties;
    app::HroksTable chosen_wales;
    app::choose_every_tie_and_wale(chosen_ties, chosen_wales);
    app::ProjectData quay = app::sample_quay();
    ASSERT_TRUE(app::savefile(sample, quay, chosen_ties, chosen_wales));
    app::ProjectData project;
    ASSERT_TRUE(app::openfile(sample, project, ties, wales));
    project.file_path = sample;  // as File > Open leaves it

    ASSERT_EQ(run::write_engine_inputs(folder_, project, ties, wales), std::nullopt);
    ASSERT_TRUE(run::write_job_header(folder_, project));
  }
  void TearDown() override { fs::remove_all(folder_); }

  void expect_as_fixture(std::string_view name) const {
    const fs::path fixture = test_support::source_folder() / "tests" / "fixtures" / "sample" / name;
    ASSERT_TRUE(fs::exists(fixture)) << fixture;
    ASSERT_TRUE(fs::exists(folder_ / name)) << name;
    const std::string difference = first_difference(read_bytes(fixture), read_bytes(folder_ / name));
    EXPECT_TRUE(difference.empty()) << name << ", " << difference;
  }

  fs::path folder_;
};

TEST_F(ShippedSample, EarthPressureInputIsTheStoredFile) { expect_as_fixture(formats::kCalDatFileName); }

TEST_F(ShippedSample, EmbedmentInputIsTheStoredFile) { expect_as_fixture(formats::kCalNirFileName); }

TEST_F(ShippedSample, AnchorageInputIsTheStoredFile) { expect_as_fixture(formats::kCalHkeFileName); }

TEST_F(ShippedSample, JobHeaderIsTheStoredFile) { expect_as_fixture(formats::kJobHeaderFile); }

}  // namespace
