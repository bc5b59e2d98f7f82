#pragma once
// The hints of the input fields, one table for every page: the text the hint
// panel of the status bar shows while a field or an option has the focus
// (when it is shown and when the panel is emptied is the field behaviour's
// part, app/ui/field_format.h).

#include <optional>
#include <string>
#include <string_view>

#include "app/ui/form.h"

namespace pages {

// The hint of field `group`(`index`), nullopt for a field without one. The
// hint of txt_gm4(9) follows the option opt_gm4(11) of the form.
std::optional<std::string> field_hint(const ui::Form& form, std::string_view group, int index);

}  // namespace pages
