#pragma once
// The project data read by member path, as the page-script runner prints it:
// "basic_conditions.case_seismic", "soil_layers.soil_layer_count[0]",
// "soil_layers.active_layers[2].top_level".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "project/project_data.h"

namespace tools {

// The value at `path`: whole numbers plainly, reals in the shortest decimal
// form that reads back as the same value (no exponent), texts in double
// quotes (UTF-8); nullopt for a path that names no single value.
std::optional<std::string> field_text(const app::ProjectData& data, std::string_view path);

// The shortest decimal form of `value` that reads back the same, without an
// exponent ("32.3", "0", "-20").
std::string shortest_decimal(double value);

// `text` in double quotes, with " and \ written as \" and \\.
std::string quote_text(std::string_view text);

}  // namespace tools
