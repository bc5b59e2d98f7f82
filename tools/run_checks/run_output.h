#pragma once
// What the driver printed for a run: its lines as UTF-8, the boxes the run
// showed with the answers they took, and why it stopped.

#include <string>
#include <vector>

namespace sweep {

// A line of a run's output in UTF-8: the driver writes UTF-8, the batch
// programs their boxes in code page 932.
std::string line_as_utf8(const std::string& line);

// The lines of the output, each as UTF-8 without its line break.
std::vector<std::string> utf8_lines(const std::string& output);

// A box the run showed, as its output logs it ("[caption] text -> answer",
// the text over as many lines as it has), UTF-8.
struct LoggedBox {
  std::string text;    // "[caption] " and the text, its lines joined by " / "
  std::string answer;  // what the box took: "OK", "No", "Cancel", an entry
};

// The boxes of the run's output (standard output and error together), in the
// order shown.
std::vector<LoggedBox> logged_boxes(const std::string& output);

// Why a run stopped, as the sweeps print it: each box of the run whole with
// the answer it took ("    箱: ... -> OK"), then the run's last line
// ("    停止: ..."), in UTF-8, each line ending in a line break.
std::string stop_lines(const std::string& output);

}  // namespace sweep
