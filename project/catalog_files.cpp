/*
 * Reads catalogs and added-section files into lines that keep their 1-based number in the file,
 * with a status that tells a file that was read from one that gave no lines. Label lines are
 * dropped from member catalogs alone; the other two readers pass every line on.
 */
#include "project/catalog_files.h"

#include <fstream>
#include <system_error>

#include "platform/text.h"

namespace catalogs {

namespace {

bool ends_with_line_end(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opened at its end, the stream's position is the file size. An empty or unopenable file counts
  // as ended, which also avoids seeking before its start.
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  return in.get() == '\n';
}

bool is_label(const std::string& line) { return !line.empty() && line.front() == '$'; }

std::vector<CatalogLine> value_lines(const std::vector<std::string>& lines, const MemberCatalogFile& file,
                                     LabelLines labels) {
  std::vector<CatalogLine> values;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool label = labels == LabelLines::ByDollar ? is_label(lines[i])
                                                      : i < file.labels_before_count || i == file.labels_before_count + 1;
    if (!label) values.push_back({lines[i], i + 1});
  }
  return values;
}

}  // namespace

MemberCatalog read_member_catalog(const std::filesystem::path& folder, const MemberCatalogFile& file,
                                  LabelLines labels) {
  MemberCatalog catalog;
  catalog.path = platform::find_file_ci(folder, file.name);
  std::error_code error;
  // The error_code overload returns false instead of throwing; an absent file or a folder leaves
  // with the default status, its path already set.
  if (!std::filesystem::is_regular_file(catalog.path, error)) return catalog;
  const auto lines = platform::read_lines(catalog.path);
  if (!lines) {
    catalog.status = MemberCatalog::Status::Unreadable;
    return catalog;
  }
  catalog.status = MemberCatalog::Status::Read;
  catalog.lines = value_lines(*lines, file, labels);
  catalog.line_count = lines->size();
  return catalog;
}

SheetPileCatalog read_sheet_pile_catalog(const std::filesystem::path& folder, std::string_view name) {
  SheetPileCatalog catalog;
  catalog.path = platform::find_file_ci(folder, name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(catalog.path, error)) return catalog;
  const auto lines = platform::read_lines(catalog.path);
  if (!lines) {
    catalog.status = MemberCatalog::Status::Unreadable;
    return catalog;
  }
  catalog.status = MemberCatalog::Status::Read;
  for (std::size_t i = 0; i < lines->size(); ++i) catalog.lines.push_back({(*lines)[i], i + 1});
  // The lines come out the same with or without a final newline, so the file's last byte is looked
  // at separately.
  catalog.last_line_ended = ends_with_line_end(catalog.path);
  return catalog;
}

AddedSectionFile read_added_section_file(const std::filesystem::path& path) {
  AddedSectionFile file;
  std::error_code error;
  // Existence is tested first because is_regular_file is false both for an absent path and for a
  // folder, which get different statuses here.
  if (!std::filesystem::exists(path, error)) return file;
  if (!std::filesystem::is_regular_file(path, error)) {
    file.status = AddedSectionFile::Status::NotAFile;
    return file;
  }
  const auto lines = platform::read_lines(path);
  if (!lines) {
    file.status = AddedSectionFile::Status::Unreadable;
    return file;
  }
  file.status = AddedSectionFile::Status::Read;
  for (std::size_t i = 0; i < lines->size(); ++i) file.lines.push_back({(*lines)[i], i + 1});
  return file;
}

}  // namespace catalogs
