#pragma once
// PRT_NO.TMP: the next item numbers of the earth-pressure chapters, which the
// earth-pressure report hands on to the embedment report. Two lines, CR LF:
// the ordinary case's number, then the seismic case's.

namespace formats {

// The running item numbers of the ordinary and the seismic chapters.
struct ItemCounters {
  int normal_item_counter = 0;
  int seismic_item_counter = 0;

  bool operator==(const ItemCounters&) const = default;
};

// Writes the file in the current folder; a file that cannot be written is fatal.
void write_item_counters(const ItemCounters& counters);

// Reads the file of the current folder, each number by its leading digits. A
// file that cannot be opened or that ends before the second number is fatal.
ItemCounters read_item_counters();

}  // namespace formats
