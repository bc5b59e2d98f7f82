// The commands over the real project files: the shipped catalogs, the project
// file format and the engine input writers, in a temporary program folder.

#include "app/commands/project_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/commands/main_program.h"
#include "app/commands/scripted_ports.h"
#include "app/run/test_projects.h"
#include "platform/text.h"
#include "project/byte_text.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF and CP932 bytes as they are in the file. A file that cannot be opened
// reads as empty text.
std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a new program folder with the shipped catalogs, a template, one saved project
// and stub batch programs. The order of the fields matters: pages_ takes the address of project_,
// and program_ holds on to the five objects above it, so program_ stays last.
class RealFiles : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart; the removal clears what
    // an earlier process with the same id left.
    folder_ = fs::temp_directory_path() / ("pmv_project_files_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "work");
    for (const char* name : {"HROKS.DAT", "TIRDD.DAT", "TIBL.DAT", "TIKBL.DAT", "TIROP.DAT", "YAITA.D01",
                             "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.C01", "YAITA.C02", "SYSVER.DAT"})
      fs::copy_file(test_support::source_folder() / "data" / name, folder_ / name);
    // The template and a sample project, written by the program's own writer.
    commands::Project sample;
    ASSERT_TRUE(store_.load_ties(folder_, sample));
    ASSERT_TRUE(store_.load_wales(folder_, std::nullopt, sample));
    sample.data = run::testing::minimal_project();
    sample.data.job_title = app::fixed_text("TEMPLATE", app::kJobTitleChars);
    // The choices that have no 0, as the template holds them.
    sample.data.seismic_conditions.hydrodynamic_pressure = 2;
    sample.data.anchor_pile_group.driving_method = 1;
    sample.data.anchor_pile_group.bored_tip_method = 1;
    // The template's name is held in CP932, while the file system takes UTF-8.
    ASSERT_TRUE(store_.write_project(folder_ / platform::cp932_to_utf8(commands::kTemplateName), sample));
    sample.data = run::testing::sample_project();
    // Replacing the data dropped the choices set for the template, so this one is set again.
    sample.data.anchor_pile_group.bored_tip_method = 1;
    ASSERT_TRUE(store_.write_project(folder_ / "work" / "quay.zd2", sample));
    // A chain of programs that all succeed.
    for (const auto& step : run::kChain) {
      // Each stub is a shell script that only exits with 0, under the name the chain starts. The
      // temporary stream closes at the end of its statement, so the script is complete before it
      // is made executable.
      const auto stub = folder_ / std::string(step.program);
      std::ofstream(stub) << "#!/bin/sh\nexit 0\n";
      ::chmod(stub.c_str(), 0755);
    }
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  commands::ProjectFiles store_;
  commands::Project project_;
  commands::ScriptedUi ui_;
  commands::RecordingPages pages_{&project_};
  commands::MemorySettings settings_;
  commands::MainProgram program_{project_, ui_, pages_, store_, settings_};
};

}  // namespace

TEST_F(RealFiles, AnOpenedProjectIsUnchangedUntilEditedAndRunsWithItsJobName) {
  ASSERT_EQ(program_.start(folder_), commands::StartResult::Started);
  EXPECT_FALSE(program_.project_changed());
  ui_.files = {folder_ / "work" / "quay.zd2"};
  program_.file_open();
  // The text after << is evaluated only when the assertion fails, so messages[0] is not read from
  // an empty list.
  ASSERT_TRUE(ui_.messages.empty()) << platform::cp932_to_utf8(ui_.messages[0].text);
  EXPECT_FALSE(program_.project_changed());

  EXPECT_EQ(program_.run().stage, commands::RunOutcome::Stage::Completed);
  EXPECT_TRUE(ui_.messages.empty());
  // The run's copy equals the opened file byte for byte: reading a project and writing it again
  // changes nothing.
  EXPECT_EQ(read_all(folder_ / "CAL_PMV.DAT"), read_all(folder_ / "work" / "quay.zd2"));
  for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_HKE.DAT", "KOUYAITA.APD", "HROKS.APD"})
    EXPECT_TRUE(fs::exists(folder_ / name)) << name;
  // The job name is the file's base name, without folder or extension.
  EXPECT_TRUE(read_all(folder_ / "CAL_FILE.INF").starts_with("quay\r\n"));

  project_.data.basic_conditions.water_unit_weight += 0.1;
  EXPECT_TRUE(program_.project_changed());
  // No file name is queued, so a file dialog would be cancelled here: the save has to go to the
  // opened path.
  EXPECT_TRUE(program_.file_save());
  EXPECT_FALSE(program_.project_changed());
  for (const char* name : {"quay.KYT", "quay.PCY", "quay.HKS"}) EXPECT_TRUE(fs::exists(folder_ / "work" / name));
}

TEST_F(RealFiles, AProjectThatCannotBeOpenedLeavesTheRoundingRuleOfTheOpenOne) {
  ASSERT_EQ(program_.start(folder_), commands::StartResult::Started);
  const std::int16_t open_rule = project_.data.basic_conditions.rounding_rule;
  commands::Project other = project_;
  // 1 - rule differs from the open rule whichever it is: 0 gives 1 and 1 gives 0.
  other.data.basic_conditions.rounding_rule = static_cast<std::int16_t>(1 - open_rule);
  ASSERT_TRUE(store_.write_project(folder_ / "work" / "other.zd2", other));
  // The steel sheet-pile catalog has gone: the open fails and is reported.
  fs::remove(folder_ / "YAITA.D01");
  ui_.files = {folder_ / "work" / "other.zd2"};
  program_.file_open();
  ASSERT_EQ(ui_.messages.size(), 1U);
  // other.zd2 holds the opposite rule, so a failed open that left its basic conditions behind
  // would show here.
  EXPECT_EQ(project_.data.basic_conditions.rounding_rule, open_rule);
}
