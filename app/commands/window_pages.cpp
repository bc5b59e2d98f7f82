/*
 * Forwards the commands' page loads, commits and moves to the main window, after page_of_procedure
 * has turned a page procedure into its page.
 */
#include "app/commands/window_pages.h"

#include "app/commands/page_groups.h"

namespace commands {

void WindowPages::put(PageProcedure page) { window_.run_put(page_of_procedure(page)); }

void WindowPages::set(PageProcedure page) { window_.run_set(page_of_procedure(page)); }

void WindowPages::hide_visible_page() {
  ui::Control& shown = window_.page(window_.tab_no());
  shown.set_visible(false);
  shown.set_enabled(false);
}

void WindowPages::select_side_menu(int entry) {
  ui::Control* button = window_.form().find("opt_menu", entry);
  if (button == nullptr) return;
  // Selecting a selected button again would change nothing, so the navigator is called directly.
  if (button->value() == 1) {
    window_.navigate(entry);
  } else {
    window_.select_item(entry);
  }
}

void WindowPages::mode_menu(int index) {
  if (ui::Control* entry = window_.form().find("mode_menu", index)) window_.form().raise(ui::Event::Click, *entry);
}

std::optional<std::string> WindowPages::value_outside_domain() {
  // The pages' refusal comes first; the outside check runs only when they have none.
  if (auto refusal = window_.value_outside_domain()) return refusal;
  return held_elsewhere_ ? held_elsewhere_() : std::nullopt;
}

}  // namespace commands
