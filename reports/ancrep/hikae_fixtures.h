#pragma once
// HIKAE.SIK written by hand, section by section, in the layout the anchorage
// engine writes it: one layer per soil-layer and seismic-coefficient section,
// one plane row per tie-length section, reals with six decimals. Each section
// keeps its name, so a test can cut the file after any of them.

#include <initializer_list>
#include <string>
#include <vector>

#include "reports/ancrep/hikae_sik.h"
#include "reports/common/chapter_file.h"

namespace ancrep::fixtures {

// One section of the file: its name for the messages and its text.
struct Section {
  std::string name;
  std::string text;
};
using Sections = std::vector<Section>;

// The settings of a run that decide which sections the file holds.
struct RunShape {
  int anchorage_type = 0;
  int anchorage_method = 3;
  int case_count = 1;
  int towing_flag = 0;
  int tie_kind = 1;
};

inline std::string header_text(const RunShape& s) {
  return "$ ヘッダー\n0 0 " + std::to_string(s.case_count) + " " + std::to_string(s.towing_flag) + " 0 " +
         std::to_string(s.anchorage_type) + " 0 " + std::to_string(s.tie_kind) +
         " 1 1\n"
         "1 2 1 0 0 0 0 0\n" +
         std::to_string(s.anchorage_method) +
         " 0.000000 2.500000\n"
         "1.500000 0.000000\n"
         "30.000000 15.000000 25.000000 10.000000\n"
         "0.500000 0.150000 0.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
         "0 0.000000 0.000000 0.000000\n"
         "3.000000 1.000000 0 1.500000 1.500000\n"
         "0.000000 0.000000 0.000000\n"
         "0\n"
         "1 1 1 0\n"
         "2\n"
         "0\n"
         "0.000000 0\n"
         "1.000000 1.000000 1.000000\n"
         "0.000000 0.000000 0.000000 0.000000\n"
         "0\n";
}

// A soil-layer section of one layer, laid out as the engine writes it.
inline std::string soil_layer_section(const std::string& heading) {
  return "$ " + heading +
         "\n1 0 0 15.000000 0.000000\n"
         "1 0.150000 0.150000 3.000000 -5.000000\n"
         "8.000000 10.000000 10.000000\n"
         "0.000000 144.000000 20.000000 18.000000 10.000000 18.000000\n"
         "30.000000 15.000000 0.000000 0.000000 0.000000 0.000000\n"
         "0.300000 0.300000 0.000000 0.000000 0.000000 0.000000\n"
         "0.000000 0.000000 3.000000 43.200000 -9999.9 -9999.9 60.000000 60.000000\n"
         "-9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9\n"
         "-999 -9999.9\n";
}

inline std::string layer_seismic_section(const std::string& heading) {
  return "$ " + heading +
         "\n1 0\n"
         "0.150000 0.200000 3.000000 -5.000000\n"
         "8.000000 10.000000 10.000000 0.000000 50.000000\n"
         "0.000000 144.000000 20.000000 18.000000\n"
         "8.500000 10.200000\n"
         "1.000000 2.000000 3.000000\n";
}

// One active plane row; the required distance of the case.
inline std::string tie_length_section(double distance) {
  return "$ タイ材長さ用データ\n1 0 1\n"
         "4.619000 0.000000 " +
         report::format_number("%f", distance) +
         " 3.000000 0.000000\n"
         "-5.000000 8.000000 60.000000 4.619000\n"
         "0 0.000000 0.000000 0.000000 0.000000 0.000000\n"
         "0.000000 0.000000 0.000000 0 0.000000 0.000000\n"
         "0.000000\n";
}

inline const char* const kCaseTags[kCaseCount] = {"[常  時]", "[地震時]", "[けん引時]"};

// The distance sections of every computed case, then the decided distances.
inline Sections distance_sections(const RunShape& s, const double distances[kCaseCount]) {
  Sections sections;
  for (int c = 0; c < kCaseCount; ++c) {
    if (c == kSeismicCase && s.case_count != 2) continue;
    if (c == kTowingCase && s.towing_flag != 1) continue;
    const std::string tag = kCaseTags[c];
    sections.push_back({tag + "主働側土層", soil_layer_section("タイ材長さ用主働側土層データ")});
    sections.push_back({tag + "受働側土層", soil_layer_section("タイ材長さ用受働側土層データ")});
    if (c == kSeismicCase) {
      sections.push_back({tag + "主働側震度", layer_seismic_section("タイ材長さ用主働側震度データ")});
      sections.push_back({tag + "受働側震度", layer_seismic_section("タイ材長さ用受働側震度データ")});
    }
    sections.push_back({tag + "主働側置換え土層", soil_layer_section("タイ材長さ用主働側置換え土層データ")});
    sections.push_back({tag + "受働側置換え土層", soil_layer_section("タイ材長さ用受働側置換え土層データ")});
    if (c == kSeismicCase) {
      sections.push_back({tag + "置換え土層主働側震度", layer_seismic_section("タイ材長さ用主働側置換え土層震度データ")});
      sections.push_back({tag + "置換え土層受働側震度", layer_seismic_section("タイ材長さ用受働側置換え土層震度データ")});
    }
    sections.push_back({tag + "タイ材長さ", tie_length_section(distances[c])});
  }
  std::string decided = "$ 決定タイ材長さデータ\n";
  for (int c = 0; c < kCaseCount; ++c) decided += report::format_number("%f ", distances[c]);
  sections.push_back({"決定タイ材長さ", decided + "14.250000 20.000000\n"});
  return sections;
}

inline std::string wale_section(const std::string& heading, int checked, const std::string& name) {
  return "$ " + heading +
         "\n1 0 50 2.000000 0.030000 3.000000\n"
         "0.000000 0 205.000000 0.000000 0.000000\n"
         "41.000000 0.000000 0.000000 41.000000\n"
         "140.000000 0.000000 0.000000 140.000000\n"
         "300.000000 90.000000 9.000000 13.000000 500.000000 460.000000 89.100000 0.000000 0.000000\n"
         "10.000000 " +
         std::to_string(checked) + "\n1\n" + name + "\n";
}

// The tie member and the two wales; only the anchorage-side wale is checked.
inline Sections tie_and_wale_sections(const RunShape& s) {
  Sections sections;
  if (s.tie_kind == 1) {
    sections.push_back({"タイロッド",
                        "$ タイロッド許容応力データ\n1 0 50 0.030000 3.000000\n"
                        "120.000000 0.000000 120.000000 1.600000\n"
                        "10.000000 0.000000 0.000000 0\n"
                        "190.000000 0.000000 0.000000 100.000000 0.000000 0.000000\n"
                        "49.000000 0.000000 0.000000 55.000000 1963.500000 96.800000 0.000000 0.000000\n"});
  } else {
    sections.push_back({"タイ材",
                        "$ タイロッド以外許容応力データ\n1 0 100.000000 0.000000 100.000000 2.000000\n"
                        "0.000000 0.000000 0.000000 0 205.000000 0.000000 0.000000\n"
                        "0.000000  300.000000  0.000000  0.000000  HB-35\n"});
  }
  sections.push_back({"前面矢板側腹起こし", wale_section("腹起こし許容応力データ[前面矢板側]", 0, "[-300x90x9x13 2本")});
  sections.push_back({"控え工側腹起こし", wale_section("腹起こし許容応力データ[控え矢板側]", 1, "控え側腹起こし")});
  return sections;
}

inline std::string joined(const Sections& sections, std::size_t count) {
  std::string text;
  for (std::size_t k = 0; k < count; ++k) text += sections[k].text;
  return text;
}

// `n` values `value`, blank-separated, as one line.
inline std::string values(int n, const char* value) {
  std::string line;
  for (int k = 0; k < n; ++k) line += (k == 0 ? "" : " ") + std::string(value);
  return line + "\n";
}

// One line of `n` values for each count.
inline std::string lines_of(std::initializer_list<int> counts, const char* value) {
  std::string text;
  for (int n : counts) text += values(n, value);
  return text;
}

inline std::string moment_table_section(const std::string& heading) {
  return "$ " + heading + "\n1 1 1\n0.000000 0.000000 0.000000\n1.000000 10.000000 5.000000\n"
         "2.000000 0.000000 0.000000\n";
}

// The anchorage sections of each type. A section of a case the run does not
// compute is left out as the engine leaves it out.
inline Sections chang_sections(const RunShape&) {
  Sections sections{{"チャンの方式",
                     "$ 控え工（チャンの方式）データ\n-1 12 0 0\n3.000000 1.500000 0.000000 0.000000 0.000000\n" +
                         lines_of({6, 6}, "20000.000000") + "4 0.000000 0.000000 0.000000 0.500000 0.500000\n" +
                         "0.030000 50 1.500000 2.000000 100.000000 0.000000 100.000000\nSP-III\n" +
                         lines_of({10, 6, 10, 7, 5, 3, 3, 4, 4, 6, 6, 8}, "1.000000")}};
  for (int set = 0; set < 2; ++set) {
    for (int c = 0; c < kCaseCount; ++c) {
      const std::string name = std::string(set == 0 ? "モーメント図" : "深さ毎のモーメント") + kCaseTags[c];
      sections.push_back({name, moment_table_section(name)});
    }
  }
  return sections;
}

inline Sections phri_sections(const RunShape& s) {
  Sections sections{{"港研方式", "$ 控え工（港研方式）データ\n-1 12 0 0\n" +
                                     values(7, "1.000000") +
                                     "0.030000 50 1.500000 2.000000 100.000000 0.000000 100.000000\nSP-III\n" +
                                     lines_of({10, 6, 6, 6, 6, 4, 3, 3, 4, 4, 6, 6, 8}, "1.000000")}};
  for (int c = 0; c < kCaseCount; ++c) {
    if ((c == kSeismicCase && s.case_count != 2) || (c == kTowingCase && s.towing_flag != 1)) continue;
    for (int e = 0; e < 2; ++e) {
      const std::string name = std::string("突出あり") + kCaseTags[c] + std::to_string(e);
      sections.push_back({name, "$ " + name + "\n" + lines_of({2, 8, 8, 8, 4, 6, 8, 8, 8, 8, 2, 8, 2}, "1.000000")});
    }
  }
  return sections;
}

inline std::string horizontal_force_section(const std::string& heading) {
  return "$ " + heading + "\n1\n0 0.000000 0.000000 0.000000 0.000000 0\n1.000000 3.000000 0.000000 10.000000\n"
         "1 15.000000\n0 10.000000 2.000000 10.000000\n";
}

inline Sections plate_sections(const RunShape& s) {
  Sections sections;
  for (int c = 0; c < kCaseCount; ++c) {
    if ((c == kSeismicCase && s.case_count != 2) || (c == kTowingCase && s.towing_flag != 1)) continue;
    const std::string tag = kCaseTags[c];
    sections.push_back({tag + "控え版主働側土層", soil_layer_section("控え版計算用主働側土層データ")});
    sections.push_back({tag + "控え版受働側土層", soil_layer_section("控え版計算用受働側土層データ")});
    sections.push_back({tag + "控え版主働側水平力", horizontal_force_section("控え版計算用主働側水平力データ")});
    sections.push_back({tag + "控え版受働側水平力", horizontal_force_section("控え版計算用受働側水平力データ")});
  }
  sections.push_back({"控え版主働側震度", layer_seismic_section("控え版計算用主働側震度データ")});
  sections.push_back({"控え版受働側震度", layer_seismic_section("控え版計算用受働側震度データ")});
  sections.push_back({"控え版安全率", "$ 控え版安全率データ\n2.000000 -1.000000 1.000000\n" +
                                           lines_of({5, 5, 5}, "2.000000")});
  return sections;
}

// One pile of the group: its name, sections, forces and springs.
inline std::string group_pile_lines(const std::string& name) {
  return name + "\n" + lines_of({1, 4, 8}, "1.000000") + "1 20.000000\n" +
         lines_of({6, 6, 4, 3, 6, 4, 6}, "1.000000") + "0\n";
}

// The group (one cover row), the bearing capacity of one pile in one case,
// the negative-friction flag line and that section.
inline Sections pile_group_sections(const RunShape& s) {
  const std::string group =
      "$ 控え組杭データ\n" + std::to_string(s.case_count) + " " + std::to_string(s.towing_flag) +
      " 0.000000 1 0 0 1\n" + lines_of({5, 3}, "1.000000") + "1 10.000000 0.000000\n" +
      "3.000000 1.000000 18.000000 36.000000 18.000000 36.000000\n0 " + values(9, "1.000000") +
      "4 0.000000\n" + lines_of({6, 6, 4, 6, 6, 4}, "1.000000") + "-1 0.000000 0 0.000000\n" +
      lines_of({5, 6, 3}, "1.000000") + "0\n" + group_pile_lines("押込み杭 SKK400") +
      group_pile_lines("引抜き杭 SKK400") + lines_of({3, 3, 3}, "1.000000") + "1 1\n";
  return {{"控え組杭", group},
          {"支持力", "$  支持力に対する検討\n0 0 1 0\n" + lines_of({5, 2, 5, 6, 8}, "1.000000")},
          {"負の周面摩擦の有無", "1\n"},
          {"負の周面摩擦", "$ 負の周面摩擦\n1 0 0 1\n" + lines_of({5, 5, 2, 4, 5, 3, 4, 2, 4}, "1.000000")}};
}

// The header, the anchorage sections, the distance sections with the
// distance of each case, the tie member and the wales.
inline Sections whole_file(const RunShape& shape, Sections (*anchorage)(const RunShape&),
                           const double distances[kCaseCount]) {
  Sections sections{{"ヘッダー", header_text(shape)}};
  for (const Sections& part : {anchorage(shape), distance_sections(shape, distances), tie_and_wale_sections(shape)}) {
    sections.insert(sections.end(), part.begin(), part.end());
  }
  return sections;
}

}  // namespace ancrep::fixtures
