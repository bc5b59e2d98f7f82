#pragma once
// The check that no drawn line of a figure (*.PZK) runs through one of its
// texts, on the figure as the viewer reads and sets it: each text measured
// from the left end of its base line, the record's height up, half the
// record's width for each half-width cell of the text without its markup,
// turned by the record's angle; each line, arrow shaft and edge of a filled
// triangle (a leader is a line) with the width of its pen on the page.

#include <vector>

#include "outside/viewer_figure.h"
#include "reports/common/label_layout.h"

namespace figures {

// A text of a figure as the viewer sets it.
struct SetText {
  const viewer::TextRecord* record = nullptr;
  report::TextBox box;
  // The part of the box from its first printed character to its last: the
  // blanks that pad a number to its column at either end leave no ink.
  report::TextBox printed;
  std::array<report::FigurePoint, 4> corners;
  // The lowered characters, which reach below the base line: each as the
  // viewer sets it, smaller and dropped.
  std::vector<report::TextBox> lowered;
  // The characters that descend below the base line (formats::descends):
  // each its cells from the base line down as far as the viewer draws it.
  std::vector<report::TextBox> descenders;
};
SetText set_text(const viewer::TextRecord& text);

// A segment as the viewer strokes it, with the pen it is drawn with.
struct DrawnSegment {
  enum class Kind { Line, Arrow, TriangleEdge };
  report::FigurePoint from, to;
  Kind kind;
  int pen;
};

// The segments of the figure as the viewer strokes them (an arrow's head lies
// within half its width of the shaft and is left to the shaft).
std::vector<DrawnSegment> drawn_segments(const std::vector<viewer::FigureRecord>& records);

struct LineThroughText {
  DrawnSegment line;
  const viewer::TextRecord* text;  // points into the figure checked
};

// How a text's glyphs are taken: each in the box of its cells, from the base
// line up the text's height, or as the viewer draws them, standing on the
// base line with the letters that descend (p, ζ) reaching below it.
enum class Glyphs { InTheirBoxes, AsDrawn };

// Every drawn line that runs through a text's printed characters (a line
// through the blanks at either end of it runs through no ink). A line whose
// ink touches only the outer tenth of a text's height or length does not
// count: a text stands on its underline or on a dimension line that way.
// Taken as drawn, a line counts unless its ink keeps within the rounding of
// whole units of the base line or to the outer tenth of the top or ends: one
// just above the base line runs through the glyphs' feet, and one below it
// through the letters that descend. A lowered character ("t\D1") reaches
// below the base line: a line there runs through it, and so does one whose
// ink reaches the foot of the character, which stands on the lower edge of
// its box. Empty for a sound figure.
std::vector<LineThroughText> lines_through_texts(const viewer::Figure& figure, Glyphs glyphs = Glyphs::InTheirBoxes);

}  // namespace figures
