#pragma once
// Small tables for the embedment engine's tests, in depths below the tie.

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "engines/neire/neire_records.h"
#include "engines/neire/strip_tables.h"

namespace neire::testing {

struct Row {
  double top, bottom, p_top, p_bottom;
};

inline pressure_load_table pressures(std::initializer_list<Row> rows) {
  pressure_load_table t;
  for (const Row& r : rows) {
    pressure_load_row& row = t.rows[t.count++];
    row.top = r.top;
    row.bottom = r.bottom;
    row.intensity[0] = r.p_top;
    row.intensity[1] = r.p_bottom;
  }
  return t;
}

inline formats::LoadStripTable strips(std::initializer_list<Row> rows) {
  formats::LoadStripTable t;
  for (const Row& r : rows) append_strip(t, r.top, r.bottom, r.p_top, r.p_bottom);
  return t;
}

// A chooser in the current folder that keeps the request as REQUEST.DAT and
// answers `index`.
inline void install_chooser(int index) {
  std::ofstream("CANDPICK") << "#!/bin/sh\ncp CANDPICK.DAT REQUEST.DAT\necho " << index << " > CANDPICK.DAT\n";
  std::filesystem::permissions("CANDPICK", std::filesystem::perms::owner_all);
}

inline void add_other_load(OtherLoads& t, double depth, double force) {
  OtherLoad& row = t.rows[t.count++];
  row.depth = depth;
  row.force = force;
  row.arm = depth;
  row.moment = force * depth;
  row.name = "LOAD";
}

}  // namespace neire::testing
