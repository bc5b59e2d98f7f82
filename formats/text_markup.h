#pragma once
// The two kinds of sub- and superscript markup that the report programs write
// into chapters and figures and the viewer sets as real scripts, split into
// plain segments; with how far the viewer sets a script off its line, which
// the figure writers keep clear of other ink.
//
// Chapter text: "$S" starts a subscript, "$U" a superscript and "$Z" ends
// either ("kN/m$U2$Z"). Figure text: "\U" raises and "\D" lowers the one
// character that follows ("kN/m\U3"). Markup takes no column: a segment's
// width is its byte count, a full-width character taking two columns.

#include <string>
#include <string_view>
#include <vector>

namespace formats {

enum class Shift { None, Sub, Super };

// How the viewer sets a script: its size, and how far its base line rises or
// drops from the text's, each a part of the text's font size.
inline constexpr double kScriptScale = 0.65;
inline constexpr double kSuperRise = 0.4;
inline constexpr double kSubDrop = 0.2;

// How far below its base line the viewer draws a letter that descends (g, p,
// y, ζ, β and the like), a part of the font size. The brackets and commas
// reach a little below the base line too, as a text standing on its
// underline shows; the other characters stand on it.
inline constexpr double kDescent = 0.21;
// Whether the one CP932 character `character` is a letter that descends.
bool descends(std::string_view character);

struct Segment {
  std::string text;  // CP932 bytes
  Shift shift = Shift::None;
};

std::vector<Segment> split_chapter_markup(std::string_view text);
std::vector<Segment> split_figure_markup(std::string_view text);

// The columns of a figure text's characters that descend below its base
// line, each from its first column to the one after it: the characters set
// on the line itself, not the scripts.
struct ColumnSpan {
  int from = 0, to = 0;
};
std::vector<ColumnSpan> descending_columns(const std::vector<Segment>& segments);

// Columns that a text takes once its markup is set.
int display_columns(const std::vector<Segment>& segments);
int display_columns(std::string_view chapter_text);

// The longest head of a chapter text that takes at most `columns` columns:
// cut between characters (a two-byte character is never split), its markup
// kept.
std::string cut_to_columns(std::string_view chapter_text, int columns);

}  // namespace formats
