#pragma once
// Page 8 "模式図": the schematic cross-section of the design for the normal
// or the seismic case, rebuilt from the committed project data whenever the
// page is entered, its case is chosen or "全表示" is pressed, with the zoom on
// a rectangle and the pan of the figure view.

#include "app/pages/page.h"
#include "app/pages/schematic_view.h"

namespace pages {

class SchematicPage : public Page {
public:
  SchematicPage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_mosikizu_jk
  void put() override {}  // the figure page commits nothing

  const SchematicView& view() const { return view_; }

private:
  void zoom_chosen();
  void mouse_down(const ui::MouseArgs& args);
  void show_view();
  void prompt(const std::string& text);

  SchematicView view_;
};

}  // namespace pages
