/*
 * Builds the Japanese refusal messages for values that break a limit. outside_domain embeds
 * domain_text, and the numbers all go through number_text, so limits and refused values are
 * written alike.
 */
#include "formats/value_domains.h"

#include "formats/printed_numbers.h"

namespace formats {

std::string domain_text(const ValueDomain& domain) {
  // An open low bound and a closed high one, 0 and 1, give "0を超え1以下".
  return number_text(domain.low) + (domain.low_bound == Bound::Closed ? "以上" : "を超え") + number_text(domain.high) +
         (domain.high_bound == Bound::Closed ? "以下" : "未満");
}

std::string outside_domain(const ValueDomain& domain, double value) {
  return std::string(domain.what) + "(" + number_text(value) + ")が範囲(" + domain_text(domain) + ")を超えています";
}

std::string wall_without_bore(double diameter, double thickness) {
  return "鋼管の板厚(" + number_text(thickness) + ")が外径(" + number_text(diameter) + ")の半分以上です";
}

std::string loss_through_wall(double thickness, double loss) {
  return "腐食しろ(" + number_text(loss) + ")が板厚(" + number_text(thickness) + ")以上です";
}

}  // namespace formats
