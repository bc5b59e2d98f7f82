#pragma once
// The project files that ship in data/: the new-project template 新規.zd2,
// whose values File > New starts from, the sample project SAMPLE.zd2, a port
// quay wall anchored by an anchor sheet pile, and one sample per anchorage
// type. All are built here in code and written by savefile, so the shipped
// files are always in the current layout; make_shipped_projects writes them
// and a test checks that data/ holds exactly what these builders give.

#include <filesystem>
#include <vector>

#include "project/catalog_tables.h"
#include "project/project_data.h"
#include "project/project_file.h"

namespace app {

// The file names as they are shipped (UTF-8 on this file system).
inline const std::filesystem::path kTemplateFileName = u8"新規.zd2";
inline const std::filesystem::path kSampleFileName = "SAMPLE.zd2";

// Standard choices and material values, no site data: no levels, no soil
// layers, no seismic coefficient.
ProjectData template_project();

// The quay every sample stands on: a wall of -7.5 m with its levels, soil
// layers and a seismic coefficient of 0.15, a front wall of wide U-type sheet
// piles of SY295 without corrosion protection (it fails its stress check
// after 50 years), anchored by anchor sheet piles by Chang's method. The
// stored engine inputs of tests/fixtures/sample are this design's.
ProjectData sample_quay();

// The sample project SAMPLE.zd2: the quay with a front wall that passes.
ProjectData sample_project();

// The quay with each anchorage type: an anchor sheet pile by Chang's method
// and by the port-research-institute method, an anchor plate, coupled piles.
// Their front wall of steel pipe sheet piles has cathodic protection, and a
// candidate passes its stress check.
struct ShippedSample {
  std::filesystem::path file_name;
  ProjectData project;
};
std::vector<ShippedSample> anchorage_samples();

// Every tie member of every kind and every wale chosen (stored as "all").
void choose_every_tie_and_wale(TaiZaiTable& ties, HroksTable& wales);

// Writes every shipped project file into `folder`.
FileResult write_shipped_projects(const std::filesystem::path& folder);

}  // namespace app
