/*
 * Turns the fault found in a catalog into one error text and ends the program with it.
 * message_of() picks the wording by the kind of fault, and refuse_member_catalog() hands it to
 * fatal_error() and does not return.
 */
#include "engines/common/member_catalogs.h"

#include "formats/readers.h"
#include "formats/value_domains.h"
#include "platform/text.h"

namespace engine {

namespace {

std::string message_of(std::string_view file_name, const formats::MemberCatalogFault& fault,
                       const MemberCatalogWords& words) {
  using Kind = formats::MemberCatalogFault::Kind;
  const std::string at_line =
      "(ERROR)-入力データファイル(" + std::string(file_name) + ")の" + std::to_string(fault.line) + "行目の";
  // Shortens a long cell for the message without splitting a multibyte character.
  const std::string cell = platform::cut_at_char_boundary(fault.cell, 32);
  const auto not_right = [&](std::string_view what) { return at_line + std::string(what) + "が正しくありません."; };
  switch (fault.kind) {
    // Here the line number tells where the file ended, so the text does not start with at_line.
    case Kind::NoCountLine:
    case Kind::TooFewRows:
      return "(ERROR)-入力データファイル(" + std::string(file_name) + ")のデータが不足しています(" +
             std::to_string(fault.line) + "行目で終わっています).";
    case Kind::CountNotANumber:
      return at_line + "値(" + cell + ")が数値ではありません.";
    case Kind::CountNotWhole:
      return at_line + "値(" + cell + ")が整数ではありません.";
    case Kind::CountOutOfRange:
      return not_right("件数(" + std::to_string(fault.count) + ")");
    case Kind::BlankRow:
    case Kind::BadName:
      // A catalog without names has no word for them and falls back on that of its values.
      return not_right(words.name.empty() ? words.values : words.name);
    case Kind::BadValue:
      // With a domain the text gives the value and its range; without one it falls through to the
      // general wording at the end.
      if (fault.domain) return at_line + formats::outside_domain(*fault.domain, formats::to_real(fault.cell)) + ".";
      break;
    case Kind::ExtraCells:
      break;
  }
  return not_right(words.values);
}

}  // namespace

void refuse_member_catalog(std::string_view file_name, const formats::MemberCatalogFault& fault,
                           const MemberCatalogWords& words) {
  platform::fatal_error(message_of(file_name, fault, words));
}

}  // namespace engine
