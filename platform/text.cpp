#include "platform/text.h"

#include <dirent.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  // Read straight into our buffer: a stream buffer of its own would cost a
  // look at the file and a copy. A short count is the end of the file (or a
  // failure, which ferror tells).
  std::setvbuf(file, nullptr, _IONBF, 0);
  std::string content;
  char buffer[8192];
  std::size_t count = 0;
  do {
    count = std::fread(buffer, 1, sizeof buffer, file);
    content.append(buffer, count);
  } while (count == sizeof buffer);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return content;
}

std::optional<TextLines> read_text_lines(const std::filesystem::path& path) {
  const auto content = read_whole_file(path);
  if (!content) return std::nullopt;
  TextLines text;
  const std::string_view whole(*content);
  std::size_t start = 0;
  while (start < whole.size()) {
    const std::size_t end = whole.find('\n', start);
    text.last_line_ended = end != std::string_view::npos;
    std::string_view line = whole.substr(start, text.last_line_ended ? end - start : std::string_view::npos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.lines.emplace_back(line);
    start = text.last_line_ended ? end + 1 : whole.size();
  }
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
  // The process's number keeps two programs writing one file apart; it is
  // asked of the system once (a batch program replaces dozens of files).
  static const std::string temp_suffix = ".tmp" + std::to_string(::getpid());
  temp_path_ += temp_suffix;
  file_ = std::fopen(temp_path_.c_str(), "wb");
  failed_ = file_ == nullptr;
  // The writer's own block is the buffer: the stream needs none.
  if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
}

LineWriter::~LineWriter() {
  if (file_ != nullptr) {
    std::fclose(file_);
    std::error_code ignored;
    std::filesystem::remove(temp_path_, ignored);
  }
}

void LineWriter::write_out(std::string_view bytes) {
  if (failed_) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void LineWriter::write_block() {
  write_out({block_, block_used_});
  block_used_ = 0;
}

void LineWriter::raw(std::string_view bytes) {
  if (failed_) return;
  if (bytes.size() > kBlockBytes - block_used_) {
    write_block();
    // A text as long as a block goes out as it stands.
    if (bytes.size() >= kBlockBytes) {
      write_out(bytes);
      return;
    }
  }
  std::memcpy(block_ + block_used_, bytes.data(), bytes.size());
  block_used_ += bytes.size();
}

void LineWriter::line(std::string_view text) {
  raw(text);
  raw(line_end_ == LineEnd::CrLf ? std::string_view("\r\n") : std::string_view("\n"));
}

bool LineWriter::commit() {
  if (file_ == nullptr) return false;
  write_block();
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

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// The names of the current folder's entries, read at the first name that is
// not there under its own spelling, one after another in one string (each
// ended by a zero byte): a batch program is short-lived, and a table of
// several hundred names would cost it more pages of memory than it saves.
class CurrentFolderIndex::Names {
public:
  std::filesystem::path find(std::string_view name) {
    const std::filesystem::path exact = std::filesystem::path(".") / std::string(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    if (!read_) read_entries();
    bool known = false;
    for (std::size_t at = 0; at < names_.size();) {
      const std::string_view entry(names_.c_str() + at);
      at += entry.size() + 1;
      if (entry == name) {
        known = true;
      } else if (equal_ignoring_ascii_case(entry, name)) {
        // An entry the program has since removed is no longer there.
        std::filesystem::path found = std::filesystem::path(".") / std::string(entry);
        if (std::filesystem::exists(found, error)) return found;
      }
    }
    // The file, if the program creates it, is created under this spelling.
    if (!known) add(name);
    return exact;
  }

private:
  void read_entries() {
    read_ = true;
    DIR* entries = ::opendir(".");
    if (entries == nullptr) return;
    while (const dirent* entry = ::readdir(entries)) add(entry->d_name);
    ::closedir(entries);
  }

  void add(std::string_view name) {
    names_.append(name);
    names_.push_back('\0');
  }

  bool read_ = false;
  std::string names_;
};

namespace {

CurrentFolderIndex::Names* current_folder_names = nullptr;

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

CurrentFolderIndex::CurrentFolderIndex() : names_(std::make_unique<Names>()), outer_(current_folder_names) {
  current_folder_names = names_.get();
}

CurrentFolderIndex::~CurrentFolderIndex() { current_folder_names = outer_; }

std::filesystem::path find_file_ci(std::string_view name) {
  if (current_folder_names != nullptr) return current_folder_names->find(name);
  return find_file_ci(".", name);
}

std::filesystem::path executable_folder() {
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return exe.parent_path();
}

}  // namespace platform
