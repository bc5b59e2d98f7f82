/*
 * Mirrors a form model as a main window and sends the user's actions back to it. Menu items and
 * toolbar buttons become Qt actions, kept in one map by control, and the status bar becomes a
 * label. The constructor builds these first and then pushes the state of each control, since a
 * push finds its action through the map. Later changes arrive through the two handlers given to
 * the form view, while clicks and closing go from the window to the form.
 */
#include "app/view/main_window_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/view/qt_text.h"
#include "app/view/toolbar_icons.h"

namespace view {

namespace {

constexpr int kToolbarHeightPixels = 28;

}  // namespace

void centre_on_screen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  // The frame is what gets centred, since move places the frame's corner and not the client
  // area's. A frame of 800 by 600 on a free area of 1920 by 1040 at the origin goes to (560, 220).
  QRect whole = window.frameGeometry();
  whole.moveCenter(screen->availableGeometry().center());
  window.move(whole.topLeft());
}

MainWindowView::MainWindowView(ui::Form& form, QWidget* parent)
    : QMainWindow(parent), form_(form), form_view_(new FormView(form, this)) {
  setCentralWidget(form_view_);
  build_menus();
  build_toolbar();
  for (ui::Control* control : form_.controls()) {
    // Has to be set before the first push, which recognises the status bar by this pointer. If a
    // form had several, the last would be used.
    if (control->kind() == ui::Kind::StatusBar) status_bar_ = control;
  }
  hint_panel_ = new QLabel(this);
  // A sunken panel of one line, seen as the hints' place even while empty.
  hint_panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  hint_panel_->setMinimumHeight(hint_panel_->fontMetrics().height() + 2 * hint_panel_->frameWidth());
  // The panel shows Run's progress while the window is disabled: its text
  // stays as dark as when the window is enabled.
  QPalette panel_palette = hint_panel_->palette();
  panel_palette.setColor(QPalette::Disabled, QPalette::WindowText,
                         panel_palette.color(QPalette::Active, QPalette::WindowText));
  hint_panel_->setPalette(panel_palette);
  statusBar()->addWidget(hint_panel_, 1);
  form_view_->set_other_change_handler([this](ui::Control& control) { push_control(control); });
  form_view_->set_form_changed_handler([this] { push_form(); });
  // The actions were created with blank texts; this first push gives them their captions, states
  // and shortcuts.
  for (ui::Control* control : form_.controls()) push_control(*control);
  push_form();
}

// Relies on a parent coming before its children in the form's list, because a child whose parent
// has no action yet is skipped. Top-level items become menus and their children plain entries. An
// entry has no menu of its own, so items below it are skipped too.
void MainWindowView::build_menus() {
  for (ui::Control* control : form_.controls()) {
    if (control->kind() != ui::Kind::MenuItem) continue;
    if (control->parent() == nullptr) {
      QMenu* menu = menuBar()->addMenu(qt_text(control->caption()));
      actions_[control] = menu->menuAction();
      continue;
    }
    QAction* parent_action = action_of(*control->parent());
    if (parent_action == nullptr || parent_action->menu() == nullptr) continue;
    QMenu* menu = parent_action->menu();
    QAction* action = control->separator() ? menu->addSeparator() : menu->addAction(QString());
    actions_[control] = action;
    if (control->separator()) continue;
    QObject::connect(action, &QAction::triggered, this, [this, control] {
      form_.user_click(*control);
      // Qt flips a checkable action by itself when it is clicked. Pushing the control again puts
      // back the tick the model holds.
      push_control(*control);
    });
  }
}

void MainWindowView::build_toolbar() {
  // A child of the form view and not docked in the main window, so it covers the top strip of the
  // client area and does not push the form's controls down. The width of 800 lasts until the first
  // resize event.
  toolbar_ = new QToolBar(form_view_);
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(16, 16));
  toolbar_->setGeometry(0, 0, 800, kToolbarHeightPixels);
  for (ui::Control* control : form_.controls()) {
    if (control->kind() != ui::Kind::ToolbarButton) continue;
    QAction* action = control->separator() ? toolbar_->addSeparator() : toolbar_->addAction(QString());
    actions_[control] = action;
    if (control->separator()) continue;
    action->setIcon(toolbar_icon(control->image()));
    QObject::connect(action, &QAction::triggered, this, [this, control] {
      form_.user_click(*control);
      push_control(*control);
    });
  }
}

QAction* MainWindowView::action_of(const ui::Control& control) const {
  const auto found = actions_.find(&control);
  return found == actions_.end() ? nullptr : found->second;
}

void MainWindowView::push_control(ui::Control& control) {
  if (&control == status_bar_) {
    hint_panel_->setText(qt_text(control.panel_text(1)));
    return;
  }
  QAction* action = action_of(control);
  if (action == nullptr) return;
  action->setVisible(control.visible());
  action->setEnabled(control.enabled());
  if (control.separator()) return;
  if (control.kind() == ui::Kind::ToolbarButton) {
    action->setToolTip(qt_text(control.tooltip()));
    action->setText(qt_text(control.tooltip()));
    return;
  }
  action->setText(qt_text(control.caption()));
  if (!control.shortcut().empty()) action->setShortcut(QKeySequence(qt_text(control.shortcut())));
  // An item becomes checkable the first time it is checked and stays so; unchecking it later only
  // removes the tick.
  if (control.checked()) action->setCheckable(true);
  action->setChecked(control.checked());
}

void MainWindowView::push_form() {
  setWindowTitle(qt_text(form_.caption()));
  const QSize size(form_.width() / ui::kTwipsPerPixel, form_.height() / ui::kTwipsPerPixel);
  // Placed again only when the form's own size or centring changes. A new caption alone must not
  // undo a move or resize by the user.
  if (!size.isEmpty() && (size != applied_size_ || form_.centred() != applied_centred_)) {
    applied_size_ = size;
    applied_centred_ = form_.centred();
    place();
  }
  // Covers a form closed by the program. The closeEvent this causes finds the form closed already
  // and accepts without asking it again.
  if (form_.closed() && isVisible()) close();
}

// The form's size is that of the whole window, its frame included.
void MainWindowView::place() {
  // resize sets the client area, so the frame is taken off first: 800 by 600 with a frame of 8 by
  // 31 gives 792 by 569. Before the window is framed the difference is zero.
  applied_frame_ = frameGeometry().size() - size();
  resize(applied_size_ - applied_frame_);
  if (applied_centred_) centre_on_screen(*this);
}

void MainWindowView::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // A window manager frames the window only once it is shown: the window is
  // placed again, once, for the frame it got.
  const bool first_frame = applied_frame_.isEmpty() && !(frameGeometry().size() - size()).isEmpty();
  // place records the new frame before it moves the window, so the move events it causes do not
  // come back here.
  if (!applied_size_.isEmpty() && first_frame) place();
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  toolbar_->setGeometry(0, 0, width(), kToolbarHeightPixels);
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  // The form is asked to close only if it is still open, and its refusal keeps the window on the
  // screen.
  if (form_.closed() || form_.close()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace view
