// NEIRE and HIKAE on damaged inputs: CAL_NIR.DAT and GAIRYOK.DAT, CAL_HKE.DAT
// and NEIRE.DAT of the sample project, cut short, with lines dropped or
// doubled and values replaced by extreme or malformed ones. Whatever the
// damage, the engine ends by itself with exit code 0 or 1: no crash, no
// sanitizer report, no hang, no number that is not finite in its results.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/cal_hke.h"
#include "platform/process.h"
#include "tests/support/files.h"
#include "tests/support/limited_run.h"
#include "tests/support/mutations.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMutationsPerInput = 60;

class NeireFuzz : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_neire_fuzz_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    test_support::copy_shipped_data(folder_);
    const fs::path sample = test_support::source_folder() / "tests/fixtures/sample";
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_HKE.DAT", "CAL_FILE.INF"}) {
      fs::copy_file(sample / name, folder_ / name);
    }
    for (const char* program : {"EPRESS", "NEIRE", "HIKAE", "CANDPICK", "FAILANG"}) {
      test_support::lay_out_program(test_support::program_folder(), folder_, program);
    }
    // Unattended: every question takes the answer that stops safely.
    std::ofstream(folder_ / "ANSWERS.TXT");
    ::setenv("PMV_SCRIPT", (folder_ / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    fs::remove_all(folder_);
  }

  void replace_in(const char* name, const std::string& from, const std::string& to) {
    test_support::replace_in(folder_ / name, from, to);
  }

  platform::process::Outcome run(const char* program) {
    return platform::process::run(folder_ / program, {}, folder_);
  }

  // `engine` (NEIRE or HIKAE) on damaged copies of one of its input files,
  // the others intact.
  void damage(const char* engine, const char* name, unsigned seed) {
    ASSERT_TRUE(run("EPRESS").succeeded());
    ASSERT_EQ(run("NEIRE").exit_code, 0) << "the intact inputs";
    if (std::string(engine) == "HIKAE") {
      ASSERT_EQ(run("HIKAE").exit_code, 0) << "the intact inputs";
    }
    const std::string intact = test_support::read_file(folder_ / name);
    std::mt19937 random(seed);
    for (int k = 0; k < kMutationsPerInput; ++k) {
      const std::string damaged = test_support::mutate(intact, random);
      std::ofstream(folder_ / name, std::ios::binary) << damaged;
      test_support::expect_sound_end(folder_, engine, std::string(name) + ", mutation " + std::to_string(k));
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "the damaged " << name << ":\n" << damaged;
        break;
      }
    }
    std::ofstream(folder_ / name, std::ios::binary) << intact;
  }

  void use_deflection_curve() {
    replace_in("CAL_DAT.DAT", " 6 $根入れ部の計算方法", " 7 $根入れ部の計算方法");
    replace_in("CAL_NIR.DAT", " 1 $矢板計算SW", " 2 $矢板計算SW");
    // A deflection tip below the free-earth-support tip: no question to answer.
    replace_in("CAL_NIR.DAT", " 0 $たわみ曲線法根入れ安全率（常時）", " 2.0 $たわみ曲線法根入れ安全率（常時）");
    replace_in("CAL_HKE.DAT", " 1 $矢板計算SW", " 2 $矢板計算SW");
  }

  // The sample's anchorage input as the main program writes it for an anchor
  // plate: the lines whose labels follow the anchorage type carry the plate's.
  void use_anchor_plate() {
    formats::CalHke input;
    formats::read_cal_hke(folder_ / "CAL_HKE.DAT", input);
    input.values.anchorage_type = formats::kAnchorPlate;
    input.values.plate_top = 2.5;
    input.values.plate_bottom = -0.5;
    ASSERT_TRUE(formats::write_cal_hke(folder_ / "CAL_HKE.DAT", input));
  }

  fs::path folder_;
};

TEST_F(NeireFuzz, DamagedEngineInputOfTheFreeEarthSupport) { damage("NEIRE", "CAL_NIR.DAT", 1301); }

TEST_F(NeireFuzz, DamagedLoadsOfTheFreeEarthSupport) { damage("NEIRE", "GAIRYOK.DAT", 1402); }

TEST_F(NeireFuzz, DamagedEngineInputOfTheDeflectionCurve) {
  use_deflection_curve();
  damage("NEIRE", "CAL_NIR.DAT", 1503);
}

TEST_F(NeireFuzz, DamagedLoadsOfTheDeflectionCurve) {
  use_deflection_curve();
  damage("NEIRE", "GAIRYOK.DAT", 1604);
}

TEST_F(NeireFuzz, DamagedAnchorageInputOfTheFreeEarthSupport) { damage("HIKAE", "CAL_HKE.DAT", 1705); }

TEST_F(NeireFuzz, DamagedReactionsOfTheFreeEarthSupport) { damage("HIKAE", "NEIRE.DAT", 1806); }

TEST_F(NeireFuzz, DamagedReactionsOfAGivenDistanceTheProjectionMeets) {
  replace_in("CAL_HKE.DAT", " 0 $矢板間距離入力SW", " 1 $矢板間距離入力SW");
  replace_in("CAL_HKE.DAT", " 0 $矢板間距離(m)", " 15.95 $矢板間距離(m)");
  damage("HIKAE", "NEIRE.DAT", 2109);
}

TEST_F(NeireFuzz, DamagedAnchorageInputOfAnAnchorPlate) {
  use_anchor_plate();
  damage("HIKAE", "CAL_HKE.DAT", 2210);
}

TEST_F(NeireFuzz, DamagedAnchorageInputOfTheDeflectionCurve) {
  use_deflection_curve();
  damage("HIKAE", "CAL_HKE.DAT", 1907);
}

TEST_F(NeireFuzz, DamagedReactionsOfTheDeflectionCurve) {
  use_deflection_curve();
  damage("HIKAE", "NEIRE.DAT", 2008);
}

}  // namespace
