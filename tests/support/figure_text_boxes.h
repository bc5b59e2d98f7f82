#pragma once
// A checker of report figures (*.PZK) for the tests of every figure writer:
// it measures each text as the viewer sets it (from the left end of its base
// line, the record's height up, half the record's width for each half-width
// cell of the text without its markup, turned by the record's angle) and
// lists every text that covers another, every text a frame cuts and every
// text a drawn line runs through.
//
// Frames are the boxes ("Q") and the rectangles drawn as four lines in a row;
// a text lies wholly inside or wholly outside of each, and a frame that holds
// every drawing of the figure holds every text as well.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// The problems found, each naming the texts in UTF-8; empty for a sound figure.
std::vector<std::string> figure_text_problems(const std::filesystem::path& figure);

// For EXPECT_TRUE / ASSERT_TRUE: success, or the problems as the message.
::testing::AssertionResult texts_stand_apart_inside_their_frames(const std::filesystem::path& figure);

// Every drawn line that runs through a text (figures::lines_through_texts),
// each naming the line and the text in UTF-8. Empty for a sound figure.
std::vector<std::string> lines_through_texts(const std::filesystem::path& figure);

// For EXPECT_TRUE / ASSERT_TRUE: success, or the crossings as the message.
::testing::AssertionResult no_line_runs_through_a_text(const std::filesystem::path& figure);

// The same with each text's glyphs as the viewer draws them
// (figures::Glyphs::AsDrawn): a line through the feet of the glyphs or
// through the letters that descend below the base line runs through it.
std::vector<std::string> lines_through_glyphs(const std::filesystem::path& figure);
::testing::AssertionResult no_line_runs_through_a_glyph(const std::filesystem::path& figure);

}  // namespace test_support
