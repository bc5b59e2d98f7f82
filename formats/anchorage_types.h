#pragma once
// The anchorage types and the kinds of members, numbered as every file of the
// chain numbers them: the project file, CAL_NIR.DAT, CAL_HKE.DAT, NEIRE.SIK,
// HIKAE.SIK and the trial files.

#include <array>
#include <cstddef>

namespace formats {

// Anchorage types ("$控え工形式"), numbered as the files number them. Switches
// on the type list every type and no default, so that the compiler names each
// place a new type must be handled.
enum class AnchorageType : int {
  kAnchorPile = 0,  // an anchor sheet pile or a vertical pile
  kAnchorPlate = 1,
  kAnchorPileGroup = 2,  // coupled piles: a push-in and a pull-out pile
};
using enum AnchorageType;
// The codes of the first and the last type.
inline constexpr int kFirstAnchorageType = static_cast<int>(kAnchorPile);
inline constexpr int kLastAnchorageType = static_cast<int>(kAnchorPileGroup);

// The number a file carries for a type.
constexpr int anchorage_code(AnchorageType type) { return static_cast<int>(type); }
// The type of a number a reader has checked against the range above.
constexpr AnchorageType anchorage_type_of(int code) { return static_cast<AnchorageType>(code); }

// A type and the name the basic-conditions page and the check list give it.
struct AnchorageTypeEntry {
  AnchorageType type;
  const char* name;
};

// Every anchorage type, in the order of its code: the readers, the pages and
// the tests go through this table.
inline constexpr std::array<AnchorageTypeEntry, kLastAnchorageType - kFirstAnchorageType + 1> kAnchorageTypes{{
    {kAnchorPile, "控え矢板・直杭"},
    {kAnchorPlate, "控え版"},
    {kAnchorPileGroup, "控え組杭"},
}};

// A type added to the enumeration (and to its last code above) needs its
// entry here, at the place of its code.
constexpr bool anchorage_table_in_code_order() {
  for (std::size_t i = 0; i < kAnchorageTypes.size(); ++i) {
    const AnchorageTypeEntry& entry = kAnchorageTypes[i];
    if (anchorage_code(entry.type) != kFirstAnchorageType + static_cast<int>(i) || entry.name == nullptr) return false;
  }
  return true;
}
static_assert(anchorage_table_in_code_order(), "every anchorage type has its entry, in the order of the codes");

// The name of a type.
constexpr const char* anchorage_name(AnchorageType type) {
  return kAnchorageTypes[static_cast<std::size_t>(anchorage_code(type) - kFirstAnchorageType)].name;
}

// Member kinds ("$矢板の指定方法", "$控え矢板の指定方法"): how the candidate
// sections of a front wall or an anchor sheet pile / pile are chosen.
enum MemberKind : int {
  kSteelCatalog = 1,    // one steel catalog chosen by the U-type switch
  kZTypeCatalog = 2,    // YAITA.D03
  kPickedSteel = 3,     // picked catalog and user-added steel sheet piles
  kPipeSheetPiles = 4,  // steel-pipe sheet piles of the input
  kPcCatalog1 = 5,      // YAITA.C01
  kPcCatalog2 = 6,      // YAITA.C02
  kPickedPc = 7,        // picked catalog and user-added PC sheet piles
  kHPiles = 8,          // H piles of the input (anchorage engine)
  kPipePiles = 9,       // steel pipe piles of the input (anchorage engine)
};

// Tie member kinds: tie rod, tie bar, tie cable, tie rope. The project and
// the tie page hold a kind by its index among the page's options, counted from
// 0; CAL_HKE.DAT ("$タイ材種類"), HIKAE.SIK, the trial files and the catalog
// loader carry its code, counted from 1.
inline constexpr int kTieRodIndex = 0;
inline constexpr int kTieBarIndex = 1;
inline constexpr int kTieCableIndex = 2;
inline constexpr int kTieRopeIndex = 3;
inline constexpr int kTieKindCount = 4;
// The code of the kind at `index`.
constexpr int tie_kind_code(int index) { return index + 1; }
inline constexpr int kTieRodCode = tie_kind_code(kTieRodIndex);
inline constexpr int kTieBarCode = tie_kind_code(kTieBarIndex);
inline constexpr int kTieCableCode = tie_kind_code(kTieCableIndex);
inline constexpr int kTieRopeCode = tie_kind_code(kTieRopeIndex);
// The names of the kinds, at the place of their index.
inline constexpr std::array<const char*, kTieKindCount> kTieKindNames{"タイロッド", "タイブル", "タイケーブル", "タイロープ"};
// The name of the kind at `index`; an index outside the kinds names the last.
constexpr const char* tie_kind_name(int index) {
  return kTieKindNames[static_cast<std::size_t>(index >= 0 && index < kTieKindCount ? index : kTieKindCount - 1)];
}

// Section kinds of a tried or decided section, of the front wall or of an
// anchor sheet pile / pile: a steel sheet pile, a steel pipe (sheet pile or
// pile), a PC sheet pile, any other member (an anchor pile's H-shaped steel),
// a PC sheet pile designed by limit states.
enum SectionKind : int { kSteelKind = 0, kPipeKind = 1, kPcKind = 2, kOtherKind = 3, kPortPcKind = 4 };

// Kinds of a PC sheet pile ("JIS矢板", "港湾矢板"): a JIS PC sheet pile is
// judged by its cracking moment, a port-type one by its serviceability and
// ultimate bending capacities.
inline constexpr int kPcJisPile = 0;
inline constexpr int kPcPortPile = 1;

// Pile kinds of an anchor pile group ("$控え組杭杭フラグ"): steel pipe piles
// and H piles. HIKAE.SIK's header counts them from 1.
inline constexpr int kGroupPipePiles = 0;
inline constexpr int kGroupHPiles = 1;
inline constexpr int kHeaderGroupPileKindBase = 1;
inline constexpr int kHeaderGroupPipePiles = kHeaderGroupPileKindBase + kGroupPipePiles;
inline constexpr int kHeaderGroupHPiles = kHeaderGroupPileKindBase + kGroupHPiles;

}  // namespace formats
