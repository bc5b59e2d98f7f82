#pragma once
// The main window on the screen: the menu bar, the toolbar and the status bar
// built from the model's menu items, toolbar buttons and status bar, and a
// form view of every other control in the window's client area.

#include <QMainWindow>
#include <map>

#include "app/ui/form.h"
#include "app/view/form_view.h"

class QAction;
class QLabel;
class QToolBar;

namespace view {

class MainWindowView : public QMainWindow {
public:
  explicit MainWindowView(ui::Form& form, QWidget* parent = nullptr);

  FormView& form_view() { return *form_view_; }
  QAction* action_of(const ui::Control& control) const;
  QToolBar* toolbar() const { return toolbar_; }
  QLabel* hint_panel() const { return hint_panel_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

private:
  void build_menus();
  void build_toolbar();
  void push_control(ui::Control& control);
  void push_form();
  void place();

  ui::Form& form_;
  FormView* form_view_;
  QToolBar* toolbar_ = nullptr;
  QLabel* hint_panel_ = nullptr;
  ui::Control* status_bar_ = nullptr;
  std::map<const ui::Control*, QAction*> actions_;
  // The form's size and placement as last applied, and the frame the window
  // had then.
  QSize applied_size_;
  bool applied_centred_ = false;
  QSize applied_frame_;
};

// Centres a window, its frame included, on its screen.
void centre_on_screen(QWidget& window);

}  // namespace view
