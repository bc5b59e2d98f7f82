#pragma once
// Code page 932 text: conversions, character boundaries, line files and the
// case-insensitive lookup of the system's fixed file names.
//
// The system keeps its text as CP932 bytes in std::string; widths counted in
// bytes are plain string lengths. Only a display or a terminal needs UTF-8.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// True for a byte that opens a double-byte character of code page 932.
bool is_cp932_lead_byte(unsigned char byte);

// The length of the longest prefix of `text` that is at most `max_bytes` long
// and does not end inside a double-byte character.
std::size_t cp932_prefix_length(std::string_view text, std::size_t max_bytes);

// `text` cut to at most `max_bytes` bytes at a character boundary.
std::string cut_at_char_boundary(std::string_view text, std::size_t max_bytes);

// The text without leading and trailing blanks.
std::string_view trim_blanks(std::string_view text);

// Conversions through iconv. Bytes that do not convert become '?'.
std::string cp932_to_utf8(std::string_view cp932);
std::string utf8_to_cp932(std::string_view utf8);

// The whole content of a file; nullopt when it cannot be opened or read. It
// reads through a C stream: a C++ stream object would set up the C++ locale
// machinery, which costs each start of a batch program more than its reading.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// Reads a whole text file into lines without their line ends (CR LF and LF are
// both accepted; a last line without a line end is kept). nullopt when the file
// cannot be opened.
std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& path);

// The same lines, and whether the last one had its line end (true for an
// empty file).
struct TextLines {
  std::vector<std::string> lines;
  bool last_line_ended = true;
};
std::optional<TextLines> read_text_lines(const std::filesystem::path& path);

enum class LineEnd { CrLf, Lf };

// Writes a text file line by line. Nothing reaches `path` until commit():
// the lines go to a temporary file in the same folder which commit() renames
// over the target, so a failed write never destroys the file that was there.
// A report writes its files in many short lines: they are gathered in a
// block of the writer's own and reach the file a block at a time.
class LineWriter {
public:
  LineWriter(std::filesystem::path path, LineEnd line_end);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // False when the temporary file could not be created.
  bool is_open() const { return file_ != nullptr; }
  void line(std::string_view text);   // text and the line end
  void raw(std::string_view bytes);   // bytes as they stand
  // Flushes, closes and renames into place. False (and the target untouched)
  // when any step failed.
  bool commit();
  const std::filesystem::path& path() const { return path_; }

private:
  // About one page: a short-lived program pays for every page it touches.
  static constexpr std::size_t kBlockBytes = 4096;

  void write_out(std::string_view bytes);
  void write_block();

  std::filesystem::path path_;
  std::filesystem::path temp_path_;
  LineEnd line_end_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  char block_[kBlockBytes];
  std::size_t block_used_ = 0;
};

// Writes `lines` to `path` through a LineWriter. False on any failure.
[[nodiscard]]
bool write_lines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                 LineEnd line_end);

// The entry of `folder` whose name equals `name` without regard to ASCII case.
// When none exists, folder / name (the name as the system spells it), so that
// a file is created under its own spelling.
std::filesystem::path find_file_ci(const std::filesystem::path& folder, std::string_view name);

// The same lookup in the current folder (the program folder of a batch program).
std::filesystem::path find_file_ci(std::string_view name);

// A batch program has the program folder to itself while it runs: the chain
// starts one program at a time, and a chooser it starts answers in a file the
// program has written. While an index lives, find_file_ci(name) reads the
// entries of the current folder once and keeps them, instead of reading the
// whole folder again for each name that is not there under its own spelling
// (each output of a run, which the main program deletes before the chain).
// A name it hands out for a file that is not there is kept under that
// spelling, so that the file the program then creates is found under any
// case. Indexes nest; the innermost one serves.
class CurrentFolderIndex {
public:
  CurrentFolderIndex();
  ~CurrentFolderIndex();
  CurrentFolderIndex(const CurrentFolderIndex&) = delete;
  CurrentFolderIndex& operator=(const CurrentFolderIndex&) = delete;

  class Names;

private:
  std::unique_ptr<Names> names_;
  Names* outer_;
};

// The folder that holds the running executable.
std::filesystem::path executable_folder();

}  // namespace platform
