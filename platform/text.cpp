#include "platform/text.h"

#include <dirent.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <system_error>

namespace platform {

bool is_cp932_lead_byte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t cp932_prefix_length(std::string_view text, std::size_t max_bytes) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t width =
        is_cp932_lead_byte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    if (pos + width > max_bytes) break;
    pos += width;
  }
  return pos;
}

std::string cut_at_char_boundary(std::string_view text, std::size_t max_bytes) {
  return std::string(text.substr(0, cp932_prefix_length(text, max_bytes)));
}

std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

namespace {

bool is_ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// One iconv converter for one direction, opened on first use and kept for the
// life of the process: a window converts thousands of short texts, and
// opening a converter costs far more than converting one.
class Converter {
public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (is_open()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string convert(std::string_view input) {
    // Both code sets are ASCII below 0x80: most texts need no conversion.
    if (!is_open() || is_ascii(input)) return std::string(input);
    const std::lock_guard<std::mutex> lock(mutex_);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out;
    std::string in(input);
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char buffer[256];
    while (in_left > 0) {
      char* out_ptr = buffer;
      std::size_t out_left = sizeof buffer;
      const std::size_t rc = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
      out.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
        // An invalid or truncated sequence: mark it and go on after one byte.
        out.push_back('?');
        ++in_ptr;
        --in_left;
      }
    }
    return out;
  }

private:
  bool is_open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
  std::mutex mutex_;
};

}  // namespace

std::string cp932_to_utf8(std::string_view cp932) {
  static Converter converter("UTF-8", "CP932");
  return converter.convert(cp932);
}

std::string utf8_to_cp932(std::string_view utf8) {
  static Converter converter("CP932", "UTF-8");
  return converter.convert(utf8);
}

std::optional<TextLines> read_text_lines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  TextLines text;
  std::string line;
  while (std::getline(in, line)) {
    // getline meets the end of the file only on a line without its line end.
    text.last_line_ended = !in.eof();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text.lines.push_back(line);
  }
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& path) {
  auto text = read_text_lines(path);
  if (!text) return std::nullopt;
  return std::move(text->lines);
}

LineWriter::LineWriter(std::filesystem::path path, LineEnd line_end)
    : path_(std::move(path)), line_end_(line_end) {
  temp_path_ = path_;
  temp_path_ += ".tmp" + std::to_string(::getpid());
  file_ = std::fopen(temp_path_.c_str(), "wb");
  failed_ = file_ == nullptr;
}

LineWriter::~LineWriter() {
  if (file_ != nullptr) {
    std::fclose(file_);
    std::error_code ignored;
    std::filesystem::remove(temp_path_, ignored);
  }
}

void LineWriter::raw(std::string_view bytes) {
  if (failed_) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void LineWriter::line(std::string_view text) {
  raw(text);
  raw(line_end_ == LineEnd::CrLf ? std::string_view("\r\n") : std::string_view("\n"));
}

bool LineWriter::commit() {
  if (file_ == nullptr) return false;
  if (std::ferror(file_) != 0) failed_ = true;
  const bool flushed = std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  std::error_code error;
  if (failed_ || !flushed || !closed) {
    std::filesystem::remove(temp_path_, error);
    return false;
  }
  std::filesystem::rename(temp_path_, path_, error);
  if (error) {
    std::filesystem::remove(temp_path_, error);
    return false;
  }
  return true;
}

bool write_lines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                 LineEnd line_end) {
  LineWriter writer(path, line_end);
  for (const auto& text : lines) writer.line(text);
  return writer.commit();
}

namespace {

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::filesystem::path find_file_ci(const std::filesystem::path& folder, std::string_view name) {
  std::error_code error;
  const auto exact = folder / std::string(name);
  if (std::filesystem::exists(exact, error)) return exact;
  // The program folder holds several hundred files and a batch program looks
  // up each file it creates: the entries' bare names are compared, without
  // making a path of each.
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return exact;
  auto found = exact;
  while (const dirent* entry = ::readdir(entries)) {
    if (equal_ignoring_ascii_case(entry->d_name, name)) {
      found = folder / entry->d_name;
      break;
    }
  }
  ::closedir(entries);
  return found;
}

std::filesystem::path find_file_ci(std::string_view name) { return find_file_ci(".", name); }

std::filesystem::path executable_folder() {
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return exe.parent_path();
}

}  // namespace platform
