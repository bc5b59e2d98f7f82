/*
 * Turns the bindings and layout tables of the input pages into one list of coded fields with their
 * captions and words. The builders look up controls by name and index in the page's tables, so the
 * words follow what the layout declares. Each page calls these builders in its own function, and
 * coded_fields joins the results once, marking the fields of anchorage-specific pages with their
 * type.
 */
#include "app/pages/coded_fields.h"

#include <algorithm>
#include <string_view>

namespace pages {

namespace {

constexpr const char* kUnticked = "なし";
constexpr const char* kTicked = "あり";

// The tables are searched in the order given and the first match wins. The returned pointer refers
// into the table, which must outlive its use.
const ControlSpec* find_spec(std::span<const std::vector<ControlSpec>* const> specs, std::string_view name, int index) {
  for (const std::vector<ControlSpec>* table : specs) {
    for (const ControlSpec& spec : *table) {
      if (name == spec.name && spec.index == index) return &spec;
    }
  }
  return nullptr;
}

// The caption of the nearest frame around `spec` that shows one.
std::string frame_caption(std::span<const std::vector<ControlSpec>* const> specs, const ControlSpec& spec) {
  const ControlSpec* frame = find_spec(specs, spec.parent, spec.parent_index);
  // A frame without a caption passes the search on to its own parent. The walk ends with an empty
  // caption when a parent is in none of the tables.
  while (frame != nullptr && std::string_view(frame->caption).empty()) {
    frame = find_spec(specs, frame->parent, frame->parent_index);
  }
  return frame == nullptr ? std::string() : frame->caption;
}

}  // namespace

std::string control_caption(std::span<const std::vector<ControlSpec>* const> specs, std::string_view name, int index) {
  const ControlSpec* spec = find_spec(specs, name, index);
  return spec == nullptr ? std::string() : spec->caption;
}

CodedField option_field(const OptionGroup& group, std::span<const std::vector<ControlSpec>* const> specs) {
  CodedField field{{}, {}, group.field, std::nullopt};
  for (const OptionChoice& choice : group.choices) {
    const ControlSpec* button = find_spec(specs, group.name, choice.index);
    // A choice whose button the tables lack is left out, so the result can hold fewer choices than
    // the group.
    if (button == nullptr) continue;
    // The caption comes from the first button found whose frames give one; later buttons do not
    // replace it.
    if (field.caption.empty()) field.caption = frame_caption(specs, *button);
    field.choices.push_back({choice.code, button->caption});
  }
  return field;
}

CodedField check_field(const CheckField& check, std::span<const std::vector<ControlSpec>* const> specs) {
  const ControlSpec* box = find_spec(specs, check.name, check.index);
  // A box missing from the tables still gets both choices, but an empty caption.
  return {box == nullptr ? std::string() : box->caption, {{0, kUnticked}, {1, kTicked}}, check.field, std::nullopt};
}

CodedField list_field(const char* caption, std::span<const char* const> items, Field<std::int16_t> field) {
  CodedField coded{caption, {}, field, std::nullopt};
  for (std::size_t i = 0; i < items.size(); ++i) coded.choices.push_back({static_cast<int>(i), items[i]});
  return coded;
}

std::string words_of(const CodedField& field, int code) {
  const auto found = std::ranges::find(field.choices, code, &CodedChoice::code);
  return found == field.choices.end() ? std::string() : found->words;
}

const std::vector<CodedField>& coded_fields() {
  // Built on the first call and kept for the life of the program, so references to its elements
  // stay valid.
  static const std::vector<CodedField> fields = [] {
    std::vector<CodedField> all;
    // The page's list is taken by value so that its fields can be moved into the result. The
    // anchorage set here replaces the nullopt the builders leave.
    const auto add = [&all](std::vector<CodedField> page, std::optional<formats::AnchorageType> anchorage) {
      for (CodedField& field : page) {
        field.anchorage = anchorage;
        all.push_back(std::move(field));
      }
    };
    add(basic_page_fields(), std::nullopt);
    add(seismic_page_fields(), std::nullopt);
    add(front_sheet_pile_page_fields(), std::nullopt);
    add(tie_wale_page_fields(), std::nullopt);
    add(anchorage_page_fields(), formats::kAnchorPile);
    add(corrosion_page_fields(), std::nullopt);
    add(soil_layer_page_fields(), std::nullopt);
    add(anchor_plate_page_fields(), formats::kAnchorPlate);
    add(pile_group_page_fields(), formats::kAnchorPileGroup);
    return all;
  }();
  return fields;
}

}  // namespace pages
