#include "tools/shipped_projects/shipped_projects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "project/section_catalogs.h"
#include "tests/support/section_folder.h"
#include "tests/support/test_paths.h"

namespace app {
namespace {

namespace fs = std::filesystem;

const fs::path kDataFolder = test_support::source_folder() / "data";

class ShippedProjects : public test_support::SectionFolder {
protected:
  // Every shipped project file.
  static std::vector<fs::path> shipped_names() {
    std::vector<fs::path> names = {kTemplateFileName, kSampleFileName};
    for (const ShippedSample& sample : anchorage_samples()) names.push_back(sample.file_name);
    return names;
  }

  std::string bytes_of(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A shipped project read as File > New reads the template: the catalogs
  // loaded first, so that the selection lists meet their tables.
  void open_shipped(const fs::path& name, ProjectData& project) {
    std::vector<std::string> lines;
    for (std::int16_t kind = formats::kTieRodCode; kind <= formats::kTieRopeCode; ++kind) {
      ASSERT_TRUE(LoadTaiZaiCatalog(kDataFolder, kind, ties_, lines));
    }
    ASSERT_TRUE(LoadHroksCatalog(kDataFolder, wales_));
    const FileResult read = openfile(kDataFolder / name, project, ties_, wales_);
    ASSERT_TRUE(read) << platform::cp932_to_utf8(read.message);
  }

  TaiZaiTable ties_;
  HroksTable wales_;
};

// data/ holds exactly what the builders write; after a change of the builders
// or of the project file layout run make_shipped_projects data.
TEST_F(ShippedProjects, DataFolderHoldsWhatTheBuildersWrite) {
  // The sample's members are chosen from the catalogs beside it.
  for (const char* catalog : {"TIRDD.DAT", "TIBL.DAT", "TIKBL.DAT", "TIROP.DAT", "HROKS.DAT"}) {
    fs::copy_file(kDataFolder / catalog, folder_ / catalog);
  }
  ASSERT_TRUE(write_shipped_projects(folder_));
  for (const fs::path& name : shipped_names()) {
    EXPECT_EQ(bytes_of(kDataFolder / name), bytes_of(folder_ / name)) << name;
  }
}

TEST_F(ShippedProjects, TemplateReadsAsACompleteCurrentProjectChoosingEverything) {
  ProjectData project;
  open_shipped(kTemplateFileName, project);
  EXPECT_EQ(project.data_version, 9);
  EXPECT_EQ(project.data_modified, 0);
  for (const TaiZaiKind& kind : ties_.kinds) {
    for (int i = 0; i <= kind.row_count; ++i) EXPECT_EQ(kind.selected[i], 1);
  }
  for (int i = 0; i <= wales_.row_count; ++i) EXPECT_EQ(wales_.rows[i].selected, 1);
}

// The codes that have no zero choice hold one the pages offer.
TEST_F(ShippedProjects, SwitchesHoldCodesThePagesOffer) {
  for (const fs::path& name : shipped_names()) {
    SCOPED_TRACE(name);
    ProjectData project;
    open_shipped(name, project);
    const SeismicConditions& seismic = project.seismic_conditions;
    EXPECT_TRUE(seismic.hydrodynamic_pressure == 1 || seismic.hydrodynamic_pressure == 2);
    EXPECT_TRUE(seismic.kh_digits == 2 || seismic.kh_digits == 3);
    EXPECT_EQ(project.basic_conditions.case_normal, 1);
    EXPECT_GE(project.anchor_pile_group.driving_method, 1);
    EXPECT_LE(project.anchor_pile_group.driving_method, 4);
    EXPECT_GE(project.anchor_pile_group.bored_tip_method, 1);
    EXPECT_LE(project.anchor_pile_group.bored_tip_method, 6);
    EXPECT_LE(project.tie_and_wale.tie_material, 5);
    EXPECT_LE(project.front_sheet_pile.front_pile_designation, 6);
    EXPECT_NE(project.anchorage.anchorage_designation, 3);
    // joint efficiencies apply exactly while a steel sheet pile anchors the tie
    EXPECT_EQ(project.anchorage.joint_efficiency_flag,
              project.anchorage.anchorage_designation <= 2 ? 1 : 0);
  }
}

// The anchor plate's limit-state factors stand in the columns of the page's
// frame: gamma_c and gamma_s ultimate then serviceability, the others ultimate
// normal, ultimate seismic, serviceability (all 1.0 at serviceability).
TEST_F(ShippedProjects, TemplateLimitStateFactorsStandInTheirColumns) {
  ProjectData project;
  open_shipped(kTemplateFileName, project);
  const AnchorPlate& plate = project.anchor_plate;
  EXPECT_EQ(plate.gamma_c[0], 1.3);
  EXPECT_EQ(plate.gamma_c[1], 1.0);
  EXPECT_EQ(plate.gamma_s[0], 1.0);
  EXPECT_EQ(plate.gamma_s[1], 1.0);
  for (int load = 0; load < 2; ++load) {
    EXPECT_EQ(plate.gamma_f[load][0], 1.1) << load;
    EXPECT_EQ(plate.gamma_f[load][2], 1.0) << load;
  }
  EXPECT_EQ(plate.gamma_b_bending[0], 1.15);
  EXPECT_EQ(plate.gamma_b_shear[0], 1.3);
  EXPECT_EQ(plate.gamma_b_shear[1], 1.15);
  EXPECT_EQ(plate.gamma_i[0], 1.1);
  for (const auto* serviceability : {&plate.gamma_b_bending, &plate.gamma_b_shear, &plate.gamma_i}) {
    EXPECT_EQ((*serviceability)[2], 1.0);
  }
}

TEST_F(ShippedProjects, SampleIsAQuayWallOfMinusSevenPointFive) {
  ProjectData project;
  open_shipped(kSampleFileName, project);
  const BasicConditions& basic = project.basic_conditions;
  EXPECT_EQ(basic.design_seabed_level[0], -7.5);
  EXPECT_EQ(basic.superstructure_top_level, 3.0);
  EXPECT_EQ(basic.tie_level, 1.5);
  EXPECT_EQ(project.seismic_conditions.design_kh, 0.10);
  EXPECT_EQ(basic.surcharge_active[0], 10.0);
  EXPECT_EQ(project.soil_layers.soil_layer_count[0], 4);
  EXPECT_EQ(project.soil_layers.soil_layer_count[1], 3);
  // The chosen anchor sheet piles are catalog sections, in catalog order.
  KouYaitaTable steel;
  ASSERT_TRUE(LoadKouYaitaCatalog(kDataFolder, steel));
  const SectionSelectionTable& chosen = project.anchorage.anchorage_steel_selection;
  ASSERT_EQ(chosen.count, 3);
  int previous_row = -1;
  for (int k = 0; k < chosen.count; ++k) {
    int row = 0;
    while (row < steel.row_count && steel.rows[row].section_number != chosen.entries[k]) ++row;
    ASSERT_LT(row, steel.row_count) << chosen.entries[k];
    EXPECT_GT(row, previous_row);
    previous_row = row;
  }
}

TEST_F(ShippedProjects, AnchorageSamplesAreTheSampleWithAnotherAnchorageAndAProtectedWall) {
  ProjectData sample;
  open_shipped(kSampleFileName, sample);
  const std::int16_t types[] = {0, 0, 1, 2};  // sheet pile (two methods), plate, pile group
  const std::vector<ShippedSample> samples = anchorage_samples();
  ASSERT_EQ(samples.size(), std::size(types));
  for (std::size_t k = 0; k < samples.size(); ++k) {
    SCOPED_TRACE(samples[k].file_name);
    ProjectData project;
    open_shipped(samples[k].file_name, project);
    EXPECT_EQ(project.basic_conditions.anchorage_type, types[k]);
    EXPECT_EQ(project.soil_layers.active_layers, sample.soil_layers.active_layers);
    EXPECT_EQ(project.basic_conditions.design_seabed_level, sample.basic_conditions.design_seabed_level);
    EXPECT_EQ(project.corrosion.cathodic_protection, 1);
    EXPECT_EQ(project.corrosion.cathodic_protection_years, project.corrosion.front_service_life);
  }
}

}  // namespace
}  // namespace app
