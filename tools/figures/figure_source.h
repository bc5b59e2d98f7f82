#pragma once
// The static figures that the report viewer ships (the ones no program
// writes), made from readable sources: one UTF-8 text file per figure,
// NAME.fig giving NAME.PZK. A source is a list of lines:
//
//   # ...                    a note
//   title TEXT               the figure's title (line 1 of the file: "NAME.PZK  TEXT")
//   room CELLS LINES         the room on the page; without it 46 cells and the
//                            lines the drawing takes at its own size
//   font HEIGHT WIDTH        the size of the text lines after it (at first the
//                            body text's: 74 80)
//   text X Y FORMULA         a text line from (X, Y), the left end of its base
//                            line, in the formula notation of formula.h
//   L, Q, P, Y and K records as the figure files hold them; a K record takes
//   its text on the same line after its six numbers.
//
// Coordinates are figure units, x to the right and y downward; at its own size
// a figure has 40 units to a byte column of the page (viewer_figure.h).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace figures {

// A source that cannot be made into a figure: the line and what is wrong.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The lines of the figure file (CP932) that `source` (UTF-8 lines) describes.
std::vector<std::string> make_figure(const std::string& name, const std::vector<std::string>& source);

// The figure sources of `folder`/sources, each made into `folder`/NAME.PZK.
// Returns the names written; throws SourceError naming the source.
std::vector<std::string> make_figures(const std::filesystem::path& folder);

// The sources of `folder`/sources by figure name, in name order.
std::vector<std::filesystem::path> figure_sources(const std::filesystem::path& folder);

}  // namespace figures
