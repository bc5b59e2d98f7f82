/*
 * Splits a chapter's lines into items, one for each line that starts with "$", and reads numbers,
 * texts and powers of ten from their fields. Row checks such as check_chang_rows walk the items in
 * order and ask for fields by number, taking an empty optional as a sign to leave the row alone.
 */
#include "tools/run_checks/chapter_items.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sweep {

namespace {

std::string template_name(const std::string& rest) {
  std::string name = rest.substr(0, rest.find_first_of(" \t"));
  if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

std::vector<Item> read_items(const std::vector<std::string>& lines) {
  // The unnamed first item takes field lines that come before any "$" line, so items.back() is
  // always valid.
  std::vector<Item> items(1);
  for (std::string line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.starts_with("$")) {
      Item item;
      const bool placed = line.starts_with("$0  ") || line.starts_with("$1  ") || line.starts_with("$2  ");
      if ((placed || line.starts_with("$H  ")) && line.size() > 4) {
        item.name = template_name(line.substr(4));
        item.header = line[1] == 'H';
      } else if (line.starts_with("$M")) {
        item.heading = line.size() > 4 ? line.substr(4) : "";
      }
      // Other "$" lines also start an item, without a name, so that their fields do not fall to
      // the row before.
      items.push_back(std::move(item));
    } else if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
               std::isdigit(static_cast<unsigned char>(line[1])) && line.compare(2, 2, "  ") == 0) {
      items.back().fields[std::stoi(line.substr(0, 2))] = line.substr(4);
    }
  }
  return items;
}

std::optional<Printed> number(const Item& item, int field) {
  const auto found = item.fields.find(field);
  if (found == item.fields.end()) return std::nullopt;
  const std::string& text = found->second;
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  for (const char* rest = end; *rest != '\0'; ++rest) {
    if (*rest != ' ') return std::nullopt;
  }
  const char* dot = std::strchr(begin, '.');
  // Only blanks may follow the number, so "12.50 " gives 2 decimals and a half unit of 0.005,
  // while "1.25x" gives nothing.
  const int decimals = dot == nullptr ? 0 : static_cast<int>(end - dot - 1);
  return Printed{value, 0.5 * std::pow(10.0, -decimals), std::string(begin, static_cast<std::size_t>(end - begin))};
}

std::string field_text(const Item& item, int field) {
  const auto found = item.fields.find(field);
  if (found == item.fields.end()) return {};
  const std::string& text = found->second;
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<int> power_of_ten(const Item& item, int field) {
  const auto found = item.fields.find(field);
  if (found == item.fields.end()) return std::nullopt;
  const std::size_t up = found->second.find("$U");
  if (up == std::string::npos) return std::nullopt;
  // Reads the integer right after the "$U" mark: "10$U4" gives 4. A mark with no digits after it
  // gives 0, a factor of one for callers that raise ten to it.
  return std::atoi(found->second.c_str() + up + 2);
}

}  // namespace sweep
