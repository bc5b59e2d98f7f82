/*
 * Connects the controls of the figure page to the schematic figure and the view that shows it.
 * set() picks the case, has its figure built from the project and hands it to the view; the mouse
 * and the scroll bars then change that view. show_view() carries the view's extent over to the
 * picture and asks for a repaint, which the paint handler passes back to the view. A handler that
 * changes what is visible therefore has to end with show_view().
 */
#include "app/pages/schematic_page.h"

#include "app/pages/layout.h"
#include "formats/load_cases.h"

namespace pages {

namespace {

constexpr int kPage = ui::kSchematicPage;
using formats::kOrdinaryCase;
using formats::kSeismicCase;
constexpr int kZoomIn = 0;
constexpr int kZoomOut = 1;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kScrollMin = 0;
constexpr int kScrollMax = 100;
constexpr std::uint32_t kDarkBack = 0x000000;  // the figure's bright colours need it

// The indices of the case options are the case numbers themselves, so one constant both finds the
// button and selects the figure. Both frames share a name and differ by index, which the options
// repeat to name their parent.
const std::vector<ControlSpec>& page_controls() {
  using enum ui::Kind;
  static const std::vector<ControlSpec> specs = {
      {Picture, "pic_gm18", ui::kNoIndex, "tab_gm", kPage, 8, 30, 387, 387},
      {ScrollBar, "vsb_gm18", ui::kNoIndex, "tab_gm", kPage, 395, 30, 17, 387},
      {ScrollBar, "hsb_gm18", ui::kNoIndex, "tab_gm", kPage, 8, 417, 387, 17},
      {Frame, "fra_gm18", 0, "tab_gm", kPage, 430, 30, 200, 48, "検討種別"},
      {OptionButton, "opt_gm18", kOrdinaryCase, "fra_gm18", 0, 10, 20, 80, 18, "常時"},
      {OptionButton, "opt_gm18", kSeismicCase, "fra_gm18", 0, 100, 20, 80, 18, "地震時"},
      {CommandButton, "cmd_gm18", ui::kNoIndex, "tab_gm", kPage, 430, 90, 100, 26, "全表示"},
      {Frame, "fra_gm18", 1, "tab_gm", kPage, 430, 126, 200, 30},
      {OptionButton, "opt_dgm18", kZoomIn, "fra_gm18", 1, 10, 6, 80, 18, "拡大"},
      {OptionButton, "opt_dgm18", kZoomOut, "fra_gm18", 1, 100, 6, 80, 18, "縮小"},
  };
  return specs;
}

// Other buttons are passed on as Other, leaving it to the view to say whether it handled the
// click.
SchematicView::Button button_of(int button) {
  if (button == kLeftButton) return SchematicView::Button::Left;
  if (button == kRightButton) return SchematicView::Button::Right;
  return SchematicView::Button::Other;
}

}  // namespace

// The starting values are set before the handlers are registered, so they do not reach the view
// through them. No figure is built here; that waits for set().
SchematicPage::SchematicPage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, page_controls());
  ui::Control& picture = form_("pic_gm18");
  ui::Style dark;
  dark.back_colour = kDarkBack;
  dark.has_back_colour = true;
  picture.set_style(dark);
  form_("opt_gm18", kOrdinaryCase).set_value(1);  // the page opens on the normal case
  // The pan takes only the direction of a scroll: the bars start in the
  // middle so that the view can move either way.
  for (const char* bar : {"hsb_gm18", "vsb_gm18"}) {
    form_(bar).set_scroll_range(kScrollMin, kScrollMax);
    form_(bar).set_value((kScrollMin + kScrollMax) / 2);
  }
  // The handlers capture this, so the page must stay in place for as long as the form can raise
  // events.
  form_.on_paint("pic_gm18", [this](ui::Control&, ui::Canvas& canvas) { view_.paint(canvas); });
  form_.on(ui::Event::Click, "opt_gm18", [this](ui::Control&) { set(); });
  form_.on(ui::Event::Click, "cmd_gm18", [this](ui::Control&) { set(); });
  form_.on(ui::Event::Click, "opt_dgm18", [this](ui::Control&) { zoom_chosen(); });
  form_.on_mouse_down("pic_gm18", [this](ui::Control&, const ui::MouseArgs& args) { mouse_down(args); });
  form_.on_mouse_move("pic_gm18", [this](ui::Control&, const ui::MouseArgs& args) {
    // Without a band there is nothing to follow, and leaving here avoids a repaint for each
    // movement of the mouse.
    if (!view_.band_shown()) return;
    view_.mouse_move(args.scale_x, args.scale_y);
    show_view();
  });
  form_.on(ui::Event::Change, "hsb_gm18", [this](ui::Control& bar) {
    view_.scroll_horizontal(bar.value());
    show_view();
  });
  form_.on(ui::Event::Change, "vsb_gm18", [this](ui::Control& bar) {
    view_.scroll_vertical(bar.value());
    show_view();
  });
}

// Reads the project anew on each call, so changes made on other pages show once it runs. The case
// options and the full-view button all lead here.
void SchematicPage::set() {
  prompt("");
  for (int option : {kZoomIn, kZoomOut}) form_("opt_dgm18", option).set_value(0);
  ui::Control& normal = form_("opt_gm18", kOrdinaryCase);
  ui::Control& seismic = form_("opt_gm18", kSeismicCase);
  // A case the project does not use cannot be chosen, but its button may still hold the value 1
  // from before; the tests below therefore ask for both the value and the enabled state.
  normal.set_enabled(data_.basic_conditions.case_normal != 0);
  seismic.set_enabled(data_.basic_conditions.case_seismic != 0);
  const int horizontal = form_("hsb_gm18").value();
  const int vertical = form_("vsb_gm18").value();
  // Stays empty when the chosen case is disabled, so the view drops the earlier figure instead of
  // showing one for a case not in use.
  SchematicFigure figure;
  if (normal.value() == 1 && normal.enabled()) figure = build_schematic_figure(data_, kOrdinaryCase);
  if (seismic.value() == 1 && seismic.enabled()) figure = build_schematic_figure(data_, kSeismicCase);
  // The bar positions go along with the figure because a pan follows from the direction in which a
  // bar moves, which needs a position to start from.
  view_.show(std::move(figure), horizontal, vertical);
  show_view();
}

void SchematicPage::zoom_chosen() {
  // The view answers with the text to prompt for the choice; the picture is not repainted at this
  // point.
  prompt(view_.choose_zoom(form_("opt_dgm18", kZoomIn).value() == 1, form_("opt_dgm18", kZoomOut).value() == 1));
}

void SchematicPage::mouse_down(const ui::MouseArgs& args) {
  const SchematicView::Click click = view_.mouse_down(button_of(args.button), args.scale_x, args.scale_y);
  // A click the view did not use leaves the prompt, the zoom options and the picture as they were.
  if (!click.handled) return;
  if (click.clear_zoom_options) {
    for (int option : {kZoomIn, kZoomOut}) form_("opt_dgm18", option).set_value(0);
  }
  prompt(click.prompt);
  show_view();
}

void SchematicPage::show_view() {
  const FigureView& v = view_.view();
  ui::Control& picture = form_("pic_gm18");
  // The scale is set before the repaint is requested, so the figure is drawn in the new extent.
  picture.set_scale(ui::Control::Scale{v.left, v.top, v.width, v.height});
  picture.invalidate();
}

void SchematicPage::prompt(const std::string& text) { window_.status_bar().set_panel_text(1, text); }

}  // namespace pages
