#pragma once
// The rise point of the active failure plane of an anchor plate or a pile
// group: the design sea bottom, the virtual sea bottom (free earth support
// only), or the first zero point of the bending moment, alone or the deeper
// of it and the design sea bottom (deflection-curve method only). Rowe's
// method leaves only the design sea bottom.

#include <cstdint>

#include "app/ui/form.h"

namespace pages {

// The four option buttons of one page's rise-point group.
struct RiseOptions {
  const char* name;
  int design_bottom;
  int virtual_bottom;
  int first_zero;
  int first_zero_or_deeper;
};

// Stored codes of the rise point.
inline constexpr std::int16_t kRiseDesignBottom = 0;
inline constexpr std::int16_t kRiseVirtualBottom = 1;
inline constexpr std::int16_t kRiseFirstZero = 2;

// Enables the choices the embedment method allows; the design sea bottom is
// left as it is.
void enable_rise_options(ui::Form& form, const RiseOptions& options, int embedment_method);

// The stored code brought into line with the embedment method: a non-zero
// code becomes the one non-zero choice the method allows (none under Rowe's
// method); 0 and the codes of an unknown method stay.
std::int16_t fitted_rise_position(std::int16_t code, int embedment_method);

// Selects the button of the code (code 2 by the deeper flag); another code
// selects none and the group keeps its selection.
void show_rise(ui::Form& form, const RiseOptions& options, std::int16_t code, std::int16_t deeper);

// The code of the selected button; with neither of the first three, the
// deeper first zero point. The deeper flag is written with code 2 only.
void store_rise(const ui::Form& form, const RiseOptions& options, std::int16_t& code, std::int16_t& deeper);

}  // namespace pages
