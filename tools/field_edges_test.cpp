#include "tools/field_edges.h"

#include <gtest/gtest.h>

#include "formats/value_domains.h"

namespace tools {
namespace {

// Each end of a domain as a field shows it: a closed end is typed as the
// bound and refused one step beyond; an open end is typed one step inside
// and refused at the bound.
TEST(FieldEdges, EachEndIsTypedInsideAndOneStepOutside) {
  const struct {
    formats::ValueDomain domain;
    std::optional<int> decimals;
    bool high;
    const char* inside;
    const char* outside;
  } cases[] = {
      {{0, formats::Bound::Closed, 1, formats::Bound::Closed, ""}, 1, false, "0.0", "-0.1"},
      {{0, formats::Bound::Closed, 1, formats::Bound::Closed, ""}, 1, true, "1.0", "1.1"},
      {{0, formats::Bound::Open, 10, formats::Bound::Closed, ""}, 1, false, "0.1", "0.0"},
      {{-90, formats::Bound::Open, 90, formats::Bound::Open, ""}, 3, true, "89.999", "90.000"},
      {{0, formats::Bound::Closed, 15, formats::Bound::Closed, ""}, 0, true, "15", "16"},
      // A field that keeps its text as typed goes in hundredths.
      {{0, formats::Bound::Closed, 1, formats::Bound::Closed, ""}, std::nullopt, true, "1.00", "1.01"},
  };
  for (const auto& c : cases) {
    const EdgeTexts edge = edge_texts(c.domain, c.decimals, c.high);
    EXPECT_EQ(edge.inside, c.inside);
    EXPECT_EQ(edge.outside, c.outside);
  }
}

// Where a field cannot show the end of its domain whole, the sweep types the
// widest number of nines the field shows instead.
TEST(FieldEdges, AnEndTooWideForTheFieldGivesWayToOneDigitFewer) {
  const struct {
    const char* text;
    const char* shorter;
  } cases[] = {
      {"1000000.000", "999999.999"},
      {"999999.999", "99999.999"},
      {"-1000000.000", "-999999.999"},
      {"10000", "9999"},
      {"-10.0", "-9.9"},
      {"9.99", ""},
      {"-5", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(one_digit_shorter(c.text), c.shorter) << c.text;
}

}  // namespace
}  // namespace tools
