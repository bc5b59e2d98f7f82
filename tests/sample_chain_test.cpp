// Run on the shipped sample project, end to end: the main program writes the
// engine input files, and the chain starts the real VERILIST, RQDX1SEK, EPRESS,
// PRESREP, NEIRE and EMBREP, then stand-ins for the programs that are not built yet.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "platform/text.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/limited_run.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

class SampleChain : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_sample_chain_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    test_support::copy_shipped_data(folder_);
    test_support::copy_chain_programs(test_support::program_folder(), folder_);
    test_support::lay_out_program(test_support::program_folder(), folder_, "VIEWQVE2");
    // Unattended: every question of the engines takes the answer that stops safely.
    std::ofstream(folder_ / "ANSWERS.TXT");
    ::setenv("PMV_SCRIPT", (folder_ / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    fs::remove_all(folder_);
  }

  std::string read(const char* name) const { return test_support::read_file(folder_ / name); }

  // Run on the sample project, through the whole chain.
  void run_sample() {
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
    ASSERT_EQ(session.program.run().stage, commands::RunOutcome::Stage::Completed);
  }

  fs::path folder_;
};

}  // namespace

TEST_F(SampleChain, RunWritesTheInputsTheListingsListThemAndTheEnginesComputeBothCases) {
  commands::ConsoleSession session;
  ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
  const auto outcome = session.program.run();
  ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
      << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);

  // Every chapter of the run follows the chapter grammar.
  int chapters = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.path().extension() != ".PDT") continue;
    ++chapters;
    EXPECT_TRUE(test_support::follows_chapter_grammar(entry.path())) << entry.path().filename();
  }
  EXPECT_GT(chapters, 10);
  for (const char* chapter : {"RQDX0000.PDT", "RQDX0001.PDT", "RQDX3000.PDT", "RQDX3010.PDT", "RQDX3070.PDT"}) {
    EXPECT_TRUE(fs::exists(folder_ / chapter)) << chapter;
  }

  // VERILIST stamped the run's date and time and wrote the check list, one
  // generated template per chapter.
  const auto header = platform::read_lines(folder_ / "CAL_FILE.INF");
  ASSERT_TRUE(header);
  ASSERT_EQ(header->size(), 8U);
  EXPECT_EQ(header->front(), "SAMPLE");
  EXPECT_NE(header->at(3), "0");  // the month of the run
  const auto chapter = platform::read_lines(folder_ / "VERILIST.PDT");
  ASSERT_TRUE(chapter);
  ASSERT_GT(chapter->size(), 3U);
  EXPECT_EQ(chapter->front(), "入力データチェックリスト");
  for (std::size_t line = 3; line < chapter->size(); ++line) {
    const std::string name = "VERLST" + std::to_string(line - 3) + ".PFM";
    EXPECT_EQ(chapter->at(line), "$0  " + name);
    EXPECT_TRUE(fs::exists(folder_ / name)) << name;
  }

  // RQDX1SEK listed the design conditions and drew the figures of both cases.
  EXPECT_TRUE(test_support::follows_chapter_grammar(folder_ / "VERILIST.PDT"));
  EXPECT_TRUE(test_support::follows_chapter_grammar(folder_ / "RQDX1000.PDT"));
  EXPECT_TRUE(fs::exists(folder_ / "SJOKEN0.PZK"));
  EXPECT_TRUE(fs::exists(folder_ / "SJOKEN1.PZK"));

  // The loads for the embedment engine: the leading "0", then both cases.
  const auto loads = platform::read_lines(folder_ / "GAIRYOK.DAT");
  ASSERT_TRUE(loads);
  ASSERT_FALSE(loads->empty());
  EXPECT_EQ(loads->front(), "0");

  // The earth-pressure results hold the active and passive blocks of both cases.
  const std::string results = read("DOATSU.SIK");
  for (const char* block : {"$ 土圧データ[常  時][主働側]", "$ 土圧データ[常  時][受働側]",
                            "$ 土圧データ[地震時][主働側]", "$ 土圧データ[地震時][受働側]"}) {
    EXPECT_NE(results.find(block), std::string::npos) << platform::cp932_to_utf8(block);
  }
  // The embedment results of both cases, the trials and the reactions.
  const std::string embedment = read("NEIRE.SIK");
  for (const char* section : {"$ 根入れ長データ[常  時]", "$ 根入れ長データ[地震時]", "$ 矢板の断面性能データ",
                              "$ ロウの方法データ"}) {
    EXPECT_NE(embedment.find(section), std::string::npos) << platform::cp932_to_utf8(section);
  }
  const auto trials = platform::read_lines(folder_ / "NEIRE.TRL");
  ASSERT_TRUE(trials);
  EXPECT_EQ(trials->front(), "TRLSW,2");
  EXPECT_EQ(trials->back().rfind("ZNEIR,", 0), 0u);
  EXPECT_TRUE(fs::exists(folder_ / "NEIRE.DAT"));
  EXPECT_TRUE(fs::exists(folder_ / "EXP_ENK0.DAT"));
  EXPECT_TRUE(fs::exists(folder_ / "EXP_ENK1.DAT"));

  // The pressure and embedment chapters of both cases and the decision.
  for (const char* name : {"RQDX1001.PDT", "RQDX1002.PDT", "RQDX2001.PDT", "RQDX2002.PDT", "RQDX1003.PDT",
                           "RQDX1004.PDT", "RQDX2003.PDT", "RQDX2004.PDT", "RQDX3000.PDT"}) {
    EXPECT_TRUE(test_support::follows_chapter_grammar(folder_ / name)) << name;
  }
  for (const char* figure : {"ZM_ZMT00.PZK", "ZM_ZMT01.PZK", "FYAITA.PZK"}) {
    EXPECT_TRUE(fs::exists(folder_ / figure)) << figure;
  }

  // EPRESS cleans up its temporary files; the listing's work files and the
  // item numbers PRESREP hands to EMBREP stay.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    if (name == "PFMTEMP.TMP" || name == "PFMCNT.TMP" || name == "PFMTITLE.TMP" || name == "PRT_NO.TMP") continue;
    EXPECT_NE(entry.path().extension(), ".TMP") << entry.path();
  }
}

namespace {

using FolderContents = std::map<std::string, std::string>;

// The bytes of every file of `folder`; of a program only its size and time
// (reading the megabytes of the programs after every run would be most of
// these tests' time, and no program writes another).
FolderContents contents_of(const fs::path& folder) {
  FolderContents contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const bool program = (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    contents[entry.path().filename().string()] =
        program ? std::to_string(entry.file_size()) + " bytes of " +
                      std::to_string(entry.last_write_time().time_since_epoch().count())
                : test_support::read_file(entry.path());
  }
  return contents;
}

// `program` of `folder` with `arguments`, on a disk that takes at most
// `bytes` bytes into any file.
test_support::LimitedOutcome run_unable_to_write(const fs::path& folder, std::string_view program,
                                                 const std::vector<std::string>& arguments, rlim_t bytes) {
  test_support::RunLimits limits;
  limits.file_bytes = bytes;
  return test_support::run_limited(folder / std::string(program), arguments, folder, limits);
}

// Every file of `before` is in `folder` byte for byte as it was, and no file
// was added (no temporary file is left beside them).
void expect_unchanged(const fs::path& folder, const FolderContents& before, std::string_view program) {
  const FolderContents now = contents_of(folder);
  for (const auto& [name, bytes] : before) {
    const auto found = now.find(name);
    ASSERT_NE(found, now.end()) << program << " removed " << name;
    EXPECT_TRUE(found->second == bytes) << program << " changed " << name;
  }
  for (const auto& [name, bytes] : now) {
    EXPECT_TRUE(before.count(name) == 1) << program << " left " << name;
  }
}

}  // namespace

// Run's own check of values the engines cannot compute with is a refused
// value, not a file that could not be written: nothing is written, and the
// user is told which value.
TEST_F(SampleChain, RunRefusesValuesTheEnginesCannotComputeWithBeforeWritingAnything) {
  commands::ConsoleSession session;
  ASSERT_TRUE(session.open(folder_, folder_ / "SAMPLE.zd2"));
  session.project.data.seismic_conditions.kh_digits = 4;
  ::testing::internal::CaptureStderr();
  const auto stage = session.program.run().stage;
  const std::string boxes = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(stage, commands::RunOutcome::Stage::ValueRefused);
  EXPECT_FALSE(fs::exists(folder_ / "CAL_DAT.DAT"));
  EXPECT_NE(boxes.find(platform::cp932_to_utf8("震度の桁数")), std::string::npos) << boxes;
}

TEST_F(SampleChain, AProgramThatCannotWriteItsResultsEndsWithAnErrorAndLeavesTheEarlierFilesIntact) {
  ASSERT_NO_FATAL_FAILURE(run_sample());
  const FolderContents after_the_run = contents_of(folder_);

  for (const auto& step : run::kChain) {
    const auto run = run_unable_to_write(folder_, step.program, {}, 0);
    EXPECT_EQ(run.exit_code, 1) << step.program;
    EXPECT_NE(run.output.find("(ERROR)-"), std::string::npos) << step.program << ": " << run.output;
    expect_unchanged(folder_, after_the_run, step.program);
  }
}

TEST_F(SampleChain, TheViewerThatCannotWriteAWholePdfSaysSoAndLeavesTheEarlierPdf) {
  ASSERT_NO_FATAL_FAILURE(run_sample());
  const rlim_t unlimited = RLIM_INFINITY;
  ASSERT_EQ(run_unable_to_write(folder_, "VIEWQVE2", {"/PDTOPEN", "/PDF", "report.pdf"}, unlimited).exit_code, 0);
  const FolderContents before = contents_of(folder_);

  // No byte at all, and a PDF cut after its first pages.
  for (const rlim_t bytes : {rlim_t{0}, rlim_t{64 * 1024}}) {
    const auto run = run_unable_to_write(folder_, "VIEWQVE2", {"/PDTOPEN", "/PDF", "report.pdf"}, bytes);
    EXPECT_EQ(run.exit_code, 1) << bytes << ": " << run.output;
    const std::string said = platform::utf8_to_cp932(run.output);  // the viewer speaks UTF-8
    EXPECT_NE(said.find("VIEWQVE2: PDF を書けませんでした: report.pdf"), std::string::npos) << bytes << ": " << run.output;
    EXPECT_EQ(said.find("PDF を保存しました"), std::string::npos) << bytes << ": " << run.output;
    expect_unchanged(folder_, before, "VIEWQVE2");
  }
}

namespace {

// The folder's mode for as long as it lives: read and enter only, for every
// user; back to the owner's writing at its end.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ~ReadOnlyFolder() { fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
  fs::path folder_;
};

// Run in a read-only folder: by a user whom the folder's mode binds (as root,
// the user "nobody").
test_support::LimitedOutcome run_in_read_only(const fs::path& folder, const fs::path& program,
                                              const std::vector<std::string>& arguments) {
  test_support::RunLimits limits;
  limits.without_root = true;
  return test_support::run_limited(folder / program, arguments, folder, limits);
}

}  // namespace

TEST_F(SampleChain, EveryProgramInAReadOnlyFolderEndsWithAnErrorAndLeavesTheEarlierFilesIntact) {
  ASSERT_NO_FATAL_FAILURE(run_sample());
  const FolderContents after_the_run = contents_of(folder_);
  const ReadOnlyFolder read_only(folder_);

  // The folder must be readable and not writable for the programs' user.
  if (run_in_read_only(folder_, "/bin/cat", {"CAL_FILE.INF"}).exit_code != 0) {
    GTEST_SKIP() << "the programs' user cannot read the test folder here (" << folder_ << ")";
  }
  if (run_in_read_only(folder_, "/usr/bin/touch", {"probe"}).exit_code == 0) {
    GTEST_SKIP() << "a folder without write permission does not stop writes here";
  }

  for (const auto& step : run::kChain) {
    const auto run = run_in_read_only(folder_, step.program, {});
    EXPECT_EQ(run.exit_code, 1) << step.program << ": " << run.output;
    EXPECT_NE(run.output.find("(ERROR)-"), std::string::npos) << step.program << ": " << run.output;
    expect_unchanged(folder_, after_the_run, step.program);
  }
  const auto run = run_in_read_only(folder_, "VIEWQVE2", {"/PDTOPEN", "/PDF", "report.pdf"});
  EXPECT_EQ(run.exit_code, 1) << run.output;
  const std::string said = platform::utf8_to_cp932(run.output);
  EXPECT_NE(said.find("VIEWQVE2: PDF を書けませんでした: report.pdf"), std::string::npos) << run.output;
  expect_unchanged(folder_, after_the_run, "VIEWQVE2");
}

// A program stopped by a missing catalog leaves what it wrote before it
// needed the catalog (as a stopped chain does: VERILIST has stamped the job
// header, EMBREP has written the chapters before its decision), but every
// file whole: no file removed, none left half-written beside its place, each
// chapter whole.
TEST_F(SampleChain, AProgramWithoutACatalogItReadsEndsWithAnErrorNamingIt) {
  ASSERT_NO_FATAL_FAILURE(run_sample());

  // The catalogs the sample project's run reads, by program.
  struct Missing {
    const char* program;
    const char* catalog;
  };
  const Missing cases[] = {
      {"VERILIST", "YAITA.D01"}, {"VERILIST", "TIRDD.DAT"}, {"VERILIST", "HROKS.DAT"}, {"NEIRE", "YAITA.D02"},
      {"EMBREP", "YAITA.FDM"},   {"HIKAE", "YAITA.D05"},    {"HIKAE", "TIRDD.DAT"},    {"HIKAE", "HROKS.DAT"},
      {"ANCREP", "YAITA.FDM"},
  };
  for (const Missing& c : cases) {
    const std::string what = std::string(c.program) + " without " + c.catalog;
    const fs::path catalog = folder_ / c.catalog;
    const fs::path away = folder_.string() + "_" + c.catalog;
    fs::rename(catalog, away);
    const FolderContents before = contents_of(folder_);
    const auto run = test_support::run_limited(folder_ / c.program, {}, folder_);
    EXPECT_EQ(run.exit_code, 1) << what << ": " << run.output;
    EXPECT_NE(platform::utf8_to_cp932(run.output).find(std::string("(") + c.catalog + ")"), std::string::npos)
        << what << ": " << run.output;
    const FolderContents after = contents_of(folder_);
    for (const auto& [name, bytes] : after) EXPECT_EQ(before.count(name), 1u) << what << " left " << name;
    for (const auto& [name, bytes] : before) {
      EXPECT_EQ(after.count(name), 1u) << what << " removed " << name;
      if (fs::path(name).extension() == ".PDT") {
        EXPECT_TRUE(test_support::follows_chapter_grammar(folder_ / name)) << what << ": " << name;
      }
    }
    fs::rename(away, catalog);
  }
}
