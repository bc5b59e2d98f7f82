#pragma once
// Renders a form model into widgets and forwards the user's actions to it.
//
// One widget stands for each control (menus, toolbar buttons and the status
// bar are left to the window that hosts the view). A change of the model is
// pushed into its widget with the widget's signals blocked; the user's
// clicks, typing, choices and focus go to the model's user_* calls, and the
// model's answer is pushed back. No rule of the system lives here.

#include <QWidget>
#include <functional>
#include <map>

#include "app/ui/form.h"

namespace view {

class TabControlWidget;

class FormView : public QWidget, public ui::FormObserver {
public:
  explicit FormView(ui::Form& form, QWidget* parent = nullptr);
  ~FormView() override;

  ui::Form& form() { return form_; }
  // The widget of a control; nullptr for one without a widget here.
  QWidget* widget_of(const ui::Control& control) const;
  // The widget that holds the children of a container control.
  QWidget* container_of(const ui::Control& control);

  // Called when the form's caption, size or closed state changes.
  void set_form_changed_handler(std::function<void()> handler) { form_changed_handler_ = std::move(handler); }
  // Called for the changes of controls this view has no widget for.
  void set_other_change_handler(std::function<void(ui::Control&)> handler) {
    other_change_handler_ = std::move(handler);
  }

  void control_changed(ui::Control& control) override;
  void focus_changed(ui::Control* focused) override;
  void form_changed() override;

  // Shows the model's state of one control.
  void push(ui::Control& control);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* create_widget(ui::Control& control, QWidget* parent);
  void connect_user_actions(ui::Control& control, QWidget* widget);
  void push_state(ui::Control& control, QWidget* widget);

  ui::Form& form_;
  std::map<const ui::Control*, QWidget*> widgets_;
  std::map<QObject*, ui::Control*> controls_;
  std::function<void()> form_changed_handler_;
  std::function<void(ui::Control&)> other_change_handler_;
};

// Pixels of a length in twips.
int pixels(int twips);

}  // namespace view
