/*
 * Moves bytes between strings and files or streams without changing them, and builds the CR LF
 * line helpers and the in-place replacement on the two whole-file functions. Files are opened in
 * binary mode so that line ends and code page 932 bytes stay as they are.
 */
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace test_support {

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  // The unnamed stream is closed at the end of this statement, so the bytes can be read back as
  // soon as the function returns.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::filesystem::path& path) {
  // In one read of the whole size: a string stream grows in small steps,
  // copying a program of megabytes over and over.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  // Opened at its end, the stream's position is the file's size.
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Keeps only the bytes that really arrived.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void write_crlf_lines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  write_file(path, bytes);
}

std::vector<std::string> read_crlf_lines(const std::filesystem::path& path) {
  const std::string bytes = read_file(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    // A last line without CR LF is still returned, while a closing CR LF adds no empty line: "a",
    // CR LF, CR LF, "b" gives "a", "" and "b".
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

::testing::AssertionResult holds_run(const std::vector<std::string>& lines, const std::vector<std::string>& part) {
  if (std::search(lines.begin(), lines.end(), part.begin(), part.end()) != lines.end()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the lines do not hold the run starting \""
                                       << (part.empty() ? "" : part.front()) << "\"";
}

void replace_in(const std::filesystem::path& path, const std::string& from, const std::string& to) {
  std::string text = read_file(path);
  const auto at = text.find(from);
  // The failure leaves only this function, before the file is rewritten; the calling test runs on
  // unless it checks for it.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  write_file(path, text);
}

std::string written_by(const std::function<void(std::FILE*)>& write) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* stream = ::open_memstream(&buffer, &size);
  write(stream);
  // Closing brings buffer and size up to date, so it must come before they are used; the buffer is
  // then ours to free.
  std::fclose(stream);
  std::string bytes(buffer, size);
  std::free(buffer);
  return bytes;
}

std::string read_back(std::FILE* file) {
  // Going back to the start also permits the change from writing to reading.
  std::rewind(file);
  std::string text;
  // An int keeps the byte 0xFF distinct from EOF.
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

}  // namespace test_support
