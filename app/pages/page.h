#pragma once
// An input page of the main window: it builds its controls into the window's
// form, fills them from the project data (its set procedure), applies its
// rules on the events of its controls, and stores them back (its put
// procedure).

#include "app/ui/main_window.h"
#include "project/project_data.h"

namespace pages {

class Page {
public:
  Page(ui::MainWindow& window, app::ProjectData& data) : window_(window), form_(window.form()), data_(data) {}
  virtual ~Page() = default;
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  virtual void set() = 0;
  virtual void put() = 0;

protected:
  ui::MainWindow& window_;
  ui::Form& form_;
  app::ProjectData& data_;
};

}  // namespace pages
