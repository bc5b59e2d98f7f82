#pragma once
// The coded fields of the input pages: every option group, check box and
// fixed-item list, with the codes it stores and the words the page shows for
// each, so that a tool can go over every choice a user can make and name it
// as the page does.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/pages/binding.h"
#include "app/pages/layout.h"
#include "formats/anchorage_types.h"

namespace pages {

struct CodedChoice {
  int code;
  std::string words;  // as the page shows the choice
};

struct CodedField {
  std::string caption;  // the group's caption on its page
  std::vector<CodedChoice> choices;
  Field<std::int16_t> field;
  // The anchorage type whose page holds the field; none for the pages every
  // design fills.
  std::optional<formats::AnchorageType> anchorage;
};

// Every coded field of the pages, in page order.
const std::vector<CodedField>& coded_fields();

// The words of `code` in `field`, empty for a code the field has not.
std::string words_of(const CodedField& field, int code);

// A field described from a page's own tables: the choices of an option group
// with their buttons' captions, and the caption of the frame that holds them
// (the nearest frame with a caption).
CodedField option_field(const OptionGroup& group, std::span<const std::vector<ControlSpec>* const> specs);
// A check box: unticked and ticked, under the box's caption.
CodedField check_field(const CheckField& check, std::span<const std::vector<ControlSpec>* const> specs);
// The caption of a control of the tables, empty for one they have not.
std::string control_caption(std::span<const std::vector<ControlSpec>* const> specs, std::string_view name, int index);
// A fixed-item list: the item's position is its code.
CodedField list_field(const char* caption, std::span<const char* const> items, Field<std::int16_t> field);

// Each page's own coded fields.
std::vector<CodedField> basic_page_fields();
std::vector<CodedField> seismic_page_fields();
std::vector<CodedField> front_sheet_pile_page_fields();
std::vector<CodedField> tie_wale_page_fields();
std::vector<CodedField> anchorage_page_fields();
std::vector<CodedField> corrosion_page_fields();
std::vector<CodedField> soil_layer_page_fields();
std::vector<CodedField> anchor_plate_page_fields();
std::vector<CodedField> pile_group_page_fields();

}  // namespace pages
