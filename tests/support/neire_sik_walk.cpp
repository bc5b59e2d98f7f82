/*
 * Reads a result file front to back on one stream: the header, as many cases as it counts, then
 * the closing sections if bytes remain. Each reader starts where the one before stopped, so the
 * order of calls must match the file's layout. Header values choose the sections and are passed on
 * to their readers.
 */
#include "tests/support/neire_sik_walk.h"

#include <cstdio>

namespace test_support {

namespace {

constexpr int kFreeEarthSupport = 1;

void read_case(formats::ResultFile& file, const formats::NeireSikHeader& h, NeireSikCase& c) {
  const double tie = h.tie_level;
  c.dynamic_water_flag = formats::read_dynamic_water_flag(file);
  formats::read_load_strips(file, c.active, tie);
  formats::read_load_strips(file, c.passive, tie);
  formats::read_embedment_length(file, c.embedment, tie);
  formats::read_other_loads(file, c.others);
  // The two methods store different sections here; the wrong branch would put every later read out
  // of step.
  if (h.embedment_method == kFreeEarthSupport) {
    formats::read_virtual_bottom_section(file, c.virtual_bottom, tie);
    formats::read_load_strips(file, c.reaction, tie);
    formats::read_load_strips(file, c.shear_loads, tie);
    formats::read_shear_zero_section(file, c.shear_zero, tie);
    formats::read_load_strips(file, c.max_strips, tie);
    formats::read_other_loads(file, c.zero_shear_others);
  } else {
    formats::read_deflection_embedment(file, c.deflection, tie);
    formats::read_load_strips(file, c.step, tie);
  }
  formats::read_moment_section(file, c.moments);
  if (h.given_depth_count > 0)
    formats::read_moment_section(file, c.given_depth_moments, formats::MomentLevels::AsGiven);
}

}  // namespace

std::unique_ptr<NeireSik> read_neire_sik_through(const std::string& path) {
  auto sik = std::make_unique<NeireSik>();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"), &std::fclose);
  // A file that cannot be opened gives a result without cases, not a null pointer.
  if (!stream) return sik;
  formats::ResultFile file(stream.get(), formats::kNeireSikFileName);
  formats::read_neire_sik_header(file, sik->header);
  for (int c = 0; c < sik->header.case_count; ++c) {
    sik->cases.push_back(std::make_unique<NeireSikCase>());
    read_case(file, sik->header, *sik->cases.back());
  }
  // One byte read ahead shows whether the file goes on; it is pushed back for the section reader.
  const int next = std::fgetc(stream.get());
  if (next != EOF) {
    std::ungetc(next, stream.get());
    sik->has_decision = true;
    formats::read_section_properties(file, sik->section, sik->header.cal_mode);
    formats::read_rowe_section(file, sik->rowe);
  }
  sik->ends_after_last_section = next == EOF || std::fgetc(stream.get()) == EOF;
  return sik;
}

}  // namespace test_support
