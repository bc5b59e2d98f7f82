#pragma once
// The facts about the other external forces that the page, the engine input
// and the opening of a project share: which rows the page shows, which the
// calculation takes, and what the user is told about a force shown that the
// calculation leaves out.

#include <optional>
#include <string>

#include "project/project_data.h"

namespace app {

// The page shows and keeps a row whose force is at least 0.001 kN/m in size,
// either way.
bool is_shown_force(double force);

// The calculation takes a force only when it is greater than 0: the
// earth-pressure input counts only those rows.
bool acts_in_calculation(const OtherForceRow& row);


// The notice on opening a project whose other forces include a negative one
// that the page shows: each such row with its case, its number on the page,
// its name and its force (CP932). nullopt when there is none.
std::optional<std::string> negative_forces_notice(const OtherForces& forces);

// The caption of both messages (CP932).
std::string other_forces_caption();

}  // namespace app
