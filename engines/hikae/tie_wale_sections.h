#pragma once
// The HIKAE.SIK sections of the tie member and of the wales, filled from
// their designs.

#include "engines/hikae/tie_members.h"
#include "engines/hikae/wales.h"
#include "formats/hikae_sik.h"

namespace hikae {

formats::TieRodSection tie_rod_section(const tie_rod_design& design);
formats::TieMemberSection tie_member_section(const tie_member_design& design);
formats::WaleSection wale_section(const wale_design& design);

}  // namespace hikae
