#include "formats/catalog_files.h"

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/text.h"

namespace formats {

namespace {

// The shipped catalogs are read by every program, several times in a run, and
// by the main program for as long as it stays open. Each file's lines are kept
// for the life of the process and read again only when a `stat` of the file
// finds it changed: another file in its place, another size or modification
// time, or other access rights.
struct FileStamp {
  dev_t device;
  ino_t inode;
  off_t size;
  std::time_t modified_seconds;
  long modified_nanoseconds;
  mode_t mode;
  uid_t owner;
  gid_t group;

  auto fields() const {
    return std::tie(device, inode, size, modified_seconds, modified_nanoseconds, mode, owner, group);
  }
  bool operator==(const FileStamp& other) const { return fields() == other.fields(); }
};

FileStamp stamp_of(const struct stat& info) {
  return {info.st_dev,  info.st_ino,  info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec,
          info.st_mode, info.st_uid,  info.st_gid};
}

// A file rewritten within one tick of the file system's clock may keep its
// size and its time. Lines read while the file's time was that recent are
// not trusted on the next call: they are read again until the file has been
// still for longer than the coarsest clock of a common file system (2 s).
constexpr std::time_t kSettledSeconds = 2;

struct KeptLines {
  FileStamp stamp;
  bool settled = false;
  std::shared_ptr<const platform::TextLines> text;
};

std::mutex kept_mutex;
std::map<std::filesystem::path, KeptLines> kept_files;

struct FileLines {
  MemberCatalog::Status status = MemberCatalog::Status::Missing;
  std::shared_ptr<const platform::TextLines> text;  // set when Read
};

// The lines of the catalog at `path`, from the last read while the file is
// unchanged.
FileLines catalog_lines(const std::filesystem::path& path) {
  const std::time_t now = std::time(nullptr);
  struct stat info {};
  const bool regular_file = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  std::lock_guard lock(kept_mutex);
  if (!regular_file) {
    kept_files.erase(path);
    return {};
  }
  const FileStamp stamp = stamp_of(info);
  if (const auto kept = kept_files.find(path);
      kept != kept_files.end() && kept->second.settled && kept->second.stamp == stamp) {
    return {MemberCatalog::Status::Read, kept->second.text};
  }
  auto text = platform::read_text_lines(path);
  if (!text) {
    kept_files.erase(path);
    return {MemberCatalog::Status::Unreadable, nullptr};
  }
  KeptLines& kept = kept_files[path];
  kept = {stamp, stamp.modified_seconds + kSettledSeconds < now,
          std::make_shared<const platform::TextLines>(std::move(*text))};
  return {MemberCatalog::Status::Read, kept.text};
}

bool is_label(const std::string& line) { return !line.empty() && line.front() == '$'; }

std::vector<CatalogLine> value_lines(const std::vector<std::string>& lines) {
  std::vector<CatalogLine> values;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!is_label(lines[i])) values.push_back({lines[i], i + 1});
  }
  return values;
}

}  // namespace

MemberCatalog read_member_catalog(const std::filesystem::path& folder, const MemberCatalogFile& file) {
  MemberCatalog catalog;
  catalog.path = platform::find_file_ci(folder, file.name);
  const FileLines read = catalog_lines(catalog.path);
  catalog.status = read.status;
  if (read.text) {
    catalog.lines = value_lines(read.text->lines);
    catalog.line_count = read.text->lines.size();
  }
  return catalog;
}

SheetPileCatalog read_sheet_pile_catalog(const std::filesystem::path& folder, std::string_view name) {
  SheetPileCatalog catalog;
  catalog.path = platform::find_file_ci(folder, name);
  const FileLines read = catalog_lines(catalog.path);
  catalog.status = read.status;
  if (read.text) {
    const auto& lines = read.text->lines;
    for (std::size_t i = 0; i < lines.size(); ++i) catalog.lines.push_back({lines[i], i + 1});
  }
  return catalog;
}

}  // namespace formats
