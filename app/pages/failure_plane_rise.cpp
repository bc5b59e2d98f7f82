/*
 * Translates between a stored rise code with its deeper flag and the selection in a group of four
 * option buttons. The embedment method decides separately which buttons are enabled and which code
 * fits. Fitting only returns a code and touches no control, so the caller has to store or show the
 * result.
 */
#include "app/pages/failure_plane_rise.h"

namespace pages {

namespace {

// Embedment methods of page 0.
constexpr int kFreeEarthSupport = 0;
constexpr int kDeflectionCurve = 1;
constexpr int kRowe = 2;

bool selected(const ui::Form& form, const char* name, int index) { return form(name, index).value() == 1; }

}  // namespace

void enable_rise_options(ui::Form& form, const RiseOptions& options, int embedment_method) {
  // Rowe's method matches neither comparison here, so it disables all three buttons.
  form(options.name, options.virtual_bottom).set_enabled(embedment_method == kFreeEarthSupport);
  form(options.name, options.first_zero).set_enabled(embedment_method == kDeflectionCurve);
  form(options.name, options.first_zero_or_deeper).set_enabled(embedment_method == kDeflectionCurve);
}

std::int16_t fitted_rise_position(std::int16_t code, int embedment_method) {
  // The design sea bottom is open to each method, so it is settled before the method is looked at.
  if (code == kRiseDesignBottom) return code;
  switch (embedment_method) {
    case kFreeEarthSupport: return kRiseVirtualBottom;
    // For example, code 1 becomes 2 here, and code 2 stays 2.
    case kDeflectionCurve: return kRiseFirstZero;
    case kRowe: return kRiseDesignBottom;
    default: return code;
  }
}

void show_rise(ui::Form& form, const RiseOptions& options, std::int16_t code, std::int16_t deeper) {
  switch (code) {
    case kRiseDesignBottom: form(options.name, options.design_bottom).set_value(1); break;
    case kRiseVirtualBottom: form(options.name, options.virtual_bottom).set_value(1); break;
    case kRiseFirstZero:
      form(options.name, deeper != 0 ? options.first_zero_or_deeper : options.first_zero).set_value(1);
      break;
    default: break;
  }
}

void store_rise(const ui::Form& form, const RiseOptions& options, std::int16_t& code, std::int16_t& deeper) {
  if (selected(form, options.name, options.design_bottom)) {
    code = kRiseDesignBottom;
  } else if (selected(form, options.name, options.virtual_bottom)) {
    code = kRiseVirtualBottom;
  } else {
    code = kRiseFirstZero;
    deeper = selected(form, options.name, options.first_zero) ? 0 : 1;
  }
}

}  // namespace pages
