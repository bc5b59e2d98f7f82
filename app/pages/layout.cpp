/*
 * Creates a page's controls from a table in pixels and measures whether their captions fit.
 */
#include "app/pages/layout.h"

#include <algorithm>

namespace pages {

namespace {

int twips(int pixels) { return pixels * ui::kTwipsPerPixel; }

}  // namespace

void build_controls(ui::Form& form, const std::vector<ControlSpec>& specs) {
  for (const ControlSpec& spec : specs) {
    // The container is looked up while the table is being worked through, so its row must come
    // before those of its children.
    ui::Control& parent = form(spec.parent, spec.parent_index);
    ui::Control& control = form.add(spec.kind, spec.name, spec.index, &parent);
    if (parent.kind() == ui::Kind::TabControl) control.set_tab_slot(0);
    control.set_geometry({twips(spec.left), twips(spec.top), twips(spec.width), twips(spec.height)});
    if (spec.caption[0] != '\0') control.set_caption(spec.caption);
  }
}

int caption_pixels(const ui::Control& control) {
  const int text = static_cast<int>(control.caption().size()) * kCharPixels;
  switch (control.kind()) {
    case ui::Kind::OptionButton:
    case ui::Kind::CheckBox: return text + kIndicatorPixels;
    // A frame without a caption needs no title space.
    case ui::Kind::Frame: return control.caption().empty() ? 0 : text + kFrameTitlePixels;
    default: return text;
  }
}

int caption_lines(const ui::Control& control) {
  if (control.kind() != ui::Kind::Label) return 1;
  // Division drops a partly fitting line, and a label lower than one line still counts as one.
  return std::max(1, control.geometry().height / ui::kTwipsPerPixel / kLinePixels);
}

}  // namespace pages
